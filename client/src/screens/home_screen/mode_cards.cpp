// The play-mode cards: their texts by row kind, the compact free-play card and the big "Play!"
// button of the campaign or the local match.
#include <algorithm>

#include "client/src/screens/home_screen/inputs.hpp"
#include "client/src/screens/home_screen/parts.hpp"

namespace dunavrel_client::home_screen {
namespace {

namespace ui = dunavrel_engine::ui;
using parts::srgb;
using parts::TextLook;
using texts::HomeText;
using texts::MenuText;
using texts::OnlineText;

// Checks run from the most basic need to the most specific, and the first one unmet supplies the
// text: signed out, account not loaded, no rated games, then the league of the best rating. Signed
// out therefore wins even if an account is still held in `online`. Each path returns a text, so
// the ranked card has a status line in all these states.
std::optional<std::string> ranked_status(Lang lang, const online_ui::OnlineUi& online,
                                         bool signed_in) {
    if (!signed_in) return std::string(texts::menu_text(lang, MenuText::SignInToPlay));
    if (!online.account) return std::string(texts::online_text(lang, OnlineText::Loading));
    const auto best = best_rating(online);
    if (!best) return std::string(texts::online_text(lang, OnlineText::NoGamesYet));
    const LeagueRank rank = league_rank(*best);
    return texts::league_name(lang, rank.league, rank.division);
}

}  // namespace

// Starts from empty texts and fills in what the kind has. The campaign gets no tag, and only
// Ranked gets a status, so callers must cope with an empty tag and an absent status. `touch`
// changes nothing but the subtitle of the local match.
ModeCardTexts mode_card_texts(Lang lang, const online_ui::OnlineUi& online, bool signed_in,
                              bool touch, MenuRowKind kind) {
    ModeCardTexts t;
    switch (kind) {
        case MenuRowKind::Play:
            t.title = texts::base_text(lang, texts::BaseText::Play);
            t.subtitle = texts::menu_text(
                lang, touch ? MenuText::LocalCardSubtitleTouch : MenuText::LocalCardSubtitle);
            t.tag = texts::menu_text(lang, MenuText::LocalTag);
            break;
        case MenuRowKind::Campaign:
            t.title = texts::home_text(lang, HomeText::Campaign);
            t.subtitle = texts::home_text(lang, HomeText::CampaignCardSubtitle);
            break;
        case MenuRowKind::Ranked:
            t.title = texts::online_text(lang, OnlineText::Ranked);
            t.subtitle = texts::menu_text(lang, MenuText::RankedCardSubtitle);
            t.tag = texts::menu_text(lang, MenuText::OnlineTag);
            t.status = ranked_status(lang, online, signed_in);
            break;
        default:
            t.title = texts::menu_text(lang, MenuText::WithFriends);
            t.subtitle = texts::menu_text(lang, MenuText::FriendsCardSubtitle);
            t.tag = texts::menu_text(lang, MenuText::OnlineTag);
            break;
    }
    return t;
}

// Lays out a row of three parts: the icon tile, a text column that takes the spare width, and the
// arrow. Focus swaps the flat fill and border for the glow frame and ring and whitens the
// contents, so these choices have to change as a set. The width also decides how much the title
// row holds, since landscape columns can be as narrow as 118 px while portrait strips reach 296.
void spawn_free_play_card(ChildCommands& parent, const HomeContext& ctx, const CardEntry& entry,
                          float width, float height) {
    const bool focused = entry.focused;
    // Only the tag and subtitle are used from here. The title is the separate free-play text,
    // because this card appears beside the campaign button, where the plain Play title would not
    // tell the two apart.
    const ModeCardTexts t = parts::card_texts(ctx, entry.row.kind);
    ui::Node root = ui_kit::sized_node(width, height);
    root.align_items = ui::AlignItems::Center;
    root.column_gap = ui::Val::px(6.0f);
    root.padding = ui::UiRect::axes(ui::Val::px(7.0f), ui::Val::px(0.0f));
    // The focused card has no border of its own, as the ring marks its edge. Contents gain that 1
    // px on each side while the outer size stays the same.
    root.border = ui::UiRect::all(ui::Val::px(focused ? 0.0f : 1.0f));
    // In the portrait list the card must keep its height and let the column scroll; in a flex
    // column it would otherwise be squeezed.
    root.flex_shrink = 0.0f;
    root.overflow = ui::Overflow::clip();
    // Fully transparent when focused, so that the flat fill doesn't cover or tint the glow frame.
    const LinearColor background =
        focused ? srgb(0, 0, 0, 0) : srgb(0.0509804f, 0.0784314f, 0.14902f, 0.933333f);
    auto card =
        parent.spawn(root, ui::BorderColor::all(srgb(0.470588f, 0.572549f, 0.768627f, 0.529412f)),
                     ui::BackgroundColor{background}, parts::scaled(focused, 1.03f),
                     HomePart{HomeRole::FreePlayCard, entry.index});
    // The row is bound to the card's root, and the inner nodes spawned here ignore picking, so
    // that hovering or pressing the icon or a text counts as the card. A new child that takes the
    // pointer would break this.
    parts::bind_row(card, entry);
    card.with_children([&](ChildCommands& inside) {
        if (focused)
            parts::spawn_face(inside, ctx, inputs::GLOW_FRAME, LinearColor::white(), 5.0f, true);
        parts::spawn_ring(inside, ctx, focused);
        ui::Node tile = ui_kit::sized_node(22.0f, 22.0f);
        tile.border = ui::UiRect::all(ui::Val::px(0.5f));
        tile.justify_content = ui::JustifyContent::Center;
        tile.align_items = ui::AlignItems::Center;
        // The tile keeps its 22 px in a narrow card; the text column is the part that gives way.
        tile.flex_shrink = 0.0f;
        const LinearColor tile_border =
            focused ? parts::white(0.6f) : srgb(0.470588f, 0.572549f, 0.768627f, 0.372549f);
        inside
            .spawn(tile, ui::BorderColor::all(tile_border),
                   ui::BackgroundColor{srgb(0.0862745f, 0.129412f, 0.235294f, 0.862745f)},
                   ui::Pickable::ignore())
            .with_children([&](ChildCommands& icon) {
                parts::spawn_icon(icon, ctx, inputs::PLAY, 14.0f,
                                  focused ? LinearColor::white() : srgb(0.84f, 0.9f, 1.0f, 0.9f));
            });
        ui::Node column;
        column.flex_grow = 1.0f;
        // A flex item won't shrink below its content's width by default. With the minimum at 0 the
        // column can become narrower than its text, so the subtitle wraps instead of pushing the
        // arrow out of the card, where it would be clipped.
        column.min_width = ui::Val::px(0.0f);
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = ui::Val::px(1.0f);
        inside.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& texts_col) {
            ui::Node title_row;
            title_row.align_items = ui::AlignItems::Center;
            title_row.column_gap = ui::Val::px(4.0f);
            texts_col.spawn(title_row, ui::Pickable::ignore())
                .with_children([&](ChildCommands& row) {
                    // The larger title needs a card of 130 px, which a landscape window reaches at
                    // width 428: (428 - 168) / 2 = 130.
                    const float size = parts::sized(ctx, width >= 130.0f ? 6.8f : 6.0f);
                    parts::spawn_text(
                        row, ctx, std::string(texts::menu_text(ctx.language, MenuText::FreePlay)),
                        TextLook{
                            size,
                            focused ? LinearColor::white() : srgb(0.847059f, 0.886275f, 0.964706f),
                            true});
                    // Below 126 px, a landscape window narrower than 420, the tag is dropped to
                    // leave the title its room. The return leaves only the title row's lambda, so
                    // the subtitle and the arrow are still spawned.
                    if (width < 126.0f) return;
                    ui::Node badge;
                    badge.padding = ui::UiRect{ui::Val::px(3), ui::Val::px(3), ui::Val::px(0.5f),
                                               ui::Val::px(0.5f)};
                    badge.border = ui::UiRect::all(ui::Val::px(0.5f));
                    const LinearColor edge = focused
                                                 ? parts::white(0.5f)
                                                 : srgb(0.509804f, 0.603922f, 0.768627f, 0.431373f);
                    row.spawn(
                           badge, ui::BorderColor::all(edge),
                           ui::BackgroundColor{srgb(0.0392157f, 0.0588235f, 0.113725f, 0.686275f)},
                           ui::Pickable::ignore(), HomePart{HomeRole::TagBadge, entry.index})
                        .with_children([&](ChildCommands& b) {
                            parts::spawn_text(
                                b, ctx, std::string(t.tag),
                                TextLook{ctx.touch ? 7.0f : 4.2f,
                                         focused ? LinearColor::white()
                                                 : srgb(0.658824f, 0.737255f, 0.870588f)});
                        });
                });
            // Touch uses a fixed larger size here and for the tag, in place of the desktop 4.7 and
            // 4.2. Wrapping lets the longer line use the card's height.
            TextLook sub{ctx.touch ? 7.0f : 4.7f,
                         focused ? LinearColor::white() : srgb(0.603922f, 0.67451f, 0.807843f)};
            sub.wrap = true;
            parts::spawn_text(texts_col, ctx, std::string(t.subtitle), sub);
        });
        parts::spawn_icon(inside, ctx, inputs::ARROW, 5.5f,
                          focused ? LinearColor::white() : srgb(0.572549f, 0.658824f, 0.807843f),
                          90.0f);
    });
}

// Draws the same button for both kinds of row: a play icon with the action text, and the row's
// subtitle beneath. What differs for the campaign is the ribbon with its title, a slightly smaller
// action text and some padding at the top. For the local match the title isn't shown at all.
void spawn_home_mode_card(ChildCommands& parent, const HomeContext& ctx, const CardEntry& entry,
                          const ui::Node& place, bool portrait) {
    const bool focused = entry.focused;
    const bool campaign = entry.row.kind == MenuRowKind::Campaign;
    const ModeCardTexts t = parts::card_texts(ctx, entry.row.kind);
    // A copy of the caller's node, in which only the inner layout is filled in. Position, size,
    // margin and shrink stay as given, which lets one function serve both the absolutely placed
    // landscape button and the portrait list item. Direction, alignment, row gap and padding set
    // by a caller are overwritten.
    ui::Node root = place;
    root.flex_direction = ui::FlexDirection::Column;
    root.align_items = ui::AlignItems::Center;
    root.justify_content = ui::JustifyContent::Center;
    root.row_gap = ui::Val::px(portrait ? 1.0f : 0.5f);
    // The campaign's top padding, 5 px in portrait and 4 in landscape, moves the texts down, clear
    // of the ribbon on the upper edge.
    root.padding = ui::UiRect{ui::Val::px(8.0f), ui::Val::px(8.0f),
                              ui::Val::px(campaign ? (portrait ? 5.0f : 4.0f) : 0.0f),
                              ui::Val::px(portrait ? 1.5f : 2.0f)};
    auto card = parent.spawn(root, parts::scaled(focused, portrait ? 1.03f : 1.05f),
                             HomePart{HomeRole::ModeCard, entry.index});
    parts::bind_row(card, entry);
    card.with_children([&](ChildCommands& inside) {
        // In landscape the unfocused face is slightly dimmed, so focus shows as a brightening. The
        // portrait face keeps full white either way and relies on the scale, the ring and the
        // face's focus flag.
        const LinearColor tint =
            focused || portrait ? LinearColor::white() : srgb(0.95f, 0.92f, 0.86f);
        parts::spawn_face(inside, ctx, inputs::GLOW_FRAME, tint, 5.0f, focused);
        parts::spawn_ring(inside, ctx, focused, 1.5f);
        if (campaign) {
            ui::Node holder;
            // The holder spans the full width only to centre the ribbon, whose own width follows
            // its title, so longer translations stay in the middle. Its negative top lifts it over
            // the card's edge; the root sets no clipping, unlike the free-play card, because that
            // would cut the ribbon off.
            holder.position_type = ui::PositionType::Absolute;
            holder.left = ui::Val::px(0.0f);
            holder.right = ui::Val::px(0.0f);
            holder.top = ui::Val::px(portrait ? -7.0f : -6.5f);
            holder.align_items = ui::AlignItems::Center;
            holder.justify_content = ui::JustifyContent::Center;
            inside
                .spawn(holder, ui::ZIndex{2}, ui::Pickable::ignore(),
                       HomePart{HomeRole::Ribbon, entry.index})
                .with_children([&](ChildCommands& h) {
                    ui::Node ribbon;
                    ribbon.padding = ui::UiRect{ui::Val::px(portrait ? 8.0f : 7.0f),
                                                ui::Val::px(portrait ? 8.0f : 7.0f),
                                                ui::Val::px(1.5f), ui::Val::px(1.5f)};
                    ribbon.border = ui::UiRect::all(ui::Val::px(1.0f));
                    ribbon.column_gap = ui::Val::px(3.0f);
                    ribbon.align_items = ui::AlignItems::Center;
                    ribbon.justify_content = ui::JustifyContent::Center;
                    h.spawn(ribbon,
                            ui::BorderColor::all(focused ? parts::white(0.85f) : parts::gold()),
                            ui::BackgroundColor{srgb(0.0470588f, 0.0705882f, 0.141176f)},
                            ui::BorderRadius::all(1.0f), ui::Pickable::ignore())
                        .with_children([&](ChildCommands& r) {
                            parts::spawn_text(r, ctx, std::string(t.title),
                                              TextLook{parts::sized(ctx, portrait ? 6.6f : 5.8f),
                                                       parts::gold(), true});
                        });
                });
        }
        ui::Node header;
        header.align_items = ui::AlignItems::Center;
        header.column_gap = ui::Val::px(portrait ? 6.0f : 5.0f);
        inside.spawn(header, ui::Pickable::ignore()).with_children([&](ChildCommands& h) {
            parts::spawn_icon(h, ctx, inputs::PLAY, portrait ? 15.0f : 13.0f, LinearColor::white());
            // The campaign text is a little smaller, 14.2 against 15 in portrait and 12.8 against
            // 13.5 in landscape, since its top padding takes height from a button of the same
            // size.
            float size = portrait ? (campaign ? 14.2f : 15.0f) : (campaign ? 12.8f : 13.5f);
            if (ctx.touch) size = std::max(size, 12.0f);
            parts::spawn_text(
                h, ctx,
                std::string(texts::home_text(ctx.language, texts::HomeText::PlayCardAction)),
                TextLook{size, LinearColor::white(), true});
        });
        parts::spawn_text(
            inside, ctx, std::string(t.subtitle),
            TextLook{parts::sized(ctx, portrait ? 5.6f : 5.2f), srgb(1.0f, 0.964706f, 0.839216f)});
    });
}

}  // namespace dunavrel_client::home_screen
