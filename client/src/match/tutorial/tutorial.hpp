// The tutorial: the help pages shown over a match before its first step and from the pause
// menu, the record that holds them, the pages of a match, their words, the actions that turn and
// close them, and the run conditions that hold the match and the pause handling while they show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/state/env.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/kinds.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}
namespace dunavrel_client::map_thumb {
struct MapThumbs;
}

namespace dunavrel_client::tutorial {

// The topic of a scene page, numbered as the page's kind byte (and the demo scene's kind).
enum class TutorialTopic : uint8_t {
    Classic = 0,
    Deathmatch,
    Gold,
    Paint,
    Royale,
    Controls,
    Goal,
    Team,
};
inline constexpr uint8_t PAGE_ITEMS = 8;
inline constexpr uint8_t PAGE_MAP = 9;
inline constexpr uint8_t PAGE_EMPTY = 255;  // an empty slot, never shown

// The value of a controls page: the input kind it explains (the input module's numbers).
enum class ControlsKind : uint8_t { Keys = 0, Pad, Touch };
// The value of a goal page: the stage goal it explains.
enum class GoalKind : uint8_t {
    Hunt = 0,
    Keys,
    Switches,
    Rescue,
    Survive,
    Demolition,
    Gold,
    Escape,
    Boss,
};

// One help page: a kind byte (0-7 a scene page of that topic, 8 the items, 9 an arena) and a
// value byte (the controls kind, the goal kind or the built-in arena; 0 for the others).
struct TutorialPage {
    uint8_t kind = PAGE_EMPTY;
    uint8_t value = 0;
    friend bool operator==(const TutorialPage&, const TutorialPage&) = default;
};
[[nodiscard]] constexpr TutorialPage scene_page(TutorialTopic topic, uint8_t value = 0) {
    return {static_cast<uint8_t>(topic), value};
}

// The one-line forms of the topics and pages (debug_text.hpp says how forms read).
void debug_text(const TutorialTopic& v, std::string& out);
void debug_text(const ControlsKind& v, std::string& out);
void debug_text(const GoalKind& v, std::string& out);
// `Scene(topic)` (a controls or goal topic with its kind), `Items` or `Map(arena)`.
void debug_text(const TutorialPage& v, std::string& out);

// A resource (the plugin inserts it): the pages showing over the match.
struct Tutorial {
    std::vector<TutorialPage> pages;  // the pages to show, in showing order
    uint64_t page = 0;                // index of the current page in `pages`
    float page_shown_at = 0.0f;       // real-clock seconds when the current page was shown
    bool open = false;                // the pages show (the local match does not step)
    bool from_pause = false;          // opened from the pause menu's help entry
    bool just_opened = false;         // the next run of `drive_tutorial` takes no input
    bool closed_this_frame = false;   // closed this frame; cleared at the start of the next
    friend bool operator==(const Tutorial&, const Tutorial&) = default;
};

// The key under which settings.json remembers a page as seen ("classic", "controls-pad",
// "goal-escape", "map-paiol", …).
[[nodiscard]] std::string tutorial_page_key(TutorialPage page);

// The item kinds the items page lists, at most 8: the paint roller first in paint, then the
// kinds not switched off in a fixed order; the curse last when it is on (in the eighth place
// when the list is full).
[[nodiscard]] std::vector<dunavrel_core::ItemKind> items_in_play(
    const dunavrel_core::GameState& game);

// A control as a page shows it: a key or button name, or an arrow (degrees, 0 up, 90 right).
struct ArrowLabel {
    float angle = 0.0f;
    friend bool operator==(const ArrowLabel&, const ArrowLabel&) = default;
};
using ControlLabel = std::variant<std::string, ArrowLabel>;
// Player 1's controls for the pages: move up, down, left, right, dynamite, detonate.
struct ControlLabels {
    std::array<ControlLabel, 6> labels{};
    uint8_t input_kind = 0;  // 0 keyboard, 1 game pad, 2 touch
    friend bool operator==(const ControlLabels&, const ControlLabels&) = default;
};
[[nodiscard]] ControlLabels control_labels(texts::Language lang, const settings::Settings& settings,
                                           uint8_t input_kind);

// Run conditions' answers over the resource (null when absent): the pages are closed; the
// pages are neither open nor closed this frame.
[[nodiscard]] bool tutorial_closed(const Tutorial* tutorial);
[[nodiscard]] bool tutorial_idle(const Tutorial* tutorial);

// The help pages of a match: for a campaign or custom level its goal (when the level is found),
// team play and the controls; otherwise the mode's page, the controls, the items when the match
// has some, and (not in battle royale) a page for each arena above galeria it carries.
[[nodiscard]] std::vector<TutorialPage> help_topics_for_match(const dunavrel_core::GameState& game,
                                                              uint8_t input_kind);

// Where `open_tutorial` left the pages.
struct Opened {
    uint64_t page = 0;
    float shown_at = 0.0f;
};
// Opens `pages` on the page `KOVARN_TUTORIAL_PAGE` names (1-based, clamped to the pages; "0" the
// first; unset or malformed the first); opens nothing when there are no pages.
Opened open_tutorial(Tutorial& tutorial, std::vector<TutorialPage> pages, bool from_pause,
                     float now_secs, const dunavrel_core::env::Environment& env);

// The words of one page.
struct StepLine {
    std::string text;
    std::vector<ControlLabel> keys;  // shown as key caps after the text
    friend bool operator==(const StepLine&, const StepLine&) = default;
};
struct NoteLine {
    std::string text;
    std::optional<ControlLabel> key;
    friend bool operator==(const NoteLine&, const NoteLine&) = default;
};
struct PageText {
    std::string title;  // may be empty
    std::string heading;
    std::vector<StepLine> steps;
    std::vector<NoteLine> notes;
    uint64_t icon = 0;  // atlas sprite of the page icon
    float icon_size = 12.0f;
    friend bool operator==(const PageText&, const PageText&) = default;
};

// The two-line title of a campaign level in a language ("{label}\n{name}"), the campaign's own.
using LevelTitleFn = std::string (*)(uint8_t lang, const dunavrel_core::CampaignLevel& level);

// The words of `page` for the match, in the settings' language, with the controls of
// `input_kind`; `level_title` names a goal page's stage (none: an empty title).
[[nodiscard]] PageText build_tutorial_page_text(TutorialPage page, const session::Match& match,
                                                const settings::Settings& settings,
                                                uint8_t input_kind, LevelTitleFn level_title);
// The page templates with one "{}": keys 28 and 32 take a number, 33 and 41 a text.
[[nodiscard]] std::string fill_number_text(texts::Language lang, uint8_t key, uint8_t number);
[[nodiscard]] std::string fill_text(texts::Language lang, uint8_t key, std::string_view value);
[[nodiscard]] std::vector<ControlLabel> single_label_list(const ControlLabel& label);

// On the overlay root: the key of everything it was built from.
struct TutorialOverlay {
    std::string key;
};

// ---- The page's nodes.

// On the clipping node of a topic page's demo scene: the pooled nodes its frames are drawn on
// (spawned hidden when the page is built, shown and filled every frame, never spawned per frame)
// and what the scene is asked for.
struct Vignette {
    // Picture nodes (image, size and insets, visibility): sprites and solid rectangles.
    std::vector<dunavrel_engine::Entity> sprites;
    // Key balloons: the balloon (insets, visibility), its key-cap frame (image), its label
    // (text) and its arrow (display, transform).
    std::vector<std::array<dunavrel_engine::Entity, 4>> balloons;
    // Floating texts: the tag (insets, visibility) whose first child holds the text.
    std::vector<dunavrel_engine::Entity> texts;
    ControlLabels labels;
    float scale = 2.0f;   // UI pixels per scene pixel
    uint8_t scene = 0;    // the page kind
    uint8_t variant = 0;  // the page value
};
// On a numbered step row: lit while the scene plays its step.
struct StepLight {
    dunavrel_engine::Entity text;   // the step's words (text colour)
    dunavrel_engine::Entity badge;  // the number's frame (atlas picture)
    uint64_t step = 0;
    uint8_t scene = 0;
    uint8_t variant = 0;
};
// On an icon with a UI transform that hops, out of step with its neighbours by `phase`.
struct Bob {
    float phase = 0.0f;  // radians
};

// What a page is built from.
struct ScreenInputs {
    std::array<uint32_t, 2> screen{480, 270};  // UI pixels
    bool large = false;                        // the touch layout's larger texts and buttons
    const assets::GameAssets* assets = nullptr;
    const map_thumb::MapThumbs* thumbs = nullptr;  // none: the map page shows no thumbnail
    const settings::Settings* settings = nullptr;
    const session::Match* match = nullptr;
    const Tutorial* tutorial = nullptr;
    uint8_t input_kind = 0;  // the device in hand, for the buttons' key hints
    PageText text;           // the current page's words
};
// Fills the overlay's panel with the current page: header, page dots, the page's body (a topic's
// scene and steps, the items or the arena), notes, the local players' controls and the buttons.
void build_tutorial_screen(dunavrel_engine::ChildCommands& panel, const ScreenInputs& in);

// The widgets of a page. A button of the button bar (`primary` the framed main one) with its
// key hint unless `large`; it queues `action` when activated.
void spawn_tutorial_button(dunavrel_engine::ChildCommands& parent, const assets::GameAssets* assets,
                           bool large, std::string_view label,
                           const std::optional<ControlLabel>& hint, bool primary,
                           void (*action)(dunavrel_engine::World&));
// A control as a key cap: its name, or an arrow turned by its angle.
void spawn_key_chip(dunavrel_engine::ChildCommands& parent, const assets::GameAssets* assets,
                    bool large, const ControlLabel& label);
// The page's notes, each after its key chip or a bullet.
void spawn_notes_box(dunavrel_engine::ChildCommands& parent, const assets::GameAssets* assets,
                     bool large, const std::vector<NoteLine>& notes);
// A binding of a local player's six as a chip shows it: arrow keys and empty move slots as
// arrows, anything else by its name in the language.
[[nodiscard]] ControlLabel binding_chip_label(texts::Language lang,
                                              std::optional<settings::KeyCode> key,
                                              std::size_t slot);

// The time the scenes and step rows of the open page show: the fixed `override` when it is a
// finite number, else the real clock since the page was shown, never below 0.
[[nodiscard]] float scene_time(const Tutorial& tutorial, float real_secs,
                               std::optional<float> override);
// The step of a scene playing at `t` seconds: the last one started in the scene's loop.
[[nodiscard]] uint64_t current_scene_step(uint8_t scene, uint8_t variant, float t);
// How far a bobbing icon is lifted at `t` seconds: 0, 1 or 2 whole pixels.
[[nodiscard]] float bob_lift(float phase, float t);

// A seam the campaign writes: the stage title of a goal page.
struct LevelTitle {
    LevelTitleFn run = nullptr;
};

// World actions (queued as commands); each expects `Tutorial`.
void go_to_tutorial_page(dunavrel_engine::World& world, uint64_t index);
void next_tutorial_page(dunavrel_engine::World& world);
void previous_tutorial_page(dunavrel_engine::World& world);
void close_tutorial(dunavrel_engine::World& world);
// The pause menu's help entry: every page of the match, from the pause menu.
void open_tutorial_from_pause(dunavrel_engine::World& world);

// First: clears `closed_this_frame`.
void clear_tutorial_closed_flag(dunavrel_engine::SystemCtx& ctx);
// After the state transitions, before the fixed loop: the unseen pages of a local match that
// has not stepped, once per match start.
void open_tutorial_at_match_start(dunavrel_engine::SystemCtx& ctx);
// Update, chained: keys, pads and pause into page actions; the overlay in step with the pages.
void drive_tutorial(dunavrel_engine::SystemCtx& ctx);
void show_tutorial_overlay(dunavrel_engine::SystemCtx& ctx);
// Update, after the overlay: the demo scenes drawn on their pools, the step rows lit, the item
// icons hopping; nothing while the pages are closed.
void update_tutorial_vignette(dunavrel_engine::SystemCtx& ctx);
void animate_step_lights(dunavrel_engine::SystemCtx& ctx);
void bob_tutorial_icons(dunavrel_engine::SystemCtx& ctx);
// On leaving the match: closed, nothing marked seen.
void reset_tutorial(dunavrel_engine::SystemCtx& ctx);

// Inserts `Tutorial`, registers the systems, writes the session's and the input module's
// tutorial seams and declares `LevelTitle`.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::tutorial

// The demo scenes of the topic pages: their draw items and loop lengths.
#include "client/src/match/tutorial/scene.hpp"  // IWYU pragma: export
