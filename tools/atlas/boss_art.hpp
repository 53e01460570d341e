// The boss pictures drawn as their own creatures: which sprite indices each boss's art covers,
// for the painters and the census. Data only.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dunavrel_tools::atlas {

struct BossArtRun {
    uint16_t first;
    uint16_t last;  // inclusive
    std::string_view boss;
};

// In index order. A boss may have several runs (its portraits apart from its frames, around the
// pictures of other families that lie among them).
inline constexpr auto BOSS_ART = std::to_array<BossArtRun>({
    {2698, 2701, "mao-do-poco"},
    {2704, 2721, "perfuratriz"},
    {4047, 4097, "estopim"},
    {4098, 4155, "drusa"},
    {4156, 4180, "mandibula"},
    {4185, 4186, "mandibula"},
    {4187, 4231, "cupim-rei"},
    {4235, 4240, "cupim-rei"},
    {4241, 4298, "maria-fumaca"},
    {4299, 4341, "mao-do-poco"},
    {4342, 4405, "salamandra"},
    {4406, 4447, "bagre"},
    {4451, 4452, "bagre"},
    {4453, 4471, "falso-coracao"},
    {4480, 4480, "falso-coracao"},
    {4481, 4536, "mae-kovarna"},
    {4540, 4542, "mae-kovarna"},
});

// The boss whose art holds sprite index `index`; empty for any other index.
constexpr std::string_view boss_art_of(uint32_t index) {
    for (const BossArtRun& run : BOSS_ART)
        if (index >= run.first && index <= run.last) return run.boss;
    return {};
}

}  // namespace dunavrel_tools::atlas
