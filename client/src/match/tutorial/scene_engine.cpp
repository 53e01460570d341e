// The demo scene engine: the canvas and its layer order, walks, frames and the emitters.
#include "client/src/match/tutorial/scene_engine.hpp"

#include <algorithm>
#include <cmath>
#include <compare>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/scene_sprites.hpp"

namespace dunavrel_client::tutorial {
namespace {

using namespace pictures;

// The skin sheets the three characters wear: the player in red (as its paint), the rival in
// blue, the third miner a goblin in green.
constexpr std::array<uint64_t, 3> CHARACTER_SHEETS = {63, 51, 16};

constexpr Colour KNOCKED = srgb(1.0f, 0.85f, 0.8f);
constexpr Colour BAR_FRAME = srgb(0.08f, 0.05f, 0.1f);
constexpr Colour BAR_BACK = srgb(0.32f, 0.28f, 0.4f);
constexpr Colour BREATH = srgb(0.45f, 0.82f, 1.0f);
constexpr Colour BREATH_LOW = srgb(1.0f, 0.4f, 0.32f);

// The sprite helpers below all end here, so sprites land on whole pixels however smoothly their
// positions move.
SpriteItem placed(uint64_t sprite, float x, float y, Colour colour, bool flip) {
    return SpriteItem{flip, 1.0f, colour, sprite, std::round(x), std::round(y)};
}

// Shadows go to the floor layer, so they lie under the effects and actors of every row. The
// position is in cells; the shadow's top is 4.5 pixels above the cell's lower edge before
// rounding.
void shadow(SceneCanvas& c, float x, float y, float alpha) {
    c.floor_layer.emplace_back(
        sprite_at(WALKER_SHADOW, 16.0f * x + 2.25f, 16.0f * y + 31.5f, white(alpha)));
}

}  // namespace

// The reserves are starting sizes, not limits. The bare arena alone puts 28 sprites in the floor
// layer: 21 cells and 7 wall pieces.
SceneCanvas::SceneCanvas(const ControlLabels& l, float time) : labels(l), u(time) {
    floor_layer.reserve(48);
    effect_layer.reserve(24);
    actor_layer.reserve(16);
    overlay_layer.reserve(16);
}

// Moves the items out of the layers, so it is called once, after the script has emitted
// everything. Only the actors are sorted; the other layers keep the order in which they were
// emitted.
std::vector<SceneItem> SceneCanvas::finish() {
    // Sorting by foot line draws actors lower in the picture over those behind them. Stability
    // lets the later emitted of two equal keys stay on top, and strong_order keeps the comparison
    // a valid ordering even for a NaN key.
    std::stable_sort(
        actor_layer.begin(), actor_layer.end(),
        [](const KeyedItem& a, const KeyedItem& b) { return std::strong_order(a.key, b.key) < 0; });
    std::vector<SceneItem> out;
    out.reserve(floor_layer.size() + effect_layer.size() + actor_layer.size() +
                overlay_layer.size());
    for (auto& item : floor_layer) out.push_back(std::move(item));
    for (auto& item : effect_layer) out.push_back(std::move(item));
    for (auto& actor : actor_layer) out.push_back(std::move(actor.item));
    for (auto& item : overlay_layer) out.push_back(std::move(item));
    return out;
}

// Works the walk out afresh from the time alone, so any instant can be asked for in any order.
// Points are in cells and speed is in cells per second. Before the first leg starts, the walker
// stands at its first point, facing facing0.
WalkState walk_path(Walk legs, Facing facing0, float u, float speed) {
    WalkState w;
    if (legs.empty() || legs.front().points.empty()) return w;
    w.x = legs.front().points.front().x;
    w.y = legs.front().points.front().y;
    w.facing = facing0;
    for (const PathLeg& leg : legs) {
        // Legs must be sorted by start time, since the search ends at the first one still to come.
        // The last leg already started decides the position.
        if (leg.start > u) break;
        if (leg.points.empty()) continue;
        // A leg begins at its own first point even if the one before was cut short, so a gap
        // between legs shows as a jump. Clearing moving drops what the cut leg had set; a leg of
        // one point is a stand.
        w.x = leg.points.front().x;
        w.y = leg.points.front().y;
        w.moving = false;
        // The distance still to be spent along the leg. At speed 2, 1.25 s into a leg through
        // (0,1), (2,1) and (2,2), it is 2.5: the first stretch uses 2 and the remaining 0.5 puts
        // the walker at (2,1.5), facing down and moving.
        float d = (u - leg.start) * speed;
        for (size_t i = 1; i < leg.points.size(); ++i) {
            const CellPoint p = leg.points[i - 1];
            const CellPoint q = leg.points[i];
            const float dx = q.x - p.x;
            const float dy = q.y - p.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // A repeated point has no direction and would divide by zero below, so it leaves the
            // facing as it was.
            if (length == 0.0f) continue;
            // An exact diagonal counts as sideways.
            if (std::fabs(dx) < std::fabs(dy))
                w.facing = dy < 0.0f ? Facing::Up : Facing::Down;
            else
                w.facing = dx < 0.0f ? Facing::Left : Facing::Right;
            if (length > d) {
                w.x = p.x + dx * d / length;
                w.y = p.y + dy * d / length;
                w.moving = true;
                break;
            }
            // Past the last point no stretch is left to stop in, so the walker rests there, not
            // moving, with the facing of the last stretch.
            d -= length;
            w.x = q.x;
            w.y = q.y;
        }
    }
    return w;
}

// The cells of a blast of reach two from the middle row: the centre, one up, one down, two left
// and two right. With x = 3 it covers columns 1 to 5; x must be 2 to 4 for the cells to stay
// within the seven columns.
std::array<CellPoint, 7> cross_cells(float x) {
    return {CellPoint{x, 1}, {x, 0}, {x, 2}, {x - 1, 1}, {x - 2, 1}, {x + 1, 1}, {x + 2, 1}};
}

SpriteItem sprite_at(uint64_t sprite, float x, float y, Colour colour, bool flip) {
    return placed(sprite, x, y, colour, flip);
}

// The point is where the sprite stands, in pixels: a 16 x 16 sprite at (8, 36) gets its top-left
// at (0, 20), the arena's first cell.
SpriteItem sprite_bottom_centre(uint64_t sprite, float x, float y, Colour colour, bool flip) {
    const auto [w, h] = scene_sprite_size(sprite);
    return placed(sprite, x - w / 2.0f, y - h, colour, flip);
}

SpriteItem sprite_centred(uint64_t sprite, float x, float y, Colour colour, bool flip) {
    const auto [w, h] = scene_sprite_size(sprite);
    return placed(sprite, x - w / 2.0f, y - h / 2.0f, colour, flip);
}

// The skin table holds the sheets end to end, SKIN_FRAMES to a sheet. A character past 2 wears the
// third sheet, but the frame is not checked: one of SKIN_FRAMES or more would read from another
// sheet.
uint64_t miner_sprite(uint8_t character, uint64_t frame) {
    return assets::SKINS[static_cast<uint32_t>(
        assets::SKIN_FRAMES * CHARACTER_SHEETS[std::min<size_t>(character, 2)] + frame)];
}

// Counts sixtieths of a second and changes step every eight of them, so the eight steps take about
// 1.07 s. At u = 1 the count is 60 and the step 7; at 1.1 it is 66 and the step is back to 0.
uint64_t stand_step(float u) {
    return static_cast<uint64_t>(floor_int(60.0f * u) >> 3) & 7;
}

// The tables give the first frame of a run of eight for each facing. The last two entries are
// equal because one set of side frames serves two facings, and emit_walker mirrors it for left.
// Walking changes frame every four sixtieths, twice as fast as standing.
uint64_t walk_frame(const WalkState& w, float u) {
    constexpr std::array<uint64_t, 4> MOVING = {24, 8, 40, 40};
    constexpr std::array<uint64_t, 4> STANDING = {16, 0, 32, 32};
    const auto facing = static_cast<size_t>(w.facing);
    if (w.moving) return MOVING[facing] + (static_cast<uint64_t>(floor_int(60.0f * u) >> 2) & 7);
    return STANDING[facing] + stand_step(u);
}

// Six frames from 54 to 59, a tenth of a second each: at u = 0.75 the count is 7 and the frame 55.
uint64_t cheer_frame(float u) {
    return 54 + static_cast<uint64_t>(floor_int(10.0f * u) % 6);
}

void emit_arena(SceneCanvas& c) {
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 7; ++col) {
            // Varies the four floor tiles so that no two neighbours match. From the left the top
            // row runs 0, 3, 2, 1, 0, 3, 2, the middle 3, 2, 1, 0, 3, 2, 1 and the bottom 2, 1, 0,
            // 3, 2, 1, 0.
            const int plain = (3 * col) % 4;
            const int tile = r == 0 ? plain : r == 1 ? (3 + 3 * col) % 4 : plain ^ 2;
            const CellPoint foot = foot_of(static_cast<float>(col), static_cast<float>(r));
            c.floor_layer.emplace_back(
                sprite_bottom_centre(static_cast<uint64_t>(tile), foot.x, foot.y));
        }
    for (int col = 0; col < 7; ++col)
        c.floor_layer.emplace_back(sprite_bottom_centre(WALL_STRIP + static_cast<uint64_t>(col % 3),
                                                        16.0f * col + 8.0f, 20.0f));
}

void emit_arena_with_pillars(SceneCanvas& c) {
    emit_arena(c);
    // Columns 1, 3 and 5 of the bottom row. The key 68 is that row's lower edge, so actors
    // standing in the upper rows are drawn behind the pillars.
    for (const float x : {16.0f, 48.0f, 80.0f}) emit_actor(c, 68.0f, sprite_at(PILLAR, x, 48.0f));
}

// The key is a foot line in scene pixels, and it alone sets the depth; it need not agree with
// where the sprite is placed.
void emit_actor(SceneCanvas& c, float key, SpriteItem sprite) {
    c.actor_layer.push_back(KeyedItem{key, sprite});
}

void emit_miner(SceneCanvas& c, uint8_t character, uint64_t frame, bool flip, Colour colour,
                float x, float y) {
    // The shadow takes the miner's alpha, so both fade together.
    shadow(c, x, y, colour.a);
    const CellPoint foot = foot_of(x, y);
    emit_actor(c, foot.y,
               sprite_bottom_centre(miner_sprite(character, frame), foot.x, foot.y, colour, flip));
}

void emit_walker(SceneCanvas& c, uint8_t character, const WalkState& w, Colour colour) {
    emit_miner(c, character, walk_frame(w, c.u), w.facing == Facing::Left, colour, w.x, w.y);
}

void emit_knockout(SceneCanvas& c, uint8_t character, float x, float y, float t) {
    // Draws nothing outside the 1.1 s from t on, so a script can call it at every instant. It does
    // not hide the standing miner: the script must stop emitting that one at t, or both show.
    const float a = c.u - t;
    if (a < 0.0f || a >= 1.1f) return;
    const uint64_t f = run_frame(60, 10.0f * a, 7);
    const CellPoint foot = foot_of(x, y);
    emit_actor(c, foot.y,
               sprite_bottom_centre(miner_sprite(character, f), foot.x, foot.y,
                                    a < 0.1f ? KNOCKED : white()));
}

void emit_dynamite(SceneCanvas& c, uint64_t base, float x, float y, float t0, float t1) {
    if (c.u < t0 || c.u >= t1) return;
    const float a = c.u - t0;
    c.floor_layer.emplace_back(sprite_at(DYNAMITE_SHADOW, 16.0f * x + 3.75f, 16.0f * y + 33.0f));
    // The remote kind is a single still picture. Any other base is the first of three consecutive
    // frames, changed eight times a second.
    const uint64_t sprite =
        base == REMOTE_DYNAMITE ? base : base + static_cast<uint64_t>(floor_int(8.0f * a) % 3);
    // The dynamite settles from 3 pixels up to the floor in 0.15 s; after 0.05 s it is still 2
    // pixels up.
    const float lift = a < 0.15f ? 3.0f * (1.0f - a / 0.15f) : 0.0f;
    const CellPoint foot = foot_of(x, y);
    emit_actor(c, foot.y, sprite_bottom_centre(sprite, foot.x, foot.y - lift));
}

// Flames burn for 0.55 s and smoke follows until 1.05 s, while the scorch mark appears halfway
// through the flames, at 0.275 s, and stays to the end of the loop. The arms are not cut at the
// arena's edge or at crates, so the script passes lengths that fit.
void emit_blast(SceneCanvas& c, Arms arms, float x, float y, float t) {
    const float a = c.u - t;
    if (a < 0.0f) return;
    if (a < 0.55f) {
        // The flames burn from their fiercest set down to the first.
        const uint64_t set = a < 0.15f ? 3 : a < 0.5f ? (floor_int(20.0f * a) % 2 != 0 ? 2 : 1) : 0;
        // The layout of a flame set: the centre first, then the sideways and upright middle
        // pieces, then the ends for up, down, left and right.
        const uint64_t s = FLAME_SETS + FLAME_SET_SIZE * set;
        auto piece = [&](uint64_t sprite, float px, float py) {
            const CellPoint foot = foot_of(px, py);
            c.effect_layer.emplace_back(sprite_bottom_centre(sprite, foot.x, foot.y));
        };
        piece(s, x, y);
        struct Arm {
            uint8_t n;
            float dx, dy;
            uint64_t middle, end;
        };
        const std::array<Arm, 4> all = {
            Arm{arms.up, 0, -1, s + 2, s + 3}, Arm{arms.down, 0, 1, s + 2, s + 4},
            Arm{arms.left, -1, 0, s + 1, s + 5}, Arm{arms.right, 1, 0, s + 1, s + 6}};
        // An arm of length 2 gets a middle piece at distance 1 and its end at 2; one of length 0
        // draws nothing.
        for (const Arm& arm : all)
            for (uint8_t k = 1; k <= arm.n; ++k)
                piece(k == arm.n ? arm.end : arm.middle, x + arm.dx * k, y + arm.dy * k);
    } else if (a < 1.05f) {
        const float s = a - 0.55f;
        const CellPoint foot = foot_of(x, y);
        // The smoke climbs from 2 to 9 pixels above the foot while its alpha falls from 1 to 0.3.
        // The overlay layer keeps it in front of the actors.
        c.overlay_layer.emplace_back(
            sprite_bottom_centre(run_frame(SMOKE, 8.0f * s, 3), foot.x, foot.y - (14.0f * s + 2.0f),
                                 white(1.0f - 0.7f * std::min(1.0f, s / 0.5f))));
    }
    if (a >= 0.275f)
        c.floor_layer.emplace_back(sprite_at(SCORCH, 16.0f * x, 16.0f * y + 20.0f, white(0.8f)));
}

void emit_laid_dynamite(SceneCanvas& c, float x, float y, float key_from, float key_to, float lit,
                        float blast, Arms arms) {
    // The first slot after the four directions; on a pad, control_labels fills it from pad[0].
    constexpr uint8_t DYNAMITE_CONTROL = 4;
    // The dynamite's window excludes its end and the blast includes its start, so passing the same
    // time to both leaves neither a gap nor an overlap.
    emit_dynamite(c, LIT_DYNAMITE, x, y, lit, blast);
    emit_key_balloon(c, DYNAMITE_CONTROL, x, y, key_from, key_to);
    emit_blast(c, arms, x, y, blast);
}

void emit_crate(SceneCanvas& c, float x, float y, float t) {
    const CellPoint foot = foot_of(x, y);
    if (c.u < t) {
        // The crate's top lies 4 pixels above its cell. It breaks for half a second from t and is
        // then gone, leaving the cell bare.
        emit_actor(c, foot.y, sprite_at(CRATE, 16.0f * x, 16.0f * y + 16.0f));
    } else if (c.u < t + 0.5f) {
        emit_actor(c, foot.y,
                   sprite_bottom_centre(run_frame(BREAKING, 8.0f * (c.u - t), 3), foot.x, foot.y));
    }
}

void emit_pickup(SceneCanvas& c, uint64_t sprite, float x, float y, float t0, float t1) {
    if (c.u >= t0 && c.u < t1) {
        const CellPoint foot = foot_of(x, y);
        const float raise = 1.5f * std::fabs(std::sin(5.0f * (c.u - t0)));
        emit_actor(c, foot.y, sprite_bottom_centre(sprite, foot.x, foot.y - raise));
    }
    // Outside the window test because the sparkle starts at t1, just when the item stops being
    // drawn.
    emit_sparkle(c, x, y, t1);
}

void emit_sparkle(SceneCanvas& c, float x, float y, float t) {
    const float a = c.u - t;
    if (a < 0.0f || a >= 0.4f) return;
    const auto p = static_cast<uint64_t>(floor_int(a / 0.1f) % 2);
    // The spread grows from 0.6 to 1.4 over the 0.4 s. Halfway it is 1, which puts the three
    // sprites at their plain offsets.
    const float s = 2.0f * a + 0.6f;
    const float cx = 16.0f * x + 8.0f;
    const float cy = 16.0f * y + 28.0f;
    // Two glints and a star that trade shapes every 0.1 s as they spread.
    const uint64_t outer = p == 0 ? GLINT : STAR;
    const uint64_t inner = p == 0 ? STAR : GLINT;
    c.overlay_layer.emplace_back(sprite_bottom_centre(outer, cx - 5.0f * s, cy - 3.0f * s));
    c.overlay_layer.emplace_back(sprite_bottom_centre(inner, cx + 5.0f * s, cy - 5.0f * s));
    c.overlay_layer.emplace_back(sprite_bottom_centre(outer, cx, cy + 4.0f * s));
}

void emit_exit(SceneCanvas& c, float row, float t) {
    const uint64_t sprite =
        c.u < t ? EXIT_CLOSED : EXIT_OPEN + static_cast<uint64_t>(floor_int(6.0f * c.u) % 3);
    // The exit stands in the last column, whose centre is 16 x 6 + 8 = 104. Its open frames follow
    // the scene time rather than the time since t, so it can open on any of the three.
    c.floor_layer.emplace_back(sprite_bottom_centre(sprite, 104.0f, foot_line(row)));
    if (c.u >= t && c.u < t + 0.5f) emit_sparkle(c, 6.0f, row, t);
}

void emit_key_balloon(SceneCanvas& c, uint8_t label, float x, float y, float t0, float t1) {
    if (c.labels.input_kind == static_cast<uint8_t>(ControlsKind::Touch)) return;
    // A slot without a label is skipped instead of read out of bounds.
    if (c.u < t0 || c.u >= t1 || label >= c.labels.labels.size()) return;
    const float a = c.u - t0;
    // The cap rises 2 pixels in the first 0.08 s and shows as pressed after 0.12 s, so the press
    // is seen to follow its appearance.
    c.overlay_layer.emplace_back(BalloonItem{a > 0.12f, 16.0f * x + 8.0f,
                                             16.0f * y + 8.0f - 2.0f * std::min(1.0f, a / 0.08f),
                                             c.labels.labels[label]});
}

void emit_bar(SceneCanvas& c, Colour colour, float x, float y, float v) {
    const float px = 16.0f * x + 2.0f;
    const float py = 16.0f * y + 7.0f;
    // The overlay keeps this order, so the frame goes first, then the back, then the fill. The
    // fill is rounded to whole pixels of 12: a value of 0.35 fills 4.
    c.overlay_layer.emplace_back(RectItem{px - 1.0f, py - 1.0f, 14.0f, 4.0f, BAR_FRAME});
    c.overlay_layer.emplace_back(RectItem{px, py, 12.0f, 2.0f, BAR_BACK});
    c.overlay_layer.emplace_back(RectItem{px, py, std::round(12.0f * clamp_unit(v)), 2.0f, colour});
}

void emit_breath_bar(SceneCanvas& c, float x, float y, float v) {
    emit_bar(c, v < 0.35f ? BREATH_LOW : BREATH, x, y, v);
}

void emit_gas_band(SceneCanvas& c, bool front, float extent) {
    // Written as a negation so that a NaN extent is turned away too.
    if (!(extent > 0.0f)) return;
    const float whole = std::floor(extent);
    const auto n = static_cast<int64_t>(whole);
    // The extent counts columns from the left, and its fraction becomes the opacity of the next
    // one. At 2.5, columns 0 and 1 have alpha 0.78 and column 2 has 0.45.
    const float edge = 0.9f * (extent - whole);
    const auto frame = static_cast<uint64_t>(floor_int(6.0f * c.u) % 4);
    for (int64_t col = 0; col <= n; ++col) {
        // A barely begun column is left out, so at exactly 3 the band ends with column 2.
        if (col == n && edge <= 0.02f) break;
        const float alpha = col < n ? 0.78f : edge;
        // Takes in the last whole column as well as the faint one after it, so there is still a
        // front when the faint one is left out.
        const bool at_front = front && col >= n - 1;
        const uint64_t sprite = (at_front ? GAS_FRONT : GAS) + frame;
        const float x = 16.0f * static_cast<float>(col) + 8.0f;
        for (const float y : {36.0f, 52.0f, 68.0f})
            c.effect_layer.emplace_back(sprite_bottom_centre(sprite, x, y, white(alpha)));
    }
}

void emit_rat(SceneCanvas& c, Walk legs, bool dies, float speed, float t) {
    // Unlike a walker, a rat is not shown waiting at its first point before its first leg starts.
    if (legs.empty() || c.u < legs.front().start) return;
    const WalkState w = walk_path(legs, Facing::Left, c.u, speed);
    const CellPoint foot = foot_of(w.x, w.y);
    if (dies && c.u >= t) {
        if (c.u >= t + 0.35f) return;
        // The puff's place is still worked out from the walk at the current time, so it drifts
        // along if the path runs on past t. Ending the path by t keeps it still.
        c.overlay_layer.emplace_back(sprite_bottom_centre(
            run_frame(DEFEAT_PUFF, (c.u - t) / 0.12f, 2), foot.x, 16.0f * w.y + 33.0f));
        return;
    }
    shadow(c, w.x, w.y, 0.8f);
    // Up and down have their own eight frames and the sideways set is mirrored for left. At 16
    // frames a second the cycle takes half a second.
    const uint64_t base = w.facing == Facing::Up     ? RAT_UP
                          : w.facing == Facing::Down ? RAT_DOWN
                                                     : RAT_SIDEWAYS;
    emit_actor(c, foot.y,
               sprite_bottom_centre(base + static_cast<uint64_t>(floor_int(16.0f * c.u) % 8),
                                    foot.x, foot.y, white(), w.facing == Facing::Left));
}

// Returns true once the miner has landed, 0.35 s after t; from then on the caller draws the miner
// itself. It should keep calling after that, because the landing dust is emitted here until t +
// 0.6.
bool emit_drop_in(SceneCanvas& c, uint8_t character, float x, float y, float t) {
    if (c.u < t) return false;
    const float p = (c.u - t) / 0.35f;
    const CellPoint foot = foot_of(x, y);
    if (p < 1.0f) {
        // The shadow darkens as the miner comes down: halfway through the fall it has alpha 0.5
        // and the miner is 20 pixels up.
        shadow(c, x, y, p);
        emit_actor(c, foot.y,
                   sprite_bottom_centre(miner_sprite(character, FRAME_FALLING), foot.x,
                                        foot.y - 40.0f * (1.0f - p)));
        return false;
    }
    const float a = c.u - t - 0.35f;
    if (c.u < t + 0.6f) {
        const uint64_t sprite = run_frame(DUST, a / 0.08f, 2);
        c.overlay_layer.emplace_back(
            sprite_bottom_centre(sprite, 16.0f * x + 2.0f, 16.0f * y + 36.0f));
        c.overlay_layer.emplace_back(
            sprite_bottom_centre(sprite, 16.0f * x + 14.0f, 16.0f * y + 36.0f, white(), true));
    }
    return true;
}

void emit_miner_to_exit(SceneCanvas& c, const WalkState& w, float t) {
    if (c.u < t) {
        emit_walker(c, 0, w);
        return;
    }
    // From t on the walk state is ignored and the miner fades at a fixed place in column 6, moving
    // down 6 pixels in half a second. The walk should therefore reach the middle row's exit by t,
    // or the miner jumps.
    const float p = (c.u - t) / 0.5f;
    if (p < 1.0f)
        emit_actor(c, 52.0f,
                   sprite_at(miner_sprite(0, 0), 96.0f, 28.0f + 6.0f * p, white(1.0f - p)));
}

// Here x and foot are scene pixels, not cells as in most emitters. The item keeps only a view of
// the text, so the characters must outlive the returned scene.
void emit_score(SceneCanvas& c, std::string_view text, Colour colour, float x, float foot,
                float t) {
    const float a = c.u - t;
    if (a < 0.0f || a >= 1.0f) return;
    // Replaces the alpha passed in: full for 0.7 s, then down to nothing over the last 0.3 s, so
    // 0.5 at 0.85 s.
    colour.a = 1.0f - clamp_unit((a - 0.7f) / 0.3f);
    c.overlay_layer.emplace_back(TextItem{colour, x, foot - 28.0f - 8.0f * a, text});
}

void emit_crown(SceneCanvas& c, const WalkState& w) {
    // The crown follows the walker's cell position and bobs by one pixel either way; in the
    // overlay it stays in front of actors in any row.
    c.overlay_layer.emplace_back(
        sprite_at(CROWN, 16.0f * w.x + 13.0f, 16.0f * w.y + 9.0f + std::sin(-4.0f * c.u)));
}

void emit_over_head(SceneCanvas& c, uint64_t sprite, float x, float y) {
    // The offsets from the cell's corner are chosen by sprite; one not named here gets 3 across
    // and 1 down.
    const float dx = sprite == NUGGET_OVER_HEAD || sprite == ROLLER_OVER_HEAD ? 3.5f : 3.0f;
    const float dy = sprite == ROLLER_OVER_HEAD ? 3.0f : 1.0f;
    c.overlay_layer.emplace_back(sprite_at(sprite, 16.0f * x + dx, 16.0f * y + dy));
}

}  // namespace dunavrel_client::tutorial
