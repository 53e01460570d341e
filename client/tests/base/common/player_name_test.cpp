// Cleaning player names.
#include "client/src/base/common/player_name.hpp"

#include <gtest/gtest.h>

using dunavrel_client::common::sanitize_player_name;

TEST(SanitizePlayerName, CleansCollapsesAndCuts) {
    struct Case {
        const char* name;
        const char* in;
        // A name with nothing left after cleaning is std::nullopt, not an empty string.
        std::optional<std::string> want;
    };
    // The limit is sixteen characters, not bytes: the accented case keeps 32 bytes and loses only
    // the X. In the cut on a space, the sixteenth character is the space after O, and it is
    // trimmed, leaving fifteen. In "Ana # Maria" the dropped # leaves two spaces side by side,
    // which still collapse into one.
    const Case cases[] = {
        {"collapses_runs_of_spaces", "  Zé  da   Mina  ", "Zé da Mina"},
        {"tab_is_white_space", "Ana\tMaria", "Ana Maria"},
        {"markup_loses_its_marks", "<b>Ana</b>", "bAnab"},
        {"only_symbols", "\xF0\x9F\x98\x80\xE2\x98\x85#", std::nullopt},
        {"empty", "", std::nullopt},
        {"cut_falls_on_a_space", "ABCDEFGHIJKLMNO xyz", "ABCDEFGHIJKLMNO"},
        {"sixteen_characters_kept", "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOP"},
        {"latin1_letters_count_once", "ÀÉÎÕÜçñÿàéîõüçñÿX", "ÀÉÎÕÜçñÿàéîõüçñÿ"},
        {"times_and_divide_signs_dropped", "a×b÷c", "abc"},
        {"marks_kept", "a!'-.?_b", "a!'-.?_b"},
        {"unicode_white_space",
         "A\xE3\x80\x80"
         "B\xC2\xA0"
         "C",
         "A B C"},
        {"dropped_character_between_spaces", "Ana # Maria", "Ana Maria"},
        {"invalid_utf8_dropped",
         "A\xFF"
         "B",
         "AB"},
    };
    for (const Case& c : cases) EXPECT_EQ(sanitize_player_name(c.in), c.want) << c.name;
}
