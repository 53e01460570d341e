// The online module's reads of the other modules, compiled once here rather than in every file
// that includes inputs.hpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/online/online/inputs.hpp"
#include "client/src/online/online/online.hpp"

namespace dunavrel_client::online::inputs {

std::shared_ptr<spdlog::logger> online_log() {
    return dunavrel_engine::logger("dunavrel_client::online");
}

// Without the real clock the time stays at 0, so differences between two readings are 0 too.
double real_secs(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::RealTime>();
    return time != nullptr ? time->elapsed_secs_f64() : 0.0;
}

// Without a state resource the answer is false for every state asked about.
bool in_state(const dunavrel_engine::World& world, common::AppState state) {
    const auto* s = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return s != nullptr && s->get() == state;
}

// Writes only the pending request; in_state goes on answering from the current state until the
// engine applies it.
void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set(state);
}

// Withdraws a pending change, so a match view built while already in the match isn't taken away by
// an earlier request to leave.
void cancel_state_request(dunavrel_engine::World& world) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->reset();
}

// The reference points into the Net resource, and leave_room may empty that record. Copy the room
// if it must outlive such a call.
const std::optional<RoomView>& room(const dunavrel_engine::World& world) {
    return world.resource<net::Net>().rules.room;
}

void send(dunavrel_engine::World& world, dunavrel_protocol::ClientMsg msg) {
    net::send_to_server(*world.resource_mut<net::Net>(), std::move(msg));
}

// The reference outlives the access object it was taken from, so use it at once and don't keep it
// across changes to the world's resources.
online_ui::OnlineUi& online_ui(dunavrel_engine::World& world) {
    return *world.resource_mut<online_ui::OnlineUi>();
}

// A filled hook does the whole job, the message and the record included; the lines after it are
// only for a world without one.
void leave_room(dunavrel_engine::World& world) {
    if (const auto* hook = world.get_resource<LeaveRoom>(); hook != nullptr && hook->run) {
        hook->run(world);
        return;
    }
    auto net = world.resource_mut<net::Net>();
    // The message goes out only when there is a room, so this test has to come before the record
    // is emptied.
    if (net->rules.room) net::send_to_server(*net, {dunavrel_protocol::ClientMsg::LeaveRoom{}});
    net->rules.room.reset();
}

// Without a hook the order matters: the old room is left first, so that the server gets LeaveRoom
// before JoinRoom.
void join_friend_room(dunavrel_engine::World& world, const std::string& code) {
    if (const auto* hook = world.get_resource<JoinFriendRoom>(); hook != nullptr && hook->run) {
        hook->run(world, code);
        return;
    }
    leave_room(world);
    send(world, {dunavrel_protocol::ClientMsg::JoinRoom{code}});
}

void copy_rank_update(dunavrel_engine::World& world) {
    common::run_seam<CopyRankUpdate>(world);
}

bool coop_linked(const dunavrel_engine::World& world) {
    const auto* c = world.get_resource<campaign::Campaign>();
    return c != nullptr && c->online.has_value();
}

dunavrel_core::CampaignHandle program_campaign() {
    return dunavrel_core::program_campaign();
}

// No menu gives an empty value, which equals no page number, so callers can compare the result
// directly.
std::optional<uint8_t> campaign_page(const dunavrel_engine::World& world) {
    const auto* view = world.get_resource<campaign_menu::MenuView>();
    if (view == nullptr) return std::nullopt;
    return static_cast<uint8_t>(view->page.tag);
}

// Returns a copy of the unlocked nodes. An empty optional means there is no active run, while an
// empty set means a run with nothing unlocked.
std::optional<std::set<std::string>> active_run_nodes(const dunavrel_engine::World& world) {
    const auto* c = world.get_resource<campaign::Campaign>();
    if (c == nullptr) return std::nullopt;
    const auto run = campaign::active_campaign_run(*c);
    if (!run) return std::nullopt;
    return run->unlocked;
}

void apply_results_choice(dunavrel_engine::World& world, uint64_t index) {
    results::apply_results_choice(world, index);
}

// Without the screenshot resource nothing is saved and the caller isn't told; the capture still
// records the step as done and moves on.
void save_screenshot(dunavrel_engine::World& world, std::string path) {
    if (auto shots = world.get_resource_mut<dunavrel_engine::render::Screenshots>())
        shots->save_window(std::move(path));
}

void play_leave_sound(dunavrel_engine::World& world) {
    world.send(audio::PlaySfx{audio::Sfx::MenuBack});
}

void mark_custom_map_played(dunavrel_engine::World& world, const dunavrel_core::MapId& map) {
    session::mark_custom_map_played(world, map);
}

// Replaces the former view and spectate records. The target starts at the local seat, so the first
// report in battle royale can be the player's own seat.
void show_view(dunavrel_engine::World& world, const session::ViewSize& size, uint64_t seat) {
    camera::View view;
    view.cols = size.cols;
    view.rows = size.rows;
    view.fit_exact = size.royale;
    world.insert_resource(view);
    world.insert_resource(camera::Spectate{seat, seat});
}

// Replaces the latch only where one exists: local_input takes its presence as the sign that input
// can be read, so adding one here would change that answer.
void clear_press_latch(dunavrel_engine::World& world) {
    if (world.contains_resource<input::PressLatch>()) world.insert_resource(input::PressLatch{});
}

// Asks for one player's input, so the first byte is the local player's; an empty list counts as
// nothing pressed.
uint8_t local_input(dunavrel_engine::World& world) {
    if (!world.contains_resource<input::PressLatch>()) return 0;
    const std::vector<uint8_t> bytes = input::pack_local_inputs(world, 1);
    return bytes.empty() ? 0 : bytes.front();
}

void rebuild_track(dunavrel_engine::World& world, const dunavrel_core::GameState& game) {
    if (auto track = world.get_resource_mut<render_campaign::Track>())
        render_campaign::rebuild_entity_index(game, *track);
}

void start_fade(dunavrel_engine::World& world) {
    if (!world.contains_resource<camera::FadeClock>()) return;
    (void)world.run_system_cached<&camera::start_fade>();
}

}  // namespace dunavrel_client::online::inputs
