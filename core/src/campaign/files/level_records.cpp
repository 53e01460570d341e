// The small records shared by level, boss and custom map files: the floor `piso`, the actor
// legend `legenda` and the fixed items `itens_fixos`, as written.
#include "core/src/campaign/files/level_records.hpp"

#include "core/src/data/campaign_keys.hpp"
#include "core/src/data/record_reader.hpp"

namespace dunavrel_core::file {

using data::ReadResult;
using data::Record;
using data::Value;

namespace {

// Reads the floor, legend and fixed item records that other file readers plug in as nested
// readers. Records with set key names bind their members to a Record and fill them with one read.
// The legend has free keys, so read_actor_file walks its entries itself and calls read_actor on
// each value.
ReadResult<ActorFile> read_actor(const Value& v) {
    ActorFile a;
    Record r("ActorFile", data::ACTOR_FILE_KEYS);
    r.field("tipo", a.tipo)
        .optional_field("a_partir_de", a.a_partir_de)
        .optional_field("so_dificil", a.so_dificil);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return a;
}

// Both keys are required. The item name and the cell are stored without a look at the map.
ReadResult<FixedItemFile> read_fixed_item(const Value& v) {
    FixedItemFile f;
    Record r("FixedItemFile", data::FIXED_ITEM_FILE_KEYS);
    r.field("item", f.item).field("em", f.em);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return f;
}

}  // namespace

// All keys are optional and f starts with the defaults of FloorKit, so an empty table gives the
// same floor as a default-constructed record.
ReadResult<FloorFile> read_floor_file(const Value& v) {
    FloorFile f;
    Record r("FloorFile", data::FLOOR_FILE_KEYS);
    r.optional_field("bombas", f.bombas)
        .optional_field("fogo", f.fogo)
        .optional_field("velocidade", f.velocidade)
        .optional_field("chute", f.chute)
        .optional_field("luva", f.luva)
        .optional_field("detonador", f.detonador)
        .optional_field("broca", f.broca)
        .optional_field("polvora", f.polvora)
        .optional_field("picareta", f.picareta)
        .optional_field("capacete", f.capacete)
        .optional_field("canario", f.canario)
        .optional_field("botas", f.botas);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return f;
}

ReadResult<ActorLegend> read_actor_file(const Value& v) {
    // The kind is tested first because the loop below needs a table's entries. An empty table
    // passes and gives an empty legend.
    if (!v.is(data::ValueKind::Table))
        return std::unexpected(v.error(data::invalid_type(v.found(), "a map")));
    ActorLegend legend;
    for (const data::Entry& entry : v.entries()) {
        ReadResult<ActorFile> actor = read_actor(entry.value);
        if (!actor) {
            // read_actor sees only the value and cannot know its key, so the key is put in front
            // of the path here: under key K, a path of tipo becomes K, tipo.
            actor.error().path.insert(actor.error().path.begin(), std::string(entry.key));
            return std::unexpected(std::move(actor.error()));
        }
        // emplace keeps the entry already there if a key came twice. The actor is moved only after
        // its error test above.
        legend.emplace(std::string(entry.key), std::move(*actor));
    }
    return legend;
}

ReadResult<std::vector<FixedItemFile>> read_fixed_item_file(const Value& v) {
    return data::list_of(read_fixed_item)(v);
}

}  // namespace dunavrel_core::file
