// Kind 6: the mode cards, the squads card, the side panels, the any-mode switch and the find
// button, in the wide layout (cards side by side, the side column on their right) or the narrow
// one (one scrolling column), and the league progress line below.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "client/src/online/online_screen/inputs.hpp"
#include "client/src/online/online_screen/online_screen.hpp"
#include "client/src/online/online_screen/parts.hpp"
#include "client/src/online/online_screen/words.hpp"

namespace dunavrel_client::online_screen {
namespace {

namespace ui = dunavrel_engine::ui;
namespace engine = dunavrel_engine;

// One snapshot per card, taken by card_facts before any node is spawned, so the frame, outline,
// title and toggle of a card agree on the same focus and choice. The wide and narrow builders both
// draw from it.
struct CardFacts {
    uint8_t mode = 0;
    uint64_t index = 0;
    bool focused = false;
    bool selected = false;
    bool any = false;
    // Borrowed from the online state, not owned, and null when the mode has no rating to show.
    // Check it before reading a field, as the win line does.
    const api::ModeRating* rating = nullptr;
    LeagueView league;
};

// Collects what one mode's card shows. A mode without an entry in the focus list gives nullopt,
// and both builders then draw no card for it, so each card on screen has an index to register its
// observers with.
std::optional<CardFacts> card_facts(const OnlineScreenContext& ctx, uint8_t mode) {
    const auto index = ctx.index_of(ITEM_CARD, mode);
    if (!index) return std::nullopt;
    // A static object lets the reference below bind to something that outlives the expression when
    // there is no online state. A temporary in its place would turn the conditional into a copy of
    // the choice.
    static const online_ui::RankedChoice NO_CHOICE{};
    const online_ui::RankedChoice& choice =
        ctx.online != nullptr ? ctx.online->ranked_choice : NO_CHOICE;
    CardFacts f;
    f.mode = mode;
    f.index = *index;
    f.focused = ctx.focused_on(ITEM_CARD, mode);
    f.selected = card_selected(choice, mode);
    f.any = choice.any;
    f.rating = mode_rating(ctx.online, mode);
    // The league is derived from the rating, so the rating has to be set first. A null rating is
    // passed on as it is.
    f.league = league_view(f.rating);
    return f;
}

std::string league_label(Lang lang, const LeagueView& league) {
    return inputs::league_name(lang, league.league, league.division);
}

// The card's button: its frame, the outline while chosen, then `content`, then the observers.
template <class Content>
void spawn_card(ChildCommands& parent, const OnlineScreenContext& ctx, const CardFacts& f,
                ui::Node node, Content content) {
    // In the wide layout a focused card is shifted by two pixels. In the narrow one focus shows
    // only through the frame and the title colour.
    ui::UiTransform lift;
    if (f.focused && !ctx.geometry.narrow) lift.translation = {0.0f, -2.0f};
    auto button = parent.spawn(node, ui::Button{ui::ActivateOn::Press}, lift,
                               OnlinePart{OnlineRole::Card, f.mode});
    button.with_children([&](ChildCommands& card) {
        parts::spawn_card_frame(card, ctx, f.focused);
        if (f.selected) {
            // Absolute position keeps the outline out of the card's flex flow: it hugs the card
            // two pixels inside the edge and takes no space or gap from the content.
            ui::Node outline;
            outline.position_type = ui::PositionType::Absolute;
            outline.left = outline.right = outline.top = outline.bottom = ui::Val::px(2.0f);
            outline.border = ui::UiRect::all(ui::Val::px(1.0f));
            // A selected card is marked more faintly while the any-mode switch is on: 0.4 alpha
            // instead of 0.85. The tick in the card's toggle follows the same rule.
            card.spawn(outline, ui::BorderColor::all(parts::green(f.any ? 0.4f : 0.85f)),
                       ui::Pickable::ignore(), OnlinePart{OnlineRole::Outline, f.mode});
        }
        content(card);
    });
    // The item must name the same kind and mode that card_facts looked the index up with;
    // otherwise presses and focus would land on another entry.
    parts::observe_entry(button, FocusItem{ITEM_CARD, 0, f.mode}, f.index);
}

// Places the card by its mode number, not by how many cards came before, so a mode without a card
// leaves its slot empty and the others stay put. With a cell width of 60 and a gap of 4, mode 2
// starts 128 to the right of x0.
void spawn_wide_card(ChildCommands& root, const OnlineScreenContext& ctx, const CardFacts& f) {
    const OnlinePanelGeometry& g = ctx.geometry;
    const float r = g.cell_width;
    ui::Node node = parts::placed(g.x0 + f.mode * (r + g.gap), g.title_height, r, g.card_height);
    node.flex_direction = ui::FlexDirection::Column;
    node.align_items = ui::AlignItems::Center;
    node.padding = ui::UiRect::all(ui::Val::px(4.0f));
    node.row_gap = ui::Val::px(2.0f);
    // The rows inside have sizes of their own that do not follow the card height, so whatever does
    // not fit is cut at the card's edge instead of running into the action row.
    node.overflow = ui::Overflow::clip();
    spawn_card(root, ctx, f, node, [&](ChildCommands& card) {
        const LinearColor colour = f.league.colour();
        parts::spawn_mode_title(card, ctx, f.mode, f.focused, ctx.large() ? 18.0f : 14.0f);
        // The 8 taken off the width is the card's padding of 4 on both sides. The block is 72 high
        // only when the card is at least 176 high, and 66 otherwise, which leaves the rows below
        // it more room.
        spawn_league_badge_block(card, ctx, f.league, r - 8.0f,
                                 g.card_height >= 176.0f ? 72.0f : 66.0f, 2.0f);
        parts::spawn_text(card, ctx, league_label(ctx.language, f.league), colour, 8.0f);
        card.spawn(parts::centred_row(2.0f), ui::Pickable::ignore())
            .with_children([&](ChildCommands& row) {
                // The top league has no next one to climb to, so a single full bar replaces the
                // division bars. The return leaves only this row's callback; the rest of the card
                // is still built.
                if (f.league.top()) {
                    spawn_progress_bar(row, colour, r - 8.0f, 4.0f, 1.0f);
                    return;
                }
                // The bars get what is left of the inner width r - 8 after the 12 wide picture and
                // the gap of 2. For a card 70 wide that is 62 - 14 = 48.
                spawn_division_bars(row, f.league, r - 22.0f);
                // One past the current league's badge is the next league's, drawn faded as the
                // goal. The top league has already returned above, so the sum never points beyond
                // it.
                parts::spawn_picture(row, ctx, inputs::LEAGUE_BADGES + f.league.league + 1, 12.0f,
                                     12.0f, parts::white(0.45f));
            });
        const RankLine line = rank_line_texts(ctx.language, f.rating, ratings_offline(ctx.online));
        // A fixed width with space between pushes the two texts to opposite edges. When there is
        // no second text, the first stays at the left.
        ui::Node rank = ui_kit::fixed_node(r - 8.0f, 10.0f);
        rank.justify_content = ui::JustifyContent::SpaceBetween;
        rank.align_items = ui::AlignItems::Center;
        card.spawn(rank, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
            parts::spawn_text(row, ctx, line.first, parts::white(), 6.5f);
            if (line.second) parts::spawn_text(row, ctx, *line.second, parts::gold(), 6.5f);
        });
        // The wins and games are read straight from the rating, so a mode without one gets no win
        // line.
        if (f.rating != nullptr)
            parts::spawn_text(card, ctx, win_line(ctx.language, f.rating->wins, f.rating->games),
                              parts::steel(), 5.5f);
        // The spacer takes up all spare height and so pins the toggle to the bottom edge. Without
        // it the toggles of neighbouring cards would sit at different heights when one of them
        // lacks a win line.
        ui::Node spacer;
        spacer.flex_grow = 1.0f;
        card.spawn(spacer, ui::Pickable::ignore());
        parts::spawn_mode_select_toggle(card, ctx, f.mode, f.selected, f.any,
                                        ui::Val::percent(100.0f), ctx.large() ? 18.0f : 14.0f);
    });
}

// Lays the card out as one row: a square badge as high as the card less its padding, the texts,
// then the toggle. The widths are worked out by hand, so a change to one of them has to be carried
// into text_width.
void spawn_narrow_card(ChildCommands& column, const OnlineScreenContext& ctx, const CardFacts& f) {
    const OnlinePanelGeometry& g = ctx.geometry;
    const float o = g.card_height;
    ui::Node node = ui_kit::fixed_node(g.content_width, o);
    node.padding = ui::UiRect::all(ui::Val::px(4.0f));
    node.column_gap = ui::Val::px(6.0f);
    node.align_items = ui::AlignItems::Center;
    spawn_card(column, ctx, f, node, [&](ChildCommands& card) {
        const LinearColor colour = f.league.colour();
        spawn_league_badge_block(card, ctx, f.league, o - 8.0f, o - 8.0f, 1.0f);
        // The card height plus 76 covers the badge (o - 8), the toggle (62), two gaps of 6 and the
        // padding of 8, with 2 to spare. A cell 300 wide and 40 high leaves 184 for the texts. The
        // clamp keeps a tight cell from giving a negative width.
        const float text_width = std::max(g.cell_width - o - 76.0f, 0.0f);
        ui::Node texts = parts::column(2.0f);
        texts.width = ui::Val::px(text_width);
        texts.flex_shrink = 0.0f;
        texts.overflow = ui::Overflow::clip();
        card.spawn(texts, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
            parts::spawn_mode_title(col, ctx, f.mode, f.focused, 10.0f);
            const RankLine line =
                rank_line_texts(ctx.language, f.rating, ratings_offline(ctx.online));
            // League, rank and the optional second part are joined into one text, so they share
            // the league's colour; the wide card keeps them apart and colours each one.
            std::string subtitle = league_label(ctx.language, f.league) + " · " + line.first;
            if (line.second) subtitle += " · " + *line.second;
            parts::spawn_text(col, ctx, std::move(subtitle), colour, 6.5f);
            // The bars stop growing at 120 however wide the text column is, and the top league has
            // none.
            if (!f.league.top()) spawn_division_bars(col, f.league, std::min(text_width, 120.0f));
        });
        // The width of 62 is one of the numbers counted in text_width above; change both together.
        parts::spawn_mode_select_toggle(card, ctx, f.mode, f.selected, f.any, ui::Val::px(62.0f),
                                        ctx.large() ? 22.0f : 16.0f);
    });
}

// The any-mode switch and the find button, in the action row.
void spawn_actions(ChildCommands& row, const OnlineScreenContext& ctx) {
    const OnlinePanelGeometry& g = ctx.geometry;
    static const online_ui::RankedChoice NO_CHOICE{};
    const online_ui::RankedChoice& choice =
        ctx.online != nullptr ? ctx.online->ranked_choice : NO_CHOICE;
    // Both buttons take their height from the action row and refuse to shrink, so the widths
    // worked out below hold. The bottom padding of 2 lifts the centred content by one pixel.
    const auto button_node = [](float width) {
        ui::Node node;
        node.width = ui::Val::px(width);
        node.height = ui::Val::percent(100.0f);
        node.flex_shrink = 0.0f;
        node.padding.bottom = ui::Val::px(2.0f);
        node.align_items = ui::AlignItems::Center;
        node.justify_content = ui::JustifyContent::Center;
        return node;
    };
    const auto scale = [](bool focused) {
        ui::UiTransform t;
        if (focused) t.scale = {1.03f, 1.03f};
        return t;
    };
    if (const auto index = ctx.index_of(ITEM_ANY)) {
        const bool focused = ctx.focused_on(ITEM_ANY);
        // Despite its name, extra_height is used as the switch's width here, and the find button
        // below subtracts the same value.
        ui::Node node = button_node(g.extra_height);
        node.column_gap = ui::Val::px(3.0f);
        auto button = row.spawn(node, ui::Button{ui::ActivateOn::Press}, scale(focused),
                                OnlinePart{OnlineRole::Switch, choice.any});
        button.with_children([&](ChildCommands& inside) {
            parts::spawn_frame(inside, ctx,
                               focused ? inputs::SWITCH_FRAME_FOCUS : inputs::SWITCH_FRAME, 4.0f);
            parts::spawn_picture(inside, ctx, choice.any ? inputs::SWITCH_ON : inputs::SWITCH_OFF,
                                 18.0f, 10.0f);
            parts::spawn_text(
                inside, ctx,
                std::string(inputs::online_text(ctx.language, inputs::OnlineText::AnyMode)),
                focused ? parts::white() : parts::pale(), 7.5f);
        });
        parts::observe_entry(button, FocusItem{ITEM_ANY, 0, 0}, *index);
    }
    if (const auto index = ctx.index_of(ITEM_FIND)) {
        const bool focused = ctx.focused_on(ITEM_FIND);
        // The modes the search would cover under the current choice. An empty list changes only
        // the look of the button, which is still spawned and observed so that focus can rest on
        // it.
        const std::vector<uint8_t> modes = online_screen_ranked_modes(choice);
        // Having no modes wins over focus: a focused button with nothing to search for keeps the
        // off frame, and only its scale shows the focus.
        const uint64_t sprite = modes.empty() ? inputs::FIND_FRAME_OFF
                                : focused     ? inputs::FIND_FRAME_FOCUS
                                              : inputs::FIND_FRAME;
        // The button fills what the switch and the gap leave of the row. With a list width of 200,
        // a switch of 50 and a gap of 4 it is 146 wide, and the three add up to 200 again.
        ui::Node node = button_node(std::max(g.list_width - g.extra_height - g.gap, 0.0f));
        node.column_gap = ui::Val::px(g.gap);
        auto button = row.spawn(node, ui::Button{ui::ActivateOn::Press}, scale(focused),
                                OnlinePart{OnlineRole::Find, sprite});
        button.with_children([&](ChildCommands& inside) {
            parts::spawn_frame(inside, ctx, sprite, 4.0f);
            const float alpha = modes.empty() ? 0.55f : 1.0f;
            // Spawned directly because the label carries a part tag of its own. The tag holds the
            // alpha in whole percent, 55 or 100, so it differs between the two states.
            inside.spawn(ui::Node{},
                         parts::text(ctx,
                                     std::string(inputs::online_text(
                                         ctx.language, inputs::OnlineText::FindMatch)),
                                     parts::white(alpha), 9.0f),
                         ui::Pickable::ignore(),
                         OnlinePart{OnlineRole::FindLabel,
                                    static_cast<uint64_t>(std::lround(alpha * 100.0f))});
            // One icon for each mode in the list, so the button shows what will be searched. An
            // empty list leaves just the label.
            for (const uint8_t mode : modes)
                parts::spawn_picture(inside, ctx, mode_sprite(mode), 10.0f, 10.0f)
                    .insert(OnlinePart{OnlineRole::FindIcon, mode});
        });
        parts::observe_entry(button, FocusItem{ITEM_FIND, 0, 0}, *index);
    }
}

// Shared by both layouts, which differ only in the top they pass in. The row is as wide as the
// card list and sets the height that its buttons fill.
void spawn_action_row(ChildCommands& root, const OnlineScreenContext& ctx, float top) {
    const OnlinePanelGeometry& g = ctx.geometry;
    ui::Node node = parts::placed(g.x0, top, g.list_width, g.row_height);
    node.column_gap = ui::Val::px(g.gap);
    root.spawn(node, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
        spawn_actions(row, ctx);
    });
}

void build_wide(ChildCommands& root, const OnlineScreenContext& ctx) {
    const OnlinePanelGeometry& g = ctx.geometry;
    for (uint8_t mode = 0; mode < RANKED_MODES; ++mode)
        if (const auto f = card_facts(ctx, mode)) spawn_wide_card(root, ctx, *f);
    // The side column spans the cards, the gap and the action row, so both halves end on the same
    // line. With a title height of 20, cards of 180, a gap of 4 and a row of 24, it runs from 20
    // to 228, and the action row from 204 to 228.
    ui::Node side = parts::placed(g.x0 + g.list_width + 6.0f, g.title_height, g.side_width,
                                  g.card_height + g.gap + g.row_height);
    side.flex_direction = ui::FlexDirection::Column;
    side.row_gap = ui::Val::px(g.gap);
    root.spawn(side, ui::Pickable::ignore()).with_children([&](ChildCommands& column) {
        build_player_summary_panel(column, ctx, g.side_width);
        build_pass_progress_panel(column, ctx, g.side_width);
        // Comes last because in this layout the squad card grows into the height the two panels
        // leave. The pass panel may be absent, and the card then takes its space as well.
        parts::build_squad_card(column, ctx, g.side_width);
    });
    spawn_action_row(root, ctx, g.title_height + g.card_height + g.gap);
}

// Works upwards from the bottom: first the room for the progress line, then the action row, and
// the scrolling column gets the rest.
void build_narrow(ChildCommands& root, const OnlineScreenContext& ctx,
                  const std::optional<ProgressLine>& line) {
    const OnlinePanelGeometry& g = ctx.geometry;
    // A progress line that wraps grows upwards: the action row and the column make room for it.
    const float rise = league_progress_rise(ctx, line);
    const float bottom = g.avail - rise;
    // With avail 300, a rise of 10, a row of 24, a gap of 4 and a title height of 20, bottom is
    // 290 and the column is 242 high. It ends at 262, one gap above the action row at 266. The
    // clamp covers a screen too low for any column.
    ui::Node node = parts::placed(g.x0, g.title_height, g.content_width,
                                  std::max(bottom - g.row_height - g.gap - g.title_height, 0.0f));
    node.flex_direction = ui::FlexDirection::Column;
    node.row_gap = ui::Val::px(g.gap);
    node.overflow = ui::Overflow::scroll_y();
    // The position is seeded from the context, so building the screen again does not throw the
    // player back to the top of the column.
    root.spawn(node, ui::ScrollPosition{ctx.scroll, 0.0f}, inputs::DragScroll{},
               OnlinePart{OnlineRole::Column, 0})
        .with_children([&](ChildCommands& column) {
            // Rounded down so that two panels and the gap never exceed the content width: 205 with
            // a gap of 4 gives 100 each, 204 in all.
            const float half = std::floor((g.content_width - g.gap) / 2.0f);
            ui::Node header = ui_kit::fixed_node(g.content_width, ctx.large() ? 64.0f : 54.0f);
            header.column_gap = ui::Val::px(g.gap);
            column.spawn(header, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
                build_player_summary_panel(row, ctx, half);
                build_pass_progress_panel(row, ctx, half);
            });
            for (uint8_t mode = 0; mode < RANKED_MODES; ++mode)
                if (const auto f = card_facts(ctx, mode)) spawn_narrow_card(column, ctx, *f);
            parts::build_squad_card(column, ctx, g.content_width);
        });
    // Spawned on the root and not in the column, so the switch and the find button stay in place
    // while the cards scroll.
    spawn_action_row(root, ctx, bottom - g.row_height);
}

}  // namespace

namespace parts {

// Serves both layouts: a row of fixed height in the narrow column, a stack that grows in the wide
// side column. Without a focus entry for the squads item it spawns nothing.
void build_squad_card(ChildCommands& parent, const OnlineScreenContext& ctx, float width) {
    const auto index = ctx.index_of(ITEM_SQUADS);
    if (!index) return;
    const OnlinePanelGeometry& g = ctx.geometry;
    const bool narrow = g.narrow;
    const bool focused = ctx.focused_on(ITEM_SQUADS);
    // Squads have no rating of their own here: the card shows the league and rank of the battle
    // royale mode.
    const api::ModeRating* rating = mode_rating(ctx.online, MODE_BATTLE_ROYALE);
    const LeagueView league = league_view(rating);
    ui::Node node;
    node.width = ui::Val::px(width);
    node.flex_shrink = 0.0f;
    node.padding = ui::UiRect::all(ui::Val::px(5.0f));
    // Both gaps are set because the direction depends on the layout: the row gap spaces the wide
    // stack, the column gap the narrow row.
    node.row_gap = ui::Val::px(3.0f);
    node.column_gap = ui::Val::px(6.0f);
    node.align_items = ui::AlignItems::Center;
    node.overflow = ui::Overflow::clip();
    if (narrow) {
        node.height = ui::Val::px(g.card_height);
    } else {
        node.flex_direction = ui::FlexDirection::Column;
        node.flex_grow = 1.0f;
    }
    ui::UiTransform lift;
    if (focused && !narrow) lift.translation = {0.0f, -2.0f};
    const Lang lang = ctx.language;
    auto button = parent.spawn(node, ui::Button{ui::ActivateOn::Press}, lift,
                               OnlinePart{OnlineRole::Squads, 0});
    button.with_children([&](ChildCommands& card) {
        spawn_card_frame(card, ctx, focused);
        card.spawn(centred_row(3.0f), ui::Pickable::ignore())
            .with_children([&](ChildCommands& row) {
                spawn_picture(row, ctx, mode_sprite(MODE_BATTLE_ROYALE), 20.0f, 20.0f);
                ui::Node titles = column(0.0f);
                // In the wide layout 36 covers the padding of 10, the picture of 20 and the gap of
                // 3, with 3 to spare: a card 110 wide leaves 74 for the titles.
                titles.max_width = ui::Val::px(narrow ? 150.0f : std::max(width - 36.0f, 0.0f));
                titles.overflow = ui::Overflow::clip();
                row.spawn(titles, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
                    spawn_text(col, ctx, std::string(words::word(lang, words::Word::SquadsTitle)),
                               focused ? white() : pale(), 7.0f);
                    // The pattern depends on the language and is known only at run time, so the
                    // compiler cannot check it. Each translation must be a valid pattern that uses
                    // no argument beyond the squad size, or fmt throws while the screen is being
                    // built.
                    spawn_text(col, ctx,
                               fmt::format(fmt::runtime(words::word(lang, words::Word::TeamsOf)),
                                           SQUAD_SIZE),
                               steel(), 5.5f);
                });
            });
        // Only the wide layout at the normal size has room for the emblem and the description. The
        // other cases show a small badge and skip the text.
        const bool full = !narrow && !ctx.large();
        card.spawn(centred_row(3.0f), ui::Pickable::ignore())
            .with_children([&](ChildCommands& row) {
                if (full)
                    inputs::spawn_league_emblem(row, ctx.assets, league.league, league.division,
                                                !league.played, 1.0f);
                else
                    spawn_picture(row, ctx, inputs::LEAGUE_BADGES + league.league, 12.0f, 12.0f);
                ui::Node texts = column(1.0f);
                row.spawn(texts, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
                    spawn_text(col, ctx, inputs::league_name(lang, league.league, league.division),
                               league.colour(), 7.0f);
                    const RankLine line =
                        rank_line_texts(lang, rating, ratings_offline(ctx.online));
                    spawn_text(col, ctx,
                               line.second ? line.first + " · " + *line.second : line.first, pale(),
                               6.0f);
                });
            });
        if (full) {
            ui::Node about;
            about.max_width = ui::Val::px(std::max(width - 10.0f, 0.0f));
            ui::Text t =
                text(ctx, std::string(words::word(lang, words::Word::SquadsAbout)), steel(), 5.5f);
            // The description is longer than one line may hold, so it wraps between words inside
            // the card's inner width, which is the width less 10 of padding.
            t.linebreak = engine::text::LineBreak::WordBoundary;
            t.justify = engine::text::Justify::Center;
            card.spawn(about, std::move(t), ui::Pickable::ignore());
        }
        ui::Node spacer;
        // Pushes the pill along the main axis: to the bottom of the wide stack, to the right end
        // of the narrow row.
        spacer.flex_grow = 1.0f;
        card.spawn(spacer, ui::Pickable::ignore());
        ui::Node pill;
        // The pill does not shrink, so in the narrow row a full width would push it out past the
        // emblem and the texts; 30 percent leaves them their space.
        pill.width = ui::Val::percent(narrow ? 30.0f : 100.0f);
        pill.height = ui::Val::px(ctx.large() ? 22.0f : 16.0f);
        pill.flex_shrink = 0.0f;
        pill.padding.left = pill.padding.right = ui::Val::px(8.0f);
        pill.align_items = ui::AlignItems::Center;
        pill.justify_content = ui::JustifyContent::Center;
        // The pill only looks like a button. It ignores the pointer, and the card around it takes
        // the press.
        card.spawn(pill, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
            spawn_frame(inside, ctx, focused ? inputs::SWITCH_FRAME_FOCUS : inputs::SWITCH_FRAME,
                        4.0f);
            spawn_text(inside, ctx,
                       std::string(inputs::online_text(lang, inputs::OnlineText::FindSquad)),
                       white(), 6.5f);
        });
    });
    observe_entry(button, FocusItem{ITEM_SQUADS, 0, 0}, *index);
}

}  // namespace parts

// Builds the whole screen under root. The progress line is worked out once and handed on, so the
// room kept for it and the text drawn later come from the same value.
void build_online_screen(ChildCommands& root, const OnlineScreenContext& ctx) {
    const auto line =
        league_progress_line(ctx, menu::screen_number(menu::ScreenKind::RankedScreen));
    // Only the narrow layout needs the line, since its column and action row move up when the line
    // wraps. The wide one takes its positions from the geometry alone.
    if (ctx.geometry.narrow)
        build_narrow(root, ctx, line);
    else
        build_wide(root, ctx);
    build_league_progress(root, ctx, line);
}

}  // namespace dunavrel_client::online_screen
