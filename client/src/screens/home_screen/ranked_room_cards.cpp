// The ranked and room cards, tall in the landscape columns and a strip in the portrait list:
// the ranked card's league emblem, status and trophy progress, the room card's picture, their
// action bars, and the tag chip beside their titles.
#include <algorithm>
#include <string>

#include "client/src/screens/home_screen/inputs.hpp"
#include "client/src/screens/home_screen/parts.hpp"

namespace dunavrel_client::home_screen {
namespace {

namespace ui = dunavrel_engine::ui;
using parts::srgb;
using parts::TextLook;

// Builds the ranked and room cards as entity trees, each either a portrait strip or a landscape
// column, as size.portrait says. The two card functions work out texts and sizes first, then pass
// a lambda to spawn_card, which spawns the root, binds it to its row, adds the frame and runs the
// lambda for the content. In landscape that is a title row, a framed description and an action
// bar; in portrait, a picture, a text column and an arrow. The lambdas capture locals by
// reference, so they must run before the function that made them returns.
LinearColor tile_background() {
    return srgb(0.109804f, 0.164706f, 0.305882f, 0.862745f);
}

// A bordered tile `size` square, holding `sprite` at `inner` with `alpha`.
void spawn_tile(ChildCommands& parent, const HomeContext& ctx, float size, uint64_t sprite,
                float inner, float alpha, std::optional<HomeRole> role) {
    ui::Node tile = ui_kit::sized_node(size, size);
    tile.border = ui::UiRect::all(ui::Val::px(1.0f));
    tile.justify_content = ui::JustifyContent::Center;
    tile.align_items = ui::AlignItems::Center;
    // The tile keeps its full size when the text beside or below it needs more room.
    tile.flex_shrink = 0.0f;
    auto node = parent.spawn(tile, ui::BorderColor::all(parts::dim_gold()),
                             ui::BackgroundColor{tile_background()}, ui::Pickable::ignore());
    node.with_children([&](ChildCommands& in) {
        // The alpha goes into the picture's tint only, so a faded emblem still sits on a tile of
        // full strength.
        auto icon = parts::spawn_icon(in, ctx, sprite, inner, parts::white(alpha));
        // The role is put on the picture and not on the tile, which matches the portrait ranked
        // card, where the bare icon carries Emblem.
        if (role) icon.insert(HomePart{*role, std::nullopt});
    });
}

// The gold bar of the trophies' way to the next milestone.
void spawn_progress_bar(ChildCommands& parent, float height, float progress) {
    ui::Node bar;
    bar.width = ui::Val::percent(100.0f);
    bar.height = ui::Val::px(height);
    bar.border = ui::UiRect::all(ui::Val::px(0.5f));
    parent
        .spawn(bar, ui::BorderColor::all(parts::dim_gold()),
               ui::BackgroundColor{srgb(0.0313726f, 0.0470588f, 0.0862745f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& track) {
            ui::Node fill;
            // The progress is a fraction of the track, so 0.4 fills 40 percent of its width.
            // Nothing is clamped here, so the caller has to pass a value from 0 to 1.
            fill.width = ui::Val::percent(progress * 100.0f);
            fill.height = ui::Val::percent(100.0f);
            track.spawn(fill, ui::BackgroundColor{parts::gold()}, ui::Pickable::ignore());
        });
}

std::string trophy_text(int32_t trophies) {
    return std::to_string(trophies) + " / " + std::to_string(next_milestone(trophies));
}

// The defaults are the look without a loaded account: the first emblem at 0.45 opacity.
struct Ranked {
    uint64_t emblem = 0;
    float opacity = 0.45f;
};
Ranked ranked_look(const HomeContext& ctx) {
    Ranked r;
    const auto best = ctx.online != nullptr ? best_rating(*ctx.online) : std::nullopt;
    // Without online state or a best rating the first emblem is used. Otherwise the league is the
    // index itself, so LEAGUE_EMBLEMS must hold an entry for each league that league_rank can
    // return, in the same order.
    r.emblem = inputs::LEAGUE_EMBLEMS[best ? league_rank(*best).league : 0];
    // Full opacity needs both the signed-in flag and the account data. With the flag set but no
    // account present, the emblem stays faded.
    if (ctx.signed_in && ctx.online != nullptr && ctx.online->account) r.opacity = 1.0f;
    return r;
}

// The root fixes the outer size and the flow of the content; frame and colours come later from
// spawn_card. The portrait strip leaves early and keeps the default flex direction.
ui::Node card_root(const CardSize& size, bool ranked) {
    ui::Node root;
    if (size.portrait) {
        // The strip has its own heights, 56 for ranked and 50 for the room, and does not read
        // size.height.
        root = ui_kit::sized_node(size.width, ranked ? 56.0f : 50.0f);
        root.padding = ui::UiRect{ui::Val::px(8), ui::Val::px(8), ui::Val::px(4), ui::Val::px(5)};
        root.column_gap = ui::Val::px(8.0f);
        root.align_items = ui::AlignItems::Center;
        root.flex_shrink = 0.0f;
        return root;
    }
    root = ui_kit::sized_node(size.width, size.height);
    root.padding = ui::UiRect{ui::Val::px(7), ui::Val::px(7), ui::Val::px(6),
                              ui::Val::px(ranked ? 7.0f : 6.0f)};
    root.flex_direction = ui::FlexDirection::Column;
    root.row_gap = ui::Val::px(4.0f);
    root.align_items = ui::AlignItems::Center;
    root.justify_content = ui::JustifyContent::SpaceBetween;
    // Content that is too tall or too wide is cut at the card's edge.
    root.overflow = ui::Overflow::clip();
    // Only the room card refuses to shrink, so when the parent runs short of space along its main
    // axis the ranked card is the one that gives way.
    if (!ranked) root.flex_shrink = 0.0f;
    return root;
}

// The card's root with its frame, focus look and row binding; `fill` builds its content.
template <class Fill>
void spawn_card(ChildCommands& parent, const HomeContext& ctx, const CardEntry& entry,
                const CardSize& size, bool ranked, Fill fill) {
    auto card =
        parent.spawn(card_root(size, ranked), parts::scaled(entry.focused, 1.03f),
                     HomePart{ranked ? HomeRole::RankedCard : HomeRole::RoomCard, entry.index});
    // The row is bound to the root alone. The texts, tiles and icons inside ignore the pointer, so
    // the card answers as one target.
    parts::bind_row(card, entry);
    card.with_children([&](ChildCommands& inside) {
        // The frame goes in before the content, as the first child. The 5 or 6 matters only
        // without focus, since the glow frame uses its own border.
        parts::spawn_card_frame(inside, ctx, entry.focused, size.portrait ? 5.0f : 6.0f);
        fill(inside);
    });
}

void spawn_title_row(ChildCommands& card, const HomeContext& ctx, const CardEntry& entry,
                     std::string_view title, float size, std::string_view tag) {
    ui::Node row;
    row.width = ui::Val::percent(100.0f);
    row.column_gap = ui::Val::px(3.0f);
    row.align_items = ui::AlignItems::Center;
    row.justify_content = ui::JustifyContent::SpaceBetween;
    // The title does not wrap and the chip does not shrink, so a long title is cut at the row's
    // edge instead of running over the frame.
    row.overflow = ui::Overflow::clip();
    card.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        parts::spawn_text(
            r, ctx, std::string(title),
            TextLook{size, entry.focused ? LinearColor::white() : parts::gold(), true});
        spawn_home_tag_chip(r, ctx, tag, entry.focused);
    });
}

// The framed middle of a landscape card.
template <class Fill>
void spawn_description(ChildCommands& card, const CardEntry& entry, ui::Node box, Fill fill) {
    // The box comes by value from the caller, which sets its direction, justification and gaps.
    // Width, padding, border, growth, overflow and cross alignment are overwritten here, so
    // setting them in the caller has no effect.
    box.width = ui::Val::percent(100.0f);
    box.padding = ui::UiRect::axes(ui::Val::px(6.0f), ui::Val::px(4.0f));
    box.border = ui::UiRect::all(ui::Val::px(1.0f));
    // Growing takes up the height that the title row and the action bar leave free.
    box.flex_grow = 1.0f;
    box.overflow = ui::Overflow::clip();
    box.align_items = ui::AlignItems::Center;
    card.spawn(box, ui::BorderColor::all(entry.focused ? parts::white(0.55f) : parts::dim_gold()),
               ui::BackgroundColor{srgb(0.0627451f, 0.0980392f, 0.188235f, 0.909804f)},
               ui::Pickable::ignore())
        .with_children(fill);
}

void spawn_action_bar(ChildCommands& card, const HomeContext& ctx, const CardEntry& entry,
                      std::string_view label) {
    ui::Node bar;
    bar.width = ui::Val::percent(100.0f);
    bar.height = ui::Val::px(18.0f);
    // The bar keeps its 18 pixels even when the description above it is crowded.
    bar.flex_shrink = 0.0f;
    // The bottom padding lifts the centred label: the content area is 17 pixels high instead of
    // 18, so its middle lies half a pixel higher.
    bar.padding.bottom = ui::Val::px(1.0f);
    bar.column_gap = ui::Val::px(3.0f);
    bar.justify_content = ui::JustifyContent::Center;
    bar.align_items = ui::AlignItems::Center;
    card.spawn(bar, ui::Pickable::ignore(), HomePart{HomeRole::ActionBar, entry.index})
        .with_children([&](ChildCommands& b) {
            // The focused bar borrows the glow frame but does not pulse; that is left to the frame
            // of the whole card.
            parts::spawn_face(b, ctx, entry.focused ? inputs::GLOW_FRAME : inputs::ACTION_BAR,
                              LinearColor::white(), 4.0f, false);
            parts::spawn_text(b, ctx, std::string(label),
                              TextLook{parts::sized(ctx, 6.0f), LinearColor::white(), true});
            parts::spawn_icon(b, ctx, inputs::ARROW, 5.5f, parts::gold(), 90.0f);
        });
}

ui::Node text_column() {
    ui::Node column;
    column.flex_grow = 1.0f;
    // A flex item is by default not narrowed below its content's minimum width. Zero lets the
    // column give way, so the arrow after it stays on the strip.
    column.min_width = ui::Val::px(0.0f);
    column.flex_direction = ui::FlexDirection::Column;
    column.row_gap = ui::Val::px(2.0f);
    return column;
}

ui::Node spread_row() {
    ui::Node row;
    row.width = ui::Val::percent(100.0f);
    row.align_items = ui::AlignItems::Center;
    // Two children go to opposite ends. A single one stays at the start, as the title does on the
    // ranked strip of a signed-out player.
    row.justify_content = ui::JustifyContent::SpaceBetween;
    return row;
}

}  // namespace

// Also called from the portrait room card, which puts the chip in a spread_row() and not in a
// title row.
dunavrel_engine::EntityCommands spawn_home_tag_chip(ChildCommands& parent, const HomeContext& ctx,
                                                    std::string_view text, bool focused) {
    ui::Node chip;
    chip.padding = ui::UiRect{ui::Val::px(4), ui::Val::px(4), ui::Val::px(0.5f), ui::Val::px(0.5f)};
    chip.border = ui::UiRect::all(ui::Val::px(0.5f));
    // The rows centre their children, and this overrides it so that the chip sits at the top
    // beside the title.
    chip.align_self = ui::AlignSelf::Start;
    chip.flex_shrink = 0.0f;
    auto node =
        parent.spawn(chip, ui::BorderColor::all(focused ? parts::white(0.6f) : parts::dim_gold()),
                     ui::BackgroundColor{srgb(0.0392157f, 0.0588235f, 0.113725f, 0.686275f)},
                     ui::Pickable::ignore(), HomePart{HomeRole::TagChip, std::nullopt});
    // The label exists only once the callback has run, hence the optional. The dereference at the
    // end relies on with_children running its callback before it returns.
    std::optional<dunavrel_engine::EntityCommands> label;
    node.with_children([&](ChildCommands& in) {
        label = parts::spawn_text(
            in, ctx, std::string(text),
            TextLook{ctx.touch ? 7.0f : 4.6f, focused ? LinearColor::white() : parts::gold()});
    });
    // The caller receives the label's entity, not the chip's, so whatever it inserts lands on the
    // text.
    return *label;
}

void spawn_home_ranked_card(ChildCommands& parent, const HomeContext& ctx, const CardEntry& entry,
                            const CardSize& size, int32_t trophies) {
    const ModeCardTexts t = parts::card_texts(ctx, MenuRowKind::Ranked);
    const Ranked look = ranked_look(ctx);
    // The subtitle stands in when the card has no status of its own. The copy into a string gives
    // both layouts one value to spawn.
    const std::string status = t.status.value_or(std::string(t.subtitle));
    const bool focused = entry.focused;
    const float progress = trophy_progress(trophies);
    if (size.portrait) {
        spawn_card(parent, ctx, entry, size, true, [&](ChildCommands& card) {
            parts::spawn_icon(card, ctx, look.emblem, 32.0f, parts::white(look.opacity))
                .insert(HomePart{HomeRole::Emblem, std::nullopt});
            card.spawn(text_column(), ui::Pickable::ignore())
                .with_children([&](ChildCommands& col) {
                    col.spawn(spread_row(), ui::Pickable::ignore())
                        .with_children([&](ChildCommands& r) {
                            parts::spawn_text(
                                r, ctx, std::string(t.title),
                                TextLook{10.5f, focused ? LinearColor::white() : parts::gold(),
                                         true});
                            // The trophy count and the progress bar appear only when signed in.
                            // Otherwise the strip shows just the title and the status line.
                            if (ctx.signed_in)
                                parts::spawn_text(r, ctx, trophy_text(trophies),
                                                  TextLook{7.1f, parts::gold()});
                        });
                    parts::spawn_text(
                        col, ctx, status,
                        TextLook{7.3f, focused ? LinearColor::white()
                                               : srgb(0.92549f, 0.94902f, 0.988235f)});
                    if (ctx.signed_in) spawn_progress_bar(col, 4.0f, progress);
                });
            parts::spawn_icon(card, ctx, inputs::ARROW, 7.0f, parts::gold(), 90.0f);
        });
        return;
    }
    // Cards narrower than 134 use 7.2 whatever the title. Wider ones use 8.4 unless the title has
    // 12 or more bytes, so at width 140 an 11-byte title gets 8.4 and a 12-byte one 7.2. The
    // length counts bytes, not letters.
    float title_size = size.width < 134.0f ? 7.2f : (t.title.size() >= 12 ? 7.2f : 8.4f);
    // The touch rule is applied after the choice, so the thresholds are the same in both layouts.
    title_size = parts::sized(ctx, title_size);
    spawn_card(parent, ctx, entry, size, true, [&](ChildCommands& card) {
        spawn_title_row(card, ctx, entry, t.title, title_size, t.tag);
        ui::Node box;
        box.flex_direction = ui::FlexDirection::Column;
        box.justify_content = ui::JustifyContent::SpaceEvenly;
        spawn_description(card, entry, box, [&](ChildCommands& d) {
            const float tile = size.compact ? 44.0f : 54.0f;
            // The picture is 6 smaller than its tile: 38 in a tile of 44, which leaves 2 pixels on
            // each side within the 1 pixel border.
            spawn_tile(d, ctx, tile, look.emblem, tile - 6.0f, look.opacity, HomeRole::Emblem);
            // The signed-out status is smaller because the wrapped subtitle has to fit below it.
            TextLook status_look{parts::sized(ctx, ctx.signed_in ? 7.0f : 5.8f),
                                 LinearColor::white(), true};
            status_look.wrap = true;
            status_look.centred = true;
            parts::spawn_text(d, ctx, status, status_look);
            if (ctx.signed_in) {
                // The block makes the trophy line and the bar one item for the box's even spacing,
                // so they stay 2 pixels apart however tall the card is.
                ui::Node block;
                block.width = ui::Val::percent(100.0f);
                block.flex_direction = ui::FlexDirection::Column;
                block.row_gap = ui::Val::px(2.0f);
                block.align_items = ui::AlignItems::Center;
                d.spawn(block, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
                    ui::Node row;
                    row.column_gap = ui::Val::px(2.5f);
                    row.align_items = ui::AlignItems::Center;
                    b.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                        parts::spawn_icon(r, ctx, inputs::TROPHY, 8.5f, LinearColor::white());
                        parts::spawn_text(r, ctx, trophy_text(trophies),
                                          TextLook{parts::sized(ctx, 5.8f), parts::gold()});
                    });
                    spawn_progress_bar(b, 5.0f, progress);
                });
            } else {
                // The touch size is chosen directly here and does not go through sized().
                TextLook sub{ctx.touch ? 7.0f : 5.2f, srgb(0.776471f, 0.839216f, 0.960784f)};
                sub.wrap = true;
                sub.centred = true;
                parts::spawn_text(d, ctx, std::string(t.subtitle), sub);
            }
        });
        // Only the label depends on the account; the press itself stays bound to the card's row.
        spawn_action_bar(
            card, ctx, entry,
            texts::home_text(ctx.language, ctx.signed_in ? texts::HomeText::EnterArena
                                                         : texts::HomeText::SignInToPlayAction));
    });
}

void spawn_home_room_card(ChildCommands& parent, const HomeContext& ctx, const CardEntry& entry,
                          const CardSize& size) {
    const ModeCardTexts t = parts::card_texts(ctx, MenuRowKind::PlayWithFriends);
    const bool focused = entry.focused;
    if (size.portrait) {
        spawn_card(parent, ctx, entry, size, false, [&](ChildCommands& card) {
            // No role is given, so unlike the ranked emblem this picture carries no HomePart.
            spawn_tile(card, ctx, 32.0f, inputs::FRIENDS, 22.0f, 1.0f, std::nullopt);
            card.spawn(text_column(), ui::Pickable::ignore())
                .with_children([&](ChildCommands& col) {
                    col.spawn(spread_row(), ui::Pickable::ignore())
                        .with_children([&](ChildCommands& r) {
                            parts::spawn_text(
                                r, ctx, std::string(t.title),
                                TextLook{10.5f, focused ? LinearColor::white() : parts::gold(),
                                         true});
                            spawn_home_tag_chip(r, ctx, t.tag, focused);
                        });
                    parts::spawn_text(col, ctx, std::string(t.subtitle),
                                      TextLook{7.1f, focused ? LinearColor::white()
                                                             : srgb(0.8f, 0.862745f, 0.972549f)});
                });
            parts::spawn_icon(card, ctx, inputs::ARROW, 7.0f, parts::gold(), 90.0f);
        });
        return;
    }
    // The height decides how the description flows: at 120 the tile stands above the text, at 119
    // it stands to the left of it.
    const bool tall = size.height >= 120.0f;
    const float title_size = parts::sized(ctx, size.width >= 130.0f ? 8.0f : 7.2f);
    spawn_card(parent, ctx, entry, size, false, [&](ChildCommands& card) {
        spawn_title_row(card, ctx, entry, t.title, title_size, t.tag);
        ui::Node box;
        // Both gaps are set because the direction varies; with a single line of children only the
        // one along the flow has an effect.
        box.row_gap = ui::Val::px(4.0f);
        box.column_gap = ui::Val::px(7.0f);
        box.flex_direction = tall ? ui::FlexDirection::Column : ui::FlexDirection::Row;
        box.justify_content = tall ? ui::JustifyContent::SpaceEvenly : ui::JustifyContent::Start;
        spawn_description(card, entry, box, [&](ChildCommands& d) {
            spawn_tile(d, ctx, tall ? 42.0f : 30.0f, inputs::FRIENDS, tall ? 30.0f : 22.0f, 1.0f,
                       std::nullopt);
            TextLook sub{ctx.touch ? 7.0f : 5.4f,
                         focused ? LinearColor::white() : srgb(0.823529f, 0.886275f, 0.988235f)};
            sub.wrap = true;
            // Text below the tile is centred like the tile, while text beside it starts at the
            // left.
            sub.centred = tall;
            ui::Node node;
            // Together with the shrink factor this lets the subtitle become narrower than its text
            // and wrap beside the tile instead of pushing past the box.
            node.min_width = ui::Val::px(0.0f);
            node.flex_shrink = 1.0f;
            parts::spawn_text(d, ctx, std::string(t.subtitle), sub, node);
        });
        spawn_action_bar(card, ctx, entry,
                         texts::menu_text(ctx.language, texts::MenuText::OpenRoom));
    });
}

}  // namespace dunavrel_client::home_screen
