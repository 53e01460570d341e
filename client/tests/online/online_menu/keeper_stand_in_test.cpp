// The account link keeper against the loopback stand-in: a signed-in player's link opens by
// itself, the server names the player, the server drops the link, nothing is reported, and the
// link opens again once its retry time has passed on the app's clock. Real sockets; every wait
// is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/tests/online/online_menu/start_up_rig.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::online_menu {
namespace {

namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::ServerMsg;
using dunavrel_stand_in::Record;

size_t opened(const std::vector<Record>& records) {
    size_t n = 0;
    for (const Record& r : records) n += r.kind == Record::Kind::Opened ? 1 : 0;
    return n;
}

// The name each welcome the game heard came with, as the link keeps it: on one core the welcome
// and the drop that follows it may reach the game in the same frame, so the link's own welcome
// text is already gone when any frame ends.
struct HeardWelcomes {
    std::vector<std::optional<std::string>> names;
};

void hear_welcomes(engine::SystemCtx& ctx) {
    for (const net::NetEvent& event : ctx.read<net::NetEvent>()) {
        if (event.kind() != net::EVENT_WELCOME) continue;
        const auto& account = ctx.resource<net::Net>().rules.account;
        ctx.resource_mut<HeardWelcomes>()->names.push_back(
            account ? std::optional<std::string>(account->second) : std::nullopt);
    }
}

struct KeeperClient {
    explicit KeeperClient(const std::string& address) {
        app.add_plugins<&engine::headless_plugins>();
        app.init_state(common::AppState::Menu);
        settings::Settings s;
        s.server_url = address;
        s.account_token = "conta-de-teste";
        app.insert_resource(s);
        app.world().init_resource<online_ui::OnlineUi>();
        app.add_plugin(&net::plugin, "net");
        app.add_systems(engine::Update, engine::system<&keep_server_link>());
        app.world().init_resource<HeardWelcomes>();
        app.add_systems(engine::Update, engine::system<&hear_welcomes>());
    }
    ~KeeperClient() { net::close_server_link(*app.world().resource_mut<net::Net>()); }
    const net::Net& net() { return app.world().resource<net::Net>(); }
    bool frames_until(const std::function<bool(engine::World&)>& done) {
        return testing::frames_until({&app}, [&] { return done(app.world()); });
    }
    double clock() { return app.world().resource<engine::RealTime>().elapsed_secs_f64(); }
    engine::App app;
};

TEST(KeeperStandIn, TheLinkOpensByItselfIsDroppedQuietlyAndOpensAgainAfterItsRetryTime) {
    ServerMsg::Welcome welcome;
    welcome.id = 7;
    welcome.account = std::pair<int64_t, std::string>{42, "Ana"};
    dunavrel_stand_in::Options options;
    options.script = {dunavrel_stand_in::wait_for<ClientMsg::Hello>(),
                      dunavrel_stand_in::server_message(ServerMsg{welcome}),
                      dunavrel_stand_in::Step(dunavrel_stand_in::Step::Kind::Drop)};
    dunavrel_stand_in::StandIn stand_in(options);

    KeeperClient client(stand_in.game_address());
    ASSERT_TRUE(client.frames_until([](engine::World& w) {
        return !w.resource<HeardWelcomes>().names.empty();
    })) << "the keeper's link was welcomed";
    EXPECT_EQ(client.app.world().resource<HeardWelcomes>().names.front(),
              std::optional<std::string>("Ana"))
        << "the server named the player over the keeper's link";
    EXPECT_TRUE(client.net().keep_open);
    for (const Record& r : stand_in.records()) {
        const auto* hello = r.msg ? std::get_if<ClientMsg::Hello>(&r.msg->value) : nullptr;
        if (hello == nullptr) continue;
        EXPECT_EQ(hello->token, std::optional<std::string>("conta-de-teste"));
        EXPECT_EQ(hello->name, "Jogador") << "no account loaded yet";
    }

    // The drop may have come in the welcome's own frame; the clock must stay at the loss's.
    if (client.net().link_state != net::LINK_IDLE) {
        ASSERT_TRUE(client.frames_until([](engine::World& w) {
            return w.resource<net::Net>().link_state == net::LINK_IDLE;
        })) << "the drop reached the link";
    }
    const double lost = client.clock();
    const double retry = client.net().retry_at;
    EXPECT_FALSE(client.net().last_error) << "a keeper link outside rooms reports no loss";
    // The link and this test read the same instant through different conversions: an ulp apart.
    EXPECT_GE(retry + 1e-9, lost + 3.0);

    ASSERT_TRUE(client.frames_until(
        [&](engine::World& w) { return w.resource<net::Net>().link_state != net::LINK_IDLE; }));
    EXPECT_GE(client.clock(), retry);
    EXPECT_LT(client.clock(), retry + 0.05);
    // The new link finishes opening over the client's own frames, so they go on while it does.
    // The stand-in drops that one too and a link that outlived its short retry comes back at
    // once, so a slow frame may already see a third: "opened again" is at least two.
    EXPECT_TRUE(client.frames_until([&](engine::World&) {
        return opened(stand_in.records()) >= 2;
    })) << "the link opened again";
}

}  // namespace
}  // namespace dunavrel_client::online_menu
