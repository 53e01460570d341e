// Two players against the stand-in's API on 127.0.0.1 over https: one creates a closed clan, the
// other finds it and asks to join, the owner accepts, both see two members, the owner removes
// the other in two presses, and the clan is still found by its name; the seeded owner accepts
// the request the clan started with. Every wait is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/online/clan_menu/clan_menu.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/api_stand_in.hpp"
#include "engine/src/app/plugins.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::clan_menu {
namespace {

namespace engine = dunavrel_engine;

// One player's game: the online menu and the clan rows, its calls reaching the stand-in.
struct Player {
    // Settings and resources go in before the plugins. The body can already use count and app,
    // because their default member initialisers run before it.
    Player(const dunavrel_stand_in::StandIn& stand_in, std::string token) {
        app.add_plugins<&engine::headless_plugins>();
        engine::World& w = app.world();
        settings::Settings s;
        s.lang = settings::Language::En;
        s.server_url = stand_in.game_address("127.0.0.1");
        s.account_token = std::move(token);
        w.insert_resource(std::move(s));
        w.init_resource<net::Net>();
        w.init_resource<menu::MenuState>();
        w.init_resource<menu::Neighbours>();
        w.init_resource<session::MatchSetup>();
        w.insert_resource(api::make_api(dunavrel_client::testing::counted_fetch(
            count, dunavrel_client::testing::trusted_fetch(stand_in))));
        w.resource_mut<api::Api>()->timeout = std::chrono::seconds(5);
        app.add_message<audio::PlaySfx>();
        app.add_message<audio::PlayVoice>();
        app.add_plugin(&online_menu::plugin, "online_menu");
        app.add_plugin(&plugin, "clan_menu");
        // Replies enter the world through this system, so a call's result shows only after frames
        // have run.
        app.add_systems(engine::PreUpdate, engine::system<&api::receive_api_replies>());
        // The two hooks are filled by hand with the shop's functions, so the menu can call them in
        // this app.
        auto n = w.resource_mut<menu::Neighbours>();
        n->load_screen_data = &shop::load_screen_data;
        n->shop_api_request = &shop::shop_api_request;
    }
    engine::World& world() { return app.world(); }
    online_ui::OnlineUi& online() { return *world().resource_mut<online_ui::OnlineUi>(); }

    // Frames until every call that went out has come back and been applied.
    bool settle() { return dunavrel_client::testing::settle_calls(app, *count); }
    bool open_clan_screen() {
        online_menu::open_menu_screen(world(), menu::screen_number(menu::ScreenKind::ClanScreen),
                                      0);
        return settle();
    }
    // Each Player has its own world and its own OnlineUi, so what the other player did is asked
    // for here before a test checks it.
    bool refresh() {
        online_menu::request_clan(world());
        return settle();
    }
    // Sets the query and keeps the request's handle directly in the screen's state, with no typing
    // into the search field.
    bool search(const std::string& text) {
        online().clan_query = text;
        online().clan_search_request =
            online_menu::comp_api_request(world(), api::ApiRequest::SearchClans{text});
        return settle();
    }
    // Presses the row once. An unhandled press returns false at once, and no frames run for it.
    bool perform(ClanRow row, uint64_t index) {
        const bool handled = clan_menu_action(world(), row, index, 1, true);
        return handled && settle();
    }
    // Null while the player is in no clan. The tests fetch it anew at each use, since a reply may
    // replace the view behind the pointer.
    const api::ClanView* clan() { return clan_view(online()); }

    // Shared with the fetch wrapper inside app. It is declared before app, so it is destroyed
    // after it.
    std::shared_ptr<dunavrel_client::testing::CallCount> count =
        std::make_shared<dunavrel_client::testing::CallCount>();
    engine::App app;
};

TEST(ClanStandIn, CreateAskAcceptSeeBothRemoveAndFindAgain) {
    const dunavrel_client::testing::TlsApiStandIn server;
    Player a(server.stand_in, server.api->token_of(2));
    Player b(server.stand_in, server.api->token_of(3));
    ASSERT_TRUE(a.open_clan_screen());
    ASSERT_TRUE(b.open_clan_screen());
    ASSERT_TRUE(a.online().my_clan && a.online().account);
    EXPECT_FALSE(a.clan()) << "the player starts in no clan";

    // The outer spaces go and the inner run of three becomes one, which gives the name checked
    // below.
    a.online().clan_name = "  Veio   Fundo ";
    ASSERT_TRUE(a.perform(ClanRow::Create, 0));
    ASSERT_TRUE(a.clan());
    EXPECT_EQ(a.clan()->name, "Veio Fundo");
    EXPECT_FALSE(a.clan()->open) << "a new clan answers requests";
    EXPECT_TRUE(a.online().clan_name.empty());

    // A lower-case first word is enough to find the clan.
    ASSERT_TRUE(b.search("veio"));
    ASSERT_EQ(b.online().clan_search_results.size(), 1u);
    ASSERT_TRUE(b.perform(ClanRow::SearchResult, 0));
    EXPECT_FALSE(b.clan()) << "a closed clan takes a request";
    // These are the requests this player has sent, held in my_clan itself. Those the clan has
    // received are in the clan's own list, which the owner reads next.
    ASSERT_EQ(b.online().my_clan->requests.size(), 1u);

    ASSERT_TRUE(a.refresh());
    ASSERT_EQ(a.clan()->requests.size(), 1u);
    ASSERT_TRUE(a.perform(ClanRow::JoinRequest, 0));
    ASSERT_TRUE(b.refresh());
    ASSERT_TRUE(a.clan() && b.clan());
    EXPECT_EQ(a.clan()->members.size(), 2u);
    EXPECT_EQ(b.clan()->members.size(), 2u);

    // The other member is the second; the first press only arms.
    EXPECT_TRUE(clan_menu_action(a.world(), ClanRow::Member, 1, 1, true));
    // Runs the frames a sent call would need, so the unchanged count below shows that the first
    // press removed nobody. The armed state has to outlast these frames for the second press to
    // confirm.
    ASSERT_TRUE(a.settle());
    EXPECT_EQ(a.clan()->members.size(), 2u);
    ASSERT_TRUE(a.perform(ClanRow::Member, 1));
    EXPECT_EQ(a.clan()->members.size(), 1u);
    ASSERT_TRUE(b.refresh());
    EXPECT_FALSE(b.clan());

    // The full name in its tidied form finds it too, and the one member counted is the owner who
    // stayed.
    ASSERT_TRUE(b.search("Veio Fundo"));
    ASSERT_EQ(b.online().clan_search_results.size(), 1u);
    EXPECT_EQ(b.online().clan_search_results[0].members, 1u);
}

TEST(ClanStandIn, AcceptingARequestTheClanStartedWithTakesItOffTheList) {
    const dunavrel_client::testing::TlsApiStandIn server;
    Player owner(server.stand_in, server.api->token_of(0));
    ASSERT_TRUE(owner.open_clan_screen());
    ASSERT_TRUE(owner.clan());
    ASSERT_EQ(owner.clan()->requests.size(), 1u);
    // Noted before accepting, so the check holds for however many members the clan starts with.
    const size_t members = owner.clan()->members.size();

    ASSERT_TRUE(owner.perform(ClanRow::JoinRequest, 0));
    ASSERT_TRUE(owner.refresh());
    ASSERT_TRUE(owner.clan());
    EXPECT_TRUE(owner.clan()->requests.empty());
    EXPECT_EQ(owner.clan()->members.size(), members + 1);
}

}  // namespace
}  // namespace dunavrel_client::clan_menu
