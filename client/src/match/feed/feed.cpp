// The kill feed's strip and rows, the floating texts the frame's events ask for, their rise and
// fade, and the plugin.
#include "client/src/match/feed/feed.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "client/src/match/feed/inputs.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/system_config.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::feed {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using core::EventKind;
using engine::ChildCommands;
using engine::Entity;
using engine::Mut;
using engine::render::LinearColor;

namespace {

// sRGB channels by player slot; slot_colour wraps the index, so a slot past 3 reuses these four.
constexpr std::array<std::array<float, 3>, 4> SLOT_COLOURS = {
    {{0.84f, 0.25f, 0.25f}, {0.24f, 0.47f, 0.86f}, {0.27f, 0.67f, 0.31f}, {0.66f, 0.33f, 0.78f}}};
// The first portrait of the run that face() adds portrait_slot() to. The result runs from 0 to 67,
// so the whole run has to lie contiguously in the atlas, and the hurt run starts 68 entries later:
// 9587 + 68 = 9655.
constexpr uint64_t OUTFIT_FACES = assets::SKIN_PORTRAITS[0];        // 9587, then the hurt faces
constexpr uint64_t HURT_OUTFIT_FACES = assets::SKIN_PORTRAITS[68];  // 9655
// The portraits for a player with no outfit, one per slot 0 to 3, again reached by adding to the
// first.
constexpr uint64_t COLOUR_FACES = assets::COLOUR_PORTRAITS[0];      // 2324
constexpr uint64_t HURT_COLOUR_FACES = assets::HURT_COLOUR_PORTRAITS[0];  // 2356
// Also fixes the length of LATE_SLOTS, so a new catalogue row needs both this number and an entry
// there.
constexpr uint16_t CATALOGUE_ROWS = 106;
constexpr float PORTRAIT = 14.0f;
constexpr float RISE = 12.0f;
// The share of a floating text's life at which the rise ends and the fade begins; floating_pose
// uses it for both.
constexpr float HOLD_FROM = 0.6f;

// Wraps instead of checking the range, so it takes any slot: slot 5 gets the colour of slot 1. The
// DepositDone case relies on this, as it does not compare its player with the player count.
LinearColor slot_colour(std::size_t slot) {
    const auto& c = SLOT_COLOURS[slot % 4];
    return LinearColor::srgb(c[0], c[1], c[2]);
}

bool timed_mode(core::Mode m) {
    return core::mode_traits(m).timed;
}

// The portraits' positions of the catalogue rows past the 61 characters.
constexpr std::array<uint8_t, CATALOGUE_ROWS - 61> LATE_SLOTS = {
    0,  1,  2,  3,                               // 61-64
    0,  1,  2,  3,  4,  5,                       // 65-70
    0,  1,  2,  3,                               // 71-74
    0,  1,  2,  3,  4,  5,  6, 7, 8, 9, 10, 11,  // 75-86
    0,  1,  2,  3,                               // 87-90
    6,  4,  4,                                   // 91-93
    61, 62, 63, 64, 65, 66,                      // 94-99
    7,  12, 13, 8,  5,  67,                      // 100-105
};

// A slot past the end counts as wearing nothing, so the empty list that inputs::outfits gives
// without its resource is valid here.
std::optional<uint16_t> outfit_of(std::span<const std::optional<uint16_t>> outfits,
                                  std::size_t slot) {
    return slot < outfits.size() ? outfits[slot] : std::nullopt;
}

// A worn outfit wins over the slot's colour portrait. A hurt player in catalogue row 94 gets 9655
// + 61 = 9716; a hurt player in slot 2 with no outfit gets 2356 + 2 = 2358. Slots past 3 share the
// last colour portrait, which keeps the sum inside its run of four.
uint64_t face(std::span<const std::optional<uint16_t>> outfits, std::size_t slot, bool hurt) {
    if (const auto worn = outfit_of(outfits, slot))
        return (hurt ? HURT_OUTFIT_FACES : OUTFIT_FACES) + portrait_slot(*worn);
    return (hurt ? HURT_COLOUR_FACES : COLOUR_FACES) + std::min<std::size_t>(slot, 3);
}

// An empty result means the item has no word to show; feed_shows then drops the text.
std::string item_text(core::ItemKind item, uint8_t lang) {
    return std::string(texts::pickup_word(static_cast<texts::Language>(lang), item));
}

LinearColor item_colour(core::ItemKind item) {
    if (item == core::ItemKind::Curse) return LinearColor::srgb(0.85f, 0.55f, 1.0f);
    if (item == core::ItemKind::FullFire) return LinearColor::srgb(1.0f, 0.8f, 0.3f);
    return LinearColor::srgb(0.75f, 0.95f, 1.0f);
}

// Any count other than 2 or 3 gives the rampage text, so larger kills need no entry of their own.
std::string_view multi_kill_label(uint8_t count, uint8_t lang) {
    const auto key = count == 2   ? texts::MatchText::DoubleKill
                     : count == 3 ? texts::MatchText::TripleKill
                                  : texts::MatchText::Rampage;
    return texts::match_text(static_cast<texts::Language>(lang), key);
}

// The player's cell lies inside the view (all four tests strict).
bool in_view(const core::PlayerState& p, const ViewArea& v) {
    // The test is on the 16 px square of the player's cell, and a partly visible cell counts as in
    // view. With v.left at 32, a cell at 16 ends at exactly 32 and is out, while with v.left at 31
    // it is in.
    const float cx = static_cast<float>(core::cell_of(p.x)) * 16.0f;
    const float cy = static_cast<float>(core::cell_of(p.y)) * 16.0f;
    return cx + 16.0f > v.left && cy + 16.0f > v.top &&
           v.left + static_cast<float>(v.cols) * 16.0f > cx &&
           v.top + static_cast<float>(v.rows) * 16.0f > cy;
}

// The player's place on the HUD frame: its world pixel less the view corner, 6 px higher.
std::array<float, 2> hud_position(const core::PlayerState& p, const ViewArea& v) {
    // Sixteen position units make one pixel, so x = 1920 with the view's left edge at 20 gives 120
    // - 20 = 100.
    return {static_cast<float>(p.x) * 0.0625f - v.left,
            static_cast<float>(p.y) * 0.0625f - v.top + 24.0f - 30.0f};
}

ui::Node portrait_node() {
    ui::Node n;
    n.width = ui::Val::px(PORTRAIT);
    n.height = ui::Val::px(PORTRAIT);
    return n;
}

// The row carries `now` as its birth time, which update_floating later compares with ROW_LIFE, so
// it must come from the same frame clock.
void spawn_row(ChildCommands& strip, const KillRow& row, float now, bool large,
               const assets::GameAssets& game_assets) {
    ui::Node node;
    node.flex_direction = ui::FlexDirection::Row;
    node.padding = {ui::Val::px(2.0f), ui::Val::px(2.0f), ui::Val::px(0.0f), ui::Val::px(0.0f)};
    node.column_gap = ui::Val::px(1.0f);
    node.align_items = ui::AlignItems::Center;
    strip
        .spawn(node, KillFeedRow{now},
               ui::BackgroundColor{LinearColor::srgb(0.07f, 0.05f, 0.10f, 0.75f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& r) {
            // Children are laid out in spawn order, hence killer, arrow, victim. A row without a
            // killer drops the arrow too and shows the victim alone.
            if (row.killer) {
                r.spawn(portrait_node(), assets::atlas_image(game_assets, *row.killer),
                        ui::Pickable::ignore());
                ui::Text arrow;
                arrow.text = ">";
                arrow.size = large ? 9.5f : 8.0f;
                arrow.color = LinearColor::white();
                r.spawn(ui::Node{}, std::move(arrow), ui::Pickable::ignore());
            }
            r.spawn(portrait_node(), assets::atlas_image(game_assets, row.victim),
                    ui::Pickable::ignore());
        });
}

}  // namespace

float floating_size(float size, bool large_text) {
    return inputs::scaled_size(size, large_text);
}

// Rows 0 to 60 are their own position and later rows go through LATE_SLOTS, where several share a
// portrait with an earlier row. Row 75 reads entry 14 and gives 0, row 94 reads entry 33 and gives
// 61, and row 105 reads the last entry and gives 67. The range test must come first, since it is
// what keeps the table index inside its 45 entries.
uint32_t portrait_slot(uint16_t row) {
    if (row >= CATALOGUE_ROWS) return 0;
    return row <= 60 ? row : LATE_SLOTS[row - 61u];
}

// Builds two levels: a container that carries Floating and is moved, and a child that holds the
// text and is faded. update_floating depends on this split, as it sets the position on the
// container and looks for ui::Text among its children.
void spawn_floating_text(Entity parent, float now, engine::Commands& commands, std::string text,
                         LinearColor colour, float size, float centre_x, float top_y,
                         float duration, bool large_text) {
    // A centre of 120 gives a left edge of 75; the text is then centred inside the fixed width, so
    // its own length never has to be measured.
    const float left = centre_x - FLOATING_WIDTH / 2.0f;
    ui::Node box;
    box.position_type = ui::PositionType::Absolute;
    box.left = ui::Val::px(left);
    box.top = ui::Val::px(top_y);
    box.width = ui::Val::px(FLOATING_WIDTH);
    box.justify_content = ui::JustifyContent::Center;
    ui::Text t;
    t.text = std::move(text);
    t.size = floating_size(size, large_text);
    t.color = colour;
    // update_floating passes over a text that has no shadow, so without this one the text would
    // rise but never fade.
    t.shadow = ui::TextShadow{LinearColor::black(), {1.0f, 1.0f}};
    t.justify = engine::text::Justify::Center;
    commands.entity(parent).with_children([&](ChildCommands& p) {
        // The spawn position is kept in Floating as well as in the node, because each later pose
        // is worked out from the start and not from the last position.
        p.spawn(box, Floating{now, duration, left, top_y}, ui::Pickable::ignore())
            .with_children([&](ChildCommands& b) {
                b.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore());
            });
    });
}

// Depends only on the spawn data and the clock, so uneven frames cannot add up to an error.
// `duration` is a divisor and must be above zero.
std::optional<FloatingPose> floating_pose(const Floating& f, float now) {
    const float t = (now - f.born) / f.duration;
    if (t >= 1.0f) return std::nullopt;
    // With a duration of 1 s, at 0.3 s the text is opaque and has risen 6 units; at 0.8 s it
    // stands 12 units up with alpha 1 - 0.2 / 0.4 = 0.5. The rise is subtracted because y grows
    // downwards.
    const float alpha = t < HOLD_FROM ? 1.0f : 1.0f - (t - HOLD_FROM) / (1.0f - HOLD_FROM);
    return FloatingPose{f.left, f.top - RISE * std::min(t, HOLD_FROM) / HOLD_FROM, alpha};
}

// Reads nothing but the event and the outfits, so a player missing from the outfit list still gets
// a colour portrait.
KillRow kill_row(const core::GameEvent& died, std::span<const std::optional<uint16_t>> outfits) {
    const std::size_t victim = died.player();
    const core::DeathCause cause = died.cause();
    KillRow row;
    // The owner counts only for the two causes tested before it. A player caught by their own
    // flame has no killer and gets a row with the victim alone.
    const bool by_other = (cause.kind == core::DeathCauseKind::Flame ||
                           cause.kind == core::DeathCauseKind::Collapse) &&
                          cause.owner != victim;
    if (by_other) row.killer = face(outfits, cause.owner, false);
    row.victim = face(outfits, victim, true);
    return row;
}

// Touches no world state: it turns events into plain data that update_kill_feed spawns. Rows and
// texts keep the order of the events, which decides which row counts as older.
FeedShows feed_shows(std::span<const core::GameEvent> events, const core::GameState& game,
                     const ViewArea& view, uint8_t lang,
                     std::span<const std::optional<uint16_t>> outfits) {
    FeedShows out;
    const std::size_t players = game.players.size();
    for (const core::GameEvent& e : events) {
        switch (e.kind) {
            case EventKind::ItemPicked: {
                // The slot indexes game.players just below, so an event that names a player
                // outside the list is skipped.
                if (e.player() >= players) break;
                const core::PlayerState& p = game.players[e.player()];
                if (!in_view(p, view)) break;
                std::string text = item_text(e.item(), lang);
                if (text.empty()) break;
                const auto [x, y] = hud_position(p, view);
                // Sits 4 px above the place a score text takes, in smaller type and for a slightly
                // shorter time.
                out.texts.push_back(
                    {std::move(text), item_colour(e.item()), 7.0f, x, y - 4.0f, 0.9f});
                break;
            }
            case EventKind::PlayerDied:
                // No view test here: the strip has a fixed place on the HUD, so deaths outside the
                // view are listed too.
                if (timed_mode(game.mode) || game.mode == core::Mode::Campaign)
                    out.rows.push_back(kill_row(e, outfits));
                break;
            case EventKind::Scored: {
                if (e.player() >= players) break;
                const auto [x, y] = hud_position(game.players[e.player()], view);
                const int32_t points = e.points();
                // Widened to 64 bits before taking the magnitude, because that of the lowest
                // int32_t does not fit in 32 bits.
                std::string text = points > 0 ? fmt::format("+{}", points)
                                              : fmt::format("-{}", std::abs(int64_t{points}));
                out.texts.push_back({std::move(text), slot_colour(e.player()), 10.0f, x, y, 1.0f});
                break;
            }
            case EventKind::MultiKill: {
                if (!timed_mode(game.mode) || e.player() >= players) break;
                const auto [x, y] = hud_position(game.players[e.player()], view);
                // Raised 9 px above the player's usual text place, so a score text from the same
                // frame stays readable below it.
                out.texts.push_back({std::string(multi_kill_label(e.count(), lang)),
                                     LinearColor::srgb(1.0f, 214.0f / 255, 80.0f / 255), 10.0f, x,
                                     y - 9.0f, 1.4f});
                break;
            }
            case EventKind::DepositDone:
                // The middle of a 15 x 13 arena, whatever the arena's size.
                if (std::holds_alternative<core::GoldRushState>(game.mode_state))
                    out.texts.push_back({fmt::format("+{}", e.amount()), slot_colour(e.player()),
                                         10.0f, 120.0f - view.left, 110.0f - view.top, 1.2f});
                break;
            default:
                break;
        }
    }
    return out;
}

// The added filter passes only frames that are new since this system last ran, which gives each
// frame one strip; update_kill_feed needs exactly one in the world.
void spawn_kill_feed(engine::SystemCtx& ctx) {
    std::vector<Entity> frames;
    ctx.world().query<const inputs::HudFrame>().added<inputs::HudFrame>().each(
        [&](Entity e, const inputs::HudFrame&) { frames.push_back(e); });
    engine::Commands commands = ctx.commands();
    for (const Entity frame : frames) {
        ui::Node strip;
        strip.position_type = ui::PositionType::Absolute;
        strip.right = ui::Val::px(2.0f);
        strip.bottom = ui::Val::px(0.0f);
        strip.height = ui::Val::px(16.0f);
        strip.flex_direction = ui::FlexDirection::Row;
        strip.column_gap = ui::Val::px(3.0f);
        strip.align_items = ui::AlignItems::Center;
        commands.entity(frame).with_children(
            [&](ChildCommands& f) { f.spawn(strip, KillFeed{}, ui::Pickable::ignore()); });
    }
}

// Reads the frame's events once, lets feed_shows decide what they mean, then queues the rows under
// the strip and the texts under the HUD frame itself, whose coordinates they use.
void update_kill_feed(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    std::optional<Entity> frame;
    world.query<const inputs::HudFrame>().each([&](Entity e, const inputs::HudFrame&) {
        // The lowest entity wins, so the choice does not hang on the query's order if several
        // frames exist.
        if (!frame || e < *frame) frame = e;
    });
    std::vector<Entity> strips;
    world.query<const KillFeed>().each([&](Entity e, const KillFeed&) { strips.push_back(e); });
    // With no frame, or with a strip count other than one, the events of this frame are not shown.
    if (!frame || strips.size() != 1) return;
    const std::vector<core::GameEvent> events = inputs::frame_events(world);
    if (events.empty()) return;
    const auto outfits = inputs::outfits(world);
    const FeedShows shows =
        feed_shows(events, match->game, inputs::view(world), inputs::language(world), outfits);
    const float now = inputs::frame_secs(world);
    const bool large = inputs::large_text(world);

    // The rows standing, oldest first.
    std::vector<Entity> standing;
    if (const auto* children = world.get<engine::Children>(strips[0]))
        for (const Entity c : *children)
            if (world.get<KillFeedRow>(c) != nullptr) standing.push_back(c);
    engine::Commands commands = ctx.commands();
    const assets::GameAssets* found = inputs::game_assets(world);
    const assets::GameAssets& game_assets = assets::game_or_empty(found);
    // `count` includes the rows queued in this loop, while `standing` holds only earlier ones, as
    // the new rows are not yet among the children read above. With three standing and two new
    // rows, the two oldest go and three remain. The second test in the loop keeps `removed` from
    // running past the list.
    std::size_t removed = 0, count = standing.size();
    for (const KillRow& row : shows.rows) {
        if (count >= MAX_ROWS && removed < standing.size()) {
            commands.entity(standing[removed++]).despawn();
            --count;
        }
        commands.entity(strips[0]).with_children(
            [&](ChildCommands& s) { spawn_row(s, row, now, large, game_assets); });
        ++count;
    }
    for (const FloatingText& t : shows.texts)
        spawn_floating_text(*frame, now, commands, t.text, t.colour, t.size, t.centre_x, t.top_y,
                            t.duration, large);
}

// Works in two passes: the first moves or ends the containers and notes their alpha, the second
// reaches through Children to the text nodes. Ended texts return before they are noted, so the
// second pass skips them.
void update_floating(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const float now = inputs::frame_secs(world);
    engine::Commands commands = ctx.commands();
    std::vector<std::pair<Entity, float>> fading;
    world.query<const Floating, ui::Node>().each(
        [&](Entity e, const Floating& f, Mut<ui::Node> node) {
            const auto pose = floating_pose(f, now);
            if (!pose) {
                commands.entity(e).despawn();
                return;
            }
            // Compared through get() first, so the node is written only when a value differs; once
            // the rise is over, neither write happens.
            if (!(node.get().left == ui::Val::px(pose->left))) node->left = ui::Val::px(pose->left);
            if (!(node.get().top == ui::Val::px(pose->top))) node->top = ui::Val::px(pose->top);
            fading.emplace_back(e, pose->alpha);
        });
    for (const auto& [e, alpha] : fading) {
        const auto* children = world.get<engine::Children>(e);
        if (children == nullptr) continue;
        for (const Entity c : *children) {
            auto text = world.get_mut<ui::Text>(c);
            if (!text || !text.get().shadow) continue;
            // The alpha stays 1 through the first 60% of a text's life, so this spares a write to
            // the text on each of those frames.
            if (text.get().color.a == alpha && text.get().shadow->color.a == alpha) continue;
            text->color.a = alpha;
            // The shadow has to fade along with the text, or a black copy would stay behind it.
            text->shadow->color.a = alpha;
        }
    }
    // Rows have no fade; they vanish whole once more than ROW_LIFE seconds have passed.
    world.query<const KillFeedRow>().each([&](Entity e, const KillFeedRow& row) {
        if (now - row.made > ROW_LIFE) commands.entity(e).despawn();
    });
}

// Both conditions guard the whole group. While either fails, this code neither adds rows and texts
// nor ages or removes those that exist.
void plugin(engine::App& app) {
    using engine::system;
    app.add_systems(engine::Update,
                    engine::group(system<&spawn_kill_feed>(), system<&update_kill_feed>(),
                                  system<&update_floating>())
                        .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                               engine::resource_exists<session::Match>())));
}

}  // namespace dunavrel_client::feed
