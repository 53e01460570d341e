// The editor's actions: the menu's entries, the document actions' rules, the notices as toasts,
// export names and files, the hub's pick and the seeds, copy as text, and the command lists.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/entry.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"
#include "client/tests/maps/editor/editor_world.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace fs = std::filesystem;
using Vars = std::map<std::string, std::string>;
using A = EditorAction;
using C = ActionCode;

using dunavrel_client::testing::slurp;

// What the fake clipboard was given; whether it takes it.
struct FakeClipboard {
    // Both fields are static because EditorClipboard is given the bare address of put, which
    // carries no object. They outlive a rig, so text taken in one test would still be here in the
    // next if the ActionsRig constructor did not reset them.
    static inline std::string taken;
    static inline bool works = true;
    // A refusal leaves taken as it was, so a test can tell a refused copy from a copy of other
    // text only through the editor's reaction or the cleared start value.
    static bool put(std::string_view text) {
        if (!works) return false;
        taken = std::string(text);
        return true;
    }
};

// An editor world with the fake clipboard, a sound store and Portuguese as its starting language.
// The vars go to EditorWorld as the switches of the run, which is how the seed tests set theirs.
// Tests act through run() and read the result from the editor, the document, the toast or the
// sounds.
struct ActionsRig : testing::EditorWorld {
    explicit ActionsRig(std::map<std::string, std::string> vars = {})
        : EditorWorld(std::move(vars)) {
        world.insert_resource(EditorClipboard{&FakeClipboard::put});
        // sounds() dereferences the message store without a check, so the message type has to be
        // registered before a test counts.
        world.add_message<audio::PlaySfx>();
        lang(texts::Language::Pt);
        FakeClipboard::taken.clear();
        FakeClipboard::works = true;
    }
    // Replaces the whole Settings resource by a default one with only the language set, so any
    // other setting a test changed before this call is lost.
    void lang(texts::Language l) {
        settings::Settings s;
        s.lang = l;
        world.insert_resource(std::move(s));
    }
    void open(EditorDocument doc) { set_editor_document(world, std::move(doc)); }
    // Needs an open document, as the optional is dereferenced directly. Tests where an action
    // should have opened it assert on editor().doc first.
    EditorDocument& doc() { return *editor().doc; }
    void run(const EditorAction& a) { run_editor_action_command(world, a); }
    // A missing toast reads as "-", which keeps it apart from a toast whose text is empty and lets
    // a test state "no toast" as a plain comparison.
    std::string toast() { return editor().toast ? editor().toast->text : std::string("-"); }
    // Message ids run on from oldest() up to count(), so the loop sees the messages the store
    // still holds and counts those with the given sound number.
    uint64_t sounds(int sound) const {
        const auto* store = world.message_store<audio::PlaySfx>();
        uint64_t n = 0;
        for (uint64_t id = store->oldest(); id < store->count(); ++id)
            if (static_cast<int>(store->at(id).sound) == sound) ++n;
        return n;
    }
};

EditorDocument with_tool(EditorTool tool, core::CustomMapKind kind = core::CustomMapKind::Arena) {
    EditorDocument doc = testing::blank_doc(15, 13, kind);
    doc.tool = tool;
    return doc;
}

// The counts pin how the menu shrinks: a read-only document keeps 4 entries, the select tool has
// the longest menu with 14, and the actor layer cuts that to 7 with the same tool.
TEST(EditorActions, TheMenuOffersWhatFitsTheDocument) {
    EditorDocument read_only = with_tool(EditorTool::Select);
    read_only.read_only = true;
    EditorDocument layer = with_tool(EditorTool::Select, core::CustomMapKind::Desafio);
    layer.actor_layer = true;
    struct Case {
        const char* what;
        EditorDocument doc;
        size_t entries;
    };
    const Case cases[] = {
        {"read-only", read_only, 4},
        {"select", with_tool(EditorTool::Select), 14},
        {"eraser", with_tool(EditorTool::Eraser), 8},
        {"brush", with_tool(EditorTool::Brush), 7},
        {"actor layer, select", layer, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(available_editor_actions(&c.doc).size(), c.entries);
    }
    // The exact list matters here, order included: a read-only document may be copied, exported or
    // left, and none of the four entries changes it.
    EXPECT_EQ(available_editor_actions(&read_only),
              (std::vector<EditorAction>{A::of(C::SaveCopy), A::of(C::ExportFile),
                                         A::of(C::CopyAsText), A::of(C::LeaveDocument)}));
    // The publish row follows the document's share code.
    EditorDocument published = with_tool(EditorTool::Brush);
    published.code = "ABCD";
    // Entry 1 is the publish row of the brush menu. With a share code set it updates the published
    // map instead of opening the publish dialog.
    EXPECT_EQ(available_editor_actions(&published)[1].community.tag,
              community::CommunityCommand::UpdatePublished);
    // No document at all is a valid argument: the menu still has a publish row, and it is the one
    // for a map without a code.
    EXPECT_EQ(available_editor_actions(nullptr)[1].community.tag,
              community::CommunityCommand::OpenPublish);
}

// Entry 3 of the eraser's menu steps the secondary cell round a ring: '#' offers '.', '.' offers
// '_' and '_' offers '#' again. A cell outside the ring, such as 'b', offers '_'.
TEST(EditorActions, TheEraserRowOffersTheNextBackground) {
    const std::pair<char32_t, char32_t> cases[] = {
        {U'b', U'_'}, {U'#', U'.'}, {U'.', U'_'}, {U'_', U'#'}};
    for (const auto& [secondary, offered] : cases) {
        EditorDocument doc = with_tool(EditorTool::Eraser);
        doc.secondary = secondary;
        const auto entries = available_editor_actions(&doc);
        // The cast prints the character's code number when the comparison fails.
        EXPECT_EQ(entries[3], A::set_secondary(offered)) << static_cast<uint32_t>(secondary);
    }
}

TEST(EditorActions, TheMenuCursorWrapsAndRunsItsEntry) {
    ActionsRig rig;
    rig.open(with_tool(EditorTool::Brush));  // 7 entries
    struct Case {
        uint64_t from;
        int32_t step;
        uint64_t to;
    };
    // With 7 entries the sum is wrapped to 0..6 for any step size: 0 - 1 gives 6, 0 + 8 gives 1, 6
    // + 1 gives 0, and 3 - 10 = -7 gives 0. A plain remainder would stay negative for the first
    // case, and the cursor itself is unsigned.
    for (const Case& c : {Case{0, -1, 6}, Case{0, 8, 1}, Case{6, 1, 0}, Case{3, -10, 0}}) {
        rig.editor().action_cursor = c.from;
        rig.run(A::with_step(C::MoveActionCursor, c.step));
        EXPECT_EQ(rig.editor().action_cursor, c.to) << c.from << " " << c.step;
    }
    // Row 2 opens the properties; past the end nothing runs.
    rig.editor().action_cursor = 2;
    rig.run(A::of(C::RunActionAtCursor));
    EXPECT_TRUE(std::holds_alternative<dialog::Properties>(rig.editor().modal));
    // Nothing clamps a cursor that is set directly, so 9 is really past the 7 entries. The
    // properties dialog from the step before must still be there, untouched.
    rig.editor().action_cursor = 9;
    rig.run(A::of(C::RunActionAtCursor));
    EXPECT_TRUE(std::holds_alternative<dialog::Properties>(rig.editor().modal));
}

// The last mirror mode depends on the map. The 21x13 challenge goes from 3 to 4 and then back to
// 0, while the square 31x31 map has one more mode, 5, before it returns to 0. The arena case
// follows only the first three steps from 0.
TEST(EditorActions, SymmetryStepsByTheMapsShape) {
    struct Case {
        int32_t width;
        int32_t height;
        core::CustomMapKind kind;
        uint8_t from;
        std::vector<uint8_t> steps;
    };
    const Case cases[] = {
        {21, 13, core::CustomMapKind::Desafio, 3, {4, 0}},
        {31, 31, core::CustomMapKind::Br, 4, {5, 0}},
        {15, 13, core::CustomMapKind::Arena, 0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ActionsRig rig;
        rig.open(testing::blank_doc(c.width, c.height, c.kind));
        rig.doc().symmetry = c.from;
        // The steps run on one document, so each expected value is also the start of the next
        // step.
        for (const uint8_t want : c.steps) {
            rig.run(A::of(C::CycleSymmetry));
            EXPECT_EQ(rig.doc().symmetry, want) << c.width << "x" << c.height;
        }
    }
    // One axis on an arena loses the badge, and the toast says so; not on a challenge.
    ActionsRig arena;
    arena.open(testing::blank_doc(15, 13, core::CustomMapKind::Arena));
    arena.run(A::of(C::CycleSymmetry));
    EXPECT_EQ(arena.toast(), "Com o espelho em um eixo só, o mapa sai sem o selo Simétrico.");
    // A fresh rig, so that the arena's toast cannot be mistaken for one raised here.
    ActionsRig challenge;
    challenge.open(testing::blank_doc(15, 13, core::CustomMapKind::Desafio));
    challenge.run(A::of(C::CycleSymmetry));
    EXPECT_EQ(challenge.toast(), "-");
}

TEST(EditorActions, CratesStayInTheirRangeAndAlwaysDrawASample) {
    struct Case {
        uint32_t from;
        int32_t step;
        uint32_t to;
        uint64_t revisions;
    };
    // The step is signed and the share of crates unsigned, so the sum must be clamped before it is
    // stored: 85 + 30 = 115 becomes 100, and 40 - 500 = -460 becomes 0 instead of wrapping to a
    // huge number. 100 + 1 stays at 100, which is no change and so adds no revision.
    for (const Case& c : {Case{85, 30, 100, 1}, Case{40, -500, 0, 1}, Case{100, 1, 100, 0}}) {
        ActionsRig rig;
        rig.open(testing::blank_doc());
        rig.doc().map.caixotes = c.from;
        // Both counters are read before the action and compared as differences, so the test does
        // not depend on where a blank document starts them.
        const uint64_t revision = rig.doc().edit_revision;
        const uint64_t counter = rig.doc().crate_sample_counter;
        rig.run(A::with_step(C::AdjustCrates, c.step));
        EXPECT_EQ(rig.doc().map.caixotes, c.to);
        EXPECT_EQ(rig.doc().edit_revision - revision, c.revisions);
        // The counter rises even in the case where the value stays at 100 and the revision does
        // not move.
        EXPECT_GT(rig.doc().crate_sample_counter, counter) << "a new sample is drawn";
    }
}

TEST(EditorActions, ResizingTakesOnlyTheKindsSizesAndUndoes) {
    ActionsRig arena;
    arena.open(testing::blank_doc(15, 13, core::CustomMapKind::Arena));
    // 21x13 is refused for an arena but taken for a challenge below. A refusal leaves no undo step
    // behind.
    arena.run(A::resize_map(21, 13));
    EXPECT_EQ(arena.doc().map.width, 15);
    EXPECT_TRUE(arena.doc().undo.empty());

    ActionsRig challenge;
    challenge.open(testing::blank_doc(15, 13, core::CustomMapKind::Desafio));
    const core::CustomMapDoc before = challenge.doc().map;
    challenge.run(A::resize_map(21, 13));
    EXPECT_EQ(challenge.doc().map.width, 21);
    // The view is centred on the new size: 21 / 2 = 10.5 and 13 / 2 = 6.5.
    EXPECT_EQ(challenge.doc().view_centre, (std::array<float, 2>{10.5f, 6.5f}));
    challenge.run(A::resize_map(17, 13));  // no challenge size
    EXPECT_EQ(challenge.doc().map.width, 21);
    // One undo must bring back the whole original map. If the refused 17x13 had pushed a step of
    // its own, this undo would only return to the 21x13 map and the comparison would fail.
    challenge.run(A::of(C::Undo));
    EXPECT_EQ(challenge.doc().map, before);
}

// Each action lacks what it needs: nothing was copied for the paste, and no area is selected for
// the copy and the cut. The reason is toasted in the current language and the document stays as it
// was.
TEST(EditorActions, SelectionActionsWithoutTheirInputOnlyToast) {
    struct Case {
        EditorAction action;
        texts::Language lang;
        const char* toast;
    };
    const Case cases[] = {
        {A::of(C::Paste), texts::Language::Pt, "Nada copiado ainda."},
        {A::of(C::Paste), texts::Language::Es, "Aún no has copiado nada."},
        {A::of(C::CopySelection), texts::Language::En, "Select an area first."},
        {A::of(C::CutSelection), texts::Language::Pt, "Selecione uma área primeiro."},
    };
    for (const Case& c : cases) {
        ActionsRig rig;
        rig.lang(c.lang);
        rig.open(with_tool(EditorTool::Brush));
        // A copy taken before the action. The tool is compared because a paste that goes through
        // switches to Select, as the clipboard test shows, and here it must stay on the brush.
        const EditorDocument before = rig.doc();
        rig.run(c.action);
        EXPECT_EQ(rig.toast(), c.toast);
        // The action's notice has already been turned into the toast and drained, so none is left
        // to be shown a second time.
        EXPECT_TRUE(rig.doc().notices.empty());
        EXPECT_EQ(rig.doc().tool, before.tool);
        EXPECT_EQ(rig.doc().map, before.map);
    }
}

TEST(EditorActions, CopyCutAndPasteThroughTheClipboard) {
    ActionsRig rig;
    rig.open(testing::doc_of({U"#####", U"#1.2#", U"#####"}));
    // The area is columns 1 to 3 of row 1, the cells "1.2", though its first corner is the
    // right-hand one.
    rig.doc().selection = Selection{{3, 1}, {1, 1}};  // corners in either order
    rig.run(A::of(C::CopySelection));
    EXPECT_EQ(rig.toast(), "Copiado.");
    ASSERT_TRUE(rig.doc().clipboard);
    // A cut fills the area with the secondary cell. Setting it to '_' makes the change visible at
    // (2, 1), which held '.' before.
    rig.doc().secondary = U'_';
    rig.run(A::of(C::CutSelection));
    EXPECT_EQ(rig.toast(), "Recortado.");
    EXPECT_EQ(testing::at(rig.doc(), 2, 1), U'_');
    // Copying is no edit: after a copy and a cut only the cut has left an undo step.
    EXPECT_EQ(rig.doc().undo.size(), 1u);
    // Paste does not write cells yet. It switches to the select tool and turns on paste mode, with
    // the copied cells waiting in the document's clipboard.
    rig.run(A::of(C::Paste));
    EXPECT_EQ(rig.doc().tool, EditorTool::Select);
    EXPECT_TRUE(rig.doc().paste_mode);
}

TEST(EditorActions, SeveralNoticesLeaveTheLastOnScreen) {
    ActionsRig rig;
    rig.open(testing::blank_doc());
    // The list mixes named notices with a plain number, which notice_text turns into the message
    // about the trick of that index. All three are consumed in one call and each replaces the
    // toast before it.
    rig.doc().notices = {NOTICE_COPIED, 3, NOTICE_NOTHING_COPIED};
    show_editor_notices(rig.world);
    EXPECT_EQ(rig.toast(), "Nada copiado ainda.");
    EXPECT_TRUE(rig.doc().notices.empty());
    EXPECT_EQ(notice_text(texts::Language::En, 3),
              "The map already uses 2 tricks. Remove one to use this: Propped Mine");
    EXPECT_EQ(notice_text(texts::Language::Es, 0),
              "El mapa ya usa 2 trucos. Quita uno para usar este: Polvorín");
    // A number that is neither a trick nor a named notice gives an empty text instead of failing.
    EXPECT_EQ(notice_text(texts::Language::Pt, 10), "");
}

TEST(EditorActions, ExportNamesTheFileAfterTheMap) {
    // Only ASCII capitals are lowered, so "Árvore" keeps its first letter and "ÇÃO" loses just the
    // capital O. A run of other characters becomes one dash, and dashes at the ends are dropped: "
    // Meu Mapa!! 2 " gives "meu-mapa-2". When nothing is left, as with "../..", the stem is
    // "mapa", so a map's name cannot lead out of the export folder.
    const std::pair<std::string_view, std::string_view> stems[] = {
        {"  Meu Mapa!! 2 ", "meu-mapa-2"},
        {"?!", "mapa"},
        {"Árvore", "Árvore"},
        {"a/b.c", "a-b-c"},
        {"../..", "mapa"},
        {"", "mapa"},
        {"Poço  Fundo", "poço-fundo"},
        {"x🙂y", "x-y"},
        {"ÇÃO", "ÇÃo"},
    };
    for (const auto& [name, stem] : stems) EXPECT_EQ(export_file_stem(name), stem) << name;

    ActionsRig rig;
    rig.lang(texts::Language::En);
    EditorDocument doc = testing::blank_doc();
    doc.name = "  Meu Mapa!! 2 ";
    // Taken before the document is moved into the editor, since doc must not be read after that.
    const std::string text = core::write_custom_map(doc.map);
    rig.open(std::move(doc));
    rig.editor().modal = dialog::ActionsMenu{};
    rig.run(A::of(C::ExportFile));
    const fs::path file = rig.data("mapas") / "meu-mapa-2.toml";
    EXPECT_EQ(slurp(file), text);
    EXPECT_EQ(rig.toast(), "File written to " + file.string());
    EXPECT_TRUE(std::holds_alternative<dialog::None>(rig.editor().modal));

    // A folder that cannot be made: the failure's toast, the dialog closed all the same.
    ActionsRig blocked;
    fs::create_directories(blocked.data(""));
    // A plain file now holds the name the export folder needs, so creating the folder fails. The
    // parent has to be made first for this file to be written.
    std::ofstream(blocked.data("mapas")) << "a file";
    blocked.open(testing::blank_doc());
    blocked.editor().modal = dialog::ActionsMenu{};
    blocked.run(A::of(C::ExportFile));
    EXPECT_EQ(blocked.toast(), "Não foi possível gravar o arquivo.");
    EXPECT_TRUE(std::holds_alternative<dialog::None>(blocked.editor().modal));
}

TEST(EditorActions, CopyAsTextToastsOrShowsTheText) {
    for (const bool works : {true, false}) {
        ActionsRig rig;
        rig.lang(texts::Language::En);
        rig.open(testing::blank_doc());
        const std::string text = core::write_custom_map(rig.doc().map);
        rig.editor().modal = dialog::ActionsMenu{};
        // Set after the rig is built, because its constructor turns works back on.
        FakeClipboard::works = works;
        rig.run(A::of(C::CopyAsText));
        if (works) {
            EXPECT_EQ(FakeClipboard::taken, text);
            EXPECT_EQ(rig.toast(), "Text copied.");
            EXPECT_TRUE(std::holds_alternative<dialog::None>(rig.editor().modal));
        } else {
            // With the clipboard refusing, the text is offered in a dialog in place of the menu
            // and no toast claims a copy.
            EXPECT_EQ(rig.toast(), "-");
            EXPECT_EQ(rig.editor().modal, EditorModal{dialog::MapText{text}});
            // Pins the place of MapText among the modal's alternatives, so reordering them fails
            // here.
            EXPECT_EQ(rig.editor().modal.index(), 4u);
        }
    }
}

TEST(EditorActions, PickingAHubEntrySelectsThenOpens) {
    ActionsRig rig;
    // The body is the written text of a real map, because opening the draft has to read it back.
    Draft draft{7, "Sete", "", core::write_custom_map(testing::blank_doc().map), 0, {}, {}, {}};
    rig.world.resource_mut<Drafts>()->list.push_back(draft);
    rig.run(A::hub_entry(C::PickHubEntry, 0, 7));
    EXPECT_EQ(rig.editor().selected, (HubEntry{0, 7}));
    EXPECT_FALSE(rig.editor().doc);
    EXPECT_EQ(rig.sounds(17), 1u);
    // The same entry picked again opens it. The sound count stays at 1 afterwards: the selection
    // played sound 17, the opening did not.
    rig.run(A::hub_entry(C::PickHubEntry, 0, 7));
    ASSERT_TRUE(rig.editor().doc);
    EXPECT_EQ(rig.doc().draft_id, 7u);
    EXPECT_EQ(rig.sounds(17), 1u);

    // Deleting the selected draft clears the selection; another keeps it.
    rig.world.resource_mut<Drafts>()->list.push_back(
        Draft{8, "Oito", "", draft.body, 0, {}, {}, {}});
    // Draft 8 is not the selected one, so the selection on draft 7 has to survive its removal from
    // the list.
    rig.run(A::with_id(C::DeleteDraft, 8));
    EXPECT_EQ(rig.editor().selected, (HubEntry{0, 7}));
    rig.run(A::with_id(C::DeleteDraft, 7));
    EXPECT_FALSE(rig.editor().selected);
    EXPECT_TRUE(rig.world.resource<Drafts>().list.empty());
}

TEST(EditorActions, SeedsComeFromTheSwitchOrTheClock) {
    struct Case {
        std::optional<std::string> value;
        std::optional<uint64_t> seed;  // none: from the clock
    };
    // A leading plus is accepted and a minus is not. 18446744073709551615 is the largest 64-bit
    // value and is taken as it is; one more does not fit, and the seed then comes from the clock
    // instead of wrapping to 0.
    const Case cases[] = {{"+42", 42},
                          {"42", 42},
                          {"-42", std::nullopt},
                          {"", std::nullopt},
                          {"18446744073709551616", std::nullopt},
                          {"18446744073709551615", UINT64_MAX},
                          {std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        std::map<std::string, std::string> vars;
        // The key is left out when there is no value, since a switch that is unset is a separate
        // case from one set to something unreadable.
        if (c.value) vars["KOVARN_SEED"] = *c.value;
        ActionsRig rig(vars);
        rig.world.resource_mut<engine::FrameTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::nanoseconds(5));
        // The elapsed time is fixed at 5 nanoseconds, so the clock's seed is known: the last hex
        // digit is 5 ^ 1 = 4 and the rest is the constant's.
        const uint64_t clock = 5ULL ^ 0x6E4AB45E00000001ULL;
        EXPECT_EQ(fresh_map_seed(rig.world), c.seed.value_or(clock)) << c.value.value_or("unset");
    }
    ActionsRig rig(Vars{{"KOVARN_SEED", "1000"}});
    rig.editor().new_seed = 1;
    rig.run(A::of(C::RerollNewSeed));
    // A reroll does not simply return the switch's value, which would give 1000 on this run: 1000
    // + 2654435769 = 2654436769, and that fits in 32 bits, so the expected sum does not wrap.
    EXPECT_EQ(rig.editor().new_seed, 1000u + 2654435769u);
    // The DUNAVREL_ name goes first.
    ActionsRig both(Vars{{"KOVARN_SEED", "5"}, {"DUNAVREL_SEED", "6"}});
    EXPECT_EQ(fresh_map_seed(both.world), 6u);
}

TEST(EditorActions, TheNewMapSettingsAndTheStarterMap) {
    ActionsRig rig(Vars{{"KOVARN_SEED", "9"}});
    // Choosing a kind does more than store it: it also picks the base that goes with the kind and
    // draws a fresh seed, here the switch's 9.
    rig.run(A::with_small(C::SetNewKind, 2));
    EXPECT_EQ(rig.editor().new_base, 3);
    EXPECT_EQ(rig.editor().new_seed, 9u);
    rig.run(A::with_id(C::SetNewSize, 1));
    core::CustomMapDoc royale = generate_starter_map(rig.editor());
    EXPECT_EQ(royale.width, 45);
    EXPECT_EQ(royale.kind, core::CustomMapKind::Br);
    // The size is an index into the chosen kind's own list, so changing the kind sets it back to
    // 0. The 1 chosen for the royale map would otherwise carry over.
    rig.run(A::with_small(C::SetNewKind, 1));
    EXPECT_EQ(rig.editor().new_size, 0u);
    EXPECT_EQ(rig.editor().new_base, 1);
    rig.run(A::with_id(C::SetNewSize, 7));  // past the list: its last size
    const core::CustomMapDoc challenge = generate_starter_map(rig.editor());
    EXPECT_EQ(std::pair(challenge.width, challenge.height), std::pair(21, 13));
    rig.run(A::of(C::CreateMap));
    ASSERT_TRUE(rig.editor().doc);
    EXPECT_EQ(rig.doc().name, "Mapa sem nome");
    // Only CreateMap stores a draft. The two generate_starter_map calls above read the settings
    // and return a map, and leave the list alone.
    EXPECT_EQ(rig.world.resource<Drafts>().list.size(), 1u);
}

TEST(EditorActions, ACopyOfADraftAtTheLimitOnlyToasts) {
    ActionsRig rig;
    const std::string body = core::write_custom_map(testing::blank_doc().map);
    for (uint64_t id = 1; id <= DRAFT_LIMIT; ++id)
        rig.world.resource_mut<Drafts>()->list.push_back(Draft{id, "M", "", body, 0, {}, {}, {}});
    EditorDocument doc = testing::blank_doc();
    doc.draft_id = 3;
    rig.open(std::move(doc));
    // Marks the document as already saved, so at the limit the only thing left to do is the copy,
    // which is refused.
    rig.editor().saved_revision = rig.doc().edit_revision;
    rig.editor().modal = dialog::ActionsMenu{};
    rig.run(A::of(C::SaveCopy));
    EXPECT_EQ(rig.toast(), "Limite de 30 rascunhos. Apague um para criar outro.");
    EXPECT_EQ(rig.world.resource<Drafts>().list.size(), DRAFT_LIMIT);

    // Below the limit the copy goes first, named in the language, and the dialog closes.
    rig.world.resource_mut<Drafts>()->list.pop_back();
    rig.lang(texts::Language::En);
    rig.doc().name = "Funda";
    rig.editor().modal = dialog::ActionsMenu{};
    rig.run(A::of(C::SaveCopy));
    EXPECT_EQ(rig.toast(), "Copy saved in My maps.");
    EXPECT_EQ(rig.world.resource<Drafts>().list.front().name, "Funda (copy)");
    // Dropping the last draft left ids 1 to 29, and the copy gets 30.
    EXPECT_EQ(rig.world.resource<Drafts>().list.front().id, 30u);
    // Draft 3 was at index 2. Saving it under its new name moves it to the front, and the copy is
    // then put before it, which leaves "Funda" at index 1.
    EXPECT_EQ(rig.world.resource<Drafts>().list[1].name, "Funda") << "saved first";
    EXPECT_TRUE(std::holds_alternative<dialog::None>(rig.editor().modal));
}

TEST(EditorCommands, AListStopsAtItsFirstInertAction) {
    ActionsRig rig;
    rig.open(testing::blank_doc());
    const std::vector<EditorAction> list = {A::of(C::TogglePan), A::of(C::None),
                                            A::of(C::ToggleRectFilled)};
    // The first toggle has already taken effect when the list reaches None; stopping does not roll
    // it back.
    run_editor_action_list_command(rig.world, list);
    EXPECT_TRUE(rig.doc().pan_mode);
    EXPECT_TRUE(rig.doc().rect_filled) << "the third action did not run";
    // Queued commands run when the world's queue is applied.
    auto commands = rig.world.commands();
    queue_editor_actions(commands, {A::of(C::TogglePan), A::of(C::TogglePan)});
    // The two toggles before this cancel out and leave pan mode on, as the list above set it. The
    // open dialog is what shows that the queue was run.
    queue_editor_action(commands, A::of(C::OpenProblems));
    rig.world.flush();
    EXPECT_TRUE(rig.doc().pan_mode);
    EXPECT_TRUE(std::holds_alternative<dialog::Problems>(rig.editor().modal));
}

TEST(EditorCommands, ChallengeCodesReachTheChallengeLayer) {
    ChallengeAction action{ChallengeTag::AddWaveEntryCount, 3, -2, 4, 5};
    const EditorAction flat = A::of_challenge(action);
    // Pins the number a challenge tag takes as an editor action code, so moving the tags or the
    // range of codes fails here. The way back must restore the tag and all four numbers, the
    // negative amount among them.
    EXPECT_EQ(flat.code, 18);
    const ChallengeAction back = challenge_action_of(flat);
    EXPECT_EQ(back.tag, action.tag);
    EXPECT_EQ(std::tuple(back.value, back.amount, back.first, back.second),
              std::tuple(action.value, action.amount, action.first, action.second));
    ActionsRig rig;
    rig.open(testing::blank_doc(15, 13, core::CustomMapKind::Desafio));
    rig.run(A::of(C::ToggleActorLayer));
    EXPECT_TRUE(rig.doc().actor_layer);
    // The same flag is switched through the other route: the editor's own code turned the layer
    // on, and the wrapped challenge action turns it off.
    rig.run(A::of_challenge(ChallengeAction{ChallengeTag::ToggleActorLayer}));
    EXPECT_FALSE(rig.doc().actor_layer);
}

}  // namespace
}  // namespace dunavrel_client::editor
