// The canonical text of a custom map, section by section into one buffer.
#include "core/src/maps/custom/write.hpp"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "core/src/state/utf8.hpp"

namespace dunavrel_core {
namespace {

// Turns a document into text by appending to a single string: the head keys, the challenge keys if
// there are any, the layout grid, and last the actor grid with its legend. The helpers add their
// piece at the end of that string, so the order of the calls is the order of the text. Optional
// keys are left out when they hold their default, and actor kinds are sorted before they get a
// letter, so the text does not depend on the order in which the actors were listed.
constexpr std::array<std::string_view, 8> WRITTEN_OBJECTIVE_NAMES = {
    "cacada", "chaves", "interruptores", "resgate", "sobreviver", "demolicao", "ouro", "fuga"};

// A name outside its table (only a document built in memory can hold one) is written as "?",
// which no reader accepts back; compiling refuses such documents.
std::string_view or_unknown(std::string_view name) {
    return name.empty() ? std::string_view("?") : name;
}

// A TOML basic string. Text that is not UTF-8 is written with U+FFFD in place of its faults,
// so the output is always a readable text.
void put_text(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    out += '"';
    for (const char32_t c : decode_utf8_text(text)) {
        switch (c) {
            case U'\t':
                out += "\\t";
                break;
            case U'\n':
                out += "\\n";
                break;
            case U'\r':
                out += "\\r";
                break;
            // A bare quote would end the string early and a bare backslash would start an escape,
            // so both are escaped.
            case U'"':
                out += "\\\"";
                break;
            case U'\\':
                out += "\\\\";
                break;
            default:
                if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
                    out += "\\u00";
                    out += HEX[(c >> 4) & 0xF];
                    out += HEX[c & 0xF];
                } else {
                    append_utf8(out, c);
                }
        }
    }
    out += '"';
}

void put_num(std::string& out, int64_t v) {
    out += std::to_string(v);
}
// Kept apart from `put_num` because a value above the signed 64-bit range would come out negative
// there.
void put_unum(std::string& out, uint64_t v) {
    out += std::to_string(v);
}

void put_cell(std::string& out, CellXY c) {
    out += '[';
    put_num(out, c.x);
    out += ", ";
    put_num(out, c.y);
    out += ']';
}

void put_objective(std::string& out, const DocObjective& objective) {
    out += "objetivo = { tipo = ";
    // The name is picked by the position of the held alternative, so the table must list the names
    // in the order of the variant's types. An objective without a branch below is written with its
    // `tipo` alone.
    put_text(out, WRITTEN_OBJECTIVE_NAMES[objective.index()]);
    if (const auto* o = std::get_if<DocInterruptores>(&objective)) {
        // An empty list and a zero time are left out. With one cell and 20 seconds the line reads
        // objetivo = { tipo = "interruptores", voltam = [[3, 5]], segundos = 20 }.
        if (!o->voltam.empty()) {
            out += ", voltam = [";
            for (size_t i = 0; i < o->voltam.size(); ++i) {
                if (i > 0) out += ", ";
                put_cell(out, o->voltam[i]);
            }
            out += ']';
        }
        if (o->segundos != 0) {
            out += ", segundos = ";
            put_num(out, o->segundos);
        }
    } else if (const auto* s = std::get_if<DocSobreviver>(&objective)) {
        // Unlike `voltam`, the waves are written even when there are none, as an empty list. An
        // enemy inside a wave is a pair of its name and a number, such as ["x", 2].
        out += ", ondas = [";
        for (size_t i = 0; i < s->ondas.size(); ++i) {
            if (i > 0) out += ", ";
            const DocWave& w = s->ondas[i];
            out += "{ em = ";
            put_num(out, w.em);
            out += ", inimigos = [";
            for (size_t k = 0; k < w.inimigos.size(); ++k) {
                if (k > 0) out += ", ";
                out += '[';
                put_text(out, w.inimigos[k].first);
                out += ", ";
                put_num(out, w.inimigos[k].second);
                out += ']';
            }
            out += "] }";
        }
        out += ']';
    } else if (const auto* g = std::get_if<DocOuro>(&objective)) {
        out += ", meta = ";
        put_num(out, g->meta);
    } else if (const auto* f = std::get_if<DocFuga>(&objective)) {
        out += ", lado = ";
        // A side other than 0 or 1 has no name and becomes "?", as `or_unknown` does for other
        // names.
        put_text(out, f->lado == 0 ? "esquerda" : f->lado == 1 ? "direita" : "?");
        out += ", atraso = ";
        put_num(out, f->atraso);
        out += ", passos_por_coluna = ";
        put_num(out, f->passos_por_coluna);
    }
    out += " }\n";
}

// Entries are gathered first, because only then is it known whether the line is needed and where
// the commas go. With `bombas` 1, `fogo` 3 and `chute` set, the line is piso = { fogo = 3, chute =
// true }: `bombas` is at its default and drops out.
void put_floor(std::string& out, const file::FloorFile& piso) {
    std::vector<std::string> entries;
    const auto level = [&](std::string_view key, uint8_t value, uint8_t by_default) {
        if (value != by_default)
            entries.push_back(std::string(key) + " = " + std::to_string(value));
    };
    const auto flag = [&](std::string_view key, bool set) {
        if (set) entries.push_back(std::string(key) + " = true");
    };
    level("bombas", piso.bombas, 1);
    level("fogo", piso.fogo, 2);
    level("velocidade", piso.velocidade, 0);
    flag("chute", piso.chute);
    flag("luva", piso.luva);
    flag("detonador", piso.detonador);
    flag("broca", piso.broca);
    flag("polvora", piso.polvora);
    flag("picareta", piso.picareta);
    flag("capacete", piso.capacete);
    flag("canario", piso.canario);
    flag("botas", piso.botas);
    // A kit with nothing but defaults writes no `piso` line at all.
    if (entries.empty()) return;
    out += "piso = { ";
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) out += ", ";
        out += entries[i];
    }
    out += " }\n";
}

// What makes two actors share a legend letter. The comparison follows the field order, so moving a
// field changes the sorting and with it the letters in the text. `tipo` points into the actor's
// own string, so the actors must outlive it.
struct ActorKind {
    std::string_view tipo;
    uint8_t a_partir_de;
    bool so_dificil;
    friend auto operator<=>(const ActorKind&, const ActorKind&) = default;
};

void put_actors(std::string& out, const CustomMapDoc& doc, const std::vector<DocActor>& actors) {
    std::vector<ActorKind> kinds;
    for (const DocActor& a : actors) kinds.push_back({a.tipo, a.a_partir_de, a.so_dificil});
    // string_view compares bytes as unsigned, a prefix first.
    std::sort(kinds.begin(), kinds.end());
    // `unique` removes only neighbouring duplicates and so depends on the sort just before it.
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    // A kind's letter is its position in the sorted list: the first gets A, the 27th gets a, and
    // from position 62 on the alphabet is used up.
    const auto key_of = [&](const ActorKind& k) -> char {
        const auto pos =
            static_cast<size_t>(std::lower_bound(kinds.begin(), kinds.end(), k) - kinds.begin());
        return pos < LEGEND_KEY_ALPHABET.size() ? LEGEND_KEY_ALPHABET[pos] : '?';
    };

    // Sizes are held in 64 bits, so width times height cannot overflow an `int32_t`, and are
    // clamped so that a negative size cannot reach the string's length.
    const int64_t width = std::max<int64_t>(doc.width, 1);
    const int64_t height = std::max<int64_t>(doc.height, 0);
    std::string layer(static_cast<size_t>(width * height), '.');
    for (const DocActor& a : actors) {
        // An actor outside the grid would write outside the layer. It gets no letter in the grid,
        // but its kind still has a legend row.
        if (!doc.inside(a.x, a.y)) continue;
        // Two actors on one cell share one character, so the later one in the list is kept.
        layer[static_cast<size_t>(a.y * width + a.x)] =
            key_of({a.tipo, a.a_partir_de, a.so_dificil});
    }
    // TOML drops the line break right after the opening quotes, so the first line of the text is
    // row 0.
    out += "atores = '''\n";
    for (int64_t y = 0; y < height; ++y) {
        out.append(layer, static_cast<size_t>(y * width), static_cast<size_t>(width));
        out += '\n';
    }
    out += "'''\n\n[legenda]\n";
    for (const ActorKind& k : kinds) {
        out += key_of(k);
        out += " = { tipo = ";
        put_text(out, k.tipo);
        // 0 and 1 are both left out, so they give the same text.
        if (k.a_partir_de > 1) {
            out += ", a_partir_de = ";
            put_num(out, k.a_partir_de);
        }
        if (k.so_dificil) out += ", so_dificil = true";
        out += " }\n";
    }
}

}  // namespace

std::string write_custom_map(const CustomMapDoc& doc) {
    std::string out;
    out.reserve(doc.cells.size() * 2 + 256);
    // Null for a map without a challenge part, whose text then goes from `tema` straight to
    // `caixotes` and the layout.
    const DesafioPart* part = doc.desafio ? &*doc.desafio : nullptr;

    out += "versao = ";
    put_unum(out, doc.versao);
    out += "\ntipo = ";
    put_text(out, or_unknown(custom_map_kind_name(doc.kind)));
    out += "\ntema = ";
    put_text(out, or_unknown(theme_name(doc.tema)));
    out += '\n';
    if (part) {
        put_objective(out, part->objetivo);
        out += "tempo = ";
        put_num(out, part->tempo);
        out += "\nalvo = ";
        put_num(out, part->alvo);
        out += "\nsemente = ";
        put_unum(out, part->semente);
        out += '\n';
    }
    out += "caixotes = ";
    put_unum(out, doc.caixotes);
    out += '\n';
    if (part) {
        put_floor(out, part->piso);
        if (!part->sorteio.empty()) {
            out += "sorteio = [";
            for (size_t i = 0; i < part->sorteio.size(); ++i) {
                if (i > 0) out += ", ";
                out += '[';
                put_text(out, part->sorteio[i].item);
                out += ", ";
                put_num(out, part->sorteio[i].weight);
                out += ']';
            }
            out += "]\n";
        }
        if (!part->itens_fixos.empty()) {
            out += "itens_fixos = [";
            for (size_t i = 0; i < part->itens_fixos.size(); ++i) {
                if (i > 0) out += ", ";
                out += "{ item = ";
                put_text(out, part->itens_fixos[i].item);
                out += ", em = ";
                put_cell(out, part->itens_fixos[i].em);
                out += " }";
            }
            out += "]\n";
        }
        if (!part->musica.empty()) {
            out += "musica = ";
            put_text(out, part->musica);
            out += '\n';
        }
    }
    out += "layout = '''\n";
    for (int32_t y = 0; y < doc.height; ++y) {
        // `row_text` fills missing cells with `#`, so each row has the full width even when the
        // document holds too few cells.
        out += doc.row_text(y);
        out += '\n';
    }
    out += "'''\n";
    // Has to come last: it opens the [legenda] table, and in TOML a key written after a table
    // header belongs to that table.
    if (part && !part->atores.empty()) put_actors(out, doc, part->atores);
    return out;
}

}  // namespace dunavrel_core
