// The campaign world map's pictures: each region's rock walls, floors, lamp and level markers in
// its own look (powder store, crystal, crusher, timbering, branch line, cages, thermal, flooded,
// heart), the old mine's markers, start flag and lamp, the bosses' gates, the depth signs, the rail
// switches, the rails over themed floors, the requirement badges and the cursor.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

// First index of each group. The groups from REGION_BLOCKS to REQUIREMENTS follow one another
// without gaps, and paint_map uses the next group's start as the end of the one before: 3841 plus
// 9 blocks of 16 is 3985, then ten bosses of two frames reach 4005. Adding a picture to one group
// therefore moves all those behind it.
constexpr uint32_t CURSOR = 2696, NODE_MARKERS = 2723, REGION_BLOCKS = 3841, BOSS_MARKERS = 3985,
                   SIGNS = 4005, JUNCTIONS = 4007, OVERLAYS = 4009, REQUIREMENTS = 4015,
                   MINE_LAMP = 10618;
// Each region owns 16 consecutive indices, split by paint_map into slots: 0 to 3 walls, 4 and 5
// floors, 6 and 7 lamp frames, 8 to 11 loose rock, 12 to 15 level markers.
constexpr uint32_t BLOCK = 16, REGION_COUNT = 9;

// A region's look: its rock from dark to light, its two floor tones and its two accents.
struct RegionArt {
    // Read by map_family only, where it ends the family name of the region's tiles.
    const char* name;
    Rgba rock0, rock1, rock2;
    Rgba floor0, floor1;
    // What the accents colour depends on the region: wall_decor and floor_texture pick them case
    // by case. In shaft_marker the first one marks the lintel and the second tints the frame.
    Rgba accent, accent2;
    // Colours the lantern's glass, the light inside an open shaft and the symbol on a beaten
    // badge.
    Rgba lamp;
};

// The position in this table is the region number that wall_decor, floor_texture and region_symbol
// switch on, and that paint_map gets by dividing the index. Reordering the entries without those
// switches would put one region's decoration in another's colours. The last entry lies outside the
// numbered regions.
constexpr std::array<RegionArt, REGION_COUNT + 1> ARTS = {{
    {"paiol",
     {0x4e, 0x42, 0x3c, 255},
     {0x6e, 0x5c, 0x50, 255},
     {0x94, 0x80, 0x6c, 255},
     {0x6e, 0x5a, 0x44, 255},
     {0x84, 0x70, 0x4f, 255},
     pal::RED,
     pal::WOOD1,
     {0xff, 0xab, 0x45, 255}},
    {"cristal",
     {0x3a, 0x3c, 0x5a, 255},
     {0x52, 0x58, 0x80, 255},
     {0x76, 0x7e, 0xa8, 255},
     {0x46, 0x4a, 0x64, 255},
     {0x56, 0x5c, 0x78, 255},
     pal::CYAN,
     pal::VIOLET,
     {0x59, 0xc7, 0xf0, 255}},
    {"britagem",
     {0x50, 0x52, 0x56, 255},
     {0x70, 0x72, 0x76, 255},
     {0x98, 0x9a, 0x9e, 255},
     {0x66, 0x66, 0x62, 255},
     {0x7a, 0x7a, 0x74, 255},
     pal::GOLD0,
     pal::IRON,
     {0xff, 0xbf, 0x3d, 255}},
    {"escorada",
     {0x4a, 0x40, 0x38, 255},
     {0x66, 0x58, 0x4a, 255},
     {0x88, 0x76, 0x62, 255},
     {0x7a, 0x58, 0x38, 255},
     {0x8e, 0x6a, 0x44, 255},
     pal::WOOD1,
     pal::WOOD2,
     {0xff, 0xb5, 0x59, 255}},
    {"ramal",
     {0x40, 0x46, 0x42, 255},
     {0x58, 0x62, 0x5c, 255},
     {0x7c, 0x88, 0x80, 255},
     {0x48, 0x44, 0x44, 255},
     {0x58, 0x52, 0x52, 255},
     {0xff, 0x50, 0x45, 255},
     pal::IRON,
     {0xff, 0x4f, 0x45, 255}},
    {"gaiolas",
     {0x44, 0x4c, 0x5a, 255},
     {0x5e, 0x68, 0x7c, 255},
     {0x88, 0x92, 0xa8, 255},
     {0x58, 0x5e, 0x68, 255},
     {0x6c, 0x72, 0x7e, 255},
     {0x90, 0x98, 0xa8, 255},
     pal::RUST,
     {0xbf, 0xe0, 0xff, 255}},
    {"termal",
     {0x52, 0x34, 0x30, 255},
     {0x74, 0x46, 0x3c, 255},
     {0x98, 0x62, 0x4e, 255},
     {0x48, 0x32, 0x2e, 255},
     {0x5a, 0x3e, 0x36, 255},
     pal::FIRE0,
     pal::FIRE1,
     {0xff, 0x78, 0x29, 255}},
    {"alagada",
     {0x34, 0x50, 0x4e, 255},
     {0x48, 0x6c, 0x68, 255},
     {0x6a, 0x90, 0x88, 255},
     {0x38, 0x66, 0x74, 255},
     {0x48, 0x7a, 0x88, 255},
     {0x9a, 0xe8, 0xd8, 255},
     {0x5a, 0x8a, 0x3a, 255},
     {0x6e, 0xff, 0xb5, 255}},
    {"coracao",
     {0x52, 0x2a, 0x36, 255},
     {0x74, 0x3a, 0x48, 255},
     {0x96, 0x50, 0x60, 255},
     {0x58, 0x36, 0x3c, 255},
     {0x6a, 0x42, 0x4a, 255},
     pal::GOLD1,
     {0xd8, 0x40, 0x58, 255},
     {0xff, 0xdb, 0x59, 255}},
    // The old mine above the regions.
    {"",
     pal::STONE0,
     pal::STONE1,
     pal::STONE2,
     pal::STONE1,
     pal::STONE2,
     pal::WOOD1,
     pal::IRON,
     {0xff, 0xb8, 0x61, 255}},
}};
// Entry 9, which the block arithmetic can't reach: the last tile index, 3984, gives 143 / 16 = 8.
const RegionArt& OLD_MINE = ARTS[REGION_COUNT];

// Callers pass the picture's index as seed and, in walls and floors, a small fixed number as `b`,
// a different one for each use, so that for example the x and y of a glint don't come from the
// same hash.
uint32_t rnd(uint32_t seed, int a, int b) {
    return hash3(seed, static_cast<uint32_t>(a), static_cast<uint32_t>(b));
}

// Copies `src` into `c` at the largest scale that fits, centred and standing on the bottom, or
// stretched over the whole canvas (pictures drawn once at the density of one page and shown on
// another).
void blit_scaled(Canvas& c, const Canvas& src, bool fill = false) {
    const int w = c.width(), h = c.height(), sw = src.width(), sh = src.height();
    int dw = w, dh = h;
    if (!fill) {
        // Compares the two proportions by cross-multiplying, which avoids fractions. A 64 by 68
        // source on a 64 by 96 canvas is limited by width and keeps 68 rows; on a 64 by 64 canvas
        // it is limited by height and becomes 64 * 64 / 68 = 60 wide.
        if (w * sh <= h * sw)
            dh = sh * w / sw;
        else
            dw = sw * h / sh;
    }
    // Spare columns are shared between both sides and spare rows all go on top: the 60 wide
    // picture starts at column 2, and the 68 rows on a 96 high canvas start at row 28.
    const int x0 = (w - dw) / 2, y0 = h - dh;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            // Takes the nearest source pixel without blending. As x stays below dw, x * sw / dw
            // stays below sw, so the read is always inside the source.
            const Rgba p = src.get(x * sw / dw, y * sh / dh);
            // Empty source pixels are skipped, which keeps whatever the canvas already holds
            // there.
            if (p.a > 0) c.set(x0 + x, y0 + y, p);
        }
}

// ---- Walls, floors and lamps -------------------------------------------------------------------

void rock_speckle(Canvas& c, const RegionArt& a, int x0, int y0, int w, int h, uint32_t seed) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // Speckles land only on rock that is already painted. Without this test they would
            // fill the gaps above a wall's ragged edge.
            if (c.get(x, y).a == 0) continue;
            // Dividing by 3 gives all pixels of a 3 by 3 cell the same number, so the specks are
            // small squares. About one cell in eleven turns light and one in eleven dark.
            const uint32_t r = rnd(seed, x / 3, y / 3) % 11;
            if (r == 0) c.set(x, y, a.rock2);
            if (r == 1) c.set(x, y, a.rock0);
        }
}

void wall_decor(Canvas& c, const RegionArt& a, uint32_t region, uint32_t variant, int top,
                int face) {
    const int w = c.width();
    // Variant 0 is the bare wall, 2 is the same crack for all regions, and 1 and 3 are the
    // region's own two decorations, told apart by `first`. The coordinates across are fixed for a
    // tile 64 wide, those down hang from `top` and `face`.
    if (variant == 0) return;
    if (variant == 2) {  // a crack and fallen stones, in every region's rock
        c.line(20, top + 10, 28, top + 24, a.rock0);
        c.line(28, top + 24, 24, top + 34, a.rock0);
        c.line(28, top + 24, 40, top + 30, a.rock0);
        c.ellipse(14, face + 10, 5, 3, a.rock2);
        c.ellipse(48, face + 12, 4, 3, a.rock1);
        return;
    }
    const bool first = variant == 1;
    switch (region) {
        case 0:  // a powder keg before the wall, or a red warning board
            if (first) {
                c.rect(22, face - 14, 20, 26, a.accent2);
                c.rect(22, face - 10, 20, 3, pal::IRON);
                c.rect(22, face + 4, 20, 3, pal::IRON);
                c.rect(30, face - 18, 4, 5, pal::OUTLINE);
            } else {
                c.rect(14, top + 14, 36, 18, pal::TEXT);
                // Five stripes of 4 with gaps of 4, at 14, 22, 30, 38 and 46; the last ends on the
                // board's right edge at 49.
                for (int x = 14; x < 50; x += 8) c.rect(x, top + 14, 4, 18, a.accent);
            }
            break;
        case 1:  // crystals out of the rock
            draw_crystal(c, 24, face + 6, 30, first ? a.accent : a.accent2);
            draw_crystal(c, 42, face + 4, first ? 18 : 24, first ? a.accent2 : a.accent);
            break;
        case 2:  // a riveted plate, or the crusher's hazard stripes
            if (first) {
                c.rect(12, top + 12, 40, 30, a.accent2);
                for (const int x : {16, 46})
                    for (const int y : {top + 16, top + 36}) c.rect(x, y, 3, 3, pal::STONE3);
            } else {
                for (int x = 0; x < w; x += 10)
                    c.triangle(x, face, x + 10, face, x + 5, face + 14, a.accent);
            }
            break;
        case 3:  // a timber prop under a beam, or a cross brace
            c.rect(6, top + 2, 52, 8, a.accent);
            c.rect(6, top + 2, 52, 2, a.accent2);
            if (first) {
                // The height is written as the end row minus the start row. On a 96 high canvas
                // top is 16 and face 80, so the props run from row 26 for 70 rows and stand on the
                // last one, 95.
                c.rect(10, top + 10, 7, face + 16 - top - 10, a.accent);
                c.rect(47, top + 10, 7, face + 16 - top - 10, a.accent);
            } else {
                c.line(12, top + 12, 52, face + 12, a.accent2);
                c.line(52, top + 12, 12, face + 12, a.accent2);
                // A second line one pixel to the right thickens this diagonal, so it reads as the
                // nearer of the two braces.
                c.line(13, top + 12, 53, face + 12, a.accent);
            }
            break;
        case 4:  // a signal lamp on its post, or rails leant on the rock
            if (first) {
                c.rect(30, top + 12, 4, face + 14 - top - 12, a.accent2);
                c.ellipse(32, top + 12, 7, 7, pal::OUTLINE);
                c.ellipse(32, top + 12, 5, 5, a.accent);
                c.ellipse(31, top + 11, 2, 2, pal::FIRE2);
            } else {
                c.line(14, face + 14, 30, top + 6, a.accent2);
                c.line(18, face + 14, 34, top + 6, a.accent2);
                c.line(40, face + 14, 50, top + 10, pal::WOOD1);
            }
            break;
        case 5:  // cage bars, or a hanging chain
            if (first) {
                c.rect(10, top + 8, 44, 3, a.accent);
                for (int x = 12; x < 54; x += 8)
                    c.rect(x, top + 8, 3, face + 14 - top - 8, a.accent);
            } else {
                for (int y = top; y < face + 10; y += 6) {
                    c.ellipse(32, y, 3, 3, a.accent2);
                    // The link's hole is a dot in the colour of the rock's top, not a real
                    // opening.
                    c.ellipse(32, y, 1, 1, a.rock1);
                }
            }
            break;
        case 6:  // a glowing seam, or a steam vent
            if (first) {
                c.line(10, top + 10, 26, top + 30, a.accent);
                c.line(26, top + 30, 22, face + 12, a.accent);
                c.line(26, top + 30, 46, top + 40, a.accent2);
                c.line(27, top + 30, 47, top + 40, a.accent);
            } else {
                c.ellipse(32, face + 6, 9, 4, pal::OUTLINE);
                c.ellipse_blend(32, face - 6, 9, 8, Rgba{0xe8, 0xe4, 0xe0, 150});
                // The upper puff is smaller and fainter than the one under it, so the steam seems
                // to thin out as it rises.
                c.ellipse_blend(36, face - 18, 7, 6, Rgba{0xe8, 0xe4, 0xe0, 110});
            }
            break;
        case 7:  // water running down with moss, or a puddle at the foot
            if (first) {
                for (const int x : {18, 30, 44})
                    c.rect(x, top + 6, 2, face + 12 - top - 6, a.accent);
                c.rect(8, top, 48, 5, a.accent2);
            } else {
                c.ellipse(32, face + 12, 16, 3, a.floor1);
                c.ellipse(28, face + 11, 6, 1, a.accent);
            }
            break;
        case 8:  // veins of gold, or a root that beats like a heart
            if (first) {
                c.line(6, top + 20, 30, top + 28, a.accent);
                c.line(30, top + 28, 58, top + 16, a.accent);
                c.line(30, top + 28, 36, face + 10, a.accent);
            } else {
                c.ellipse(26, top + 30, 8, 8, a.accent2);
                c.ellipse(38, top + 30, 8, 8, a.accent2);
                c.triangle(18, top + 32, 46, top + 32, 32, top + 48, a.accent2);
                c.ellipse(24, top + 27, 3, 3, pal::GOLD1);
            }
            break;
        default:
            break;
    }
}

void wall(Canvas& c, const RegionArt& a, uint32_t region, uint32_t variant, uint32_t seed) {
    const int w = c.width(), h = c.height();
    // Measured from the bottom, so a taller canvas only leaves more empty rows above. The lowest
    // 16 rows are the face and the 64 above them the rock's top: at a height of 96, top is 16 and
    // face is 80.
    const int face = h - 16, top = h - 80;
    // The rock's top, its upper edge ragged, then the face toward the tunnel below.
    for (int x = 0; x < w; ++x) {
        // One value from 0 to 4 for every 6 columns, so the upper edge goes in steps and not pixel
        // by pixel.
        const int lip = static_cast<int>(rnd(seed, x / 6, 1) % 5);
        c.rect(x, top + lip, 1, face - top - lip, a.rock1);
    }
    c.rect(0, face, w, h - face, a.rock0);
    // Each line falls by one row across the tile. The three start 4, 9 and 14 rows below the
    // face's edge, so the last one ends exactly on the bottom row.
    for (int y = face + 4; y < h; y += 5) c.line(0, y, w - 1, y + 1, shade(a.rock0, 13));
    // Needs the columns above to be filled, since it reads their alpha, and comes before the light
    // edge and the decoration so that no speck breaks them.
    rock_speckle(c, a, 0, top, w, face - top, seed);
    c.rect(0, face, w, 1, a.rock2);
    wall_decor(c, a, region, variant, top, face);
    // Last, after the decoration, because a keg or a prop belongs to the same silhouette as the
    // rock.
    c.outline();
}

void floor_texture(Canvas& c, const RegionArt& a, uint32_t region, uint32_t variant, int y0,
                   uint32_t seed) {
    const int w = c.width();
    switch (region) {
        case 0:  // packed earth with a board across
            c.rect(0, y0 + 40, w, 8, pal::WOOD1);
            c.rect(0, y0 + 40, w, 1, pal::WOOD2);
            break;
        case 1:  // slate slabs with glints
            c.line(0, y0 + 30, w - 1, y0 + 26, a.floor1);
            c.line(30, y0, 26, y0 + 63, a.floor1);
            // The remainder of 60 plus a glint's 2 pixels stays within the 64 of the tile. The
            // cinders below do the same with 62, which lets them touch the last row and column.
            for (int k = 0; k < 4; ++k)
                c.rect(static_cast<int>(rnd(seed, k, 3) % 60),
                       y0 + static_cast<int>(rnd(seed, k, 4) % 60), 2, 2, a.accent);
            break;
        case 2:  // gravel
            for (int k = 0; k < 40; ++k)
                c.ellipse(static_cast<int>(rnd(seed, k, 5) % 64),
                          y0 + static_cast<int>(rnd(seed, k, 6) % 64), 1, 1,
                          k % 2 ? a.rock2 : a.rock0);
            break;
        case 3:  // planks
            for (int y = y0; y < y0 + 64; y += 16) {
                c.rect(0, y, w, 1, pal::WOOD0);
                // The row's y goes into the hash, so the joints of neighbouring planks fall in
                // different places, between columns 8 and 47. A joint is 15 high because the seam
                // takes the first row of the 16.
                c.rect(static_cast<int>(rnd(seed, y, 7) % 40) + 8, y + 1, 1, 15, pal::WOOD0);
            }
            break;
        case 4:  // cinders
            // Of the 30 cinders, those with k divisible by 3 are light, ten in all, and the rest
            // are a shade of the floor.
            for (int k = 0; k < 30; ++k)
                c.rect(static_cast<int>(rnd(seed, k, 8) % 62),
                       y0 + static_cast<int>(rnd(seed, k, 9) % 62), 2, 2,
                       k % 3 ? shade(a.floor0, 11) : a.rock2);
            break;
        case 5:  // iron grating
            // Bars 2 wide every 8 pixels, in both directions, leave openings of 6 by 6.
            for (int x = 0; x < w; x += 8) c.rect(x, y0, 2, 64, shade(a.floor0, 11));
            for (int y = y0; y < y0 + 64; y += 8) c.rect(0, y, w, 2, shade(a.floor0, 11));
            break;
        case 6:  // basalt with hot seams
            c.line(4, y0 + 12, 30, y0 + 34, a.accent);
            c.line(30, y0 + 34, 60, y0 + 28, a.accent);
            c.line(30, y0 + 34, 36, y0 + 62, shade(a.accent, 12));
            break;
        case 7:  // shallow water with ripples
            c.ellipse(20, y0 + 20, 10, 3, a.floor1);
            // The floor's own colour inside the lighter ellipse leaves just a ring, which makes
            // the ripple.
            c.ellipse(20, y0 + 20, 7, 1, a.floor0);
            c.ellipse(44, y0 + 46, 12, 3, a.floor1);
            c.ellipse(44, y0 + 46, 9, 1, a.floor0);
            c.rect(10, y0 + 8, 6, 1, a.accent);
            break;
        case 8:  // veined stone
            c.line(0, y0 + 50, 26, y0 + 34, a.accent);
            c.line(26, y0 + 34, 63, y0 + 40, shade(a.accent, 12));
            break;
        default:
            break;
    }
    if (variant == 1) {  // a scatter of stones, or a second seam
        c.ellipse(12, y0 + 54, 4, 3, a.rock2);
        c.ellipse(52, y0 + 12, 3, 2, a.rock2);
        c.ellipse(50, y0 + 56, 3, 2, a.rock0);
    }
}

void region_floor(Canvas& c, const RegionArt& a, uint32_t region, uint32_t variant, uint32_t seed) {
    // A floor fills only the lowest 64 rows. It gets no outline, unlike the walls, so neighbouring
    // tiles can meet without a dark border.
    const int y0 = c.height() - 64;
    c.rect(0, y0, c.width(), 64, a.floor0);
    // The grain goes over the plain fill and before the texture, so seams, planks and glints stay
    // clear of it.
    c.grain(seed, 4);
    floor_texture(c, a, region, variant, y0, seed);
}

// A lantern on an iron bracket; the second frame burns brighter.
void lamp(Canvas& c, const RegionArt& a, bool flare) {
    const int w = c.width(), h = c.height();
    const int cx = w / 2, base = h - 6;
    c.rect(cx - 14, base - 40, 28, 4, pal::IRON);
    c.rect(cx - 2, base - 38, 4, 8, pal::IRON);
    c.rect(cx - 9, base - 31, 18, 4, pal::OUTLINE);
    // From here the two frames differ in colour alone. Every shape keeps its place, so the lantern
    // doesn't jump when the frames alternate.
    c.rect(cx - 8, base - 27, 16, 22, shade(a.lamp, flare ? 16 : 13));
    c.rect(cx - 5, base - 24, 10, 16, flare ? pal::FIRE2 : mix(a.lamp, pal::FIRE2, 8));
    c.rect(cx - 2, base - 20, 4, 8, flare ? Rgba{255, 255, 240, 255} : pal::FIRE1);
    c.rect(cx - 10, base - 5, 20, 4, pal::IRON);
    // The uprights come after the glass because they overlap its outermost columns.
    for (const int x : {cx - 9, cx + 7}) c.rect(x, base - 27, 2, 22, pal::IRON);
    c.outline();
}

// The old mine's lamp: a tin miner's lantern hung by its bail from a timber peg driven into the
// rock, glass panes around the flame; the second frame burns brighter.
void mine_lamp(Canvas& c, bool flare) {
    const int w = c.width(), h = c.height();
    const int cx = w / 2, base = h - 8;
    c.rect(cx - 16, base - 44, 32, 6, pal::WOOD1);
    c.rect(cx - 16, base - 44, 32, 2, pal::WOOD2);
    c.rect(cx - 3, base - 46, 6, 10, pal::WOOD0);
    // Both halves of the bail meet at base - 38, a row still covered by the peg, so the lantern
    // appears to hang from it.
    c.line(cx - 6, base - 30, cx, base - 38, pal::IRON);
    c.line(cx + 6, base - 30, cx, base - 38, pal::IRON);
    c.rect(cx - 8, base - 31, 16, 3, pal::RUST);
    const Rgba glow = flare ? pal::FIRE2 : pal::FIRE1;
    c.rect(cx - 7, base - 28, 14, 19, mix(OLD_MINE.lamp, pal::OUTLINE, flare ? 2 : 5));
    c.rect(cx - 5, base - 26, 10, 15, mix(OLD_MINE.lamp, glow, 8));
    // The bright frame's flame is also a pixel taller each way, not just lighter.
    c.ellipse(cx, base - 17, 2, flare ? 5 : 4, flare ? Rgba{255, 250, 225, 255} : pal::FIRE2);
    // Bars 2 wide at cx - 8, cx - 1 and cx + 6 leave two panes of 5 columns. They are drawn after
    // the flame so that the middle one passes in front of it.
    for (const int x : {cx - 8, cx - 1, cx + 6}) c.rect(x, base - 28, 2, 19, pal::RUST);
    c.rect(cx - 9, base - 9, 18, 4, pal::RUST);
    c.rect(cx - 7, base - 5, 14, 2, pal::IRON);
    c.outline();
}

// ---- Markers ---------------------------------------------------------------------------------

enum class Mark : uint8_t { Closed, Open, Cleared, Branch };

// A shaft mouth in a timber frame, 64 x 68: boarded up, lit, lit under a gold flag, or arched
// with violet crystal.
void shaft_marker(Canvas& c, const RegionArt& a, Mark mark) {
    // Mark's order is part of the picture numbering: paint_map casts slots 12 to 15, and the first
    // four node markers, straight to Closed, Open, Cleared and Branch.
    const Rgba frame = mark == Mark::Branch ? pal::VIOLET : mix(pal::WOOD1, a.accent2, 6);
    c.ellipse(32, 62, 28, 5, with_alpha(pal::OUTLINE, 120));
    c.rect(10, 24, 44, 40, pal::OUTLINE);
    // Open and Cleared share the lit mouth; the flag on top is the only thing that tells them
    // apart.
    if (mark == Mark::Open || mark == Mark::Cleared) {
        c.rect(14, 28, 36, 36, shade(a.lamp, 9));
        c.ellipse(32, 56, 14, 9, shade(a.lamp, 13));
        c.ellipse(32, 58, 7, 5, pal::FIRE2);
    } else if (mark == Mark::Branch) {
        c.rect(14, 28, 36, 36, Rgba{0x4a, 0x2a, 0x66, 255});
        c.ellipse(32, 52, 12, 10, Rgba{0xb8, 0x8a, 0xff, 255});
    } else {
        c.rect(14, 28, 36, 36, pal::PANEL);
        c.line(14, 30, 49, 62, pal::WOOD1);
        // The same board one row lower, which makes it two pixels thick.
        c.line(14, 31, 49, 63, pal::WOOD1);
        c.line(49, 30, 14, 62, pal::WOOD1);
        c.line(49, 31, 14, 63, pal::WOOD1);
    }
    // The posts and the lintel follow the mouth, since they cover the edges of its fill, columns
    // 14 and 49, and the upper rows of its dark surround.
    c.rect(8, 22, 7, 42, frame);
    c.rect(49, 22, 7, 42, frame);
    c.rect(4, 16, 56, 8, frame);
    c.rect(4, 16, 56, 2, mark == Mark::Branch ? Rgba{0xea, 0xc8, 0xff, 255} : pal::WOOD2);
    c.rect(26, 18, 12, 4, a.accent);  // the region's colour on the lintel
    if (mark == Mark::Branch) {
        draw_crystal(c, 10, 22, 16, pal::VIOLET);
        draw_crystal(c, 54, 22, 14, Rgba{0xb8, 0x8a, 0xff, 255});
    }
    if (mark == Mark::Cleared) {
        // The pole covers rows 0 to 16 and so just enters the lintel, whose top row is 16.
        c.rect(31, 0, 3, 17, pal::IRON);
        c.triangle(34, 1, 50, 6, 34, 11, pal::GOLD0);
        c.line(34, 2, 46, 6, pal::GOLD1);
    }
    c.outline();
}

// The start: a post with a green pennant and a lantern, 64 x 68.
void start_flag(Canvas& c) {
    c.ellipse(32, 63, 16, 4, with_alpha(pal::OUTLINE, 120));
    c.rect(29, 6, 5, 58, pal::WOOD1);
    c.rect(29, 6, 2, 58, pal::WOOD2);
    c.triangle(34, 8, 60, 16, 34, 26, Rgba{0x4c, 0xc0, 0x5a, 255});
    c.line(34, 10, 54, 16, Rgba{0x9c, 0xf0, 0xa0, 255});
    // The bracket ends at column 28, against the post's left edge at 29, and the lantern hangs
    // from its other end.
    c.rect(20, 34, 9, 3, pal::IRON);
    c.rect(17, 37, 8, 12, pal::FIRE1);
    c.rect(19, 40, 4, 6, pal::FIRE2);
    c.outline();
}

// A cairn of stones under a small flag, 64 x 68.
void cairn(Canvas& c) {
    // Built from the bottom up, each stone overlapping the one below: the second reaches row 53
    // while the first begins at 50. The pole goes in last and ends within the top stone.
    c.ellipse(32, 58, 20, 8, pal::STONE1);
    c.ellipse(30, 46, 14, 7, pal::STONE2);
    c.ellipse(33, 36, 9, 5, pal::STONE3);
    c.rect(32, 12, 3, 22, pal::IRON);
    c.triangle(35, 12, 50, 17, 35, 22, pal::BORDER);
    c.outline();
}

void boss_emblem(Canvas& c, uint32_t boss, int cx, int cy, bool glow) {
    // `glow` changes only the spark, the engine's fire, the flame and the eye. The other emblems
    // are the same in both frames, and there the animation comes from the gate alone.
    const Rgba hot = glow ? pal::FIRE2 : pal::FIRE1;
    switch (boss) {
        case 0:  // estopim: a stick with its spark
            c.rect(cx - 4, cy - 8, 8, 18, pal::DYNAMITE);
            c.line(cx, cy - 8, cx + 4, cy - 13, pal::TEXT);
            c.ellipse(cx + 5, cy - 14, glow ? 4 : 3, glow ? 4 : 3, hot);
            break;
        case 1:  // drusa: a crystal cluster
            draw_crystal(c, cx, cy + 10, 22, pal::VIOLET);
            break;
        case 2:  // mandibula: two jaws
            c.ellipse(cx - 6, cy, 5, 10, pal::STONE3);
            c.ellipse(cx + 6, cy, 5, 10, pal::STONE3);
            c.rect(cx - 2, cy - 10, 4, 20, pal::OUTLINE);
            break;
        case 3:  // cupim-rei: a crowned head
            c.ellipse(cx, cy + 3, 9, 7, pal::WOOD2);
            // The points are drawn over the head, whose top lies at the same height as their
            // bases.
            c.triangle(cx - 8, cy - 4, cx - 4, cy - 12, cx, cy - 4, pal::GOLD0);
            c.triangle(cx - 2, cy - 4, cx + 2, cy - 13, cx + 6, cy - 4, pal::GOLD0);
            c.triangle(cx + 4, cy - 4, cx + 8, cy - 12, cx + 9, cy - 4, pal::GOLD0);
            break;
        case 4:  // maria-fumaca: an engine's face and chimney
            c.ellipse(cx, cy + 3, 10, 8, pal::STONE1);
            c.ellipse(cx, cy + 3, 5, 4, hot);
            c.rect(cx - 3, cy - 12, 6, 8, pal::STONE0);
            c.ellipse_blend(cx + 5, cy - 15, 5, 3, Rgba{230, 230, 230, 170});
            break;
        case 5:  // mao-do-poco: a reaching hand
            c.ellipse(cx, cy + 5, 8, 6, Rgba{0x9a, 0xa6, 0x8a, 255});
            for (int k = 0; k < 4; ++k)
                c.rect(cx - 8 + 4 * k, cy - 8 + (k == 0 || k == 3 ? 3 : 0), 3, 10,
                       Rgba{0x9a, 0xa6, 0x8a, 255});
            break;
        case 6:  // salamandra: a flame
            draw_flame_blob(c, cx, cy + 2, 8, 11, 6, glow ? 1 : 0);
            break;
        case 7:  // bagre: a whiskered fish
            c.ellipse(cx, cy, 11, 6, Rgba{0x6a, 0x8a, 0x9a, 255});
            c.triangle(cx + 9, cy, cx + 15, cy - 6, cx + 15, cy + 6, Rgba{0x6a, 0x8a, 0x9a, 255});
            c.line(cx - 10, cy + 2, cx - 16, cy + 8, pal::TEXT);
            c.line(cx - 10, cy + 3, cx - 14, cy + 10, pal::TEXT);
            c.rect(cx - 6, cy - 2, 2, 2, pal::OUTLINE);
            break;
        case 8:  // falso-coracao: a golden heart
            c.ellipse(cx - 5, cy - 3, 6, 6, pal::GOLD0);
            c.ellipse(cx + 5, cy - 3, 6, 6, pal::GOLD0);
            c.triangle(cx - 11, cy - 1, cx + 11, cy - 1, cx, cy + 11, pal::GOLD0);
            c.ellipse(cx - 6, cy - 5, 2, 2, pal::GOLD1);
            break;
        case 9:  // mae-kovarna: an eye in the dark
            c.ellipse(cx, cy, 12, 7, Rgba{0xe8, 0xd8, 0xc0, 255});
            c.ellipse(cx, cy, 5, 6, glow ? pal::RED : Rgba{0x8a, 0x20, 0x30, 255});
            c.ellipse(cx, cy, 2, 4, pal::OUTLINE);
            break;
        default:  // the drill
            c.triangle(cx - 7, cy - 8, cx + 7, cy - 8, cx, cy + 12, pal::STONE3);
            c.line(cx - 5, cy - 3, cx + 5, cy - 1, pal::STONE1);
            c.line(cx - 3, cy + 3, cx + 3, cy + 5, pal::STONE1);
            c.rect(cx - 8, cy - 12, 16, 4, pal::IRON);
            break;
    }
}

// A boss's gate, 64 wide: an iron frame around a red glow under the boss's emblem; the second
// frame glows hotter.
void boss_gate(Canvas& c, uint32_t boss, bool glow) {
    // All heights count up from here. The emblem's disc reaches base - 81, so a canvas needs at
    // least 83 rows to hold it; at 96 the emblem is centred on row 28.
    const int h = c.height(), base = h - 2;
    c.ellipse(32, base - 2, 30, 5, with_alpha(pal::OUTLINE, 130));
    c.rect(8, base - 44, 48, 44, pal::OUTLINE);
    c.rect(12, base - 40, 40, 40, glow ? Rgba{0xa0, 0x28, 0x20, 255} : Rgba{0x70, 0x1c, 0x1a, 255});
    c.ellipse(32, base - 6, 14, 9, glow ? pal::FIRE1 : pal::FIRE0);
    c.rect(6, base - 46, 8, 46, pal::IRON);
    c.rect(50, base - 46, 8, 46, pal::IRON);
    // The beam lies over the tops of the posts, and the disc that follows comes down to base - 51,
    // just over the beam's edge, so the emblem seems to rest on it.
    c.rect(2, base - 52, 60, 8, pal::RUST);
    for (const int x : {8, 30, 52}) c.rect(x, base - 50, 3, 3, pal::STONE3);
    c.ellipse(32, base - 66, 17, 15, pal::OUTLINE);
    c.ellipse(32, base - 66, 15, 13,
              glow ? Rgba{0x5a, 0x1e, 0x22, 255} : Rgba{0x3a, 0x16, 0x1c, 255});
    boss_emblem(c, boss, 32, base - 66, glow);
    c.outline();
}

// ---- Signs, switches, rails, badges and the cursor
// ------------------------------------------------

void sign(Canvas& c, bool lit) {
    const int h = c.height(), base = h - 2;
    c.rect(29, base - 40, 6, 40, pal::WOOD0);
    c.rect(29, base - 40, 2, 40, pal::WOOD1);
    c.rect(8, base - 38, 44, 14, lit ? pal::WOOD2 : pal::WOOD1);
    // The point starts at column 52, where the board ends, and has the same height, so the two
    // join into one arrow.
    c.triangle(52, base - 38, 60, base - 31, 52, base - 24, lit ? pal::WOOD2 : pal::WOOD1);
    for (const int x : {14, 22, 30, 38}) c.rect(x, base - 33, 5, 3, pal::WOOD0);  // lettering
    if (lit) {
        c.rect(30, base - 52, 5, 10, pal::IRON);
        c.rect(27, base - 50, 11, 8, pal::FIRE1);
        c.rect(30, base - 48, 5, 4, pal::FIRE2);
    }
    c.outline();
}

// A switch stand beside the rails, its lever thrown toward the branch.
void rail_switch(Canvas& c, bool right) {
    // Switches and rails are placed within the lowest 64 rows, the same square that region_floor
    // fills, so they line up with a floor under them.
    const int y0 = c.height() - 64;
    c.triangle(26, y0 + 26, 38, y0 + 26, 32, y0 + 40, pal::IRON);
    // The stand sits 6 pixels from the left or the right edge, as 46 plus its width of 12 leaves
    // 6. Its lever leans toward the middle in both cases, to column 20 or 44.
    const int bx = right ? 6 : 46, by = y0 + 44;
    c.rect(bx, by, 12, 10, pal::IRON);
    c.rect(bx, by, 12, 2, pal::RUST);
    c.line(bx + 6, by, bx + (right ? 14 : -2), by - 10, pal::STONE3);
    c.ellipse(bx + (right ? 14 : -2), by - 10, 2, 2, pal::RED);
    c.outline();
}

// Rails and sleepers over a themed floor: across, up and down, or a bend joining two sides.
void overlay_rails(Canvas& c, uint32_t shape) {
    const int y0 = c.height() - 64;
    const Rgba rail = Rgba{0x9a, 0x9e, 0xaa, 255};
    // Nothing but rails and sleepers is painted and no outline is added, so the themed floor stays
    // visible around them.
    if (shape <= 1) {
        for (int k = 4; k < 64; k += 12) {
            if (shape == 0)
                c.rect(k, y0 + 18, 6, 28, pal::WOOD1);
            else
                c.rect(18, y0 + k, 28, 6, pal::WOOD1);
        }
        // Rails 3 wide, on 22 to 24 and 40 to 42. The bends depend on these positions to meet the
        // straight pieces.
        for (const int r : {22, 40}) {
            if (shape == 0) {
                c.rect(0, y0 + r, 64, 3, rail);
                c.rect(0, y0 + r, 64, 1, pal::STONE3);
            } else {
                c.rect(r, y0, 3, 64, rail);
                c.rect(r, y0, 1, 64, pal::STONE3);
            }
        }
        return;
    }
    // Bends: 2 right + up, 3 left + up, 4 right + down, 5 left + down, around that corner.
    const int cx = (shape == 2 || shape == 4) ? 64 : 0;
    // The bend is a quarter circle around the corner shared by the two sides it joins. Shape 2,
    // right and up, takes the top right corner, (64, y0).
    const int cy = y0 + ((shape == 2 || shape == 3) ? 0 : 64);
    for (int a = 0; a <= 90; a += 15) {
        const double t = a * 3.14159265 / 180.0;
        // The signs turn the arc into the tile: with the corner at the top right, x has to shrink
        // and y to grow, so sx is -1 and sy is 1.
        const int sx = cx == 0 ? 1 : -1, sy = cy == y0 ? 1 : -1;
        c.line(cx + sx * static_cast<int>(18 * std::cos(t)),
               cy + sy * static_cast<int>(18 * std::sin(t)),
               cx + sx * static_cast<int>(46 * std::cos(t)),
               cy + sy * static_cast<int>(46 * std::sin(t)), pal::WOOD1);
    }
    // The radii are the centre lines of the straight rails. They add up to 64, so they fit from
    // either corner: radius 23 from the right edge ends on column 41, the centre of the rail at 40
    // to 42.
    for (const int r : {23, 41})
        for (int a = 0; a <= 180; ++a) {
            // `a` counts half degrees, so 180 is a quarter turn. At radius 41 that is about 64
            // pixels of arc in 180 steps, fine enough to leave no gaps.
            const double t = a * 3.14159265 / 360.0;
            const int sx = cx == 0 ? 1 : -1, sy = cy == y0 ? 1 : -1;
            const int x = cx + sx * static_cast<int>(r * std::cos(t)),
                      y = cy + sy * static_cast<int>(r * std::sin(t));
            c.rect(x - 1, y - 1, 3, 3, rail);
        }
}

void region_symbol(Canvas& c, uint32_t region, int cx, int cy, Rgba col) {
    switch (region) {
        case 0:
            c.rect(cx - 8, cy - 10, 16, 20, col);
            // The bands are a pixel wider than the keg on each side and so stand out like hoops.
            c.rect(cx - 9, cy - 6, 18, 3, pal::OUTLINE);
            c.rect(cx - 9, cy + 3, 18, 3, pal::OUTLINE);
            break;
        case 1:
            draw_crystal(c, cx, cy + 11, 22, col);
            break;
        case 2:
            c.ellipse(cx, cy, 11, 11, col);
            c.ellipse(cx, cy, 4, 4, pal::OUTLINE);
            for (int k = 0; k < 8; ++k)
                c.ellipse(cx + static_cast<int>(12 * std::cos(k * 0.785)),
                          cy + static_cast<int>(12 * std::sin(k * 0.785)), 3, 3, col);
            break;
        case 3:
            c.rect(cx - 12, cy - 10, 24, 5, col);
            c.rect(cx - 10, cy - 6, 5, 17, col);
            c.rect(cx + 5, cy - 6, 5, 17, col);
            break;
        case 4:
            c.rect(cx - 2, cy - 2, 4, 14, col);
            c.ellipse(cx, cy - 6, 7, 7, col);
            c.ellipse(cx, cy - 6, 3, 3, pal::OUTLINE);
            break;
        case 5:
            c.frame(cx - 10, cy - 10, 20, 20, col);
            for (int x = cx - 6; x <= cx + 6; x += 6) c.rect(x - 1, cy - 10, 3, 20, col);
            break;
        case 6:
            // The only symbol that isn't given `col`.
            draw_flame_blob(c, cx, cy + 2, 9, 12, 3, 0);
            break;
        case 7:
            c.ellipse(cx, cy + 4, 8, 8, col);
            c.triangle(cx - 7, cy + 1, cx + 7, cy + 1, cx, cy - 12, col);
            break;
        // Region 8 has no case of its own and gets its heart here.
        default:
            c.ellipse(cx - 5, cy - 3, 6, 6, col);
            c.ellipse(cx + 5, cy - 3, 6, 6, col);
            c.triangle(cx - 11, cy - 1, cx + 11, cy - 1, cx, cy + 11, col);
            break;
    }
}

// A badge for a required depth, drawn square and stretched to its page's cell: gold with the
// region's colour once its boss is beaten, slate and grey while it is due.
void requirement(Canvas& c, uint32_t region, bool beaten) {
    Canvas s(64, 64);
    const RegionArt& a = ARTS[region];
    // Three discs from large to small leave a rim of 3 pixels and a ring of 5 around the inner
    // face.
    s.ellipse(32, 32, 29, 29, pal::OUTLINE);
    s.ellipse(32, 32, 26, 26, beaten ? pal::GOLD0 : Rgba{0x7a, 0x4a, 0x4e, 255});
    s.ellipse(32, 32, 21, 21, beaten ? pal::PANEL : Rgba{0x2a, 0x26, 0x33, 255});
    region_symbol(s, region, 32, 32, beaten ? a.lamp : pal::STONE2);
    if (beaten) {
        s.line(40, 46, 45, 52, Rgba{0x5c, 0xd6, 0x6a, 255});
        s.line(45, 52, 56, 38, Rgba{0x5c, 0xd6, 0x6a, 255});
        // The tick again, one row lower, to make it two pixels thick.
        s.line(40, 47, 45, 53, Rgba{0x5c, 0xd6, 0x6a, 255});
        s.line(45, 53, 56, 39, Rgba{0x5c, 0xd6, 0x6a, 255});
    }
    s.outline();
    // Fills the whole cell, even if that is not square, in contrast to the markers, which keep
    // their proportions.
    blit_scaled(c, s, true);
}

// A gold arrow pointing down at the selected node; the second frame a touch squashed and lit.
void cursor(Canvas& c, bool second) {
    Canvas s(64, 68);
    // Only the upper end moves. The tip stays on row 62, so the second frame is 6 pixels shorter
    // and still points at the same spot.
    const int top = second ? 14 : 8;
    s.rect(24, top, 16, 24, second ? pal::GOLD1 : pal::GOLD0);
    s.triangle(10, top + 24, 54, top + 24, 32, 62, second ? pal::GOLD1 : pal::GOLD0);
    s.rect(26, top + 2, 4, 20, pal::FIRE2);
    s.outline();
    blit_scaled(c, s);
}

void marker(Canvas& c, void (*draw)(Canvas&)) {
    // Gives the drawing the 64 by 68 field its fixed coordinates expect, whatever the size of the
    // target canvas.
    Canvas s(64, 68);
    draw(s);
    blit_scaled(c, s);
}

}  // namespace

std::string map_family(uint32_t index) {
    // Has to come before the badge test, which has no upper limit and would claim 10618 as well.
    if (index >= MINE_LAMP && index < MINE_LAMP + 2) return "map markers, signs and rails";
    // Index 3873 is 32 past the start, so block 2, and gives "map tiles britagem".
    if (index >= REGION_BLOCKS && index < REGION_BLOCKS + BLOCK * REGION_COUNT)
        return std::string("map tiles ") + ARTS[(index - REGION_BLOCKS) / BLOCK].name;
    if (index >= BOSS_MARKERS && index < SIGNS) return "map boss gates";
    if (index >= REQUIREMENTS) return "map requirement badges";
    // What remains is the cursor, the node markers, the signs, the switches and the rails.
    return "map markers, signs and rails";
}

// Returns true once an index has been painted and false, with the canvas untouched, for another
// kind or an index in none of the ranges. The ranges don't overlap, so the order of the tests
// doesn't affect the result.
bool paint_map(Canvas& c, Picture pic, uint32_t index) {
    if (pic.kind != Kind::MapPiece) return false;
    if (index >= REGION_BLOCKS && index < REGION_BLOCKS + BLOCK * REGION_COUNT) {
        // Index 3870 is 29 past the start: region 1, slot 13, the open shaft marker.
        const uint32_t region = (index - REGION_BLOCKS) / BLOCK,
                       slot = (index - REGION_BLOCKS) % BLOCK;
        const RegionArt& a = ARTS[region];
        if (slot < 4) {
            // The index doubles as the seed, so each tile gets its own speckle and ragged edge,
            // even among variants of one region.
            wall(c, a, region, slot, index);
        } else if (slot < 6) {
            region_floor(c, a, region, slot - 4, index);
        } else if (slot < 8) {
            lamp(c, a, slot == 7);
        } else if (slot < 12) {
            // Spare entries of the block: loose rock of the region.
            c.ellipse(32, c.height() - 12, 14 + static_cast<int>(slot), 9, a.rock1);
            // The rock beneath this highlight grows with the slot, from a half width of 22 in slot
            // 8 to 25 in slot 11.
            c.ellipse(26, c.height() - 16, 7, 5, a.rock2);
            c.outline();
        } else {
            Canvas s(64, 68);
            shaft_marker(s, a, static_cast<Mark>(slot - 12));
            blit_scaled(c, s);
        }
        return true;
    }
    if (index >= NODE_MARKERS && index < NODE_MARKERS + 4) {
        Canvas s(64, 68);
        shaft_marker(s, OLD_MINE, static_cast<Mark>(index - NODE_MARKERS));
        blit_scaled(c, s);
        return true;
    }
    if (index == NODE_MARKERS + 4) {  // a boss without a gate of its own: the drill's
        Canvas s(64, 96);
        // Boss 10 is past the ten that have gates and falls to the emblem's default case. Drawn on
        // a canvas of 96 rows, as the gate is too tall for the usual 68.
        boss_gate(s, 10, true);
        blit_scaled(c, s);
        return true;
    }
    // marker returns nothing, so the comma runs it first and then yields true. The lines below use
    // the same form.
    if (index == NODE_MARKERS + 5) return marker(c, &cairn), true;
    if (index == NODE_MARKERS + 6) return marker(c, &start_flag), true;
    if (index >= BOSS_MARKERS && index < SIGNS) {
        // Two frames per boss, the odd one glowing: index 3990 is 5 past the start, so boss 2 in
        // its second frame.
        boss_gate(c, (index - BOSS_MARKERS) / 2, (index - BOSS_MARKERS) % 2 == 1);
        return true;
    }
    if (index >= SIGNS && index < JUNCTIONS) return sign(c, index == SIGNS + 1), true;
    if (index >= JUNCTIONS && index < OVERLAYS) return rail_switch(c, index == JUNCTIONS + 1), true;
    if (index >= OVERLAYS && index < REQUIREMENTS) return overlay_rails(c, index - OVERLAYS), true;
    if (index >= REQUIREMENTS && index < REQUIREMENTS + 2 * REGION_COUNT) {
        // By region: the beaten badge, then the one still due.
        requirement(c, (index - REQUIREMENTS) / 2, (index - REQUIREMENTS) % 2 == 0);
        return true;
    }
    if (index >= CURSOR && index < CURSOR + 2) return cursor(c, index == CURSOR + 1), true;
    if (index >= MINE_LAMP && index < MINE_LAMP + 2)
        return mine_lamp(c, index == MINE_LAMP + 1), true;
    return false;
}

}  // namespace dunavrel_tools::atlas
