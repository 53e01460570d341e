// The settings record: default language from the locale, stored controls, the key-name table,
// steppers and key binding.
#include "client/src/base/settings/record.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace dunavrel_client;
using namespace dunavrel_client::settings;

// Holds the settings record to fixed expectations: the locale picks the language, default_settings
// and default_rules give the starting values, and controls pass from stored names to key codes and
// back. The later tests cover the steppers and the rebinding of keys. Each test builds its own
// record or input, so none depends on another having run. Environments come from tables written in
// the test, so the expected language does not hang on the locale of the machine.
TEST(SettingsDefaults, LanguageFollowsTheFirstPreferredLocale) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
        Language want;
    };
    // Two letters decide, in either case: "PT-br" and "pt_BR.UTF-8" both give Portuguese, while
    // "p" is too short and falls back to English. The first variable that is not empty settles the
    // matter. With LANGUAGE "de:pt" the answer comes from "de", so it is English even though LANG
    // holds pt_BR.
    const Case cases[] = {
        {"lang_portuguese", {{"LANG", "pt_BR.UTF-8"}}, Language::Pt},
        {"lang_spanish", {{"LANG", "es_ES.UTF-8"}}, Language::Es},
        {"upper_case", {{"LANG", "PT-br"}}, Language::Pt},
        {"two_letters", {{"LANG", "es"}}, Language::Es},
        {"one_letter", {{"LANG", "p"}}, Language::En},
        {"french", {{"LANG", "fr_FR"}}, Language::En},
        {"no_locale", {}, Language::En},
        {"only_first_of_language_list", {{"LANGUAGE", "de:pt"}, {"LANG", "pt_BR"}}, Language::En},
        {"language_before_lc_all", {{"LANGUAGE", "es"}, {"LC_ALL", "pt_BR"}}, Language::Es},
        {"lc_all_before_lang", {{"LC_ALL", "pt_PT"}, {"LANG", "en_US"}}, Language::Pt},
        {"lc_messages_before_lang", {{"LC_MESSAGES", "es_MX"}, {"LANG", "en_US"}}, Language::Es},
        {"empty_language_is_skipped", {{"LANGUAGE", ""}, {"LANG", "pt_BR"}}, Language::Pt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(language_from_locale(dunavrel_core::env::Environment::from_table(c.vars)), c.want)
            << c.name;
    }
}

TEST(SettingsDefaults, RecordHoldsTheDocumentedValues) {
    // An empty table means no locale at all, so the record is the same wherever the test runs.
    // Players and slots count from zero: players[1] is the second player.
    const Settings s = default_settings(dunavrel_core::env::Environment::from_table({}));
    EXPECT_EQ(s.players[1].keys[TAUNT_KEY_SLOT], KeyCode::ControlRight);
    EXPECT_EQ(s.players[3].keys[0], KeyCode::Numpad8);
    EXPECT_EQ(s.players[2].gamepad, 2);
    EXPECT_EQ(s.server_url, DEFAULT_SERVER_URL);
    // The line above compares with the constant itself and would follow any edit to it. This one
    // pins the encrypted WebSocket scheme and the path whatever the host is.
    EXPECT_TRUE(s.server_url.starts_with("wss://") && s.server_url.ends_with("/ws"));
    EXPECT_TRUE(s.rules.empty() && s.maps.empty());

    // A fresh record stores no rules, as checked above, so the rule values have to be read from
    // default_rules instead.
    const Rules r = default_rules();
    EXPECT_EQ(r.wins_to_match, 3);
    EXPECT_EQ(r.time_secs, 90);
    EXPECT_TRUE(r.sudden_death && r.curses);
    EXPECT_EQ(r.respawn_secs, 3);
    EXPECT_EQ(r.items, Items::Normal);
    EXPECT_EQ(r.items_off, 0u);
    EXPECT_FALSE(r.arsenal || r.hide_score_at_end);
    EXPECT_EQ(r.slots, 32);
    EXPECT_EQ(r.team_size, 1);
    EXPECT_EQ(r.bot_level, BotLevel::Normal);
}

TEST(KeyNames, TableHoldsOneHundredDistinctBindableKeys) {
    // The sets drop repeats, so both reach 100 only when the names and the key codes are each
    // distinct.
    std::set<std::string_view> names;
    std::set<KeyCode> keys;
    for (const KeyName& row : KEY_NAMES) {
        names.insert(row.stored);
        keys.insert(row.key);
        EXPECT_EQ(key_from_stored_name(row.stored), row.key) << row.stored;
        // Comparing addresses catches a key listed twice: the lookup can return one row for that
        // key, and the other row's address would then differ.
        EXPECT_EQ(find_key_name(row.key), &row) << row.stored;
    }
    EXPECT_EQ(names.size(), 100u);
    EXPECT_EQ(keys.size(), 100u);
    EXPECT_EQ(KEY_NAMES.front().stored, "KeyA");
    EXPECT_EQ(KEY_NAMES.back().stored, "F12");
    // A key without a row gives a null pointer, which callers must check before reading the label.
    // Names are matched with their case, so "keya" finds nothing.
    EXPECT_EQ(find_key_name(KeyCode::F13), nullptr);
    EXPECT_EQ(key_from_stored_name("keya"), std::nullopt);
}

TEST(KeyNames, LabelsOfTheSpecialRows) {
    struct Case {
        KeyCode key;
        std::optional<std::string_view> label;
    };
    // A missing label is not a missing row. Space, ControlRight and AltLeft do have rows, but
    // their label is nullopt, and the assertion on the row below still holds for them.
    const Case cases[] = {
        {KeyCode::KeyA, "A"},
        {KeyCode::Digit7, "7"},
        {KeyCode::ArrowLeft, "Left"},
        {KeyCode::Escape, "Esc"},
        {KeyCode::CapsLock, "Caps Lock"},
        {KeyCode::PageDown, "PgDn"},
        {KeyCode::Numpad3, "Num 3"},
        {KeyCode::NumpadEnter, "Num Enter"},
        {KeyCode::NumpadComma, "Num ,"},
        {KeyCode::Backslash, "\\"},
        {KeyCode::Backquote, "`"},
        {KeyCode::IntlBackslash, "\\ (ABNT)"},
        {KeyCode::IntlRo, "/ (ABNT)"},
        {KeyCode::Home, "Home"},
        {KeyCode::F10, "F10"},
        {KeyCode::Space, std::nullopt},
        {KeyCode::ControlRight, std::nullopt},
        {KeyCode::AltLeft, std::nullopt},
    };
    for (const Case& c : cases) {
        const KeyName* row = find_key_name(c.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->label, c.label) << row->stored;
    }
}

TEST(StoredControls, ReadingStartsFromUnboundKeysAndTheBasicPad) {
    StoredControls stored;
    // Slot 1 is stored as none and slot 2 has an unknown name, and both end up unbound without
    // disturbing the slots after them.
    stored.keys = {"KeyQ", std::nullopt, "NotAKey", "KeyW", "KeyE", "KeyR", "KeyT", "KeyY", "KeyU"};
    stored.pad = {"North"};
    stored.gamepad = 5;
    const PlayerControls p = player_controls_from_stored(stored);
    EXPECT_EQ(p.keys[0], KeyCode::KeyQ);
    EXPECT_EQ(p.keys[1], std::nullopt);
    EXPECT_EQ(p.keys[2], std::nullopt);
    EXPECT_EQ(p.keys[7], KeyCode::KeyY);  // the ninth entry is ignored
    // One stored button replaces slot 0 alone; East, Start and North stay from the basic pad.
    // North then sits in two slots, which reading accepts.
    const std::array<GamepadButton, PAD_SLOTS> pad = {GamepadButton::North, GamepadButton::East,
                                                      GamepadButton::Start, GamepadButton::North};
    EXPECT_EQ(p.pad, pad);
    EXPECT_EQ(p.gamepad, 5);

    const PlayerControls empty = player_controls_from_stored({});
    EXPECT_EQ(empty, PlayerControls{});
    EXPECT_EQ(empty.pad[0], GamepadButton::South);

    StoredControls bad_pad;
    // The first four entries are not accepted as button names, so each slot keeps its basic
    // button. "West" is the fifth entry and lies past the last slot.
    bad_pad.pad = {"DPadUp", "south", "Mode", "C", "West"};
    EXPECT_EQ(player_controls_from_stored(bad_pad).pad, PlayerControls{}.pad);
}

TEST(StoredControls, WritingGivesEightKeysAndFourButtons) {
    PlayerControls p = default_controls()[0];
    p.keys[1].reset();
    p.keys[2] = KeyCode::MediaStop;  // not bindable: stored as none
    p.pad[1] = GamepadButton::Z;     // no stored name: stored as South
    const StoredControls s = stored_controls_from(p);
    // The sizes are asserted first because a shorter list would make the indexing below run out of
    // bounds.
    ASSERT_EQ(s.keys.size(), KEY_SLOTS);
    ASSERT_EQ(s.pad.size(), PAD_SLOTS);
    EXPECT_EQ(s.keys[0], "KeyW");
    EXPECT_EQ(s.keys[1], std::nullopt);
    EXPECT_EQ(s.keys[2], std::nullopt);
    EXPECT_EQ(s.pad, (std::vector<std::string>{"South", "South", "Start", "North"}));
    EXPECT_EQ(s.gamepad, 0);
}

TEST(SettingsSteppers, WrapAroundTheirValues) {
    EXPECT_EQ(cycle_language(Language::Pt, -1), Language::Es);
    EXPECT_EQ(cycle_language(Language::Es, +1), Language::Pt);
    EXPECT_EQ(cycle_tri_setting(EffectsLevel::High, +1), EffectsLevel::Minimal);
    EXPECT_EQ(cycle_tri_setting(EffectsLevel::Low, -1), EffectsLevel::Minimal);
    // An unset resolution steps as if it stood at High in the order High, Medium, Low: forward
    // gives Medium, backward wraps to Low.
    EXPECT_EQ(cycle_resolution(std::nullopt, +1), ResolutionPreset::Medium);
    EXPECT_EQ(cycle_resolution(std::nullopt, -1), ResolutionPreset::Low);
    EXPECT_EQ(cycle_resolution(ResolutionPreset::Low, +1), ResolutionPreset::High);
    // Levels run from 0 to 10 inclusive, eleven values, so 10 steps up to 0 and 0 steps down to
    // 10.
    EXPECT_EQ(cycle_level(10, +1), 0);
    EXPECT_EQ(cycle_level(0, -1), 10);
    EXPECT_EQ(cycle_level(5, +1), 6);
}

TEST(KeyBinding, AssigningAKeyTakesItFromEverySlot) {
    Settings s = default_settings(dunavrel_core::env::Environment::from_table({}));
    // Player 1 holds E as Detonate; binding E to player 2's Bomb unbinds it there.
    clear_binding_conflicts(s, 1, 4, KeyCode::KeyE);
    EXPECT_EQ(s.players[0].keys[5], std::nullopt);
    // The call does more than its name says: besides clearing the key elsewhere, it writes the key
    // into the given slot.
    EXPECT_EQ(s.players[1].keys[4], KeyCode::KeyE);

    // A key the same player holds in another slot moves to the new slot.
    clear_binding_conflicts(s, 1, 0, KeyCode::ArrowDown);
    EXPECT_EQ(s.players[1].keys[0], KeyCode::ArrowDown);
    EXPECT_EQ(s.players[1].keys[1], std::nullopt);

    // Unidentified keys are the same key when their native codes are.
    using dunavrel_engine::input::unidentified_key;
    // The two codes differ by one, so a comparison that treated unidentified keys as one and the
    // same would also clear players[2] and fail the last check.
    s.players[3].keys[2] = unidentified_key(0x1a2);
    s.players[2].keys[2] = unidentified_key(0x1a3);
    clear_binding_conflicts(s, 0, 0, unidentified_key(0x1a2));
    EXPECT_EQ(s.players[3].keys[2], std::nullopt);
    EXPECT_EQ(s.players[2].keys[2], unidentified_key(0x1a3));
}
