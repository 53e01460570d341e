// Creating a match from its setup, and the setup questions menus and rules ask about a match.
#include "core/src/state/new_game.hpp"

#include <algorithm>
#include <bit>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/level_start.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/match/round_start.hpp"
#include "core/src/modes/battle_royale.hpp"
#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/modes/items.hpp"
#include "core/src/modes/pick_up.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

namespace {

// Turns a match setup into a running GameState and answers questions about maps, items, themes and
// level results. new_game first brings the requested numbers into range, then settles the map,
// then the mode's state, and only then the players and the grid, because each stage reads the one
// before; start_round comes last. An unplayable map choice falls back to Galeria instead of
// failing. The map checks and item lists are separate functions, so they can be asked without a
// match.
constexpr uint8_t MAX_PLAYERS = 4;
constexpr uint8_t MAX_BR_PLAYERS = 32;
constexpr uint8_t MAX_SLOTS = 32;
constexpr uint8_t CAMPAIGN_TEAM_SIZE = 4;
constexpr uint8_t NORMAL = 1;

// Relies on the extra items standing together in the enum, from Pickaxe to BlackPowder, both
// included.
bool is_extra(ItemKind k) {
    return k >= ItemKind::Pickaxe && k <= ItemKind::BlackPowder;
}

// A set bit in items_off turns off the item with that number, so the value 8 turns off kind 3.
// Curse ignores its bit and follows rules.curses.
bool item_on(const Rules& rules, ItemKind k) {
    const auto bit = static_cast<uint32_t>(k);
    if (k == ItemKind::Curse) return rules.curses;
    return ((rules.items_off >> bit) & 1u) == 0;
}

// Only 1, 2 and 4 come out: 0 becomes 1, 3 becomes 2, and 5 or more becomes 4.
uint8_t team_size_of(uint8_t asked) {
    if (asked <= 1) return 1;
    if (asked <= 3) return 2;
    return 4;
}

// With multiple 4, 5 gives (5 + 3) / 4 * 4 = 8, while 8 stays 8. The multiple must not be 0.
uint8_t round_up(uint8_t v, uint8_t multiple) {
    return static_cast<uint8_t>((v + multiple - 1) / multiple * multiple);
}

// A bot's level in battle royale comes from a hash of its slot and the seed, so the match's
// generator is left alone.
BotLevel br_bot_level(uint8_t slot, uint64_t seed, BotLevel rule) {
    const uint64_t h =
        std::rotl((slot * 0xBF58476D1CE4E5B9ull) ^ (seed * 0x9E3779B97F4A7C15ull), 17);
    // v runs from 0 to 99, so the thresholds below are percentages. Under Normal, about 35 percent
    // of the bots are Rookie, 40 Easy and 25 Normal; no rule gives a bot above its own level.
    const uint64_t v = h % 100;
    switch (rule) {
        case BotLevel::Rookie:
            return BotLevel::Rookie;
        case BotLevel::Easy:
            return v < 55 ? BotLevel::Rookie : BotLevel::Easy;
        case BotLevel::Normal:
            return v < 35 ? BotLevel::Rookie : v < 75 ? BotLevel::Easy : BotLevel::Normal;
        case BotLevel::Hard:
            return v < 20 ? BotLevel::Easy : v < 65 ? BotLevel::Normal : BotLevel::Hard;
    }
    return rule;
}

ArenaIndex arena_of_byte(uint8_t b) {
    return b < ARENA_COUNT ? static_cast<ArenaIndex>(b) : ArenaIndex::Galeria;
}

// Without a loaded campaign it still returns a valid level state, with no outcome and the same
// lives, so a Campaign match always has the state type its mode expects.
LevelState first_campaign_level(const CampaignSource& source, uint8_t players) {
    const uint8_t level_players = std::clamp<uint8_t>(players, 1, 4);
    LevelStart start;
    start.level_index = 0;
    // One player gets 3 lives and each further one adds 2, so four players share 9.
    start.lives = static_cast<uint8_t>(3 + 2 * (level_players - 1));
    const CampaignLevel* level =
        source.loaded() && source.level_count() > 0 ? source.level(0) : nullptr;
    if (level) return instantiate_arena(source, *level, level_players, NORMAL, start);
    LevelState empty;
    empty.level_index = 0;
    empty.difficulty = NORMAL;
    empty.outcome = LevelOutcome::None;
    empty.level_players = level_players;
    empty.lives = start.lives;
    return empty;
}

ModeState initial_mode_state(const CampaignSource& campaign, Mode mode, uint8_t players,
                             uint8_t team_size) {
    switch (mode) {
        case Mode::Classic:
            return ClassicState{};
        case Mode::Deathmatch:
            return DeathmatchState{};
        case Mode::GoldRush: {
            GoldRushState gold;
            gold.next_cave_in = CAVE_IN_PERIOD;
            return gold;
        }
        case Mode::Paint:
            return PaintState{};
        case Mode::BattleRoyale: {
            BattleRoyaleState br;
            // One entry per player, so the player count must be final, bots added to complete
            // teams included, before this runs.
            br.eliminations.assign(players, Elimination{});
            br.br_team_size = team_size;
            return br;
        }
        case Mode::Campaign:
            return first_campaign_level(campaign, players);
    }
    return ClassicState{};
}

// The map of a custom choice, when it is the one given.
const CustomMap* chosen_custom(const MapChoice& choice, const CustomMap* given) {
    return choice.tag == MapChoiceTag::Custom && given && given->id == choice.custom ? given
                                                                                     : nullptr;
}

// Tests the four cells that cells_toward_centre gives for a spawn. One of them outside the layout
// or on a wall makes the spawn unfit.
bool br_room_fits(const CustomMap& map, CellXY spawn) {
    const Layout& layout = map.layout;
    const TeamRoom room = cells_toward_centre(layout.width, layout.height, spawn.x, spawn.y, 4);
    for (const CellXY& c : room.room) {
        if (c.x < 0 || c.y < 0 || c.x >= layout.width || c.y >= layout.height) return false;
        const size_t i = cell_index(c.x, c.y, layout.width);
        if (i >= layout.cells.size() || layout.cells[i].kind == LayoutKind::Wall) return false;
    }
    return true;
}

}  // namespace

// Builds the match and starts its first round. Out-of-range numbers are adjusted, not refused. The
// prepared state and custom map are used only if they fit the mode and the choice, and the same
// arguments lead through the same choices here because the seed is the only source of chance.
GameState new_game(const MatchSetup& setup, uint64_t seed, std::optional<ModeState> prepared,
                   std::shared_ptr<const CustomMap> custom_map, CampaignHandle campaign) {
    const Mode mode = setup.mode;
    const bool br = mode == Mode::BattleRoyale;

    const uint8_t max_players = br ? MAX_BR_PLAYERS : MAX_PLAYERS;
    uint8_t players = std::clamp<uint8_t>(setup.players, 1, max_players);
    // Bots are part of players, not added to them; this limit keeps players - bots from going
    // below 0.
    uint8_t bots = std::min(setup.bots, players);

    uint8_t team_size = team_size_of(setup.rules.team_size);
    // At least two teams must fit: teams of 4 with 5 slots asked get 8, and 10 asked become 12
    // after rounding. The top of 32 divides by every team size, so rounding cannot exceed it.
    uint8_t slots = setup.rules.slots < 2 * team_size ? static_cast<uint8_t>(2 * team_size)
                                                      : std::min(setup.rules.slots, MAX_SLOTS);
    slots = round_up(slots, team_size);

    Rules rules = setup.rules;
    // Each of these must be at least 1, so a setup of zeros still gives a match with a time, a
    // goal and a respawn delay.
    rules.time_secs = std::max<uint16_t>(rules.time_secs, 1);
    rules.wins_to_match = std::max<uint8_t>(rules.wins_to_match, 1);
    rules.respawn_secs = std::max<uint8_t>(rules.respawn_secs, 1);
    rules.slots = slots;

    const MapChoice choice = keep_map_choice_if_playable(setup.map_choice, mode, custom_map.get());
    const CustomMap* custom = chosen_custom(choice, custom_map.get());

    if (br) {
        if (custom && custom->kind == CustomMapKind::Br) {
            const uint8_t capacity = br_map_capacity(custom->layout.width);
            // The map's capacity replaces the requested total but the people are kept: 3 players
            // with 1 bot on a map for 16 become 2 people and 14 bots. More people than places
            // leaves no bots.
            const int humans = players - bots;
            players = capacity;
            rules.slots = capacity;
            bots = static_cast<uint8_t>(std::max(capacity - humans, 0));
        }
        // Slots added to complete the last team are bots.
        const uint8_t rounded = round_up(players, team_size);
        bots = static_cast<uint8_t>(bots + (rounded - players));
        players = rounded;
    } else {
        // Outside battle royale the requested size is ignored. Campaign's 4 puts all players on
        // team 0, and 1 makes each player a team.
        team_size = mode == Mode::Campaign ? CAMPAIGN_TEAM_SIZE : 1;
    }
    rules.team_size = team_size;

    GameState game;
    game.rules = rules;
    game.map_choice = choice;
    game.mode = mode;
    game.player_count = players;
    game.bot_count = bots;
    game.rng = seed;
    // The campaign must be in the game before the mode state is made, because campaign_of reads it
    // from there.
    game.campaign = std::move(campaign);
    switch (choice.tag) {
        case MapChoiceTag::Fixed:
            game.arena = br ? ArenaIndex::Galeria : choice.builtin;
            break;
        case MapChoiceTag::Custom:
            game.arena = custom ? arena_of_byte(custom->base_arena) : ArenaIndex::Galeria;
            break;
        case MapChoiceTag::Random: {
            const std::vector<ArenaIndex> arenas = builtin_maps_for_mode(mode);
            // The draw uses the match's own generator, so a seed always picks the same arena for a
            // mode. The list is never empty: it holds Galeria alone or all the arenas.
            game.arena = arenas[static_cast<size_t>(below(game.rng, arenas.size()))];
            break;
        }
    }

    // A prepared state of another mode would break the mode's own invariants; it is ignored.
    if (prepared && mode_of(*prepared) == mode) {
        game.mode_state = std::move(*prepared);
    } else {
        game.mode_state = initial_mode_state(campaign_of(game), mode, players, team_size);
    }
    // The map is kept only for the state that plays it: its custom choice or challenge level.
    const std::optional<MapId> played = custom_map_id_of(game);
    // Ownership passes to the game only if the map's id is the one being played; otherwise the
    // game holds no custom map.
    if (custom_map && played && custom_map->id == *played) game.custom_map = std::move(custom_map);

    const CampaignLevel* level = game_level_def(game);
    // The first trick belongs to the level itself; a second one becomes the module. module_map
    // holds a value exactly when a module is set, so the two must change together.
    if (level && level->truques.size() >= 2) {
        game.module = level->truques[1];
        game.module_map = TrickState{};
    } else {
        game.module = NO_MODULE;
        game.module_map.reset();
    }

    const StartLevels levels = rules_start_levels(rules, mode);
    game.players.reserve(players);
    for (uint8_t i = 0; i < players; ++i) {
        PlayerState p;
        // People take the lowest slots and bots the rest: with 4 players and 1 bot, slots 0 to 2
        // are people and slot 3 is the bot.
        p.bot_memory.goal.kind = i < players - bots ? CONTROL_HUMAN : GOAL_NONE;
        // Integer division groups neighbouring slots, so with teams of 2 slots 4 and 5 form team
        // 2.
        p.team = static_cast<uint8_t>(i / team_size);
        p.slot = i;
        p.bombs = levels.bombs;
        p.fire = levels.fire;
        p.speed = levels.speed;
        p.bot_level = br ? br_bot_level(i, seed, rules.bot_level) : rules.bot_level;
        game.players.push_back(p);
    }

    game.width = ARENA_WIDTH;
    game.height = ARENA_HEIGHT;
    // The grid starts as solid wall, and flames has one entry per cell, so both must keep the same
    // size.
    game.cells.assign(static_cast<size_t>(game.width * game.height), Cell::wall());
    game.flames.assign(game.cells.size(), Flame{});
    game.phase = MatchPhase::countdown(COUNTDOWN_TICKS);
    game.round = 0;
    // Comes last because the round starts on a game whose map, players, grid and countdown are
    // already in place.
    start_round(game);
    return game;
}

// Returns the choice unchanged, or a fixed Galeria, which builtin_maps_for_mode lists for every
// mode. A custom choice also needs the matching map in custom: a null pointer or another id falls
// back too.
MapChoice keep_map_choice_if_playable(const MapChoice& choice, Mode mode, const CustomMap* custom) {
    bool playable = false;
    switch (choice.tag) {
        case MapChoiceTag::Random:
            playable = true;
            break;
        case MapChoiceTag::Fixed: {
            const std::vector<ArenaIndex> arenas = builtin_maps_for_mode(mode);
            playable = std::find(arenas.begin(), arenas.end(), choice.builtin) != arenas.end();
            break;
        }
        case MapChoiceTag::Custom: {
            const CustomMap* map = chosen_custom(choice, custom);
            playable = map && custom_map_allows_mode(*map, mode);
            break;
        }
    }
    if (playable) return choice;
    MapChoice galeria;
    galeria.tag = MapChoiceTag::Fixed;
    galeria.builtin = ArenaIndex::Galeria;
    return galeria;
}

// An arena needs the standard size, exactly four spawns and the mode in its own list. A battle
// royale map must be square, with a width that has a capacity and at least that many spawns.
// Challenge maps are refused in every mode, so they cannot be played through a map choice.
bool custom_map_allows_mode(const CustomMap& map, Mode mode) {
    const Layout& layout = map.layout;
    switch (map.kind) {
        case CustomMapKind::Arena: {
            if (layout.width != ARENA_WIDTH || layout.height != ARENA_HEIGHT ||
                map.spawn_cells.size() != 4) {
                return false;
            }
            const std::vector<Mode> modes = custom_map_modes(map);
            return std::find(modes.begin(), modes.end(), mode) != modes.end();
        }
        case CustomMapKind::Br: {
            if (mode != Mode::BattleRoyale || layout.width != layout.height) return false;
            const uint8_t capacity = br_map_capacity(layout.width);
            if (capacity == 0 || map.spawn_cells.size() < capacity) return false;
            // Every spawn is tested, those beyond the capacity too, so one blocked spare spawn
            // rejects the map.
            return std::all_of(map.spawn_cells.begin(), map.spawn_cells.end(),
                               [&](CellXY s) { return br_room_fits(map, s); });
        }
        case CustomMapKind::Desafio:
            return false;
    }
    return false;
}

std::vector<ArenaIndex> builtin_maps_for_mode(Mode mode) {
    if (mode == Mode::BattleRoyale) return {ArenaIndex::Galeria};
    std::vector<ArenaIndex> all;
    for (uint8_t i = 0; i < ARENA_COUNT; ++i) all.push_back(static_cast<ArenaIndex>(i));
    return all;
}

// Lists the kinds with a positive count in the mode's table, sorted by enum value so that the
// order does not depend on the table's.
std::vector<ItemKind> items_for_mode(Mode mode) {
    std::vector<ItemKind> kinds;
    for (const ItemCount& pair : mode_item_table(mode)) {
        if (pair.count > 0) kinds.push_back(pair.kind);
    }
    std::stable_sort(kinds.begin(), kinds.end());
    return kinds;
}

// Gives 0 when all the mode's items are on, 1 when exactly the extras are off, and 2 for any other
// mix. An empty item list counts as all on.
uint8_t mode_items_state(const Rules& rules, Mode mode) {
    const std::vector<ItemKind> kinds = items_for_mode(mode);
    if (std::all_of(kinds.begin(), kinds.end(), [&](ItemKind k) { return item_on(rules, k); })) {
        return 0;
    }
    bool has_extra = false;
    // State 1 also needs curses on, so this starts from that rule and the loop can only turn it
    // false: an extra that is on or an ordinary item that is off is enough.
    bool extras_only_off = rules.curses;
    for (const ItemKind k : kinds) {
        if (is_extra(k)) {
            has_extra = true;
            extras_only_off = extras_only_off && !item_on(rules, k);
        } else if (k != ItemKind::Curse) {
            extras_only_off = extras_only_off && item_on(rules, k);
        }
    }
    return extras_only_off && has_extra ? 1 : 2;
}

// The level's own theme wins, then that of its first trick, then that of its base arena. 255
// stands for unset in the fields and for no theme in the result.
uint8_t level_theme(const GameState& game) {
    const CampaignLevel* level = game_level_def(game);
    if (!level) return 255;
    if (level->tema != 255) return level->tema;
    if (!level->truques.empty()) return theme_of(level->truques[0]);
    if (level->base_arena != 255) return theme_of(static_cast<ArenaIndex>(level->base_arena));
    return 255;
}

uint8_t game_theme(const GameState& game) {
    if (const auto* level = std::get_if<LevelState>(&game.mode_state)) {
        // A custom level takes its map's theme. If that map is not at hand, the level's own rules
        // decide.
        if (level->is_custom_level) {
            if (const CustomMap* map = played_custom_map(game, level->custom_map_id))
                return map->theme;
        }
        return level_theme(game);
    }
    if (const CustomMap* map = played_custom_map(game, game.map_choice.custom);
        map && game.map_choice.tag == MapChoiceTag::Custom)
        return map->theme;
    // Galeria has no theme of its own: 255.
    return theme_of(game.arena);
}

// Gives nothing while the level is undecided, so callers can use it as the test for its end.
std::optional<LevelEnd> level_end_kits(const GameState& game) {
    const auto* state = std::get_if<LevelState>(&game.mode_state);
    if (!state || state->outcome == LevelOutcome::None) return std::nullopt;
    const CampaignLevel* level = game_level_def(game);
    // Dead players and places without a player get the level's starting kit, or an empty one if it
    // has none. Only living players keep what they carry.
    const Kit fallback = level && level->start_kit ? *level->start_kit : Kit{};
    LevelEnd end;
    for (size_t i = 0; i < end.kits.size(); ++i) {
        const bool present = i < game.players.size() && game.players[i].alive;
        end.kits[i] = present ? player_kit(game.players[i]) : fallback;
    }
    end.ticks = game.tick;
    end.won = state->outcome == LevelOutcome::Won;
    end.sample_taken = state->sample_taken;
    end.alt_exit_revealed = state->alt_exit_revealed;
    end.lives = state->lives;
    end.level_players = state->level_players;
    return end;
}

// constinit makes the compiler insist on static initialisation, so the pointer is set before any
// dynamic initialiser runs and can be used from the start.
constinit const MatchStartHooks match_start_hooks{.new_game = &new_game};

}  // namespace dunavrel_core
