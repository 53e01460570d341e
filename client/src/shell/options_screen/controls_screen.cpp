// The controls screen: one card a local player (colour, figure, arrow keys, action keys,
// gamepad) and under them the action rows; a narrow view stacks it all in one scrolling column.
// A card or row takes the focus under the pointer and confirms its entry when pressed.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/shell/options_screen/inputs.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
namespace text = dunavrel_engine::text;
using dunavrel_engine::render::LinearColor;
using K = menu::MenuRowKind;
using inputs::spawn_line;
using menu_screen::ScreenInputs;
using namespace inputs::controls_art;
using Lang = settings::Language;

// Turns the menu's row list into the controls page. build_controls_screen picks the narrow column
// or the wide grid, works out the rectangles and calls one builder for the player cards and
// another for the action rows. Both look their row up in in.rows by kind, draw nothing when it is
// absent, and tie the finished node to that row's index, the number in.focus is compared with.
// Focus, capture, settings and scroll offset all come from ScreenInputs, so the page shows them as
// they were when it was built.
constexpr uint8_t RESTORE_ICON = 30;
constexpr float KEY_CAP_HEIGHT = 12.0f;
constexpr float KEY_CAP_TEXT = 6.0f;

// Gives a row's position in in.rows, or nullopt when the menu does not list it. Without a payload
// the first row of the kind wins. With one the value must match too, so PlayerControls with
// payload 2 finds the row whose value is 2 wherever it stands.
std::optional<uint64_t> entry_index(const ScreenInputs& in, K kind,
                                    std::optional<uint64_t> payload = std::nullopt) {
    for (std::size_t i = 0; i < in.rows.size(); ++i)
        if (in.rows[i].kind == kind && (!payload || in.rows[i].value == *payload)) return i;
    return std::nullopt;
}

// In the touch layout the focused entry is marked only while a capture is under way; in the other
// layout it is marked throughout.
bool shows_focus(const ScreenInputs& in, uint64_t index) {
    return index == in.focus && (in.capture.has_value() || !in.touch_layout);
}

void spawn_image(engine::ChildCommands& parent, ui::ImageNode image, float side,
                 const LinearColor& tint) {
    ui::Node node;
    node.width = ui::Val::px(side);
    node.height = ui::Val::px(side);
    node.flex_shrink = 0.0f;
    image.color = tint;
    parent.spawn(node, std::move(image), ui::Pickable::ignore());
}

// Hovered, the node takes the focus; pressed, it confirms its entry.
void observe_entry(engine::EntityCommands& node, const MenuRow& row, uint64_t index) {
    node.insert(ui::Button{ui::ActivateOn::Press});
    menu::observe_row_pointer(node, row, index);
}

void spawn_binding_cap(engine::ChildCommands& parent, const ui_kit::Kit& kit, Lang lang,
                       const settings::PlayerControls* controls, uint8_t action) {
    // Null controls and an unbound action both become "no key", which binding_cap_label also
    // accepts. action must be a valid index into keys; the calls here pass 0 to 6.
    const std::optional<settings::KeyCode> key =
        controls != nullptr ? controls->keys[action] : std::nullopt;
    ui_kit::spawn_key_cap(parent, kit, binding_cap_label(lang, key), false, KEY_CAP_HEIGHT,
                          KEY_CAP_TEXT);
}

// The action's name at the left, its key at the right.
void spawn_action_line(engine::ChildCommands& parent, const ui_kit::Kit& kit, Lang lang,
                       const settings::PlayerControls* controls, uint8_t action, float size) {
    ui::Node line;
    line.column_gap = ui::Val::px(3.0f);
    line.align_items = ui::AlignItems::Center;
    line.justify_content = ui::JustifyContent::SpaceBetween;
    parent.spawn(line, ui::Pickable::ignore()).with_children([&](engine::ChildCommands& inside) {
        spawn_line(inside, std::string(texts::action_name(lang, action)), inputs::muted_label(),
                   size);
        spawn_binding_cap(inside, kit, lang, controls, action);
    });
}

// The colour tile's side for a card in `layout`.
struct TileSize {
    float width = 90.0f, height = 62.0f, scale = 2.0f;
};
// An upright card's tile is as wide as the card less its two side paddings of 5, and as high as
// the card less 128, held between 36 and 66. A card 188 high gives 60 and scale 1; one 200 high
// gives 72, held to 66, and scale 2.
TileSize summary_tile(const ui::Node& layout, bool stacked) {
    if (stacked) return {40.0f, 40.0f, 1.0f};
    TileSize t;
    if (layout.width.kind == ui::Val::Kind::Px) t.width = layout.width.value - 10.0f;
    const float h = layout.height.kind == ui::Val::Kind::Px ? layout.height.value - 128.0f : 62.0f;
    t.height = std::floor(std::clamp(h, 36.0f, 66.0f));
    t.scale = t.height >= 62.0f ? 2.0f : 1.0f;
    return t;
}

}  // namespace

// Arrow keys get an arrow label with its angle counted clockwise from up, so Right is 90 and Left
// 270. Any other key, and no key at all, falls through to the menu's text label.
ui_kit::KeyCapLabel binding_cap_label(settings::Language lang,
                                      std::optional<settings::KeyCode> key) {
    using settings::KeyCode;
    if (key) {
        switch (*key) {
            case KeyCode::ArrowUp:
                return ui_kit::KeyCapLabel::arrow(0.0f);
            case KeyCode::ArrowRight:
                return ui_kit::KeyCapLabel::arrow(90.0f);
            case KeyCode::ArrowDown:
                return ui_kit::KeyCapLabel::arrow(180.0f);
            case KeyCode::ArrowLeft:
                return ui_kit::KeyCapLabel::arrow(270.0f);
            default:
                break;
        }
    }
    return ui_kit::KeyCapLabel::text(menu::binding_label(lang, key));
}

void build_controls_screen(engine::ChildCommands& parent, const ScreenInputs& in) {
    const menu_screen::OptionsGeometry& g = in.options_geometry;
    const float x = g.x0;
    const float width = g.content_width;
    const float top = g.title_height;
    const float bottom = g.panel_bottom;
    const float row_height = in.touch_layout ? 24.0f : 18.0f;
    // Collected before the layout because their number sets the row width in the wide view. The
    // order in this list is the order on screen.
    std::vector<K> actions;
    for (const K kind : {K::RestoreControls, K::PhonePads, K::UseAsPad})
        if (entry_index(in, kind)) actions.push_back(kind);

    if (g.narrow) {
        const ui_kit::PageArea panel{x, width, top, bottom};
        ui_kit::spawn_page_column(parent, panel, true, in.scroll.offset, ui::Node{})
            .with_children([&](engine::ChildCommands& column) {
                ui::Node card;
                card.width = ui::Val::percent(100.0f);
                // Without shrinking, the entries keep their full height and the column scrolls
                // instead of squeezing them.
                card.flex_shrink = 0.0f;
                for (uint64_t p = 0; p < inputs::LOCAL_PLAYERS; ++p)
                    spawn_player_controls_summary(column, in, p, card, true);
                ui::Node row = card;
                row.height = ui::Val::px(row_height);
                for (const K kind : actions) spawn_controls_action_row(column, in, kind, row);
            });
    } else {
        // Four cards share the width with three gaps of 4, rounded down to whole pixels: a width
        // of 468 gives (468 - 12) / 4 = 114, with cards at x, x + 118, x + 236 and x + 354.
        const float c = std::floor((width - 12.0f) / 4.0f);
        // A player without a row leaves a gap, since a card's place depends on p alone. Cards end
        // 4 pixels above the action rows: with top 30, bottom 240 and rows 18 high, a card is 188
        // high and ends at 218, and the rows start at 222.
        for (uint64_t p = 0; p < inputs::LOCAL_PLAYERS; ++p)
            spawn_player_controls_summary(
                parent, in, p,
                ui_kit::placed_node(x + static_cast<float>(p) * (c + 4.0f), top, c,
                                    bottom - top - row_height - 4.0f),
                false);
        const auto n = static_cast<float>(actions.size());
        // A lone action is as wide as two cards and their gap, and is centred: for a width of 468
        // it is 2 * 114 + 4 = 232 wide at x + 118, under the two middle cards. Several share the
        // full width, so three get floor(460 / 3) = 153 each.
        const float w = actions.size() == 1 ? std::floor(2.0f * c + 4.0f)
                                            : std::floor((width - (n - 1.0f) * 4.0f) / n);
        for (std::size_t k = 0; k < actions.size(); ++k) {
            const float left = actions.size() == 1 ? x + std::floor((width - w) / 2.0f)
                                                   : x + static_cast<float>(k) * (w + 4.0f);
            spawn_controls_action_row(
                parent, in, actions[k],
                ui_kit::placed_node(left, bottom - row_height, w, row_height));
        }
    }

    // The hint follows the focus even in the touch layout, where shows_focus may hide the
    // highlight. The range check must come before the lookup; with no rows at all, any focus fails
    // it.
    if (in.focus >= in.rows.size()) return;
    const std::string_view hint = menu::menu_row_hint(in.rows[in.focus], in.language);
    if (hint.empty()) return;
    // Under the panel, down to the hint area's bottom 11 below it, in the screen's root.
    ui_kit::spawn_center_message(parent, ui_kit::Kit{in.touch_layout, in.assets},
                                 ui_kit::MessageRect{x, width, bottom, g.height}, std::string(hint),
                                 inputs::muted_label());
}

// layout brings the card's place and size; padding, gaps and direction are set here on a copy.
// stacked picks the flat form for the narrow column, with tile, text and arrow side by side and no
// cross of direction keys.
void spawn_player_controls_summary(engine::ChildCommands& parent, const ScreenInputs& in,
                                   uint64_t player, const ui::Node& layout, bool stacked) {
    const std::optional<uint64_t> index = entry_index(in, K::PlayerControls, player);
    if (!index) return;
    static const settings::Settings defaults;
    const settings::Settings& s = in.settings != nullptr ? *in.settings : defaults;
    const settings::PlayerControls* controls =
        player < inputs::LOCAL_PLAYERS ? &s.players[player] : nullptr;
    const ui_kit::Kit kit{in.touch_layout, in.assets};
    const bool large = in.touch_layout;
    const Lang lang = in.language;
    const bool focused = shows_focus(in, *index);
    // Held to the last player so that the figure, colour and name lookups stay in range, whereas
    // controls is null past that player. A player value of 5 would give p = 3 and caps without
    // keys.
    const uint64_t p = std::min(player, (inputs::LOCAL_PLAYERS - 1));

    ui::Node node = layout;
    node.padding = ui::UiRect{ui::Val::px(5.0f), ui::Val::px(5.0f), ui::Val::px(5.0f),
                              ui::Val::px(stacked ? 5.0f : 10.0f)};
    node.row_gap = ui::Val::px(4.0f);
    node.column_gap = ui::Val::px(6.0f);
    node.flex_direction = stacked ? ui::FlexDirection::Row : ui::FlexDirection::Column;
    node.align_items = ui::AlignItems::Center;
    ui::UiTransform lift;
    if (focused && !stacked) lift.translation.y = -2.0f;
    auto card = parent.spawn(node, lift, ControlsCard{player, focused, stacked});
    card.with_children([&](engine::ChildCommands& inside) {
        // The frame is a child of its own, spawned before the content, and the Pulse goes on that
        // child, not on the card.
        assets::AtlasIconNode frame = assets::atlas_icon_node(
            in.assets, focused ? CARD_FRAME_FOCUSED : CARD_FRAME, LinearColor::white(), 8.0f);
        auto spawned =
            inside.spawn(frame.node, frame.z_index, frame.pickable, std::move(frame.image));
        if (focused) spawned.insert(menu_ui::Pulse{});

        const TileSize tile = summary_tile(layout, stacked);
        ui_kit::spawn_colour_tile(inside, kit, figure(p), inputs::player_colour(p), tile.width,
                                  tile.height, tile.scale)
            .insert(ControlsFigure{});

        ui::Node info;
        info.flex_direction = ui::FlexDirection::Column;
        info.row_gap = ui::Val::px(3.0f);
        // Takes the room the tile leaves, which gives the upright card's spacer something to fill
        // and pushes the stacked card's arrow to the far edge.
        info.flex_grow = 1.0f;
        info.align_items = stacked ? ui::AlignItems::Start : ui::AlignItems::Center;
        inside.spawn(info, ui::Pickable::ignore()).with_children([&](engine::ChildCommands& col) {
            ui::Node title;
            title.flex_direction = ui::FlexDirection::Column;
            title.align_items = ui::AlignItems::Center;
            col.spawn(title, ui::Pickable::ignore()).with_children([&](engine::ChildCommands& t) {
                spawn_line(t, texts::player_word(lang, static_cast<uint32_t>(p + 1)),
                           focused ? LinearColor::white() : inputs::light_text(),
                           large ? 9.0f : 7.5f);
                spawn_line(t, std::string(texts::slot_colour_name(lang, p)),
                           ui_kit::mix_srgb(inputs::player_colour(p), LinearColor::white(), 0.3f),
                           large ? 7.5f : 6.0f);
            });
            if (!stacked) {
                ui::Node cross;
                cross.flex_direction = ui::FlexDirection::Column;
                cross.row_gap = ui::Val::px(1.0f);
                cross.align_items = ui::AlignItems::Center;
                col.spawn(cross, ui::Pickable::ignore())
                    .with_children([&](engine::ChildCommands& keys) {
                        // Laid out like a keyboard's arrow keys: action 0 above, then 2, 1 and 3
                        // in a line under it.
                        spawn_binding_cap(keys, kit, lang, controls, 0);
                        ui::Node line;
                        line.column_gap = ui::Val::px(1.0f);
                        keys.spawn(line, ui::Pickable::ignore())
                            .with_children([&](engine::ChildCommands& row) {
                                for (const uint8_t action : {2, 1, 3})
                                    spawn_binding_cap(row, kit, lang, controls, action);
                            });
                    });
            }
            ui::Node list;
            if (!stacked) list.width = ui::Val::percent(100.0f);
            list.column_gap = ui::Val::px(5.0f);
            list.row_gap = ui::Val::px(1.0f);
            list.flex_direction = stacked ? ui::FlexDirection::Row : ui::FlexDirection::Column;
            col.spawn(list, ui::Pickable::ignore()).with_children([&](engine::ChildCommands& rows) {
                // The upright card already shows actions 0 to 3 in the cross, so its list goes on
                // with 4 to 6. The stacked card has no cross and lists 0, 4 and 5.
                const std::array<uint8_t, 3> shown =
                    stacked ? std::array<uint8_t, 3>{0, 4, 5} : std::array<uint8_t, 3>{4, 5, 6};
                for (const uint8_t action : shown)
                    spawn_action_line(rows, kit, lang, controls, action, large ? 7.0f : 5.5f);
            });
            if (!stacked) {
                ui::Node spacer;
                // The empty node takes up the spare height, so the gamepad line sits at the bottom
                // of the card.
                spacer.flex_grow = 1.0f;
                col.spawn(spacer, ui::Pickable::ignore());
            }
            const std::optional<uint8_t>& pad =
                controls != nullptr ? controls->gamepad : inputs::NO_PAD;
            ui::Node line;
            line.column_gap = ui::Val::px(3.0f);
            line.align_items = ui::AlignItems::Center;
            col.spawn(line, ui::Pickable::ignore()).with_children([&](engine::ChildCommands& row) {
                inputs::spawn_gamepad_line(row, kit, lang, pad, large ? 7.5f : 6.0f);
            });
        });
        if (stacked) {
            ui::Node arrow;
            arrow.width = ui::Val::px(6.0f);
            arrow.height = ui::Val::px(6.0f);
            arrow.flex_shrink = 0.0f;
            ui::UiTransform turn;
            // The same quarter turn and size as spawn_chevron, but without its left margin, as the
            // card's column gap sets the distance.
            turn.rotation = std::numbers::pi_v<float> / 2.0f;
            ui::ImageNode image = inputs::atlas_image(kit.assets, ARROW_GLYPH);
            image.color = focused ? LinearColor::white() : inputs::value_gold();
            inside.spawn(arrow, std::move(image), turn, ui::Pickable::ignore());
        }
    });
    // The index must be the row's place in in.rows, which in.focus counts by, and not the player
    // number: rows of other kinds may stand before it.
    observe_entry(card, in.rows[*index], *index);
}

void spawn_controls_action_row(engine::ChildCommands& parent, const ScreenInputs& in, K kind,
                               const ui::Node& layout) {
    // Another kind would otherwise reach the last branch below and be labelled as UseAsPad.
    if (kind != K::RestoreControls && kind != K::PhonePads && kind != K::UseAsPad) return;
    const std::optional<uint64_t> index = entry_index(in, kind);
    if (!index) return;
    const ui_kit::Kit kit{in.touch_layout, in.assets};
    const bool lit = shows_focus(in, *index);
    const Lang lang = in.language;
    std::string label;
    if (kind == K::RestoreControls) {
        label = texts::base_text(lang, texts::BaseText::RestoreDefaults);
    } else if (kind == K::PhonePads) {
        label = texts::list_text(lang, texts::ListText::PhonePads);
        // A pad_count of 2 adds " (2)" to the label; at zero the label stands alone.
        if (in.pad_count > 0) label += " (" + std::to_string(unsigned{in.pad_count}) + ")";
    } else {
        label = texts::list_text(lang, texts::ListText::UseAsPad);
    }

    ui::Node node = layout;
    node.padding =
        ui::UiRect{ui::Val::px(0.0f), ui::Val::px(0.0f), ui::Val::px(0.0f), ui::Val::px(2.0f)};
    node.column_gap = ui::Val::px(4.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    ui::UiTransform scale;
    if (lit) scale.scale = {1.03f, 1.03f};
    auto row = parent.spawn(node, scale, ControlsActionRow{kind, lit});
    row.with_children([&](engine::ChildCommands& inside) {
        inputs::spawn_frame(inside, kit, lit ? ROW_FRAME_FOCUSED : ROW_FRAME, LinearColor::white(),
                            4.0f);
        const LinearColor tint = lit ? LinearColor::white() : inputs::value_gold();
        // RESTORE_ICON is a key into the editor icons, while GAMEPAD_ICON is an index into the
        // atlas, so each needs its own lookup.
        if (kind == K::RestoreControls) {
            spawn_image(inside, ui::ImageNode::from(inputs::icon_handle(in.icons, RESTORE_ICON)),
                        9.0f, tint);
        } else {
            spawn_image(inside, inputs::atlas_image(kit.assets, GAMEPAD_ICON), 9.0f, tint);
        }
        spawn_line(inside, std::move(label), lit ? LinearColor::white() : inputs::light_text(),
                   in.touch_layout ? 8.0f : 6.5f);
    });
    observe_entry(row, in.rows[*index], *index);
}

}  // namespace dunavrel_client::options_screen
