// The shop's API requests reach the API's pipeline as they are.
#include "client/src/app/menu_requests.hpp"

#include <gtest/gtest.h>

#include "client/src/settings/settings.hpp"

namespace dunavrel_client::app {
namespace {

using R = api::ApiRequest;

// Each send returns its request's number. The call made before anything is installed returns 0 and
// uses no number up, so the first real send gets 1 and the next 2.
TEST(MenuRequests, TheShopsRequestsAreSentAndNumbered) {
    dunavrel_engine::App app;
    app.insert_resource(settings::Settings{});
    app.insert_resource(menu::Neighbours{});
    EXPECT_EQ(menu::shop_api_request(app.world(), R::SearchClans{"pica"}), 0u)
        << "nothing installed yet";
    api::plugin(app);
    // Set before the first send, so the requests below are answered with Done. No frame runs
    // between the sends and take_all, so both replies must already be waiting there.
    app.world().resource_mut<api::Api>()->fake_responder =
        [](const api::ApiRequest&) -> std::optional<api::ApiResult> {
        return api::ApiResult{api::ApiResult::Done{}};
    };
    install_menu_requests(app);
    EXPECT_EQ(menu::shop_api_request(app.world(), R::SearchClans{"pica"}), 1u);
    EXPECT_EQ(menu::shop_api_request(app.world(), R::GetShop{}), 2u);
    const auto sent = app.world().resource<api::Api>().reply_receiver.take_all();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].request, api::ApiRequest(R::SearchClans{"pica"}));
    EXPECT_EQ(sent[1].number, 2u);
}

}  // namespace
}  // namespace dunavrel_client::app
