// Recording keeps to what a person's tape can repeat: the bot only writes the input byte of
// its seat, and that byte, read back from the seat after each step, is what the tape holds.
#include "tools/levels/level_tapes.hpp"

#include <fstream>
#include <sstream>
#include <variant>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/state/env.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_tools {

using namespace dunavrel_core;

// Plays levels with the bot, tapes its input and keeps a tape only when its replay wins too.
// record_level takes the seeds in turn, gets a tape from bot_attempt and hands each won one to
// replay_tape, so a recording carries the report of its own replay. Both the bot's game and the
// replay are given TAPE_REPLAY_MAX_STEPS as their limit. The folder and file functions serve tapes
// kept on disk.
std::filesystem::path tape_folder() {
    if (const std::optional<std::string> dir =
            env::campaign_dir_switch(env::Environment::process()))
        return std::filesystem::path(*dir) / "fitas";
    const std::filesystem::path here("campanha/fitas");
    std::error_code error;
    // With the error code a folder that cannot be examined counts as absent instead of throwing.
    if (std::filesystem::is_directory(here, error)) return here;
    // Run from another folder: the tapes of the checkout the tool was built from.
    return std::filesystem::path(DUNAVREL_SOURCE_DIR) / "campanha" / "fitas";
}

std::optional<Attempt> bot_attempt(std::string_view id, uint64_t seed) {
    Attempt out{new_attempt(*program_campaign(), id,
                            new_campaign_run(*program_campaign(), Difficulty::Normal, false, 1), 1,
                            0, seed)};
    std::optional<GameState> started = tape_game(program_campaign(), out.tape);
    // Started from the tape itself, the same data that replay_tape later hands on.
    if (!started || started->players.empty()) return std::nullopt;
    GameState& game = *started;
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (level == nullptr) return std::nullopt;
    game.players[0].bot_memory = BotMemory{};  // a fresh bot in the person's seat
    level->any_player_counts = 1;
    for (uint32_t step = 0; step < TAPE_REPLAY_MAX_STEPS; ++step) {
        // Tested before the step, so nothing is taped once the match is over.
        if (game.phase.tag == MatchPhaseTag::MatchOver) break;
        step_match(game);
        game.events.clear();
        // Read after step_match, since the bot writes the byte during the step. The other three
        // slots are taped as 0.
        push_tape_input(out.tape, {game.players[0].input, 0, 0, 0});
    }
    // The variant is asked again after the steps; if it holds no LevelState by then, the outcome
    // stays None.
    if (const auto* end = std::get_if<LevelState>(&game.mode_state)) out.outcome = end->outcome;
    return out;
}

TapeReport replay_tape(const Tape& tape) {
    ReplayWatch watch;
    return run_tape(program_campaign(), tape, TAPE_REPLAY_MAX_STEPS, watch);
}

std::expected<Recording, std::string> record_level(std::string_view id) {
    uint32_t bot_wins = 0;
    for (uint64_t seed = RECORD_FIRST_SEED; seed <= RECORD_LAST_SEED; ++seed) {
        std::optional<Attempt> attempt = bot_attempt(id, seed);
        // A level that does not start ends the search at once; further seeds are not tried.
        if (!attempt) return std::unexpected("a fase não começa");
        if (attempt->outcome != LevelOutcome::Won) continue;
        ++bot_wins;
        const TapeReport report = replay_tape(attempt->tape);
        // A bot win whose replay is lost or cut at the ceiling is dropped, and the next seed is
        // tried.
        if (report.outcome == LevelOutcome::Won && !report.ceiling_reached) {
            return Recording{std::move(attempt->tape), report};
        }
    }
    if (bot_wins == 0) return std::unexpected("o bot não venceu com nenhuma semente de 1 a 64");
    return std::unexpected(std::to_string(bot_wins) +
                           " vitória(s) do bot, nenhuma se repete como fita de pessoa");
}

std::expected<Tape, std::string> read_tape_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::unexpected("não deu para ler " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return check_tape(text.str());
}

}  // namespace dunavrel_tools
