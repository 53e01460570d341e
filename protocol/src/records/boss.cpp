// The boss record's declared table and the phase payload table. The core's names differ from
// the wire's roles: `strike_cells` is `cells`, `extra_cells` `extras`, `destination` `point`,
// `counters` `aux_a`-`aux_f`, `hit_lock` `flag_a`, `cycle_step` `cycle`, and a piece's
// x, y, a, b are its a, b, c, d.
#include "protocol/src/records/boss.hpp"

#include "protocol/src/records/wire_enums.hpp"

namespace dunavrel_protocol {

namespace {

using dunavrel_core::BossPhase;
using dunavrel_core::BossPhaseTag;
using dunavrel_core::BossPiece;
using dunavrel_core::BossState;
using dunavrel_core::CellXY;

using PP = PhasePayload;

// The entry decides how much read_phase takes from the wire, so a wrong one shifts every field
// read after the phase. Entries stand in wire order. The array's size comes from WIRE_BOSS_PHASES,
// so a forgotten entry still compiles: the later ones move up by one and the last becomes None.
constexpr std::array<PhasePayload, WIRE_BOSS_PHASES> PHASE_PAYLOADS = {{
    PP::Ticks,               // 0 entrada
    PP::TicksTarget,         // 1 mira
    PP::TicksTotalDirSpeed,  // 2 aviso
    PP::DirSpeed,            // 3 investida
    PP::TicksTotalRear,      // 4 atordoada
    PP::TicksTotal,          // 5 chuva
    PP::TicksTotal,          // 6 invocar
    PP::Ticks,               // 7 pausa
    PP::Ticks,               // 8 morte
    PP::None,                // 9 anda
    PP::Ticks,               // 10 planta
    PP::Ticks,               // 11 ri
    PP::Ticks,               // 12 tonto
    PP::TicksTotal,          // 13 sumido
    PP::TicksTotal,          // 14 garra
    PP::Ticks,               // 15 golpe
    PP::TicksTotal,          // 16 janela
    PP::TicksTotal,          // 17 cristais
    PP::TicksTotal,          // 18 giro
    PP::TicksTotal,          // 19 gira
    PP::TicksTotal,          // 20 abre
    PP::TicksTotal,          // 21 aberta
    PP::TicksTotal,          // 22 mordida
    PP::None,                // 23 cava
    PP::TicksTotal,          // 24 bote
    PP::TicksTotal,          // 25 sobe
    PP::TicksTotal,          // 26 esmagado
    PP::TicksTotal,          // 27 come
    PP::TicksTotal,          // 28 para
    PP::TicksTotal,          // 29 apito
    PP::None,                // 30 corre
    PP::TicksTotal,          // 31 vapor
    PP::TicksTotal,          // 32 caldeira
    PP::TicksTotal,          // 33 desperta
    PP::TicksTotal,          // 34 olho
    PP::TicksTotal,          // 35 troca
    PP::TicksTotal,          // 36 agarra
    PP::TicksTotal,          // 37 varre
    PP::TicksTotal,          // 38 agacha
    PP::TicksTotal,          // 39 salto
    PP::Ticks,               // 40 pousa
    PP::TicksTotal,          // 41 fria
    PP::TicksTotal,          // 42 sopro
    PP::TicksTotal,          // 43 bolas
    PP::Ticks,               // 44 esquenta
    PP::None,                // 45 nada
    PP::TicksTotal,          // 46 escuta
    PP::TicksTotal,          // 47 emerge
    PP::TicksTotal,          // 48 pulo
    PP::TicksTotal,          // 49 encalha
    PP::TicksTotal,          // 50 mergulha
    PP::TicksTotal,          // 51 onda
    PP::TicksTotal,          // 52 enche
    PP::TicksTotal,          // 53 bate
    PP::TicksTotal,          // 54 abrindo
    PP::TicksTotal,          // 55 ventriculo
    PP::TicksTotal,          // 56 modulo
    PP::TicksTotal,          // 57 transforma
    PP::TicksTotal,          // 58 fenda
    PP::TicksTotal,          // 59 nucleo
    PP::TicksTotal,          // 60 barris
    PP::TicksTotal,          // 61 carrinhos
    PP::TicksTotal,          // 62 jatos
    PP::TicksTotal,          // 63 tentaculos
    PP::TicksTotal,          // 64 tiros
    PP::TicksTotal,          // 65 braco
}};
// read_phase casts the wire index straight to BossPhaseTag, so both sides need the same numbering.
// This compares only the counts; a reordering of the tags would pass it.
static_assert(WIRE_BOSS_PHASES == dunavrel_core::BOSS_PHASE_TAG_COUNT);

BossPhase read_phase(WireReader& r) {
    BossPhase phase;
    // The index is used for the table lookup before failed() is asked, so read_index has to return
    // a value below its bound even when the read fails.
    const uint32_t index = r.read_index(WIRE_BOSS_PHASES);
    phase.tag = static_cast<BossPhaseTag>(index);
    // Fields that the payload does not name keep the defaults of BossPhase. Phase 1, for example,
    // sets ticks and target and leaves total, dir, speed and rear alone. There is no default
    // label, so a compiler that warns about unhandled enumerators points here when PhasePayload
    // grows.
    switch (PHASE_PAYLOADS[index]) {
        case PP::None:
            break;
        case PP::Ticks:
            phase.ticks = r.read_u16();
            break;
        case PP::TicksTotal:
            phase.ticks = r.read_u16();
            phase.total = r.read_u16();
            break;
        case PP::TicksTarget:
            phase.ticks = r.read_u16();
            phase.target = r.read_u8();
            break;
        case PP::TicksTotalDirSpeed:
            phase.ticks = r.read_u16();
            phase.total = r.read_u16();
            phase.dir = read_direction(r);
            phase.speed = r.read_i32();
            break;
        case PP::DirSpeed:
            phase.dir = read_direction(r);
            phase.speed = r.read_i32();
            break;
        case PP::TicksTotalRear:
            phase.ticks = r.read_u16();
            phase.total = r.read_u16();
            phase.rear = read_direction(r);
            break;
    }
    // A failed read gives a default phase, never a half-filled one. The error stays in the reader,
    // and the caller has to ask for it there.
    if (r.failed()) return {};
    return phase;
}

std::vector<CellXY> read_cells(WireReader& r) {
    const uint64_t count = r.read_count();
    return read_list<CellXY>(r, count, read_pair);
}

// Each read is its own statement because the order is the wire order: two i32 values, then two u8
// values.
BossPiece read_piece(WireReader& r) {
    BossPiece piece;
    piece.a = r.read_i32();
    piece.b = r.read_i32();
    piece.c = r.read_u8();
    piece.d = r.read_u8();
    return piece;
}

// This and the next functions have the signature the row table needs. They return no error: a
// failure stays in the reader, where decode_boss_state looks for it after the last row.
void read_phase_into(WireReader& r, BossState& b) {
    b.phase = read_phase(r);
}
void read_strike_cells(WireReader& r, BossState& b) {
    b.cells = read_cells(r);
}
void read_extra_cells(WireReader& r, BossState& b) {
    b.extras = read_cells(r);
}
// Accepts whatever count the wire gives, without holding it against the boss's kind;
// boss_pieces_fit is a separate check that the caller has to make.
void read_pieces(WireReader& r, BossState& b) {
    const uint64_t count = r.read_count();
    b.pieces = read_list<BossPiece>(r, count, read_piece);
}
// The six counters go without a count in front of them, so the order and the length of this list
// are part of the wire format.
void read_counters(WireReader& r, BossState& b) {
    for (uint16_t* counter : {&b.aux_a, &b.aux_b, &b.aux_c, &b.aux_d, &b.aux_e, &b.aux_f})
        *counter = r.read_u16();
}
// The pair follows only when the presence tag says so; otherwise point keeps its default.
void read_destination(WireReader& r, BossState& b) {
    if (r.read_option()) b.point = read_pair(r);
}

using Row = WireRow<BossState>;
using F = WireForm;
using B = BossState;

// Each row holds the wire position, the form, the bound of an index (0 for forms that have none),
// the core field or fields filled, and the reader. decode_boss_state reads by this table, so its
// order is the order on the wire. A new field needs a row, the next position and a larger array
// size.
constexpr std::array<Row, 22> BOSS_ROWS = {{
    {1, F::U8, 0, "health", &read_u8_into<&B::health>},
    {2, F::U8, 0, "max_health", &read_u8_into<&B::max_health>},
    {3, F::I32, 0, "x", &read_i32_into<&B::x>},
    {4, F::I32, 0, "y", &read_i32_into<&B::y>},
    {5, F::I32, 0, "width", &read_i32_into<&B::width>},
    {6, F::I32, 0, "height", &read_i32_into<&B::height>},
    {7, F::Choice, WIRE_BOSS_PHASES, "phase", &read_phase_into},
    {8, F::U8, 0, "stage", &read_u8_into<&B::stage>},
    {9, F::U8, 0, "cycle", &read_u8_into<&B::cycle>},
    {10, F::U16, 0, "invulnerable", &read_u16_into<&B::invulnerable>},
    {11, F::List, 0, "cells", &read_strike_cells},
    {12, F::U16, 0, "hits_taken", &read_u16_into<&B::hits_taken>},
    {13, F::Enum, WIRE_DIRECTIONS, "heading", &read_enum_into<&B::heading, WIRE_DIRECTIONS>},
    {14, F::Enum, WIRE_BOSS_KINDS, "kind", &read_enum_into<&B::kind, WIRE_BOSS_KINDS>},
    {15, F::List, 0, "pieces", &read_pieces},
    {16, F::Bool, 0, "hidden", &read_flag_into<&B::hidden>},
    {17, F::Bool, 0, "flag_a", &read_flag_into<&B::flag_a>},
    {18, F::Enum, WIRE_DIRECTIONS, "facing", &read_enum_into<&B::facing, WIRE_DIRECTIONS>},
    {19, F::Array, 0, "aux_a, aux_b, aux_c, aux_d, aux_e, aux_f", &read_counters},
    {20, F::Option, 0, "point", &read_destination},
    {21, F::U16, 0, "stage_ticks", &read_u16_into<&B::stage_ticks>},
    {22, F::List, 0, "extras", &read_extra_cells},
}};

// Positions count from 1 and array indices from 0. If rows 3 and 4 changed places, index 2 would
// hold position 4 and the build would stop. It checks positions only, not whether a row's reader
// suits its form or field.
consteval bool rows_in_wire_order() {
    for (size_t i = 0; i < BOSS_ROWS.size(); ++i)
        if (BOSS_ROWS[i].position != i + 1) return false;
    return true;
}
static_assert(rows_in_wire_order());

}  // namespace

// Works on plain values and reads nothing, so kind and count must both be known first. A kind
// without a case of its own accepts any count, 0 included.
bool boss_pieces_fit(dunavrel_core::BossKind kind, uint64_t count) {
    switch (kind) {
        case dunavrel_core::BossKind::Bagre:
            return count == 3;
        case dunavrel_core::BossKind::MariaFumaca:
            return count == 5 || count == 6;
        case dunavrel_core::BossKind::MaoDoPoco:
            return count >= 3;
        default:
            return true;
    }
}

// The span refers to a constant with static storage, so it stays valid for the whole run; the same
// holds for boss_wire_rows.
std::span<const PhasePayload> boss_phase_payloads() {
    return PHASE_PAYLOADS;
}

std::span<const WireRow<BossState>> boss_wire_rows() {
    return BOSS_ROWS;
}

std::expected<BossPhase, DecodeError> decode_boss_phase(WireReader& r) {
    const BossPhase phase = read_phase(r);
    // The default phase that read_phase gives on failure looks like a real one, so only the
    // reader's state tells the two apart.
    if (r.failed()) return std::unexpected(*r.error());
    return phase;
}

std::expected<std::optional<BossState>, DecodeError> decode_boss_state(WireReader& r) {
    const bool present = r.read_option();
    // Asked before the tag is used, so that a failed read is reported as an error and not taken
    // for a match without a boss.
    if (r.failed()) return std::unexpected(*r.error());
    // An empty optional is a success here: the wire said that there is no boss.
    if (!present) return std::optional<BossState>{};
    BossState boss;
    read_rows<BossState>(r, BOSS_ROWS, boss);
    if (r.failed()) return std::unexpected(*r.error());
    // Moving hands over the lists of cells, extras and pieces without copying them.
    return std::optional<BossState>{std::move(boss)};
}

}  // namespace dunavrel_protocol
