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

namespace {

struct Replacement {
    const BossBehaviour* behaviour = nullptr;
    TrainMover mover = nullptr;
};

std::array<Replacement, BOSS_KIND_COUNT>& replacements() {
    static std::array<Replacement, BOSS_KIND_COUNT> table{};
    return table;
}

const Replacement* replacement_of(BossKind kind) {
    const auto i = static_cast<size_t>(kind);
    return i < BOSS_KIND_COUNT ? &replacements()[i] : nullptr;
}

// The bosses the game plays; a kind without one stands still in its arena.
const BossBehaviour* built_in(BossKind kind) {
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
        default:
            return nullptr;
    }
}

// The bosses whose train carries what it picks up, for the dynamite forecast.
TrainMover built_in_mover(BossKind kind) {
    return kind == BossKind::MariaFumaca ? &maria_fumaca_train_mover : nullptr;
}

}  // namespace

const BossBehaviour* boss_behaviour(BossKind kind) {
    const Replacement* r = replacement_of(kind);
    if (r && r->behaviour) return r->behaviour;
    return built_in(kind);
}

TrainMover boss_train_mover(BossKind kind) {
    const Replacement* r = replacement_of(kind);
    if (r && (r->behaviour || r->mover)) return r->mover;
    return built_in_mover(kind);
}

void replace_boss_entry(BossKind kind, const BossBehaviour* behaviour, TrainMover mover) {
    const auto i = static_cast<size_t>(kind);
    if (i >= BOSS_KIND_COUNT) return;
    replacements()[i] = {behaviour, mover};
}

}  // namespace dunavrel_core
