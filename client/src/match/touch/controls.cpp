// The control images: the root with its eleven images spawned on entering a match, and the
// layout that places, shows and tints them every frame from the shared geometry.
#include <algorithm>
#include <vector>

#include "client/src/match/touch/facts.hpp"
#include "client/src/match/touch/inputs.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/check.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::touch {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
namespace protocol = dunavrel_protocol;
using engine::transform::Visibility;
using Kind = Part::Kind;

// The controls draw above the rest of the match's interface.
constexpr int32_t CONTROLS_Z = 8;
// Opacity of a part that is held or open; `IDLE_ALPHA` applies otherwise.
constexpr float LIT_ALPHA = 0.95f;
constexpr float IDLE_ALPHA = 0.7f;

// The pictures, idle and held.
constexpr uint64_t STICK_BASE = assets::TOUCH_CONTROLS[0];
constexpr uint64_t STICK_KNOB = assets::TOUCH_CONTROLS[1];
constexpr uint64_t BOMB_IDLE = assets::TOUCH_CONTROLS[2];
constexpr uint64_t BOMB_HELD = assets::TOUCH_CONTROLS[3];
constexpr uint64_t DETONATE_IDLE = assets::TOUCH_CONTROLS[4];
constexpr uint64_t DETONATE_HELD = assets::TOUCH_CONTROLS[5];
constexpr uint64_t PAUSE_BUTTON = assets::TOUCH_CONTROLS[6];
constexpr uint64_t ROYALE_IDLE = assets::TOUCH_CONTROLS[7];
constexpr uint64_t ROYALE_HELD = assets::TOUCH_CONTROLS[8];
constexpr uint64_t EMOTE_ICON = assets::BALLOON[0];

// The picture a part is spawned with. `layout_touch_controls` swaps it later, so an emote part
// starts with the same icon as the toggle until its slot's emote is known.
uint64_t spawn_image(Part part) {
    switch (part.kind) {
        case Kind::StickBase:
            return STICK_BASE;
        case Kind::StickKnob:
            return STICK_KNOB;
        case Kind::Bomb:
            return BOMB_IDLE;
        case Kind::Detonate:
            return DETONATE_IDLE;
        case Kind::Pause:
            return PAUSE_BUTTON;
        case Kind::Royale:
            return ROYALE_IDLE;
        case Kind::EmoteToggle:
        case Kind::Emote:
            break;
    }
    return EMOTE_ICON;
}

// How one part shows this frame.
struct PartLook {
    Point centre;
    // Half the side of the square the picture fills around `centre`, in the layout's units.
    float radius = 0.0f;
    uint64_t image = 0;
    bool visible = false;
    bool lit = false;
};

// What `look_of` needs, gathered once per run. It holds references to the facts and the `Fingers`
// resource, so it must not outlive the `layout_touch_controls` call that builds it.
struct Frame {
    const ControlFacts& facts;
    const Fingers& fingers;
    Point base;
    Point knob;
    // Emotes by slot. Empty without a match, which leaves the emote parts hidden.
    std::vector<std::string> quick;
};

// Works out one part's look from the frame without touching the world; the caller writes the
// result into the components.
PartLook look_of(const Frame& f, Part part) {
    const TouchLayout& l = f.facts.layout;
    // One finger drives the stick, so base and knob light up together.
    const bool stick = f.fingers.stick.has_value();
    switch (part.kind) {
        case Kind::StickBase:
            return {f.base, l.stick_radius, STICK_BASE, true, stick};
        case Kind::StickKnob:
            return {f.knob, l.knob_radius, STICK_KNOB, true, stick};
        case Kind::Bomb: {
            const bool held = f.fingers.bomb.has_value();
            return {l.bomb, l.bomb_radius, held ? BOMB_HELD : BOMB_IDLE, true, held};
        }
        case Kind::Detonate: {
            const bool held = f.fingers.detonate.has_value();
            // Visibility follows availability, not the finger: a held but unavailable detonate
            // button stays hidden.
            return {l.detonate, l.detonate_radius, held ? DETONATE_HELD : DETONATE_IDLE,
                    f.facts.detonate_available, held};
        }
        case Kind::Pause:
            // Has a single picture, so a press shows through the opacity alone.
            return {l.pause, l.small_radius, PAUSE_BUTTON, true, f.fingers.pause.has_value()};
        case Kind::Royale: {
            const bool held = f.fingers.royale.has_value();
            return {l.royale, l.royale_radius, held ? ROYALE_HELD : ROYALE_IDLE, f.facts.royale,
                    held};
        }
        case Kind::EmoteToggle:
            return {l.emote_toggle, l.small_radius, EMOTE_ICON, f.facts.alive,
                    f.fingers.emotes_open};
        case Kind::Emote:
            break;
    }
    // Checked before the slot indexes `emote_slots`; the parts spawned here use slots 0 to 3.
    DUNAVREL_ENGINE_CHECK(part.slot < l.emote_slots.size(), "touch emote part with slot {}",
                          part.slot);
    // Starts hidden and is shown when the emotes are open and the slot has an emote: with two
    // quick emotes, slots 0 and 1 appear while 2 and 3 stay hidden. Emote parts are always drawn
    // at the lit opacity.
    PartLook look{l.emote_slots[part.slot], l.small_radius, EMOTE_ICON, false, true};
    if (f.fingers.emotes_open && part.slot < f.quick.size()) {
        look.image = inputs::emote_icon(f.quick[part.slot]);
        look.visible = true;
    }
    return look;
}

// Works both ways: true shows the root, false hides it. Visible parts are set to `Inherited`, so
// they follow the root and need no change of their own.
void hide_root(engine::World& world, bool shown) {
    const Visibility want = shown ? Visibility::Inherited : Visibility::Hidden;
    world.query<const ControlsRoot, Visibility>().each(
        [&](const ControlsRoot&, engine::Mut<Visibility> v) { v.set_if_neq(want); });
}

}  // namespace

void spawn_touch_controls(engine::SystemCtx& ctx) {
    const assets::GameAssets* game = ctx.world().get_resource<assets::GameAssets>();
    const assets::GameAssets& pictures = assets::game_or_empty(game);
    ui::Node full;
    full.position_type = ui::PositionType::Absolute;
    full.width = ui::Val::percent(100.0f);
    // Covers the whole screen, so the pixel offsets of the absolutely placed images count from the
    // screen's top left corner.
    full.height = ui::Val::percent(100.0f);
    std::vector<Part> parts = {{Kind::StickBase},  {Kind::StickKnob}, {Kind::Bomb},
                               {Kind::Detonate},   {Kind::Pause},     {Kind::Royale},
                               {Kind::EmoteToggle}};
    for (uint8_t slot = 0; slot < 4; ++slot) parts.push_back({Kind::Emote, slot});
    engine::Commands commands = ctx.commands();
    commands
        .spawn(full, ControlsRoot{}, ui::GlobalZIndex{CONTROLS_Z}, ui::Pickable::ignore(),
               Visibility::Hidden,
               engine::DespawnOnExit<common::AppState>{common::AppState::InMatch})
        .with_children([&](engine::ChildCommands& root) {
            for (const Part part : parts) {
                ui::Node node;
                node.position_type = ui::PositionType::Absolute;
                // Neither root nor images take part in picking; what is held is read from
                // `Fingers`, not from these nodes.
                root.spawn(node, part, ui::Pickable::ignore(), Visibility::Inherited,
                           assets::atlas_image(pictures, spawn_image(part)));
            }
        });
}

void layout_touch_controls(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const bool running = controls_running(world);
    // Empty both when the controls are not running and when no facts can be given. The root is
    // switched before the early return, so the controls disappear in either case.
    const std::optional<ControlFacts> facts = running ? control_facts(world) : std::nullopt;
    hide_root(world, facts.has_value());
    if (!facts) return;
    const Fingers& fingers = world.resource<Fingers>();
    const TouchLayout& l = facts->layout;
    // Without a finger on the stick, base and knob both lie at the resting place.
    Frame frame{*facts, fingers, l.stick_rest, l.stick_rest, {}};
    if (fingers.stick) {
        const StickHold& stick = *fingers.stick;
        const auto clamp_axis = [&](float v, float size) {
            // Keeps the whole base circle on screen: with size 800 and radius 60, 20 becomes 60
            // and 790 becomes 740. The lower bound is applied last, so a screen narrower than the
            // circle yields the radius.
            return std::max(std::min(v, size - l.stick_radius), l.stick_radius);
        };
        // Finger positions are divided by the scale to reach layout units: 300 at scale 2 becomes
        // 150.
        frame.base = {clamp_axis(stick.origin.x / facts->scale, facts->width),
                      clamp_axis(stick.origin.y / facts->scale, facts->height)};
        // The finger's travel is taken as a fraction of `STICK_REACH`, so the scale plays no part:
        // half the reach moves the knob half of `stick_radius`. It is measured from the unclamped
        // origin, so a base pushed in from the edge does not bend the direction.
        frame.knob = {
            frame.base.x + (stick.current.x - stick.origin.x) / STICK_REACH * l.stick_radius,
            frame.base.y + (stick.current.y - stick.origin.y) / STICK_REACH * l.stick_radius};
    }
    if (const session::Match* match = inputs::match(world))
        frame.quick = protocol::quick_emotes(inputs::equipped_emotes(world, *match));

    const assets::GameAssets* game = world.get_resource<assets::GameAssets>();
    const assets::GameAssets& pictures = assets::game_or_empty(game);
    world.query<const Part, ui::Node, Visibility, ui::ImageNode>().each(
        [&](const Part& part, engine::Mut<ui::Node> node, engine::Mut<Visibility> visibility,
            engine::Mut<ui::ImageNode> image) {
            const PartLook look = look_of(frame, part);
            visibility.set_if_neq(look.visible ? Visibility::Inherited : Visibility::Hidden);
            // Edits a copy and compares it as a whole, so other node settings survive and an
            // unmoved part is not written. Centre 100 with radius 30 gives left 70 and width 60.
            ui::Node placed = node.get();
            placed.left = ui::Val::px(look.centre.x - look.radius);
            placed.top = ui::Val::px(look.centre.y - look.radius);
            placed.width = ui::Val::px(2.0f * look.radius);
            placed.height = ui::Val::px(2.0f * look.radius);
            node.set_if_neq(placed);
            const float alpha = look.lit ? LIT_ALPHA : IDLE_ALPHA;
            image.set_if_neq(&ui::ImageNode::color,
                             engine::render::LinearColor{1.0f, 1.0f, 1.0f, alpha});
            // The image is replaced when it no longer matches the look, for example when a button
            // is pressed or a slot's emote changes.
            if (assets::atlas_image_stale(pictures, image.get(), look.image))
                assets::set_atlas_image(pictures, *image, look.image);
        });
}

}  // namespace dunavrel_client::touch
