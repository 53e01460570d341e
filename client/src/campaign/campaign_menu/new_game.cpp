// The new-game page: the difficulty cards, the friendly-fire switch, Start and the key hints.
#include "client/src/campaign/campaign_menu/parts.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using CT = texts::CampaignMenuText;

// Indexed by difficulty 0 to 2, like DESCRIPTIONS and the name texts 7 to 9, so all three must
// keep the same order. This table is local to the page and feeds the number printed on a card;
// changing it does not change what start_new_campaign does.
constexpr std::array<uint8_t, 3> START_LIVES = {5, 3, 2};
constexpr std::array<CT, 3> DESCRIPTIONS = {CT::EasyDescription, CT::NormalDescription,
                                            CT::HardDescription};

// Builds one card, a full-width row on a narrow screen and an upright tile otherwise. The index d
// must be 0 to 2, since it reads both tables without a bounds check.
void spawn_difficulty_card(ChildCommands& row, const ScreenContext& ctx, const NewGameLayout& l,
                           uint8_t d) {
    // A stored difficulty above 2 lights the last card, so one card is lit whatever the view
    // holds.
    const bool selected = std::min<uint8_t>(ctx.view->difficulty, 2) == d;
    ui::Node card;
    card.align_items = ui::AlignItems::Center;
    card.flex_shrink = 0.0f;
    if (l.compact) {
        // The same 16 px margin as the compact panel_width in new_game_layout; keep them equal so
        // that the cards and the friendly-fire row share their edges.
        card.width = ui::Val::px(ctx.width - 16.0f);
        card.height = ui::Val::px(44);
        card.padding = ui::UiRect{ui::Val::px(10), ui::Val::px(8), ui::Val::px(4), ui::Val::px(8)};
        card.column_gap = ui::Val::px(8);
    } else {
        // Three cards of 98 px and two gaps of 6 px make 306 px, the wide panel_width in
        // new_game_layout. A change to the card width or the gap has to be carried over there.
        card.width = ui::Val::px(98);
        card.height = ui::Val::px(56);
        card.padding = ui::UiRect::all(ui::Val::px(4));
        card.padding.top = card.padding.bottom = ui::Val::px(5);
        card.row_gap = ui::Val::px(3);
        card.flex_direction = ui::FlexDirection::Column;
    }
    // The difficulty is captured by value because the press comes after the loop that counted d
    // has ended.
    spawn_button(row, card, [d](engine::World& w) {
        pick_campaign_difficulty(w, d);
    }).with_children([&](ChildCommands& k) {
        // A card that is not selected is drawn at 70 percent opacity as well as with the plain
        // sprite.
        spawn_background(
            k, ctx, selected ? sprites::CARD_LIT : sprites::CARD, 8.0f,
            selected ? LinearColor::white() : LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.7f));
        ui::Node name;
        // In the compact row the names stand beside the lives, so a shared minimum width makes the
        // lives line up from card to card, as long as each name fits in 52 px.
        if (l.compact) name.min_width = ui::Val::px(52);
        ui::Text t = ui_kit::line_text(std::string(inputs::text(ctx.language, 7 + d)),
                                       selected ? gold() : LinearColor::white(),
                                       ui_kit::scaled_text_size(10.0f, ctx.touch));
        k.spawn(name, std::move(t), ui::Pickable::ignore());
        ui::Node lives;
        lives.column_gap = ui::Val::px(2);
        lives.align_items = ui::AlignItems::Center;
        k.spawn(lives, ui::Pickable::ignore()).with_children([&](ChildCommands& g) {
            spawn_picture(g, ctx, sprites::LIVES, 10, 10, LinearColor::white());
            spawn_label(g, ctx, std::to_string(START_LIVES[d]), LinearColor::white(), 8.0f);
        });
        ui::Node about;
        // Takes the rest of the compact row after the name and lives. In the tile the text sits
        // beneath them instead, which is why it is centred there and left-aligned here.
        if (l.compact) about.flex_grow = 1.0f;
        ui::Text a = ui_kit::line_text(std::string(inputs::text(ctx.language, DESCRIPTIONS[d])),
                                       muted(), ui_kit::scaled_text_size(6.0f, ctx.touch));
        a.justify = l.compact ? dunavrel_engine::text::Justify::Left
                              : dunavrel_engine::text::Justify::Center;
        k.spawn(about, std::move(a), ui::Pickable::ignore());
    });
}

// The whole row is the button, not just the switch picture at its end, so a press on the label or
// the hint toggles too.
void spawn_friendly_fire_row(ChildCommands& column, const ScreenContext& ctx,
                             const NewGameLayout& l) {
    const MenuView& view = *ctx.view;
    ui::Node row;
    row.width = ui::Val::px(l.panel_width);
    row.height = ui::Val::px(l.compact ? 38 : 24);
    row.padding = ui::UiRect::axes(ui::Val::px(8), ui::Val::px(3));
    row.column_gap = ui::Val::px(8);
    row.align_items = ui::AlignItems::Center;
    row.flex_shrink = 0.0f;
    spawn_button(column, row, [](engine::World& w) {
        toggle_friendly_fire(w);
    }).with_children([&](ChildCommands& r) {
        // The view's row is the keyboard cursor on this page: 0 for the difficulty cards, 1 for
        // this row and 2 for Start.
        spawn_background(r, ctx, view.row == 1 ? sprites::BUTTON_LIT : sprites::BUTTON, 4.0f,
                         LinearColor::white());
        const std::string label(inputs::text(ctx.language, 10));
        const std::string hint(inputs::text(ctx.language, 11));
        // The holder grows in both layouts and so pushes the switch to the right edge. In the
        // compact one it stacks label over hint; in the wide one the label stands outside and the
        // holder has the hint alone.
        ui::Node holder;
        holder.flex_grow = 1.0f;
        if (l.compact) {
            holder.flex_direction = ui::FlexDirection::Column;
            holder.row_gap = ui::Val::px(2);
            r.spawn(holder, ui::Pickable::ignore()).with_children([&](ChildCommands& h) {
                spawn_label(h, ctx, label, LinearColor::white(), 9.0f);
                spawn_label(h, ctx, hint, muted(), 6.5f);
            });
        } else {
            spawn_label(r, ctx, label, LinearColor::white(), 9.0f);
            r.spawn(holder, ui::Pickable::ignore()).with_children([&](ChildCommands& h) {
                spawn_label(h, ctx, hint, muted(), 6.5f);
            });
        }
        spawn_picture(r, ctx, view.friendly_fire ? sprites::SWITCH_ON : sprites::SWITCH_OFF, 18, 10,
                      LinearColor::white());
    });
}

}  // namespace

// Below 320 px the page turns compact and the panel follows the screen: 300 gives 284. At 320 and
// above the panel stays at 306, which still leaves 14 px on the narrowest wide screen.
NewGameLayout new_game_layout(float width) {
    const bool compact = width < 320.0f;
    return {compact, compact ? width - 16.0f : 306.0f};
}

void build_new_game_page(ChildCommands& root, const ScreenContext& ctx) {
    const MenuView& view = *ctx.view;
    const NewGameLayout l = new_game_layout(ctx.width);
    spawn_campaign_top_bar(root, ctx, inputs::text(ctx.language, 5),
                           [](engine::World& w) { leave_new_game_page(w); });
    ui::Node page;
    page.flex_direction = ui::FlexDirection::Column;
    page.margin.top = ui::Val::px(38);
    page.row_gap = ui::Val::px(7);
    page.align_items = ui::AlignItems::Center;
    root.spawn(page, ui::Pickable::ignore()).with_children([&](ChildCommands& column) {
        // The heading turns gold while the cursor is on the cards; the lit card marks the chosen
        // difficulty, which is a separate thing.
        spawn_label(column, ctx, std::string(inputs::text(ctx.language, 6)),
                    view.row == 0 ? gold() : muted(), 8.0f);
        ui::Node cards;
        cards.row_gap = ui::Val::px(5);
        cards.column_gap = ui::Val::px(6);
        cards.flex_direction = l.compact ? ui::FlexDirection::Column : ui::FlexDirection::Row;
        column.spawn(cards, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
            for (uint8_t d = 0; d < 3; ++d) spawn_difficulty_card(row, ctx, l, d);
        });
        spawn_friendly_fire_row(column, ctx, l);
        ui::Node start;
        start.width = ui::Val::px(160);
        start.height = ui::Val::px(26);
        start.margin.top = ui::Val::px(4);
        start.column_gap = ui::Val::px(5);
        start.justify_content = ui::JustifyContent::Center;
        start.align_items = ui::AlignItems::Center;
        start.flex_shrink = 0.0f;
        // Copied out of the view now, because the press runs after this build and must not reach
        // back through ctx.
        const uint8_t slot = view.page.new_game_slot;
        spawn_button(column, start, [slot](engine::World& w) {
            start_new_campaign(w, slot);
        }).with_children([&](ChildCommands& b) {
            spawn_background(b, ctx, view.row == 2 ? sprites::START_LIT : sprites::START, 4.0f,
                             LinearColor::white());
            spawn_picture(b, ctx, sprites::START_ICON, 12, 12, LinearColor::white());
            spawn_label(b, ctx, std::string(inputs::text(ctx.language, 12)), LinearColor::white(),
                        11.0f);
        });
    });
    std::vector<KeyHintEntry> hints = {arrow_hint(0, 180, inputs::text(ctx.language, 79))};
    // Left and right are hinted on the cards and the switch, where there is a value to change, and
    // left out on Start.
    if (view.row <= 1) hints.push_back(arrow_hint(270, 90, inputs::text(ctx.language, 80)));
    // On Start the confirm key carries the button's own text, 12. On the other two rows it shares
    // text 80 with the left and right arrows.
    hints.push_back(key_hint(ctx.confirm_key, inputs::text(ctx.language, view.row == 2 ? 12 : 80)));
    hints.push_back(key_hint(ctx.back_key, inputs::text(ctx.language, 13)));
    spawn_key_hints(root, ctx, hints);
}

}  // namespace dunavrel_client::campaign_menu
