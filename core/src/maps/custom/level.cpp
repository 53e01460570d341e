// The campaign level of a challenge map: names resolved, the rest copied from the document.
#include "core/src/maps/custom/level.hpp"

#include <array>

#include "core/src/maps/custom/id.hpp"

namespace dunavrel_core {
namespace {

// Index = item kind; kinds no data file can name are left empty.
constexpr std::array<std::string_view, 17> ITEM_NAMES = {
    "bomba",     "fogo",  "fogo_total", "velocidade", "chute",    "luva",
    "detonador", "broca", "maldicao",   "",           "picareta", "capacete",
    "canario",   "botas", "polvora",    "vida",       "relogio"};

std::optional<uint8_t> enemy_kind(const EnemyTable& enemies, std::string_view name) {
    const std::optional<size_t> index = enemy_index(enemies, name);
    // A kind that does not fit the level's byte cannot be placed, like an unknown one.
    if (!index || *index > UINT8_MAX) return std::nullopt;
    return static_cast<uint8_t>(*index);
}

MapIssue unknown_enemy(const std::string& name, std::optional<CellXY> cell) {
    return MapIssue::coded("inimigo_desconhecido", "inimigo desconhecido: " + name, cell);
}

MapIssue unknown_item(const std::string& name, std::optional<CellXY> cell) {
    return MapIssue::coded("item_desconhecido", "item desconhecido: " + name, cell);
}

Objective level_objective(const DocObjective& objective, const EnemyTable& enemies,
                          std::vector<MapIssue>& issues) {
    switch (objective.index()) {
        case 1:
            return ObjChaves{};
        case 2: {
            const auto& o = std::get<DocInterruptores>(objective);
            return ObjInterruptores{o.voltam, o.segundos};
        }
        case 3:
            return ObjResgate{};
        case 4: {
            ObjSobreviver out;
            for (const DocWave& wave : std::get<DocSobreviver>(objective).ondas) {
                WaveDef built{wave.em, {}};
                for (const auto& [name, count] : wave.inimigos) {
                    const std::optional<uint8_t> kind = enemy_kind(enemies, name);
                    if (!kind) {
                        issues.push_back(unknown_enemy(name, std::nullopt));
                        continue;
                    }
                    built.inimigos.push_back(WaveEnemies{*kind, count});
                }
                out.ondas.push_back(std::move(built));
            }
            return out;
        }
        case 5:
            return ObjDemolicao{};
        case 6:
            return ObjOuro{std::get<DocOuro>(objective).meta};
        case 7: {
            const auto& f = std::get<DocFuga>(objective);
            return ObjFuga{static_cast<uint8_t>(f.lado == 1 ? 1 : 0), f.atraso,
                           f.passos_por_coluna};
        }
        default:
            return ObjCacada{};
    }
}

Kit floor_kit(const file::FloorFile& f) {
    const auto b = [](bool v) { return static_cast<uint8_t>(v ? 1 : 0); };
    return Kit{f.bombas,   f.fogo,       f.velocidade,  b(f.chute),    b(f.luva),    b(f.detonador),
               b(f.broca), b(f.polvora), b(f.picareta), b(f.capacete), b(f.canario), b(f.botas)};
}

}  // namespace

uint8_t challenge_item_kind(std::string_view name) {
    if (name.empty()) return 255;
    for (size_t i = 0; i < ITEM_NAMES.size(); ++i) {
        if (ITEM_NAMES[i] == name) return static_cast<uint8_t>(i);
    }
    return 255;
}

std::string challenge_level_id(const MapId& id) {
    return "custom-" + custom_map_id_hex(id);
}

uint64_t challenge_level_key(const MapId& id) {
    uint64_t key = 0;
    for (size_t i = 0; i < 8; ++i) key = key << 8 | id.bytes[i];
    return key;
}

std::expected<CampaignLevel, std::vector<MapIssue>> build_challenge_level(
    const CustomMapDoc& doc, const Layout& layout, std::span<const TrickNumber> tricks,
    const ChallengeEnemies& enemies) {
    std::vector<MapIssue> issues;
    if (!enemies) {
        issues.push_back(
            MapIssue::error(MapIssueKind::ArquivoInvalido, "inimigos.toml: " + enemies.error()));
        return std::unexpected(std::move(issues));
    }
    const DesafioPart& part = *doc.desafio;

    CampaignLevel level;
    level.objective = level_objective(part.objetivo, *enemies, issues);
    for (const DocActor& a : part.atores) {
        const std::optional<uint8_t> kind = enemy_kind(*enemies, a.tipo);
        if (!kind) {
            issues.push_back(unknown_enemy(a.tipo, CellXY{a.x, a.y}));
            continue;
        }
        level.atores.push_back(
            Actor{CellXY{a.x, a.y}, *kind, a.a_partir_de, static_cast<uint8_t>(a.so_dificil)});
    }
    for (const DocFixedItem& item : part.itens_fixos) {
        if (challenge_item_kind(item.item) == 255)
            issues.push_back(unknown_item(item.item, item.em));
    }
    for (const DrawWeight& draw : part.sorteio) {
        if (challenge_item_kind(draw.item) == 255) issues.push_back(unknown_item(draw.item, {}));
    }
    if (!issues.empty()) return std::unexpected(std::move(issues));

    level.layout = layout;
    level.tempo = part.tempo;
    level.piso = FloorKit{part.piso.bombas, part.piso.fogo, part.piso.velocidade, part.piso.broca};
    level.start_kit = floor_kit(part.piso);
    for (size_t i = 0; i < tricks.size() && i < 2; ++i) level.truques.push_back(tricks[i]);
    level.tema = doc.tema;
    level.base_arena = 255;
    level.saida_alternativa = AltExitPlacement::Caixote;
    if (const auto* o = std::get_if<DocInterruptores>(&part.objetivo)) {
        level.switch_return_secs = o->segundos;
    }
    return level;
}

}  // namespace dunavrel_core
