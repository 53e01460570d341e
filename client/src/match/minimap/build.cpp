// The minimap's nodes under the HUD root of a battle royale, built once per match and arena:
// the small framed panel in the top-right corner, the "Tab: map" hint under it and the large
// band with its panel, hidden until the map control is held; the reset on leaving a match; and
// the plugin.
#include <string>
#include <vector>

#include "client/src/match/minimap/inputs.hpp"
#include "client/src/match/minimap/logic.hpp"
#include "client/src/match/minimap/minimap.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/system_config.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::minimap {

namespace engine = dunavrel_engine;
namespace render = dunavrel_engine::render;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using engine::Entity;
using ui::Val;

namespace {

// Takes the node out of its parent's flow, so the frame, the hint and the band each stand at their
// own offsets and do not push other HUD nodes about.
ui::Node absolute() {
    ui::Node n;
    n.position_type = ui::PositionType::Absolute;
    return n;
}

// The hint's text, empty under the touch layout's large texts.
ui::Text hint_text(inputs::Language lang, bool large) {
    ui::Text t;
    // The node is spawned even when its text is empty, so the tree has the same shape in both
    // layouts.
    t.text = large ? std::string() : inputs::map_hint(lang);
    t.size = inputs::scaled_size(7.0f, large);
    t.color = LinearColor::srgb_u8(200, 190, 210);
    t.shadow = ui::TextShadow{LinearColor::black(), {1.0f, 1.0f}};
    t.linebreak = engine::text::LineBreak::NoWrap;
    return t;
}

}  // namespace

// Runs each frame of a match and nearly always stops at one of the early returns. The inputs are
// checked before anything is despawned, so a frame that lacks the view, the language or the HUD
// root changes nothing and the next one tries again.
void spawn_minimap_panel(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    const std::optional<ViewRect> view = inputs::view(world);
    const std::optional<inputs::Language> lang = inputs::language(world);
    if (match == nullptr || !view || !lang) return;
    const dunavrel_core::GameState& game = match->game;
    if (royale_of(game) == nullptr) return;
    // The map stands while its size fits and the step counter has not gone back. An equal counter,
    // with no step run since, keeps it. With 900 recorded, a game at step 3 must be a new match
    // and is rebuilt, which also clears the fog.
    if (const MiniMap* old = world.get_resource<MiniMap>();
        old != nullptr && old->width == game.width && old->height == game.height &&
        game.steps >= old->match_step)
        return;
    // The first HUD frame found is the parent; any further ones are ignored.
    std::optional<Entity> root;
    world.query<const inputs::HudFrame>().each([&](Entity e, const inputs::HudFrame&) {
        if (!root) root = e;
    });
    if (!root) return;
    // Nodes are removed and added through the command queue, so the query below is not disturbed
    // while it is being walked.
    engine::Commands commands = ctx.commands();
    world.query<const MapRoot>().each(
        [&](Entity e, const MapRoot&) { commands.entity(e).despawn(); });
    // Pings hold cells of the old arena and would show at meaningless places on the new one.
    if (auto noise = world.get_resource_mut<Noise>()) noise->pings.clear();

    // The picture: one pixel a cell, the fog's colour until painted, sampled without blending.
    const int32_t width = std::max(game.width, 1), height = std::max(game.height, 1);
    // The colour repeats FOG in logic.cpp; change the two together.
    render::Image picture =
        render::Image::filled(static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                              render::Rgba8{22, 18, 28, CELL_ALPHA});
    picture.sampler = render::Sampler::nearest();
    auto images = world.get_resource_mut<render::Assets<render::Image>>();
    if (!images) return;
    // The old picture goes with the old nodes, despawned before anything is drawn.
    if (const MiniMap* old = world.get_resource<MiniMap>()) images->remove(old->image);
    const render::Handle<render::Image> image = images->add(std::move(picture));
    // One byte a cell, row by row, the layout that mark_visible_cells and paint_picture index as
    // column plus row times width. The current step is recorded so that the check above holds from
    // the next frame on.
    commands.insert_resource(MiniMap{
        std::vector<uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0),
        image, width, height, game.steps});

    // Both scales are whole numbers, so every cell covers the same number of pixels. A 31 by 31
    // arena gets 64 / 31 = 2 and a small picture 62 pixels wide.
    const float small = static_cast<float>(small_scale(width, height));
    const float large = static_cast<float>(large_scale(width, height, *view));
    const float small_w = static_cast<float>(width) * small;
    const float small_h = static_cast<float>(height) * small;
    const bool large_text = inputs::large_text(world);
    commands.entity(*root).with_children([&](ChildCommands& hud) {
        ui::Node frame = absolute();
        frame.right = Val::px(3.0f);
        frame.top = Val::px(27.0f);
        // The two extra pixels are the border's, one on each side, so the picture inside keeps its
        // exact size.
        frame.width = Val::px(small_w + 2.0f);
        frame.height = Val::px(small_h + 2.0f);
        frame.border = ui::UiRect::all(Val::px(1.0f));
        // MapRoot is what the despawn query above looks for. Each node hung directly under the HUD
        // root needs it, or it would stay behind at the next rebuild.
        hud.spawn(frame, MapRoot{}, ui::BorderColor::all(LinearColor::srgb(0.0f, 0.0f, 0.0f, 0.7f)),
                  ui::Pickable::ignore())
            .with_children([&](ChildCommands& f) {
                ui::Node panel;
                panel.width = Val::px(small_w);
                panel.height = Val::px(small_h);
                // Both panels show the same image, so painting it once updates the small and the
                // large map. The last MapPanel value tells the large one from the small.
                f.spawn(panel, MapPanel{{}, {}, false}, ui::ImageNode::from(image),
                        ui::Pickable::ignore());
            });
        ui::Node hint = absolute();
        hint.right = Val::px(3.0f);
        // The frame ends at 27 + small_h + 2, and one more pixel is left as a gap: 92 for a
        // picture 62 pixels high.
        hint.top = Val::px(small_h + 30.0f);
        hud.spawn(hint, MapRoot{}, ui::Pickable::ignore()).with_children([&](ChildCommands& h) {
            h.spawn(ui::Node{}, hint_text(*lang, large_text), ui::Pickable::ignore());
        });
        ui::Node band = absolute();
        band.top = Val::px(24.0f);
        band.bottom = Val::px(0.0f);
        band.width = Val::percent(100.0f);
        band.justify_content = ui::JustifyContent::Center;
        band.align_items = ui::AlignItems::Center;
        band.display = ui::Display::None;
        hud.spawn(band, MapRoot{}, ui::GlobalZIndex{5},
                  ui::BackgroundColor{LinearColor::srgb(0.03f, 0.02f, 0.05f, 0.45f)},
                  ui::Pickable::ignore())
            .with_children([&](ChildCommands& b) {
                ui::Node panel;
                panel.width = Val::px(static_cast<float>(width) * large);
                panel.height = Val::px(static_cast<float>(height) * large);
                ui::ImageNode picture_node = ui::ImageNode::from(image);
                picture_node.color = LinearColor{1.0f, 1.0f, 1.0f, 0.92f};
                b.spawn(panel, MapPanel{{}, {}, true}, picture_node, ui::Pickable::ignore());
            });
    });
}

// Removing the resource is what makes the next match build afresh, even in an arena of the same
// size with a higher step counter. The nodes themselves are not touched here.
void reset_minimap(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    auto noise = world.get_resource_mut<Noise>();
    if (!noise) return;
    noise->pings.clear();
    // The image goes first, while its handle can still be read from the map.
    if (const MiniMap* map = world.get_resource<MiniMap>())
        if (auto images = world.get_resource_mut<render::Assets<render::Image>>())
            images->remove(map->image);
    ctx.commands().remove_resource<MiniMap>();
}

void plugin(engine::App& app) {
    using engine::system;
    app.insert_resource(Noise{});
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&reset_minimap>());
    // Running after the camera gives the fog and the view outline this frame's view rectangle, not
    // the last one's.
    app.add_systems(
        engine::Update,
        engine::group(system<&spawn_minimap_panel>(), system<&update_minimap_visible_cells>(),
                      system<&record_minimap_noise>(), system<&paint_minimap>(),
                      system<&update_minimap_panel>())
            .after<&camera::follow_camera_target>()
            .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                   engine::resource_exists<session::Match>())));
}

}  // namespace dunavrel_client::minimap
