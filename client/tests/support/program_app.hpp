// The whole program without a window, for the tests that follow a player through several
// screens: every module plugin in the program's order over the headless clocks (one fixed step a
// frame) and input, empty image stores, `AppState` starting at the menu, a private data folder
// and the switches a test names; with no server named, a loopback address nothing answers. Its
// saves are written into that folder unless the test asks for `common::NoSave`. A test that works
// the screens by their controls asks for the UI layer too: texts and layout, over a window of the
// size it names.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "client/src/base/common/common.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/input/keyboard.hpp"

namespace dunavrel_client::testing {

// A window's logical size, for a program laid out on it (one physical pixel a logical one).
struct LaidOut {
    uint32_t width = 1200;
    uint32_t height = 750;
};

struct ProgramApp {
    // `vars` are the run's switches; the data folder's come first unless `vars` names them.
    explicit ProgramApp(std::map<std::string, std::string> vars = {}, bool no_save = false,
                        std::optional<LaidOut> laid_out = std::nullopt);

    dunavrel_engine::World& world() { return app.world(); }
    // The folder the program keeps its files in.
    [[nodiscard]] const std::filesystem::path& home() const { return folder.path(); }
    [[nodiscard]] common::AppState state() {
        return world().resource<dunavrel_engine::State<common::AppState>>().value;
    }
    // One frame of one fixed step.
    void frame() { app.update(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until `done` holds: at most `limit` frames and at most `deadline` of wall time (for
    // what other threads bring: a worker's answer, a reply over a socket); whether it came.
    template <typename Done>
    bool frames_until(Done done, int limit = 20000,
                      std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (int i = 0; i < limit && !done() && std::chrono::steady_clock::now() < end; ++i)
            frame();
        return done();
    }
    // A key held from the next frame on, or let go, as the window would deliver it.
    void key(dunavrel_engine::input::KeyCode code, bool down);

    TempDir folder;  // declared first, so the app is dropped before it
    dunavrel_engine::App app;
};

}  // namespace dunavrel_client::testing
