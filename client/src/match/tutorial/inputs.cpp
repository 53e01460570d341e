// The tutorial module's reads of the other modules, compiled once here rather than in every file
// that includes inputs.hpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/tutorial.hpp"

namespace dunavrel_client::tutorial::inputs {

// Gives the tutorial its access to the other modules' resources through plain functions. Many of
// the reads look a resource up and fall back to a default when it is absent, while those that
// return a pointer pass the null on to the caller. The few writes clear latched presses, send
// sounds, and install and update the values through which the session and the input module learn
// about the pages. The environment comes from the shared resource, or from the process itself
// without one.
dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

// Returns a copy, default-made when the resource is absent, so callers need no null check.
common::env::TutorialSwitches switches(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<common::env::TutorialSwitches>();
    return s != nullptr ? *s : common::env::TutorialSwitches{};
}

// Page start times are taken from this clock, so a page's age must be measured with it too. It
// reads 0 while there is no clock.
float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

// Returns the mode's number, which the page texts compare with `ControlsKind`; without the
// resource it counts as keyboard.
uint8_t input_kind(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr ? static_cast<uint8_t>(*mode) : uint8_t{0};
}

std::vector<uint8_t> pause_presses(const dunavrel_engine::World& world, std::size_t count) {
    return input::pause_pressed_players(world, count);
}

std::vector<input::NavAction> menu_nav(const dunavrel_engine::World& world) {
    return input::read_menu_nav(world);
}

// Drops every latched press at once. Closing the tutorial calls it so that a press made on the
// pages does not stay latched afterwards.
void clear_press_latch(dunavrel_engine::World& world) {
    auto latch = world.resource_mut<input::PressLatch>();
    latch->latched = {};
}

// Either condition is enough. Missing pads count as a closed panel, and the second condition is
// still asked.
bool pads_hold_input(const dunavrel_engine::World& world) {
    const auto* pads = world.get_resource<remote_pad::RemotePads>();
    return (pads != nullptr && pads->modal_open) ||
           common::seam_value<input::LocalControllerActive>(world).on;
}

// Only sends the request as an event; the sound is played by whatever reads it.
void play_sfx(dunavrel_engine::World& world, audio::Sfx sound) {
    world.send(audio::PlaySfx{sound});
}

// The overlay's width follows from this: the fallback of 480 less the normal margin of 16 gives a
// panel 464 wide.
std::array<uint32_t, 2> screen_size(const dunavrel_engine::World& world) {
    const auto* targets = world.get_resource<camera::RenderTargets>();
    return targets != nullptr ? targets->canvas : std::array<uint32_t, 2>{480, 270};
}

// Large text follows the touch layout and has no setting of its own here; without a layout the
// text is normal.
bool large_text(const dunavrel_engine::World& world) {
    const auto* layout = world.get_resource<ui_kit::TouchLayout>();
    return layout != nullptr && layout->on;
}

std::string_view text(texts::Language lang, TutorialText key) {
    return texts::tutorial_text(lang, key);
}

// The mode's number is used directly as a results text, so texts 0 to 5 must stay in the order of
// the modes. Any mode above 5 takes text 5.
std::string_view mode_name(texts::Language lang, dunavrel_core::Mode mode) {
    const auto index = std::min<uint8_t>(static_cast<uint8_t>(mode), 5);
    return texts::results_text(lang, static_cast<texts::ResultsText>(index));
}

// Asks for the name as a fixed map choice, with the choice's last part left empty.
std::string_view arena_name(texts::Language lang, dunavrel_core::ArenaIndex arena) {
    return texts::map_display_name(lang, {dunavrel_core::MapChoiceTag::Fixed, arena, {}});
}

const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

dunavrel_engine::ui::TextShadow text_shadow() {
    return ui_kit::text_shadow();
}

// Uses the footer's height, text size and style, as the arrow cap below does, so that caps of both
// sorts match on a page.
void spawn_key_cap(dunavrel_engine::ChildCommands& parent, const assets::GameAssets* game,
                   bool large, std::string_view name) {
    ui_kit::spawn_key_cap(parent, {large, game}, ui_kit::KeyCapLabel::text(std::string(name)),
                          false, ui_kit::FOOTER_KEY_CAP_HEIGHT, ui_kit::FOOTER_KEY_CAP_TEXT,
                          ui_kit::FOOTER_KEY_CAP);
}

void spawn_arrow_cap(dunavrel_engine::ChildCommands& parent, const assets::GameAssets* game,
                     bool large, float degrees) {
    ui_kit::spawn_key_cap(parent, {large, game}, ui_kit::KeyCapLabel::arrow(degrees), false,
                          ui_kit::FOOTER_KEY_CAP_HEIGHT, ui_kit::FOOTER_KEY_CAP_TEXT,
                          ui_kit::FOOTER_KEY_CAP);
}

std::string_view item_name(texts::Language lang, dunavrel_core::ItemKind kind) {
    return texts::item_name(lang, kind);
}

std::string_view item_hint(texts::Language lang, dunavrel_core::ItemKind kind) {
    return texts::item_hint(lang, kind);
}

std::string_view arena_line(texts::Language lang, uint8_t arena) {
    return texts::arena_line(lang, static_cast<dunavrel_core::ArenaIndex>(arena));
}

std::string upper_case(std::string_view text) {
    return dunavrel_engine::text::to_upper(text);
}

const map_thumb::MapThumbs* map_thumbs(const dunavrel_engine::World& world) {
    return world.get_resource<map_thumb::MapThumbs>();
}

const dunavrel_core::CampaignLevel* level_of(const dunavrel_core::GameState& game) {
    return dunavrel_core::game_level_def(game);
}

// Stores the two gate functions as resources, so that the session can ask about the tutorial
// through a pointer. The page flag is inserted here as well, and `write_page_showing` has no
// effect until it exists.
void insert_gate_seams(dunavrel_engine::App& app, bool (*closed)(const dunavrel_engine::World&),
                       bool (*idle)(const dunavrel_engine::World&)) {
    app.insert_resource(session::TutorialClosed{closed});
    app.insert_resource(session::TutorialIdle{idle});
    app.insert_resource(input::TutorialPageShowing{});
}

void write_page_showing(dunavrel_engine::World& world, bool showing) {
    // Writes only when the flag differs, so calling this repeatedly with the same value does not
    // count as a change.
    if (auto seam = world.get_resource_mut<input::TutorialPageShowing>())
        seam.set_if_neq(&input::TutorialPageShowing::on, showing);
}

}  // namespace dunavrel_client::tutorial::inputs
