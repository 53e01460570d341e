// The Explore tab's query: the filters counted and the sections they show, the header row with
// the search field and the Filters button, the sort tabs with the period chips and the room kept
// for them above the list, and the paging footer under it.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/hub/look.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "fmt/format.h"

namespace dunavrel_client::editor::hub {

// Draws the controls that shape an Explore search and reports how much room they take. The spawn
// functions read the community state and attach actions to the controls; they do not change the
// state themselves. Layout is worked out before anything is spawned: text widths are estimated
// from character counts, sort_row_height turns them into wrapped lines, and spawn_sort_row returns
// its bottom edge for whatever comes below. Labels are matched to the community keys by position,
// so the two sets must keep the same order.
const std::array<texts::MapsText, 6> SORT_LABELS = {
    texts::MapsText::SortTrending, texts::MapsText::SortMostPlayed, texts::MapsText::SortTopRated,
    texts::MapsText::SortNew,      texts::MapsText::SortFeatured,   texts::MapsText::SortFriends};
// Runs parallel to community::PERIOD_KEYS: the same index picks the label, marks the active chip
// and travels in SetPeriod.
const std::array<texts::MapsText, 3> PERIOD_LABELS = {
    texts::MapsText::PeriodWeek, texts::MapsText::PeriodMonth, texts::MapsText::PeriodAllTime};

namespace {

constexpr float SORT_TEXT = 6.0f;
constexpr float CHIP_GAP = 3.0f;
// The divider takes 1 px plus a 2 px margin on both sides, and one chip gap adds 3, which makes 8.
// The estimate leaves a pixel to spare.
constexpr float DIVIDER_ESTIMATE = 9.0f;
// The order whose list is counted over a period.
constexpr size_t MOST_PLAYED = 1;

bool most_played(std::string_view order) {
    return order == community::ORDER_KEYS[MOST_PLAYED];
}

// Guesses a chip's width before it exists, taking 0.55 of the text size for a character and 15 px
// for the rest of the chip. At a size of 6, an 8-character label comes to 26.4 + 15 = 41.4 px.
float chip_estimate(const GridMetrics& m, std::string_view label) {
    return static_cast<float>(inputs::char_count(label)) * inputs::hub_size(m.touch, SORT_TEXT) *
               0.55f +
           15.0f;
}

bool editing_search(const HubContext& ctx) {
    return ctx.text_edit != nullptr && ctx.text_edit->kind == menu::TextFieldKind::CommunitySearch;
}

void spawn_search_field(ChildCommands& row, const HubContext& ctx, float height) {
    const community::CommunityState& state = community_of(ctx);
    const bool editing = editing_search(ctx);
    ui::Node node;
    node.flex_grow = 1.0f;
    node.flex_shrink = 1.0f;
    // A zero minimum lets the field shrink below the width of its text; the clip further down cuts
    // off what no longer fits. Without both, a long search could push the buttons out of the
    // header.
    node.min_width = ui::Val::px(0.0f);
    node.height = ui::Val::px(height);
    node.flex_direction = ui::FlexDirection::Row;
    node.align_items = ui::AlignItems::Center;
    node.column_gap = ui::Val::px(3.0f);
    node.padding = ui::UiRect::axes(ui::Val::px(4.0f), ui::Val::px(0.0f));
    node.overflow = ui::Overflow::clip();
    if (editing) node.border = ui::UiRect::all(ui::Val::px(1.0f));
    auto field = row.spawn(node);
    if (editing) field.insert(ui::BorderColor::all(palette::amber()));
    field.with_children([&](ChildCommands& f) {
        // The frame goes in before the icon and the text, as the backing they sit on.
        assets::AtlasIconNode frame =
            inputs::atlas_icon_node(ctx.assets, FRAME_CHIP, LinearColor::white(), 3.0f);
        f.spawn(frame.node, frame.z_index, frame.pickable, std::move(frame.image));
        spawn_hub_icon(f, ctx, ICON_SEARCH, palette::muted(), 7.0f);
        // While typing, the field shows the edit buffer with an underscore as caret. state.search
        // holds the search already in force and is shown again once editing ends.
        if (editing) {
            spawn_hub_text(f, ctx, ctx.text_edit->text, LinearColor::white(), 6.0f);
            spawn_hub_text(f, ctx, "_", palette::amber(), 6.0f);
        } else if (!state.search.empty()) {
            spawn_hub_text(f, ctx, state.search, palette::light(), 6.0f);
        } else {
            spawn_hub_text(f, ctx, maps(ctx, MapsText::SearchPlaceholder), palette::muted(), 6.0f);
        }
    });
    // The action sits on the whole field, whether it shows a placeholder, a search or text being
    // typed.
    attach_hub_action(field, community_act(CC::EditSearch));
}

}  // namespace

// A criterion counts once however many values it holds: a kind, two tags and the unplayed switch
// make 3. The sort order, the period and the search text are left out, so they do not add to the
// number on the Filters button.
uint32_t active_filter_count(const community::BrowseFilter& f) {
    const bool set[] = {f.mode.has_value(),  f.kind.has_value(),  !f.difficulty.empty(),
                        !f.tags.empty(),     !f.tricks.empty(),   f.symmetric,
                        f.slots.has_value(), f.stars.has_value(), f.unplayed};
    return static_cast<uint32_t>(std::ranges::count(set, true));
}

// The chosen kind decides which sections apply. No kind behaves like the first key and shows mode
// and tricks; the second key shows people, the third slots. Any other kind leaves all four off.
FilterSections filter_sections(const community::BrowseFilter& filter) {
    FilterSections shown;
    const std::string_view kind = filter.kind ? std::string_view(*filter.kind) : "";
    shown.mode = kind.empty() || kind == community::KIND_KEYS[0];
    shown.tricks = shown.mode;
    shown.people = kind == community::KIND_KEYS[1];
    shown.slots = kind == community::KIND_KEYS[2];
    return shown;
}

// A zero count drops the brackets. The header sizes its button from this finished label, so the
// number is part of the measured width.
std::string filters_label(texts::Language lang, uint32_t count) {
    const std::string_view word = inputs::maps(lang, MapsText::Filters);
    if (count == 0) return std::string(word);
    return fmt::format("{} ({})", word, count);
}

// The language supplies the words but not their order: 20 shown of 57 is written with 20 after the
// first word and 57 after the second.
std::string showing_text(texts::Language lang, size_t shown, uint64_t total) {
    return fmt::format("{} {} {} {} {}", inputs::maps(lang, MapsText::Showing), shown,
                       inputs::maps(lang, MapsText::Of), total,
                       inputs::maps(lang, MapsText::MapsWord));
}

// Must add up the same chips that spawn_sort_row spawns, or the reserved height will not match the
// row. The language matters because its labels set the widths, and the order because it can bring
// in the period chips.
float sort_row_height(const GridMetrics& m, texts::Language lang, std::string_view order,
                      float row_width) {
    float sum = 0.0f;
    for (const MapsText label : SORT_LABELS) sum += chip_estimate(m, inputs::maps(lang, label));
    if (most_played(order)) {
        sum += DIVIDER_ESTIMATE;
        for (const MapsText label : PERIOD_LABELS)
            sum += chip_estimate(m, inputs::maps(lang, label));
    }
    // Rounds up to whole lines, with at least one, and the inner limit avoids dividing by zero.
    // Chips adding up to 320 px in a 250 px row need 2 lines, so with 14 px chips the height is 2
    // * 14 + 3 = 31.
    const float lines = std::max(1.0f, std::ceil(sum / std::max(row_width, 1.0f)));
    return lines * m.chip_h + (lines - 1.0f) * CHIP_GAP;
}

Rect explore_header_rect(const GridMetrics& m) {
    if (m.narrow)
        return {m.content_left, m.content_top, m.content_left + m.list_w, m.content_top + m.chip_h};
    // On wide screens the header sits at the right of the window's top 28 px. It leaves 140 px of
    // the window free, within limits: a 350 px window gives 210, a 500 px one stops at 280, and a
    // 200 px one still gets 140.
    const float width = std::clamp(m.window_w - 140.0f, 140.0f, 280.0f);
    const float height = m.touch ? 22.0f : 18.0f;
    // Centres the header in those 28 px: a height of 18 starts at 5, the touch height of 22 at 3.
    const float top = std::floor((28.0f - height) / 2.0f);
    const float right = m.window_w - 5.0f;
    return {right - width, top, right, top + height};
}

// In the narrow layout the header takes up the first line of the content, so the sort chips start
// 4 px under it. In the wide one it lies outside the content and they start at the top.
float sort_row_top(const GridMetrics& m) {
    return m.narrow ? explore_header_rect(m).bottom + 4.0f : m.content_top;
}

void spawn_explore_header(ChildCommands& root, const HubContext& ctx) {
    const community::CommunityState& state = community_of(ctx);
    const Rect rect = explore_header_rect(ctx.grid);
    const float height = rect.height();
    const uint32_t count = active_filter_count(state.filter);
    ui::Node row = absolute(rect);
    row.flex_direction = ui::FlexDirection::Row;
    row.align_items = ui::AlignItems::Center;
    row.column_gap = ui::Val::px(3.0f);
    root.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        spawn_search_field(r, ctx, height);
        // The clear button appears with a search in force and is square, its width being the row's
        // height. The field beside it shrinks to make room.
        if (!state.search.empty())
            spawn_hub_button(r, ctx, ICON_CLOSE, "", height, height, 0,
                             community_act(CC::ClearSearch), palette::light());
        const std::string label = filters_label(ctx.lang, count);
        // The same estimate as for the chips, at the button's own text size and with 20 px for its
        // icon and edges, rounded up to whole pixels.
        const float width = std::ceil(static_cast<float>(inputs::char_count(label)) *
                                          inputs::hub_size(ctx.grid.touch, 6.5f) * 0.55f +
                                      20.0f);
        // The search field gives way; the button keeps its width.
        ui::Node keep;
        keep.flex_shrink = 0.0f;
        r.spawn(keep, ui::Pickable::ignore()).with_children([&](ChildCommands& k) {
            spawn_hub_button(k, ctx, ICON_FILTER, label, height, width,
                             count > 0 || state.filters_open ? 1 : 0,
                             community_act(CC::ToggleFilters),
                             count > 0 ? LinearColor::white() : palette::light());
        });
    });
}

float spawn_sort_row(ChildCommands& root, const HubContext& ctx) {
    const GridMetrics& m = ctx.grid;
    const community::CommunityState& state = community_of(ctx);
    const std::string& order = state.filter.order;
    const float top = sort_row_top(m);
    // The estimate must get the same width the row is given below, otherwise the chips would wrap
    // at another point than the one counted.
    const float height = sort_row_height(m, ctx.lang, order, m.list_w);
    ui::Node row = absolute({m.content_left, top, m.content_left + m.list_w, top + height});
    row.flex_direction = ui::FlexDirection::Row;
    row.flex_wrap = ui::FlexWrap::Wrap;
    row.align_items = ui::AlignItems::Center;
    // Packs the lines at the top. If the estimate reserved a line too many, the spare height stays
    // below the chips instead of spreading them apart.
    row.align_content = ui::AlignContent::Start;
    row.column_gap = ui::Val::px(CHIP_GAP);
    row.row_gap = ui::Val::px(CHIP_GAP);
    root.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        for (size_t i = 0; i < SORT_LABELS.size(); ++i) {
            // Sorting by friends needs an account. Signed out, the chip is still drawn but has no
            // action.
            const bool friends = community::ORDER_KEYS[i] == "dos_amigos";
            const EditorAction action =
                friends && !state.signed_in ? no_action() : community_act(CC::SetOrder, i);
            spawn_hub_chip(r, ctx, maps(ctx, SORT_LABELS[i]), action,
                           order == community::ORDER_KEYS[i], palette::amber(), SORT_TEXT);
        }
        // Ends the lambda, not the function: the other orders have no period to choose, and the
        // height is still returned.
        if (!most_played(order)) return;
        ui::Node divider;
        divider.width = ui::Val::px(1.0f);
        divider.height = ui::Val::px(m.chip_h - 4.0f);
        divider.margin = ui::UiRect::axes(ui::Val::px(2.0f), ui::Val::px(0.0f));
        r.spawn(divider, ui::BackgroundColor{with_alpha(palette::amber(), 0.35f)},
                ui::Pickable::ignore());
        for (size_t i = 0; i < PERIOD_LABELS.size(); ++i)
            spawn_hub_chip(r, ctx, maps(ctx, PERIOD_LABELS[i]), community_act(CC::SetPeriod, i),
                           state.filter.period == community::PERIOD_KEYS[i], palette::amber(),
                           SORT_TEXT);
    });
    // The row's estimated bottom edge, not a measured one.
    return top + height;
}

// Without cards there is nothing to count, so the footer stays out altogether. On the last page
// the count remains and the button goes: page 1 of 3 offers more, page 3 of 3 does not.
void spawn_paging_footer(ChildCommands& parent, const HubContext& ctx) {
    const community::CommunityState& state = community_of(ctx);
    if (state.cards.empty()) return;
    spawn_hub_text(parent, ctx, showing_text(ctx.lang, state.cards.size(), state.total),
                   palette::muted(), 6.0f);
    if (state.page >= state.pages) return;
    // While a page is on its way the button changes its label and loses its action, so a second
    // press cannot ask for another page.
    const bool loading = state.page_status.is(community::PageState::Loading);
    spawn_hub_button(parent, ctx, 255,
                     maps(ctx, loading ? MapsText::HubLoading : MapsText::ShowMore),
                     ctx.grid.button_h, 80.0f, 0,
                     loading ? no_action() : community_act(CC::NextPage), palette::light());
}

}  // namespace dunavrel_client::editor::hub
