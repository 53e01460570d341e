// campaign.json: the writer against its golden text, write-read-write, the reader's table of
// documents, broken files kept aside, saves that fail, booking at load and the no-save switch.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "client/src/campaign/campaign/campaign.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;
using dunavrel_client::testing::LogCapture;
using dunavrel_client::testing::TempDir;

// Saves are checked first as text in memory and then as real files under a temporary config
// folder. full_saves is the shared sample: text_of writes it out, read_campaign_json reads it
// back, and its first 200 bytes serve as a broken file. For the disk tests env_for points the
// configuration at a TempDir and file_in names the file expected there, so both must be given the
// same folder. A LogCapture has to exist before the load or save whose messages a test looks for.
std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folders are made first, since opening an ofstream does not create them. The stream closes on
// return, so a load right after the call finds the bytes on disk.
void put(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

core::env::Environment env_for(const std::filesystem::path& config,
                               std::map<std::string, std::string> more = {}) {
    // try_emplace keeps an XDG_CONFIG_HOME that the caller already put in `more`; otherwise the
    // given folder is used. The environment is built from this table, so a test sets its variables
    // without touching those of the process.
    more.try_emplace("XDG_CONFIG_HOME", config.string());
    return core::env::Environment::from_table(std::move(more));
}

std::filesystem::path file_in(const std::filesystem::path& config) {
    return config / "dunavrel" / "campaign.json";
}

std::string text_of(const Saves& saves) {
    std::string out;
    write_campaign_json(saves, out);
    return out;
}

// A save of every kind of member: a run with maps, sets, kits, both endings and a node id with
// quotes, a backslash, control characters and non-ASCII letters; a rush record; an attempt.
Saves full_saves() {
    Saves s;
    core::CampaignRun run;
    run.difficulty = core::Difficulty::Hard;
    run.friendly_fire = true;
    // A \x escape takes as many hex digits as follow it, so it matters that \x01 is followed by a
    // backslash and not by a letter from a to f.
    run.node = "po\"ço\\\x01\n";
    run.cleared = {"1-1"};
    run.medals["1-1"] = {true, false, true};
    // The order is bombs, fire, speed and then the nine yes-or-no items from kick to boots. The
    // golden text below spells the same kit out: 2, 3, 1, then kick, remote, helmet and boots
    // true.
    run.kits[0] = {2, 3, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1};
    run.lives = 7;
    run.people = 2;
    run.continues_used["2"] = 1;
    // Larger than 32 bits can hold (4294967295), so a narrower counter anywhere on the way to the
    // file or back would show.
    run.ticks_played = 123456789012;
    run.last_branch["2"] = "2b";
    run.story_seen = {"abertura"};
    // Given in the opposite order to the golden text, which lists ouro first: the order of
    // insertion must not reach the file.
    run.endings = {core::Ending::Verdadeiro, core::Ending::Ouro};
    s.slots[1] = run;
    s.rush[2]["5c1p"] = {9000, 2};
    // The kits and alt_revealed are left at their defaults, and the writer still has to put them
    // in the file.
    core::Attempt a;
    a.node = "1-2";
    a.people = 1;
    a.start_lives = 3;
    a.lives = 2;
    a.ticks = 640;
    a.failed = true;
    s.attempts[0] = a;
    // Race numbers, written to the file as names: 0 is humano, 2 is anao and 3 is esqueleto.
    s.party_race = {0, 2, 3};
    return s;
}

// The indentation is part of the text. Ten spaces fit a kit inside a slot's run and inside an
// attempt alike, since both lie at the same depth; the opening brace has none because empty_kits
// adds it.
constexpr std::string_view EMPTY_KIT =
    "{\n"
    "          \"bombs\": 0,\n          \"fire\": 0,\n          \"speed\": 0,\n"
    "          \"kick\": false,\n          \"glove\": false,\n          \"remote\": false,\n"
    "          \"pierce\": false,\n          \"powder\": false,\n          \"pickaxe\": false,\n"
    "          \"helmet\": false,\n          \"canary\": false,\n          \"boots\": false\n"
    "        }";

// Four kits, the number the reader insists on, with a comma after the first three. The opening
// bracket has no indentation, as it follows a key on the same line.
std::string empty_kits() {
    std::string out = "[\n";
    for (int i = 0; i < 4; ++i) {
        out += "        ";
        out += EMPTY_KIT;
        out += i < 3 ? ",\n" : "\n";
    }
    return out + "      ]";
}

TEST(CampaignSaves, TheWriterGivesTheFileByteForByte) {
    const std::string kits = empty_kits();
    std::string run_kits = kits;
    const std::string first_kit =
        "{\n"
        "          \"bombs\": 2,\n          \"fire\": 3,\n          \"speed\": 1,\n"
        "          \"kick\": true,\n          \"glove\": false,\n          \"remote\": true,\n"
        "          \"pierce\": false,\n          \"powder\": false,\n          \"pickaxe\": "
        "false,\n"
        "          \"helmet\": true,\n          \"canary\": false,\n          \"boots\": true\n"
        "        }";
    // find gives the first match, so just kit 0 is swapped and the other three stay empty, as in
    // full_saves.
    run_kits.replace(run_kits.find(EMPTY_KIT), EMPTY_KIT.size(), first_kit);
    // The text fixes more than the values: empty lists and maps stay on one line, an empty slot or
    // attempt is null, `unlocked` appears though nothing set it, and no newline follows the last
    // brace.
    const std::string expected =
        "{\n"
        "  \"slots\": [\n"
        "    null,\n"
        "    {\n"
        "      \"difficulty\": \"Hard\",\n"
        "      \"friendly_fire\": true,\n"
        "      \"node\": \"po\\\"ço\\\\\\u0001\\n\",\n"
        "      \"cleared\": [\n        \"1-1\"\n      ],\n"
        "      \"unlocked\": [],\n"
        "      \"medals\": {\n"
        "        \"1-1\": {\n          \"cleared\": true,\n          \"target\": false,\n"
        "          \"sample\": true\n        }\n"
        "      },\n"
        "      \"kits\": " +
        run_kits +
        ",\n"
        "      \"lives\": 7,\n"
        "      \"people\": 2,\n"
        "      \"continues_used\": {\n        \"2\": 1\n      },\n"
        "      \"ticks_played\": 123456789012,\n"
        "      \"last_branch\": {\n        \"2\": \"2b\"\n      },\n"
        "      \"story_seen\": [\n        \"abertura\"\n      ],\n"
        "      \"endings\": [\n        \"ouro\",\n        \"verdadeiro\"\n      ]\n"
        "    },\n"
        "    null\n"
        "  ],\n"
        "  \"rush\": [\n"
        "    {},\n"
        "    {},\n"
        "    {\n      \"5c1p\": {\n        \"ticks\": 9000,\n        \"continues\": 2\n      }\n"
        "    }\n"
        "  ],\n"
        "  \"attempts\": [\n"
        "    {\n"
        "      \"node\": \"1-2\",\n"
        "      \"people\": 1,\n"
        "      \"start_lives\": 3,\n"
        "      \"start_kits\": " +
        kits +
        ",\n"
        "      \"lives\": 2,\n"
        "      \"kits\": " +
        kits +
        ",\n"
        "      \"ticks\": 640,\n"
        "      \"alt_revealed\": false,\n"
        "      \"failed\": true\n"
        "    },\n"
        "    null,\n"
        "    null\n"
        "  ],\n"
        "  \"party_race\": [\n    \"humano\",\n    \"anao\",\n    \"esqueleto\"\n  ]\n"
        "}";
    EXPECT_EQ(text_of(full_saves()), expected);
    // Control characters by their short escapes, the others as \u00XX.
    Saves controls;
    // An empty slot would be written as null, with no node to look at, so the slot needs a run.
    controls.slots[0] = core::CampaignRun{};
    controls.slots[0]->node = "\b\t\f\r\x1f";
    EXPECT_NE(text_of(controls).find("\"node\": \"\\b\\t\\f\\r\\u001f\""), std::string::npos);
}

TEST(CampaignSaves, WrittenSavesReadBackAndWriteTheSameText) {
    const Saves saves = full_saves();
    const std::string once = text_of(saves);
    const auto read = read_campaign_json(once);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, saves);
    // Comparing the text as well catches a difference that the equality of Saves might not see.
    EXPECT_EQ(text_of(*read), once);
    // The default value covers the other extreme, where slots and attempts are empty.
    const auto empty = read_campaign_json(text_of(Saves{}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, Saves{});
}

// A slot with its members given as `body`.
std::string with_slot(std::string_view body) {
    // The body lands in the middle of three slots, which is why the checks below look at slots[1].
    // The null on each side keeps the list at the length the reader demands.
    return std::string(R"({"slots": [null, {)") + std::string(body) + R"(}, null]})";
}
// Builds a list of n empty kits: 3 gives [{}, {}, {}] and 0 gives []. An empty object is a valid
// kit, so a refusal can come from the count alone.
std::string kits_of(int n) {
    std::string out = "[";
    for (int i = 0; i < n; ++i) out += i == 0 ? "{}" : ", {}";
    return out + "]";
}

// Missing and unknown members are accepted, while a wrong count, a wrong type, an unknown name or
// a number out of range is refused. The edge for lives is 256, one more than a byte holds.
TEST(CampaignSaves, TheReaderTakesWhatTheFileMayHoldAndRefusesTheRest) {
    const core::CampaignRun fresh =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    const struct {
        const char* name;
        std::string text;
        const char* error;  // none: it reads
        // Plain function pointers, so the lambdas cannot capture anything; that is why the fresh
        // run comes in as a second argument. A null pointer means that reading without an error is
        // enough.
        void (*check)(const Saves&, const core::CampaignRun&);
    } cases[] = {
        {"an empty object", "{}", nullptr,
         [](const Saves& s, const core::CampaignRun&) { EXPECT_EQ(s, Saves{}); }},
        {"empty text", "", "end of input", nullptr},
        {"white space only", " \n\t", "end of input", nullptr},
        {"two slots", R"({"slots": [null, null]})", "invalid length 2", nullptr},
        {"four slots", R"({"slots": [null, null, null, null]})", "invalid length 4", nullptr},
        {"three kits", with_slot(R"("kits": )" + kits_of(3)), "invalid length 3", nullptr},
        {"five kits", with_slot(R"("kits": )" + kits_of(5)), "invalid length 5", nullptr},
        {"four kits", with_slot(R"("kits": )" + kits_of(4)), nullptr, nullptr},
        {"a Hard run without lives or people", with_slot(R"("difficulty": "Hard")"), nullptr,
         [](const Saves& s, const core::CampaignRun& f) {
             ASSERT_TRUE(s.slots[1]);
             EXPECT_EQ(s.slots[1]->difficulty, core::Difficulty::Hard);
             // Lives stay at 3 and people at 1 because the file gives neither; the node likewise
             // falls back to that of a fresh run.
             EXPECT_EQ(s.slots[1]->lives, 3);
             EXPECT_EQ(s.slots[1]->people, 1);
             EXPECT_EQ(s.slots[1]->node, f.node);
         }},
        {"a record without continues", R"({"rush": [{"5c1p": {"ticks": 4}}, {}, {}]})",
         "missing field `continues`", nullptr},
        {"a record without ticks or continues", R"({"rush": [{}, {"5c1p": {}}, {}]})",
         "missing field `ticks`", nullptr},
        {"a key twice in a run", with_slot(R"("lives": 4, "lives": 5)"), "duplicate field `lives`",
         nullptr},
        {"a node twice in medals",
         with_slot(R"("medals": {"1-1": {"cleared": true}, "1-1": {"sample": true}})"), nullptr,
         [](const Saves& s, const core::CampaignRun&) {
             ASSERT_TRUE(s.slots[1]);
             // The later entry replaces the earlier one whole instead of merging with it:
             // `cleared` from the first is gone and just `sample` is left. A repeated map key is
             // thus accepted, unlike a repeated member such as `lives`.
             EXPECT_EQ(s.slots[1]->medals.at("1-1"), (core::Medals{false, false, true}));
         }},
        {"unknown members at every level",
         R"({"extra": [1, {"x": null}], "slots": [null, {"who": 1, "kits": [{"hat": 1}, {}, {}, {}]}, null]})",
         nullptr,
         [](const Saves& s, const core::CampaignRun&) { EXPECT_TRUE(s.slots[1].has_value()); }},
        {"endings out of order", with_slot(R"("endings": ["verdadeiro", "ouro", "ouro"])"), nullptr,
         [](const Saves& s, const core::CampaignRun&) {
             ASSERT_TRUE(s.slots[1]);
             // Three names with ouro twice come out as two endings, whatever their order in the
             // file.
             EXPECT_EQ(s.slots[1]->endings.size(), 2u);
         }},
        {"null as a run member", with_slot(R"("node": null)"), "invalid type: null", nullptr},
        {"lives past a byte", with_slot(R"("lives": 256)"), "256", nullptr},
        {"an unknown race", R"({"party_race": ["humano", "elfo", "anao"]})", "elfo", nullptr},
        {"an unknown difficulty", with_slot(R"("difficulty": "Insane")"), "Insane", nullptr},
        {"text after the object", "{} x", "expected end of input", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = read_campaign_json(c.text);
        if (c.error == nullptr) {
            // An assertion that stops the test is needed here, because the check below
            // dereferences the result.
            ASSERT_TRUE(read) << read.error();
            if (c.check != nullptr) c.check(*read, fresh);
        } else {
            ASSERT_FALSE(read);
            // The table holds a fragment of the message, so the wording around it may change.
            EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
            // Each refusal also has to say where in the text it happened.
            EXPECT_NE(read.error().find("line"), std::string::npos) << read.error();
        }
    }
}

TEST(CampaignSaves, ABrokenFileGivesEmptySavesAndIsKeptAsideWhole) {
    // Three ways not to read: an object that never closes, bytes that are not JSON, and 2097152
    // spaces without any value. The binary case gives its length, 12, because a plain C string
    // would end at the zero byte inside it.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut short", text_of(full_saves()).substr(0, 200)},
        {"binary", std::string("\x89PNG\r\n\x1a\n\xff\xfe\0\x01", 12)},
        {"2 MiB", std::string(std::size_t{2} << 20, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto path = file_in(dir.path());
        put(path, c.bytes);
        LogCapture log("dunavrel_client::campaign");
        const Campaign campaign = load_campaign_file(env_for(dir.path()));
        EXPECT_EQ(campaign.saves, Saves{});
        const auto copy = std::filesystem::path(path.string() + ".bad");
        // Later lines open this path, so the test stops here if no copy was recorded.
        ASSERT_EQ(campaign.bad_copy, copy);
        EXPECT_EQ(slurp(copy), c.bytes);
        EXPECT_EQ(slurp(path), c.bytes) << "the load leaves the file itself alone";
        // The log names the copy, so a player can find the old file.
        EXPECT_NE(log.text().find(copy.string()), std::string::npos) << log.text();
    }
}

// On a disk too full for the copy aside (a folder standing where the copy goes makes it fail
// the same way), the file that did not read stays whole through every save, the saves in
// memory are fresh ones, the log and the saved-games page say so; once a copy goes through,
// the next save replaces the file.
TEST(CampaignSaves, AFileWhoseCopyFailsIsNotSavedOverUntilACopyGoesThrough) {
    TempDir dir;
    const auto path = file_in(dir.path());
    const std::string broken = text_of(full_saves()).substr(0, 200);
    put(path, broken);
    const auto copy = std::filesystem::path(path.string() + ".bad");
    // The folder is given contents so that it cannot simply be replaced by a file or removed as an
    // empty folder.
    std::filesystem::create_directories(copy / "inside");
    LogCapture log("dunavrel_client::campaign");
    const Campaign campaign = load_campaign_file(env_for(dir.path()));
    EXPECT_EQ(campaign.saves, Saves{});
    // An empty bad_copy together with saves_held tells this state from the usual one, where the
    // copy exists and saving goes on.
    EXPECT_FALSE(campaign.bad_copy);
    EXPECT_TRUE(campaign.saves_held);
    EXPECT_NE(log.text().find("is not saved over until a copy succeeds"), std::string::npos)
        << log.text();
    save_campaign_file(full_saves(), env_for(dir.path()));
    // The second save shows that one refused attempt does not lift the hold. The copy is tried
    // again at each save, and the old bytes stay while it fails.
    save_campaign_file(full_saves(), env_for(dir.path()));
    EXPECT_EQ(slurp(path), broken);
    EXPECT_NE(log.text().find("not replaced, as its copy aside still fails"), std::string::npos)
        << log.text();
    // From here the copy can succeed, so the next save must first put the broken bytes aside and
    // then write the new text. The reverse order would lose them, as the copy would hold the new
    // saves.
    std::filesystem::remove_all(copy);
    save_campaign_file(full_saves(), env_for(dir.path()));
    EXPECT_EQ(slurp(copy), broken);
    EXPECT_EQ(slurp(path), text_of(full_saves()));
}

TEST(CampaignSaves, AFailedSaveLeavesTheOldFileWhole) {
    // A folder standing where the file goes: the rename over it fails.
    TempDir dir;
    const auto blocked = file_in(dir.path());
    // A folder with something in it cannot be renamed over by a file, so the save fails at its
    // last step.
    std::filesystem::create_directories(blocked / "inside");
    LogCapture log("dunavrel_client::campaign");
    save_campaign_file(full_saves(), env_for(dir.path()));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_NE(log.text().find("não foi possível salvar a campanha em " + blocked.string()),
              std::string::npos)
        << log.text();
    // A read-only folder: no temporary file can be made beside the file.
    if (::geteuid() == 0) return;  // root writes into read-only folders
    // A separate folder, since the first one still has a directory standing in place of the file.
    TempDir other;
    const auto path = file_in(other.path());
    const std::string old = text_of(full_saves());
    put(path, old);
    ::chmod(path.parent_path().c_str(), 0500);
    // Empty saves differ from the text on disk, so any overwriting would show in the comparison.
    // The folder is writable again right after the call, so that its contents can be deleted
    // later.
    save_campaign_file(Saves{}, env_for(other.path()));
    ::chmod(path.parent_path().c_str(), 0700);
    EXPECT_EQ(slurp(path), old);
}

TEST(CampaignSaves, PendingAttemptsAreBookedAtLoadAndTheFileWrittenBack) {
    TempDir dir;
    Saves saves;
    // Slot 0 gets a run and slot 2 stays empty, so the same attempt is tried once with a run to
    // book into and once without.
    saves.slots[0] =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    core::Attempt going;  // a level that was going on: its lives and ticks count
    going.node = "1-1";
    going.lives = 2;
    going.ticks = 500;
    going.people = 1;
    saves.attempts[0] = going;
    saves.attempts[2] = going;  // of an empty slot: dropped
    put(file_in(dir.path()), text_of(saves));
    const Campaign campaign = load_campaign_file(env_for(dir.path()));
    ASSERT_TRUE(campaign.saves.slots[0]);
    // The attempt's lives replace those of the run, while its ticks are added: 0 + 500 = 500.
    EXPECT_EQ(campaign.saves.slots[0]->lives, 2);
    EXPECT_EQ(campaign.saves.slots[0]->ticks_played, 500u);
    EXPECT_FALSE(campaign.saves.attempts[0]);
    EXPECT_FALSE(campaign.saves.attempts[2]);
    const auto written = read_campaign_json(slurp(file_in(dir.path())));
    ASSERT_TRUE(written);
    // The file must already lack the attempts. If they were still in it, the next load would add
    // the same 500 ticks again.
    EXPECT_EQ(*written, campaign.saves);
}

TEST(CampaignSaves, TheNoSaveSwitchEvenEmptyWritesNothing) {
    TempDir dir;
    // The variable counts by being set at all, whatever it holds.
    save_campaign_file(full_saves(), env_for(dir.path(), {{"KOVARN_CAMPAIGN_NO_SAVE", ""}}));
    EXPECT_FALSE(std::filesystem::exists(file_in(dir.path())));
    // The same save without the switch does write, which shows that the missing file above was due
    // to the switch and not to a wrong path.
    save_campaign_file(full_saves(), env_for(dir.path()));
    EXPECT_EQ(slurp(file_in(dir.path())), text_of(full_saves()));
}

}  // namespace
}  // namespace dunavrel_client::campaign
