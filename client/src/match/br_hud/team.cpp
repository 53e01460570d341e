// The team's widgets: arrows at the view's edge toward teammates out of view, name tags over
// those in view, and the team panel's rows with each member's state.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "client/src/match/br_hud/br_hud.hpp"
#include "client/src/match/br_hud/inputs.hpp"
#include "client/src/match/br_hud/logic.hpp"
#include "client/src/match/br_hud/widgets.hpp"

namespace dunavrel_client::br_hud {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::Entity;

// Fills a set of already spawned widgets from lists worked out by the logic functions. Each update
// finds the viewed player, asks for its list and pairs the widgets with the entries. Arrows and
// tags pair by position: widgets without an entry are hidden, and entries beyond the last widget
// are not drawn. Panel rows pair by the index they carry. Parts of a widget are found by child
// position, so the order in which they are spawned must match the numbers used here.
void set_rotation(engine::World& world, Entity e, float radians) {
    if (auto t = world.get_mut<ui::UiTransform>(e))
        t.set_if_neq(&ui::UiTransform::rotation, radians);
}

}  // namespace

// Tests only for teams, not for a battle royale, unlike the rows and tags below. Targets come
// nearest first, so with three arrows and five targets the two farthest go without.
void update_ally_arrows(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr || !teams_in_play(match->game)) return;
    const dunavrel_core::GameState& game = match->game;
    const uint64_t v = inputs::viewed_player(game, inputs::spectate(world));
    const std::vector<ArrowTarget> targets = arrow_targets(game, v, inputs::view(world));
    const std::vector<Entity> arrows = widgets::all<AllyArrow>(world);
    for (std::size_t k = 0; k < arrows.size(); ++k) {
        const Entity arrow = arrows[k];
        widgets::set_shown(world, arrow, k < targets.size());
        // Nothing may read `targets[k]` before this test; the arrow has just been hidden.
        if (k >= targets.size()) continue;
        const ArrowTarget& target = targets[k];
        // Shifts from the target point to the widget's corner and rounds to whole pixels: x 100.4
        // gives left 87.
        widgets::set_place(world, arrow, std::round(target.x - 13.0f), std::round(target.y - 6.0f));
        if (const auto picture = widgets::child(world, arrow, 0)) {
            // The target angle counts from the right with y down, while the unturned picture
            // points up. A target straight up has the angle -pi/2, which becomes a rotation of 0.
            set_rotation(world, *picture, target.angle + std::numbers::pi_v<float> / 2.0f);
            // Only the third and fourth pieces take the team's colour; the first two are left
            // alone.
            for (std::size_t piece = 2; piece < 4; ++piece)
                if (const auto p = widgets::child(world, *picture, piece))
                    widgets::set_background(world, *p, target.colour);
        }
        // The distance is a child of the arrow, not of the picture, so the rotation is not set on
        // it.
        if (const auto label = widgets::child(world, arrow, 1))
            widgets::set_text(world, *label, std::to_string(target.distance));
    }
}

void update_br_team_rows(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr || !is_royale(match->game) || !teams_in_play(match->game)) return;
    const dunavrel_core::GameState& game = match->game;
    const uint64_t v = inputs::viewed_player(game, inputs::spectate(world));
    const std::vector<uint64_t> members = team_members(game, v);
    const Language lang = inputs::language(world);
    // Rows are gathered first so that the writes below happen outside the query's walk.
    std::vector<std::pair<Entity, uint64_t>> rows;
    world.query<const TeamRow>().each(
        [&](Entity e, const TeamRow& row) { rows.emplace_back(e, row.index); });
    for (const auto& [row, index] : rows) {
        // A row's index counts within the team, not the match: index 1 is the team's second
        // member, whatever its slot.
        if (index >= members.size()) continue;
        const uint64_t m = members[index];
        const RowLook look = row_look(game, m, v, lang);
        if (const auto swatch = widgets::child(world, row, 0))
            widgets::set_background(world, *swatch, look.swatch);
        if (const auto name = widgets::child(world, row, 1)) {
            widgets::set_text(world, *name, inputs::display_name(world, game, lang, m));
            widgets::set_text_colour(world, *name, look.name_colour);
        }
        if (const auto state = widgets::child(world, row, 2)) {
            widgets::set_text(world, *state, look.state);
            widgets::set_text_colour(world, *state, look.state_colour);
        }
    }
}

void update_ally_tags(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr || !is_royale(match->game) || !teams_in_play(match->game)) return;
    const dunavrel_core::GameState& game = match->game;
    const uint64_t v = inputs::viewed_player(game, inputs::spectate(world));
    const std::vector<TagEntry> entries = tag_entries(game, v, inputs::view(world));
    const Language lang = inputs::language(world);
    const std::vector<Entity> tags = widgets::all<AllyTag>(world);
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const Entity tag = tags[k];
        widgets::set_shown(world, tag, k < entries.size());
        if (k >= entries.size()) continue;
        const TagEntry& entry = entries[k];
        // Moves the anchor 30 left and 5 up to get the tag's corner: (200, 90) gives (170, 85).
        widgets::set_place(world, tag, std::round(entry.x - 30.0f), std::round(entry.y - 5.0f));
        if (const auto label = widgets::child(world, tag, 0)) {
            widgets::set_text(world, *label, inputs::display_name(world, game, lang, entry.slot));
            // The entry holds a slot, so it indexes the players directly, unlike the team rows'
            // index.
            widgets::set_text_colour(world, *label, team_colour(game.players[entry.slot].team));
        }
    }
}

}  // namespace dunavrel_client::br_hud
