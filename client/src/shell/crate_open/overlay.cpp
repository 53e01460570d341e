// The crate opening's overlay: the tree rebuilt whole on every change of the state, the crate's
// pop, wobble and rattle and the reveal's confetti, and confirm and back turned into the tap
// and skip commands.
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/src/shell/crate_open/inputs.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::crate_open {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using engine::World;
using LinearColor = engine::render::LinearColor;
using texts::ProgressText;

// Draws the crate opening from CrateOpenState and turns presses into queued commands. When
// `changed` is set, update_crate_overlay despawns the old tree and spawns a new one, with stage_of
// and crate_of reading text, picture and crate from the phase. Between rebuilds animate_crate_hero
// moves the standing tree, timed by `since` and the frame clock. The buttons and
// crate_overlay_input do not touch the phase themselves: they queue the tap, skip and next
// commands, whose changes to the state set `changed` again.
constexpr int32_t OVERLAY_Z = 22;
constexpr uint32_t CRATE_FRAMES = 3;  // closed, cracking, open

struct Stage {
    ProgressText text = ProgressText::StageTap;
    uint32_t frame = 0;  // 0 closed, 1 cracking, 2 open
};

// One tap gives StageTapAgain with the cracking picture; two taps give StageCracking and keep that
// picture. The last return also catches Closed, so callers rule that phase out first, as
// update_crate_overlay does.
Stage stage_of(const CratePhase& phase) {
    if (const auto* p = std::get_if<Presented>(&phase)) {
        constexpr ProgressText TAPS[3] = {ProgressText::StageTap, ProgressText::StageTapAgain,
                                          ProgressText::StageCracking};
        return Stage{TAPS[std::min<uint8_t>(p->taps, 2)], p->taps == 0 ? 0U : 1U};
    }
    if (std::holds_alternative<Opening>(phase)) return Stage{ProgressText::StageOpening, 1};
    return Stage{ProgressText::StageRevealed, 2};
}

// Must not be called on Closed: std::get would throw std::bad_variant_access. The reference points
// into `phase` and lasts only until the phase is replaced.
const api::CrateView& crate_of(const CratePhase& phase) {
    if (const auto* p = std::get_if<Presented>(&phase)) return p->crate;
    if (const auto* o = std::get_if<Opening>(&phase)) return o->crate;
    return std::get<Revealed>(phase).crate;
}

LinearColor tier_colour(api::CrateTier tier) {
    constexpr std::array<std::array<uint8_t, 3>, 4> COLOURS = {{
        {216, 152, 86},
        {168, 198, 232},
        {255, 214, 82},
        {78, 232, 206},
    }};
    // A tier above 3 takes the last colour instead of reading past the table.
    const auto& c = COLOURS[std::min<size_t>(static_cast<size_t>(tier), 3)];
    return LinearColor::srgb_u8(c[0], c[1], c[2], 255);
}

ui::Node centred(ui::Node node) {
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::Center;
    return node;
}
ui::Node sized(float w, float h) {
    ui::Node node;
    node.width = ui::Val::px(w);
    node.height = ui::Val::px(h);
    return node;
}

void frame_icon(ChildCommands& parent, const assets::GameAssets& game, uint64_t sprite,
                float scale) {
    assets::AtlasIconNode f = assets::atlas_icon_node(game, sprite, LinearColor::white(), scale);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

// Command is a stateless type built afresh on each press, so the observer captures nothing and
// cannot outlive any data of the rebuild that made it. The action is queued, not run inside the
// trigger.
template <class Command>
void on_press(engine::EntityCommands& button) {
    button.observe([](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
        ctx.commands().add([](World& w) { Command{}(w); });
    });
}
struct Tap {
    void operator()(World& w) const { tap_command(w); }
};
struct Skip {
    void operator()(World& w) const { skip_command(w); }
};
struct Next {
    void operator()(World& w) const { next_command(w); }
};

// What the spawn functions share during one rebuild. It holds the assets by reference, so it must
// not be kept beyond that.
struct Look {
    const assets::GameAssets& game;
    texts::Language lang;
    bool touch;
    std::string_view text(ProgressText key) const { return texts::progress_text(lang, key); }
    float size(float base) const { return ui_kit::scaled_text_size(base, touch); }
};

void spawn_skip_button(ChildCommands& root, const Look& look) {
    ui::Node node = centred(ui::Node{});
    node.position_type = ui::PositionType::Absolute;
    node.right = ui::Val::px(12.0f);
    node.top = ui::Val::px(10.0f);
    node.height = ui::Val::px(20.0f);
    node.padding.left = ui::Val::px(10.0f);
    node.padding.right = ui::Val::px(10.0f);
    auto button = root.spawn(node, ui::Button{ui::ActivateOn::Press}, SkipButton{});
    button.with_children([&](ChildCommands& inside) {
        frame_icon(inside, look.game, assets::UI_FRAMES[2], 4.0f);
        ui_kit::TextBundle label =
            ui_kit::text_bundle(ui_kit::Kit{look.touch, &look.game}, look.text(ProgressText::Skip),
                                LinearColor::white(), 7.5f);
        inside.spawn(label.node, std::move(label.text), ui::Pickable::ignore());
    });
    on_press<Skip>(button);
}

void spawn_rewards(ChildCommands& root, const Look& look, const api::OpenCrateResult& result) {
    ui::Node row;
    row.column_gap = ui::Val::px(8.0f);
    row.align_items = ui::AlignItems::Center;
    root.spawn(row).with_children([&](ChildCommands& cards) {
        // Cards appear in a fixed order (coins, race, cosmetic), each only if the result has it;
        // zero coins give no card. A converted duplicate changes the caption, not the amount.
        if (result.total_coins != 0)
            spawn_reward_card(cards, look.game, look.touch, assets::HOME_COIN[0],
                              fmt::format("+{}", result.total_coins),
                              look.text(result.duplicate_converted ? ProgressText::RewardDuplicate
                                                                   : ProgressText::RewardCoins),
                              LinearColor::srgb_u8(255, 214, 82, 255));
        if (result.race)
            spawn_reward_card(
                cards, look.game, look.touch, race_sprite(*result.race),
                std::string(texts::crew_race_name(look.lang, std::to_underlying(*result.race))),
                look.text(ProgressText::RewardNewRace), LinearColor::srgb_u8(120, 238, 172, 255));
        // An id without a name shows "?", and cosmetic_sprite gives the trophy for one without a
        // picture, so the card is still spawned.
        if (result.item_key)
            spawn_reward_card(
                cards, look.game, look.touch, cosmetic_sprite(*result.item_key),
                std::string(inputs::cosmetic_name(*result.item_key, look.lang).value_or("?")),
                look.text(ProgressText::RewardCosmetic), LinearColor::srgb_u8(178, 146, 255, 255));
    });
}

void spawn_next_button(ChildCommands& root, const Look& look, size_t pending) {
    ui::Node node = centred(ui::Node{});
    node.height = ui::Val::px(24.0f);
    node.margin.top = ui::Val::px(4.0f);
    node.padding.left = ui::Val::px(16.0f);
    node.padding.right = ui::Val::px(16.0f);
    auto button = root.spawn(node, ui::Button{ui::ActivateOn::Press}, NextButton{});
    // The format text comes from the translations, hence fmt::runtime: its placeholder is checked
    // when the label is made, not at compile time. With nothing pending the plain Continue text is
    // used.
    std::string label = pending > 0
                            ? fmt::format(fmt::runtime(look.text(ProgressText::NextCrate)), pending)
                            : std::string(look.text(ProgressText::Continue));
    button.with_children([&](ChildCommands& inside) {
        frame_icon(inside, look.game, assets::HOME_CARD_FRAMES[1], 5.0f);
        ui::Text text = ui_kit::line_text(std::move(label), LinearColor::white(), look.size(9.0f),
                                          look.game.display_font);
        text.shadow = ui_kit::display_shadow();
        inside.spawn(ui::Node{}, std::move(text), ui::Pickable::ignore());
    });
    on_press<Next>(button);
}

void spawn_confetti(ChildCommands& root) {
    constexpr std::array<std::array<uint8_t, 3>, 5> COLOURS = {{
        {255, 214, 82},
        {245, 114, 48},
        {78, 232, 206},
        {120, 224, 112},
        {255, 255, 255},
    }};
    // Colours go round by index: with 32 pieces and 5 colours the first two colours get 7 pieces
    // and the others 6.
    for (uint32_t i = 0; i < CRATE_CONFETTI; ++i) {
        const auto& c = COLOURS[i % COLOURS.size()];
        const LinearColor colour = LinearColor::srgb_u8(c[0], c[1], c[2], 255);
        ui::Node node = sized(4.0f, 3.0f);
        node.position_type = ui::PositionType::Absolute;
        // The piece carries its own motion as a component; left and top are not set here, since
        // animate_crate_hero writes them from it.
        root.spawn(node, ui::BackgroundColor{colour}, ui::UiTransform{}, crate_confetto(i),
                   ui::Pickable::ignore());
    }
}

void spawn_overlay(engine::Commands& commands, const CrateOpenState& state, const Look& look,
                   size_t pending) {
    const Stage stage = stage_of(state.phase);
    const api::CrateView& crate = crate_of(state.phase);
    ui::Node node = centred(ui::Node{});
    node.position_type = ui::PositionType::Absolute;
    node.width = ui::Val::percent(100.0f);
    node.height = ui::Val::percent(100.0f);
    node.flex_direction = ui::FlexDirection::Column;
    node.row_gap = ui::Val::px(8.0f);
    // Only the root carries CrateOverlay, which is how the next rebuild finds the tree to remove.
    auto root = commands.spawn(node, CrateOverlay{},
                               ui::BackgroundColor{LinearColor::srgb_u8(10, 14, 24, 236)},
                               ui::GlobalZIndex{OVERLAY_Z});
    // Null in every phase but Revealed; it decides whether there are confetti, reward cards and a
    // next button.
    const auto* revealed = std::get_if<Revealed>(&state.phase);
    root.with_children([&](ChildCommands& inside) {
        if (revealed != nullptr) spawn_confetti(inside);
        spawn_skip_button(inside, look);
        ui_kit::TextBundle name = ui_kit::text_bundle(ui_kit::Kit{look.touch, &look.game},
                                                      crate_tier_name(look.lang, crate.tier),
                                                      tier_colour(crate.tier), 13.0f);
        inside.spawn(name.node, std::move(name.text), ui::Pickable::ignore());
        ui::Text line =
            ui_kit::line_text(std::string(look.text(stage.text)),
                              LinearColor::srgb_u8(226, 224, 236, 255), look.size(7.5f));
        inside.spawn(ui::Node{}, std::move(line), ui::Pickable::ignore());
        // The button and the transform sit on the outer box, with the picture as its child, so the
        // animation has one entity to move. The box queues a tap in every phase: tap_command
        // ignores it while Opening and goes on to the next crate once Revealed.
        auto hero = inside.spawn(centred(sized(96.0f, 96.0f)), ui::Button{ui::ActivateOn::Press},
                                 CrateHero{}, ui::UiTransform{});
        hero.with_children([&](ChildCommands& box) {
            box.spawn(sized(84.0f, 84.0f),
                      assets::atlas_image(look.game, crate_sprite(crate.tier) + stage.frame),
                      ui::Pickable::ignore());
        });
        on_press<Tap>(hero);
        if (revealed != nullptr) {
            spawn_rewards(inside, look, revealed->result);
            spawn_next_button(inside, look, pending);
        }
    });
}

long round_px(float v) {
    return std::lround(v);
}

}  // namespace

// Derives every value from bits of one product, which wraps at 32 bits, so no random state is
// needed. Piece 0 has all bits zero and gets x 150, y 90, vx -70, vy -90 and spin -7, the low end
// of each range except vy, which reaches down to -190. Piece 1 has 177 in its lowest byte and
// starts at x of about 275.
CrateConfetto crate_confetto(uint32_t i) {
    const uint32_t h = i * 0x9E3779B1U;
    const auto byte = [&](uint32_t shift) { return static_cast<float>((h >> shift) & 255U); };
    CrateConfetto c;
    c.x = 240.0f + 180.0f * (byte(0) / 255.0f - 0.5f);
    c.y = 120.0f + 60.0f * (byte(8) / 255.0f - 0.5f);
    c.vx = 140.0f * (byte(16) / 255.0f - 0.5f);
    c.vy = -90.0f - 100.0f * byte(24) / 255.0f;
    // Shift 4 overlaps the bits used for x and y, so the spin is not independent of the starting
    // place.
    c.spin = 14.0f * (byte(4) / 255.0f - 0.5f);
    return c;
}

// Counts on from CrateWood by the tier's value, so the four crate names must stand together in
// ProgressText in tier order. Tiers above 3 are named as tier 3.
std::string_view crate_tier_name(texts::Language lang, api::CrateTier tier) {
    return texts::progress_text(
        lang, static_cast<ProgressText>(std::to_underlying(ProgressText::CrateWood) +
                                        std::min<uint8_t>(std::to_underlying(tier), 3)));
}

uint64_t crate_sprite(api::CrateTier tier) {
    // Each tier's three pictures in the atlas's run: gold, iron, kovarn, wood.
    constexpr std::array<uint32_t, 4> FIRST_FRAME = {3, 1, 0, 2};
    const size_t t = std::min<size_t>(static_cast<size_t>(tier), 3);
    // The table turns a tier into its group of three pictures. Tier 0 is group 3, so its closed
    // picture is entry 9 of the run; tier 2 is group 0 and starts at entry 0.
    return assets::MINE_CRATES[FIRST_FRAME[t] * CRATE_FRAMES];
}

uint64_t race_sprite(api::Race race) {
    // The remainder keeps the index inside the table, so a race value past the end wraps round to
    // an earlier race.
    return assets::RACE_EXTRAS[static_cast<uint32_t>(race) % assets::MINER_RACES].last();
}

// Finds the catalogue row, then the row's rank within its kind, and adds that rank to the kind's
// first picture. Each rank is capped at the kind's last picture, so a cosmetic beyond the drawn
// ones shows that one instead of running into another kind's sprites.
std::optional<uint64_t> cosmetic_picture(std::string_view item_key) {
    const std::optional<size_t> row = dunavrel_protocol::cosmetic_index(item_key);
    if (!row) return std::nullopt;
    const uint32_t r = dunavrel_protocol::kind_slot(*row);
    // The frames' pictures follow the dynamite looks.
    const uint64_t frames = assets::DYNAMITE_LOOKS.last() + 1;
    switch (dunavrel_protocol::COSMETICS[*row].kind) {
        case dunavrel_protocol::SKIN:
            return assets::SKIN_PORTRAITS[0] + std::min<uint32_t>(r, 67);
        case dunavrel_protocol::DYNAMITE:
            // Each dynamite look takes three sprites, so rank 2 is 6 past the first, and rank 4 or
            // more is 12 past it.
            return assets::DYNAMITE_LOOKS[0] + 3 * std::min<uint32_t>(r, 4);
        case dunavrel_protocol::FRAME:
            return frames + std::min<uint32_t>(r, 8);
        case dunavrel_protocol::EMOTE:
            return assets::BALLOON[0] + std::min<uint32_t>(r, 13);
        case dunavrel_protocol::TOMBSTONE:
            return assets::TOMBSTONES[0] + std::min<uint32_t>(r, 3);
        default:
            return std::nullopt;
    }
}

uint64_t cosmetic_sprite(std::string_view item_key) {
    return cosmetic_picture(item_key).value_or(assets::HOME_TROPHY[0]);
}

void spawn_reward_card(ChildCommands& row, const assets::GameAssets& game, bool touch,
                       uint64_t sprite, std::string value, std::string_view label,
                       const LinearColor& colour) {
    ui::Node node;
    // A minimum, not a fixed width: cards with short values keep a common width while a long name
    // can widen its own.
    node.min_width = ui::Val::px(78.0f);
    node.padding = ui::UiRect::axes(ui::Val::px(10.0f), ui::Val::px(7.0f));
    node.flex_direction = ui::FlexDirection::Column;
    node.row_gap = ui::Val::px(3.0f);
    node.align_items = ui::AlignItems::Center;
    // The overlay's colour at full strength: the road behind does not read through the card.
    row.spawn(node, ui::BackgroundColor{LinearColor::srgb_u8(10, 14, 24, 255)},
              ui::BorderRadius::all(4.0f))
        .with_children([&](ChildCommands& card) {
            frame_icon(card, game, assets::HOME_CARD_FRAMES[0], 6.0f);
            card.spawn(sized(26.0f, 26.0f), assets::atlas_image(game, sprite),
                       ui::Pickable::ignore());
            ui::Text text = ui_kit::line_text(
                std::move(value), colour, ui_kit::scaled_text_size(9.5f, touch), game.display_font);
            text.shadow = ui_kit::display_shadow();
            card.spawn(ui::Node{}, std::move(text), ui::Pickable::ignore());
            ui::Text caption =
                ui_kit::line_text(std::string(label), LinearColor::srgb_u8(210, 214, 228, 255),
                                  ui_kit::scaled_text_size(6.5f, touch));
            // Only the value keeps a shadow; the small caption is drawn without one.
            caption.shadow.reset();
            card.spawn(ui::Node{}, std::move(caption), ui::Pickable::ignore());
        });
}

void update_crate_overlay(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    // Read without mutable access first, so frames with no change leave the resource untouched.
    if (!world.resource<CrateOpenState>().changed) return;
    // Cleared before the check for Closed below, so closing takes one pass that only removes the
    // old tree.
    world.resource_mut<CrateOpenState>()->changed = false;
    std::vector<engine::Entity> old;
    world.query<const CrateOverlay>().each(
        [&](engine::Entity e, const CrateOverlay&) { old.push_back(e); });
    engine::Commands commands = ctx.commands();
    // Queued ahead of the new tree's spawn, so the new root is not among those removed.
    for (const engine::Entity e : old) commands.entity(e).despawn();
    const CrateOpenState& state = world.resource<CrateOpenState>();
    if (!overlay_shown(state)) return;
    const auto* game = world.get_resource<assets::GameAssets>();
    const Look look{assets::game_or_empty(game), inputs::language(world),
                    ui_kit::kit_of(world).touch};
    // `pending` is the length of the whole list, including crates whose open call is out.
    spawn_overlay(commands, state, look, inputs::pending_crates(world).size());
}

void animate_crate_hero(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const CrateOpenState& state = world.resource<CrateOpenState>();
    if (!overlay_shown(state)) return;
    // Caps the confetti's step: after a 0.3 s stall the pieces move as for 0.05 s instead of
    // jumping.
    const float dt = std::min(inputs::frame_delta(world), 0.05f);
    const float now = inputs::frame_secs(world);
    const float age = std::max(now - state.since, 0.0f);
    float sx = 1.0f, sy = 1.0f, angle = 0.0f;
    if (const auto* p = std::get_if<Presented>(&state.phase); p != nullptr && p->taps == 0) {
        // The pop of a newly presented crate: one sine wave that fades out over 0.25 s, widening
        // as it flattens. At 0.0625 s, t is 0.25 and s is 0.12, giving a scale of 1.12 by 0.88; at
        // t = 1 the crate is at rest.
        const float t = std::min(4.0f * age, 1.0f);
        const float s = 0.16f * (1.0f - t) * std::sin(2.0f * std::numbers::pi_v<float> * t);
        sx = 1.0f + s;
        sy = 1.0f - s;
    } else if (p != nullptr && p->taps == 1) {
        // The rattle after the first tap, down to about a tenth of its strength after 0.25 s. The
        // scale uses the absolute value, so the crate bulges on both swings, while the angle keeps
        // the sign and rocks both ways.
        const float w = std::sin(55.0f * age) * std::exp(-9.0f * age);
        sx = 1.0f + 0.14f * std::abs(w);
        sy = 1.0f - 0.1f * std::abs(w);
        angle = 0.18f * w;
    } else if (std::holds_alternative<Revealed>(state.phase)) {
        // Starts at 1.25 and shrinks to 1 over 0.2 s; halfway, at 0.1 s, it is 1.125.
        sx = sy = age < 0.2f ? 1.0f + 0.25f * (1.0f - age / 0.2f) : 1.0f;
    } else {
        // Two taps and Opening share this shake. It runs on the frame clock, not on `age`, so it
        // carries on without a jump when the third tap changes the phase and restamps `since`.
        sx = sy = 1.08f + 0.05f * std::sin(16.0f * now);
        angle = 0.16f * std::sin(42.0f * now);
    }
    // This query and the confetti's both write UiTransform; the opposite `without` filters keep
    // their entities apart. There is no hero while a new tree's spawn is still queued, and the
    // step is then skipped.
    auto hero = world.query<const CrateHero, ui::UiTransform>().without<CrateConfetto>().single();
    if (hero) std::get<2>(*hero).set_if_neq(ui::UiTransform{{}, angle, {sx, sy}});
    world.query<CrateConfetto, ui::Node, ui::UiTransform>().without<CrateHero>().each(
        [&](engine::Mut<CrateConfetto> c, engine::Mut<ui::Node> node,
            engine::Mut<ui::UiTransform> transform) {
            // Positive y is downwards, so pieces start upwards and this pull turns them. A start
            // of -90 stops rising after about 0.41 s, one of -190 after about 0.86 s.
            c->vy += 220.0f * dt;
            c->x += c.get().vx * dt;
            c->y += c.get().vy * dt;
            // Only the shown place is rounded to whole pixels; x and y keep their fractions, so
            // slow movement still adds up.
            node->left = ui::Val::px(static_cast<float>(round_px(c.get().x)));
            node->top = ui::Val::px(static_cast<float>(round_px(c.get().y)));
            transform->rotation = c.get().spin * now;
        });
}

namespace {

// Whether the overlay stood at this system's last run.
struct OverlaySeen {
    bool shown = false;
};

}  // namespace

// Confirm acts as a tap on the crate and Back as the skip button. Each action is queued as its own
// command, which reads the phase when it runs, so two in one frame act one after the other.
void crate_overlay_input(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const bool shown = overlay_shown(world.resource<CrateOpenState>());
    // The frame the overlay comes up in belongs to what brought it up: that press is no tap.
    bool& was_shown = ctx.local<OverlaySeen>().shown;
    const bool coming_up = shown && !was_shown;
    // Stored before the early returns, so frames with the overlay closed are recorded too and its
    // next appearance counts as coming up again.
    was_shown = shown;
    if (!shown || coming_up) return;
    // A match being played keeps its keys: they never reach the overlay.
    if (inputs::match_being_played(world) || inputs::pads_hold_input(world)) return;
    for (const input::NavAction action : inputs::menu_nav(world)) {
        if (action == input::NavAction::Confirm)
            ctx.commands().add([](World& w) { tap_command(w); });
        else if (action == input::NavAction::Back)
            ctx.commands().add([](World& w) { skip_command(w); });
    }
}

}  // namespace dunavrel_client::crate_open
