// One player's controls page: the player card, the keyboard card, and the gamepad card over the
// hint bar, as three columns (112, then two equal columns, 4 apart) or one scrolling column.
#include <algorithm>
#include <cmath>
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

// Also fixed into the 120 that the column width is worked out from, which is this width and two
// gaps of 4. Change them together.
constexpr float PLAYER_COLUMN = 112.0f;
// Room for the compact card's tile of 54 with the padding of 5 above and below it: 54 + 10 = 64.
constexpr float COMPACT_CARD = 64.0f;

}  // namespace

void build_player_controls_screen(engine::ChildCommands& parent, const ScreenInputs& in,
                                  uint64_t player) {
    const menu_screen::OptionsGeometry& g = in.options_geometry;
    const float x = g.x0;
    const float y = g.title_height;
    const float width = g.content_width;
    // The columns run from below the title down to the panel's bottom edge, so y + height equals
    // panel_bottom.
    const float height = g.panel_bottom - g.title_height;
    // Used when the inputs have no settings; being static, it outlives the reference bound to it.
    static const settings::Settings defaults;
    const settings::Settings& s = in.settings != nullptr ? *in.settings : defaults;
    const ui_kit::Kit kit{in.touch_layout, in.assets};
    std::vector<std::size_t> keys;
    std::vector<std::size_t> pad;
    // One pass sorts the rows into the two cards. What is kept is each row's position in in.rows,
    // in rising order, and rows of other kinds go to neither card. The gamepad choice shares the
    // pad list with the pad's bindings.
    for (std::size_t i = 0; i < in.rows.size(); ++i) {
        const K kind = in.rows[i].kind;
        if (kind == K::KeyBinding) keys.push_back(i);
        if (kind == K::PlayerGamepad || kind == K::PadBinding) pad.push_back(i);
    }
    const ui_kit::PageArea panel{x, width, y, g.panel_bottom};

    // In the narrow layout everything goes into one column that moves by the scroll offset. The
    // hint bar comes before the bindings here, not after them as in the wide layout. The sections
    // get no layout of their own, only a width.
    if (g.narrow) {
        ui_kit::spawn_page_column(parent, panel, true, in.scroll.offset, ui::Node{})
            .with_children([&](engine::ChildCommands& column) {
                ui::Node card;
                card.width = ui::Val::percent(100.0f);
                card.height = ui::Val::px(COMPACT_CARD);
                card.flex_shrink = 0.0f;
                spawn_controls_player_card(column, kit, s, player, card, true);
                spawn_binding_hint_bar(column, in, width);
                spawn_binding_section(column, in, KEYBOARD_SECTION, keys, std::nullopt, width);
                spawn_binding_section(column, in, GAMEPAD_SECTION, pad, std::nullopt, width);
            });
        return;
    }
    // With a width of 400 each column is (400 - 120) / 2 = 140: the keyboard card covers 116 to
    // 256 and the gamepad column 260 to 400. With 401 the width is rounded down to 140 again and
    // the spare pixel widens the gap between them to 5.
    const float column = std::floor((width - 120.0f) / 2.0f);
    spawn_controls_player_card(parent, kit, s, player,
                               ui_kit::placed_node(x, y, PLAYER_COLUMN, height), false);
    spawn_binding_section(parent, in, KEYBOARD_SECTION, keys,
                          ui_kit::placed_node(x + PLAYER_COLUMN + 4.0f, y, column, height), column);
    // Placed back from the right edge, so the column ends flush with the content even when
    // rounding leaves a pixel over. It does not scroll.
    ui_kit::spawn_page_column(parent, panel, false, 0.0f,
                              ui_kit::placed_node(x + width - column, y, column, height))
        .with_children([&](engine::ChildCommands& right) {
            // The gamepad card gets a width but no height, so it is as tall as its content. The
            // hint bar below it grows into what is left of the column.
            ui::Node card;
            card.width = ui::Val::px(column);
            card.flex_direction = ui::FlexDirection::Column;
            card.flex_shrink = 0.0f;
            spawn_binding_section(right, in, GAMEPAD_SECTION, pad, card, column);
            spawn_binding_hint_bar(right, in, column);
        });
}

void spawn_controls_player_card(engine::ChildCommands& parent, const ui_kit::Kit& kit,
                                const settings::Settings& settings, uint64_t player,
                                const ui::Node& layout, bool compact) {
    // The clamped index serves the figure, the colour and the names, so a player number past the
    // last shows the last player's. The card's component keeps the number as given, and the
    // gamepad lookup checks it separately.
    const uint64_t p = std::min(player, (inputs::LOCAL_PLAYERS - 1));
    const settings::Language lang = settings.lang;
    // Only the four players have controls of their own.
    const std::optional<uint8_t>& pad =
        player <= (inputs::LOCAL_PLAYERS - 1) ? settings.players[player].gamepad : inputs::NO_PAD;
    // The caller's node brings the size and place; the padding, gaps, alignment and direction set
    // below replace whatever it held for them.
    ui::Node node = layout;
    node.padding = ui::UiRect::all(ui::Val::px(5.0f));
    node.row_gap = ui::Val::px(4.0f);
    node.column_gap = ui::Val::px(6.0f);
    node.align_items = ui::AlignItems::Center;
    node.flex_direction = compact ? ui::FlexDirection::Row : ui::FlexDirection::Column;
    parent.spawn(node, PlayerControlsCard{player, compact}, ui::Pickable::ignore())
        .with_children([&](engine::ChildCommands& inside) {
            inputs::spawn_frame(inside, kit, CARD_FRAME, LinearColor::white(), 8.0f);
            float w = 54.0f;
            float h = 54.0f;
            float scale = 1.0f;
            if (!compact) {
                // Only a height in pixels can be reckoned with; for any other kind 98 is assumed.
                // The 62 taken off leaves room for the texts under the tile.
                const float a =
                    layout.height.kind == ui::Val::Kind::Px ? layout.height.value - 62.0f : 98.0f;
                w = 100.0f;
                // The tile's height stays between 60 and 150: a card 200 high gives 138, and one
                // 300 high gives 238, cut to 150.
                h = std::floor(std::min(150.0f, std::max(60.0f, a)));
                // The figure is enlarged by whole steps only: a tile of 138 draws it at 3, one of
                // 68 at 2.
                scale = h >= 100.0f ? 3.0f : 2.0f;
            }
            ui_kit::spawn_colour_tile(inside, kit, figure(p), inputs::player_colour(p), w, h, scale)
                .insert(ControlsFigure{});
            ui::Node texts_column;
            texts_column.flex_direction = ui::FlexDirection::Column;
            texts_column.row_gap = ui::Val::px(2.0f);
            texts_column.align_items = compact ? ui::AlignItems::Start : ui::AlignItems::Center;
            inside.spawn(texts_column, ui::Pickable::ignore())
                .with_children([&](engine::ChildCommands& col) {
                    // Players are counted from 0 in the code and from 1 on the page, hence p + 1.
                    spawn_line(col, texts::player_word(lang, static_cast<uint32_t>(p + 1)),
                               LinearColor::white(), ui_kit::scaled_text_size(kit, 9.0f));
                    spawn_line(
                        col, std::string(texts::slot_colour_name(lang, p)),
                        ui_kit::mix_srgb(inputs::player_colour(p), LinearColor::white(), 0.3f),
                        ui_kit::scaled_text_size(kit, 7.0f));
                    ui::Node line;
                    line.column_gap = ui::Val::px(3.0f);
                    line.align_items = ui::AlignItems::Center;
                    line.margin.top = ui::Val::px(4.0f);
                    col.spawn(line, ui::Pickable::ignore())
                        .with_children([&](engine::ChildCommands& row) {
                            inputs::spawn_gamepad_line(row, kit, lang, pad,
                                                       ui_kit::scaled_text_size(kit, 6.0f));
                        });
                });
        });
}

void spawn_binding_hint_bar(engine::ChildCommands& parent, const ScreenInputs& in, float width) {
    const bool capturing = in.capture.has_value();
    const ui_kit::Kit kit{in.touch_layout, in.assets};
    ui::Node layout;
    layout.width = ui::Val::px(width);
    layout.flex_shrink = 0.0f;
    // In the wide layout the bar fills the height left under the gamepad card. In the scrolling
    // column it keeps its own height.
    layout.flex_grow = in.options_geometry.narrow ? 0.0f : 1.0f;
    auto card = ui_kit::spawn_option_card(parent, layout, capturing);
    card.insert(BindingHintBar{capturing});
    card.with_children([&](engine::ChildCommands& inside) {
        ui::Node row;
        row.width = ui::Val::percent(100.0f);
        row.column_gap = ui::Val::px(5.0f);
        inside.spawn(row, ui::Pickable::ignore()).with_children([&](engine::ChildCommands& line) {
            // The cap reads Enter in both states; a capture changes only how it is drawn.
            ui_kit::spawn_key_cap(line, kit, ui_kit::KeyCapLabel::text("Enter"), capturing, 13.0f,
                                  6.0f);
            std::string words;
            if (!capturing) {
                words = texts::menu_text(in.language, texts::MenuText::ControlsHelp);
            } else {
                // The capture is read only in this branch, where it is known to hold a value.
                // Device 0 asks for a key, any other device for a pad button, and the way to
                // cancel follows after a space.
                words = texts::base_text(in.language, in.capture->device == 0
                                                          ? texts::BaseText::PressKey
                                                          : texts::BaseText::PressPadButton);
                words += " ";
                words += texts::base_text(in.language, texts::BaseText::CaptureCancelHint);
            }
            ui::Text t = ui_kit::line_text(std::move(words),
                                           capturing ? inputs::value_gold() : inputs::muted_label(),
                                           ui_kit::scaled_text_size(kit, 6.0f));
            // The instructions run longer than a column: they wrap within it.
            t.linebreak = text::LineBreak::WordBoundary;
            t.justify = text::Justify::Left;
            ui::Node box;
            // Leaves 50 for the key cap and the spacing: a bar 140 wide gives the text 90. The
            // lower limit keeps a bar narrower than 50 from asking for a negative width.
            box.max_width = ui::Val::px(std::max(width - 50.0f, 0.0f));
            box.flex_shrink = 1.0f;
            line.spawn(box, std::move(t), ui::Pickable::ignore());
        });
    });
}

}  // namespace dunavrel_client::options_screen
