// The campaign map the run tests walk: depth 1 with a secret node behind the start's exit b
// and a node whose level file is missing; two branches of depth 2 behind the first boss, one
// ending in gold; a deep node that needs the bosses of both.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/tests/support/campaign_levels.hpp"

namespace dunavrel_core::testing {

inline const char* const WALK_MAP = R"(inicio = "1-1"
[[profundidade]]
id = "1"
nome = { pt = "Boca" }
[[profundidade]]
id = "2a"
nome = { pt = "Paiol" }
regiao = "paiol"
[[profundidade]]
id = "2b"
nome = { pt = "Gruta" }
regiao = "cristal"
[[profundidade]]
id = "3"
nome = { pt = "Fundo" }

[[no]]
id = "1-1"
fase = "1-1"
profundidade = "1"
em = [10, 0]
saidas = { a = ["1-2"], b = ["1-s"] }
[[no]]
id = "1-s"
fase = "1-s"
profundidade = "1"
em = [14, 1]
saidas = { a = ["1-2"] }
[[no]]
id = "1-2"
fase = "1-2"
profundidade = "1"
em = [10, 2]
saidas = { a = ["chefe-1", "1-3"] }
[[no]]
id = "1-3"
fase = "sem-arquivo"
profundidade = "1"
em = [12, 3]
[[no]]
id = "chefe-1"
chefe = "perfuratriz"
profundidade = "1"
em = [10, 4]
saidas = { a = ["2a-1", "2b-1"] }
[[no]]
id = "2a-1"
fase = "2a-1"
profundidade = "2a"
em = [6, 6]
amostras = 30
saidas = { a = ["estopim"], b = ["2b-1"] }
[[no]]
id = "estopim"
chefe = "estopim"
profundidade = "2a"
em = [6, 8]
fim = "ouro"
saidas = { a = ["3-1"] }
[[no]]
id = "2b-1"
fase = "2b-1"
profundidade = "2b"
em = [14, 6]
saidas = { a = ["drusa"] }
[[no]]
id = "drusa"
chefe = "drusa"
profundidade = "2b"
em = [14, 8]
saidas = { a = ["3-1"] }
[[no]]
id = "3-1"
fase = "3-1"
profundidade = "3"
em = [10, 10]
exige = ["2a"]
)";

inline std::vector<std::pair<std::string, std::optional<CampaignLevel>>> walk_levels() {
    CampaignLevel deep = run_level();
    deep.truques = {ArenaIndex::Paiol, ArenaIndex::Cristal};
    return {
        {"fases/1/1-1.toml", run_level()},
        {"fases/1/1-s.toml", run_level()},
        {"fases/1/1-2.toml", run_level(150, ObjChaves{})},
        {"chefes/perfuratriz.toml", run_boss_level(BossKind::Perfuratriz)},
        {"fases/2a/2a-1.toml", run_level(150, ObjFuga{})},
        {"chefes/estopim.toml", run_boss_level(BossKind::Estopim)},
        {"fases/2b/2b-1.toml", run_level(150, ObjSobreviver{})},
        {"chefes/drusa.toml", run_boss_level(BossKind::Drusa)},
        {"fases/3/3-1.toml", deep},
    };
}

}  // namespace dunavrel_core::testing
