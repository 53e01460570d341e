// What the HUD's widgets show, from the match state alone: the lives, the objective's progress
// or the Boss Rush's, the objective icon, the sample icon's colour and the boss health blocks.
#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "client/src/campaign/campaign_hud/campaign_hud.hpp"
#include "client/src/campaign/campaign_hud/inputs.hpp"
#include "client/src/campaign/campaign_hud/widgets.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_client::campaign_hud {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::Mut;

// Compared with the low 16 bits of a cell as a whole; higher bits are masked off and do not affect
// the match.
constexpr uint32_t SWITCH_ON_BITS = 0x010E;
// BOSS_ARENA and ESCAPE are alternative indices of the objective variant. OBJECTIVE_WORDS and
// inputs::OBJECTIVE_ICONS are indexed the same way, so reordering the variant means changing these
// and the cases of objective_value together.
constexpr std::size_t BOSS_ARENA = 3, ESCAPE = 8;
constexpr uint8_t RUSH_BOSS_WORD = 102, RUN_WORD = 37;
// The label of each objective kind in the campaign's texts; the boss arena has none.
constexpr std::array<uint8_t, 9> OBJECTIVE_WORDS = {24, 25, 26, 0, 32, 33, 34, 35, 36};
// The one boss index whose health blocks boss_block splits into tinted thirds.
constexpr uint8_t KOVARN_MOTHER = 10;

std::string pair_text(uint32_t a, uint32_t b) {
    return fmt::format("{}/{}", a, b);
}

// Counts from the map's cells, using the level's records only for positions. The grid test comes
// first, so a record outside the grid is skipped without reading a cell.
uint32_t switches_on(const core::GameState& game, const core::LevelState& level) {
    uint32_t on = 0;
    for (const core::SwitchRecord& s : level.switches)
        if (game.in_grid(s.x, s.y) && (game.cell_at(s.x, s.y).bits & 0xFFFF) == SWITCH_ON_BITS)
            ++on;
    return on;
}

// The objective's value: the number, the pair, the pair with what is carried, or the seconds
// before the gas; none once the gas runs.
std::optional<std::string> objective_value(const core::GameState& game,
                                           const core::LevelState& level,
                                           const core::CampaignLevel& def) {
    // An empty optional and an empty string mean different things to objective_text: the first
    // selects the run word, the second is printed as a value.
    switch (def.objective.index()) {
        case 0:
            return std::to_string(level.enemies.size());
        case 1:
            return pair_text(level.keys_found, level.keys_total);
        case 2:
            return pair_text(switches_on(game, level),
                             static_cast<uint32_t>(level.switches.size()));
        case 4: {
            // Only miners in state 1 count as carried along. One delivered of four with two
            // following reads "1/4 +2"; with none following the suffix is dropped.
            const auto following = std::count_if(level.miners.begin(), level.miners.end(),
                                                 [](const core::Miner& m) { return m.state == 1; });
            std::string text =
                pair_text(level.miners_delivered, static_cast<uint32_t>(level.miners.size()));
            if (following > 0) text += fmt::format(" +{}", following);
            return text;
        }
        case 5: {
            // Waves already started but still pending do not count as cleared: next_wave 3 with
            // one pending wave gives 2. The signed type lets the difference fall below zero, where
            // the max turns it into 0.
            const auto& waves = std::get<core::ObjSobreviver>(def.objective).ondas;
            const auto active = static_cast<int64_t>(level.pending_waves.size());
            const int64_t cleared = std::max<int64_t>(int64_t{level.next_wave} - active, 0);
            return pair_text(static_cast<uint32_t>(cleared), static_cast<uint32_t>(waves.size()));
        }
        case 6: {
            // Destroyed targets are derived from those still standing: a total of 12 with 9
            // standing reads "3/12". The clamp keeps the later unsigned cast from turning a
            // negative difference into a huge number.
            const int standing = core::target_cells(game);
            const int destroyed = std::max(int{level.targets_total} - standing, 0);
            return pair_text(static_cast<uint32_t>(destroyed), level.targets_total);
        }
        case 7: {
            const uint8_t goal = std::get<core::ObjOuro>(def.objective).meta;
            std::string text = pair_text(level.nuggets_banked, goal);
            // The unsigned initial value sets the type of the running sum, so the total is not
            // held in the element type.
            const uint32_t carried =
                std::accumulate(level.nuggets_carried.begin(), level.nuggets_carried.end(), 0u);
            if (carried > 0) text += fmt::format(" +{}", carried);
            return text;
        }
        case ESCAPE: {
            // The difference is signed so that it can pass zero once the delay has run out. From
            // exactly zero on there is no value, and the cast below only sees positive numbers.
            const int64_t delay = std::get<core::ObjFuga>(def.objective).atraso;
            const int64_t remaining = int64_t{core::TICKS_PER_SECOND} * delay - int64_t{game.tick};
            if (remaining <= 0) return std::nullopt;
            return std::to_string(core::ceil_seconds(static_cast<uint32_t>(remaining)));
        }
        default:
            return std::string{};
    }
}

using inputs::level_of;

// 0 while the boss's share p (percent) is above two thirds, 1 in the middle third, 2 below.
int block_class(int64_t p) {
    // Whole percentages decide the class: 33 is still in the lowest third, 34 to 66 in the middle
    // one, and 67 starts the top one.
    if (p < 34) return 2;
    if (p < 67) return 1;
    return 0;
}

}  // namespace

// An empty result, from a null campaign or one without a rush, makes the text and the icon fall
// back to the level's own objective.
std::optional<RushProgress> rush_progress(const campaign::Campaign* campaign) {
    if (campaign == nullptr || !campaign->rush) return std::nullopt;
    const core::BossRush& rush = *campaign->rush;
    return RushProgress{rush.bosses.size(), rush.next, rush.ticks};
}

std::string objective_text(const core::GameState& game, uint8_t lang, bool touch,
                           const std::optional<RushProgress>& rush) {
    if (rush) {
        // Shows the boss being fought rather than the number finished: 2 finished of 5 reads
        // "3/5". The min holds it at "5/5" once all are finished.
        const std::size_t k = std::min(rush->finished + 1, rush->levels);
        uint64_t ticks = rush->ticks;
        // The running match's ticks are added on top of the banked ones until MatchOver; from then
        // on the clock shows the banked total alone.
        if (game.phase.tag != core::MatchPhaseTag::MatchOver) ticks += game.tick;
        std::string text =
            fmt::format("{}/{} \u00b7 {}", k, rush->levels, inputs::rush_time(ticks));
        if (touch) return text;
        return fmt::format("{} {}", inputs::campaign_text(lang, RUSH_BOSS_WORD), text);
    }
    const core::LevelState* level = level_of(game);
    const core::CampaignLevel* def = core::game_level_def(game);
    if (level == nullptr || def == nullptr) return {};
    const std::size_t kind = def->objective.index();
    // The empty text also makes objective_icon hide its icon, so a boss arena outside a rush shows
    // no objective.
    if (kind == BOSS_ARENA) return {};
    const std::optional<std::string> value = objective_value(game, *level, *def);
    // With no value left, the word stands alone, with touch controls too, so this test comes
    // before the touch return.
    if (!value) return std::string(inputs::campaign_text(lang, RUN_WORD));
    if (touch) return *value;
    return fmt::format("{} {}", inputs::campaign_text(lang, OBJECTIVE_WORDS[kind]), *value);
}

// During a rush the boss icon is used whatever the level's own objective is.
ObjectiveIconLook objective_icon(const core::GameState& game, bool touch,
                                 const std::optional<RushProgress>& rush) {
    if (rush) return {inputs::OBJECTIVE_ICONS[BOSS_ARENA], touch};
    const core::CampaignLevel* def = core::game_level_def(game);
    if (def == nullptr) return {inputs::OBJECTIVE_ICONS[0], false};
    // The min keeps the index inside the nine icons.
    const uint64_t sprite =
        inputs::OBJECTIVE_ICONS[std::min<std::size_t>(def->objective.index(), 8)];
    // The text is built only to learn whether it is empty, so the language passed is arbitrary.
    // Without touch the call is skipped.
    return {sprite, touch && !objective_text(game, 0, touch, rush).empty()};
}

// Block i counts from 0 and is full while i is below the health: 7 of 12 shows twelve blocks, the
// first seven full. A max_health above BOSS_BLOCKS still shows only that many.
BlockLook boss_block(uint8_t boss_index, uint8_t max_health, uint8_t health, std::size_t i) {
    BlockLook look;
    look.shown = i < max_health && i < BOSS_BLOCKS;
    look.full = i < health;
    if (boss_index != KOVARN_MOTHER) return look;
    // The floor of 1 keeps the percentages below from dividing by zero.
    const int64_t m = std::max<int64_t>(max_health, 1);
    const auto n = static_cast<int64_t>(i);
    // A block is classed by the share at its upper end, and a gap opens where the class differs
    // from the previous block's. With 20 blocks, i = 6 moves from 30 to 35 percent and i = 13 from
    // 65 to 70, so both get the margin.
    const int own = block_class((n + 1) * 100 / m);
    if (i > 0 && block_class(n * 100 / m) != own) look.margin_left = 5.0f;
    if (look.full) {
        // Indexed by block_class, top third first. Empty blocks skip this and stay white.
        constexpr std::array<std::array<float, 3>, 3> TINTS = {
            {{0.9f, 1.6f, 7.0f}, {1.3f, 7.0f, 1.2f}, {1.4f, 0.9f, 0.7f}}};
        const auto& t = TINTS[static_cast<std::size_t>(own)];
        look.colour = LinearColor{t[0], t[1], t[2], 1.0f};
    }
    return look;
}

// Outside a match or a campaign level it returns before writing, leaving the widgets as they were.
// The lookups are shared by the text and the icon, so both describe the same objective in a given
// run.
void update_campaign_hud_texts(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const core::GameState& game = match->game;
    const core::LevelState* level = level_of(game);
    if (level == nullptr) return;
    const uint8_t lang = inputs::language(world);
    const bool touch = inputs::touch_mode(world);
    const std::optional<RushProgress> rush = rush_progress(inputs::campaign_of(world));
    const assets::GameAssets& pages = inputs::pages(world);

    widgets::set_text<LivesText>(world, std::to_string(level->lives));
    widgets::set_text<ObjectiveText>(world, objective_text(game, lang, touch, rush));

    const ObjectiveIconLook icon = objective_icon(game, touch, rush);
    if (auto found = world.query<const ObjectiveIcon, ui::ImageNode, ui::Node>().single()) {
        widgets::point_image(pages, std::get<2>(*found), icon.sprite);
        widgets::show(std::get<3>(*found), icon.shown);
    }
    // The sample icon is always given a colour here: dimmed and translucent until sample_taken is
    // nonzero, then plain white.
    if (auto found = world.query<const SampleIcon, ui::ImageNode>().single()) {
        const LinearColor colour = level->sample_taken != 0
                                       ? LinearColor::white()
                                       : LinearColor::srgb(0.45f, 0.42f, 0.50f, 0.55f);
        std::get<2>(*found).set_if_neq(&ui::ImageNode::color, colour);
    }

    // Without a boss the maximum of 0 makes boss_block report each block as not shown, so the bar
    // disappears without a separate branch.
    const core::BossState* boss = level->boss ? &*level->boss : nullptr;
    const uint8_t index = boss != nullptr ? static_cast<uint8_t>(boss->kind) : 0;
    const uint8_t max = boss != nullptr ? boss->max_health : 0;
    const uint8_t health = boss != nullptr ? boss->health : 0;
    // Hidden blocks are visited too, and colour and margin are set on every pass, so a block that
    // empties loses its tint.
    world.query<const BossBlock, ui::ImageNode, ui::Node>().each(
        [&](const BossBlock& block, Mut<ui::ImageNode> image, Mut<ui::Node> node) {
            const BlockLook look = boss_block(index, max, health, block.index);
            widgets::show(node, look.shown);
            widgets::point_image(pages, image,
                                 look.full ? inputs::FULL_BLOCK : inputs::EMPTY_BLOCK);
            image.set_if_neq(&ui::ImageNode::color, look.colour);
            const ui::UiRect margin{ui::Val::px(look.margin_left), ui::Val::px(0.0f),
                                    ui::Val::px(0.0f), ui::Val::px(0.0f)};
            node.set_if_neq(&ui::Node::margin, margin);
        });
}

}  // namespace dunavrel_client::campaign_hud
