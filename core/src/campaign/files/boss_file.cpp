// A boss file of chefes/ as written: the ArenaFile record, its stages and modules, and readers.
#include "core/src/campaign/files/boss_file.hpp"

#include <array>

#include "core/src/data/campaign_keys.hpp"
#include "core/src/data/record_reader.hpp"

namespace dunavrel_core::file {

using data::ReadResult;
using data::Record;
using data::Value;

namespace {

// Turns a parsed boss file into an ArenaFile, or the first error passed up. Each reader ties keys
// to the fields of a local record and then runs the read, which fills them; nested values go
// through readers of their own, and a failure at any depth drops the record being built.
ReadResult<StageDef> read_stage(const Value& v) {
    StageDef s;
    Record r("StageDef", data::STAGE_DEF_KEYS);
    r.field("vida_ate", s.vida_ate)
        .field("ciclo", s.ciclo)
        .optional_field("golpes_modulo", s.golpes_modulo);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return s;
}

ReadResult<ModuleFile> read_module(const Value& v) {
    ModuleFile m;
    Record r("ModuleFile", data::MODULE_FILE_KEYS);
    r.field("truque", m.truque)
        .optional_field("variante", m.variante)
        .field("ciclo", m.ciclo)
        .field("nucleo", m.nucleo);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return m;
}

// The size is written as two numbers, read as a pair and then named by position.
ReadResult<BodySize> read_size(const Value& v) {
    std::array<int32_t, 2> wh{};
    if (auto ok = data::read_value(v, wh); !ok) return std::unexpected(std::move(ok.error()));
    return BodySize{wh[0], wh[1]};
}

// Makes a reader that turns an id into the enum value at the same index, so the id list must keep
// the enum's order. The list is captured by reference and has to outlive the reader.
template <class E, size_t N>
auto unit_variant(const std::array<std::string_view, N>& ids) {
    return [&ids](const Value& v) -> ReadResult<E> {
        auto index = data::read_unit_variant(v, ids);
        if (!index) return std::unexpected(std::move(index.error()));
        return static_cast<E>(*index);
    };
}

}  // namespace

// The field calls only describe the record; `f` holds nothing from the file until the read
// succeeds.
ReadResult<ArenaFile> read_arena_file(const Value& root) {
    ArenaFile f;
    Record r("ArenaFile", data::ARENA_FILE_KEYS);
    r.field("id", f.id)
        .field("nome", f.nome, read_localized_names)
        .field("vida", f.vida)
        .field("corpo", f.corpo, read_size)
        .optional_field("ponto_fraco", f.ponto_fraco, unit_variant<WeakPoint>(data::WEAK_POINT_IDS))
        .field("inicio", f.inicio)
        .optional_field("piso", f.piso, read_floor_file)
        .optional_field("musica", f.musica)
        .field("semente", f.semente)
        .optional_field("caixotes", f.caixotes)
        .optional_field("truques", f.truques)
        .optional_field("cerebro", f.cerebro, unit_variant<BossKind>(data::BOSS_KIND_IDS))
        .optional_field("postos", f.postos)
        .optional_field("tema", f.tema)
        .field("layout", f.layout)
        .optional_field("variantes", f.variantes)
        .field("etapa", f.etapa, read_stage_def)
        .optional_field("modulo", f.modulo, read_module_file);
    if (auto ok = r.read(root); !ok) return std::unexpected(std::move(ok.error()));
    return f;
}

// Applies the single-stage reader to each entry of the list.
ReadResult<std::vector<StageDef>> read_stage_def(const Value& v) {
    return data::list_of(read_stage)(v);
}

ReadResult<std::vector<ModuleFile>> read_module_file(const Value& v) {
    return data::list_of(read_module)(v);
}

}  // namespace dunavrel_core::file
