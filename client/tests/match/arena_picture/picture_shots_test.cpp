// The contact sheet of the arena pictures (when DUNAVREL_PICTURE_SHOTS names a folder): the nine
// arenas, the random map, a battle royale in teams and a custom map, each over its thumbnail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/match/arena_picture/arena_picture.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/layout.hpp"

namespace dunavrel_client::arena_picture {
namespace {

namespace core = dunavrel_core;

// A custom map in the heart's look, which no built-in arena wears: crystals, water and barrels
// among the crates.
core::CustomMap heart_custom_map() {
    // The text begins right after the opening parenthesis, so its first row is the top wall and
    // not an empty line. It is 15 columns by 13 rows.
    const char* text = R"map(###############
#1_.../.\..._3#
#_#.#.#.#.#.#_#
#..~~~...~~~..#
#.#~#.#o#.#~#.#
#..../...\....#
#.#.#o#.#o#.#.#
#....\.../....#
#.#~#.#o#.#~#.#
#..~~~...~~~..#
#_#.#.#.#.#.#_#
#4_...\./..._2#
###############
)map";
    core::CustomMap map;
    // The id only has to be one fixed value: the custom tile's key below copies it from this map.
    map.id.bytes.fill(0x5E);
    map.kind = core::CustomMapKind::Arena;
    map.layout = *core::parse_map_text(text);
    // The spawn cells are taken from the parsed layout, so this must come after it. Moving a digit
    // in the text then moves its spawn here as well.
    map.spawn_cells.assign(map.layout.spawns.begin(), map.layout.spawns.end());
    map.crate_percent = 70;
    map.base_arena = 2;
    map.theme = 8;
    return map;
}

// Enlarges by repeating pixels and overwrites the sheet, alpha included, without blending. There
// is no clipping, so the caller must choose left, top and scale so that the whole enlarged image
// fits inside the sheet.
void blit(std::vector<uint8_t>& sheet, uint32_t sheet_w, const render::Image& image, uint32_t left,
          uint32_t top, uint32_t scale) {
    for (uint32_t y = 0; y < image.height * scale; ++y)
        for (uint32_t x = 0; x < image.width * scale; ++x) {
            // Dividing the enlarged position by the scale finds the source pixel: at scale 2,
            // columns 6 and 7 both read source column 3.
            const render::Rgba8 p = image.pixel(x / scale, y / scale);
            std::copy(p.begin(), p.end(),
                      &sheet[((static_cast<size_t>(top) + y) * sheet_w + left + x) * 4]);
        }
}

TEST(PictureShots, TheArenaPicturesContactSheet) {
    const char* dir = std::getenv("DUNAVREL_PICTURE_SHOTS");
    // The skip leaves the test before anything is decoded or painted, so an ordinary run costs
    // nothing.
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_PICTURE_SHOTS is not set";
    // The thumbnail job below points into this map's layout, so the map has to outlive the
    // painting loop.
    const auto custom = std::make_shared<const core::CustomMap>(heart_custom_map());
    struct Tile {
        ArenaPictureKey key;
        map_thumb::ThumbJob thumb;
    };
    std::vector<Tile> tiles;
    const auto& arenas = core::builtin_arenas();
    for (uint8_t i = 0; i < arenas.size(); ++i) {
        ArenaPictureKey key;
        key.map.builtin = static_cast<core::ArenaIndex>(i);
        key.lighting = 2;
        key.humans = 2;
        key.bots = 2;
        key.cosmetic = i == 0 ? std::optional<uint64_t>{12} : std::nullopt;
        // The cast wraps for the first arena: 0 - 1 becomes 255, the value the random map also
        // passes. Arena 1 gets 0 and the ninth gets 7, which leaves 8 free for the custom map.
        tiles.push_back({key, {{}, &arenas[i].layout, static_cast<uint8_t>(i - 1)}});
    }
    ArenaPictureKey random;
    random.map.tag = core::MapChoiceTag::Random;
    random.lighting = 2;
    tiles.push_back({random, {{}, nullptr, 255}});
    ArenaPictureKey royale;
    royale.mode = static_cast<uint8_t>(core::Mode::BattleRoyale);
    royale.lighting = 2;
    royale.humans = 1;
    royale.bots = 15;
    royale.team_size = 4;
    // The key's map is the first arena, so the menus show its thumbnail.
    tiles.push_back({royale, {{}, &arenas[0].layout, 255}});
    ArenaPictureKey mine;
    mine.map.tag = core::MapChoiceTag::Custom;
    mine.map.custom = custom->id;
    mine.lighting = 1;
    mine.humans = 4;
    tiles.push_back({mine, {{}, &custom->layout, custom->theme}});

    PageCache pages(8);
    const render::Image cave = *decode_cave_texture();
    // Pictures are drawn at twice their size. The 16 extra columns are a margin of 8 on both
    // sides; of the 100 extra rows, 8 lie above the picture and 6 between it and the thumbnail,
    // leaving 86.
    constexpr uint32_t COLUMNS = 4, TILE_W = 2 * PICTURE_WIDTH + 16,
                       TILE_H = 2 * PICTURE_HEIGHT + 100;
    // Rounds up so that a part-filled last row still gets space: 12 tiles give (12 + 3) / 4 = 3
    // rows, and 13 would give 4.
    const uint32_t rows = (static_cast<uint32_t>(tiles.size()) + COLUMNS - 1) / COLUMNS;
    const uint32_t sheet_w = COLUMNS * TILE_W, sheet_h = rows * TILE_H;
    std::vector<uint8_t> sheet(static_cast<size_t>(sheet_w) * sheet_h * 4, 0);
    for (size_t p = 0; p < sheet.size(); p += 4) {
        sheet[p] = 0x1C;
        sheet[p + 1] = 0x1F;
        sheet[p + 2] = 0x2B;
        sheet[p + 3] = 255;
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        const uint32_t left = static_cast<uint32_t>(i % COLUMNS) * TILE_W + 8;
        const uint32_t top = static_cast<uint32_t>(i / COLUMNS) * TILE_H + 8;
        const std::shared_ptr<const core::CustomMap> map =
            tiles[i].key.map.tag == core::MapChoiceTag::Custom ? custom : nullptr;
        const render::Image picture =
            paint_arena_picture(pages, page_image(cave), tiles[i].key, map);
        blit(sheet, sheet_w, picture, left, top, 2);
        const render::Image thumb = map_thumb::paint_thumb_job(tiles[i].thumb);
        blit(sheet, sheet_w, thumb, left, top + 2 * PICTURE_HEIGHT + 6, 2);
    }
    const std::filesystem::path out = std::filesystem::path(dir) / "arena-pictures.png";
    // The one thing asserted is that the file was written; the pictures themselves are left to be
    // judged by eye.
    ASSERT_TRUE(render::write_png(out.string(), sheet_w, sheet_h, sheet).has_value());
}

}  // namespace
}  // namespace dunavrel_client::arena_picture
