// The boss intro card: when a campaign boss level starts, a dimmed overlay with a tilted band
// carrying the boss's portrait, its rank, its name in capitals and a tagline. It pops in, stays
// 1.55 s (0.75 s with Minimal effects) and can be dismissed from 0.4 s on by a key, a pad
// button or a press; the match runs on underneath.
#pragma once

#include <cstdint>
#include <string>

#include "engine/src/app/app.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::boss_card {

using dunavrel_engine::render::LinearColor;

inline constexpr uint8_t NO_BOSS = 255;
// The card only starts within the first two seconds of play.
inline constexpr uint32_t LAST_SHOW_TICK = 120;
inline constexpr float CARD_SECS = 1.55f;
inline constexpr float MINIMAL_CARD_SECS = 0.75f;
// Before this, no key, button or press takes the card away.
inline constexpr float DISMISS_GUARD_SECS = 0.4f;
inline constexpr float BAND_TILT = -0.055f;  // rad

// A resource: the card up now, and the boss the match already had its card for.
struct CardState {
    uint32_t last_tick = 0;  // the match tick seen last
    float shown_at = 0.0f;   // real-time seconds at the build
    float duration = 0.0f;
    uint8_t boss = NO_BOSS;
    bool visible = false;
    friend bool operator==(const CardState&, const CardState&) = default;
};

// On the card's overlay root and on its tilted band.
struct BossCardRoot {};
struct BossCardBand {};

// What a boss's card says (language 0 Portuguese, 1 English, 2 Spanish): the name in capitals
// (the level's, the final boss as the Golden Heart until `gold_ending`, the id itself for a
// boss whose level is missing), the tagline in typographic quotes, the rank, the accent.
struct CardWords {
    std::string name;
    std::string tagline;
    std::string rank;
    LinearColor accent;
};
[[nodiscard]] CardWords card_words(uint8_t boss, uint8_t lang, bool gold_ending);

// The band's scale `t` seconds after the build of a card lasting `duration`: a cubic pop from
// 0.76 to 1.06 over 0.18 s, a settle to 1.0 by 0.28 s, and a shrink to 0.88 over the last 0.22 s.
[[nodiscard]] float band_scale(float t, float duration);

// Update: builds the card in the first two seconds of a campaign boss match, once per boss.
void show_boss_card(dunavrel_engine::SystemCtx& ctx);
// Update, after the show: the band's pop, the dismiss keys and buttons, the time-out.
void animate_boss_card(dunavrel_engine::SystemCtx& ctx);
// On leaving the match state: the next match shows its card again.
void reset_boss_card(dunavrel_engine::SystemCtx& ctx);
// The overlay's press: hides the card once the guard time has passed.
void dismiss_boss_card(dunavrel_engine::World& world);

// Inserts `CardState` and registers the show and animate chain in the match state while a
// match exists, and the reset on leaving it.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::boss_card
