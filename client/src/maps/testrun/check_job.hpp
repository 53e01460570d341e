// The replay of a won challenge's tape on a worker thread, and the resource that holds it while
// it runs.
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "client/src/maps/testrun/testrun.hpp"
#include "core/src/state/map_records.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::testrun {

// One check: the worker answers none when the tape wins, else the reason it does not. Dropping
// the job asks the replay to stop and waits for the worker.
class CheckJob {
  public:
    CheckJob(std::string tape, dunavrel_core::MapId map);
    CheckJob(const CheckJob&) = delete;
    CheckJob& operator=(const CheckJob&) = delete;
    ~CheckJob();

    // The answer once the worker gave it; none while it runs.
    [[nodiscard]] std::optional<std::optional<std::string>> answer();
    void stop() { stop_.store(true); }
    [[nodiscard]] bool stopped() const { return stop_.load(); }
    [[nodiscard]] const std::string& tape() const { return tape_; }
    [[nodiscard]] const dunavrel_core::MapId& map() const { return map_; }
    // Starts the worker; `run` gets the stop flag to ask.
    template <class F>
    void start(F run) {
        std::promise<std::optional<std::string>> promise;
        future_ = promise.get_future();
        worker_ = std::thread([run = std::move(run), promise = std::move(promise),
                               stop = &stop_]() mutable { promise.set_value(run(*stop)); });
    }

  private:
    std::string tape_;
    dunavrel_core::MapId map_{};
    std::atomic<bool> stop_{false};
    std::future<std::optional<std::string>> future_;
    std::thread worker_;
};

// A resource present while a check runs (or a stopped one has not yet ended).
struct PendingCheck {
    std::shared_ptr<CheckJob> job;
};

// Asks a running check to stop; its answer will be dropped.
void abandon_tape_check(dunavrel_engine::World& world);
// Installs the run, or removes it, and keeps the pause's view of it in step.
void set_test_run(dunavrel_engine::World& world, std::optional<TestRun> run);

}  // namespace dunavrel_client::testrun
