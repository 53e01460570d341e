// The view on large maps: visible cells, spectating, following and the letterbox bars.
#include "client/src/match/camera/view.hpp"

#include <algorithm>
#include <cmath>

#include "client/src/match/camera/inputs.hpp"
#include "client/src/match/camera/params.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::camera {
namespace {

using dunavrel_core::DeathCauseKind;
using dunavrel_core::GameState;
using dunavrel_core::Mode;
using dunavrel_core::PlayerState;
using dunavrel_engine::Mut;
using dunavrel_engine::SystemCtx;

// Decides what part of a large map is shown, and for whom. `cycle_spectate_target` picks whom an
// eliminated player watches, `choose_view_area` sets the visible columns and rows from the
// window's shape, and `follow_camera_target` moves the scroll towards the viewed player. The last
// reads what the other two write, so it acts on the same frame's choice only when it runs after
// them. `update_letterbox` then covers the canvas outside the view with four bars. The systems
// share `View` and `Spectate`; the arithmetic sits in functions that take the game state and
// change nothing.
constexpr float VIEW_CELL = 16.0f;
constexpr float STRIP = 24.0f;
// The bars reach this many units past the canvas, so no gap shows along its edge.
constexpr float OVERSCAN = 8.0f;
// The same depth at which the rig spawns the bars; `update_letterbox` writes it again with each
// position.
constexpr float BAR_DEPTH = 50.0f;
// Compared with `>`, so the view stays on the fallen player through tick 59 and may leave from
// tick 60.
constexpr uint16_t FOLLOW_DEAD_TICKS = 59;

bool valid(const GameState& game, uint64_t p) {
    return p < game.players.size();
}

// Distance in cells with a diagonal step counted as one: cells (2, 3) and (5, 4) are max(3, 1) = 3
// apart.
int32_t chebyshev(const PlayerState& a, const PlayerState& b) {
    return std::max(std::abs(dunavrel_core::cell_of(a.x) - dunavrel_core::cell_of(b.x)),
                    std::abs(dunavrel_core::cell_of(a.y) - dunavrel_core::cell_of(b.y)));
}

// The nearest of the alive players that pass `keep`, the lower index on a tie.
template <class F>
std::optional<uint64_t> nearest(const GameState& game, const std::vector<uint64_t>& alive,
                                uint64_t own, F keep) {
    std::optional<uint64_t> best;
    int32_t best_d = 0;
    for (uint64_t i : alive) {
        if (!keep(i)) continue;
        const int32_t d = chebyshev(game.players[own], game.players[i]);
        // The strict comparison keeps the first of equals, which is the lower index only because
        // `alive_players` lists them in ascending order.
        if (!best || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

}  // namespace

bool view_scrolls(const GameState& game) {
    return game.mode == Mode::BattleRoyale ||
           (game.mode == Mode::Campaign && game.width > dunavrel_core::ARENA_WIDTH);
}

// Picks the cells by the window's width / height, then cuts them to the map: 1920 x 1080 gives
// 1.78 and so 30 x 15, but a map 21 cells wide leaves 21 x 15. Empty for a game that does not
// scroll.
std::optional<ViewCells> view_area(const GameState& game, bool touch, float aspect) {
    if (!view_scrolls(game)) return std::nullopt;
    ViewCells cells;
    if (touch)
        cells = aspect < 1.0f ? ViewCells{15, 17} : ViewCells{19, 13};
    else if (aspect >= 1.45f)
        cells = {30, 15};
    else if (aspect >= 0.85f)
        cells = {23, 19};
    else
        cells = {19, 23};
    // A negative size becomes 0 before the cast; cast directly, -1 would be a huge unsigned number
    // and lift the limit.
    const auto side = [](int32_t n) { return n > 0 ? static_cast<uint32_t>(n) : 0u; };
    cells.cols = std::min(cells.cols, side(game.width));
    cells.rows = std::min(cells.rows, side(game.height));
    return cells;
}

std::vector<uint64_t> alive_players(const GameState& game) {
    std::vector<uint64_t> out;
    for (uint64_t i = 0; i < game.players.size(); ++i)
        if (game.players[i].alive) out.push_back(i);
    return out;
}

// Tries in turn the current target while it lives, the nearest living teammate, the living player
// behind a flame or collapse death, and the nearest living player. Empty when nobody is alive.
// `own` must be a valid index, which `cycle_spectate_target` checks before the call.
std::optional<uint64_t> spectate_candidate(const GameState& game, const Spectate& spectate) {
    const uint64_t own = spectate.own;
    const auto alive = alive_players(game);
    const auto is_alive = [&](uint64_t i) { return std::ranges::find(alive, i) != alive.end(); };
    if (spectate.target && is_alive(*spectate.target)) return spectate.target;
    const PlayerState& me = game.players[own];
    if (auto mate = nearest(game, alive, own, [&](uint64_t i) {
            return i != own && game.players[i].team == me.team;
        }))
        return mate;
    const DeathCauseKind cause = me.death_cause.kind;
    const uint64_t killer = me.death_cause.owner;
    if ((cause == DeathCauseKind::Flame || cause == DeathCauseKind::Collapse) &&
        me.death_cause.owner != me.slot && is_alive(killer))
        return killer;
    return nearest(game, alive, own, [](uint64_t) { return true; });
}

uint64_t step_spectate(const std::vector<uint64_t>& alive, uint64_t candidate, bool next,
                       bool previous) {
    // Both buttons at once cancel out, and an empty list would make the modulo below divide by
    // zero.
    if (next == previous || alive.empty()) return candidate;
    const auto it = std::ranges::find(alive, candidate);
    const int64_t n = static_cast<int64_t>(alive.size());
    // A candidate no longer in the list counts as its first entry, so "next" then leads to the
    // second.
    const int64_t at = it == alive.end() ? 0 : it - alive.begin();
    // C++ remainders keep the sign, hence the added n: with n = 3, stepping back from 0 gives (-1
    // + 3) % 3 = 2, the last player.
    const int64_t moved = ((at + (next ? 1 : -1)) % n + n) % n;
    return alive[static_cast<std::size_t>(moved)];
}

// May return an invalid index when the own seat is invalid and there is no valid target;
// `followed_player` filters that out.
uint64_t viewed_player(const GameState& game, const Spectate& spectate) {
    const uint64_t own = spectate.own;
    const bool own_out = !valid(game, own) || (!game.players[own].alive &&
                                               game.players[own].dead_ticks > FOLLOW_DEAD_TICKS);
    if (own_out && spectate.target && valid(game, *spectate.target)) return *spectate.target;
    return own;
}

std::optional<uint64_t> followed_player(const GameState& game, const Spectate& spectate) {
    const uint64_t p = viewed_player(game, spectate);
    // A player parked at `OFF_BOARD_X` is not followed, so the scroll stays where it was instead
    // of running to that position.
    if (!valid(game, p) || game.players[p].x == OFF_BOARD_X) return std::nullopt;
    return p;
}

// `scroll_smooth` is the view's top-left corner in world units with y down; the step works on the
// view's centre and converts back.
FollowStep follow_step(const View& view, const GameState& game, uint64_t p, float dt, float step) {
    const PlayerState& player = game.players[p];
    // The constant serves twice: 16 position steps make a world unit, and 16 units make a cell.
    const float px = static_cast<float>(player.x) / VIEW_CELL;
    const float py = static_cast<float>(player.y) / VIEW_CELL;
    const float hx = static_cast<float>(view.cols) * 8.0f;
    const float hy = static_cast<float>(view.rows) * 8.0f;
    // The floor of 0 keeps the clamp's bounds in order on a map smaller than the view, which then
    // rests at 0.
    const float max_x = std::max(static_cast<float>(game.width) * VIEW_CELL - 2.0f * hx, 0.0f);
    const float max_y = std::max(static_cast<float>(game.height) * VIEW_CELL - 2.0f * hy, 0.0f);
    const float ty = std::clamp(py - hy, 0.0f, max_y);
    // One cell of dead zone horizontally, none vertically.
    const float centre = view.scroll_smooth[0] + hx;
    float goal = centre;
    // The goal trails the player by a cell: with the centre at 240 and the player at 270 it is
    // 254, while a player at 250 moves nothing.
    if (px - centre > VIEW_CELL) goal = px - VIEW_CELL;
    if (centre - px > VIEW_CELL) goal = px + VIEW_CELL;
    const float tx = std::clamp(goal - hx, 0.0f, max_x);
    float x = 0.0f;
    float y = 0.0f;
    // A newly followed player is centred at once, without easing or dead zone, so the view does
    // not slide across the map.
    if (view.follow != p) {
        x = std::clamp(px - hx, 0.0f, max_x);
        y = ty;
    } else {
        // The decay depends on elapsed time, not on frame count: for a fixed goal, two steps of
        // 0.05 s leave the same e^-1 = 0.37 of the distance as one of 0.1 s.
        const float k = std::exp(-10.0f * dt);
        x = tx * (1.0f - k) + view.scroll_smooth[0] * k;
        y = ty * (1.0f - k) + view.scroll_smooth[1] * k;
    }
    // Whole scene pixels: a view that moves by them keeps what it drew, moved along.
    const float per_unit = step > 0.0f && std::isfinite(step) ? std::round(1.0f / step) : 4.0f;
    // With a step of 0.25, 10.3 becomes round(41.2) / 4 = 10.25.
    const auto snap = [&](float v) { return std::round(v * per_unit) / per_unit; };
    // The unrounded position is returned too, as the next step eases from it; easing from the
    // snapped one would lose movements smaller than half a pixel.
    return {{x, y}, {snap(x), snap(y)}};
}

// Returns {x0, x1, y0, y1} with y up, hence the negated vertical scroll. The side bars take the
// full height and the top and bottom bars only the width between them, so they do not overlap.
// With the origin at x = -16, a canvas 512 wide and 30 columns at scroll 0, the left bar spans -24
// to 0 and the right one 480 to 504.
std::array<float, 4> letterbox_rect(uint64_t index, const View& view,
                                    std::array<uint32_t, 2> canvas, std::array<float, 2> origin) {
    const float left = view.scroll[0];
    const float right = left + static_cast<float>(view.cols) * VIEW_CELL;
    const float top = -view.scroll[1];
    const float bottom = top - static_cast<float>(view.rows) * VIEW_CELL;
    const float l = origin[0] - OVERSCAN;
    const float r = origin[0] + static_cast<float>(canvas[0]) + OVERSCAN;
    const float t = origin[1] + OVERSCAN;
    const float b = origin[1] - static_cast<float>(canvas[1]) - OVERSCAN;
    switch (index) {
        case 0:
            return {l, left, b, t};
        case 1:
            return {right, r, b, t};
        case 2:
            return {left, right, top, t};
        default:
            return {left, right, b, bottom};
    }
}

void cycle_spectate_target(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const MatchView match = inputs::running_match(world);
    if (match.game == nullptr) return;
    const GameState& game = *match.game;
    if (game.mode != Mode::BattleRoyale) return;
    auto spectate = world.resource_mut<Spectate>();
    const uint64_t own = spectate.get().own;
    // Without a seat of its own the view has nobody to stand in for.
    if (!valid(game, own)) return;
    // A living player has no target, so the choice starts afresh at the next death.
    if (game.players[own].alive) {
        spectate.set_if_neq(&Spectate::target, std::optional<uint64_t>{});
        return;
    }
    std::optional<uint64_t> candidate = spectate_candidate(game, spectate.get());
    if (match.has_local_players && game.phase.tag != dunavrel_core::MatchPhaseTag::MatchOver) {
        const bool next = inputs::spectate_step_pressed(world, input::ACTION_BOMB);
        const bool previous = inputs::spectate_step_pressed(world, input::ACTION_DETONATE);
        inputs::consume_first_latch(world);
        if (candidate) candidate = step_spectate(alive_players(game), *candidate, next, previous);
    }
    // With nobody left alive the last target stays, and the view with it.
    if (candidate) spectate.set_if_neq(&Spectate::target, candidate);
}

void choose_view_area(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const MatchView match = inputs::running_match(world);
    const auto* window = world.get_resource<dunavrel_engine::window::Window>();
    if (match.game == nullptr || window == nullptr) return;
    const float sf = window->scale_factor > 0.0f ? window->scale_factor : 1.0f;
    // The height counts as at least 1, so a window of height 0 does not divide by zero.
    const float aspect = (static_cast<float>(window->physical_width) / sf) /
                         std::max(static_cast<float>(window->physical_height) / sf, 1.0f);
    const auto cells = view_area(*match.game, inputs::touch_input(world), aspect);
    if (!cells) return;
    auto view = world.resource_mut<View>();
    // Compared before writing, so `View` is not touched on frames where the cells stay the same.
    if (view.get().cols != cells->cols || view.get().rows != cells->rows) {
        view->cols = cells->cols;
        view->rows = cells->rows;
    }
}

void follow_camera_target(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const MatchView match = inputs::running_match(world);
    if (match.game == nullptr || !view_scrolls(*match.game)) return;
    const auto p = followed_player(*match.game, world.resource<Spectate>());
    if (!p) return;
    const float dt = world.resource<dunavrel_engine::FrameTime>().delta_secs();
    auto view = world.resource_mut<View>();
    const auto* targets = world.get_resource<RenderTargets>();
    // Until the rig's targets exist, the snap uses quarter units.
    const FollowStep step = follow_step(view.get(), *match.game, *p, dt,
                                        targets != nullptr ? targets->world_rest_scale : 0.25f);
    View& v = view.bypass();
    v.follow = *p;
    v.scroll_smooth = step.smooth;
    v.scroll = step.scroll;
    // Whoever reads the view sees it move while the view follows.
    view.mark_changed();
}

void update_letterbox(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const View* view = world.get_resource<View>();
    const RenderTargets* targets = world.get_resource<RenderTargets>();
    const PictureFrame* picture = world.get_resource<PictureFrame>();
    if (view == nullptr || targets == nullptr || picture == nullptr) return;
    const PictureFrame& frame = *picture;
    const bool on = view->fit_exact;
    world.query<const Letterbox, render::Visibility, render::Transform, render::Sprite>().each(
        [&](const Letterbox& bar, Mut<render::Visibility> visibility,
            Mut<render::Transform> transform, Mut<render::Sprite> sprite) {
            visibility.set_if_neq(on ? render::Visibility::Inherited : render::Visibility::Hidden);
            // Hidden bars keep their old place and size; both are set again in the pass that shows
            // them.
            if (!on) return;
            // Over the scene's margin too, where a shake shows it.
            const auto [x0, x1, y0, y1] =
                letterbox_rect(bar.index, *view, frame.light_size, targets->light_origin);
            // The rectangle's centre, since the sprite is placed by its middle.
            const render::Vec3 at{(x0 + x1) / 2.0f, (y0 + y1) / 2.0f, BAR_DEPTH};
            transform.set_if_neq(&render::Transform::translation, at);
            // Where the view reaches past the canvas the difference is zero or negative; a floor
            // of 1 unit keeps the sprite's size positive.
            const render::Vec2 size{std::max(x1 - x0, 1.0f), std::max(y1 - y0, 1.0f)};
            sprite.set_if_neq(&render::Sprite::custom_size, std::optional<render::Vec2>{size});
        });
}

}  // namespace dunavrel_client::camera
