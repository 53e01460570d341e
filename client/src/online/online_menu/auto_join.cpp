// Automatic online joining for test runs, demonstrations and automated play
// (`KOVARN_ONLINE_AUTOJOIN`): the ranked queue, a room hosted or a room joined by its code, then
// ready and, as host, the start once enough players are there.
#include <string>
#include <utility>

#include "client/src/online/online_menu/inputs.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "core/src/state/utf8.hpp"
#include "protocol/src/catalogue/season.hpp"
#include "protocol/src/rooms/rules.hpp"

namespace dunavrel_client::online_menu {

namespace {

namespace env = dunavrel_core::env;
using dunavrel_protocol::ClientMsg;

// The gap must be strictly longer than this, so a message sent at 10.0 goes out again only after
// 11.0. Ready, start and search all use it.
constexpr float RESEND_SECS = 1.0f;
constexpr uint32_t DEFAULT_MEMBERS = 2;
constexpr uint64_t SOCIAL_SCREEN = menu::screen_number(menu::ScreenKind::PlayWithFriendsScreen);
constexpr uint64_t RANKED_SCREEN = menu::screen_number(menu::ScreenKind::RankedScreen);
constexpr uint64_t RANKED_QUEUE_SCREEN = menu::screen_number(menu::ScreenKind::RankedQueueScreen);
constexpr uint8_t ROYALE_MODE = 4;

bool has(const env::Environment& e, std::string_view name) {
    return env::read_env_var(e, name).has_value();
}

// A number switch; one that does not parse, or goes past `max`, counts as absent.
std::optional<uint32_t> number(const env::Environment& e, std::string_view name,
                               uint32_t max = UINT32_MAX) {
    const auto value = env::read_env_var(e, name);
    if (!value) return std::nullopt;
    const auto n = common::env::parse_u32(*value);
    // A value past `max` is dropped, not clamped: with a `max` of 255, "300" gives nullopt, just
    // as an unset variable does.
    if (!n || *n > max) return std::nullopt;
    return n;
}

// The host's part: the start (or the team search) once the room is as the switches want it.
void act_as_host(AutoJoin& join, net::Net& net, const dunavrel_protocol::RoomView& room, float now,
                 const env::Environment& e) {
    // A player who becomes host after joining by code stops here, because only `Create` mode
    // starts anything. Search and start share `start_sent_at`, so either one holds back the other.
    if (join.mode != AutoJoinMode::Create || now - join.start_sent_at <= RESEND_SECS) return;
    const uint32_t need = number(e, "KOVARN_AUTOJOIN_MEMBERS").value_or(DEFAULT_MEMBERS);
    const bool search = has(e, "KOVARN_AUTOJOIN_SEARCH");
    const bool wants_map = has(e, "KOVARN_AUTOJOIN_MAP") || has(e, "KOVARN_ROOM_DRAFT");
    // The start waits until the room itself reports a custom map; otherwise a full room could
    // start on another map before the chosen one arrives.
    if (wants_map && room.settings.map.tag != dunavrel_core::MapChoiceTag::Custom) return;
    if (room.members.size() < need) return;
    if (search) {
        if (!dunavrel_protocol::room_all_ready(room) || room.searching) return;
        join.start_sent_at = now;
        net::send_to_server(net, ClientMsg{ClientMsg::StartSearch{}});
        return;
    }
    if (!dunavrel_protocol::room_can_start(room)) return;
    // `starts` counts start messages sent, not matches that began, so with this switch the first
    // message is never repeated. Searches return earlier and are not counted.
    if (join.starts > 0 && has(e, "KOVARN_AUTOJOIN_ONCE")) return;
    join.start_sent_at = now;
    ++join.starts;
    net::send_to_server(net, ClientMsg{ClientMsg::StartMatch{}});
}

}  // namespace

// Surrounding space is trimmed but case matters, so " join " works and "Join" is warned about. An
// unset variable gives nullopt silently.
std::optional<AutoJoinMode> auto_join_switch(const env::Environment& e) {
    const auto value = env::read_env_var(e, "KOVARN_ONLINE_AUTOJOIN");
    if (!value) return std::nullopt;
    const std::string_view mode = dunavrel_core::trim_unicode_space(*value);
    if (mode == "ranked") return AutoJoinMode::Ranked;
    if (mode == "create") return AutoJoinMode::Create;
    if (mode == "join") return AutoJoinMode::Join;
    inputs::online_menu_log()->warn(
        "KOVARN_ONLINE_AUTOJOIN={} não existe (use ranked, create ou join)",
        dunavrel_core::log_text(mode));
    return std::nullopt;
}

// Uses `rest` as a cursor: each item is cut off before it is checked, so the loop always ends and
// the next call resumes after the item returned. Unknown ids, empty items and the campaign are
// skipped. From "a, b" the first pass takes "a" and leaves " b"; the second trims that to "b" and
// leaves nothing.
std::optional<uint8_t> next_ranked_mode(std::string_view& rest) {
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view item = dunavrel_core::trim_unicode_space(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const auto mode = dunavrel_protocol::mode_from_id(item);
        if (mode && *mode != dunavrel_core::Mode::Campaign) return static_cast<uint8_t>(*mode);
    }
    return std::nullopt;
}

// Keeps the order of the list, repeats included. The default set applies both when the list is
// absent and when none of its items is a usable mode.
std::vector<uint8_t> ranked_modes(const std::optional<std::string>& list) {
    std::vector<uint8_t> modes;
    std::string_view rest = list ? std::string_view(*list) : std::string_view{};
    while (const auto mode = next_ranked_mode(rest)) modes.push_back(*mode);
    if (modes.empty()) modes = {0, 1, 2, 3};
    return modes;
}

// Works only on the `AutoJoin` it is given and the network, and returns true once, on the first
// call made in the menu. The caller must then open the screens; later calls return false and only
// look after the room.
bool drive_auto_join(AutoJoin& join, net::Net& net, float now, bool in_menu,
                     const env::Environment& e) {
    if (!join.started && in_menu) {
        join.started = true;
        return true;
    }
    const auto& found = net::room(net);
    if (!found || found->ranked || found->status == dunavrel_protocol::RoomStatus::Playing)
        return false;
    const dunavrel_protocol::RoomView& room = *found;  // sending leaves the room record alone
    if (!join.code_logged) {
        join.code_logged = true;
        inputs::online_menu_log()->info("código da sala: {}", dunavrel_core::log_text(room.code));
    }
    const size_t n = room.members.size();
    bool host = room.host == room.you;
    // The bound check comes first because `you` indexes `members`. A guest already shown as ready
    // is done, while a host goes on, since starting is its job.
    if (room.you < n && !host && room.members[room.you].ready) return false;
    if (host) {
        act_as_host(join, net, room, now, e);
    } else if (now - join.ready_sent_at > RESEND_SECS) {
        // Ready is sent again after each gap until the room view shows it, so a lost message or a
        // cleared ready flag mends itself.
        join.ready_sent_at = now;
        net::send_to_server(net, ClientMsg{ClientMsg::SetReady{true}});
    }
    return false;
}

void auto_join_online(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto now = static_cast<float>(inputs::frame_secs(world));
    const bool in_menu = inputs::app_state(world) == common::AppState::Menu;
    const AutoJoin& join = world.resource<AutoJoin>();
    // Nothing to do outside a plain room in the lobby once the first step has gone.
    if (join.started) {
        const auto& room = net::room(world.resource<net::Net>());
        if (!room || room->ranked || room->status == dunavrel_protocol::RoomStatus::Playing) return;
    }
    // The step runs on a copy, and the resource is written back only if a field changed, so idle
    // frames leave it untouched.
    AutoJoin next = join;
    const bool due = drive_auto_join(next, *world.resource_mut<net::Net>(), now, in_menu,
                                     inputs::environment(world));
    if (next != join) *world.resource_mut<AutoJoin>() = next;
    if (!due) return;
    // Opening screens needs the whole world, so it is queued as a command. The mode is captured by
    // value because `next` is gone by the time it runs.
    ctx.commands().add([mode = next.mode](dunavrel_engine::World& w) { start_auto_join(w, mode); });
}

void start_auto_join(dunavrel_engine::World& world, AutoJoinMode mode) {
    const env::Environment& e = inputs::environment(world);
    // Gives 0 to 999, so two clients can end up with the same name.
    const uint64_t k = inputs::frame_nanos(world) % 1000;
    inputs::name_player_if_unnamed(world, "Jogador" + std::to_string(k));
    if (mode != AutoJoinMode::Ranked && inputs::screen_kind(world) == 0)
        inputs::push_screen(world, SOCIAL_SCREEN);
    switch (mode) {
        case AutoJoinMode::Ranked: {
            // Without a token nothing is queued, and as `started` is already set, this is not
            // tried again.
            if (!inputs::account(world).token) {
                inputs::online_menu_log()->error(
                    "KOVARN_ONLINE_AUTOJOIN=ranked precisa de uma conta: use KOVARN_ACCOUNT_TOKEN "
                    "(dunavrel-server dev-account)");
                break;
            }
            const auto modes = ranked_modes(env::read_env_var(e, "KOVARN_RANKED_MODES"));
            inputs::push_screen(world, RANKED_SCREEN);
            join_ranked_queue(world, modes);
            inputs::push_screen(world, RANKED_QUEUE_SCREEN);
            break;
        }
        case AutoJoinMode::Create: {
            const auto online_mode = env::read_env_var(e, "KOVARN_ONLINE_MODE");
            // The campaign wins over a custom map, and a map wins over "br", whose slots and teams
            // are read only when neither applies.
            if (online_mode == "campaign") {
                inputs::prepare_first_campaign_slot(world);
                inputs::host_online_campaign(world);
            } else if (const auto map = env::read_env_var(e, "KOVARN_AUTOJOIN_MAP")) {
                inputs::pick_room_custom_map(world, *map);
            } else {
                if (online_mode == "br") {
                    const auto slots = number(e, "KOVARN_ONLINE_SLOTS", 255);
                    const auto teams = number(e, "KOVARN_ONLINE_TEAMS", 255);
                    inputs::set_royale_setup(world, ROYALE_MODE, slots, teams);
                }
                inputs::enter_room(world, 0);
            }
            break;
        }
        case AutoJoinMode::Join: {
            if (const auto code = room_code_switch(e, "KOVARN_ROOM_CODE")) {
                // The code must be in place before the room is entered.
                inputs::set_join_code(world, *code);
                inputs::enter_room(world, 1);
            } else {
                inputs::online_menu_log()->error(
                    "KOVARN_ONLINE_AUTOJOIN=join precisa de KOVARN_ROOM_CODE (4 letras)");
            }
            break;
        }
    }
    world.flush();
}

}  // namespace dunavrel_client::online_menu
