// The victory tape's state of a challenge being published: its text read, the map's identity
// worked out and the run replayed on the map, for a short win and a win after a long wait; the
// editor's panel reads it whenever it shows the tape's state.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "client/src/maps/community/community.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/level.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/state/game_types.hpp"

namespace {

namespace core = dunavrel_core;
namespace community = dunavrel_client::community;

// A challenge whose exit stands beside the first start, and a run that waits `wait` steps and
// then walks into it.
community::OpenDocument won_challenge(uint32_t wait) {
    community::OpenDocument d;
    d.name = "Desafio Fundo";
    d.doc = core::new_custom_map_template(core::CustomMapKind::Desafio, 15, 13);
    d.doc.cells[static_cast<size_t>(d.doc.width + 2)] = U'X';
    d.doc.desafio->atores.clear();
    core::Tape tape;
    tape.mapa = core::custom_map_id(d.doc);
    tape.conteudo = core::challenge_level_key(*tape.mapa);
    tape.semente = 3;
    tape.botoes = {{wait, {}}, {40, {core::INPUT_RIGHT, 0, 0, 0}}, {10, {}}};
    d.tape = core::tape_text(tape);
    return d;
}

void BM_TapeStateOfAWin(benchmark::State& state) {
    const community::OpenDocument d = won_challenge(static_cast<uint32_t>(state.range(0)));
    if (community::draft_publish_state(d) != community::TAPE_WON) {
        state.SkipWithError("the run does not win");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(community::draft_publish_state(d));
}
BENCHMARK(BM_TapeStateOfAWin)->Arg(200)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace
