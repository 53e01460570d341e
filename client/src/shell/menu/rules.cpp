// The rules and the map of each play mode while the menu edits them for a local match: rule
// steps, the battle-royale player count, the map-choice list, its chosen entry and the map row.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "client/src/shell/menu/inputs.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/rules.hpp"

namespace dunavrel_client::menu {
namespace {

namespace core = dunavrel_core;
using core::MapChoice;
using core::MapChoiceTag;
using core::Mode;

// Edits the rules and the map choice of a local match setup. Map choices run from the map cache
// through recent_maps_for_mode and map_choice_list to a list; chosen_map_index finds the setup's
// place in it and pick_map_choice stores a new one. The setup holds one choice per mode, but its
// community_chosen flag overrides them all. The list is rebuilt for each action, so an index means
// nothing once the mode, the cache or the known maps have changed.
constexpr std::array<uint8_t, 5> WINS_TABLE = {1, 2, 3, 4, 5};
constexpr std::array<uint16_t, 9> TIME_TABLE = {60, 90, 120, 150, 180, 210, 240, 270, 300};
constexpr std::array<uint8_t, 3> RESPAWN_TABLE = {2, 3, 5};
// The community browser's mode keys, by mode byte (battle royale filters by kind instead).
constexpr std::array<const char*, 6> MODE_KEYS = {"classic", "deathmatch", "gold",
                                                  "paint",   "",           "campaign"};
// Pickaxe, helmet, canary, boots and gunpowder switched off.
constexpr core::ItemSet CLASSIC_PRESET = 0x7C00;

// The value `step` places on from `value` in the table, round the ends; a value not in it counts
// as standing just before the first (stepping up) or after the last (stepping down).
template <class T>
T step_in_table(std::span<const T> table, T value, int step) {
    const auto n = static_cast<int>(table.size());
    // An empty table would make the remainder below divide by zero.
    if (n == 0) return value;
    const auto found = std::find(table.begin(), table.end(), value);
    const int p = found == table.end() ? -step : static_cast<int>(found - table.begin());
    // The remainder of a negative number is negative in C++, hence the added n. With the respawn
    // table {2, 3, 5}, stepping down from 2 gives (-1 % 3 + 3) % 3 = 2, the entry 5.
    return table[static_cast<std::size_t>(((p + step) % n + n) % n)];
}

// Works only for enums whose values run from 0 to 3; stepping down from 0 gives 3.
template <class E>
E cycle4(E value, int step) {
    return static_cast<E>(((static_cast<int>(value) + step) % 4 + 4) % 4);
}

// The default choice that the functions here fall back on when a stored one is absent or can't be
// played.
MapChoice fixed0() {
    return MapChoice{};
}

// An id that is not in `known_maps` counts as not allowed, so a choice whose map has gone falls
// back instead of being played.
bool registered_for(const core::MapId& id, Mode mode, const core::CustomMapSet& known_maps) {
    const core::CustomMap* map = known_maps.find(id);
    return map != nullptr && core::custom_map_allows_mode(*map, mode);
}

// Compares just the field that the tag selects. A community entry matches nothing: it carries the
// default choice as a placeholder and would otherwise be taken for that built-in arena.
bool same_entry(const MapListEntry& entry, const MapChoice& choice) {
    if (entry.community || entry.choice.tag != choice.tag) return false;
    switch (choice.tag) {
        case MapChoiceTag::Fixed:
            return entry.choice.builtin == choice.builtin;
        case MapChoiceTag::Random:
            return true;
        case MapChoiceTag::Custom:
            return entry.choice.custom == choice.custom;
    }
    return false;
}

// Both pick_map_choice and apply_map_choice_action build their list here, so an index worked out
// by one points at the same entry in the other.
MapList current_map_list(const dunavrel_engine::World& world, Mode mode) {
    const auto& cache = read_required<MapCache>(world, "menu::MapCache");
    return map_choice_list(mode,
                           recent_maps_for_mode(cache.entries, mode, inputs::known_maps(world)));
}

}  // namespace

MapChoice playable_choice(const MapChoice& choice, Mode mode,
                          const core::CustomMapSet& known_maps) {
    switch (choice.tag) {
        case MapChoiceTag::Fixed:
            // Galeria is the one built-in arena battle royale keeps; another fixed arena stored
            // for it becomes the default choice.
            return mode == Mode::BattleRoyale && choice.builtin != core::ArenaIndex::Galeria
                       ? fixed0()
                       : choice;
        case MapChoiceTag::Random:
            return choice;
        case MapChoiceTag::Custom:
            return registered_for(choice.custom, mode, known_maps) ? choice : fixed0();
    }
    return fixed0();
}

bool is_challenge_choice(const MapChoice& choice, const core::CustomMapSet& known_maps) {
    // The custom id means something only under the Custom tag, so the other tags are turned away
    // before the lookup.
    if (choice.tag != MapChoiceTag::Custom) return false;
    const core::CustomMap* custom = known_maps.find(choice.custom);
    return custom != nullptr && custom->kind == core::CustomMapKind::Desafio;
}

// Changes the rules in place and returns the same object. On/off rules flip whatever the step's
// size or direction, and a kind not handled here leaves the rules as they were.
core::Rules& cycle_room_rule(uint8_t kind, uint8_t item, int8_t step, session::MatchSetup& setup) {
    core::Rules& rules = session::rules_for_mode_mut(setup);
    switch (static_cast<MenuRowKind>(kind)) {
        case MenuRowKind::BotLevel:
            rules.bot_level = cycle4(rules.bot_level, step);
            break;
        case MenuRowKind::WinsToMatch:
            rules.wins_to_match = step_in_table<uint8_t>(WINS_TABLE, rules.wins_to_match, step);
            break;
        case MenuRowKind::RoundTime:
            rules.time_secs = step_in_table<uint16_t>(TIME_TABLE, rules.time_secs, step);
            break;
        case MenuRowKind::SuddenDeath:
            rules.sudden_death = !rules.sudden_death;
            break;
        case MenuRowKind::Respawn:
            rules.respawn_secs = step_in_table<uint8_t>(RESPAWN_TABLE, rules.respawn_secs, step);
            break;
        case MenuRowKind::ItemAmount:
            rules.items = cycle4(rules.items, step);
            break;
        case MenuRowKind::ItemPreset: {
            const uint8_t state = core::mode_items_state(rules, setup.mode);
            // Tested against 0 and not 1 because -1 % 2 is -1. Two presets alternate, so only the
            // parity of the step matters; from any state other than 0 or 1 the row goes to nothing
            // switched off.
            const bool odd = step % 2 != 0;
            if (state == 0)
                rules.items_off = odd ? CLASSIC_PRESET : 0;
            else if (state == 1)
                rules.items_off = odd ? 0 : CLASSIC_PRESET;
            else
                rules.items_off = 0;
            // Curses have a flag of their own outside items_off, so a preset must set it
            // separately or a curse switched off earlier would stay off.
            rules.curses = true;
            break;
        }
        // A set bit in items_off means the item is off, so the exclusive or flips just that item:
        // item 10 flips 0x400, one of the five bits in CLASSIC_PRESET. The remainder keeps the
        // shift count between 0 and 31.
        case MenuRowKind::Item:
            if (item == static_cast<uint8_t>(core::ItemKind::Curse))
                rules.curses = !rules.curses;
            else
                rules.items_off ^= core::ItemSet{1} << (item % 32);
            break;
        case MenuRowKind::Arsenal:
            rules.arsenal = !rules.arsenal;
            break;
        case MenuRowKind::HideScore:
            rules.hide_score_at_end = !rules.hide_score_at_end;
            break;
        default:
            break;
    }
    return rules;
}

uint8_t step_in_value_table(std::span<const uint8_t> table, uint8_t value, int step) {
    return step_in_table(table, value, step);
}

// A playable custom battle-royale map sets the number by its width, ahead of the slots in the
// rules. The map is looked up under battle royale, the rules under the setup's own mode; with no
// rules stored the answer is 32.
uint8_t mode_slots(const session::MatchSetup& setup, const core::CustomMapSet& known_maps) {
    const auto found = setup.maps.find(Mode::BattleRoyale);
    if (found != setup.maps.end() && found->second.tag == MapChoiceTag::Custom) {
        const core::CustomMap* map = known_maps.find(found->second.custom);
        if (map != nullptr && core::custom_map_allows_mode(*map, Mode::BattleRoyale))
            return core::br_map_capacity(map->layout.width);
    }
    const auto rules = setup.rules.find(setup.mode);
    return rules != setup.rules.end() ? rules->second.slots : uint8_t{32};
}

MapChoice br_custom_map_choice(const std::map<Mode, MapChoice>& maps,
                               const core::CustomMapSet& known_maps) {
    const auto found = maps.find(Mode::BattleRoyale);
    const MapChoice kept = playable_choice(found != maps.end() ? found->second : fixed0(),
                                           Mode::BattleRoyale, known_maps);
    // playable_choice may also hand back a built-in or random choice, which this test turns into
    // the default.
    return kept.tag == MapChoiceTag::Custom ? kept : fixed0();
}

std::vector<core::MapId> recent_maps_for_mode(std::span<const MapCacheEntry> entries, Mode mode,
                                              const core::CustomMapSet& known_maps) {
    // Pointers into `entries`, so sorting moves no entries; they are used only within this call.
    std::vector<const MapCacheEntry*> played;
    for (const auto& entry : entries)
        if (entry.played != 0) played.push_back(&entry);
    // Highest `played` first; the stable sort keeps entries with equal values in cache order.
    std::stable_sort(
        played.begin(), played.end(),
        [](const MapCacheEntry* a, const MapCacheEntry* b) { return a->played > b->played; });
    std::vector<core::MapId> recent;
    for (const MapCacheEntry* entry : played) {
        // The limit counts accepted maps, not candidates: if the first two of seven played entries
        // are unreadable or not allowed in the mode, the other five still fill the list.
        if (recent.size() == RECENT_MAPS) break;
        const auto id = core::parse_custom_map_id(entry->key);
        if (id && registered_for(*id, mode, known_maps)) recent.push_back(*id);
    }
    return recent;
}

// The result is never empty. Battle royale with two recent maps gives four entries: the default,
// the two maps and the community entry.
MapList map_choice_list(Mode mode, std::vector<core::MapId> recent) {
    MapList list;
    if (mode == Mode::BattleRoyale) {
        list.push_back({fixed0(), false});
    } else {
        for (const core::ArenaIndex arena : core::builtin_maps_for_mode(mode)) {
            MapChoice choice;
            choice.builtin = arena;
            list.push_back({choice, false});
        }
        MapChoice random;
        random.tag = MapChoiceTag::Random;
        list.push_back({random, false});
    }
    for (const core::MapId& id : recent) {
        MapChoice custom;
        custom.tag = MapChoiceTag::Custom;
        custom.custom = id;
        list.push_back({custom, false});
    }
    // Must stay last, since chosen_map_index takes the final entry for the community one.
    list.push_back({fixed0(), true});
    return list;
}

std::size_t chosen_map_index(const session::MatchSetup& setup, const MapList& list,
                             const core::CustomMapSet& known_maps) {
    if (setup.community_chosen) return list.empty() ? 0 : list.size() - 1;
    const auto found = setup.maps.find(setup.mode);
    // Filtered first, so a stored map that can no longer be played shows as the default entry.
    const MapChoice choice = playable_choice(found != setup.maps.end() ? found->second : fixed0(),
                                             setup.mode, known_maps);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (same_entry(list[i], choice)) return i;
    // Also reached when the chosen custom map is playable but not among the recent ones.
    return 0;
}

void pick_map_choice(dunavrel_engine::World& world, std::size_t index) {
    const Mode mode = read_required<session::MatchSetup>(world, "session::MatchSetup").mode;
    const MapList list = current_map_list(world, mode);
    // The list may have changed since the caller worked out its index; one out of range changes
    // nothing.
    if (index >= list.size()) return;
    auto setup = write_required<session::MatchSetup>(world, "session::MatchSetup");
    setup->community_chosen = list[index].community;
    // The mode's stored map is left alone, so choosing the community entry does not lose it.
    if (list[index].community) return;
    setup->maps[mode] = playable_choice(list[index].choice, mode, inputs::known_maps(world));
}

settings::MapsView community_filter(const settings::MapsView& saved, Mode mode) {
    settings::MapsView filter;
    // Only the order and period carry over from the saved view; a kind or mode saved there must
    // not narrow this search.
    filter.order = saved.order;
    filter.period = saved.period;
    if (mode == Mode::BattleRoyale) {
        filter.kind = "br";
    } else {
        filter.kind = "arena";
        // The mode must be one of the six that MODE_KEYS covers, as the index is not checked.
        filter.mode = MODE_KEYS[static_cast<std::size_t>(mode)];
    }
    return filter;
}

void apply_map_choice_action(dunavrel_engine::World& world, int8_t step, bool activate) {
    const auto& setup = read_required<session::MatchSetup>(world, "session::MatchSetup");
    if (activate && setup.community_chosen) {
        // Copied out because `setup` refers into the world, which the calls below may change.
        const Mode mode = setup.mode;
        if (auto online = world.get_resource_mut<OnlineUi>())
            online.set_if_neq(&OnlineUi::picking_room_map, false);
        enter_editor(world);
        const auto filter =
            community_filter(read_required<settings::Settings>(world, "Settings").maps_view, mode);
        install_community_preset(world, filter);
        refresh_community_tab(world);
        return;
    }
    const MapList list = current_map_list(world, setup.mode);
    const auto n = static_cast<int64_t>(list.size());
    const auto i = static_cast<int64_t>(chosen_map_index(setup, list, inputs::known_maps(world)));
    // Signed arithmetic lets the index go below zero before it wraps: in a list of four, 0 stepped
    // by -1 gives 3. Landing on the community entry only sets the flag; the browser opens when the
    // row is activated after that.
    pick_map_choice(world, static_cast<std::size_t>(((i + step) % n + n) % n));
}

}  // namespace dunavrel_client::menu
