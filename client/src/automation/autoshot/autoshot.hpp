// The automated runs: with KOVARN_AUTOSHOT set, the program stages a menu screen or a match
// moment, saves one screenshot (or films numbered frames with a log of the match events) and ends
// by itself. The scripted driver of KOVARN_DRIVE (autoshot/drive) is added in every run.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/env.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::autoshot {

// The moments a match shot can wait for, by their codes.
enum class MomentKind : std::uint8_t {
    Collapse = 0,
    Barrel,
    Crystal,
    Reversed,
    Vent,
    Jet,
    Launch,
    Trolley,
    Ride,
    Cage,
    Wet,
    Downed,
    Rescue,
    Away,
    At,
    BossWarn,
    BossOpen,
    BossPhase2,
    ExitOpen,
    GateRising,
    Spark,
    RatCharge,
    RatChargeUp,
    RatChargeDown,
    RatWarn,
    RatDizzy,
    BatOverCrate,
    MinerFree,
    MinerFollow,
    MinerStun,
    WaveWarn,
    Elevator,
    Gas,
    TargetBurn,
    CartFill,
    Foe,
    Grease,
    Slow,
    Split,
    Boss,
};
inline constexpr std::uint8_t MOMENT_KINDS = 40;
inline constexpr std::uint8_t NO_MOMENT = 255;

// The moment of the match at which a shot is taken: a code (255 none), a second byte, a number
// and a text or a second number. at:A,B keeps A and B as the two numbers; foe:NAME:STATE the name
// as the text and the state code as the second byte; boss:PHASE[:COUNT] the phase as the text
// and the count (at least 1) as the second byte.
struct ShotMoment {
    std::uint8_t code = NO_MOMENT;
    std::uint8_t second = 0;
    std::int32_t number = 0;
    std::variant<std::string, std::int32_t> extra{std::string{}};

    [[nodiscard]] bool set() const { return code != NO_MOMENT; }
    [[nodiscard]] MomentKind kind() const { return static_cast<MomentKind>(code); }
    [[nodiscard]] std::string_view name() const;
    [[nodiscard]] std::int32_t second_number() const;
    friend bool operator==(const ShotMoment&, const ShotMoment&) = default;
};

// The automation, a resource inserted only when KOVARN_AUTOSHOT is present; after the build the
// timeline is its only writer (the staging marks the items state done).
struct Autoshot {
    std::string output_path;                   // the screenshot file; the film's folder
    std::string film_log;                      // events.txt as it grows
    std::optional<std::uint32_t> start_mark;   // frame at which the scene was found ready
    std::optional<std::uint32_t> done_mark;    // frame at which the shot or film was finished
    std::optional<std::uint32_t> film_length;  // frames to film; none: one screenshot
    ShotMoment moment;
    std::uint64_t members = 1;  // room members a lobby shot waits for
    std::uint32_t delay = 5;    // frames from the start mark to the capture
    std::uint32_t tick = 400;   // earliest match tick of a match moment
    std::uint32_t linger = 90;  // frames from the done mark to the end of the app
    std::uint32_t frame_count = 0;
    std::uint32_t film_frames_written = 0;
    bool menu_shot = false;  // a menu, editor or campaign screen rather than a match
    bool pause = false;      // pause the match at the moment
    bool results = false;    // shoot the end of the match
    bool respawn = false;
    bool timeup = false;
    bool roller = false;
    bool explosion = false;
    bool countdown = false;
    std::uint8_t seat_state = 2;     // 0 online seat, 1 ranked result, 2 neither
    std::uint8_t lobby_variant = 2;  // 0 lobby, 1 joinlobby, 2 any other screen
    std::uint8_t items_state = 2;    // 0 arena staging due, 1 done, 2 never
    friend bool operator==(const Autoshot&, const Autoshot&) = default;
};

// The further switches of the run that the timeline and the staging follow, read at the build.
struct ShotSwitches {
    bool restart = false;        // KOVARN_AUTOSHOT_RESTART: restart a finished match once
    bool pause_options = false;  // KOVARN_AUTOSHOT_PAUSE is "options"
    bool tutorial = false;       // KOVARN_TUTORIAL present and not "0"
    bool scene_switch = false;   // KOVARN_EDITOR_START or KOVARN_MAP_PLAY present
    bool realtime = false;       // KOVARN_AUTOSHOT_REALTIME: no fast-forward
    bool via_menu = false;       // KOVARN_AUTOSHOT_VIA_MENU: the home screen first
    friend bool operator==(const ShotSwitches&, const ShotSwitches&) = default;
};

// Everything the switches ask of an automated run, as the plugin applies it.
struct ShotPlan {
    Autoshot shot;
    ShotSwitches switches;
    session::MatchSetup setup;
    std::optional<std::uint64_t> screen_kind;  // the menu screen to open
    std::uint64_t screen_arg = 0;              // its argument (the player of kind 17)
    std::optional<std::uint64_t> row;          // its selected row
    std::optional<std::uint8_t> language;      // 0 Portuguese, 1 English, 2 Spanish
    std::optional<std::uint8_t> effects;       // 0 minimal, 2 high
    bool map_marker = false;                   // insert the minimap's AutoshotMapMarker
    std::optional<std::string> map_warning;    // the unknown map word's warning
    bool via_menu_system = false;              // the match is started from the menu
    std::string screen_word;                   // KOVARN_AUTOSHOT_SCREEN as given
    bool live = false;     // KOVARN_AUTOSHOT_LIVE: no fake data, the screens ask the server
    bool account = false;  // a fake player is signed in
    friend bool operator==(const ShotPlan&, const ShotPlan&) = default;
};

// Whether a run shows a signed-in player: KOVARN_AUTOSHOT_ACCOUNT when present ("0" no,
// anything else yes), else the screens that need an account.
[[nodiscard]] bool account_flag(std::optional<std::string_view> account, std::string_view screen);

// Numbers as the switches take them: decimal with one optional leading "+"; a lone sign, any
// other character or an overflow gives none.
[[nodiscard]] std::optional<std::uint8_t> parse_u8(std::string_view text);
[[nodiscard]] std::optional<std::uint64_t> parse_u64(std::string_view text);
// A signed 32-bit decimal with an optional sign.
[[nodiscard]] std::optional<std::int32_t> parse_i32(std::string_view text);
// A switch read under exactly that name, as an unsigned 8-bit decimal.
[[nodiscard]] std::optional<std::uint8_t> read_env_u8(const dunavrel_core::env::Environment& env,
                                                      std::string_view name);

// The enemy state code of a word of foe:NAME:STATE; 255 for an unknown word.
[[nodiscard]] std::uint8_t foe_state_code(std::string_view word);
// The moment a KOVARN_AUTOSHOT_WHEN value names; code 255 for none.
[[nodiscard]] ShotMoment parse_shot_moment(std::string_view value);
// The word a moment code is named by ("collapse", ..., "at", "foe", "boss"); "" past the table.
[[nodiscard]] std::string_view moment_word(std::uint8_t code);

// The menu screen kind a KOVARN_AUTOSHOT_SCREEN word opens, with its argument; none for a word
// that opens no screen.
struct ScreenWord {
    std::uint64_t kind = 0;
    std::uint64_t arg = 0;
    friend bool operator==(const ScreenWord&, const ScreenWord&) = default;
};
[[nodiscard]] std::optional<ScreenWord> screen_word(std::string_view word);

// The automated run the switches ask for, none without KOVARN_AUTOSHOT. Every switch is read
// here, under its own KOVARN_ name only; a number that does not parse takes its default.
[[nodiscard]] std::optional<ShotPlan> plan_shot(const dunavrel_core::env::Environment& env);
// The record alone.
[[nodiscard]] std::optional<Autoshot> read_autoshot(const dunavrel_core::env::Environment& env);

// --- The timeline -------------------------------------------------------------------------

// What the timeline sees of the frame.
struct TimelineScene {
    struct MatchView {
        dunavrel_core::MatchPhaseTag phase = dunavrel_core::MatchPhaseTag::Countdown;
        std::uint16_t phase_ticks = 0;  // ticks left of the countdown or the ending
        std::uint32_t tick = 0;
        bool roller_running = false;   // some player rides a roller
        bool respawn_pending = false;  // every player is out or still far from its respawn
        bool moment_reached = false;   // `shot_moment_reached` for the shot's moment
        bool explosion = false;        // this frame's events hold an explosion
    };
    std::optional<MatchView> match;
    std::span<const dunavrel_core::GameEvent> events;
    std::uint64_t menu_kind = 0;
    bool room_ready = false;  // the lobby shown, the client in a room and `room_ready_for_shot`
    std::optional<bool> tutorial_page;  // none without the tutorial state
    bool failed = false;                // a capture or a file of the run went wrong
};

// What the frame's run asks the app to do.
struct TimelineActions {
    bool restart = false;               // restart the finished match once
    bool take_moment = false;           // the match moment: pause when asked, log the capture lines
    bool open_pause = false;            // show the pause menu
    std::vector<std::string> captures;  // screenshots of the window to save there
    std::optional<std::string> events_file;  // write the film log there
    std::optional<int> exit_code;            // end the app: 0 success
    std::optional<std::string> error;        // the error line to log
    friend bool operator==(const TimelineActions&, const TimelineActions&) = default;
};

// The frame the scene is given up on: a scene not ready by then ends the run with an error.
inline constexpr std::uint32_t SCENE_DEADLINE_FRAME = 6001;

// One frame of the timeline over the record: counts the frame, marks the start and the end,
// grows the film log and says what to do. Pure: the system carries the actions out.
[[nodiscard]] TimelineActions advance_timeline(Autoshot& shot, const ShotSwitches& switches,
                                               const TimelineScene& scene, std::string_view server);

// A film frame's file name: NNNNN.png, zero-padded to five digits.
[[nodiscard]] std::string film_frame_name(std::uint32_t frame);
// One line of events.txt: the film frame, a space, the event's text form and a line feed.
[[nodiscard]] std::string film_log_line(std::uint32_t frame, const dunavrel_core::GameEvent& event);

// The line logged after the capture when the match has a boss: "chefe: " with the phase's name
// and form, its stage and health, its centre cell, where it goes back to and its warning;
// none without a boss.
[[nodiscard]] std::optional<std::string> boss_line(const dunavrel_core::GameState& game);

// The captures the run asked for whose saving was not reported yet, and whether one failed.
struct CaptureLedger {
    std::set<std::string> waiting;
    bool failed = false;
};

// Update, every frame of an automated run: waits for the scene, captures it and ends the app.
void run_autoshot_timeline(dunavrel_engine::SystemCtx& ctx);

// --- The staging --------------------------------------------------------------------------

// Whether the moment is on the board now.
[[nodiscard]] bool shot_moment_reached(const ShotMoment& moment,
                                       const dunavrel_core::GameState& game);
// The boss, enemy and split moments.
[[nodiscard]] bool boss_moment_reached(std::string_view name, std::uint8_t count,
                                       const dunavrel_core::GameState& game);
[[nodiscard]] bool foe_moment_reached(std::string_view name, std::uint8_t state,
                                      const dunavrel_core::GameState& game);
[[nodiscard]] bool split_moment_reached(const dunavrel_core::GameState& game);

// The tick the fast-forward aims at: the round's length with "timeup", else the shot's tick.
[[nodiscard]] std::uint32_t staging_target(const Autoshot& shot,
                                           const dunavrel_core::GameState& game);
// Whether the fast-forward stops before the next step.
[[nodiscard]] bool staging_stops(const Autoshot& shot, const dunavrel_core::GameState& game);
// At most this many extra match steps a frame, so that the window still redraws.
inline constexpr int STAGING_STEPS_PER_FRAME = 40;
// One frame of staging over a match: the one-time arena touch-up, then up to 40 steps toward the
// moment (their events dropped), then the players arranged for the picture. True when the
// fast-forward stopped at the moment rather than for the frame's step budget.
bool stage_match(Autoshot& shot, const ShotSwitches& switches, dunavrel_core::GameState& game);
// The seat a room gives the staged match's players: "Ivo", "Tito", "Nara" and "Visitante",
// their looks with four different celebrations, their rank cards and the room's flags (the
// server's pause for an online seat, ranked for a ranked result), by seat for `players` seats;
// none for seat state 2.
[[nodiscard]] std::optional<session::OnlineSeat> shot_seat(std::uint8_t seat_state,
                                                           std::size_t players);
// Update: `stage_match` on the running local match; a match fast-forwarded to its end is then
// seated by `shot_seat`, so that the results show what a room's match shows (a ranked result its
// rank panel).
void stage_match_shot(dunavrel_engine::SystemCtx& ctx);
// Update, for match shots: asks for the match state once the home screen is up (after 40 frames
// with KOVARN_AUTOSHOT_VIA_MENU).
void autoshot_via_menu(dunavrel_engine::SystemCtx& ctx);

// The last module plugin. Adds the scripted driver always; with KOVARN_AUTOSHOT it applies the
// plan: default settings with the overrides, the local match setup, `common::NoSave` (an
// automated run never changes the player's files), `common::FixedQuality`, the menu screen, a
// film's folder and fixed time step, `Autoshot`, and the staging and timeline systems.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::autoshot
