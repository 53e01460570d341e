// Replay tapes: recording, the text form and reading it back with each fault's message, the
// tape of a level about to be played and the game a tape starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/tests/support/campaign_folder.hpp"
#include "core/tests/support/walk_map.hpp"

namespace dunavrel_core {
namespace {

using Inputs = std::array<uint8_t, 4>;

// A tape holds four kits, one line each; these are the lines the writer gives for untouched kits.
const std::string KITS =
    "kit 0 0 0 000000000\nkit 0 0 0 000000000\nkit 0 0 0 000000000\nkit 0 0 0 000000000\n";

// The header of a valid campaign tape, before its "botoes" line.
std::string header(const std::string& extra = "") {
    // `extra` comes last, so it can add a faulty line or repeat a key after an otherwise valid
    // header. Callers add the "botoes" line themselves.
    return "versao 1\nfase 1-1\nconteudo 0000000000000000\nsemente 7\npessoas 1\nbots 0\n"
           "dificuldade normal\nfogo_amigo 0\nvidas 3\n" +
           KITS + extra;
}

// Text that is accepted yields "(read)", so a fault that goes unnoticed fails the comparison and
// no error is read from a good result.
std::string read_fault(const std::string& text) {
    const auto tape = check_tape(text);
    return tape ? "(read)" : tape.error();
}

// Only the last run can grow. For a, a, a, b, a the final input opens a new run of 1, since b
// stands between it and the first three.
TEST(TapeRecord, RunsOfEqualInputs) {
    const Inputs a{0x04, 0, 0, 0};
    const Inputs b{0x04, 0x10, 0, 0};
    Tape tape;
    tape.fase = "1-1";
    for (const Inputs& in : {a, a, a, b, a}) push_tape_input(tape, in);
    EXPECT_EQ(tape.botoes, (std::vector<TapeRun>{{3, a}, {1, b}, {1, a}}));
    const std::string text = tape_text(tape);
    // A run is written as its decimal count, a colon and the four input bytes as two hex digits
    // each.
    EXPECT_TRUE(text.ends_with("botoes\n3:04000000\n1:04100000\n1:04000000\n")) << text;

    // Length 0 marks a pause, so an equal input must open a run of its own; raising the 0 to 1
    // would turn the pause into a played step.
    tape.botoes = {{0, a}};
    push_tape_input(tape, a);
    EXPECT_EQ(tape.botoes, (std::vector<TapeRun>{{0, a}, {1, a}})) << "a pause stays a pause";
}

TEST(TapeText, TheChallengeExample) {
    Tape tape;
    MapId id;
    // Each byte is 0x11 times its index, from 0x00 to 0xff at index 15, so a swapped or dropped
    // byte shows in the text.
    for (uint8_t i = 0; i < 16; ++i) id.bytes[i] = static_cast<uint8_t>(0x10 * i + i);
    tape.mapa = id;
    tape.semente = 7;
    tape.botoes = {{30, {0, 0, 0, 0}}, {12, {0x04, 0, 0, 0}}};
    // With a map id set, a "mapa" line takes the place of "fase", and an empty route gets no line
    // at all.
    EXPECT_EQ(tape_text(tape),
              "versao 1\n"
              "mapa 00112233445566778899aabbccddeeff\n"
              "conteudo 0000000000000000\n"
              "semente 7\n"
              "pessoas 1\n"
              "bots 0\n"
              "dificuldade normal\n"
              "fogo_amigo 0\n"
              "vidas 3\n" +
                  KITS +
                  "botoes\n"
                  "30:00000000\n"
                  "12:04000000\n");
    // A kit is written as three numbers with blanks between them, then nine switches run together.
    EXPECT_EQ(kit_text(Kit{1, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 1}), "1 2 3 100000001");
}

// The message must quote the offending line or value. Rows may leave out the version line because
// the reader does not demand one. The content value 10000000000000000 has 17 hex digits and is
// 2^64, one more than 64 bits hold.
TEST(TapeRead, EachFaultsMessage) {
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"header line without a blank", header("nota\n") + "botoes\n", "linha estranha: nota"},
        {"empty header line", "versao 1\n\nfase 1-1\n", "linha estranha: "},
        {"version not a number", "versao x\nfase a\n", "versão estranha: x"},
        {"other version", "versao 2\nfase a\n", "fita de outra versão: 2"},
        {"map id of 31 digits", "mapa 0011223344556677889900112233445\n",
         "chave estranha: 0011223344556677889900112233445"},
        {"content not hexadecimal", "fase a\nconteudo 12g4\n", "valor estranho: conteudo 12g4"},
        {"content past 64 bits", "fase a\nconteudo 10000000000000000\n",
         "valor estranho: conteudo 10000000000000000"},
        {"lives past 255", header("vidas 300\n"), "valor estranho: vidas 300"},
        {"seed not a number", "fase a\nsemente sete\n", "valor estranho: semente sete"},
        {"difficulty with a capital", "fase a\ndificuldade Normal\n",
         "dificuldade estranha: Normal"},
        {"kit without a blank after its third number", "fase a\nkit 1 2 3\n",
         "valor estranho: kit 1 2 3"},
        {"run with six digits", header() + "botoes\n5:000000\n", "linha estranha: 5:000000"},
        {"run without a colon", header() + "botoes\n5\n", "linha estranha: 5"},
        {"empty run line", header() + "botoes\n\n1:00000000\n", "linha estranha: "},
        {"\"botoes \" is a header line", header() + "botoes \n1:00000000\n",
         "linha estranha: 1:00000000"},
        {"level and map", header("mapa 00112233445566778899aabbccddeeff\n"),
         "fita com fase e mapa"},
        {"neither", "versao 1\nsemente 3\n", "fita sem fase"},
        {"an empty level counts as none", "fase \n", "fita sem fase"},
        {"a carriage return is no level", "fase \r", "fita sem fase"},
        {"nor two with a line feed", "versao 1\nfase \r\r\n", "fita sem fase"},
        {"nor blanks and controls", "fase  \t\x7f\n", "fita sem fase"},
    };
    for (const auto& c : cases) EXPECT_EQ(read_fault(c.text), c.message) << c.name;

    // One byte over 1 MiB is refused unread; 1 MiB itself is read.
    const std::string prefix = "fase a\nnota ";
    // The reader accepts a "nota" line, so it can serve as padding. The subtraction leaves room
    // for the prefix and the closing line feed, and the text comes to exactly the limit.
    const std::string mib =
        prefix + std::string(TAPE_TEXT_MAX_BYTES - prefix.size() - 1, 'x') + "\n";
    ASSERT_EQ(mib.size(), 1048576u);
    EXPECT_TRUE(check_tape(mib).has_value());
    // The added line feed makes an empty header line, which would give "linha estranha: " if it
    // were read; getting the size message shows that the size is checked first.
    EXPECT_EQ(read_fault(mib + "\n"), "fita grande demais: 1048577 bytes, o limite é 1048576");
}

TEST(TapeRead, ValuesAndLineEnds) {
    // The text mixes both line ends, signs, repeated keys and values that are too short or too
    // long, and its last run has no line feed. All of it must be accepted.
    const std::string text =
        "fase 1-1\r\nfase 2b-3\nnota qualquer coisa\nconteudo +ABCdef\nsemente "
        "+18446744073709551615\n"
        "pessoas 2\nbots 1\ndificuldade dificil\nfogo_amigo true\nvidas +9\n"
        "kit 1 2 3 1\nkit 4 5 6 \nkit 0 0 0 101010101111\nkit 1 1 1 2\nkit 200 200 200 111\n"
        "rota 2a 3b 10a 2b\n"
        "botoes\r\n5:0000000099\n0:+1ff0a00\n+7:01020304";
    const auto tape = check_tape(text);
    ASSERT_TRUE(tape.has_value()) << tape.error();
    EXPECT_EQ(tape->fase, "2b-3") << "a later line replaces an earlier";
    EXPECT_FALSE(tape->mapa.has_value());
    // Hex digits may be of either case and follow a plus.
    EXPECT_EQ(tape->conteudo, 0xabcdefu);
    EXPECT_EQ(tape->semente, UINT64_MAX);
    EXPECT_EQ(tape->pessoas, 2);
    EXPECT_EQ(tape->bots, 1);
    EXPECT_EQ(tape->dificuldade, 2);
    EXPECT_EQ(tape->fogo_amigo, 0) << "only 1 is on";
    EXPECT_EQ(tape->vidas, 9);
    // One switch is given; the eight missing ones are off.
    EXPECT_EQ(tape->kits[0], (Kit{1, 2, 3, 1}));
    // The blank after the third number is enough here, with no switches behind it; without that
    // blank the line is refused.
    EXPECT_EQ(tape->kits[1], (Kit{4, 5, 6}));
    // Of the twelve digits given, the first nine are used and the last three are ignored.
    EXPECT_EQ(tape->kits[2], (Kit{0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
    // This also shows that the fifth kit line is dropped: the last slot still holds the fourth
    // line's numbers.
    EXPECT_EQ(tape->kits[3], (Kit{1, 1, 1})) << "switches other than 1 are off";
    // The key is the number in front of the branch letter, so the later "2b" replaces "2a" under
    // "2".
    EXPECT_EQ(tape->rota,
              (std::map<std::string, std::string>{{"2", "2b"}, {"3", "3b"}, {"10", "10a"}}));
    // Only the first four bytes of a run count, so the trailing 99 is ignored. A plus may take the
    // place of a byte's first digit: "+1" reads as 0x01.
    EXPECT_EQ(tape->botoes, (std::vector<TapeRun>{
                                {5, {0, 0, 0, 0}}, {0, {0x01, 0xff, 0x0a, 0}}, {7, {1, 2, 3, 4}}}));

    std::string crlf = tape_text(*tape);
    // The insertion moves the line feed to `at + 1`, so the search has to go on from `at + 2`;
    // starting sooner would find the same line feed again and never end.
    for (size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) {
        crlf.insert(at, "\r");
    }
    EXPECT_EQ(check_tape(crlf), tape);
    EXPECT_TRUE(check_tape("fase a\n").has_value()) << "no version line, no runs";
}

// The fields get values of their own, so one that the writer or the reader forgets breaks the
// comparison. Writing the result again must give the same text.
TEST(TapeText, RoundTrip) {
    Tape tape;
    tape.fase = "3-2";
    tape.conteudo = 0x0123456789abcdefULL;
    tape.semente = 99;
    tape.pessoas = 3;
    tape.bots = 1;
    tape.dificuldade = 0;
    tape.fogo_amigo = 1;
    tape.vidas = 11;
    tape.kits[1] = Kit{2, 3, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0};
    tape.kits[3] = Kit{9, 9, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    tape.rota = {{"2", "2a"}, {"3", "3b"}, {"10", "10a"}};
    // The last count is beyond a signed 32-bit number but fits an unsigned one, and the run of 0
    // checks that a pause survives.
    tape.botoes = {{12, {1, 2, 3, 4}}, {0, {0, 0, 0, 0}}, {4000000000u, {0xff, 0, 0x80, 7}}};
    const std::string text = tape_text(tape);
    // The keys are strings, so "10" sorts before "2".
    EXPECT_NE(text.find("\nrota 10a 2a 3b\n"), std::string::npos) << "in byte order of the keys";
    const auto back = check_tape(text);
    ASSERT_TRUE(back.has_value()) << back.error();
    EXPECT_EQ(*back, tape);
    EXPECT_EQ(tape_text(*back), text);

    // A carriage return that ends a value survives the writer and the reader, in the level and
    // in the last branch of the route.
    Tape returns = tape;
    returns.fase = "3-2\r";
    // Key "3" sorts last, which puts its carriage return at the end of the route line.
    returns.rota = {{"2", "2a"}, {"3", "3b\r"}};
    EXPECT_EQ(check_tape(tape_text(returns)), returns);

    MapId id;
    id.bytes[15] = 0xee;
    Tape challenge;
    challenge.mapa = id;
    EXPECT_EQ(check_tape(tape_text(challenge)), challenge);
}

TEST(TapeRead, DigitsAndBytes) {
    // Only digits at the very start count, so a text that begins with a letter gives an empty
    // result.
    EXPECT_EQ(parse_tape_digits("10a"), "10");
    EXPECT_EQ(parse_tape_digits("a10"), "");
    EXPECT_EQ(split_next_u8("+255"), 255);
    EXPECT_EQ(split_next_u8("007"), 7);
    // Too large, empty, signed without digits, negative or followed by a blank: each is refused as
    // a whole, with no partial or wrapped number.
    for (const char* bad : {"256", "", "+", "-1", "1 "}) {
        EXPECT_EQ(split_next_u8(bad), std::nullopt) << bad;
    }
}

TEST(TapeGame, NewAttemptAndItsGame) {
    auto levels = testing::walk_levels();
    // The key has to be set before the folder is built from these levels; the new tape is expected
    // to carry it.
    levels[0].second->text_hash = 0x77;  // 1-1
    const testing::CampaignFolder folder(testing::WALK_MAP, levels);

    CampaignRun run = new_campaign_run(*folder.handle(), Difficulty::Hard, true, 2);
    // Lives, a kit and a branch are changed by hand, so that the checks below can tell a copied
    // run from a fresh one.
    run.lives = 6;
    run.kits[1].remote = 1;
    run.last_branch["2"] = "2b";
    const Tape tape = new_attempt(*folder.handle(), "1-1", run, 2, 1, 1234);
    EXPECT_EQ(tape.fase, "1-1");
    EXPECT_FALSE(tape.mapa.has_value());
    EXPECT_EQ(tape.conteudo, 0x77u);
    EXPECT_EQ(tape.semente, 1234u);
    EXPECT_EQ(tape.pessoas, 2);
    EXPECT_EQ(tape.bots, 1);
    EXPECT_EQ(tape.dificuldade, 2);
    EXPECT_EQ(tape.fogo_amigo, 1);
    EXPECT_EQ(tape.vidas, 6);
    EXPECT_EQ(tape.kits, run.kits);
    EXPECT_EQ(tape.rota, run.last_branch);
    // A new attempt holds all that starts the game but no inputs yet.
    EXPECT_TRUE(tape.botoes.empty());
    // An unknown level is no error at this point: the tape is still made, with 0 as its content
    // key.
    EXPECT_EQ(new_attempt(*folder.handle(), "sem-arquivo", run, 1, 0, 1).conteudo, 0u);

    // The way back: the run is rebuilt from the tape, and its current node is the tape's level.
    const CampaignRun again = tape_campaign_run(*folder.handle(), tape);
    EXPECT_EQ(again.difficulty, Difficulty::Hard);
    EXPECT_TRUE(again.friendly_fire);
    EXPECT_EQ(again.people, 2);
    EXPECT_EQ(again.lives, 6);
    EXPECT_EQ(again.kits, run.kits);
    EXPECT_EQ(again.last_branch, run.last_branch);
    EXPECT_EQ(again.node, "1-1");

    const std::optional<GameState> game = tape_game(folder.handle(), tape);
    // The seed and the counts of people and bots must equal those given to `new_attempt`, or the
    // two games would differ.
    const std::optional<GameState> direct =
        start_campaign_level(folder.handle(), run, "1-1", 2, 1, 1234);
    // Both games have to exist before the comparison dereferences them.
    ASSERT_TRUE(game.has_value() && direct.has_value());
    EXPECT_EQ(*game, *direct) << "the tape starts the game the run started";

    // The level name is all that differs from the tape that worked, so it alone causes the missing
    // game.
    Tape unknown = tape;
    unknown.fase = "nenhuma";
    EXPECT_FALSE(tape_game(folder.handle(), unknown).has_value());
    Tape map_tape;
    map_tape.mapa = MapId{};
    EXPECT_FALSE(tape_game(folder.handle(), map_tape).has_value()) << "a map that is not given";
}

}  // namespace
}  // namespace dunavrel_core
