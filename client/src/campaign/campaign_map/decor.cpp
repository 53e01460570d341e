// What moves over the map each frame besides the crew: the lighting by effects level with the
// lamps, glowing markers and the crew's own light near the view; the plates and signs' labels
// under their world points with the selected plate gold; the cursor over the selection, the two
// far bats; and the frames of the animated pictures.
#include <cmath>

#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_map/inputs.hpp"
#include "client/src/campaign/campaign_map/motion.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace engine = dunavrel_engine;
namespace render = dunavrel_engine::render;
namespace ui = dunavrel_engine::ui;
using render::LinearColor;
using render::Transform;
using render::Visibility;

// The lifts are world pixels with y up: each is added to an entity's y, so the light sits above
// the point the entity is placed at.
constexpr float LAMP_RADIUS = 62.0f, LAMP_INTENSITY = 0.9f, LAMP_LIFT = 8.0f;
constexpr float PORTAL_LIFT = 14.0f;
constexpr float SIDE_RADIUS = 150.0f, SIDE_INTENSITY = 0.8f;
constexpr std::array<float, 3> SIDE_COLOUR = {1.0f, 0.72f, 0.38f};
constexpr float CREW_RADIUS = 44.0f, CREW_INTENSITY = 0.45f, CREW_LIFT = 6.0f;
constexpr std::array<float, 3> CREW_COLOUR = {1.0f, 0.86f, 0.62f};
constexpr float AUTO_PLATE_W = 32.0f, AUTO_PLATE_H = 42.0f;

camera::Light light(std::array<float, 2> p, float radius, float intensity,
                    std::array<float, 3> colour) {
    return camera::Light{p[0], p[1], radius, intensity, colour, 1.0f};
}

float px_or(const ui::Val& v, float otherwise) {
    return v.kind == ui::Val::Kind::Px ? v.value : otherwise;
}

// Reads through `get()` and writes only when a coordinate differs, so a plate under a still view
// is not written to each frame.
void place(engine::Mut<ui::Node>& node, std::array<float, 2> corner) {
    const ui::Val left = ui::Val::px(corner[0]), top = ui::Val::px(corner[1]);
    if (node.get().left != left || node.get().top != top) {
        node->left = left;
        node->top = top;
    }
}

}  // namespace

// One of three cases fills the list: lamps, markers and crew on the map page, two side lights on
// the other pages, or nothing when the effects level gives a light factor of zero. Ambient,
// vignette and haze are written in all three.
void update_campaign_map_lights(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (world.get_resource<inputs::Lighting>() == nullptr) return;
    const motion::MapLighting look = motion::map_lighting(inputs::effects(world));
    const inputs::WorldView view = inputs::world_view(world);
    const float t = inputs::real_clock(world).t;
    const bool map_page = inputs::menu(world).map_page;
    const MapScene& scene = world.resource<MapScene>();

    std::vector<camera::Light> found;
    if (look.light_factor > 0.0f && map_page) {
        const float f = look.light_factor;
        world.query<const Lamp, const Transform>().each([&](const Lamp& lamp, const Transform& tr) {
            const std::array<float, 2> p{tr.translation.x, tr.translation.y + LAMP_LIFT};
            // Unlit lamps and those too far from the view add no light. The test uses the lifted
            // point, the same one the light is drawn at.
            if (!lamp.lit || !motion::light_near_view(p, view.size, view.corner)) return;
            // The flicker runs between 0.92 and 1.0, so a lamp's radius swings from about 57 to
            // 62. Adding the x position to the phase keeps lamps in different columns from pulsing
            // together.
            const float s = 0.96f + 0.04f * std::sin(5.0f * t + p[0]);
            found.push_back(light(p, LAMP_RADIUS * s, LAMP_INTENSITY * s * f, lamp.color));
        });
        world.query<const PortalLight, const Transform>().each([&](const PortalLight& portal,
                                                                   const Transform& tr) {
            const std::array<float, 2> p{tr.translation.x, tr.translation.y + PORTAL_LIFT};
            if (!motion::light_near_view(p, view.size, view.corner)) return;
            // Slower and shallower than the lamps, between 0.94 and 1.0. The factor `f` scales the
            // intensity but not the radius.
            const float s = 0.97f + 0.03f * std::sin(3.0f * t + p[0]);
            found.push_back(light(p, portal.radius * s, portal.intensity * s * f, portal.color));
        });
        // The crew's position counts only once the scene is built and has at least one node. This
        // light neither flickers nor scales with `f`; it needs only a factor above zero.
        if (scene.built && !scene.node_cells.empty())
            found.push_back(light({scene.miner_pos[0], scene.miner_pos[1] + CREW_LIFT}, CREW_RADIUS,
                                  CREW_INTENSITY, CREW_COLOUR));
    } else if (look.light_factor > 0.0f) {
        // Over the other pages of the campaign menu, two warm lights at the sides.
        const float w = static_cast<float>(view.size[0]), h = static_cast<float>(view.size[1]);
        // The corner is the view's top left and y grows upward, so going down the screen
        // subtracts. For a 640 x 360 view with its corner at (0, 0), the lights stand at x 64 and
        // 576, y -162.
        const float y = view.corner[1] - 0.45f * h;
        for (const float x : {view.corner[0] + 0.1f * w, view.corner[0] + 0.9f * w})
            found.push_back(
                light({x, y}, SIDE_RADIUS, SIDE_INTENSITY * look.light_factor, SIDE_COLOUR));
    }

    auto lighting = world.resource_mut<inputs::Lighting>();
    inputs::Lighting& l = *lighting;
    l.ambient = {look.ambient[0], look.ambient[1], look.ambient[2], 1.0f};
    l.vignette = look.vignette;
    l.light_steps = 0.0f;
    l.haze = look.haze;
    // Appends to the list, so lights already put there by others stay.
    l.lights.insert(l.lights.end(), found.begin(), found.end());
}

// Plates and labels are interface nodes hung from world points, so their corners are worked out
// again from the current view corner on each run. Nothing here runs before the scene is built, the
// cursor and the bats included.
void update_campaign_map_plates(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const MapScene& scene = world.resource<MapScene>();
    if (!scene.built) return;
    const inputs::WorldView view = inputs::world_view(world);
    const float t = inputs::real_clock(world).t;
    const std::string_view selected = inputs::selected(world);

    // This query and the next exclude each other's marker, so no node is placed by both rules; an
    // entity with both markers would be moved by neither.
    world.query<const Plate, ui::Node>().without<SignLabel>().each(
        [&](const Plate& plate, engine::Mut<ui::Node> node) {
            const float w = px_or(node.get().width, AUTO_PLATE_W);
            const float h = px_or(node.get().height, AUTO_PLATE_H);
            place(node, motion::plate_corner(plate.anchor, view.corner, w, h));
        });
    world.query<const SignLabel, ui::Node>().without<Plate>().each(
        [&](const SignLabel& label, engine::Mut<ui::Node> node) {
            place(node, motion::label_corner(label.anchor, view.corner));
        });
    const LinearColor gold = LinearColor::srgb(0.62f, 0.42f, 0.06f, 0.95f);
    const LinearColor dark = LinearColor::srgb(0.04f, 0.03f, 0.07f, 0.72f);
    // Each back is compared with the selection on every run, so the old plate darkens in the same
    // pass that turns the new one gold. `set_if_neq` leaves the rest unwritten.
    world.query<const PlateBack, ui::BackgroundColor>().each(
        [&](const PlateBack& back, engine::Mut<ui::BackgroundColor> colour) {
            colour.set_if_neq(ui::BackgroundColor{back.node_id == selected ? gold : dark});
        });

    const assets::GameAssets* pictures = inputs::game_assets(world);
    // Until the pictures are available only the frame change is skipped; position and colour are
    // still updated.
    const auto frame = [&](engine::Mut<sprites::Sprite>& sprite, uint64_t index) {
        if (pictures != nullptr) sprites::set_sprite_frame(*pictures, sprite, index);
    };
    // With none or several cursors, the cursor stays as it is.
    if (auto cursor = world.query<const Cursor, sprites::Sprite, Transform, Visibility>()
                          .without<FarBat>()
                          .single()) {
        // One slot precedes the queried components in the tuple, so the sprite, second in the
        // query, is at index 2. Changing the query's component order means changing these indices
        // too.
        engine::Mut<sprites::Sprite>& sprite = std::get<2>(*cursor);
        engine::Mut<Transform>& transform = std::get<3>(*cursor);
        engine::Mut<Visibility>& visibility = std::get<4>(*cursor);
        // The selection may name a node that has no piece in this scene. The cursor is then hidden
        // and keeps its last place, and the end iterator must not be read below.
        const auto at = std::ranges::find(scene.node_cells, selected, &NodeCell::node_id);
        *visibility = at == scene.node_cells.end() ? Visibility::Hidden : Visibility::Inherited;
        if (at != scene.node_cells.end()) {
            const motion::Placed p = motion::cursor_place(at->cell, at->is_boss, t);
            transform.set_if_neq(&Transform::translation, render::Vec3{p.at[0], p.at[1], p.at[2]});
            frame(sprite, p.frame);
            sprite.set_if_neq(&sprites::Sprite::color, LinearColor::srgb(1.0f, 0.86f, 0.32f));
        }
    }
    world.query<const FarBat, sprites::Sprite, Transform>().without<Cursor>().each(
        [&](const FarBat& bat, engine::Mut<sprites::Sprite> sprite,
            engine::Mut<Transform> transform) {
            // A bat's place comes from its phase, the clock and the view alone. No position is
            // carried between frames, so the bats keep up with any jump of the camera.
            const motion::Placed p = motion::bat_place(bat.phase, t, view.size, view.corner);
            transform.set_if_neq(&Transform::translation, render::Vec3{p.at[0], p.at[1], p.at[2]});
            frame(sprite, p.frame);
            sprite.set_if_neq(&sprites::Sprite::color, LinearColor::srgb(0.7f, 0.7f, 0.8f, 0.8f));
        });
}

void animate_campaign_map_sprites(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const assets::GameAssets* pictures = inputs::game_assets(world);
    if (pictures == nullptr) return;
    const float t = inputs::real_clock(world).t;
    world.query<const Anim, sprites::Sprite>().each(
        [&](const Anim& anim, engine::Mut<sprites::Sprite> sprite) {
            // An empty result leaves the sprite on the frame it already shows. The frame is
            // derived from the clock, not counted up, so a skipped update does not put an
            // animation behind.
            if (const auto index = motion::anim_frame(anim, t))
                sprites::set_sprite_frame(*pictures, sprite, *index);
        });
}

}  // namespace dunavrel_client::campaign_map
