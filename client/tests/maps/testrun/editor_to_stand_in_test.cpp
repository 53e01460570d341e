// The whole program, windowless, from the editor to the community: a challenge painted and set
// in the editor, won in its test run by a player holding a key, its tape proved and written to
// the record folder, and the map published to the stand-in's API on 127.0.0.1 with that tape,
// which the stand-in hands back with the map's detail. Every wait is bounded, and the program's
// frames go on while it waits.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "client/src/maps/community/community.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/testrun/testrun.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/api_stand_in.hpp"
#include "client/tests/support/known_maps.hpp"
#include "client/tests/support/program_app.hpp"
#include "client/tests/support/signed_in_window.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/match/challenge_check.hpp"
#include "core/src/state/level_state.hpp"
#include "tools/online_stand_in/api/api_stand_in.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::testrun {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace fs = std::filesystem;
using common::AppState;
using dunavrel_client::testing::ProgramApp;
using dunavrel_client::testing::slurp;
using nlohmann::json;

// The escape objective's place among the challenge objectives.
constexpr uint8_t OBJECTIVE_ESCAPE = 7;

const editor::EditorDocument* open_document(engine::World& world) {
    const auto& doc = world.resource<editor::Editor>().doc;
    return doc ? &*doc : nullptr;
}

bool level_won(engine::World& world) {
    const auto* match = world.get_resource<session::Match>();
    if (match == nullptr) return false;
    const auto* level = std::get_if<core::LevelState>(&match->game.mode_state);
    return level != nullptr && level->outcome == core::LevelOutcome::Won;
}

// The document's problems, one a line, for a failure's message.
std::string problem_lines(const editor::EditorDocument& doc) {
    std::string out;
    for (const core::MapIssue& issue : doc.problems) out += "\n  " + issue.message;
    return out;
}

void run_command(engine::World& world, community::CommunityCommand command) {
    community::CommunityAction action;
    action.tag = command;
    community::community_action(world, action);
}

TEST(EditorToStandIn, APaintedChallengeWonInItsTestRunIsPublishedWithItsTape) {
    const dunavrel_client::testing::TlsApiStandIn server;
    // The record folder does not exist yet: the program makes it for the tape.
    const dunavrel_client::testing::TempDir scratch;
    const fs::path tapes = scratch.path() / "gravacoes";
    ProgramApp program({{"KOVARN_RECORD", tapes.string()}});
    engine::World& world = program.world();
    program.frame();
    dunavrel_client::testing::sign_in_to_stand_in(world, server.stand_in, *server.api);

    // The Maps shortcut, a new challenge on Create, its exit painted two cells right of start 1
    // and its objective made the escape.
    menu::enter_editor(world);
    program.frame();
    ASSERT_EQ(program.state(), AppState::Editor);
    world.resource_mut<editor::Editor>()->new_kind = 1;
    editor::run_editor_action_command(world,
                                      editor::EditorAction::of(editor::ActionCode::CreateMap));
    ASSERT_NE(open_document(world), nullptr);
    ASSERT_EQ(open_document(world)->map.kind, core::CustomMapKind::Desafio);
    world.resource_mut<editor::Editor>()->doc->name = "Fuga Curta";
    // No crates, so that every start has its way out.
    editor::run_editor_action_command(
        world, editor::EditorAction::with_step(editor::ActionCode::AdjustCrates, -100));
    editor::run_editor_action_command(world, editor::EditorAction::set_brush(U'X'));
    {
        editor::EditorDocument& doc = *world.resource_mut<editor::Editor>()->doc;
        ASSERT_TRUE(editor::apply_editor_tool_at(doc, {3, 1}, false));
        editor::finish_editor_stroke(doc);
    }
    editor::apply_challenge_action(
        world, editor::ChallengeAction{editor::ChallengeTag::SetObjective, OBJECTIVE_ESCAPE});
    program.frames(30);  // the checks refresh after the last change
    ASSERT_EQ(open_document(world)->error_count, 0u) << problem_lines(*open_document(world));
    EXPECT_EQ(open_document(world)->tape_state, 0);

    // The test page's play chip: one player, normal, recorded.
    editor::apply_editor_action(world, editor::EditorAction::of(editor::ActionCode::OpenTestRun));
    run_command(world, community::CommunityCommand::StartTestRun);
    program.frame();
    ASSERT_EQ(program.state(), AppState::InMatch);
    const auto* run = world.get_resource<TestRun>();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(std::get<ChallengeRun>(run->run).recording);
    const core::MapId map = std::get<ChallengeRun>(run->run).map;

    // Right, held until the exit is reached.
    program.key(engine::input::KeyCode::KeyD, true);
    ASSERT_TRUE(program.frames_until([&] { return level_won(world); }, 1200))
        << "holding right reaches the exit";
    program.key(engine::input::KeyCode::KeyD, false);
    ASSERT_TRUE(program.frames_until([&] { return !open_document(world)->tape.empty(); }))
        << "the tape is proved and reaches the document";
    EXPECT_EQ(std::get<ChallengeRun>(world.resource<TestRun>().run).verification, VERIFY_PASSED);
    const std::string tape = open_document(world)->tape;

    // The record folder holds the same tape, and it replays to the win.
    const fs::path file = tapes / victory_tape_file_name(map);
    EXPECT_EQ(slurp(file), tape);
    const auto compiled = editor::compile_map_for_play(open_document(world)->map);
    ASSERT_TRUE(compiled.has_value());
    ASSERT_EQ(compiled->map.id, map);
    const auto maps = dunavrel_client::testing::map_table({compiled->map});
    EXPECT_EQ(core::check_challenge(core::program_campaign(), *maps, map, slurp(file), {}),
              std::nullopt);

    // Back in the editor the tape fits the map, and the publish page sends both.
    back_to_editor(world);
    program.frame();
    ASSERT_EQ(program.state(), AppState::Editor);
    ASSERT_NE(open_document(world), nullptr);
    EXPECT_EQ(open_document(world)->tape_state, 1);
    run_command(world, community::CommunityCommand::OpenPublish);
    ASSERT_TRUE(std::holds_alternative<community::PublishDialog>(
        world.resource<community::EditorSide>().dialog(world)));
    run_command(world, community::CommunityCommand::Publish);
    ASSERT_TRUE(program.frames_until([&] { return !open_document(world)->code.empty(); }))
        << "the publication is answered";
    const std::string code = open_document(world)->code;

    // The stand-in holds the map and its tape, and hands both back with the detail.
    const dunavrel_stand_in::api::Reply detail = server.api->answer(dunavrel_stand_in::api::Call{
        "GET",
        "/api/levels/" + code,
        {{"Host", "127.0.0.1"}, {"Authorization", "Bearer " + server.api->token_of(0)}},
        {}});
    ASSERT_EQ(detail.status, 200);
    const json d = json::parse(detail.body);
    EXPECT_EQ(d["nome"], "Fuga Curta");
    EXPECT_EQ(d["tipo"], "desafio");
    EXPECT_EQ(d["corpo"], core::write_custom_map(open_document(world)->map));
    EXPECT_EQ(d["fita"], tape);
    EXPECT_TRUE(d["sou_autor"].get<bool>());

    // The draft keeps the code and the tape.
    const auto drafts =
        editor::read_editor_drafts(slurp(program.home() / "dunavrel" / "editor.json"));
    ASSERT_TRUE(drafts);
    ASSERT_EQ(drafts->size(), 1u);
    EXPECT_EQ(drafts->front().code, code);
    EXPECT_EQ(drafts->front().tape, tape);
}

}  // namespace
}  // namespace dunavrel_client::testrun
