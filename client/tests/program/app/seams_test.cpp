// The seam board of the program against the README's list of open seams, and the faults the
// comparison catches.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/emote/emote.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/program/app/app.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/support/program_app.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client {
namespace {

namespace engine = dunavrel_engine;
using common::OpenSeam;
using common::SeamState;

// Reads the README whole, anew on each call, from the path the build passes in as a macro. A file
// that cannot be opened gives an empty string and no error of its own, which is why the board test
// first asserts that the headings are there.
std::string readme_text() {
    std::ifstream in(DUNAVREL_CLIENT_README);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps the order of module_plugins(), since the order test below compares positions in this list.
std::vector<std::string_view> module_names() {
    std::vector<std::string_view> names;
    for (const app::ModulePlugin& m : app::module_plugins()) names.push_back(m.module);
    return names;
}

// The module folders of the client: every folder of client/src, whether the program adds its
// plugin or not; a band's folder (one without a CMakeLists.txt of its own) holds its modules'.
std::vector<std::string> module_folders() {
    // Folder names alone are kept, without their band, because that is how the README's rows name
    // a module. With src/a/CMakeLists.txt and src/b/c/, where b has no CMakeLists.txt, the result
    // is a and c.
    std::vector<std::string> folders;
    // The source tree is found beside the README, so the two have to stay in the same folder. A
    // missing src makes directory_iterator throw, which fails the test that asked.
    const auto src = std::filesystem::path(DUNAVREL_CLIENT_README).parent_path() / "src";
    for (const auto& entry : std::filesystem::directory_iterator(src)) {
        if (!entry.is_directory()) continue;
        if (std::filesystem::exists(entry.path() / "CMakeLists.txt")) {
            folders.push_back(entry.path().filename().string());
            continue;
        }
        // One level down only, and without asking for a CMakeLists.txt: any folder directly inside
        // a band counts as a module.
        for (const auto& module : std::filesystem::directory_iterator(entry.path()))
            if (module.is_directory()) folders.push_back(module.path().filename().string());
    }
    // directory_iterator promises no order; sorting makes the list the same on every machine.
    std::ranges::sort(folders);
    return folders;
}

// The number of members of an aggregate: the longest list of values it can be built from.
struct AnyMember {
    // Declared without a body on purpose: the requires expression below only checks that the
    // conversion would compile, so it is never called or linked.
    template <class U>
    operator U() const;  // NOLINT: converts to any member's type, only in unevaluated checks
};
// Tries T{}, with one more AnyMember each time, until the compiler refuses the list. For a struct
// of two members, one and two values are accepted and three are not, so the call holding two
// Members returns 2. T must be an aggregate without raw arrays, whose elements would be counted
// one by one.
template <class T, class... Members>
constexpr std::size_t member_count() {
    if constexpr (requires { T{Members{}..., AnyMember{}}; })
        return member_count<T, Members..., AnyMember>();
    else
        return sizeof...(Members);
}

// Every module plugin in the program's order, without a window, with a private config folder.
struct ProgramBoard : dunavrel_client::testing::ProgramApp {
    ProgramBoard() : ProgramApp({}, true) {}
    // Compares the world as it is at the time of the call, so anything a test removes or replaces
    // beforehand shows up. The planted rows join the README's real ones instead of replacing them.
    // Existing modules are taken from the folders, not from the plugin list, so a module that the
    // program leaves out still counts as existing.
    std::vector<std::string> faults(const std::vector<OpenSeam>& planted = {}) {
        const auto board = common::seam_states(app.world());
        auto open = common::parse_open_seams(readme_text());
        open.insert(open.end(), planted.begin(), planted.end());
        const auto aliases = common::parse_module_names(readme_text());
        return common::seam_faults(board, open, module_folders(), aliases);
    }
};

// Each entry starts on a new line of its own, so a list streamed after a failed check reads as a
// block below it; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& l : lines) out << "\n  " << l;
    return out.str();
}

TEST(ModulePlugins, EachOnceAndTheLinkBetweenTheMinimapAndTheApi) {
    const auto names = module_names();
    // The exact count has to be changed together with the plugin list when a module is added or
    // removed.
    EXPECT_EQ(names.size(), 73u);
    // Compares each pair once, with j starting after i, so a name listed twice is reported once
    // and by name.
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_NE(names[i], names[j]) << names[i];
        }
    // Position in the plugin order. A name that is not in the list gives names.size(), one past
    // the last position, which is what the condition on api tests for.
    const auto at = [&](std::string_view name) {
        return static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    };
    // Adjacency, stricter than the order checks after it: with minimap at 10, net must be at 11,
    // and a module put between the two fails here.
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

// An empty board or an unreadable README could leave nothing to compare, so the asserts rule both
// out before the faults are counted. The board is taken from the program as built, before any
// frame has run.
TEST(Seams, TheProgramsBoardIsExactlyTheReadmesOpenList) {
    ProgramBoard program;
    const auto board = common::seam_states(program.app.world());
    ASSERT_FALSE(board.empty());
    const std::string readme = readme_text();
    // The heading is looked for in the text, not through the parsed rows, because an open list
    // without rows is a valid state: every seam is then written.
    ASSERT_NE(readme.find("\n### Open seams\n"), std::string::npos)
        << "no \"### Open seams\" heading in " << DUNAVREL_CLIENT_README;
    ASSERT_FALSE(common::parse_module_names(readme).empty())
        << "no \"### Module names\" table in " << DUNAVREL_CLIENT_README;
    EXPECT_TRUE(program.faults().empty()) << joined(program.faults());

    // The seams whose writers exist are written, and so off the list.
    std::map<std::string, bool> written;
    // Keyed by the seam's full name, so the names below must match the board's spelling exactly,
    // including the member after a table's name.
    for (const SeamState& s : board) written[s.resource] = s.written;
    for (const char* wired :
         {"input::TextFieldFocused", "input::BindingCapture", "input::PauseOpen",
          "input::MatchHalted", "camera::RunningMatch", "menu::Neighbours::run_options_input",
          "menu::Neighbours::open_text_input", "results::Neighbours::restart_match",
          "menu::Neighbours::start_pad_relay", "menu::StartLocalController",
          "menu::Neighbours::enter_editor", "campaign_menu::EnterEditor",
          "options_screen::UsedAsController", "input::LocalControllerActive",
          "pause::PadScreensHoldNav", "results::Neighbours::request_advert", "emote::FriendNames",
          "online::CopyRankUpdate", "rate::CommunityOffline"}) {
        // Must come before the lookup: operator[] on a missing key would insert false, and a seam
        // that nobody declares would look like one that is declared but unwritten.
        ASSERT_TRUE(written.contains(wired)) << wired;
        EXPECT_TRUE(written[wired]) << wired;
    }
}

// Every member of each table of operations is named on the board (and so, by the test above,
// installed by its module in the program): a member added without its declaration fails here.
TEST(Seams, EveryMemberOfTheOperationTablesIsOnTheBoard) {
    ProgramBoard program;
    const auto board = common::seam_states(program.app.world());
    const auto declared = [&](std::string_view table) {
        // The closing "::" keeps the count to members of this very table; a resource that merely
        // begins with the same letters is left out.
        const std::string prefix = std::string(table) + "::";
        return static_cast<std::size_t>(std::ranges::count_if(
            board, [&](const SeamState& s) { return s.resource.starts_with(prefix); }));
    };
    // The tables are listed by hand, so a new table of operations is checked only once it has a
    // row here.
    const struct {
        std::string_view table;
        std::size_t members;
    } tables[] = {
        {"menu::Neighbours", member_count<menu::Neighbours>()},
        {"results::Neighbours", member_count<results::Neighbours>()},
        {"options_screen::Neighbours", member_count<options_screen::Neighbours>()},
        {"online_menu::ReplyNeighbours", member_count<online_menu::ReplyNeighbours>()},
        {"community::EditorSide", member_count<community::EditorSide>()},
        {"online::CoopCampaign", member_count<online::CoopCampaign>()},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        // Guards the counting itself: if member_count stopped at 0 for a type it cannot build, a
        // table missing from the board would also count 0 and the equality below would pass.
        EXPECT_GT(t.members, 1u);
        EXPECT_EQ(declared(t.table), t.members);
    }
}

// The pad module writes whether this device serves as another game's pad, which the campaign
// menu and the results read, and whether the pads' screens hold the pause menu's navigation;
// the friends module hands the emote balloons the friends' nicks.
TEST(Seams, TheProgramsWritersKeepTheirFactsCurrent) {
    ProgramBoard program;
    engine::World& w = program.app.world();
    // Reads both facts afresh on each call and returns them together, first serving as a pad, then
    // holding the navigation.
    const auto facts = [&] {
        return std::pair(w.resource<input::LocalControllerActive>().on,
                         w.resource<pause::PadScreensHoldNav>().on);
    };
    // The facts are brought up to date by the frame, so each change below is followed by one
    // before it is checked.
    program.frame();
    EXPECT_EQ(facts(), std::pair(false, false));
    common::run_seam<menu::StartLocalController>(w);
    program.frame();
    EXPECT_EQ(facts(), std::pair(true, true)) << "serving as a pad";
    // Sets the state directly, without going through the pad's own screens; the next frame has to
    // turn both facts off again.
    w.resource_mut<remote_pad::LocalController>()->status = remote_pad::ControllerOff{};
    program.frame();
    EXPECT_EQ(facts(), std::pair(false, false));
    // The navigation is held for either of two reasons, serving as a pad or an open dialog. Here
    // only the second holds, so the two facts must differ.
    w.resource_mut<remote_pad::RemotePads>()->modal_open = true;
    program.frame();
    EXPECT_EQ(facts(), std::pair(false, true)) << "the pairing dialog";

    // No value means that no list has come; that is distinct from a list with no friends in it.
    EXPECT_EQ(w.resource<emote::FriendNames>().names, std::nullopt) << "no list yet";
    api::FriendsView friends;
    for (const char* nick : {"Ana", "Bia"}) {
        api::Friend f;
        f.nick = nick;
        friends.friends.push_back(f);
    }
    // The list is placed straight into the online screens' state, so no server is needed. The
    // nicks are expected in the same order after one frame.
    w.resource_mut<online_ui::OnlineUi>()->social.friends = friends;
    program.frame();
    EXPECT_EQ(w.resource<emote::FriendNames>().names, (std::vector<std::string>{"Ana", "Bia"}));
}

TEST(Seams, FaultsPlantedInTheProgramAreCaught) {
    const struct {
        const char* name;
        // Runs on a freshly built program before the comparison; an empty body means that the
        // planted row alone causes the fault.
        void (*plant)(engine::World&);
        // Added to the README's rows for this case. Where a seam's writer is removed, its row here
        // also keeps the "not on the open list" fault away, leaving only the one about the module
        // waited for.
        std::vector<OpenSeam> rows;
        const char* fault;
    } cases[] = {
        {"a writer that stops writing",
         [](engine::World& w) { w.remove_resource<input::PauseOpen>(); },
         {},
         "input::PauseOpen (read by input) has no writer and is not on the open list"},
        {"a seam written while still listed",
         [](engine::World&) {},
         {{"emote::FriendNames", "emote", "chat"}},
         "emote::FriendNames has a writer but is still on the open list"},
        {"an operation no module installs",
         [](engine::World& w) { w.resource_mut<results::Neighbours>()->request_advert = nullptr; },
         {},
         "results::Neighbours::request_advert (read by results) has no writer and is not on the "
         "open list"},
        {"a row waiting for a module that exists under its own name",
         [](engine::World& w) { w.remove_resource<emote::FriendNames>(); },
         {{"emote::FriendNames", "emote", "friends_menu"}},
         "emote::FriendNames waits for friends_menu, which exists: friends_menu should write it"},
        {"a row waiting for a module that exists under another name",
         [](engine::World& w) { w.remove_resource<emote::FriendNames>(); },
         {{"emote::FriendNames", "emote", "social"}},
         "emote::FriendNames waits for social, which exists as friends_menu: friends_menu should "
         "write it"},
        {"a row waiting for a module the program does not add but whose folder exists",
         [](engine::World& w) { w.remove_resource<emote::FriendNames>(); },
         {{"emote::FriendNames", "emote", "editor_icons"}},
         "emote::FriendNames waits for editor_icons, which exists: editor_icons should write it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new program for each case, because a plant removes resources or operations that the
        // next case needs in place.
        ProgramBoard program;
        c.plant(program.app.world());
        const auto faults = program.faults(c.rows);
        // Exactly one fault, so these cases also depend on the README and the unplanted program
        // agreeing. The assert also protects the access to faults[0].
        ASSERT_EQ(faults.size(), 1u) << joined(faults);
        EXPECT_EQ(faults[0], c.fault);
    }
    // A row waiting for a folder not made yet is what the list is for.
    ProgramBoard program;
    // Unwritten and listed, waiting for a name that is no module: no fault. Once a chat module
    // exists, this check needs another name that has no folder.
    program.app.world().remove_resource<emote::FriendNames>();
    EXPECT_TRUE(program.faults({{"emote::FriendNames", "emote", "chat"}}).empty());
}

TEST(Seams, TheComparisonNamesEachKindOfFault) {
    // Built by hand, without the program or the README, so these cases do not change when modules
    // or seams do.
    const std::vector<SeamState> board = {
        {"hud::SeatNames", "hud", false},
        {"input::PauseOpen", "input", true},
    };
    const std::vector<OpenSeam> open = {{"hud::SeatNames", "hud", "net"}};
    const std::vector<std::string> modules = {"hud", "input", "pause"};
    const std::vector<common::ModuleAlias> aliases = {{"pausing", "pause"}};
    // The starting data must be free of faults; each case below changes one thing in it, so the
    // single fault found comes from that change. The row for hud::SeatNames passes because net is
    // not among the modules.
    ASSERT_TRUE(common::seam_faults(board, open, modules, aliases).empty());

    const struct {
        const char* name;
        std::vector<SeamState> board;
        std::vector<OpenSeam> open;
        // Each pair is the name used in the README, then the folder it stands for. A pair is
        // checked even when no row uses it, as netcode shows.
        std::vector<common::ModuleAlias> aliases;
        std::string fault;
    } cases[] = {
        {"a stub whose writer's module exists",
         board,
         {{"hud::SeatNames", "hud", "pause"}},
         aliases,
         "hud::SeatNames waits for pause, which exists: pause should write it"},
        {"a stub whose writer's module exists under another name",
         board,
         {{"hud::SeatNames", "hud", "pausing"}},
         aliases,
         "hud::SeatNames waits for pausing, which exists as pause: pause should write it"},
        {"a module name standing for no folder",
         board,
         open,
         {{"pausing", "pause"}, {"netcode", "netlink"}},
         "the module name netcode stands for netlink, which is no module"},
        {"unwritten and unlisted",
         {board[0], board[1], {"hud::Banner", "hud", false}},
         open,
         aliases,
         "hud::Banner (read by hud) has no writer and is not on the open list"},
        {"written yet listed",
         {{"hud::SeatNames", "hud", true}, board[1]},
         open,
         aliases,
         "hud::SeatNames has a writer but is still on the open list"},
        {"listed but not declared",
         board,
         {open[0], {"hud::Ranks", "hud", "net"}},
         aliases,
         "hud::Ranks is on the open list but no module declares it"},
        {"listed with another reader",
         board,
         {{"hud::SeatNames", "feed", "net"}},
         aliases,
         "hud::SeatNames is read by hud, the open list says feed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The module list is the same for all cases; only the board, the rows and the aliases
        // vary.
        const auto faults = common::seam_faults(c.board, c.open, modules, c.aliases);
        ASSERT_EQ(faults.size(), 1u) << joined(faults);
        EXPECT_EQ(faults[0], c.fault);
    }
}

TEST(Seams, TheOpenListIsTheTableUnderItsHeading) {
    // Holds a table before the heading and another after a blank line below the listed one, both
    // with rows shaped like seams. Only the two rows between may be returned, without their
    // backticks and without the header and dash lines.
    const std::string text =
        "# Client\n\n| a | b | c |\n| --- | --- | --- |\n| `x::Y` | x | z |\n\n"
        "### Open seams\n\nSome words.\n\n| seam | read by | written by |\n| --- | --- | --- |\n"
        "| `hud::SeatNames` | hud | net |\n| `menu::Neighbours::enter_room` | menu | net |\n\n"
        "| `not::Listed` | a | b |\n\n## Next\n";
    EXPECT_EQ(common::parse_open_seams(text),
              (std::vector<OpenSeam>{{"hud::SeatNames", "hud", "net"},
                                     {"menu::Neighbours::enter_room", "menu", "net"}}));
    // A well-formed row with no heading above it is not a seam.
    EXPECT_TRUE(common::parse_open_seams("| `a::B` | a | b |\n").empty());
    // A heading whose table has no rows, and the module names under their own heading.
    const std::string names =
        "### Module names\n\n| named | folder |\n| --- | --- |\n| pad_relay | pad_host |\n\n"
        "### Open seams\n\n| seam | read by | written by |\n| --- | --- | --- |\n\n## Next\n";
    // The pad_relay row stands under the other heading and must not be taken for a seam.
    EXPECT_TRUE(common::parse_open_seams(names).empty());
    // The reverse: reading the names stops before the Open seams table, whose header row must not
    // become an alias.
    EXPECT_EQ(common::parse_module_names(names),
              (std::vector<common::ModuleAlias>{{"pad_relay", "pad_host"}}));
}

}  // namespace
}  // namespace dunavrel_client
