// The top bar's texts and radar bar, the downed label and the spectate text.
#include <algorithm>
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

// The spectate text's panel: the watching word and the watched name over the switch hint.
void spawn_spectate_panel(ChildCommands& strip, const std::string& name, LinearColor colour,
                          Language lang, bool large) {
    // Free texts without a shadow.
    const auto plain = [&](std::string value, float size, LinearColor c) {
        // The size goes through the large-text scaling first; the last argument lets the text
        // break at word boundaries.
        return widgets::text(std::move(value), inputs::scaled_size(size, large), c, false, true);
    };
    ui::Node panel;
    panel.padding = {ui::Val::px(4.0f), ui::Val::px(4.0f), ui::Val::px(2.0f), ui::Val::px(2.0f)};
    panel.flex_direction = ui::FlexDirection::Column;
    panel.align_items = ui::AlignItems::Center;
    strip
        .spawn(panel, ui::BackgroundColor{LinearColor::srgb(0.07f, 0.05f, 0.10f, 0.75f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& p) {
            // The word and the name need a row of their own, since the panel is a column and would
            // otherwise stack them.
            ui::Node row;
            row.flex_direction = ui::FlexDirection::Row;
            row.column_gap = ui::Val::px(4.0f);
            p.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                r.spawn(ui::Node{},
                        plain(std::string(texts::base_text(lang, texts::BaseText::Watching)), 8.0f,
                              caption_grey()),
                        ui::Pickable::ignore());
                r.spawn(ui::Node{}, plain(name, 8.0f, colour), ui::Pickable::ignore());
            });
            p.spawn(ui::Node{},
                    plain(std::string(texts::base_text(lang, texts::BaseText::SpectateSwitchHint)),
                          6.0f, caption_grey()),
                    ui::Pickable::ignore());
        });
}

}  // namespace

// Computes the texts once per run, then writes each to its widget. A widget that is absent or
// present twice is skipped without holding up the others.
void update_br_status_texts(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr || !is_royale(match->game)) return;
    const StatusTexts s = status_texts(match->game, inputs::language(world));
    // Excluding the other two markers means an entity carrying two of them matches none of the
    // three lookups.
    if (const auto e = widgets::single<AliveText, GasText, RadarText>(world))
        widgets::set_text(world, *e, s.alive);
    if (const auto e = widgets::single<GasText, AliveText, RadarText>(world)) {
        widgets::set_text(world, *e, s.zone);
        widgets::set_text_colour(world, *e, s.zone_colour);
    }
    if (const auto e = widgets::single<RadarText, AliveText, GasText>(world))
        widgets::set_text(world, *e, s.radar);
    // The cap keeps the bar inside its frame: a fill of 1.25 still gives 100 per cent.
    if (const auto e = widgets::single<RadarFill>(world))
        widgets::set_width(world, *e, ui::Val::percent(std::min(s.radar_fill, 1.0f) * 100.0f));
}

// Follows the local player, not the viewed one, so watching a downed teammate does not bring this
// label up. It has no battle-royale test of its own: being alive and downed is enough.
void update_br_downed_text(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    const auto box = widgets::single<DownedText>(world);
    if (match == nullptr || !box) return;
    const dunavrel_core::GameState& game = match->game;
    const auto local = local_facts(*match).local_player();
    // The order matters: a local player must exist and its slot be in range before the player is
    // read.
    const bool shown = local && *local < game.players.size() && game.players[*local].alive &&
                       game.players[*local].downed();
    // Written before the early return, or the box would stay on screen after a rescue or a death.
    widgets::set_shown(world, *box, shown);
    if (!shown) return;
    if (const auto label = widgets::child(world, *box, 0))
        widgets::set_text(world, *label,
                          downed_text(game.players[*local], inputs::language(world)));
}

// Shows whom a dead local player is watching. The panel is rebuilt only when the watched player or
// the language changes; on other runs only the strip's visibility is written.
void update_br_spectate_text(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    const auto strip = widgets::single<SpectateText>(world);
    if (match == nullptr || !strip) return;
    const dunavrel_core::GameState& game = match->game;
    const auto local = local_facts(*match).local_player();
    // The range test guards the read of `alive` after it. A living local player ends here too,
    // with the strip hidden.
    if (!is_royale(game) || !local || *local >= game.players.size() || game.players[*local].alive) {
        widgets::set_shown(world, *strip, false);
        return;
    }
    const uint64_t v = inputs::viewed_player(game, inputs::spectate(world));
    // When the view falls back to the local player there is nobody else to name, so the strip is
    // hidden, as it is once the match is over.
    const bool shown = game.phase.tag != dunavrel_core::MatchPhaseTag::MatchOver && v != *local;
    widgets::set_shown(world, *strip, shown);
    if (!shown) return;
    const Language lang = inputs::language(world);
    const auto lang_byte = static_cast<uint8_t>(lang);
    auto remembered = world.resource_mut<SpectateShown>();
    // Hiding the strip leaves both this memory and the panel in place, so the same player shown
    // again in the same language needs no rebuild.
    if (remembered.get().lang == lang_byte && remembered.get().player == v) return;
    remembered.set_if_neq(SpectateShown{v, lang_byte});
    engine::Commands commands = ctx.commands();
    // The old panel's removal is issued before the new one is spawned; without it each change of
    // player would add another panel to the strip.
    if (const auto* children = world.get<engine::Children>(*strip))
        for (const Entity c : *children) commands.entity(c).despawn();
    const std::string name = inputs::display_name(world, game, lang, v);
    const bool large = inputs::large_text(world);
    // The colour comes from the game state at build time, so it is fixed until the next rebuild.
    commands.entity(*strip).with_children([&](ChildCommands& s) {
        spawn_spectate_panel(s, name, watched_colour(game, v), lang, large);
    });
}

}  // namespace dunavrel_client::br_hud
