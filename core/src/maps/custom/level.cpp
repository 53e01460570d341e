// The campaign level of a challenge map: names resolved, the rest copied from the document.
#include "core/src/maps/custom/level.hpp"

#include <array>

#include "core/src/campaign/level_build.hpp"
#include "core/src/maps/custom/id.hpp"

namespace dunavrel_core {
namespace {

// Turns a challenge document into a campaign level by resolving the enemy and item names in it to
// numeric kinds and copying the other fields. One issue list is handed through the resolving
// steps: a name that does not resolve adds an issue and is skipped, and the work goes on with the
// next name. The level is returned only if that list is still empty at the end, so the caller gets
// either a complete level or the name problems together. An enemy table that failed to load ends
// the build at once.
std::optional<uint8_t> custom_enemy_kind(const EnemyTable& enemies, std::string_view name) {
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
    // The case numbers are positions in the objective variant, so reordering its alternatives
    // means renumbering these cases. Position 0 has no case of its own and takes the default.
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
            // An unknown enemy is left out of its wave but the loop goes on, so later names are
            // reported too. Its issue has no cell, because a wave entry has no place on the grid.
            for (const DocWave& wave : std::get<DocSobreviver>(objective).ondas) {
                WaveDef built{wave.em, {}};
                for (const auto& [name, count] : wave.inimigos) {
                    const std::optional<uint8_t> kind = custom_enemy_kind(enemies, name);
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
            // Only 1 is kept as 1; any other side value becomes 0.
            return ObjFuga{static_cast<uint8_t>(f.lado == 1 ? 1 : 0), f.atraso,
                           f.passos_por_coluna};
        }
        default:
            return ObjCacada{};
    }
}

}  // namespace

uint8_t challenge_item_kind(std::string_view name) {
    return item_kind_by_name(name);
}

std::string challenge_level_id(const MapId& id) {
    return "custom-" + custom_map_id_hex(id);
}

uint64_t challenge_level_key(const MapId& id) {
    uint64_t key = 0;
    // Each step moves the earlier bytes up by eight bits, so the first byte ends up highest: an id
    // starting 01 02 gives a key whose top bytes are 01 02.
    for (size_t i = 0; i < 8; ++i) key = key << 8 | id.bytes[i];
    return key;
}

std::expected<CampaignLevel, std::vector<MapIssue>> build_challenge_level(
    const CustomMapDoc& doc, const Layout& layout, std::span<const ArenaIndex> tricks,
    const ChallengeEnemies& enemies) {
    std::vector<MapIssue> issues;
    // Without a table no enemy name can be resolved, so this one issue is returned instead of one
    // for each name.
    if (!enemies) {
        issues.push_back(
            MapIssue::error(MapIssueKind::ArquivoInvalido, "inimigos.toml: " + enemies.error()));
        return std::unexpected(std::move(issues));
    }
    // Dereferenced without a test: the caller must pass a document that has its challenge part.
    const DesafioPart& part = *doc.desafio;

    CampaignLevel level;
    level.objective = level_objective(part.objetivo, *enemies, issues);
    for (const DocActor& a : part.atores) {
        const std::optional<uint8_t> kind = custom_enemy_kind(*enemies, a.tipo);
        if (!kind) {
            issues.push_back(unknown_enemy(a.tipo, CellXY{a.x, a.y}));
            continue;
        }
        level.atores.push_back(
            Actor{CellXY{a.x, a.y}, *kind, a.a_partir_de, static_cast<uint8_t>(a.so_dificil)});
    }
    for (const DocFixedItem& item : part.itens_fixos) {
        const uint8_t kind = challenge_item_kind(item.item);
        // 255 is the lookup's answer for an unknown name, so it must not be stored as a kind.
        if (kind == 255) {
            issues.push_back(unknown_item(item.item, item.em));
            continue;
        }
        level.itens_fixos.push_back(FixedItem{kind, item.em});
    }
    for (const DrawWeight& draw : part.sorteio) {
        const uint8_t kind = challenge_item_kind(draw.item);
        if (kind == 255) {
            issues.push_back(unknown_item(draw.item, {}));
            continue;
        }
        level.sorteio.push_back(ItemDraw{kind, draw.weight});
    }
    // Checked only after all four groups of names, so one attempt reports the problems of each
    // group.
    if (!issues.empty()) return std::unexpected(std::move(issues));

    level.layout = layout;
    level.tempo = part.tempo;
    level.alvo = part.alvo;
    level.semente = part.semente;
    level.caixotes = doc.caixotes;
    level.musica = part.musica;
    level.piso = part.piso;
    level.start_kit = floor_kit(part.piso);
    // At most the first two tricks are taken; further ones are ignored and fewer are accepted.
    for (size_t i = 0; i < tricks.size() && i < 2; ++i) level.truques.push_back(tricks[i]);
    level.tema = doc.tema;
    level.base_arena = 255;
    level.saida_alternativa = AltExitPlacement::Caixote;
    // The switch return time is held both in the objective and in the level itself; for other
    // objectives the level's field keeps its default.
    if (const auto* o = std::get_if<DocInterruptores>(&part.objetivo)) {
        level.switch_return_secs = o->segundos;
    }
    return level;
}

}  // namespace dunavrel_core
