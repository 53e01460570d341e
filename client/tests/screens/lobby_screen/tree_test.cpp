// The lobby as built: what a lone host, a guest, a ranked room and a touch screen see, found by
// the texts and frames of the nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::lobby_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using dunavrel_core::Mode;
using K = menu::MenuRowKind;
// The record the menu's row texts read, whichever the menu holds.
using MenuOnline = std::remove_cvref_t<decltype(*menu_screen::MenuViewContext{}.online)>;

// Builds a connected member. Readiness is off unless passed, so a test that expects "ready" for
// such a member is checking the room's rule and not this flag.
MemberView person(std::string name, bool ready = false) {
    MemberView m;
    m.name = std::move(name);
    m.ready = ready;
    m.connected = true;
    return m;
}

// One lobby with everything the screen reads. A test constructs it, fills in the room and the
// inputs, calls build() once and then looks at the nodes in the world. The inputs hold pointers to
// the members declared above them, so a copied or moved Lobby would still point into the old one;
// the tests construct it in place.
struct Lobby {
    engine::World world;
    menu::Net net;
    MenuOnline online;
    settings::Settings settings;
    assets::GameAssets game = test_support::standin_assets();
    menu_screen::ScreenInputs in;

    // focus is an index into kinds, not a row kind: with HOST_ROWS, 0 is the mode row. The
    // language is fixed to English because the tests look nodes up by their English texts.
    explicit Lobby(std::vector<K> kinds, uint64_t focus = 0, bool touch = false,
                   uint32_t width = 1440, uint32_t height = 810) {
        for (const K k : kinds) in.rows.push_back(menu::row_of(k));
        // One text per row, in the same order as the rows. They are placeholders of the form "row
        // N", so a label such as "Start" found by a test was written by the screen itself and not
        // copied from here.
        for (const menu::MenuRow& r : in.rows)
            in.row_texts.push_back(
                menu::RowTexts{"row " + std::to_string(static_cast<int>(r.kind)), std::nullopt});
        in.focus = focus;
        in.touch_layout = touch;
        in.viewport = {width, height};
        in.language = settings::Language::En;
        in.view.net = &net;
        in.view.online = &online;
        in.view.settings = &settings;
        in.settings = &settings;
        in.assets = &game;
    }

    // Creates the room on first use and returns the same one afterwards, so repeated calls edit
    // one room. A test that never calls it builds the lobby without a room.
    RoomView& room() {
        if (!net.rules.room) net.rules.room = RoomView{};
        return *net.rules.room;
    }

    // Turns the current inputs into nodes, so changes made to the room or the inputs afterwards do
    // not reach the tree. A second call would spawn a second root in the same world and double the
    // counts.
    void build() {
        auto root = world.commands().spawn(ui::Node{});
        const LobbyInputs inputs = lobby_inputs(in, nullptr);
        root.with_children([&](ChildCommands& parent) { build_lobby_screen(parent, inputs); });
        world.flush();
    }

    // The text of each text node, duplicates included, in whatever order the query visits them.
    // Tests therefore count or look up and do not rely on position.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        world.query<const ui::Text>().each(
            [&](engine::Entity, const ui::Text& t) { out.push_back(t.text); });
        return out;
    }
    // Compares whole strings: "Start" does not match "Starts in", and a text split over two nodes
    // is not found.
    std::size_t count_text(const std::string& text) {
        const auto all = texts();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), text));
    }
    bool has_text(const std::string& text) { return count_text(text) > 0; }
    // Counts the image nodes that would need no update to show this sprite, which is how a node
    // already showing it is recognised. It needs the same assets the tree was built with.
    std::size_t count_sprite(uint64_t sprite) {
        std::size_t n = 0;
        world.query<const ui::ImageNode>().each([&](engine::Entity, const ui::ImageNode& i) {
            if (!assets::atlas_image_stale(game, i, sprite)) ++n;
        });
        return n;
    }
    // Counts nodes whose horizontal scale is not exactly 1. The focused row is drawn scaled, so
    // this tells whether anything looks focused.
    std::size_t scaled_nodes() {
        std::size_t n = 0;
        world.query<const ui::UiTransform>().each([&](engine::Entity, const ui::UiTransform& t) {
            if (t.scale.x != 1.0f) ++n;
        });
        return n;
    }
    std::size_t buttons() {
        std::size_t n = 0;
        world.query<const ui::Button>().each([&](engine::Entity, const ui::Button&) { ++n; });
        return n;
    }
};

// The rows of a host. The tests focus index 0, the mode row, so Start, the last one, is drawn
// unfocused.
const std::vector<K> HOST_ROWS = {K::RoomMode,      K::RoomMap,   K::RoomBots,
                                  K::Rules,         K::NameField, K::ShareInvite,
                                  K::InviteFriends, K::LeaveRoom, K::StartRoomMatch};

TEST(LobbyTree, ALoneHostCannotStart) {
    Lobby lobby(HOST_ROWS, 0);
    lobby.room().code = "QWERT";
    lobby.room().members = {person("Ana")};
    lobby.build();
    EXPECT_TRUE(lobby.has_text("Start"));
    EXPECT_TRUE(lobby.has_text("Someone is missing: call a friend or turn bots on"));
    EXPECT_EQ(lobby.count_sprite(2467), 1u);  // the greyed Start
    // The greyed face replaces the other two and is not laid over them.
    EXPECT_EQ(lobby.count_sprite(2465) + lobby.count_sprite(2466), 0u);
    // The code is drawn with a space between its letters, so the bare "QWERT" would not be found.
    EXPECT_TRUE(lobby.has_text("Q W E R T"));
    // Four places less one member leave three open, and the same numbers give "1/4" below.
    EXPECT_EQ(lobby.count_text("open"), 3u);
    EXPECT_TRUE(lobby.has_text("1/4"));
    EXPECT_FALSE(lobby.has_text("only the host changes it"));
    // The focused mode row is drawn focused; its help text is the mode's.
    EXPECT_GE(lobby.scaled_nodes(), 1u);
    EXPECT_GE(lobby.count_sprite(139), 1u);
}

TEST(LobbyTree, AGuestSeesSummariesAndReady) {
    Lobby lobby({K::NameField, K::ShareInvite, K::LeaveRoom, K::Ready}, 3);
    lobby.room().members = {person("Host"), person("Guest", false)};
    // The viewer is the member at index 1, "Guest"; the host tests leave this index at its
    // default.
    lobby.room().you = 1;
    // With bots on, the 4 - 2 = 2 empty places read "CPU" where the lone host's read "open".
    lobby.room().settings.bots = true;
    lobby.build();
    EXPECT_TRUE(lobby.has_text("only the host changes it"));
    for (const char* label : {"Mode", "Bots in empty slots", "Rules", "Yes", "I'm ready"})
        EXPECT_TRUE(lobby.has_text(label)) << label;
    EXPECT_EQ(lobby.count_text("CPU"), 2u);  // the two bot places, which have no status line
    EXPECT_TRUE(lobby.has_text("host"));
    EXPECT_TRUE(lobby.has_text("waiting"));
    EXPECT_GE(lobby.count_sprite(2466), 1u);  // the focused Ready
}

TEST(LobbyTree, ARankedRoomIsAllReadyAndWarns) {
    Lobby lobby({K::LeaveRoom}, 0);
    lobby.room().ranked = true;
    lobby.room().settings.mode = Mode::BattleRoyale;
    // 16 slots less the 3 members give the "+ 13 bots" expected below.
    lobby.room().settings.rules.slots = 16;
    lobby.room().members = {person("a"), person("b"), person("c")};
    lobby.build();
    // None of the three was made ready by person(): a ranked room shows its members as ready
    // whatever their flags say.
    EXPECT_EQ(lobby.count_text("ready"), 3u);
    EXPECT_FALSE(lobby.has_text("host"));
    EXPECT_TRUE(lobby.has_text("Match found"));
    EXPECT_TRUE(lobby.has_text("Starting…"));  // no match record: starting at once
    EXPECT_TRUE(lobby.has_text("Leaving a ranked match counts as abandoning: last place"));
    EXPECT_TRUE(lobby.has_text("+ 13 bots"));
    EXPECT_TRUE(lobby.has_text("example"));
    EXPECT_FALSE(lobby.has_text("only the host changes it"));
}

// The number is the time left of three seconds, rounded up: 0.2 s in leaves 2.8 and shows 3, 2.5 s
// leaves 0.5 and shows 1. At exactly 1.0 s it already shows 2, and at 3.0 s the text takes over.
TEST(LobbyTree, TheCountdownFollowsTheFoundMatch) {
    struct Case {
        double elapsed;
        const char* shown;
    };
    for (const Case c : {Case{0.2, "3"}, Case{1.0, "2"}, Case{2.5, "1"}, Case{3.0, "Starting…"}}) {
        SCOPED_TRACE(c.elapsed);
        Lobby lobby({K::LeaveRoom}, 0);
        lobby.room().ranked = true;
        lobby.room().members = {person("a")};
        // Marks a match as found. Without it the ranked room above goes straight to "Starting…".
        lobby.net.matched_mode = 0;
        lobby.net.matched_at = 50.0;
        // The clock is a float. 51, 52.5 and 53 are exact in it, so the cases on a boundary are
        // not moved by rounding.
        lobby.in.view.now = static_cast<float>(50.0 + c.elapsed);
        lobby.build();
        EXPECT_TRUE(lobby.has_text(c.shown));
        EXPECT_EQ(lobby.has_text("Starts in"), c.elapsed < 3.0);
    }
}

// Both status lines are filled, so the test fails if the room takes the home's or draws the two
// together.
TEST(LobbyTree, TheStatusLineIsTheRoomsNotTheHomes) {
    Lobby lobby({K::LeaveRoom}, 0);
    lobby.room().members = {person("a"), person("b")};
    lobby.in.link_status = std::pair<std::string, uint8_t>{"Looking for opponents 0:12", 1};
    lobby.in.home_status = std::pair<std::string, uint8_t>{"Sending…", 1};
    lobby.build();
    EXPECT_TRUE(lobby.has_text("Looking for opponents 0:12"));
    EXPECT_FALSE(lobby.has_text("Sending…"));
}

// Focus is still 0 here, but the touch layout must not draw it. The second member also removes the
// hint about a missing player, though bots stay off.
TEST(LobbyTree, TouchDrawsNothingFocused) {
    Lobby lobby(HOST_ROWS, 0, true, 390, 844);
    lobby.room().members = {person("Ana"), person("Bo", true)};
    lobby.build();
    EXPECT_EQ(lobby.scaled_nodes(), 0u);
    EXPECT_EQ(lobby.count_sprite(139), 0u);
    EXPECT_EQ(lobby.count_sprite(2466), 0u);
    EXPECT_TRUE(lobby.has_text("Start"));
    EXPECT_FALSE(lobby.has_text("Someone is missing: call a friend or turn bots on"));
}

// room() is never called, so the host's rows alone must produce no button. No status is set
// either, which leaves no text at all.
TEST(LobbyTree, WithoutARoomOnlyTheStatusLine) {
    Lobby lobby(HOST_ROWS, 0);
    lobby.build();
    EXPECT_EQ(lobby.buttons(), 0u);
    EXPECT_TRUE(lobby.texts().empty());
}

}  // namespace
}  // namespace dunavrel_client::lobby_screen
