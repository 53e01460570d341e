// The Explore tab's filter panel: its header with the count of matching maps, the filter rows in
// two columns (type, mode, difficulty, minimum stars, people or slots; tags and tricks), the
// not-played-yet chip and the Clear and Done buttons; and the rows' chips.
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
namespace {

// Builds the filter panel from the browse filter and the page state, both only read.
// spawn_filter_panel lays out the header, two columns and the buttons, and filter_sections decides
// which rows the chosen type gets. Each row's chips come from a fill function that lights a chip
// by comparing it with the filter and gives it the command that changes that filter. A choice is
// therefore sent as soon as its chip is pressed, not when the panel is closed.
constexpr uint8_t ICON_DONE = 31;
// The chips' value that stands for "any".
constexpr uint8_t ANY = 99;
constexpr float CHIP_TEXT = 6.0f;
constexpr float COLUMN_GAP = 10.0f;
// People and slots share one filter field and one command, so the type filter alone decides what a
// stored number means.
constexpr std::array<uint8_t, 4> PEOPLE = {1, 2, 3, 4};
constexpr std::array<uint8_t, 4> SLOTS = {8, 16, 24, 32};
// The filter stores these as 1 to 4, one more than the position here.
constexpr std::array<MapsText, 4> DIFFICULTIES = {MapsText::RateEasy, MapsText::RateMedium,
                                                  MapsText::RateHard, MapsText::RateVeryHard};

// Returns a reference, so the empty filter used without a community state is static; a local one
// would be gone before the caller read it.
const community::BrowseFilter& filter_of(const HubContext& ctx) {
    static const community::BrowseFilter none;
    return ctx.community != nullptr ? ctx.community->filter : none;
}

// False while the filter is unset, so none of the specific chips is lit when Any is.
bool holds(const std::optional<std::string>& value, std::string_view key) {
    return value && *value == key;
}

// Both arguments must give the same T, which is why callers convert first, with int32_t{level} or
// std::string(key).
template <class T>
bool listed(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

ui::Node filter_column(float width, float gap) {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Column;
    n.row_gap = ui::Val::px(gap);
    n.width = ui::Val::px(width);
    // Keeps the column at its computed width, on which the wrapping of the chips depends, instead
    // of letting the flex layout squeeze it.
    n.flex_shrink = 0.0f;
    return n;
}

}  // namespace

// `size` applies to the caption only; the filler chooses the size of its own chips, so callers
// pass the same value to both to make them match.
void spawn_filter_row(ChildCommands& parent, const HubContext& ctx, std::string_view caption,
                      const std::function<void(ChildCommands&)>& filler, float size) {
    ui::Node block;
    block.flex_direction = ui::FlexDirection::Column;
    block.row_gap = ui::Val::px(2.0f);
    parent.spawn(block, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        spawn_hub_text(b, ctx, caption, palette::muted(), size);
        ui::Node row;
        row.flex_direction = ui::FlexDirection::Row;
        row.flex_wrap = ui::FlexWrap::Wrap;
        row.align_items = ui::AlignItems::Center;
        row.column_gap = ui::Val::px(3.0f);
        row.row_gap = ui::Val::px(3.0f);
        b.spawn(row, ui::Pickable::ignore()).with_children(filler);
    });
}

// A single choice: Any sends 99 and is lit while no type is set. The others send their index,
// while the filter holds the key text, so KINDS, KIND_KEYS and kind_colour must keep the same
// order.
void fill_type_chips(ChildCommands& row, const HubContext& ctx, float size) {
    const community::BrowseFilter& f = filter_of(ctx);
    spawn_hub_chip(row, ctx, maps(ctx, MapsText::Any), community_act(CC::SetKind, ANY),
                   !f.kind.has_value(), palette::amber(), size);
    constexpr std::array<MapsText, 3> KINDS = {MapsText::KindArena, MapsText::KindChallenge,
                                               MapsText::KindBattleRoyale};
    for (uint8_t k = 0; k < KINDS.size(); ++k)
        spawn_hub_chip(row, ctx, maps(ctx, KINDS[k]), community_act(CC::SetKind, k),
                       holds(f.kind, community::KIND_KEYS[k]), kind_colour(k), size);
}

void fill_mode_chips(ChildCommands& row, const HubContext& ctx, float size) {
    const community::BrowseFilter& f = filter_of(ctx);
    spawn_hub_chip(row, ctx, maps(ctx, MapsText::Any), community_act(CC::SetMode, ANY),
                   !f.mode.has_value(), palette::amber(), size);
    // One number picks the mode's name, key, colour and command value, so these have to agree on
    // the order of the modes.
    for (uint8_t mode = 0; mode < 4; ++mode)
        spawn_hub_chip(row, ctx, hub_mode_name(ctx.lang, mode), community_act(CC::SetMode, mode),
                       holds(f.mode, community::MODE_KEYS[mode]), inputs::mode_colour(mode), size);
}

void fill_difficulty_chips(ChildCommands& row, const HubContext& ctx, float size) {
    const community::BrowseFilter& f = filter_of(ctx);
    // Levels count from 1: level 1 shows DIFFICULTIES[0], Easy. The chips toggle entries of a
    // list, so several can be lit, and an empty list lights none; no Any chip is needed.
    for (uint8_t level = 1; level <= DIFFICULTIES.size(); ++level)
        spawn_hub_chip(row, ctx, maps(ctx, DIFFICULTIES[level - 1]),
                       community_act(CC::ToggleDifficulty, 0, level),
                       listed(f.difficulty, int32_t{level}), palette::amber(), size);
}

void fill_min_star_chips(ChildCommands& row, const HubContext& ctx, float size) {
    const community::BrowseFilter& f = filter_of(ctx);
    // Only the chosen minimum is lit: with 3 set, "3+" is lit and "1+" and "2+" are not.
    for (uint8_t stars = 1; stars <= 5; ++stars)
        spawn_hub_chip(row, ctx, fmt::format("{}+", stars),
                       community_act(CC::ChooseStars, 0, stars), f.stars == int32_t{stars},
                       palette::amber(), size);
}

// Serves the people row and the slots row alike, since both compare with `slots` and send
// ChooseSlots; only the values passed in differ.
void fill_count_chips(ChildCommands& row, const HubContext& ctx, std::span<const uint8_t> values,
                      float size) {
    const community::BrowseFilter& f = filter_of(ctx);
    for (const uint8_t value : values)
        spawn_hub_chip(row, ctx, fmt::format("{}", value), community_act(CC::ChooseSlots, 0, value),
                       f.slots == int32_t{value}, palette::amber(), size);
}

void fill_tag_chips(ChildCommands& row, const HubContext& ctx, float size) {
    const community::BrowseFilter& f = filter_of(ctx);
    // With no type set the empty key is passed. The command carries the tag's index while the
    // filter lists its key, so each chip needs both.
    for (const uint8_t index : inputs::map_tags_of_kind(f.kind.value_or(""))) {
        const std::string_view key = inputs::map_tag_key(index);
        spawn_hub_chip(row, ctx, inputs::rating_tag_text(ctx.lang, key),
                       community_act(CC::ToggleTag, index), listed(f.tags, std::string(key)),
                       palette::amber(), size);
    }
}

// Trick i takes its name from official map i + 1, so the first trick shows the name of map 1.
// TRICK_KEYS must keep the order of those maps.
void fill_trick_chips(ChildCommands& row, const HubContext& ctx, float size) {
    const community::BrowseFilter& f = filter_of(ctx);
    // The tricks are named after the arenas that bring them, Paiol first.
    for (uint8_t i = 0; i < community::TRICK_KEYS.size(); ++i)
        spawn_hub_chip(row, ctx, inputs::official_map_name(ctx.lang, static_cast<uint8_t>(i + 1)),
                       community_act(CC::ToggleTrick, i),
                       listed(f.tricks, std::string(community::TRICK_KEYS[i])), palette::amber(),
                       size);
    // Symmetric is a flag of its own, not an entry in the tricks list, but its chip sits in this
    // row and is hidden along with it.
    spawn_hub_chip(row, ctx, maps(ctx, MapsText::SymmetricOnly), community_act(CC::ToggleSymmetric),
                   f.symmetric, palette::amber(), size);
}

void spawn_filter_panel(ChildCommands& root, const HubContext& ctx) {
    const GridMetrics& m = ctx.grid;
    const community::CommunityState* state = ctx.community;
    const community::BrowseFilter& f = filter_of(ctx);
    const bool signed_in = state != nullptr && state->signed_in;
    const ModalSpacing spacing = modal_spacing(m);
    // A wide window 640 across gets 520, which at a padding of 9 leaves 502 inside and two columns
    // of floor((502 - 10) / 2) = 246. On narrow windows the width follows the content and one
    // column takes the whole inside.
    const float width = std::floor(std::min(m.narrow ? m.content_w : 520.0f, m.window_w - 10.0f));
    const float inner = width - 2.0f * spacing.padding;
    const float column_w = m.narrow ? inner : std::floor((inner - COLUMN_GAP) / 2.0f);
    const FilterSections shown = filter_sections(f);
    // Used only to decide whether Clear has an action; the number in the header is that of the
    // matching maps.
    const uint32_t count = active_filter_count(f);
    auto panel = spawn_modal_panel(root, ctx, width);
    panel.with_children([&](ChildCommands& p) {
        ui::Node title;
        title.flex_direction = ui::FlexDirection::Row;
        title.align_items = ui::AlignItems::Center;
        title.column_gap = ui::Val::px(3.0f);
        p.spawn(title, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
            spawn_hub_icon(t, ctx, ICON_FILTER, palette::amber(), 9.0f);
            spawn_hub_text(t, ctx, maps(ctx, MapsText::Filters), LinearColor::white(), 9.0f);
        });
        // While a page is loading the text replaces the total, so no count is shown that may not
        // fit the filter just changed. Without a community state the count reads 0.
        const bool loading =
            state != nullptr && state->page_status.is(community::PageState::Loading);
        spawn_hub_text(p, ctx,
                       loading ? std::string(maps(ctx, MapsText::HubLoading))
                               : fmt::format("{} {}", state != nullptr ? state->total : 0,
                                             maps(ctx, MapsText::MapsWord)),
                       palette::muted(), 6.0f);

        ui::Node area;
        area.flex_direction = m.narrow ? ui::FlexDirection::Column : ui::FlexDirection::Row;
        area.column_gap = ui::Val::px(COLUMN_GAP);
        area.row_gap = ui::Val::px(spacing.gap);
        area.width = ui::Val::px(inner);
        // At most the window's height less 70, but never limited below 80: a window 400 high
        // allows 330, one 120 high still allows 80.
        area.max_height = ui::Val::px(std::max(m.window_h - 70.0f, 80.0f));
        // Lets the area give up height when the panel reaches its own limit; the rows then scroll,
        // while the header and buttons around them stay in view.
        area.flex_shrink = 1.0f;
        area.overflow = ui::Overflow::scroll_y();
        // Starts at the context's scroll offset, not at the top, so a panel built again after a
        // chip press keeps its place.
        auto holder = p.spawn(area, ui::ScrollPosition{ctx.scroll, 0.0f}, inputs::HubDragScroll{});
        holder.with_children([&](ChildCommands& a) {
            a.spawn(filter_column(column_w, spacing.gap), ui::Pickable::ignore())
                .with_children([&](ChildCommands& c) {
                    // Takes any fill function with the common (row, context, size) signature. The
                    // count row needs its values as well, so it is written out below.
                    const auto row = [&](MapsText caption, auto fill) {
                        spawn_filter_row(
                            c, ctx, maps(ctx, caption),
                            [&](ChildCommands& r) { fill(r, ctx, CHIP_TEXT); }, CHIP_TEXT);
                    };
                    row(MapsText::FilterType, &fill_type_chips);
                    // With Challenge chosen, for instance, this row is left out and the people row
                    // appears further down.
                    if (shown.mode) row(MapsText::FilterMode, &fill_mode_chips);
                    row(MapsText::FilterDifficulty, &fill_difficulty_chips);
                    row(MapsText::MinimumStars, &fill_min_star_chips);
                    // The caption and the values test `people` separately, and both prefer it over
                    // `slots`, so the two tests must stay alike.
                    if (shown.people || shown.slots)
                        spawn_filter_row(
                            c, ctx,
                            maps(ctx,
                                 shown.people ? MapsText::FilterPeople : MapsText::FilterSlots),
                            [&](ChildCommands& r) {
                                // Both arrays have the same type, four uint8_t, which lets the
                                // conditional pick one directly and pass it on as a span; a
                                // different length in one would not compile.
                                fill_count_chips(r, ctx, shown.people ? PEOPLE : SLOTS, CHIP_TEXT);
                            },
                            CHIP_TEXT);
                });
            // Stands beside the first column in a wide window and below it in a narrow one,
            // following the area's direction.
            a.spawn(filter_column(column_w, spacing.gap), ui::Pickable::ignore())
                .with_children([&](ChildCommands& c) {
                    spawn_filter_row(
                        c, ctx, maps(ctx, MapsText::FilterTags),
                        [&](ChildCommands& r) { fill_tag_chips(r, ctx, CHIP_TEXT); }, CHIP_TEXT);
                    if (shown.tricks)
                        spawn_filter_row(
                            c, ctx, maps(ctx, MapsText::FilterTricks),
                            [&](ChildCommands& r) { fill_trick_chips(r, ctx, CHIP_TEXT); },
                            CHIP_TEXT);
                });
        });

        ui::Node unplayed;
        unplayed.flex_direction = ui::FlexDirection::Row;
        // Signed out, the chip has no action and is never lit, even if `unplayed` is still set in
        // the filter; the note below it tells the player why.
        p.spawn(unplayed, ui::Pickable::ignore()).with_children([&](ChildCommands& u) {
            spawn_hub_chip(u, ctx, maps(ctx, MapsText::NotPlayedYet),
                           signed_in ? community_act(CC::ToggleUnplayed) : no_action(),
                           signed_in && f.unplayed, palette::amber(), CHIP_TEXT);
        });
        if (!signed_in)
            spawn_hub_text(p, ctx, maps(ctx, MapsText::FiltersNeedAccount), palette::muted(), 5.5f,
                           inner);

        // The 4 is the gap between the two buttons. An inside width of 301 gives floor(148.5) =
        // 148 each, so both and the gap take 300 and fit.
        const float button_w = m.narrow ? std::floor((inner - 4.0f) / 2.0f) : 90.0f;
        ui::Node buttons;
        buttons.flex_direction = ui::FlexDirection::Row;
        buttons.column_gap = ui::Val::px(4.0f);
        p.spawn(buttons, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
            // Without an active filter the button gets an inert action and is drawn disabled. A
            // search text alone does not enable it, because the count ignores search and sort.
            spawn_hub_button(b, ctx, ICON_CLOSE, maps(ctx, MapsText::Clear), m.button_h, button_w,
                             0, count > 0 ? community_act(CC::ClearFilters) : no_action(),
                             palette::light());
            // Done applies nothing, as the chips have already sent their commands. It flips
            // `filters_open`, which is set whenever spawn_hub_dialogs shows this panel, and so
            // closes it.
            spawn_hub_button(b, ctx, ICON_DONE, maps(ctx, MapsText::Done), m.button_h, button_w, 2,
                             community_act(CC::ToggleFilters), LinearColor::white());
        });
    });
}

}  // namespace dunavrel_client::editor::hub
