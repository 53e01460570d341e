// Kind 7: the ranked queue's card, searching (the modes with the player's league in each, the
// wait and the queue's count) or with the match found, Cancel under it, and the league progress
// line; then the plugin that installs both screens.
#include <algorithm>

#include "client/src/online/online_screen/inputs.hpp"
#include "client/src/online/online_screen/online_screen.hpp"
#include "client/src/online/online_screen/parts.hpp"
#include "client/src/online/online_screen/words.hpp"

namespace dunavrel_client::online_screen {
namespace {

namespace ui = dunavrel_engine::ui;
namespace engine = dunavrel_engine;

const LinearColor TITLE_SHADOW = LinearColor::srgb(0.070588f, 0.058824f, 0.109804f);
const LinearColor COUNT = LinearColor::srgb(0.85f, 0.82f, 0.92f);

// The text takes its size from parts::text, so the large-text rule still applies; only the
// standard shadow is replaced, by one in the given colour offset one pixel right and down.
ui::Text shadowed(const OnlineScreenContext& ctx, std::string content, const LinearColor& colour,
                  float size, const LinearColor& shadow) {
    ui::Text t = parts::text(ctx, std::move(content), colour, size);
    t.shadow = ui::TextShadow{shadow, {1.0f, 1.0f}};
    return t;
}

// One searched mode as a small column: picture, name, then the league line. mode_rating returns
// null only without an account, and then the chip ends at the name. A mode that was never played
// still has a rating of no games, so it does get a league line.
void spawn_chip(ChildCommands& row, const OnlineScreenContext& ctx, uint8_t mode) {
    const api::ModeRating* rating = mode_rating(ctx.online, mode);
    const LeagueView league = league_view(rating);
    row.spawn(parts::column(1.0f), ui::Pickable::ignore(), OnlinePart{OnlineRole::Chip, mode})
        .with_children([&](ChildCommands& chip) {
            parts::spawn_picture(chip, ctx, mode_sprite(mode), 20.0f, 20.0f);
            parts::spawn_text(chip, ctx, mode_name(ctx.language, mode), parts::pale(), 6.0f);
            if (rating == nullptr) return;
            chip.spawn(parts::centred_row(2.0f), ui::Pickable::ignore())
                .with_children([&](ChildCommands& line) {
                    // The badges lie in the atlas in league order, so the league number is the
                    // offset from the first one. A mode without games counts as league 0 with no
                    // points; the weaker tint tells it apart from a mode really played in that
                    // league.
                    parts::spawn_picture(line, ctx, inputs::LEAGUE_BADGES + league.league, 12.0f,
                                         12.0f, parts::white(league.played ? 1.0f : 0.45f));
                    parts::spawn_text(
                        line, ctx,
                        inputs::league_name(ctx.language, league.league, league.division),
                        league.colour(), 5.5f);
                });
        });
}

// The card is a column, so the order of the spawns is the order on screen: title, mode chips, wait
// label, timer, count.
void spawn_searching(ChildCommands& card, const OnlineScreenContext& ctx) {
    const Lang lang = ctx.language;
    card.spawn(
        ui::Node{},
        shadowed(ctx, std::string(inputs::online_text(lang, inputs::OnlineText::LookingForMatch)),
                 parts::gold(), 10.0f, TITLE_SHADOW),
        ui::Pickable::ignore());
    // The chips wrap onto further lines when the card is too narrow for them, and with no shrink
    // the row keeps the height those lines need instead of being squeezed by the rest of the
    // column.
    ui::Node chips;
    chips.width = ui::Val::percent(100.0f);
    chips.margin.top = chips.margin.bottom = ui::Val::px(2.0f);
    chips.flex_wrap = ui::FlexWrap::Wrap;
    chips.row_gap = ui::Val::px(4.0f);
    chips.column_gap = ui::Val::px(8.0f);
    chips.justify_content = ui::JustifyContent::Center;
    chips.flex_shrink = 0.0f;
    const online_ui::OnlineUi* online = ctx.online;
    // Static, so the reference below has an empty list to name when there is no online state; the
    // row is then spawned without chips.
    static const std::vector<uint8_t> NONE;
    // A running search knows its own modes and goes first; queued_modes stands in while no search
    // is recorded.
    const std::vector<uint8_t>& modes = online == nullptr       ? NONE
                                        : online->ranked_search ? online->ranked_search->modes
                                                                : online->queued_modes;
    card.spawn(chips, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
        for (const uint8_t mode : modes) spawn_chip(row, ctx, mode);
    });
    parts::spawn_text(card, ctx,
                      std::string(inputs::online_text(lang, inputs::OnlineText::WaitingTime)),
                      parts::steel(), 6.0f);
    // Without a recorded search there is no start time, and the timer then rests on the server's
    // wait alone, or shows 0:00 if no status has come either.
    const std::optional<float> started =
        online != nullptr && online->ranked_search
            ? std::optional<float>(online->ranked_search->started_at)
            : std::nullopt;
    const std::optional<uint32_t> waited =
        ctx.queue ? std::optional<uint32_t>(ctx.queue->waited_secs) : std::nullopt;
    const uint32_t seconds = queue_seconds(started, ctx.now, waited);
    // Built with line_text directly rather than parts::text, so the large-text rule does not raise
    // this size: the timer is 22 in both layouts.
    ui::Text timer = ui_kit::line_text(queue_timer(seconds), parts::white(), 22.0f);
    timer.shadow = ui::TextShadow{LinearColor{0.0f, 0.0f, 0.0f, 0.8f}, {1.0f, 1.0f}};
    card.spawn(ui::Node{}, std::move(timer), ui::Pickable::ignore(),
               OnlinePart{OnlineRole::Timer, seconds});
    // No count is shown until the server has sent a status, since a 0 here would read as an empty
    // queue.
    if (ctx.queue)
        card.spawn(ui::Node{},
                   parts::text(ctx, queue_count_text(lang, ctx.queue->in_queue), COUNT, 7.0f),
                   ui::Pickable::ignore(), OnlinePart{OnlineRole::Count, ctx.queue->in_queue});
}

// Takes the place of the whole searching block: title, mode picture, mode name and the starting
// text, again in column order. Only the mode of the found match is read here, not its time.
void spawn_found(ChildCommands& card, const OnlineScreenContext& ctx, const Found& found) {
    const Lang lang = ctx.language;
    card.spawn(ui::Node{},
               shadowed(ctx, std::string(inputs::online_text(lang, inputs::OnlineText::MatchFound)),
                        parts::green(), 11.0f, TITLE_SHADOW),
               ui::Pickable::ignore());
    ui::Node picture = ui_kit::fixed_node(40.0f, 40.0f);
    picture.margin.top = picture.margin.bottom = ui::Val::px(3.0f);
    ui::ImageNode image = inputs::atlas_image(ctx.assets, mode_sprite(found.mode));
    card.spawn(picture, std::move(image), ui::Pickable::ignore(),
               OnlinePart{OnlineRole::FoundMode, found.mode});
    parts::spawn_text(card, ctx, mode_name(lang, found.mode), parts::white(), 9.0f);
    parts::spawn_text(card, ctx,
                      std::string(inputs::online_text(lang, inputs::OnlineText::Starting)),
                      parts::sky(), 7.0f);
}

// Cancel is the face of a menu entry, so without an ITEM_CANCEL entry among the screen's rows no
// button is spawned. The index found here serves both as the marker's value and as the entry that
// pointing and pressing act on, so it must be an index into ctx.items.
void spawn_cancel(ChildCommands& card, const OnlineScreenContext& ctx) {
    const auto index = ctx.index_of(ITEM_CANCEL);
    if (!index) return;
    const bool focused = ctx.focused_on(ITEM_CANCEL);
    ui::Node node = ui_kit::fixed_node(120.0f, ctx.large() ? 24.0f : 18.0f);
    node.margin.top = ui::Val::px(3.0f);
    // The label is centred in what the padding leaves, which puts it one pixel above the middle of
    // the button.
    node.padding.bottom = ui::Val::px(2.0f);
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::Center;
    ui::UiTransform scale;
    // Focus enlarges the button by 3% through its transform, while the node keeps its fixed width
    // and height. On a touch layout focused_on is false, so neither the scale nor the focus frame
    // appears.
    if (focused) scale.scale = {1.03f, 1.03f};
    auto button = card.spawn(node, ui::Button{ui::ActivateOn::Press}, scale,
                             OnlinePart{OnlineRole::Cancel, *index});
    button.with_children([&](ChildCommands& inside) {
        parts::spawn_frame(inside, ctx, focused ? inputs::SWITCH_FRAME_FOCUS : inputs::SWITCH_FRAME,
                           4.0f);
        parts::spawn_text(
            inside, ctx, std::string(inputs::online_text(ctx.language, inputs::OnlineText::Cancel)),
            parts::white(), 7.5f);
    });
    parts::observe_entry(button, ctx.items[*index], *index);
}

}  // namespace

// Centres one card in the area under the title, then adds the progress line to the root beside
// that area, not inside the card. The area's height is floored at 0, so a window shorter than its
// title gives an empty area instead of a negative size.
void build_ranked_queue_screen(ChildCommands& root, const OnlineScreenContext& ctx) {
    const OnlinePanelGeometry& g = ctx.geometry;
    ui::Node frame = parts::placed(g.x0, g.title_height, g.content_width,
                                   std::max(g.avail - g.title_height, 0.0f));
    frame.align_items = ui::AlignItems::Center;
    frame.justify_content = ui::JustifyContent::Center;
    root.spawn(frame, ui::Pickable::ignore()).with_children([&](ChildCommands& holder) {
        ui::Node card = parts::column(4.0f);
        // The card is 280 wide, or 300 with large controls, but never wider than the content: a
        // content width of 250 gives a card of 250.
        card.width = ui::Val::px(std::min(g.content_width, ctx.large() ? 300.0f : 280.0f));
        // The card keeps the height of its contents even when the area is too short for it.
        card.flex_shrink = 0.0f;
        card.padding = ui::UiRect{ui::Val::px(10.0f), ui::Val::px(10.0f), ui::Val::px(9.0f),
                                  ui::Val::px(9.0f)};
        card.align_items = ui::AlignItems::Center;
        holder.spawn(card, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
            parts::spawn_frame(inside, ctx, inputs::QUEUE_CARD, 6.0f);
            // A found match wins even if a search is still recorded, so the two blocks are never
            // shown together. Cancel follows either one, as long as its entry exists.
            if (ctx.found)
                spawn_found(inside, ctx, *ctx.found);
            else
                spawn_searching(inside, ctx);
            spawn_cancel(inside, ctx);
        });
    });
    build_league_progress(
        root, ctx,
        league_progress_line(ctx, menu::screen_number(menu::ScreenKind::RankedQueueScreen)));
}

// Replaces only the two ranked slots of the shared builder table and leaves the others as they
// are. The table has to exist before resource_mut borrows it, so the defaults are inserted first
// when nothing else has done so; a table already there is kept.
void plugin(engine::App& app) {
    auto& world = app.world();
    if (!world.contains_resource<menu_screen::ScreenBuilders>())
        app.insert_resource(menu_screen::default_screen_builders());
    auto builders = world.resource_mut<menu_screen::ScreenBuilders>();
    // The context is made anew from the inputs on each build, so neither screen carries state from
    // one build to the next.
    builders->ranked = [](ChildCommands& root, const menu_screen::ScreenInputs& in) {
        build_online_screen(root, online_screen_context(in));
    };
    builders->ranked_queue = [](ChildCommands& root, const menu_screen::ScreenInputs& in) {
        build_ranked_queue_screen(root, online_screen_context(in));
    };
}

}  // namespace dunavrel_client::online_screen
