// The card layout and its system, and the touch power row's player.
#include "client/src/match/hud/layout.hpp"

#include <algorithm>
#include <cmath>

#include "client/src/match/hud/hud.hpp"
#include "client/src/match/hud/inputs.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::hud {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::Mut;
using dunavrel_engine::transform::Visibility;

// Narrower than this, a card and its margins do not fit beside the arena.
constexpr float SIDE_ROOM = 114.0f;

void set_visibility(Mut<Visibility>& v, bool shown) {
    v.set_if_neq(shown ? Visibility::Inherited : Visibility::Hidden);
}

}  // namespace

// Worked through with the default inputs (480 by 270, 15 by 13 cells, no touch): the picture is
// 240 by 232, so left is 120, right 360, top 19 and bottom 251. The side cards get 120 units of
// margin, which is not narrow.
ArenaEdges arena_edges(const CanvasInputs& in) {
    ArenaEdges e;
    const float w = static_cast<float>(in.width);
    const float h = static_cast<float>(in.height);
    e.aw = static_cast<float>(in.cols) * CELL_UNITS;
    e.ah = static_cast<float>(in.rows) * CELL_UNITS + ARENA_EXTRA_HEIGHT;
    // On an upright touch canvas the arena is centred in what remains after k units above it and
    // 132 below. A 270 by 480 canvas with a 232-unit picture and k = 58 has 58 units to spare, so
    // top is 29 + 58 = 87. When nothing is left over, the max with 0 pins the arena at k, which
    // with k = 58 leaves the upper card row 3 units from the canvas edge.
    if (in.touch && in.width < in.height) {
        const float k = in.royale_view ? 8.0f : 58.0f;
        e.top = std::round(std::max(h - 132.0f - k - e.ah, 0.0f) * 0.5f) + k;
    } else {
        e.top = std::round((h - e.ah) * 0.5f);
    }
    e.left = std::round((w - e.aw) * 0.5f);
    e.right = e.left + e.aw;
    e.bottom = e.top + e.ah;
    // Two cards share the arena's width with a gap of at least 2 units: 240 units give 119 each,
    // and the cap of 120 applies from 242 units on.
    e.portrait_card_width = std::min((e.aw - 2.0f) * 0.5f, 120.0f);
    // Leaves 3 units on either side of a card that card_place puts at x = 3. With left at 80 the
    // card is 74 wide and spans 3 to 77.
    e.landscape_card_width = std::min(e.left - 6.0f, 104.0f);
    e.narrow = e.left < SIDE_ROOM;
    return e;
}

CardSide card_side(const dunavrel_core::GameState& game, std::size_t slot) {
    // In a campaign level the slots 0 to 3 go to the upper left, lower right, upper right and
    // lower left.
    if (dunavrel_core::on_campaign_level(game))
        return {slot == 1 || slot == 2, slot == 1 || slot == 3};
    dunavrel_core::CellXY cell{1, 1};
    if (slot < game.spawns.size()) cell = game.spawns[slot];
    // The comparison includes the halfway cell, so a spawn exactly on it counts as right or
    // bottom.
    return {cell.x >= game.width / 2, cell.y >= game.height / 2};
}

// The order of the tests matters: both touch layouts are decided before narrow is looked at, so a
// touch canvas gets its compact cards however much room the arena leaves.
CardPlace card_place(const CanvasInputs& in, const ArenaEdges& e, CardSide side) {
    const float w = static_cast<float>(in.width);
    if (in.touch && in.height > in.width) {
        const float cw = e.portrait_card_width;
        // The rows are 27 units apart and the cards 25 high, which leaves 2 units between them and
        // 3 between the lower row and the arena.
        return {side.right ? e.right - cw : e.left, e.top - 55.0f + (side.bottom ? 27.0f : 0.0f),
                cw, 25.0f, 2.0f};
    }
    if (in.touch) {
        const float sw = e.landscape_card_width;
        // These cards hang from the canvas edges and ignore the arena's top: the rows span 3 to 28
        // and 30 to 55.
        return {side.right ? w - 3.0f - sw : 3.0f, 3.0f + (side.bottom ? 27.0f : 0.0f), sw, 25.0f,
                2.0f};
    }
    // Each card stands 8 units off the arena. With the default canvas the left ones span 8 to 112
    // and the right ones 368 to 472, and a bottom card ends level with the arena at 251.
    if (!e.narrow)
        return {side.right ? e.right + 8.0f : e.left - 112.0f,
                side.bottom ? e.bottom - 52.0f : e.top + 24.0f, 104.0f, 52.0f, 5.0f};
    // Without room at the sides, the cards go above and below the arena, flush with its left and
    // right edges and 3 units clear of it.
    return {side.right ? e.right - 104.0f : e.left, side.bottom ? e.bottom + 3.0f : e.top - 33.0f,
            104.0f, 30.0f, 5.0f};
}

void layout_hud_cards(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const auto canvas = inputs::canvas(world);
    const auto view = inputs::view(world);
    const CanvasInputs in{canvas[0],  canvas[1], view.cols, view.rows, inputs::touch_mode(world),
                          view.royale};
    const ArenaEdges e = arena_edges(in);

    // Each of the four node queries in this system excludes the markers of the other three, so no
    // node is laid out by two of them. Keep the filters in step when adding another kind of panel.
    if (auto frame = world.query<const HudFrame, ui::Node>()
                         .without<Card>()
                         .without<CardPowers>()
                         .without<TouchPowers>()
                         .single()) {
        Mut<ui::Node> node = std::get<2>(*frame);
        const ui::Val w = ui::Val::px(e.aw), h = ui::Val::px(e.ah);
        const ui::Val l = ui::Val::px(e.left), t = ui::Val::px(e.top);
        const ui::Node& n = node.get();
        // The node is written only when one of the four values differs, so an unchanged canvas
        // leaves it untouched.
        if (n.width != w || n.height != h || n.left != l || n.top != t) {
            node->width = w;
            node->height = h;
            node->left = l;
            node->top = t;
        }
    }

    const std::size_t players = match->game.players.size();
    world.query<const Card, ui::Node, Visibility>()
        .without<HudFrame>()
        .without<CardPowers>()
        .without<TouchPowers>()
        .each([&](const Card& card, Mut<ui::Node> node, Mut<Visibility> visibility) {
            // A card without a player is hidden but still placed below, so it already stands
            // correctly when its slot fills.
            set_visibility(visibility, card.slot < players);
            const CardPlace p = card_place(in, e, card_side(match->game, card.slot));
            const ui::Node& n = node.get();
            const ui::Val l = ui::Val::px(p.left), t = ui::Val::px(p.top), w = ui::Val::px(p.width),
                          h = ui::Val::px(p.height);
            if (n.left != l || n.top != t || n.width != w || n.height != h) {
                node->left = l;
                node->top = t;
                node->width = w;
                node->height = h;
            }
            // Padding is compared apart from the place: it is 2 units in the touch layouts and 5
            // in the others.
            const ui::UiRect pad = ui::UiRect::all(ui::Val::px(p.padding));
            if (node.get().padding != pad) node->padding = pad;
        });

    // The compact cards of the narrow and touch layouts (30 and 25 units high) have room for
    // their head row only: the power rows would hang out below them.
    const bool side = side_layout(in, e);
    world.query<const CardPowers, ui::Node>()
        .without<HudFrame>()
        .without<Card>()
        .without<TouchPowers>()
        .each([&](const CardPowers&, Mut<ui::Node> node) {
            node.set_if_neq(&ui::Node::display, side ? ui::Display::Flex : ui::Display::None);
        });

    world.query<const TouchPowers, ui::Node, Visibility>()
        .without<HudFrame>()
        .without<Card>()
        .without<CardPowers>()
        .each([&](const TouchPowers&, Mut<ui::Node> node, Mut<Visibility> visibility) {
            // The panel has no place of its own beside the arena, and there the cards show the
            // same counters: shown, it stood as a stray copy of player 1's in the corner.
            set_visibility(visibility, false);
            node.set_if_neq(&ui::Node::display, ui::Display::None);
        });
}

// Points the counters and icons of the touch row at the local player: the seat in an online match,
// slot 0 otherwise.
void update_touch_powers(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const std::size_t player = match->online ? match->online->seat : 0;
    world.query<const TouchPowers, const dunavrel_engine::Children>().each(
        [&](const TouchPowers&, const dunavrel_engine::Children& children) {
            // Just the direct children are visited. A child may carry a count, an icon, both or
            // neither, and each component is looked up separately.
            for (const dunavrel_engine::Entity child : children) {
                if (auto count = world.get_mut<PowerCount>(child))
                    count.set_if_neq(&PowerCount::player, player);
                if (auto icon = world.get_mut<PowerIcon>(child))
                    icon.set_if_neq(&PowerIcon::player, player);
            }
        });
}

}  // namespace dunavrel_client::hud
