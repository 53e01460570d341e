// The editor hub's screen: the top bar, the tab row, the Explore tab's list and selected map,
// the opened map's page, the toast and the key hints; and what one build reads of the world.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/hub/look.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "fmt/format.h"

namespace dunavrel_client::editor::hub {
namespace {

constexpr uint8_t ICON_MY_MAPS = 33;
constexpr uint8_t ICON_LOOK = 43;
constexpr float NARROW_PANEL_H = 92.0f;
// The wide page subtracts this width from the left panel to size the feature column, so a larger
// preview leaves less room for feature names and the button below them.
constexpr float PAGE_PREVIEW_W = 142.0f;
constexpr float PAGE_PREVIEW_H = 126.0f;
// Room under the selected map's preview: its title, stats, description and two buttons.
constexpr float SELECTED_PREVIEW_MARGIN = 120.0f;

// A width of zero or less leaves the width unset, so the layout decides it.
ui::Node column(float width, float gap) {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Column;
    n.row_gap = ui::Val::px(gap);
    if (width > 0.0f) n.width = ui::Val::px(width);
    return n;
}

// The minimum width keeps caps with one character alike, while longer names such as "Enter" widen
// the cap through their text and the 3 px padding on either side.
void spawn_key_cap(ChildCommands& parent, const HubContext& ctx, std::string_view key) {
    ui::Node cap;
    cap.min_width = ui::Val::px(11.0f);
    cap.height = ui::Val::px(12.0f);
    cap.padding = ui::UiRect::axes(ui::Val::px(3.0f), ui::Val::px(0.0f));
    cap.justify_content = ui::JustifyContent::Center;
    cap.align_items = ui::AlignItems::Center;
    parent.spawn(cap, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        assets::AtlasIconNode f =
            inputs::atlas_icon_node(ctx.assets, inputs::KEY_CAP_SPRITE, LinearColor::white(), 3.0f);
        c.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
        spawn_hub_text(c, ctx, key, LinearColor::srgb_u8(34, 30, 44), 5.5f);
    });
}

// Shared by the top bar and the key hints, so both name the same key. The views point at string
// literals and stay valid after the return.
std::string_view back_key(const HubContext& ctx) {
    return ctx.gamepad ? "B" : "Esc";
}

// Pinning left and right to 0 makes the bar follow the window's width without reading it from the
// grid.
void spawn_top_bar(ChildCommands& root, const HubContext& ctx) {
    ui::Node bar;
    bar.position_type = ui::PositionType::Absolute;
    bar.left = ui::Val::px(0.0f);
    bar.right = ui::Val::px(0.0f);
    bar.top = ui::Val::px(0.0f);
    bar.height = ui::Val::px(28.0f);
    bar.flex_direction = ui::FlexDirection::Row;
    bar.align_items = ui::AlignItems::Center;
    bar.column_gap = ui::Val::px(6.0f);
    bar.padding = ui::UiRect::axes(ui::Val::px(5.0f), ui::Val::px(0.0f));
    root.spawn(bar, ui::BackgroundColor{LinearColor::srgb_u8(14, 19, 32, 218)})
        .with_children([&](ChildCommands& b) {
            auto back = spawn_hub_button(b, ctx, 255, maps(ctx, MapsText::HubHome), 20.0f, 64.0f, 0,
                                         act(ActionCode::Back), palette::light());
            // The cap is appended to the finished button, so it follows the label inside the same
            // 64 px. Touch layouts leave it out.
            if (!ctx.grid.touch)
                back.with_children([&](ChildCommands& c) { spawn_key_cap(c, ctx, back_key(ctx)); });
            spawn_hub_text(b, ctx, maps(ctx, MapsText::HubTitle), palette::amber(), 11.0f);
        });
}

// The tabs are built by hand, not with spawn_hub_button, because their icon and text sizes change
// with the touch and narrow layouts. The tab width also depends on whether tab 2 is the current
// one.
void spawn_tabs(ChildCommands& root, const HubContext& ctx, uint8_t tab) {
    const GridMetrics& m = ctx.grid;
    const float width = hub_tab_width(m, tab == 2);
    ui::Node row;
    row.position_type = ui::PositionType::Absolute;
    row.left = ui::Val::px(m.content_left);
    row.top = ui::Val::px(m.tabs_top);
    row.height = ui::Val::px(m.tabs_h);
    row.flex_direction = ui::FlexDirection::Row;
    row.column_gap = ui::Val::px(3.0f);
    // The first number is what SetHubTab carries and what build_map_browser branches on, so a
    // renumbered tab must change in both places.
    const std::tuple<uint8_t, MapsText, uint8_t> tabs[] = {{0, MapsText::TabExplore, ICON_SEARCH},
                                                           {1, MapsText::TabMyMaps, ICON_MY_MAPS},
                                                           {2, MapsText::TabCreate, ICON_CREATE}};
    root.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        for (const auto& [number, label, icon] : tabs) {
            const bool current = number == tab;
            ui::Node node;
            node.width = ui::Val::px(width);
            node.height = ui::Val::px(m.tabs_h);
            node.flex_direction = ui::FlexDirection::Row;
            node.justify_content = ui::JustifyContent::Center;
            node.align_items = ui::AlignItems::Center;
            node.column_gap = ui::Val::px(3.0f);
            auto button = r.spawn(node);
            const LinearColor colour = current ? LinearColor::white() : palette::light();
            button.with_children([&](ChildCommands& b) {
                assets::AtlasIconNode f =
                    inputs::atlas_icon_node(ctx.assets, current ? FRAME_SELECTED : FRAME_NORMAL,
                                            LinearColor::white(), 4.0f);
                b.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
                spawn_hub_icon(b, ctx, icon, colour, m.touch ? 10.0f : 9.0f);
                spawn_hub_text(b, ctx, maps(ctx, label), colour, m.narrow ? 6.0f : 7.0f);
            });
            // The current tab keeps its action too, so it stays reachable by navigation, and
            // pressing it sends its own number again.
            attach_hub_action(button, act(ActionCode::SetHubTab, number));
        }
    });
}

// Three 3 px strips meet without overlap and grow stronger towards the bottom edge. For a list
// ending at 200 they start at 191, 194 and 197 with alpha 0.25, 0.55 and 0.85. They are siblings
// of the scrolling node, not its children, so they stay in place while the cards move beneath
// them.
void spawn_list_fade(ChildCommands& parent, const Rect& list) {
    const std::pair<float, float> strips[] = {
        {list.bottom - 3.0f, 0.85f}, {list.bottom - 6.0f, 0.55f}, {list.bottom - 9.0f, 0.25f}};
    for (const auto& [top, alpha] : strips)
        parent.spawn(absolute({list.left, top, list.right, top + 3.0f}),
                     ui::BackgroundColor{with_alpha(palette::panel(), alpha)},
                     ui::Pickable::ignore(), ui::ZIndex{3});
}

// Gives no art when the thumbnail store is absent, just as when the lookup finds nothing. Callers
// then use 255 as the style.
std::optional<hub_art::MapArt> art_of(const HubContext& ctx, const api::LevelCard& card) {
    return ctx.thumbs != nullptr ? hub_art::find_map_art_of_card(*ctx.thumbs, card) : std::nullopt;
}

// The card a selected map shows: the list's, with the description and map text of its details
// when the card lacks them.
const api::LevelDetail* details_of(const community::CommunityState& state,
                                   const api::LevelCard& card) {
    // The result points into state.details and is valid only while that entry exists. Null means
    // that no details are held for this code, which is different from details with an empty
    // description.
    const auto found = state.details.find(card.codigo);
    return found != state.details.end() ? &found->second : nullptr;
}

// Fills the panel beside the list from the selected card, adding its details if they are held. The
// narrow layout puts a thumbnail on the left and drops the badge and description; the wide one
// stacks the preview between title and stats. Both end with the same two buttons.
void spawn_selected_map(ChildCommands& parent, const HubContext& ctx, const Rect& rect) {
    const community::CommunityState& state = community_of(ctx);
    // One comparison covers an empty list, an index left beyond a shorter list and any
    // out-of-range value meaning no selection. The indexing below relies on it.
    if (state.selected >= state.cards.size()) {
        show_pick_map_hint(parent, ctx, rect);
        return;
    }
    const uint64_t index = state.selected;
    const api::LevelCard& card = state.cards[index];
    const api::LevelDetail* detail = details_of(state, card);
    const std::optional<hub_art::MapArt> art = art_of(ctx, card);
    spawn_hub_panel(parent, rect, arena_style_colour(art ? art->style : 255));
    const bool narrow = ctx.grid.narrow;
    if (narrow) {
        // The thumbnail takes 74 px, from left + 5 to left + 79. The text column then starts at
        // left + 85, because inner.left is moved by another 80, which leaves a 6 px gap. Changing
        // one of these numbers means changing the others.
        ui::Node at =
            absolute({rect.left + 5.0f, rect.top + 5.0f, rect.left + 79.0f, rect.bottom - 5.0f});
        parent.spawn(at, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
            spawn_map_thumb(c, ctx, art, true, 74.0f, rect.height() - 10.0f);
        });
    }
    Rect inner{rect.left + 5.0f, rect.top + 5.0f, rect.right - 5.0f, rect.bottom - 5.0f};
    if (narrow) inner.left += 80.0f;
    const float width = inner.width();
    ui::Node content = absolute(inner);
    content.flex_direction = ui::FlexDirection::Column;
    content.row_gap = ui::Val::px(3.0f);
    // Content that is too tall is cut at the panel's inner edge and not drawn over its
    // surroundings. This column does not scroll.
    content.overflow = ui::Overflow::clip();
    parent.spawn(content, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        const std::string author = "@" + card.autor;
        spawn_title_block(c, ctx, card.nome, std::string_view(author), width);
        if (!narrow) {
            std::optional<Badge> badge;
            if (card.destaque)
                badge = Badge{std::string(maps(ctx, MapsText::Featured)), palette::amber()};
            spawn_detail_preview(c, ctx, art ? art->style : 255, rect, SELECTED_PREVIEW_MARGIN,
                                 std::nullopt, art, badge);
        }
        spawn_map_stats_row(c, ctx, card, width);
        // Nothing is written while the details are absent; the "no description" text appears only
        // once they are held and the description is empty. Otherwise every map would briefly claim
        // to have none.
        if (!narrow && detail != nullptr) {
            // One line, so that the buttons below always stay in the panel.
            if (detail->descricao.empty())
                spawn_hub_text(c, ctx, maps(ctx, MapsText::NoDescription), palette::muted(), 6.0f);
            else
                spawn_hub_text(c, ctx,
                               description_line(detail->descricao, width,
                                                inputs::hub_size(ctx.grid.touch, 6.0f)),
                               LinearColor::srgb(0.82f, 0.79f, 0.88f), 6.0f);
        }
        // A card of an unknown kind still shows the Play button, but with no action, so it is
        // drawn disabled and cannot be pressed. Opening its page stays possible.
        const bool playable = kind_of_tipo(card.tipo) != KIND_UNKNOWN;
        spawn_hub_button(c, ctx, ICON_PLAY, maps(ctx, MapsText::Play), ctx.grid.button_h, width, 2,
                         playable ? community_act(CC::PlayCard, index) : no_action(),
                         LinearColor::white());
        spawn_hub_button(c, ctx, 255, maps(ctx, MapsText::OpenPage), ctx.grid.button_h, width, 0,
                         community_act(CC::OpenCard, index), palette::light());
    });
}

}  // namespace

// below_sort_row is the height at which the free space starts; explore_areas splits that space
// into the list and the detail panel. The fade and the detail panel are spawned after the list's
// callback, so they appear whatever state the list is in.
void build_explore_tab(ChildCommands& parent, const HubContext& ctx, float below_sort_row) {
    const GridMetrics& m = ctx.grid;
    const community::CommunityState& state = community_of(ctx);
    const ExploreAreas areas = explore_areas(m, below_sort_row);
    const Rect& list = areas.list;
    spawn_hub_panel(parent, list, std::nullopt);
    ui::Node scroll = absolute(list);
    scroll.flex_direction = ui::FlexDirection::Column;
    scroll.padding = ui::UiRect::all(ui::Val::px(3.0f));
    scroll.row_gap = ui::Val::px(4.0f);
    scroll.overflow = ui::Overflow::scroll_y();
    // The offset comes from the context, so a rebuilt list opens where it was scrolled to and does
    // not jump to the top.
    parent.spawn(scroll, ui::ScrollPosition{ctx.scroll, 0.0f}, inputs::HubDragScroll{})
        .with_children([&](ChildCommands& c) {
            // With no cards, each page state writes its own message and returns from this callback
            // only, skipping the grid and the paging footer. NotLoaded counts as loading, so the
            // first build does not claim that there are no maps.
            if (state.cards.empty()) {
                switch (state.page_status.state) {
                    case community::PageState::NotLoaded:
                    case community::PageState::Loading:
                        spawn_hub_text(c, ctx, maps(ctx, MapsText::HubLoading), palette::muted(),
                                       6.5f, list.width() - 6.0f);
                        return;
                    case community::PageState::Failed:
                        spawn_hub_text(c, ctx, state.page_status.failure, palette::failure(), 6.5f,
                                       list.width() - 6.0f);
                        // Offered only when the list is empty. If cards are already shown, a
                        // failure is just written below them.
                        spawn_hub_button(c, ctx, 255, maps(ctx, MapsText::TryAgain), m.button_h,
                                         90.0f, 0, community_act(CC::Reload), palette::light());
                        return;
                    case community::PageState::Loaded:
                        spawn_hub_text(c, ctx, maps(ctx, MapsText::NoMapsHere), palette::muted(),
                                       6.5f, list.width() - 6.0f);
                        return;
                }
            }
            ui::Node grid;
            grid.flex_direction = ui::FlexDirection::Row;
            grid.flex_wrap = ui::FlexWrap::Wrap;
            grid.column_gap = ui::Val::px(m.gap);
            grid.row_gap = ui::Val::px(m.gap + 2.0f);
            c.spawn(grid, ui::Pickable::ignore()).with_children([&](ChildCommands& g) {
                // The action carries the card's position in state.cards, the same index that
                // state.selected holds, so the highlight and the press refer to one numbering.
                for (size_t i = 0; i < state.cards.size(); ++i)
                    spawn_map_card(g, ctx, state.cards[i], i == state.selected, m.card_w, m.card_h,
                                   m.thumb_h, community_act(CC::SelectOrOpenCard, i));
            });
            spawn_paging_footer(c, ctx);
            // Reached only when there are cards: a failed page load keeps the cards already held
            // and adds its reason after the footer.
            if (state.page_status.is(community::PageState::Failed))
                spawn_hub_text(c, ctx, state.page_status.failure, palette::failure(), 6.0f,
                               list.width() - 6.0f);
        });
    spawn_list_fade(parent, list);
    spawn_selected_map(parent, ctx, areas.detail);
}

// Requires state.opened to be set, since it is dereferenced at once; build_map_browser checks it
// before calling. After the loading and failure case, a narrow grid gets one scrolling column and
// a wide one gets two fixed panels, both made from the same header, rating, facts and action
// parts.
void build_map_page(ChildCommands& parent, const HubContext& ctx) {
    const GridMetrics& m = ctx.grid;
    const community::CommunityState& state = community_of(ctx);
    const community::OpenedMap& opened = *state.opened;
    const Rect area{m.content_left, m.content_top, m.content_left + m.content_w, m.content_bottom};
    // Both conditions are needed. Details held while the status is not Loaded are not drawn, and a
    // Loaded status without details shows the loading text, so the code below can dereference
    // opened.detail.
    if (!opened.detail || !opened.status.is(community::PageState::Loaded)) {
        ui::Node centre = absolute(area);
        centre.justify_content = ui::JustifyContent::Center;
        centre.align_items = ui::AlignItems::Center;
        parent.spawn(centre, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
            if (opened.status.is(community::PageState::Failed))
                spawn_hub_text(c, ctx, opened.status.failure, palette::failure(), 7.0f,
                               area.width());
            else
                spawn_hub_text(c, ctx, maps(ctx, MapsText::HubLoading), palette::muted(), 7.0f);
        });
        return;
    }
    const api::LevelDetail& map = *opened.detail;
    const std::optional<hub_art::MapArt> art = art_of(ctx, map.card);
    const uint8_t style = art ? art->style : 255;
    // Keeps its default value when the map has no art, so the preview frame is still drawn, with
    // style 255.
    PreviewShown shown;
    if (art) shown = *art;
    if (m.narrow) {
        spawn_hub_panel(parent, area, arena_style_colour(style));
        // The 10 px are the scroll node's 5 px padding on both sides, so each part fits the
        // visible width exactly.
        const float width = area.width() - 10.0f;
        ui::Node scroll = absolute(area);
        scroll.flex_direction = ui::FlexDirection::Column;
        scroll.padding = ui::UiRect::all(ui::Val::px(5.0f));
        scroll.row_gap = ui::Val::px(4.0f);
        scroll.overflow = ui::Overflow::scroll_y();
        parent
            .spawn(scroll, ui::ScrollPosition{ctx.scroll, 0.0f}, inputs::HubDragScroll{},
                   hub_nav::NavScope{})
            .with_children([&](ChildCommands& c) {
                spawn_map_header(c, ctx, map, width);
                // The preview may be up to 152 px wide here, 10 more than on the wide page, but
                // never wider than the column.
                spawn_preview_frame(c, ctx, style, shown, std::nullopt,
                                    std::min(width, PAGE_PREVIEW_W + 10.0f), PAGE_PREVIEW_H);
                spawn_rating_line(c, ctx, map, width);
                spawn_map_facts(c, ctx, map, width);
                spawn_map_actions(c, ctx, map, width);
            });
        return;
    }
    // The left panel takes 52 percent of the content, at most 290 px, rounded down to a whole
    // pixel. A content width of 410 gives 213.2 and so 213; at 600 the share would be 312 and the
    // cap gives 290. The right panel gets the rest after a 6 px gap.
    const float left_w = std::floor(std::min(0.52f * m.content_w, 290.0f));
    const Rect left{area.left, area.top, area.left + left_w, area.bottom};
    const Rect right{left.right + 6.0f, area.top, area.right, area.bottom};
    // This node draws nothing. It puts both panels into a single navigation scope, and because it
    // starts at 0, 0 and spans the window, the window coordinates in left and right still hold for
    // its children.
    auto page = parent.spawn(absolute({0.0f, 0.0f, m.window_w, m.window_h}), ui::Pickable::ignore(),
                             hub_nav::NavScope{});
    page.with_children([&](ChildCommands& p) {
        spawn_hub_panel(p, left, arena_style_colour(style));
        ui::Node lcol = absolute(left);
        lcol.flex_direction = ui::FlexDirection::Column;
        lcol.padding = ui::UiRect::all(ui::Val::px(5.0f));
        lcol.row_gap = ui::Val::px(4.0f);
        p.spawn(lcol, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
            spawn_hub_text(c, ctx, maps(ctx, MapsText::MapCaption), palette::muted(), 6.0f);
            ui::Node row;
            row.flex_direction = ui::FlexDirection::Row;
            row.column_gap = ui::Val::px(8.0f);
            c.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                spawn_preview_frame(r, ctx, style, shown, std::nullopt, PAGE_PREVIEW_W,
                                    PAGE_PREVIEW_H);
                // What remains beside the preview after 10 px of padding, the preview's 142 px and
                // the 8 px row gap. A left panel of 290 px leaves 130 px.
                const float side = left_w - 10.0f - PAGE_PREVIEW_W - 8.0f;
                ui::Node features = column(side, 2.0f);
                // Matching the preview's height gives the filler below some space to take up,
                // which brings the button level with the preview's lower edge.
                features.height = ui::Val::px(PAGE_PREVIEW_H);
                r.spawn(features, ui::Pickable::ignore()).with_children([&](ChildCommands& f) {
                    if (map.card.tipo == "br")
                        spawn_hub_text(f, ctx, maps(ctx, MapsText::BrSlotsNote), palette::muted(),
                                       5.5f, side);
                    // Stays null unless the card has a body, both the thumbnail store and the
                    // known maps are present, and the body matches a registered map.
                    // map_page_features is called either way, so it has to accept null.
                    const dunavrel_core::CustomMap* registered = nullptr;
                    if (map.card.corpo && ctx.thumbs != nullptr && ctx.known_maps != nullptr)
                        if (const auto id =
                                hub_art::find_registered_map(*ctx.thumbs, *map.card.corpo))
                            registered = ctx.known_maps->find(*id);
                    for (const FeatureLine& line : map_page_features(ctx.lang, registered)) {
                        ui::Node entry;
                        entry.flex_direction = ui::FlexDirection::Row;
                        entry.align_items = ui::AlignItems::Center;
                        entry.column_gap = ui::Val::px(3.0f);
                        f.spawn(entry, ui::Pickable::ignore()).with_children([&](ChildCommands& e) {
                            ui::Node icon;
                            icon.width = ui::Val::px(16.0f);
                            icon.height = ui::Val::px(16.0f);
                            e.spawn(icon, inputs::atlas_image(ctx.assets, line.sprite),
                                    ui::Pickable::ignore());
                            // The name wraps in what the 16 px icon and the 3 px gap leave: 111 px
                            // of a 130 px column.
                            spawn_hub_text(e, ctx, line.name, palette::light(), 5.5f, side - 19.0f);
                        });
                    }
                    // Takes all the spare height, pushing the button to the bottom however many
                    // features are listed.
                    ui::Node filler;
                    filler.flex_grow = 1.0f;
                    f.spawn(filler, ui::Pickable::ignore());
                    // The closer look needs the map's body. Without one the button stays in place
                    // but is disabled, so the layout does not shift.
                    const bool body = map.card.corpo.has_value();
                    spawn_hub_button(f, ctx, ICON_LOOK, maps(ctx, MapsText::LookCloser), m.button_h,
                                     side, 0, body ? community_act(CC::ViewInEditor) : no_action(),
                                     palette::light());
                });
            });
            spawn_map_facts(c, ctx, map, left_w - 10.0f);
        });
        spawn_hub_panel(p, right, arena_style_colour(style));
        ui::Node rcol = absolute(right);
        rcol.flex_direction = ui::FlexDirection::Column;
        rcol.padding = ui::UiRect::all(ui::Val::px(5.0f));
        rcol.row_gap = ui::Val::px(5.0f);
        const float inner = right.width() - 10.0f;
        p.spawn(rcol, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
            // The header is given 14 px less than the rating and the actions below it, which use
            // the panel's full inner width.
            spawn_map_header(c, ctx, map, inner - 14.0f);
            spawn_rating_line(c, ctx, map, inner);
            spawn_map_actions(c, ctx, map, inner);
        });
    });
}

// Builds the whole screen from the context: the top bar, then either the opened map's page or the
// tabs with their content, then the toast, the dialogs and the key hints. The toast and dialogs
// are outside that choice, so they can appear over a tab as well as over a map's page.
void build_map_browser(ChildCommands& root, const HubContext& ctx) {
    const GridMetrics& m = ctx.grid;
    // Without an editor there is no stored tab, so tab 1 is used; the toast is skipped for the
    // same reason.
    const uint8_t tab = ctx.editor != nullptr ? ctx.editor->hub_tab : 1;
    const community::CommunityState& state = community_of(ctx);
    spawn_top_bar(root, ctx);
    // An opened map takes precedence over the tab. The tab number is left untouched, so closing
    // the page brings back the tab that was chosen.
    if (state.opened) {
        build_map_page(root, ctx);
    } else {
        spawn_tabs(root, ctx, tab);
        if (tab == 0) {
            spawn_explore_header(root, ctx);
            // spawn_sort_row both draws the row and returns the height where it ends, so the
            // list's position follows from the row. A return value of 80 starts the list area at
            // 84.
            build_explore_tab(root, ctx, spawn_sort_row(root, ctx) + 4.0f);
        } else if (tab == 1) {
            build_my_maps(root, ctx);
        } else {
            build_create_tab(root, ctx);
        }
    }
    if (ctx.editor != nullptr && ctx.editor->toast) {
        inputs::hub_center_message(root, ctx.grid.touch, ctx.assets,
                                   {m.content_left, m.content_w, m.content_bottom, m.window_h},
                                   ctx.editor->toast->text, palette::amber());
    }
    // Must stay above the early return below, or layouts that show no key hints would lose their
    // dialogs as well.
    spawn_hub_dialogs(root, ctx);
    if (!hub_key_hints_shown(m)) return;
    ui::Node bar;
    bar.position_type = ui::PositionType::Absolute;
    bar.left = ui::Val::px(0.0f);
    bar.right = ui::Val::px(0.0f);
    bar.bottom = ui::Val::px(4.0f);
    bar.justify_content = ui::JustifyContent::Center;
    // The outer bar spans the window only to centre its child. The inner row carries the
    // background, so the dark strip is just as wide as the hints.
    root.spawn(bar, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        ui::Node row;
        row.flex_direction = ui::FlexDirection::Row;
        row.align_items = ui::AlignItems::Center;
        row.column_gap = ui::Val::px(8.0f);
        row.padding = ui::UiRect::axes(ui::Val::px(8.0f), ui::Val::px(3.0f));
        b.spawn(row, ui::BackgroundColor{LinearColor::srgb_u8(14, 19, 32, 218)},
                ui::Pickable::ignore())
            .with_children([&](ChildCommands& r) {
                // Draws the key caps in the order given, followed by one label. It holds r by
                // reference, so it may be used only inside this callback.
                const auto hint = [&](std::initializer_list<std::string_view> keys, MapsText text) {
                    ui::Node h;
                    h.flex_direction = ui::FlexDirection::Row;
                    h.align_items = ui::AlignItems::Center;
                    h.column_gap = ui::Val::px(2.0f);
                    r.spawn(h, ui::Pickable::ignore()).with_children([&](ChildCommands& k) {
                        for (const std::string_view key : keys) spawn_key_cap(k, ctx, key);
                        spawn_hub_text(k, ctx, maps(ctx, text), palette::light(), 5.5f);
                    });
                };
                hint({"^", "v", "<", ">"}, MapsText::HintSelect);
                // The tab hint is dropped while a dialog is open; the select, confirm and back
                // hints remain.
                if (!hub_modal_open(ctx)) {
                    if (ctx.gamepad)
                        hint({"LB", "RB"}, MapsText::SwitchTab);
                    else
                        hint({"Q", "E"}, MapsText::SwitchTab);
                }
                hint({ctx.gamepad ? "A" : "Enter"}, MapsText::HintConfirm);
                hint({back_key(ctx)}, MapsText::HintBack);
            });
    });
}

}  // namespace dunavrel_client::editor::hub
