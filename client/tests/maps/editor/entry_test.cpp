// Entering the editor and the start switches of automated runs: the hub's tab and samples, the
// new-map settings, the sample document with its dialog, tool, body file and victory tape.
#include <gtest/gtest.h>

#include <fstream>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"
#include "client/tests/maps/editor/editor_world.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace fs = std::filesystem;
using Vars = std::map<std::string, std::string>;

// Drives the two ways into the editor on a small world: enter_editor, which closes what was open
// and picks a hub tab, and apply_editor_env_options, which sets the editor up from environment
// variables. The variables are handed to the rig when it is built, because the environment becomes
// a resource there, so a test needs a new rig for each set of values. The flag passed to
// apply_editor_env_options decides the outcome: false prepares the hub and its sample drafts, true
// opens a sample document. Results are read from the Editor and Drafts resources, and from the
// presence of editor.json.
struct EntryRig : testing::EditorWorld {
    explicit EntryRig(std::map<std::string, std::string> vars = {}) : EditorWorld(std::move(vars)) {
        world.insert_resource(settings::Settings{});
        world.insert_resource(engine::NextState<common::AppState>{});
    }
    std::vector<Draft>& drafts() { return world.resource_mut<Drafts>().bypass().list; }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const Draft& d : drafts()) out.push_back(d.name);
        return out;
    }
    fs::path file() const { return data("editor.json"); }
};

TEST(EnterEditor, OpensTheHubOnTheTabTheDraftsCallFor) {
    EntryRig rig;
    rig.editor().doc = testing::blank_doc();
    // Equal revisions mark the document as unchanged, so entering discards it without writing a
    // file. With no drafts in the list the hub opens on tab 2.
    rig.editor().saved_revision = rig.editor().doc->edit_revision;  // nothing to keep
    rig.editor().modal = dialog::Problems{};
    enter_editor(rig.world);
    EXPECT_EQ(rig.editor().hub_tab, 2);
    EXPECT_FALSE(rig.editor().doc);
    EXPECT_TRUE(std::holds_alternative<dialog::None>(rig.editor().modal));
    EXPECT_FALSE(fs::exists(rig.file()));

    // A changed document is saved before it goes, and the hub then has a draft to show.
    rig.editor().doc = testing::blank_doc();
    rig.editor().doc->draft_id = 4;
    // This differs from the revision last counted as saved, so the document has changes to keep.
    // Its draft_id of 4 becomes the id of the stored draft, and with a draft present the hub opens
    // on tab 1.
    rig.editor().doc->edit_revision = 9;
    enter_editor(rig.world);
    EXPECT_EQ(rig.editor().hub_tab, 1);
    ASSERT_EQ(rig.drafts().size(), 1u);
    EXPECT_EQ(rig.drafts()[0].id, 4u);
    EXPECT_TRUE(fs::exists(rig.file()));

    // A community map looked at is never saved.
    rig.editor().doc = testing::blank_doc();
    // Being read-only is what keeps the document out of the list, which still holds the single
    // draft from the step before.
    rig.editor().doc->read_only = true;
    rig.editor().doc->draft_id = 0;
    enter_editor(rig.world);
    EXPECT_EQ(rig.drafts().size(), 1u);
}

// One set of variables with the hub it must produce. The size is the index of a choice, not a
// number of cells, and first_id is checked just when drafts are expected.
struct HubCase {
    std::string what;
    std::map<std::string, std::string> vars;
    uint8_t tab;
    uint8_t kind;
    uint64_t size;
    std::vector<std::string> first_names;  // the first drafts' names
    size_t drafts;
    uint64_t first_id;
};

class HubOptions : public ::testing::TestWithParam<HubCase> {};

TEST_P(HubOptions, SetTheHubAndItsSamples) {
    const HubCase& c = GetParam();
    EntryRig rig(c.vars);
    apply_editor_env_options(rig.world, false);
    EXPECT_EQ(rig.editor().hub_tab, c.tab);
    EXPECT_EQ(rig.editor().new_kind, c.kind);
    EXPECT_EQ(rig.editor().new_size, c.size);
    ASSERT_EQ(rig.drafts().size(), c.drafts);
    const std::vector<std::string> names = rig.names();
    // Compares as many leading names as the row lists. The min keeps the range inside a shorter
    // list, and a missing name then shows up as a mismatch. A row with no names skips the check in
    // effect.
    EXPECT_EQ(std::vector<std::string>(
                  names.begin(), names.begin() + static_cast<std::ptrdiff_t>(
                                                     std::min(names.size(), c.first_names.size()))),
              c.first_names);
    if (c.drafts > 0) {
        EXPECT_EQ(rig.drafts().front().id, c.first_id);
    }
    EXPECT_FALSE(fs::exists(rig.file())) << "the samples wait for the next write";
}

// Forty samples are cut to thirty, and the first has id 30, so the highest id leads. A royale size
// of 45 is choice 1, while 40 is no choice and falls back to 0, as does 45 for a challenge, which
// does not use it. Kinds are matched by exact case, so BR leaves the kind at 0. In the last row
// both prefixes are set and the DUNAVREL_ one wins. The two rows that choose another tab get no
// samples.
INSTANTIATE_TEST_SUITE_P(
    EditorStart, HubOptions,
    ::testing::Values(
        HubCase{"none", {}, 1, 0, 0, {"Mina velha", "Labirinto", "Encruzilhada"}, 3, 3},
        HubCase{"no samples", {{"KOVARN_EDITOR_DRAFTS", "0"}}, 1, 0, 0, {}, 0, 0},
        HubCase{"forty",
                {{"KOVARN_EDITOR_DRAFTS", "40"}},
                1,
                0,
                0,
                {"Fornalha", "Ponte de gelo"},
                30,
                30},
        HubCase{"create tab", {{"KOVARN_EDITOR_TAB", "criar"}}, 2, 0, 0, {}, 0, 0},
        HubCase{"upper-case kind", {{"KOVARN_EDITOR_KIND", "BR"}}, 1, 0, 0, {}, 3, 3},
        HubCase{"royale size",
                {{"KOVARN_EDITOR_KIND", "br"}, {"KOVARN_EDITOR_SIZE", "45"}},
                1,
                2,
                1,
                {},
                3,
                3},
        HubCase{"no such size",
                {{"KOVARN_EDITOR_KIND", "br"}, {"KOVARN_EDITOR_SIZE", "40"}},
                1,
                2,
                0,
                {},
                3,
                3},
        HubCase{"size of a challenge",
                {{"KOVARN_EDITOR_KIND", "desafio"}, {"KOVARN_EDITOR_SIZE", "45"}},
                1,
                1,
                0,
                {},
                3,
                3},
        HubCase{"the other name first",
                {{"DUNAVREL_EDITOR_TAB", "explorar"}, {"KOVARN_EDITOR_TAB", "criar"}},
                0,
                0,
                0,
                {},
                0,
                0}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "upper-case kind"
        // becomes upper_case_kind.
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ' || ch == '-') ch = '_';
        return name;
    });

TEST(EditorStart, TheRoyaleSeedAndTheDeleteQuestion) {
    // The seed is read as an unsigned number that may carry a plus sign: +7 gives 7, while -1 does
    // not read and leaves 42. The base is 3 in each round, whatever the seed.
    for (const auto& [value, seed] :
         std::vector<std::pair<std::string, uint64_t>>{{"+7", 7}, {"-1", 42}, {"", 42}}) {
        EntryRig rig(Vars{{"KOVARN_EDITOR_KIND", "br"}, {"KOVARN_SEED", value}});
        apply_editor_env_options(rig.world, false);
        EXPECT_EQ(rig.editor().new_seed, seed) << value;
        EXPECT_EQ(rig.editor().new_base, 3);
    }
    EntryRig rig(Vars{{"KOVARN_EDITOR_DELETE", ""}});
    apply_editor_env_options(rig.world, false);
    // The question is about draft 3, which is the first of the three samples the hub starts with.
    EXPECT_EQ(rig.editor().confirm_delete, std::optional<uint64_t>(3));
}

// Sets several options together to show that they do not disturb one another: each lands in its
// own field of the document or the editor. The three hub samples are not added here, so the list
// holds one draft.
TEST(EditorStart, TheSampleDocumentTakesItsDialogToolAndView) {
    EntryRig rig(Vars{{"KOVARN_EDITOR_MODAL", "testar"},
                      {"KOVARN_EDITOR_TOOL", "borracha"},
                      {"KOVARN_EDITOR_ZOOM", "12.5"},
                      {"KOVARN_EDITOR_MIRROR", ""},
                      {"KOVARN_EDITOR_THEME", "paiol"}});
    apply_editor_env_options(rig.world, true);
    ASSERT_TRUE(rig.editor().doc);
    const EditorDocument& doc = *rig.editor().doc;
    EXPECT_EQ(doc.name, "Encruzilhada");
    EXPECT_EQ(std::pair(doc.map.width, doc.map.height), std::pair(15, 13));
    EXPECT_EQ(doc.tool, EditorTool::Eraser);
    EXPECT_EQ(doc.zoom, 12.5f);
    EXPECT_EQ(doc.symmetry, 3);
    EXPECT_EQ(doc.map.tema, core::theme_by_name("paiol"));
    EXPECT_EQ(rig.editor().modal, (EditorModal{dialog::TestRun{0, 3, 1}}));
    ASSERT_EQ(rig.drafts().size(), 1u);
}

TEST(EditorStart, ARoyaleSampleTakesTheNearestSize) {
    EntryRig rig(Vars{{"KOVARN_EDITOR_KIND", "br"}, {"KOVARN_EDITOR_SIZE", "40"}});
    apply_editor_env_options(rig.world, true);
    ASSERT_TRUE(rig.editor().doc);
    EXPECT_EQ(rig.editor().doc->map.kind, core::CustomMapKind::Br);
    // The hub's choice stays at 0 because 40 matches none of the sizes, even though the document
    // itself still gets a usable width.
    EXPECT_EQ(rig.editor().new_size, 0u);
    const int32_t side = rig.editor().doc->map.width;
    EXPECT_TRUE(side == 45 || side == 31) << side;
}

// The sample is built with the cristal theme and the body file comes from a plain template, so the
// theme tells which of the two ended up in the document. A file that is refused must leave the
// themed sample in place and log a warning.
TEST(EditorStart, ABodyFileReplacesTheSampleOnlyWhenItReads) {
    dunavrel_client::testing::TempDir dir;
    const core::CustomMapDoc wanted =
        core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    const std::string good = core::write_custom_map(wanted);
    struct Case {
        std::string what;
        std::string bytes;
        bool replaced;
        bool warned;
    };
    const Case cases[] = {
        {"good", good, true, false},
        {"broken", "nada disso", false, true},
        {"too big", good + std::string(DRAFT_BODY_MAX_BYTES, '\n'), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rig's folder is the same as `dir`'s and starts empty, so the file comes after it.
        const fs::path path = dir.path() / "bodies" / (c.what + ".toml");
        EntryRig rig(
            Vars{{"KOVARN_EDITOR_BODY", path.string()}, {"KOVARN_EDITOR_THEME", "cristal"}});
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << c.bytes;
        dunavrel_client::testing::LogCapture log(DRAFTS_LOG);
        apply_editor_env_options(rig.world, true);
        ASSERT_TRUE(rig.editor().doc);
        const bool themed = rig.editor().doc->map.tema == core::theme_by_name("cristal");
        EXPECT_EQ(!themed, c.replaced) << "the body replaces the themed sample whole";
        // The warning has to name the variable, and a body that was accepted must not mention it
        // at all.
        EXPECT_EQ(log.text().find("KOVARN_EDITOR_BODY") != std::string::npos, c.warned)
            << log.text();
    }
}

// Asking for a victory tape does not guarantee one: in both kinds the tape stays empty unless the
// run is won. The challenge also goes without its sample creatures here, unlike the plain
// challenge sample in the next test, which gets four.
TEST(EditorStart, AVictoryTapeThatIsNotWonStaysEmpty) {
    EntryRig arena(Vars{{"KOVARN_EDITOR_WON", ""}});
    apply_editor_env_options(arena.world, true);
    ASSERT_TRUE(arena.editor().doc);
    EXPECT_TRUE(arena.editor().doc->tape.empty());

    EntryRig challenge(Vars{{"KOVARN_EDITOR_WON", ""}, {"KOVARN_EDITOR_KIND", "desafio"}});
    apply_editor_env_options(challenge.world, true);
    ASSERT_TRUE(challenge.editor().doc);
    EXPECT_TRUE(challenge.editor().doc->tape.empty());
    EXPECT_TRUE(challenge.editor().doc->map.desafio->atores.empty()) << "no sample creatures";
}

TEST(EditorStart, AChallengeSampleGetsItsCreaturesUnlessBare) {
    EntryRig rig(Vars{{"KOVARN_EDITOR_KIND", "desafio"}, {"KOVARN_EDITOR_OBJ", "sobreviver"}});
    apply_editor_env_options(rig.world, true);
    ASSERT_TRUE(rig.editor().doc);
    const EditorDocument& doc = *rig.editor().doc;
    ASSERT_TRUE(doc.map.desafio);
    EXPECT_EQ(doc.map.desafio->atores.size(), 4u);
    EXPECT_FALSE(doc.actor_layer);
    // The objective is a variant, so the index shows which alternative the word sobreviver
    // selected.
    EXPECT_EQ(doc.map.desafio->objetivo.index(), 4u);

    // Bare takes precedence over the layer option: atores is asked for, yet the document opens
    // with the actor layer off and no creatures.
    EntryRig bare(Vars{{"KOVARN_EDITOR_KIND", "desafio"},
                       {"KOVARN_EDITOR_BARE", ""},
                       {"KOVARN_EDITOR_LAYER", "atores"}});
    apply_editor_env_options(bare.world, true);
    ASSERT_TRUE(bare.editor().doc);
    EXPECT_TRUE(bare.editor().doc->map.desafio->atores.empty());
    EXPECT_FALSE(bare.editor().doc->actor_layer) << "bare skips the layer too";
}

}  // namespace
}  // namespace dunavrel_client::editor
