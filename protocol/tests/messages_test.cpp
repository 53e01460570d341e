// Server frames decoded byte for byte, their zero forms and prefixes, and client frames encoded
// byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/names/names.hpp"
#include "protocol/src/rooms/campaign_run.hpp"
#include "protocol/tests/support/bytes.hpp"
#include "protocol/tests/support/message_encoder.hpp"
#include "protocol/tests/support/message_samples.hpp"

using namespace dunavrel_core;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;
using Kind = DecodeErrorKind;

namespace {

// The decoded message is compared whole with `want`, so a row also fixes the fields its kind does
// not use.
struct DecodeCase {
    std::string name;
    Bytes frame;
    ServerMsg want;
};

TEST(ServerMessages, FramesOfTheTableDecode) {
    // Index 3 is Error and 0x11 is Banned. Nine bytes of 0xFF give 63 one bits, seven from each,
    // and the final 0x01 sets bit 63, so the varint is exactly UINT64_MAX.
    Bytes banned = bytes({0x03, 0x11});
    for (int i = 0; i < 9; ++i) banned.push_back(0xFF);
    banned.push_back(0x01);
    // In order: index 0, the number 5, sixteen raw key bytes with no length before them, a true
    // flag, a present tag, the zigzag account number and the name with its length. Zigzag 3 is -2.
    Bytes welcome = bytes({0x00, 0x05});
    for (int i = 0; i < 16; ++i) welcome.push_back(static_cast<uint8_t>(i));
    welcome = concat(welcome, bytes({0x01, 0x01, 0x03, 0x01, 'a'}));
    ServerMsg::Welcome want_welcome{5, {}, true, std::pair<int64_t, std::string>{-2, "a"}};
    for (size_t i = 0; i < 16; ++i) want_welcome.key[i] = static_cast<uint8_t>(i);

    // Varints carry seven bits a byte, lowest first: 0xAC 0x02 is 44 + 2 * 128 = 300, and 0xC0
    // 0xC4 0x07 is 64 + 68 * 128 + 7 * 16384 = 123456. An error row fills just the number its kind
    // carries and leaves the others 0. The last row shows that bytes behind a complete message are
    // ignored, not refused.
    const std::vector<DecodeCase> cases = {
        {"RoomLeft", bytes({0x02}), {ServerMsg::RoomLeft{}}},
        {"VersionMismatch 65535",
         bytes({0x03, 0x00, 0xFF, 0xFF, 0x03}),
         {ServerMsg::Error{{ServerErrorKind::VersionMismatch, 65535, 0, 0}}}},
        {"Banned with a 64-bit until",
         banned,
         {ServerMsg::Error{{ServerErrorKind::Banned, 0, 0, UINT64_MAX}}}},
        {"QueueCooldown 300",
         bytes({0x03, 0x10, 0xAC, 0x02}),
         {ServerMsg::Error{{ServerErrorKind::QueueCooldown, 0, 300, 0}}}},
        {"Pong 123456", bytes({0x07, 0xC0, 0xC4, 0x07}), {ServerMsg::Pong{123456}}},
        {"Social Coins 5",
         bytes({0x0E, 0x03, 0x05}),
         {ServerMsg::Social{{SocialNoteKind::Coins, {}, {}, 5}}}},
        {"MatchFound classic, no server, empty ticket",
         bytes({0x0A, 0x00, 0x00, 0x00}),
         {ServerMsg::MatchFound{Mode::Classic, std::nullopt, ""}}},
        {"Emote of player 2", bytes({0x13, 0x02, 0x01, 0x41}), {ServerMsg::Emote{2, "A"}}},
        {"Closing 5", bytes({0x08, 0x05}), {ServerMsg::Closing{CloseCode{5}}}},
        {"Welcome with an account", welcome, {want_welcome}},
        {"stray bytes after a message", bytes({0x07, 0x05, 0xFF, 0xFF}), {ServerMsg::Pong{5}}},
    };
    for (const DecodeCase& c : cases) {
        const auto got = decode_server_msg(c.frame);
        // The message after the assertion is evaluated on failure alone, so error() is not called
        // on a result that holds a value. Stopping here also keeps the next line from reading a
        // value that is absent.
        ASSERT_TRUE(got.has_value()) << c.name << " at " << got.error().offset;
        EXPECT_EQ(*got, c.want) << c.name;
    }
}

// The offset in `want` counts from the start of the frame, index byte included, and points at the
// byte that could not be accepted.
struct RefusalCase {
    std::string name;
    Bytes frame;
    DecodeError want;
};

TEST(ServerMessages, RefusalsNameTheirErrorAndOffset) {
    // Index and number take offsets 0 and 1, and the resize adds the sixteen key bytes at 2 to 17.
    // The flag then sits at 18 and the account tag at 19, the offset the table expects.
    Bytes bad_account = bytes({0x00, 0x00});
    bad_account.resize(18, 0);
    bad_account = concat(bad_account, bytes({0x00, 0x02}));
    // A varint too large for its type is blamed on the byte that overflows it. In 0xFF 0xFF 0x04
    // the third byte stands for 4 * 16384 = 65536, one past a u16, so the offset is 4. Bad text is
    // reported at its first malformed sequence: 0xC3 opens a two-byte character that 0x28 cannot
    // continue.
    const std::vector<RefusalCase> cases = {
        {"empty frame", {}, {Kind::EndOfInput, 0}},
        {"index 20", bytes({0x14}), {Kind::InvalidValue, 0}},
        {"index past a u32", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x10}), {Kind::BadVarint, 4}},
        {"VersionMismatch past a u16", bytes({0x03, 0x00, 0xFF, 0xFF, 0x04}), {Kind::BadVarint, 4}},
        {"ServerError 27", bytes({0x03, 0x1B}), {Kind::InvalidValue, 1}},
        {"SocialNote 4", bytes({0x0E, 0x04}), {Kind::InvalidValue, 1}},
        {"CloseCode 6", bytes({0x08, 0x06}), {Kind::InvalidValue, 1}},
        {"MatchFound mode 6", bytes({0x0A, 0x06}), {Kind::InvalidValue, 1}},
        {"Welcome account tag 2", bad_account, {Kind::BadOption, 19}},
        {"StatusNote flag 2", bytes({0x11, 0x00, 0x01, 0x02}), {Kind::BadBool, 3}},
        {"RankedResult flag kind 2",
         bytes({0x0B, 0, 0, 0, 0, 0, 0x01, 0x02}),
         {Kind::InvalidValue, 7}},
        {"Emote text of bad UTF-8", bytes({0x13, 0x00, 0x02, 0xC3, 0x28}), {Kind::BadUtf8, 3}},
    };
    for (const RefusalCase& c : cases) {
        const auto got = decode_server_msg(c.frame);
        ASSERT_FALSE(got.has_value()) << c.name;
        EXPECT_EQ(got.error(), c.want) << c.name;
    }
}

// The bytes a zero run takes: every count 0 and every index 0.
size_t zero_run_size() {
    // The buffer only has to be longer than a zero run; the size returned is what the reader
    // consumed, not what it was given.
    const Bytes zeros(200, 0);
    WireReader r(zeros);
    // This is an EXPECT because a fatal gtest assertion cannot be used in a function that returns
    // a value. On failure the function still returns the position reached.
    EXPECT_TRUE(decode_campaign_run(r).has_value());
    return r.position();
}

TEST(ServerMessages, ZeroFormsHaveTheirSizes) {
    // Variant index, then the size of the frame of zeros (index byte included).
    const std::vector<std::pair<uint8_t, size_t>> sizes = {
        {0, 20}, {1, 25},  {2, 1},   {3, 3},  {4, 3},
        {5, 5},  {6, 15},  {7, 2},   {8, 2},  {9, 2},
        {10, 4}, {11, 13}, {12, 2},  {13, 4}, {14, 3},
        {15, 7}, {17, 5},  {18, 21}, {19, 3}, {16, 7 + zero_run_size()},
    };
    // A new server message changes the count, and the test fails until the table has a row for it.
    ASSERT_EQ(sizes.size(), WIRE_SERVER_MSGS);
    for (const auto& [index, size] : sizes) {
        // The indexes here are all below 128, so each takes a single varint byte and one
        // assignment is enough to choose the message.
        Bytes frame(size, 0);
        frame[0] = index;
        const auto got = decode_server_msg(frame);
        ASSERT_TRUE(got.has_value()) << int{index};
        EXPECT_EQ(got->value.index(), index);
        // Decoding alone would not catch a size that is too large, since extra bytes are ignored.
        // Encoding the result again must give the same number of zeros; the cut below catches a
        // size that is too small.
        EXPECT_EQ(server_frame(*got), frame) << int{index};
        // A one-byte frame cut short is the empty frame, which the refusal cases already cover.
        if (size > 1) {
            const auto cut = decode_server_msg(Bytes(frame.begin(), frame.end() - 1));
            ASSERT_FALSE(cut.has_value()) << int{index};
            EXPECT_EQ(cut.error(), (DecodeError{Kind::EndOfInput, size - 1})) << int{index};
        }
    }
}

TEST(ServerMessages, EveryVariantDecodesToItselfAndEveryPrefixEndsTheInput) {
    const auto samples = sample_server_msgs();
    ASSERT_EQ(samples.size(), WIRE_SERVER_MSGS);
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto& [name, msg] = samples[i];
        // The samples must stand in the order of the variant, so that sample i has wire index i
        // and none is missing or repeated.
        ASSERT_EQ(msg.value.index(), i) << name;
        const Bytes frame = server_frame(msg);
        const auto got = decode_server_msg(frame);
        ASSERT_TRUE(got.has_value()) << name << " at " << got.error().offset;
        EXPECT_EQ(*got, msg) << name;
        // A cut may fall inside a varint, a text or a list. Wherever it falls, the error must be
        // EndOfInput at offset n, the place where the bytes ran out and not the start of the
        // unfinished value.
        for (size_t n = 0; n < frame.size(); ++n) {
            const auto cut = decode_server_msg(Bytes(frame.begin(), frame.begin() + n));
            ASSERT_FALSE(cut.has_value()) << name << " cut at " << n;
            // Fatal, so that a broken decoder stops at the first bad cut and does not print a
            // failure for each remaining prefix.
            ASSERT_EQ(cut.error(), (DecodeError{Kind::EndOfInput, n})) << name << " cut at " << n;
        }
    }
}

// Copy assignment goes through a temporary copy; over a message of any kind, or over itself, it
// leaves a message equal to its source.
TEST(ServerMessages, ACopyAssignedOverAnyMessageOrItselfIsTheSource) {
    const auto samples = sample_server_msgs();
    for (const auto& [from_name, from] : samples) {
        for (const auto& [to_name, to] : samples) {
            // A fresh target for each pair, so the assignment replaces a message of kind `to` and
            // not the result of the previous turn.
            ServerMsg target = to;
            const ServerMsg& source = from;
            target = source;
            EXPECT_EQ(target, from) << from_name << " over " << to_name;
        }
        ServerMsg self = from;
        // Source and target are one object here. An assignment that destroyed the old value before
        // reading the source would lose the message, and the comparison with the untouched `from`
        // would show it.
        const ServerMsg& alias = self;
        self = alias;
        EXPECT_EQ(self, from) << from_name << " over itself";
    }
}

TEST(ServerMessages, CampaignStagesAndResultsCarryTheirFields) {
    // The run comes before the stage in the frame and is zero throughout, so its size tells where
    // the stage bytes begin.
    const size_t run = zero_run_size();
    struct StageCase {
        std::string name;
        Bytes stage;  // the stage's bytes
        CampaignStage want;
    };
    // The first byte of a stage is its kind, and only the fields of that kind follow; the others
    // keep their defaults. The first row of kind 1 reads: text of length 1 "x", a list of two
    // values 9 and 8, the number 4, then result kind 1 with the text "y". Result kind 2 carries a
    // number in place of the text.
    const std::vector<StageCase> cases = {
        {"0", bytes({0}), {}},
        {"1 with result 1",
         bytes({1, 1, 'x', 2, 9, 8, 4, 1, 1, 'y'}),
         {1, "x", {9, 8}, 4, {1, "y", 0}, 0, false}},
        {"1 with result 2", bytes({1, 0, 0, 0, 2, 1}), {1, "", {}, 0, {2, "", 1}, 0, false}},
        {"2", bytes({2, 1}), {2, "", {}, 0, {}, 1, false}},
        {"3", bytes({3, 1, 'z'}), {3, "z", {}, 0, {}, 0, false}},
        {"4", bytes({4, 1, 'z', 1}), {4, "z", {}, 0, {}, 0, true}},
    };
    for (const StageCase& c : cases) {
        // One index byte and the zero run; 16 is the index of CampaignState.
        Bytes frame(1 + run, 0);
        frame[0] = 16;
        frame.push_back(0);  // node
        frame = concat(frame, c.stage);
        // The four fields behind the stage, all zero. Without them a good stage would still end in
        // EndOfInput.
        frame = concat(frame, bytes({0, 0, 0, 0}));
        const auto got = decode_server_msg(frame);
        ASSERT_TRUE(got.has_value()) << c.name << " at " << got.error().offset;
        EXPECT_EQ(std::get<ServerMsg::CampaignState>(got->value).stage, c.want) << c.name;
    }
    // An unknown stage kind, a value out of range in stage 2 and an unknown result kind. The
    // frames stop right there, because decoding must not get any further.
    for (const Bytes& bad : {bytes({5}), bytes({2, 2}), bytes({1, 0, 0, 0, 3})}) {
        Bytes frame(1 + run, 0);
        frame[0] = 16;
        frame.push_back(0);
        frame = concat(frame, bad);
        const auto got = decode_server_msg(frame);
        ASSERT_FALSE(got.has_value());
        // The kind has to be checked: a decoder that let the bad value through could still fail,
        // but for the missing rest of the frame.
        EXPECT_EQ(got.error().kind, Kind::InvalidValue);
    }
}

struct EncodeCase {
    std::string name;
    ClientMsg msg;
    Bytes want;
};

// Every name a server sends is held to the names' rule and every text it sends for the screen
// is cut, whatever their length: a frame of each kind with a 200 KB text, and the crafted invite
// of a 200,000-byte inviter's name with direction marks and another script in it.
TEST(ServerMessages, NamesAndTextsFromTheServerAreHeldToTheirBounds) {
    // A line break, an escape sequence and a bell stand near the front, so the result shows both
    // the cleaning and the cut.
    const std::string huge = "Lobo\n\x1b]0;title\x07" + std::string(200'000, 'x');
    // The names' rule turns the line break into a space and drops the escape, the bracket, the
    // semicolon and the bell. "Lobo 0title" is 11 characters, and five of the x's fill it up to
    // 16.
    const std::string held = "Lobo 0titlexxxxx";
    // Taken from the function itself: the rows check that the decoder applies it to each field,
    // and the next line fixes its length.
    const std::string cut = bounded_server_text(huge);
    ASSERT_EQ(cut.size(), SERVER_TEXT_MAX);
    // `sent` goes through the test encoder with its text at full length; `want` is what the
    // decoder must make of it.
    struct Case {
        const char* name;
        ServerMsg sent;
        ServerMsg want;
    };
    // One text of the frame 200 KB at a time: a frame holds no more than 256 KiB.
    const auto room_of = [](std::string code, std::string name) {
        MemberView member;
        member.name = std::move(name);
        RoomView room;
        room.code = std::move(code);
        room.members = {member};
        return ServerMsg{ServerMsg::Room{room}};
    };
    const auto map_of = [](std::string name, std::string code, std::string author) {
        ServerMsg::MapData map;
        map.name = std::move(name);
        map.code = std::move(code);
        map.author = std::move(author);
        return ServerMsg{map};
    };
    const auto welcome_of = [](std::string nick) {
        ServerMsg::Welcome welcome;
        welcome.account.emplace(7, std::move(nick));
        return ServerMsg{welcome};
    };
    const auto social = [](SocialNoteKind kind, std::string nick, std::string skin) {
        return ServerMsg{ServerMsg::Social{{kind, std::move(nick), std::move(skin), 0}}};
    };
    // Names of people, such as an inviter, a friend, a giver, a room member, a map's author or the
    // account, come out as `held`. Codes, notes, items, map names and emotes come out as `cut`.
    // The short texts beside the long one must come through unchanged.
    const std::vector<Case> cases = {
        {"an inviter's name",
         {ServerMsg::Invite{"ABCD", huge, Mode::Paint}},
         {ServerMsg::Invite{"ABCD", held, Mode::Paint}}},
        {"an invitation's code",
         {ServerMsg::Invite{huge, "Ana", Mode::Paint}},
         {ServerMsg::Invite{cut, "Ana", Mode::Paint}}},
        {"a friend request", social(SocialNoteKind::Request, huge, ""),
         social(SocialNoteKind::Request, held, "")},
        {"an accepted request", social(SocialNoteKind::Accepted, huge, ""),
         social(SocialNoteKind::Accepted, held, "")},
        {"a giver's name", social(SocialNoteKind::Gift, huge, "hat"),
         social(SocialNoteKind::Gift, held, "hat")},
        {"a gift's item", social(SocialNoteKind::Gift, "Ana", huge),
         social(SocialNoteKind::Gift, "Ana", cut)},
        {"a member's name", room_of("ABCD", huge), room_of("ABCD", held)},
        {"a room's code", room_of(huge, "Ana"), room_of(cut, "Ana")},
        {"the server's note", {ServerMsg::ServerNote{huge}}, {ServerMsg::ServerNote{cut}}},
        {"a status note",
         {ServerMsg::StatusNote{huge, true, false, true}},
         {ServerMsg::StatusNote{cut, true, false, true}}},
        {"a map's name", map_of(huge, "KR7PZD", "Ana"), map_of(cut, "KR7PZD", "Ana")},
        {"a map's code", map_of("Mina", huge, "Ana"), map_of("Mina", cut, "Ana")},
        {"a map's author", map_of("Mina", "KR7PZD", huge), map_of("Mina", "KR7PZD", held)},
        {"the account's name", welcome_of(huge), welcome_of(held)},
        {"an emote", {ServerMsg::Emote{1, huge}}, {ServerMsg::Emote{1, cut}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = decode_server_msg(server_frame(c.sent));
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.want);
    }
    // Nothing of a name made of foreign characters is left; a short clean one passes as it is.
    const auto bare = decode_server_msg(server_frame({ServerMsg::Invite{"ABCD", "\x01\x02", {}}}));
    // A name with nothing left in it does not refuse the frame; the invite arrives with an empty
    // name.
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(std::get<ServerMsg::Invite>(bare->value).from, "");
    const auto clean = decode_server_msg(server_frame({ServerMsg::Invite{"ABCD", "Zé 2", {}}}));
    ASSERT_TRUE(clean.has_value());
    EXPECT_EQ(std::get<ServerMsg::Invite>(clean->value).from, "Zé 2");

    // Binary mode keeps the bytes from being translated. The data directory is a macro that the
    // build has to define.
    std::ifstream in(std::string(DUNAVREL_PROTOCOL_DATA_DIR) + "/hostile/server-msg-001.bin",
                     std::ios::binary);
    const std::vector<uint8_t> crafted{std::istreambuf_iterator<char>(in),
                                       std::istreambuf_iterator<char>()};
    // A file that cannot be opened gives an empty vector, so this line also reports a wrong path.
    ASSERT_GT(crafted.size(), 199'000u);
    const auto invite = decode_server_msg(crafted);
    ASSERT_TRUE(invite.has_value());
    const auto& from = std::get<ServerMsg::Invite>(invite->value).from;
    // The limit counts characters and size() counts bytes. The rule keeps nothing beyond Latin-1,
    // whose characters take at most two bytes in UTF-8.
    EXPECT_LE(from.size(), 2 * PLAYER_NAME_MAX);
    EXPECT_TRUE(from.starts_with("Mina ")) << from;
    // Cleaning a cleaned name must change nothing; if no name were left, the empty optional would
    // not equal `from` either.
    EXPECT_EQ(sanitize_player_name(from), from);
}

TEST(ClientMessages, EveryVariantEncodesByteForByte) {
    // The item setting and the bot level are not set here, yet both are 2 in the wire bytes below:
    // they are the defaults of RoomSettings, and changing a default breaks the rows that use it.
    RoomSettings settings;
    settings.mode = Mode::Paint;
    settings.rules.wins_to_match = 3;
    settings.rules.time_secs = 300;
    settings.rules.slots = 4;
    settings.rules.team_size = 1;
    settings.bots = true;
    settings.map.tag = MapChoiceTag::Fixed;
    settings.map.builtin = ArenaIndex::Alagada;
    // mode; wins, time, sudden death, respawn, items, curses, items off, arsenal, hide, slots,
    // team, bot level; bots; map; campaign.
    const Bytes settings_wire = bytes({3, 3, 0xAC, 0x02, 0, 0, 2, 0, 0, 0, 0, 4, 1, 2, 1, 0, 8, 0});
    // Different first and last bytes, so a key written backwards or shifted by one would not
    // match.
    std::array<uint8_t, 16> key{};
    key[0] = 0xAB;
    key[15] = 0x01;
    // Number 24, name "z", a present tag and the raw key, then a present tag and the token with
    // its length. The guest's Hello has a single 0 in place of each absent value.
    Bytes hello_resumed = bytes({0x00, 0x18, 0x01, 'z', 0x01});
    hello_resumed = concat(hello_resumed, Bytes(key.begin(), key.end()));
    hello_resumed = concat(hello_resumed, bytes({0x01, 0x02, 't', 'k'}));

    // Signed numbers are zigzag, so -1 goes as 1. A slot choice is one plain byte: 200 stays 200,
    // where a varint would need two bytes. The tick 1000 is a varint, 104 + 7 * 128, written 0xE8
    // 0x07.
    const std::vector<EncodeCase> cases = {
        {"Hello of a guest",
         {ClientMsg::Hello{24, "abc", std::nullopt, std::nullopt}},
         bytes({0x00, 0x18, 0x03, 0x61, 0x62, 0x63, 0x00, 0x00})},
        {"Hello resuming with a token", {ClientMsg::Hello{24, "z", key, "tk"}}, hello_resumed},
        {"CreateRoom", {ClientMsg::CreateRoom{settings}}, concat(bytes({0x01}), settings_wire)},
        {"JoinRoom", {ClientMsg::JoinRoom{"K7M2"}}, bytes({0x02, 0x04, 'K', '7', 'M', '2'})},
        {"JoinQueue classic and paint",
         {ClientMsg::JoinQueue{{Mode::Classic, Mode::Paint}}},
         bytes({0x03, 0x02, 0x00, 0x03})},
        {"StopSearch", {ClientMsg::StopSearch{}}, bytes({0x04})},
        {"StartSearch", {ClientMsg::StartSearch{}}, bytes({0x05})},
        {"ResultsContinue", {ClientMsg::ResultsContinue{}}, bytes({0x06})},
        {"Claim", {ClientMsg::Claim{"t1"}}, bytes({0x07, 0x02, 't', '1'})},
        {"LeaveRoom", {ClientMsg::LeaveRoom{}}, bytes({0x08})},
        {"SetReady true", {ClientMsg::SetReady{true}}, bytes({0x09, 0x01})},
        {"UpdateRoom", {ClientMsg::UpdateRoom{settings}}, concat(bytes({0x0A}), settings_wire)},
        {"SubmitText", {ClientMsg::SubmitText{"oi"}}, bytes({0x0B, 0x02, 'o', 'i'})},
        {"SetSlotChoice", {ClientMsg::SetSlotChoice{200}}, bytes({0x0C, 200})},
        {"Spectate", {ClientMsg::Spectate{3}}, bytes({0x0D, 3})},
        {"StartMatch", {ClientMsg::StartMatch{}}, bytes({0x0E})},
        {"Input 300, 5", {ClientMsg::Input{300, 5}}, bytes({0x0F, 0xAC, 0x02, 0x05})},
        {"Pause", {ClientMsg::Pause{}}, bytes({0x10})},
        {"Resume", {ClientMsg::Resume{}}, bytes({0x11})},
        {"KeepAlive 1000", {ClientMsg::KeepAlive{1000}}, bytes({0x12, 0xE8, 0x07})},
        {"InviteFriend -1", {ClientMsg::InviteFriend{-1}}, bytes({0x13, 0x01})},
        {"CampaignGoDown", {ClientMsg::CampaignGoDown{"a"}}, bytes({0x14, 0x01, 'a'})},
        {"CampaignSelect", {ClientMsg::CampaignSelect{"b"}}, bytes({0x15, 0x01, 'b'})},
        {"CampaignRequest", {ClientMsg::CampaignRequest{7}}, bytes({0x16, 7})},
        {"CampaignStep", {ClientMsg::CampaignStep{128, 2}}, bytes({0x17, 0x80, 0x01, 2})},
        {"RequestFullState", {ClientMsg::RequestFullState{}}, bytes({0x18})},
        {"RoomMap", {ClientMsg::RoomMap{"m"}}, bytes({0x19, 0x01, 'm'})},
        {"RoomMapPick", {ClientMsg::RoomMapPick{"n"}}, bytes({0x1A, 0x01, 'n'})},
        {"Emote",
         {ClientMsg::Emote{"emote_oi"}},
         concat(bytes({0x1B, 8}), Bytes{'e', 'm', 'o', 't', 'e', '_', 'o', 'i'})},
    };
    // Hello has two rows and the other messages one each, which is the extra 1.
    ASSERT_EQ(cases.size(), WIRE_CLIENT_MSGS + 1);
    for (const EncodeCase& c : cases) EXPECT_EQ(encode_client_message(c.msg), c.want) << c.name;
}

TEST(ClientMessagesDeathTest, AModeOutsideItsTypeStopsTheProgram) {
    // The cast makes a Mode that no enumerator names; decoding refuses values from 6 upwards.
    const ClientMsg bad{ClientMsg::JoinQueue{{static_cast<Mode>(9)}}};
    // The encoder returns bytes and no error, so a value it cannot write ends the process. gtest
    // runs the call in a child process and looks for this text in its error output, so the two
    // must change together.
    EXPECT_DEATH((void)encode_client_message(bad), "tipos do protocolo sempre codificam");
}

}  // namespace
