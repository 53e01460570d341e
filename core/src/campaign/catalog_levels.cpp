// The catalogue's levels and boss arenas: built from their files with the catalogue, looked up
// by id, and served to the match as its campaign source.
#include "core/src/campaign/catalog_levels.hpp"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/catalog_source.hpp"
#include "core/src/campaign/files/boss_file.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/campaign/level_grid.hpp"
#include "core/src/campaign/move_entry.hpp"
#include "core/src/data/read_error.hpp"
#include "core/src/data/toml_value.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/ground.hpp"
#include "core/src/state/layout.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/text_join.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

using Fault = std::unexpected<std::string>;

std::string num(int64_t v) {
    return std::to_string(v);
}

// The position goes out exactly as the file counts it, from zero, so the first cell reads (0, 0)
// in a fault text.
std::string cell_words(CellXY c) {
    return join_text({"(", num(c.x), ", ", num(c.y), ")"});
}

// Cells count from zero, so width and height are themselves already outside: a layout 15 wide
// takes x from 0 to 14. The signed test comes first because a file can hold negative numbers.
bool within_layout(const Layout& layout, CellXY c) {
    return c.x >= 0 && c.y >= 0 && c.x < layout.width && c.y < layout.height;
}

// The last ring of a beat strikes `aviso` + (rings - 1) * `passo` ticks in, and the fight keeps
// that tick in a byte.
uint32_t last_ring_tick(const file::Batida& b) {
    // A ring count of 0 is taken as 1, which keeps the unsigned `rings - 1` from wrapping round.
    // With aviso 40, aneis 4 and passo 10 the result is 40 + 3 * 10 = 70.
    const uint32_t rings = b.aneis > 0 ? b.aneis : 1;
    return b.aviso + (rings - 1) * static_cast<uint32_t>(b.passo);
}

// Data a fight could not play safely: a start or post off the arena, a body that does not fit
// it, a move whose numbers would divide by zero or overflow its counters.
std::optional<std::string> unplayable(const file::ArenaFile& f, const Layout& layout,
                                      const BossDef& boss) {
    // The tests go start, body, posts, moves, and the first that fails gives the text.
    if (!within_layout(layout, f.inicio))
        return join_text({"inicio ", cell_words(f.inicio), " fora da arena"});
    // The body is measured where it will first stand, centred on the start cell, so a body that
    // would fit elsewhere in the arena is still refused if it sticks out at `inicio`.
    const BodyRange r = boss_body_bounds(cell_centre(f.inicio.x), cell_centre(f.inicio.y),
                                         f.corpo.width, f.corpo.height);
    // A size below 1 is refused by itself, whatever bounds come out of it. The maximum column and
    // row belong to the body, hence `>=` against the arena's size.
    if (f.corpo.width < 1 || f.corpo.height < 1 || r.col_min < 0 || r.row_min < 0 ||
        r.col_max >= layout.width || r.row_max >= layout.height) {
        return join_text(
            {"corpo ", num(f.corpo.width), "×", num(f.corpo.height), " não cabe na arena"});
    }
    for (const CellXY& p : f.postos) {
        if (!within_layout(layout, p))
            return join_text({"posto ", cell_words(p), " fora da arena"});
    }
    // Looks only at the moves copied into this boss, so it has to run after the stages and modules
    // have filled `boss.moves`. A bad move in the library that this arena does not name does not
    // stop it.
    for (const auto& [id, move] : boss.moves) {
        if (const auto* e = std::get_if<file::Esfria>(&move); e && e->periodo == 0) {
            return join_text({"golpe ", id, ": periodo 0"});
        }
        // 255 itself still passes: aviso 55 with 5 rings at passo 50 gives 55 + 4 * 50 = 255,
        // while passo 51 gives 259 and is refused.
        if (const auto* b = std::get_if<file::Batida>(&move); b && last_ring_tick(*b) > 255) {
            return join_text({"golpe ", id, ": a batida passa de 255 tiques"});
        }
    }
    return std::nullopt;
}

// Copies a named move into the level's own table; none when the library lacks it.
const file::MoveDef* take_move(const MoveTable& library, BossDef& boss, const std::string& id) {
    const file::MoveDef* move = find_move(library, id);
    // A move named by several cycles is stored once, since try_emplace leaves an existing entry
    // alone. The pointer returned is to the library's move, not to this copy.
    if (move) boss.moves.try_emplace(id, *move);
    return move;
}

// Dereferences the enemy table without testing it, so the caller must have done so, as
// build_catalog_level does. The move table is tested here because in this file only arenas need
// it. The layout is parsed first, since the variants and the final playability test are measured
// against it.
LevelBuild build_boss_level(const CampaignCatalog& catalog, const LevelEntry& entry) {
    if (!catalog.moves) return Fault(catalog.moves.error());
    const EnemyTable& enemies = *catalog.enemies;
    const MoveTable& library = *catalog.moves;

    auto read = data::read_document<file::ArenaFile>(entry.text(), file::read_arena_file);
    if (!read) return Fault(std::move(read.error()));
    const file::ArenaFile& f = *read;

    CampaignLevel level;
    auto layout = parse_map_text(f.layout);
    if (!layout) return Fault("layout: " + layout.error());
    level.layout = std::move(*layout);

    // Each variant must agree with the main layout as same_ground_as judges it; a difference comes
    // back as text and ends the build. Variants are numbered from 1 in the messages, so index 0
    // reads "variante 1".
    for (size_t i = 0; i < f.variantes.size(); ++i) {
        const std::string prefix = join_text({"variante ", num(static_cast<int64_t>(i + 1)), ": "});
        auto variant = parse_map_text(f.variantes[i]);
        if (!variant) return Fault(prefix + variant.error());
        if (auto diff = same_ground_as(level.layout, *variant)) return Fault(prefix + *diff);
        level.variants.push_back(std::move(*variant));
    }

    if (f.etapa.empty()) return Fault("chefe sem etapas");
    BossDef boss;
    for (size_t s = 0; s < f.etapa.size(); ++s) {
        // The fight takes each move at its counter modulo the cycle's length.
        if (f.etapa[s].ciclo.empty()) {
            return Fault(join_text({"etapa ", num(static_cast<int64_t>(s + 1)), " sem golpes"}));
        }
        for (const std::string& id : f.etapa[s].ciclo) {
            const file::MoveDef* move = take_move(library, boss, id);
            if (!move) return Fault("golpe desconhecido: " + id);
            // A summoning move names its enemy by id, which is turned here into the enemy's
            // position in the table. That position is kept in a byte, so 255 is the last one
            // accepted and a later enemy is reported as unknown.
            if (const auto* call = std::get_if<file::Invocar>(move)) {
                const std::optional<size_t> kind = enemy_index(enemies, call->inimigo);
                if (!kind || *kind > UINT8_MAX)
                    return Fault("inimigo desconhecido: " + call->inimigo);
                boss.summons.try_emplace(id, static_cast<uint8_t>(*kind));
            }
        }
    }

    for (const file::ModuleFile& m : f.modulo) {
        const std::optional<ArenaIndex> trick = builtin_map_by_name(m.truque);
        if (!trick) return Fault("truque desconhecido: " + m.truque);
        // The number is compared with the count of variants, so with two variants 0, 1 and 2 pass
        // and 3 is refused. This needs the variants loop to have run already.
        if (m.variante > level.variants.size()) {
            return Fault(
                join_text({"módulo ", m.truque, ": a variante ", num(m.variante), " não existe"}));
        }
        for (const std::string& id : m.ciclo) {
            if (!take_move(library, boss, id)) return Fault("golpe desconhecido: " + id);
        }
        // The core move goes through the same lookup as the cycle, so it too must exist in the
        // library and ends up in `boss.moves`.
        if (!take_move(library, boss, m.nucleo)) return Fault("golpe desconhecido: " + m.nucleo);
        boss.modules.push_back(ModuleDef{m.ciclo, m.nucleo, *trick, m.variante});
    }

    // Repeated tricks are kept as they come; Checker::tricks reports them later as an issue, while
    // an unknown name stops the build here.
    for (const std::string& name : f.truques) {
        const std::optional<ArenaIndex> trick = builtin_map_by_name(name);
        if (!trick) return Fault("truque desconhecido: " + name);
        level.truques.push_back(*trick);
    }
    if (f.tema) {
        // None doubles as the answer for a name that is no trick, so it is refused. Without a
        // `tema` in the file the level keeps its default.
        const TrickKind tema = trick_kind_by_name(*f.tema);
        if (tema == TrickKind::None) return Fault("tema desconhecido: " + *f.tema);
        level.tema = static_cast<uint8_t>(tema);
    }

    boss.stages = f.etapa;
    boss.posts = f.postos;
    boss.start = f.inicio;
    boss.body = f.corpo;
    boss.weak_point = f.ponto_fraco;
    boss.kind = f.cerebro;
    boss.life = f.vida;
    // Must come after the moves are gathered and before `boss` is moved into the level, because it
    // reads `boss.moves`.
    if (auto fault = unplayable(f, level.layout, boss)) return Fault(std::move(*fault));

    level.id = f.id;
    level.nome = f.nome;
    level.objective = ObjChefe{};
    level.boss = std::move(boss);
    level.musica = f.musica;
    level.semente = f.semente;
    level.caixotes = f.caixotes;
    level.piso = f.piso;
    level.start_kit = floor_kit(f.piso);
    // Taken over the raw text of the file, so even a changed comment or space gives another hash.
    level.text_hash = fnv1a64(entry.text());
    return level;
}

}  // namespace

// Tests the enemy table once for both branches, which dereference it.
LevelBuild build_catalog_level(const CampaignCatalog& catalog, const LevelEntry& entry) {
    if (!catalog.enemies) return Fault(catalog.enemies.error());
    // The path decides which reader is used, not the content: a boss arena stored outside
    // "chefes/" is read as an ordinary level.
    LevelBuild built = entry.name().starts_with("chefes/")
                           ? build_boss_level(catalog, entry)
                           : build_level(entry.text(), *catalog.enemies);
    // Levels are looked up by the entry's id, so a file carrying a different one would be found
    // under one id and present itself under another.
    if (built && built->id != entry.id()) {
        return Fault(join_text({"o id ", data::quoted(built->id),
                                " não bate com o nome do arquivo ", data::quoted(entry.name())}));
    }
    return built;
}

std::expected<const CampaignLevel*, std::string> campaign_level(const CampaignCatalog& catalog,
                                                                std::string_view id) {
    for (const LevelEntry& entry : catalog.levels) {
        if (entry.id() != id) continue;
        // Held by reference because the pointer returned goes into the entry's own build; a local
        // copy would leave it dangling.
        const LevelBuild& built = entry.level();
        if (!built) return std::unexpected(built.error());
        return &*built;
    }
    return std::unexpected(join_text({"fase ", id, " não existe"}));
}

std::expected<const MineMap*, std::string> campaign_map_or_error(const CampaignCatalog& catalog) {
    if (!catalog.map) return std::unexpected(catalog.map.error());
    return &*catalog.map;
}

// Several file values are written to two fields, such as `disparo` to `action_ticks` and
// `disparo`, or `escalda` to `action2_ticks` and `escalda`. A change to one of them must keep both
// in step.
EnemyDef enemy_def_from_file(const file::EnemyDef& f) {
    EnemyDef d;
    d.name = f.id;
    d.nome = f.nome;
    d.cerebro = f.cerebro;
    d.vida = f.vida;
    d.speed = f.velocidade;
    // Kept apart from the speed because an absent value is stored as 0, which could not be told
    // from a 0 written in the file.
    d.has_speed2 = f.velocidade_ferido.has_value();
    d.speed2 = f.velocidade_ferido.value_or(0);
    // The threshold is the full life: with vida 3, a life of 2 or 1 lies below it and 3 does not.
    d.speed2_below = f.vida;
    d.velocidade_ferido = f.velocidade_ferido.value_or(0);
    d.movement_class = static_cast<uint8_t>(f.cerebro);
    d.blast_power = f.fogo;
    // A negative reach becomes 0 before the cast, since -1 would otherwise turn into 4294967295.
    // `alcance` below keeps the value as the file gives it.
    d.path_length = f.alcance > 0 ? static_cast<uint32_t>(f.alcance) : 0;
    d.action_ticks = f.disparo;
    d.action2_ticks = f.escalda;
    d.delay = f.salto;
    d.copy_delay = f.atraso;
    d.lights_barrels = f.acende ? 1 : 0;
    d.path_flag = f.reto ? 1 : 0;
    d.recarga = f.recarga;
    d.pausa_passos = f.pausa_passos;
    d.escalda = f.escalda;
    d.alcance = f.alcance;
    d.reto = f.reto;
    d.ao_morrer = f.ao_morrer;
    d.ao_morrer_n = f.ao_morrer_n;
    d.velocidade_ataque = f.velocidade_ataque;
    d.aviso = f.aviso;
    d.pausa = f.pausa;
    d.ameaca = f.ameaca;
    d.disparo = f.disparo;
    d.fogo = f.fogo;
    d.come = f.come;
    d.rastro = f.rastro;
    d.rastro_max = f.rastro_max;
    d.acende = f.acende;
    d.dinamite_segura = f.dinamite_segura;
    d.persegue = f.persegue;
    d.carona = f.carona;
    d.ausencia = f.ausencia;
    d.quente = f.quente;
    d.salto = f.salto;
    d.atraso = f.atraso;
    d.velocidade_max = f.velocidade_max;
    d.rampa = f.rampa;
    d.recalcula = f.recalcula;
    d.gera = f.gera;
    d.max_gerados = f.max_gerados;
    return d;
}

// Converts the enemies in table order, so an index into `enemies_` is the same kind number that a
// boss's summons hold. If the table failed to load, `enemies_` stays empty and the error can still
// be read through catalog().
CatalogCampaign::CatalogCampaign(CampaignCatalog catalog) : catalog_(std::move(catalog)) {
    if (!catalog_.enemies) return;
    enemies_.reserve(catalog_.enemies->size());
    for (const file::EnemyDef& f : *catalog_.enemies) enemies_.push_back(enemy_def_from_file(f));
}

// Only the enemy table counts. A campaign whose map or some of whose levels failed is still
// loaded, and those failures show as null from mine_map() or level().
bool CatalogCampaign::loaded() const {
    return catalog_.enemies.has_value();
}

size_t CatalogCampaign::level_count() const {
    return catalog_.levels.size();
}

// Null means either an index past the end or a level that did not build; campaign_level gives the
// error text for the second case.
const CampaignLevel* CatalogCampaign::level(uint16_t index) const {
    if (index >= catalog_.levels.size()) return nullptr;
    const LevelBuild& built = catalog_.levels[index].level();
    return built ? &*built : nullptr;
}

std::span<const EnemyDef> CatalogCampaign::enemies() const {
    return enemies_;
}

std::vector<Cell> CatalogCampaign::level_grid(const CampaignLevel& level,
                                              uint8_t level_players) const {
    return instantiate_level_grid(level, level_players);
}

// Finds the first entry with the id, as campaign_level does, but without looking at its build, so
// level() may still give null for the index returned.
std::optional<size_t> CatalogCampaign::level_index(std::string_view id) const {
    const auto entry =
        std::ranges::find_if(catalog_.levels, [&](const LevelEntry& e) { return e.id() == id; });
    if (entry == catalog_.levels.end()) return std::nullopt;
    return static_cast<size_t>(entry - catalog_.levels.begin());
}

const MineMap* CatalogCampaign::mine_map() const {
    return catalog_.map ? &*catalog_.map : nullptr;
}

// The pointer itself is not null even when loading failed; callers learn of failures from loaded()
// and the catalogue's error texts.
std::shared_ptr<const CatalogCampaign> load_campaign(const std::optional<std::string>& folder) {
    return std::make_shared<const CatalogCampaign>(load_campaign_source_from(folder));
}

}  // namespace dunavrel_core
