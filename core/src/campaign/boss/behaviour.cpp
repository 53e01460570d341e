// The defaults of the boss interface, and the boss phase names.
#include "core/src/campaign/boss/behaviour.hpp"

#include <array>

namespace dunavrel_core {

namespace {

bool in_body(const BossState& boss, int32_t col, int32_t row) {
    const BodyRange r = boss_body_range(boss);
    return col >= r.col_min && col <= r.col_max && row >= r.row_min && row <= r.row_max;
}

}  // namespace

BodyRange boss_body_range(const BossState& boss) {
    return boss_body_bounds(boss.x, boss.y, boss.width, boss.height);
}

void BossBehaviour::init_boss(BossState&, const Layout&) const {}
void BossBehaviour::intro_tick(GameState&, BossState&, const BossDef&, uint16_t) const {}
void BossBehaviour::on_explosion(BossState&, const BossDef&, int32_t, int32_t, BlastSource) const {}

bool BossBehaviour::hit_test(const BossState& boss, const BossDef& def, int32_t col, int32_t row,
                             HitKind) const {
    if (boss.phase.tag != BossPhaseTag::Atordoada) return false;
    if (!in_body(boss, col, row)) return false;
    if (def.weak_point == WeakPoint::Corpo) return true;
    const BodyRange r = boss_body_range(boss);
    switch (boss.phase.rear) {
        case Direction::Up:
            return row == r.row_min;
        case Direction::Down:
            return row == r.row_max;
        case Direction::Left:
            return col == r.col_min;
        case Direction::Right:
            return col == r.col_max;
        default:
            return false;
    }
}

std::optional<CellXY> BossBehaviour::blast_hit_cell(const BossState&,
                                                    std::span<const CellXY>) const {
    return std::nullopt;
}
bool BossBehaviour::records_blasts() const {
    return false;
}
bool BossBehaviour::blocks_cell(const BossState&, int32_t, int32_t) const {
    return false;
}
bool BossBehaviour::hurt_by_source(BlastSource) const {
    return true;
}
uint8_t BossBehaviour::damage_of(const BossState&, HitKind kind) const {
    return (kind == 1 || kind == 2) ? 2 : 1;
}
void BossBehaviour::on_hit(GameState&, BossState&, int32_t, int32_t) const {}
void BossBehaviour::on_damaged(GameState&, BossState&, const BossDef&, uint8_t) const {}
void BossBehaviour::on_defeated(GameState&, BossState&) const {}
bool BossBehaviour::special_blast_at(const GameState&, const BossState&, const Dynamite&) const {
    return false;
}
bool BossBehaviour::covers_cell(const BossState& boss, int32_t col, int32_t row) const {
    return in_body(boss, col, row);
}
bool BossBehaviour::intercepts_hit(GameState&, BossState&, int32_t, int32_t) const {
    return false;
}
bool BossBehaviour::contact_kills(const BossState&) const {
    return false;
}
void BossBehaviour::add_attack_cells(const GameState&, const BossState&,
                                     std::vector<CellXY>&) const {}
int32_t BossBehaviour::bot_attack_bonus(const GameState&, const BossState&, const BossDef&,
                                        std::span<const CellXY>) const {
    return 0;
}
int32_t BossBehaviour::bot_cell_score(const GameState&, const BossState&, const BossDef&, int32_t,
                                      int32_t) const {
    return 0;
}
int32_t BossBehaviour::threatens_cell(const GameState&, const BossState&, const BossDef&, int32_t,
                                      int32_t, int32_t) const {
    return 0;
}
void BossBehaviour::add_goal_cells(const GameState&, const BossState&, std::vector<CellXY>&) const {
}
BotAdvice BossBehaviour::bot_hint(const GameState&, const BossState&, const BossDef&,
                                  uint8_t) const {
    return {};
}
bool BossBehaviour::relaxes_floor_reach() const {
    return false;
}
std::optional<SpawnCycle> BossBehaviour::boss_spawn_cycle(const BossState&, const BossDef&) const {
    return std::nullopt;
}
bool BossBehaviour::spare_flag() const {
    return false;
}

std::string_view boss_phase_name(BossPhaseTag tag) {
    static constexpr std::array<std::string_view, BOSS_PHASE_TAG_COUNT> NAMES = {
        "entrada",    "mira",       "aviso",    "investida", "atordoada", "chuva",     "invocar",
        "pausa",      "morte",      "anda",     "planta",    "ri",        "tonto",     "sumido",
        "garra",      "golpe",      "janela",   "cristais",  "giro",      "gira",      "abre",
        "aberta",     "mordida",    "cava",     "bote",      "sobe",      "esmagado",  "come",
        "para",       "apito",      "corre",    "vapor",     "caldeira",  "desperta",  "olho",
        "troca",      "agarra",     "varre",    "agacha",    "salto",     "pousa",     "fria",
        "sopro",      "bolas",      "esquenta", "nada",      "escuta",    "emerge",    "pulo",
        "encalha",    "mergulha",   "onda",     "enche",     "bate",      "abrindo",   "ventriculo",
        "modulo",     "transforma", "fenda",    "nucleo",    "barris",    "carrinhos", "jatos",
        "tentaculos", "tiros",      "braco",
    };
    const auto i = static_cast<size_t>(tag);
    return i < NAMES.size() ? NAMES[i] : std::string_view{};
}

}  // namespace dunavrel_core
