// The trophy road screen: the header (peak, league badge, progress bar, the season's line or
// the sign-in prompt, the ready chip, the crate button) and the track, a scrolling list in a
// narrow window or a strip between two arrows, each milestone with its chip, the segments
// filling towards it and its card.
#include <fmt/format.h>

#include "client/src/online/trophy_road/inputs.hpp"
#include "client/src/online/trophy_road/parts.hpp"
#include "client/src/online/trophy_road/trophy_road.hpp"

namespace dunavrel_client::trophy_road {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::World;
using texts::ProgressText;

// Builds the whole trophy road screen from one RoadInputs, reading that value and changing no game
// state while it builds. build_trophy_road_screen lays out a column, puts spawn_header in it, then
// picks the list or the strip by in.compact. Both tracks walk the milestones in the same way:
// milestone_fills gives the two segments beside the chip, and card_spec gathers what the card
// needs. The menu rows in the inputs tie widgets to the menu: first_row finds the row that stands
// for a widget and row_focused decides its highlight. The scroll offset also comes from the
// inputs, so a rebuilt screen keeps its place.
constexpr float FULL_BAR_TROPHIES = 1600.0f;
constexpr float TOP_BAR_ROOM = 30.0f;  // the dispatcher's top bar over the screen
constexpr float FOOTER_ROOM = 18.0f;   // and its footer of key hints

// Channels run from 0 to 255 with alpha last, so the 130 of BAR_BORDER is about half opaque (130 /
// 255 = 0.51).
LinearColor u8(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return LinearColor::srgb_u8(r, g, b, a);
}
const LinearColor TEXT_WHITE = u8(236, 242, 252, 255);
const LinearColor BAR_BORDER = u8(226, 174, 62, 130);
const LinearColor DARK = u8(18, 25, 44, 255);
const LinearColor CHIP_BROWN = u8(54, 42, 12, 230);
const LinearColor TRACK_BORDER = u8(226, 174, 62, 60);
const LinearColor TRACK_FILL = u8(12, 17, 30, 190);
const LinearColor LINE_DIM = u8(100, 120, 160, 120);
const LinearColor SEASON_BLUE = u8(116, 214, 255, 255);
const LinearColor RACE_VIOLET = u8(196, 124, 255, 255);
const LinearColor TIER_BRONZE = u8(216, 158, 92, 255);
const LinearColor TIER_SILVER = u8(168, 198, 232, 255);
// Alpha 0, for segments that must keep their place in the layout without being seen.
const LinearColor NONE = LinearColor{0.0f, 0.0f, 0.0f, 0.0f};

// The accent of the chip, the segments and the connector depends on the scope alone; the card
// takes its colour from reward_colour_of instead.
LinearColor accent_of(const api::MilestoneView& m) {
    return m.scope == api::TrophyScope::Seasonal ? SEASON_BLUE : ui_kit::kit_gold();
}

// The order of the tests is the precedence: season, then race, then crate tier. An all-time race
// milestone that also gives a Wood crate comes out violet, and only without the race does Wood
// make it bronze.
LinearColor reward_colour_of(const api::MilestoneView& m) {
    if (m.scope == api::TrophyScope::Seasonal) return SEASON_BLUE;
    if (m.race) return RACE_VIOLET;
    // This has to come before the switch, which dereferences the optional tier.
    if (!m.crate_tier) return ui_kit::kit_gold();
    switch (*m.crate_tier) {
        case api::CrateTier::Wood:
            return TIER_BRONZE;
        case api::CrateTier::Iron:
            return TIER_SILVER;
        case api::CrateTier::Kovarn:
            return RACE_VIOLET;
        // A tier without a colour of its own gets the same gold as a milestone without a crate.
        default:
            return ui_kit::kit_gold();
    }
}

// Returns an index into in.rows, the same numbering as in.focus, and not the row's value. Without
// a value the kind alone has to match. With kind Milestone and value 3 it finds the row standing
// for milestones[3], wherever that row sits in the menu. If several rows match, the lowest index
// wins.
std::optional<uint64_t> first_row(const RoadInputs& in, menu::MenuRowKind kind,
                                  std::optional<uint64_t> value = std::nullopt) {
    for (uint64_t i = 0; i < in.rows.size(); ++i)
        if (in.rows[i].kind == kind && (!value || in.rows[i].value == *value)) return i;
    return std::nullopt;
}

// A widget without a menu row is never focused; testing row first also guards the dereference.
// With highlight off nothing counts as focused, even if the index matches.
bool row_focused(const RoadInputs& in, std::optional<uint64_t> row) {
    return row && in.focus == *row && in.highlight;
}

const assets::GameAssets& pages(const RoadInputs& in) {
    return assets::game_or_empty(in.assets);
}

// Returns a view, so a caller that needs an owned string copies it, as the season line does.
std::string_view word(const RoadInputs& in, ProgressText key) {
    return texts::progress_text(in.language, key);
}
float size(const RoadInputs& in, float s) {
    return ui_kit::scaled_text_size(s, in.touch);
}

void spawn_crate_button(ChildCommands& group, const RoadInputs& in,
                        const assets::GameAssets& game) {
    // The button may have no menu row. It is still drawn then, without focus, and gets its own
    // press handler below.
    const std::optional<uint64_t> row = first_row(in, menu::MenuRowKind::Crates);
    const bool focused = row_focused(in, row);
    ui::Node node = parts::centred(ui::Node{});
    node.height = ui::Val::px(21.0f);
    node.padding = {ui::Val::px(5.0f), ui::Val::px(6.0f), ui::Val::px(1.0f), ui::Val::px(3.0f)};
    node.column_gap = ui::Val::px(3.0f);
    // Focus enlarges the button through the transform, and the ring is added as a child further
    // down.
    const float scale = focused ? 1.05f : 1.0f;
    auto button = group.spawn(node, ui::Button{ui::ActivateOn::Press}, CrateButton{},
                              ui::UiTransform{{}, 0.0f, {scale, scale}});
    button.with_children([&](ChildCommands& inside) {
        assets::AtlasIconNode f =
            assets::atlas_icon_node(game, assets::HOME_CARD_FRAMES[1], LinearColor::white(), 4.0f);
        inside.spawn(f.node, f.z_index, f.pickable, std::move(f.image), inputs::Pulse{});
        parts::picture(inside, game, assets::MINE_CRATES[0], 12.0f, 12.0f);
        // A compact header shows the bare number. Otherwise the number goes into the translated
        // text, which is known only at run time and hence needs fmt::runtime; each translation
        // must be a valid format string for this one argument, or fmt throws.
        const std::string label =
            in.compact ? fmt::format("{}", in.crates)
                       : fmt::format(fmt::runtime(word(in, ProgressText::RoadCrates)), in.crates);
        parts::text(inside, game, label, LinearColor::white(), size(in, 6.8f),
                    ui_kit::display_shadow());
        if (focused) parts::focus_ring(inside, parts::CARD_RING);
    });
    if (row) {
        // With a row, the pointer is handed to the menu's own row handling under the same index
        // that focus uses.
        menu::observe_row_pointer(button, in.rows[*row], *row);
    } else {
        // This handler runs after the build has returned, so it captures nothing: a reference to
        // the inputs would dangle by then. Opening the screen needs the World, so it is queued as
        // a command.
        button.observe([](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
            ctx.commands().add([](World& w) { inputs::open_crate_screen(w); });
        });
    }
}

void spawn_header(ChildCommands& panel, const RoadInputs& in, const assets::GameAssets& game) {
    ui::Node row;
    row.width = ui::Val::percent(100.0f);
    // A minimum and not a fixed height, so the header can grow when the season or sign-in line
    // wraps.
    row.min_height = ui::Val::px(in.compact ? 46.0f : 40.0f);
    row.padding = {ui::Val::px(8.0f), ui::Val::px(8.0f), ui::Val::px(5.0f), ui::Val::px(5.0f)};
    row.column_gap = ui::Val::px(8.0f);
    // Keeps the header at its height when the panel is short; the track below gives way instead.
    row.flex_shrink = 0.0f;
    row.align_items = ui::AlignItems::Center;
    row.justify_content = ui::JustifyContent::SpaceBetween;
    panel.spawn(row).with_children([&](ChildCommands& header) {
        parts::frame(header, game, assets::HOME_CARD_FRAMES[0], LinearColor::white(), 5.0f);
        ui::Node left;
        // Lets the left group become narrower than its content, so long text cannot push the chip
        // and the crate button out of the row.
        left.min_width = ui::Val::px(0.0f);
        left.column_gap = ui::Val::px(6.0f);
        left.flex_grow = 1.0f;
        left.align_items = ui::AlignItems::Center;
        header.spawn(left, ui::Pickable::ignore()).with_children([&](ChildCommands& group) {
            const float badge = in.compact ? 22.0f : 26.0f;
            // The league is used directly as an index, so the builder of the inputs has to keep it
            // within 0 to 6.
            parts::picture(group, game, assets::LEAGUE_EMBLEMS[in.league], badge, badge);
            ui::Node column;
            column.flex_direction = ui::FlexDirection::Column;
            column.row_gap = ui::Val::px(2.0f);
            column.min_width = ui::Val::px(0.0f);
            column.flex_grow = 1.0f;
            group.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
                ui::Node title;
                title.column_gap = ui::Val::px(4.0f);
                title.align_items = ui::AlignItems::Center;
                col.spawn(title, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
                    parts::text(t, game, word(in, ProgressText::RoadTitle), TEXT_WHITE,
                                size(in, in.compact ? 6.5f : 7.5f), ui_kit::display_shadow());
                    parts::picture(t, game, assets::HOME_TROPHY[0], 10.0f, 10.0f);
                    parts::text(t, game, fmt::format("{}", in.view.all_time_peak),
                                ui_kit::kit_gold(), size(in, in.compact ? 8.0f : 9.2f),
                                ui_kit::display_shadow());
                });
                ui::Node bar;
                bar.width = ui::Val::percent(100.0f);
                bar.height = ui::Val::px(5.0f);
                // The bar follows the column's width, but stops growing at 230.
                bar.max_width = ui::Val::px(230.0f);
                bar.border = ui::UiRect::all(ui::Val::px(1.0f));
                // A peak of 400 gives 400 / 1600 = 0.25, a quarter of the bar. A peak of 2000
                // gives 1.25, which the clamp brings back to 1 so that the fill stays inside the
                // bar.
                const float fill = std::clamp(
                    static_cast<float>(in.view.all_time_peak) / FULL_BAR_TROPHIES, 0.0f, 1.0f);
                col.spawn(bar, ui::BackgroundColor{DARK}, ui::BorderColor::all(BAR_BORDER),
                          ui::Pickable::ignore())
                    .with_children([&](ChildCommands& b) {
                        ui::Node f;
                        f.height = ui::Val::percent(100.0f);
                        f.width = ui::Val::percent(fill * 100.0f);
                        b.spawn(f, ui::BackgroundColor{ui_kit::kit_gold()}, ui::Pickable::ignore());
                    });
                // Both branches have to be std::string for the conditional to have one type, hence
                // the explicit copy of the sign-in text. The season's peak is shown only while
                // signed in.
                const std::string line =
                    in.signed_in ? fmt::format(fmt::runtime(word(in, ProgressText::RoadSeasonLine)),
                                               in.view.season_peak)
                                 : std::string(word(in, ProgressText::RoadSignInLine));
                ui::Text text = ui_kit::line_text(line, ui_kit::muted_text(), size(in, 5.4f),
                                                  game.display_font);
                // The line may break between words, since the sign-in prompt or a translation can
                // be wider than the column.
                text.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
                col.spawn(ui::Node{}, std::move(text), ui::Pickable::ignore());
            });
        });
        ui::Node right;
        right.column_gap = ui::Val::px(5.0f);
        right.flex_shrink = 0.0f;
        right.align_items = ui::AlignItems::Center;
        header.spawn(right, ui::Pickable::ignore()).with_children([&](ChildCommands& group) {
            // The chip is left out when nothing is claimable, and in a compact header, where the
            // width goes to the title and the crate button.
            if (in.claimable != 0 && !in.compact) {
                ui::Node chip;
                chip.height = ui::Val::px(18.0f);
                chip.padding.left = chip.padding.right = ui::Val::px(6.0f);
                chip.border = ui::UiRect::all(ui::Val::px(1.0f));
                chip.align_items = ui::AlignItems::Center;
                group
                    .spawn(chip, ui::BackgroundColor{CHIP_BROWN},
                           ui::BorderColor::all(ui_kit::kit_gold()), ReadyChip{},
                           ui::Pickable::ignore())
                    .with_children([&](ChildCommands& c) {
                        parts::text(c, game,
                                    fmt::format(fmt::runtime(word(in, ProgressText::RoadReady)),
                                                in.claimable),
                                    ui_kit::kit_gold(), size(in, 6.2f), ui_kit::display_shadow());
                    });
            }
            // Unlike the ready chip, the crate button stays in the compact header.
            if (in.crates != 0) spawn_crate_button(group, in, game);
        });
    });
}

// The index i must be below the number of milestones. It has two uses, as the position in the view
// and as the value by which the milestone's menu row is found, so the menu rows have to number the
// milestones in the view's order.
CardSpec card_spec(const RoadInputs& in, size_t i, bool compact) {
    const api::MilestoneView& m = in.view.milestones[i];
    CardSpec spec;
    spec.language = in.language;
    spec.reward_colour = reward_colour_of(m);
    spec.signed_in = in.signed_in;
    // The pending flag has to be part of the test: claim_threshold is 0 by default, which alone
    // would match a milestone at 0 trophies.
    spec.claiming = in.claim_pending && in.claim_threshold == m.trophies;
    spec.compact = compact;
    spec.touch = in.touch;
    spec.row = first_row(in, menu::MenuRowKind::Milestone, i);
    // Needs spec.row, so it comes after the lookup.
    spec.focused = row_focused(in, spec.row);
    return spec;
}

// One segment of the rail or the chip row, filled `fill` of its length in the accent.
void segment(ChildCommands& parent, bool shown, std::optional<float> fill, bool vertical,
             const LinearColor& accent, bool bordered) {
    // A segment with shown false is still spawned, only transparent. It takes its share of the
    // free length, which keeps the first and the last chip centred between two equal segments.
    ui::Node node;
    if (vertical)
        node.width = ui::Val::px(5.0f);
    else
        node.height = ui::Val::px(5.0f);
    // The length is not set: the two segments of a milestone share equally what the chip leaves
    // free.
    node.flex_grow = 1.0f;
    if (shown && bordered) {
        node.border.top = ui::Val::px(0.5f);
        node.border.bottom = ui::Val::px(0.5f);
    }
    parent
        .spawn(node, ui::BackgroundColor{shown ? DARK : NONE},
               ui::BorderColor::all(shown && bordered ? LINE_DIM : NONE), ui::Pickable::ignore())
        .with_children([&](ChildCommands& seg) {
            // An absent fill and a fill of zero or less both leave the bare background, with no
            // child.
            if (!fill || *fill <= 0.0f) return;
            ui::Node f;
            if (vertical) {
                f.width = ui::Val::percent(100.0f);
                // The fill is a fraction from 0 to 1: 0.4 covers 40 percent of the length,
                // measured from the end nearest the previous milestone. It is not clamped here.
                f.height = ui::Val::percent(*fill * 100.0f);
            } else {
                f.height = ui::Val::percent(100.0f);
                f.width = ui::Val::percent(*fill * 100.0f);
            }
            seg.spawn(f, ui::BackgroundColor{accent}, ui::Pickable::ignore());
        });
}

void spawn_compact_track(ChildCommands& panel, const RoadInputs& in,
                         const assets::GameAssets& game) {
    ui::Node list;
    list.width = ui::Val::percent(100.0f);
    list.min_height = ui::Val::px(0.0f);
    list.padding = ui::UiRect::all(ui::Val::px(4.0f));
    list.border = ui::UiRect::all(ui::Val::px(1.0f));
    list.flex_grow = 1.0f;
    list.flex_direction = ui::FlexDirection::Column;
    // Only this list scrolls, so the header above stays in view. No gap is set between the rows,
    // so the rail segments of neighbouring rows meet in one line.
    list.overflow = ui::Overflow::scroll_y();
    const size_t n = in.view.milestones.size();
    panel
        .spawn(list, ui::BackgroundColor{TRACK_FILL}, ui::BorderColor::all(TRACK_BORDER),
               inputs::DragScroll{}, ui::ScrollPosition{in.scroll, 0.0f})
        .with_children([&](ChildCommands& rows) {
            for (size_t i = 0; i < n; ++i) {
                const api::MilestoneView& m = in.view.milestones[i];
                const LinearColor accent = accent_of(m);
                // Each milestone is measured by its own scope, so two neighbours of different
                // scopes are compared with different values.
                const Fills fills =
                    milestone_fills(in.view.milestones, i, scope_value(in.view, m.scope));
                ui::Node row;
                row.width = ui::Val::percent(100.0f);
                row.min_height = ui::Val::px(56.0f);
                row.column_gap = ui::Val::px(5.0f);
                // Without this the rows would be squeezed to fit the list instead of overflowing
                // it, and there would be less to scroll.
                row.flex_shrink = 0.0f;
                rows.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                    ui::Node rail;
                    rail.width = ui::Val::px(46.0f);
                    rail.flex_shrink = 0.0f;
                    rail.flex_direction = ui::FlexDirection::Column;
                    rail.align_items = ui::AlignItems::Center;
                    r.spawn(rail, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                        // The stretch between two milestones is drawn in two parts: the upper fill
                        // of one row and the lower fill of the next. The first milestone has
                        // nothing before it, so its segment is hidden and gets no fill.
                        segment(c, i > 0, i > 0 ? std::optional(fills.lower) : std::nullopt, true,
                                accent, false);
                        spawn_trophy_count_chip(c, game, m.trophies, m.reached, accent, true,
                                                in.touch);
                        segment(c, i + 1 < n, i + 1 < n ? std::optional(fills.upper) : std::nullopt,
                                true, accent, false);
                    });
                    ui::Node column;
                    column.min_width = ui::Val::px(0.0f);
                    // The space between cards is padding inside this column, since a gap between
                    // the rows would cut the rail.
                    column.padding.top = column.padding.bottom = ui::Val::px(3.0f);
                    column.flex_grow = 1.0f;
                    r.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                        spawn_milestone_card(c, game, m, card_spec(in, i, true));
                    });
                });
            }
        });
}

void spawn_wide_track(ChildCommands& panel, const RoadInputs& in, const assets::GameAssets& game) {
    ui::Node strip;
    strip.width = ui::Val::percent(100.0f);
    // Lets the strip be shorter than its content, so it takes only the height left under the
    // header.
    strip.min_height = ui::Val::px(0.0f);
    strip.column_gap = ui::Val::px(4.0f);
    strip.flex_grow = 1.0f;
    const size_t n = in.view.milestones.size();
    // The track stands between the two arrows. Their step of 208 is two milestone columns of 104,
    // negative for the arrow before the track and positive for the one after it.
    panel.spawn(strip, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
        (void)spawn_track_scroll_arrow(row, game, 270.0f, -208.0f);
        ui::Node track;
        track.height = ui::Val::percent(100.0f);
        track.min_width = ui::Val::px(0.0f);
        track.padding = {ui::Val::px(4.0f), ui::Val::px(4.0f), ui::Val::px(2.0f),
                         ui::Val::px(2.0f)};
        track.border = ui::UiRect::all(ui::Val::px(1.0f));
        track.flex_grow = 1.0f;
        track.align_items = ui::AlignItems::Center;
        // Scrolls sideways and clips vertically. The kept offset therefore goes into the second
        // field of ScrollPosition, where the vertical list uses the first.
        track.overflow = ui::Overflow{ui::OverflowAxis::Scroll, ui::OverflowAxis::Clip};
        row.spawn(track, ui::BackgroundColor{TRACK_FILL}, ui::BorderColor::all(TRACK_BORDER),
                  inputs::DragScroll{}, ui::ScrollPosition{0.0f, in.scroll})
            .with_children([&](ChildCommands& columns) {
                for (size_t i = 0; i < n; ++i) {
                    const api::MilestoneView& m = in.view.milestones[i];
                    const LinearColor accent = accent_of(m);
                    const Fills fills =
                        milestone_fills(in.view.milestones, i, scope_value(in.view, m.scope));
                    // Of the height of 158 the chip row takes 22 and the connector 6, which leaves
                    // 130 for the card. A change of the width has to be carried over to the step
                    // of the arrows.
                    ui::Node column = ui_kit::sized_node(104.0f, 158.0f);
                    // Keeps each column 104 wide, so that the columns overflow the track and the
                    // arrow step stays two milestones.
                    column.flex_shrink = 0.0f;
                    column.flex_direction = ui::FlexDirection::Column;
                    column.align_items = ui::AlignItems::Center;
                    columns.spawn(column, ui::Pickable::ignore())
                        .with_children([&](ChildCommands& c) {
                            ui::Node chips = parts::centred(ui::Node{});
                            chips.width = ui::Val::percent(100.0f);
                            chips.height = ui::Val::px(22.0f);
                            c.spawn(chips, ui::Pickable::ignore())
                                .with_children([&](ChildCommands& r) {
                                    segment(r, i > 0,
                                            i > 0 ? std::optional(fills.lower) : std::nullopt,
                                            false, accent, true);
                                    spawn_trophy_count_chip(r, game, m.trophies, m.reached, accent,
                                                            false, in.touch);
                                    segment(r, i + 1 < n,
                                            i + 1 < n ? std::optional(fills.upper) : std::nullopt,
                                            false, accent, true);
                                });
                            // The short connector between chip and card takes the accent once the
                            // milestone is reached, whether or not it has been claimed.
                            c.spawn(ui_kit::sized_node(2.0f, 6.0f),
                                    ui::BackgroundColor{m.reached ? accent : LINE_DIM},
                                    ui::Pickable::ignore());
                            spawn_milestone_card(c, game, m, card_spec(in, i, false));
                        });
                }
            });
        (void)spawn_track_scroll_arrow(row, game, 90.0f, 208.0f);
    });
}

}  // namespace

void build_trophy_road_screen(ChildCommands& panel, const RoadInputs& in) {
    // One reference serves the whole build; in.assets may be null, and the widgets below never
    // look at that pointer themselves.
    const assets::GameAssets& game = pages(in);
    // One column filling the panel below the top bar and above the footer: the header over the
    // track, which takes the rest.
    ui::Node column;
    // Absolute, so the column covers the panel whatever else the panel holds; the padding then
    // keeps the content clear of the two bars.
    column.position_type = ui::PositionType::Absolute;
    column.width = ui::Val::percent(100.0f);
    column.height = ui::Val::percent(100.0f);
    column.padding.top = ui::Val::px(TOP_BAR_ROOM);
    // The touch layout keeps only a thin margin at the bottom instead of the room for the key
    // hints.
    column.padding.bottom = ui::Val::px(in.touch ? 2.0f : FOOTER_ROOM);
    column.flex_direction = ui::FlexDirection::Column;
    column.row_gap = ui::Val::px(4.0f);
    panel.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& screen) {
        spawn_header(screen, in, game);
        if (in.compact)
            spawn_compact_track(screen, in, game);
        else
            spawn_wide_track(screen, in, game);
    });
}

}  // namespace dunavrel_client::trophy_road
