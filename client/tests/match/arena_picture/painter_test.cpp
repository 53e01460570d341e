// The arena picture painter: the pictured match and its window, the depth order, what the
// miners wear, and the nine built-in pictures, pinned and told apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/src/match/arena_picture/painter.hpp"
#include "client/src/match/arena_picture/worker.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_client::arena_picture {
namespace {

namespace core = dunavrel_core;

// The defaults make four miners under lighting 2. The goldens below are painted from them, so
// changing a default changes each hash. The cosmetic is left alone, which leaves the first miner
// undressed.
ArenaPictureKey arena_key(core::ArenaIndex arena, uint8_t humans = 2, uint8_t bots = 2) {
    ArenaPictureKey key;
    key.map.builtin = arena;
    key.lighting = 2;
    key.humans = humans;
    key.bots = bots;
    return key;
}

// The three humans asked for here do not reach the match: the random map's game has no players.
ArenaPictureKey random_key() {
    ArenaPictureKey key;
    key.map.tag = core::MapChoiceTag::Random;
    key.humans = 3;
    return key;
}

TEST(PictureMatch, TheRandomMapIsAQuestionMarkOfCrates) {
    const core::GameState game = picture_match(random_key(), nullptr);
    ASSERT_EQ(game.width, 15);
    ASSERT_EQ(game.height, 13);
    EXPECT_TRUE(game.players.empty());
    // Top to bottom: the arc in rows 3 to 5, the stem at (8, 6) and (7, 7), a gap in row 8 and the
    // dot at (7, 9), nine cells in all.
    const std::set<std::pair<int32_t, int32_t>> glyph = {{6, 3}, {7, 3}, {8, 3}, {5, 4}, {9, 4},
                                                         {9, 5}, {8, 6}, {7, 7}, {7, 9}};
    // The loops leave out the border, whose cells are walls and match neither value below.
    // Comparing the raw bits catches a change in any part of a cell, not just in its kind.
    for (int32_t r = 1; r < game.height - 1; ++r)
        for (int32_t c = 1; c < game.width - 1; ++c) {
            SCOPED_TRACE(::testing::Message() << c << ", " << r);
            EXPECT_EQ(game.cell_at(c, r).bits, glyph.contains({c, r}) ? 0x00010205u : 3u);
        }
    EXPECT_EQ(game.cell_at(0, 0).kind(), core::CELL_WALL);
    // The crates glow and the arena lies in the dark.
    const PicturePlan plan = plan_arena_picture(random_key(), nullptr);
    // One light for each of the nine cells of the glyph.
    EXPECT_EQ(plan.lights.size(), 9u);
    for (const PictureLight& l : plan.lights) {
        EXPECT_EQ(l.radius, 24.0f);
        EXPECT_EQ(l.intensity, 0.9f);
    }
    EXPECT_FLOAT_EQ(plan.preset.ambient.r, 0.45f);
}

TEST(PictureMatch, PlayersAndBotsFromTheKey) {
    const struct {
        uint8_t humans, bots;
        size_t players, bot_count;
    } cases[] = {{2, 2, 4, 2}, {0, 0, 1, 0}, {1, 0, 1, 0}, {0, 3, 3, 3}};
    // With 0 + 0 the match still gets one player, who is no bot; with 0 + 3 the bots are enough
    // and nobody is added.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int{c.humans} << " + " << int{c.bots});
        const core::GameState game =
            picture_match(arena_key(core::ArenaIndex::Paiol, c.humans, c.bots), nullptr);
        EXPECT_EQ(game.players.size(), c.players);
        EXPECT_EQ(game.bot_count, c.bot_count);
    }
}

TEST(PictureMatch, OddKeysStillMakeAMatch) {
    // Each call changes a key of its own, so one odd field cannot leak into the next case.
    const auto with = [](auto change) {
        ArenaPictureKey k = arena_key(core::ArenaIndex::Ramal);
        change(k);
        return k;
    };
    const struct {
        const char* what;
        ArenaPictureKey key;
    } cases[] = {
        {"the campaign's mode", with([](ArenaPictureKey& k) { k.mode = 5; })},
        {"a mode past the table", with([](ArenaPictureKey& k) { k.mode = 200; })},
        {"a royale of team size 0", with([](ArenaPictureKey& k) {
             k.mode = 4;
             k.team_size = 0;
         })},
        {"counts that wrap", with([](ArenaPictureKey& k) {
             // 255 + 255 = 510 does not fit the key's eight-bit counts and would wrap to 254
             // there.
             k.humans = 255;
             k.bots = 255;
         })},
        {"an arena past the nine",
         with([](ArenaPictureKey& k) { k.map.builtin = static_cast<core::ArenaIndex>(40); })},
        {"a custom map nobody knows", with([](ArenaPictureKey& k) {
             k.map.tag = core::MapChoiceTag::Custom;
             k.map.custom.bytes.fill(0xEE);
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The test asks only for a usable plan, with something to draw and an arena that has a
        // width; which fallback was chosen is left open.
        const PicturePlan plan = plan_arena_picture(c.key, nullptr);
        EXPECT_FALSE(plan.stamps.empty());
        EXPECT_GT(plan.arena_w, 0.0f);
    }
}

// Only the size and the mode state are set, with no cells or players; holding a BattleRoyaleState
// is what makes the game a royale here.
core::GameState sized(int32_t w, int32_t h, bool royale) {
    core::GameState game;
    game.width = w;
    game.height = h;
    if (royale) game.mode_state = core::BattleRoyaleState{};
    return game;
}

// A cell is 256 units wide and 128 is its middle, so column 3 gives x = 896.
core::PlayerState at_cell(int32_t c, int32_t r) {
    core::PlayerState p;
    p.x = c * 256 + 128;
    p.y = r * 256 + 128;
    return p;
}

TEST(PictureWindow, CentredArenasAndTheRoyaleFirstPlayer) {
    // The window is 17 x 15 cells and starts at half the difference: 15 columns give (15 - 17) / 2
    // = -1, 21 give 2, and 31 x 31 gives (7, 8). A negative start is margin outside the arena.
    const struct {
        const char* what;
        core::GameState game;
        Window window;
    } cases[] = {
        {"15 x 13: a cell of margin", sized(15, 13, false), {-1, -1}},
        {"21 x 13: columns 2 to 18", sized(21, 13, false), {2, -1}},
        {"13 x 11", sized(13, 11, false), {-2, -2}},
        {"royale, nobody: around the centre", sized(31, 31, true), {7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(picture_window(c.game), c.window);
    }
    const struct {
        int32_t col, row;
        Window window;
    } royale[] = {{3, 3, {-1, -1}}, {30, 30, {15, 17}}, {15, 15, {7, 8}}, {7, 6, {-1, -1}}};
    // The first player's cell goes in the middle, 8 columns and 7 rows from the start, and the
    // window stops one cell outside the arena. Cell (3, 3) would give (-5, -4) and is held at (-1,
    // -1); (30, 30) would give (22, 23) and is held at (15, 17); (7, 6) meets the limit exactly.
    for (const auto& c : royale) {
        SCOPED_TRACE(::testing::Message() << c.col << ", " << c.row);
        core::GameState game = sized(31, 31, true);
        // The second player stands in a corner and must not pull the window from the first.
        game.players = {at_cell(c.col, c.row), at_cell(1, 1)};
        EXPECT_EQ(picture_window(game), c.window);
    }
}

TEST(SortDepth, RowsThenLayersKeepingTheListOrder) {
    // The sprite number serves as a name tag, to read the order back after the sort.
    const auto entry = [](int32_t y, uint8_t layer, uint64_t sprite) {
        DepthEntry e{y, layer, {}};
        e.stamp.sprite = sprite;
        return e;
    };
    // A miner standing on the bottom edge of a row is drawn after that row's tiles.
    std::vector<DepthEntry> list = {entry(32, 1, 100), entry(32, 0, 1), entry(16, 3, 2),
                                    entry(32, 0, 3),   entry(16, 2, 4), entry(48, 0, 5)};
    // Row 16 comes first, layer 2 before 3, giving 4, 2. In row 32 sprites 1 and 3 tie on layer 0
    // and keep their list order, so the sort must be stable; 100 follows on layer 1, and 5 ends
    // the list in row 48.
    sort_depth(list);
    std::vector<uint64_t> order;
    for (const DepthEntry& e : list) order.push_back(e.stamp.sprite);
    EXPECT_EQ(order, (std::vector<uint64_t>{4, 2, 1, 3, 100, 5}));
}

size_t count_of(const PicturePlan& plan, uint64_t sprite) {
    return static_cast<size_t>(std::ranges::count_if(
        plan.stamps, [&](const SpriteStamp& s) { return s.sprite == sprite; }));
}

// The outfits of the miners drawn in their races' layers, facing down.
size_t outfits_of(const PicturePlan& plan) {
    size_t n = 0;
    for (size_t race = 0; race < inputs::RACES; ++race)
        n += count_of(plan, inputs::RACE_OUTFITS[race][0]);
    return n;
}

TEST(PlanArenaPicture, OnlyTheFirstMinerIsDressed) {
    ArenaPictureKey key = arena_key(core::ArenaIndex::Galeria);
    const PicturePlan undressed = plan_arena_picture(key, nullptr);
    EXPECT_EQ(count_of(undressed, inputs::RING), 0u);
    EXPECT_EQ(outfits_of(undressed), 4u);
    const struct {
        // Cosmetics up to 60 appear here with a sheet of the same number, but 94 goes to 61 and
        // 105 to 67, so no fixed offset fits. 61 and 106 fall back to sheet 0.
        uint64_t cosmetic, sheet;
    } cases[] = {{0, 0}, {7, 7}, {60, 60}, {61, 0}, {94, 61}, {105, 67}, {106, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cosmetic);
        // The same key is reused; only the cosmetic changes between cases.
        key.cosmetic = c.cosmetic;
        const PicturePlan plan = plan_arena_picture(key, nullptr);
        EXPECT_EQ(count_of(plan, inputs::RING), 1u);
        // The first miner faces down (frame 0) in the skin's sheet; the others keep their races'
        // layers in their colours.
        const uint64_t body = inputs::SKIN_SHEETS + inputs::SHEET_FRAMES * c.sheet;
        EXPECT_EQ(count_of(plan, body), 1u);
        // Four outfits when undressed, less the first miner's.
        EXPECT_EQ(outfits_of(plan), 3u);
    }
}

TEST(PlanArenaPicture, ThePropsCastTheirShoresOnlyInThePropppedMine) {
    const PicturePlan shored = plan_arena_picture(arena_key(core::ArenaIndex::Escorada), nullptr);
    const PicturePlan plain = plan_arena_picture(arena_key(core::ArenaIndex::Paiol), nullptr);
    EXPECT_GT(count_of(shored, inputs::SUPPORT), 0u);
    // The supports come in pairs, so an odd count means that half of a shore is lost.
    EXPECT_EQ(count_of(shored, inputs::SUPPORT) % 2, 0u);
    EXPECT_EQ(count_of(plain, inputs::SUPPORT), 0u);
}

// The pages the pictures need, decoded once for the whole suite.
struct Art {
    PageCache pages{assets::PAGE_COUNT};
    render::Image cave = *decode_cave_texture();
};
Art& art() {
    // Built on the first call and kept to the end of the run, so the tests share one page cache
    // and its peak.
    static Art shared;
    return shared;
}

render::Image paint(const ArenaPictureKey& key) {
    return paint_arena_picture(art().pages, page_image(art().cave), key);
}

// The xor comes before the multiplication, which is what sets FNV-1a apart from FNV-1. The product
// wraps modulo 2^64, as unsigned arithmetic does.
uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
    return h;
}

// The pictures come out in ArenaIndex order, the order GOLDEN relies on. Each call paints them all
// again.
std::vector<render::Image> builtin_pictures() {
    std::vector<render::Image> out;
    for (uint8_t i = 0; i < core::ARENA_COUNT; ++i)
        out.push_back(paint(arena_key(static_cast<core::ArenaIndex>(i))));
    return out;
}

TEST(PaintArenaPicture, BuiltInArenasMatchTheirGoldens) {
    // FNV-1a of the pixels, four miners under the high effects.
    constexpr std::array<uint64_t, core::ARENA_COUNT> GOLDEN = {
        0xa1a04cfce032ca40ull, 0xeb800949189b7824ull, 0x90e093bc4c8d6463ull,
        0xdb3435d8ff204f24ull, 0x77befa34cfee07c3ull, 0x8b9cf96a43e91956ull,
        0xd597521048c089f4ull, 0x028a0b44a5fe52ccull, 0x370335807b973679ull,
    };
    const std::vector<render::Image> pictures = builtin_pictures();
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(core::arena_name(static_cast<core::ArenaIndex>(i)));
        ASSERT_EQ(pictures[i].width, PICTURE_WIDTH);
        ASSERT_EQ(pictures[i].height, PICTURE_HEIGHT);
        // Alpha is each fourth byte, starting at 3, and must be opaque.
        for (size_t p = 3; p < pictures[i].data.size(); p += 4) ASSERT_EQ(pictures[i].data[p], 255);
        // One changed byte in the art, the layout or the blending changes the hash. A failure
        // prints the new one in hex, ready to compare with the table.
        EXPECT_EQ(fnv1a(pictures[i].data), GOLDEN[i]) << std::hex << fnv1a(pictures[i].data);
    }
}

TEST(PaintArenaPicture, BuiltInArenasDifferPairwise) {
    const std::vector<render::Image> pictures = builtin_pictures();
    const size_t pixels = size_t{PICTURE_WIDTH} * PICTURE_HEIGHT;
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            // Counts pixels where red, green or blue differs; the range ends before alpha, which
            // is 255 throughout.
            size_t differ = 0;
            for (size_t p = 0; p < pixels; ++p)
                if (!std::equal(&pictures[a].data[p * 4], &pictures[a].data[p * 4 + 3],
                                &pictures[b].data[p * 4]))
                    ++differ;
            // At least a fifth of the pixels must differ. Multiplying by 5 avoids the rounding of
            // a division.
            EXPECT_GE(differ * 5, pixels) << a << " and " << b << ": " << differ;
        }
}

TEST(PaintArenaPicture, EveryFieldOfTheKeyShows) {
    // Team size is tested on a royale of eight, where it decides who belongs together; the other
    // fields start from a small match of 1 + 1.
    ArenaPictureKey royale;
    royale.mode = static_cast<uint8_t>(core::Mode::BattleRoyale);
    royale.humans = 1;
    royale.bots = 7;
    royale.team_size = 1;
    royale.lighting = 1;
    const ArenaPictureKey base = arena_key(core::ArenaIndex::Cristal, 1, 1);
    const auto with = [](ArenaPictureKey k, auto change) {
        change(k);
        return k;
    };
    const struct {
        const char* what;
        ArenaPictureKey a, b;
    } cases[] = {
        {"lighting", base, with(base, [](ArenaPictureKey& k) { k.lighting = 0; })},
        {"cosmetic", base, with(base, [](ArenaPictureKey& k) { k.cosmetic = 12; })},
        {"humans", base, with(base, [](ArenaPictureKey& k) { k.humans = 3; })},
        {"bots", base, with(base, [](ArenaPictureKey& k) { k.bots = 2; })},
        {"team size", royale, with(royale, [](ArenaPictureKey& k) { k.team_size = 2; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys must compare unequal as well as paint differently, so a field left out of the
        // comparison fails here even when it shows in the picture.
        EXPECT_NE(c.a, c.b);
        EXPECT_NE(paint(c.a).data, paint(c.b).data);
    }
    // The painter holds only the pages the pictures use.
    EXPECT_LE(art().pages.peak(), 8u);
}

}  // namespace
}  // namespace dunavrel_client::arena_picture
