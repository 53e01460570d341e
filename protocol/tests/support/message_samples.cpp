// One full sample of every server message.
#include "protocol/tests/support/message_samples.hpp"

#include "protocol/tests/support/random_records.hpp"

namespace dunavrel_protocol::testing {

using namespace dunavrel_core;

// Builds a fixed list of named server messages for tests, starting from a lobby that is also used
// by itself. The lobby is filled first and goes whole into the Room message, while the list
// function fills the larger messages field by field and the small ones in place. Two things are
// shared along the list: a set of events that goes into three messages, and one random state that
// runs through the player and entity records. The state starts from a constant on each call, so
// the order of those draws fixes the values.
RoomView sample_room() {
    RoomView room;
    room.code = "K7QZ";
    room.settings.mode = Mode::BattleRoyale;
    room.settings.rules.time_secs = 300;
    room.settings.rules.team_size = 4;
    room.settings.rules.slots = 32;
    room.settings.bots = true;
    room.settings.map.tag = MapChoiceTag::Random;
    MemberView ana;
    // The accented letter takes two bytes in UTF-8, so this name has 10 characters but 11 bytes,
    // and a codec that mixes the two counts shows up.
    ana.name = "Zé da Mina";
    ana.ready = true;
    ana.connected = true;
    ana.slot = 1;
    ana.rank = RankBadge{-40, 12u};
    ana.team = 0;
    ana.looks.skin = "caramelo";
    ana.looks.emotes = {"emote_oi", "emote_gg"};
    ana.looks.race = Race::Anao;
    ana.clan = ClanEmblem{3, 7};
    // The second member sets few fields and leaves the rest at their defaults, so one room covers
    // both a full and a sparse member, and a rank with and without its optional part.
    MemberView bia;
    bia.name = "Bia";
    bia.connected = true;
    bia.rank = RankBadge{900, std::nullopt};
    room.members = {ana, bia};
    room.host = 0;
    room.you = 1;
    return room;
}

std::vector<NamedServerMsg> sample_server_msgs() {
    uint64_t rng = 0x5eed;
    std::vector<GameEvent> events{GameEvent::at(EventKind::BombPlaced, 3, 4),
                                  GameEvent::round_over(OptSlot::some(2))};
    std::vector<NamedServerMsg> out;

    ServerMsg::Welcome welcome;
    welcome.id = 1234567890123ull;
    // Neighbouring key bytes differ (0xA0, 0xA1, 0xA2 and on), so a shifted or reversed key fails
    // a comparison where a constant fill would pass.
    for (size_t i = 0; i < welcome.key.size(); ++i) welcome.key[i] = static_cast<uint8_t>(0xA0 + i);
    welcome.resumed = true;
    welcome.account = std::pair<int64_t, std::string>{-77, "ana"};
    out.push_back({"Welcome", {welcome}});

    out.push_back({"Room", {ServerMsg::Room{sample_room()}}});
    out.push_back({"RoomLeft", {ServerMsg::RoomLeft{}}});
    out.push_back({"Error", {ServerMsg::Error{{ServerErrorKind::QueueCooldown, 0, 90, 0}}}});
    out.push_back({"MatchStart", {ServerMsg::MatchStart{3, "sala 7"}}});
    out.push_back({"FullState", {ServerMsg::FullState{600, 9, events, {1, 2, 3, 250}}}});

    ServerMsg::Update update;
    // Too large for 16 bits: cut to that width it would come back as 4464.
    update.tick = 70000;
    update.extra = 1;
    update.events = events;
    update.phase = MatchPhase::round_over(180, OptSlot::some(1));
    update.round_clock = 5400;
    update.pause = 2;
    update.collapse_next = 300;
    // Bits 0, 1 and 3 are set. The gap at bit 2 tells a mask from a plain count of players.
    update.alive_mask = 0b1011;
    update.cells = {{7, wire_cell(5, 1, 7)}, {200, wire_cell(4, 0, 0)}};
    update.cell_records = {{8, Flame{0b101, 20, 16, 2, 1}}};
    // A braced list is evaluated left to right, so the first player takes its draws before the
    // second, and the entity below goes on from there.
    update.players = {random_player(rng), random_player(rng)};
    update.entities = {random_entity(rng)};
    update.royale_drop = RadarSnapshot{{{1, 4, 5}, {3, 10, 2}}, 6000};
    out.push_back({"Update", {update}});

    out.push_back({"Pong", {ServerMsg::Pong{123456}}});
    out.push_back({"Closing", {ServerMsg::Closing{CloseCode{4}}}});
    out.push_back({"Queue", {ServerMsg::Queue{QueueStatus{{Mode::Classic, Mode::Paint}, 42, 7}}}});
    out.push_back(
        {"MatchFound", {ServerMsg::MatchFound{Mode::Paint, "wss://jogo.example/ws", "t-1"}}});

    ServerMsg::RankedResult ranked;
    ranked.mode = Mode::BattleRoyale;
    ranked.value1 = -12;
    ranked.value2 = 1500;
    ranked.value3 = 3;
    ranked.value4 = 9;
    ranked.flag_kind = 1;
    ranked.amount = 250;
    ranked.flag = true;
    ranked.value5 = 4;
    ranked.value6 = 100000;
    ranked.value7 = 17;
    RankedReport report;
    report.value_1 = -3;
    report.value_2 = 40;
    report.missions = {{1, {MissionKindWireTag::PlayMode, Mode::GoldRush}}};
    report.looks = {{true, 2}};
    report.value_11 = 5;
    ranked.report = report;
    out.push_back({"RankedResult", {ranked}});

    out.push_back({"ServerNote", {ServerMsg::ServerNote{"manutenção às 3h"}}});
    out.push_back({"Invite", {ServerMsg::Invite{"K7QZ", "Ana", Mode::Deathmatch}}});
    out.push_back({"Social", {ServerMsg::Social{{SocialNoteKind::Gift, "Ana", "capivara", 0}}}});
    // The last three values stand where the simulated server puts the base tick, the hash of the
    // new state and the patch. These patch bytes cannot be applied: read as the patch writer lays
    // them out, 9 is the target size, 8 opens a literal of two bytes, and one byte follows.
    out.push_back({"Delta", {ServerMsg::Delta{601, 2, events, 600, 0xDEADBEEF, {9, 8, 7}}}});

    ServerMsg::CampaignState campaign;
    campaign.run.node = "1-2";
    campaign.run.cleared = {"1-1"};
    campaign.run.medals["1-1"] = Medals{true, false, true};
    campaign.run.lives = 4;
    campaign.run.people = 2;
    campaign.node = "1-2";
    campaign.stage.kind = 1;
    campaign.stage.text = "fase";
    campaign.stage.bytes = {1, 2};
    campaign.stage.byte = 7;
    campaign.stage.result = StageResult{2, {}, 1};
    campaign.counter = 33;
    campaign.byte = 2;
    campaign.flag = true;
    // All eight bytes differ, so a wrong byte order or a cut to 32 bits changes the value.
    campaign.catalog_hash = 0x0123456789ABCDEFull;
    out.push_back({"CampaignState", {campaign}});

    out.push_back({"StatusNote", {ServerMsg::StatusNote{"fila cheia", true, false, true}}});
    ServerMsg::MapData map;
    map.key.bytes[0] = 0xFE;
    map.body = "versao = 1\n";
    map.code = "ABCD2345";
    map.name = "Labirinto";
    map.author = "Ana";
    out.push_back({"MapData", {map}});
    out.push_back({"Emote", {ServerMsg::Emote{2, "emote_gg"}}});
    return out;
}

}  // namespace dunavrel_protocol::testing
