// The built-in community of an automated run: twelve example maps that answer the community-map
// requests of the HTTP API (the browse page, a map's page, votes, plays, reports and the
// player's own maps) without a server. Stateless: every request rebuilds its answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "client/src/automation/autoshot/inputs.hpp"

namespace dunavrel_client::autoshot::fake_maps {

// One example map. `build` makes a fresh document on every call.
struct FakeMapRow {
    std::string_view code;
    std::string_view name;
    std::string_view author;
    std::string_view description;
    dunavrel_core::CustomMapDoc (*build)() = nullptr;
    std::vector<std::string_view> modes;
    std::vector<std::string_view> tags;
    std::uint32_t star_sum = 0;
    std::uint32_t star_count = 0;
    std::uint32_t difficulty = 1;  // 1 to 4
    std::uint32_t players = 0;
    std::uint32_t matches = 0;
    std::uint32_t featured = 0;  // 0 or 1
};

// The twelve rows, newest first.
[[nodiscard]] std::span<const FakeMapRow> fake_map_rows();
// The share codes of the player's own maps, in their list's order.
[[nodiscard]] std::span<const std::string_view> fake_my_map_codes();

// The newest row's publication time (Unix seconds) and the gap between two rows.
inline constexpr std::int64_t FAKE_NEWEST_PUBLISHED = 1792740800;
inline constexpr std::int64_t FAKE_PUBLISH_GAP = 259200;
// The total the browse page claims when nothing filters it.
inline constexpr std::int64_t FAKE_UNFILTERED_TOTAL = 128;

// The row of a share code (exactly 6 characters, ASCII case ignored); none otherwise.
[[nodiscard]] std::optional<std::size_t> fake_row_of_code(std::string_view code);

// The card of row `index` as a server would list it.
[[nodiscard]] api::LevelCard fake_level_card(const FakeMapRow& row, std::size_t index);
// The cards of the rows the browse query lets through (kind, mode and search text), in order.
[[nodiscard]] std::vector<api::LevelCard> fake_level_matches(const api::LevelQuery& query);
// The browse page of a query: every match on one page, with its claimed total.
[[nodiscard]] api::LevelPage fake_level_page(const api::LevelQuery& query);
// The page of one map, its map text always filled.
[[nodiscard]] api::LevelDetail fake_level_detail(std::size_t index);
// The player's own maps.
[[nodiscard]] api::MyLevels fake_my_levels();

// The answer to a community-map request; none for publishing, updating and unpublishing a
// map and for every request outside the community maps.
[[nodiscard]] std::optional<api::ApiResult> fake_featured_maps(const api::ApiRequest& request);

}  // namespace dunavrel_client::autoshot::fake_maps
