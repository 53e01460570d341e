// The looks module's system and plugin: the three resources recomputed each frame from the
// running match and written back only when they differ.
#include <optional>
#include <string>
#include <vector>

#include "client/src/match/looks/inputs.hpp"
#include "client/src/match/looks/looks.hpp"
#include "engine/src/app/schedule.hpp"

namespace dunavrel_client::looks {
namespace {

// Kept between runs: the seed of the offline random looks, redrawn for each new match.
struct LooksSeed {
    // Feeds the next draw as well, so it has to outlive the match it was drawn for.
    uint64_t value = 0;
};

}  // namespace

// All three values are worked out afresh on each run, so nothing has to be invalidated when a
// setting or seat changes. With no running match the resources are left as the last one set them.
void sync_looks(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    LooksSeed& seed = ctx.local<LooksSeed>();
    // The draw happens once, in the run that first sees the added match, so the outfits hold still
    // from frame to frame. Mixing in the old seed plus one gives two matches different input even
    // at the same clock reading.
    if (ctx.resource_added<session::Match>())
        seed.value = mix(inputs::elapsed_nanos(world) ^ (seed.value + 1));

    const dunavrel_core::GameState& game = match->game;
    const size_t n = game.players.size();
    const std::vector<std::string> disabled = inputs::disabled_ids(world);
    const std::optional<Crew> crew = inputs::campaign_crew(world);
    std::vector<uint8_t> races;
    std::vector<std::optional<CosmeticRow>> outfits;
    Worn worn;
    if (!match->online) {
        const size_t h = match->local_players.size();
        const std::optional<LookIds> saved = inputs::saved_looks(world);
        // Points into `saved`, which must stay in scope until the pick calls below are done.
        const LookIds* local = saved ? &*saved : nullptr;
        races = crew ? races_from_crew(n, nullptr, crew->races, crew->chosen)
                     : races_for_match(game, h, nullptr, local);
        // A crew member of another race than the human miner wears no saved look.
        const LookIds* outfit_looks = crew && crew->chosen != 0 ? nullptr : local;
        outfits = pick_outfits(n, game.mode, h, nullptr, outfit_looks, seed.value, disabled);
        worn = pick_worn(n, h, nullptr, local, disabled);
    } else {
        const Seating seating = inputs::online_seating(world);
        const std::optional<std::string> code = inputs::room_code(world);
        // Online the seed comes from the room code and the game instead of the local clock, and is
        // 0 without a code. The saved looks are not used on this branch.
        const uint64_t room = code ? room_seed(*code, game) : 0;
        races = crew ? races_from_crew(n, &seating, crew->races, crew->chosen)
                     : races_for_match(game, 1, &seating, nullptr);
        outfits = pick_outfits(n, game.mode, 1, &seating, nullptr, room, disabled);
        worn = pick_worn(n, 1, &seating, nullptr, disabled);
    }
    ctx.resource_mut<Races>().set_if_neq(Races{std::move(races)});
    ctx.resource_mut<Outfits>().set_if_neq(Outfits{std::move(outfits)});
    ctx.resource_mut<Worn>().set_if_neq(std::move(worn));
}

void plugin(dunavrel_engine::App& app) {
    dunavrel_engine::World& world = app.world();
    // A value inserted before the plugin runs is kept.
    if (!world.contains_resource<Outfits>()) world.insert_resource(Outfits{});
    if (!world.contains_resource<Races>()) world.insert_resource(Races{});
    if (!world.contains_resource<Worn>()) world.insert_resource(Worn{});
    common::declare_seam<DisabledIds>(app, "looks");
    common::declare_seam<CampaignCrew>(app, "looks");
    app.add_systems(dunavrel_engine::PreUpdate, dunavrel_engine::system<&sync_looks>());
}

}  // namespace dunavrel_client::looks
