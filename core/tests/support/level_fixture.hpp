// Level and boss texts for tests and benchmarks: a small enemy table, a 15 x 13 and a 21 x 13
// level, and the text of a level with keys changed.
#pragma once

#include <string>
#include <string_view>

#include "core/src/campaign/catalog_tables.hpp"

namespace dunavrel_core::testing {

// "rato" 0 and "toupeira" 1, wanderers.
[[nodiscard]] EnemyTable fixture_enemies();

// A 15 x 13 layout with its four spawns, '.' cells, a crate and walls.
[[nodiscard]] std::string fixture_layout_15();
// A 21 x 13 layout of the same kind.
[[nodiscard]] std::string fixture_layout_21();

// A level file: `extra` is appended as more top-level keys (before any table), `layout` as
// given.
[[nodiscard]] std::string level_text(std::string_view extra, std::string_view layout);
[[nodiscard]] std::string level_text(std::string_view extra = "");

// A 21 x 13 level with actors, fixed items, draws and a sample: the benchmark's fixture.
[[nodiscard]] std::string wide_level_text();

}  // namespace dunavrel_core::testing
