// The session module: the running match and its frame events, the positions before the last
// step, the local match setup, and the systems that build, step and end a local match.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/src/match/camera/camera.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/env.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/match_setup.hpp"
#include "engine/src/app/app.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::session {

using dunavrel_core::MapChoice;
using dunavrel_core::Mode;
using dunavrel_core::Rules;

// What a match mirrored from the game server carries besides its state; written by online play
// when it shows the server's match and refreshed from the room's views while it plays.
struct OnlineSeat {
    uint8_t seat = 0;  // this client's player index
    // Pause presses go to the server as pause and resume requests: a room is known, it is not
    // ranked and the match is not a battle royale.
    bool server_pause = false;
    std::vector<std::optional<std::string>>
        names{};  // by seat; none: nobody of the room sits there
    std::vector<std::optional<dunavrel_protocol::RankBadge>> ranks{};  // by seat
    std::vector<dunavrel_protocol::Looks> looks{};  // by seat; empty looks where nobody sits
    bool ranked = false;                            // the room plays ranked
    bool found_from_room = false;  // a ranked match found from a room (the online menu's flag)
    friend bool operator==(const OnlineSeat&, const OnlineSeat&) = default;
};

// A resource that exists only while a match runs.
struct Match {
    // Made once, in session.cpp, for the files that insert, move or drop the match.
    Match();
    Match(dunavrel_core::GameState game, std::vector<uint8_t> local_players,
          std::optional<OnlineSeat> online = std::nullopt);
    Match(const Match& other);
    Match(Match&& other) noexcept;
    Match& operator=(const Match& other);
    Match& operator=(Match&& other) noexcept;
    ~Match();

    dunavrel_core::GameState game;
    std::vector<uint8_t> local_players;               // player slots steered here, player 0 first
    std::optional<OnlineSeat> online = std::nullopt;  // present only for a match played online
};

// The online record of the running match; none for a local match or without a match.
[[nodiscard]] const OnlineSeat* online_seat(const dunavrel_engine::World& world);
// The seats' names of an online match, viewed in place in its record; none (the default names)
// for a local one. The one reading of the names by seat: a caller holding the world looks the
// match up first.
[[nodiscard]] std::optional<std::span<const std::optional<std::string>>> seat_names_of(
    const Match& match);

// The local match choices the setup screens edit; the next local match is built from them.
struct MatchSetup {
    std::map<Mode, Rules> rules;     // a mode without an entry plays its default rules
    std::map<Mode, MapChoice> maps;  // a mode without an entry plays Fixed arena 0
    uint8_t humans = 1;
    uint8_t bots = 3;
    Mode mode = Mode::Classic;
    bool community_chosen = false;  // the menu's own; never copied into the settings
    friend bool operator==(const MatchSetup&, const MatchSetup&) = default;
};

// The game events of this frame's steps, in step order; emptied in Last.
struct FrameEvents {
    std::vector<dunavrel_core::GameEvent> events;
};
// This frame's match events in step order; none without the record.
[[nodiscard]] std::span<const dunavrel_core::GameEvent> frame_events(
    const dunavrel_engine::World& world);

// Where things stood before the last step, and how far the drawing is between then and now.
struct Interp {
    std::vector<std::array<int32_t, 2>> players;                   // fixed point, by slot
    std::unordered_map<int32_t, std::array<int32_t, 2>> entities;  // dynamite id -> position
    float alpha = 1.0f;                                            // 1 draws the current positions
};

// The empty table a reader sees while the link has not written its known maps.
extern const dunavrel_core::CustomMapSet NO_KNOWN_MAPS;
// The custom maps this program knows, which the menus list and local matches are built with: the
// link's `net::KnownMaps`, or `NO_KNOWN_MAPS` without the link. Hold it only while the link does
// not write a new table (within one system or command).
[[nodiscard]] const dunavrel_core::CustomMapSet& known_maps(const dunavrel_engine::World& world);

// The default rules of a mode (the table the menu and the session share).
[[nodiscard]] Rules default_rules_for(Mode mode);
// The setup's rules for the mode, or the mode's defaults.
[[nodiscard]] Rules rules_for_mode(const MatchSetup& setup, Mode mode);
// The setup's rules for its mode, the defaults inserted first when it has none.
Rules& rules_for_mode_mut(MatchSetup& setup);

// The seed of a new local match: `KOVARN_SEED` when it is an unsigned decimal of 64 bits (one
// leading "+" allowed), else (secs x 10^9 + nanos) XOR (players x 0x5EED0FFA710000), wrapping.
[[nodiscard]] uint64_t match_seed(const dunavrel_core::env::Environment& env, uint64_t secs,
                                  uint32_t nanos, uint8_t players);

// The core setup of a local match from the choices, and how many of its players are local; a
// custom map plays only when `maps` knows it.
struct LocalConfig {
    dunavrel_core::MatchSetup config;
    uint8_t local_players = 0;
};
[[nodiscard]] LocalConfig local_match_config(const MatchSetup& setup,
                                             const dunavrel_core::CustomMapSet& maps);

// The world view of a new match, in cells; battle royale fits the canvas to exactly those cells.
struct ViewSize {
    uint32_t cols = dunavrel_core::ARENA_WIDTH;
    uint32_t rows = dunavrel_core::ARENA_HEIGHT;
    bool royale = false;
    friend bool operator==(const ViewSize&, const ViewSize&) = default;
};
[[nodiscard]] ViewSize match_view_size(const dunavrel_core::GameState& game);

// The switches of the run that the match step follows, read once at start-up: `hold_right`
// (`KOVARN_TESTRUN_RIGHT` present) holds player 1 to the right once the countdown is over.
struct MatchSwitches {
    bool hold_right = false;
};

// The running match as the camera reads it (the session installs it in `camera::RunningMatch`).
[[nodiscard]] camera::MatchView read_running_match(const dunavrel_engine::World& world);

// Run conditions.
bool match_exists(dunavrel_engine::SystemCtx& ctx);
bool local_match_running(dunavrel_engine::SystemCtx& ctx);
// No tutorial, or neither its pages open nor just closed: the local step and both pause presses.
bool tutorial_allows_pause(dunavrel_engine::SystemCtx& ctx);

// Seams the tutorial writes: whether its pages are closed, and whether they are neither open nor
// closed this frame. Both hold while no tutorial answers.
struct TutorialClosed {
    bool (*run)(const dunavrel_engine::World&) = nullptr;
};
struct TutorialIdle {
    bool (*run)(const dunavrel_engine::World&) = nullptr;
};

// On entering `AppState::InMatch`: builds the local match unless an online match or a campaign
// level is already there.
void create_local_match(dunavrel_engine::SystemCtx& ctx);
// Fixed step: the local inputs into the players, the positions kept, one core step, its events
// moved to `FrameEvents`.
void step_local_match(dunavrel_engine::SystemCtx& ctx);
// PreUpdate: `Interp::alpha`.
void update_interp_alpha(dunavrel_engine::SystemCtx& ctx);
// Update, when `MatchSetup` changed: copies it into the settings when it differs.
void store_match_setup(dunavrel_engine::SystemCtx& ctx);
// Last.
void clear_frame_events(dunavrel_engine::SystemCtx& ctx);
// On leaving `AppState::InMatch`: removes the match.
void end_local_match(dunavrel_engine::SystemCtx& ctx);

// Rebuilds the running match in place with a new seed; nothing without a match. Runs on the
// world from a queued command and returns with the new match in `Match`.
void restart_match(dunavrel_engine::World& world);

// World commands other modules queue.
void restart_match_command(dunavrel_engine::World& world);
void mark_custom_map_played(dunavrel_engine::World& world, const dunavrel_core::MapId& map);

// Seams: the known maps (above), the campaign, the editor's test runs, the campaign recorder and
// the community-map cache; each does nothing (or answers no) while absent.
// A campaign match to start from the switches: its state and its local player count.
struct CampaignStart {
    std::optional<std::pair<dunavrel_core::GameState, uint8_t>> (*run)(dunavrel_engine::World&) =
        nullptr;
};
// Continues a campaign run after a level's result; true when it did.
struct ContinueCampaignAfterResult {
    bool (*run)(dunavrel_engine::World&) = nullptr;
};
// The setup of an arena test run of the editor.
struct TestRunConfig {
    std::optional<dunavrel_core::MatchSetup> (*run)(dunavrel_engine::World&) = nullptr;
};
// Starts a custom-level test run again; true when it did.
struct RestartTestRun {
    bool (*run)(dunavrel_engine::World&) = nullptr;
};
// Records one fixed step's local input bytes and whether the match was paused.
struct RecordInputs {
    void (*run)(dunavrel_engine::World&, const std::vector<uint8_t>&, bool paused) = nullptr;
};

// Inserts `MatchSetup` (from the settings), `FrameEvents` and `Interp`, the seams of the camera
// and the input module it writes, registers the systems and declares the seams above.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::session
