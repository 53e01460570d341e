// The pause overlay's node tree: the dimmed screen, the panel and the rows of the page shown.
#include <cmath>
#include <numbers>

#include "client/src/match/pause/inputs.hpp"
#include "client/src/match/pause/pause.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::pause {
namespace {

namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using dunavrel_engine::render::LinearColor;
using texts::BaseText;
using ui_kit::ChildCommands;

// Scales handed to `atlas_icon_node`: the panel's single decoration uses 6, the frame of each row
// uses 4.
constexpr float DECORATION_SCALE = 6.0f;
constexpr float FRAME_SCALE = 4.0f;

LinearColor gold_title() {
    return LinearColor::srgb(1.0f, 0.839f, 0.322f);
}

// Player colours: the four slots, then the four more of battle royale (sRGB).
constexpr std::array<std::array<float, 3>, 8> PLAYER_COLOURS = {{{0.84f, 0.25f, 0.25f},
                                                                 {0.24f, 0.47f, 0.86f},
                                                                 {0.27f, 0.67f, 0.31f},
                                                                 {0.66f, 0.33f, 0.78f},
                                                                 {0.957f, 0.557f, 0.141f},
                                                                 {0.141f, 0.737f, 0.776f},
                                                                 {0.957f, 0.502f, 0.729f},
                                                                 {0.894f, 0.902f, 0.933f}}};

// The named player's colour, mixed a quarter of the way to white.
LinearColor name_colour(const core::GameState& game, uint64_t player) {
    // Outside battle royale a number above 3 takes the fourth colour, so the index stays inside
    // the table whatever player is named.
    std::size_t index = std::min<uint64_t>(player, 3);
    if (game.mode == core::Mode::BattleRoyale) {
        // Teams of two or more share one colour, by the low three bits of the team number: team 9
        // takes colour 1. A player past the end of the list has no team to look up and falls back
        // to the number modulo 8, as in a solo match, where player 10 takes colour 2.
        const bool teams = game.rules.team_size > 1 && player < game.players.size();
        index = teams ? game.players[player].team & 7u : player % 8;
    }
    const auto& c = PLAYER_COLOURS[index];
    // Each channel moves a quarter of its distance to 1: the first colour (0.84, 0.25, 0.25)
    // becomes (0.88, 0.4375, 0.4375), which lifts the dark channels most.
    const auto mix = [](float v) { return v + (1.0f - v) * 0.25f; };
    return LinearColor::srgb(mix(c[0]), mix(c[1]), mix(c[2]));
}

// One line of text that ignores the pointer, so that a press on a row's words reaches the button
// around them.
void spawn_label(ChildCommands& parent, std::string value, float size, LinearColor colour,
                 dunavrel_engine::text::FontHandle font = dunavrel_engine::text::DEFAULT_FONT) {
    parent.spawn(ui::Node{}, ui_kit::line_text(std::move(value), colour, size, font),
                 ui::Pickable::ignore());
}

// Picks the measure for the kit in use; the touch sizes passed in this file are the larger ones,
// which gives fingers more room.
float sized(const ui_kit::Kit& kit, float size, float touch_size) {
    return kit.touch ? touch_size : size;
}

// Every frame starts as the plain picture, also that of the focused row. The `PauseFrame` index is
// what lets `highlight_option_frames` find the selected row and swap in the lit picture, so a
// rebuilt tree needs no knowledge of the focus.
void spawn_frame(ChildCommands& parent, const ui_kit::Kit& kit, uint64_t row) {
    assets::AtlasIconNode f = assets::atlas_icon_node(kit.assets, assets::UI_FRAMES[2],
                                                      LinearColor::white(), FRAME_SCALE);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image), PauseFrame{row});
}

// A row's button: marked with its index, running `command` on press.
template <class F>
void on_press(dunavrel_engine::EntityCommands& button, F command) {
    // Activation comes with the press itself, not with the release. The handler only queues the
    // command, which then gets the whole world to work on; it holds its own copy, because it
    // outlives the building of the tree and can fire more than once.
    button.insert(ui::Button{ui::ActivateOn::Press});
    button.observe([command](dunavrel_engine::Trigger<ui::Activate>&,
                             dunavrel_engine::SystemCtx& ctx) { ctx.commands().add(command); });
}

// A row with a plain text label. The one `index` goes to the option marker, the frame and the
// press command, so it must be the number that the actions and the navigation use for this row on
// the page shown.
void spawn_pause_entry(ChildCommands& parent, const ui_kit::Kit& kit, uint64_t index,
                       std::string_view label) {
    ui::Node node;
    node.width = ui::Val::px(sized(kit, 140.0f, 190.0f));
    node.height = ui::Val::px(sized(kit, 18.0f, 28.0f));
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    auto button = parent.spawn(node, PauseOption{index});
    button.with_children([&](ChildCommands& inside) {
        spawn_frame(inside, kit, index);
        spawn_label(inside, std::string(label), sized(kit, 9.0f, 10.5f), LinearColor::white());
    });
    // The focus moves to the pressed row before the action runs, so whatever the action itself
    // writes to the state comes last and stands. `index` is captured by value since the press
    // comes long after this function has returned.
    on_press(button, [index](dunavrel_engine::World& world) {
        world.resource_mut<PauseState>().set_if_neq(&PauseState::selected, index);
        run_pause_action(world, index);
    });
}

// A small button that steps one setting. Its node is larger than the arrow drawn in it (22 px
// against 10 on touch), so a press slightly beside the picture still counts.
void spawn_setting_arrow(ChildCommands& parent, const ui_kit::Kit& kit, uint64_t row,
                         uint8_t step) {
    ui::Node node;
    node.width = ui::Val::px(sized(kit, 10.0f, 22.0f));
    node.height = ui::Val::px(sized(kit, 10.0f, 22.0f));
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    ui::Node arrow;
    arrow.width = ui::Val::px(sized(kit, 6.0f, 10.0f));
    arrow.height = ui::Val::px(sized(kit, 6.0f, 10.0f));
    ui::ImageNode image = assets::atlas_image(kit.assets, assets::ARROW[0]);
    image.color = LinearColor::srgb(1.0f, 0.85f, 0.4f, 0.9f);
    // One arrow picture serves both directions by rotation. Any step other than `STEP_UP` gets the
    // downward angle.
    const float angle =
        step == STEP_UP ? std::numbers::pi_v<float> / 2 : 3 * std::numbers::pi_v<float> / 2;
    ui::UiTransform turn;
    // Brings the angle into the range from -pi to pi: 3 pi / 2 becomes -pi / 2, while pi / 2 stays
    // as it is.
    turn.rotation = std::atan2(std::sin(angle), std::cos(angle));
    auto button = parent.spawn(node);
    button.with_children([&](ChildCommands& inside) {
        inside.spawn(arrow, std::move(image), turn, ui::Pickable::ignore());
    });
    on_press(button, [row, step](dunavrel_engine::World& world) {
        pause_row_step_command(world, row, step);
    });
}

// The value part of a settings row.
void spawn_setting_value(ChildCommands& parent, const ui_kit::Kit& kit, const settings::Settings& s,
                         texts::Language lang, uint64_t row) {
    ui::Node part;
    part.align_items = ui::AlignItems::Center;
    part.column_gap = ui::Val::px(3.0f);
    parent.spawn(part, ui::Pickable::ignore()).with_children([&](ChildCommands& value) {
        // Flashes are a plain on/off switch: an icon shows the state, and there are no arrows or
        // meter. Pressing it falls to the row's own button.
        if (row == 3) {
            ui::Node icon;
            icon.width = ui::Val::px(sized(kit, 16.0f, 22.0f));
            icon.height = ui::Val::px(sized(kit, 12.0f, 16.0f));
            value.spawn(icon,
                        assets::atlas_image(kit.assets, assets::FLASH_ICONS[s.flashes ? 1 : 0]),
                        ui::Pickable::ignore());
            return;
        }
        spawn_setting_arrow(value, kit, row, STEP_DOWN);
        // The name of the effects level is found by offset from `EffectsMinimal`, so the texts of
        // the levels must follow one another in `BaseText` in the same order as the values of the
        // setting. Value 0 gives `EffectsMinimal` itself, value 1 the entry right after it.
        if (row == 4) {
            const auto key = static_cast<BaseText>(static_cast<uint8_t>(BaseText::EffectsMinimal) +
                                                   static_cast<uint8_t>(s.effects));
            spawn_label(value, std::string(texts::base_text(lang, key)), sized(kit, 7.5f, 9.0f),
                        LinearColor::white());
        } else {
            // Rows 0 to 2 are levels in tenths: a level of 7 lights seven pips and reads "70%".
            const uint8_t level = row == 0 ? s.music_volume : row == 1 ? s.sfx_volume : s.shake;
            spawn_pip_meter(value, level, false);
            ui::Node percent;
            // The minimum width and the right alignment keep the meter and the up arrow in place
            // while the text changes between, say, "0%" and "70%".
            percent.min_width = ui::Val::px(sized(kit, 18.0f, 24.0f));
            percent.justify_content = ui::JustifyContent::End;
            value.spawn(percent, ui::Pickable::ignore()).with_children([&](ChildCommands& box) {
                spawn_label(box, fmt::format("{}%", level * 10), sized(kit, 7.5f, 9.0f),
                            LinearColor::white());
            });
        }
        spawn_setting_arrow(value, kit, row, STEP_UP);
    });
}

// The label goes to the left edge and the value to the right. The row as a whole is a button too,
// with a different command from that of the arrows inside it.
void spawn_setting_row(ChildCommands& parent, const ui_kit::Kit& kit, const settings::Settings& s,
                       texts::Language lang, uint64_t row, BaseText label) {
    ui::Node node;
    node.width = ui::Val::px(sized(kit, 190.0f, 250.0f));
    node.height = ui::Val::px(sized(kit, 18.0f, 28.0f));
    node.justify_content = ui::JustifyContent::SpaceBetween;
    node.align_items = ui::AlignItems::Center;
    node.padding = ui::UiRect::axes(ui::Val::px(8.0f), ui::Val::px(0.0f));
    auto button = parent.spawn(node, PauseOption{row});
    button.with_children([&](ChildCommands& inside) {
        spawn_frame(inside, kit, row);
        spawn_label(inside, std::string(texts::base_text(lang, label)), sized(kit, 8.0f, 9.5f),
                    LinearColor::white());
        spawn_setting_value(inside, kit, s, lang, row);
    });
    // A press on the row takes no direction, unlike the arrows, which pass a step byte.
    on_press(button, [row](dunavrel_engine::World& world) { pause_row_next_command(world, row); });
}

// The origin of a test run is asked first, so the online check counts only when the origin is 0.
// The label changes but the row keeps its index, so the action behind it has to tell these cases
// apart by itself.
std::string quit_label(const OverlayView& view, texts::Language lang) {
    if (view.test_run_origin == 1)
        return std::string(texts::maps_text(lang, texts::MapsText::BackToEditor));
    if (view.test_run_origin >= 2)
        return std::string(texts::maps_text(lang, texts::MapsText::BackToMaps));
    if (view.match->online) return std::string(texts::base_text(lang, BaseText::LeaveRoom));
    return std::string(texts::base_text(lang, BaseText::QuitToMenu));
}

// The line naming who paused: the word, the portrait and the coloured name. The main page adds it
// only when the match is really paused.
void spawn_paused_by(ChildCommands& parent, const ui_kit::Kit& kit, const OverlayView& view,
                     texts::Language lang) {
    const core::GameState& game = view.match->game;
    // Online, the seats carry their accounts' names, as the HUD shows them.
    std::string name =
        texts::player_display_name(texts::match_names(game, session::seat_names_of(*view.match)),
                                   lang, static_cast<uint32_t>(view.player));
    // The bounds check comes first because the player number is not checked earlier; a number past
    // the list simply gets no suffix.
    if (view.player < game.players.size() && !game.players[view.player].is_human())
        name = fmt::format("{} ({})", name, texts::base_text(lang, BaseText::Cpu));
    ui::Node line;
    line.align_items = ui::AlignItems::Center;
    line.column_gap = ui::Val::px(3.0f);
    line.margin.bottom = ui::Val::px(3.0f);
    const float size = sized(kit, 9.0f, 10.5f);
    parent.spawn(line, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
        spawn_label(row, std::string(texts::base_text(lang, BaseText::By)), size,
                    LinearColor::srgb(0.784f, 0.745f, 0.824f));
        ui::Node face;
        face.width = ui::Val::px(14.0f);
        face.height = ui::Val::px(14.0f);
        row.spawn(face, assets::atlas_image(kit.assets, view.face), ui::Pickable::ignore());
        spawn_label(row, name, size, name_colour(game, view.player));
    });
}

}  // namespace

// Lights the pips from the left. The count is not clamped, but the loop ends at ten: 0 lights
// none, and a value above 10 looks the same as 10.
void spawn_pip_meter(ChildCommands& parent, uint32_t lit, bool white) {
    ui::Node row;
    row.height = ui::Val::px(8.0f);
    // Pips can differ in height, see `pip_height`; aligning them to the end makes them stand on
    // one base line.
    row.align_items = ui::AlignItems::End;
    row.column_gap = ui::Val::px(1.0f);
    const LinearColor on = white ? LinearColor::white() : LinearColor::srgb(1.0f, 0.831f, 0.298f);
    const LinearColor off = LinearColor::srgb(0.05f, 0.04f, 0.08f, 0.75f);
    parent.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& pips) {
        for (uint32_t i = 0; i < 10; ++i) {
            ui::Node pip;
            pip.width = ui::Val::px(3.0f);
            pip.height = ui::Val::px(pip_height(i));
            pips.spawn(pip, ui::BackgroundColor{i < lit ? on : off}, ui::Pickable::ignore());
        }
    });
}

// Reads the state in the view and spawns exactly one page. `view.match` and `view.settings` must
// not be null. Both are used only while building: the press handlers keep nothing but row numbers
// and steps, so no pointer into the view lives on in the tree.
void build_pause_overlay(dunavrel_engine::Commands& commands, const ui_kit::Kit& kit,
                         const OverlayView& view) {
    const settings::Settings& s = *view.settings;
    const texts::Language lang = s.lang;
    const PauseState& state = view.state;
    const auto display_font = assets::display_font(kit.assets);

    const ui::Node root = ui_kit::screen_overlay_node();
    // The root carries the key it was built from, which `show_pause_overlay` compares on later
    // frames to decide on a rebuild. `DespawnOnExit` removes the tree when the application leaves
    // the match, a case in which that system no longer runs.
    auto overlay =
        commands.spawn(root, ui::BackgroundColor{ui_kit::held_match_dim()}, ui::GlobalZIndex{10},
                       PauseOverlay{view.key},
                       dunavrel_engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
    overlay.with_children([&](ChildCommands& top) {
        ui::Node panel;
        panel.flex_direction = ui::FlexDirection::Column;
        panel.align_items = ui::AlignItems::Center;
        panel.padding = ui::UiRect::axes(ui::Val::px(16.0f), ui::Val::px(12.0f));
        panel.row_gap = ui::Val::px(4.0f);
        top.spawn(panel).with_children([&](ChildCommands& p) {
            assets::AtlasIconNode deco = assets::atlas_icon_node(
                kit.assets, assets::UI_FRAMES[1], LinearColor::white(), DECORATION_SCALE);
            p.spawn(deco.node, deco.z_index, deco.pickable, std::move(deco.image));
            // The settings page lies over the other two, so it is tested before `confirm_leave`;
            // the early returns keep the pages from being spawned together.
            if (state.in_settings) {
                spawn_label(p, std::string(texts::base_text(lang, BaseText::Options)), 16.0f,
                            gold_title(), display_font);
                // The position in this list is the row number. It has to agree with the rows that
                // `spawn_setting_value` tells apart: 0 to 2 levels, 3 the switch, 4 the effects.
                constexpr std::array<BaseText, 5> LABELS = {
                    BaseText::Music, BaseText::SoundEffects, BaseText::ScreenShake,
                    BaseText::Flashes, BaseText::VisualEffects};
                for (uint64_t r = 0; r < LABELS.size(); ++r)
                    spawn_setting_row(p, kit, s, lang, r, LABELS[r]);
                // Back takes the number after the five settings, which makes up the six rows of
                // this page.
                spawn_pause_entry(p, kit, 5, texts::base_text(lang, BaseText::Back));
                return;
            }
            // With `open` set the match keeps running behind the menu, so the title does not say
            // that it is paused.
            const BaseText title = state.open ? BaseText::Online : BaseText::Paused;
            spawn_label(p, std::string(texts::base_text(lang, title)), 22.0f, gold_title(),
                        display_font);
            if (state.confirm_leave) {
                spawn_label(p, std::string(texts::base_text(lang, BaseText::LeavingCountsAsLoss)),
                            sized(kit, 9.0f, 10.5f), LinearColor::srgb(1.0f, 0.55f, 0.45f));
                spawn_pause_entry(p, kit, 0, texts::base_text(lang, BaseText::LeaveAnyway));
                spawn_pause_entry(p, kit, 1, texts::base_text(lang, BaseText::Back));
                return;
            }
            // Nobody has paused a match that runs on behind the open menu, so there is no one to
            // name.
            if (!state.open) spawn_paused_by(p, kit, view, lang);
            // These numbers are shared with `MAIN_SETTINGS_ROW` (2) and `MAIN_LEAVE_ROW` (3) in
            // `pause.cpp`; moving a row means changing both places.
            spawn_pause_entry(p, kit, 0, texts::base_text(lang, BaseText::Resume));
            spawn_pause_entry(p, kit, 1, texts::base_text(lang, BaseText::HowToPlay));
            spawn_pause_entry(p, kit, 2, texts::base_text(lang, BaseText::Options));
            spawn_pause_entry(p, kit, 3, quit_label(view, lang));
        });
    });
}

}  // namespace dunavrel_client::pause
