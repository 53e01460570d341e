// The twinkle of the kit's sparkles.
#include "client/src/base/wide_kit/wide_kit.hpp"

#include <cmath>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::wide_kit {

using dunavrel_engine::render::LinearColor;

// The observers sit on the card, while the visibility change goes to those direct children that
// carry `Glow`. Deeper descendants are not searched.
void observe_hover_glow(dunavrel_engine::EntityCommands& card) {
    namespace engine = dunavrel_engine;
    // Builds one handler for both events, with `on` fixed at creation: true on pointer over, false
    // on pointer out.
    const auto show = [](bool on) {
        return [on](auto& trigger, engine::SystemCtx& sys) {
            const engine::Entity target = trigger.target();
            // The command runs later, so it captures the entity and flag by value and looks the
            // children up again. A card without children by then is left alone.
            sys.commands().add([target, on](engine::World& world) {
                const auto* children = world.get<engine::Children>(target);
                if (children == nullptr) return;
                // Walks a copy, so inserting components cannot disturb the list during the loop.
                const std::vector<engine::Entity> kids = children->entities;
                using engine::transform::Visibility;
                for (const engine::Entity child : kids)
                    if (world.has<Glow>(child))
                        world.insert(child, on ? Visibility::Visible : Visibility::Hidden);
            });
        };
    };
    card.observe([f = show(true)](engine::Trigger<engine::ui::PointerOver>& t,
                                  engine::SystemCtx& sys) { f(t, sys); });
    card.observe([f = show(false)](engine::Trigger<engine::ui::PointerOut>& t,
                                   engine::SystemCtx& sys) { f(t, sys); });
}

float twinkle_alpha(float phase, float t) {
    const float s = std::sin(phase + t * 2.4f) * 0.5f + 0.5f;
    // Squaring `s` keeps a sparkle dim for longer than it is bright: `s` = 0 gives 0.15, 0.5 gives
    // about 0.36 and 1 gives 1.
    return (s * 0.85f) * s + 0.15f;
}

LinearColor twinkle_colour(float alpha) {
    return LinearColor::srgb(1.0f, 212.0f / 255.0f, 76.0f / 255.0f, alpha);
}

void twinkle_ui(dunavrel_engine::SystemCtx& ctx) {
    const float t = dunavrel_engine::secs_f32(ctx.resource<dunavrel_engine::FrameTime>().elapsed);
    // Only the alpha differs between sparkles.
    LinearColor colour = twinkle_colour(1.0f);
    for (auto [e, twinkle, background] :
         ctx.query<const Twinkle, dunavrel_engine::ui::BackgroundColor>()) {
        colour.a = twinkle_alpha(twinkle.phase, t);
        background.set_if_neq(&dunavrel_engine::ui::BackgroundColor::color, colour);
    }
}

void plugin(dunavrel_engine::App& app) {
    using common::AppState;
    // Outside these two states the system does not run, so any remaining sparkle keeps its last
    // alpha.
    app.add_systems(dunavrel_engine::Update,
                    dunavrel_engine::system<&twinkle_ui>().run_if(
                        dunavrel_engine::any_of(dunavrel_engine::in_state(AppState::Menu),
                                                dunavrel_engine::in_state(AppState::Editor))));
}

}  // namespace dunavrel_client::wide_kit
