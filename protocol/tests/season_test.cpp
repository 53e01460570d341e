// The season's mission pick and the mode ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/src/campaign/catalog.hpp"
#include "core/src/state/rng.hpp"
#include "protocol/src/catalogue/season.hpp"

using namespace dunavrel_core;
using namespace dunavrel_protocol;

namespace {

// Checks season_shuffle, which turns a text key into three distinct mission kinds, and the two
// lookups from id to mode. The first test states rules over sixty keys of each kind, the second
// rebuilds the draws with fnv1a64 and next_u64 and compares the exact order, and the third pins
// the id spellings. A changed pool order or number of draws can keep the rules and still fail the
// second test.
TEST(Season, WeeklyKeysStartWithPlayAndNoPickIsTheCampaign) {
    bool daily_play_elsewhere = false;
    for (int day = 1; day <= 60; ++day) {
        const std::string weekly = "w:2026-W" + std::to_string(day);
        const std::string daily = "d:2026-11-" + std::to_string(day);
        for (const std::string& key : {weekly, daily}) {
            const auto picks = season_shuffle(key);
            EXPECT_EQ(picks, season_shuffle(key)) << key;
            EXPECT_EQ(std::ranges::count(picks, 5), 0) << key;
            for (const MissionKind k : picks) EXPECT_LE(k, MISSION_KILLS) << key;
            EXPECT_TRUE(picks[0] != picks[1] && picks[1] != picks[2] && picks[0] != picks[2])
                << key;
            if (key == weekly) {
                EXPECT_EQ(picks[0], MISSION_PLAY) << key;
            }
        }
        const auto d = season_shuffle(daily);
        // One daily key with another first pick is enough to show that the fixed first place
        // belongs to weekly keys.
        if (d[0] != MISSION_PLAY) daily_play_elsewhere = true;
    }
    EXPECT_TRUE(daily_play_elsewhere);
}

// The draws written out by hand for one key of each kind.
TEST(Season, TheDrawsFollowTheKeysHash) {
    for (const std::string key : {"d:2026-11-10", "w:2026-W46", "w", ""}) {
        uint64_t state = fnv1a64(key);
        // The mode mission, 0 to 4, takes the first draw for both kinds of key, so every later
        // draw depends on it.
        const auto mode = static_cast<MissionKind>(next_u64(state) % 5);
        // The prefix includes the colon, so "w" alone draws like a daily key.
        const bool weekly = key.starts_with("w:");
        std::vector<MissionKind> pool = weekly ? std::vector<MissionKind>{7, 8, 9, mode}
                                               : std::vector<MissionKind>{6, 7, 8, 9, mode};
        std::vector<MissionKind> want;
        if (weekly) want.push_back(6);
        while (want.size() < 3) {
            // Picked entries leave the pool, so the divisor shrinks: 5, 4, 3 for a daily key, and
            // 4, 3 for a weekly one, whose first place is already filled.
            const size_t at = next_u64(state) % pool.size();
            want.push_back(pool[at]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
        const auto got = season_shuffle(key);
        EXPECT_EQ(std::vector<MissionKind>(got.begin(), got.end()), want) << key;
    }
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ull);
}

TEST(Season, ModeIds) {
    EXPECT_EQ(mode_from_id("classic"), Mode::Classic);
    EXPECT_EQ(mode_from_id("deathmatch"), Mode::Deathmatch);
    EXPECT_EQ(mode_from_id("gold"), Mode::GoldRush);
    EXPECT_EQ(mode_from_id("paint"), Mode::Paint);
    EXPECT_EQ(mode_from_id("battle_royale"), Mode::BattleRoyale);
    EXPECT_EQ(mode_from_id("campaign"), Mode::Campaign);
    EXPECT_EQ(mode_from_id("Classic"), std::nullopt);
    EXPECT_EQ(mode_from_id("gold_rush"), std::nullopt);
    // Here 255 stands for "total" and 254 for an id without a ranked mode, which includes campaign
    // although mode_from_id knows it.
    EXPECT_EQ(ranked_mode_from_id("total"), 255);
    EXPECT_EQ(ranked_mode_from_id("paint"), 3);
    EXPECT_EQ(ranked_mode_from_id("battle_royale"), 4);
    EXPECT_EQ(ranked_mode_from_id("classic"), 0);
    EXPECT_EQ(ranked_mode_from_id("campaign"), 254);
    EXPECT_EQ(ranked_mode_from_id("Total"), 254);
}

}  // namespace
