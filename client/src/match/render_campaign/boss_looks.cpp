// What the campaign's effects and lights ask of a boss's look: how a cue of it looks (its
// flash, its sparks, its shake) and the lights it casts this frame.
#include "client/src/match/render_campaign/boss_looks.hpp"

namespace dunavrel_client::render_campaign {

namespace core = dunavrel_core;
namespace er = dunavrel_engine::render;

namespace {

er::LinearColor colour_of(const render_chefes::SlotColour& c) {
    if (c.space == render_chefes::SPACE_SRGB) return er::LinearColor::srgb(c.r, c.g, c.b, c.a);
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

float spawn_boss_cue(const launch::Spawner& spawn, uint8_t boss, uint8_t code, draw::Point foot,
                     draw::Point centre, bool bursts) {
    const render_chefes::BossCueLook look = render_chefes::boss_visual(boss).cue_for(code);
    if (look.flash)
        spawn.animation(look.flash->first, look.flash->frames, look.flash->duration,
                        {foot[0], foot[1] + look.flash->rise}, 21.98f, true);
    if (bursts && look.sparks && look.sparks->colour.space != render_chefes::SPACE_NONE &&
        look.sparks->count != 0)
        spawn.burst(static_cast<uint32_t>(look.sparks->count), look.sparks->speed,
                    look.sparks->sprite, centre, colour_of(look.sparks->colour),
                    look.sparks->frames);
    return look.shake;
}

void append_boss_lights(const core::GameState& game, const core::BossState& boss,
                        std::vector<camera::Light>& out) {
    for (const render_chefes::LightSpec& l :
         render_chefes::boss_visual(boss.kind).boss_lights(game, boss))
        out.push_back(camera::Light{l.x, l.y, l.radius, l.intensity, {l.r, l.g, l.b}, 1.0f});
}

}  // namespace dunavrel_client::render_campaign
