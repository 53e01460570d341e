// The campaign's coin claims: the progress of the three save slots sent when it changed, and
// the server's answer. What a claim pays is the server's to say.
#include <algorithm>
#include <set>
#include <string>

#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop/steps.hpp"
#include "core/src/campaign/catalog.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;
using R = api::ApiResult;

namespace {

// Byte 255 does not occur in valid UTF-8, so it marks where one id ends: "ab" then "c" cannot hash
// the same bytes as "a" then "bc".
constexpr char SEPARATOR = static_cast<char>(255);
// Seconds between two claims, and after a failure that names no wait.
constexpr float CLAIM_GAP = 4.0f;
constexpr float CLAIM_BACK_OFF = 60.0f;

}  // namespace

// Merges the slots into one claim and skips empty ones. A node appears once, and its sample counts
// if any slot has it: A cleared without a sample in one slot and with it in another gives A with
// sample true.
ClaimContent claim_content(std::span<const std::optional<dunavrel_core::CampaignRun>> slots) {
    ClaimContent out;
    std::set<api::CampaignEnding> endings;
    const auto listed = [&](const std::string& id) {
        // Returns the entry itself, so that a later slot can raise the sample flag in place
        // instead of adding the node twice.
        return std::find_if(out.nodes.begin(), out.nodes.end(),
                            [&](const api::ClaimedNode& n) { return n.node == id; });
    };
    for (const auto& run : slots) {
        if (!run) continue;
        for (const std::string& id : run->cleared) {
            const auto medals = run->medals.find(id);
            const bool sample = medals != run->medals.end() && medals->second.sample;
            if (const auto at = listed(id); at != out.nodes.end())
                at->sample = at->sample || sample;
            else
                out.nodes.push_back({id, sample});
        }
        // A sample can be recorded for a node missing from the cleared list; it is added here,
        // after the cleared nodes, so that it is still claimed.
        for (const auto& [id, medals] : run->medals)
            if (medals.sample && listed(id) == out.nodes.end()) out.nodes.push_back({id, true});
        endings.insert(run->endings.begin(), run->endings.end());
    }
    // Sorting by id makes the content, and so its hash, independent of which slot holds what. The
    // endings are already ordered and unique from the set.
    std::sort(out.nodes.begin(), out.nodes.end(),
              [](const api::ClaimedNode& a, const api::ClaimedNode& b) { return a.node < b.node; });
    out.endings.assign(endings.begin(), endings.end());
    return out;
}

// The account token is part of the hash, so the same progress under another token counts as not
// yet claimed.
uint64_t claim_hash(std::string_view token, const ClaimContent& content) {
    std::string bytes(token);
    bytes += SEPARATOR;
    for (const api::ClaimedNode& node : content.nodes) {
        bytes += node.node;
        bytes += SEPARATOR;
        bytes += node.sample ? '\1' : '\0';
        bytes += SEPARATOR;
    }
    for (const api::CampaignEnding ending : content.endings) {
        bytes += static_cast<char>(ending);
        bytes += SEPARATOR;
    }
    return dunavrel_core::fnv1a64(bytes);
}

// Sends a claim only when signed in, with none pending, the wait over and something changed. The
// answer is handled by apply_claim_reply, which matches it by request number.
void claim_shop_rewards(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const settings::Settings& settings = inputs::settings_of(world);
    const auto& campaign = menu::read_required<campaign::Campaign>(world, "campaign::Campaign");
    const float now = inputs::now(world);
    const ClaimState& state = menu::read_required<ClaimState>(world, "shop::ClaimState");
    // A change is remembered in stale because it may come while a claim is pending or waiting,
    // when the next test returns early. The flag is written through bypass so that this write does
    // not itself count as a change of ClaimState.
    if (ctx.resource_changed<campaign::Campaign>() || ctx.resource_changed<settings::Settings>() ||
        ctx.resource_changed<ClaimState>())
        world.resource_mut<ClaimState>().bypass().stale = true;
    if (!settings.account_token || state.pending || state.next_try > now || !state.stale) return;
    ClaimContent content = claim_content(campaign.saves.slots);
    const uint64_t hash = claim_hash(*settings.account_token, content);
    // With nothing to claim, or content equal to the last settled claim, the flag is cleared so
    // the slots are not gathered and hashed again until something changes.
    if ((content.nodes.empty() && content.endings.empty()) || state.last_claimed == hash) {
        world.resource_mut<ClaimState>().bypass().stale = false;
        return;
    }
    api::ApiRequest::ClaimCampaignRewards claim;
    claim.claim.nodes = std::move(content.nodes);
    claim.claim.endings = std::move(content.endings);
    const uint64_t number = shop_api_request(world, claim);
    // These writes do count as a change, so stale is set again on a later run and the progress is
    // compared once more after the answer.
    auto claims = world.resource_mut<ClaimState>();
    claims->pending = number;
    claims->sent_hash = hash;
    // Sent at second 100, the next claim waits until 104 even if the answer comes sooner.
    claims->next_try = now + CLAIM_GAP;
}

void apply_claim_reply(engine::World& world, const api::ApiEvent& event) {
    {
        // The block ends the mutable access before the state is fetched again below. An event with
        // another number is left alone.
        auto claims = world.resource_mut<ClaimState>();
        if (claims->pending != event.number) return;
        claims->pending.reset();
    }
    if (const auto* reply = event.result.as<R::CampaignClaimReply>()) {
        const api::ClaimResult& claim = reply->value;
        // The hash stored at sending is used, not one computed now: progress made while the claim
        // was under way gives a different hash and is claimed next.
        world.resource_mut<ClaimState>()->last_claimed = world.resource<ClaimState>().sent_hash;
        OnlineUi& online = inputs::online_ui(world);
        // The coins in the reply are the whole balance, so they replace the shown values; gained
        // is only the difference. Both copies are updated to keep the shop and the account in
        // agreement.
        if (online.shop_view) online.shop_view->coins = claim.coins;
        if (online.account) online.account->coins = claim.coins;
        add_unlocked_races(world, claim.races_unlocked);
        if (claim.crates_created > 0) (void)inputs::send_api(world, api::ApiRequest::GetCrates{});
        if (claim.gained > 0) {
            // The notice is set only on the shop or home screen; on others the gain is just
            // logged.
            const uint64_t screen = inputs::screen_kind(world);
            if (screen == menu::screen_number(menu::ScreenKind::ShopScreen) ||
                screen == menu::screen_number(menu::ScreenKind::HomeScreen)) {
                const Lang lang = inputs::lang_of(world);
                inputs::online_ui(world).shop.notice = online_ui::ShopNotice{
                    texts::fill_text(texts::shop_text(lang, texts::ShopText::CampaignCoins),
                                     std::to_string(claim.gained)),
                    online_ui::SHOP_SUCCESS};
            }
            inputs::shop_log()->info("campanha: +{} moedas (saldo {})", claim.gained, claim.coins);
        }
        return;
    }
    const api::ApiFailure* failure = event.result.failure();
    if (failure == nullptr) return;
    const api::ApiError* error = server_error(*failure);
    const float now = inputs::now(world);
    auto claims = world.resource_mut<ClaimState>();
    // A bad request is marked as settled, since sending the same content again would be refused
    // again. New progress or another token changes the hash and allows a new claim.
    if (error != nullptr && error->error == api::ApiErrorCode::BadRequest)
        claims->last_claimed = claims->sent_hash;
    // A wait named by the server is raised to at least the gap: 2 seconds becomes 4 and 30 stays
    // 30. Without one, the wait is 60.
    claims->next_try = error != nullptr && error->retry_after
                           ? now + std::max(static_cast<float>(*error->retry_after), CLAIM_GAP)
                           : now + CLAIM_BACK_OFF;
}

}  // namespace dunavrel_client::shop
