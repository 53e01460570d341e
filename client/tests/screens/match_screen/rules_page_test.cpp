// The rules page's decisions: the item tiles, the option rows' controls, the detail line and
// the hint bar, the no-clock note; and the rule summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/screens/match_screen/match_screen.hpp"

namespace dunavrel_client::match_screen {
namespace {

namespace core = dunavrel_core;
using K = menu::MenuRowKind;
using menu::row_of;

// The kind as a byte, because row_of and the tile look take item kinds as plain numbers.
constexpr uint8_t CURSES = static_cast<uint8_t>(core::ItemKind::Curse);

// The tests below set focus as an index into these eight rows: 1 is the item amount, 3 is item 0,
// 4 is item 3 and 5 is the curses. Inserting or moving a row shifts those numbers. No rules are
// stored here, so a test that needs particular ones writes options.rules itself.
SetupPageContext rules_page(Mode mode) {
    SetupPageContext ctx;
    ctx.screen_kind = menu::screen_number(menu::ScreenKind::RulesScreen);
    ctx.options.mode = mode;
    ctx.rows = {row_of(K::BotLevel), row_of(K::ItemAmount),  row_of(K::ItemPreset),
                row_of(K::Item, 0),  row_of(K::Item, 3),     row_of(K::Item, CURSES),
                row_of(K::Arsenal),  row_of(K::RestoreRules)};
    return ctx;
}

TEST(ItemTiles, OnOffFromTheRulesCursesFromTheirFlag) {
    struct Case {
        std::string name;
        // When false, nothing is stored for the mode and the case's off and curses values are not
        // used.
        bool stored;
        // A bit mask in which bit k switches off kind k: 1u << 3 turns off kind 3 and leaves kind
        // 0 on.
        core::ItemSet off;
        bool curses;
        uint8_t kind;
        bool on;
    };
    const Case cases[] = {
        {"no stored rules: all on", false, 0, false, CURSES, true},
        {"a bit set switches its item off", true, 1u << 3, true, 3, false},
        {"another item stays on", true, 1u << 3, true, 0, true},
        {"curses follow their flag, not bit 8 (on)", true, 1u << 8, true, CURSES, true},
        {"curses follow their flag, not bit 8 (off)", true, 0, false, CURSES, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh context for each case, so rules stored by one case cannot reach the next.
        SetupPageContext ctx = rules_page(Mode::Classic);
        if (c.stored) {
            core::Rules rules = session::default_rules_for(Mode::Classic);
            rules.items_off = c.off;
            rules.curses = c.curses;
            ctx.options.rules[Mode::Classic] = rules;
        }
        // The last argument is the tile's row index, which is compared with the focus; the kind
        // alone decides which rule is read.
        const ItemTileLook look = item_tile_look(ctx, c.kind, 4);
        EXPECT_EQ(look.on, c.on);
        EXPECT_EQ(look.strike, !c.on);
        EXPECT_TRUE(look.pressable);
    }
    // A lock takes away the press but not the focus: row 4 is still marked while focus_visible is
    // set, and loses the mark once it is cleared.
    SetupPageContext locked = rules_page(Mode::Classic);
    locked.rules_locked = true;
    locked.focus = 4;
    const ItemTileLook look = item_tile_look(locked, 3, 4);
    EXPECT_FALSE(look.pressable);
    EXPECT_TRUE(look.focused);
    locked.focus_visible = false;
    EXPECT_FALSE(item_tile_look(locked, 3, 4).focused);
}

TEST(OptionRows, ControlsByLockTouchAndSwitch) {
    struct Case {
        std::string name;
        MenuRow row;
        // The switch state handed in, which comes back unchanged as the last field of the look.
        uint8_t toggle;
        bool locked, touch;
        OptionRowLook look;
    };
    constexpr uint8_t NO = menu::NOT_A_TOGGLE;
    // In the expected looks the third flag is the arrows and the fourth the press. The second is
    // false only where the lock meets a room rule, so the players row keeps it under the same
    // lock.
    const Case cases[] = {
        {"a value row: arrows, no press",
         row_of(K::WinsToMatch),
         NO,
         false,
         false,
         {false, true, true, false, NO}},
        {"a locked room rule: no arrows, no press",
         row_of(K::WinsToMatch),
         NO,
         true,
         false,
         {false, false, false, false, NO}},
        {"a value row on touch is pressed",
         row_of(K::RoundTime),
         NO,
         false,
         true,
         {false, true, true, true, NO}},
        {"a switch is pressed, without arrows",
         row_of(K::SuddenDeath),
         menu::TOGGLE_ON,
         false,
         false,
         {false, true, false, true, menu::TOGGLE_ON}},
        {"a locked switch",
         row_of(K::Arsenal),
         menu::TOGGLE_OFF,
         true,
         false,
         {false, false, false, false, menu::TOGGLE_OFF}},
        {"the players row is no room rule",
         row_of(K::Players),
         NO,
         true,
         false,
         {false, true, true, false, NO}},
        {"the rules row has no arrows",
         row_of(K::Rules),
         NO,
         false,
         false,
         {false, true, false, false, NO}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupPageContext ctx = rules_page(Mode::Classic);
        ctx.rules_locked = c.locked;
        ctx.touch_layout = c.touch;
        ctx.focus_visible = !c.touch;
        // Differs from the row index 0 passed below, so no case expects a focused row.
        ctx.focus = 9;
        EXPECT_EQ(option_row_look(ctx, c.row, 0, c.toggle), c.look);
    }
    SetupPageContext ctx = rules_page(Mode::Classic);
    // Index 2 is the item preset row, the same index that is passed to the look.
    ctx.focus = 2;
    EXPECT_TRUE(option_row_look(ctx, row_of(K::ItemPreset), 2, NO).focused);
}

TEST(DetailAndHint, TheFocusedItemOrTheInstruction) {
    SetupPageContext ctx = rules_page(Mode::Classic);
    ctx.lang = Lang::En;
    core::Rules rules = session::default_rules_for(Mode::Classic);
    rules.curses = false;
    // Stored before the calls, since the curses' "No" below is read from this flag.
    ctx.options.rules[Mode::Classic] = rules;

    // Row 3 is item 0, which the default rules leave on: state 1 stands for on, 0 for off, and 2
    // for the instruction shown when no item has the focus.
    ctx.focus = 3;
    auto detail = item_toggle_detail_text(ctx);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->state, 1);
    EXPECT_EQ(detail->text, "Dynamite +1 · Yes: one more dynamite at a time");
    ctx.focus = 5;
    detail = item_toggle_detail_text(ctx);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->state, 0);
    EXPECT_EQ(detail->name_line, "Curses · No");

    // The item amount row is not an item tile, so the general instruction takes the place of a
    // detail.
    ctx.focus = 1;
    detail = item_toggle_detail_text(ctx);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->state, 2);
    EXPECT_EQ(detail->text, "Click an item to turn it on or off");
    ctx.touch_layout = true;
    EXPECT_EQ(item_toggle_detail_text(ctx)->text, "Tap an item to turn it on or off");
    // With the items locked there is nothing to click or tap, so the instruction goes too.
    ctx.rules_locked = true;
    EXPECT_FALSE(item_toggle_detail_text(ctx));

    // The hint bar of the rules page: the detail only with touch on a wide view.
    SetupPageContext page = rules_page(Mode::Classic);
    page.lang = Lang::En;
    page.focus = 1;
    page.width = 600;
    EXPECT_FALSE(setup_hint_text(page));
    page.touch_layout = true;
    EXPECT_EQ(setup_hint_text(page), "Tap an item to turn it on or off");
    // Touch alone is not enough: the text shown at 600 is gone at 399.
    page.width = 399;
    EXPECT_FALSE(setup_hint_text(page));
    page.focus = 99;
    EXPECT_FALSE(setup_hint_text(page));

    // The picker: the mode row shows the mode's description on one line, a row its help.
    SetupPageContext picker;
    // The screen kind is not set to the rules page, so the hint needs neither touch nor a width
    // here.
    picker.lang = Lang::En;
    picker.options.mode = Mode::Paint;
    picker.rows = {row_of(K::Mode), row_of(K::Bots), row_of(K::StartMatch)};
    EXPECT_EQ(setup_hint_text(picker),
              "dynamite bursts into paint of your color; most floor painted in 2 minutes wins");
    picker.focus = 1;
    // Compared with the menu's own hint, so rewording that help text does not break this check.
    EXPECT_EQ(setup_hint_text(picker), std::string(menu::menu_row_hint(row_of(K::Bots), Lang::En)));
}

TEST(NoClockNote, ShownWhenTheOnlyRuleRowIsTheBotLevel) {
    using Rows = std::vector<MenuRow>;
    // With no rows at all the note still shows: it takes a rule row other than the bot level to
    // hide it, and the item amount does not count as one, while round time and hide score do.
    EXPECT_TRUE(shows_no_clock_note(Rows{}));
    EXPECT_TRUE(shows_no_clock_note(Rows{row_of(K::BotLevel), row_of(K::ItemAmount)}));
    EXPECT_FALSE(shows_no_clock_note(Rows{row_of(K::BotLevel), row_of(K::RoundTime)}));
    EXPECT_FALSE(shows_no_clock_note(Rows{row_of(K::HideScore)}));
}

// The summary joins its parts with " · " and picks them by mode: wins in Classic only, the respawn
// time in Deathmatch and Paint, the clock in all three, and in Battle Royale just the items. The
// arsenal word is added only when it is on.
TEST(RuleValueText, ThePartsOfEachMode) {
    // Sets the five fields the summary can draw on; the others keep their defaults. Cases also
    // fill in values their mode must leave out, such as 2 wins and 200 seconds in Battle Royale.
    const auto rules = [](uint8_t wins, uint16_t time, uint8_t respawn, core::Items items,
                          bool arsenal) {
        core::Rules r;
        r.wins_to_match = wins;
        r.time_secs = time;
        r.respawn_secs = respawn;
        r.items = items;
        r.arsenal = arsenal;
        return r;
    };
    struct Case {
        Lang lang;
        Mode mode;
        core::Rules rules;
        std::string text;
    };
    // Times are minutes and two-digit seconds: 125 is 2 x 60 + 5, so "2:05", and 59 gives "0:59".
    // Only a count of exactly 1 takes the singular, so zero reads "0 wins".
    const Case cases[] = {
        {Lang::En, Mode::Classic, rules(1, 180, 3, core::Items::Normal, false),
         "1 win · 3:00 · Items normal"},
        {Lang::Pt, Mode::Deathmatch, rules(1, 125, 3, core::Items::Few, true),
         "2:05 · volta em 3 s · Itens poucos · arsenal"},
        {Lang::En, Mode::Classic, rules(0, 59, 3, core::Items::None, false),
         "0 wins · 0:59 · Items none"},
        {Lang::Es, Mode::Classic, rules(3, 600, 3, core::Items::Many, false),
         "3 victorias · 10:00 · Objetos muchos"},
        {Lang::En, Mode::BattleRoyale, rules(2, 200, 5, core::Items::Many, true),
         "Items many · arsenal"},
        {Lang::En, Mode::Paint, rules(2, 120, 2, core::Items::Normal, false),
         "2:00 · back in 2 s · Items normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rule_value_text(c.lang, c.mode, c.rules), c.text);
    }
}

}  // namespace
}  // namespace dunavrel_client::match_screen
