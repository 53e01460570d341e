// Level and boss texts for tests and benchmarks.
#include "core/tests/support/level_fixture.hpp"

namespace dunavrel_core::testing {

// Supplies the small enemy table and the TOML level texts that tests and benchmarks build from.
// The texts are assembled in layers: a layout goes into level_text, which adds the required keys,
// and wide_level_text passes its own keys and the wide layout through the same function. Each call
// returns a fresh value, so a caller may edit its copy freely.
EnemyTable fixture_enemies() {
    EnemyTable t(2);
    t[0].id = "rato";
    t[0].vida = 1;
    t[1].id = "toupeira";
    t[1].vida = 1;
    return t;
}

// Every row ends in a newline, the last included, so a row takes 16 characters and cell (7, 5) is
// at 5 * 16 + 7 = 87. edited_layout relies on this even spacing.
std::string fixture_layout_15() {
    return "###############\n"
           "#1.....#.....2#\n"
           "#.#.#.#.#.#.#.#\n"
           "#.....b.......#\n"
           "#.#.#.#.#.#.#.#\n"
           "#.............#\n"
           "#.#.#.#.#.#.#.#\n"
           "#......X......#\n"
           "#.#.#.#.#.#.#.#\n"
           "#.............#\n"
           "#.#.#.#.#.#.#.#\n"
           "#3...........4#\n"
           "###############\n";
}

std::string fixture_layout_21() {
    return "#####################\n"
           "#1.................2#\n"
           "#.#.#.#.#.#.#.#.#.#.#\n"
           "#.........b.........#\n"
           "#.#.#.#.#.#.#.#.#.#.#\n"
           "#...................#\n"
           "#.#.#.#.#.#.#.#.#.#.#\n"
           "#.........X.........#\n"
           "#.#.#.#.#.#.#.#.#.#.#\n"
           "#...................#\n"
           "#.#.#.#.#.#.#.#.#.#.#\n"
           "#3.................4#\n"
           "#####################\n";
}

std::string level_text(std::string_view extra, std::string_view layout) {
    std::string t =
        "# a level made for tests\n"
        "id = 'teste-1'\n"
        "nome = { pt = 'Teste', en = 'Test', es = 'Prueba' }\n"
        "objetivo = { tipo = 'cacada' }\n"
        "tempo = 120\n"
        "alvo = 60\n"
        "semente = 11\n"
        "caixotes = 40\n";
    t += extra;
    // Gives `extra` a closing newline only if it lacks one, so that the layout key starts on its
    // own line.
    if (!extra.empty() && !extra.ends_with('\n')) t += '\n';
    t += "layout = '''\n";
    t += layout;
    // The closing quotes add no newline before them, so the layout's own last newline is what ends
    // its final row.
    t += "'''\n";
    return t;
}

std::string level_text(std::string_view extra) {
    return level_text(extra, fixture_layout_15());
}

std::string wide_level_text() {
    std::string extra =
        "base = 'paiol'\n"
        "truques = ['paiol']\n"
        "musica = 'paiol'\n"
        "amostra = [5, 5]\n"
        "itens_fixos = [{ item = 'vida', em = [9, 9] }, { item = 'chute', em = [11, 9] }]\n"
        "sorteio = [['bomba', 2], ['fogo', 2], ['velocidade', 1]]\n"
        "piso = { bombas = 2, fogo = 3 }\n"
        "atores = '''\n"
        ".....................\n"
        "..........r..........\n"
        ".....................\n"
        "...t.............t...\n"
        ".....................\n"
        ".........r.r.........\n"
        ".....................\n"
        ".....................\n"
        ".....................\n"
        "...t.............t...\n"
        ".....................\n"
        ".....................\n"
        ".....................\n"
        "'''\n"
        "[legenda]\n"
        "r = { tipo = 'rato' }\n"
        "t = { tipo = 'toupeira', a_partir_de = 2 }\n";
    // The tables must come last: the layout goes before them.
    const size_t legend = extra.find("[legenda]");
    // A TOML key belongs to the table header above it, so a layout written after [legenda] would
    // become part of that table. The keys before the header therefore go through level_text, and
    // the header with its r and t entries is added after the layout.
    std::string text = level_text(extra.substr(0, legend), fixture_layout_21());
    text += extra.substr(legend);
    return text;
}

}  // namespace dunavrel_core::testing
