// The automated runs: with KOVARN_AUTOSHOT set, the program stages its scene, saves one
// screenshot of the window at the switch's path and ends by itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/src/common/common.hpp"
#include "core/src/game.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::autoshot {

// The automation, a resource inserted only when KOVARN_AUTOSHOT is present; the timeline is
// the only writer after the build.
struct Autoshot {
    std::string output_path;                  // the screenshot file
    std::optional<std::uint32_t> start_mark;  // frame at which the scene was found ready
    std::optional<std::uint32_t> done_mark;   // frame at which the shot was requested
    std::uint32_t delay = 5;                  // frames from the start mark to the capture
    std::uint32_t linger = 90;                // frames from the capture to the end of the app
    std::uint32_t frame_count = 0;            // frames run so far
    bool menu_shot = false;                   // a screen is shot rather than a match
    // KOVARN_EDITOR_START or KOVARN_MAP_PLAY is present: the scene is not a plain screen.
    bool editor_start = false;
    friend bool operator==(const Autoshot&, const Autoshot&) = default;
};

// The automation the switches ask for, none without KOVARN_AUTOSHOT. They are read under their
// own KOVARN_ names only (no DUNAVREL_ form); a number that does not parse takes its default.
[[nodiscard]] std::optional<Autoshot> read_autoshot(const dunavrel_core::env::Environment& env);

// The line logged after the capture when the match has a boss: "chefe: " with the phase's name
// and form, its stage and health, its centre cell, where it goes back to and its warning;
// none without a boss.
[[nodiscard]] std::optional<std::string> boss_line(const dunavrel_core::GameState& game);

// Update, every frame of an automated run: waits for the scene to be ready, requests the
// screenshot `delay` frames later and ends the app with success `linger` frames after that.
void run_autoshot_timeline(dunavrel_engine::SystemCtx& ctx);

// The last module plugin. With KOVARN_AUTOSHOT (read from the shared environment): inserts
// `Autoshot`, `common::NoSave`, so that the run never changes the player's files, and
// `common::FixedQuality`, so that it keeps its picture; and adds the timeline. Without it: nothing.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::autoshot
