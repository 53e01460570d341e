// The hub's map pictures and registered maps: from map texts and cards, found again by text,
// and the thumbnail setup of a custom map.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "core/src/state/map_records.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::editor::hub_art {

// A map's small picture: one block of `scale` x `scale` pixels a cell.
struct MapArt {
    dunavrel_engine::render::Handle<dunavrel_engine::render::Image> image{};
    uint32_t width = 0;   // pixels
    uint32_t height = 0;  // pixels
    uint32_t scale = 1;   // 1 or 3
    uint8_t style = 255;  // the arena style painted with; 255 a preview in the plain colours
    friend bool operator==(const MapArt&, const MapArt&) = default;
};
// The SHA-256 prefix a table is keyed by: the whole text counts, so two texts never share a
// picture or a registration.
using TextKey = std::array<uint8_t, 16>;
// The hub's map pictures and registered maps, each worked out once per distinct text. The
// pictures are kept up to PICTURE_LIMIT, the least recently used one dropped (its image too).
struct Thumbs {
    struct Picture {
        MapArt art;
        uint64_t used = 0;  // the `clock` value of its last use
    };
    std::map<TextKey, Picture> pictures;
    std::map<uint64_t, TextKey> by_use;  // last use -> key, oldest first
    // A map text's registered map, or none when it did not read or compile.
    std::map<TextKey, std::optional<dunavrel_core::MapId>> registrations;
    uint64_t clock = 0;
};

// Works out the pictures of every map the hub shows now (the Explore list, the opened map, the
// player's published maps and drafts, the Create tab's cards) and the registered maps of those
// whose text is known, before the hub is built.
void prepare_hub_art(dunavrel_engine::World& world);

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
