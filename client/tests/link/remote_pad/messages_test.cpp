// The relay's messages: the strict readers keep whole texts or nothing, the writer sorts its
// members, and what is written reads back the same.
#include <gtest/gtest.h>

#include <string>

#include "client/src/link/remote_pad/remote_pad.hpp"

namespace dunavrel_client::remote_pad {
namespace {

// The reader gives a whole message or nothing. Unknown members are skipped, even nested ones, and
// member order is free. A member given twice, a second value after the first, a tag that is not a
// string or differs in case, and a message meant for a pad each refuse the whole text.
TEST(PadMessages, HostReaderKeepsOnlyWellFormedTexts) {
    using namespace host_msg;
    // Numbers must be plain integers within their field's range: 1.0, 1e0 and "1" are refused as
    // slots. For `b`, 256 is too large. For `s`, 4294967295 is the last value taken, and `n` goes
    // up to 18446744073709551615. A missing `s` and a null one both read as none, while a missing
    // `arg` reads as 0 and a null one refuses the message.
    const struct {
        const char* text;
        std::optional<HostServerMsg> want;
    } cases[] = {
        {R"({"slot":2,"t":"pad_joined"})", PadJoined{2}},
        {R"({"t":"pad_joined","x":[{"a":1},{"b":[null]}],"slot":1})", PadJoined{1}},
        {" \n\t{\"t\":\"pad_joined\",\"slot\":0}\r\n", PadJoined{0}},
        {R"({"t":"pad_joined"})", std::nullopt},
        {R"({"t":"pad_joined","slot":-1})", std::nullopt},
        {R"({"t":"pad_joined","slot":1.0})", std::nullopt},
        {R"({"t":"pad_joined","slot":1e0})", std::nullopt},
        {R"({"t":"pad_joined","slot":"1"})", std::nullopt},
        {R"({"t":"pad_joined","slot":1,"slot":2})", std::nullopt},
        {R"({"t":"pad_joined","t":"pad_joined","slot":1})", std::nullopt},
        {R"({"slot":1})", std::nullopt},
        {R"({"t":7,"slot":1})", std::nullopt},
        {R"({"t":"PONG","n":1})", std::nullopt},
        {R"({"t":"joined","slot":0,"token":"x","state":{"ui":"menu"}})", std::nullopt},
        {R"("pad_joined")", std::nullopt},
        {"12", std::nullopt},
        {R"({"t":"pad_joined","slot":1}{"t":"pad_joined","slot":1})", std::nullopt},
        {R"({"t":"in","slot":1,"b":3})", Input{1, 3, std::nullopt}},
        {R"({"t":"in","slot":1,"b":3,"s":null})", Input{1, 3, std::nullopt}},
        {R"({"t":"in","slot":1,"b":3,"s":4294967295})", Input{1, 3, 4294967295u}},
        {R"({"t":"in","slot":1,"b":256,"s":1})", std::nullopt},
        {R"({"t":"in","slot":1,"b":3,"s":4294967296})", std::nullopt},
        {R"({"t":"ev","slot":0,"ev":"up"})", Event{0, "up", 0}},
        {R"({"t":"ev","slot":0,"ev":"emote","arg":3})", Event{0, "emote", 3}},
        {R"({"t":"ev","slot":0,"ev":"emote","arg":null})", std::nullopt},
        {R"({"t":"pad_left","slot":3,"reason":"timeout"})", PadLeft{3, "timeout"}},
        {R"({"t":"pong","n":18446744073709551615})", Pong{18446744073709551615u}},
        {R"({"t":"err","code":"not_found"})", Err{"not_found"}},
        {R"({"t":"hosted","code":"ABCD","token":"k","slots":[]})", Hosted{"ABCD", "k", {}}},
        {R"({"t":"hosted","code":"ABCD","token":"k","slots":[{"slot":1,"connected":true,"reserved":false}]})",
         Hosted{"ABCD", "k", {{1, true, false}}}},
        {R"({"t":"hosted","code":"ABCD","token":"k","slots":[{"slot":1,"connected":true}]})",
         std::nullopt},
        {R"({"t":"hosted","code":"ABCD","token":"k"})", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(read_host_server_msg(c.text), c.want) << c.text;
}

// A `state` message carries its members beside `t`, whereas `joined` nests the same members in a
// `state` object that has no tag of its own.
TEST(PadMessages, PadReaderReadsStatesBesideTheirTag) {
    using namespace pad_msg;
    // Filled by position, while the text below names each member, so the two have to be kept in
    // step by hand.
    const SlotMeta slot{true, "#d64040", false, true, false, true, {"emote_oi"}};
    const std::string slot_text =
        R"({"active":true,"alive":true,"can_emote":true,"color":"#d64040","detonator":false,"emotes":["emote_oi"],"holding":false})";
    // `br` and `slots` may be left out and then read as false and empty, but null is refused for
    // both. `ui` is required. One bad slot refuses the whole state: the second slot in that row
    // lacks `emotes`, and the good first one is not kept. `online` must be a real boolean, so 0
    // does not count as false.
    const struct {
        std::string text;
        std::optional<PadServerMsg> want;
    } cases[] = {
        {R"({"t":"state","ui":"menu"})", State{LocalHostState{"menu", false, {}}}},
        {R"({"t":"state","ui":"match","br":true,"slots":[)" + slot_text + "]}",
         State{LocalHostState{"match", true, {slot}}}},
        {R"({"t":"state"})", std::nullopt},
        {R"({"t":"state","ui":"menu","br":null})", std::nullopt},
        {R"({"t":"state","ui":"menu","slots":null})", std::nullopt},
        {R"({"t":"state","ui":"menu","slots":[)" + slot_text +
             R"(,{"active":true,"alive":true,"can_emote":true,"color":"#000000","detonator":false,"holding":false}]})",
         std::nullopt},
        {R"({"t":"joined","slot":2,"token":"tk","state":{"ui":"pause"}})",
         Joined{2, "tk", LocalHostState{"pause", false, {}}}},
        {R"({"t":"host_status","online":false})", HostStatus{false}},
        {R"({"t":"host_status","online":0})", std::nullopt},
        {R"({"t":"pong","n":5})", Pong{5}},
        {R"({"t":"hosted","code":"ABCD","token":"k","slots":[]})", std::nullopt},
        {R"({"t":"err","code":"full"})", Err{"full"}},
    };
    for (const auto& c : cases) EXPECT_EQ(read_pad_server_msg(c.text), c.want) << c.text;
}

// The objects are built out of order on purpose. The writer sorts members by name and adds no
// spaces, so equal messages give equal texts, which can be compared as strings.
TEST(PadMessages, WrittenCompactWithSortedMembers) {
    const struct {
        Json message;
        const char* text;
    } cases[] = {
        {JsonObject{{"t", "host_accept"}, {"open", true}}, R"({"open":true,"t":"host_accept"})"},
        {JsonObject{{"t", "host_open"}, {"token", nullptr}, {"accepting", false}},
         R"({"accepting":false,"t":"host_open","token":null})"},
        {JsonObject{{"t", "haptic"}, {"slot", 2}, {"kind", "bomb"}},
         R"({"kind":"bomb","slot":2,"t":"haptic"})"},
        {JsonObject{{"t", "in"}, {"b", 3}, {"s", 7}}, R"({"b":3,"s":7,"t":"in"})"},
        {JsonObject{{"t", "leave"}}, R"({"t":"leave"})"},
        {JsonObject{{"t", "ev"}, {"ev", "a\"b\\c\n\x01"}}, R"({"ev":"a\"b\\c\n\u0001","t":"ev"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(write_json(c.message), c.text);
}

TEST(PadMessages, AStateWrittenReadsBackWithItsMembersInOrder) {
    LocalHostState state{"match", true, {}};
    // Gives the slots different flags: slot 0 is active, alive and can emote, while slot 2 has
    // every flag off. Only slot 0 has emotes, one of them with a quote to be escaped.
    for (int i = 0; i < 4; ++i)
        state.slots.push_back(SlotMeta{
            i == 0, "#3d78db", i == 1, i != 2, i == 3, i == 0,
            i == 0 ? std::vector<std::string>{"emote_gg", "a\"b"} : std::vector<std::string>{}});
    const std::string text = write_json(state_json(state));
    // The first 18 characters are the opening brace, `br` and the name `slots`. With the 27 at the
    // end they pin the order br, slots, t, ui, with the tag sorted in among the state's own
    // members.
    EXPECT_EQ(text.substr(0, 18), R"({"br":true,"slots")");
    EXPECT_NE(
        text.find(
            R"({"active":true,"alive":true,"can_emote":true,"color":"#3d78db","detonator":false,"emotes":["emote_gg","a\"b"],"holding":false})"),
        std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 27), R"(],"t":"state","ui":"match"})");
    // Reading back what was written shows that writer and reader agree on every member, escapes
    // and empty emote lists included.
    EXPECT_EQ(read_pad_server_msg(text), PadServerMsg(pad_msg::State{state}));
}

TEST(PadMessages, PairingCodesAreFourOfTheAlphabet) {
    EXPECT_TRUE(is_pad_code("AB2Z"));
    // Wrong lengths of three and five, then four characters with one outside the alphabet: the
    // digit 1, the letter O, lower case and a space. Lower case is refused, not converted.
    for (const char* bad : {"ABC", "ABCDE", "ABC1", "ABCO", "abcd", "AB C"})
        EXPECT_FALSE(is_pad_code(bad)) << bad;
}

TEST(PadRelayUrl, FromWhatWasTyped) {
    // With no scheme, `ws` is assumed. Surrounding spaces go, scheme and host are lower-cased, and
    // whatever path or query was typed is replaced by `/ws/pad`. Port 80 is the default of `ws`
    // and is dropped, while 7000 stays. An IPv6 address keeps its brackets.
    const struct {
        const char* server;
        const char* url;
    } cases[] = {
        {"1.2.3.4:7000", "ws://1.2.3.4:7000/ws/pad"},
        {"WSS://H:9/x", "wss://h:9/ws/pad"},
        {"ws://h:80", "ws://h/ws/pad"},
        {"wss://jogo.example/ws", "wss://jogo.example/ws/pad"},
        {"ws://h?q=1", "ws://h/ws/pad"},
        {"  [::1]:8080 ", "ws://[::1]:8080/ws/pad"},
        // Refused by the link, so by the relay: the address stays one the start refuses.
        {"https://h:9/x", "https://h:9/x"},
        {"ws://h#f", "ws://h#f/ws"},
        {"://h", "://h/ws"},
    };
    for (const auto& c : cases) EXPECT_EQ(pad_relay_url(c.server), c.url) << c.server;
}

TEST(PadLanAddress, ProbedOnceAndKeptEvenWhenNothing) {
    int probes = 0;
    // The second field starts out as "not probed yet". The probe also finds nothing, and that
    // result must be stored as something different, or the second call would probe again and the
    // count would be 2.
    LanAddress cell{[&] {
                        ++probes;
                        return std::optional<std::string>();
                    },
                    std::nullopt};
    EXPECT_EQ(lan_address(cell), std::nullopt);
    EXPECT_EQ(lan_address(cell), std::nullopt);
    EXPECT_EQ(probes, 1);
}

}  // namespace
}  // namespace dunavrel_client::remote_pad
