// The challenge tape check: the first failing step gives the one issue.
#include "core/src/match/challenge_check.hpp"

#include <algorithm>
#include <string>

#include "core/src/campaign/tape.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/maps/custom/validate.hpp"
#include "core/src/match/tape_replay.hpp"

namespace dunavrel_core {

namespace {

using std::to_string;

// Decides whether a tape proves that a challenge can be won. check_challenge goes from cheap tests
// to the costly one: the text, the map, the setup rules, the registry, the number of pauses and at
// last a replay bounded by challenge_step_ceiling. The first failure returns at once, so later
// steps may rely on the earlier ones. Its issue kind tells a bad tape from a replay that was
// stopped or did not win.
constexpr uint32_t BASE_CEILING_STEPS = 1800;
constexpr uint32_t INNER_CELL_STEPS = 10;
constexpr uint32_t CLOCK_SECS = 30;
constexpr uint8_t CHALLENGE_LIVES = 3;

MapIssue tape_issue(std::string message) {
    return MapIssue::error(MapIssueKind::FitaInvalida, std::move(message));
}

std::string_view difficulty_name(uint8_t d) {
    return d == 0 ? "facil" : d == 2 ? "dificil" : "normal";
}

// The first challenge rule the tape's setup breaks.
std::optional<std::string> broken_rule(const Tape& tape) {
    // The order of these tests decides which rule is named when a tape breaks several.
    if (tape.pessoas != 1) return "pessoas " + to_string(tape.pessoas) + ", precisa de 1";
    if (tape.bots != 0) return "bots " + to_string(tape.bots) + ", precisa de 0";
    if (tape.dificuldade != 1) {
        return "dificuldade " + std::string(difficulty_name(tape.dificuldade)) +
               ", precisa de normal";
    }
    if (tape.vidas != CHALLENGE_LIVES) {
        return "vidas " + to_string(tape.vidas) + ", precisa de " + to_string(CHALLENGE_LIVES);
    }
    if (std::ranges::any_of(tape.kits, [](const Kit& k) { return k != Kit{}; })) {
        return "o Kit precisa estar vazio";
    }
    if (tape.fogo_amigo != 0) return "o fogo amigo precisa estar desligado";
    return std::nullopt;
}

}  // namespace

// Sums in 64 bits and clamps at the end, so a level with huge values gives UINT32_MAX and not a
// small wrapped number.
uint32_t challenge_step_ceiling(const CampaignLevel& level) {
    constexpr auto CLOCK = static_cast<uint8_t>(ItemKind::Clock);
    uint64_t clocks = 0;
    for (const ItemDraw& d : level.sorteio) {
        // A draw entry counts by its weight: weight 2 in the draw and one fixed clock make 3
        // clocks, or 90 extra seconds.
        if (d.kind == CLOCK) clocks += d.weight;
    }
    clocks += static_cast<uint64_t>(std::ranges::count(level.itens_fixos, CLOCK, &FixedItem::kind));
    const auto w = static_cast<uint64_t>(std::max(level.layout.width, 0));
    const auto h = static_cast<uint64_t>(std::max(level.layout.height, 0));
    // A 13 by 11 layout has 11 * 9 inner cells and gives 990 steps. The tests against 2 stop the
    // unsigned subtraction from wrapping on tiny layouts.
    const uint64_t interior = (w > 2 ? w - 2 : 0) * (h > 2 ? h - 2 : 0) * INNER_CELL_STEPS;
    uint64_t escape = 0;
    if (const auto* gas = std::get_if<ObjFuga>(&level.objective)) {
        // The gas needs its delay in seconds and then its steps for each column: 20 steps over 30
        // columns add 600 to the delay.
        escape = uint64_t{gas->atraso} * TICKS_PER_SECOND + uint64_t{gas->passos_por_coluna} * w;
    }
    const uint64_t ceiling = BASE_CEILING_STEPS +
                             TICKS_PER_SECOND * (level.tempo + CLOCK_SECS * clocks) +
                             std::max(interior, escape);
    return static_cast<uint32_t>(std::min<uint64_t>(ceiling, UINT32_MAX));
}

std::optional<MapIssue> check_challenge(const CampaignHandle& campaign, const CustomMapSet& maps,
                                        const MapId& map, std::string_view tape_text,
                                        const std::function<bool()>& stop) {
    const std::expected<Tape, std::string> tape = check_tape(tape_text);
    if (!tape) return tape_issue(tape.error());
    if (tape->mapa != map) return tape_issue("a fita não é do mapa " + custom_map_id_hex(map));
    if (const std::optional<std::string> rule = broken_rule(*tape)) return tape_issue(*rule);

    // This shared pointer keeps the map, and the level read through it, alive for the whole check
    // even if the registry lets go of it.
    const std::shared_ptr<const CustomMap> custom = maps.share(map);
    if (!custom || !custom->level) {
        return tape_issue("o Desafio " + custom_map_id_hex(map) + " não está no registro");
    }
    const uint32_t ceiling = challenge_step_ceiling(*custom->level);
    // Runs with a count of 0 are pauses. They are held to the same ceiling before the replay, and
    // exactly as many as the ceiling still pass.
    const auto pauses =
        static_cast<uint64_t>(std::ranges::count(tape->botoes, 0U, &TapeRun::count));
    if (pauses > ceiling) {
        return tape_issue(to_string(pauses) + " pausas, mais que os " + to_string(ceiling) +
                          " passos do teto");
    }

    ReplayWatch watch;
    watch.should_stop = stop;
    const TapeReport report = run_tape(campaign, *tape, ceiling, watch, custom);
    // A game that could not be built and a stopped replay are handled before the outcome is read,
    // since neither says anything about the tape's victory.
    if (report.no_game) return challenge_build_failed();
    if (report.stopped) {
        return MapIssue::error(
            MapIssueKind::TesteDemorado,
            "a conferência da fita passou do prazo no passo " + to_string(watch.steps));
    }
    // Only a win passes. A level still undecided when the tape or the ceiling ends is refused just
    // like a lost one.
    if (report.outcome == LevelOutcome::Won) return std::nullopt;
    const std::string outcome = report.outcome == LevelOutcome::Failed ? "Some(Failed)" : "None";
    const std::string cut =
        report.ceiling_reached ? ", e passou do teto de " + to_string(ceiling) + " passos" : "";
    return MapIssue::error(MapIssueKind::SemFitaDeVitoria,
                           "a fita não vence o Desafio (" + outcome + cut + ")");
}

}  // namespace dunavrel_core
