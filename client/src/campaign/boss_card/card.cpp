// The boss intro card's life: when it is due, its words and tree, its pop and time-out, the
// keys, buttons and press that dismiss it, and the reset on leaving the match.
#include <fmt/format.h>

#include <algorithm>

#include "client/src/campaign/boss_card/boss_card.hpp"
#include "client/src/campaign/boss_card/inputs.hpp"
#include "client/src/campaign/boss_card/looks.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/observer.hpp"
#include "engine/src/text/case_mapping.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::boss_card {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;

constexpr int32_t CARD_Z = 18;
// Compared with the catalogue level's id, not the boss id. The tagline's disguise goes by boss
// index instead, so card_words tests the two separately.
constexpr std::string_view FINAL_BOSS_LEVEL = "falso-coracao";

LinearColor srgb(const std::array<float, 4>& c) {
    return LinearColor::srgb(c[0], c[1], c[2], c[3]);
}

ui::Val px(float v) {
    return ui::Val::px(v);
}

// What one card is built from, gathered before spawning so that the spawn helpers never read the
// world. `pages` is a reference: a Build must not outlive the assets behind it.
struct Build {
    CardWords words;
    uint64_t portrait = 0;
    // Read once at the build. animate_boss_card asks the setting again each frame.
    bool still = false;  // Minimal effects: no tilt, no pop
    bool large = false;
    const assets::GameAssets& pages;
};

void spawn_portrait(ChildCommands& band, const Build& b) {
    ui::Node frame;
    frame.width = px(76.0f);
    frame.height = px(76.0f);
    frame.padding = ui::UiRect::all(px(6.0f));
    frame.justify_content = ui::JustifyContent::Center;
    frame.align_items = ui::AlignItems::Center;
    frame.flex_shrink = 0.0f;
    band.spawn(frame, ui::Pickable::ignore()).with_children([&](ChildCommands& f) {
        assets::AtlasIconNode back =
            assets::atlas_icon_node(b.pages, inputs::FRAME_BACKDROP, b.words.accent, 6.0f);
        f.spawn(back.node, back.z_index, ui::Pickable::ignore(), std::move(back.image));
        ui::Node picture;
        picture.width = px(60.0f);
        picture.height = px(60.0f);
        f.spawn(picture, assets::atlas_image(b.pages, b.portrait), ui::Pickable::ignore());
    });
}

void spawn_words(ChildCommands& band, const Build& b) {
    ui::Node column;
    column.flex_direction = ui::FlexDirection::Column;
    column.max_width = px(290.0f);
    column.row_gap = px(3.0f);
    column.align_items = ui::AlignItems::Start;
    band.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        ui::Node pill;
        pill.padding = ui::UiRect::axes(px(7.0f), px(2.0f));
        pill.border = ui::UiRect::all(px(1.0f));
        c.spawn(pill, ui::BackgroundColor{LinearColor::srgb(0.05f, 0.06f, 0.11f, 0.92f)},
                ui::BorderColor::all(b.words.accent), ui::Pickable::ignore())
            .with_children([&](ChildCommands& p) {
                p.spawn(ui::Node{},
                        ui_kit::line_text(b.words.rank, b.words.accent, b.large ? 9.0f : 7.5f),
                        ui::Pickable::ignore());
            });
        // The name keeps size 20 with large texts too; the rank grows from 7.5 to 9 and the
        // tagline from 9 to 10.5.
        ui::Text name = ui_kit::line_text(b.words.name, LinearColor::srgb(1.0f, 0.87f, 0.38f),
                                          20.0f, b.pages.display_font);
        name.shadow = ui_kit::display_shadow();
        c.spawn(ui::Node{}, std::move(name), ui::Pickable::ignore());
        c.spawn(ui::Node{},
                ui_kit::line_text(b.words.tagline, LinearColor::srgb(0.88f, 0.91f, 0.97f),
                                  b.large ? 10.5f : 9.0f),
                ui::Pickable::ignore());
    });
}

void spawn_card(engine::Commands& commands, const Build& b) {
    ui::Node root;
    root.position_type = ui::PositionType::Absolute;
    root.left = px(0.0f);
    root.right = px(0.0f);
    root.top = px(0.0f);
    root.bottom = px(0.0f);
    root.justify_content = ui::JustifyContent::Center;
    root.align_items = ui::AlignItems::Center;
    // The whole root is the button, and everything spawned inside it ignores picking, so a press
    // on the band or the portrait counts as a press on the overlay. DespawnOnExit removes the tree
    // when the match state ends while the card is still up.
    auto card = commands.spawn(root, BossCardRoot{},
                               ui::BackgroundColor{LinearColor::srgb(0.04f, 0.03f, 0.07f, 0.56f)},
                               ui::GlobalZIndex{CARD_Z}, ui::Button{ui::ActivateOn::Press},
                               engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
    card.with_children([&](ChildCommands& r) {
        ui::Node band;
        // Wider than the overlay so that the tilt does not bare the band's ends: at scale 1 it
        // reaches 4% past each side. During the pop the ends do show, as 0.76 x 108% is about 82%.
        band.width = ui::Val::percent(108.0f);
        band.min_height = px(108.0f);
        band.padding = ui::UiRect::axes(px(28.0f), px(12.0f));
        band.border = ui::UiRect{px(0.0f), px(0.0f), px(3.0f), px(3.0f)};
        band.column_gap = px(16.0f);
        band.justify_content = ui::JustifyContent::Center;
        band.align_items = ui::AlignItems::Center;
        // Without this the flex layout could squeeze the 108% back to the overlay's width.
        band.flex_shrink = 0.0f;
        ui::UiTransform tilt;
        // Must be right at the spawn: with Minimal effects animate_boss_card returns before it
        // touches the transform, so the band stays as built.
        tilt.rotation = b.still ? 0.0f : BAND_TILT;
        r.spawn(band, BossCardBand{},
                ui::BackgroundColor{LinearColor::srgb(0.086f, 0.118f, 0.188f, 0.94f)},
                ui::BorderColor::all(b.words.accent), tilt, ui::Pickable::ignore())
            .with_children([&](ChildCommands& inside) {
                spawn_portrait(inside, b);
                spawn_words(inside, b);
            });
    });
    // The observer only queues the dismissal, which needs the whole world. That clears `visible`,
    // and the next animate_boss_card run despawns the tree.
    card.observe([](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
        ctx.commands().add([](engine::World& w) { dismiss_boss_card(w); });
    });
}

// Ends the card from animate_boss_card. `boss` stays set, so show_boss_card does not bring the
// same card back within its first ticks. The despawns go through commands because the query is
// still walking those entities.
void hide(engine::World& world, engine::Commands& commands) {
    world.resource_mut<CardState>()->visible = false;
    world.query<const BossCardRoot>().each(
        [&](engine::Entity e, const BossCardRoot&) { commands.entity(e).despawn(); });
}

}  // namespace

CardWords card_words(uint8_t boss, uint8_t lang, bool gold_ending) {
    // Clamped before the cast, so a language of 7 reads as Spanish here, in step with the last
    // branch of the name's choice below.
    const auto language = static_cast<texts::Language>(std::min<uint8_t>(lang, 2));
    // An index past the table takes its last look: boss 200 gets entry 10, a final boss's.
    const BossLook& look = BOSS_LOOKS[std::min<std::size_t>(boss, BOSS_LOOKS.size() - 1)];
    // Changes the tagline only. The rank and the accent come from the look, so a disguised boss
    // still carries its final-boss rank and gold accent.
    const bool disguised = boss == DISGUISED_BOSS && !gold_ending;
    const std::string_view id = inputs::boss_id(boss);
    std::string name(id);
    if (const core::CampaignLevel* level = inputs::boss_level(id)) {
        if (level->id == FINAL_BOSS_LEVEL && !gold_ending)
            name = texts::golden_heart_name(language);
        else
            name = lang == 0 ? level->nome.pt : lang == 1 ? level->nome.en : level->nome.es;
    }
    const std::string_view tagline =
        disguised ? texts::golden_heart_tagline(language) : texts::boss_tagline(language, boss);
    return CardWords{engine::text::to_upper(name), fmt::format("\u201c{}\u201d", tagline),
                     std::string(texts::boss_rank_label(language, look.final_boss)),
                     srgb(look.accent)};
}

// Examples for a duration of 1.55: t = 0.09 gives k = 0.5 and 0.76 + 0.30 x 0.875 = 1.0225; t =
// 0.23 gives 1.03; the rest lasts until 1.33; t = 1.44 is halfway through the shrink, 0.94. The
// curve is free of jumps only from a duration of 0.50 up (0.28 + 0.22), because the pop and settle
// are tested first. The clamp holds 0.88 after the end.
float band_scale(float t, float duration) {
    if (t < 0.18f) {
        const float k = 1.0f - t / 0.18f;
        return 0.76f + 0.30f * (1.0f - k * k * k);
    }
    if (t < 0.28f) return 1.06f - 0.06f * (t - 0.18f) / 0.10f;
    if (t <= duration - 0.22f) return 1.0f;
    return 1.0f - 0.12f * std::clamp((t - (duration - 0.22f)) / 0.22f, 0.0f, 1.0f);
}

void show_boss_card(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    // Leaves before CardState is touched, so a suppressed card does not count as shown.
    if (inputs::switch_set(world, "KOVARN_AUTOSHOT") &&
        !inputs::switch_set(world, "KOVARN_BOSS_CARD"))
        return;
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const auto* level = std::get_if<core::LevelState>(&match->game.mode_state);
    if (level == nullptr || !level->boss) return;
    const uint32_t tick = match->game.tick;
    const auto boss = static_cast<uint8_t>(level->boss->kind);
    {
        // The block ends this mutable hold on CardState before the world is used again for the
        // sound and the tree.
        auto state = world.resource_mut<CardState>();
        // A tick that runs backwards, say from 900 to 3, means the match was started again without
        // leaving the state, so its boss is due a card once more.
        if (tick < state.get().last_tick) state.bypass().boss = NO_BOSS;
        state.bypass().last_tick = tick;
        // Tick 120 still qualifies, 121 does not.
        if (tick > LAST_SHOW_TICK) return;
        if (state.get().boss != NO_BOSS && state.get().boss == boss) return;
        const bool minimal = inputs::minimal_effects(world);
        // Filled by position, so the order must follow the struct's fields; the two floats, start
        // and duration, would swap unnoticed. The duration is fixed here and a later change of the
        // effects setting does not alter it.
        state.set_if_neq(CardState{tick, inputs::real_secs(world),
                                   minimal ? MINIMAL_CARD_SECS : CARD_SECS, boss, true});
    }
    inputs::play_card_sound(world);
    const assets::GameAssets* pages = world.get_resource<assets::GameAssets>();
    const Build b{card_words(boss, inputs::language(world), inputs::gold_ending_earned(world)),
                  inputs::portrait_sprite(boss), inputs::minimal_effects(world),
                  inputs::large_text(world), assets::game_or_empty(pages)};
    engine::Commands commands = ctx.commands();
    spawn_card(commands, b);
}

void animate_boss_card(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    engine::Commands commands = ctx.commands();
    const CardState& state = world.resource<CardState>();
    // Clears the tree after a press, which only lowers the flag. With no card up the query finds
    // nothing.
    if (!state.visible) {
        world.query<const BossCardRoot>().each(
            [&](engine::Entity e, const BossCardRoot&) { commands.entity(e).despawn(); });
        return;
    }
    // Real time, not match ticks: the card ages at the same pace whatever the match's tick does.
    const float t = inputs::real_secs(world) - state.shown_at;
    const float duration = state.duration;
    // The guard holds back the keys and buttons, not the time-out. A key pressed at 0.3 s is
    // dropped, not remembered for later.
    if ((t >= DISMISS_GUARD_SECS && inputs::dismiss_pressed(world)) || t >= duration)
        return hide(world, commands);
    // Turning Minimal on while a card is up leaves the band at its last scale and tilt; turning it
    // off lets the lines below tilt a band that was built level.
    if (inputs::minimal_effects(world)) return;
    const float s = band_scale(t, duration);
    world.query<const BossCardBand, ui::UiTransform>().each(
        [&](const BossCardBand&, engine::Mut<ui::UiTransform> transform) {
            // Works on a copy so the transform's other fields survive, and writes it back only if
            // it differs: during the rest at scale 1.0 nothing changes.
            ui::UiTransform next = transform.get();
            next.scale = {s, s};
            next.rotation = BAND_TILT;
            transform.set_if_neq(next);
        });
}

// May run when the card has already timed out, hence the `visible` test. It applies the same guard
// as the keys, so a press at 0.3 s does nothing.
void dismiss_boss_card(engine::World& world) {
    auto state = world.resource_mut<CardState>();
    if (!state.get().visible) return;
    if (inputs::real_secs(world) - state.get().shown_at < DISMISS_GUARD_SECS) return;
    state->visible = false;
}

// The backwards-tick test alone would miss a new match first seen at a tick no lower than the old
// one's last; clearing `boss` here covers that.
void reset_boss_card(engine::SystemCtx& ctx) {
    ctx.world().resource_mut<CardState>().set_if_neq(CardState{});
}

void plugin(engine::App& app) {
    using engine::system;
    // Both systems and the reset use CardState without checking for it, so it must exist before
    // they run. One inserted earlier is kept.
    if (!app.world().contains_resource<CardState>()) app.insert_resource(CardState{});
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&reset_boss_card>());
    // The order matters: animate_boss_card must find the state that show_boss_card has just set,
    // not the previous card's.
    app.add_systems(engine::Update,
                    engine::chain(system<&show_boss_card>(), system<&animate_boss_card>())
                        .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                               &session::match_exists)));
}

}  // namespace dunavrel_client::boss_card
