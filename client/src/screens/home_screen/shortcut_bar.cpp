// The shortcut bar along the bottom of the home screen: one button per place of the main menu
// the rows offer (shop, trophy road, clan, friends, rankings, maps and, in landscape, the
// account or sign-in), each an icon, a short label and, for the road and the friends, a count.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "client/src/screens/home_screen/inputs.hpp"
#include "client/src/screens/home_screen/parts.hpp"

namespace dunavrel_client::home_screen {
namespace {

namespace ui = dunavrel_engine::ui;
using parts::srgb;
using parts::TextLook;
using K = MenuRowKind;

// Lays out the shortcut bar and picks a label and a picture for each button.
// spawn_home_shortcut_bar looks up each place in the rows, in the order of this array, skips those
// the rows lack and in landscape adds the sign-in or account row at the end. spawn_home_shortcut
// then builds one button per hit and binds it to the row's index in the menu, not to its position
// on the bar. Label and picture come from two switches over the row kind, so a new place needs a
// case in both; without one it appears as options.
constexpr std::array<K, 6> PLACES = {K::Shop,    K::TrophyRoad,  K::Clan,
                                     K::Friends, K::Leaderboard, K::Maps};

}  // namespace

std::string_view home_shortcut_label(Lang lang, MenuRowKind kind, bool portrait) {
    using texts::HomeText;
    switch (kind) {
        case K::Shop:
            return texts::shop_text(lang, texts::ShopText::Shop);
        case K::TrophyRoad:
            return texts::home_text(lang, HomeText::ShortcutRoad);
        case K::Clan:
            return texts::online_text(lang, texts::OnlineText::Clan);
        case K::Friends:
            return texts::online_text(lang, texts::OnlineText::Friends);
        // This is the only label that depends on the layout; the other kinds ignore the portrait
        // flag.
        case K::Leaderboard:
            return texts::home_text(lang,
                                    portrait ? HomeText::ShortcutRank : HomeText::ShortcutRanks);
        case K::Maps:
            return texts::home_text(lang, HomeText::ShortcutMaps);
        case K::SignIn:
            return texts::online_text(lang, texts::OnlineText::SignIn);
        case K::Account:
            return texts::online_text(lang, texts::OnlineText::Account);
        default:
            return texts::base_text(lang, texts::BaseText::Options);
    }
}

uint64_t home_shortcut_icon(MenuRowKind kind, const std::optional<ui_kit::ClanEmblem>& clan) {
    switch (kind) {
        case K::Shop:
            return inputs::SHOP;
        case K::TrophyRoad:
            return inputs::TROPHY;
        // The icon number is capped at 7, so an icon of 12 shows plate 7 and the index never goes
        // past it.
        case K::Clan:
            // A player outside any clan sees the bare green plate.
            return clan ? inputs::CLAN_PLATES[std::min<uint32_t>(clan->icon, 7)]
                        : inputs::CLAN_PLATES[2];
        case K::Friends:
            return inputs::FRIENDS;
        case K::Leaderboard:
            return inputs::RANKING;
        case K::Maps:
            return inputs::MAPS;
        // Both kinds share one picture; an unfocused sign-in button is set apart by its face.
        case K::SignIn:
        case K::Account:
            return inputs::ACCOUNT;
        default:
            return inputs::OPTIONS;
    }
}

namespace {

// The symbol of clan emblem `emblem` centred on a plate `size` across.
void spawn_clan_symbol(ChildCommands& plate, const HomeContext& ctx, uint8_t emblem, float size) {
    // Rounding keeps the symbol at whole pixels: a plate of 14 gives 8.96 and so 9, a plate of 11
    // gives 7.04 and so 7.
    const float side = std::round(size * 0.64f);
    ui::Node node = ui_kit::sized_node(side, side);
    node.position_type = ui::PositionType::Absolute;
    // Half of what is left goes on each side, 2.5 for a plate of 14 and 2 for one of 11. The
    // absolute offsets centre the symbol without help from the plate's own layout.
    node.left = ui::Val::px((size - side) / 2.0f);
    node.top = ui::Val::px((size - side) / 2.0f);
    plate.spawn(
        node, inputs::atlas_image(ctx.assets, inputs::CLAN_SYMBOLS[std::min<uint32_t>(emblem, 7)]),
        ui::Pickable::ignore());
}

}  // namespace

void spawn_home_shortcut(ChildCommands& bar, const HomeContext& ctx, const Shortcut& shortcut) {
    const CardEntry& entry = shortcut.entry;
    const bool focused = entry.focused;
    const bool p = shortcut.portrait;
    ui::Node node;
    node.height = ui::Val::percent(100.0f);
    node.min_width = ui::Val::px(0.0f);
    // A zero basis with equal growth gives the buttons equal widths whatever their labels. Six
    // buttons on a bar 320 wide share 320 less 8 of padding and 15 of gaps, so each gets 49.5. The
    // zero minimum width keeps a long label from claiming more.
    node.flex_basis = ui::Val::px(0.0f);
    node.flex_grow = 1.0f;
    node.flex_direction = p ? ui::FlexDirection::Column : ui::FlexDirection::Row;
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::Center;
    node.row_gap = ui::Val::px(1.0f);
    node.column_gap = ui::Val::px(3.0f);
    node.padding =
        ui::UiRect{ui::Val::px(2), ui::Val::px(2), ui::Val::px(0), ui::Val::px(p ? 2.0f : 1.0f)};
    // The lift and the growth are put in the transform, so the node's layout values are the same
    // with and without focus.
    ui::UiTransform look;
    if (focused) {
        look.translation = {0.0f, -2.0f};
        look.scale = {1.04f, 1.04f};
    }
    auto button = bar.spawn(node, look, HomePart{HomeRole::Shortcut, entry.index});
    parts::bind_row(button, entry);
    button.with_children([&](ChildCommands& in) {
        // Focus is tested first, so a focused sign-in button shows the glow frame and not its own
        // face.
        const uint64_t face = focused                       ? inputs::GLOW_FRAME
                              : entry.row.kind == K::SignIn ? inputs::SIGN_IN_FACE
                                                            : inputs::PLAIN_FRAME;
        parts::spawn_face(in, ctx, face, LinearColor::white(), 4.0f, focused);
        parts::spawn_ring(in, ctx, focused);
        const float icon_size = p ? 14.0f : 11.0f;
        auto icon = parts::spawn_icon(in, ctx, home_shortcut_icon(entry.row.kind, shortcut.clan),
                                      icon_size, LinearColor::white());
        // A clan's plate carries its symbol: the clan's emblem, not a bare disc.
        if (entry.row.kind == K::Clan && shortcut.clan)
            icon.with_children([&](ChildCommands& plate) {
                // The symbol is given the same size as the icon, because its centring is worked
                // out from that number.
                spawn_clan_symbol(plate, ctx, shortcut.clan->icon, icon_size);
            });
        ui::Node box;
        box.min_width = ui::Val::px(0.0f);
        box.max_width = ui::Val::percent(100.0f);
        // A label wider than its button is cut here, since the text does not wrap.
        box.overflow = ui::Overflow::clip();
        box.justify_content = ui::JustifyContent::Center;
        in.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
            parts::spawn_text(b, ctx,
                              std::string(home_shortcut_label(ctx.language, entry.row.kind, p)),
                              TextLook{parts::sized(ctx, p ? 5.4f : 6.2f),
                                       focused ? LinearColor::white() : parts::light(), true});
        });
        // A count of zero gives no badge, which is how places without a count stay plain.
        if (shortcut.count > 0) {
            CountBadge badge = count_badge(shortcut.count, ctx.touch);
            in.spawn(badge.node, badge.background, badge.z_index, ui::Pickable::ignore(),
                     std::move(badge.text), HomePart{HomeRole::CountBadge, entry.index});
        }
    });
}

void spawn_home_shortcut_bar(ChildCommands& parent, const HomeContext& ctx,
                             const ShortcutBarInputs& in) {
    const bool p = in.portrait;
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(0.0f);
    node.right = ui::Val::px(0.0f);
    // Only a landscape bar that is not flush is raised, by 15 pixels. In portrait the bar sits on
    // the bottom edge whatever flush says.
    node.bottom = ui::Val::px(!p && !in.flush ? 15.0f : 0.0f);
    node.height = ui::Val::px(p ? 42.0f : 27.0f);
    node.padding =
        ui::UiRect{ui::Val::px(4), ui::Val::px(4), ui::Val::px(2), ui::Val::px(p ? 4.0f : 2.0f)};
    // Only the top edge has a width, so the colour given to all four sides shows as a single line
    // above the bar.
    node.border.top = ui::Val::px(1.5f);
    node.align_items = ui::AlignItems::Stretch;
    node.column_gap = ui::Val::px(3.0f);
    std::vector<std::pair<uint64_t, uint32_t>> found;  // index and count
    for (const K kind : PLACES) {
        // If several rows share a kind, the first one gets the button.
        if (const auto at = parts::first_row(in.rows, {kind})) {
            uint32_t count = 0;
            if (kind == K::TrophyRoad) count = in.claimable;
            if (kind == K::Friends) count = in.friend_requests;
            found.emplace_back(*at, count);
        }
    }
    // The landscape bar ends with one account button at most: the first row that is either SignIn
    // or Account. Its count of 0 means it gets no badge.
    if (!p)
        if (const auto at = parts::first_row(in.rows, {K::SignIn, K::Account}))
            found.emplace_back(*at, 0);
    parent
        .spawn(node, ui::BackgroundColor{srgb(0.0431373f, 0.0627451f, 0.117647f, 0.964706f)},
               ui::BorderColor::all(srgb(0.886275f, 0.682353f, 0.243137f, 0.843137f)),
               HomePart{HomeRole::ShortcutBar, std::nullopt})
        .with_children([&](ChildCommands& bar) {
            // Focus is compared by row index, so when the focused row has no place on the bar, no
            // button is highlighted.
            for (const auto& [index, count] : found)
                spawn_home_shortcut(bar, ctx,
                                    Shortcut{CardEntry{index, in.rows[index], index == in.focused},
                                             in.clan, count, p});
        });
}

}  // namespace dunavrel_client::home_screen
