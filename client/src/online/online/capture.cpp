// The capture of an online screen for automated screenshot runs: its switches, the moment it
// starts at, and its steps from the first picture to the exit.
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "client/src/online/online/inputs.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::online {

namespace {

using common::AppState;
using dunavrel_engine::World;

// This switch alone turns the capture on and its text is the first picture's path. The other
// switches are looked at only once this one is found.
constexpr std::string_view CAPTURE_SWITCH = "KOVARN_AUTOSHOT_ONLINE";
constexpr std::string_view SECS_SWITCH = "KOVARN_AUTOSHOT_ONLINE_SECS";
constexpr std::string_view WHEN_SWITCH = "KOVARN_AUTOSHOT_ONLINE_WHEN";
constexpr std::string_view BACK_SWITCH = "KOVARN_AUTOSHOT_ONLINE_BACK";
constexpr std::string_view FILM_SWITCH = "KOVARN_AUTOSHOT_FILM";

// The campaign menu's pages the moments name.
constexpr uint8_t STORY_PAGE = 2;
// These page numbers are compared with the menu's page tag, which inputs::campaign_page casts to
// uint8_t. Reordering the tags would break the match without a compile error.
constexpr uint8_t MAP_PAGE = 5;
constexpr uint8_t CREDITS_PAGE = 6;

// Seconds between the steps after the first picture.
constexpr float BACK_AFTER_SECS = 1.0f;
// Counted from the step back to the room, not from the first picture.
constexpr float ROOM_SHOT_AFTER_SECS = 3.0f;
constexpr float EXIT_AFTER_SECS = 1.0f;

// The whole text must be one finite number: "6.5" gives 6.5, while "", "6s" and " 6" give nothing.
// std::from_chars also accepts "inf" and "nan", hence the isfinite test. A negative number passes,
// and as a delay it is over on the first due frame.
std::optional<float> parse_secs(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Needs the sync state beside the online match, so a match still on screen after its sync was
// removed doesn't count.
bool online_match(const World& world) {
    const auto* match = world.get_resource<session::Match>();
    return inputs::in_state(world, AppState::InMatch) && match != nullptr && match->online &&
           world.contains_resource<OnlineSync>();
}

// The campaign map state with the co-op link, on a page of the campaign menu.
bool campaign_page_shown(const World& world, uint8_t page) {
    return inputs::in_state(world, AppState::CampaignMap) && inputs::coop_linked(world) &&
           inputs::campaign_page(world) == page;
}

// Any room the player is in, still before its match: the room lobby's moment.
bool in_room(const World& world) {
    if (!inputs::in_state(world, AppState::Menu)) return false;
    const auto& room = inputs::room(world);
    return room && room->status == dunavrel_protocol::RoomStatus::Lobby;
}

// A room with a single member, or one set to a map that isn't custom, is not ready. in_room has
// already found a room, so the optional holds a value when its members are read.
bool lobby_ready(const World& world) {
    if (!in_room(world)) return false;
    const auto& room = inputs::room(world);
    return room->members.size() >= 2 &&
           room->settings.map.tag == dunavrel_core::MapChoiceTag::Custom;
}

// Names are compared exactly, so "map" takes any run on the map page, while "map:" with a node
// after it also waits until that node is unlocked.
bool moment_reached(const World& world, const std::string& when) {
    if (when == "map") return campaign_page_shown(world, MAP_PAGE);
    if (when == "credit") return campaign_page_shown(world, CREDITS_PAGE);
    if (when == "story") return campaign_page_shown(world, STORY_PAGE);
    if (when.starts_with("map:")) {
        if (!campaign_page_shown(world, MAP_PAGE)) return false;
        const auto nodes = inputs::active_run_nodes(world);
        return nodes && has_key_after_prefix(when, *nodes);
    }
    if (when == "result") {
        // online_match comes first because it proves that the Match resource exists before it is
        // read here.
        return online_match(world) && world.resource<session::Match>().game.phase.tag ==
                                          dunavrel_core::MatchPhaseTag::MatchOver;
    }
    if (when == "lobby") return lobby_ready(world);
    if (when == "room") return in_room(world);
    // An empty text and any name not listed above both wait for a running online match.
    return online_match(world);
}

}  // namespace

std::optional<OnlineCapture> read_online_capture(const dunavrel_core::env::Environment& env) {
    const auto path = dunavrel_core::env::read_env_direct(env, CAPTURE_SWITCH);
    if (!path) return std::nullopt;
    OnlineCapture capture;
    capture.path = *path;
    // Text that isn't a number falls back to the default delay, the same value the field holds
    // when the switch is absent.
    if (const auto secs = dunavrel_core::env::read_env_direct(env, SECS_SWITCH))
        capture.delay_secs = parse_secs(*secs).value_or(CAPTURE_DELAY_DEFAULT);
    capture.when = dunavrel_core::env::read_env_direct(env, WHEN_SWITCH).value_or("");
    // For going back and for filming only the presence of the switch counts; its text is not read.
    capture.go_back = dunavrel_core::env::read_env_direct(env, BACK_SWITCH).has_value();
    capture.film = dunavrel_core::env::read_env_direct(env, FILM_SWITCH).has_value();
    capture.lock_step =
        capture.film && dunavrel_core::env::read_env_direct(env, net::LOCK_STEP_SWITCH).has_value();
    return capture;
}

// For "map:n3" the key looked up is "n3". The prefix's own text is not checked here;
// moment_reached does that before calling.
bool has_key_after_prefix(std::string_view text, const std::set<std::string>& keys) {
    constexpr size_t PREFIX = 4;
    if (text.size() < PREFIX) return false;
    // A key that starts inside the prefix's last character would cut it in two.
    const size_t prefix_chars = dunavrel_core::utf8_scalar_count(text.substr(0, PREFIX));
    // Passes only if a character ends exactly at byte 4. In "abcé" the é takes bytes 3 and 4,
    // counted from 0, so whole characters end at 3 or 5 and the answer is false.
    if (dunavrel_core::utf8_prefix_bytes(text, prefix_chars) != PREFIX) return false;
    return keys.contains(std::string(text.substr(PREFIX)));
}

// "a.png" becomes "a_sala.png"; a path without ".png" comes back unchanged.
std::string room_shot_path(std::string_view path) {
    constexpr std::string_view FROM = ".png";
    constexpr std::string_view TO = "_sala.png";
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t found = path.find(FROM, at);
        if (found == std::string_view::npos) break;
        out.append(path.substr(at, found - at)).append(TO);
        // Moves on in the source text, past the match, so the ".png" inside the inserted ending is
        // never searched and the loop ends.
        at = found + FROM.size();
    }
    out.append(path.substr(at));
    return out;
}

std::string capture_line(const dunavrel_core::GameState& game, std::optional<uint8_t> seat,
                         std::optional<uint32_t> ping) {
    std::string positions = "[";
    for (size_t i = 0; i < game.players.size(); ++i) {
        if (i > 0) positions += ", ";
        positions += fmt::format("({}, {})", game.players[i].x, game.players[i].y);
    }
    positions += "]";
    return fmt::format("captura online: passo {}, vaga {}, ping {} ms, posições {}", game.tick,
                       seat ? std::to_string(*seat) : std::string(),
                       ping ? std::to_string(*ping) : std::string(), positions);
}

// The flag is set before any check, so there is one attempt per run, even when a link already
// exists or no server address is set.
void open_capture_link(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    if (world.resource<OnlineCapture>().link_opened) return;
    world.resource_mut<OnlineCapture>()->link_opened = true;
    auto net = world.resource_mut<net::Net>();
    if (net->link || net->link_state != net::LINK_IDLE) return;
    const auto* settings = world.get_resource<settings::Settings>();
    if (settings == nullptr || settings->server_url.empty()) return;
    // Address and name go into the Net record before the start call, which receives nothing else
    // but that record and the state to enter.
    net->server_url = ws_link::normalize_server_address(settings->server_url);
    net->rules.config.name = settings->player_name.empty() ? "mineiro" : settings->player_name;
    net::start_server_link(*net, net::LINK_CONNECTING);
}

// Once started, the moment is no longer tested. Going back to the room ends the condition that
// began the capture, and the later steps must still run.
bool online_capture_due(dunavrel_engine::SystemCtx& ctx) {
    const World& world = ctx.world();
    const OnlineCapture& capture = world.resource<OnlineCapture>();
    if (capture.started_at || capture.first_shot_at) return true;
    return moment_reached(world, capture.when);
}

// Each call takes at most one step, and the times stored in the resource tell the next call where
// to go on.
void log_online_capture(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const auto now = static_cast<float>(inputs::real_secs(world));
    auto capture = world.resource_mut<OnlineCapture>();
    // The delay runs from the first due frame, not from program start: a moment reached at 10 s
    // with a delay of 6 gives a picture at 16 s.
    if (!capture->started_at) capture->started_at = now;
    if (!capture->first_shot_at) {
        if (now - *capture->started_at < capture->delay_secs) return;
        // Room and menu pictures can be taken with no match present; they are then saved without a
        // log line.
        if (const auto* match = world.get_resource<session::Match>()) {
            const std::optional<uint8_t> seat =
                match->online ? std::optional<uint8_t>(match->online->seat) : std::nullopt;
            inputs::online_log()->info(
                capture_line(match->game, seat, net::ping_ms(world.resource<net::Net>())));
        }
        inputs::save_screenshot(world, capture->path);
        capture->first_shot_at = now;
        return;
    }
    const float since_shot = now - *capture->first_shot_at;
    // With a first picture at 16 s, the way back comes just after 17 s, the room's picture just
    // after 20 s and the exit just after 21 s. Without going back, the exit comes just after 17 s.
    if (since_shot > BACK_AFTER_SECS && capture->go_back && !capture->back_at) {
        ctx.commands().add([](World& w) { inputs::apply_results_choice(w, 0); });
        capture->back_at = now;
    } else if (capture->back_at && now - *capture->back_at > ROOM_SHOT_AFTER_SECS &&
               !capture->second_shot_at) {
        inputs::save_screenshot(world, room_shot_path(capture->path));
        capture->second_shot_at = now;
    } else if (capture->second_shot_at && now - *capture->second_shot_at > EXIT_AFTER_SECS) {
        ctx.send(dunavrel_engine::AppExit::success());
    } else if (since_shot > EXIT_AFTER_SECS && !capture->go_back) {
        ctx.send(dunavrel_engine::AppExit::success());
    }
}

}  // namespace dunavrel_client::online
