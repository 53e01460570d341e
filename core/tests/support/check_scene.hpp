// Levels for the level checker's tests: a clean 15 x 13 hunt, layouts edited cell by cell, an
// enemy table with one enemy of each brain the checks care about, and a one-player game of a
// level played as an unregistered challenge map.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/check/level_issue.hpp"
#include "core/src/campaign/level_grid.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/issue.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/level_fixture.hpp"

namespace dunavrel_core {

// How failed expectations show the checkers' records.
inline void PrintTo(const CellXY& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}
inline void PrintTo(const LevelIssue& i, std::ostream* os) {
    *os << i.code << " [" << static_cast<int>(i.stage) << "] \"" << i.message << "\"";
    if (i.cell) *os << " at (" << i.cell->x << ", " << i.cell->y << ")";
}
inline void PrintTo(const MapIssue& i, std::ostream* os) {
    *os << i.code() << (i.warning ? " (warning)" : "") << " \"" << i.message << "\"";
    if (i.cell) *os << " at (" << i.cell->x << ", " << i.cell->y << ")";
}

}  // namespace dunavrel_core

namespace dunavrel_core::testing {

struct CellEdit {
    int32_t x = 0;
    int32_t y = 0;
    char c = '.';
};

// A layout text with some characters replaced; rows are the text's lines.
inline std::string edited_layout(std::string text, std::initializer_list<CellEdit> edits) {
    const size_t row = text.find('\n') + 1;
    for (const CellEdit& e : edits) {
        text[static_cast<size_t>(e.y) * row + static_cast<size_t>(e.x)] = e.c;
    }
    return text;
}

inline Layout edited_15(std::initializer_list<CellEdit> edits) {
    return test_layout(edited_layout(fixture_layout_15(), edits));
}

// Enemy kinds of the checker scenes.
enum CheckEnemy : uint8_t { Rato = 0, Torre, Enguia, Guarda, Gerador, Ninho, Sumidor };

inline std::vector<EnemyDef> check_enemies() {
    std::vector<EnemyDef> t(7);
    const auto def = [&](CheckEnemy k, const char* name, EnemyBrain brain, int32_t speed,
                         std::vector<std::string> gera = {}) {
        t[k].name = name;
        t[k].cerebro = brain;
        t[k].speed = speed;
        t[k].vida = 1;
        t[k].gera = std::move(gera);
    };
    def(Rato, "rato", EnemyBrain::Vagueia, 20);
    def(Torre, "torre", EnemyBrain::Torre, 0);
    def(Enguia, "enguia", EnemyBrain::Nada, 20);
    def(Guarda, "guarda", EnemyBrain::AndaNoTrilho, 20);
    def(Gerador, "gerador", EnemyBrain::Gera, 0, {"rato"});
    def(Ninho, "ninho", EnemyBrain::Gera, 0, {"rato"});
    def(Sumidor, "sumidor", EnemyBrain::Vagueia, 20);
    return t;
}

// The match reads this enemy table; level grids are the level's own (its crates, from its
// seed).
class CheckCampaign final : public CampaignSource {
  public:
    std::vector<EnemyDef> table = check_enemies();
    bool load_ok = true;
    bool loaded() const override { return load_ok; }
    size_t level_count() const override { return 0; }
    const CampaignLevel* level(uint16_t) const override { return nullptr; }
    std::span<const EnemyDef> enemies() const override { return table; }
    std::vector<Cell> level_grid(const CampaignLevel& level, uint8_t players) const override {
        return instantiate_level_grid(level, players);
    }
    BossStandIns bosses;
    const BossBehaviour* boss_behaviour(BossKind kind) const override {
        return bosses.behaviour(*this, kind);
    }
    TrainMover boss_train_mover(BossKind kind) const override { return bosses.mover(*this, kind); }
};

// A clean hunt on the 15 x 13 fixture layout: named, 120 s, target 60 s, no crates, one rat
// far from every start.
inline CampaignLevel clean_level(Layout layout = test_layout(fixture_layout_15())) {
    CampaignLevel level;
    level.id = "teste";
    level.nome = {"Teste", "Test", "Prueba"};
    level.layout = std::move(layout);
    level.tempo = 120;
    level.alvo = 60;
    level.objective = ObjCacada{};
    level.atores = {Actor{{7, 5}, Rato, 1, 0}};
    level.semente = 5;
    return level;
}

// A level played as a challenge map, started for one player; the game carries the map.
class PlayScene {
  public:
    explicit PlayScene(CampaignLevel level, const CampaignSource& source) : installed_(source) {
        map_.id.bytes[0] = 0xC7;
        map_.id.bytes[15] = 0x46;
        map_.kind = CustomMapKind::Desafio;
        map_.layout = level.layout;
        map_.level = std::move(level);
        game = start_custom_campaign_level(
            installed_.handle(), new_campaign_run(source, Difficulty::Normal, false, 1), map_.id,
            borrowed_custom_map(map_), 1, 0, map_.level->semente);
    }
    // The game borrows the scene's map: the scene stays where it was made.
    PlayScene(const PlayScene&) = delete;
    PlayScene& operator=(const PlayScene&) = delete;
    [[nodiscard]] const CampaignLevel& level() const { return *map_.level; }
    [[nodiscard]] const CampaignSource& source() const { return *installed_.handle(); }
    void set(int32_t x, int32_t y, Cell c) { game->cells[cell_index(x, y, game->width)] = c; }

    std::optional<GameState> game;

  private:
    InstalledCampaign installed_;
    CustomMap map_;
};

// The issues of one code.
inline std::vector<LevelIssue> with_code(const std::vector<LevelIssue>& issues,
                                         std::string_view code) {
    std::vector<LevelIssue> out;
    for (const LevelIssue& i : issues) {
        if (i.code == code) out.push_back(i);
    }
    return out;
}

}  // namespace dunavrel_core::testing
