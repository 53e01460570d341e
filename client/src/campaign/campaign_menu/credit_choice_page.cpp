// The co-op credit page: a guest of an online co-op chooses which of its saves receives the
// medals of the group's levels.
#include <algorithm>

#include "client/src/campaign/campaign_menu/parts.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "fmt/format.h"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// Builds one button row per save slot under a title bar and a note, and closes with the key hints.
// The page only reads the session and the view: the lit row is the view's row, which credit_choice
// in the key handling moves. A press on a row and a confirm key both end in the same co-op action,
// ChooseCreditSlot with the slot's index, so the choice itself is made behind that seam. Leaving
// by the top bar or by the back key likewise sends the same LeaveCoopRoom action.
constexpr uint8_t CREDIT_TEXT_SLOT = 3;
constexpr uint8_t CREDIT_TEXT_EASY = 7;
constexpr uint8_t CREDIT_TEXT_START = 12;
constexpr uint8_t CREDIT_TEXT_SAMPLE = 54;
constexpr uint8_t CREDIT_TEXT_CHOOSE = 79;
constexpr uint8_t CREDIT_TEXT_LEAVE_ROOM = 88;
constexpr uint8_t CREDIT_TEXT_TITLE = 90;
constexpr uint8_t CREDIT_TEXT_NOTE = 91;
constexpr uint8_t CREDIT_TEXT_NEW_GAME = 92;

float credit_sized(const ScreenContext& ctx, float base, float touch) {
    return ctx.touch ? touch : base;
}

// The three names sit at consecutive text indices from CREDIT_TEXT_EASY, so a difficulty of value
// 1 reads text 7 + 1 = 8. Values above 2 are clamped to 2, which keeps the lookup from running
// past index 9 into other texts.
std::string_view credit_difficulty_name(uint8_t lang, core::Difficulty difficulty) {
    return inputs::text(
        lang, static_cast<uint8_t>(CREDIT_TEXT_EASY +
                                   std::min<uint8_t>(static_cast<uint8_t>(difficulty), 2)));
}

// The group's difficulty: the held state's run, else the selected save's, else Normal.
core::Difficulty credit_group_difficulty(const campaign::Campaign& c) {
    // An online session decides alone: while it holds no state the answer is Normal, and the
    // locally selected save is not consulted.
    if (c.online)
        return c.online->state ? c.online->state->run.difficulty : core::Difficulty::Normal;
    const auto run = campaign::active_campaign_run(c);
    return run ? run->difficulty : core::Difficulty::Normal;
}

void leave_from_credit_page(engine::World& world) {
    inputs::coop_action(world, CoopAction::LeaveCoopRoom);
    inputs::play_sfx(world, inputs::SOUND_BACK);
}

// The slot indexes the saves directly, so it must be below SAVE_SLOTS. The label shows slot + 1,
// so slot 0 reads as 1.
void spawn_slot_row(ChildCommands& column, const ScreenContext& ctx, uint8_t slot, float width) {
    const uint8_t lang = ctx.language;
    const campaign::Campaign& c = *ctx.session;
    const bool lit = ctx.view->row == slot;
    const auto& run = c.saves.slots[slot];
    std::string first = fmt::format("{} {}", inputs::text(lang, CREDIT_TEXT_SLOT), slot + 1);
    std::string second;
    if (run) {
        first += fmt::format(" · {}", credit_difficulty_name(lang, run->difficulty));
        const core::MineMap* map = inputs::campaign_map();
        // Without a campaign map there is nothing to measure against, so the row shows 0% and
        // still gives its sample count.
        const uint32_t percent = map != nullptr ? core::run_completion_percent(*run, *map) : 0;
        second = fmt::format("{}%  ·  {} {}", percent, inputs::text(lang, CREDIT_TEXT_SAMPLE),
                             core::run_sample_count(*run));
    } else {
        // An empty slot has no run to describe, so it shows the group's difficulty instead of one
        // of its own.
        second = fmt::format("{} · {}", inputs::text(lang, CREDIT_TEXT_NEW_GAME),
                             credit_difficulty_name(lang, credit_group_difficulty(c)));
    }
    ui::Node row;
    row.width = ui::Val::px(width);
    row.flex_direction = ui::FlexDirection::Row;
    row.align_items = ui::AlignItems::Center;
    row.column_gap = ui::Val::px(6);
    row.padding = ui::UiRect::all(ui::Val::px(4));
    // The handler runs on a later press, so it holds the slot by value. The child builders below
    // capture by reference and move both strings out, so they have to run once, before this
    // function returns.
    spawn_button(column, row, [slot](engine::World& w) {
        inputs::coop_action(w, CoopAction::ChooseCreditSlot, slot);
    }).with_children([&](ChildCommands& r) {
        spawn_picture(r, ctx, lit ? sprites::CARD_LIT : sprites::CARD, 8, 8, LinearColor::white());
        ui::Node lines;
        lines.flex_direction = ui::FlexDirection::Column;
        lines.row_gap = ui::Val::px(2);
        r.spawn(lines, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
            spawn_label(t, ctx, std::move(first), lit ? gold() : LinearColor::white(),
                        credit_sized(ctx, 9.0f, 10.5f));
            spawn_label(t, ctx, std::move(second), muted(), credit_sized(ctx, 7.0f, 8.5f));
        });
    });
}

}  // namespace

// Leaves 12 px of the layout free and stops at 300: a layout 240 wide gives 228, one 480 wide
// gives 300.
float credit_column_width(float layout_width) {
    return std::min(layout_width - 12.0f, 300.0f);
}

void build_credit_choice_page(ChildCommands& root, const ScreenContext& ctx) {
    const uint8_t lang = ctx.language;
    spawn_campaign_top_bar(root, ctx, inputs::text(lang, CREDIT_TEXT_TITLE),
                           &leave_from_credit_page);
    const float width = credit_column_width(ctx.width);
    ui::Node column;
    column.width = ui::Val::px(width);
    column.flex_direction = ui::FlexDirection::Column;
    column.align_self = ui::AlignSelf::Center;
    column.row_gap = ui::Val::px(6);
    column.margin.top = ui::Val::px(44);
    root.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
        ui::Node note;
        note.max_width = ui::Val::px(width);
        ui::Text t = ui_kit::line_text(std::string(inputs::text(lang, CREDIT_TEXT_NOTE)), muted(),
                                       credit_sized(ctx, 7.0f, 8.5f));
        // Works with the width cap on the note's node: the text breaks between words and stays
        // inside the column.
        t.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
        col.spawn(note, std::move(t), ui::Pickable::ignore());
        // The key handler steps the lit row modulo 3, so a change to SAVE_SLOTS has to be matched
        // there.
        for (uint8_t slot = 0; slot < campaign::SAVE_SLOTS; ++slot)
            spawn_slot_row(col, ctx, slot, width);
    });
    spawn_key_hints(root, ctx,
                    {arrow_hint(0, 180, inputs::text(lang, CREDIT_TEXT_CHOOSE)),
                     key_hint(ctx.confirm_key, inputs::text(lang, CREDIT_TEXT_START)),
                     key_hint(ctx.back_key, inputs::text(lang, CREDIT_TEXT_LEAVE_ROOM))});
}

}  // namespace dunavrel_client::campaign_menu
