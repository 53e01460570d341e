// The seam board of the program against the README's list of open seams, and the faults the
// comparison catches.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/app/app.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/emote/emote.hpp"
#include "client/src/hud/hud.hpp"
#include "client/src/input/input.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/results/results.hpp"
#include "client/tests/support/program_app.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client {
namespace {

namespace engine = dunavrel_engine;
using common::OpenSeam;
using common::SeamState;

// Reads the whole file into one string. A file that can't be opened gives an empty string, not an
// error; the non-empty check on the parsed list turns that into a failure.
std::string readme_text() {
    std::ifstream in(DUNAVREL_CLIENT_README);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps the order of the plugin table, which the position checks below depend on. The views don't
// own their text, so the table's names must outlive them.
std::vector<std::string_view> module_names() {
    std::vector<std::string_view> names;
    for (const app::ModulePlugin& m : app::module_plugins()) names.push_back(m.module);
    return names;
}

// Every module plugin in the program's order, without a window, with a private config folder.
struct ProgramBoard : dunavrel_client::testing::ProgramApp {
    ProgramBoard() : ProgramApp({}, true) {}
    // Compares the board with the README afresh on each call, from the world as it stands then. A
    // test can therefore change the world first and see the result here.
    std::vector<std::string> faults() {
        const auto board = common::seam_states(app.world());
        const auto open = common::parse_open_seams(readme_text());
        const auto modules = module_names();
        return common::seam_faults(board, open, modules);
    }
};

// Puts each fault on its own indented line of a failure message; no faults give an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& l : lines) out << "\n  " << l;
    return out.str();
}

// Checks the order in which the modules are added. EXPECT_LT asks only that one comes earlier,
// while EXPECT_EQ with + 1 lets no other module slip in between.
TEST(ModulePlugins, EachOnceAndTheLinkBetweenTheMinimapAndTheApi) {
    const auto names = module_names();
    // Adding or removing a module means changing this number too.
    EXPECT_EQ(names.size(), 73u);
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_NE(names[i], names[j]) << names[i];
        }
    // A name that isn't in the list gets names.size(), one past the last position. As the left
    // side of an EXPECT_LT that fails, since no position is greater.
    const auto at = [&](std::string_view name) {
        return static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    };
    EXPECT_EQ(at("net"), at("minimap") + 1);
    EXPECT_LT(at("net"), at("online")) << "online play reads the frame's events of the link";
    EXPECT_LT(at("results"), at("online")) << "it fills the results' operations";
    EXPECT_LT(at("results"), at("rate")) << "the rating fills the results' rating operations";
    EXPECT_LT(at("online"), at("campaign_online")) << "the co-op fills online play's seam";
    EXPECT_LT(at("results"), at("campaign_online")) << "it fills the results' step";
    EXPECT_EQ(at("online_hud"), at("online") + 1) << "the online HUD shows online play's notices";
    if (at("api") < names.size()) {
        EXPECT_LT(at("net"), at("api"));
    }
    EXPECT_EQ(at("online_menu"), at("api") + 1) << "the online menu sends through the API";
    EXPECT_LT(at("online_menu"), at("online")) << "it fills online play's operations";
    EXPECT_LT(at("menu_screen"), at("board_screen")) << "the leaderboard joins the screen builders";
    EXPECT_LT(at("menu"), at("pad_host")) << "the pad host fills the menu's relay start";
}

TEST(Seams, TheProgramsBoardIsExactlyTheReadmesOpenList) {
    ProgramBoard program;
    const auto board = common::seam_states(program.app.world());
    // An empty board and an empty list would agree with each other and show no faults, so both are
    // ruled out before the comparison.
    ASSERT_FALSE(board.empty());
    const auto open = common::parse_open_seams(readme_text());
    ASSERT_FALSE(open.empty()) << "no \"### Open seams\" table in " << DUNAVREL_CLIENT_README;
    EXPECT_TRUE(program.faults().empty()) << joined(program.faults());

    // The seams whose writers exist are written, and so off the list.
    std::map<std::string, bool> written;
    for (const SeamState& s : board) written[s.resource] = s.written;
    // The comparison alone would accept one of these seams unwritten as long as the README listed
    // it. Naming them here makes a lost writer fail even if somebody adds the seam to the list.
    for (const char* wired :
         {"input::TextFieldFocused", "input::BindingCapture", "input::PauseOpen",
          "input::MatchHalted", "camera::RunningMatch", "menu::Neighbours::run_options_input",
          "menu::Neighbours::open_text_input", "results::Neighbours::restart_match",
          "menu::Neighbours::start_pad_relay", "menu::StartLocalController",
          "menu::Neighbours::enter_editor", "campaign_menu::EnterEditor",
          "options_screen::UsedAsController", "input::LocalControllerActive"}) {
        // The lookup on the next line would insert a missing name as false, so this check comes
        // first and tells a seam that isn't declared from one that has no writer.
        ASSERT_TRUE(written.contains(wired)) << wired;
        EXPECT_TRUE(written[wired]) << wired;
    }
}

// Starts from the whole program, which has no faults of its own, and breaks one thing per case.
// Each case must then give exactly one fault with exactly the text in the table.
TEST(Seams, FaultsPlantedInTheProgramAreCaught) {
    const struct {
        const char* name;
        // A plain function pointer: the lambdas in the table can't capture anything and work only
        // on the world they are given.
        void (*plant)(engine::World&);
        const char* fault;
    } cases[] = {
        {"a writer that stops writing",
         [](engine::World& w) { w.remove_resource<input::PauseOpen>(); },
         "input::PauseOpen (read by input) has no writer and is not on the open list"},
        {"a seam written while still listed",
         [](engine::World& w) { w.insert_resource(emote::FriendNames{}); },
         "emote::FriendNames has a writer but is still on the open list"},
        {"an operation installed while still listed",
         [](engine::World& w) {
             // An operation counts as written once it is set, so a function with an empty body is
             // enough to bring the fault about.
             w.resource_mut<results::Neighbours>()->request_advert = [](engine::World&) {};
         },
         "results::Neighbours::request_advert has a writer but is still on the open list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that an earlier plant can't add a second fault to a later
        // one.
        ProgramBoard program;
        c.plant(program.app.world());
        const auto faults = program.faults();
        ASSERT_EQ(faults.size(), 1u) << joined(faults);
        EXPECT_EQ(faults[0], c.fault);
    }
}

// Runs the comparison on small hand-made lists without the program, so it also reaches faults that
// the planted cases above don't cover, such as a wrong reader or a listed seam nobody declares.
TEST(Seams, TheComparisonNamesEachKindOfFault) {
    const std::vector<SeamState> board = {
        {"hud::SeatNames", "hud", false},
        {"input::PauseOpen", "input", true},
    };
    // Accepted although hud::SeatNames is unwritten: it is listed, its reader matches the board,
    // and its writer net is not among the modules below.
    const std::vector<OpenSeam> open = {{"hud::SeatNames", "hud", "net"}};
    // No seam here is read by pause. It is in the list so that the first case can name a writer
    // that does exist.
    const std::vector<std::string_view> modules = {"hud", "input", "pause"};
    // The starting lists must agree, or the cases that reuse them would report more than their own
    // fault.
    ASSERT_TRUE(common::seam_faults(board, open, modules).empty());

    const struct {
        const char* name;
        // Each case holds its own copy of both lists and differs from the starting pair in one
        // entry, on one side only.
        std::vector<SeamState> board;
        std::vector<OpenSeam> open;
        std::string fault;
    } cases[] = {
        {"a stub whose writer's module exists",
         board,
         {{"hud::SeatNames", "hud", "pause"}},
         "hud::SeatNames waits for pause, which exists: pause should write it"},
        {"unwritten and unlisted",
         {board[0], board[1], {"hud::Banner", "hud", false}},
         open,
         "hud::Banner (read by hud) has no writer and is not on the open list"},
        {"written yet listed",
         {{"hud::SeatNames", "hud", true}, board[1]},
         open,
         "hud::SeatNames has a writer but is still on the open list"},
        {"listed but not declared",
         board,
         {open[0], {"hud::Ranks", "hud", "net"}},
         "hud::Ranks is on the open list but no module declares it"},
        {"listed with another reader",
         board,
         {{"hud::SeatNames", "feed", "net"}},
         "hud::SeatNames is read by hud, the open list says feed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The modules stay the same for all cases. In the last one net is still absent, so the
        // only fault is the reader: feed in the list, hud on the board.
        const auto faults = common::seam_faults(c.board, c.open, modules);
        ASSERT_EQ(faults.size(), 1u) << joined(faults);
        EXPECT_EQ(faults[0], c.fault);
    }
}

// Only rows of the table that follows the heading count, and they come back in the order of the
// text with the backticks taken off the seam's name.
TEST(Seams, TheOpenListIsTheTableUnderItsHeading) {
    // Holds three tables' worth of rows: x::Y stands before the heading, two seams in the table
    // after it, and not::Listed beyond the blank line that ends that table. Only the middle two
    // may be returned.
    const std::string text =
        "# Client\n\n| a | b | c |\n| --- | --- | --- |\n| `x::Y` | x | z |\n\n"
        "### Open seams\n\nSome words.\n\n| seam | read by | written by |\n| --- | --- | --- |\n"
        "| `hud::SeatNames` | hud | net |\n| `menu::Neighbours::enter_room` | menu | net |\n\n"
        "| `not::Listed` | a | b |\n\n## Next\n";
    EXPECT_EQ(common::parse_open_seams(text),
              (std::vector<OpenSeam>{{"hud::SeatNames", "hud", "net"},
                                     {"menu::Neighbours::enter_room", "menu", "net"}}));
    // Without the heading a well-formed row is not taken, and the result is an empty list, not an
    // error.
    EXPECT_TRUE(common::parse_open_seams("| `a::B` | a | b |\n").empty());
}

}  // namespace
}  // namespace dunavrel_client
