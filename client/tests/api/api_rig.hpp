// A headless app with the API's plugin and the settings, for the pipeline's tests: the calls it
// starts, the events its frames publish, and a wait for calls finishing on other threads.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "client/src/api/api.hpp"
#include "client/src/settings/settings.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::api::testing {

// The value of the first header of that name.
inline std::optional<std::string> header_of(const HttpRequest& h, std::string_view name) {
    for (const auto& [k, v] : h.headers)
        if (k == name) return v;
    return std::nullopt;
}

// One request of every kind, with texts that need encoding.
inline std::vector<ApiRequest> every_kind() {
    using R = ApiRequest;
    return {R::RequestSignInCode{"a@b.c", Language::Es},
            R::VerifySignInCode{"a@b.c", "123"},
            R::SignUp{"t", "Zé", 2001},
            R::SetBirthYear{1999},
            R::GetAccount{},
            R::ChangeNick{"n"},
            R::ChangeEmail{"e"},
            R::VerifyEmailChange{"e", "c"},
            R::SignOut{true},
            R::ResendSignInCode{"a@b.c", Language::Pt},
            R::DeleteAccount{"c"},
            R::GetLeaderboard{},
            R::GetProfile{"x"},
            R::GetSeasons{},
            R::GetFriends{},
            R::SendFriendRequest{"n"},
            R::AcceptFriend{3},
            R::RemoveFriend{3},
            R::GetShop{},
            R::BuyItem{"k", 10, Currency::Diamonds},
            R::GiftItem{"k", 4, 10},
            R::EquipItem{},
            R::ExchangeDiamonds{5},
            R::GetDiamondPacks{},
            R::GetAds{},
            R::GetClan{},
            R::CreateClan{"c", 1, 2},
            R::SearchClans{"q"},
            R::JoinClan{7},
            R::CancelClanRequest{7},
            R::LeaveClan{},
            R::AcceptClanMember{8},
            R::RemoveClanMember{8},
            R::SetClanOpen{},
            R::StartCheckout{"p"},
            R::GetPass{},
            R::BuyPass{},
            R::ClaimCampaignRewards{},
            R::GetTrophyRoad{},
            R::ClaimTrophyMilestone{100, true},
            R::GetCrates{},
            R::OpenCrate{9},
            R::ListLevels{},
            R::GetLevel{"K7"},
            R::PublishLevel{},
            R::UpdateLevel{"K7", {}},
            R::DeleteLevel{"K7"},
            R::RecordLevelPlay{"K7", {"vitoria", 30}},
            R::VoteLevel{"K7", {}},
            R::ReportLevel{"K7", "feio"},
            R::GetMyLevels{}};
}

// A fetch whose calls wait until the test answers them, in any order, on the test's thread.
struct HeldFetch {
    struct Held {
        HttpRequest request;
        FetchDone done;
    };
    std::vector<Held> held;
    Fetch fetch() {
        return [this](HttpRequest request, FetchDone done) {
            held.push_back({std::move(request), std::move(done)});
        };
    }
};

class ApiRig {
  public:
    ApiRig() {
        app_.add_plugins<&dunavrel_engine::manual_time_plugin>();
        app_.insert_resource(settings::Settings{});
        plugin(app_);
    }
    settings::Settings& settings() { return *app_.world().resource_mut<settings::Settings>(); }
    Api& api() { return *app_.world().resource_mut<Api>(); }

    // Runs the calls over `inner`, counting the ones that finished.
    void fetch_by(Fetch inner) {
        api().fetch = [this, inner = std::move(inner)](HttpRequest request, FetchDone done) {
            inner(std::move(request), [this, done = std::move(done)](FetchResult r) {
                done(std::move(r));
                {
                    const std::scoped_lock guard(lock_);
                    ++finished_;
                }
                changed_.notify_all();
            });
        };
    }
    // Waits at most `deadline` until `count` calls over `fetch_by` have finished.
    bool wait_finished(size_t count,
                       std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, deadline, [&] { return finished_ >= count; });
    }

    uint64_t send(ApiRequest request) {
        return send_api_request(api(), settings(), std::move(request));
    }
    // One frame; the events it published.
    std::vector<ApiEvent> frame() {
        app_.update();
        std::vector<ApiEvent> out;
        const auto* store = app_.world().message_store<ApiEvent>();
        for (uint64_t i = std::max(store->oldest(), seen_); i < store->count(); ++i)
            out.push_back(store->at(i));
        seen_ = store->count();
        return out;
    }

  private:
    dunavrel_engine::App app_;
    uint64_t seen_ = 0;
    std::mutex lock_;
    std::condition_variable changed_;
    size_t finished_ = 0;
};

}  // namespace dunavrel_client::api::testing
