// The finger reader: new touches take controls by the layout, the stick follows its finger,
// lifted fingers free their controls, and the pad state is what the controls hold now.
#include <algorithm>
#include <cmath>

#include "client/src/match/touch/facts.hpp"
#include "client/src/match/touch/inputs.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::touch {
namespace {

namespace engine = dunavrel_engine;
using engine::input::Touches;

// The stick's direction radii as shares of its reach.
constexpr remote_pad::StickRadii STICK_RADII{0.35f, 0.25f, 0.55f};
// Round buttons take touches a little beyond their drawn edge.
constexpr float HIT_SLACK = 1.3f;

float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The direction bits of the stick held by `stick` with its finger now at `at` (logical px).
void follow_stick(StickHold& stick, Point at) {
    const Point v{at.x - stick.origin.x, at.y - stick.origin.y};
    const float len = std::hypot(v.x, v.y);
    if (len > STICK_REACH)
        stick.origin = {at.x - STICK_REACH * v.x / len, at.y - STICK_REACH * v.y / len};
    const float x = (at.x - stick.origin.x) / STICK_REACH;
    const float y = (at.y - stick.origin.y) / STICK_REACH;
    stick.dirs = remote_pad::stick_to_directions(stick.dirs, STICK_RADII, x, y);
    stick.current = at;
}

// The first rule that applies to one new touch at `p` (UI units; `at` in logical px).
void take_touch(const ControlFacts& f, uint64_t id, Point p, Point at, Fingers& fingers,
                input::TouchPad& pad) {
    const TouchLayout& l = f.layout;
    const float hit = HIT_SLACK * l.small_radius;
    if (f.alive && distance(p, l.emote_toggle) <= hit) {
        fingers.emotes_open = !fingers.emotes_open;
        return;
    }
    if (f.alive && fingers.emotes_open) {
        for (std::size_t k = 0; k < l.emote_slots.size(); ++k) {
            if (distance(p, l.emote_slots[k]) > hit) continue;
            pad.emote = static_cast<uint8_t>(k);
            fingers.emotes_open = false;
            return;
        }
    }
    if (distance(p, l.pause) <= hit) {
        if (!fingers.pause) {
            fingers.pause = id;
            pad.pause = 1;
        }
        return;
    }
    if (p.y < l.top_limit) return;
    if (p.x < l.half_width) {
        if (!fingers.stick) fingers.stick = StickHold{id, at, at, 0};
        return;
    }
    if (f.royale && distance(p, l.royale) <= HIT_SLACK * l.royale_radius) {
        if (!fingers.royale) fingers.royale = id;
        return;
    }
    // Every other touch of the right half is the bomb's or, nearer in radius terms, detonate's.
    const bool detonate = f.detonate_available && distance(p, l.detonate) / l.detonate_radius <
                                                      distance(p, l.bomb) / l.bomb_radius;
    if (detonate) {
        if (!fingers.detonate) {
            fingers.detonate = id;
            pad.pressed |= input::INPUT_DETONATOR;
        }
    } else if (!fingers.bomb) {
        fingers.bomb = id;
        pad.pressed |= input::INPUT_ACTION;
    }
}

void free_finger(Fingers& fingers, uint64_t id) {
    if (fingers.stick && fingers.stick->id == id) fingers.stick.reset();
    for (std::optional<uint64_t>* held :
         {&fingers.bomb, &fingers.detonate, &fingers.royale, &fingers.pause})
        if (*held == id) held->reset();
}

}  // namespace

void clear_fingers(Fingers& fingers) {
    fingers.stick.reset();
    fingers.bomb.reset();
    fingers.detonate.reset();
    fingers.royale.reset();
    fingers.pause.reset();
    fingers.emotes_open = false;
}

bool controls_running(const engine::World& world) {
    if (!inputs::touch_mode(world) || !inputs::in_match_state(world)) return false;
    if (inputs::tutorial_page_open(world) || inputs::pause_menu_open(world)) return false;
    const session::Match* match = inputs::match(world);
    return match != nullptr && !match->game.paused &&
           match->game.phase.tag != dunavrel_core::MatchPhaseTag::MatchOver;
}

std::optional<ControlFacts> control_facts(const engine::World& world) {
    const auto canvas = inputs::canvas(world);
    const session::Match* match = inputs::match(world);
    if (!canvas || match == nullptr) return std::nullopt;
    ControlFacts f;
    const auto* ui_scale = world.get_resource<engine::ui::UiScale>();
    f.scale = std::max(ui_scale != nullptr ? ui_scale->factor : 1.0f, 0.01f);
    f.width = static_cast<float>((*canvas)[0]);
    f.height = static_cast<float>((*canvas)[1]);
    const inputs::ViewCells view = inputs::view(world);
    const ArenaRect arena = arena_rect(view.cols, view.rows, view.fit_exact, f.width, f.height);
    f.layout = compute_touch_layout(arena, view.fit_exact, f.width, f.height, f.scale);

    const dunavrel_core::GameState& game = match->game;
    f.royale = game.mode == dunavrel_core::Mode::BattleRoyale;
    if (match->online)
        f.player = match->online->seat;
    else if (!match->local_players.empty())
        f.player = match->local_players.front();
    if (f.player && *f.player < game.players.size()) {
        const dunavrel_core::PlayerState& p = game.players[*f.player];
        f.alive = p.alive;
        // The fallen of a battle royale still set off what they left behind.
        f.detonate_available = p.remote != 0 || (f.royale && !p.alive);
    } else {
        f.player.reset();
    }
    return f;
}

void read_touch_fingers(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    auto fingers = world.resource_mut<Fingers>();
    auto pad = world.resource_mut<input::TouchPad>();
    const std::optional<ControlFacts> facts =
        controls_running(world) ? control_facts(world) : std::nullopt;
    if (!facts) {
        // A finger down when the controls went away must touch again to hold anything.
        Fingers cleared = fingers.get();
        clear_fingers(cleared);
        fingers.set_if_neq(cleared);
        pad.set_if_neq(input::TouchPad{});
        return;
    }
    const Touches* touches = world.get_resource<Touches>();
    Fingers next = fingers.get();
    if (!facts->alive) next.emotes_open = false;
    input::TouchPad out;
    if (touches != nullptr) {
        for (const engine::input::Touch& t : touches->iter_just_pressed()) {
            const Point at{t.position.x, t.position.y};
            take_touch(*facts, t.id, {at.x / facts->scale, at.y / facts->scale}, at, next, out);
        }
        if (next.stick) {
            if (const engine::input::Touch* t = touches->get_pressed(next.stick->id))
                follow_stick(*next.stick, {t->position.x, t->position.y});
        }
        for (const engine::input::Touch& t : touches->iter_just_released()) free_finger(next, t.id);
        for (const engine::input::Touch& t : touches->iter_just_cancelled())
            free_finger(next, t.id);
    }
    out.bomb = next.bomb ? 1 : 0;
    out.detonate = next.detonate ? 1 : 0;
    out.extra = next.royale ? 1 : 0;
    out.dirs = next.stick ? next.stick->dirs : 0;
    fingers.set_if_neq(next);
    pad.set_if_neq(out);
}

}  // namespace dunavrel_client::touch
