// One enemy kind of inimigos.toml as written: the EnemyDef record and its reader.
#include "core/src/campaign/files/enemy_file.hpp"

#include "core/src/data/campaign_keys.hpp"
#include "core/src/data/record_reader.hpp"

namespace dunavrel_core::file {

// Reads one enemy table into an EnemyDef whose member defaults stand in for optional keys that are
// left out. Keys are first bound to the members of d, and the single read call then fills them, so
// the struct is complete only after that call succeeds. The behaviour name takes a detour through
// a local reader that turns text into an enum value.
data::ReadResult<EnemyDef> read_enemy_def(const data::Value& v) {
    EnemyDef d;
    const auto brain = [](const data::Value& x) -> data::ReadResult<EnemyBrain> {
        auto index = data::read_unit_variant(x, data::ENEMY_BRAIN_IDS);
        if (!index) return std::unexpected(std::move(index.error()));
        // The index is the name's position in ENEMY_BRAIN_IDS, so that list must keep the order of
        // the enumerators: the name at position 0 becomes the enumerator of value 0. Reordering
        // one side alone would give enemies the wrong behaviour without an error.
        return static_cast<EnemyBrain>(*index);
    };
    data::Record r("EnemyDef", data::ENEMY_DEF_KEYS);
    // velocidade_ferido and velocidade_ataque are optional members, so a missing key stays
    // distinct from a written 0; for aviso or alcance both end as 0.
    r.optional_field("id", d.id)
        .field("nome", d.nome, read_localized_names)
        .optional_field("cerebro", d.cerebro, brain)
        .field("vida", d.vida)
        .field("velocidade", d.velocidade)
        .optional_field("velocidade_ferido", d.velocidade_ferido)
        .optional_field("velocidade_ataque", d.velocidade_ataque)
        .optional_field("aviso", d.aviso)
        .optional_field("alcance", d.alcance)
        .optional_field("pausa", d.pausa)
        .optional_field("pausa_passos", d.pausa_passos)
        .field("ameaca", d.ameaca)
        .optional_field("disparo", d.disparo)
        .optional_field("recarga", d.recarga)
        .optional_field("fogo", d.fogo)
        .optional_field("come", d.come)
        .optional_field("rastro", d.rastro)
        .optional_field("rastro_max", d.rastro_max)
        .optional_field("acende", d.acende)
        .optional_field("dinamite_segura", d.dinamite_segura)
        .optional_field("ao_morrer", d.ao_morrer)
        .optional_field("ao_morrer_n", d.ao_morrer_n)
        .optional_field("persegue", d.persegue)
        .optional_field("carona", d.carona)
        .optional_field("ausencia", d.ausencia)
        .optional_field("reto", d.reto)
        .optional_field("quente", d.quente)
        .optional_field("escalda", d.escalda)
        .optional_field("salto", d.salto)
        .optional_field("atraso", d.atraso)
        .optional_field("velocidade_max", d.velocidade_max)
        .optional_field("rampa", d.rampa)
        .optional_field("recalcula", d.recalcula)
        .optional_field("gera", d.gera)
        .optional_field("max_gerados", d.max_gerados);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return d;
}

}  // namespace dunavrel_core::file
