// The proof of a challenge test run's win: its tape replayed by the core on a worker, the
// verdict kept in the run, the tape written where `KOVARN_RECORD` says and handed to the open
// document; and forgetting the run in the main menu.
#include <fmt/format.h>

#include "client/src/maps/testrun/check_job.hpp"
#include "client/src/maps/testrun/inputs.hpp"
#include "client/src/maps/testrun/testrun.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/match/challenge_check.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/map_id_text.hpp"

namespace dunavrel_client::testrun {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

// The tape goes to the file of the switch, when it names a folder; the run passes either way.
void write_tape_file(const core::env::Environment& env, const std::string& tape,
                     const core::MapId& map) {
    // Without the switch nothing is written. A failure to make the folder or write the file is
    // only logged, since the caller has already set the verdict.
    const std::optional<std::string> folder = core::env::read_env_direct(env, "KOVARN_RECORD");
    if (!folder) return;
    const std::filesystem::path dir(*folder);
    if (auto made = common::files::ensure_directories(dir); !made) {
        inputs::log()->warn("não foi possível gravar a fita: {}", made.error().reason);
        return;
    }
    const std::filesystem::path path = dir / victory_tape_file_name(map);
    if (auto written = common::files::write_file_atomic(path, tape, common::files::Access::Default);
        !written) {
        inputs::log()->warn("não foi possível gravar a fita: {}", written.error().reason);
        return;
    }
    inputs::log()->info("fita da vitória gravada: {}", path.string());
}

// Another mode's state, a game that is not on a campaign level and a level not yet won all answer
// false.
bool level_won(const core::GameState& game) {
    const auto* level = std::get_if<core::LevelState>(&game.mode_state);
    return level != nullptr && core::on_campaign_level(game) &&
           level->outcome == core::LevelOutcome::Won;
}

}  // namespace

// No worker runs yet; until `start` is called, `answer` gives none.
CheckJob::CheckJob(std::string tape, core::MapId map) : tape_(std::move(tape)), map_(map) {}

// The worker holds a pointer to `stop_`, so it must end before the members go, and destroying a
// joinable thread would terminate the program. Raising the flag first keeps the wait short: the
// replay asks for it as it runs.
CheckJob::~CheckJob() {
    stop();
    if (worker_.joinable()) worker_.join();
}

// The outer none means no answer yet; an inner none means the tape wins, and an inner text is the
// reason it does not. `get` empties the future, so the answer can be taken once and later calls
// give none.
std::optional<std::optional<std::string>> CheckJob::answer() {
    if (!future_.valid() || future_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    std::optional<std::string> out = future_.get();
    if (worker_.joinable()) worker_.join();
    return out;
}

std::string victory_tape_file_name(const core::MapId& map) {
    return fmt::format("desafio-{}.tape", core::custom_map_id_hex(map));
}

void verify_test_run(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto* match = world.get_resource<session::Match>();
    const auto* recorder = world.get_resource<campaign::Recorder>();
    const auto* run = world.get_resource<TestRun>();
    if (match == nullptr || recorder == nullptr || run == nullptr) return;
    // Runs from the map lists are left out here, whatever their outcome.
    if (run->origin != ORIGIN_EDITOR) return;
    const auto* challenge = std::get_if<ChallengeRun>(&run->run);
    if (challenge == nullptr || !challenge->recording ||
        challenge->verification != VERIFY_PENDING || !level_won(match->game))
        return;
    // One check at a time; a stopped one is waited out before the next begins.
    if (world.contains_resource<PendingCheck>()) return;
    // The tape is turned into text on this thread, so the worker does not touch the recorder or
    // the world.
    auto job = std::make_shared<CheckJob>(core::tape_text(recorder->tape), challenge->map);
    // The worker owns what it reads: the campaign handle, a share of the map table, the identity
    // and the tape text are captured by value. Only the stop flag is borrowed from the job, whose
    // destructor waits for the worker.
    job->start([campaign = inputs::campaign(), maps = inputs::known_maps(world),
                map = challenge->map, tape = job->tape()](const std::atomic<bool>& stop) {
        const std::optional<core::MapIssue> issue =
            core::check_challenge(campaign, *maps, map, tape, [&stop] { return stop.load(); });
        return issue ? std::optional<std::string>(issue->message) : std::nullopt;
    });
    // The worker is already running when this command is queued. Once applied, the resource keeps
    // the next updates from starting a second check of the same win.
    ctx.commands().add([job = std::move(job)](engine::World& w) mutable {
        w.insert_resource(PendingCheck{std::move(job)});
    });
}

void finish_tape_check(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto* pending = world.get_resource<PendingCheck>();
    if (pending == nullptr || !pending->job) return;
    // This share keeps the job's tape and map readable to the end of the function, whatever
    // becomes of the resource.
    const std::shared_ptr<CheckJob> job = pending->job;
    const TestRun* run = world.get_resource<TestRun>();
    const auto* challenge = run != nullptr ? std::get_if<ChallengeRun>(&run->run) : nullptr;
    // Leaving the match's results (or the run) gives the check up.
    if (challenge == nullptr || challenge->map != job->map() ||
        !inputs::in_state(world, common::AppState::InMatch))
        job->stop();
    // Polled once per update without waiting. A stopped job also stays until its worker answers,
    // so removing it does not hold up the program.
    const std::optional<std::optional<std::string>> answer = job->answer();
    if (!answer) return;
    ctx.commands().add([](engine::World& w) { w.remove_resource<PendingCheck>(); });
    // The flag matters even when the map matches: restarting the same challenge leaves a pending
    // run with the same identity, and only the flag set by `abandon_tape_check` tells that this
    // answer belongs to the earlier run.
    if (job->stopped() || challenge == nullptr || challenge->verification != VERIFY_PENDING) return;
    auto held = world.resource_mut<TestRun>();
    // `std::get` cannot throw here, because the null check above has shown that the run is a
    // challenge.
    auto& verdict = std::get<ChallengeRun>(held->run).verification;
    if (*answer) {
        verdict = VERIFY_FAILED;
        inputs::log()->warn("a fita da vitória não passou na conferência: {}", **answer);
        return;
    }
    verdict = VERIFY_PASSED;
    write_tape_file(inputs::environment(world), job->tape(), job->map());
    // The text is copied into the command, as the job may be gone when it runs.
    ctx.commands().add([tape = job->tape()](engine::World& w) { store_victory_tape(w, tape); });
}

void store_victory_tape(engine::World& world, const std::string& tape) {
    {
        // The inner block ends this access to the editor before `save_editor_draft` takes the
        // world.
        auto editor = world.resource_mut<editor::Editor>();
        if (editor.get().doc) {
            editor::EditorDocument& doc = *editor->doc;
            doc.tape = tape;
            // The state is worked out from the document with the new tape already in it, so this
            // must follow the assignment above.
            doc.tape_state = editor::draft_publish_state(doc);
        }
    }
    (void)editor::save_editor_draft(world);
}

// The check is only asked to stop here; `finish_tape_check` also runs in the menu and removes it
// once the worker has ended.
void clear_test_run(engine::SystemCtx& ctx) {
    ctx.commands().add([](engine::World& world) {
        abandon_tape_check(world);
        set_test_run(world, std::nullopt);
    });
}

}  // namespace dunavrel_client::testrun
