// The top bar of the menu screens and the player chip.
#include <numbers>
#include <string>

#include "client/src/base/ui_kit/inputs.hpp"
#include "client/src/base/ui_kit/text_style.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/base/ui_kit/widget_parts.hpp"

namespace dunavrel_client::ui_kit {
namespace {

namespace ui = dunavrel_engine::ui;
namespace text = dunavrel_engine::text;
using detail::make_text;

// Lays out a menu screen's top bar and the player chip, which can also be spawned apart from the
// bar. The bar runs left to right: back button, optional icon, a growing column of crumbs and
// heading, then the chip. Touch kits drop the key cap, the crumbs and the bar's chip and enlarge
// most of the text. Press actions are moved down to detail::run_on_activate, so each one serves a
// single button or card.
constexpr uint8_t LEAGUE_COUNT = 7;

ui::Node square(float side, bool shrink = true) {
    // The back arrow asks for the fixed node; the other pictures here take the default.
    return shrink ? sized_node(side, side) : fixed_node(side, side);
}

ui::Node centred_row(float gap) {
    // No direction is set, so the children run along Node's default one; the centring applies
    // across it.
    ui::Node n;
    n.column_gap = ui::Val::px(gap);
    n.align_items = ui::AlignItems::Center;
    return n;
}

void spawn_line_text(ChildCommands& parent, std::string content, const LinearColor& colour,
                     float size) {
    parent.spawn(ui::Node{}, make_text(std::move(content), colour, size, text_shadow(),
                                       text::LineBreak::NoWrap, text::Justify::Left));
}

void spawn_back_button(ChildCommands& bar, const Kit& kit, std::string_view back_key,
                       PressAction back_action) {
    ui::Node node;
    node.height = ui::Val::px(kit.touch ? 24.0f : 18.0f);
    // The touch button has no key cap to widen it, so a least width keeps the arrow from being the
    // whole target.
    if (kit.touch) node.min_width = ui::Val::px(34.0f);
    node.padding = {ui::Val::px(4), ui::Val::px(4), ui::Val::px(2), ui::Val::px(4)};
    node.column_gap = ui::Val::px(3.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    auto button = bar.spawn(node);
    button.with_children([&](ChildCommands& inside) {
        detail::spawn_frame(inside, kit, assets::UI_FRAMES[2], LinearColor::white(), 4.0f);
        inside.spawn(square(kit.touch ? 14.0f : 12.0f, false),
                     inputs::atlas_image(kit.assets, assets::BACK_ARROW[0]));
        // The key cap names a keyboard key, so it is shown only off touch.
        if (!kit.touch)
            spawn_key_cap(inside, kit, KeyCapLabel::text(std::string(back_key)), false,
                          FOOTER_KEY_CAP_HEIGHT, FOOTER_KEY_CAP_TEXT, FOOTER_KEY_CAP);
    });
    // The action goes on the outer button node, so the whole framed area answers and not just the
    // arrow.
    detail::run_on_activate(button, std::move(back_action));
}

void spawn_crumbs(ChildCommands& column, const Kit& kit, std::span<const std::string> crumbs) {
    ui::Node row = centred_row(2.0f);
    // On touch the row is still spawned but takes no room in the layout, which leaves the column's
    // height to the heading.
    if (kit.touch) row.display = ui::Display::None;
    const float size = kit.touch ? 7.5f : 6.0f;
    column.spawn(row).with_children([&](ChildCommands& inside) {
        for (size_t i = 0; i < crumbs.size(); ++i) {
            // A separator goes before every crumb but the first, so three crumbs get two and a
            // single crumb gets none.
            if (i > 0) {
                ui::ImageNode separator = inputs::atlas_image(kit.assets, assets::ARROW[0]);
                separator.color = caption_colour();
                ui::UiTransform turn;
                // A quarter turn, in radians, of the shared arrow picture.
                turn.rotation = std::numbers::pi_v<float> / 2;
                inside.spawn(square(7.0f), std::move(separator), turn);
            }
            spawn_line_text(inside, crumbs[i], muted_text(), size);
        }
    });
}

}  // namespace

void spawn_top_bar(ChildCommands& parent, const Kit& kit, const TopBar& bar,
                   PressAction back_action) {
    ui::Node node = centred_row(6.0f);
    // Pinned to the left, right and top edges, the bar spans its parent's width and takes no room
    // in the flow, so the content below has to leave TOP_BAR_HEIGHT free itself.
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(0.0f);
    node.right = ui::Val::px(0.0f);
    node.top = ui::Val::px(0.0f);
    node.height = ui::Val::px(TOP_BAR_HEIGHT);
    node.padding.left = ui::Val::px(5.0f);
    node.padding.right = ui::Val::px(5.0f);
    const auto [r, g, b, a] = TOP_BAR_BACKING;
    const ui::BackgroundColor background{LinearColor::srgb(r, g, b, a)};
    parent.spawn(node, background).with_children([&](ChildCommands& inside) {
        spawn_back_button(inside, kit, bar.back_key, std::move(back_action));
        if (bar.icon) inside.spawn(square(16.0f), inputs::atlas_image(kit.assets, *bar.icon));
        ui::Node middle;
        // The middle column takes the spare width, which pushes the chip to the right end.
        middle.flex_grow = 1.0f;
        middle.flex_direction = ui::FlexDirection::Column;
        inside.spawn(middle).with_children([&](ChildCommands& column) {
            spawn_crumbs(column, kit, bar.crumbs);
            ui::Text heading =
                make_text(std::string(bar.heading), kit_gold(), kit.touch ? 12.0f : 11.5f,
                          display_shadow(), text::LineBreak::NoWrap, text::Justify::Left);
            // make_text sets the default font, so the display font has to be put in afterwards.
            heading.font = inputs::display_font(kit.assets);
            column.spawn(ui::Node{}, std::move(heading));
        });
        // A null chip means the bar has none. The one drawn here gets no press action, so it only
        // shows the player.
        if (bar.chip != nullptr && !kit.touch)
            spawn_player_chip(inside, kit, *bar.chip, std::nullopt);
    });
}

// Builds a framed card with the face on the left and two rows beside it: clan emblem and name
// above, league, line and balances below. The optional parts are left out when absent, and the
// least width of 96 keeps the card from collapsing around a short name.
void spawn_player_chip(ChildCommands& parent, const Kit& kit, const Chip& chip,
                       std::optional<PressAction> press_action) {
    ui::Node node = centred_row(4.0f);
    node.height = ui::Val::px(24.0f);
    node.min_width = ui::Val::px(96.0f);
    // A frame of the chip's own gets roomier padding than the standard one, to go with its larger
    // frame setting of 6 against 4 below.
    node.padding = chip.frame
                       ? ui::UiRect{ui::Val::px(6), ui::Val::px(8), ui::Val::px(4), ui::Val::px(4)}
                       : ui::UiRect{ui::Val::px(4), ui::Val::px(7), ui::Val::px(3), ui::Val::px(4)};
    const float small = kit.touch ? 7.0f : 5.5f;
    auto card = parent.spawn(node);
    card.with_children([&](ChildCommands& inside) {
        if (chip.frame)
            detail::spawn_frame(inside, kit, *chip.frame, LinearColor::white(), 6.0f);
        else
            detail::spawn_frame(inside, kit, assets::UI_FRAMES[2], LinearColor::white(), 4.0f);
        ui::Node face_box;
        face_box.padding = ui::UiRect::all(ui::Val::px(1.0f));
        inside.spawn(face_box).with_children([&](ChildCommands& face) {
            detail::spawn_frame(face, kit, assets::UI_FRAMES[4], kit_gold(), 3.0f);
            face.spawn(square(14.0f), inputs::atlas_image(kit.assets, chip.face));
        });
        ui::Node column;
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = ui::Val::px(1.0f);
        inside.spawn(column).with_children([&](ChildCommands& rows) {
            rows.spawn(centred_row(3.0f)).with_children([&](ChildCommands& name_row) {
                // The emblem is spawned ahead of the name, so it stands to its left; without a
                // clan the name moves up to the row's start.
                if (chip.clan)
                    spawn_clan_emblem(name_row, kit, chip.clan->icon, chip.clan->color, 9.0f);
                spawn_line_text(name_row, chip.name, LinearColor::white(), kit.touch ? 9.0f : 7.5f);
            });
            rows.spawn(centred_row(2.0f)).with_children([&](ChildCommands& info) {
                // Leagues past the pictures draw none, as "no league" does.
                if (chip.league && static_cast<size_t>(*chip.league) < LEAGUE_COUNT)
                    info.spawn(square(8.0f),
                               inputs::atlas_image(
                                   kit.assets, assets::LEAGUES[static_cast<size_t>(*chip.league)]));
                spawn_line_text(info, chip.line, chip.invite ? kit_gold() : muted_text(), small);
                // Only a missing balance hides the coins; a balance of 0 is still shown as "0".
                if (chip.coins) {
                    ui::Node coin = square(7.0f);
                    coin.margin.left = ui::Val::px(3.0f);
                    info.spawn(coin, inputs::atlas_image(kit.assets, assets::COIN[0]));
                    spawn_line_text(info, std::to_string(*chip.coins), kit_gold(), small);
                }
                if (chip.diamonds) {
                    // A balance below zero turns both the icon and the number red, and the number
                    // keeps its minus sign; zero counts as blue.
                    const LinearColor colour = *chip.diamonds < 0
                                                   ? LinearColor::srgb(1.0f, 0.55f, 0.5f)
                                                   : LinearColor::srgb(0.5f, 0.9f, 1.0f);
                    // spawn_tinted_icon is given no margin, so this wrapper holds the 3 pixels
                    // that set the icon off from what comes before. The coin carries the same
                    // margin on its own node.
                    ui::Node group;
                    group.margin.left = ui::Val::px(3.0f);
                    info.spawn(group).with_children([&](ChildCommands& diamond) {
                        spawn_tinted_icon(diamond, kit, colour, 7.0f);
                    });
                    spawn_line_text(info, std::to_string(*chip.diamonds), colour, small);
                }
            });
        });
    });
    // Without an action the card is left as a plain display.
    if (press_action) detail::run_on_activate(card, std::move(*press_action));
}

}  // namespace dunavrel_client::ui_kit
