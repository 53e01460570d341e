// The paint bar: shown in paint matches, its segments as long as the players' shares.
#include <vector>

#include "client/src/match/hud/hud.hpp"
#include "client/src/match/hud/inputs.hpp"
#include "client/src/match/hud/layout.hpp"
#include "client/src/match/hud/shares.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::hud {

void update_paint_bar(dunavrel_engine::SystemCtx& ctx) {
    namespace ui = dunavrel_engine::ui;
    using dunavrel_engine::Mut;
    using dunavrel_engine::transform::Visibility;
    dunavrel_engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const dunavrel_core::GameState& game = match->game;
    const bool paint = game.mode == dunavrel_core::Mode::Paint;
    // The visibility is set before the mode is tested, so that a bar left over from a paint match
    // is hidden in any other mode.
    if (auto bar = world.query<const PaintBar, Visibility>().single()) {
        Mut<Visibility> visibility = std::get<2>(*bar);
        visibility.set_if_neq(paint ? Visibility::Inherited : Visibility::Hidden);
    }
    // Outside paint mode the segments keep their last widths, which does not show because the bar
    // is hidden.
    if (!paint) return;
    // The same width arena_edges gives the arena picture, for example 15 visible columns times 16
    // = 240 units.
    const float bar_width = static_cast<float>(inputs::view(world).cols) * CELL_UNITS;
    const auto widths = paint_segment_widths(game, bar_width);
    world.query<const PaintSegment, ui::Node>().each(
        [&](const PaintSegment& segment, Mut<ui::Node> node) {
            // There are four widths, so a segment with a slot of 4 or more is left as it is
            // instead of reading past the array.
            if (segment.slot >= widths.size()) return;
            node.set_if_neq(&ui::Node::width, ui::Val::px(widths[segment.slot]));
        });
}

}  // namespace dunavrel_client::hud
