// The menu's requests into the API's pipeline.
#include "client/src/app/menu_requests.hpp"

#include "client/src/settings/settings.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::app {
namespace {

using R = api::ApiRequest;

// The call's number; 0 when the request has no form in the API (logged) or the API is absent.
uint64_t send_menu_api_request(dunavrel_engine::World& world, const menu::ApiRequest& request) {
    const auto* settings = world.get_resource<settings::Settings>();
    auto api = world.get_resource_mut<api::Api>();
    if (settings == nullptr || !api) return 0;
    auto call = api_request_of(request, settings->lang);
    if (!call) {
        dunavrel_engine::logger("dunavrel_client::app")
            ->warn("pedido {} do menu sem forma na API", request.kind);
        return 0;
    }
    return api::send_api_request(*api, *settings, std::move(*call));
}

}  // namespace

std::optional<api::ApiRequest> api_request_of(const menu::ApiRequest& r, texts::Language lang) {
    switch (static_cast<api::ApiKind>(r.kind)) {
        case api::ApiKind::RequestSignInCode:
            return R::RequestSignInCode{r.text, lang};
        case api::ApiKind::VerifySignInCode:
            return R::VerifySignInCode{r.text, r.text2};
        case api::ApiKind::SignUp:
            return R::SignUp{r.text, r.text2, static_cast<uint16_t>(r.number)};
        case api::ApiKind::SetBirthYear:
            return R::SetBirthYear{static_cast<uint16_t>(r.number)};
        case api::ApiKind::GetAccount:
            return R::GetAccount{};
        case api::ApiKind::ChangeNick:
            return R::ChangeNick{r.text};
        case api::ApiKind::ChangeEmail:
            return R::ChangeEmail{r.text};
        case api::ApiKind::VerifyEmailChange:
            return R::VerifyEmailChange{r.text, r.text2};
        case api::ApiKind::SignOut:
            return R::SignOut{r.number != 0};
        case api::ApiKind::ResendSignInCode:
            return R::ResendSignInCode{r.text, lang};
        case api::ApiKind::DeleteAccount:
            return R::DeleteAccount{r.text};
        case api::ApiKind::GetLeaderboard:
            return R::GetLeaderboard{std::nullopt, r.number, std::nullopt};
        case api::ApiKind::GetProfile:
            return R::GetProfile{r.text};
        case api::ApiKind::GetSeasons:
            return R::GetSeasons{};
        case api::ApiKind::GetFriends:
            return R::GetFriends{};
        case api::ApiKind::SendFriendRequest:
            return R::SendFriendRequest{r.text};
        case api::ApiKind::GetShop:
            return R::GetShop{};
        case api::ApiKind::ExchangeDiamonds:
            return R::ExchangeDiamonds{r.number};
        case api::ApiKind::GetDiamondPacks:
            return R::GetDiamondPacks{};
        case api::ApiKind::GetAds:
            return R::GetAds{};
        case api::ApiKind::GetClan:
            return R::GetClan{};
        case api::ApiKind::SearchClans:
            return R::SearchClans{r.text};
        case api::ApiKind::LeaveClan:
            return R::LeaveClan{};
        case api::ApiKind::StartCheckout:
            return R::StartCheckout{r.text};
        case api::ApiKind::GetPass:
            return R::GetPass{};
        case api::ApiKind::BuyPass:
            return R::BuyPass{};
        case api::ApiKind::GetTrophyRoad:
            return R::GetTrophyRoad{};
        case api::ApiKind::GetCrates:
            return R::GetCrates{};
        case api::ApiKind::GetLevel:
            return R::GetLevel{r.text};
        case api::ApiKind::GetMyLevels:
            return R::GetMyLevels{};
        default:
            return std::nullopt;
    }
}

void install_menu_requests(dunavrel_engine::App& app) {
    auto seam = app.world().resource_mut<menu::Neighbours>();
    seam->send_menu_request = [](dunavrel_engine::World& world, const menu::ApiRequest& r) {
        (void)send_menu_api_request(world, r);
    };
    seam->shop_api_request = &send_menu_api_request;
}

}  // namespace dunavrel_client::app
