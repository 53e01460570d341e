// The stand-in's friendships between its two seeded accounts, asked as the client asks them: a
// request and its acceptance reach both lists, a removal leaves both, bad ids and nicknames are
// refused, and each friend's presence is the presence source's.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/online_stand_in/api/api_stand_in.hpp"

namespace dunavrel_client::api {
namespace {

using dunavrel_stand_in::api::ApiStandIn;
using dunavrel_stand_in::api::Call;
using dunavrel_stand_in::api::Presence;
using nlohmann::json;

constexpr int64_t ANA = 101;
constexpr int64_t BRUNO = 102;
constexpr int64_t CARLA = 103;

struct Friends {
    dunavrel_stand_in::api::Reply ask(size_t account, const std::string& method,
                                      const std::string& target, const std::string& body = {}) {
        return api.answer(
            Call{method,
                 target,
                 {{"Host", "127.0.0.1"}, {"Authorization", "Bearer " + api.token_of(account)}},
                 body});
    }
    json view(size_t account) {
        const auto reply = ask(account, "GET", "/api/friends");
        EXPECT_EQ(reply.status, 200);
        return json::parse(reply.body, nullptr, false);
    }
    static std::vector<int64_t> ids(const json& list) {
        std::vector<int64_t> out;
        for (const json& f : list) out.push_back(f["id"].get<int64_t>());
        return out;
    }
    ApiStandIn api;
};

TEST(StandInFriends, ARequestAndItsAcceptanceReachBothLists) {
    Friends f;
    // The seed: Ana and Bruno are friends; Carla asked Ana.
    EXPECT_EQ(Friends::ids(f.view(0)["friends"]), std::vector<int64_t>{BRUNO});
    EXPECT_EQ(Friends::ids(f.view(0)["incoming"]), std::vector<int64_t>{CARLA});
    EXPECT_EQ(Friends::ids(f.view(1)["friends"]), std::vector<int64_t>{ANA});

    // Removed, then asked again: Bruno sees the request, accepts, and both lists hold it.
    EXPECT_EQ(f.ask(1, "DELETE", "/api/friends/101").status, 204);
    EXPECT_TRUE(f.view(0)["friends"].empty());
    EXPECT_TRUE(f.view(1)["friends"].empty());
    const auto sent = f.ask(0, "POST", "/api/friends", R"({"nick":"Bruno"})");
    EXPECT_EQ(sent.status, 200);
    EXPECT_EQ(json::parse(sent.body)["accepted"], false);
    EXPECT_EQ(Friends::ids(f.view(0)["outgoing"]), std::vector<int64_t>{BRUNO});
    EXPECT_EQ(Friends::ids(f.view(1)["incoming"]), std::vector<int64_t>{ANA});
    EXPECT_EQ(f.ask(1, "POST", "/api/friends/101/accept").status, 204);
    EXPECT_EQ(Friends::ids(f.view(0)["friends"]), std::vector<int64_t>{BRUNO});
    EXPECT_EQ(Friends::ids(f.view(1)["friends"]), std::vector<int64_t>{ANA});
    EXPECT_TRUE(f.view(0)["outgoing"].empty());
    EXPECT_TRUE(f.view(1)["incoming"].empty());
    EXPECT_EQ(f.view(1)["friends"][0]["nick"], "Ana Mineira");

    // Two requests that cross make the friendship at once.
    EXPECT_EQ(f.ask(0, "DELETE", "/api/friends/102").status, 204);
    (void)f.ask(1, "POST", "/api/friends", R"({"nick":"Ana Mineira"})");
    const auto crossed = f.ask(0, "POST", "/api/friends", R"({"nick":"Bruno"})");
    EXPECT_EQ(json::parse(crossed.body)["accepted"], true);
    EXPECT_EQ(Friends::ids(f.view(1)["friends"]), std::vector<int64_t>{ANA});

    // A player met for the first time gets an id of their own.
    (void)f.ask(0, "POST", "/api/friends", R"({"nick":"Dora"})");
    const json outgoing = f.view(0)["outgoing"];
    ASSERT_EQ(outgoing.size(), 1u);
    EXPECT_EQ(outgoing[0]["nick"], "Dora");
    EXPECT_GT(outgoing[0]["id"].get<int64_t>(), CARLA);
}

TEST(StandInFriends, BadRequestsAreRefusedAndChangeNothing) {
    struct Case {
        const char* method;
        const char* target;
        const char* body;
        uint16_t status;
    };
    const Case cases[] = {
        {"POST", "/api/friends", R"({"nick":"Ana Mineira"})", 400},  // oneself
        {"POST", "/api/friends", R"({"name":"Bruno"})", 400},
        {"POST", "/api/friends", "not json", 400},
        {"POST", "/api/friends/102/accept", "", 204},  // no request from Bruno
        {"POST", "/api/friends/abc/accept", "", 404},
        {"DELETE", "/api/friends/1x", "", 404},
    };
    for (const Case& c : cases) {
        Friends f;
        const json before = f.view(0);
        EXPECT_EQ(f.ask(0, c.method, c.target, c.body).status, c.status) << c.target << c.body;
        EXPECT_EQ(f.view(0), before) << c.target << c.body;
    }
}

TEST(StandInFriends, EachFriendsPresenceIsTheSources) {
    struct Case {
        Presence presence;
        json written;
    };
    const Case cases[] = {
        {{Presence::State::Offline, "", "", 0, 0}, {{"state", "offline"}}},
        {{Presence::State::Online, "", "", 0, 0}, {{"state", "online"}}},
        {{Presence::State::Lobby, "SALA", "Deathmatch", 2, 4},
         {{"state", "lobby"},
          {"code", "SALA"},
          {"mode", "Deathmatch"},
          {"members", 2},
          {"capacity", 4}}},
        {{Presence::State::Playing, "", "BattleRoyale", 0, 0},
         {{"state", "playing"}, {"mode", "BattleRoyale"}}},
    };
    for (const Case& c : cases) {
        Friends f;
        std::vector<std::string> asked;
        f.api.set_presence_source([&](int64_t, const std::string& nick) {
            asked.push_back(nick);
            return c.presence;
        });
        EXPECT_EQ(f.view(0)["friends"][0]["presence"], c.written);
        EXPECT_EQ(asked, std::vector<std::string>{"Bruno"});
    }
    // Without a source, the seed's presence.
    Friends seeded;
    EXPECT_EQ(seeded.view(0)["friends"][0]["presence"]["code"], "ABCD");
}

}  // namespace
}  // namespace dunavrel_client::api
