// One finding of the level checker, and the start cells its rules begin from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/state/grid_queries.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

// Which pass raised an issue: the layout checks, the play checks, or the enemy findings that
// custom-map validation adds.
enum class IssueStage : uint8_t { Layout = 0, Play = 1, Enemies = 2 };

struct LevelIssue {
    std::string message;         // Portuguese, for the author
    std::string_view code;       // snake_case, a literal
    std::optional<CellXY> cell;  // none for issues of the whole level
    IssueStage stage = IssueStage::Layout;
    friend bool operator==(const LevelIssue&, const LevelIssue&) = default;
};

// Appends one issue.
void push_issue(std::vector<LevelIssue>& issues, std::string message, std::string_view code,
                std::optional<CellXY> cell, IssueStage stage);

// The start cells of a layout in start order: the cell of each spawn digit 1 to 4 that the
// layout holds (the first one in row-major order when a digit repeats).
[[nodiscard]] std::vector<CellXY> layout_start_cells(const Layout& layout);

// The cells of the layout of one kind, whatever their parameter, row-major.
[[nodiscard]] std::vector<CellXY> cells_of_kind(const Layout& layout, LayoutKind kind);

// The number of neighbours the track of a rail or station cell joins; none where the layout
// derives no track.
[[nodiscard]] std::optional<int> track_links(const Layout& layout, CellXY cell);

// The layout cell at (x, y); none outside the layout.
[[nodiscard]] std::optional<LayoutCell> layout_cell_at(const Layout& layout, int32_t x, int32_t y);

}  // namespace dunavrel_core
