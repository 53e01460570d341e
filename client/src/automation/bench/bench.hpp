// The benchmark mode (`KOVARN_BENCH`): a repeatable load without a player. The match scenarios
// start a bot match from the menu; the editor scenario's view and strokes are worked out here and
// driven once the editor exists. When the run ends it logs what its frames cost.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/src/state/env.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::bench {

enum class Scenario : uint8_t { Classic, BattleRoyale, Menu, Editor };

// The scenario of a set `KOVARN_BENCH` value ("editor", "menu", "br", anything else classic).
[[nodiscard]] Scenario scenario_of(std::string_view value);

// The editor view's scale at `t` seconds: 3 rising to 40 at 6 s and back to 3 at 12 s.
[[nodiscard]] float editor_view_scale(float t);
// The editor view's centre in cells over a `w` x `h` map.
[[nodiscard]] std::array<float, 2> editor_view_centre(float t, float w, float h);

// One generated brush stroke: the tile code, the start cell and the end cell.
struct Stroke {
    char tile = '#';
    int32_t x = 0;
    int32_t y = 0;
    int32_t to_x = 0;
    int32_t to_y = 0;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};
// The stroke of frame counter `n` at `t` seconds around the centre cell, if that frame paints.
[[nodiscard]] std::optional<Stroke> editor_stroke(uint32_t n, float t, int32_t cx, int32_t cy);

// The editor's side of the editor scenario: in the benchmark mode the plugin fills it from the
// editor's operations when the app has the editor; the scenario does nothing while it is empty.
struct EditorBench {
    // Makes the draft the scenario edits and opens it.
    void (*open_draft)(dunavrel_engine::World&) = nullptr;
    // The open map's width and height in cells; none without a document.
    std::optional<std::array<float, 2>> (*map_size)(const dunavrel_engine::World&) = nullptr;
    // Puts the view at a scale (pixels a cell) and a centre (cells).
    void (*set_view)(dunavrel_engine::World&, float scale, std::array<float, 2> centre) = nullptr;
    // Paints one stroke with the pencil, as an ordinary edit.
    void (*paint)(dunavrel_engine::World&, const Stroke&) = nullptr;
};

// What the frames of a run cost, summed from the first measured frame on.
struct FrameCosts {
    std::vector<double> frame_ms;  // wall time of each frame, start to start
    double wall_s = 0.0;
    double cpu_s = 0.0;      // the whole process, every thread
    double systems_s = 0.0;  // the main thread before drawing: the game's own systems
    uint64_t drawn = 0;      // frames the renderer drew (the others kept the last picture)
};

// The report's figures: frames a second, the 99th-percentile frame time, CPU a frame.
struct FrameReport {
    double fps = 0.0;
    double p99_ms = 0.0;
    double cpu_ms = 0.0;
    double cores = 0.0;
    double systems_ms = 0.0;
    double drawn_share = 0.0;
};
[[nodiscard]] FrameReport frame_report(const FrameCosts& costs);

// How the renderer took a frame: not drawn (the picture stood), drawn only where it changed, or
// drawn whole.
enum class FrameKind : uint8_t { Kept, Partial, Whole };

// The frames of one kind: how many, their mean and 99th-percentile wall time.
struct KindFigures {
    size_t count = 0;
    double mean_ms = 0.0;
    double p99_ms = 0.0;
};
// The figures of the frames of `kind`, `kinds` naming the kind of each of `frame_ms`.
[[nodiscard]] KindFigures kind_figures(const std::vector<double>& frame_ms,
                                       const std::vector<FrameKind>& kinds, FrameKind kind);

// When `KOVARN_BENCH` is set: the markers, the quality switches, the scenario's setup and the
// frame measurement, logged when the application exits; `KOVARN_BENCH_PASSES` adds the time of
// each drawing pass, `KOVARN_BENCH_WHOLE_SPRITES` draws sprites whole,
// `KOVARN_BENCH_WHOLE_SCROLLS` draws a scrolled picture whole and `KOVARN_BENCH_MOVED_BARS`
// moves a scrolled picture's bars along with it, to compare.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::bench
