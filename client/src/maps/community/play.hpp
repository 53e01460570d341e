// Playing and viewing community maps, drafts and challenges: the checks, the modes a map allows
// and the cache of the maps' details.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/src/maps/community/community.hpp"

namespace dunavrel_client::community {

// The local modes 0-3 (classic, deathmatch, gold rush, paint) a map can be played in.
[[nodiscard]] std::vector<dunavrel_core::Mode> allowed_local_modes(
    const dunavrel_core::CustomMap& map);

// Reads, compiles, checks and registers a map text for play; the map's identity, or the text
// that says why it cannot be played.
[[nodiscard]] std::expected<dunavrel_core::MapId, std::string> load_playable_map(
    dunavrel_engine::World& world, texts::Language lang, std::string_view text);

// The mode an arena map is set up in: the current one when the map allows it, else the first
// it allows.
[[nodiscard]] dunavrel_core::Mode arena_play_mode(dunavrel_core::Mode current,
                                                  std::span<const dunavrel_core::Mode> allowed);
void play_community_map(dunavrel_engine::World& world, const dunavrel_core::MapId& id);

// Plays a card or detail; the error text when it cannot.
[[nodiscard]] std::optional<std::string> play_level_record(dunavrel_engine::World& world,
                                                           const api::LevelDetail& record,
                                                           bool mine, bool voted);
void play_list_map(dunavrel_engine::World& world, const api::LevelCard& card);
void play_opened_map(dunavrel_engine::World& world);
void play_draft(dunavrel_engine::World& world, uint64_t draft);
void start_challenge_play(dunavrel_engine::World& world);

// Canvas pixels a cell for a map fitted in a canvas (4 pixels of margin a side), 2-64.
[[nodiscard]] int32_t fit_cell_size(std::array<float, 2> canvas, int32_t width, int32_t height);
[[nodiscard]] std::optional<menu::MapCacheEntry> cache_entry_from_detail(
    const dunavrel_engine::World& world, const api::LevelDetail& detail);
[[nodiscard]] std::optional<size_t> find_cached_map(std::span<const menu::MapCacheEntry> entries,
                                                    std::string_view code);
void remember_level_detail(std::map<std::string, api::LevelDetail>& details,
                           const std::string& code, api::LevelDetail detail);

}  // namespace dunavrel_client::community
