// The focus ring: a thin gold frame inside the focused control, one at most, kept on the control
// the panels built this frame.
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub_nav/detail.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::editor {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::Entity;

// The control that carries the ring this frame; none while the focus is hidden.
std::optional<Entity> ring_target(engine::World& world) {
    const Editor* editor = world.get_resource<Editor>();
    const auto* focus = world.get_resource<hub_nav::HubFocus>();
    if (editor == nullptr || focus == nullptr || !focus->focus) return std::nullopt;
    if (inputs::input_mode(world) == dunavrel_client::input::InputMode::Touch) return std::nullopt;
    if (hub_nav::detail::rate_question_waiting(world)) return std::nullopt;
    const hub_nav::HubContext context =
        hub_nav::hub_nav_context(*editor, world.get_resource<community::CommunityState>());
    if (hub_nav::nav_page_shown(context)) return std::nullopt;
    // The control is looked up by its action each time, since rebuilt panels bring new entities
    // and a stored one could be gone.
    const auto target =
        hub_nav::find_nav_target(world, *focus->focus, hub_nav::nav_scoped(context));
    // The focus stays on such a control and Confirm still works there; only the frame is left out.
    if (!target || world.has<hub_nav::NoRing>(*target)) return std::nullopt;
    return target;
}

}  // namespace

void update_nav_rings(dunavrel_engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const std::optional<Entity> target = ring_target(world);
    std::vector<Entity> stale;
    bool kept = false;
    world.query<const hub_nav::Ring>().each([&](Entity e, const hub_nav::Ring&) {
        const auto* parent = world.get<engine::ChildOf>(e);
        // The first ring found on the target is kept. A second one on the same control, a ring on
        // another control and, when there is no target, every ring are removed.
        if (!kept && target && parent != nullptr && parent->parent == *target)
            kept = true;
        else
            stale.push_back(e);
    });
    engine::Commands commands = ctx.commands();
    for (const Entity e : stale) commands.entity(e).despawn();
    // A ring already in place is not spawned again, so a resting focus costs no new entity.
    if (!target || kept) return;
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    // Zero offsets on all four sides stretch the absolute node over its parent, so the 1 pixel
    // border follows the control's size.
    node.left = node.right = node.top = node.bottom = ui::Val::px(0.0f);
    node.border = ui::UiRect::all(ui::Val::px(1.0f));
    // The ring lies over the control, so it must ignore the pointer or it would catch the clicks
    // meant for what it frames.
    commands.spawn(node, ui::BorderColor::all(ui::LinearColor::srgb_u8(255, 212, 76)),
                   ui::Pickable::ignore(), hub_nav::Ring{}, engine::ChildOf{*target});
}

}  // namespace dunavrel_client::editor
