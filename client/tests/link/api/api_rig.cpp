/*
 * Drives the API pipeline inside a headless app and lets a test see both ends of it. A request
 * goes in through `send`, the installed fetch answers it, perhaps on another thread, and `frame`
 * then collects the events that came out. For answers from other threads, install the fetch with
 * `fetch_by` before sending, wait with `wait_finished`, and only then run the frame. The finished
 * count is shared between threads and guarded by `lock_`, while `seen_` belongs to the thread that
 * runs the frames.
 */
#include "client/tests/link/api/api_rig.hpp"

namespace dunavrel_client::api::testing {

// The names are compared byte for byte, so a name in another letter case is not found, although
// HTTP itself ignores case there.
std::optional<std::string> header_of(const HttpRequest& h, std::string_view name) {
    for (const auto& [k, v] : h.headers)
        if (k == name) return v;
    return std::nullopt;
}

// The list is kept by hand: a new kind of request is covered by the tests that walk it only once
// it is added here.
std::vector<ApiRequest> every_kind() {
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

ApiRig::ApiRig() {
    app_.add_plugins<&dunavrel_engine::manual_time_plugin>();
    app_.insert_resource(settings::Settings{});
    plugin(app_);
}

settings::Settings& ApiRig::settings() {
    return *app_.world().resource_mut<settings::Settings>();
}

Api& ApiRig::api() {
    return *app_.world().resource_mut<Api>();
}

void ApiRig::fetch_by(Fetch inner) {
    // The wrapper keeps a pointer to the rig, so the rig must outlive every call still under way.
    api().fetch = [this, inner = std::move(inner)](HttpRequest request, FetchDone done) {
        inner(std::move(request), [this, done = std::move(done)](FetchResult r) {
            done(std::move(r));
            {
                // The call is counted only after `done` has returned, so a test woken by the count
                // knows the result was handed over. Counting first would let it run its frame too
                // early. The lock is released before the notify, so the woken thread need not wait
                // for it.
                const std::scoped_lock guard(lock_);
                ++finished_;
            }
            changed_.notify_all();
        });
    };
}

bool ApiRig::wait_finished(size_t count, std::chrono::milliseconds deadline) {
    std::unique_lock guard(lock_);
    // The count runs over the rig's whole life and is never reset: after waiting for 1, the next
    // call is awaited with 2. The result is false if the deadline passes first.
    return changed_.wait_for(guard, deadline, [&] { return finished_ >= count; });
}

uint64_t ApiRig::send(ApiRequest request) {
    return send_api_request(api(), settings(), std::move(request));
}

std::vector<ApiEvent> ApiRig::frame() {
    app_.update();
    std::vector<ApiEvent> out;
    const auto* store = app_.world().message_store<ApiEvent>();
    // Starts at the first event not yet returned, or at the oldest one still stored if some have
    // been dropped. With `seen_` 3, oldest 5 and count 7, it returns events 5 and 6.
    for (uint64_t i = std::max(store->oldest(), seen_); i < store->count(); ++i)
        out.push_back(store->at(i));
    seen_ = store->count();
    return out;
}
}  // namespace dunavrel_client::api::testing
