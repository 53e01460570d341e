// The small boss card of the HUD: faded and slid in during the boss's intro and after each new
// stage, with the stage announcement's portrait; hidden while the boss dies. Its colours are
// written only when they change, so a card at rest leaves the HUD as it was drawn.
#include <algorithm>

#include "client/src/campaign/campaign_hud/campaign_hud.hpp"
#include "client/src/campaign/campaign_hud/inputs.hpp"
#include "client/src/campaign/campaign_hud/widgets.hpp"

namespace dunavrel_client::campaign_hud {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// The intro's ticks are read as a countdown from this value, so INTRO_FROM - t is the time
// elapsed.
constexpr uint16_t INTRO_FROM = 150;

}  // namespace

// The panel, portrait and name all take their look from this one result. A default CardLook has
// alpha 0, which hides the card.
CardLook hud_card_look(const core::BossState& boss) {
    if (boss.phase.tag == core::BossPhaseTag::Entrada) {
        const uint16_t t = boss.phase.ticks;
        // With t at 143, d is 7: a is 0.5, giving half opacity and an offset of -8. With t at 12,
        // b is 0.5 and the card fades out in place.
        const auto d = static_cast<uint16_t>(INTRO_FROM - t);
        const float a = std::min(static_cast<float>(d) / 14.0f, 1.0f);
        const float b = std::min(static_cast<float>(t) / 24.0f, 1.0f);
        return {std::min(a, b), (1.0f - a) * -16.0f, 0};
    }
    // Tested before the stage window, so a boss dying just after a stage change shows no card.
    if (boss.phase.tag == core::BossPhaseTag::Morte) return {};
    const uint16_t u = boss.stage_ticks;
    // Stage 0 has no announcement, and the upper bound keeps 96 - u at 1 or more.
    if (boss.stage == 0 || u > 95) return {};
    // At u = 4 the card is half opaque and 5 pixels up; at u = 84 it is half faded again, with no
    // offset.
    const float a = std::min(static_cast<float>(u) * 0.125f, 1.0f);
    const float alpha = std::min({1.0f, static_cast<float>(96 - u) / 24.0f, a});
    return {alpha, (1.0f - a) * -10.0f, 1};
}

// Without a match, a level or a boss the widgets keep their last state.
void update_hud_boss_card(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const auto* level = std::get_if<core::LevelState>(&match->game.mode_state);
    if (level == nullptr || !level->boss) return;
    const core::BossState& boss = *level->boss;
    const CardLook look = hud_card_look(boss);
    const auto index = static_cast<uint8_t>(boss.kind);

    if (auto found = world.query<const BossCardPanel, ui::Node, ui::BackgroundColor>().single()) {
        auto& node = std::get<2>(*found);
        widgets::show(node, look.alpha > 0.0f);
        // The slide goes into the panel's margin, because layout_campaign_hud owns the position of
        // the root box around it.
        const ui::UiRect margin{ui::Val::px(0.0f), ui::Val::px(0.0f), ui::Val::px(look.offset),
                                ui::Val::px(0.0f)};
        node.set_if_neq(&ui::Node::margin, margin);
        std::get<3>(*found).set_if_neq(&ui::BackgroundColor::color,
                                       LinearColor::srgb(0.07f, 0.04f, 0.10f, 0.78f * look.alpha));
    }
    if (auto found = world.query<const BossPortrait, ui::ImageNode>().single()) {
        auto& image = std::get<2>(*found);
        widgets::point_image(inputs::pages(world), image, inputs::portrait(index, look.frame));
        image.set_if_neq(&ui::ImageNode::color, LinearColor::srgb(1.0f, 1.0f, 1.0f, look.alpha));
    }
    if (auto found = world.query<const BossCardName, ui::Text>().single())
        std::get<2>(*found).set_if_neq(&ui::Text::color,
                                       LinearColor::srgb(1.0f, 0.84f, 0.32f, look.alpha));
}

}  // namespace dunavrel_client::campaign_hud
