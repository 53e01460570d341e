// A boss move of golpes.toml: its 42 kinds, the MoveDef union of them, and the move reader.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/src/data/read_error.hpp"
#include "core/src/data/value_fwd.hpp"

namespace dunavrel_core::file {

// Times are in ticks, speeds in units per tick (256 a cell), sizes in cells. A kind's fields
// stand in the order of its keys; a default-constructed kind holds zeros, the reader fills in
// the defaults of optional keys (move_table.hpp).

struct Investida {
    uint16_t aviso = 0;  // the lane is shown this long before the charge
    int32_t velocidade = 0;
    friend bool operator==(const Investida&, const Investida&) = default;
};
struct Atordoada {
    uint16_t duracao = 0;
    friend bool operator==(const Atordoada&, const Atordoada&) = default;
};
struct Chuva {
    uint8_t sombras = 0;  // shadow cells
    uint16_t aviso = 0;
    friend bool operator==(const Chuva&, const Chuva&) = default;
};
struct Invocar {
    std::string inimigo;  // enemy id of inimigos.toml
    uint8_t limite = 0;   // most of that kind on the floor afterwards
    uint16_t aviso = 0;
    friend bool operator==(const Invocar&, const Invocar&) = default;
};
struct Pausa {
    uint16_t duracao = 0;
    friend bool operator==(const Pausa&, const Pausa&) = default;
};
struct Plantar {
    uint16_t intervalo = 0;  // between plantings, at normal difficulty
    uint8_t fogo = 0;
    uint16_t vesko = 0;  // fuse
    uint16_t riso = 0;
    uint16_t tonto = 0;
    int32_t velocidade = 0;
    uint8_t perto = 0;
    uint8_t longe = 0;
    friend bool operator==(const Plantar&, const Plantar&) = default;
};
struct Sumir {
    uint16_t duracao = 0;
    uint16_t aviso = 0;
    uint8_t dinamites = 0;
    uint8_t fogo = 0;
    uint16_t vesko = 0;
    uint16_t visivel = 0;
    friend bool operator==(const Sumir&, const Sumir&) = default;
};
struct Barris {
    uint16_t cada = 0;  // between two returning barrels
    friend bool operator==(const Barris&, const Barris&) = default;
};
struct Andar {
    uint16_t duracao = 0;
    int32_t velocidade = 0;
    friend bool operator==(const Andar&, const Andar&) = default;
};
struct Garra {
    uint16_t aviso = 0;
    uint8_t largura = 0;
    uint8_t alcance = 0;
    uint16_t recuperacao = 0;
    friend bool operator==(const Garra&, const Garra&) = default;
};
struct Cristais {
    uint8_t celulas = 0;
    uint16_t aviso = 0;
    friend bool operator==(const Cristais&, const Cristais&) = default;
};
struct Giro {
    uint16_t aviso = 0;
    uint16_t duracao = 0;
    uint16_t janela = 0;
    friend bool operator==(const Giro&, const Giro&) = default;
};
struct Abrir {
    uint16_t aviso = 0;
    uint16_t duracao = 0;
    uint16_t inverte_em = 0;  // 0: the levers do not move by themselves
    uint16_t morde_em = 0;    // 0: no bite while the mouth is open
    friend bool operator==(const Abrir&, const Abrir&) = default;
};
struct Mordida {
    uint8_t celulas = 0;
    uint16_t aviso = 0;
    bool esteiras = false;  // cells taken from the belts first
    friend bool operator==(const Mordida&, const Mordida&) = default;
};
struct Bote {
    uint16_t aviso = 0;
    uint16_t subida = 0;
    uint16_t esmagado = 0;
    uint8_t alcance = 0;
    int32_t velocidade = 0;
    friend bool operator==(const Bote&, const Bote&) = default;
};
struct Comer {
    uint16_t aviso = 0;
    uint16_t duracao = 0;
    int32_t velocidade = 0;
    friend bool operator==(const Comer&, const Comer&) = default;
};
struct Estacao {
    uint16_t duracao = 0;
    friend bool operator==(const Estacao&, const Estacao&) = default;
};
struct Partida {
    uint16_t aviso = 0;
    int32_t velocidade = 0;
    bool troca = false;  // the run crosses to the other circuit
    friend bool operator==(const Partida&, const Partida&) = default;
};
struct Vapor {
    uint16_t aviso = 0;
    uint16_t duracao = 0;
    friend bool operator==(const Vapor&, const Vapor&) = default;
};
struct Caldeira {
    uint16_t duracao = 0;
    friend bool operator==(const Caldeira&, const Caldeira&) = default;
};
struct Olho {
    uint16_t aviso = 0;
    uint16_t duracao = 0;
    uint16_t agarra_em = 0;  // 0: no hand grabs while the eye is open
    friend bool operator==(const Olho&, const Olho&) = default;
};
struct Agarrao {
    uint16_t aviso = 0;
    uint16_t descanso = 0;
    uint16_t recuo = 0;
    uint8_t maos = 0;
    friend bool operator==(const Agarrao&, const Agarrao&) = default;
};
struct Troca {
    uint16_t aviso = 0;
    friend bool operator==(const Troca&, const Troca&) = default;
};
struct Varredura {
    uint16_t aviso = 0;
    int32_t velocidade = 0;
    friend bool operator==(const Varredura&, const Varredura&) = default;
};
struct Salto {
    uint16_t aviso = 0;
    uint16_t voo = 0;
    uint16_t pouso = 0;
    friend bool operator==(const Salto&, const Salto&) = default;
};
struct Sopro {
    uint16_t aviso = 0;
    uint16_t sopro = 0;
    uint8_t alcance = 0;
    friend bool operator==(const Sopro&, const Sopro&) = default;
};
struct Bolas {
    uint8_t celulas = 0;
    uint16_t aviso = 0;
    friend bool operator==(const Bolas&, const Bolas&) = default;
};
struct Esfria {
    uint16_t duracao = 0;
    uint16_t erupcao = 0;
    uint16_t periodo = 0;
    friend bool operator==(const Esfria&, const Esfria&) = default;
};
struct Pulo {
    uint16_t aviso = 0;
    uint16_t voo = 0;
    uint16_t encalhe = 0;
    uint8_t seguidos = 0;  // leaps in a row; 1 when left out
    int32_t velocidade = 0;
    uint16_t surdez = 0;
    friend bool operator==(const Pulo&, const Pulo&) = default;
};
struct Onda {
    uint16_t aviso = 0;
    uint8_t largura = 0;
    uint16_t silencio = 0;
    friend bool operator==(const Onda&, const Onda&) = default;
};
struct AguaSobe {
    uint16_t aviso = 0;
    friend bool operator==(const AguaSobe&, const AguaSobe&) = default;
};
struct Batida {
    uint16_t aviso = 0;
    uint8_t aneis = 0;
    uint8_t espaco = 0;
    uint16_t passo = 0;
    uint8_t brechas = 0;
    uint8_t ondas = 0;  // beats in a row; 1 when left out
    friend bool operator==(const Batida&, const Batida&) = default;
};
struct Ventriculo {
    uint16_t aviso = 0;
    uint16_t duracao = 0;
    friend bool operator==(const Ventriculo&, const Ventriculo&) = default;
};
struct TrocaModulo {
    uint16_t aviso = 0;
    friend bool operator==(const TrocaModulo&, const TrocaModulo&) = default;
};
struct Transforma {
    uint16_t duracao = 0;
    friend bool operator==(const Transforma&, const Transforma&) = default;
};
struct Nucleo {
    uint16_t aviso = 0;
    uint16_t duracao = 0;
    uint16_t golpe_em = 0;  // 0: nothing strikes while the core is open
    friend bool operator==(const Nucleo&, const Nucleo&) = default;
};
struct BarrisCaem {
    uint8_t celulas = 0;
    uint16_t aviso = 0;
    friend bool operator==(const BarrisCaem&, const BarrisCaem&) = default;
};
struct Carrinhos {
    uint8_t voltas = 0;
    friend bool operator==(const Carrinhos&, const Carrinhos&) = default;
};
struct Jatos {
    uint8_t faixas = 0;
    uint16_t aviso = 0;
    friend bool operator==(const Jatos&, const Jatos&) = default;
};
struct Tentaculos {
    uint8_t celulas = 0;
    uint16_t aviso = 0;
    friend bool operator==(const Tentaculos&, const Tentaculos&) = default;
};
struct Tiros {
    uint8_t linhas = 0;
    uint16_t aviso = 0;
    friend bool operator==(const Tiros&, const Tiros&) = default;
};
struct Braco {
    uint16_t aviso = 0;
    int32_t velocidade = 0;
    friend bool operator==(const Braco&, const Braco&) = default;
};

// The alternative's index is the kind's number and the position of its tag in MOVE_DEF_IDS.
using MoveDef =
    std::variant<Investida, Atordoada, Chuva, Invocar, Pausa, Plantar, Sumir, Barris, Andar, Garra,
                 Cristais, Giro, Abrir, Mordida, Bote, Comer, Estacao, Partida, Vapor, Caldeira,
                 Olho, Agarrao, Troca, Varredura, Salto, Sopro, Bolas, Esfria, Pulo, Onda, AguaSobe,
                 Batida, Ventriculo, TrocaModulo, Transforma, Nucleo, BarrisCaem, Carrinhos, Jatos,
                 Tentaculos, Tiros, Braco>;

// One key of a kind: its name, the field it fills and, for an optional key, the value the
// field takes when the key is left out.
template <class K>
struct MoveKey {
    using Field =
        std::variant<uint8_t K::*, uint16_t K::*, int32_t K::*, bool K::*, std::string K::*>;
    std::string_view name;
    Field field;
    bool required = true;
    int32_t fallback = 0;
};

// A kind: the name messages give it ("struct variant MoveDef::Pausa") and its keys in order.
template <class K, size_t N>
struct MoveKind {
    std::string_view variant;
    std::array<MoveKey<K>, N> keys;
};

template <class K, class T>
constexpr MoveKey<K> need(std::string_view name, T K::* field) {
    return {name, field, true, 0};
}
template <class K, class T>
constexpr MoveKey<K> opt(std::string_view name, T K::* field, int32_t fallback) {
    return {name, field, false, fallback};
}
template <class K, class... More>
constexpr MoveKind<K, 1 + sizeof...(More)> kind(std::string_view variant, MoveKey<K> first,
                                                More... more) {
    return {variant, {first, more...}};
}

// The table of each kind, specialised in move_table.hpp.
template <class K>
inline constexpr int MOVE_KIND = 0;

// One move: a table whose `tipo` names its kind, or an array of the tag and then the kind's
// values in key order.
[[nodiscard]] data::ReadResult<MoveDef> read_move_def(const data::Value& v);

}  // namespace dunavrel_core::file
