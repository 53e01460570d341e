// The drafts file editor.json: the writer's exact text, the lenient reader, the limit of 30,
// the ids, saving, remixing and editing community maps, files that do not read (kept beside
// themselves as .bad), a write that fails, the legacy folder and the no-save marker.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/entry.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace fs = std::filesystem;
using dunavrel_client::testing::LogCapture;
using dunavrel_client::testing::TempDir;

using dunavrel_client::testing::slurp;

// Checks the drafts store at three levels: the text form alone, the file on disk, and the commands
// that work on a whole world. The text tests call the writer and reader directly, while the others
// build a DraftsRig, whose HOME is a temporary folder, and prepare it with spill or by filling the
// Drafts resource. A command then runs on the world, and its result is looked for in the list in
// memory, in the document held by Editor and in the file read back with slurp. Those three can
// disagree on purpose, for example after a failed write, so a test often checks more than one of
// them.
void spill(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds a draft that the editor can really open, because its body is a small map passed through
// the map writer. The fields not set here keep their defaults, so code and base are empty and
// saved is 0. Several tests call draft(0) just to borrow this body as the text of a community map.
Draft draft(uint64_t id, std::string name = "Mina") {
    Draft d;
    d.id = id;
    d.name = std::move(name);
    d.body = core::write_custom_map(testing::map_of({U"#####", U"#1.2#", U"#####"}));
    return d;
}

// A world whose data folder is a fresh folder, with the editor's resources.
struct DraftsRig {
    DraftsRig() {
        // The table holds HOME and nothing else, so variables set on the machine running the tests
        // cannot change where the drafts file is looked for. This replaces the process environment
        // that the member starts with.
        env = core::env::Environment::from_table({{"HOME", home.path().string()}});
        world.insert_resource(common::env::SharedEnv{env});
        world.insert_resource(Editor{});
        world.insert_resource(Drafts{});
        world.insert_resource(view::Frame{});
        settings::Settings s;
        // The language is fixed because later tests compare whole Portuguese notices and toasts.
        // Remixing overrides it for its own rows.
        s.lang = texts::Language::Pt;
        world.insert_resource(std::move(s));
    }
    fs::path file() const { return home.path() / ".config" / "dunavrel" / "editor.json"; }
    fs::path legacy() const { return home.path() / ".config" / "kovarn" / "editor.json"; }
    Drafts& drafts() { return world.resource_mut<Drafts>().bypass(); }
    Editor& editor() { return world.resource_mut<Editor>().bypass(); }
    std::vector<uint64_t> ids() {
        std::vector<uint64_t> out;
        for (const Draft& d : drafts().list) out.push_back(d.id);
        return out;
    }
    // The community map opened in the hub, its details in.
    void open_community_map(std::string name, std::string code, std::optional<std::string> body) {
        // The community resources are inserted on the first call alone. A second call in the same
        // test replaces just the opened map, and since that is a fresh OpenedMap, a notice left by
        // an earlier command goes with it.
        if (!world.contains_resource<community::CommunityState>()) {
            world.insert_resource(community::CommunityState{});
            world.insert_resource(rate::Rate{});
        }
        api::LevelDetail detail;
        detail.card.nome = std::move(name);
        // Copied here and moved into opened.code further down; moving it at this point would leave
        // the opened map without its code.
        detail.card.codigo = code;
        detail.card.corpo = std::move(body);
        detail.descricao = "Funda";
        community::OpenedMap opened;
        opened.code = std::move(code);
        opened.detail = std::move(detail);
        opened.status = community::PageStatus{community::PageState::Loaded, {}};
        world.resource_mut<community::CommunityState>()->opened = std::move(opened);
    }
    std::optional<std::string> notice() {
        // Reads through opened without checking it, so open_community_map has to run first.
        return world.resource<community::CommunityState>().opened->notice;
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // world and outlives it.
    TempDir home;
    core::env::Environment env = core::env::Environment::process();
    dunavrel_engine::World world;
};

// Pins the exact layout: two-space indents, a fixed key order, and no line break after the last
// brace. Quotes, backslashes, line breaks and tabs are escaped with a backslash, while letters
// such as ç and Ñ go out as they are. An empty list stays on one line as [].
TEST(DraftsWriter, LaysTheFileOutByteForByte) {
    EXPECT_EQ(write_drafts_text({}), "{\n  \"list\": []\n}");
    Draft a;
    a.id = 7;
    a.name = "Mina \"Funda\" ção";
    a.desc = "linha 1\nlinha 2\t\\";
    a.body = "tipo = \"arena\"\n";
    a.saved = 1700000000;
    a.code = "QX7K2M";
    a.tape = std::string("\x01", 1);
    a.base = "ÑÃ";
    // With just an id set, this draft shows that default fields are written too, rather than left
    // out.
    Draft b;
    b.id = 8;
    const std::vector<Draft> both = {a, b};
    const std::string text = write_drafts_text(both);
    EXPECT_EQ(text,
              "{\n"
              "  \"list\": [\n"
              "    {\n"
              "      \"id\": 7,\n"
              "      \"name\": \"Mina \\\"Funda\\\" ção\",\n"
              "      \"desc\": \"linha 1\\nlinha 2\\t\\\\\",\n"
              "      \"body\": \"tipo = \\\"arena\\\"\\n\",\n"
              "      \"saved\": 1700000000,\n"
              "      \"code\": \"QX7K2M\",\n"
              "      \"tape\": \"\\u0001\",\n"
              "      \"base\": \"ÑÃ\"\n"
              "    },\n"
              "    {\n"
              "      \"id\": 8,\n"
              "      \"name\": \"\",\n"
              "      \"desc\": \"\",\n"
              "      \"body\": \"\",\n"
              "      \"saved\": 0,\n"
              "      \"code\": \"\",\n"
              "      \"tape\": \"\",\n"
              "      \"base\": \"\"\n"
              "    }\n"
              "  ]\n"
              "}");
    const auto back = read_editor_drafts(text);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, both);
    // Writing what was read must give the same bytes, so a load followed by a save does not alter
    // an unchanged file.
    EXPECT_EQ(write_drafts_text(*back), text);
}

// One input text with its expected outcome. The drafts count when valid is true and the error when
// it is false.
struct ReadCase {
    const char* name;
    const char* text;
    bool valid;
    std::vector<Draft> drafts;
    const char* error = "";  // part of the error text
};

Draft only_id(uint64_t id) {
    Draft d;
    d.id = id;
    return d;
}

Draft id_and_name(uint64_t id, std::string name) {
    Draft d = only_id(id);
    d.name = std::move(name);
    return d;
}

class DraftsReader : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DraftsReader, TakesTheFormsItKnowsAndRefusesTheRest) {
    const ReadCase& c = GetParam();
    const auto read = read_editor_drafts(c.text);
    ASSERT_EQ(read.has_value(), c.valid) << (read ? "" : read.error());
    if (read) {
        EXPECT_EQ(*read, c.drafts);
    } else {
        // Searching for an empty string succeeds at position 0, so a row with an empty error
        // checks the refusal and leaves the wording open.
        EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
    }
}

// Both the file and a draft may be an object or an array of values in field order. In ArrayForms
// the outer array is the file, its single element is the list, and [3, "Poço"] gives id 3 and that
// name, with the remaining fields at their defaults. Unknown keys are skipped, but a repeated
// known key is refused. TooManyValues lists nine values where a draft has eight fields, and
// TwoLists gives the file a second element it has no field for.
INSTANTIATE_TEST_SUITE_P(
    Table, DraftsReader,
    ::testing::Values(
        ReadCase{"EmptyObject", "{}", true, {}},
        ReadCase{"EmptyList", " {\"list\": []} \n", true, {}},
        ReadCase{"EmptyArray", "[]", true, {}}, ReadCase{"ArrayOfEmptyList", "[[]]", true, {}},
        ReadCase{"ArrayForms",
                 "[[[3, \"Poço\"], {\"id\": 4}]]",
                 true,
                 {id_and_name(3, "Poço"), only_id(4)}},
        ReadCase{"IdOnly", "{\"list\": [{\"id\": 3}]}", true, {only_id(3)}},
        ReadCase{"ExtraKeys",
                 "{\"versao\": 2, \"list\": [{\"extra\": [1, {}], \"id\": 5}]}",
                 true,
                 {only_id(5)}},
        ReadCase{"IdAsString", "{\"list\": [{\"id\": \"3\"}]}", false, {}, "invalid type"},
        ReadCase{"KeyTwice", "{\"list\": [{\"id\": 1, \"id\": 2}]}", false, {}, "duplicate field"},
        ReadCase{"ListTwice", "{\"list\": [], \"list\": []}", false, {}, "duplicate field"},
        ReadCase{"TrailingText", "{\"list\": []} x", false, {}, ""},
        ReadCase{"NegativeSaved", "{\"list\": [{\"saved\": -1}]}", false, {}, "invalid"},
        ReadCase{"NullName", "{\"list\": [{\"name\": null}]}", false, {}, "invalid type"},
        ReadCase{"TooManyValues",
                 "[[[1, \"\", \"\", \"\", 0, \"\", \"\", \"\", \"\"]]]",
                 false,
                 {},
                 "invalid length"},
        ReadCase{"TwoLists", "[[], []]", false, {}, "invalid length"},
        ReadCase{"NotJson", "rascunhos", false, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DraftsFile, AFileOfThirtyFiveLoadsTheFirstThirtyAndTheNextSaveWritesThirty) {
    DraftsRig rig;
    std::vector<Draft> many;
    // Ids rise with position, so a last id of 30 proves that the first thirty were kept and not
    // the last thirty.
    for (uint64_t id = 1; id <= 35; ++id) many.push_back(draft(id));
    spill(rig.file(), write_drafts_text(many));
    rig.drafts() = load_editor_drafts(rig.env);
    ASSERT_EQ(rig.drafts().list.size(), DRAFT_LIMIT);
    EXPECT_EQ(rig.drafts().list.back().id, 30u);
    // The save writes the list as it is in memory, so drafts 31 to 35 are gone from the file after
    // it.
    ASSERT_TRUE(write_editor_drafts(rig.world));
    EXPECT_EQ(read_editor_drafts(slurp(rig.file()))->size(), DRAFT_LIMIT);
}

// A new id is the highest one plus 1, not the count plus 1: ids 3, 9 and 4 give 10, where counting
// would give 4 and collide with an existing draft. An empty list gives 1, which leaves 0 for
// documents that belong to no draft.
TEST(DraftsFile, NewIdsFollowTheHighestAndASaveMovesTheDraftFirst) {
    DraftsRig rig;
    EXPECT_EQ(next_draft_id(rig.drafts()), 1u);
    rig.drafts().list = {draft(3), draft(9), draft(4, "Velha")};
    EXPECT_EQ(next_draft_id(rig.drafts()), 10u);

    open_editor_draft(rig.world, 4);
    ASSERT_TRUE(rig.editor().doc);
    // A document just opened counts as saved, because the two revisions are equal until an edit
    // moves one of them.
    EXPECT_EQ(rig.editor().saved_revision, rig.editor().doc->edit_revision);
    EXPECT_TRUE(save_editor_draft(rig.world));
    // The saved draft goes to the front and the others keep their order, so 3, 9, 4 becomes 4, 3,
    // 9.
    EXPECT_EQ(rig.ids(), (std::vector<uint64_t>{4, 3, 9}));
    const auto written = read_editor_drafts(slurp(rig.file()));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->front().name, "Velha");
    // The helper left saved at 0, so a larger value shows that the save stamped the draft.
    EXPECT_GT(written->front().saved, 0u);
}

// Id 31 is not in the list, so saving it would need a thirty-first place. The save must fail
// without pushing out an older draft, and must raise save_failed while leaving saved_revision
// alone, so that the document still counts as unsaved.
TEST(DraftsFile, ASaveOfANewIdIntoAFullListIsRefused) {
    DraftsRig rig;
    for (uint64_t id = 1; id <= 30; ++id) rig.drafts().list.push_back(draft(id));
    rig.editor().doc =
        new_editor_document(31, "Nova", "", testing::map_of({U"###", U"#1#", U"###"}));
    EXPECT_FALSE(save_editor_draft(rig.world));
    EXPECT_EQ(rig.drafts().list.size(), DRAFT_LIMIT);
    EXPECT_EQ(rig.drafts().list.front().id, 1u);
    EXPECT_EQ(rig.editor().saved_revision, 0u) << "a refused draft is not saved";
    EXPECT_TRUE(rig.editor().save_failed);
}

TEST(DraftsFile, ADraftOverTheSizeLimitsIsRefusedAndLogged) {
    DraftsRig rig;
    Draft big = draft(1);
    // One byte past the limit, the smallest body that has to be refused.
    big.body.assign(DRAFT_BODY_MAX_BYTES + 1, 'x');
    LogCapture log(DRAFTS_LOG);
    EXPECT_FALSE(store_draft(rig.drafts(), big));
    EXPECT_TRUE(rig.drafts().list.empty());
    EXPECT_NE(log.text().find("rascunho 1 recusado"), std::string::npos);

    // Read from a file, it is left out and the others load.
    spill(rig.file(), write_drafts_text(std::vector<Draft>{draft(2), big}));
    // The size check applies to each draft by itself on loading, so one oversized entry does not
    // cost the player the rest of the file.
    EXPECT_EQ(load_editor_drafts(rig.env).list, (std::vector<Draft>{draft(2)}));
}

// Two refusals are covered: no document at all, and a document marked read_only. Neither may touch
// the list or create the file.
TEST(DraftsFile, SavingNeedsADocumentThatIsThePlayers) {
    DraftsRig rig;
    EXPECT_FALSE(save_editor_draft(rig.world));
    rig.editor().doc =
        new_editor_document(0, "Alheio", "", testing::map_of({U"###", U"#1#", U"###"}));
    rig.editor().doc->read_only = true;
    EXPECT_FALSE(save_editor_draft(rig.world));
    EXPECT_TRUE(rig.drafts().list.empty());
    EXPECT_FALSE(fs::exists(rig.file()));
}

TEST(DraftsFile, WithoutSavingNothingIsStoredOrCountedSaved) {
    DraftsRig rig;
    // This text is not a valid drafts file, so a write of any kind would show as a change to it.
    spill(rig.file(), "antes");
    rig.world.insert_resource(common::NoSave{});
    rig.editor().doc =
        new_editor_document(1, "Mina", "", testing::map_of({U"###", U"#1#", U"###"}));
    // Set apart from saved_revision, which starts at 0, so that wrongly counting the document as
    // saved would be visible as a 5.
    rig.editor().doc->edit_revision = 5;
    EXPECT_FALSE(save_editor_draft(rig.world));
    EXPECT_EQ(slurp(rig.file()), "antes");
    EXPECT_TRUE(rig.drafts().list.empty());
    EXPECT_EQ(rig.editor().saved_revision, 0u);
    EXPECT_FALSE(rig.editor().toast) << "saving off is no failure";
}

struct RemixCase {
    const char* name;
    texts::Language lang;
    const char* draft_name;
};

class Remixing : public ::testing::TestWithParam<RemixCase> {};

// A remix becomes a new draft at the front, here id 3 after the existing 2, and is opened at once.
// The shared map's code goes into base to record where the copy came from, while code stays empty
// because the copy itself has not been published.
TEST_P(Remixing, MakesACopyNamedInTheLanguageBasedOnTheSharedMap) {
    DraftsRig rig;
    rig.world.resource_mut<settings::Settings>()->lang = GetParam().lang;
    rig.drafts().list = {draft(2)};
    rig.open_community_map("Mina", "QX7K2M", draft(0).body);
    copy_map_to_editor(rig.world);
    ASSERT_EQ(rig.ids(), (std::vector<uint64_t>{3, 2}));
    const Draft& made = rig.drafts().list.front();
    EXPECT_EQ(made.name, GetParam().draft_name);
    EXPECT_EQ(made.desc, "Funda");
    EXPECT_EQ(made.base, "QX7K2M");
    EXPECT_EQ(made.code, "");
    EXPECT_TRUE(rig.editor().editing);
    EXPECT_EQ(rig.editor().doc->draft_id, 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Remixing,
    ::testing::Values(RemixCase{"Portuguese", texts::Language::Pt, "Mina (cópia)"},
                      RemixCase{"English", texts::Language::En, "Mina (copy)"},
                      RemixCase{"Spanish", texts::Language::Es, "Mina (copia)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Editing is the counterpart of remixing: the map keeps its code, its name gets no suffix, and
// base stays empty.
TEST(DraftsFile, EditingAPublishedMapKeepsItsCodeAndFindsItsDraftAgain) {
    DraftsRig rig;
    rig.open_community_map("Mina", "QX7K2M", draft(0).body);
    edit_map_in_editor(rig.world);
    ASSERT_EQ(rig.ids(), (std::vector<uint64_t>{1}));
    EXPECT_EQ(rig.drafts().list[0].name, "Mina");
    EXPECT_EQ(rig.drafts().list[0].code, "QX7K2M");
    EXPECT_EQ(rig.drafts().list[0].base, "");

    rig.drafts().list.push_back(draft(2));
    // Dropping the open document forces the second call to look the draft up by its code. It must
    // reopen draft 1 instead of creating a third one, and opening alone does not reorder the list.
    rig.editor().doc.reset();
    edit_map_in_editor(rig.world);
    EXPECT_EQ(rig.ids(), (std::vector<uint64_t>{1, 2}));
    ASSERT_TRUE(rig.editor().doc);
    EXPECT_EQ(rig.editor().doc->draft_id, 1u);
    EXPECT_EQ(rig.editor().doc->code, "QX7K2M");
}

// A body that did not arrive and a body that cannot be parsed give different notices, since trying
// again may help with the first but not with the second. Neither case adds a draft.
TEST(DraftsFile, AMissingOrBrokenCommunityMapLeavesANoticeAndNoDraft) {
    DraftsRig rig;
    rig.open_community_map("Mina", "QX7K2M", std::nullopt);
    copy_map_to_editor(rig.world);
    EXPECT_EQ(rig.notice(), "Este mapa não chegou inteiro. Tente de novo.");
    rig.open_community_map("Mina", "QX7K2M", "isto não é um mapa");
    edit_map_in_editor(rig.world);
    EXPECT_EQ(rig.notice(), "Este mapa não pode ser jogado aqui.");
    EXPECT_TRUE(rig.drafts().list.empty());
}

TEST(DraftsFile, ThirtyDraftsStopCreatingRemixingAndEditingANewDraft) {
    DraftsRig rig;
    for (uint64_t id = 1; id <= 30; ++id) rig.drafts().list.push_back(draft(id));
    rig.open_community_map("Mina", "QX7K2M", draft(0).body);
    // Runs one command against a full list. The toast is cleared beforehand, so a message from the
    // previous command cannot pass for this one. A failed ASSERT leaves just this lambda, and the
    // remaining commands still run.
    const auto limited = [&](auto&& run) {
        rig.editor().toast.reset();
        run();
        EXPECT_EQ(rig.drafts().list.size(), DRAFT_LIMIT);
        ASSERT_TRUE(rig.editor().toast);
        EXPECT_EQ(rig.editor().toast->text, "Limite de 30 rascunhos. Apague um para criar outro.");
    };
    limited([&] {
        create_editor_draft(rig.world, "Nova", "", testing::map_of({U"###", U"#1#", U"###"}));
    });
    limited([&] { copy_map_to_editor(rig.world); });
    // None of the thirty drafts carries this map's code, so editing it would need a new draft and
    // meets the same limit.
    limited([&] { edit_map_in_editor(rig.world); });
    EXPECT_FALSE(rig.editor().doc);
}

// The file's bytes are made when the case runs: GoogleTest builds every case of the table in
// each process of the test binary, whichever test it runs, and forty mebibytes copied there
// cost each of the binary's thousands of processes a third of a second.
struct BadFileCase {
    const char* name;
    // A plain function pointer, to which the table's lambdas convert because they capture nothing.
    std::string (*bytes)();
    const char* warning;
};

class BrokenFiles : public ::testing::TestWithParam<BadFileCase> {};

// The unreadable file is copied, not moved: both it and the .bad copy must hold the original
// bytes, and the log must name the copy so that a player can find it.
TEST_P(BrokenFiles, AreKeptBesideThemselvesAndGiveNoDrafts) {
    DraftsRig rig;
    const std::string bytes = GetParam().bytes();
    spill(rig.file(), bytes);
    LogCapture log(DRAFTS_LOG);
    const Drafts loaded = load_editor_drafts(rig.env);
    EXPECT_TRUE(loaded.list.empty());
    const fs::path copy = rig.file().string() + ".bad";
    ASSERT_EQ(loaded.bad_copy, copy);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on failure, up to
    // forty mebibytes each.
    EXPECT_TRUE(slurp(copy) == bytes);
    EXPECT_TRUE(slurp(rig.file()) == bytes);
    const std::string text = log.text();
    EXPECT_NE(text.find(GetParam().warning), std::string::npos) << text;
    EXPECT_NE(text.find(copy.string()), std::string::npos) << text;
}

// The first two rows fail while being parsed. The binary row passes its length, 6, because the
// string contains a zero byte that would otherwise end it. The last row is 41,943,040 spaces and
// gets the other warning, for a file that could not be read, yet it is still copied whole.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFiles,
    ::testing::Values(
        BadFileCase{"Truncated",
                    [] { return std::string("{\n  \"list\": [\n    {\n      \"id\": 1,"); },
                    "rascunhos inválidos: "},
        BadFileCase{"Binary", [] { return std::string("\xff\xfe\x00\x01{}", 6); },
                    "rascunhos inválidos: "},
        BadFileCase{"FortyMebibytes", [] { return std::string(40u << 20, ' '); },
                    "não foi possível ler os rascunhos em "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DraftsFile, AWriteThatFailsKeepsWhatStoodThereAndSaysSo) {
    DraftsRig rig;
    // A folder where the file should be: the rename over it fails.
    spill(rig.file() / "kept", "old");
    rig.editor().doc =
        new_editor_document(1, "Mina", "", testing::map_of({U"###", U"#1#", U"###"}));
    LogCapture log(DRAFTS_LOG);
    // The result is false although the draft was stored in the list: the return value reports on
    // the file, not on memory.
    EXPECT_FALSE(save_editor_draft(rig.world));
    EXPECT_EQ(slurp(rig.file() / "kept"), "old");
    EXPECT_NE(log.text().find("não foi possível salvar os rascunhos em " + rig.file().string()),
              std::string::npos)
        << log.text();
    // The draft stays in memory for the next try.
    EXPECT_EQ(rig.drafts().list.size(), 1u);
}

TEST(CommunitySide, TheEditorAnswersTheCommunityScreens) {
    DraftsRig rig;
    rig.world.insert_resource(community::EditorSide{});
    fill_community_side(rig.world);
    // A copy of the table of functions, so the calls below do not depend on a reference into the
    // world they change.
    const community::EditorSide side = rig.world.resource<community::EditorSide>();
    EXPECT_FALSE(side.document_open(rig.world));
    EXPECT_EQ(side.canvas_size(rig.world), (std::array<float, 2>{300.0f, 242.0f}));
    EXPECT_EQ(side.hub_tab(rig.world), 1);

    community::ViewedMap viewed;
    viewed.name = "Alheio";
    viewed.doc = testing::map_of({U"#####", U"#1.2#", U"#####"});
    // A cell size of 90 must come out as MAX_ZOOM, so the view's size is held to the editor's own
    // range.
    viewed.cell = 90;
    viewed.centre = {2.5f, 1.5f};
    side.view_document(rig.world, viewed);
    ASSERT_TRUE(rig.editor().doc);
    EXPECT_TRUE(rig.editor().doc->read_only);
    EXPECT_EQ(rig.editor().doc->tool, EditorTool::Select);
    EXPECT_EQ(rig.editor().doc->zoom, MAX_ZOOM);
    EXPECT_EQ(rig.editor().doc->draft_id, 0u);
    // The viewed map is read-only, so a save asked for by the community screens stores nothing,
    // just as in the editor.
    side.save_editor_draft(rig.world);
    EXPECT_TRUE(rig.drafts().list.empty());

    rig.drafts().list = {draft(1), draft(2)};
    rig.drafts().list[1].code = "QX7K2M";
    rig.editor().doc =
        new_editor_document(2, "Mina", "", testing::map_of({U"###", U"#1#", U"###"}));
    side.set_document_code(rig.world, "QX7K2M");
    EXPECT_EQ(side.document_code(rig.world), "QX7K2M");
    // Clearing a code has to reach the draft in the list and the open document alike. Were the
    // document left out, its next save could bring the old code back.
    side.clear_draft_codes(rig.world, "QX7K2M");
    EXPECT_EQ(rig.drafts().list[1].code, "");
    EXPECT_EQ(side.document_code(rig.world), "");
    EXPECT_EQ(read_editor_drafts(slurp(rig.file()))->size(), 2u);
    const auto found = side.find_draft(rig.world, 1);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->body, draft(1).body);
    EXPECT_FALSE(side.find_draft(rig.world, 9));

    // Publishing reads the open document whole and finds a draft by the code it went out under.
    rig.drafts().list[0].code = "KR7PZD";
    rig.drafts().list[0].tape = "fita";
    const auto published = side.find_published_draft(rig.world, "KR7PZD");
    ASSERT_TRUE(published);
    EXPECT_EQ(published->body, draft(1).body);
    EXPECT_EQ(published->tape, "fita");
    // Draft 2 has an empty code by now, so an empty search must be refused outright instead of
    // matching a draft that was not published.
    EXPECT_FALSE(side.find_published_draft(rig.world, ""));
    EXPECT_FALSE(side.find_published_draft(rig.world, "ZZZZZZ"));
    rig.editor().doc->description = "funda";
    rig.editor().doc->base = "ABC234";
    const auto open = side.open_document(rig.world);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->name, "Mina");
    EXPECT_EQ(open->description, "funda");
    EXPECT_EQ(open->base_code, "ABC234");
    EXPECT_EQ(open->doc, rig.editor().doc->map);
    EXPECT_FALSE(open->view_only);
}

TEST(DraftsFile, NoFileIsSilentAndALegacyFileIsRead) {
    DraftsRig rig;
    {
        // The capture lives in its own block, so it covers just the load with no file present,
        // which must log nothing.
        LogCapture log(DRAFTS_LOG);
        const Drafts none = load_editor_drafts(rig.env);
        EXPECT_TRUE(none.list.empty());
        EXPECT_FALSE(none.bad_copy);
        EXPECT_EQ(log.text(), "");
    }
    spill(rig.legacy(), write_drafts_text(std::vector<Draft>{draft(6)}));
    EXPECT_EQ(load_editor_drafts(rig.env).list, (std::vector<Draft>{draft(6)}));
    // The client folder's own file comes first.
    spill(rig.file(), write_drafts_text(std::vector<Draft>{draft(7)}));
    EXPECT_EQ(load_editor_drafts(rig.env).list, (std::vector<Draft>{draft(7)}));
}

}  // namespace
}  // namespace dunavrel_client::editor
