// The menu's API requests reach the API's pipeline as the API's own requests.
#include "client/src/app/menu_requests.hpp"

#include <gtest/gtest.h>

#include "client/src/settings/settings.hpp"
#include "client/tests/support/log_capture.hpp"

namespace dunavrel_client::app {
namespace {

using R = api::ApiRequest;

TEST(MenuRequests, TheMenusRequestsBecomeTheApisAndAreSent) {
    const struct {
        menu::ApiRequest menu;
        api::ApiRequest api;
    } cases[] = {
        {{0, "ana@mina.test", {}, 0}, R::RequestSignInCode{"ana@mina.test", texts::Language::Es}},
        {{1, "ana@mina.test", "424242", 0}, R::VerifySignInCode{"ana@mina.test", "424242"}},
        {{3, {}, {}, 2001}, R::SetBirthYear{2001}},
        {{4, {}, {}, 0}, R::GetAccount{}},
        {{5, "Nova", {}, 0}, R::ChangeNick{"Nova"}},
        {{6, "n@mina.test", {}, 0}, R::ChangeEmail{"n@mina.test"}},
        {{10, "777", {}, 0}, R::DeleteAccount{"777"}},
        {{27, "pica", {}, 0}, R::SearchClans{"pica"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(api_request_of(c.menu, texts::Language::Es), c.api) << int(c.menu.kind);
    EXPECT_FALSE(api_request_of({16, {}, {}, 3}, texts::Language::Pt));  // an id the menu lacks
    EXPECT_FALSE(api_request_of({34, {}, {}, 0}, texts::Language::Pt));  // no such kind

    dunavrel_engine::App app;
    app.insert_resource(settings::Settings{});
    app.insert_resource(menu::Neighbours{});
    api::plugin(app);
    app.world().resource_mut<api::Api>()->fake_responder =
        [](const api::ApiRequest&) -> std::optional<api::ApiResult> {
        return api::ApiResult{api::ApiResult::Done{}};
    };
    install_menu_requests(app);
    menu::send_menu_request(app.world(), {5, "Nova", {}, 0});
    EXPECT_EQ(menu::shop_api_request(app.world(), {27, "pica", {}, 0}), 2u);
    dunavrel_client::testing::LogCapture log("dunavrel_client::app");
    EXPECT_EQ(menu::shop_api_request(app.world(), {16, {}, {}, 0}), 0u);
    EXPECT_NE(log.text().find("warning pedido 16 do menu sem forma na API"), std::string::npos);
    const auto sent = app.world().resource<api::Api>().reply_receiver.take_all();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].request, api::ApiRequest(R::ChangeNick{"Nova"}));
    EXPECT_EQ(sent[1].number, 2u);
}

}  // namespace
}  // namespace dunavrel_client::app
