// The ranked-result presets.
#include "client/src/automation/autoshot/fake/rank.hpp"

#include "client/src/automation/autoshot/fake/shop.hpp"

namespace dunavrel_client::autoshot::fake {

namespace {

using rank_panel::FallGuard;
using rank_panel::PassPart;
using rank_panel::RankedResult;

// Place alone picks the coins: first gets 40, second 25 and the rest 10. The total is always 1240
// plus that gain, so second place shows 1265. The table is fixed at four players, so pass a place
// from 1 to 4.
RankedResult result(std::int32_t before, std::int32_t after, std::uint8_t place) {
    RankedResult r;
    r.points_before = before;
    r.points_after = after;
    r.place = place;
    r.players = 4;
    r.coins_gained = place == 1 ? 40 : place == 2 ? 25 : 10;
    r.coins_total = 1240 + r.coins_gained;
    return r;
}

}  // namespace

// Starts from the same level and XP constants that fake_pass uses for the shop's pass page. Both
// tiers begin equal, so a branch touches tier_after only when the word means a level gained.
std::optional<PassPart> fake_pass_progress(std::string_view word) {
    PassPart pass;
    pass.pass_season = season_pass::TRACK_SEASON;
    pass.tier_before = FAKE_PASS_LEVEL;
    pass.tier_after = FAKE_PASS_LEVEL;
    if (word == "pass") {
        pass.match_xp = 120;
        pass.pass_xp = FAKE_PASS_XP + pass.match_xp;
    } else if (word == "passup") {
        // The two gains add 700 to FAKE_PASS_XP. The new level is set by hand and not worked out
        // from that sum, so a change to the XP here does not move the level.
        pass.match_xp = 200;
        pass.mission_xp = 500;
        pass.pass_xp = FAKE_PASS_XP + pass.match_xp + pass.mission_xp;
        pass.tier_after = FAKE_PASS_LEVEL + 1;
        pass.missions_done.push_back(
            {api::MissionPeriod::Daily, api::MissionKind{dunavrel_protocol::MissionKindWireTag::Win,
                                                         dunavrel_core::Mode::Classic}});
        // The free track's rewards of the level reached.
        const auto free = season_pass::season_pass_track().free;
        // A reward is kept as its row in the free track, not as its level. Several rows may share
        // the level and all of them are added; a level without a free reward leaves the list
        // empty.
        for (std::size_t row = 0; row < free.size(); ++row)
            if (free[row].level == pass.tier_after)
                pass.rewards.push_back({0, static_cast<std::uint8_t>(row)});
    } else if (word == "passcap") {
        pass.xp_capped = true;
        pass.pass_xp = FAKE_PASS_XP;
    } else {
        return std::nullopt;
    }
    return pass;
}

RankedResult fake_ranked_result(std::string_view word) {
    if (word == "up") return result(995, 1036, 1);
    if (word == "down") return result(805, 779, 4);
    if (word == "gate") {
        // The loss of 12 points ends exactly on 600, the floor this preset shows holding.
        RankedResult r = result(612, 600, 4);
        r.fall_guard = FallGuard::Gate;
        return r;
    }
    if (word == "shield") {
        RankedResult r = result(1210, 1204, 3);
        r.fall_guard = FallGuard::Shield;
        return r;
    }
    if (word == "abandon") {
        RankedResult r = result(700, 676, 4);
        r.abandoned = true;
        // result() has already given fourth place 10 coins and a total of 1250. Both fields are
        // put back so that the total still equals 1240 plus the gain.
        r.coins_gained = 0;
        r.coins_total = 1240;
        r.penalty = 1;
        return r;
    }
    if (word == "black") {
        RankedResult r = result(1790, 1832, 1);
        r.has_rank = true;
        r.rank = 3;
        return r;
    }
    RankedResult r = result(742, 776, 2);
    // The pass words have no branch above, so they arrive here and share the 742 to 776 result.
    // For an unknown word the pass part is simply empty.
    r.pass = fake_pass_progress(word);
    return r;
}

void stage_ranked_result(dunavrel_engine::World& world, const std::optional<std::string>& word) {
    if (word == "waiting") return;
    inputs::write_ranked_result(world, fake_ranked_result(word.value_or("")));
}

}  // namespace dunavrel_client::autoshot::fake
