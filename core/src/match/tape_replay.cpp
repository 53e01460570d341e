// Replaying a tape: its game started again and stepped over its recorded inputs.
#include "core/src/match/tape_replay.hpp"

#include <algorithm>

#include "core/src/campaign/level_starts.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/match/step.hpp"

namespace dunavrel_core {
namespace {

// The key of the level the tape names, as the game would start it; 0 when there is none.
uint64_t tape_level_key(const CampaignSource& campaign, const Tape& tape, const CustomMap* custom) {
    if (tape.mapa) {
        const CustomMap* map = custom && custom->id == *tape.mapa ? custom : nullptr;
        return map && map->level ? map->level->text_hash : 0;
    }
    const std::optional<CatalogLevelRef> found = find_catalog_level(campaign, tape.fase);
    return found && found->level ? found->level->text_hash : 0;
}

struct Replay {
    Replay(GameState g, const Tape& t, ReplayWatch& w) : game(std::move(g)), tape(t), watch(w) {}

    GameState game;
    const Tape& tape;
    ReplayWatch& watch;
    std::array<uint8_t, 4> inputs{};  // of the run being replayed; the last run's afterwards
    bool cancelled = false;

    // The run's byte of each person's slot; bots and dropped players keep their own.
    void write_inputs() {
        const size_t seats = std::min<size_t>({inputs.size(), tape.pessoas, game.players.size()});
        for (size_t k = 0; k < seats; ++k) {
            PlayerState& p = game.players[k];
            if (p.disconnected == 0) p.input = inputs[k];
        }
    }

    // One step, counted and watched; false once the watcher stops the replay.
    bool step(bool paused) {
        write_inputs();
        const bool pause = paused && pause_match(game, 0);
        step_match(game);
        if (pause && game.paused) (void)resume_match(game);
        // Nobody takes the replay's events; they must not pile up over a long tape.
        game.events.clear();
        ++watch.steps;
        if (watch.steps % TAPE_WATCH_STEPS == 0 && watch.should_stop && watch.should_stop()) {
            watch.stopped = true;
            cancelled = true;
            return false;
        }
        return true;
    }

    bool over() const { return game.phase.tag == MatchPhaseTag::MatchOver; }
};

}  // namespace

TapeReport run_tape(const CampaignHandle& campaign, const Tape& tape, uint32_t ceiling,
                    ReplayWatch& watch, std::shared_ptr<const CustomMap> custom) {
    TapeReport report;
    if (!campaign) {
        report.no_game = true;
        return report;
    }
    const uint64_t key = tape_level_key(*campaign, tape, custom.get());
    std::optional<GameState> game = tape_game(campaign, tape, std::move(custom));
    if (!game) {
        report.no_game = true;
        return report;
    }
    report.content_changed = tape.conteudo != key;

    Replay replay{std::move(*game), tape, watch};
    const uint32_t cap = std::min(ceiling, TAPE_REPLAY_MAX_STEPS);
    uint32_t taken = 0;
    bool going = true;
    for (const TapeRun& run : tape.botoes) {
        replay.inputs = run.inputs;
        // A pause is one step of its own and counts like any other.
        const uint32_t steps = std::max<uint32_t>(run.count, 1);
        for (uint32_t s = 0; s < steps && going; ++s) {
            if (replay.over()) {
                going = false;
            } else if (taken == cap) {
                report.ceiling_reached = true;
                going = false;
            } else {
                ++taken;
                going = replay.step(run.count == 0);
            }
        }
        if (!going) break;
    }
    for (uint32_t s = 0; s < TAPE_REPLAY_TAIL_STEPS && !replay.cancelled && !replay.over(); ++s) {
        if (!replay.step(false)) break;
    }

    const GameState& g = replay.game;
    report.stopped = replay.cancelled;
    if (const auto* level = std::get_if<LevelState>(&g.mode_state)) report.outcome = level->outcome;
    report.game_steps = g.steps;
    report.tick = g.tick;
    return report;
}

}  // namespace dunavrel_core
