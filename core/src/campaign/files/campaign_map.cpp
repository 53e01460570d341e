// The campaign map read from campanha.toml: depths, nodes, exits, stories and frames.
#include "core/src/campaign/files/campaign_map.hpp"

#include <algorithm>

#include "core/src/data/campaign_keys.hpp"
#include "core/src/data/record_reader.hpp"

namespace dunavrel_core {

using data::ReadResult;
using data::Record;
using data::Value;

namespace {

// Builds a MineMap from the campaign document in two passes. In the first, each reader binds keys
// to members of a local struct and then calls read, which fills them; nested tables and lists go
// through the reader given with their key, and a failure travels up as an error value. The second,
// check_references, needs the finished map, since an exit may name a node that stands later in the
// file. load_mine_map runs both and turns read errors into text.
ReadResult<Depth> read_depth(const Value& v) {
    Depth d;
    Record r("Depth", data::DEPTH_KEYS);
    r.field("id", d.id)
        .field("nome", d.nome, read_localized_names)
        .optional_field("regiao", d.regiao);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return d;
}

// quem is an optional Names, so a frame without the key holds no value, which differs from a quem
// table whose three texts are empty. se is taken as plain text and not compared with its two words
// here.
ReadResult<Frame> read_frame(const Value& v) {
    Frame f;
    Record r("Frame", data::FRAME_KEYS);
    r.field("tela", f.tela)
        .optional_field("retrato", f.retrato)
        .optional_field("chefe", f.chefe)
        .optional_field("quem", f.quem, read_localized_names)
        .field("texto", f.texto, read_localized_names)
        .optional_field("se", f.se)
        .optional_field("voz", f.voz)
        .optional_field("impacto", f.impacto);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return f;
}

ReadResult<Story> read_story(const Value& v) {
    Story s;
    Record r("Story", data::STORY_KEYS);
    r.field("id", s.id)
        .field("quando", s.quando)
        .optional_field("sempre", s.sempre)
        .field("quadro", s.quadro, read_story_frames);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return s;
}

// An empty list gives false, so a map without nodes already fails on inicio.
bool has_node(const MineMap& map, std::string_view id) {
    return std::any_of(map.no.begin(), map.no.end(), [&](const Node& n) { return n.id == id; });
}

std::expected<void, std::string> check_references(const MineMap& map) {
    if (!has_node(map, map.inicio)) return std::unexpected("início " + map.inicio + " não é um nó");
    for (const Node& node : map.no) {
        // Equal flags mean both or neither: true == true with both set, false == false with none.
        // Past this test exactly one of the two holds a value.
        if (node.fase.has_value() == node.chefe.has_value()) {
            return std::unexpected("nó " + node.id + " precisa de fase ou chefe, um dos dois");
        }
        // The list holds pointers because a braced list of the vectors themselves would copy their
        // strings. A node without saidas has two empty vectors and passes.
        for (const auto* exits : {&node.saidas.a, &node.saidas.b}) {
            for (const std::string& to : *exits) {
                if (!has_node(map, to)) {
                    return std::unexpected("nó " + node.id + " leva a " + to + ", que não existe");
                }
            }
        }
        const bool known_depth =
            std::any_of(map.profundidade.begin(), map.profundidade.end(),
                        [&](const Depth& d) { return d.id == node.profundidade; });
        if (!known_depth) {
            return std::unexpected("nó " + node.id +
                                   " em profundidade desconhecida: " + node.profundidade);
        }
    }
    return {};
}

}  // namespace

ReadResult<Names> read_localized_names(const Value& v) {
    Names n;
    Record r("Names", data::NAMES_KEYS);
    r.optional_field("pt", n.pt).optional_field("en", n.en).optional_field("es", n.es);
    // Has to be set before read. A table with pt and fr then gives pt and two empty texts instead
    // of an error.
    r.ignore_unknown_keys();
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return n;
}

ReadResult<Exits> read_exits(const Value& v) {
    Exits e;
    Record r("Exits", data::EXITS_KEYS);
    r.optional_field("a", e.a).optional_field("b", e.b);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return e;
}

// A node with both fase and chefe, or with neither, still reads here; check_references refuses it
// later.
ReadResult<Node> read_node(const Value& v) {
    Node n;
    Record r("Node", data::NODE_KEYS);
    r.field("id", n.id)
        .optional_field("fase", n.fase)
        .optional_field("chefe", n.chefe)
        .field("profundidade", n.profundidade)
        .field("em", n.em)
        .optional_field("saidas", n.saidas, read_exits)
        .optional_field("ameaca", n.ameaca)
        .optional_field("ensina", n.ensina)
        .optional_field("amostras", n.amostras)
        .optional_field("exige", n.exige)
        .optional_field("fim", n.fim);
    if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
    return n;
}

ReadResult<std::vector<Frame>> read_story_frames(const Value& v) {
    return data::list_of(read_frame)(v);
}

ReadResult<MineMap> read_mine_map(const Value& root) {
    MineMap m;
    Record r("MineMap", data::CAMPAIGN_FILE_KEYS);
    r.field("inicio", m.inicio)
        .field("profundidade", m.profundidade, data::list_of(read_depth))
        .field("no", m.no, data::list_of(read_node))
        .optional_field("historia", m.historia, data::list_of(read_story));
    if (auto ok = r.read(root); !ok) return std::unexpected(std::move(ok.error()));
    return m;
}

std::expected<MineMap, std::string> load_mine_map(std::string_view text) {
    auto doc = data::Document::parse(text);
    // A failed parse leaves no Document to describe the error, so the text is passed along with
    // it.
    if (!doc) return std::unexpected(data::error_text(doc.error(), text));
    return load_mine_map(*doc);
}

std::expected<MineMap, std::string> load_mine_map(const data::Document& doc) {
    auto map = read_mine_map(doc.root());
    if (!map) return std::unexpected(doc.describe(map.error()));
    if (auto ok = check_references(*map); !ok) return std::unexpected(std::move(ok.error()));
    // Moves the map out of a result that has another error type; a plain *map would copy every
    // list.
    return std::move(*map);
}

}  // namespace dunavrel_core
