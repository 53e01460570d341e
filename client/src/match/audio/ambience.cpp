// Zone and water ambience.
#include "client/src/match/audio/ambience.hpp"

#include <algorithm>
#include <variant>

#include "core/src/modes/br_zone.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::audio {
namespace {

namespace core = dunavrel_core;

// Two per-frame passes scan the players of the match and append cough and wading requests, and two
// system wrappers feed them their inputs and send the results as messages. Both passes keep one
// pacing value per player slot in system-local state and rely on listener_of and place for whose
// position counts and how loud and how far to the side a sound is. Coughs are paced by the clock
// in seconds, splashes by the match's step counter.
constexpr int32_t AMBIENCE_RANGE = 12;
// One more than the range, so a sound at the farthest cell keeps (1 - 12/13)^2, about 0.006, of
// its volume instead of reaching zero.
constexpr float AMBIENCE_TOP = 13.0f;
constexpr uint32_t SPLASH_STEPS = 14;
constexpr float SPLASH_VOLUME = 0.6f;

}  // namespace

void zone_sounds(ZoneSoundState& st, const core::GameState* game, const inputs::Seat& seat,
                 const inputs::ViewRect& view, float now, std::vector<PlaySfxAt>& out) {
    if (game == nullptr || game->paused ||
        !std::holds_alternative<core::BattleRoyaleState>(game->mode_state))
        return;
    const uint64_t listener = listener_of(*game, seat);
    // Resizing keeps the running timers; a new slot starts at 0 and may cough at once.
    st.gas_next.resize(game->players.size(), 0.0f);
    const core::ZoneRect zone = core::zone_rect_at(*game, game->tick);
    for (size_t i = 0; i < game->players.size(); ++i) {
        const core::PlayerState& p = game->players[i];
        if (!p.alive) continue;
        const int32_t cx = core::cell_of(p.x);
        const int32_t cy = core::cell_of(p.y);
        // The zone covers x to x + w - 1: with x = 5 and w = 10, cell 14 is inside and cell 15 is
        // in the gas.
        const bool in_gas =
            cx < zone.x || cy < zone.y || cx > zone.x + zone.w - 1 || cy > zone.y + zone.h - 1;
        if (!in_gas) continue;
        const float left = static_cast<float>(cx) * 16.0f;
        const float top = static_cast<float>(cy) * 16.0f;
        const bool visible = view.left < left + 16.0f && view.top < top + 16.0f &&
                             left < view.left + view.cols * 16.0f &&
                             top < view.top + view.rows * 16.0f;
        if (!visible) continue;
        if (now < st.gas_next[i]) continue;
        // The slot adds 0 to 0.52 seconds, so neighbours drift apart instead of coughing in
        // unison. The timer restarts even if place then finds the player too far away.
        st.gas_next[i] = now + 1.4f + 0.13f * static_cast<float>(i % 5);
        if (const auto at = place(*game, listener, cx, cy, AMBIENCE_RANGE, AMBIENCE_TOP))
            out.push_back({at->volume, at->pan, Sfx::Cough});
    }
}

void water_sounds(WaterSoundState& st, const core::GameState* game, const inputs::Seat& seat,
                  std::vector<PlaySfxAt>& out) {
    if (game == nullptr) return;
    const uint32_t previous = st.last_step;
    // Stored before the early return, so steps passed during a pause, or a counter that went back,
    // leave no backlog.
    st.last_step = game->steps;
    if (game->steps <= previous || game->paused) return;
    // The cap allows one splash per player and call, however many steps went by.
    const uint32_t advance = std::min(game->steps - previous, SPLASH_STEPS);
    const uint64_t listener = listener_of(*game, seat);
    st.splash_count.resize(game->players.size(), SPLASH_STEPS);
    const bool royale = std::holds_alternative<core::BattleRoyaleState>(game->mode_state);
    for (size_t i = 0; i < game->players.size(); ++i) {
        const core::PlayerState& p = game->players[i];
        const int32_t cx = core::cell_of(p.x);
        const int32_t cy = core::cell_of(p.y);
        bool wading = p.alive && p.ground == core::Ground::OnFloor && p.moved && !royale;
        if (wading) {
            const auto feature = core::map_cell_at(*game, cx, cy);
            wading = feature && feature->tag == core::FeatureTag::Water;
        }
        if (!wading) {
            // A full counter makes the first wading step splash immediately.
            st.splash_count[i] = SPLASH_STEPS;
            continue;
        }
        st.splash_count[i] += advance;
        if (st.splash_count[i] < SPLASH_STEPS) continue;
        st.splash_count[i] = 0;
        if (const auto at = place(*game, listener, cx, cy, AMBIENCE_RANGE, AMBIENCE_TOP))
            out.push_back({SPLASH_VOLUME * at->volume, at->pan, Sfx::Wading});
    }
}

void play_zone_sounds(dunavrel_engine::SystemCtx& ctx) {
    const dunavrel_engine::World& world = ctx.world();
    std::vector<PlaySfxAt> out;
    zone_sounds(ctx.local<ZoneSoundState>(), inputs::match(world), inputs::listener_seat(world),
                inputs::view(world), inputs::now_secs(world), out);
    for (const PlaySfxAt& m : out) ctx.send(m);
}

void play_map_ambience(dunavrel_engine::SystemCtx& ctx) {
    const dunavrel_engine::World& world = ctx.world();
    std::vector<PlaySfxAt> out;
    water_sounds(ctx.local<WaterSoundState>(), inputs::match(world), inputs::listener_seat(world),
                 out);
    for (const PlaySfxAt& m : out) ctx.send(m);
}

}  // namespace dunavrel_client::audio
