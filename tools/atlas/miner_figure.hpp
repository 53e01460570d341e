// The parts of a miner shared by its painters: the figure of one frame (where the head, torso,
// legs and arms stand), the moods of the face and the shading of the shapes, lit from the top
// left. Private to the miner painters.
#pragma once

#include <cstdint>

#include "tools/atlas/canvas.hpp"
#include "tools/atlas/looks.hpp"

namespace dunavrel_tools::atlas::miner {

inline constexpr Rgba CLEAR{0, 0, 0, 0};
inline constexpr Rgba WHITE{0xff, 0xff, 0xff, 255};
inline constexpr Rgba WARM_LIGHT{0xff, 0xf4, 0xdc, 255};
inline constexpr Rgba COOL_SHADOW{0x2a, 0x22, 0x48, 255};
inline constexpr Rgba MOUTH{0x6a, 0x24, 0x2c, 255};
inline constexpr Rgba TONGUE{0xd0, 0x5a, 0x5a, 255};
inline constexpr Rgba SWEAT{0x8a, 0xd8, 0xf0, 255};
inline constexpr Rgba BLANKET{0x8a, 0x4a, 0x3a, 255};
inline constexpr Rgba BURLAP{0xa8, 0x8c, 0x5c, 255};

Rgba lit(Rgba c);
Rgba dim(Rgba c);
Rgba deep(Rgba c);
// An ellipse lit from the top left: a light cap, the base colour, a shadowed lower right rim.
// Rows below `bottom` are left out.
void ball(Canvas& c, int cx, int cy, int rx, int ry, Rgba base, int bottom = 1 << 20);
// A box lit from the left, shadowed on the right and along its foot.
void box(Canvas& c, int x, int y, int w, int h, Rgba base, bool rounded = false);
// A limb from one point to another, `w` pixels thick.
void limb(Canvas& c, int x0, int y0, int x1, int y1, int w, Rgba base);

// Moods of the face: 0 neutral, 1 worried, 2 pleased, 3 hurt, 4 dizzy, 5 cheering, and the
// talking face of the story portraits.
enum Mood : uint32_t { NEUTRAL, WORRIED, PLEASED, HURT, DIZZY, CHEERING, TALKING };

struct Limb {
    int x, y, w, h;
};

// One frame of one race: where every part stands.
struct Figure {
    uint32_t race;
    const RaceShape* r;
    uint32_t facing;  // 0 down (towards the viewer), 1 up, 2 sideways (facing right)
    int cx, feet, hip, shoulder, head_cy;
    Limb torso;
    Limb legs[2];  // left and right; sideways the far leg, then the near one
    Limb arms[2];  // the same order
    bool arms_up = false;
    int hands_up[2] = {0, 0};  // cheering: how high each hand is raised
    int stars = -1;            // downed: the phase of the stars circling the head
    bool side() const { return facing == 2; }
    bool up() const { return facing == 1; }
};

// The figure of body frame `frame` of race `race` in a canvas `w` x `h`.
Figure pose(uint32_t race, uint32_t frame, int w, int h);

// The layers, each on a canvas of its own.
void draw_back(Canvas& c, const Figure& f);
void draw_body(Canvas& c, const Figure& f);
void draw_outfit(Canvas& c, const Figure& f, Rgba outfit);
// The face in two parts: what is outlined like a layer (the dwarf's beard) and the marks drawn
// over it without an outline.
void draw_face(Canvas& solid, Canvas& marks, const Figure& f, uint32_t mood);
// `raise` lifts the hat off the head, in pixels.
void draw_hat(Canvas& c, const Figure& f, uint32_t style, Rgba hat, int raise);

}  // namespace dunavrel_tools::atlas::miner
