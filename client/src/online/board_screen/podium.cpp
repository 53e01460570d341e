// The leaderboard's podium: the three best players of the board on their pedestals, and the
// league emblems with their division pips.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "client/src/online/board_screen/inputs.hpp"
#include "client/src/online/board_screen/look.hpp"

namespace dunavrel_client::board_screen {
namespace {

namespace ui = dunavrel_engine::ui;
namespace engine = dunavrel_engine;
using look::LinearColor;
using ui_kit::with_alpha;

// Builds the podium strip of the leaderboard from the rows that podium_rows picks out of the
// board. For each place, build_board_screen works out the focus and the style once and hands both
// to the card and pedestal builders, so the parts of a column agree. A column becomes a button
// only when the menu has an entry for its place. On boards other than the overall one, the card
// turns the row's points into a league and draws it with spawn_league_emblem, which takes no board
// state and can serve other builders too.
constexpr unsigned PODIUM_NAME_CHARS = 12;

// The medal colour tints the overall medal, the pedestal's top edge and its digit. The pedestal
// height is in pixels before the touch extra, and the digit size is before the large-text rule.
struct PlaceStyle {
    LinearColor medal;
    float pedestal = 0.0f;
    float digit = 0.0f;
};
// Places count from 0, so 0 is the winner with the tallest pedestal. The default case serves place
// 2 and would also take any higher number.
PlaceStyle place_style(uint64_t place) {
    switch (place) {
        case 0:
            return {LinearColor::srgb(1.0f, 0.82f, 0.3f), 44.0f, 14.0f};
        case 1:
            return {LinearColor::srgb(0.82f, 0.86f, 0.94f), 32.0f, 11.0f};
        default:
            return {LinearColor::srgb(0.86f, 0.55f, 0.32f), 24.0f, 11.0f};
    }
}

// The card has a fixed height of 66 px and packs its content at the bottom, so spare room stays
// above the emblem and the name and points keep close to the pedestal.
void spawn_place_card(ChildCommands& column, const BoardInputs& in, uint64_t place,
                      const api::BoardRow& row, bool focused, const PlaceStyle& style) {
    // A missing online record counts as the overall board. The null test comes first, so the board
    // is read only when the record exists.
    const bool overall = in.online == nullptr || in.online->board.board == online_ui::BOARD_TOTAL;
    ui::Node card;
    card.height = ui::Val::px(66.0f);
    card.flex_direction = ui::FlexDirection::Column;
    card.align_items = ui::AlignItems::Center;
    card.justify_content = ui::JustifyContent::End;
    card.flex_shrink = 0.0f;
    column.spawn(card, ui::Pickable::ignore(), BoardPart{BoardRole::PlaceCard, place})
        .with_children([&](ChildCommands& inside) {
            if (overall) {
                ui::ImageNode medal = inputs::atlas_image(in.assets, inputs::OVERALL_MEDAL);
                medal.color = style.medal;
                inside.spawn(ui_kit::fixed_node(36.0f, 36.0f), std::move(medal),
                             ui::Pickable::ignore(),
                             BoardPart{BoardRole::Emblem, inputs::OVERALL_MEDAL});
            } else {
                // The league comes from this row's points alone. At scale 2 the emblem is 48 px
                // wide, or 64 px for league 6, which has no pips below it.
                const texts::LeagueRank league = texts::league_rank(row.points);
                spawn_league_emblem(inside, in.assets, league.league, league.division, false, 2.0f);
            }
            if (place == 0) {
                constexpr std::array<std::pair<float, float>, 3> TWINKLES = {
                    {{-6.0f, 8.0f}, {44.0f, 2.0f}, {50.0f, 34.0f}}};
                ui_kit::spawn_twinkles(inside, TWINKLES);
            }
            // The player's own name wins over the focus: it stays gold even on the focused place.
            // Without a known nick no row counts as the player's own.
            const LinearColor name = in.nick && row.nick == *in.nick ? look::gold()
                                     : focused                       ? look::white()
                                                                     : look::light();
            // The name is shortened only for display, with PODIUM_NAME_CHARS as the limit. The
            // own-name test above compares the full nick, so two long names with the same
            // beginning are not mixed up.
            inside.spawn(
                ui::Node{},
                look::text(in, ui_kit::ellipsize(row.nick, PODIUM_NAME_CHARS, false), name, 7.0f),
                ui::Pickable::ignore());
            inside.spawn(ui::Node{}, look::text(in, std::to_string(row.points), look::gold(), 7.0f),
                         ui::Pickable::ignore());
        });
}

// Here alpha fades only the coloured top edge; the frame picture and the digit keep their full
// colours. An occupied place passes 0.9 and an empty one 0.35.
void spawn_pedestal(ChildCommands& column, const BoardInputs& in, uint64_t place, bool focused,
                    const PlaceStyle& style, float alpha) {
    ui::Node node;
    node.width = ui::Val::percent(100.0f);
    // First place is 44 px high, or 50 px with touch; third place is 24 or 30 px.
    node.height = ui::Val::px(style.pedestal + (in.geometry.touch ? 6.0f : 0.0f));
    node.margin.top = ui::Val::px(2.0f);
    node.padding.top = ui::Val::px(4.0f);
    node.border.top = ui::Val::px(2.0f);
    node.justify_content = ui::JustifyContent::Center;
    column
        .spawn(node, ui::BorderColor::all(with_alpha(style.medal, alpha)), ui::Pickable::ignore(),
               BoardPart{BoardRole::Pedestal, place})
        .with_children([&](ChildCommands& inside) {
            assets::AtlasIconNode icon = inputs::atlas_icon_node(
                in.assets, focused ? inputs::PEDESTAL_LIT : inputs::PEDESTAL, look::white(), 8.0f);
            auto spawned =
                inside.spawn(icon.node, icon.z_index, icon.pickable, std::move(icon.image));
            // The pulse is added after the spawn because only the focused pedestal carries it,
            // together with the lit frame.
            if (focused) spawned.insert(inputs::Pulse{});
            // The digit is the place counted from 1, so place 0 shows "1".
            inside.spawn(ui::Node{},
                         look::text(in, std::to_string(place + 1), style.medal, style.digit),
                         ui::Pickable::ignore());
        });
}

}  // namespace

void build_board_screen(ChildCommands& parent, const BoardInputs& in, float width, float height) {
    // Stands in for the board when there is no online record. It must live as long as the
    // function, since the reference below may be bound to it while the columns are built.
    const online_ui::BoardUi empty;
    const online_ui::BoardUi& board = in.online != nullptr ? in.online->board : empty;
    const std::span<const api::BoardRow> rows = online_ui::podium_rows(board);
    ui::Node strip = ui_kit::fixed_node(width, height);
    strip.padding =
        ui::UiRect{ui::Val::px(5.0f), ui::Val::px(5.0f), ui::Val::px(4.0f), ui::Val::px(5.0f)};
    strip.column_gap = ui::Val::px(3.0f);
    strip.align_items = ui::AlignItems::End;
    strip.justify_content = ui::JustifyContent::Center;
    const ui::BackgroundColor background{LinearColor::srgb(0.0863f, 0.1176f, 0.1882f)};
    // The 16 px are the strip's side padding (5 + 5) and the two 3 px gaps between three columns.
    // A width of 250 gives 234 / 3 = 78 px each; rounding down keeps the three from overflowing
    // the strip. A change to the padding or the gap must change this number too.
    const float colw = std::floor((width - 16.0f) / 3.0f);
    parent.spawn(strip, background, ui::Pickable::ignore(), BoardPart{BoardRole::Podium, 0})
        .with_children([&](ChildCommands& inside) {
            // The glow is 16 px wider than one column, at most the strip less 2 px, and never
            // under 16 px because that bound is applied last. For a width of 250 it is 78 + 16 =
            // 94 px, placed at (250 - 94) / 2 = 78.
            const float m = std::max(std::min(colw + 16.0f, width - 2.0f), 16.0f);
            ui::Node backdrop =
                ui_kit::fixed_node(std::round(m), std::round(std::max(height - 45.0f, 8.0f)));
            // Absolute placement keeps the glow out of the row; as a normal child it would take
            // room from the columns.
            backdrop.position_type = ui::PositionType::Absolute;
            backdrop.left = ui::Val::px(std::floor((width - m) / 2.0f));
            backdrop.top = ui::Val::px(0.0f);
            ui::ImageNode glow = inputs::atlas_image(in.assets, inputs::PODIUM_BACKDROP);
            glow.color = look::gold();
            inside.spawn(backdrop, std::move(glow), ui::Pickable::ignore());
            std::optional<std::string> said;
            // The board's message is asked for only when the podium has no rows, and even then
            // there may be none to show.
            if (rows.empty()) said = board_message(in.language, board);
            if (said) {
                ui::Node place;
                place.position_type = ui::PositionType::Absolute;
                place.top = ui::Val::px(0.3f * height);
                inside.spawn(place, ui::Pickable::ignore())
                    .with_children([&](ChildCommands& holder) {
                        holder.spawn(ui::Node{},
                                     look::text(in, std::move(*said), look::muted(), 6.5f),
                                     ui::Pickable::ignore(), BoardPart{BoardRole::Message, 0});
                    });
            }
            // The order of spawning is the order from left to right: second, first, third. Since p
            // remains the place itself, the row, the style and the menu entry do not depend on
            // this order.
            for (const uint64_t p : {uint64_t{1}, uint64_t{0}, uint64_t{2}}) {
                const auto entry = entry_index(in, ENTRY_PODIUM, p);
                // The entry is tested before it is read, so a place without a menu entry is never
                // focused. While focus_shown is off, nothing is highlighted even if the index
                // matches.
                const bool focused = in.focus_shown && entry && *entry == in.focus;
                const PlaceStyle style = place_style(p);
                ui::Node node;
                node.width = ui::Val::px(colw);
                node.flex_direction = ui::FlexDirection::Column;
                node.align_items = ui::AlignItems::Center;
                node.justify_content = ui::JustifyContent::End;
                node.row_gap = ui::Val::px(1.0f);
                node.flex_shrink = 0.0f;
                // The focused column is raised 2 px by a transform; its layout values stay the
                // same as those of the others.
                ui::UiTransform lift;
                if (focused) lift.translation = {0.0f, -2.0f};
                auto column = inside.spawn(node, lift, BoardPart{BoardRole::Place, p});
                column.with_children([&](ChildCommands& col) {
                    // A board with two rows still gets a third column, with a dash in place of the
                    // card and a faint pedestal. This test also guards the read of rows[p].
                    if (p < rows.size()) {
                        spawn_place_card(col, in, p, rows[p], focused, style);
                        spawn_pedestal(col, in, p, focused, style, 0.9f);
                    } else {
                        col.spawn(ui::Node{}, look::text(in, "—", look::muted(), 7.0f),
                                  ui::Pickable::ignore());
                        spawn_pedestal(col, in, p, focused, style, 0.35f);
                    }
                });
                // Without an entry there is nothing to focus or run, so the column lets the
                // pointer through and gets neither the button nor the observers.
                if (!entry) {
                    column.insert(ui::Pickable::ignore());
                    continue;
                }
                column.insert(ui::Button{ui::ActivateOn::Press});
                look::observe_entry(column, inputs::entry_row(ENTRY_PODIUM, p), *entry);
            }
        });
}

void spawn_league_emblem(ChildCommands& parent, const assets::GameAssets* game, uint8_t league,
                         uint8_t division, bool dim, float scale) {
    // Leagues end at 6, and a higher value is drawn as 6. The picture is found by adding the
    // league to the first emblem, so the cap keeps the sum at 2394 or below; 2395 already begins
    // the row badges.
    const uint8_t l = std::min<uint8_t>(league, 6);
    // Dimming lowers the opacity to 0.45 for the emblem and its pips alike.
    const LinearColor tint = dim ? LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.45f) : look::white();
    ui::Node column;
    column.flex_direction = ui::FlexDirection::Column;
    column.align_items = ui::AlignItems::Center;
    column.row_gap = ui::Val::px(scale);
    parent.spawn(column, ui::Pickable::ignore(), BoardPart{BoardRole::Emblem, l})
        .with_children([&](ChildCommands& inside) {
            const float side = (l == 6 ? 32.0f : 24.0f) * scale;
            ui::ImageNode emblem = inputs::atlas_image(game, inputs::LEAGUE_EMBLEMS + l);
            emblem.color = tint;
            inside.spawn(ui_kit::fixed_node(side, side), std::move(emblem), ui::Pickable::ignore());
            // The top league has no divisions to show. This return leaves only the child builder;
            // the emblem above is already spawned.
            if (l >= 6) return;
            ui::Node pips;
            pips.height = ui::Val::px(4.0f * scale);
            pips.column_gap = ui::Val::px(scale);
            inside.spawn(pips, ui::Pickable::ignore(), BoardPart{BoardRole::Pips, division})
                .with_children([&](ChildCommands& row) {
                    // At most three pips are drawn, while the part keeps the division as it was
                    // given. Division 0 draws none, but the row keeps its height of 4 * scale.
                    for (uint8_t d = 0; d < std::min<uint8_t>(division, 3); ++d) {
                        ui::ImageNode pip = inputs::atlas_image(game, inputs::DIVISION_PIP);
                        pip.color = tint;
                        row.spawn(ui_kit::fixed_node(4.0f * scale, 4.0f * scale), std::move(pip),
                                  ui::Pickable::ignore());
                    }
                });
        });
}

}  // namespace dunavrel_client::board_screen
