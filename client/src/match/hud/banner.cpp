// The map banner: the arena's, the custom map's or the level's name while the countdown runs.
#include "client/src/match/hud/banner.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "client/src/match/hud/hud.hpp"
#include "client/src/match/hud/inputs.hpp"
#include "core/src/state/game_map.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::hud {
namespace {

namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using dunavrel_engine::Mut;
using dunavrel_engine::render::LinearColor;

// A campaign level wins over the map choice, and a level without a title gives an empty text
// instead of falling through to the arena's name. A custom map whose name isn't found gets the
// community word in `lang`.
std::string banner_text(const dunavrel_engine::World& world, const core::GameState& game,
                        inputs::Language lang) {
    if (core::on_campaign_level(game) && core::game_level_def(game) != nullptr)
        return inputs::campaign_level_title(world).value_or("");
    if (game.map_choice.tag == core::MapChoiceTag::Custom) {
        if (auto name = inputs::custom_map_name(world, game.map_choice.custom)) return *name;
        return std::string(inputs::community_map_word(lang));
    }
    return std::string(inputs::arena_name(lang, game.arena));
}

}  // namespace

float banner_opacity(const core::GameState& game) {
    if (game.mode == core::Mode::BattleRoyale ||
        std::holds_alternative<core::BattleRoyaleState>(game.mode_state))
        return 0.0f;
    // Returning at 90 ticks or fewer keeps the ratio below positive, so only its upper end needs a
    // clamp: 91 ticks give 0.05, 100 give 0.5, and 150 would give 3 but are cut to 1.
    if (game.phase.tag != core::MatchPhaseTag::Countdown || game.phase.ticks <= 90) return 0.0f;
    return std::min((static_cast<float>(game.phase.ticks) - 90.0f) / 20.0f, 1.0f);
}

LinearColor banner_text_colour(float a) {
    return LinearColor::srgb(0.96f, 0.9f, 0.74f, a);
}

LinearColor banner_background(float a) {
    return LinearColor::srgb(0.05f, 0.03f, 0.08f, 0.6f * a);
}

float banner_margin(const core::GameState& game) {
    return game.round < 2 ? 16.0f : 30.0f;
}

void update_map_banner(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const core::GameState& game = match->game;
    bool done = false;
    world.query<const MapBanner, ui::Text, ui::BackgroundColor>().each(
        [&](const MapBanner&, Mut<ui::Text> text, Mut<ui::BackgroundColor> background) {
            // Only the first banner found is updated. The flag also tells the code after the query
            // that a banner exists, without which the box is left alone.
            if (std::exchange(done, true)) return;
            const float a = banner_opacity(game);
            // At opacity 0 the text is emptied as well, so the name lookups are skipped once the
            // banner has faded.
            const std::string value =
                a > 0.0f ? banner_text(world, game, inputs::language(world)) : std::string();
            if (text.get().text != value) text->text = value;
            const LinearColor colour = banner_text_colour(a);
            if (text.get().color != colour) {
                text->color = colour;
                // The shadow has its own alpha and must fade along with the text, so at opacity
                // 0.5 it gets 0.45. It is touched only when the text colour differs, which is
                // enough because both depend on the same `a`.
                if (text.get().shadow) text->shadow->color.a = 0.9f * a;
            }
            background.set_if_neq(&ui::BackgroundColor::color, banner_background(a));
        });
    if (!done) return;
    bool box_done = false;
    world.query<const MapBannerBox, ui::Node>().without<MapBanner>().each(
        [&](const MapBannerBox&, Mut<ui::Node> node) {
            if (std::exchange(box_done, true)) return;
            const ui::Val margin = ui::Val::px(banner_margin(game));
            if (node.get().margin.top != margin) node->margin.top = margin;
        });
}

}  // namespace dunavrel_client::hud
