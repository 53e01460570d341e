// The pause menu of every match: its state and pages, the press handling, the overlay and its
// rows, the actions and setting steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"

namespace dunavrel_client::pause {

// A resource: the page shown and its focused row.
struct PauseState {
    uint64_t selected = 0;       // the focused row of the page shown
    bool confirm_leave = false;  // the leave confirmation shows
    bool open = false;           // the menu shows over an online match that keeps running
    bool in_settings = false;    // the settings page shows (over the other two)
    friend bool operator==(const PauseState&, const PauseState&) = default;
};

// On the overlay root: the key text it was built from.
struct PauseOverlay {
    std::string key;
};
// On each row that takes the pointer: its index in the page.
struct PauseOption {
    uint64_t index = 0;
};
// On each row's frame image.
struct PauseFrame {
    uint64_t index = 0;
};

// The step byte of the setting steps: 1 for +1, 255 for -1.
inline constexpr uint8_t STEP_UP = 1;
inline constexpr uint8_t STEP_DOWN = 255;

// Rows of the page the state shows: 6 settings, 2 confirmation, 4 main.
[[nodiscard]] uint64_t page_rows(const PauseState& state);

// The key text of the overlay: the page flags, the language and the five shown settings.
// The focus is not part of it.
[[nodiscard]] std::string overlay_key(const PauseState& state, const settings::Settings& s);

// The height in px of pip `i` (0 to 9) of a pip meter.
[[nodiscard]] float pip_height(uint32_t i);

// The row's action on the page shown.
void run_pause_action(dunavrel_engine::World& world, uint64_t row);
// Steps setting row 0-4 (music, effects, shake, flashes, visual effects) by the step byte;
// another row changes nothing. A change plays sound 17.
void step_pause_setting(dunavrel_engine::World& world, uint64_t row, uint8_t step);

// World commands of the rows and the navigation.
void pause_action_command(dunavrel_engine::World& world, uint64_t row);
void pause_row_step_command(dunavrel_engine::World& world, uint64_t row, uint8_t step);
void pause_row_next_command(dunavrel_engine::World& world, uint64_t row);
void apply_pause_setting_command(dunavrel_engine::World& world, uint64_t row, uint8_t step);

// What the overlay shows, gathered by `show_pause_overlay`.
struct OverlayView {
    const session::Match* match = nullptr;
    const settings::Settings* settings = nullptr;
    uint64_t player = 0;  // the player named on the main page
    uint64_t face = 0;    // that player's portrait sprite
    PauseState state;
    std::string key;
    uint8_t test_run_origin = 0;  // 1 from the editor, 2 or more from the map browser
};
// Spawns the overlay tree as the view asks.
void build_pause_overlay(dunavrel_engine::Commands& commands, const ui_kit::Kit& kit,
                         const OverlayView& view);
// The ten-pip level meter (lit pips gold, or white with `white`).
void spawn_pip_meter(ui_kit::ChildCommands& parent, uint32_t lit, bool white);

// Update, the pause chain: show, read the navigation, highlight the focused frame.
void show_pause_overlay(dunavrel_engine::SystemCtx& ctx);
void read_pause_input(dunavrel_engine::SystemCtx& ctx);

// Update, one registration per menu of framed options (the pause rows, the results options):
// every `Frame` whose `index` is the `selected` of the `State` resource shows the lit frame,
// every other one the plain frame; an image is rewritten only when it shows another picture.
template <class Frame, class State>
void highlight_option_frames(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto* game_assets = world.get_resource<assets::GameAssets>();
    const assets::GameAssets& pages = assets::game_or_empty(game_assets);
    const uint64_t selected = world.resource<State>().selected;
    world.query<const Frame, dunavrel_engine::ui::ImageNode>().each(
        [&](const Frame& frame, dunavrel_engine::Mut<dunavrel_engine::ui::ImageNode> image) {
            const uint64_t sprite =
                frame.index == selected ? assets::UI_FRAMES[3] : assets::UI_FRAMES[2];
            if (assets::atlas_image_stale(pages, image.get(), sprite))
                assets::set_atlas_image(pages, *image, sprite);
        });
}
// Update, local matches: a local player's pause control pauses, resumes or leaves settings.
void handle_pause_press_local(dunavrel_engine::SystemCtx& ctx);
// Update, online matches (registered by online play): the local player's pause control leaves
// settings, else asks the server to pause or resume when the match pauses there, else opens or
// closes the menu over the running match; nothing once the match is over.
void handle_pause_press_online(dunavrel_engine::SystemCtx& ctx);

// Seams: facts and requests other modules write, neutral while absent.
// The phone-pad screens hold the menu navigation (the pad module writes it).
struct PadScreensHoldNav {
    bool on = false;
};
// The editor's test run: whether one is playing, and the origin the help pages show.
struct TestRun {
    bool active = false;
    uint8_t origin = 0;
};
// Back to the editor from its test run.
struct BackToEditor {
    void (*run)(dunavrel_engine::World&) = nullptr;
};
// Online play: leaving the match, asking the server to resume.
struct LeaveOnlineMatch {
    void (*run)(dunavrel_engine::World&) = nullptr;
};
struct SendResumeRequest {
    void (*run)(dunavrel_engine::World&) = nullptr;
};

// Inserts `PauseState`, the input module's `PauseOpen` and its writer, registers the chain and
// the local press handler, and declares the seams above.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::pause
