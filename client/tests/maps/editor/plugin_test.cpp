// The editor's plugin in a headless app: the drafts read at start, the resources it keeps when
// they exist, the save bookkeeping of the chain and the save on leaving the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "client/src/base/common/common.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/entry.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/text_input/text_input.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace fs = std::filesystem;

// Runs the editor's plugin in a headless app whose HOME is a temporary folder, so drafts are read
// from and written to a private editor.json. A test first seeds files or resources, then calls
// build(), which adds the plugin and runs one frame, and then moves the app by states, clock
// values and frames. Most checks follow revisions: an edit raises the document's edit_revision,
// checks_revision catches up after a 0.3 s rest, and saved_revision after 2 s or on leaving. Exact
// time limits need stop_clock() before at_clock().
struct EditorApp {
    explicit EditorApp(std::string_view file_text = "") {
        if (!file_text.empty()) {
            fs::create_directories(file().parent_path());
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the plugin can read the file in build().
            std::ofstream(file(), std::ios::binary) << file_text;
        }
        app.add_plugins<&engine::headless_plugins>();
        app.init_state(common::AppState::Menu);
        app.world().insert_resource(common::env::SharedEnv{
            core::env::Environment::from_table({{"HOME", home.path().string()}})});
        // What the shared text-input links of the chain read.
        app.world().insert_resource(menu::MenuState{});
        app.world().insert_resource(text_input::TouchTextEntry{});
    }
    // Built and through its first frame, in the menu.
    void build() {
        // Kept out of the constructor so that a test can insert settings, an earlier Editor or
        // another plugin first.
        app.add_plugin(&plugin, "editor");
        app.update();
    }
    fs::path file() const { return home.path() / ".config" / "dunavrel" / "editor.json"; }
    engine::World& world() { return app.world(); }
    // The player's settings, in Portuguese.
    void in_portuguese() {
        settings::Settings chosen;
        chosen.lang = settings::Language::Pt;
        world().insert_resource(std::move(chosen));
    }
    void enter(common::AppState state) {
        // Setting the next state only asks for the change. The frame that follows carries it out,
        // together with the work done on entering and leaving.
        world().resource_mut<engine::NextState<common::AppState>>()->set(state);
        app.update();
    }
    // Frames take no time of their own: only `at_clock` moves the clock.
    void stop_clock() {
        world().insert_resource(engine::TimeSource{engine::TimeSource::Kind::Manual,
                                                   engine::Duration{0}, std::nullopt});
    }
    void at_clock(double secs) {
        world().resource_mut<engine::FrameTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
    }

    // Declared before the app, so it is destroyed after it and the folder is still there while the
    // app shuts down.
    dunavrel_client::testing::TempDir home;
    engine::App app;
};

// The rating question reads the keys after the hub's navigation has stood back for it, so one
// press never reaches both.
TEST(EditorPlugin, TheHubNavigatesBeforeTheRatingQuestionReadsTheKeys) {
    EditorApp rig;
    rig.app.add_plugin(&rate::plugin, "rate");
    rig.build();
    const std::vector<std::string_view> order = rig.app.schedule(engine::Update).order();
    // Gives the position of the first system whose name ends with the given one, which lets the
    // names carry a namespace in front. A name that is not found gives order.size().
    const auto at = [&](std::string_view name) {
        return std::ranges::find_if(order, [&](std::string_view n) { return n.ends_with(name); }) -
               order.begin();
    };
    // A missing rating system would sit at order.size(), behind everything, and the next
    // comparison would hold for the wrong reason. This makes sure that it is really scheduled.
    ASSERT_LT(at("rate_input_in_editor"), static_cast<std::ptrdiff_t>(order.size()));
    EXPECT_LT(at("navigate_editor_hub"), at("rate_input_in_editor"));
    EXPECT_LT(at("run_editor_document"), at("navigate_editor_hub"));
    EXPECT_LT(at("navigate_editor_hub"), at("keep_menu_selection_in_view"));
    EXPECT_LT(at("build_editor_panels"), at("update_nav_rings"));
    EXPECT_LT(at("update_nav_rings"), at("update_magnifier"));
}

TEST(EditorPlugin, ReadsTheDraftsOnceAndKeepsResourcesThatExist) {
    EditorApp rig("{\"list\": [{\"id\": 4, \"name\": \"Poço\"}]}");
    // An Editor put in before the plugin must survive it. Tab 0 serves as the mark, since entering
    // the editor selects tab 1 or 2.
    Editor earlier;
    earlier.hub_tab = 0;
    rig.world().insert_resource(std::move(earlier));
    rig.build();
    const auto& drafts = rig.world().resource<Drafts>();
    ASSERT_EQ(drafts.list.size(), 1u);
    EXPECT_EQ(drafts.list[0].name, "Poço");
    EXPECT_EQ(rig.world().resource<Editor>().hub_tab, 0);
    EXPECT_TRUE(rig.world().contains_resource<view::Frame>());
    EXPECT_TRUE(rig.world().contains_resource<view::SceneState>());
    EXPECT_TRUE(rig.world().contains_resource<icons::Icons>());
    EXPECT_TRUE(rig.world().contains_resource<input::Pointer>());
    EXPECT_TRUE(rig.world().contains_resource<hub_art::Thumbs>());
    EXPECT_TRUE(rig.world().contains_resource<hub_nav::HubFocus>());
}

TEST(EditorPlugin, AnInvalidFileWarnsWithTheReadersMessage) {
    EditorApp rig("[1]");
    dunavrel_client::testing::LogCapture log(DRAFTS_LOG);
    rig.build();
    EXPECT_TRUE(rig.world().resource<Drafts>().list.empty());
    EXPECT_NE(log.text().find("warning rascunhos inválidos: invalid type"), std::string::npos)
        << log.text();
}

TEST(EditorPlugin, TheChainChecksAndSavesAfterTheEditsRestAndLeavingSavesAgain) {
    EditorApp rig;
    rig.build();
    rig.enter(common::AppState::Editor);
    EditorDocument doc = testing::blank_doc(9, 7);
    set_editor_document(rig.world(), std::move(doc));
    {
        // The block ends the mutable handle before the next frame runs. The stroke takes the
        // document from revision 1 to 2.
        auto editor = rig.world().resource_mut<Editor>();
        ASSERT_TRUE(apply_editor_tool_at(*editor->doc, {2, 2}, false));
        finish_editor_stroke(*editor->doc);
    }
    // The first frame since the stroke, so both waits count from 1.0 and not from the stroke
    // itself. The revision is noted as seen but not yet checked.
    rig.at_clock(1.0);
    rig.app.update();
    EXPECT_EQ(rig.world().resource<Editor>().seen_revision, 2u);
    EXPECT_EQ(rig.world().resource<Editor>().checks_revision, 1u);
    // 0.4 s after the edit was seen: past the 0.3 s rest for the checks, short of the 2 s for the
    // save. At 3.1 the save is due as well.
    rig.at_clock(1.4);
    rig.app.update();
    EXPECT_EQ(rig.world().resource<Editor>().checks_revision, 2u);
    EXPECT_FALSE(fs::exists(rig.file()));
    rig.at_clock(3.1);
    rig.app.update();
    ASSERT_TRUE(fs::exists(rig.file()));
    EXPECT_EQ(rig.world().resource<Editor>().saved_revision, 2u);

    // Nothing changed since: leaving does not write the draft again.
    fs::remove(rig.file());
    // Hover and touch state belong to the canvas on screen. Both are set here to show that leaving
    // the editor clears them even when there is nothing to save.
    rig.world().resource_mut<Editor>()->hover_cell = CellXY{1, 1};
    rig.world().resource_mut<Editor>()->touch_drawing = std::array<float, 2>{3.0f, 4.0f};
    rig.enter(common::AppState::Menu);
    EXPECT_FALSE(fs::exists(rig.file()));
    EXPECT_FALSE(rig.world().resource<Editor>().hover_cell);
    EXPECT_FALSE(rig.world().resource<Editor>().touch_drawing);
    // A change not saved yet is written on the way out.
    rig.enter(common::AppState::Editor);
    // Raising the revision is enough to make the document count as unsaved, 3 against a saved 2.
    // No cell has to change, and no frame runs in the editor before it is left.
    ++rig.world().resource_mut<Editor>()->doc->edit_revision;
    rig.enter(common::AppState::Menu);
    EXPECT_TRUE(fs::exists(rig.file()));
}

// A stroke half a second before the program ends (the window closed, Ctrl+C) is in editor.json
// when it ends, though its save delay has not passed.
TEST(EditorPlugin, TheProgramsEndSavesTheStrokeThatWaitsForItsDelay) {
    EditorApp rig;
    rig.build();
    rig.stop_clock();
    rig.enter(common::AppState::Editor);
    set_editor_document(rig.world(), testing::blank_doc(9, 7));
    rig.at_clock(1.0);
    rig.app.update();
    {
        auto editor = rig.world().resource_mut<Editor>();
        ASSERT_TRUE(apply_editor_tool_at(*editor->doc, {2, 2}, false));
        finish_editor_stroke(*editor->doc);
    }
    // Taken before the exit, so the file is compared with the map as the player last saw it.
    const std::string body = core::write_custom_map(rig.world().resource<Editor>().doc->map);
    rig.at_clock(1.5);
    rig.app.update();
    EXPECT_FALSE(fs::exists(rig.file()));
    // The clock stays at 1.5, so the write in the next frame comes from the exit and not from the
    // delay, which has not run out.
    rig.world().send(engine::AppExit::success());
    rig.app.update();
    EXPECT_TRUE(rig.app.exit_requested());
    ASSERT_TRUE(fs::exists(rig.file()));
    // Read back through the editor's own loader with the same HOME, which shows that the file is
    // found and understood at the next start.
    const Drafts read = load_editor_drafts(
        core::env::Environment::from_table({{"HOME", rig.home.path().string()}}));
    ASSERT_EQ(read.list.size(), 1u);
    EXPECT_EQ(read.list[0].body, body);
}

// One edit at 0 s, then frames at each time, with the revision the checks and the save saw.
struct UpkeepFrame {
    double at;
    uint64_t checked;
    // Whether this very frame wrote the file. The loop deletes it after each frame, so a file left
    // by an earlier one does not count.
    bool written;
};

TEST(EditorUpkeep, OneEditIsCheckedAfterAPauseAndSavedOnce) {
    EditorApp rig;
    rig.build();
    rig.stop_clock();
    rig.enter(common::AppState::Editor);
    set_editor_document(rig.world(), testing::blank_doc(9, 7));
    rig.at_clock(0.0);
    ++rig.world().resource_mut<Editor>()->doc->edit_revision;  // revision 2
    // Both limits include their end: 0.29 s is too early for the checks and 0.3 s is enough, 1.99
    // s is too early for the save and 2.0 s is enough. The frames at 2.5 and 30 s show that a
    // saved revision is not written again.
    const UpkeepFrame frames[] = {{0.0, 1, false},  {0.29, 1, false}, {0.3, 2, false},
                                  {1.99, 2, false}, {2.0, 2, true},   {2.5, 2, false},
                                  {30.0, 2, false}};
    for (const UpkeepFrame& f : frames) {
        rig.at_clock(f.at);
        rig.app.update();
        EXPECT_EQ(rig.world().resource<Editor>().checks_revision, f.checked) << f.at;
        EXPECT_EQ(fs::exists(rig.file()), f.written) << f.at;
        fs::remove(rig.file());  // a second write would bring it back
    }
}

TEST(EditorUpkeep, ASteadyStreamOfEditsWaitsForTheLast) {
    EditorApp rig;
    rig.build();
    rig.stop_clock();
    rig.enter(common::AppState::Editor);
    set_editor_document(rig.world(), testing::blank_doc(9, 7));
    // 51 edits, 0.2 s apart, from 0 to 10 s. Every one comes before the 0.3 s rest is over and
    // restarts both waits, so nothing is checked or saved in ten seconds of work.
    for (int step = 0; step <= 50; ++step) {
        rig.at_clock(0.2 * step);
        ++rig.world().resource_mut<Editor>()->doc->edit_revision;
        rig.app.update();
        ASSERT_EQ(rig.world().resource<Editor>().checks_revision, 1u) << step;
        ASSERT_FALSE(fs::exists(rig.file())) << step;
    }
    // Revision 52: the 1 of a new document plus 51 edits. The last edit was at 10.0 s, so its
    // checks are due at 10.3 and its save at 12.0.
    const uint64_t last = rig.world().resource<Editor>().doc->edit_revision;
    rig.at_clock(10.3);
    rig.app.update();
    EXPECT_EQ(rig.world().resource<Editor>().checks_revision, last);
    rig.at_clock(12.0);
    rig.app.update();
    EXPECT_TRUE(fs::exists(rig.file()));
    EXPECT_EQ(rig.world().resource<Editor>().saved_revision, last);
}

TEST(EditorUpkeep, NoSaveWhileBlockedOrOnTheHub) {
    EditorApp rig;
    rig.build();
    rig.stop_clock();
    rig.enter(common::AppState::Editor);
    set_editor_document(rig.world(), testing::blank_doc(9, 7));
    rig.world().insert_resource(common::NoSave{});
    ++rig.world().resource_mut<Editor>()->doc->edit_revision;
    rig.at_clock(0.0);
    rig.app.update();
    // The save delay has long passed here, so only NoSave holds the write back. The wait is not
    // started again when NoSave goes, which is why 3.1 is late enough below.
    rig.at_clock(3.0);
    rig.app.update();
    EXPECT_EQ(rig.world().resource<Editor>().checks_revision, 2u) << "the checks still run";
    EXPECT_FALSE(fs::exists(rig.file()));
    rig.world().remove_resource<common::NoSave>();
    rig.at_clock(3.1);
    rig.app.update();
    EXPECT_TRUE(fs::exists(rig.file())) << "written at the next frame once allowed";

    // The hub shown over a document: neither checks nor saves.
    fs::remove(rig.file());
    // The document stays in place and only the flag changes. Its revision goes to 3, yet
    // checks_revision must stay at 2 although 10.0 lies far beyond both waits.
    rig.world().resource_mut<Editor>()->editing = false;
    ++rig.world().resource_mut<Editor>()->doc->edit_revision;
    for (const double at : {4.0, 10.0}) {
        rig.at_clock(at);
        rig.app.update();
    }
    EXPECT_EQ(rig.world().resource<Editor>().checks_revision, 2u);
    EXPECT_FALSE(fs::exists(rig.file()));
}

TEST(EditorUpkeep, AFailedSaveIsShownOnceAndTriedAgainLater) {
    EditorApp rig;
    rig.in_portuguese();
    rig.build();
    rig.stop_clock();
    rig.enter(common::AppState::Editor);
    // The data folder is a file: no write can succeed.
    fs::create_directories(rig.file().parent_path().parent_path());
    // A regular file now has the name of the folder that should hold editor.json, so the folder
    // can neither be made nor written into.
    std::ofstream(rig.file().parent_path()) << "x";
    set_editor_document(rig.world(), testing::blank_doc(9, 7));
    ++rig.world().resource_mut<Editor>()->doc->edit_revision;
    rig.at_clock(0.0);
    rig.app.update();
    rig.at_clock(2.0);
    rig.app.update();
    const Editor& failed = rig.world().resource<Editor>();
    EXPECT_EQ(failed.saved_revision, 0u);
    ASSERT_TRUE(failed.toast);
    EXPECT_EQ(failed.toast->text, "Não foi possível gravar o arquivo.");
    // Cleared by hand, so a toast seen later could only come from a second report of the same
    // failure.
    rig.world().resource_mut<Editor>()->toast.reset();
    // A retry comes 10 s after the failed attempt: not at 11.9, but at 12.0. It fails too, without
    // a toast, and the next is due 10 s later, at 22.0.
    rig.at_clock(11.9);
    rig.app.update();
    rig.at_clock(12.0);
    rig.app.update();
    EXPECT_FALSE(rig.world().resource<Editor>().toast) << "shown once";
    EXPECT_EQ(rig.world().resource<Editor>().saved_revision, 0u);
    // The folder comes back: the next retry writes it.
    fs::remove(rig.file().parent_path());
    rig.at_clock(21.9);
    rig.app.update();
    EXPECT_FALSE(fs::exists(rig.file()));
    rig.at_clock(22.0);
    rig.app.update();
    EXPECT_TRUE(fs::exists(rig.file()));
    EXPECT_EQ(rig.world().resource<Editor>().saved_revision, 2u);
}

TEST(EditorUpkeep, ADraftRefusedAtTheLimitStaysUnsaved) {
    EditorApp rig;
    rig.in_portuguese();
    rig.build();
    rig.stop_clock();
    rig.enter(common::AppState::Editor);
    // Fills the list up to the limit with ids 1 to 30. The document's id 31 matches none of them,
    // so saving it would need a new entry, not the update of an old one.
    for (uint64_t id = 1; id <= DRAFT_LIMIT; ++id)
        rig.world().resource_mut<Drafts>()->list.push_back(Draft{id, "M", "", "", 0, {}, {}, {}});
    EditorDocument doc = testing::blank_doc(9, 7);
    doc.draft_id = 31;
    set_editor_document(rig.world(), std::move(doc));
    // No edit is needed to start the save: a document just set has revision 1 against a saved 0,
    // and the wait begins with this frame.
    rig.at_clock(0.0);
    rig.app.update();
    rig.at_clock(2.0);
    rig.app.update();
    EXPECT_EQ(rig.world().resource<Editor>().saved_revision, 0u);
    ASSERT_TRUE(rig.world().resource<Editor>().toast);
    EXPECT_EQ(rig.world().resource<Editor>().toast->text,
              "Limite de 30 rascunhos. Apague um para criar outro.");
}

TEST(EditorPlugin, EnteringOpensAFreshHubOnTheRightTab) {
    EditorApp rig;
    rig.build();
    // Leaves a document and an open dialog behind from an earlier visit, which enter_editor must
    // clear. The hub then opens on tab 2 with neither.
    rig.world().resource_mut<Editor>()->doc = testing::blank_doc();
    rig.world().resource_mut<Editor>()->saved_revision = 1;  // as saved
    rig.world().resource_mut<Editor>()->modal = dialog::Problems{};
    enter_editor(rig.world());
    rig.app.update();
    EXPECT_EQ(rig.world().resource<engine::State<common::AppState>>().get(),
              common::AppState::Editor);
    const Editor& fresh = rig.world().resource<Editor>();
    EXPECT_EQ(fresh.hub_tab, 2);
    EXPECT_FALSE(fresh.doc);
    EXPECT_FALSE(fresh.editing);
    EXPECT_TRUE(std::holds_alternative<dialog::None>(fresh.modal));

    rig.world().resource_mut<Drafts>()->list.push_back(Draft{});
    // No frame runs before the checks, so the tab and the campaign flag are set by the call itself
    // and not by the change of state.
    enter_editor_from_campaign(rig.world());
    EXPECT_EQ(rig.world().resource<Editor>().hub_tab, 1);
    EXPECT_TRUE(rig.world().resource<Editor>().from_campaign);
}

TEST(EditorPlugin, TheToastGoesAtItsExpiry) {
    EditorApp rig;
    rig.build();
    rig.enter(common::AppState::Editor);
    rig.at_clock(2.0);
    editor_toast(rig.world(), "Copiado.");
    // A toast lasts 3.5 s: shown at 2.0, it expires at 5.5. It is still there at 5.4 and is gone
    // in the frame that reaches 5.5.
    EXPECT_EQ(rig.world().resource<Editor>().toast->expires, 5.5f);
    rig.at_clock(5.4);
    rig.app.update();
    EXPECT_TRUE(rig.world().resource<Editor>().toast);
    rig.at_clock(5.5);
    rig.app.update();
    EXPECT_FALSE(rig.world().resource<Editor>().toast);
}

}  // namespace
}  // namespace dunavrel_client::editor
