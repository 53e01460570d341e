// The test levels of tests/data/levels made the campaign's catalogue, and tapes recorded on
// them by a small script of walks, dynamite and waits, then replayed by run_tape.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/campaign/level_start.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/match/step.hpp"
#include "core/src/match/tape_replay.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/campaign_folder.hpp"
#include "core/tests/support/enemy_scene.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core::testing {

inline std::string level_fixture_text(const std::string& file) {
    return enemy_fixture_text("../levels/" + file);
}

// The levels of tests/data/levels by file stem, built against their own enemy table, with
// the grids level building makes; installed as the campaign while it lives.
class LevelFolder {
  public:
    explicit LevelFolder(const std::vector<std::string>& ids)
        : folder_(one_level_map("cacada"), stubs(ids)) {
        const auto table = parse_enemy_file(level_fixture_text("inimigos.toml"));
        if (!table) throw std::runtime_error(table.error());
        for (const EnemyEntry& e : *table) source.enemy_table.push_back(enemy_def_from_file(e));
        // The catalogue's order, which is the order of the level indices.
        for (const CampaignLevel& stub : folder_.campaign.levels) {
            auto built = build_level(level_fixture_text(stub.id + ".toml"), *table);
            if (!built) throw std::runtime_error(stub.id + ": " + built.error());
            source.levels.push_back(std::move(*built));
        }
        source.map = folder_.campaign.map;
        source.ids = folder_.campaign.ids;
        installed_.emplace(source);
    }
    [[nodiscard]] const CampaignHandle& handle() const { return installed_->handle(); }

    [[nodiscard]] const CampaignLevel& level(const std::string& id) const {
        for (const CampaignLevel& l : source.levels) {
            if (l.id == id) return l;
        }
        throw std::runtime_error("no level " + id);
    }

    FixtureCampaign source;

  private:
    static std::vector<std::pair<std::string, std::optional<CampaignLevel>>> stubs(
        const std::vector<std::string>& ids) {
        std::vector<std::pair<std::string, std::optional<CampaignLevel>>> out;
        for (const std::string& id : ids) out.push_back({"fases/" + id + ".toml", CampaignLevel{}});
        return out;
    }
    CampaignFolder folder_;
    std::optional<InstalledCampaign> installed_;
};

// One line of a tape script.
struct Act {
    enum Kind { Go, Bomb, Wait } kind = Wait;
    int32_t x = 0;  // Go: the cell to reach; Wait: ticks
    int32_t y = 0;
};
inline Act go(int32_t x, int32_t y) {
    return {Act::Go, x, y};
}
inline Act bomb() {
    return {Act::Bomb, 0, 0};
}
inline Act wait(int32_t ticks) {
    return {Act::Wait, ticks, 0};
}

struct Recorded {
    Tape tape;
    LevelOutcome outcome = LevelOutcome::None;
    uint32_t tick = 0;
    uint64_t events = 0;           // the hash of every event of the game
    std::vector<EventKind> kinds;  // every event's kind, in order
    bool stuck = false;            // a walk did not arrive
};

namespace detail {

inline uint8_t input_towards(const GameState& g, CellXY goal) {
    const PlayerState& p = g.players[0];
    const CellXY at{cell_of(p.x), cell_of(p.y)};
    CellXY next = goal;
    if (at != goal) {
        // Breadth first over the cells the player may enter; the first step of the path.
        std::vector<int> from(static_cast<size_t>(g.width * g.height), -1);
        std::deque<CellXY> queue{at};
        from[cell_index(at.x, at.y, g.width)] = static_cast<int>(cell_index(at.x, at.y, g.width));
        bool found = false;
        while (!queue.empty() && !found) {
            const CellXY c = queue.front();
            queue.pop_front();
            for (const Direction d : DIRECTIONS) {
                const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
                if (!g.in_grid(n.x, n.y) || from[cell_index(n.x, n.y, g.width)] >= 0) continue;
                if (n != goal && !player_can_enter(g, 0, n.x, n.y)) continue;
                from[cell_index(n.x, n.y, g.width)] =
                    static_cast<int>(cell_index(c.x, c.y, g.width));
                if (n == goal) {
                    found = true;
                    break;
                }
                queue.push_back(n);
            }
        }
        if (!found) return 0;
        size_t i = cell_index(goal.x, goal.y, g.width);
        while (static_cast<size_t>(from[i]) != cell_index(at.x, at.y, g.width)) {
            i = static_cast<size_t>(from[i]);
        }
        next = {static_cast<int32_t>(i % static_cast<size_t>(g.width)),
                static_cast<int32_t>(i / static_cast<size_t>(g.width))};
    }
    const int32_t dx = cell_centre(next.x) - p.x;
    const int32_t dy = cell_centre(next.y) - p.y;
    if (next.x != at.x) return dx > 0 ? INPUT_RIGHT : INPUT_LEFT;
    if (next.y != at.y) return dy > 0 ? INPUT_DOWN : INPUT_UP;
    // In the goal cell: close in on its centre.
    if (std::abs(dx) > 24) return dx > 0 ? INPUT_RIGHT : INPUT_LEFT;
    if (std::abs(dy) > 24) return dy > 0 ? INPUT_DOWN : INPUT_UP;
    return 0;
}

}  // namespace detail

// Records the script on the level as its one person would play it, then plays on as the replay
// does (the last input held, at most 151 steps while the match is not over).
inline Recorded record_tape(const LevelFolder& folder, const std::string& id,
                            const std::vector<Act>& script, uint8_t lives = 1, uint64_t seed = 3) {
    Recorded r;
    r.tape.fase = id;
    r.tape.conteudo = folder.level(id).text_hash;
    r.tape.semente = seed;
    r.tape.vidas = lives;
    std::optional<GameState> started = tape_game(folder.handle(), r.tape);
    if (!started) throw std::runtime_error("no game for " + id);
    GameState g = std::move(*started);
    std::vector<GameEvent> all;
    uint8_t last = 0;
    const auto step = [&](uint8_t input) {
        if (g.phase.tag == MatchPhaseTag::MatchOver) return false;
        push_tape_input(r.tape, {input, 0, 0, 0});
        g.players[0].input = input;
        last = input;
        step_match(g);
        all.insert(all.end(), g.events.begin(), g.events.end());
        g.events.clear();
        return true;
    };
    // The countdown first.
    while (g.phase.tag == MatchPhaseTag::Countdown && step(0)) {
    }
    for (const Act& a : script) {
        if (a.kind == Act::Wait) {
            for (int32_t t = 0; t < a.x && step(0); ++t) {
            }
        } else if (a.kind == Act::Bomb) {
            step(INPUT_ACTION);
            step(0);
        } else {
            int guard = 0;
            for (;;) {
                const uint8_t in = detail::input_towards(g, {a.x, a.y});
                const auto* lv = std::get_if<LevelState>(&g.mode_state);
                if (in == 0 || !g.players[0].alive || (lv && lv->outcome != LevelOutcome::None)) {
                    break;
                }
                if (++guard > 2000 || !step(in)) {
                    r.stuck = true;
                    break;
                }
            }
        }
    }
    for (uint32_t s = 0; s < TAPE_REPLAY_TAIL_STEPS && g.phase.tag != MatchPhaseTag::MatchOver;
         ++s) {
        g.players[0].input = last;
        step_match(g);
        all.insert(all.end(), g.events.begin(), g.events.end());
        g.events.clear();
    }
    if (const auto* level = std::get_if<LevelState>(&g.mode_state)) r.outcome = level->outcome;
    r.tick = g.tick;
    r.events = events_hash(all);
    for (const GameEvent& e : all) r.kinds.push_back(e.kind);
    return r;
}

}  // namespace dunavrel_core::testing

namespace dunavrel_core::testing {

// One test level (a file of tests/data/levels, or a level text) in play past its countdown on
// Normal, with its own enemy table; the catalogue stays installed while the scene lives.
class LevelScene {
  public:
    explicit LevelScene(const std::string& file_or_text, uint8_t players = 1, uint8_t lives = 3,
                        uint64_t seed = 1) {
        const auto table = parse_enemy_file(level_fixture_text("inimigos.toml"));
        if (!table) throw std::runtime_error(table.error());
        for (const EnemyEntry& e : *table) source.enemy_table.push_back(enemy_def_from_file(e));
        const std::string text =
            file_or_text.ends_with(".toml") ? level_fixture_text(file_or_text) : file_or_text;
        auto built = build_level(text, *table);
        if (!built) throw std::runtime_error(built.error());
        source.levels.push_back(std::move(*built));
        installed_.emplace(source);

        MatchSetup setup;
        setup.rules = campaign_level_rules(source.levels[0], Difficulty::Normal);
        setup.mode = Mode::Campaign;
        setup.players = players;
        LevelStart start;
        start.lives = lives;
        const LevelState state = instantiate_arena(source, source.levels[0], players, 1, start);
        game = new_game(setup, seed, ModeState{state}, nullptr, installed_->handle());
        finish_countdown(game);
        game.events.clear();
        for (PlayerState& p : game.players) p.shield_ticks = 0;
    }
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    [[nodiscard]] LevelState& level() { return std::get<LevelState>(game.mode_state); }
    [[nodiscard]] CampaignLevel& def() { return source.levels[0]; }
    [[nodiscard]] uint8_t kind(std::string_view id) const {
        for (size_t i = 0; i < source.enemy_table.size(); ++i) {
            if (source.enemy_table[i].name == id) return static_cast<uint8_t>(i);
        }
        throw std::runtime_error("no enemy " + std::string(id));
    }
    void put_player(size_t slot, int32_t col, int32_t row) {
        game.players.at(slot).x = cell_centre(col);
        game.players.at(slot).y = cell_centre(row);
    }
    void set_cell(int32_t col, int32_t row, Cell cell) {
        game.cells.at(cell_index(col, row, game.width)) = cell;
    }
    // A live flame on the cell for `ticks`, owned by `owners` (the last owner given).
    void burn(int32_t col, int32_t row, uint16_t ticks, uint32_t owners, uint8_t last) {
        Flame& f = game.flames.at(cell_index(col, row, game.width));
        f.burn = ticks;
        f.owners = owners;
        f.last_owner = last;
    }
    // Whole ticks of play; gives the events of each tick.
    std::vector<std::vector<GameEvent>> ticks(int n) {
        std::vector<std::vector<GameEvent>> out;
        for (int i = 0; i < n; ++i) {
            game.events.clear();
            step_game(game);
            out.push_back(game.events);
        }
        game.events.clear();
        return out;
    }

    FixtureCampaign source;

  private:
    std::optional<InstalledCampaign> installed_;

  public:
    GameState game;
};

// The ticks (1-based, within a run of ticks) at which an event of `kind` came.
inline std::vector<int> ticks_of(const std::vector<std::vector<GameEvent>>& run, EventKind kind) {
    std::vector<int> out;
    for (size_t i = 0; i < run.size(); ++i) {
        for (const GameEvent& e : run[i]) {
            if (e.kind == kind) out.push_back(static_cast<int>(i) + 1);
        }
    }
    return out;
}

}  // namespace dunavrel_core::testing
