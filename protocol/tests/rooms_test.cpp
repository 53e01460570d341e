// Rooms, members, the queue, room settings both ways, and the campaign run both ways.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "core/src/state/new_game.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/rooms/campaign_run.hpp"
#include "protocol/src/rooms/room_records.hpp"
#include "protocol/tests/support/bytes.hpp"
#include "protocol/tests/support/message_encoder.hpp"
#include "protocol/tests/support/state_encoder.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

using namespace dunavrel_core;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;
using Kind = DecodeErrorKind;

namespace {

// Runs one decoder over a whole buffer. It does not check that the reader reached the end, so
// bytes left over would go unnoticed; tests that care compare sizes or re-encode.
template <class Decode>
auto decode_all_rooms(const Bytes& wire, Decode decode) {
    WireReader r(wire);
    return decode(r);
}

CampaignRun fresh_run() {
    CampaignRun run;
    run.difficulty = Difficulty::Normal;
    run.node = "inicio";
    run.lives = 3;
    run.people = 1;
    return run;
}

// The layout behind the offsets used in the refusals: 12 bytes of head (difficulty, friendly fire,
// the node text with its length, three empty lists), 48 bytes of kits at offsets 12 to 59, then
// lives, people and five zero bytes, the last being the count of endings. That makes 12 + 48 + 7 =
// 67.
Bytes fresh_run_bytes() {
    Bytes b = bytes({1, 0, 6, 'i', 'n', 'i', 'c', 'i', 'o', 0, 0, 0});
    b.resize(b.size() + 48, 0);
    return concat(b, bytes({3, 1, 0, 0, 0, 0, 0}));
}

// Two encoders must give these hand-written bytes, so a mistake shared by an encoder and the
// decoder cannot hide behind a round trip.
TEST(WireCampaignRun, AFreshRunIsSixtySevenBytes) {
    const Bytes wire = fresh_run_bytes();
    ASSERT_EQ(wire.size(), 67u);
    EXPECT_EQ(bytes_of(fresh_run(), encode_campaign_run), wire);
    EXPECT_EQ(bytes_of(fresh_run(), encode_run), wire);
    const auto got = decode_all_rooms(wire, decode_campaign_run);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, fresh_run());
}

TEST(WireCampaignRun, SetsAndMapsReadEntryByEntry) {
    // medals: "a" twice, the second triple kept; cleared: "a" twice; endings 1 then 0.
    Bytes wire = bytes({2, 1, 3, 'f', 'i', 'm', 2, 1, 'a', 1, 'a', 0});
    // A repeated key is accepted rather than refused: the triple 1, 0, 1 is read for "a" first,
    // then 0, 1, 0 replaces it, leaving one entry.
    wire = concat(wire, bytes({2, 1, 'a', 1, 0, 1, 1, 'a', 0, 1, 0}));
    wire.resize(wire.size() + 48, 1);
    // Nine bytes of 0xFF carry 63 bits and the closing 0x01 adds the 64th, so the tick count is
    // the largest 64-bit value in the longest varint it can need.
    wire =
        concat(wire, bytes({0,    4,    1,    1, 'k', 9,   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF, 0xFF, 0x01, 1, 1,   'k', 1,    'v',  0,    2,    1,    0}));
    const auto got = decode_all_rooms(wire, decode_campaign_run);
    ASSERT_TRUE(got.has_value()) << got.error().offset;
    EXPECT_EQ(got->difficulty, Difficulty::Hard);
    EXPECT_TRUE(got->friendly_fire);
    EXPECT_EQ(got->cleared, (std::set<std::string>{"a"}));
    EXPECT_EQ(got->medals.size(), 1u);
    EXPECT_EQ(got->medals.at("a"), (Medals{false, true, false}));
    EXPECT_EQ(got->kits[3].boots, 1);
    EXPECT_EQ(got->ticks_played, UINT64_MAX);
    EXPECT_EQ(got->last_branch.at("k"), "v");
    EXPECT_EQ(got->endings, (std::set<Ending>{Ending::Ouro, Ending::Verdadeiro}));

    // Written back in key order, each key once.
    const Bytes back = bytes_of(*got, encode_campaign_run);
    // The bytes cannot be compared with `wire`, because the duplicates are gone and the endings
    // are now sorted. Decoding them again must give the same run instead.
    const auto again = decode_all_rooms(back, decode_campaign_run);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *got);
    EXPECT_EQ(bytes_of(*got, encode_run), back);
}

TEST(WireCampaignRun, Refusals) {
    const Bytes run = fresh_run_bytes();
    // Works on a copy, so `run` stays valid for the next case.
    auto patched = [&](size_t at, uint8_t v) {
        Bytes w = run;
        w[at] = v;
        return w;
    };
    // The last byte is the count of endings. Raising it to 1 and appending a 2 puts the bad value
    // at offset 67, just past the original 67 bytes.
    Bytes ending2 = run;
    ending2.back() = 1;
    ending2.push_back(2);
    struct Case {
        const char* name;
        Bytes wire;
        DecodeError error;
    };
    // A refused value is reported at its own offset, and a cut at the length of the input. Offset
    // 59 is the last byte of the kits, and the cut at 30 falls among them.
    const Case cases[] = {
        {"difficulty 3", patched(0, 3), {Kind::InvalidValue, 0}},
        {"friendly fire 2", patched(1, 2), {Kind::BadBool, 1}},
        {"a kit flag 2 in the fourth kit", patched(59, 2), {Kind::BadBool, 59}},
        {"ending 2", ending2, {Kind::InvalidValue, 67}},
        {"cut inside the kits", Bytes(run.begin(), run.begin() + 30), {Kind::EndOfInput, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = decode_all_rooms(c.wire, decode_campaign_run);
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), c.error);
    }
}

TEST(WireRooms, SmallRecordsHaveTheirBytes) {
    MapChoice random;
    random.tag = MapChoiceTag::Random;
    MapChoice alagada;
    alagada.builtin = ArenaIndex::Alagada;
    // A random choice is its tag alone, while a built-in arena adds its index after tag 0.
    EXPECT_EQ(bytes_of(random, encode_map_choice), bytes({1}));
    EXPECT_EQ(bytes_of(alagada, encode_map_choice), bytes({0, 8}));
    EXPECT_EQ(decode_all_rooms(bytes({0, 8}), decode_map_choice), alagada);
    EXPECT_EQ(bytes_of(Looks{}, encode_looks), Bytes(7, 0));
    EXPECT_EQ(decode_all_rooms(Bytes(7, 0), decode_looks), Looks{});

    Rules rules;
    rules.time_secs = 300;
    const Bytes wire = bytes_of(rules, encode_rules);
    // 300 takes two varint bytes: its low seven bits are 44, sent as 172 with the continuation
    // bit, and 300 shifted right by seven leaves 2.
    EXPECT_EQ(wire[1], 172);
    EXPECT_EQ(wire[2], 2);
    EXPECT_EQ(decode_all_rooms(wire, decode_rules), rules);
}

TEST(WireRooms, Refusals) {
    Rules rules;
    const Bytes rules_wire = bytes_of(rules, encode_rules);
    // The varint FF FF 04 is 127 + 127 * 128 + 4 * 16384 = 81,919, past the 65,535 that sixteen
    // bits hold. It starts at offset 1, so the refusal at offset 3 names its last byte.
    Bytes time4 = rules_wire;
    time4[1] = 0xFF;
    time4.insert(time4.begin() + 2, {0xFF, 0x04});
    struct Case {
        const char* name;
        Bytes wire;
        std::function<std::optional<DecodeError>(WireReader&)> decode;
        DecodeError error;
    };
    // The decoders return different result types; reducing them to an optional error lets one
    // table hold them all. A decode that succeeds gives nullopt, which fails the comparison with
    // the expected error.
    auto error_of = [](auto got) -> std::optional<DecodeError> {
        if (got) return std::nullopt;
        return got.error();
    };
    const auto map = [&](WireReader& r) { return error_of(decode_map_choice(r)); };
    const auto looks = [&](WireReader& r) { return error_of(decode_looks(r)); };
    const auto settings = [&](WireReader& r) { return error_of(decode_room_settings(r)); };
    const auto queue = [&](WireReader& r) { return error_of(decode_queue_status(r)); };
    const auto rules_of = [&](WireReader& r) { return error_of(decode_rules(r)); };
    // The values are the first ones refused where a neighbour is known to pass: arena 8 decodes
    // above and 9 does not. In the queue case the option tag and the mode count come first, so the
    // bad mode is at offset 2.
    const Case cases[] = {
        {"map choice 3", bytes({3}), map, {Kind::InvalidValue, 0}},
        {"arena 9", bytes({0, 9}), map, {Kind::InvalidValue, 1}},
        {"race 4", bytes({0, 0, 0, 0, 0, 0, 4}), looks, {Kind::InvalidValue, 6}},
        {"skin tag 2", bytes({2}), looks, {Kind::BadOption, 0}},
        {"mode 6", bytes({6}), settings, {Kind::InvalidValue, 0}},
        {"time FF FF 04", time4, rules_of, {Kind::BadVarint, 3}},
        {"a queued mode 6", bytes({1, 1, 6, 0, 0}), queue, {Kind::InvalidValue, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WireReader r(c.wire);
        EXPECT_EQ(c.decode(r), c.error);
    }
}

TEST(WireRooms, ARoomDecodesToItselfAndTheClientSendsItsSettings) {
    RoomView room;
    room.code = "K7QZ";
    room.settings.mode = Mode::Campaign;
    room.settings.rules.time_secs = 300;
    room.settings.rules.bot_level = BotLevel::Hard;
    room.settings.map.tag = MapChoiceTag::Custom;
    // Byte 15 is the one set in the id, so a read that stopped short of it would fail the
    // comparison.
    room.settings.map.custom.bytes[15] = 9;
    room.settings.campaign = fresh_run();
    room.status = RoomStatus::Playing;
    MemberView ana;
    ana.name = "Ana";
    ana.ready = true;
    ana.slot = 1;
    ana.rank = RankBadge{-40, std::nullopt};
    ana.looks.skin = "capacete_azul";
    ana.looks.emotes = {"oi", "gg"};
    ana.looks.race = Race::Anao;
    ana.clan = ClanEmblem{3, 7};
    // A filled member followed by a default one covers the optional fields both present and
    // absent, and shows that nothing carries over from the first to the second.
    room.members = {ana, MemberView{}};
    room.host = 1;
    room.you = 5;  // not checked against the members
    const Bytes wire = bytes_of(room, encode_room_view);
    const auto got = decode_all_rooms(wire, decode_room_view);
    ASSERT_TRUE(got.has_value()) << got.error().offset;
    EXPECT_EQ(*got, room);
    // Every shorter prefix, the empty one included, must fail at exactly its own length. A cut
    // room is therefore never taken for a complete one, nor reported as a bad value.
    for (size_t n = 0; n < wire.size(); ++n) {
        const auto cut = decode_all_rooms(Bytes(wire.begin(), wire.begin() + n), decode_room_view);
        ASSERT_FALSE(cut.has_value());
        ASSERT_EQ(cut.error(), (DecodeError{Kind::EndOfInput, n}));
    }

    // What the client sends is what a server reads as the room's settings.
    const Bytes sent = bytes_of(room.settings, encode_room_settings);
    const auto read = decode_all_rooms(sent, decode_room_settings);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, room.settings);
    RoomSettings no_run = room.settings;
    no_run.campaign.reset();
    EXPECT_EQ(bytes_of(no_run, encode_room_settings).back(), 0) << "tag 0 ends the record";

    const QueueStatus q{{Mode::Classic, Mode::BattleRoyale}, 75, 12};
    const auto queued = decode_all_rooms(
        bytes_of(std::optional<QueueStatus>(q), encode_queue_status), decode_queue_status);
    // There are two layers to check before the double dereference: the decode can fail, and a
    // successful one can still hold no queue status.
    ASSERT_TRUE(queued.has_value() && queued->has_value());
    EXPECT_EQ(**queued, q);
}

TEST(WireRooms, ARoomCarriesTheRulesOfAMatchAsCreated) {
    // A one-minute battle royale of one player and three bots, its rules as the match keeps
    // them, sent as the room's settings in a room message.
    MatchSetup setup;
    // `players` counts the bots too, so 4 with 3 bots leaves one person.
    setup.mode = Mode::BattleRoyale;
    setup.players = 4;
    setup.bots = 3;
    setup.rules.time_secs = 60;
    setup.rules.wins_to_match = 255;
    setup.rules.respawn_secs = 3;
    setup.rules.slots = 4;
    setup.rules.team_size = 1;
    RoomView room;
    room.code = "ROYAL";
    room.settings.mode = setup.mode;
    // The rules are taken from the created match and not from `setup`, so whatever new_game does
    // to them must also survive the wire.
    room.settings.rules = new_game(setup, 5).rules;
    for (const char* name : {"ana", "bia", "caio", "davi"}) {
        MemberView m;
        m.name = name;
        m.ready = true;
        m.connected = true;
        // The size is read before the push, which gives the four members slots 0 to 3.
        m.slot = static_cast<uint8_t>(room.members.size());
        room.members.push_back(m);
    }
    const auto got = decode_server_msg(server_frame(ServerMsg{ServerMsg::Room{room}}));
    ASSERT_TRUE(got.has_value()) << decode_error_text(got.error().kind) << " at "
                                 << got.error().offset;
    // get_if gives null when the frame decoded to another kind of message, so the check has to
    // come before the room is read.
    const auto* read = std::get_if<ServerMsg::Room>(&got->value);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->room, room);
}

}  // namespace
