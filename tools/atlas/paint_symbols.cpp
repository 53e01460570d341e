// The menus' symbols, drawn by what they stand for: the icon run shows them in a fixed order,
// so an entry always shows the same thing. Light inks where a button's tint should show,
// their own colours where the thing has one (gold, wood, gems).
#include <cmath>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

// Paints one menu symbol onto a canvas, chosen by number. draw_menu_symbol wraps the number into
// range and either hands the canvas to a shared icon painter and returns, or calls a local painter
// and then outlines the result. The local painters use fixed coordinates on a 64 by 64 grid with y
// running down, and keep no state besides the canvas. They layer plain shapes, so later calls
// cover earlier ones and the order of lines matters. CLEAR serves as an eraser, which relies on
// the canvas storing its zero alpha instead of blending it.
constexpr Rgba CLEAR{0, 0, 0, 0};
constexpr Rgba INK{0xfa, 0xf6, 0xec, 255};
constexpr Rgba GREY{0xb8, 0xbc, 0xc8, 255};
constexpr Rgba PAPER{0xee, 0xdc, 0xae, 255};
constexpr Rgba STEEL{0xc8, 0xcc, 0xd8, 255};
constexpr Rgba GREEN{0x4c, 0xc0, 0x6c, 255};
constexpr Rgba BLUE{0x4c, 0x9c, 0xf0, 255};

// A thick line: `r` pixels either side.
void stroke(Canvas& c, int x0, int y0, int x1, int y1, int r, Rgba col) {
    // One disc is stamped per step along the longer axis, so neighbouring stamps lie at most a
    // pixel apart on either axis and the line has no gaps.
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i) {
        // Multiplying before dividing keeps the integer slope: from 14 to 44 in 34 steps, step 17
        // gives 14 + 30 * 17 / 34 = 29, while 30 / 34 alone would be 0. When both ends coincide, n
        // is 0, and the test avoids a division by zero and leaves a single dot.
        const int x = x0 + (n == 0 ? 0 : (x1 - x0) * i / n);
        const int y = y0 + (n == 0 ? 0 : (y1 - y0) * i / n);
        c.ellipse(x, y, r, r, col);
    }
}

// The hole is punched with CLEAR and takes away whatever was painted there before, so anything
// meant to show inside a ring has to be drawn after it. The width counts inwards from r and must
// stay below it: r 15 with width 5 leaves a hole of radius 10.
void ring(Canvas& c, int cx, int cy, int r, int width, Rgba col) {
    c.ellipse(cx, cy, r, r, col);
    c.ellipse(cx, cy, r - width, r - width, CLEAR);
}

void rules_book(Canvas& c) {
    c.rect(10, 10, 44, 44, pal::RED);  // the cover
    c.rect(14, 12, 38, 40, PAPER);     // the pages
    c.rect(31, 12, 2, 40, shade(PAPER, 12));
    // Five lines of writing per page, from y 18 to y 42, leaving the gutter at x 31 free.
    for (int k = 0; k < 5; ++k) {
        c.rect(17, 18 + 6 * k, 11, 2, pal::WOOD1);
        c.rect(36, 18 + 6 * k, 12, 2, pal::WOOD1);
    }
    c.rect(44, 8, 5, 14, pal::GOLD0);  // the ribbon
    c.triangle(44, 22, 48, 22, 46, 18, CLEAR);
}

void padlock(Canvas& c) {
    ring(c, 32, 24, 15, 5, STEEL);
    // The body hides the lower part of the ring, so that only the arc above y 26 remains as the
    // shackle. It must therefore come after the ring.
    c.rect(10, 26, 44, 30, pal::GOLD0);
    c.rect(10, 26, 44, 4, pal::GOLD1);
    c.ellipse(32, 38, 5, 5, pal::OUTLINE);
    c.rect(30, 40, 4, 9, pal::OUTLINE);
}

// A shield-shaped crest with crossed pickaxes and a star: the clans' sign.
void clan_crest(Canvas& c) {
    const Rgba field{0x3c, 0xa8, 0x5c, 255};
    c.rect(10, 8, 44, 28, pal::GOLD0);
    // The point shares the last row of the rectangle above: rows 8 to 35, columns 10 to 53. Moving
    // one without the other opens a seam or a step. The green field repeats the same fit, four
    // pixels further in at the sides.
    c.triangle(10, 35, 53, 35, 32, 60, pal::GOLD0);
    c.rect(14, 12, 36, 24, field);
    c.triangle(14, 35, 49, 35, 32, 55, field);
    stroke(c, 20, 46, 42, 18, 1, INK);
    stroke(c, 44, 46, 22, 18, 1, INK);
    c.triangle(16, 22, 28, 14, 22, 12, INK);
    c.triangle(48, 22, 36, 14, 42, 12, INK);
    // Two opposed triangles make the star. They come last because they cover the spot near (32,
    // 31) where the handles cross.
    c.triangle(32, 22, 36, 32, 28, 32, pal::GOLD1);
    c.triangle(26, 27, 38, 27, 32, 35, pal::GOLD1);
}

void star(Canvas& c) {
    c.triangle(32, 4, 41, 30, 23, 30, pal::GOLD0);
    // This wide triangle gives the two side points; the one above gives the top, and the two below
    // give a leg each.
    c.triangle(4, 24, 60, 24, 32, 42, pal::GOLD0);
    c.triangle(24, 34, 12, 60, 36, 40, pal::GOLD0);
    c.triangle(40, 34, 52, 60, 28, 40, pal::GOLD0);
    c.triangle(32, 12, 36, 26, 28, 26, pal::GOLD1);
}

void heart(Canvas& c) {
    c.ellipse(21, 24, 13, 13, pal::RED);
    c.ellipse(43, 24, 13, 13, pal::RED);
    // The base runs from 8 to 56, exactly the outer edges of the two lobes (21 - 13 and 43 + 13),
    // so the sides continue without a notch.
    c.triangle(8, 28, 56, 28, 32, 56, pal::RED);
    c.ellipse(18, 20, 4, 4, Rgba{0xf4, 0x9c, 0x94, 255});
}

void key(Canvas& c) {
    ring(c, 18, 32, 12, 5, pal::GOLD0);
    // The shaft starts at x 28, within the ring's band: the hole ends at 18 + 7 = 25 and the rim
    // at 18 + 12 = 30. Starting further left would run into the hole.
    c.rect(28, 29, 28, 6, pal::GOLD0);
    c.rect(46, 35, 4, 8, pal::GOLD0);
    c.rect(52, 35, 4, 10, pal::GOLD0);
    c.rect(28, 29, 28, 2, pal::GOLD1);
}

void pickaxe(Canvas& c) {
    stroke(c, 14, 54, 44, 20, 3, pal::WOOD1);
    c.triangle(10, 24, 30, 6, 36, 14, STEEL);
    c.triangle(28, 6, 58, 20, 36, 16, STEEL);
    c.triangle(30, 8, 38, 10, 34, 14, INK);
}

void hourglass(Canvas& c) {
    c.rect(14, 6, 36, 5, pal::WOOD1);
    c.rect(14, 53, 36, 5, pal::WOOD1);
    c.triangle(18, 11, 46, 11, 32, 32, Rgba{0xc8, 0xe4, 0xf0, 255});
    c.triangle(18, 53, 46, 53, 32, 32, Rgba{0xc8, 0xe4, 0xf0, 255});
    c.triangle(24, 16, 40, 16, 32, 28, pal::GOLD0);  // the sand still to fall
    c.triangle(22, 53, 42, 53, 32, 43, pal::GOLD0);  // and the heap below
    // The falling stream covers rows 30 to 43 and so ends on the peak of the heap.
    c.rect(31, 30, 2, 14, pal::GOLD0);
}

void flag(Canvas& c) {
    c.rect(14, 6, 4, 52, pal::WOOD0);
    c.rect(18, 8, 32, 22, pal::RED);
    // Cuts a swallowtail ten pixels deep into the cloth's right edge.
    c.triangle(50, 8, 50, 30, 40, 19, CLEAR);
    c.rect(10, 54, 14, 4, pal::STONE2);
}

void skull(Canvas& c) {
    c.ellipse(32, 28, 22, 20, INK);
    c.rect(20, 40, 24, 14, INK);
    c.ellipse(23, 28, 6, 7, pal::OUTLINE);
    c.ellipse(41, 28, 6, 7, pal::OUTLINE);
    c.triangle(32, 34, 35, 40, 29, 40, pal::OUTLINE);
    // Dark slots at x 25, 31 and 37 reach the jaw's last row, 53, and split it into four teeth.
    for (int k = 0; k < 3; ++k) c.rect(25 + 6 * k, 46, 2, 8, pal::OUTLINE);
}

void helmet(Canvas& c) {
    c.ellipse(32, 36, 24, 22, pal::GOLD0);
    // Wiping from y 36 leaves a dome. The brim has to follow, since four of its rows, 36 to 39,
    // lie in the wiped band.
    c.rect(4, 36, 56, 22, CLEAR);
    c.rect(4, 34, 56, 6, shade(pal::GOLD0, 12));  // the brim
    c.rect(26, 16, 12, 12, STEEL);                // the lamp
    c.ellipse(32, 22, 4, 4, pal::FIRE2);
    c.rect(12, 24, 4, 8, pal::GOLD1);
}

void chat(Canvas& c) {
    c.ellipse(32, 28, 26, 18, INK);
    c.triangle(14, 38, 26, 44, 10, 56, INK);
    for (int k = 0; k < 3; ++k) c.ellipse(20 + 12 * k, 28, 3, 3, GREY);
}

void help(Canvas& c) {
    c.ellipse(32, 32, 26, 26, BLUE);
    ring(c, 32, 24, 11, 5, INK);
    c.rect(20, 24, 12, 10, BLUE);  // open the ring's lower left
    c.rect(30, 32, 6, 8, INK);
    c.ellipse(33, 47, 4, 4, INK);
}

void check(Canvas& c) {
    stroke(c, 12, 34, 26, 48, 4, GREEN);
    // Starts where the first stroke ended, so the round stamps join the two into one corner.
    stroke(c, 26, 48, 52, 16, 4, GREEN);
}

void close_cross(Canvas& c) {
    stroke(c, 14, 14, 50, 50, 4, pal::RED);
    stroke(c, 50, 14, 14, 50, 4, pal::RED);
}

void plus(Canvas& c) {
    c.ellipse(32, 32, 26, 26, GREEN);
    c.rect(28, 14, 8, 36, INK);
    c.rect(14, 28, 36, 8, INK);
}

void speaker(Canvas& c) {
    // The larger ring goes first, because its hole of radius 19 would wipe out the smaller ring of
    // radius 14.
    ring(c, 34, 32, 22, 3, INK);  // the sound's waves, to the right of the cone
    ring(c, 34, 32, 14, 3, INK);
    // Removes the left part of both rings, leaving arcs on the right. The cone is painted
    // afterwards, as it stands in the cleared area.
    c.rect(0, 0, 36, 64, CLEAR);
    c.rect(8, 24, 12, 16, INK);
    c.triangle(18, 24, 34, 8, 34, 32, INK);
    c.triangle(18, 40, 34, 56, 34, 32, INK);
}

void music_note(Canvas& c) {
    c.ellipse(18, 48, 9, 7, INK);
    c.ellipse(44, 42, 9, 7, INK);
    c.rect(24, 10, 4, 38, INK);
    c.rect(50, 6, 4, 36, INK);
    // This triangle and the next share the edge from (24, 10) to (54, 14) and together form the
    // slanted beam across both stems.
    c.triangle(24, 10, 54, 4, 54, 14, INK);
    c.triangle(24, 10, 24, 20, 54, 14, INK);
}

void gamepad(Canvas& c) {
    c.ellipse(18, 36, 14, 14, GREY);
    c.ellipse(46, 36, 14, 14, GREY);
    c.rect(18, 22, 28, 24, GREY);
    c.rect(13, 32, 12, 4, pal::OUTLINE);  // the cross
    c.rect(17, 28, 4, 12, pal::OUTLINE);
    c.ellipse(44, 31, 3, 3, pal::RED);
    c.ellipse(50, 37, 3, 3, BLUE);
}

void globe(Canvas& c) {
    c.ellipse(32, 32, 26, 26, INK);
    // Two pixels smaller than the disc below it, which leaves a light rim.
    c.ellipse(32, 32, 24, 24, BLUE);
    c.ellipse(24, 24, 10, 7, GREEN);
    c.ellipse(40, 40, 9, 10, GREEN);
    c.ellipse(44, 20, 5, 4, GREEN);
    c.rect(31, 8, 2, 48, with_alpha(INK, 160));
    c.rect(8, 31, 48, 2, with_alpha(INK, 160));
}

void medal(Canvas& c) {
    c.triangle(16, 4, 30, 4, 34, 30, pal::RED);
    c.triangle(48, 4, 34, 4, 30, 30, BLUE);
    // Drawn after the ribbons to hide their tips: the disc begins at y 26 and they end at y 30.
    c.ellipse(32, 42, 16, 16, pal::GOLD0);
    c.ellipse(32, 42, 11, 11, pal::GOLD1);
    c.triangle(32, 34, 36, 46, 28, 46, pal::GOLD0);
}

void calendar(Canvas& c) {
    c.rect(8, 12, 48, 44, INK);
    c.rect(8, 12, 48, 12, pal::RED);
    c.rect(16, 6, 4, 12, GREY);
    c.rect(44, 6, 4, 12, GREY);
    // Day squares start at x 13, 24, 35 and 46 and at y 29, 38 and 47; the last ends at 51 both
    // ways, inside the page, which ends at 55.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) c.rect(13 + 11 * x, 29 + 9 * y, 6, 5, GREY);
}

void eye(Canvas& c) {
    c.ellipse(32, 32, 28, 15, INK);
    c.ellipse(32, 32, 11, 11, BLUE);
    c.ellipse(32, 32, 5, 5, pal::OUTLINE);
    c.rect(27, 26, 3, 3, INK);
}

void pencil(Canvas& c) {
    stroke(c, 16, 48, 46, 18, 6, pal::GOLD0);
    // Overlaps the end of the body with the same radius, so the two parts join without a gap.
    stroke(c, 44, 20, 50, 14, 6, Rgba{0xf0, 0x9c, 0xa0, 255});  // the rubber
    c.triangle(6, 58, 10, 42, 22, 54, pal::WOOD2);
    c.triangle(6, 58, 8, 50, 14, 56, pal::OUTLINE);
}

void magnifier(Canvas& c) {
    stroke(c, 38, 38, 54, 54, 4, pal::WOOD1);
    // Covers the handle's near end, which starts about 17 pixels from the lens centre, within the
    // rim's 19.
    c.ellipse(26, 26, 19, 19, STEEL);
    c.ellipse(26, 26, 14, 14, Rgba{0xb8, 0xe8, 0xff, 255});
    c.rect(18, 18, 5, 5, INK);
}

void bell(Canvas& c) {
    c.ellipse(32, 26, 16, 18, pal::GOLD0);
    c.triangle(12, 48, 52, 48, 32, 20, pal::GOLD0);
    c.rect(10, 46, 44, 5, pal::GOLD0);
    c.ellipse(32, 54, 5, 5, pal::GOLD1);
    c.rect(30, 4, 4, 6, pal::GOLD0);
    c.rect(22, 16, 4, 14, pal::GOLD1);
}

void gift(Canvas& c) {
    c.rect(8, 26, 48, 30, pal::RED);
    c.rect(6, 18, 52, 10, shade(pal::RED, 20));
    // Runs from the lid's top at y 18 to the box's bottom edge at y 56, so it follows both.
    c.rect(28, 18, 8, 38, pal::GOLD0);
    c.ellipse(24, 14, 8, 5, pal::GOLD0);
    c.ellipse(40, 14, 8, 5, pal::GOLD0);
    c.ellipse(32, 16, 4, 4, pal::GOLD1);
}

void lightning(Canvas& c) {
    c.triangle(36, 2, 14, 36, 34, 32, pal::FIRE1);
    c.triangle(28, 62, 50, 26, 30, 30, pal::FIRE1);
    c.triangle(34, 8, 22, 30, 30, 30, pal::FIRE2);
}

void shield(Canvas& c) {
    c.rect(10, 6, 44, 28, STEEL);
    c.triangle(10, 33, 53, 33, 32, 60, STEEL);
    c.rect(16, 12, 32, 22, BLUE);
    c.triangle(16, 33, 47, 33, 32, 52, BLUE);
    c.rect(30, 12, 4, 38, INK);
    c.rect(16, 24, 32, 4, INK);
}

void crown(Canvas& c) {
    c.rect(8, 34, 48, 18, pal::GOLD0);
    // The three points stand with their bases at y 36, two pixels into the band, so they stay
    // joined to it.
    c.triangle(8, 36, 20, 36, 8, 10, pal::GOLD0);
    c.triangle(22, 36, 42, 36, 32, 6, pal::GOLD0);
    c.triangle(44, 36, 56, 36, 56, 10, pal::GOLD0);
    c.rect(8, 46, 48, 3, pal::GOLD1);
    c.ellipse(32, 40, 4, 4, pal::RED);
    c.ellipse(18, 41, 3, 3, BLUE);
    c.ellipse(46, 41, 3, 3, GREEN);
}

void mine_cart(Canvas& c) {
    c.rect(8, 20, 48, 24, pal::IRON);
    c.rect(4, 18, 56, 5, pal::RUST);
    c.ellipse(20, 22, 8, 5, pal::STONE2);  // ore heaped in it
    c.ellipse(34, 19, 9, 6, pal::GOLD0);
    c.ellipse(46, 22, 7, 5, pal::STONE2);
    // The wheel's hole has radius 4 around y 48 and begins at row 44, just under the cart body's
    // last row, 43. Raising the wheels or widening the hole would cut into the body.
    ring(c, 18, 48, 8, 4, pal::STONE1);
    ring(c, 46, 48, 8, 4, pal::STONE1);
    c.rect(2, 58, 60, 3, pal::WOOD1);
}

void lantern(Canvas& c) {
    ring(c, 32, 10, 8, 3, STEEL);
    // The cap covers the bottom of the ring, leaving the rest as the carrying loop.
    c.rect(18, 14, 28, 6, pal::IRON);
    c.rect(20, 20, 24, 30, Rgba{0xff, 0xd8, 0x80, 255});
    c.rect(20, 20, 3, 30, pal::IRON);
    c.rect(41, 20, 3, 30, pal::IRON);
    draw_flame_blob(c, 32, 36, 6, 8, 3, 1);
    c.rect(16, 50, 32, 6, pal::IRON);
}

}  // namespace

void draw_menu_symbol(Canvas& c, uint32_t symbol) {
    // The remainder keeps a number past the end usable: MENU_SYMBOL_COUNT itself gives the same
    // symbol as 0. There is no default label, so compilers that warn about unhandled enum values
    // can point out a new symbol that lacks a case.
    switch (static_cast<MenuSymbol>(symbol % MENU_SYMBOL_COUNT)) {
        case MenuSymbol::Gear:
            draw_home_icon(c, "HOME_OPTIONS");
            // Returning instead of breaking skips the outline at the end, as do the other cases
            // that borrow a home icon or a UI symbol. A break here would run outline() over the
            // borrowed picture as well.
            return;
        case MenuSymbol::Rules:
            rules_book(c);
            break;
        case MenuSymbol::Trophy:
            draw_home_icon(c, "HOME_TROPHY");
            return;
        case MenuSymbol::Map:
            draw_home_icon(c, "HOME_MAPS");
            return;
        case MenuSymbol::Play:
            draw_home_icon(c, "HOME_PLAY");
            return;
        case MenuSymbol::Friends:
            draw_home_icon(c, "HOME_FRIENDS");
            return;
        case MenuSymbol::Shop:
            draw_home_icon(c, "HOME_SHOP");
            return;
        case MenuSymbol::Crate:
            draw_home_icon(c, "HOME_CRATE");
            return;
        case MenuSymbol::Coin:
            draw_home_icon(c, "HOME_COIN");
            return;
        case MenuSymbol::Account:
            draw_home_icon(c, "HOME_ACCOUNT");
            return;
        case MenuSymbol::Power:
            draw_home_icon(c, "HOME_QUIT");
            return;
        case MenuSymbol::Diamond:
        case MenuSymbol::Back:
            // Both symbols share this call, and the number passed along is what distinguishes
            // them.
            draw_ui_symbol(c, symbol);
            return;
        case MenuSymbol::Lock:
            padlock(c);
            break;
        case MenuSymbol::ClanCrest:
            clan_crest(c);
            break;
        case MenuSymbol::Star:
            star(c);
            break;
        case MenuSymbol::Heart:
            heart(c);
            break;
        case MenuSymbol::Key:
            key(c);
            break;
        case MenuSymbol::Pickaxe:
            pickaxe(c);
            break;
        case MenuSymbol::Dynamite:
            // Also a shared painter, but this case breaks, so the dynamite does get the outline
            // below.
            draw_dynamite(c, 32, 58, 1, 0);
            break;
        case MenuSymbol::Hourglass:
            hourglass(c);
            break;
        case MenuSymbol::Flag:
            flag(c);
            break;
        case MenuSymbol::Skull:
            skull(c);
            break;
        case MenuSymbol::Helmet:
            helmet(c);
            break;
        case MenuSymbol::Chat:
            chat(c);
            break;
        case MenuSymbol::Help:
            help(c);
            break;
        case MenuSymbol::Check:
            check(c);
            break;
        case MenuSymbol::Close:
            close_cross(c);
            break;
        case MenuSymbol::Plus:
            plus(c);
            break;
        case MenuSymbol::Speaker:
            speaker(c);
            break;
        case MenuSymbol::Music:
            music_note(c);
            break;
        case MenuSymbol::Gamepad:
            gamepad(c);
            break;
        case MenuSymbol::Globe:
            globe(c);
            break;
        case MenuSymbol::Medal:
            medal(c);
            break;
        case MenuSymbol::Calendar:
            calendar(c);
            break;
        case MenuSymbol::Eye:
            eye(c);
            break;
        case MenuSymbol::Pencil:
            pencil(c);
            break;
        case MenuSymbol::Magnifier:
            magnifier(c);
            break;
        case MenuSymbol::Bell:
            bell(c);
            break;
        case MenuSymbol::Gift:
            gift(c);
            break;
        case MenuSymbol::Lightning:
            lightning(c);
            break;
        case MenuSymbol::Shield:
            shield(c);
            break;
        case MenuSymbol::Crown:
            crown(c);
            break;
        case MenuSymbol::Cart:
            mine_cart(c);
            break;
        case MenuSymbol::Lantern:
            lantern(c);
            break;
        case MenuSymbol::Count:
            break;
    }
    // Reached by the cases that break. It has to stay after the painting, because shapes drawn
    // later would lie over the outline.
    c.outline();
}

}  // namespace dunavrel_tools::atlas
