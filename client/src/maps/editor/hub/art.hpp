// The hub's map pictures and registered maps: from map texts and cards, found again by text,
// and the thumbnail setup of a custom map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/maps/editor/editor.hpp"

namespace dunavrel_client::editor::hub_art {

inline constexpr size_t PICTURE_LIMIT = 1000;
// The picture of a whole map text: none when it does not read (tried again next time) or has no
// rows; one picture per distinct text, kept in `thumbs`.
[[nodiscard]] std::optional<MapArt> map_art_from_text(
    dunavrel_engine::render::Assets<dunavrel_engine::render::Image>& images, Thumbs& thumbs,
    std::string_view text);
// The picture of a community map: from its map text, else from its layout preview, else none.
[[nodiscard]] std::optional<MapArt> map_art_of_card(
    dunavrel_engine::render::Assets<dunavrel_engine::render::Image>& images, Thumbs& thumbs,
    const api::LevelCard& card);
// The rows of a layout preview as painted: at most 64 lines of at most 64 characters, "\r\n"
// taken as one break, short lines filled up with walls; none when 90% or more is walls.
[[nodiscard]] std::optional<std::vector<std::u32string>> preview_rows(std::string_view preview);
// The registered map of a map text, read, compiled and counted with the maps from the server
// (none past their limit); a text that fails is remembered and not tried again.
[[nodiscard]] const dunavrel_core::CustomMap* registered_map_for_text(dunavrel_engine::World& world,
                                                                      Thumbs& thumbs,
                                                                      std::string_view text);
// The pictures and registrations already worked out, found without changing the tables: what
// the hub's builders read after `prepare_hub_art` filled them.
[[nodiscard]] std::optional<MapArt> find_map_art_of_text(const Thumbs& thumbs,
                                                         std::string_view text);
[[nodiscard]] std::optional<MapArt> find_map_art_of_card(const Thumbs& thumbs,
                                                         const api::LevelCard& card);
// The registered map's identity; none for a text not worked out yet or that did not build.
[[nodiscard]] std::optional<dunavrel_core::MapId> find_registered_map(const Thumbs& thumbs,
                                                                      std::string_view text);
// What a custom map's thumbnail is asked with.
struct ThumbSetup {
    dunavrel_core::MapId map{};
    uint8_t variant = 0;
    uint8_t mode = 0;  // 4 for battle royale
    uint8_t players = 1;
    uint8_t bots = 3;
    uint8_t teams = 1;
    friend bool operator==(const ThumbSetup&, const ThumbSetup&) = default;
};
[[nodiscard]] ThumbSetup custom_thumb_setup(uint8_t variant, const dunavrel_core::CustomMap& map);

}  // namespace dunavrel_client::editor::hub_art
