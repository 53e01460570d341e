// A boss level in play posed for the looks' tests: the boss put in a phase at a game tick, its
// pose and lights read back; and the check of a boss's cue table, row by row.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "client/src/match/render_chefes/render_chefes.hpp"
#include "core/tests/support/boss_scene.hpp"

namespace dunavrel_client::render_chefes::testing {

inline float snap(float v) {
    return std::round(4.0f * v) / 4.0f;
}

// A boss level with the boss in `tag`, `ticks` of `total` left, at game tick `tick`.
struct Posed {
    explicit Posed(std::string_view level) : scene(level) {}
    dunavrel_core::BossState& boss() { return scene.boss(); }
    void phase(dunavrel_core::BossPhaseTag tag, uint16_t ticks, uint16_t total = 0) {
        boss().phase = dunavrel_core::BossPhase{};
        boss().phase.tag = tag;
        boss().phase.ticks = ticks;
        boss().phase.total = total;
    }
    BossSlots pose(uint32_t tick, bool glow = false) {
        scene.game.tick = tick;
        return pose_boss(scene.game, std::nullopt, 1.0f, glow);
    }
    std::vector<LightSpec> lights() {
        return boss_visual(static_cast<uint8_t>(boss().kind)).boss_lights(scene.game, boss());
    }
    float x() { return static_cast<float>(boss().x) / 16.0f; }
    float y() { return -static_cast<float>(boss().y) / 16.0f; }
    dunavrel_core::testing::BossScene scene;
};

// The slots a pose fills, in order.
inline std::vector<size_t> filled(const BossSlots& slots) {
    std::vector<size_t> out;
    for (size_t k = 0; k < slots.size(); ++k)
        if (!slots[k].empty()) out.push_back(k);
    return out;
}

// One cue code of one boss: what its look shows and which sound it plays.
struct CueRow {
    uint8_t boss;
    uint8_t code;
    uint64_t flash;         // the flash's first picture; 0: none
    uint64_t spark_sprite;  // 0: no sparks
    float spark_speed;
    uint64_t spark_count;
    float shake;
    uint8_t sound;
};

// Each row against the boss's look for its code and the sound the audio seam plays for it.
inline void expect_cue_rows(std::span<const CueRow> rows) {
    for (const CueRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << "boss " << int{row.boss} << " code " << int{row.code});
        const BossCueLook look = boss_visual(row.boss).cue_for(row.code);
        EXPECT_EQ(look.flash ? look.flash->first : 0u, row.flash);
        EXPECT_EQ(look.sparks ? look.sparks->sprite : 0u, row.spark_sprite);
        if (look.sparks) {
            EXPECT_FLOAT_EQ(look.sparks->speed, row.spark_speed);
            EXPECT_EQ(look.sparks->count, row.spark_count);
            EXPECT_EQ(look.sparks->frames, 3u);
        }
        EXPECT_FLOAT_EQ(look.shake, row.shake);
        EXPECT_EQ(look.sound, row.sound);
        EXPECT_EQ(boss_cue_sound(static_cast<dunavrel_core::BossKind>(row.boss), row.code),
                  row.sound);
    }
}

}  // namespace dunavrel_client::render_chefes::testing
