// The editor inside the whole program, headless: the home screen's Maps shortcut opens the hub
// on Create, and a map made there, painted and left is in editor.json.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "client/src/base/common/common.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/program_app.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace fs = std::filesystem;

// Drives the whole program through the functions behind its buttons and then reads the drafts file
// it leaves on disk. The constructor runs one frame, so a test begins with the program started.
// From there the path is menu, hub, new map, one stroke and back to the menu, with a frame after
// each change of state to carry it out.
struct Program : dunavrel_client::testing::ProgramApp {
    Program() { frame(); }
    fs::path drafts_file() const { return home() / "dunavrel" / "editor.json"; }
};

TEST(EditorProgram, TheMapsShortcutOpensCreateAndALeftMapIsKept) {
    Program program;
    // What the home screen's Maps shortcut runs.
    menu::enter_editor(program.world());
    program.app.update();
    ASSERT_EQ(program.state(), common::AppState::Editor);
    EXPECT_EQ(program.world().resource<Editor>().hub_tab, 2);

    // Creates the document within the call, so it can be used at once, with no frame in between.
    run_editor_action_command(program.world(), EditorAction::of(ActionCode::CreateMap));
    ASSERT_TRUE(program.world().resource<Editor>().doc);
    {
        EditorDocument& doc = *program.world().resource_mut<Editor>()->doc;
        doc.brush = U'#';
        ASSERT_TRUE(apply_editor_tool_at(doc, {3, 3}, false));
        finish_editor_stroke(doc);
    }
    // A copy, not a reference, since the Back action below leaves the editor and its document.
    const core::CustomMapDoc painted = program.world().resource<Editor>().doc->map;
    program.app.update();
    run_editor_action_command(program.world(), EditorAction::of(ActionCode::Back));
    program.app.update();
    EXPECT_EQ(program.state(), common::AppState::Menu);

    std::ifstream in(program.drafts_file(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto drafts = read_editor_drafts(text);
    ASSERT_TRUE(drafts) << text;
    // Exactly one entry: the saves along the way must update the same draft, not add another.
    ASSERT_EQ(drafts->size(), 1u);
    EXPECT_EQ(drafts->front().body, core::write_custom_map(painted));
}

}  // namespace
}  // namespace dunavrel_client::editor
