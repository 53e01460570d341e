// The widget tree of the campaign HUD: built in the first frame of a campaign level, again when
// a Boss Rush moves on to another level or boss, and forgotten when the match state is left;
// the boss's name as the HUD shows it; the plugin.
#include "client/src/campaign/campaign_hud/campaign_hud.hpp"
#include "client/src/campaign/campaign_hud/inputs.hpp"
#include "core/src/state/game_map.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::campaign_hud {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;

// The card's index is one above that of the three boxes, so it stacks over them where they
// overlap.
constexpr int32_t HUD_Z = 3, CARD_Z = 4;
constexpr std::string_view FINAL_BOSS_LEVEL = "falso-coracao";

using inputs::level_of;

// The HUD's texts: the default font, the standard shadow, one line.
ui::Text hud_text(std::string value, LinearColor colour, float size) {
    return ui_kit::line_text(std::move(value), colour, size);
}
// The colour 255, 214, 82, shared by the boss's name in the bottom box and on the card.
LinearColor style_b() {
    return LinearColor::srgb(1.0f, 214.0f / 255.0f, 82.0f / 255.0f);
}

// The base of the four root boxes. It is positioned absolutely but gets no offsets here, so its
// place on the screen has to be set afterwards.
ui::Node box(ui::FlexDirection direction) {
    ui::Node n;
    n.position_type = ui::PositionType::Absolute;
    n.flex_direction = direction;
    n.align_items = ui::AlignItems::Center;
    return n;
}
ui::Node square(float side) {
    return ui_kit::sized_node(side, side);
}
// Takes the node by value and returns the changed copy. With Display::None the widget exists but
// takes no room in the layout until its display is changed.
ui::Node hidden(ui::Node n) {
    n.display = ui::Display::None;
    return n;
}

// What the spawning helpers share during one build. It holds only a reference to the pages, so it
// must not be kept beyond the build.
struct Spawn {
    const assets::GameAssets& pages;
    bool large = false;
    float size(float normal, float big) const { return large ? big : normal; }
    ui::ImageNode image(uint64_t sprite) const { return assets::atlas_image(pages, sprite); }
};

// Put on each root box so that leaving InMatch removes it. reset_campaign_hud forgets only the
// Built record and despawns nothing itself.
auto on_exit() {
    return engine::DespawnOnExit<common::AppState>{common::AppState::InMatch};
}

// Spawns the left and right boxes, which exist in levels with and without a boss. The texts start
// empty and the objective icon starts hidden with the first icon as its image.
void spawn_top_boxes(engine::Commands& commands, const Spawn& s) {
    ui::Node left = box(ui::FlexDirection::Row);
    left.column_gap = ui::Val::px(3.0f);
    commands.spawn(left, LeftBox{}, ui::GlobalZIndex{HUD_Z}, ui::Pickable::ignore(), on_exit())
        .with_children([&](ChildCommands& c) {
            c.spawn(square(11.0f), s.image(inputs::LIVES_ICON), ui::Pickable::ignore());
            c.spawn(ui::Node{}, LivesText{},
                    hud_text("", LinearColor::white(), s.size(9.0f, 10.5f)),
                    ui::Pickable::ignore());
            // The margin adds to the row's gap, so the sample icon stands 3 + 5 = 8 pixels from
            // the lives text.
            ui::Node sample = square(8.0f);
            sample.margin.left = ui::Val::px(5.0f);
            c.spawn(sample, SampleIcon{}, s.image(inputs::SAMPLE_ICON), ui::Pickable::ignore());
        });
    ui::Node right = box(ui::FlexDirection::Row);
    right.column_gap = ui::Val::px(2.0f);
    commands.spawn(right, RightBox{}, ui::GlobalZIndex{HUD_Z}, ui::Pickable::ignore(), on_exit())
        .with_children([&](ChildCommands& c) {
            c.spawn(hidden(square(10.0f)), ObjectiveIcon{}, s.image(inputs::OBJECTIVE_ICONS[0]),
                    ui::Pickable::ignore());
            c.spawn(ui::Node{}, ObjectiveText{},
                    hud_text("", LinearColor::white(), s.size(8.0f, 9.5f)), ui::Pickable::ignore());
        });
}

// Also spawned in a level without a boss; `name` is then empty and the blocks stay hidden.
void spawn_bottom_box(engine::Commands& commands, const Spawn& s, const std::string& name) {
    ui::Node bottom = box(ui::FlexDirection::Column);
    bottom.row_gap = ui::Val::px(1.0f);
    commands.spawn(bottom, BottomBox{}, ui::GlobalZIndex{HUD_Z}, ui::Pickable::ignore(), on_exit())
        .with_children([&](ChildCommands& c) {
            c.spawn(ui::Node{}, BossName{}, hud_text(name, style_b(), s.size(7.0f, 8.5f)),
                    ui::Pickable::ignore());
            ui::Node row;
            row.column_gap = ui::Val::px(1.0f);
            c.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& blocks) {
                // All the blocks are made at once and hidden, each carrying its index, so that
                // showing a boss's health needs no spawning later.
                for (std::size_t i = 0; i < BOSS_BLOCKS; ++i)
                    blocks.spawn(hidden(square(8.0f)), BossBlock{i}, s.image(inputs::FULL_BLOCK),
                                 ui::Pickable::ignore());
            });
        });
}

void spawn_boss_card(engine::Commands& commands, const Spawn& s, const std::string& name,
                     uint8_t boss) {
    // Overrides the centring from box: in a row, Start puts the panel at the top edge while
    // justify_content centres it horizontally.
    ui::Node card = box(ui::FlexDirection::Row);
    card.align_items = ui::AlignItems::Start;
    card.justify_content = ui::JustifyContent::Center;
    commands.spawn(card, BossCardBox{}, ui::GlobalZIndex{CARD_Z}, ui::Pickable::ignore(), on_exit())
        .with_children([&](ChildCommands& c) {
            ui::Node panel;
            panel.padding = ui::UiRect{ui::Val::px(6.0f), ui::Val::px(6.0f), ui::Val::px(4.0f),
                                       ui::Val::px(4.0f)};
            panel.column_gap = ui::Val::px(6.0f);
            panel.align_items = ui::AlignItems::Center;
            // The panel starts doubly invisible: not displayed, and with a background of zero
            // alpha. Both have to change before the whole card shows.
            c.spawn(hidden(panel), BossCardPanel{},
                    ui::BackgroundColor{LinearColor::srgb(0.07f, 0.04f, 0.10f, 0.0f)},
                    ui::Pickable::ignore())
                .with_children([&](ChildCommands& p) {
                    p.spawn(square(32.0f), BossPortrait{}, s.image(inputs::portrait(boss, 0)),
                            ui::Pickable::ignore());
                    // The size is fixed at 12, so unlike the other texts it does not follow the
                    // large-text setting.
                    p.spawn(ui::Node{}, BossCardName{}, hud_text(name, style_b(), 12.0f),
                            ui::Pickable::ignore());
                });
        });
}

// Looks up the four root types by their marker. A new kind of root box must be added here too, or
// a rebuild within the same match would leave the old one beside the new.
void despawn_boxes(engine::World& world, engine::Commands& commands) {
    const auto drop = [&](engine::Entity e) { commands.entity(e).despawn(); };
    world.query<const LeftBox>().each([&](engine::Entity e, const LeftBox&) { drop(e); });
    world.query<const RightBox>().each([&](engine::Entity e, const RightBox&) { drop(e); });
    world.query<const BottomBox>().each([&](engine::Entity e, const BottomBox&) { drop(e); });
    world.query<const BossCardBox>().each([&](engine::Entity e, const BossCardBox&) { drop(e); });
}

}  // namespace

// Gives an empty string when the level has no definition or its definition has no boss, so callers
// need no check before using the name as text.
std::string hud_boss_name(const core::GameState& game, uint8_t lang,
                          const campaign::Campaign* campaign) {
    const core::CampaignLevel* def = core::game_level_def(game);
    if (def == nullptr || !def->boss) return {};
    // The final level shows the golden heart's name until the gold ending has been earned; after
    // that it falls through to the name in the level's own definition.
    if (def->id == FINAL_BOSS_LEVEL && !inputs::gold_ending_earned(campaign))
        return std::string(inputs::golden_heart_name(lang));
    const core::Names& n = def->nome;
    // Language 0 is Portuguese and 1 English; any other value, 2 or 7 alike, gives Spanish.
    return lang == 0 ? n.pt : lang == 1 ? n.en : n.es;
}

// Runs in each frame of a match but does its work only when the level or the boss differs from
// what was last built. Without a match or a campaign level it returns and leaves the record as it
// is.
void build_campaign_hud(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const core::LevelState* level = level_of(match->game);
    if (level == nullptr) return;
    const std::optional<uint8_t> boss =
        level->boss ? std::optional<uint8_t>(static_cast<uint8_t>(level->boss->kind))
                    : std::nullopt;
    // Level index and boss kind together identify a build. A rush that swaps one boss for another
    // on the same level changes only the last part, and that is enough to rebuild.
    const Built wanted{true, level->level_index, boss};
    const Built& built = world.resource<Built>();
    if (built == wanted) return;
    engine::Commands commands = ctx.commands();
    // A rush's next fight in the same visit: the old widgets make way.
    if (built.built) despawn_boxes(world, commands);
    // `built` refers to the resource itself, so this must come after the test above: written
    // earlier, built.built would already be true in the first build.
    world.resource_mut<Built>().set_if_neq(wanted);

    const Spawn s{inputs::pages(world), inputs::large_text(world)};
    const std::string name =
        hud_boss_name(match->game, inputs::language(world), inputs::campaign_of(world));
    spawn_top_boxes(commands, s);
    spawn_bottom_box(commands, s, name);
    if (boss) spawn_boss_card(commands, s, name, *boss);
}

// Without this, entering the same level with the same boss again would compare equal to the old
// record and no HUD would be built, though the boxes went with the match.
void reset_campaign_hud(engine::SystemCtx& ctx) {
    ctx.world().resource_mut<Built>().set_if_neq(Built{});
}

void plugin(engine::App& app) {
    using engine::system;
    // Must be there before the first frame, as the build reads the resource without checking that
    // it exists.
    app.insert_resource(Built{});
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&reset_campaign_hud>());
    // The chain puts the build first, so layout, texts and card run after it in the same frame.
    app.add_systems(
        engine::Update,
        engine::chain(system<&build_campaign_hud>(), system<&layout_campaign_hud>(),
                      system<&update_campaign_hud_texts>(), system<&update_hud_boss_card>())
            .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                   &session::match_exists)));
}

}  // namespace dunavrel_client::campaign_hud
