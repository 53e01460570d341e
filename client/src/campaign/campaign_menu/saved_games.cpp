// The saved-games page: the three save-slot cards with their Boss Rush and Delete buttons, the
// community challenges button, the phone-pad corner, the broken-save line and the key hints.
#include <algorithm>

#include "client/src/base/common/common.hpp"
#include "client/src/campaign/campaign_menu/parts.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "fmt/format.h"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using CT = texts::CampaignMenuText;

// Lays out the save-slot cards and the buttons beside them, reading the session's saves for what
// each card says and the MenuView for what is lit. build_saved_games_page first asks
// saved_games_layout how the page's width is shared out, then passes that one answer to the slot
// rows and the community button so that their edges line up. The focus is view.row, where 0 to 2
// are slots and 3 is the community button, plus the flags delete_focused and bosses_focused for
// the buttons beside a slot. Button actions run later on the World, so they capture the slot
// number by value.
constexpr float SIDE = 62.0f;

float sized(const ScreenContext& ctx, float base, float touch) {
    return ctx.touch ? touch : base;
}

// An empty node that holds a side column's place. It must not shrink, or the cards it is there to
// align would shift.
ui::Node spacer(float width) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.flex_shrink = 0.0f;
    return node;
}

void spawn_side_button(ChildCommands& parent, const ScreenContext& ctx, std::string_view label,
                       bool lit, Action action) {
    ui::Node node;
    node.width = ui::Val::px(SIDE);
    node.height = ui::Val::px(sized(ctx, 22, 26));
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    spawn_button(parent, node, std::move(action)).with_children([&](ChildCommands& b) {
        spawn_background(b, ctx, lit ? sprites::BUTTON_LIT : sprites::BUTTON, 4.0f,
                         LinearColor::white());
        spawn_label(b, ctx, std::string(label), LinearColor::white(), 9.0f);
    });
}

// Fills the card's text column for a slot that holds a run: the title, a completion bar, then the
// line of counts and play time.
void spawn_run_text(ChildCommands& column, const ScreenContext& ctx, const core::CampaignRun& run,
                    std::size_t slot, bool dimmed) {
    const uint8_t lang = ctx.language;
    const std::string title = fmt::format(
        "{} {} · {}", inputs::text(lang, 3), slot + 1,
        inputs::text(lang, static_cast<uint8_t>(
                               7 + std::min<uint8_t>(static_cast<uint8_t>(run.difficulty), 2))));
    spawn_label(column, ctx, title, dimmed ? LinearColor::white() : gold(), 9.0f);
    const core::MineMap* map = inputs::campaign_map();
    // Completion is measured against the mine map, so until there is one the card shows 0%.
    const uint32_t percent = map != nullptr ? core::run_completion_percent(run, *map) : 0;
    ui::Node track;
    track.width = ui::Val::percent(100);
    track.height = ui::Val::px(4);
    column
        .spawn(track, ui::BackgroundColor{LinearColor::srgb(0.12f, 0.10f, 0.18f, 1.0f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& t) {
            ui::Node fill;
            // The fill is a share of the track's width, capped at 100 so that it cannot run past
            // the track's end.
            fill.width = ui::Val::percent(static_cast<float>(std::min<uint32_t>(percent, 100)));
            fill.height = ui::Val::percent(100);
            t.spawn(fill, ui::BackgroundColor{gold()}, ui::Pickable::ignore());
        });
    ui::Node stats;
    stats.column_gap = ui::Val::px(8);
    stats.align_items = ui::AlignItems::Center;
    column.spawn(stats, ui::Pickable::ignore()).with_children([&](ChildCommands& s) {
        spawn_label(s, ctx, fmt::format("{}%", percent), muted(), 7.0f);
        ui::Node group;
        group.column_gap = ui::Val::px(2);
        group.align_items = ui::AlignItems::Center;
        s.spawn(group, ui::Pickable::ignore()).with_children([&](ChildCommands& g) {
            spawn_picture(g, ctx, sprites::SAMPLE, 7, 7, LinearColor::white());
            spawn_label(g, ctx, std::to_string(core::run_sample_count(run)), muted(), 7.0f);
        });
        s.spawn(group, ui::Pickable::ignore()).with_children([&](ChildCommands& g) {
            spawn_picture(g, ctx, sprites::LIVES, 9, 9, LinearColor::white());
            spawn_label(g, ctx, std::to_string(run.lives), muted(), 7.0f);
        });
        spawn_label(s, ctx, play_time_text(run.ticks_played), muted(), 7.0f);
    });
}

void spawn_slot_row(ChildCommands& list, const ScreenContext& ctx, const SavedGamesLayout& l,
                    std::size_t slot) {
    const MenuView& view = *ctx.view;
    const campaign::Campaign& c = *ctx.session;
    const auto& run = c.saves.slots[slot];
    const auto i = static_cast<uint8_t>(slot);
    // The card is lit only when the focus is on the card itself. When the focus moves to this
    // slot's Delete or Boss Rush button the card dims and that button lights instead; with
    // view.row at 3 every card is dimmed.
    const bool dimmed = view.row != slot || view.delete_focused || view.bosses_focused;
    ui::Node row;
    row.row_gap = ui::Val::px(3);
    row.column_gap = ui::Val::px(5);
    // On a compact page the buttons go under the card, aligned to its right edge, instead of
    // beside it.
    if (l.compact) {
        row.flex_direction = ui::FlexDirection::Column;
        row.align_items = ui::AlignItems::End;
    } else {
        row.align_items = ui::AlignItems::Center;
    }
    list.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        // Balances the side column on the right with equal space on the left, which keeps the card
        // in the middle of a wide page.
        if (l.wide) r.spawn(spacer(SIDE), ui::Pickable::ignore());
        ui::Node card;
        card.width = ui::Val::px(l.card_width);
        card.height = ui::Val::px(50);
        card.padding = ui::UiRect{ui::Val::px(8), ui::Val::px(8), ui::Val::px(5), ui::Val::px(9)};
        card.column_gap = ui::Val::px(8);
        card.align_items = ui::AlignItems::Center;
        card.flex_shrink = 0.0f;
        spawn_button(r, card, [i](engine::World& w) {
            // Moves the focus to the pressed slot before opening it, so that a pointer press and
            // the keys agree on the current row.
            w.resource_mut<MenuView>()->row = i;
            open_campaign_slot(w, i);
        }).with_children([&](ChildCommands& k) {
            spawn_background(k, ctx, dimmed ? sprites::CARD : sprites::CARD_LIT, 8.0f,
                             LinearColor::white());
            spawn_picture(k, ctx, sprites::SLOT_PICTURE, 44, 24, LinearColor::white());
            ui::Node column;
            column.flex_direction = ui::FlexDirection::Column;
            column.row_gap = ui::Val::px(3);
            column.flex_grow = 1.0f;
            k.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
                if (run) {
                    spawn_run_text(t, ctx, *run, slot, dimmed);
                } else {
                    spawn_label(t, ctx,
                                fmt::format("{} {}", inputs::text(ctx.language, 3), slot + 1),
                                dimmed ? LinearColor::white() : gold(), 9.0f);
                    spawn_label(t, ctx, std::string(inputs::text(ctx.language, 4)), muted(), 7.0f);
                }
            });
        });
        // An empty slot has nothing to rush or delete. While other rows reserve a side column,
        // this one puts a spacer there, so that its card stays in line with theirs.
        if (!run) {
            if (l.side) r.spawn(spacer(SIDE), ui::Pickable::ignore());
            return;
        }
        ui::Node side;
        side.row_gap = ui::Val::px(2);
        side.column_gap = ui::Val::px(4);
        side.flex_direction = l.compact ? ui::FlexDirection::Row : ui::FlexDirection::Column;
        r.spawn(side, ui::Pickable::ignore()).with_children([&](ChildCommands& s) {
            const bool focused_row = view.row == slot;
            // Boss Rush appears only for a slot with playable nodes, the same test that picks the
            // key hint in build_saved_games_page. The two must agree, or the hint would name a
            // button that is not there.
            if (campaign::campaign_slot_has_playable_nodes(c, slot))
                spawn_side_button(s, ctx, inputs::text(ctx.language, 99),
                                  focused_row && view.bosses_focused,
                                  [i](engine::World& w) { campaign_menu_rush_action(w, i); });
            // While pending_delete names this slot its button shows text 15 instead of 14. Both
            // states queue the same delete_campaign_slot call, so here only the label tells them
            // apart.
            const bool armed = view.pending_delete == slot;
            spawn_side_button(s, ctx, inputs::text(ctx.language, armed ? 15 : 14),
                              focused_row && view.delete_focused,
                              [i](engine::World& w) { delete_campaign_slot(w, i); });
        });
    });
}

void spawn_community_challenges_button(ChildCommands& parent, const ScreenContext& ctx, float width,
                                       uint32_t row) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(sized(ctx, 22, 26));
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    node.flex_shrink = 0.0f;
    spawn_button(parent, node, [](engine::World& w) {
        // Index 3, one past the last save slot, stands for the community challenges; the same 3 is
        // compared with the row below to light the button.
        open_campaign_slot(w, 3);
    }).with_children([&](ChildCommands& b) {
        spawn_background(b, ctx, row == 3 ? sprites::BUTTON_LIT : sprites::BUTTON, 4.0f,
                         LinearColor::white());
        spawn_label(b, ctx, std::string(inputs::text(ctx.language, CT::CommunityChallenges)),
                    LinearColor::white(), 9.0f);
    });
}

}  // namespace

// The 79 is the side column (62), its gap (5) and 12 to spare; the 134 is two side columns with
// their gaps, 2 * (62 + 5). With a saved run, a width of 370 gives a card of 291 with a side
// column, and 400 gives the full 300. The page turns wide at 300 + 134 + 12 = 446. Below 360, or
// with no run at all, no side space is reserved and the card takes the width less 16, at most 300.
SavedGamesLayout saved_games_layout(float width, bool any_run) {
    SavedGamesLayout l;
    l.compact = width < 360.0f;
    l.card_width =
        (!any_run || l.compact) ? std::min(width - 16.0f, 300.0f) : std::min(width - 79.0f, 300.0f);
    l.side = any_run && !l.compact;
    l.wide = l.side && width >= l.card_width + 134.0f + 12.0f;
    return l;
}

// Drops to whole seconds first, then formats them as hours and minutes.
std::string play_time_text(uint64_t ticks) {
    return common::hours_minutes_text(common::whole_secs(ticks));
}

void build_saved_games_page(ChildCommands& root, const ScreenContext& ctx) {
    const MenuView& view = *ctx.view;
    const campaign::Campaign& c = *ctx.session;
    spawn_campaign_top_bar(root, ctx, inputs::text(ctx.language, 2),
                           [](engine::World& w) { leave_campaign_menu(w); });
    ui::Node corner;
    corner.position_type = ui::PositionType::Absolute;
    corner.right = ui::Val::px(8);
    corner.top = ui::Val::px(6);
    root.spawn(corner, ui::Pickable::ignore()).with_children([&](ChildCommands& k) {
        spawn_phone_pad_button(k, ctx, ctx.pads);
    });
    // One used slot is enough to reserve the side column for all the rows.
    const bool any_run = std::any_of(c.saves.slots.begin(), c.saves.slots.end(),
                                     [](const auto& s) { return s.has_value(); });
    const SavedGamesLayout l = saved_games_layout(ctx.width, any_run);
    ui::Node list;
    list.flex_direction = ui::FlexDirection::Column;
    list.margin.top = ui::Val::px(44);
    list.row_gap = ui::Val::px(6);
    list.align_items = ui::AlignItems::Center;
    root.spawn(list, ui::Pickable::ignore()).with_children([&](ChildCommands& slots) {
        for (std::size_t i = 0; i < campaign::SAVE_SLOTS; ++i) spawn_slot_row(slots, ctx, l, i);
        // Here the slot rows have a side column on the right only, so their cards sit left of the
        // middle. Giving the button the same gap and spacer puts it right under them: with a 300
        // px card, both lines are 300 + 5 + 62 = 367 wide. In the other layouts the cards are
        // centred, and so is the button alone.
        if (l.side && !l.wide) {
            ui::Node line;
            line.column_gap = ui::Val::px(5);
            line.align_items = ui::AlignItems::Center;
            slots.spawn(line, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                spawn_community_challenges_button(r, ctx, l.card_width, view.row);
                r.spawn(spacer(SIDE), ui::Pickable::ignore());
            });
        } else {
            spawn_community_challenges_button(slots, ctx, l.card_width, view.row);
        }
        // One note at most: when both flags are set the broken save is named, not the held one. It
        // wraps at the card's width.
        if (c.bad_copy || c.saves_held) {
            ui::Node note;
            note.max_width = ui::Val::px(l.card_width);
            const CT says = c.bad_copy ? CT::BrokenSave : CT::HeldSave;
            ui::Text t = ui_kit::line_text(std::string(inputs::text(ctx.language, says)), muted(),
                                           ui_kit::scaled_text_size(7.0f, ctx.touch));
            t.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
            t.justify = dunavrel_engine::text::Justify::Center;
            slots.spawn(note, std::move(t), ui::Pickable::ignore());
        }
    });
    std::vector<KeyHintEntry> hints = {arrow_hint(0, 180, inputs::text(ctx.language, 79))};
    // The row is compared with SAVE_SLOTS before it is used as an index, because on the community
    // button it is 3 and lies past the slots. An empty slot gets no sideways hint, having no
    // buttons beside it.
    if (view.row < campaign::SAVE_SLOTS && c.saves.slots[view.row]) {
        const bool rush = campaign::campaign_slot_has_playable_nodes(c, view.row);
        // With a Boss Rush button there are two buttons to reach, so the hint uses text 80; with
        // Delete alone it uses Delete's own text, 14.
        hints.push_back(arrow_hint(270, 90, inputs::text(ctx.language, rush ? 80 : 14)));
    }
    // Names what the confirm key would act on: Delete is tested first, then Boss Rush, and with
    // neither flag set the card or the community button gets text 12.
    const uint8_t confirm = view.delete_focused ? 14 : view.bosses_focused ? 98 : 12;
    hints.push_back(key_hint(ctx.confirm_key, inputs::text(ctx.language, confirm)));
    hints.push_back(key_hint(ctx.back_key, inputs::text(ctx.language, 13)));
    spawn_key_hints(root, ctx, hints);
}

}  // namespace dunavrel_client::campaign_menu
