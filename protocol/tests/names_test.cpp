// The checks of player names, nicknames, e-mail addresses, sign-in codes, clan names and room
// codes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "protocol/src/names/names.hpp"

using namespace dunavrel_protocol;

namespace {

using Check = std::optional<std::string> (*)(std::string_view);

// An empty `want` means the input is refused; otherwise it is the cleaned text the check must
// return.
struct NameCase {
    std::string name;
    std::string input;
    std::optional<std::string> want;
};

// Works for any check that takes a view and returns an optional text. The expectation is not
// fatal, so one run reports every failing row by name.
void run(Check check, const std::vector<NameCase>& cases) {
    for (const NameCase& c : cases) EXPECT_EQ(check(c.input), c.want) << c.name;
}

TEST(Names, PlayerNamesAreCleaned) {
    // This check repairs what it can and gives no value only when nothing is left. The cut comes
    // at sixteen characters and a space at the end goes after it: fifteen letters and a space
    // become fifteen letters. U+00D7 and U+00F7 lie among the Latin-1 letters but are signs, so a
    // plain range test would wrongly keep them. Other Unicode white space counts as a space and
    // joins the run around it.
    run(sanitize_player_name, {
                                  {"runs of spaces", "  Zé  da   Mina  ", "Zé da Mina"},
                                  {"a tab", "Ana\tMaria", "Ana Maria"},
                                  {"markup", "<b>Ana</b>", "bAnab"},
                                  {"only emoji and symbols", "\U0001F600\u2122#", std::nullopt},
                                  {"the cut on a space", "abcdefghijklmno xyz", "abcdefghijklmno"},
                                  {"sixteen kept", "abcdefghijklmnopq", "abcdefghijklmnop"},
                                  {"foreign letters dropped", "Ana\u0141\u00D7\u00F7", "Ana"},
                                  {"other white space", "Ana\u3000\u00A0Bia", "Ana Bia"},
                                  {"malformed bytes dropped", "A\xC3\x28na", "Ana"},
                                  {"empty", "", std::nullopt},
                              });
}

TEST(Names, NicknamesMustAlreadyBeClean) {
    // Only the outer spaces are forgiven. Where the cleaning of player names would collapse a run,
    // drop a sign or cut the seventeenth character, this check refuses the input. Three characters
    // pass and two do not.
    run(valid_nickname, {
                            {"surrounding spaces", "  Ana ", "Ana"},
                            {"two spaces inside", "Ana  Maria", std::nullopt},
                            {"two letters", "Al", std::nullopt},
                            {"a number sign", "Ana#", std::nullopt},
                            {"seventeen characters", "abcdefghijklmnopq", std::nullopt},
                            {"sixteen characters", "abcdefghijklmnop", "abcdefghijklmnop"},
                            {"Latin-1 letters", "Zé_1", "Zé_1"},
                        });
}

TEST(Names, EmailAddressesAreTrimmedAndLowerCased) {
    // The whole address is 254 characters long, not this part: "@mina.br" takes 8, which leaves
    // 246 letters. One more letter makes the refused 255.
    const std::string local_254(254 - std::string("@mina.br").size(), 'a');
    // Lower-casing follows Unicode, not just ASCII, and may lengthen the text: U+0130 becomes an i
    // and a combining dot, three bytes from two. After the at sign there must be a full stop, but
    // not directly behind it, not at the end and not two together. Malformed UTF-8 refuses the
    // address, where a player name would just lose the bytes.
    run(valid_email,
        {
            {"capitals and spaces", "  Ana.Souza@Mina.COM.br ", "ana.souza@mina.com.br"},
            {"Unicode lower case", "ÁGUA@MINA.BR", "água@mina.br"},
            {"dotted capital I", "\u0130@x.br", "i\u0307@x.br"},
            {"begins with the at sign", "@mina.br", std::nullopt},
            {"ends right after it", "ana@", std::nullopt},
            {"no full stop after it", "ana@mina", std::nullopt},
            {"a full stop right after it", "ana@.mina.br", std::nullopt},
            {"two full stops in a row", "ana@mina..br", std::nullopt},
            {"ends with a full stop", "ana@mina.br.", std::nullopt},
            {"a second at sign", "ana@mi@na.br", std::nullopt},
            {"an inner space", "ana souza@mina.br", std::nullopt},
            {"a control character", "ana\x7F@mina.br", std::nullopt},
            {"254 characters", local_254 + "@mina.br", local_254 + "@mina.br"},
            {"255 characters", local_254 + "a@mina.br", std::nullopt},
            {"malformed bytes", "an\xC3\x28@mina.br", std::nullopt},
        });
}

TEST(Names, SignInCodesLoseTheirSeparators) {
    // Spaces and dashes go first, then exactly six ASCII digits must remain. U+FF16 is a digit in
    // Unicode, so a test by character class would let it through.
    run(strip_code_separators, {
                                   {"a space", "123 456", "123456"},
                                   {"dashes", "12-34-56", "123456"},
                                   {"five digits", "12345", std::nullopt},
                                   {"seven digits", "1234567", std::nullopt},
                                   {"a letter", "12345a", std::nullopt},
                                   {"a full-width digit", "12345\uFF16", std::nullopt},
                               });
}

TEST(Names, ClanNamesAreRefusedWholeForAForeignCharacter) {
    // Runs of spaces are collapsed, as in player names and unlike nicknames, but a character
    // outside the rule refuses the whole name. The length runs from three to twenty characters,
    // and a longer name is refused, not cut.
    run(valid_clan_name, {
                             {"spaces", "  Os   Zovuruzs ", "Os Zovuruzs"},
                             {"two characters", "Os", std::nullopt},
                             {"twenty", std::string(20, 'a'), std::string(20, 'a')},
                             {"twenty-one", std::string(21, 'a'), std::nullopt},
                             {"Clã", "Clã", "Clã"},
                             {"a trade-mark sign", "Clã\u2122", std::nullopt},
                         });
}

TEST(Names, RoomCodesUseTheCodeAlphabet) {
    // Dashes and spaces are removed and letters raised to capitals before the four symbols are
    // checked. O, I, 0 and 1 are outside the alphabet and are refused, not replaced by another
    // symbol.
    run(normalize_room_code, {
                                 {"dash and lower case", "ab-cd", "ABCD"},
                                 {"spaces", " k 7 m 2 ", "K7M2"},
                                 {"the letter O", "ABCO", std::nullopt},
                                 {"the letter I", "ABCI", std::nullopt},
                                 {"the digit 0", "ABC0", std::nullopt},
                                 {"the digit 1", "ABC1", std::nullopt},
                                 {"five symbols", "ABCDE", std::nullopt},
                                 {"a Latin-1 letter", "ABCÉ", std::nullopt},
                             });
    // Only the ends are trimmed: the em space and the tab go, the space between the letters stays.
    EXPECT_EQ(trim_text("\u2003 a b \t"), "a b");
}

}  // namespace
