// One frame of `sync_looks` for a 32-player battle-royale match in which nothing changed: the
// races, looks and styles recomputed and found equal (goal: at most 20 µs median).
#include <benchmark/benchmark.h>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"

namespace {

using namespace dunavrel_engine;
namespace looks = dunavrel_client::looks;

void BM_SyncLooksRoyaleUnchanged(benchmark::State& st) {
    App app;
    app.add_plugins<&headless_plugins, &looks::plugin>();
    World& w = app.world();
    dunavrel_client::settings::Settings settings;
    settings.looks.skin = "caramelo";
    settings.looks.dynamite = "dinamite_melancia";
    settings.looks.celebration = "comemoracao_coracoes";
    settings.looks.tombstone = "lapide_capacete";
    w.insert_resource(settings);
    dunavrel_core::MatchSetup setup;
    setup.mode = dunavrel_core::Mode::BattleRoyale;
    setup.players = 32;
    setup.rules.team_size = 1;
    dunavrel_client::session::Match match;
    match.game = dunavrel_core::new_game(setup, 3);
    match.local_players = {0};
    w.insert_resource(std::move(match));
    const SystemId sync = w.register_system<&looks::sync_looks>();
    (void)w.run_system(sync);  // the match's first frame fills the resources
    for (auto _ : st) (void)w.run_system(sync);
    st.counters["players"] = static_cast<double>(w.resource<looks::Races>().by_player.size());
}
BENCHMARK(BM_SyncLooksRoyaleUnchanged)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
