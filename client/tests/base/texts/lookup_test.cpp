// Tests of the formatting text lookups, the language rule and the custom map names.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_client::texts {
namespace {

using dunavrel_core::MapChoice;
using dunavrel_core::MapChoiceTag;
using dunavrel_core::MapId;
using dunavrel_core::Mode;
using Names = std::vector<std::optional<std::string>>;

// Exercises the lookups that choose or build a text at run time, above all with values outside
// their tables. Names are the richest part: match_names reduces a game state to mode, own names
// and number of humans, and player_display_name turns that view and a slot into the text shown. An
// own name wins, then comes a default by mode and language, marked with "Bot" when another slot
// already uses it.
TEST(TextLookup, AnyLanguageValuePastEnglishReadsSpanish) {
    EXPECT_EQ(base_text(static_cast<Language>(2), BaseText::Play), "Jugar");
    EXPECT_EQ(base_text(static_cast<Language>(7), BaseText::Play), "Jugar");
    EXPECT_EQ(player_word(static_cast<Language>(200), 1), "Jugador 1");
}

// Numbers that come from records and the server: past their table they read as its last row.
TEST(TextLookup, NumberedLookupsPastTheirTables) {
    const Language en = Language::En;
    // The table has rows 0 to 5, so 5 is the last valid reason, and both 6 and 255 must stay on it
    // instead of reading beyond the array.
    EXPECT_EQ(close_reason_text(en, 5), "The server was shut down");
    EXPECT_EQ(close_reason_text(en, 6), close_reason_text(en, 5));
    EXPECT_EQ(close_reason_text(en, 255), close_reason_text(en, 5));
    EXPECT_EQ(server_error_text(en, SERVER_ERROR_COUNT), server_error_text(en, 26));
    // The lookup returns the sentence with its place still open; filling in the wait is left to
    // the caller.
    EXPECT_EQ(server_error_text(en, 16), "Queue blocked for recent abandons. Try again in {}");
    EXPECT_EQ(sound_test_entry_name(en, SOUND_TEST_NAME_COUNT - 1), "Ending: chord");
    EXPECT_EQ(sound_test_entry_name(en, 1000), "Ending: chord");
    EXPECT_EQ(slot_colour_name(en, 3), "Purple");
    EXPECT_EQ(slot_colour_name(en, 9), "Purple");
    EXPECT_EQ(item_hint(en, static_cast<dunavrel_core::ItemKind>(40)), "opens the level exit");
    EXPECT_EQ(pickup_word(Language::Es, dunavrel_core::ItemKind::Key), "¡LLAVE!");
    // Pickup words break the pattern above: kinds end at 18, and a kind past them gives an empty
    // text instead of the last row.
    EXPECT_EQ(pickup_word(en, static_cast<dunavrel_core::ItemKind>(19)), "");
}

TEST(TextLookup, LeagueWithDivision) {
    struct Case {
        Language lang;
        uint8_t league;
        uint8_t division;
        std::string_view expected;
    };
    // Divisions 1 to 3 add a Roman numeral; 0, 4 and 255 add nothing. The league is clamped on its
    // own, so league 7 with division 1 still reads as the last league followed by I.
    const Case cases[] = {
        {Language::Pt, 4, 2, "Ouro II"},          {Language::En, 6, 3, "Black Diamond III"},
        {Language::Es, 0, 1, "Grava I"},          {Language::En, 6, 0, "Black Diamond"},
        {Language::En, 6, 4, "Black Diamond"},    {Language::Pt, 2, 255, "Ferro"},
        {Language::Pt, 7, 1, "Diamante Negro I"}, {Language::Es, 255, 0, "Diamante Negro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected));
        EXPECT_EQ(league_name(c.lang, c.league, c.division), c.expected);
    }
}

TEST(TextLookup, ControlHintsAndPlayerWord) {
    EXPECT_EQ(control_hint_label(Language::En, 0), "Bomb (gamepad)");
    EXPECT_EQ(control_hint_label(Language::Es, 1), "Detonar (mando)");
    EXPECT_EQ(control_hint_label(Language::En, 2), "Pause (gamepad)");
    EXPECT_EQ(control_hint_label(Language::Pt, 3), "Provocar (controle)");
    EXPECT_EQ(player_word(Language::En, 4), "Player 4");
    EXPECT_EQ(player_word(Language::Es, 2), "Jugador 2");
    // The largest 32-bit number shows that the value is printed as unsigned; a signed conversion
    // would give -1.
    EXPECT_EQ(player_word(Language::Pt, 4294967295U), "Jogador 4294967295");
}

MapId key_of(uint8_t first) {
    // One byte is enough to tell the test maps apart.
    MapId key;
    key.bytes[0] = first;
    return key;
}

MapChoice custom(uint8_t first) {
    MapChoice choice;
    choice.tag = MapChoiceTag::Custom;
    choice.custom = key_of(first);
    return choice;
}

TEST(TextLookup, MapDisplayNames) {
    // The tag is left at its default, which selects the built-in arena, so setting the arena alone
    // is enough.
    MapChoice fixed;
    fixed.builtin = dunavrel_core::ArenaIndex::Alagada;
    EXPECT_EQ(map_display_name(Language::Es, fixed), "Gruta Inundada");
    // A name passed along with a built-in arena has no effect; it counts for custom maps.
    EXPECT_EQ(map_display_name(Language::Es, fixed, "ignored"), "Gruta Inundada");
    MapChoice random;
    random.tag = MapChoiceTag::Random;
    EXPECT_EQ(map_display_name(Language::Pt, random), "Sortear");
    EXPECT_EQ(map_display_name(Language::En, random), "Random");
    EXPECT_EQ(map_display_name(Language::Es, random), "Aleatorio");

    // The name comes from the caller and is shown untranslated. Without it the lookup has just the
    // id, so it falls back to a general label in the chosen language.
    EXPECT_EQ(map_display_name(Language::En, custom(1), "Poço Fundo"), "Poço Fundo");
    EXPECT_EQ(map_display_name(Language::En, custom(9)), "Community map");
    EXPECT_EQ(map_display_name(Language::Pt, custom(9)), "Mapa da comunidade");
    // An empty name would otherwise show nothing at all.
    EXPECT_EQ(map_display_name(Language::Es, custom(2), ""), "Mapa de la comunidad");
}

TEST(TextLookup, PlayerDisplayNames) {
    // A nullopt entry means that the slot has no name of its own. A list may also be shorter than
    // the number of players; slots past its end count as unnamed.
    const Names own_red = {std::nullopt, "Red"};
    const Names br_named = {std::nullopt, std::nullopt, "Zé", std::nullopt};
    const Names caio_taken = {"Caio"};
    const Names you_taken = {std::nullopt, "Você"};
    struct Case {
        std::string_view name;
        MatchNames match;
        Language lang;
        uint32_t slot;
        std::string_view expected;
    };
    const MatchNames classic{Mode::Classic, std::nullopt, 1};
    const MatchNames royale{Mode::BattleRoyale, std::nullopt, 2};
    // In battle royale, slots below the number of humans read "You" and the others take a bot name
    // by slot modulo 32, so slot 34 repeats slot 2, "Caio". Other modes use the slot's colour,
    // with slots above 3 staying on the last one. The clash test compares finished words in the
    // shown language: slot 1 named "Red" turns slot 0 into "Bot Red" in English but leaves
    // "Vermelho" alone in Portuguese.
    const Case cases[] = {
        {"slot colour", classic, Language::Pt, 0, "Vermelho"},
        {"fourth colour", classic, Language::Pt, 3, "Roxo"},
        {"higher slot, English", classic, Language::En, 9, "Purple"},
        {"higher slot, Spanish", {Mode::Paint, std::nullopt, 0}, Language::Es, 31, "Morado"},
        {"human in battle royale", royale, Language::En, 0, "You"},
        {"second human", royale, Language::En, 1, "You"},
        {"first bot", royale, Language::En, 2, "Caio"},
        {"bot names repeat", royale, Language::En, 34, "Caio"},
        {"you in Spanish", royale, Language::Es, 1, "Tú"},
        {"own name of a bot slot", {Mode::BattleRoyale, br_named, 1}, Language::En, 2, "Zé"},
        {"own name outside battle royale", {Mode::Classic, own_red, 2}, Language::En, 1, "Red"},
        {"default taken by another slot", {Mode::Classic, own_red, 2}, Language::En, 0, "Bot Red"},
        {"taken only in its language", {Mode::Classic, own_red, 2}, Language::Pt, 0, "Vermelho"},
        {"slot past the list", {Mode::Classic, own_red, 4}, Language::En, 2, "Green"},
        {"bot name taken", {Mode::BattleRoyale, caio_taken, 1}, Language::En, 2, "Bot Caio"},
        {"you taken", {Mode::BattleRoyale, you_taken, 1}, Language::Pt, 0, "Bot Você"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(player_display_name(c.match, c.lang, c.slot), c.expected);
    }
}

TEST(TextLookup, BotNamesInSlotOrder) {
    constexpr std::array<std::string_view, 32> names = {
        "Ana", "Beto",  "Caio", "Duda", "Edu",  "Fabi", "Gui",  "Helô", "Ivo",  "Juca", "Kika",
        "Léo", "Malu",  "Nico", "Olga", "Pipo", "Quim", "Rita", "Sami", "Tito", "Uli",  "Vavá",
        "Wil", "Xande", "Yara", "Zeca", "Bia",  "Dani", "Gabi", "Lia",  "Rafa", "Tati"};
    // With no humans, even slot 0 takes a bot name, which lets the whole list be read in order.
    const MatchNames bots_only{Mode::BattleRoyale, std::nullopt, 0};
    for (uint32_t slot = 0; slot < names.size(); ++slot) {
        EXPECT_EQ(player_display_name(bots_only, Language::Pt, slot), names[slot]);
        // Thirty-two slots further on the same names return, and they do not change with the
        // language.
        EXPECT_EQ(player_display_name(bots_only, Language::Es, slot + 32), names[slot]);
    }
}

TEST(TextLookup, MatchNamesOfAState) {
    dunavrel_core::GameState game;
    game.mode = Mode::BattleRoyale;
    game.player_count = 32;
    // 32 players less 29 bots leave 3 humans, so slot 2 is the last "You" and slot 3 the first
    // bot, "Duda".
    game.bot_count = 29;
    const Names names = {"Ana"};
    const MatchNames view = match_names(game, names);
    EXPECT_EQ(view.mode, Mode::BattleRoyale);
    EXPECT_EQ(view.humans, 3U);
    // This must be an assertion that ends the test, because the next line reads through the
    // optional.
    ASSERT_TRUE(view.names.has_value());
    EXPECT_EQ(view.names->size(), 1U);
    EXPECT_EQ(player_display_name(view, Language::En, 2), "You");
    EXPECT_EQ(player_display_name(view, Language::En, 3), "Duda");

    // More bots than players must give 0 humans. Plain unsigned subtraction would wrap to a huge
    // number, and each slot would then read "You".
    game.bot_count = 40;
    EXPECT_EQ(match_names(game).humans, 0U);
    EXPECT_FALSE(match_names(game).names.has_value());
}

}  // namespace
}  // namespace dunavrel_client::texts
