// The death feed: one row for each death, downing and rescue of the frame, at most four, each
// gone once it is more than four seconds old.
#include <string>
#include <utility>
#include <vector>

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

// Stamps the row with `now`, the real-time second that the expiry pass in update_br_death_feed
// later compares against. The id goes back to the caller so that a row made this frame can be
// counted, and evicted, before the frame ends.
Entity spawn_row(ChildCommands& feed, FeedLine line, float now, bool large) {
    ui::Node node;
    node.padding = {ui::Val::px(3.0f), ui::Val::px(3.0f), ui::Val::px(1.0f), ui::Val::px(1.0f)};
    ui::Text t =
        widgets::text(std::move(line.text), inputs::scaled_size(7.0f, large), line.colour, true);
    return feed
        .spawn(node, DeathRow{now},
               ui::BackgroundColor{LinearColor::srgb(0.07f, 0.05f, 0.10f, 0.72f)},
               ui::Pickable::ignore())
        .with_children(
            [&](ChildCommands& r) { r.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore()); })
        .id();
}

}  // namespace

void update_br_death_feed(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr || !is_royale(match->game)) return;
    const auto feed = widgets::single<DeathFeed>(world);
    if (!feed) return;
    const float now = inputs::real_secs(world);
    engine::Commands commands = ctx.commands();

    // `rows` lists the feed's DeathRow children in child order, and new rows join at its end, so
    // front() is the one to give way first.
    std::vector<Entity> rows;
    if (const auto* children = world.get<engine::Children>(*feed))
        for (const Entity c : *children)
            if (world.get<DeathRow>(c) != nullptr) rows.push_back(c);
    // Expiry runs before the check for events, so old rows go in quiet frames too. Each expired
    // row is also struck from `rows`; left there it would count towards FEED_ROWS and could be
    // despawned again below.
    world.query<const DeathRow>().each([&](Entity e, const DeathRow& row) {
        if (now - row.spawned_at <= FEED_ROW_LIFE) return;
        commands.entity(e).despawn();
        std::erase(rows, e);
    });

    const auto events = inputs::frame_events(world);
    if (events.empty()) return;
    const LocalFacts local = local_facts(*match);
    const Language lang = inputs::language(world);
    const NameOf name = [&](uint64_t slot) {
        return inputs::display_name(world, match->game, lang, slot);
    };
    const bool large = inputs::large_text(world);
    for (const dunavrel_core::GameEvent& e : events) {
        auto line = feed_line(e, local, lang, name);
        // An event without a line is skipped before the eviction, so it never pushes a row out.
        if (!line) continue;
        // Room is made before the spawn, so the count never passes FEED_ROWS. With four rows
        // standing and two new lines, the two at the front go, one per line.
        if (rows.size() >= FEED_ROWS) {
            commands.entity(rows.front()).despawn();
            rows.erase(rows.begin());
        }
        commands.entity(*feed).with_children(
            [&](ChildCommands& f) { rows.push_back(spawn_row(f, std::move(*line), now, large)); });
    }
}

}  // namespace dunavrel_client::br_hud
