// A campaign level definition as the match core reads it (from the catalogue or a custom map).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/kit.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

struct ObjCacada {
    friend bool operator==(const ObjCacada&, const ObjCacada&) = default;
};
struct ObjChaves {
    friend bool operator==(const ObjChaves&, const ObjChaves&) = default;
};
struct ObjInterruptores {
    std::vector<CellXY> voltam;  // switches that go out again after being lit
    uint16_t segundos = 0;       // how long those stay lit
    friend bool operator==(const ObjInterruptores&, const ObjInterruptores&) = default;
};
struct ObjChefe {
    friend bool operator==(const ObjChefe&, const ObjChefe&) = default;
};
struct ObjResgate {
    friend bool operator==(const ObjResgate&, const ObjResgate&) = default;
};
struct WaveEnemies {
    uint8_t kind = 0;
    uint8_t count = 0;
    friend bool operator==(const WaveEnemies&, const WaveEnemies&) = default;
};
struct WaveDef {
    uint16_t em = 0;  // seconds from the level start
    std::vector<WaveEnemies> inimigos;
    friend bool operator==(const WaveDef&, const WaveDef&) = default;
};
struct ObjSobreviver {
    std::vector<WaveDef> ondas;  // in time order
    friend bool operator==(const ObjSobreviver&, const ObjSobreviver&) = default;
};
struct ObjDemolicao {
    friend bool operator==(const ObjDemolicao&, const ObjDemolicao&) = default;
};
struct ObjOuro {
    uint8_t meta = 0;  // nuggets to bank
    friend bool operator==(const ObjOuro&, const ObjOuro&) = default;
};
struct ObjFuga {
    uint8_t lado = 0;                // 0 the gas comes from the left edge, 1 from the right
    uint16_t atraso = 0;             // seconds before the gas starts
    uint16_t passos_por_coluna = 0;  // ticks the gas takes per column
    friend bool operator==(const ObjFuga&, const ObjFuga&) = default;
};

// Variant index = objective tag 0-8.
using Objective = std::variant<ObjCacada, ObjChaves, ObjInterruptores, ObjChefe, ObjResgate,
                               ObjSobreviver, ObjDemolicao, ObjOuro, ObjFuga>;

struct Actor {
    CellXY cell{};
    uint8_t kind = 0;         // enemy kind
    uint8_t min_players = 1;  // the smallest number of level players it appears for
    uint8_t hard_only = 0;
    friend bool operator==(const Actor&, const Actor&) = default;
};

// A region or theme number (`tema`): paiol 0 ... alagada 7, coracao 8, 255 none. The eight
// arena tricks convert to and from their built-in arenas through `trick_kind_of` and
// `arena_of_trick` alone.
enum class TrickKind : uint8_t {
    Paiol = 0,
    Cristal,
    Britagem,
    Escorada,
    Ramal,
    Gaiolas,
    Termal,
    Alagada,
    Coracao,
    None = 255,
};

// The trick kind of a built-in arena's trick: paiol's Paiol ... alagada's Alagada; galeria's,
// and any value that is no arena, None.
[[nodiscard]] constexpr TrickKind trick_kind_of(ArenaIndex arena) {
    const auto a = static_cast<uint8_t>(arena);
    return a == 0 || a >= ARENA_COUNT ? TrickKind::None : static_cast<TrickKind>(a - 1);
}
// The theme byte of a built-in arena (`tema`'s numbering; 255 for galeria).
[[nodiscard]] constexpr uint8_t theme_of(ArenaIndex arena) {
    return static_cast<uint8_t>(trick_kind_of(arena));
}
// The built-in arena whose trick a kind is; Coracao, None and any other value have none
// (NO_TRICK).
[[nodiscard]] constexpr ArenaIndex arena_of_trick(TrickKind kind) {
    const auto k = static_cast<uint8_t>(kind);
    return k <= static_cast<uint8_t>(TrickKind::Alagada) ? static_cast<ArenaIndex>(k + 1)
                                                         : NO_TRICK;
}

// A power-up lying inside a crate on a given cell at the start (`itens_fixos`).
struct FixedItem {
    uint8_t kind = 0;  // ItemKind
    CellXY cell{};     // as written; the level checker judges it
    friend bool operator==(const FixedItem&, const FixedItem&) = default;
};

// One entry of `sorteio`: a power-up hidden in the level's crates, and its weight.
struct ItemDraw {
    uint8_t kind = 0;  // ItemKind
    uint8_t weight = 0;
    friend bool operator==(const ItemDraw&, const ItemDraw&) = default;
};

enum class AltExitPlacement : uint8_t { Caixote = 0, Porta = 1 };

// A built level or boss arena. Level files fill every field but the boss part and the
// variants; boss files leave the actors, fixed items, draws, sample, times and base empty.
//
// Its special members and comparison are defined in level.cpp: the objective's variant, the
// boss part and the lists are copied, destroyed and compared there, not in every includer.
struct CampaignLevel {
    CampaignLevel();
    CampaignLevel(const CampaignLevel&);
    CampaignLevel(CampaignLevel&&) noexcept;
    CampaignLevel& operator=(const CampaignLevel&);
    CampaignLevel& operator=(CampaignLevel&&) noexcept;
    ~CampaignLevel();

    std::string id;  // the file's stem
    Names nome;
    Layout layout;
    std::vector<Layout> variants;  // chosen by a 1-based variant number
    uint16_t tempo = 0;            // time limit, seconds
    Objective objective{};
    std::optional<BossDef> boss;
    std::optional<Kit> start_kit;  // the floor as a kit; none when the level gives no floor
    FloorKit piso{};
    std::vector<ArenaIndex> truques;
    uint8_t tema = 255;        // a TrickKind; 255 = not set
    uint8_t base_arena = 255;  // 255 = none
    std::vector<Actor> atores;
    AltExitPlacement saida_alternativa = AltExitPlacement::Caixote;
    uint16_t switch_return_secs = 0;
    std::vector<FixedItem> itens_fixos;  // in file order
    std::vector<ItemDraw> sorteio;       // in file order
    std::string musica;                  // track name, as written
    uint64_t semente = 0;                // seed of the level grid's own draws
    uint64_t text_hash = 0;         // FNV-1a of the file text; a challenge map's id's first 8 bytes
    std::optional<CellXY> amostra;  // the sample's cell
    uint32_t caixotes = 0;          // percent of '.' cells that become crates
    uint16_t alvo = 0;              // target time, seconds
    friend bool operator==(const CampaignLevel&, const CampaignLevel&);
};

}  // namespace dunavrel_core
