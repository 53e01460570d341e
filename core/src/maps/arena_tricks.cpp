// The arena tricks in the tick: their two stages and the hooks players, sticks and blasts call.
#include "core/src/maps/arena_tricks.hpp"

#include "core/src/rules/dynamite.hpp"
#include "core/src/state/hooks.hpp"

namespace dunavrel_core {

void arena_tricks(GameState& game) {
    for (const ArenaIndex t : running_tricks(game)) {
        switch (t) {
            case ArenaIndex::Britagem:
                belts_stage(game);
                break;
            case ArenaIndex::Escorada:
                props_stage(game);
                break;
            case ArenaIndex::Ramal:
                trolleys_stage(game);
                break;
            case ArenaIndex::Gaiolas:
                lifts_stage(game);
                break;
            case ArenaIndex::Termal:
                vents_stage(game);
                break;
            default:
                break;
        }
    }
}

void tricks_after_blasts(GameState& game) {
    // Every collapse of the tick comes before any trolley collision.
    for (const ArenaIndex t : running_tricks(game)) {
        if (t == ArenaIndex::Escorada) collapse_stage(game);
    }
    for (const ArenaIndex t : running_tricks(game)) {
        if (t == ArenaIndex::Ramal) trolley_collisions(game);
    }
}

void player_trick_step(GameState& game, size_t player) {
    for (const ArenaIndex t : running_tricks(game)) {
        if (t == ArenaIndex::Britagem) belt_push_player(game, player);
        if (t == ArenaIndex::Gaiolas) lift_player_entry(game, player);
    }
}

void bomb_trick_effects(GameState& game, int32_t dynamite_id) {
    for (const ArenaIndex t : running_tricks(game)) {
        // A trick may change or remove the stick, so it is looked up again each time.
        const auto index = find_dynamite(game, dynamite_id);
        if (!index) return;
        if (t == ArenaIndex::Britagem) belt_takes_stick(game, *index);
        if (t == ArenaIndex::Gaiolas) lift_takes_stick(game, *index);
        if (t == ArenaIndex::Alagada) soak_stick(game, *index);
    }
}

bool slide_stops_at_centre(GameState& game, int32_t dynamite_id) {
    const auto index = find_dynamite(game, dynamite_id);
    if (!index) return false;
    const Dynamite& d = game.dynamite[*index];
    for (const ArenaIndex t : running_tricks(game)) {
        if (t == ArenaIndex::Gaiolas && lift_stops_slide(game, d)) return true;
        if (t == ArenaIndex::Alagada && water_stops_slide(game, d)) return true;
    }
    return false;
}

void move_carried_dynamite(GameState& game, int32_t dynamite_id) {
    const auto index = find_dynamite(game, dynamite_id);
    if (!index) return;
    switch (game.dynamite[*index].kind) {
        case DynamiteKind::OnBelt:
            belt_carry_stick(game, dynamite_id);
            break;
        case DynamiteKind::OnTrolley:
            follow_trolley(game, dynamite_id);
            break;
        default:
            // A caged stick waits for its lift, which moves it on arrival.
            break;
    }
}

void blast_hits_special_cell(GameState& game, int32_t x, int32_t y, uint8_t owner) {
    // The cell as it is now: an earlier arm of the same blast may already have changed it.
    switch (game.cell_at(x, y).kind()) {
        case CELL_BARREL:
            barrel_hit(game, x, y, owner);
            break;
        case CELL_LEVER:
            lever_hit(game, x, y);
            break;
        case CELL_PROP:
            prop_hit(game, x, y, owner);
            break;
        case CELL_SWITCH:
            level_hooks.switch_hit(game, x, y);
            break;
        default:
            break;
    }
}

constinit const TrickHooks trick_hooks{
    .player_step = &player_trick_step,
    .bomb_effects = &bomb_trick_effects,
    .slide_stops_at_centre = &slide_stops_at_centre,
    .move_carried_dynamite = &move_carried_dynamite,
    .special_cell_hit = &blast_hits_special_cell,
};

}  // namespace dunavrel_core
