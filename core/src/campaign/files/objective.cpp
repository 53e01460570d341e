// The objective table `objetivo` and its waves as read, and the level objective built from them.
#include "core/src/campaign/files/objective.hpp"

#include "core/src/data/campaign_keys.hpp"
#include "core/src/data/record_reader.hpp"

namespace dunavrel_core {

using data::ReadResult;
using data::Record;
using data::Value;

namespace {

// Both keys are required. The fields of `w` are bound to the record first and filled by read(), so
// `w` has to outlive that call.
ReadResult<WaveFile> read_wave(const Value& v) {
    WaveFile w;
    Record r("WaveFile", data::WAVE_FILE_KEYS);
    r.field("em", w.em).field("inimigos", w.inimigos);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return w;
}

// Turns enemy ids into kind bytes: index 255 still fits, 256 is refused. The first bad id fails
// the whole objective, even when its count is 0. Waves and their enemies keep the file's order,
// and an id given twice stays two entries.
std::expected<Objective, std::string> build_waves(const ObjectiveFile& file,
                                                  const EnemyTable& enemies) {
    ObjSobreviver out;
    out.ondas.reserve(file.ondas.size());
    for (const WaveFile& wave : file.ondas) {
        WaveDef built{wave.em, {}};
        for (const auto& [id, count] : wave.inimigos) {
            const std::optional<size_t> kind = enemy_index(enemies, id);
            // An enemy whose kind does not fit a byte cannot be placed, like an unknown one.
            if (!kind || *kind > UINT8_MAX)
                return std::unexpected("inimigo desconhecido na onda: " + id);
            built.inimigos.push_back(WaveEnemies{static_cast<uint8_t>(*kind), count});
        }
        out.ondas.push_back(std::move(built));
    }
    return out;
}

}  // namespace

ReadResult<ObjectiveFile> read_objective_file(const Value& v) {
    ObjectiveFile f;
    Record r("ObjectiveFile", data::OBJECTIVE_FILE_KEYS);
    // Only `tipo` is required, and its text is not checked until build_objective; the other keys
    // keep the struct's defaults when absent.
    r.field("tipo", f.tipo)
        .optional_field("voltam", f.voltam)
        .optional_field("segundos", f.segundos)
        .optional_field("ondas", f.ondas, read_wave_list)
        .optional_field("meta", f.meta)
        .optional_field("lado", f.lado)
        .optional_field("atraso", f.atraso)
        .optional_field("passos_por_coluna", f.passos_por_coluna);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return f;
}

// Declared in the header, unlike read_wave, so it can be named above as the reader of `ondas`.
ReadResult<std::vector<WaveFile>> read_wave_list(const Value& v) {
    return data::list_of(read_wave)(v);
}

// ObjChefe has no `tipo` here: "chefe" ends in the unknown-objective error like any other unlisted
// word.
std::expected<Objective, std::string> build_objective(const ObjectiveFile& file,
                                                      const EnemyTable& enemies) {
    const std::string& tipo = file.tipo;
    if (tipo == "cacada") return ObjCacada{};
    if (tipo == "chaves") return ObjChaves{};
    if (tipo == "interruptores") return ObjInterruptores{file.voltam, file.segundos};
    if (tipo == "resgate") return ObjResgate{};
    if (tipo == "sobreviver") return build_waves(file, enemies);
    if (tipo == "demolicao") return ObjDemolicao{};
    if (tipo == "ouro") return ObjOuro{file.meta};
    if (tipo == "fuga") {
        // An empty optional differs from both words, so a missing `lado` also lands here and is
        // reported as None; a wrong word is reported inside Some(...).
        if (file.lado != "esquerda" && file.lado != "direita") {
            const std::string came = file.lado ? "Some(" + data::quoted(*file.lado) + ")" : "None";
            return std::unexpected("fuga: `lado` precisa ser \"esquerda\" ou \"direita\", veio " +
                                   came);
        }
        // Past the check above only two words remain, so anything but "direita" is "esquerda" and
        // gives 0.
        return ObjFuga{static_cast<uint8_t>(file.lado == "direita" ? 1 : 0), file.atraso,
                       file.passos_por_coluna};
    }
    return std::unexpected("objetivo desconhecido: " + tipo);
}

}  // namespace dunavrel_core
