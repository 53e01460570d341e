// The editor hub worked end to end without a mouse, in the whole program laid out headless over
// the built-in community: a keyboard script filters Explore to challenges, opens one, plays it
// from its play card and loses it, back on the map's page a gamepad rates it, and the community's
// requests arrive in that order, each once. Every wait is a bounded count of frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/automation/autoshot/drive/drive.hpp"
#include "client/src/automation/autoshot/fake_maps/fake_maps.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/tests/support/program_app.hpp"
#include "engine/src/input/gamepad.hpp"

namespace dunavrel_client::autoshot {
namespace {

namespace engine = dunavrel_engine;
using common::AppState;
using community::CommunityCommand;
using dunavrel_client::testing::ProgramApp;
using editor::Editor;
using editor::EditorAction;
using engine::input::GamepadButton;
using engine::input::GamepadEvent;
using engine::input::GamepadEventKind;
namespace dialog = editor::dialog;

// What reached the community, in order: each request's path and query, and its body.
struct Asked {
    std::string target;
    std::string body;
};
std::vector<Asked>& asked() {
    static std::vector<Asked> list;
    return list;
}

// The built-in community, writing down every request it is offered; what it does not answer
// finds no server.
std::optional<api::ApiResult> recording_community(const api::ApiRequest& request) {
    constexpr std::string_view BASE = "http://community";
    if (const auto record = api::build_api_request(BASE, std::string("token"), request))
        asked().push_back({record->url.substr(BASE.size()), record->body});
    if (auto answer = fake_maps::fake_featured_maps(request)) return answer;
    return api::failed({api::ApiFailure::Transport{}});
}

EditorAction command(CommunityCommand tag, uint64_t n = 0) {
    community::CommunityAction action;
    action.tag = tag;
    action.n = n;
    return EditorAction::of_community(action);
}

// The script's keys: from the first card up to the Filters button and into the panel, up from
// Done to the Challenge type and back out; down to the second card's row and left onto it, open
// it; Play, where its page puts the focus once loaded, and Play on the card at one person. Then
// the only miner leaves the challenge, life after life, until it is lost, and the results' second
// choice leads back to the map's page.
std::string hub_script() {
    std::string script =
        "w:5,k:ArrowUp,k:ArrowUp,k:ArrowUp,k:ArrowRight,k:ArrowRight,k:Enter,w:3,"
        "k:ArrowUp,k:ArrowUp,k:ArrowUp,k:Enter,w:3,k:Escape,w:3,"
        "k:ArrowDown,w:1,k:ArrowLeft,w:1,k:Enter,w:5,"
        "k:Enter,w:5,k:Enter,w:10,f:8,";
    for (int life = 0; life < 8; ++life) script += "x,w:30,";
    return script + "until,f:0,w:90,k:ArrowDown,w:2,k:Enter,w:10";
}

struct HubProgram : ProgramApp {
    HubProgram()
        : ProgramApp({{"KOVARN_AUTOSHOT", "unused.png"},
                      {"KOVARN_AUTOSHOT_SCREEN", "editor-hub"},
                      // No picture is ever taken: the run outlasts the test.
                      {"KOVARN_AUTOSHOT_DELAY", "1000000"},
                      {"KOVARN_AUTOSHOT_ACCOUNT", "1"},
                      {"KOVARN_EDITOR_TAB", "explorar"},
                      {"KOVARN_LANG", "en"},
                      {"KOVARN_SERVER", "ws://127.0.0.1:9/ws"},
                      {"KOVARN_DRIVE", hub_script()}},
                     true, dunavrel_client::testing::LaidOut{}) {
        asked().clear();
        world().resource_mut<api::Api>()->fake_responder = &recording_community;
    }
    bool script_done() {
        const auto& drive = world().resource<drive::Roteiro>();
        return drive.next == drive.steps.size() && drive.wait == 0;
    }
    std::optional<EditorAction> focus() { return editor::hub_focus_action(world()); }
    const std::optional<rate::RateQuestion>& question() {
        return world().resource<rate::Rate>().question;
    }
    // A pad button pushed for one frame and let go in the next, as the platform reports it.
    void pad(GamepadButton button) {
        for (const bool pressed : {true, false}) {
            GamepadEvent event;
            event.kind = GamepadEventKind::Button;
            event.native_id = 7;
            event.button = button;
            event.pressed = pressed;
            world().send(event);
            frame();
        }
    }
};

TEST(EditorHubDrive, KeysFilterOpenAndPlayAChallengeAndAPadRatesItInRequestOrder) {
    HubProgram program;
    engine::World& world = program.world();
    ASSERT_TRUE(program.frames_until([&] { return program.script_done(); }, 3000))
        << "stopped at step " << world.resource<drive::Roteiro>().next;
    ASSERT_EQ(program.state(), AppState::Editor);
    const auto& opened = world.resource<community::CommunityState>().opened;
    ASSERT_TRUE(opened.has_value()) << "the results lead back to the map's page";
    ASSERT_TRUE(opened->detail.has_value());
    EXPECT_EQ(opened->detail->card.codigo, "FRN6YC");
    EXPECT_EQ(world.resource<community::CommunityState>().filter.kind,
              std::optional<std::string>("desafio"));
    EXPECT_TRUE(std::holds_alternative<dialog::None>(world.resource<Editor>().modal))
        << "the Enter that played the card did not open it again";
    EXPECT_FALSE(program.question()) << "a lost challenge this short asks nothing";
    EXPECT_EQ(program.focus(), command(CommunityCommand::PlayOpened))
        << "the page keeps the focus it was left with";

    // A pad: down twice onto Rate and press it, then four stars, and Send.
    GamepadEvent connected;
    connected.kind = GamepadEventKind::Connected;
    connected.native_id = 7;
    connected.name = "pad";
    world.send(connected);
    program.frame();
    program.pad(GamepadButton::DPadDown);
    program.pad(GamepadButton::DPadDown);
    EXPECT_EQ(program.focus(), command(CommunityCommand::RateOpened));
    program.pad(GamepadButton::South);
    ASSERT_TRUE(program.question().has_value());
    EXPECT_EQ(program.question()->code, "FRN6YC");
    for (int i = 0; i < 3; ++i) program.pad(GamepadButton::DPadRight);
    program.pad(GamepadButton::South);
    ASSERT_TRUE(program.question().has_value());
    EXPECT_EQ(program.question()->stars, 4);
    // Down through difficulty and tags to the buttons, where the column carried along lands on
    // the second one: left onto Send.
    for (int i = 0; i < 3; ++i) program.pad(GamepadButton::DPadDown);
    program.pad(GamepadButton::DPadLeft);
    EXPECT_EQ(program.question()->row, 3u);
    EXPECT_EQ(program.question()->choice, 0u);
    program.pad(GamepadButton::South);
    ASSERT_TRUE(program.frames_until([&] { return !program.question(); }, 30))
        << "the vote's answer closes the question";

    // The session's own calls aside, the community's requests in order, each once: the first
    // page, the challenges' page, the first challenge's page fetched ahead for its selection,
    // the opened one's, the lost play, and the vote.
    std::vector<std::string> maps;
    std::string vote;
    for (const Asked& a : asked()) {
        if (!a.target.starts_with("/api/levels")) continue;
        maps.push_back(a.target);
        if (a.target.ends_with("/vote")) vote = a.body;
    }
    EXPECT_EQ(maps,
              (std::vector<std::string>{"/api/levels?ordem=em_alta&pagina=1",
                                        "/api/levels?ordem=em_alta&pagina=1&tipo=desafio",
                                        "/api/levels/MNA4QE", "/api/levels/FRN6YC",
                                        "/api/levels/FRN6YC/play", "/api/levels/FRN6YC/vote"}));
    EXPECT_NE(vote.find("\"estrelas\":4"), std::string::npos) << vote;
}

}  // namespace
}  // namespace dunavrel_client::autoshot
