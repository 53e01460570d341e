// The scripted room of the client's notices.
#include "tools/online_stand_in/notices_room.hpp"

#include <utility>

#include "core/src/state/new_game.hpp"
#include "protocol/tests/support/sync_scenes.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_stand_in {

namespace {

namespace core = dunavrel_core;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::ServerMsg;

// A classic match of four people, of three minutes, eight seconds into play.
core::GameState classic_match() {
    core::MatchSetup setup;
    setup.players = 4;
    setup.bots = 0;
    setup.rules.time_secs = 180;
    core::GameState game = core::new_game(setup, 42);
    game.phase = core::MatchPhase::playing();
    dunavrel_protocol::testing::step_for(game, 60 * 8);
    return game;
}

}  // namespace

const std::string& notices_room_dropper() {
    static const std::string name = "Zé \"Pavio\" Araújo";
    return name;
}

std::vector<Step> notices_room_script(bool drop_link) {
    GameRoom room{std::string(NOTICES_ROOM_CODE)};
    room.seat("Tavi", 0).seat(notices_room_dropper(), 1).seat("Nia", 2).seat("Brosk", 3);
    room.you("Tavi");
    ServerMsg::Welcome welcome;
    welcome.id = 1;
    welcome.key.fill(7);
    std::vector<Step> steps = {wait_for<ClientMsg::Hello>(),
                               server_message(ServerMsg{welcome}),
                               wait_for<ClientMsg::JoinRoom>(),
                               room.step(),
                               match_started(0),
                               room.playing(true).step()};
    // A classic match keeps no base for deltas on the client, so one full state is all it takes.
    steps.push_back(full_state(classic_match(), 600));
    steps.push_back(room.drop("Nia").step());
    steps.push_back(wait_for<ClientMsg::Emote>());
    steps.push_back(room.drop(notices_room_dropper()).back("Nia").step());
    steps.push_back(wait_for<ClientMsg::Emote>());
    if (drop_link) steps.emplace_back(Step::Kind::Drop);
    return steps;
}

void use_notices_room(Options& options, bool drop_link) {
    options.script = notices_room_script(drop_link);
    options.answer_keep_alives = true;
    if (drop_link) options.max_connections = 1;
}

}  // namespace dunavrel_stand_in
