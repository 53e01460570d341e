// The challenge layer: the numbered actions of the level panel on a challenge map's challenge
// part, each change made by the edit rule (a normalised copy that replaces the part only when it
// differs, as one undo step), and the actor layer's switch.
#include <algorithm>

#include "client/src/maps/editor/challenge.hpp"
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;

// Without a table the count is 0, so every bounds check against it fails and no kind can be
// chosen.
size_t enemy_count() {
    const auto* enemies = inputs::enemy_table();
    return enemies != nullptr ? enemies->size() : 0;
}

// Callers add the amount in 64 bits, so the sum cannot overflow before it is limited. The limits
// they pass fit the field the result is stored in.
int32_t clamped(int64_t value, int64_t lo, int64_t hi) {
    return static_cast<int32_t>(std::clamp(value, lo, hi));
}

// When the waves may come at the latest: `tempo` - 10 when that is at least 4, else 3.
uint16_t wave_cap(const core::DesafioPart& part) {
    // A `tempo` of 60 gives 50, 14 gives 4 and 13 gives 3. The result is never below 3, which is
    // the lower limit used in `AddWaveTime`; a smaller cap would pass `std::clamp` a reversed
    // range, which is undefined.
    const int32_t room = part.tempo < 10 ? 0 : part.tempo - 10;
    return static_cast<uint16_t>(room >= 4 ? room : 3);
}

// The numbers must follow the order of the objective variant's alternatives, since `SetObjective`
// compares the same value with `index()` to see whether the kind is already chosen. The default
// stands for 7, as larger values are refused there.
core::DocObjective fresh_objective(uint8_t kind) {
    switch (kind) {
        case 0:
            return core::DocCacada{};
        case 1:
            return core::DocChaves{};
        case 2:
            return core::DocInterruptores{};
        case 3:
            return core::DocResgate{};
        case 4: {
            // Survival starts with one wave at 10 holding two of the table's first enemy, so a new
            // objective is not without waves.
            core::DocWave wave;
            wave.em = 10;
            wave.inimigos.emplace_back(enemy_name_at(0), 2);
            return core::DocSobreviver{{std::move(wave)}};
        }
        case 5:
            return core::DocDemolicao{};
        case 6:
            return core::DocOuro{3};
        default:
            return core::DocFuga{10, 40, 1};
    }
}

uint32_t wave_total(const core::DocWave& wave) {
    uint32_t total = 0;
    for (const auto& entry : wave.inimigos) total += entry.second;
    return total;
}

// Gives a reference so that the caller can flip the flag in place. Any position past 7 ends at
// `botas`, so the caller must refuse values above 8 first.
bool& floor_flag(core::FloorKit& floor, uint8_t position) {
    switch (position) {
        case 0:
            return floor.chute;
        case 1:
            return floor.luva;
        case 2:
            return floor.detonador;
        case 3:
            return floor.broca;
        case 4:
            return floor.polvora;
        case 5:
            return floor.picareta;
        case 6:
            return floor.capacete;
        case 7:
            return floor.canario;
        default:
            return floor.botas;
    }
}

// Runs `change` on the objective of the kind through the edit rule; nothing for other kinds.
template <class Objective, class F>
void edit_objective(EditorDocument& doc, F&& change) {
    // The kind is checked before the edit starts, as `std::get` throws when the variant holds
    // another alternative. It also means that an action for another objective makes no edit at
    // all.
    if (!doc.map.desafio || !std::holds_alternative<Objective>(doc.map.desafio->objetivo)) return;
    commit_challenge_edit(
        doc, [&](core::DesafioPart& part) { change(std::get<Objective>(part.objetivo), part); });
}

void toggle_switch(EditorDocument& doc, size_t index) {
    // `index` counts the switches now on the map in the order `find_switch_cells` gives them, not
    // the entries of `voltam`. It is turned into a cell before the edit, because the objective
    // stores cells.
    const std::vector<CellXY> switches = find_switch_cells(doc);
    if (index >= switches.size()) return;
    const CellXY cell = switches[index];
    edit_objective<core::DocInterruptores>(
        doc, [&](core::DocInterruptores& obj, core::DesafioPart&) {
            const auto at = std::ranges::find(obj.voltam, cell);
            if (at != obj.voltam.end()) {
                obj.voltam.erase(at);
            } else {
                obj.voltam.push_back(cell);
            }
            // Kept by row and then column, so the same set of switches always gives the same list
            // however it was clicked together. Otherwise turning one off and on again could leave
            // a part that differs only in order and count as a change.
            std::ranges::stable_sort(obj.voltam, [](CellXY a, CellXY b) {
                return std::tie(a.y, a.x) < std::tie(b.y, b.x);
            });
            // Keeps a rule: `segundos` is 0 exactly when no switch is listed. The first switch
            // added starts it at 10, later ones leave the chosen time alone, and removing the last
            // one sets it back to 0.
            if (obj.voltam.empty()) {
                obj.segundos = 0;
            } else if (obj.segundos == 0) {
                obj.segundos = 10;
            }
        });
}

void add_wave(EditorDocument& doc) {
    edit_objective<core::DocSobreviver>(
        doc, [&](core::DocSobreviver& obj, core::DesafioPart& part) {
            if (obj.ondas.size() >= MAX_WAVES) return;
            core::DocWave wave;
            // The last wave is also the latest, since the normalising sorts waves by time. With a
            // `tempo` of 60 the cap is 50, so after a wave at 10 the next come at 25, 40, 50 and
            // 50 again.
            const uint16_t after = obj.ondas.empty() ? 10 : obj.ondas.back().em + 15;
            wave.em = std::min(after, wave_cap(part));
            wave.inimigos.emplace_back(enemy_name_at(doc.wave_enemy_kind), 2);
            obj.ondas.push_back(std::move(wave));
        });
}

void add_wave_enemy(EditorDocument& doc, size_t wave_index) {
    const std::string name = enemy_name_at(doc.wave_enemy_kind);
    edit_objective<core::DocSobreviver>(doc, [&](core::DocSobreviver& obj, core::DesafioPart&) {
        if (wave_index >= obj.ondas.size()) return;
        core::DocWave& wave = obj.ondas[wave_index];
        // The limit is on the whole wave, over all its kinds together, and not on one entry.
        if (wave_total(wave) >= MAX_WAVE_ENEMIES) return;
        // Adding a kind the wave already has raises its count, so this does not create a second
        // entry for the same name.
        const auto entry =
            std::ranges::find_if(wave.inimigos, [&](const auto& e) { return e.first == name; });
        if (entry != wave.inimigos.end()) {
            entry->second = static_cast<uint8_t>(std::min(entry->second + 1, 255));
        } else {
            wave.inimigos.emplace_back(name, 1);
        }
    });
}

void add_wave_entry_count(EditorDocument& doc, size_t wave_index, size_t entry_index,
                          int32_t amount) {
    edit_objective<core::DocSobreviver>(doc, [&](core::DocSobreviver& obj, core::DesafioPart&) {
        if (wave_index >= obj.ondas.size()) return;
        core::DocWave& wave = obj.ondas[wave_index];
        if (entry_index >= wave.inimigos.size()) return;
        // A full wave refuses only increases, so its counts can still be lowered.
        if (amount > 0 && wave_total(wave) >= MAX_WAVE_ENEMIES) return;
        auto& count = wave.inimigos[entry_index].second;
        count = static_cast<uint8_t>(clamped(int64_t{count} + amount, 0, 255));
        // An entry lowered to 0 leaves the list, which moves the later entries down by one.
        // `count` refers into this list and must not be used after this step.
        std::erase_if(wave.inimigos, [](const auto& e) { return e.second == 0; });
    });
}

// An item missing from the list counts as weight 0. A positive amount adds it at weight 1 whatever
// its size, later changes stop at 9, and reaching 0 or less removes the entry. Lowering an item
// that is not listed changes nothing.
void add_draw_weight(EditorDocument& doc, size_t item, int32_t amount) {
    if (item >= ITEM_COUNT) return;
    const std::string_view name = ITEM_NAMES[item];
    commit_challenge_edit(doc, [&](core::DesafioPart& part) {
        const auto entry = std::ranges::find_if(
            part.sorteio, [&](const core::DrawWeight& w) { return w.item == name; });
        if (entry == part.sorteio.end()) {
            if (amount > 0) part.sorteio.push_back({std::string(name), 1});
            return;
        }
        const int64_t weight = int64_t{entry->weight} + amount;
        if (weight <= 0) {
            part.sorteio.erase(entry);
        } else {
            entry->weight = static_cast<uint8_t>(std::min<int64_t>(weight, 9));
        }
    });
}

void set_min_players(EditorDocument& doc, uint8_t value) {
    // Held to 1 to 4, with 0 read as 1. The value is kept on the document even when no actor is
    // selected; only the change to a selected actor goes through the edit rule.
    doc.actor_min_players = value == 0 ? 1 : std::min<uint8_t>(value, 4);
    if (!doc.selected_actor) return;
    const CellXY cell = *doc.selected_actor;
    commit_challenge_edit(doc, [&](core::DesafioPart& part) {
        for (core::DocActor& a : part.atores)
            if (a.x == cell.x && a.y == cell.y) a.a_partir_de = doc.actor_min_players;
    });
}

// With an actor selected, the new value is the opposite of that actor's own flag, and the
// document's switch then follows it. With none selected, or none on the selected cell, only the
// document's switch flips and no edit is made.
void toggle_hard_only(EditorDocument& doc) {
    if (!doc.selected_actor || !doc.map.desafio) {
        doc.actor_hard_only = !doc.actor_hard_only;
        return;
    }
    const CellXY cell = *doc.selected_actor;
    const auto& actors = doc.map.desafio->atores;
    const auto actor = std::ranges::find_if(
        actors, [&](const core::DocActor& a) { return a.x == cell.x && a.y == cell.y; });
    if (actor == actors.end()) {
        doc.actor_hard_only = !doc.actor_hard_only;
        return;
    }
    // Read before the edit, because the edit may replace the part and leave `actor` pointing into
    // the old list.
    const bool now = !actor->so_dificil;
    commit_challenge_edit(doc, [&](core::DesafioPart& part) {
        for (core::DocActor& a : part.atores)
            if (a.x == cell.x && a.y == cell.y) a.so_dificil = now;
    });
    doc.actor_hard_only = now;
}

}  // namespace

// An index past the table, or no table at all, gives the fallback name, so callers can build a
// wave entry without a check of their own.
std::string enemy_name_at(size_t index) {
    const auto* enemies = inputs::enemy_table();
    if (enemies == nullptr || index >= enemies->size()) return std::string(FALLBACK_ENEMY);
    return (*enemies)[index].id;
}

// Scans row by row, which sets the numbering that `toggle_switch` uses and matches the order it
// sorts its cells in.
std::vector<CellXY> find_switch_cells(const EditorDocument& doc) {
    std::vector<CellXY> out;
    for (int32_t y = 0; y < doc.map.height; ++y) {
        for (int32_t x = 0; x < doc.map.width; ++x) {
            // The size check covers a cell list shorter than width times height, where the missing
            // cells count as no switch.
            const size_t index = static_cast<size_t>(x) + static_cast<size_t>(doc.map.width) * y;
            if (index < doc.map.cells.size() && doc.map.cells[index] == U'S') out.push_back({x, y});
        }
    }
    return out;
}

// Work under way belongs to the layer being left, so a pending edit, a paste, a selection, the
// overlay and a chosen item are all dropped before the other layer takes over.
void toggle_actor_layer(EditorDocument& doc) {
    if (doc.map.kind != core::CustomMapKind::Desafio) return;
    cancel_pending_edit(doc);
    doc.paste_mode = false;
    doc.selection.reset();
    replace_editor_overlay(doc, {});
    doc.actor_layer = !doc.actor_layer;
    doc.pending_item.reset();
    // The comparison relies on the order of the enumeration: the tools from Fill to Select are not
    // kept on the actor layer. A tool put between them there would be replaced by the brush as
    // well.
    if (doc.actor_layer && doc.tool >= EditorTool::Fill && doc.tool <= EditorTool::Select)
        doc.tool = EditorTool::Brush;
    // This revision is part of the near window's key, so raising it makes the tiles redraw.
    ++doc.paint_revision;
}

// Choosing a kind also switches to the brush, whichever tool was in use. An index past the table
// changes neither.
void select_actor_kind(EditorDocument& doc, size_t index) {
    if (index >= enemy_count()) return;
    doc.actor_kind = index;
    if (doc.tool != EditorTool::Brush) doc.tool = EditorTool::Brush;
}

// Puts a part in one fixed order, so that two parts with the same content compare as equal. Actors
// go by row and then column, waves by time.
void normalize_challenge(core::DesafioPart& part) {
    if (part.atores.size() >= 2) {
        std::ranges::stable_sort(part.atores, [](const core::DocActor& a, const core::DocActor& b) {
            return std::tie(a.y, a.x) < std::tie(b.y, b.x);
        });
        // `unique` drops only neighbours, so the sort has to come first. Since that sort is
        // stable, the actor listed first on a cell is the one kept: (2, 1), (0, 1), (2, 1) becomes
        // (0, 1) and the first (2, 1).
        const auto dup = std::ranges::unique(
            part.atores, [](const auto& a, const auto& b) { return a.x == b.x && a.y == b.y; });
        part.atores.erase(dup.begin(), dup.end());
    }
    if (auto* survive = std::get_if<core::DocSobreviver>(&part.objetivo);
        survive != nullptr && survive->ondas.size() >= 2) {
        // Stable, so waves set to the same time keep their order.
        std::ranges::stable_sort(survive->ondas, {}, &core::DocWave::em);
    }
}

bool challenge_equals(const core::DesafioPart& a, const core::DesafioPart& b) {
    return a == b;
}

// Actions that change the challenge part go through the edit rule, while those that only change a
// choice on the document, such as the wave's enemy kind or the pending item, write it directly. On
// other map kinds every action is ignored.
void apply_challenge_action(EditorDocument& doc, const ChallengeAction& action) {
    if (doc.map.kind != core::CustomMapKind::Desafio) return;
    const auto edit = [&](auto&& change) { commit_challenge_edit(doc, change); };
    using T = ChallengeTag;
    switch (action.tag) {
        case T::ToggleActorLayer:
            toggle_actor_layer(doc);
            break;
        case T::SelectActorKind:
            select_actor_kind(doc, action.first);
            break;
        case T::SetMinPlayers:
            set_min_players(doc, action.value);
            break;
        case T::ToggleHardOnly:
            toggle_hard_only(doc);
            break;
        case T::SetObjective:
            // Choosing the objective already in place does nothing. Without this test it would be
            // replaced by a fresh one and its settings would be lost.
            if (action.value > 7 || !doc.map.desafio ||
                doc.map.desafio->objetivo.index() == action.value)
                break;
            edit([&](core::DesafioPart& p) { p.objetivo = fresh_objective(action.value); });
            break;
        case T::AddTempo:
            edit([&](core::DesafioPart& p) {
                // The sum stops at the limits instead of being refused: 590 with an amount of 30
                // gives 600.
                p.tempo = static_cast<uint16_t>(clamped(int64_t{p.tempo} + action.amount, 30, 600));
            });
            break;
        case T::AddAlvo:
            edit([&](core::DesafioPart& p) {
                p.alvo = static_cast<uint16_t>(clamped(int64_t{p.alvo} + action.amount, 10, 600));
            });
            break;
        case T::ToggleSwitch:
            toggle_switch(doc, action.first);
            break;
        case T::AddSwitchSeconds:
            edit_objective<core::DocInterruptores>(
                doc, [&](core::DocInterruptores& o, core::DesafioPart&) {
                    // With no switch listed the time has to stay 0, and the clamp below would
                    // raise it to 5.
                    if (o.voltam.empty()) return;
                    o.segundos =
                        static_cast<uint16_t>(clamped(int64_t{o.segundos} + action.amount, 5, 120));
                });
            break;
        case T::AddGoldGoal:
            edit_objective<core::DocOuro>(doc, [&](core::DocOuro& o, core::DesafioPart&) {
                o.meta = static_cast<uint8_t>(clamped(int64_t{o.meta} + action.amount, 1, 30));
            });
            break;
        case T::SetGasSide:
            edit_objective<core::DocFuga>(
                doc, [&](core::DocFuga& o, core::DesafioPart&) { o.lado = action.value; });
            break;
        case T::AddGasDelay:
            edit_objective<core::DocFuga>(doc, [&](core::DocFuga& o, core::DesafioPart&) {
                o.atraso =
                    static_cast<uint16_t>(clamped(int64_t{o.atraso} + action.amount, 5, 120));
            });
            break;
        case T::AddGasPace:
            edit_objective<core::DocFuga>(doc, [&](core::DocFuga& o, core::DesafioPart&) {
                o.passos_por_coluna = static_cast<uint16_t>(
                    clamped(int64_t{o.passos_por_coluna} + action.amount, 30, 300));
            });
            break;
        case T::AddWave:
            add_wave(doc);
            break;
        case T::RemoveWave:
            edit_objective<core::DocSobreviver>(
                doc, [&](core::DocSobreviver& o, core::DesafioPart&) {
                    // An index past the end leaves the copy as it was, so the edit rule finds no
                    // difference.
                    if (action.first < o.ondas.size())
                        o.ondas.erase(o.ondas.begin() + static_cast<ptrdiff_t>(action.first));
                });
            break;
        case T::AddWaveTime:
            edit_objective<core::DocSobreviver>(doc, [&](core::DocSobreviver& o,
                                                         core::DesafioPart& p) {
                if (action.first >= o.ondas.size()) return;
                uint16_t& em = o.ondas[action.first].em;
                // The upper limit moves with the part's `tempo`. The waves are sorted again after
                // the change, so a wave pushed past its neighbour has a different index for the
                // next action.
                em = static_cast<uint16_t>(clamped(int64_t{em} + action.amount, 3, wave_cap(p)));
            });
            break;
        case T::SetWaveEnemyKind:
            if (action.first < enemy_count()) doc.wave_enemy_kind = action.first;
            break;
        case T::AddWaveEnemy:
            add_wave_enemy(doc, action.first);
            break;
        case T::AddWaveEntryCount:
            add_wave_entry_count(doc, action.first, action.second, action.amount);
            break;
        case T::AddBombs:
            edit([&](core::DesafioPart& p) {
                p.piso.bombas =
                    static_cast<uint8_t>(clamped(int64_t{p.piso.bombas} + action.amount, 1, 8));
            });
            break;
        case T::AddFire:
            edit([&](core::DesafioPart& p) {
                p.piso.fogo =
                    static_cast<uint8_t>(clamped(int64_t{p.piso.fogo} + action.amount, 1, 8));
            });
            break;
        case T::AddSpeed:
            edit([&](core::DesafioPart& p) {
                p.piso.velocidade =
                    static_cast<uint8_t>(clamped(int64_t{p.piso.velocidade} + action.amount, 0, 6));
            });
            break;
        case T::ToggleFloorFlag:
            // `floor_flag` sends every value past 7 to its last flag, so without this test a wrong
            // number would flip that one.
            if (action.value > 8) break;
            edit([&](core::DesafioPart& p) {
                bool& flag = floor_flag(p.piso, action.value);
                flag = !flag;
            });
            break;
        case T::AddDrawWeight:
            add_draw_weight(doc, action.first, action.amount);
            break;
        case T::ChooseFixedItem:
            // Only notes which item was picked; the challenge part itself is not changed by this
            // action.
            if (action.first < ITEM_COUNT) doc.pending_item = action.first;
            break;
        case T::CancelFixedItem:
            doc.pending_item.reset();
            break;
        case T::RemoveFixedItem:
            edit([&](core::DesafioPart& p) {
                if (action.first < p.itens_fixos.size())
                    p.itens_fixos.erase(p.itens_fixos.begin() +
                                        static_cast<ptrdiff_t>(action.first));
            });
            break;
        case T::SetMusic:
            edit([&](core::DesafioPart& p) {
                // Index 0 and any index past the names clear the music, and the others store the
                // name itself, not its number.
                p.musica = action.first >= 1 && action.first < MUSIC_NAMES.size()
                               ? std::string(MUSIC_NAMES[action.first])
                               : std::string();
            });
            break;
        case T::Reseed:
            edit([](core::DesafioPart& p) {
                // One step of a linear congruential generator, wrapping at 64 bits. The mask
                // clears the top bit, so the seed stays below 2^63 and also fits a signed 64-bit
                // number. The same seed always leads to the same next one.
                p.semente = (p.semente * 0x5851F42D4C957F2Dull + 0x14057B7EF767814Full) &
                            ~(uint64_t{1} << 63);
            });
            // Comes after the edit, so the new seed is already in place when the sample is drawn.
            new_crate_sample(doc);
            break;
    }
}

// The entry point for callers that hold the world. It handles what lies outside the challenge
// part, the dialog and the crate sample, and then hands the action to the overload for the
// document.
void apply_challenge_action(dunavrel_engine::World& world, const ChallengeAction& action) {
    auto editor = world.get_resource_mut<Editor>();
    if (!editor) return;
    // Picking an item closes the open dialog, even when there is no document to receive the
    // choice.
    if (action.tag == ChallengeTag::ChooseFixedItem) editor->modal = dialog::None{};
    if (!editor->doc) return;
    EditorDocument& doc = *editor->doc;
    // The crate sample is dropped when an item is picked. The tiles it affected have to be drawn
    // again, and `scene_dirty` has the far picture rebuilt in full for that.
    if (action.tag == ChallengeTag::ChooseFixedItem && doc.crate_sample) {
        doc.crate_sample.reset();
        doc.scene_dirty = true;
    }
    apply_challenge_action(doc, action);
}

}  // namespace dunavrel_client::editor
