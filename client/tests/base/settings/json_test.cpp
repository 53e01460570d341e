// settings.json: the default file byte for byte, round trips, and the strict reader's
// acceptances and refusals.
#include "client/src/base/settings/json.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

using namespace dunavrel_client;
using namespace dunavrel_client::settings;

namespace {

// The environment is a table with a single entry, so the defaults do not depend on the language of
// the machine that runs the tests.
Settings portuguese_defaults() {
    return default_settings(dunavrel_core::env::Environment::from_table({{"LANG", "pt_BR.UTF-8"}}));
}

// Opened in binary mode so that line ends are not translated and the comparison is truly by byte.
// A file that cannot be opened yields an empty string, which then fails the comparison.
std::string golden(const std::string& name) {
    std::ifstream in(std::string(DUNAVREL_CLIENT_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// For texts that must be accepted. Absent fields are filled from the Portuguese defaults. It uses
// EXPECT because ASSERT cannot leave a function that returns a value; after a refusal the caller
// gets an empty record and the test has already failed.
Settings read_ok(const std::string& text) {
    auto read = read_settings_json(text, portuguese_defaults());
    EXPECT_TRUE(read.has_value()) << text << "\n -> " << (read ? "" : read.error().text());
    return read ? *read : Settings{};
}

// A record with every field away from its default.
Settings rich_record() {
    Settings s = portuguese_defaults();
    s.lang = Language::Es;
    s.music_volume = 0;
    s.sfx_volume = 10;
    // Mixes bound keys with unbound ones, so that null entries must keep their place in the list.
    s.players[0].keys = {KeyCode::KeyZ,    std::nullopt,   KeyCode::IntlRo, KeyCode::F12,
                         KeyCode::Numpad9, KeyCode::Quote, std::nullopt,    KeyCode::Backslash};
    s.players[1].pad = {GamepadButton::West, GamepadButton::RightTrigger2, GamepadButton::Select,
                        GamepadButton::LeftThumb};
    // No gamepad for one player and the largest byte value for the next, to tell an absent number
    // from a large one.
    s.players[2].gamepad = std::nullopt;
    s.players[3].gamepad = 255;
    s.humans = 2;
    s.bots = 0;
    s.mode = Mode::BattleRoyale;
    Rules br = default_rules();
    // The largest 16-bit value, and below it the largest 32-bit one, must pass through the text
    // without loss.
    br.time_secs = 65535;
    br.items_off = 0xFFFFFFFFu;
    br.items = Items::Many;
    br.bot_level = BotLevel::Rookie;
    br.sudden_death = false;
    br.arsenal = true;
    br.hide_score_at_end = true;
    br.slots = 64;
    br.team_size = 4;
    // The modes are put in out of order on purpose: the writer's test expects Classic,
    // BattleRoyale, Campaign whatever the order of insertion.
    s.rules[Mode::Campaign] = default_rules();
    s.rules[Mode::BattleRoyale] = br;
    s.rules[Mode::Classic] = default_rules();
    MapChoice custom{};
    custom.tag = MapChoiceTag::Custom;
    // Spreads the sixteen bytes over the whole range, from 0 up to 15 * 17 = 255, each one
    // different.
    for (uint8_t i = 0; i < 16; ++i) custom.custom.bytes[i] = static_cast<uint8_t>(i * 17);
    MapChoice fixed{};
    fixed.tag = MapChoiceTag::Fixed;
    fixed.builtin = ArenaIndex::Alagada;
    MapChoice random{};
    random.tag = MapChoiceTag::Random;
    // The three kinds of map choice are all present, since each has a form of its own in the text.
    s.maps[Mode::Paint] = custom;
    s.maps[Mode::Deathmatch] = fixed;
    s.maps[Mode::GoldRush] = random;
    s.shake = 10;
    s.flashes = true;
    s.effects = EffectsLevel::High;
    s.resolution = ResolutionPreset::Low;
    s.video_defaults = 7;
    s.controls_version = 9;
    s.emotes_from = EmotesFrom::Friends;
    // One of each case for the string writer: a letter outside ASCII, quotes, a backslash, a
    // slash, a tab and a control character with no short escape.
    s.player_name = "Zé \"da\" \\Mina/\t\x01";
    s.server_url = "wss://exemplo.test:9000/ws";
    s.account_token = "abc.DEF-123_x";
    s.tutorials_seen = {"dinamite", "ouro"};
    s.looks = Looks{"pele", "pavio", "festa", "moldura", "lapide", {"oi", "gg"}, Race::Esqueleto};
    // Holds both ends of the 32-bit signed range. The lowest is written as a subtraction because
    // 2147483648 does not fit an int before the minus sign is applied.
    s.maps_view = MapsView{"novos",    "sempre", "desafio", "Paint",         {-2, 0, 2147483647},
                           {"rapido"}, {"gelo"}, true,      -2147483647 - 1, 5,
                           true};
    s.unlocked_races = {Race::Goblin, Race::Anao};
    return s;
}

}  // namespace

TEST(SettingsJsonWrite, DefaultRecordMatchesTheGoldenFile) {
    // Any change to the order, the spacing or a default shows up here, and then the golden file
    // has to change with it.
    EXPECT_EQ(write_settings_json(portuguese_defaults()), golden("settings_default_pt.json"));
}

TEST(SettingsJsonWrite, WritesMapsInModeOrderAndEscapesStrings) {
    const std::string text = write_settings_json(rich_record());
    // Gives the position of a piece of text, so comparing two positions compares the order in
    // which they were written.
    const auto at = [&](const char* needle) { return text.find(needle); };
    // The needles include the colon and the brace, so the value of the "mode" field, which is also
    // BattleRoyale, does not match.
    EXPECT_LT(at("\"Classic\": {"), at("\"BattleRoyale\": {"));
    EXPECT_LT(at("\"BattleRoyale\": {"), at("\"Campaign\": {"));
    EXPECT_LT(at("\"Deathmatch\": {"), at("\"GoldRush\": \"Random\""));
    EXPECT_LT(at("\"GoldRush\": \"Random\""), at("\"Paint\": {"));
    EXPECT_NE(at("\"Fixed\": \"Alagada\""), std::string::npos);
    EXPECT_NE(at(R"("player_name": "Zé \"da\" \\Mina/\t\u0001")"), std::string::npos) << text;
    EXPECT_NE(at("\"resolution\": \"Low\""), std::string::npos);
    EXPECT_NE(at("\"slots\": -2147483648"), std::string::npos);
    // The text ends at its last character, with no line end after it.
    EXPECT_NE(text.back(), '\n');
}

// A value with no name in the format cannot survive a round trip; this fixes what it turns into.
TEST(SettingsJsonWrite, KeysAndButtonsWithoutStoredNames) {
    Settings s = portuguese_defaults();
    s.players[0].keys[0] = KeyCode::F13;          // not in the key-name table
    s.players[0].pad[0] = GamepadButton::DPadUp;  // no stored name
    const auto back = read_ok(write_settings_json(s));
    // The key comes back unbound, not as some other key.
    EXPECT_EQ(back.players[0].keys[0], std::nullopt);
    // A button slot is never left empty: it comes back as South, the same button that an empty pad
    // list gives the first slot.
    EXPECT_EQ(back.players[0].pad[0], GamepadButton::South);
}

TEST(SettingsJsonRead, RichRecordRoundTrips) {
    const Settings s = rich_record();
    const Settings back = read_ok(write_settings_json(s));
    // Since every field of the record is away from its default, a field missed by the writer or
    // the reader would come back different here.
    EXPECT_EQ(back, s);
    // Writing the record again must also give the same text, so reading and writing settle at
    // once.
    EXPECT_EQ(write_settings_json(back), write_settings_json(s));
}

TEST(SettingsJsonRead, EmptyObjectIsTheDefaultsOfAnOldFile) {
    Settings want = portuguese_defaults();
    // A missing version reads as 0 and is not filled from the defaults, which lets a file from
    // before the field be told from a current one.
    want.controls_version = 0;
    EXPECT_EQ(read_ok("{}"), want);
}

TEST(SettingsJsonRead, AcceptsWhatTheFormatAllows) {
    // Some of the checks below capture this by reference, so it has to outlive the loop that runs
    // them.
    const Rules rules = default_rules();
    struct Case {
        const char* name;
        const char* text;
        // A std::function rather than a plain pointer, because some of the checks capture the
        // default rules.
        std::function<bool(const Settings&)> check;
    };
    // Each row is a text that must be read, with a check of what it becomes. In the first, "Lang"
    // differs from "lang" by case and so counts as an unknown key: the language stays Portuguese.
    // A volume of 200 is kept as it is, because the reader tests only that it fits a byte.
    const Case cases[] = {
        {"unknown_keys_are_ignored", R"({"Lang": "Es", "extra": [1, {"x": null}]})",
         [](const Settings& s) { return s.lang == Language::Pt; }},
        {"enum_as_object_with_null", R"({"lang": {"Pt": null}, "mode": {"Paint": null}})",
         [](const Settings& s) { return s.lang == Language::Pt && s.mode == Mode::Paint; }},
        {"volume_beyond_ten", R"({"music_volume": 200})",
         [](const Settings& s) { return s.music_volume == 200; }},
        {"resolution_null", R"({"resolution": null})",
         [](const Settings& s) { return !s.resolution.has_value(); }},
        {"later_rules_entry_wins",
         R"({"rules": {"Classic": {"slots": 4}, "Classic": {"slots": 8}}})",
         [](const Settings& s) {
             // The same mode twice is allowed and leaves one entry, the later one. The same field
             // twice inside one entry is refused, as the next test shows.
             return s.rules.size() == 1 && s.rules.at(Mode::Classic).slots == 8;
         }},
        {"rules_fill_absent_fields", R"({"rules": {"Paint": {"time_secs": 120}}})",
         [&](const Settings& s) {
             // Fields missing from the entry come from the default rules, so only the time
             // differs.
             Rules want = rules;
             want.time_secs = 120;
             return s.rules.at(Mode::Paint) == want;
         }},
        {"rules_as_array_prefix", R"({"rules": {"Paint": [5, 60, false]}})",
         [&](const Settings& s) {
             // In array form the place decides the field: 5, 60 and false are the wins, the time
             // and sudden death. The array may stop early, and the rest keeps its defaults.
             const Rules& r = s.rules.at(Mode::Paint);
             return r.wins_to_match == 5 && r.time_secs == 60 && !r.sudden_death &&
                    r.respawn_secs == rules.respawn_secs && r.slots == rules.slots;
         }},
        {"bad_map_entries_are_dropped",
         R"({"maps": {"Classic": "Random", "Paint": {"Fixed": "Nowhere"},
                      "GoldRush": {"Custom": [1, 2, 3]}, "Deathmatch": "Fixed"}})",
         [](const Settings& s) {
             // An unknown arena, a custom map of three bytes and a Fixed without an arena are each
             // dropped on their own, and the good entry stays. An unknown mode as a key is a
             // different matter and refuses the whole text.
             return s.maps.size() == 1 && s.maps.at(Mode::Classic).tag == MapChoiceTag::Random;
         }},
        {"map_choice_object_forms",
         R"({"maps": {"Classic": {"Random": null}, "Paint": {"Fixed": {"Termal": null}},
                      "Campaign": {"Custom": [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,255]}}})",
         [](const Settings& s) {
             // A choice or an arena may also be an object with a null value. The last byte, 255,
             // shows that all sixteen were read in order.
             return s.maps.at(Mode::Classic).tag == MapChoiceTag::Random &&
                    s.maps.at(Mode::Paint).builtin == ArenaIndex::Termal &&
                    s.maps.at(Mode::Campaign).custom.bytes[15] == 255;
         }},
        {"player_without_gamepad_and_short_lists",
         R"({"players": [{"keys": ["KeyQ", null, "Nope"], "pad": ["North"]},
                         {"keys": [], "pad": []}, {"keys": [], "pad": []},
                         {"keys": [], "pad": [], "gamepad": 2, "other": 1}]})",
         [](const Settings& s) {
             // After KeyQ come a null, an unknown name and a list that simply ends; all three
             // leave the key unbound and none is an error.
             const PlayerControls& p = s.players[0];
             const bool rest_unbound =
                 std::all_of(p.keys.begin() + 1, p.keys.end(), [](const auto& k) { return !k; });
             // Buttons differ from keys here: slots beyond the list take a default, so the last
             // slot holds North although only the first was given. The missing gamepad reads as
             // none.
             return p.keys[0] == KeyCode::KeyQ && rest_unbound && !p.gamepad &&
                    p.pad[0] == GamepadButton::North && p.pad[3] == GamepadButton::North &&
                    s.players[1].pad[0] == GamepadButton::South && s.players[3].gamepad == 2;
         }},
        {"player_as_array", R"({"players": [[["KeyA"], 1, ["West"]], [[], null, []],
                                            [[], null, []], [[], null, []]]})",
         [](const Settings& s) {
             // The order in an array is keys, gamepad, pad, and lists shorter than the slots are
             // allowed in this form too.
             return s.players[0].keys[0] == KeyCode::KeyA && s.players[0].gamepad == 1 &&
                    s.players[0].pad[0] == GamepadButton::West;
         }},
        {"maps_view_partial", R"({"maps_view": {"period": "mes", "unknown": 1}})",
         [](const Settings& s) {
             // Compared with a fresh view that has one field set, so the unknown key has left no
             // trace and the other fields are at their own defaults.
             MapsView want;
             want.period = "mes";
             return s.maps_view == want;
         }},
        {"looks_at_top_level", R"({"skin": "pele", "emotes": ["oi"], "race": "anao"})",
         [](const Settings& s) {
             // The fields of the looks stand directly in the top object of the file, not in one of
             // their own; one that is missing stays empty.
             return s.looks.skin == "pele" && s.looks.emotes.size() == 1 &&
                    s.looks.race == Race::Anao && !s.looks.frame;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A text that is refused fails twice, once in read_ok with the reader's reason and usually
        // here as well.
        EXPECT_TRUE(c.check(read_ok(c.text)));
    }
}

// The opposite of the case above: a wrong type, a number out of range, a duplicate field or an
// unknown variant gives no record at all, not one that is partly filled.
TEST(SettingsJsonRead, RefusesTheWholeTextOnAnyError) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    // The numbers are the first ones past each type's limit, such as 256 for a byte and 65536 for
    // sixteen bits. The rows with a single player expect a message about the field and not about
    // the length, so a player's own error is reported before the list of four is counted.
    const Case cases[] = {
        {"duplicate_top_key", R"({"lang": "Pt", "lang": "En"})", "duplicate field `lang`"},
        {"duplicate_looks_key", R"({"skin": "a", "skin": "b"})", "duplicate field `skin`"},
        {"duplicate_player_key", R"({"players": [{"keys": [], "keys": [], "pad": []}]})",
         "duplicate field `keys`"},
        {"duplicate_rules_key", R"({"rules": {"Classic": {"slots": 4, "slots": 5}}})",
         "duplicate field `slots`"},
        {"duplicate_maps_view_key", R"({"maps_view": {"order": "a", "order": "b"}})",
         "duplicate field `order`"},
        {"wrong_case_value", R"({"lang": "pt"})",
         "unknown variant `pt`, expected one of `Pt`, `En`, `Es`"},
        {"wrong_case_mode_key", R"({"maps": {"classic": "Random"}})",
         "unknown variant `classic`, expected one of `Classic`, `Deathmatch`, `GoldRush`, "
         "`Paint`, `BattleRoyale`, `Campaign`"},
        {"wrong_case_race", R"({"race": "Humano"})",
         "unknown variant `Humano`, expected one of `humano`, `goblin`, `anao`, `esqueleto`"},
        {"u8_too_large", R"({"music_volume": 256})", "invalid value: integer `256`, expected u8"},
        {"u8_negative", R"({"humans": -1})", "invalid value: integer `-1`, expected u8"},
        {"u16_too_large", R"({"rules": {"Paint": {"time_secs": 65536}}})",
         "invalid value: integer `65536`, expected u16"},
        {"u32_too_large", R"({"rules": {"Paint": {"items_off": 4294967296}}})",
         "invalid value: integer `4294967296`, expected u32"},
        {"i32_too_large", R"({"maps_view": {"slots": 2147483648}})",
         "invalid value: integer `2147483648`, expected i32"},
        {"float_for_integer", R"({"music_volume": 6.0})",
         "invalid type: floating point `6.0`, expected u8"},
        {"string_for_bool", R"({"flashes": "yes"})", "invalid type: string, expected a boolean"},
        {"null_for_string", R"({"player_name": null})", "invalid type: null, expected a string"},
        {"string_for_list", R"({"tutorials_seen": "x"})",
         "invalid type: string, expected a sequence"},
        {"top_level_array", "[]", "invalid type: sequence, expected struct Settings"},
        {"top_level_string", "\"x\"", "invalid type: string, expected struct Settings"},
        {"three_players",
         R"({"players": [{"keys": [], "pad": []}, {"keys": [], "pad": []}, {"keys": [], "pad": []}]})",
         "invalid length 3, expected an array of length 4"},
        {"player_without_pad", R"({"players": [{"keys": []}]})", "missing field `pad`"},
        {"player_without_keys", R"({"players": [{"pad": []}]})", "missing field `keys`"},
        {"player_short_array", R"({"players": [[[], null]]})",
         "invalid length 2, expected struct StoredControls with 3 elements"},
        {"enum_object_with_value", R"({"lang": {"Pt": 1}})",
         "invalid type: integer `1`, expected unit variant"},
        {"syntax", R"({"lang": "Pt",})", "syntax error"},
    };
    for (const Case& c : cases) {
        const auto read = read_settings_json(c.text, portuguese_defaults());
        // Stops at the first text that is wrongly accepted, because there is no error to look at
        // then.
        ASSERT_FALSE(read.has_value()) << c.name;
        // Only the start is compared, so a row need not spell out the whole message; the full text
        // with the position is printed on failure.
        EXPECT_TRUE(read.error().message.starts_with(c.message))
            << c.name << ": " << read.error().text();
    }
}

TEST(SettingsJsonRead, ErrorNamesLineAndColumn) {
    const std::string text = "{\n  \"lang\": \"Pt\",\n  \"lang\": \"En\"\n}";
    const auto read = read_settings_json(text, portuguese_defaults());
    ASSERT_FALSE(read.has_value());
    // The position reported is thus the end of the repeated key, found before its value is looked
    // at.
    EXPECT_EQ(read.error().text(), "duplicate field `lang` at line 3 column 8");
}
