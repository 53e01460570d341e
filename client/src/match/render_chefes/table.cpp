// The table of the eleven looks by boss index, the interface's default answers, the portraits
// and the cue sounds the audio module plays.
#include <algorithm>

#include "client/src/match/render_chefes/looks.hpp"

namespace dunavrel_client::render_chefes {

void BossVisual::draw_boss(const BossDrawCtx&, BossSlots&) const {}

BossCueLook BossVisual::cue_for(uint8_t) const {
    return {};
}

std::optional<LightSpec> BossVisual::boss_light(const dunavrel_core::GameState&,
                                                const dunavrel_core::BossState&) const {
    return std::nullopt;
}

// Goes through the virtual `boss_light`, so a look with a single light overrides that one and gets
// its list from here. No main light gives an empty list.
std::vector<LightSpec> BossVisual::boss_lights(const dunavrel_core::GameState& game,
                                               const dunavrel_core::BossState& boss) const {
    std::vector<LightSpec> lights;
    if (const auto main = boss_light(game, boss)) lights.push_back(*main);
    return lights;
}

namespace {

// An index no boss has: nothing drawn, silent, the first boss's one portrait.
const looks::PortraitLook UNKNOWN{2710, 1};

// The position in the array is the boss index, so the order must match the numbering of
// `BossKind`; the salamander, for instance, is index 7. Filling the array on first use avoids
// depending on the order in which files initialise their statics.
const std::array<const BossVisual*, BOSS_LOOKS>& table() {
    static const std::array<const BossVisual*, BOSS_LOOKS> t = {
        &looks::perfuratriz(), &looks::estopim(),       &looks::drusa(),       &looks::mandibula(),
        &looks::cupim_rei(),   &looks::maria_fumaca(),  &looks::mao_do_poco(), &looks::salamandra(),
        &looks::bagre(),       &looks::falso_coracao(), &looks::mae_kovarna(),
    };
    return t;
}

}  // namespace

// Index 10 is the last one in the table; from 11 up the answer is `UNKNOWN`, so callers get a
// usable reference for any byte.
const BossVisual& boss_visual(uint8_t boss_index) {
    return boss_index < BOSS_LOOKS ? *table()[boss_index] : UNKNOWN;
}

const BossVisual& boss_visual(dunavrel_core::BossKind kind) {
    return boss_visual(static_cast<uint8_t>(kind));
}

// The count is raised to at least 1 because count - 1 is unsigned and would wrap at 0. With first
// portrait 4404 and two variants, variant 1 gives 4405, and so does variant 5.
uint64_t portrait_picture(const BossVisual& look, uint64_t variant) {
    const uint64_t count = std::max<uint64_t>(look.portrait_count(), 1);
    return look.portrait_sprite() + std::min(variant, count - 1);
}

uint64_t portrait_picture(uint8_t boss_index, uint64_t variant) {
    return portrait_picture(boss_visual(boss_index), variant);
}

// Builds the whole cue look and keeps its sound, so what is heard comes from the same row as what
// is seen.
uint8_t boss_cue_sound(dunavrel_core::BossKind kind, uint8_t code) {
    return boss_visual(kind).cue_for(code).sound;
}

// `h` is clamped first, so values outside 0 to 1 act like the ends. At h = 0.5 the drop is (0.5 +
// 0.5) * 16 - 4 = 12 units. Snapping comes after the subtraction so that the final height lands on
// the grid.
std::array<float, 2> sunk_snap(float x, float y, float h) {
    const float d = (std::clamp(h, 0.0f, 1.0f) + 0.5f) * 16.0f - 4.0f;
    return {looks::snap(x), looks::snap(y - d)};
}

}  // namespace dunavrel_client::render_chefes
