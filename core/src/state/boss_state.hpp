// The running boss's record: its phase and body, kept inside a campaign level's state.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// Tags shared by every boss. 0 and 8 belong to the framework; 1-7 are the data-driven boss's.
enum class BossPhaseTag : uint8_t {
    Entrada = 0,
    Mira,
    Aviso,
    Investida,
    Atordoada,
    Chuva,
    Invocar,
    Pausa,
    Morte,
    Anda,
    Planta,
    Ri,
    Tonto,
    Sumido,
    Garra,
    Golpe,
    Janela,
    Cristais,
    Giro,
    Gira,
    Abre,
    Aberta,
    Mordida,
    Cava,
    Bote,
    Sobe,
    Esmagado,
    Come,
    Para,
    Apito,
    Corre,
    Vapor,
    Caldeira,
    Desperta,
    Olho,
    Troca,
    Agarra,
    Varre,
    Agacha,
    Salto,
    Pousa,
    Fria,
    Sopro,
    Bolas,
    Esquenta,
    Nada,
    Escuta,
    Emerge,
    Pulo,
    Encalha,
    Mergulha,
    Onda,
    Enche,
    Bate,
    Abrindo,
    Ventriculo,
    Modulo,
    Transforma,
    Fenda,
    Nucleo,
    Barris,
    Carrinhos,
    Jatos,
    Tentaculos,
    Tiros,
    Braco,
};
inline constexpr int BOSS_PHASE_TAG_COUNT = 66;

// A tag and the payload fields its tag carries; the others stay zero.
struct BossPhase {
    BossPhaseTag tag = BossPhaseTag::Entrada;
    uint16_t ticks = 0;  // ticks left in the phase
    uint16_t total = 0;  // the phase's full length
    uint8_t target = 0;  // aimed player
    Direction dir = Direction::Up;
    Direction rear = Direction::Up;
    int32_t speed = 0;  // fixed-point units per tick
    friend bool operator==(const BossPhase&, const BossPhase&) = default;
    template <class Self = BossPhase>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.tag, s.ticks, s.total, s.target, s.dir, s.rear, s.speed);
    }
};

// The lower-case name of a phase tag ("entrada" ... "braco"); "" past the last tag.
[[nodiscard]] std::string_view boss_phase_name(BossPhaseTag tag);
// The phase's debug form: its display name, then the fields its tag carries by name
// ("Warn { ticks: 40, total: 105, dir: Up, speed: 32 }"; "Roam" for a tag without any).
[[nodiscard]] std::string boss_phase_display(const BossPhase& phase);

struct BossPiece {
    int32_t a = 0;
    int32_t b = 0;
    uint8_t c = 0;
    uint8_t d = 0;
    friend bool operator==(const BossPiece&, const BossPiece&) = default;
    template <class Self = BossPiece>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.a, s.b, s.c, s.d);
    }
};

inline constexpr uint16_t BOSS_INTRO_TICKS = 150;

struct BossState {
    std::vector<CellXY> cells;  // the current move's cells
    std::vector<BossPiece> pieces;
    std::vector<CellXY> extras;
    std::optional<CellXY> point;
    BossPhase phase{BossPhaseTag::Entrada, BOSS_INTRO_TICKS};
    int32_t x = 0;  // body centre, fixed point
    int32_t y = 0;
    int32_t width = 1;  // body size in cells
    int32_t height = 1;
    uint16_t aux_a = 0;
    uint16_t aux_b = 0;
    uint16_t aux_c = 0;
    uint16_t aux_d = 0;
    uint16_t aux_e = 0;
    uint16_t aux_f = 0;
    uint16_t invulnerable = 0;
    uint16_t hits_taken = 0;
    uint16_t stage_ticks = 0;
    bool hidden = false;
    uint8_t flag_a = 0;
    Direction facing = Direction::Down;
    Direction heading = Direction::Down;
    BossKind kind = BossKind::Perfuratriz;
    uint8_t health = 0;
    uint8_t max_health = 0;
    uint8_t stage = 0;
    uint8_t cycle = 0;  // wraps from 255 to 0; used modulo the cycle length
    friend bool operator==(const BossState&, const BossState&) = default;
    template <class Self = BossState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.cells, s.pieces, s.extras, s.point, s.phase, s.x, s.y, s.width, s.height,
                        s.aux_a, s.aux_b, s.aux_c, s.aux_d, s.aux_e, s.aux_f, s.invulnerable,
                        s.hits_taken, s.stage_ticks, s.hidden, s.flag_a, s.facing, s.heading,
                        s.kind, s.health, s.max_health, s.stage, s.cycle);
    }
};

// A boss record, writable or read-only: the bosses' accessors that name its counters take
// either and hand back the field as writable or read-only as the record is.
template <class B>
concept BossRecord = std::same_as<std::remove_const_t<B>, BossState>;

// A boss's piece by index, never past the list's end: records also come from the network, so a
// boss may find fewer pieces than it made. nullptr past the end.
[[nodiscard]] inline const BossPiece* boss_piece(const BossState& boss, size_t index) {
    return index < boss.pieces.size() ? &boss.pieces[index] : nullptr;
}
[[nodiscard]] inline BossPiece* boss_piece(BossState& boss, size_t index) {
    return index < boss.pieces.size() ? &boss.pieces[index] : nullptr;
}

}  // namespace dunavrel_core
