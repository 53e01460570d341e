// The table of boss implementations.
#include "core/src/campaign/boss/table.hpp"

#include <array>
#include <cstddef>

#include "core/src/campaign/chefes/bagre/bagre.hpp"
#include "core/src/campaign/chefes/cupim_rei/cupim_rei.hpp"
#include "core/src/campaign/chefes/drusa/drusa.hpp"
#include "core/src/campaign/chefes/estopim/estopim.hpp"
#include "core/src/campaign/chefes/falso_coracao/falso_coracao.hpp"
#include "core/src/campaign/chefes/mae_kovarna/mae_kovarna.hpp"
#include "core/src/campaign/chefes/mandibula/mandibula.hpp"
#include "core/src/campaign/chefes/mao_do_poco/fight.hpp"
#include "core/src/campaign/chefes/maria_fumaca/maria_fumaca.hpp"
#include "core/src/campaign/chefes/perfuratriz/perfuratriz.hpp"
#include "core/src/campaign/chefes/salamandra/salamandra.hpp"

namespace dunavrel_core {

// The bosses the game plays; a kind without one stands still in its arena.
const BossBehaviour* built_in_boss_behaviour(BossKind kind) {
    // Each case hands out the address of what the function returns by reference, so that object
    // must outlive the call; callers do not own it.
    switch (kind) {
        case BossKind::Perfuratriz:
            return &perfuratriz_behaviour();
        case BossKind::MaoDoPoco:
            return &mao_do_poco_behaviour();
        case BossKind::MariaFumaca:
            return &maria_fumaca_behaviour();
        case BossKind::Salamandra:
            return &salamandra_behaviour();
        case BossKind::FalsoCoracao:
            return &falso_coracao_behaviour();
        case BossKind::Mandibula:
            return &mandibula_behaviour();
        case BossKind::Estopim:
            return &estopim_behaviour();
        case BossKind::Drusa:
            return &drusa_behaviour();
        case BossKind::Bagre:
            return &bagre_behaviour();
        case BossKind::MaeKovarna:
            return &mae_kovarna_behaviour();
        case BossKind::CupimRei:
            return &cupim_rei_behaviour();
        // A kind added to the enumeration without a case here still compiles and ends up with
        // null, so a new boss needs both its include and its case.
        default:
            return nullptr;
    }
}

// The bosses whose train carries what it picks up, for the dynamite forecast.
TrainMover built_in_train_mover(BossKind kind) {
    // Null means the boss's train carries nothing along, so a caller must test the pointer before
    // calling through it.
    return kind == BossKind::MariaFumaca ? &maria_fumaca_train_mover : nullptr;
}

// Asks the game's campaign, not the switch above, so the campaign in use decides which behaviour a
// kind gets. The hit pipeline and the level boss accessors both come through here, and both allow
// for null.
const BossBehaviour* boss_behaviour(const GameState& game, BossKind kind) {
    return campaign_of(game).boss_behaviour(kind);
}

// Takes the same way through the campaign as the behaviour lookup, so that both answers for a kind
// come from one source.
TrainMover boss_train_mover(const GameState& game, BossKind kind) {
    return campaign_of(game).boss_train_mover(kind);
}

}  // namespace dunavrel_core
