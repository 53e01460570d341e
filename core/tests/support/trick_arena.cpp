// The drawn arenas, and the drawn layout played as a campaign level (campaign_scene.hpp).
#include "core/tests/support/trick_arena.hpp"
#include "core/src/state/units.hpp"

#include "core/tests/support/campaign_scene.hpp"

namespace dunavrel_core::testing {

// Kinds not listed, Random among them, become floor, so a drawn arena starts without crates.
Cell bare_cell(LayoutCell c) {
    switch (c.kind) {
        case LayoutKind::Wall:
            return Cell::wall();
        case LayoutKind::Barrel:
            return Cell::barrel();
        case LayoutKind::Crystal:
            return Cell::crystal(static_cast<CrystalSlant>(c.param));
        case LayoutKind::Lever:
            return Cell::lever();
        case LayoutKind::Prop:
            return Cell::prop();
        default:
            return Cell::floor();
    }
}

// Keeps the arena's own walls and fixtures, but turns each crate and loose item into floor,
// leaving the match clear of them.
GameState cleared_arena(ArenaIndex arena, Mode mode, uint8_t players) {
    TestMatch m;
    m.arena = arena;
    m.mode = mode;
    m.players = players;
    GameState g = make_match(m);
    finish_countdown(g);
    g.events.clear();
    for (Cell& c : g.cells) {
        if (c.kind() == CELL_CRATE || c.kind() == CELL_ITEM) c = Cell::floor();
    }
    return g;
}

// Starts a normal match, gets it past the countdown, then replaces its map, grid and trick state
// with the drawing's. `map_` is filled first because the id, size, cells and spawns are all read
// from it.
DrawnArena::DrawnArena(std::string_view text, ArenaIndex trick, Mode mode) {
    map_.id.bytes[0] = 0x7e;
    map_.id.bytes[1] = static_cast<uint8_t>(trick);
    map_.layout = test_layout(text);
    TestMatch m;
    m.mode = mode;
    game = make_match(m);
    finish_countdown(game);
    game.events.clear();
    game.map_choice.tag = MapChoiceTag::Custom;
    game.map_choice.custom = map_.id;
    game.custom_map = borrowed_custom_map(map_);
    game.arena = trick;
    game.width = map_.layout.width;
    game.height = map_.layout.height;
    game.cells.clear();
    for (const LayoutCell& c : map_.layout.cells) game.cells.push_back(bare_cell(c));
    game.flames.assign(game.cells.size(), Flame{});
    game.dynamite.clear();
    for (size_t i = 0; i < game.players.size(); ++i) {
        // Player i stands on spawn i, so the drawing needs at least as many spawns as the match
        // has players.
        game.players[i].x = cell_centre(map_.layout.spawns[i].x);
        game.players[i].y = cell_centre(map_.layout.spawns[i].y);
    }
    // Comes last because it is handed the game, which by now has the drawn grid, players and arena
    // in place.
    game.map = new_trick_state(game, trick);
}

void put_player(GameState& g, size_t slot, int32_t x, int32_t y) {
    g.players[slot].x = cell_centre(x);
    g.players[slot].y = cell_centre(y);
}

// Builds a 15 x 13 drawing with spawns 1 to 4 in the corners and open floor between. `row6`
// replaces the middle row and should be 15 characters with its border and no newline, since the
// newline is added here.
std::string layout_with_row(std::string_view row6) {
    std::string text = "###############\n#1___________3#\n";
    for (int r = 2; r < 11; ++r) text += r == 6 ? std::string(row6) + "\n" : "#_____________#\n";
    text += "#4___________2#\n###############\n";
    return text;
}

// The same text is parsed for both the arena and the level, so their layouts match. The level is
// added before `installed` is built from the campaign.
CampaignScene::CampaignScene(std::string_view text, ArenaIndex trick) : arena(text, trick) {
    CampaignLevel level;
    level.layout = test_layout(text);
    campaign.levels.push_back(level);
    installed.emplace(campaign);
}

// Sets only the kind; the rest of the definition keeps its defaults. A second call replaces the
// first boss.
void CampaignScene::give_level_a_boss(BossKind kind) {
    BossDef def;
    def.kind = kind;
    campaign.levels[0].boss = def;
}

void CampaignScene::play_level(LevelState level) {
    // The campaign built here has a single level, so the state must point at index 0, whatever the
    // caller put there.
    level.level_index = 0;
    level.is_custom_level = false;
    arena.game.mode_state = std::move(level);
    // Attached after the mode state is in place, so the game handed over is already in the
    // campaign level.
    installed->attach(arena.game);
}

}  // namespace dunavrel_core::testing
