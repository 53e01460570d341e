// The layout checks: borders, names, times, exits, tricks, cages, rails, the objective's own
// elements, waves, the escape gas and what stands on which cell.
#include "core/src/campaign/check/check_layout.hpp"

#include <algorithm>
#include <string>

#include "core/src/maps/builtin.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/state/event_table.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_core {

namespace {

constexpr uint16_t MIN_TARGET_SECS = 10;
// Surviving lasts until `tempo` runs out, so a survival level's target may lie up to this much
// past it.
constexpr uint16_t SURVIVAL_TARGET_SLACK_SECS = 30;
constexpr size_t MAX_TRICKS = 2;
constexpr uint16_t MAX_SWITCH_SECS = 300;
constexpr size_t MAX_MINERS = 6;
constexpr uint16_t MIN_SURVIVAL_SECS = 30;
constexpr uint16_t WAVE_WARNING_SECS = 2;  // a first wave at or before this comes unannounced
constexpr uint16_t LAST_WAVE_GAP_SECS = 10;
constexpr uint32_t MAX_WAVE_ENEMIES = 12;
constexpr uint16_t MIN_GAS_STEPS = 30;
constexpr uint16_t MIN_GAS_DELAY_SECS = 5;

using std::to_string;

// Holds references only, so it must not outlive the level and the list it was made from. The
// methods are const yet still append, because the list is reached through a reference. `boss` is
// worked out from `level`, which therefore has to be declared before it.
struct Checker {
    const CampaignLevel& level;
    const Layout& layout;
    std::vector<LevelIssue>& issues;
    bool boss = level.boss.has_value();

    void add(std::string_view code, std::string message,
             std::optional<CellXY> cell = std::nullopt) const {
        push_issue(issues, std::move(message), code, cell, IssueStage::Layout);
    }
    [[nodiscard]] size_t count(LayoutKind kind) const { return cells_of_kind(layout, kind).size(); }
    [[nodiscard]] bool has(LayoutKind kind) const { return count(kind) > 0; }
    // A cell outside the layout counts as not random, so callers need no bounds test of their own.
    [[nodiscard]] bool on_random(CellXY c) const {
        const std::optional<LayoutCell> cell = layout_cell_at(layout, c.x, c.y);
        return cell && cell->kind == LayoutKind::Random;
    }

    void border() const {
        const int32_t w = layout.width;
        const int32_t h = layout.height;
        // An empty layout has no border to look at.
        if (w < 1 || h < 1) return;
        const auto check = [&](int32_t x, int32_t y) {
            const std::optional<LayoutCell> c = layout_cell_at(layout, x, y);
            if (c && c->kind != LayoutKind::Wall) add("borda_aberta", "borda aberta", CellXY{x, y});
        };
        // The top and bottom rows are walked in full and the rows between only at their two ends,
        // so a corner is looked at once. A 5 by 4 layout takes 5 + 2 + 2 + 5 = 14 looks.
        for (int32_t y = 0; y < h; ++y) {
            if (y == 0 || y == h - 1) {
                for (int32_t x = 0; x < w; ++x) check(x, y);
            } else {
                check(0, y);
                // In a layout one cell wide both ends are the same cell, which would otherwise be
                // reported twice.
                if (w > 1) check(w - 1, y);
            }
        }
    }

    void names() const {
        const std::pair<std::string_view, const std::string*> langs[] = {
            {"pt", &level.nome.pt}, {"en", &level.nome.en}, {"es", &level.nome.es}};
        for (const auto& [lang, name] : langs) {
            // A name made only of spaces counts as missing, and each language gets its own issue.
            if (trim_unicode_space(*name).empty()) {
                add("falta_nome", "falta o nome em " + std::string(lang));
            }
        }
    }

    void target_time() const {
        if (boss) return;
        // With a `tempo` of 90, a survival level accepts targets from 10 to 120 and the others
        // from 10 to 90. Boss arenas are left out above.
        const bool survival = std::holds_alternative<ObjSobreviver>(level.objective);
        const uint32_t limit = level.tempo + (survival ? SURVIVAL_TARGET_SLACK_SECS : 0U);
        if (level.alvo < MIN_TARGET_SECS || level.alvo > limit) {
            add("alvo_impossivel", "`alvo` de " + to_string(level.alvo) +
                                       " s não cabe no `tempo` de " + to_string(level.tempo) +
                                       " s (medalha impossível ou sem sentido)");
        }
    }

    // A boss arena must have neither kind of exit, other levels exactly one main exit. The limit
    // on alternative exits holds for both, so an arena with two of them gets two issues.
    void exits() const {
        const size_t main = count(LayoutKind::Exit);
        const size_t alt = count(LayoutKind::AltExit);
        if (boss && main + alt > 0) add("chefe_com_saida", "arena de chefe não tem saída");
        if (!boss && main != 1) {
            add("saidas_principais", to_string(main) + " saídas principais (`X`), precisa de 1");
        }
        if (alt > 1) {
            add("saidas_alternativas", to_string(alt) + " saídas alternativas (`Y`), o limite é 1");
        }
    }

    void tricks() const {
        const std::vector<ArenaIndex>& list = level.truques;
        if (list.size() > MAX_TRICKS) {
            add("truques_demais", to_string(list.size()) + " truques, o limite é 2");
        }
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == NO_TRICK) {
                // Searches only the part of the list before this entry, so the first mention is
                // accepted and each later one is reported: a trick listed three times gives two
                // issues.
                add("truque_galeria", "`galeria` não é um truque: deixe `truques` vazio");
            } else if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i),
                                 list[i]) != list.begin() + static_cast<std::ptrdiff_t>(i)) {
                add("truque_repetido", "truque " + std::string(arena_name(list[i])) + " repetido");
            }
        }
        // Only a list of two different tricks is judged as a pair; a longer list or a repeated
        // trick has already been reported above.
        if (list.size() == 2 && list[0] != list[1] && !trick_pair_allowed(list[0], list[1])) {
            add("par_de_truques",
                std::string(arena_name(list[0])) + " com " + std::string(arena_name(list[1])) +
                    " não é uma combinação da Profundidade 6 (paiol ou cristal com britagem ou "
                    "escorada; ramal ou gaiolas com termal ou alagada)");
        }
    }

    // Compares the declared tricks with the elements on the map in both directions: elements of a
    // trick the level does not list, then listed tricks without an element.
    void trick_elements() const {
        struct Seen {
            ArenaIndex trick = NO_TRICK;
            CellXY first{};
            size_t count = 0;
        };
        std::vector<Seen> seen;  // in order of each trick's first element
        if (layout.width >= 1 && layout.height >= 1) {
            for (int32_t y = 0; y < layout.height; ++y) {
                for (int32_t x = 0; x < layout.width; ++x) {
                    const std::optional<LayoutCell> c = layout_cell_at(layout, x, y);
                    if (!c) continue;
                    const ArenaIndex t = layout_cell_trick(c->kind);
                    if (t == NO_TRICK) continue;
                    auto it = std::ranges::find(seen, t, &Seen::trick);
                    // A new trick enters with a count of 0, so the increment below serves both new
                    // and known ones. The iterator must be taken from insert, because growing the
                    // vector invalidates the old one.
                    if (it == seen.end()) it = seen.insert(seen.end(), Seen{t, {x, y}, 0});
                    ++it->count;
                }
            }
        }
        // One issue for each undeclared trick, however many elements it has, placed at the first
        // one met row by row.
        for (const Seen& s : seen) {
            if (std::ranges::find(level.truques, s.trick) != level.truques.end()) continue;
            const std::string name(arena_name(s.trick));
            add("elemento_sem_truque",
                to_string(s.count) + " elemento(s) do truque " + name +
                    " numa fase sem `truques = [\"" + name + "\"]`",
                s.first);
        }
        for (const ArenaIndex t : level.truques) {
            // NO_TRICK is skipped because the scan above leaves out cells that belong to no trick,
            // so it could not be found in `seen`. tricks() already reports it.
            if (t == NO_TRICK) continue;
            if (std::ranges::find(seen, t, &Seen::trick) != seen.end()) continue;
            add("truque_sem_elemento",
                "o truque " + std::string(arena_name(t)) + " não tem nenhum elemento no layout");
        }
    }

    void cages() const {
        // A pair that is not used at all is fine; one cage, or three and more, is reported at the
        // first of them.
        for (uint8_t pair = 0; pair < 2; ++pair) {
            const std::vector<CellXY> cells = cells_equal_to(layout, {LayoutKind::Cage, pair});
            if (cells.empty() || cells.size() == 2) continue;
            add("gaiola_sem_par",
                "gaiola do par " + to_string(pair) + " aparece " + to_string(cells.size()) +
                    " vezes, precisa de 2",
                cells.front());
        }
    }

    void rails() const {
        // A boss arena also accepts a rail cell with three links, where other levels need exactly
        // two.
        const int limit = boss ? 3 : 2;
        for (int32_t y = 0; y < layout.height; ++y) {
            for (int32_t x = 0; x < layout.width; ++x) {
                const std::optional<LayoutCell> c = layout_cell_at(layout, x, y);
                if (!c || (c->kind != LayoutKind::Rail && c->kind != LayoutKind::Station)) continue;
                const std::optional<int> links = track_links(layout, {x, y});
                // Cells for which track_links gives no number are passed over rather than counted
                // as having no links.
                if (!links) continue;
                if (*links < 2 || *links > limit) {
                    add("trilho_ligacoes",
                        "trilho com " + to_string(*links) + " ligações, precisa de 2",
                        CellXY{x, y});
                }
            }
        }
        // The station is asked for only outside boss arenas.
        if (!boss && has(LayoutKind::Rail) && !has(LayoutKind::Station)) {
            add("trilho_sem_estacao",
                "trilho sem nenhuma estação (`@`): o carrinho não sairia do lugar");
        }
    }

    void hunt() const {
        // An enemy counts only if it is there for a single player and is not kept for the hard
        // setting. A level whose enemies all need two players therefore fails, unless a nest
        // stands in for them.
        const bool solo_enemy = std::ranges::any_of(
            level.atores, [](const Actor& a) { return a.min_players <= 1 && a.hard_only == 0; });
        if (!solo_enemy && !has(LayoutKind::Nest)) {
            add("cacada_sem_inimigo", "objetivo Caçada sem nenhum inimigo para quem joga sozinho");
        }
    }

    void switches(const ObjInterruptores& obj) const {
        if (!has(LayoutKind::Switch)) {
            add("interruptores_sem_interruptor",
                "objetivo Interruptores sem nenhum interruptor (`S`)");
        }
        if (obj.segundos > MAX_SWITCH_SECS) {
            add("interruptor_longo", "`segundos` de " + to_string(obj.segundos) +
                                         " s no interruptor, o limite é " +
                                         to_string(MAX_SWITCH_SECS) + " s");
        }
        // A cell outside the layout is reported the same way as one that holds something else.
        for (const CellXY& c : obj.voltam) {
            const std::optional<LayoutCell> cell = layout_cell_at(layout, c.x, c.y);
            if (!cell || cell->kind != LayoutKind::Switch) {
                add("voltam_invalido", "`voltam` cita uma célula que não é interruptor", c);
            }
        }
    }

    void foreign_elements() const {
        const Objective& o = level.objective;
        // Pairs an element with the objective that allows it; gold owns two of the rows. A new
        // element tied to one objective needs a row here to be reported elsewhere.
        const struct {
            LayoutKind kind;
            std::string_view what;
            bool allowed;
        } rows[] = {
            {LayoutKind::Miner, "zovuruz(s) preso(s) (`R`)", std::holds_alternative<ObjResgate>(o)},
            {LayoutKind::Target, "alvo(s) de demolição (`T`)",
             std::holds_alternative<ObjDemolicao>(o)},
            {LayoutKind::Nugget, "pepita(s) (`G`)", std::holds_alternative<ObjOuro>(o)},
            {LayoutKind::Cart, "vagonete(s) (`C`)", std::holds_alternative<ObjOuro>(o)},
        };
        for (const auto& row : rows) {
            foreign_element_problem(layout, issues, {row.kind, 0}, count(row.kind), row.what,
                                    row.allowed);
        }
    }

    // From 1 to 6 miners pass.
    void rescue() const {
        const size_t miners = count(LayoutKind::Miner);
        if (miners == 0) {
            add("resgate_sem_zovuruz", "objetivo Resgate sem nenhum mineiro preso (`R`)");
        }
        if (miners > MAX_MINERS) {
            add("mineiros_demais",
                to_string(miners) + " mineiros presos, o limite é " + to_string(MAX_MINERS));
        }
    }

    void survival(const ObjSobreviver& obj) const {
        const std::vector<WaveDef>& waves = obj.ondas;
        if (waves.empty()) add("sem_ondas", "objetivo Sobreviver sem nenhuma onda");
        if (level.tempo < MIN_SURVIVAL_SECS) {
            add("sobreviver_curto", "Sobreviver precisa de pelo menos 30 s (`tempo`)");
        }
        // Equal times count as out of order too, so 20, 40, 40 is reported. There is one issue
        // however many pairs are wrong.
        const bool out_of_order =
            std::adjacent_find(waves.begin(), waves.end(), [](const WaveDef& a, const WaveDef& b) {
                return a.em >= b.em;
            }) != waves.end();
        if (out_of_order) {
            add("ondas_fora_de_ordem", "as ondas precisam estar em ordem crescente de `em`");
        }
        // Times are whole seconds, so the earliest wave accepted is at 3 s, as the message says.
        if (!waves.empty() && waves.front().em <= WAVE_WARNING_SECS) {
            add("primeira_onda_cedo",
                "a primeira onda sai a menos de 3 s do começo, sem tempo de aviso");
        }
        // With a `tempo` of 90 a last wave at 80 s passes and one at 81 s does not. The wave taken
        // is the last in the list, which is the latest one only when the order test above passed.
        if (!waves.empty() && waves.back().em + LAST_WAVE_GAP_SECS > level.tempo) {
            add("ultima_onda_tarde", "a última onda sai em " + to_string(waves.back().em) +
                                         " s, a menos de " + to_string(LAST_WAVE_GAP_SECS) +
                                         " s do elevador");
        }
        for (size_t i = 0; i < waves.size(); ++i) {
            // Adds up the groups of the wave, so one with 5 and 7 enemies just passes at 12. A
            // wave that lists groups with a count of 0 is as empty as one with no groups.
            uint32_t total = 0;
            for (const WaveEnemies& e : waves[i].inimigos) total += e.count;
            if (total == 0 || total > MAX_WAVE_ENEMIES) {
                add("onda_tamanho", "a onda " + to_string(i + 1) + " tem " + to_string(total) +
                                        " inimigos, de 1 a " + to_string(MAX_WAVE_ENEMIES));
            }
        }
        constexpr auto CLOCK = static_cast<uint8_t>(ItemKind::Clock);
        // The clock can reach the level through the random draw or as a fixed item; either is
        // enough, and both together still give one issue.
        const bool clock =
            std::ranges::any_of(level.sorteio, [](const ItemDraw& d) { return d.kind == CLOCK; }) ||
            std::ranges::any_of(level.itens_fixos,
                                [](const FixedItem& f) { return f.kind == CLOCK; });
        if (clock) {
            add("relogio_no_sobreviver", "Relógio numa fase de Sobreviver atrasaria o elevador");
        }
    }

    void gold(const ObjOuro& obj) const {
        const size_t carts = count(LayoutKind::Cart);
        if (carts != 1) add("vagonetes", to_string(carts) + " vagonetes (`C`), precisa de 1");
        if (obj.meta == 0) add("ouro_meta_zero", "objetivo Ouro com meta 0");
        const size_t nuggets = count(LayoutKind::Nugget);
        // Skipped for a goal of 0, which has its own issue above. More nuggets than the goal needs
        // are accepted.
        if (obj.meta > 0 && nuggets < obj.meta) {
            add("pepitas_faltam",
                to_string(nuggets) + " pepitas (`G`) para uma meta de " + to_string(obj.meta));
        }
    }

    // The gas moves one column every `passos_por_coluna` steps, so a smaller number means faster
    // gas and the limit is a lower bound: 30 passes and 29 is reported.
    void escape(const ObjFuga& obj) const {
        if (obj.passos_por_coluna < MIN_GAS_STEPS) {
            add("gas_rapido", "o gás anda uma coluna a cada " + to_string(obj.passos_por_coluna) +
                                  " passos, o mínimo é " + to_string(MIN_GAS_STEPS));
        }
        if (obj.atraso < MIN_GAS_DELAY_SECS) {
            add("gas_cedo", "o gás começa em " + to_string(obj.atraso) + " s, o mínimo é " +
                                to_string(MIN_GAS_DELAY_SECS) + " s");
        }
    }

    // Picks the checks that belong to the level's objective. foreign_elements runs for every
    // objective, which is how a boss arena holding a miner, target, nugget or cart is reported,
    // since its own objective allows none of them.
    void objective() const {
        const Objective& o = level.objective;
        if (std::holds_alternative<ObjCacada>(o)) hunt();
        if (std::holds_alternative<ObjChaves>(o) && !has(LayoutKind::Key)) {
            add("chaves_sem_chave", "objetivo Chaves sem nenhuma chave (`K`)");
        }
        if (const auto* s = std::get_if<ObjInterruptores>(&o)) switches(*s);
        foreign_elements();
        if (std::holds_alternative<ObjResgate>(o)) rescue();
        if (const auto* s = std::get_if<ObjSobreviver>(&o)) survival(*s);
        if (std::holds_alternative<ObjDemolicao>(o) && !has(LayoutKind::Target)) {
            add("demolicao_sem_alvo", "objetivo Demolição sem nenhum alvo (`T`)");
        }
        if (const auto* g = std::get_if<ObjOuro>(&o)) gold(*g);
        if (const auto* f = std::get_if<ObjFuga>(&o)) escape(*f);
    }

    void placements() const {
        if (level.amostra && !on_random(*level.amostra)) {
            add("amostra_fora_do_chao", "a Amostra precisa ficar numa célula `.`", *level.amostra);
        }
        for (const FixedItem& f : level.itens_fixos) {
            if (on_random(f.cell)) continue;
            // A kind past the end of the name table is shown as its number instead of being read
            // out of bounds.
            const std::string name = f.kind < ITEM_KIND_NAMES.size()
                                         ? std::string(ITEM_KIND_NAMES[f.kind])
                                         : to_string(f.kind);
            add("item_fixo_fora_do_chao", "item fixo " + name + " precisa ficar numa célula `.`",
                f.cell);
        }
        for (const Actor& a : level.atores) {
            const std::optional<LayoutCell> c = layout_cell_at(layout, a.cell.x, a.cell.y);
            // Outside the layout counts as solid. Only the kinds named here are refused, so an
            // enemy on a rail or a nest raises no issue.
            const bool solid = !c || c->kind == LayoutKind::Wall ||
                               c->kind == LayoutKind::Crystal || c->kind == LayoutKind::Lever ||
                               c->kind == LayoutKind::Switch || c->kind == LayoutKind::Cart;
            if (solid) add("inimigo_em_solido", "inimigo em cima de algo sólido", a.cell);
        }
    }
};

}  // namespace

// The checks do not depend on one another, and a finding in one does not stop the rest. Their
// order is the order in which issues join the list, after whatever it already holds.
void check_level_layout(const CampaignLevel& level, std::vector<LevelIssue>& issues) {
    const Checker c{level, level.layout, issues};
    c.border();
    c.names();
    c.target_time();
    c.exits();
    c.tricks();
    c.trick_elements();
    c.cages();
    c.rails();
    c.objective();
    c.placements();
}

// Trusts the caller's `count` for both the test and the message and searches the layout only for a
// place to point at. If no cell equals `element`, the issue goes out without a position.
void foreign_element_problem(const Layout& layout, std::vector<LevelIssue>& issues,
                             LayoutCell element, size_t count, std::string_view what,
                             bool allowed) {
    if (count == 0 || allowed) return;
    const std::vector<CellXY> cells = cells_equal_to(layout, element);
    std::optional<CellXY> first;
    if (!cells.empty()) first = cells.front();
    push_issue(
        issues,
        std::to_string(count) + " " + std::string(what) + " numa fase que não é desse objetivo",
        "elemento_de_outro_objetivo", first, IssueStage::Layout);
}

// The order of the arguments does not matter, as both are tried. Escorada with Cristal fails as
// (a, b) and matches as (b, a). Two tricks from the same side, such as Paiol with Cristal, are
// refused, and so is a mix of the two groups, such as Paiol with Termal.
bool trick_pair_allowed(ArenaIndex a, ArenaIndex b) {
    const auto in = [](ArenaIndex t, ArenaIndex x, ArenaIndex y) { return t == x || t == y; };
    const auto pair = [&](ArenaIndex p, ArenaIndex q) {
        return (in(p, ArenaIndex::Paiol, ArenaIndex::Cristal) &&
                in(q, ArenaIndex::Britagem, ArenaIndex::Escorada)) ||
               (in(p, ArenaIndex::Ramal, ArenaIndex::Gaiolas) &&
                in(q, ArenaIndex::Termal, ArenaIndex::Alagada));
    };
    return pair(a, b) || pair(b, a);
}

}  // namespace dunavrel_core
