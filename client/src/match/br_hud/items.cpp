// The items row of the viewed player (three counters, then one icon per special item), rebuilt
// only when what it shows changes, and the breath meter shown while the player is short of breath.
#include <string>

#include "client/src/match/br_hud/br_hud.hpp"
#include "client/src/match/br_hud/inputs.hpp"
#include "client/src/match/br_hud/logic.hpp"
#include "client/src/match/br_hud/widgets.hpp"
#include "engine/src/ecs/commands.hpp"

namespace dunavrel_client::br_hud {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using engine::Entity;

// The icon stays 11 by 11 pixels whatever the large-text flag says; only the numbers beside it
// scale.
void spawn_icon(ChildCommands& row, const assets::GameAssets& pages, uint64_t sprite) {
    ui::Node n;
    n.width = ui::Val::px(11.0f);
    n.height = ui::Val::px(11.0f);
    row.spawn(n, assets::atlas_image(pages, sprite), ui::Pickable::ignore());
}

// The right margin parts a figure from the icon that follows it. std::to_string widens the uint8_t
// to int, so the value prints as digits and not as a character.
void spawn_number(ChildCommands& row, uint8_t value, bool large) {
    ui::Node n;
    n.margin.right = ui::Val::px(2.0f);
    row.spawn(n,
              widgets::text(std::to_string(value), inputs::scaled_size(8.0f, large),
                            LinearColor::white(), false),
              ui::Pickable::ignore());
}

// Replaces the row's whole content: old children are queued for removal, then the new ones are
// added. The figures come from `key` and the special items from `p`, so both must describe the
// same player.
void rebuild_row(engine::World& world, engine::Commands& commands, Entity row,
                 const dunavrel_core::PlayerState& p, const RowKey& key) {
    if (const auto* children = world.get<engine::Children>(row))
        for (const Entity c : *children) commands.entity(c).despawn();
    const assets::GameAssets* found = inputs::game_assets(world);
    const assets::GameAssets& pages = assets::game_or_empty(found);
    const bool large = inputs::large_text(world);
    commands.entity(row).with_children([&](ChildCommands& r) {
        // The order must match the sprites counted up from STAT_ICONS, since index i picks both
        // icon and figure. The range comes from the key because row_key has already put 1 in place
        // of the player's fire under the ShortFire curse.
        const uint8_t figures[] = {key.dynamite, key.range, key.speed};
        for (std::size_t i = 0; i < 3; ++i) {
            spawn_icon(r, pages, inputs::STAT_ICONS + i);
            spawn_number(r, figures[i], large);
        }
        for (const dunavrel_core::ItemKind item : held_items(p))
            spawn_icon(r, pages, inputs::item_icon(item));
    });
}

}  // namespace

void update_items_and_breath(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr || !is_royale(match->game)) return;
    const dunavrel_core::GameState& game = match->game;
    const uint64_t v = inputs::viewed_player(game, inputs::spectate(world));
    // Nobody to show: the whole box stands hidden until somebody is.
    const bool valid = v < game.players.size();
    // Set before the early return, so the box is hidden when the viewed slot is out of range; the
    // same check guards the indexing of players below.
    if (const auto box = widgets::single<ItemsBox>(world)) widgets::set_shown(world, *box, valid);
    if (!valid) return;
    const dunavrel_core::PlayerState& p = game.players[v];

    if (const auto row = widgets::single<ItemsRow>(world)) {
        const RowKey key = row_key(v, p);
        auto cache = world.resource_mut<ItemsRowCache>();
        // The row entity is part of what is compared, so a newly made row gets filled even if the
        // player and the figures are the same as before.
        const ItemsRowCache wanted{true,      key.player, key.dynamite, key.range,
                                   key.speed, key.items,  *row};
        if (cache.get() != wanted) {
            cache.set_if_neq(wanted);
            engine::Commands commands = ctx.commands();
            rebuild_row(world, commands, *row, p, key);
        }
    }

    // The meter shows only for a living player below BREATH_FULL. The caption must be the box's
    // first child, as it is looked up by index 0; its text is set on each pass, so a change of
    // language reaches it without a rebuild.
    if (const auto box = widgets::single<BreathBox, BreathFillUi>(world)) {
        widgets::set_shown(world, *box, p.alive && p.breath < BREATH_FULL);
        if (const auto caption = widgets::child(world, *box, 0))
            widgets::set_text(world, *caption,
                              std::string(breath_caption(inputs::language(world))));
    }
    // The fill is updated even while the box is hidden, so it has the right width and colour in
    // the frame the box appears.
    if (const auto fill = widgets::single<BreathFillUi, BreathBox>(world)) {
        const BreathBar bar = breath_bar(p.breath);
        widgets::set_width(world, *fill, ui::Val::percent(bar.percent));
        widgets::set_background(world, *fill, bar.colour);
    }
}

}  // namespace dunavrel_client::br_hud
