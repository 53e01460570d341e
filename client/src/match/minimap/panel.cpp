// The minimap's panels each frame: the large band shown while the map control is held (never
// once the match is over), the large panel sized to the view, and over each panel its pooled
// marker nodes and, on the large one, the teammates' name labels.
#include <numbers>
#include <string>
#include <vector>

#include "client/src/match/minimap/inputs.hpp"
#include "client/src/match/minimap/logic.hpp"
#include "client/src/match/minimap/minimap.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::minimap {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using engine::Entity;
using ui::Val;

namespace {

// Fully transparent: the look of a freshly spawned marker, and the border colour of a marker
// without an outline.
constexpr LinearColor CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

// None takes a node out of the layout altogether, so a hidden pool node or the closed band
// occupies no space.
ui::Display display_of(bool shown) {
    return shown ? ui::Display::Flex : ui::Display::None;
}

// Writes only on a real difference, so a node that stays shown or hidden is not marked as changed
// each frame. An entity without a `Node` is skipped.
void set_display(engine::World& world, Entity e, bool shown) {
    if (auto n = world.get_mut<ui::Node>(e)) n.set_if_neq(&ui::Node::display, display_of(shown));
}

// Queues pooled nodes under `panel` until there are `needed`; they are placed from the next
// frame on.
template <class Make>
void grow(engine::Commands& commands, Entity panel, std::vector<Entity>& pool, std::size_t needed,
          Make make) {
    // The pool only grows here. Surplus nodes stay in it, and the caller hides them.
    if (pool.size() >= needed) return;
    // The new ids go straight into the caller's pool, although the nodes themselves are only
    // queued. The caller must store the pool afterwards, or the next frame would spawn them again.
    commands.entity(panel).with_children([&](ChildCommands& c) {
        while (pool.size() < needed) pool.push_back(make(c));
    });
}

// Spawns every component that `place_marker` later writes, since that function changes existing
// components and adds none. It stays transparent until placed, and pointer picking ignores it.
Entity new_marker(ChildCommands& c) {
    ui::Node n;
    n.position_type = ui::PositionType::Absolute;
    n.border = ui::UiRect::all(Val::px(1.0f));
    return c
        .spawn(n, ui::BackgroundColor{CLEAR}, ui::BorderColor::all(CLEAR), ui::UiTransform{},
               ui::Pickable::ignore())
        .id();
}

// Only the size and style are fixed here. The text, colour and place are filled in by
// `update_minimap_panel` once the node exists.
Entity new_label(ChildCommands& c, bool large) {
    ui::Node n;
    n.position_type = ui::PositionType::Absolute;
    ui::Text t;
    t.size = inputs::scaled_size(7.0f, large);
    t.color = LinearColor::white();
    t.shadow = ui::TextShadow{LinearColor::black(), {1.0f, 1.0f}};
    t.linebreak = engine::text::LineBreak::NoWrap;
    return c.spawn(n, t, ui::Pickable::ignore()).id();
}

// Writes every property a marker can vary in, because pool nodes are handed out by index: a node
// that showed a ping last frame may show an enemy now. Components are fetched one by one, so a
// node still queued is passed over.
void place_marker(engine::World& world, Entity e, const MinimapMarker& m, float scale) {
    const MarkerBox box = marker_box(m, scale);
    if (auto n = world.get_mut<ui::Node>(e)) {
        n.set_if_neq(&ui::Node::display, ui::Display::Flex);
        n.set_if_neq(&ui::Node::left, Val::px(box.left));
        n.set_if_neq(&ui::Node::top, Val::px(box.top));
        n.set_if_neq(&ui::Node::width, Val::px(box.side));
        n.set_if_neq(&ui::Node::height, Val::px(box.side));
        // Without an outline the border takes no width, and its colour falls back to `CLEAR`
        // below.
        n.set_if_neq(&ui::Node::border, ui::UiRect::all(Val::px(m.outline ? 1.0f : 0.0f)));
    }
    if (auto b = world.get_mut<ui::BackgroundColor>(e))
        b.set_if_neq(&ui::BackgroundColor::color, m.fill);
    if (auto b = world.get_mut<ui::BorderColor>(e))
        b.set_if_neq(ui::BorderColor::all(m.outline.value_or(CLEAR)));
    // Shape 1 is the same square turned by pi/4, 45 degrees, which makes it a diamond. Other
    // shapes are set back to 0, as the node may have been a diamond before.
    if (auto t = world.get_mut<ui::UiTransform>(e))
        t.set_if_neq(&ui::UiTransform::rotation,
                     m.shape == 1 ? std::numbers::pi_v<float> / 4.0f : 0.0f);
}

}  // namespace

// Works in one pass per panel: find the scale, compute the markers, drop dead pool ids, top up the
// pool, place or hide each node, then store the pool. Spawning is deferred through commands, while
// changes to existing nodes apply at once.
void update_minimap_panel(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    const MiniMap* map = world.get_resource<MiniMap>();
    if (match == nullptr || map == nullptr) return;
    const dunavrel_core::GameState& game = match->game;
    const bool requested = inputs::map_held(world) || world.contains_resource<AutoshotMapMarker>();
    // The end of the match closes the large map even while the control is still held.
    const bool open = requested && game.phase.tag != dunavrel_core::MatchPhaseTag::MatchOver;
    const ViewRect view = inputs::view(world).value_or(ViewRect{});
    const inputs::Spectate spectate =
        inputs::spectate(world) != nullptr ? *inputs::spectate(world) : inputs::Spectate{};
    const uint64_t viewed = inputs::viewed_player(game, spectate);
    const float now = inputs::real_secs(world);
    // A copy, empty when there is no `Noise` resource, so that the loop below holds no reference
    // into the world while it changes nodes.
    const std::vector<NoisePing> pings = world.get_resource<Noise>() != nullptr
                                             ? world.get_resource<Noise>()->pings
                                             : std::vector<NoisePing>{};
    const inputs::Language lang = inputs::language(world).value_or(inputs::Language::En);
    const bool large_text = inputs::large_text(world);
    const int32_t w = map->width, h = map->height;

    // The panels are gathered first, so the loop can change components freely without running
    // inside the query.
    std::vector<Entity> panels;
    world.query<const MapPanel>().each([&](Entity e, const MapPanel&) { panels.push_back(e); });
    engine::Commands commands = ctx.commands();
    for (const Entity panel : panels) {
        // A working copy: the pools are edited here and written back at the end if they differ.
        MapPanel state = *world.get<MapPanel>(panel);
        float scale = 0.0f;
        // The large panel's parent is its band, so showing or hiding that one node covers the
        // picture, markers and labels together. The `MapRoot` check keeps any other parent
        // untouched.
        if (state.large) {
            if (const auto* parent = world.get<engine::ChildOf>(panel);
                parent != nullptr && world.has<MapRoot>(parent->parent))
                set_display(world, parent->parent, open);
            // Recomputed each frame because it depends on the view. An arena of 100 x 80 cells at
            // scale 6 makes a panel of 600 x 480 pixels.
            scale = static_cast<float>(large_scale(w, h, view));
            if (auto n = world.get_mut<ui::Node>(panel)) {
                n.set_if_neq(&ui::Node::width, Val::px(static_cast<float>(w) * scale));
                n.set_if_neq(&ui::Node::height, Val::px(static_cast<float>(h) * scale));
            }
        } else {
            scale = static_cast<float>(small_scale(w, h));
        }
        const std::vector<MinimapMarker> markers = minimap_markers(game, viewed, pings, scale, now);
        // Dead ids must go before the pool is measured. With 5 markers and a pool of 5 holding one
        // dead id, 4 remain and `grow` adds the missing one.
        std::erase_if(state.markers, [&](Entity e) { return !world.alive(e); });
        std::erase_if(state.labels, [&](Entity e) { return !world.alive(e); });
        grow(commands, panel, state.markers, markers.size(), new_marker);
        // Walks the whole pool, not just the markers: with 6 nodes and 4 markers, nodes 0 to 3 are
        // placed and 4 and 5 are hidden.
        for (std::size_t k = 0; k < state.markers.size(); ++k) {
            if (k < markers.size())
                place_marker(world, state.markers[k], markers[k], scale);
            else
                set_display(world, state.markers[k], false);
        }
        if (state.large) {
            const std::vector<LabelAt> labels = label_places(markers, scale);
            // Wrapped in a lambda because `grow` passes only the child commands, while a label
            // also needs the text size setting.
            grow(commands, panel, state.labels, labels.size(),
                 [&](ChildCommands& c) { return new_label(c, large_text); });
            for (std::size_t k = 0; k < state.labels.size(); ++k) {
                const Entity e = state.labels[k];
                if (k >= labels.size()) {
                    set_display(world, e, false);
                    continue;
                }
                const LabelAt& l = labels[k];
                // Places are rounded to whole pixels here; `label_places` returns them as floats.
                if (auto n = world.get_mut<ui::Node>(e)) {
                    n.set_if_neq(&ui::Node::display, ui::Display::Flex);
                    n.set_if_neq(&ui::Node::left, Val::px(std::round(l.x)));
                    n.set_if_neq(&ui::Node::top, Val::px(std::round(l.y)));
                }
                if (auto t = world.get_mut<ui::Text>(e)) {
                    // Label k may belong to another player than last frame, so the name and colour
                    // are compared each time and written only when they differ.
                    t.set_if_neq(&ui::Text::text,
                                 inputs::display_name(world, game, lang, l.player));
                    t.set_if_neq(&ui::Text::color, player_colour(game, l.player));
                }
            }
        }
        // Compared through `get()` first and written only on a difference, so a frame that leaves
        // the pools alone does not touch the component.
        if (auto stored = world.get_mut<MapPanel>(panel)) {
            if (stored.get().markers != state.markers) stored->markers = state.markers;
            if (stored.get().labels != state.labels) stored->labels = state.labels;
        }
    }
}

}  // namespace dunavrel_client::minimap
