// The record reader: value shapes, records as tables and arrays, enums, tags, and error texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/data/campaign_ids.hpp"
#include "core/src/data/campaign_keys.hpp"
#include "core/src/data/record_reader.hpp"

namespace dunavrel_core::data {
namespace {

// Feeds small TOML texts to readers built on Record and compares the values or the exact error
// messages. The helpers read_text and read_key parse a text and hand its root, or the value under
// one key, to a reader such as read_probe. The reader ties keys to variables, runs read, and
// returns either the filled struct or a ReadError. Later tests turn such errors into text with
// describe or error_text, which add the source line and carets when the error has a place.
constexpr std::array<std::string_view, 12> PROBE_KEYS = {
    "texto", "byte",   "curto", "longo", "grande", "inteiro",
    "flag",  "celula", "par",   "lista", "talvez", "cerebro",
};

// Holds one field for each value shape under test. The initial values matter, because an optional
// key that is absent leaves its field as it was.
struct Probe {
    std::string texto;
    uint8_t byte = 0;
    uint16_t curto = 0;
    uint32_t longo = 0;
    uint64_t grande = 0;
    int32_t inteiro = 0;
    bool flag = false;
    CellXY celula;
    std::pair<std::string, uint8_t> par;
    std::vector<uint16_t> lista;
    std::optional<std::string> talvez;
    uint8_t cerebro = 0;
};

// The calls to field and optional_field only register targets; the values arrive in p when read
// runs. On a fault the partly filled p is dropped and the error alone is returned.
ReadResult<Probe> read_probe(const Value& v) {
    Probe p;
    Record r("Probe", PROBE_KEYS);
    // Only texto is required. The last entry brings its own reader because cerebro is a uint8_t
    // like byte, but must accept a variant name and store its index instead of a plain number.
    r.field("texto", p.texto)
        .optional_field("byte", p.byte)
        .optional_field("curto", p.curto)
        .optional_field("longo", p.longo)
        .optional_field("grande", p.grande)
        .optional_field("inteiro", p.inteiro)
        .optional_field("flag", p.flag)
        .optional_field("celula", p.celula)
        .optional_field("par", p.par)
        .optional_field("lista", p.lista)
        .optional_field("talvez", p.talvez)
        .optional_field("cerebro", p.cerebro,
                        [](const Value& x) { return read_unit_variant(x, ENEMY_BRAIN_IDS); });
    if (auto ok = r.read(v); !ok) return std::unexpected(ok.error());
    return p;
}

// A record whose required key follows an optional one, for the array form.
constexpr std::array<std::string_view, 3> TRIO_KEYS = {"a", "b", "c"};
// The 7 in a differs from the values the tests pass, and c starts false so that an array too short
// to reach it leaves false.
struct Trio {
    uint8_t a = 7;
    std::string b;
    bool c = false;
};
// The keys are registered in the order of TRIO_KEYS. In the array form the position decides the
// target: element 0 goes to a, 1 to b and 2 to c.
ReadResult<Trio> read_trio(const Value& v) {
    Trio t;
    Record r("Trio", TRIO_KEYS);
    r.optional_field("a", t.a).field("b", t.b).optional_field("c", t.c);
    if (auto ok = r.read(v); !ok) return std::unexpected(ok.error());
    return t;
}

// The text must parse: EXPECT_TRUE records a failure but does not stop, and doc is used right
// after. The document is destroyed on return, so a reader must hand back values of its own and
// nothing that points into the tree.
template <class F>
auto read_text(const std::string& text, F reader) {
    auto doc = Document::parse(text);
    EXPECT_TRUE(doc.has_value()) << text;
    return reader(doc->root());
}

// The key must exist at the root, since the result of find is dereferenced. This gives access to
// values other than a table, which the root of a TOML document always is.
template <class F>
auto read_key(const std::string& text, std::string_view key, F reader) {
    auto doc = Document::parse(text);
    EXPECT_TRUE(doc.has_value()) << text;
    return reader(*doc->root().find(key));
}

// A text that reads without fault yields "(read)", so a case that wrongly succeeds shows up as a
// plain mismatch of strings.
std::string probe_error(const std::string& text) {
    auto r = read_text(text, read_probe);
    return r ? std::string("(read)") : r.error().message;
}

TEST(RecordReader, ValueShapeFaults) {
    const std::string brains =
        "one of `vagueia`, `investe`, `sobrevoa`, `bombardeia`, `torre`, `patrulha`, "
        "`cai_do_teto`, `anda_no_trilho`, `atravessa`, `nada`, `salta`, `imita`, `copia`, "
        "`caca`, `gera`";
    // The wording separates two faults: a value of the wrong kind is an "invalid type", while an
    // integer outside the range of its field is an "invalid value", as with 256 for u8 or
    // 3000000000 for i32, whose maximum is 2147483647. A float is refused for an integer even when
    // whole, as 2.0 shows, and a date is reported as a map.
    const struct {
        const char* name;
        std::string snippet;
        std::string message;
    } cases[] = {
        {"string wanted", "texto = 5", "invalid type: integer `5`, expected a string"},
        {"bool as string", "texto = true", "invalid type: boolean `true`, expected a string"},
        {"array as string", "texto = [1]", "invalid type: sequence, expected a string"},
        {"table as string", "texto = {}", "invalid type: map, expected a string"},
        {"date as string", "texto = 1979-05-27", "invalid type: map, expected a string"},
        {"u8 above", "texto = ''\nbyte = 256", "invalid value: integer `256`, expected u8"},
        {"u8 below", "texto = ''\nbyte = -1", "invalid value: integer `-1`, expected u8"},
        {"u8 from string", "texto = ''\nbyte = \"a\\\"b\"",
         "invalid type: string \"a\\\"b\", expected u8"},
        {"u16 above", "texto = ''\ncurto = 70000", "invalid value: integer `70000`, expected u16"},
        {"u32 below", "texto = ''\nlongo = -1", "invalid value: integer `-1`, expected u32"},
        {"u64 below", "texto = ''\ngrande = -1", "invalid value: integer `-1`, expected u64"},
        {"i32 above", "texto = ''\ninteiro = 3000000000",
         "invalid value: integer `3000000000`, expected i32"},
        {"float for int", "texto = ''\ninteiro = 1.5",
         "invalid type: floating point `1.5`, expected i32"},
        {"whole float for int", "texto = ''\ninteiro = 2.0",
         "invalid type: floating point `2.0`, expected i32"},
        {"bool wanted", "texto = ''\nflag = 1", "invalid type: integer `1`, expected a boolean"},
        {"short cell", "texto = ''\ncelula = [1]",
         "invalid length 1, expected an array of length 2"},
        {"cell not array", "texto = ''\ncelula = 5",
         "invalid type: integer `5`, expected an array of length 2"},
        {"cell element", "texto = ''\ncelula = [1, \"x\"]",
         "invalid type: string \"x\", expected i32"},
        {"short tuple", "texto = ''\npar = [\"rato\"]",
         "invalid length 1, expected a tuple of size 2"},
        {"tuple element", "texto = ''\npar = [1, 2]",
         "invalid type: integer `1`, expected a string"},
        {"list wanted", "texto = ''\nlista = \"x\"",
         "invalid type: string \"x\", expected a sequence"},
        {"list element", "texto = ''\nlista = [1, -2]",
         "invalid value: integer `-2`, expected u16"},
        {"present optional", "texto = ''\ntalvez = 3",
         "invalid type: integer `3`, expected a string"},
        {"unknown key", "texto = ''\noutro = 1",
         "unknown field `outro`, expected one of `texto`, `byte`, `curto`, `longo`, `grande`, "
         "`inteiro`, `flag`, `celula`, `par`, `lista`, `talvez`, `cerebro`"},
        {"missing key", "byte = 1", "missing field `texto`"},
        {"enum case", "texto = ''\ncerebro = \"Vagueia\"",
         "unknown variant `Vagueia`, expected " + brains},
        {"enum integer", "texto = ''\ncerebro = 3", "wanted string or table"},
        {"enum empty table", "texto = ''\ncerebro = {}",
         "wanted exactly 1 element, found 0 elements"},
        {"enum two entries", "texto = ''\ncerebro = { nada = {}, gera = {} }",
         "wanted exactly 1 element, more than 1 element"},
        {"enum full array", "texto = ''\ncerebro = { nada = [1] }", "expected empty array"},
        {"enum full table", "texto = ''\ncerebro = { nada = { x = 1 } }", "expected empty table"},
        {"enum other body", "texto = ''\ncerebro = { nada = 1 }", "expected table, found integer"},
        {"enum table key", "texto = ''\ncerebro = { Nada = {} }",
         "unknown variant `Nada`, expected " + brains},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(probe_error(c.snippet), c.message) << c.name;
    }
}

// The numbers sit on the limits of their types, 255, 65535, 4294967295 and -2147483648, and must
// still be accepted. The third elements of celula and par are extra: too few elements is a fault,
// too many is not.
TEST(RecordReader, ReadsEveryShape) {
    auto p = read_text(
        "texto = 'x'\nbyte = 255\ncurto = 65535\nlongo = 4294967295\ngrande = 9\n"
        "inteiro = -2147483648\nflag = true\ncelula = [1, 2, 3]\npar = ['rato', 0, 'mais']\n"
        "lista = []\ncerebro = { caca = {} }\n",
        read_probe);
    ASSERT_TRUE(p.has_value()) << p.error().message;
    EXPECT_EQ(p->byte, 255);
    EXPECT_EQ(p->curto, 65535);
    EXPECT_EQ(p->longo, 4294967295u);
    EXPECT_EQ(p->inteiro, INT32_MIN);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->celula, (CellXY{1, 2}));  // values after the second are not read
    EXPECT_EQ(p->par, (std::pair<std::string, uint8_t>{"rato", 0}));
    EXPECT_FALSE(p->talvez.has_value());
    // The result is the position in ENEMY_BRAIN_IDS counted from 0: vagueia is 0, caca 13 and gera
    // 14.
    EXPECT_EQ(p->cerebro, 13);

    // A variant without data may be given as a bare name or as a table with one key whose body is
    // an empty table or an empty array.
    auto q = read_text("texto = ''\ncerebro = { vagueia = [] }", read_probe);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->cerebro, 0);
    EXPECT_EQ(read_text("texto = ''\ncerebro = 'gera'", read_probe)->cerebro, 14);
}

TEST(RecordReader, FirstFaultInKeyOrder) {
    // `byte` sorts before `texto`, wherever the two stand in the file.
    EXPECT_EQ(probe_error("texto = 1\nbyte = 999"), "invalid value: integer `999`, expected u8");
    // An unknown key has no priority: byte sorts before zz, so its type fault is reported first.
    // In the next case aa sorts before byte and the unknown key wins.
    EXPECT_EQ(probe_error("zz = 1\nbyte = 'x'"), "invalid type: string \"x\", expected u8");
    EXPECT_EQ(probe_error("byte = 1\naa = 1"),
              "unknown field `aa`, expected one of `texto`, `byte`, `curto`, `longo`, `grande`, "
              "`inteiro`, `flag`, `celula`, `par`, `lista`, `talvez`, `cerebro`");
    // A missing key is only found after every given key was read.
    EXPECT_EQ(probe_error("flag = 2"), "invalid type: integer `2`, expected a boolean");
}

// The length in the message is the position of the first required element that is absent, not the
// size of the array. For [] the optional a is passed over and b is missing at position 1, so both
// [] and [1] report length 1.
TEST(RecordReader, RecordAsArray) {
    const auto trio = [](const std::string& value) {
        return read_key("t = " + value, "t", read_trio);
    };
    const struct {
        const char* value;
        const char* message;
    } faults[] = {
        {"[]", "invalid length 1, expected struct Trio with 3 elements"},
        {"[1]", "invalid length 1, expected struct Trio with 3 elements"},
        {"[1, 2]", "invalid type: integer `2`, expected a string"},
        {"5", "invalid type: integer `5`, expected struct Trio"},
        {"'x'", "invalid type: string \"x\", expected struct Trio"},
    };
    for (const auto& f : faults) {
        auto t = trio(f.value);
        ASSERT_FALSE(t.has_value()) << f.value;
        EXPECT_EQ(t.error().message, f.message) << f.value;
    }
    // A fourth element is ignored, just as extra values in a cell are.
    auto t = trio("[1, 'x', true, 'not read']");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->a, 1);
    EXPECT_EQ(t->b, "x");
    EXPECT_TRUE(t->c);
    auto d = trio("[2, 'y']");
    ASSERT_TRUE(d.has_value());
    EXPECT_FALSE(d->c);

    // One key: the expectation is singular.
    constexpr std::array<std::string_view, 1> ONE = {"duracao"};
    auto single = read_key("p = []", "p", [&](const Value& v) -> ReadStatus {
        uint16_t duracao = 0;
        Record r("Pausa", ONE);
        // The text given to expecting replaces the default "struct Pausa" in the message. Here the
        // required key comes first, so an empty array reports length 0.
        r.field("duracao", duracao).expecting("struct variant MoveDef::Pausa");
        return r.read(v);
    });
    ASSERT_FALSE(single.has_value());
    EXPECT_EQ(single.error().message,
              "invalid length 0, expected struct variant MoveDef::Pausa with 1 element");
}

// The wording follows the number of names: one stands alone, two are joined by "or", and longer
// lists start with "one of". Names are listed in table order, not sorted.
TEST(RecordReader, NameLists) {
    constexpr std::array<std::string_view, 1> ONE = {"tipo"};
    EXPECT_EQ(unknown_field("x", ONE), "unknown field `x`, expected `tipo`");
    EXPECT_EQ(unknown_field("c", EXITS_KEYS), "unknown field `c`, expected `a` or `b`");
    EXPECT_EQ(objective_file_field("objetivos").error(),
              "unknown field `objetivos`, expected one of `tipo`, `voltam`, `segundos`, `ondas`, "
              "`meta`, `lado`, `atraso`, `passos_por_coluna`");
    // The lookups return positions in their name tables, so inserting or moving a name changes
    // these numbers. Names must match exactly: agua_sobe is found, agua-sobe is not.
    EXPECT_EQ(boss_id_variant("mae-kovarna").value(), 10);
    EXPECT_EQ(enemy_brain_variant("gera").value(), 14);
    EXPECT_EQ(move_def_variant_by_name("agua_sobe").value(), 30);
    EXPECT_TRUE(
        move_def_variant_by_name("agua-sobe")
            .error()
            .starts_with("unknown variant `agua-sobe`, expected one of `investida`, `atordoada`"));
    EXPECT_TRUE(level_file_field("objetvo").error().ends_with("`atores`, `legenda`"));
    EXPECT_EQ(level_file_field("legenda").value(), 18);
    EXPECT_EQ(enemy_def_field("max_gerados").value(), 34);
}

// read_tag looks at the tag alone and returns its index in MOVE_DEF_IDS, wherever the tag stands
// in the table; the unrelated tempo raises no fault. A tag that is not a string gets its own
// expectation, "variant identifier".
TEST(RecordReader, TaggedTable) {
    const auto tag = [](const std::string& value) {
        return read_key("m = " + value, "m",
                        [](const Value& v) { return read_tag(v, "tipo", MOVE_DEF_IDS); });
    };
    EXPECT_EQ(tag("{ tempo = 1, tipo = 'chuva' }").value(), 2u);
    EXPECT_EQ(tag("{ tempo = 1 }").error().message, "missing field `tipo`");
    EXPECT_EQ(tag("{ tipo = 2 }").error().message,
              "invalid type: integer `2`, expected variant identifier");
    EXPECT_TRUE(tag("{ tipo = 'Chuva' }").error().message.starts_with("unknown variant `Chuva`"));

    // The variant's own record passes over the tag.
    constexpr std::array<std::string_view, 1> ONE = {"duracao"};
    auto rest = read_key("m = { tipo = 'pausa', duracao = 60 }", "m", [&](const Value& v) {
        uint16_t duracao = 0;
        Record r("Pausa", ONE);
        // Without skip, tipo would be reported as an unknown field, because the key list holds
        // duracao alone.
        r.field("duracao", duracao).skip("tipo");
        auto ok = r.read(v);
        // The success side is wrapped explicitly so that both branches of the conditional have a
        // common type; the unexpected value then converts to it.
        return ok ? ReadResult<uint16_t>(duracao) : std::unexpected(ok.error());
    });
    EXPECT_EQ(rest.value(), 60);
}

// The place is that of the faulty value, not of its key: in "celula = [1]" the bracket is the
// tenth character, and three carets cover "[1]".
TEST(RecordReaderText, PlacedErrorShowsTheLine) {
    const std::string text = "texto = 'x'\ncelula = [1]\n";
    auto doc = Document::parse(text);
    ASSERT_TRUE(doc.has_value());
    auto p = read_probe(doc->root());
    ASSERT_FALSE(p.has_value());
    EXPECT_EQ(p.error().path, std::vector<std::string>{"celula"});
    EXPECT_EQ(doc->describe(p.error()),
              "TOML parse error at line 2, column 10\n"
              "  |\n"
              "2 | celula = [1]\n"
              "  |          ^^^\n"
              "invalid length 1, expected an array of length 2");
}

// In UTF-8 ç and ã take two bytes each, so the minus sign is character 29 but byte 31. Counting
// bytes would push the carets two columns too far right.
TEST(RecordReaderText, ColumnsCountCharacters) {
    const std::string text = "p = { texto = \"ção\", byte = -1 }\n";
    auto r = read_key(text, "p", read_probe);
    ASSERT_FALSE(r.has_value());
    ASSERT_TRUE(r.error().place.has_value());
    EXPECT_EQ(r.error().place->column, 29u);
    // The document inside read_key is gone by now; the error carries its own place, and the source
    // line is taken from the text passed in.
    EXPECT_EQ(error_text(r.error(), text),
              "TOML parse error at line 1, column 29\n"
              "  |\n"
              "1 | p = { texto = \"ção\", byte = -1 }\n"
              "  |                             ^^\n"
              "invalid value: integer `-1`, expected u8");
}

// Without a place there is no line to show, so the path is printed instead, joined by dots and
// with quotes around a key that contains a space. An empty path adds nothing after the message.
TEST(RecordReaderText, UnplacedErrorNamesItsKeys) {
    const ReadError e{"missing field `vida`", {"rato", "ao morrer"}, std::nullopt};
    EXPECT_EQ(error_text(e, ""), "missing field `vida`\nin `rato.\"ao morrer\"`");
    const ReadError bare{"missing field `no`", {}, std::nullopt};
    EXPECT_EQ(error_text(bare, "x = 1"), "missing field `no`");
    // The root table has no place of its own.
    auto r = read_text("byte = 1", read_probe);
    ASSERT_FALSE(r.has_value());
    EXPECT_FALSE(r.error().place.has_value());
}

TEST(RecordReaderText, SyntaxFault) {
    const std::string text = "a = 1\nb = [1,\nc = 2\n";
    auto doc = Document::parse(text);
    ASSERT_FALSE(doc.has_value());
    const std::string shown = error_text(doc.error(), text);
    // Checks the heading and the marked line but leaves the parser's own message after them open.
    EXPECT_TRUE(shown.starts_with("TOML parse error at line 3, column 1\n  |\n3 | c = 2\n  | ^\n"))
        << shown;
    // read_document does parsing and reading in one call and returns its error already formatted
    // as text, equal to what error_text gives for the same fault.
    auto read = read_document<Probe>(text, read_probe);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error(), shown);
}

}  // namespace
}  // namespace dunavrel_core::data
