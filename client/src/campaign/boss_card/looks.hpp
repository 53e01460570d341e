// Each boss's card look, by boss index: the band's accent (sRGB) and whether it is a final
// boss. Data only.
#pragma once

#include <array>

namespace dunavrel_client::boss_card {

struct BossLook {
    std::array<float, 4> accent;
    bool final_boss = false;
};

inline constexpr std::array<BossLook, 11> BOSS_LOOKS = {{
    {{0.95f, 0.62f, 0.20f, 1.0f}, false},
    {{0.95f, 0.34f, 0.22f, 1.0f}, false},
    {{0.26f, 0.84f, 0.92f, 1.0f}, false},
    {{0.95f, 0.62f, 0.20f, 1.0f}, false},
    {{0.55f, 0.84f, 0.28f, 1.0f}, false},
    {{0.95f, 0.62f, 0.20f, 1.0f}, false},
    {{0.72f, 0.44f, 0.96f, 1.0f}, false},
    {{0.95f, 0.34f, 0.22f, 1.0f}, false},
    {{0.26f, 0.84f, 0.92f, 1.0f}, false},
    {{1.0f, 0.87f, 0.38f, 1.0f}, true},
    {{1.0f, 0.87f, 0.38f, 1.0f}, true},
}};

inline constexpr uint8_t DISGUISED_BOSS = 9;

}  // namespace dunavrel_client::boss_card
