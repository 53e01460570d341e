// The My maps tab: the player's drafts and published maps in two groups on a card grid, and the
// selected one's detail panel with its picture and actions.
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
#include "core/src/maps/custom/read.hpp"
#include "fmt/format.h"

namespace dunavrel_client::editor::hub {
namespace {

using ImageHandle = dunavrel_engine::render::Handle<dunavrel_engine::render::Image>;

// Builds a scrolling list of drafts and published maps beside a detail panel for one entry.
// build_my_maps settles the layout and which entry is shown, then hands the cards and the panel to
// the spawn functions. An entry is a kind and an id: kind 0 carries a draft's id, kind 1 a
// position in state.my_maps, and the cards, the highlight and the detail panel must agree on this.
// Pictures are looked up by a map's text or card in what ctx.thumbs holds, and a failed lookup
// leaves the entry on show without its art.
constexpr uint8_t ICON_OPEN = 34;
constexpr float SIDE_THUMB_W = 74.0f;

// The fixed width makes the cards wrap after the number of columns that card_w was worked out for.
// Rows stand 2 px further apart than columns.
ui::Node grid_node(float width, float gap) {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Row;
    n.flex_wrap = ui::FlexWrap::Wrap;
    n.width = ui::Val::px(width);
    n.column_gap = ui::Val::px(gap);
    n.row_gap = ui::Val::px(gap + 2.0f);
    return n;
}

// A body that does not parse yields KIND_UNKNOWN, so its draft still gets a card and a chip.
uint8_t draft_kind(const std::expected<dunavrel_core::CustomMapDoc, dunavrel_core::MapIssue>& doc) {
    return doc ? static_cast<uint8_t>(doc->kind) : KIND_UNKNOWN;
}

// The span borrows ctx.drafts->list, so it must not outlive that list or a change to it. With no
// drafts resource the tab sees an empty list and shows its first-draft prompt.
std::span<const Draft> drafts_of(const HubContext& ctx) {
    return ctx.drafts != nullptr ? std::span<const Draft>(ctx.drafts->list)
                                 : std::span<const Draft>{};
}

std::optional<hub_art::MapArt> art_of_text(const HubContext& ctx, std::string_view text) {
    return ctx.thumbs != nullptr ? hub_art::find_map_art_of_text(*ctx.thumbs, text) : std::nullopt;
}

// The registered map of a text the hub prepared, and its rendered thumbnail.
std::optional<ImageHandle> thumbnail_of(const HubContext& ctx, std::string_view text) {
    // The lookup runs from text to id to image, and it needs all three sources. Callers read an
    // empty result as "no rendered picture" and fall back to the drawn art.
    if (ctx.thumbs == nullptr || ctx.map_thumbs == nullptr || ctx.known_maps == nullptr)
        return std::nullopt;
    const auto id = hub_art::find_registered_map(*ctx.thumbs, text);
    // An id found for the text is not enough: the map must also be in known_maps, which the image
    // call below takes along with the id.
    if (!id || ctx.known_maps->find(*id) == nullptr) return std::nullopt;
    return inputs::custom_thumb_image(*ctx.map_thumbs, *id, *ctx.known_maps);
}

// The body is parsed here for the kind chip, while the picture comes from a separate lookup of the
// same text. Either can fail without affecting the other.
void spawn_draft_card(ChildCommands& grid, const HubContext& ctx, const Draft& draft, bool selected,
                      float width) {
    ui::Node frame;
    frame.width = ui::Val::px(width);
    // Draft cards stand 9 px lower than the published ones, which take card_h in full.
    frame.height = ui::Val::px(ctx.grid.card_h - 9.0f);
    frame.flex_direction = ui::FlexDirection::Column;
    frame.padding = ui::UiRect::all(ui::Val::px(4.0f));
    frame.row_gap = ui::Val::px(1.0f);
    // Kind 0 and the draft's id are the same pair that build_my_maps compares with the shown
    // entry, so picking the card is what later highlights it.
    auto card = spawn_check_toggle(grid, ctx, frame, selected,
                                   act(ActionCode::PickHubEntry, 0, 0, draft.id));
    // Focusing a card selects it, and a selected card stands raised: that is its focus mark.
    card.insert(hub_nav::NoRing{});
    const auto doc = dunavrel_core::read_custom_map(draft.body);
    const std::optional<hub_art::MapArt> art = art_of_text(ctx, draft.body);
    // The 4 px padding on both sides comes off the width: a 97 px card leaves 89 px for the
    // picture and the name.
    const float inner = width - 8.0f;
    card.with_children([&](ChildCommands& c) {
        ui::Node holder;
        holder.width = ui::Val::px(inner);
        holder.height = ui::Val::px(ctx.grid.thumb_h);
        // Without this the column could squeeze the picture when the name and date need more
        // height than the card has left.
        holder.flex_shrink = 0.0f;
        c.spawn(holder, ui::Pickable::ignore()).with_children([&](ChildCommands& h) {
            spawn_map_thumb(h, ctx, art, selected, inner, ctx.grid.thumb_h);
            spawn_kind_chip(h, ctx, draft_kind(doc), true);
        });
        spawn_hub_text(c, ctx, draft.name, LinearColor::white(), 6.5f, inner);
        spawn_hub_text(c, ctx, hub_date_text(static_cast<int64_t>(draft.saved)), palette::muted(),
                       5.5f);
    });
}

// The detail panel's text column: beside the side thumbnail on narrow screens.
struct DetailColumn {
    Rect rect;
    float width = 0.0f;
};

// The text is inset 5 px on all sides. A narrow layout also gives up 80 px on the left for the
// side picture and its gap, so a 300 px panel leaves a 210 px column instead of 290.
DetailColumn detail_column(const HubContext& ctx, const Rect& panel) {
    DetailColumn col;
    col.rect = {panel.left + 5.0f, panel.top + 5.0f, panel.right - 5.0f, panel.bottom - 5.0f};
    if (ctx.grid.narrow) col.rect.left += SIDE_THUMB_W + 6.0f;
    col.width = col.rect.width();
    return col;
}

void spawn_side_thumb(ChildCommands& parent, const HubContext& ctx, const Rect& panel,
                      const std::optional<hub_art::MapArt>& art) {
    if (!ctx.grid.narrow) return;
    // The picture ends 79 px from the panel's left edge and the text column starts at 85, which
    // leaves the 6 px gap. Change these offsets together with detail_column.
    ui::Node at = absolute({panel.left + 5.0f, panel.top + 5.0f, panel.left + 5.0f + SIDE_THUMB_W,
                            panel.bottom - 5.0f});
    parent.spawn(at, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        spawn_map_thumb(c, ctx, art, true, SIDE_THUMB_W, panel.height() - 10.0f);
    });
}

// Lays buttons two to a line. The fill callback receives the row and the width to give a button,
// and a third button wraps onto the next line.
void spawn_button_pair_row(ChildCommands& parent, float width,
                           const std::function<void(ChildCommands&, float)>& fill) {
    ui::Node row;
    row.flex_direction = ui::FlexDirection::Row;
    row.flex_wrap = ui::FlexWrap::Wrap;
    row.column_gap = ui::Val::px(3.0f);
    row.row_gap = ui::Val::px(3.0f);
    row.width = ui::Val::px(width);
    parent.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        // Rounding down keeps a pair within the line: a 200 px row gives 98 px buttons, and 98 + 3
        // + 98 = 199. Rounded up to 99 they would need 201 and wrap one by one.
        fill(r, std::floor((width - 3.0f) / 2.0f));
    });
}

// The index must lie inside my_maps, as it is used directly. build_my_maps takes it from
// shown_my_maps_entry, which is given the list's size.
void spawn_published_detail(ChildCommands& parent, const HubContext& ctx, const Rect& panel,
                            size_t index) {
    const api::MyLevel& mine = community_of(ctx).my_maps[index];
    const api::LevelCard& card = mine.card;
    const std::optional<hub_art::MapArt> art =
        ctx.thumbs != nullptr ? hub_art::find_map_art_of_card(*ctx.thumbs, card) : std::nullopt;
    // 255 stands for "no art found" and goes to the panel colour and the preview in place of a
    // style.
    const uint8_t style = art ? art->style : 255;
    spawn_hub_panel(parent, panel, arena_style_colour(style));
    spawn_side_thumb(parent, ctx, panel, art);
    const DetailColumn col = detail_column(ctx, panel);
    ui::Node content = absolute(col.rect);
    content.flex_direction = ui::FlexDirection::Column;
    content.row_gap = ui::Val::px(3.0f);
    parent.spawn(content, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        spawn_title_block(c, ctx, card.nome, std::string_view(card.codigo), col.width);
        std::optional<Badge> badge;
        // A hidden map stays in its owner's list and is marked as under review.
        if (mine.estado == "hidden")
            badge = Badge{std::string(maps(ctx, MapsText::UnderReview)), palette::warning()};
        // The map's text is optional on a card, so the rendered picture is looked up just when the
        // text came with it.
        const auto thumb = card.corpo ? thumbnail_of(ctx, *card.corpo) : std::nullopt;
        // The wide layout puts the large preview, with its badge, inside the column. The narrow
        // one has already placed its picture at the side.
        if (!ctx.grid.narrow) spawn_detail_preview(c, ctx, style, panel, 98.0f, thumb, art, badge);
        spawn_map_stats_row(c, ctx, card, col.width);
        std::string line = fmt::format("{} {}", card.partidas, maps(ctx, MapsText::Matches));
        // Reports are appended when there is at least one, so a map with none shows its match
        // count alone.
        if (mine.denuncias > 0)
            line += fmt::format(" · {} {}", mine.denuncias, maps(ctx, MapsText::Reports));
        spawn_hub_text(c, ctx, line, palette::muted(), 6.0f, col.width);
        spawn_button_pair_row(c, col.width, [&](ChildCommands& r, float w) {
            // Both actions carry the position in my_maps, not the map's code, so they refer to the
            // list as it stood when the panel was built.
            spawn_hub_button(r, ctx, ICON_PLAY, maps(ctx, MapsText::Play), ctx.grid.button_h, w, 2,
                             community_act(CC::PlayMyMap, index), LinearColor::white());
            spawn_hub_button(r, ctx, 255, maps(ctx, MapsText::OpenPage), ctx.grid.button_h, w, 0,
                             community_act(CC::OpenMyMap, index), palette::light());
        });
    });
}

// Two separate checks steer this panel: whether the body parses decides the size text and the Play
// action, and whether the text has a registered map decides the badge.
void spawn_draft_detail(ChildCommands& parent, const HubContext& ctx, const Rect& panel,
                        const Draft& draft) {
    const auto doc = dunavrel_core::read_custom_map(draft.body);
    const std::optional<hub_art::MapArt> art = art_of_text(ctx, draft.body);
    const uint8_t style = art ? art->style : 255;
    spawn_hub_panel(parent, panel, arena_style_colour(style));
    spawn_side_thumb(parent, ctx, panel, art);
    const DetailColumn col = detail_column(ctx, panel);
    // Looks for a map registered under exactly this text. The parse above does not settle it,
    // since a readable document may still have no registered map.
    const bool builds =
        ctx.thumbs != nullptr && hub_art::find_registered_map(*ctx.thumbs, draft.body).has_value();
    ui::Node content = absolute(col.rect);
    content.flex_direction = ui::FlexDirection::Column;
    content.row_gap = ui::Val::px(3.0f);
    parent.spawn(content, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        spawn_title_block(c, ctx, draft.name, std::nullopt, col.width);
        std::optional<Badge> badge;
        if (!builds) badge = Badge{std::string(maps(ctx, MapsText::HasErrors)), palette::warning()};
        if (!ctx.grid.narrow)
            spawn_detail_preview(c, ctx, style, panel, 86.0f, thumbnail_of(ctx, draft.body), art,
                                 badge);
        ui::Node row;
        row.flex_direction = ui::FlexDirection::Row;
        row.flex_wrap = ui::FlexWrap::Wrap;
        row.align_items = ui::AlignItems::Center;
        row.column_gap = ui::Val::px(4.0f);
        c.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
            spawn_kind_chip(r, ctx, draft_kind(doc), false);
            // The size needs a parsed document with a positive width, otherwise the row goes from
            // the kind chip straight to the date.
            if (doc && doc->width > 0)
                spawn_hub_text(r, ctx, fmt::format("{}×{}", doc->width, doc->height),
                               palette::muted(), 6.0f);
            spawn_hub_text(r, ctx, hub_date_text(static_cast<int64_t>(draft.saved)),
                           palette::muted(), 6.0f);
        });
        // The description is left out on narrow screens, where the text column has already lost 80
        // px to the side picture.
        if (!draft.desc.empty() && !ctx.grid.narrow)
            spawn_hub_text(c, ctx, draft.desc, LinearColor::srgb_u8(209, 201, 224), 6.0f,
                           col.width);
        spawn_button_pair_row(c, col.width, [&](ChildCommands& r, float w) {
            // An unreadable draft keeps its Play button but with no action behind it. Opening,
            // duplicating and deleting need just the id, so they stay available for such a draft.
            spawn_hub_button(r, ctx, ICON_PLAY, maps(ctx, MapsText::Play), ctx.grid.button_h, w, 2,
                             doc ? community_act(CC::PlayDraft, draft.id) : no_action(),
                             LinearColor::white());
            // The draft actions pass the id as the third argument, while PickHubEntry puts the
            // entry's kind there and the id fourth. Mixing the two forms up would address the
            // wrong entry.
            spawn_hub_button(r, ctx, ICON_OPEN, maps(ctx, MapsText::OpenDraft), ctx.grid.button_h,
                             w, 0, act(ActionCode::OpenDraft, 0, draft.id), palette::light());
            spawn_hub_button(r, ctx, ICON_COPY, maps(ctx, MapsText::DuplicateDraft),
                             ctx.grid.button_h, w, 0, act(ActionCode::DuplicateDraft, 0, draft.id),
                             palette::light());
            spawn_hub_button(r, ctx, ICON_DELETE, maps(ctx, MapsText::DeleteDraft),
                             ctx.grid.button_h, w, 0, act(ActionCode::AskDeleteDraft, 0, draft.id),
                             palette::warning());
        });
    });
}

// Imitates a gradient with three 3 px strips that grow fainter upwards. For a list ending at 200
// they start at 197, 194 and 191 with opacity 0.85, 0.55 and 0.25.
void spawn_list_fade(ChildCommands& parent, const Rect& list) {
    const float bottom = list.bottom - 3.0f;
    const std::pair<float, float> strips[] = {
        {bottom, 0.85f}, {bottom - 3.0f, 0.55f}, {bottom - 6.0f, 0.25f}};
    for (const auto& [top, alpha] : strips)
        parent.spawn(absolute({list.left, top, list.right, top + 3.0f}),
                     ui::BackgroundColor{with_alpha(palette::panel(), alpha)},
                     ui::Pickable::ignore(), ui::ZIndex{3});
}

}  // namespace

void spawn_detail_preview(ChildCommands& parent, const HubContext& ctx, uint8_t style,
                          const Rect& rect, float bottom_margin,
                          std::optional<ImageHandle> thumbnail,
                          const std::optional<hub_art::MapArt>& art,
                          const std::optional<Badge>& badge) {
    // The fit is told whether a rendered picture exists, because its answer settles both the size
    // and which picture is used.
    const PreviewFit fit =
        detail_preview_fit(rect, bottom_margin, ctx.grid.touch, thumbnail.has_value());
    PreviewShown shown;
    // Dereferencing the thumbnail relies on the fit choosing it just when it was told there is
    // one. The drawn art comes next, and with neither the frame is given an empty picture.
    if (fit.thumbnail)
        shown = *thumbnail;
    else if (art)
        shown = *art;
    spawn_preview_frame(parent, ctx, style, shown, badge, fit.width, fit.height);
}

// The list is spawned first, then the fade over it, then the detail panel. The early returns
// inside the list's lambda end just the list, so the fade and the detail are still built for a
// signed-out player or after a failed load.
void build_my_maps(ChildCommands& parent, const HubContext& ctx) {
    const GridMetrics& m = ctx.grid;
    const community::CommunityState& state = community_of(ctx);
    const std::span<const Draft> drafts = drafts_of(ctx);
    const ExploreAreas areas = my_maps_areas(m, m.content_top);
    // Resolves the stored selection against what the lists hold now. From here on the code uses
    // this result, not editor->selected, so the highlighted card and the detail panel cannot
    // disagree.
    const std::optional<HubEntry> shown = shown_my_maps_entry(
        ctx.editor != nullptr ? ctx.editor->selected : std::nullopt, drafts, state.my_maps.size());
    const Rect& list = areas.list;
    // These 6 px are the scroll node's 3 px padding on both sides; change the two together.
    const float width = list.width() - 6.0f;
    const auto n = static_cast<float>(m.columns);
    // Takes the gaps off before dividing, and rounds down so that a full row fits. With 300 px, 3
    // columns and a gap of 4, (300 - 8) / 3 gives 97, and 3 * 97 + 8 = 299. The column count must
    // be at least 1.
    const float card_w = std::floor((width - (n - 1.0f) * m.gap) / n);
    spawn_hub_panel(parent, list, std::nullopt);
    ui::Node scroll = absolute(list);
    scroll.flex_direction = ui::FlexDirection::Column;
    scroll.padding = ui::UiRect::all(ui::Val::px(3.0f));
    scroll.row_gap = ui::Val::px(4.0f);
    scroll.overflow = ui::Overflow::scroll_y();
    // The node starts at the offset kept in the context, so rebuilding the tab does not throw the
    // list back to its top.
    parent.spawn(scroll, ui::ScrollPosition{ctx.scroll, 0.0f}, inputs::HubDragScroll{})
        .with_children([&](ChildCommands& c) {
            spawn_hub_text(c, ctx,
                           fmt::format("{} ({})", maps(ctx, MapsText::Drafts), drafts.size()),
                           palette::light(), 7.0f);
            // The warning does not replace the list: drafts that are in memory still follow it.
            if (ctx.drafts_file_broken)
                spawn_hub_text(c, ctx, maps(ctx, MapsText::DraftsFileBroken), palette::warning(),
                               6.0f, width);
            if (drafts.empty()) {
                spawn_hub_text(c, ctx, maps(ctx, MapsText::NoDraftsYet), palette::light(), 6.5f,
                               width);
                // Leads to hub tab 2, where default_focus_keys starts on the kind of a new map.
                // The button takes half the width up to 120 px: 100 in a 200 px list, 120 in a 300
                // px one.
                spawn_hub_button(c, ctx, ICON_CREATE, maps(ctx, MapsText::MakeFirstOne), m.button_h,
                                 std::min(width / 2.0f, 120.0f), 2, act(ActionCode::SetHubTab, 2),
                                 LinearColor::white());
            } else {
                c.spawn(grid_node(width, m.gap), ui::Pickable::ignore())
                    .with_children([&](ChildCommands& g) {
                        for (const Draft& d : drafts)
                            spawn_draft_card(g, ctx, d, shown == HubEntry{0, d.id}, card_w);
                    });
            }
            std::string header(maps(ctx, MapsText::Published));
            // The count waits for a signed-in player with at least one map, so the heading does
            // not claim "(0)" while the list is still loading.
            if (state.signed_in && !state.my_maps.empty())
                header += fmt::format(" ({})", state.my_maps.size());
            spawn_hub_text(c, ctx, header, palette::light(), 7.0f);
            if (!state.signed_in) {
                spawn_hub_text(c, ctx, maps(ctx, MapsText::SignInToPublish), palette::light(), 6.5f,
                               width);
                spawn_hub_button(c, ctx, 255, maps(ctx, MapsText::SignIn), m.button_h, 90.0f, 2,
                                 community_act(CC::GoToSignIn), LinearColor::white());
                return;
            }
            const community::PageStatus& status = state.my_maps_status;
            // Failure is tested before the list's contents, so after a failed load the message and
            // the retry button stand in place of cards that may still be in my_maps.
            if (status.is(community::PageState::Failed)) {
                spawn_hub_text(c, ctx, status.failure, palette::warning(), 6.5f, width);
                spawn_hub_button(c, ctx, 255, maps(ctx, MapsText::TryAgain), m.button_h, 90.0f, 0,
                                 community_act(CC::Reload), palette::light());
                return;
            }
            if (state.my_maps.empty()) {
                // An empty list means "none published" just after a completed load. In the other
                // states that reach this point it reads as still loading.
                if (status.is(community::PageState::Loaded))
                    spawn_hub_text(c, ctx, maps(ctx, MapsText::NoPublishedMaps), palette::light(),
                                   6.5f, width);
                else
                    spawn_hub_text(c, ctx, maps(ctx, MapsText::HubLoading), palette::muted(), 6.5f,
                                   width);
                return;
            }
            c.spawn(grid_node(width, m.gap), ui::Pickable::ignore())
                .with_children([&](ChildCommands& g) {
                    // The position serves as the entry's id, in the comparison and in the action
                    // alike. If my_maps is reordered, the same id points at another map.
                    for (size_t i = 0; i < state.my_maps.size(); ++i)
                        spawn_map_card(g, ctx, state.my_maps[i].card, shown == HubEntry{1, i},
                                       card_w, m.card_h, m.thumb_h,
                                       act(ActionCode::PickHubEntry, 0, 1, i));
                });
        });
    spawn_list_fade(parent, list);
    if (!shown) {
        show_pick_map_hint(parent, ctx, areas.detail);
    } else if (shown->kind == 1) {
        spawn_published_detail(parent, ctx, areas.detail, shown->id);
    } else {
        // The entry holds an id, so the draft is searched for in the list. If none matches, the
        // detail area stays empty.
        for (const Draft& d : drafts)
            if (d.id == shown->id) spawn_draft_detail(parent, ctx, areas.detail, d);
    }
}

}  // namespace dunavrel_client::editor::hub
