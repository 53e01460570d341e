// The level's floor kit for a player, and the kits the campaign collects.
#include "core/src/campaign/level_setup.hpp"

#include <algorithm>
#include <variant>

#include "core/src/campaign/level.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/kit.hpp"

namespace dunavrel_core {
// Overwrites instead of merging: an ability the floor lacks is cleared and the levels may go down.
// Player fields not assigned here keep their values.
void apply_level_player_setup(GameState& game, uint8_t index) {
    if (!on_campaign_level(game) || index >= game.players.size()) return;
    const CampaignLevel* level = game_level_def(game);
    if (!level) return;
    const FloorKit& f = level->piso;
    PlayerState& p = game.players[index];
    const auto b = [](bool v) { return static_cast<uint8_t>(v ? 1 : 0); };
    p.kick = b(f.chute);
    p.glove = b(f.luva);
    p.remote = b(f.detonador);
    // Only one blast kind survives. A floor with all three gives the remote alone; one with
    // `broca` and `polvora` gives the pierce alone.
    p.pierce = b(f.broca && !f.detonador);
    p.powder = b(f.polvora && !f.detonador && !f.broca);
    p.pickaxe = b(f.picareta);
    p.helmet = b(f.capacete);
    p.canary = b(f.canario);
    p.boots = b(f.botas);
    p.bombs = f.bombas;
    p.fire = f.fogo;
    p.speed = f.velocidade;
}

// Each pass starts again from `kits.start`, not from the last `now`, so something lost and
// regained counts again. Starting with 5 bombs, a player at 3 and later at 4 is recorded at 3,
// then 4, but never above 5.
bool collect_run_kits(RunKits& kits, const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return false;
    const RunKits before = kits;
    const CampaignLevel* def = game_level_def(game);
    const Kit floor = def ? floor_kit(def->piso) : Kit{};
    for (size_t i = 0; i < kits.start.size(); ++i) {
        // The first slot without a starting kit ends the loop, and the slots from there on keep
        // their `now` as it was.
        if (!kits.start[i] || i >= game.players.size()) break;
        const Kit& start = *kits.start[i];
        const PlayerState& p = game.players[i];
        const Kit src = p.alive ? player_kit(p) : floor;
        // Any one of the three blast kinds keeps whichever of them the kit brought in.
        const bool blast = src.remote != 0 || src.pierce != 0 || src.powder != 0;
        const auto keep = [](uint8_t had, bool has) { return static_cast<uint8_t>(had && has); };
        Kit k;
        k.bombs = std::min(start.bombs, src.bombs);
        k.fire = std::min(start.fire, src.fire);
        k.speed = std::min(start.speed, src.speed);
        k.kick = keep(start.kick, src.kick != 0);
        k.glove = keep(start.glove, src.glove != 0);
        // The blast kind brought in is kept even after a swap: a kit that came with the remote, on
        // a player now holding the pierce, still records the remote and no pierce.
        k.remote = keep(start.remote, blast);
        k.pierce = keep(start.pierce, blast);
        k.powder = keep(start.powder, blast);
        k.pickaxe = keep(start.pickaxe, src.pickaxe != 0);
        k.helmet = keep(start.helmet, src.helmet != 0);
        k.canary = keep(start.canary, src.canary != 0);
        k.boots = keep(start.boots, src.boots != 0);
        kits.now[i] = k;
    }
    kits.lives_now = std::min(kits.lives_start, level->lives);
    // The flag is only ever raised here, so once seen it stays set for later calls.
    if (level->alt_exit_revealed != 0) kits.alt_exit = 1;
    kits.tick = game.tick;
    // The tick is left out of the comparison; otherwise almost every call during play would report
    // a change.
    return kits.now != before.now || kits.lives_now != before.lives_now ||
           kits.alt_exit != before.alt_exit;
}

}  // namespace dunavrel_core
