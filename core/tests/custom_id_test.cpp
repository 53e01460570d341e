// Map identity: SHA-256 of the canonical text, its hexadecimal form, and the fingerprints.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"

namespace dunavrel_core {
namespace {

// A 3 x 3 blank arena has one cell inside its border: index 4 is row 1, column 1 (1 * 3 + 1). The
// start digit goes there and the crate count leaves its default of 75. The digest of this exact
// document is written out in the tests below, so changing any value here means computing that
// digest again.
CustomMapDoc small_arena() {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Arena, 3, 3);
    doc.cells[4] = U'1';
    doc.caixotes = 50;
    return doc;
}

// Digests computed once with sha256sum over the same bytes.
TEST(CustomMapId, MatchesSha256sum) {
    // A MapId holds the first 16 bytes of the SHA-256, so its text has 32 hexadecimal digits, the
    // front half of what sha256sum prints.
    EXPECT_EQ(custom_map_id_hex(MapId{sha256_id16("abc")}), "ba7816bf8f01cfea414140de5dae2223");
    EXPECT_EQ(custom_map_id_hex(MapId{sha256_id16("")}), "e3b0c44298fc1c149afbf4c8996fb924");
    EXPECT_EQ(custom_map_id_hex(custom_map_id(small_arena())), "6211d1b15beba0b5fee5787cf40fa4e9");
    // Pins the identity of a built-in copy: an edit to this arena's cells, crate count or theme,
    // or to the canonical writer's output for it, shows up here as another digest.
    EXPECT_EQ(custom_map_id_hex(custom_map_id(custom_map_from_builtin(ArenaIndex::Galeria))),
              "61f2851663e1e4148d5c502f3b15f4de");
}

// The same check against the system's own tool, for a text with multi-byte characters.
TEST(CustomMapId, MatchesSha256sumOfAChallengeText) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 15, 13);
    // The quotes inside the name have to be escaped by the writer, and 'ç' and 'ã' take two bytes
    // each in UTF-8, so hashing characters instead of bytes would give another digest.
    doc.desafio->musica = "canção \"da mina\"";
    doc.desafio->atores = {{"rato", 3, 3, true, 2}};
    const std::string text = write_custom_map(doc);

    // mkstemp overwrites the six X in place, so the path must be a writable array and not a
    // pointer to a literal.
    char path[] = "/tmp/dunavrel_map_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the unique name is needed from here on; the stream below opens the file again by its
    // path.
    close(fd);
    // The unnamed stream dies at the end of this statement, which flushes and closes the file. A
    // named one would still be open, perhaps with unwritten bytes, when sha256sum reads it.
    std::ofstream(path, std::ios::binary) << text;
    const std::string command = std::string("sha256sum ") + path + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // Room for the 64 digits of a full SHA-256 and a terminating zero.
    char digest[65] = {};
    // sha256sum prints the digest first and the file name after it, so the first 64 characters are
    // all that is wanted.
    const size_t got = std::fread(digest, 1, 64, pipe);
    const int status = pclose(pipe);
    // Removed before the skip and the comparison, so neither outcome leaves the file behind.
    std::remove(path);
    // When the shell can't find the tool it exits with a non-zero status, and its message goes to
    // /dev/null. The test is then skipped, not failed.
    if (status != 0 || got != 64) GTEST_SKIP() << "sha256sum is not available";
    // The identity keeps 16 of the 32 digest bytes, hence the first 32 of the 64 digits. The
    // document is passed here, not `text`, so this also proves that the identity is taken over
    // exactly what write_custom_map gives.
    EXPECT_EQ(custom_map_id_hex(custom_map_id(doc)), std::string(digest, 32));
}

TEST(CustomMapId, ParsesItsHexadecimalForm) {
    const MapId id = custom_map_id(small_arena());
    const std::string hex = custom_map_id_hex(id);
    EXPECT_EQ(parse_custom_map_id(hex), id);
    std::string upper = hex;
    // Only the letters a to f change, since toupper leaves decimal digits alone.
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    EXPECT_EQ(parse_custom_map_id(upper), id);
    // Both letter cases may be mixed in one text. Each pair of digits gives one byte, in reading
    // order: "0a" is 10, "0B" is 11, "0F" is 15.
    EXPECT_EQ(parse_custom_map_id("000102030405060708090a0B0c0D0e0F"),
              (MapId{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}));
    // Each non-empty text is one edit away from the digest of small_arena(). The sign and the
    // space keep the length at 32, so a length check alone would let them in, and number parsers
    // of the strtoul family would read "+2" or " 2" as 2.
    const char* const refused[] = {
        "",
        "6211d1b15beba0b5fee5787cf40fa4e",    // 31 digits
        "6211d1b15beba0b5fee5787cf40fa4e90",  // 33
        "+211d1b15beba0b5fee5787cf40fa4e9",   // sign
        " 211d1b15beba0b5fee5787cf40fa4e9",   // space
        "6211d1b15beba0b5fee5787cf40fa4eg",   // not a digit
    };
    for (const char* text : refused) EXPECT_FALSE(parse_custom_map_id(text)) << text;
}

// Texts that read into the same document write one canonical text, hence one identity.
TEST(CustomMapId, TextVariantsShareOneId) {
    // A 5 x 3 map with one actor, the 'r' at column 2, row 1. The variants below must describe
    // exactly this document, so an edit here has to be repeated in them; only the CR LF one
    // follows by itself.
    const std::string base =
        "versao = 1\ntipo = \"desafio\"\ncaixotes = 40\n"
        "objetivo = { tipo = \"interruptores\", voltam = [[1, 1]] }\n"
        "tempo = 100\nalvo = 50\nsemente = 3\n"
        "layout = '''\n#####\n#1.S#\n#####\n'''\n"
        "atores = '''\n.....\n..r..\n.....\n'''\n"
        "[legenda]\nr = { tipo = \"rato\" }\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // Some rows rely on rules of the reader. `meta = 9` is dropped because this objective has no
    // such value, `a_partir_de = 0` comes out the same as leaving the key out, which means 1, and
    // the unused legend entry `q` leaves no trace in the document.
    const Case cases[] = {
        {"comments",
         "# a map\nversao = 1 # the format\ntipo = \"desafio\"\ncaixotes = 40\n"
         "objetivo = { tipo = \"interruptores\", voltam = [[1, 1]] } # switches\n"
         "tempo = 100\nalvo = 50\nsemente = 3\n"
         "layout = '''\n#####\n#1.S#\n#####\n'''\n"
         "atores = '''\n.....\n..r..\n.....\n'''\n# legend\n"
         "[legenda]\nr = { tipo = \"rato\" }\n"},
        {"key order",
         "layout = '''\n#####\n#1.S#\n#####\n'''\nsemente = 3\nalvo = 50\ntempo = 100\n"
         "atores = '''\n.....\n..r..\n.....\n'''\ncaixotes = 40\ntipo = \"desafio\"\n"
         "objetivo = { voltam = [[1, 1]], tipo = \"interruptores\" }\nversao = 1\n"
         "[legenda]\nr = { tipo = \"rato\" }\n"},
        {"spacing",
         "versao=1\ntipo   =   \"desafio\"\ncaixotes =40\n"
         "objetivo={tipo=\"interruptores\",voltam=[ [ 1,1 ] ]}\n"
         "tempo = 100\nalvo = 50\nsemente = 3\n"
         "layout = '''\n#####\n#1.S#\n#####\n'''\n"
         "atores = '''\n.....\n..r..\n.....\n'''\n"
         "[legenda]\n  r = {tipo=\"rato\"}\n"},
        {"CR LF",
         [&] {
             // Built from `base` by a lambda called on the spot: every LF gets a CR before it,
             // also inside the ''' strings, where the reader has to drop it from the rows.
             std::string t;
             for (const char c : base) {
                 if (c == '\n') t += '\r';
                 t += c;
             }
             return t;
         }()},
        {"blank layout lines",
         "versao = 1\ntipo = \"desafio\"\ncaixotes = 40\n"
         "objetivo = { tipo = \"interruptores\", voltam = [[1, 1]] }\n"
         "tempo = 100\nalvo = 50\nsemente = 3\n"
         "layout = '''\n\n#####\n   \n#1.S#\n#####\n\n'''\n"
         "atores = '''\n.....\n\n..r..\n.....\n'''\n"
         "[legenda]\nr = { tipo = \"rato\" }\n"},
        {"another legend letter, unused entries",
         "versao = 1\ntipo = \"desafio\"\ncaixotes = 40\n"
         "objetivo = { tipo = \"interruptores\", voltam = [[1, 1]] }\n"
         "tempo = 100\nalvo = 50\nsemente = 3\n"
         "layout = '''\n#####\n#1.S#\n#####\n'''\n"
         "atores = '''\n.....\n..7..\n.....\n'''\n"
         "[legenda]\n7 = { tipo = \"rato\" }\nq = { tipo = \"morcego\" }\n"},
        {"default-valued keys",
         "versao = 1\ntipo = \"desafio\"\ntema = \"galeria\"\ncaixotes = 40\n"
         "objetivo = { tipo = \"interruptores\", voltam = [[1, 1]], segundos = 0, meta = 9 }\n"
         "tempo = 100\nalvo = 50\nsemente = 3\npiso = { bombas = 1, fogo = 2, velocidade = 0, "
         "botas = false }\nsorteio = []\nitens_fixos = []\nmusica = \"\"\n"
         "layout = '''\n#####\n#1.S#\n#####\n'''\n"
         "atores = '''\n.....\n..r..\n.....\n'''\n"
         "[legenda]\nr = { tipo = \"rato\", a_partir_de = 0, so_dificil = false }\n"},
        {"inline legend, basic strings",
         "versao = 1\ntipo = \"desafio\"\ncaixotes = 40\n"
         "objetivo = { tipo = \"interruptores\", voltam = [[1, 1]] }\n"
         "tempo = 100\nalvo = 50\nsemente = 3\n"
         "layout = \"#####\\n#1.S#\\n#####\"\n"
         "atores = \".....\\n..r..\\n.....\"\n"
         "legenda = { r = { tipo = \"rato\", a_partir_de = 1 } }\n"},
    };
    const auto base_doc = read_custom_map(base);
    ASSERT_TRUE(base_doc) << base_doc.error().message;
    const MapId id = custom_map_id(*base_doc);
    for (const Case& c : cases) {
        const auto doc = read_custom_map(c.text);
        ASSERT_TRUE(doc) << c.name << ": " << doc.error().message;
        // The texts are compared as well as the identities, because a failure here shows which
        // part differs, while two digests only show that something does.
        EXPECT_EQ(write_custom_map(*doc), write_custom_map(*base_doc)) << c.name;
        EXPECT_EQ(custom_map_id(*doc), id) << c.name;
    }
    // The counter-check: without it, an identity that ignored the document would pass the whole
    // loop. One crate more, 41 for 40, must be enough to change it.
    CustomMapDoc other = *base_doc;
    other.caixotes = 41;
    EXPECT_NE(custom_map_id(other), id);
}

TEST(CustomMapFingerprint, CoversKindGridAndActorsOnly) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 5, 3);
    // In the hashed text an actor is its position, its type, the `a_partir_de` number and then the
    // `so_dificil` flag as 0 or 1. The initialiser has the last two the other way round, so
    // {"morcego", 2, 1, true, 2} becomes "2,1 morcego 2 1".
    doc.desafio->atores = {{"rato", 1, 1, false, 1}, {"morcego", 2, 1, true, 2}};
    const MapFingerprint print = map_fingerprint(doc);

    CustomMapDoc copy = doc;
    copy.caixotes = 10;
    copy.tema = 3;
    copy.desafio->tempo = 5;
    copy.desafio->objetivo = DocOuro{3};
    // The order in which actors are stored must not count, which holds because the fingerprint
    // sorts them before hashing.
    std::swap(copy.desafio->atores[0], copy.desafio->atores[1]);
    EXPECT_EQ(map_fingerprint(copy), print);

    CustomMapDoc moved = doc;
    // From (1, 1) to (3, 1), both free cells: the grid text stays the same and the actor line
    // alone makes the difference.
    moved.desafio->atores[0].x = 3;
    EXPECT_NE(map_fingerprint(moved), print);
    CustomMapDoc arena = doc;
    arena.kind = CustomMapKind::Arena;
    arena.desafio.reset();
    EXPECT_NE(map_fingerprint(arena), print);

    // The text: kind, rows, then the sorted actors.
    EXPECT_EQ(map_fingerprint(doc),
              sha256_id16("desafio\n#####\n#...#\n#####\n1,1 rato 1 0\n2,1 morcego 2 1\n"));
}

TEST(CustomMapFingerprint, OfficialListHoldsTheBuiltinArenas) {
    const std::vector<MapFingerprint>& list = official_fingerprints(*program_campaign());
    // The order is a precondition of the binary search below, and of the duplicate check too,
    // since adjacent_find only sees equal entries that are neighbours.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
    for (uint8_t i = 0; i < ARENA_COUNT; ++i) {
        // The int cast in the failure message below matters: a uint8_t would be printed as a
        // character, not a number.
        CustomMapDoc copy = custom_map_from_builtin(static_cast<ArenaIndex>(i));
        copy.caixotes = 3;  // not part of the fingerprint
        EXPECT_TRUE(std::binary_search(list.begin(), list.end(), map_fingerprint(copy))) << int(i);
    }
}

}  // namespace
}  // namespace dunavrel_core
