// A campaign level file of fases/ as written: the LevelFile record and its reader.
#include "core/src/campaign/files/level_file.hpp"

#include "core/src/data/campaign_keys.hpp"
#include "core/src/data/record_reader.hpp"

namespace dunavrel_core::file {

// Reads the root table of a level into a LevelFile, binding each key to a member and filling them
// in one read call. The objective, floor, fixed items and legend go through their own readers.
// Nothing is compared across keys: atores and legenda are each optional, so either may come
// without the other, and layout stays plain text.
data::ReadResult<LevelFile> read_level_file(const data::Value& root) {
    LevelFile f;
    data::Record r("LevelFile", data::LEVEL_FILE_KEYS);
    r.field("id", f.id)
        .field("nome", f.nome, read_localized_names)
        .optional_field("base", f.base)
        .optional_field("truques", f.truques)
        .optional_field("tema", f.tema)
        .field("objetivo", f.objetivo, read_objective_file)
        .field("tempo", f.tempo)
        .field("alvo", f.alvo)
        .field("semente", f.semente)
        .field("caixotes", f.caixotes)
        .optional_field("piso", f.piso, read_floor_file)
        .optional_field("itens_fixos", f.itens_fixos, read_fixed_item_file)
        .optional_field("sorteio", f.sorteio)
        .optional_field("amostra", f.amostra)
        .optional_field("musica", f.musica)
        .optional_field("saida_alternativa", f.saida_alternativa)
        .field("layout", f.layout)
        .optional_field("atores", f.atores)
        .optional_field("legenda", f.legenda, read_actor_file);
    // On failure the partly filled f is dropped and only the error goes back.
    if (auto ok = r.read(root); !ok) return std::unexpected(std::move(ok.error()));
    return f;
}

}  // namespace dunavrel_core::file
