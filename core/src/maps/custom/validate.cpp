// Custom map validation: the map's own checks, then a challenge's level checks and a battle
// royale map's wells and final zones.
#include "core/src/maps/custom/validate.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/check/check_layout.hpp"
#include "core/src/campaign/check/check_play.hpp"
#include "core/src/campaign/check/message.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/data/read_error.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/modes/battle_royale.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/modes/gold_rush.hpp"

namespace dunavrel_core {

namespace {

using std::to_string;

// Runs a compiled map through a row of checks and collects what they find in one list, in the
// order `run()` calls them. The checks share two pieces of state: `out`, which the border cap and
// the challenge check also read back, and `spawns`, which `spawn_list()` fills for `spawn_exits()`
// and `reach()`. The map and its document are only read. A challenge passes its level through the
// campaign checkers as well, and their issues are filtered before they join the list so that one
// problem is not told twice.
constexpr int32_t IDEAL_SPAWN_GAP = 8;
constexpr uint16_t MAX_CHALLENGE_SECS = 600;
constexpr uint8_t MAX_FLOOR_BOMBS = 8;
constexpr uint8_t MAX_FLOOR_FIRE = 8;
constexpr uint8_t MAX_FLOOR_SPEED = 6;
constexpr size_t MIN_FINAL_ZONES = 9;

// The tracks a challenge may name.
constexpr std::string_view CHALLENGE_TRACKS[] = {
    "boca",    "mapa",    "chefe",   "paiol",    "ramal",    "termal",      "coracao",
    "cristal", "gaiolas", "alagada", "britagem", "escorada", "mae_kovarna", "chefe_fundo",
};

// Layout codes the map's own checks already report in their own words.
constexpr std::string_view COVERED_LAYOUT_CODES[] = {
    "falta_nome",      "borda_aberta",    "truques_demais",      "truque_galeria",
    "truque_repetido", "par_de_truques",  "elemento_sem_truque", "truque_sem_elemento",
    "gaiola_sem_par",  "trilho_ligacoes", "trilho_sem_estacao",
};

std::string validate_cell_text(CellXY c) {
    return join_text({"(", decimal(c.x), ", ", decimal(c.y), ")"});
}

// The kinds that stop the flood in `reach()`. Other kinds count as floor there, so cages, belts,
// rails, stations and nests are walked through, must be reachable themselves, and add to the floor
// count.
bool blocks_flood(LayoutKind k) {
    return k == LayoutKind::Wall || k == LayoutKind::Crystal || k == LayoutKind::Lever ||
           k == LayoutKind::Switch || k == LayoutKind::Cart;
}

bool is_error(const MapIssue& issue) {
    return !issue.warning;
}

// Holds references to the caller's handle and map, so it must not outlive them. `layout` and `doc`
// are initialised from `map` and have to stay declared after it.
struct Validator {
    const CampaignHandle& campaign;
    const CustomMap& map;
    const Layout& layout = map.layout;
    const CustomMapDoc& doc = map.doc;
    std::vector<MapIssue> out{};
    std::vector<CellXY> spawns{};

    // Turns a null handle into the empty campaign, so the checks work on a reference either way
    // and ask `loaded()` instead of testing the pointer.
    [[nodiscard]] const CampaignSource& campaign_or_none() const {
        return campaign ? *campaign : no_campaign();
    }
    void error(MapIssueKind kind, std::string message, std::optional<CellXY> cell = std::nullopt) {
        out.push_back(MapIssue::error(kind, std::move(message), cell));
    }
    // Built as an error and then flagged. `is_error` skips flagged issues, so a warning does not
    // stop a challenge from being started as a game.
    void warning(MapIssueKind kind, std::string message,
                 std::optional<CellXY> cell = std::nullopt) {
        MapIssue issue = MapIssue::error(kind, std::move(message), cell);
        issue.warning = true;
        out.push_back(std::move(issue));
    }
    // Inverse of the row-by-row cell index: in a map 31 wide, index 33 is x = 33 % 31 = 2 and y =
    // 33 / 31 = 1. The width must not be zero.
    [[nodiscard]] CellXY cell_of_index(size_t i) const {
        return {static_cast<int32_t>(i % static_cast<size_t>(layout.width)),
                static_cast<int32_t>(i / static_cast<size_t>(layout.width))};
    }
    [[nodiscard]] std::vector<CellXY> cells_where(auto keep) const {
        std::vector<CellXY> cells;
        // `cell_of_index` divides by the width, so a layout without one gives an empty list here.
        if (layout.width <= 0) return cells;
        for (size_t i = 0; i < layout.cells.size(); ++i) {
            if (keep(layout.cells[i])) cells.push_back(cell_of_index(i));
        }
        return cells;
    }

    void border() {
        const int32_t w = layout.width;
        const int32_t h = layout.height;
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                // Inner cells are skipped; only the outermost rows and columns have to be wall.
                if (x != 0 && x != w - 1 && y != 0 && y != h - 1) continue;
                if (!doc.inside(x, y) || doc.char_at(x, y) == U'#') continue;
                // The cap is counted from the list itself and ends the whole check, not just the
                // row: with 40 open border cells the first 32 in row order are listed and the
                // other 8 are not.
                const auto open =
                    std::ranges::count(out, MapIssueKind::BordaAberta, &MapIssue::kind);
                if (static_cast<size_t>(open) >= BORDER_ISSUE_CAP) return;
                error(MapIssueKind::BordaAberta, "a borda precisa ser toda de `#`", CellXY{x, y});
            }
        }
    }

    // Must run before `spawn_exits()` and `reach()`, which read `spawns`. A battle royale map
    // starts from its wells, so its digits are not looked at. For the other kinds a missing digit
    // adds an issue and no spawn.
    void spawn_list() {
        if (map.kind == CustomMapKind::Br) {
            spawns = map.wells;
            return;
        }
        for (char32_t digit = U'1'; digit <= U'4'; ++digit) {
            const std::vector<CellXY> found = cells_with_char(doc, digit);
            const std::string number = to_string(static_cast<int>(digit - U'0'));
            if (found.empty()) {
                error(MapIssueKind::LargadaFaltando, "falta a largada " + number);
            } else if (found.size() > 1) {
                // Each copy gets its own issue, so that the editor can point at all of them.
                for (const CellXY& c : found) {
                    error(MapIssueKind::LargadaRepetida,
                          "a largada " + number + " aparece mais de uma vez", c);
                }
            }
            // Repeated spawns are kept too, so their exits are still checked. The first entry,
            // where the flood starts, is the first `1` when there is one, otherwise the lowest
            // digit found.
            spawns.insert(spawns.end(), found.begin(), found.end());
        }
    }

    // Each spawn needs two free neighbours, one sideways and one up or down, both on the side
    // towards the centre. On a 15 by 15 map the half is 7: a spawn at (1, 1) needs `_` at (2, 1)
    // and (1, 2), one at (13, 13) needs it at (12, 13) and (13, 12). Any other character there is
    // an error, placed on the exit cell rather than on the spawn.
    void spawn_exits() {
        const int32_t half_w = doc.width / 2;
        const int32_t half_h = doc.height / 2;
        for (const CellXY& s : spawns) {
            const CellXY exits[] = {{s.x < half_w ? s.x + 1 : s.x - 1, s.y},
                                    {s.x, s.y < half_h ? s.y + 1 : s.y - 1}};
            for (const CellXY& e : exits) {
                if (doc.inside(e.x, e.y) && doc.char_at(e.x, e.y) == U'_') continue;
                error(MapIssueKind::LargadaSemSaida,
                      "a saída da largada " + validate_cell_text(s) + " precisa ser `_`", e);
            }
        }
    }

    // Reads the digits from the document again because `spawns` no longer tells which digit a cell
    // came from. With a repeated digit only the first copy in row order is measured.
    void spawn_gap() {
        const std::vector<CellXY> one = cells_with_char(doc, U'1');
        const std::vector<CellXY> two = cells_with_char(doc, U'2');
        if (one.empty() || two.empty()) return;
        // Distance in steps without diagonals: (1, 1) and (5, 3) are 4 + 2 = 6 apart, which is
        // under 8 and gives the warning. A gap of exactly 8 does not.
        const int32_t d = std::abs(one[0].x - two[0].x) + std::abs(one[0].y - two[0].y);
        if (d < IDEAL_SPAWN_GAP) {
            warning(MapIssueKind::LargadasPerto,
                    "as largadas 1 e 2 ficam a " + to_string(d) + " células, o ideal é " +
                        to_string(IDEAL_SPAWN_GAP) + " ou mais",
                    two[0]);
        }
    }

    // Breadth-first flood from the first spawn alone. Floor that is joined only to another spawn
    // therefore counts as unreached. Without any spawn there is nothing to start from, and the
    // floor count is skipped too.
    void reach() {
        if (spawns.empty()) return;
        const int32_t w = layout.width;
        const int32_t h = layout.height;
        const auto inside = [&](CellXY c) { return c.x >= 0 && c.y >= 0 && c.x < w && c.y < h; };
        std::vector<uint8_t> mark(layout.cells.size(), 0);
        std::vector<CellXY> queue;
        // A start outside the layout would index past `mark`. The queue then stays empty, so the
        // first open cell is reported as unreached.
        if (inside(spawns.front())) {
            queue.push_back(spawns.front());
            mark[cell_index(spawns.front().x, spawns.front().y, w)] = 1;
        }
        // Cells are never taken out of the queue; `head` walks along it. When the loop ends the
        // queue holds each reached cell once, which is why its size serves as the floor count
        // below. An index is used because `push_back` can move the storage.
        for (size_t head = 0; head < queue.size(); ++head) {
            for (const Direction d : DIRECTIONS) {
                const CellXY n{queue[head].x + dir_dx(d), queue[head].y + dir_dy(d)};
                if (!inside(n)) continue;
                const size_t i = cell_index(n.x, n.y, w);
                // A cell is marked when it is queued, not when it is visited. Marking later would
                // let two neighbours queue the same cell and inflate the count.
                if (mark[i] != 0 || blocks_flood(layout.cells[i].kind)) continue;
                mark[i] = 1;
                queue.push_back(n);
            }
        }
        for (size_t i = 0; i < layout.cells.size(); ++i) {
            if (blocks_flood(layout.cells[i].kind) || mark[i] != 0) continue;
            error(MapIssueKind::Inalcancavel, "chão que nenhuma largada alcança", cell_of_index(i));
            // One unreached cell is enough; a closed-off room would otherwise fill the list with
            // an issue per cell.
            break;
        }
        // Counts reached floor only, the starting cell included: 49 cells is an error, 50 is not.
        // Battle royale maps have no such minimum.
        if (map.kind != CustomMapKind::Br && queue.size() < MIN_FLOOR_CELLS) {
            error(MapIssueKind::PoucoChao, to_string(queue.size()) +
                                               " células de chão, o mínimo é " +
                                               to_string(MIN_FLOOR_CELLS));
        }
    }

    // A cage letter may be absent or appear exactly twice; one or three cages of a pair is an
    // error placed on the first of them. Pair 0 is shown as A and pair 1 as B.
    void cages() {
        const char* letters[] = {"A", "B"};
        for (uint8_t pair = 0; pair < 2; ++pair) {
            const std::vector<CellXY> cells = cells_equal_to(layout, {LayoutKind::Cage, pair});
            if (cells.empty() || cells.size() == 2) continue;
            error(MapIssueKind::GaiolaSemPar,
                  std::string("gaiola ") + letters[pair] + " aparece " + to_string(cells.size()) +
                      " vezes, precisa de 2",
                  cells.front());
        }
    }

    // Stations count as track, so they also need exactly two links. This leaves closed loops as
    // the only accepted shape: a loose end has one link and a junction has three or more.
    void rails() {
        const auto track = cells_where([](LayoutCell c) {
            return c.kind == LayoutKind::Rail || c.kind == LayoutKind::Station;
        });
        for (const CellXY& c : track) {
            const std::optional<int> links = track_links(layout, c);
            // A cell for which `track_links` gives no count is passed over, not reported.
            if (links && *links != 2) {
                error(MapIssueKind::TrilhoLigacoes,
                      "trilho com " + to_string(*links) + " ligações, precisa de 2", c);
            }
        }
        const bool station = !cells_of_kind(layout, LayoutKind::Station).empty();
        if (!track.empty() && !station) {
            error(MapIssueKind::TrilhoSemEstacao, "trilho sem nenhuma estação (`@`)",
                  track.front());
        }
    }

    // The rule goes one way: a lever needs at least one belt, while belts without a lever are
    // accepted.
    void levers() {
        const std::vector<CellXY> levers = cells_of_kind(layout, LayoutKind::Lever);
        const std::vector<CellXY> belts = cells_of_kind(layout, LayoutKind::Belt);
        if (!levers.empty() && belts.empty()) {
            error(MapIssueKind::AlavancaSemEsteira, "alavanca sem nenhuma esteira", levers.front());
        }
    }

    // The pair rule is asked only when there are exactly two tricks. With three or more the count
    // is the error, and the names are listed so the author can choose which to remove.
    void tricks() {
        const std::vector<ArenaIndex> t = map_tricks(layout);
        if (t.size() > 2) {
            std::string names;
            for (const ArenaIndex n : t) {
                if (!names.empty()) names += ", ";
                names += arena_name(n);
            }
            error(MapIssueKind::TruquesDemais,
                  to_string(t.size()) + " truques (" + names + "), o limite é 2");
        } else if (t.size() == 2 && !trick_pair_allowed(t[0], t[1])) {
            error(MapIssueKind::ParDeTruques, std::string(arena_name(t[0])) + " com " +
                                                  std::string(arena_name(t[1])) +
                                                  " não é uma combinação permitida");
        }
    }

    void official_copy() {
        const auto official = official_fingerprints_of(campaign);
        // A binary search, so the official fingerprints have to be in ascending order. The map's
        // fingerprint must match one of them exactly.
        if (std::binary_search(official->begin(), official->end(), map.fingerprint)) {
            error(MapIssueKind::Copia, "é uma cópia exata de um mapa oficial");
        }
    }

    // Both findings are warnings and both can appear for one map: it stays valid, but cannot host
    // this mode.
    void gold_rush() {
        const GoldRushCentre centre = gold_rush_centre(layout);
        if (centre.blocked) {
            warning(MapIssueKind::GarimpoSemCentro, "o centro 3×3 não está livre: sem Garimpo",
                    centre.blocked);
        }
        if (!centre.vein_spot) {
            warning(MapIssueKind::GarimpoSemVeio, "nenhum lugar para o veio: sem Garimpo");
        }
    }

    // Carries the campaign checkers' issues into the map's list in their order, leaving out those
    // whose code `dropped` accepts.
    void take_over(const std::vector<LevelIssue>& issues, auto dropped) {
        for (const LevelIssue& issue : issues) {
            if (dropped(issue.code)) continue;
            out.push_back(MapIssue::coded(std::string(issue.code), issue.message, issue.cell));
        }
    }

    // The level's issues go into a list of their own first, so that codes the map's checks report
    // can be removed before anything reaches `out`. The limits after that apply to challenges on
    // top of the campaign's rules: a `tempo` of 600 passes, 601 does not.
    void challenge_layout(const CampaignLevel& level) {
        std::vector<LevelIssue> issues;
        check_level_layout(level, issues);
        take_over(issues, [](std::string_view code) {
            return std::ranges::find(COVERED_LAYOUT_CODES, code) != std::end(COVERED_LAYOUT_CODES);
        });
        if (level.tempo > MAX_CHALLENGE_SECS) {
            out.push_back(MapIssue::coded("tempo_longo", "`tempo` de " + to_string(level.tempo) +
                                                             " s, o limite é " +
                                                             to_string(MAX_CHALLENGE_SECS) + " s"));
        }
        // An empty name means the level names no track, so it is not looked up;
        // `known_music_track` would turn it down.
        if (!level.musica.empty() && !known_music_track(level.musica)) {
            out.push_back(MapIssue::coded(
                "musica_desconhecida", "`musica` " + data::quoted(level.musica) + " não existe"));
        }
        // One issue covers the three values, even if several are over, because its text gives all
        // of them next to their maximums.
        const FloorKit& piso = level.piso;
        if (piso.bombas > MAX_FLOOR_BOMBS || piso.fogo > MAX_FLOOR_FIRE ||
            piso.velocidade > MAX_FLOOR_SPEED) {
            out.push_back(MapIssue::coded(
                "piso_fora_dos_limites",
                "`piso` com " + to_string(piso.bombas) + " dinamites, fogo " +
                    to_string(piso.fogo) + " e velocidade " + to_string(piso.velocidade) +
                    "; o máximo é " + to_string(MAX_FLOOR_BOMBS) + ", " +
                    to_string(MAX_FLOOR_FIRE) + " e " + to_string(MAX_FLOOR_SPEED)));
        }
    }

    // Appends to the caller's list instead of `out`, so `challenge()` can filter the result.
    // `check_level_play` receives a plain pointer into `game`, which has to stay alive until that
    // call returns, and null when no game was made.
    void challenge_play(const CampaignLevel& level, std::vector<LevelIssue>& issues) const {
        // The map is checked before it goes into any table: the game borrows it for the check.
        std::optional<GameState> game;
        if (map.level) {
            // Difficulty and the other run arguments are fixed and the seed is the level's own, so
            // checking the same map again starts from the same inputs.
            const CampaignRun run =
                new_campaign_run(campaign_or_none(), Difficulty::Normal, false, 1);
            game = start_custom_campaign_level(campaign, run, map.id, borrowed_custom_map(map), 1,
                                               0, level.semente);
        }
        check_level_play(campaign_or_none(), level, game ? &*game : nullptr, issues);
    }

    // Nests count as enemies along with the placed actors: 20 actors and 5 nests make 25, one over
    // the limit of 24. This part needs no campaign; the look at each enemy's definition below
    // does.
    void challenge_enemies(const CampaignLevel& level, std::vector<LevelIssue>& issues) const {
        const size_t count =
            level.atores.size() + cells_of_kind(level.layout, LayoutKind::Nest).size();
        if (count > MAX_CHALLENGE_ENEMIES) {
            push_issue(issues,
                       to_string(count) + " inimigos postos, o limite é " +
                           to_string(MAX_CHALLENGE_ENEMIES),
                       "inimigos_demais", std::nullopt, IssueStage::Enemies);
        }
        const CampaignSource& source = campaign_or_none();
        if (!source.loaded()) return;
        const std::span<const EnemyDef> table = source.enemies();
        for (const Actor& a : level.atores) {
            // The kind is an index into the enemy table, so one beyond its end is skipped before
            // the lookup.
            if (a.kind >= table.size()) continue;
            const EnemyDef& def = table[a.kind];
            // These two brains may have no speed. An enemy with another brain needs a speed above
            // zero, and all of them need some life.
            const bool still = def.cerebro == EnemyBrain::Torre || def.cerebro == EnemyBrain::Gera;
            if (def.vida == 0 || (def.speed <= 0 && !still)) {
                push_issue(issues, "inimigo sem vida ou parado", "inimigo_sem_vida", std::nullopt,
                           IssueStage::Enemies);
                // The issue names no cell or enemy, so further ones would only repeat it.
                return;
            }
        }
    }

    void challenge(const CampaignLevel& level) {
        challenge_layout(level);
        std::vector<LevelIssue> issues;
        // Looks at the whole list so far, the layout issues just added included. That is why the
        // layout check comes first here and why `run()` calls `challenge()` after the shared
        // checks.
        if (std::ranges::none_of(out, is_error)) challenge_play(level, issues);
        challenge_enemies(level, issues);
        // `reach()` already reports unreachable floor, so the level checker's version of it is
        // left out.
        take_over(issues, [](std::string_view code) { return code == "chao_inalcancavel"; });
    }

    // The number of wells asked for depends on the map's width: 31 asks for 8 and 63 for 32.
    // Another width leaves `needed` at 0, so the count cannot fail there.
    void battle_royale() {
        const int32_t w = layout.width;
        const int32_t h = layout.height;
        size_t needed = 0;
        switch (w) {
            case 31:
                needed = 8;
                break;
            case 45:
                needed = 16;
                break;
            case 55:
                needed = 24;
                break;
            case 63:
                needed = 32;
                break;
            default:
                break;
        }
        if (map.wells.size() < needed) {
            error(MapIssueKind::PoucosPocos, to_string(map.wells.size()) + " poços, o lado " +
                                                 to_string(w) + " pede " + to_string(needed) +
                                                 " ou mais");
        }
        for (const CellXY& well : map.wells) {
            const TeamRoom room = cells_toward_centre(w, h, well.x, well.y, 4);
            // The whole team area must lie inside the map and be free of `#`. One bad cell is
            // enough, and the issue is placed on the well, so a well is reported once at most.
            const bool bad = std::ranges::any_of(room.room, [&](CellXY c) {
                return c.x < 0 || c.y < 0 || c.x >= w || c.y >= h || !doc.inside(c.x, c.y) ||
                       doc.char_at(c.x, c.y) == U'#';
            });
            if (bad) {
                error(MapIssueKind::AreaDoPoco,
                      "a área do time em volta do poço tem parede ou sai do mapa", well);
            }
        }
        const size_t zones = final_zone_candidates(layout, map.wells).size();
        if (zones < MIN_FINAL_ZONES) {
            error(MapIssueKind::ZonasDoGas,
                  "a zona final (15×13) cabe em " + to_string(zones) +
                      " posições com 60% de chão alcançável, precisa de " +
                      to_string(MIN_FINAL_ZONES));
        }
    }

    // The order of the calls is the order of the list. `spawn_list()` has to come before
    // `spawn_exits()` and `reach()`, and `challenge()` after the shared checks, since it starts a
    // game only if they found no error. Exits, spawn gap and gold rush are asked of arena maps
    // only.
    void run() {
        border();
        spawn_list();
        if (map.kind == CustomMapKind::Arena) {
            spawn_exits();
            spawn_gap();
        }
        reach();
        cages();
        rails();
        levers();
        tricks();
        official_copy();
        if (map.kind == CustomMapKind::Arena) gold_rush();
        if (map.level) challenge(*map.level);
        if (map.kind == CustomMapKind::Br) battle_royale();
    }
};

}  // namespace

// The name must match an entry exactly, letter case included; an empty name is not a track.
bool known_music_track(std::string_view name) {
    return std::ranges::find(CHALLENGE_TRACKS, name) != std::end(CHALLENGE_TRACKS);
}

std::vector<CellXY> cells_with_char(const CustomMapDoc& doc, char32_t c) {
    std::vector<CellXY> out;
    for (int32_t y = 0; y < doc.height; ++y) {
        for (int32_t x = 0; x < doc.width; ++x) {
            if (doc.char_at(x, y) == c) out.push_back({x, y});
        }
    }
    return out;
}

MapIssue challenge_build_failed() {
    return MapIssue::error(MapIssueKind::FitaInvalida, "não deu para montar o Desafio");
}

std::vector<MapIssue> validate_custom_map(const CampaignHandle& campaign, const CustomMap& map) {
    Validator v{campaign, map};
    v.run();
    // A member of a local object is not moved on return by itself; without the `move` the list
    // would be copied.
    return std::move(v.out);
}

}  // namespace dunavrel_core
