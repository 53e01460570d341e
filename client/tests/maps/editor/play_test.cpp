// Compiling a document for play: the modes an arena, a challenge and a battle-royale map give,
// and the problems that block a run and the ones that do not.
#include <gtest/gtest.h>

#include "client/src/maps/editor/editor.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"
#include "core/src/maps/custom/new.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
using core::Mode;

// Builds small arena, challenge and battle-royale documents and hands each to
// compile_map_for_play, which returns either the list of modes or a CompileFailure. The helpers
// start from a template and overwrite single cells, with a cell at x + 15 * y in the row-major
// grid. near_spawns builds on own_arena, so it keeps the two walls at (7, 1) and (7, 11) and
// differs only near the spawns. One table then pairs the documents with their expected results, so
// a new rule needs just a new row.
core::CustomMapDoc own_arena() {
    core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    doc.cells[static_cast<size_t>(7 + 15 * 1)] = U'#';
    doc.cells[static_cast<size_t>(7 + 15 * 11)] = U'#';
    return doc;
}

// Spawn 2 four cells from spawn 1, its way out kept free: advice, no error.
core::CustomMapDoc near_spawns() {
    core::CustomMapDoc doc = own_arena();
    // This cell is emptied before the 2 is written at (5, 1). The loop below frees the left, right
    // and lower neighbours of that cell, (4, 1), (6, 1) and (5, 2), so nearness is what is left to
    // warn about.
    doc.cells[static_cast<size_t>(13 + 15 * 11)] = U'_';
    for (const auto& [x, y] : {std::pair{4, 1}, {6, 1}, {5, 2}})
        doc.cells[static_cast<size_t>(x + 15 * y)] = U'_';
    doc.cells[static_cast<size_t>(5 + 15 * 1)] = U'2';
    return doc;
}

// An escape with its exit two cells from start 1.
core::CustomMapDoc escape_challenge() {
    core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Desafio, 15, 13);
    // Cell (3, 1), two columns right of start 1 at (1, 1).
    doc.cells[3 + 15] = U'X';
    doc.caixotes = 0;
    doc.desafio->tempo = 60;
    doc.desafio->alvo = 30;
    doc.desafio->objetivo = core::DocFuga{30, 30, 1};
    return doc;
}

const std::vector<Mode> ARENA_MODES = {Mode::Classic, Mode::Deathmatch, Mode::Paint,
                                       Mode::GoldRush};

TEST(CompileMapForPlay, GivesTheModesOrTheReasonItCannotPlay) {
    core::CustomMapDoc no_spawns = core::new_blank_custom_map(core::CustomMapKind::Arena, 15, 13);
    core::CustomMapDoc unbuilt = own_arena();
    unbuilt.cells[static_cast<size_t>(3 + 15 * 3)] = U'\u00e9';  // no tile has that character
    // Proves that the document really carries one warning. Without this, its row in the table
    // could pass on a map with nothing to report and would not show that a warning leaves the map
    // playable.
    ASSERT_EQ(new_editor_document(1, "Mina", "", near_spawns()).warning_count, 1u);
    const auto br = core::new_battle_royale_custom_map(31, 7);
    ASSERT_TRUE(br.has_value()) << br.error();
    const struct {
        const char* name;
        core::CustomMapDoc doc;
        std::expected<std::vector<Mode>, CompileFailure> expected;
    } cases[] = {
        {"an arena of its own", own_arena(), ARENA_MODES},
        {"a copy of a built-in arena", core::custom_map_from_builtin(core::ArenaIndex::Galeria),
         ARENA_MODES},
        {"spawns 1 and 2 too near, only advice", near_spawns(), ARENA_MODES},
        {"an arena wider than arenas are",
         core::new_custom_map_template(core::CustomMapKind::Arena, 21, 13),
         std::unexpected(CompileFailure::Problems)},
        {"a challenge", escape_challenge(), std::vector{Mode::Campaign}},
        {"no spawns", no_spawns, std::unexpected(CompileFailure::Problems)},
        {"a character of no tile", unbuilt, std::unexpected(CompileFailure::Problems)},
        {"a battle royale", *br, std::vector{Mode::BattleRoyale}},
    };
    for (const auto& c : cases) {
        const auto got = compile_map_for_play(c.doc);
        // Stops the test when success and failure are mixed up, because the branches below read
        // the modes or the error of both sides, and each exists on one side only.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name;
        if (got)
            EXPECT_EQ(got->modes, *c.expected) << c.name;
        else
            EXPECT_EQ(got.error(), c.expected.error()) << c.name;
    }
}

}  // namespace
}  // namespace dunavrel_client::editor
