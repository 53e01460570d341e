// The home screen as a whole: the top bar, the portrait banner, the hero's hit area and name
// plate, the cards in their two columns and bottom button (or in the portrait list), and the
// shortcut bar; and the plugin that makes it the dispatcher's home builder.
#include "client/src/screens/home_screen/inputs.hpp"
#include "client/src/screens/home_screen/parts.hpp"
#include "engine/src/ecs/observer.hpp"

namespace dunavrel_client::home_screen {
namespace {

namespace ui = dunavrel_engine::ui;
using parts::srgb;
using parts::TextLook;
using K = MenuRowKind;

// Couples the screen's rows with the focused index, so that a card is made from the row's place in
// the full list. That index is what the focus is compared with, so `rows` must be the whole span
// of the screen and not a filtered part of it. The span is borrowed and must outlive this struct.
struct Rows {
    std::span<const MenuRow> rows;
    uint64_t focused = 0;

    // Turns a row kind into the entry a card is built from, or nothing when the rows lack that
    // kind, which is how callers decide to leave a card out. With Race, Play and Ranked in the
    // rows and `focused` at 2, asking for Ranked gives index 2 with the focus set, and asking for
    // Campaign gives nothing.
    std::optional<CardEntry> first(K kind) const {
        const auto at = parts::first_row(rows, {kind});
        if (!at) return std::nullopt;
        return CardEntry{*at, rows[*at], *at == focused};
    }
};

// Setting both left and right stretches the banner across the window less 8 px a side. No height
// is set, so a status text that wraps onto a second line makes the box taller.
void spawn_banner(ChildCommands& root, const HomeContext& ctx,
                  const std::pair<std::string, uint8_t>& status) {
    const LinearColor colour = parts::status_colour(status.second);
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(8.0f);
    node.right = ui::Val::px(8.0f);
    node.top = ui::Val::px(48.0f);
    node.padding = ui::UiRect::axes(ui::Val::px(6.0f), ui::Val::px(2.0f));
    node.border = ui::UiRect::all(ui::Val::px(1.0f));
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    // The border takes the status colour at three quarters opacity, while the text below keeps the
    // colour unchanged.
    LinearColor edge = colour;
    edge.a = 0.75f;
    root.spawn(node, ui::ZIndex{20},
               ui::BackgroundColor{srgb(0.0470588f, 0.0705882f, 0.133333f, 0.941176f)},
               ui::BorderColor::all(edge), ui::Pickable::ignore(),
               HomePart{HomeRole::StatusBanner, std::nullopt})
        .with_children([&](ChildCommands& b) {
            TextLook look{7.3f, colour};
            look.wrap = true;
            look.centred = true;
            parts::spawn_text(b, ctx, status.first, look);
        });
}

// Centres the area by putting its left edge at 50% and pulling it back by half its width: 88 wide
// needs -44, 84 wide needs -42. Width and margin must change together. In landscape the squeeze
// lifts it with the figure's plate: at height 250 `top` is 0 and `squeeze` 12, so it sits at 70.
void spawn_hero_hit_area(ChildCommands& root, const HomeLayout& l) {
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::percent(50.0f);
    if (l.portrait) {
        node.top = ui::Val::px(l.top + 112.0f);
        node.width = ui::Val::px(88.0f);
        node.height = ui::Val::px(88.0f);
        node.margin.left = ui::Val::px(-44.0f);
    } else {
        node.top = ui::Val::px(l.top + 82.0f - l.squeeze);
        node.width = ui::Val::px(84.0f);
        node.height = ui::Val::px(78.0f);
        node.margin.left = ui::Val::px(-42.0f);
    }
    auto area = root.spawn(node, ui::Button{ui::ActivateOn::Press},
                           HomePart{HomeRole::HeroHitArea, std::nullopt});
    // The cheer needs the whole World, which the observer doesn't have, so it goes through the
    // command queue. Neither lambda captures anything, so nothing points back at the builder's
    // locals when the press comes later.
    area.observe([](dunavrel_engine::Trigger<ui::Activate>&, dunavrel_engine::SystemCtx& sys) {
        inputs::queue(sys.commands(), [](dunavrel_engine::World& w) { inputs::hero_cheer(w); });
    });
}

// Pins the column to one side only and leaves its height open, so it grows with its cards. The gap
// is set just for the left column, the one that can hold two cards.
ui::Node column_node(const HomeLayout& l, bool left) {
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    if (left)
        node.left = ui::Val::px(l.side);
    else
        node.right = ui::Val::px(l.side);
    node.top = ui::Val::px(l.column_top);
    node.width = ui::Val::px(l.card_width);
    node.flex_direction = ui::FlexDirection::Column;
    if (left) node.row_gap = ui::Val::px(l.stack_gap);
    return node;
}

void spawn_landscape(ChildCommands& root, const HomeContext& ctx, const HomeLayout& l,
                     const Rows& rows, int32_t trophies) {
    const auto campaign = rows.first(K::Campaign);
    const auto play = rows.first(K::Play);
    // The campaign takes the big button when there is one, and Play then moves to the free-play
    // card. Without a campaign, Play is the button itself; with neither row, no button is spawned.
    const auto button = campaign ? campaign : play;
    root.spawn(column_node(l, true), HomePart{HomeRole::LeftColumn, std::nullopt})
        .with_children([&](ChildCommands& col) {
            if (const auto room = rows.first(K::PlayWithFriends))
                spawn_home_room_card(col, ctx, *room,
                                     CardSize{false, l.card_width, l.room_card, l.compact});
            // Needs both rows: with Play alone the bottom button already shows it, and the same
            // row would appear twice.
            if (campaign && play)
                spawn_free_play_card(col, ctx, *play, l.card_width, l.free_play_card);
        });
    root.spawn(column_node(l, false), HomePart{HomeRole::RightColumn, std::nullopt})
        .with_children([&](ChildCommands& col) {
            if (const auto ranked = rows.first(K::Ranked))
                spawn_home_ranked_card(col, ctx, *ranked,
                                       CardSize{false, l.card_width, l.tall_card, l.compact},
                                       trophies);
        });
    if (!button) return;
    ui::Node place;
    place.position_type = ui::PositionType::Absolute;
    place.left = ui::Val::percent(50.0f);
    // Touch places the button lower because the shortcut bar is then flush with the bottom edge.
    place.bottom = ui::Val::px(l.touch ? 30.0f : 46.0f);
    place.width = ui::Val::px(l.button_width);
    place.height = ui::Val::px(l.touch ? 35.0f : 37.0f);
    place.margin.left = ui::Val::px(-l.button_width / 2.0f);
    spawn_home_mode_card(root, ctx, *button, place, false);
}

void spawn_portrait(ChildCommands& root, const HomeContext& ctx, const HomeLayout& l,
                    const Rows& rows, int32_t trophies) {
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(0.0f);
    node.right = ui::Val::px(0.0f);
    // Starts 24 px under the hero's hit area, which ends at top + 112 + 88 = top + 200. Top and
    // bottom are both fixed so that the column has a definite height; without one it would grow
    // with its cards and have nothing to scroll.
    node.top = ui::Val::px(l.top + 224.0f);
    node.bottom = ui::Val::px(46.0f);
    // Room for the campaign ribbon, which hangs 7 px above the first card and would be cut off by
    // the scrolling column.
    node.padding.top = ui::Val::px(8.0f);
    node.padding.bottom = ui::Val::px(6.0f);
    node.flex_direction = ui::FlexDirection::Column;
    node.row_gap = ui::Val::px(8.0f);
    node.align_items = ui::AlignItems::Center;
    node.overflow = ui::Overflow::scroll_y();
    root.spawn(node, ui::ScrollPosition{}, HomePart{HomeRole::ScrollColumn, std::nullopt})
        .with_children([&](ChildCommands& col) {
            if (rows.rows.empty()) return;
            const float w = l.portrait_card_width;
            const auto campaign = rows.first(K::Campaign);
            const auto play = rows.first(K::Play);
            if (const auto button = campaign ? campaign : play) {
                ui::Node place = ui_kit::sized_node(w, 48.0f);
                // A flex column squeezes its children before it overflows, so the button must
                // refuse to shrink or it would lose height instead of letting the list scroll.
                place.flex_shrink = 0.0f;
                spawn_home_mode_card(col, ctx, *button, place, true);
            }
            // The height stays 0 because a portrait strip is described by its width alone.
            if (const auto ranked = rows.first(K::Ranked))
                spawn_home_ranked_card(col, ctx, *ranked, CardSize{true, w, 0.0f, false}, trophies);
            if (const auto room = rows.first(K::PlayWithFriends))
                spawn_home_room_card(col, ctx, *room, CardSize{true, w, 0.0f, false});
            if (campaign && play) spawn_free_play_card(col, ctx, *play, w, 38.0f);
        });
}

}  // namespace

void build_home_panel(ChildCommands& root, const menu_screen::ScreenInputs& in) {
    // The fallbacks live in this function's scope because `online`, `s` and the pointer in `ctx`
    // may refer to them until the last builder returns. Nothing spawned here may keep those
    // references.
    const online_ui::OnlineUi fallback_online;
    const online_ui::OnlineUi& online =
        in.view.online != nullptr ? *in.view.online : fallback_online;
    const settings::Settings fallback_settings;
    // The screen's own settings win over the view's, and defaults serve when both are null.
    const settings::Settings& s = in.settings != nullptr        ? *in.settings
                                  : in.view.settings != nullptr ? *in.view.settings
                                                                : fallback_settings;
    const bool touch = in.touch_layout;
    const Rows rows{in.rows, in.focus};
    const float width = static_cast<float>(in.viewport.width);
    const float height = static_cast<float>(in.viewport.height);
    // The rows are wrapped before the layout is computed, since a campaign row shortens the room
    // card to make space for the free-play card.
    const HomeLayout l = home_layout(width, height, touch, rows.first(K::Campaign).has_value());
    const HomeContext ctx{in.assets, in.language, &online, in.view.signed_in, touch};

    const std::string name = hero_name(in.language, s);
    // Counted once and handed to both bars, so their numbers agree.
    const uint32_t claimable = claimable_rewards(in.view.signed_in, online);
    const auto& status = in.home_status;

    TopBarInputs bar;
    bar.chip = &in.chip;
    bar.rows = in.rows;
    bar.focused = in.focus;
    bar.portrait = l.portrait;
    bar.pad_count = in.pad_count;
    bar.claimable = claimable;
    // The status goes either into the top bar or, in portrait, into the banner below, so it never
    // shows twice.
    if (!l.portrait) bar.status = status;
    spawn_home_top_bar(root, ctx, bar);

    if (l.portrait && status) spawn_banner(root, ctx, *status);
    spawn_hero_hit_area(root, l);

    const auto hero = rows.first(K::Race);
    HeroPlate plate;
    plate.name = name;
    plate.portrait = l.portrait;
    // The plate is spawned even without a hero row. Its index then falls back to 0, which is also
    // a real row's index, so `has_entry` has to be checked before the index is used.
    plate.has_entry = hero.has_value();
    plate.base = l.portrait ? l.top : l.top - l.squeeze;
    plate.index = hero ? hero->index : 0;
    plate.focused = hero && hero->focused;
    spawn_hero_name_plate(root, ctx, plate);

    if (l.portrait)
        spawn_portrait(root, ctx, l, rows, in.chip.trophies);
    else
        spawn_landscape(root, ctx, l, rows, in.chip.trophies);

    ShortcutBarInputs shortcuts;
    shortcuts.clan = in.chip.clan;
    shortcuts.rows = in.rows;
    shortcuts.focused = in.focus;
    shortcuts.claimable = claimable;
    shortcuts.friend_requests = in.friend_requests;
    shortcuts.portrait = l.portrait;
    shortcuts.flush = l.portrait || touch;
    spawn_home_shortcut_bar(root, ctx, shortcuts);
}

void plugin(dunavrel_engine::App& app) {
    auto& world = app.world();
    // Defaults are inserted only when no builders exist, which keeps entries set earlier and gives
    // the next line something to write to. Replacing the resource afterwards would lose the home
    // entry.
    if (!world.contains_resource<menu_screen::ScreenBuilders>())
        app.insert_resource(menu_screen::default_screen_builders());
    world.resource_mut<menu_screen::ScreenBuilders>()->home = &build_home_panel;
}

}  // namespace dunavrel_client::home_screen
