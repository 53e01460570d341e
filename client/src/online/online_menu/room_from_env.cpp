// The room named at start-up (`KOVARN_JOIN`): joined as soon as the menu's home screen shows,
// exactly as if the player had typed the code into the social screen's room-code field.
#include <string>
#include <utility>

#include "client/src/online/online_menu/inputs.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "core/src/data/read_error.hpp"
#include "core/src/state/utf8.hpp"
#include "protocol/src/names/names.hpp"

namespace dunavrel_client::online_menu {

namespace {

// Counted from the first call of `room_join_step`. Past this wait the join goes ahead even if the
// link has not come up.
constexpr float GIVE_UP_WAIT_SECS = 4.0f;
// How long the link must have stayed open without a break before a signed-in player joins over it.
constexpr float LINK_SETTLE_SECS = 0.4f;
constexpr size_t LOGGED_VALUE_CHARS = 16;

// The first characters of a value as the log shows it.
std::string logged_value(std::string_view value) {
    // The limit is in characters, while `substr` counts bytes. `utf8_prefix_bytes` converts one to
    // the other, so the cut does not fall inside a multi-byte character.
    return dunavrel_core::data::quoted(
        value.substr(0, dunavrel_core::utf8_prefix_bytes(value, LOGGED_VALUE_CHARS)));
}

}  // namespace

// An unset variable and a malformed code both give nullopt; only the malformed one leaves a
// warning in the log.
std::optional<std::string> room_code_switch(const dunavrel_core::env::Environment& env,
                                            std::string_view name) {
    const auto value = dunavrel_core::env::read_env_var(env, name);
    if (!value) return std::nullopt;
    auto code = dunavrel_protocol::normalize_room_code(*value);
    if (!code)
        inputs::online_menu_log()->warn("{}={} não é um código de sala (4 letras); nenhuma sala",
                                        dunavrel_core::env::env_var_name(env, name),
                                        logged_value(*value));
    return code;
}

// Decides one frame from plain facts, keeping its memory in `watch`. For a signed-in player first
// seen at 0 s, a link that opens at 1 s allows the join just after 1.4 s, and one that does not
// open allows it just after 4 s.
RoomJoinStep room_join_step(RoomJoinWatch& watch, const RoomJoinFacts& facts) {
    const float now = facts.now;
    if (!watch.started_at) watch.started_at = now;
    // A dropped link clears the mark, so the settling time starts over at the next connection.
    if (!facts.link_up)
        watch.connected_since.reset();
    else if (!watch.connected_since)
        watch.connected_since = now;
    // Checked before the waiting rules: once a match is running, the start-up code is given up
    // rather than pulling the player out later.
    if (facts.state == common::AppState::InMatch || facts.room_playing)
        return RoomJoinStep::Abandon;
    const float waited = facts.link_up ? now - *watch.connected_since : 0.0f;
    // Away from the home screen the answer stays Wait however much time has passed, and the join
    // happens when the player comes back to it.
    const bool home = facts.state == common::AppState::Menu && facts.screen_kind == 0;
    const bool ready = now - *watch.started_at > GIVE_UP_WAIT_SECS || !facts.signed_in ||
                       (facts.link_up && waited > LINK_SETTLE_SECS);
    return home && ready ? RoomJoinStep::Join : RoomJoinStep::Wait;
}

// Runs on every update, but does nothing once the pending code is gone.
void join_room_from_env(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    if (!world.resource<PendingRoomJoin>().code) return;
    const net::Net& net = world.resource<net::Net>();
    const auto& room = net::room(net);
    RoomJoinFacts facts;
    facts.now = static_cast<float>(inputs::frame_secs(world));
    facts.link_up = net.link_state == net::LINK_OPEN;
    facts.state = inputs::app_state(world);
    facts.screen_kind = inputs::screen_kind(world);
    facts.room_playing = room && room->status == dunavrel_protocol::RoomStatus::Playing;
    facts.signed_in = inputs::account(world).token.has_value();
    const RoomJoinStep step = room_join_step(*world.resource_mut<RoomJoinWatch>(), facts);
    if (step == RoomJoinStep::Wait) return;
    std::optional<std::string> code = std::move(world.resource_mut<PendingRoomJoin>()->code);
    // Moving from an optional leaves it engaged, so it must be reset for the check at the top to
    // stop later frames. Clearing it before the join also makes this a single attempt.
    world.resource_mut<PendingRoomJoin>()->code.reset();
    if (step == RoomJoinStep::Abandon) return;
    // The join changes much of the world, so it is queued as a command instead of running inside
    // the system. The lambda owns its copy of the code, as the local one is gone by then.
    ctx.commands().add(
        [code = std::move(*code)](dunavrel_engine::World& w) { join_pending_room(w, code); });
}

// The order matters. The name comes first, so that joining does not open the name field;
// `request_account` then clears leftover state such as `awaiting_room`, and the code is set after
// that.
void join_pending_room(dunavrel_engine::World& world, const std::string& code) {
    ensure_player_name(world);
    request_account(world);
    inputs::set_join_code(world, code);
    // As a friend's room is joined: out of the current room first.
    if (net::room(world.resource<net::Net>())) leave_room(world);
    inputs::enter_room(world, 1);
    world.flush();
}

}  // namespace dunavrel_client::online_menu
