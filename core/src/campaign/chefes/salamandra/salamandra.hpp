// The Steam Salamander: it leaps between three posts, breathes fire ahead of itself, drops
// steam balls under the players and once a cycle cools down. Only cold can it be hurt, and only
// on the body's rear edge, which backs onto a walled niche: a stick laid on the vent in front of
// its post is thrown over the body and falls in there.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

// The behaviour the boss table holds for the salamander's kind.
[[nodiscard]] const BossBehaviour& salamandra_behaviour();

// Its sound and effect codes, carried by BossCue events.
enum class SalamandraCue : uint8_t {
    TakesOff = 0,
    Lands = 1,
    Cools = 2,
    Warns = 3,  // a breath or steam balls placed; also the cold window's end
    Fire = 4,
    SteamFirst = 5,
    SteamMore = 6,
    Hurt = 7,
    NewStage = 8,
    Defeated = 9,
    Intro = 10,
};

// One landing post: its body centre, the vent in front of the body, the niche cell behind it
// where a thrown stick falls, and the side the body turns to the vent.
struct SalamandraPost {
    CellXY centre{};
    CellXY vent{};
    CellXY landing{};
    Direction facing = Direction::Down;
    friend bool operator==(const SalamandraPost&, const SalamandraPost&) = default;
};

// The post centred on (cx, cy), when the layout has a vent two cells from it pointing across the
// body (the first such vent in row-major order); none otherwise.
[[nodiscard]] std::optional<SalamandraPost> salamandra_post_at(const Layout& layout, int32_t cx,
                                                               int32_t cy);
// The definition's posts in file order, those without a vent left out.
[[nodiscard]] std::vector<SalamandraPost> salamandra_posts(const Layout& layout,
                                                           const BossDef& def);
// The index after `current` in a list of `count` posts, wrapping to 0.
[[nodiscard]] size_t salamandra_next_post(size_t current, size_t count);
// The 3 x 3 block a leap lands on, row by row, without cells outside the grid or solid ones.
[[nodiscard]] std::vector<CellXY> salamandra_landing_cells(const GameState& game,
                                                           const SalamandraPost& post);
// The breath's strip: `reach` rows (or columns) of three beyond the body's front edge, nearest
// first, without cells outside the grid or solid ones (they do not stop the strip).
[[nodiscard]] std::vector<CellXY> salamandra_breath_cells(const GameState& game,
                                                          const BossState& boss, uint8_t reach);
// Whether a cell is one a strip or a landing passes over: inside the grid and not a wall, cart,
// crystal, lever, switch or door.
[[nodiscard]] bool salamandra_open_cell(const GameState& game, CellXY c);
// The niche cells behind every post: the landing cell and its two neighbours across the throw.
[[nodiscard]] std::vector<CellXY> salamandra_niche_cells(const GameState& game);

// Strikes every hittable player standing on one of the cells.
void salamandra_strike_cells(GameState& game, std::span<const CellXY> cells);

// The move `offset` entries after the cycle's current one in the stage the health picks; none
// when the id is missing from the move table. The renderer reads the fire's length with it.
[[nodiscard]] const file::MoveDef* salamandra_current_variant(const BossState& boss,
                                                              const BossDef& def, uint8_t offset);

// Turns the cycle's current move into the boss's phase; a move that cannot be placed fairly is
// put off 30 ticks (`aux_c` counts the attempts).
void salamandra_plan_move(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);
// The salamander's tick in every phase but the intro and its death.
void salamandra_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);
// A hit it survives: it heats up, and may change stage.
void salamandra_hurt(GameState& game, BossState& boss, const BossDef& def);
// The vents' (period, offset): the stage's first cooling period, offset by the anchor the last
// leap wrote, else half the period.
[[nodiscard]] SpawnCycle salamandra_vent_cycle(const BossState& boss, const BossDef& def);

// When and where the salamander will next be cold.
struct ColdForecast {
    size_t post = 0;  // index in the definition's `postos`
    int32_t start = 0;
    uint32_t length = 0;
    uint8_t state = 2;  // 1 the next move or now, 0 later in the cycle, 2 no forecast
};
inline constexpr uint8_t COLD_SOON = 1;
inline constexpr uint8_t COLD_LATER = 0;
inline constexpr uint8_t COLD_UNKNOWN = 2;
[[nodiscard]] ColdForecast salamandra_next_cold(const BossState& boss, const BossDef& def);

// A cell a bot may wait on: plain floor off the body, with no blocking stick on it.
[[nodiscard]] bool salamandra_cell_ok(const GameState& game, const BossState& boss, int32_t col,
                                      int32_t row);
// Whether a stick laid on the vent `delay` ticks from now is thrown into the niche and goes off
// inside the cold window; `countdown` is the vent's ticks to its next eruption.
[[nodiscard]] bool salamandra_timer_window(const ColdForecast& forecast, uint32_t countdown,
                                           uint32_t period, int32_t delay);
// The first delay of 1 to 55 ticks for which the window holds.
[[nodiscard]] std::optional<int32_t> salamandra_scan_next(const ColdForecast& forecast,
                                                          uint32_t countdown, uint32_t period);

// What the player at `player` should do about the vent trick: wait beside the vent of the post
// where the salamander will be cold, step on it when a stick laid soon would be thrown into the
// niche and go off during the cold window, and lay it on the right tick.
[[nodiscard]] BotAdvice salamandra_vent_advice(const GameState& game, const BossState& boss,
                                               const BossDef& def, size_t player);

}  // namespace dunavrel_core
