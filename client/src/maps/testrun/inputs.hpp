// What the test runs read and write of the other modules: the editor's document and dialog,
// the community's dialog, the known maps and their registration, the map names, the running
// match and the view, the campaign's recorder and seed, the environment and the log.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "client/src/base/common/common.hpp"
#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/results/results.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/env.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::testrun::inputs {

inline std::shared_ptr<spdlog::logger> log() {
    return dunavrel_engine::logger("dunavrel_client::testrun");
}

inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

inline dunavrel_core::CampaignHandle campaign() {
    return dunavrel_core::program_campaign();
}

inline bool in_state(const dunavrel_engine::World& world, common::AppState state) {
    const auto* s = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return s != nullptr && s->value == state;
}

inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set(state);
}

// The table of the maps this program knows; a table once handed out is never changed, so a
// worker may read it while the program goes on.
inline std::shared_ptr<const dunavrel_core::CustomMapSet> known_maps(
    const dunavrel_engine::World& world) {
    const auto* known = world.get_resource<net::KnownMaps>();
    if (known != nullptr && known->maps) return known->maps;
    return std::make_shared<const dunavrel_core::CustomMapSet>(session::known_maps(world));
}

inline std::shared_ptr<const dunavrel_core::CustomMap> find_map(const dunavrel_engine::World& world,
                                                                const dunavrel_core::MapId& id) {
    return known_maps(world)->share(id);
}

// Registers a compiled map with the ones the link made known; none when the table is full.
inline const dunavrel_core::CustomMap* register_map(dunavrel_engine::World& world,
                                                    dunavrel_core::CustomMap map) {
    return net::register_server_map(world, std::move(map));
}

inline void set_map_name(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                         std::string_view name) {
    (void)custom_meta::set_custom_map_name(world, id, name);
}

inline uint64_t level_seed(const dunavrel_engine::World& world, uint8_t crew) {
    return campaign::campaign_level_seed(world, crew);
}

// A new local match of the game, its view reset to the game's and the spectate record to nobody.
inline void install_match(dunavrel_engine::World& world, dunavrel_core::GameState game,
                          uint8_t people) {
    const session::ViewSize size = session::match_view_size(game);
    camera::View view;
    view.cols = size.cols;
    view.rows = size.rows;
    view.fit_exact = size.royale;
    world.insert_resource(view);
    world.insert_resource(camera::Spectate{});
    std::vector<uint8_t> slots(people);
    for (uint8_t i = 0; i < people; ++i) slots[i] = i;
    world.insert_resource(session::Match{std::move(game), std::move(slots), std::nullopt});
}

// Without the camera (windowless runs) there is nothing to fade.
inline void start_fade(dunavrel_engine::World& world) {
    if (!world.contains_resource<camera::FadeClock>()) return;
    (void)world.run_system_cached<&camera::start_fade>();
}

// The pause's view of the run, written only when it changes.
inline void write_pause_view(dunavrel_engine::World& world, bool active, uint8_t origin) {
    const pause::TestRun next{active, origin};
    if (auto seam = world.get_resource_mut<pause::TestRun>()) {
        if (seam.get().active != active || seam.get().origin != origin) *seam = next;
        return;
    }
    world.insert_resource(next);
}

}  // namespace dunavrel_client::testrun::inputs
