// The built-in campaign content: every level of campanha/fases builds, passes both checker
// stages, fits the threat range of its map node and is won by its victory tape; the map loads
// and names only what exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/check/check_catalog_level.hpp"
#include "core/src/campaign/check/level_issue.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/campaign/tape_replay.hpp"
#include "core/src/maps/custom/validate.hpp"
#include "core/src/utf8.hpp"
#include "core/tests/support/campaign_content.hpp"

namespace dunavrel_core {
namespace {

using testing::all_content_level_ids;
using testing::content_level_ids;

const MineMap& built_in_map() {
    const CampaignCatalog& catalog = campaign_catalog();
    if (!catalog.map) {
        static const MineMap none;
        ADD_FAILURE() << catalog.map.error();
        return none;
    }
    return *catalog.map;
}

const Node* node_of_level(std::string_view id) {
    const MineMap& map = built_in_map();
    const auto it = std::ranges::find_if(map.no, [&](const Node& n) { return n.fase == id; });
    return it == map.no.end() ? nullptr : &*it;
}

// What a solo Normal player meets: the actors placed for one player on Normal, a nest per
// Nest cell and every wave enemy.
uint32_t solo_threat(const CampaignLevel& level) {
    const std::span<const EnemyDef> enemies = campaign_source().enemies();
    const auto threat_of = [&](size_t kind) -> uint32_t {
        return kind < enemies.size() ? enemies[kind].ameaca : 0;
    };
    uint32_t sum = 0;
    for (const Actor& a : level.atores) {
        if (a.min_players <= 1 && a.hard_only == 0) sum += threat_of(a.kind);
    }
    const auto nest = std::ranges::find(enemies, std::string_view("ninho"), &EnemyDef::name);
    if (nest != enemies.end()) {
        sum += nest->ameaca *
               static_cast<uint32_t>(cells_of_kind(level.layout, LayoutKind::Nest).size());
    }
    if (const auto* survive = std::get_if<ObjSobreviver>(&level.objective)) {
        for (const WaveDef& wave : survive->ondas) {
            for (const WaveEnemies& pack : wave.inimigos) sum += threat_of(pack.kind) * pack.count;
        }
    }
    return sum;
}

bool blank(const Names& names) {
    return trim_unicode_space(names.pt).empty() || trim_unicode_space(names.en).empty() ||
           trim_unicode_space(names.es).empty();
}

class LevelContent : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelContent, BuildsChecksCleanFitsItsNodeAndItsTapeWins) {
    const std::string& id = GetParam();
    const auto built = campaign_level(campaign_catalog(), id);
    ASSERT_TRUE(built.has_value()) << built.error();
    const CampaignLevel& level = **built;

    const auto issues = check_catalog_level(id);
    ASSERT_TRUE(issues.has_value()) << issues.error();
    for (const LevelIssue& issue : *issues) ADD_FAILURE() << issue.code << ": " << issue.message;

    EXPECT_TRUE(known_music_track(level.musica)) << level.musica;
    if (const Node* node = node_of_level(id)) {
        ASSERT_TRUE(node->ameaca.has_value());
        const uint32_t threat = solo_threat(level);
        EXPECT_GE(threat, (*node->ameaca)[0]);
        EXPECT_LE(threat, (*node->ameaca)[1]);
        EXPECT_TRUE(level.amostra.has_value());
    }

    const auto tape = check_tape(testing::content_tape_text(id));
    ASSERT_TRUE(tape.has_value()) << tape.error();
    EXPECT_EQ(tape->fase, id);
    EXPECT_EQ(tape->pessoas, 1);
    EXPECT_EQ(tape->bots, 0);
    EXPECT_EQ(tape->dificuldade, 1);
    EXPECT_EQ(tape->vidas, 3);
    EXPECT_EQ(tape->kits, (std::array<Kit, 4>{}));
    EXPECT_EQ(tape->conteudo, level.text_hash);
    ReplayWatch watch;
    const TapeReport report = run_tape(*tape, TAPE_REPLAY_MAX_STEPS, watch);
    EXPECT_EQ(report.outcome, LevelOutcome::Won);
    EXPECT_FALSE(report.ceiling_reached);
    EXPECT_FALSE(report.content_changed);
}

INSTANTIATE_TEST_SUITE_P(Fases, LevelContent, ::testing::ValuesIn(all_content_level_ids()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST(CampaignContent, CountsOfThisPartOfTheMine) {
    EXPECT_EQ(content_level_ids(true).size(), 47u);
    EXPECT_EQ(content_level_ids(false).size(), 30u);
    EXPECT_EQ(built_in_map().profundidade.size(), 3u);
    EXPECT_EQ(built_in_map().no.size(), 33u);
}

TEST(CampaignContent, EveryNodeBuildsAndOnlyLevelNodesHaveAThreatRange) {
    const MineMap& map = built_in_map();
    EXPECT_EQ(map.inicio, "1-1");
    for (const Node& node : map.no) {
        const std::string id = node.fase ? *node.fase : node.chefe.value_or("");
        const auto built = campaign_level(campaign_catalog(), id);
        EXPECT_TRUE(built.has_value()) << node.id << ": " << built.error();
        EXPECT_EQ(node.ameaca.has_value(), node.fase.has_value()) << node.id;
    }
}

TEST(CampaignContent, EnemiesNameOnlyEnemies) {
    const std::span<const EnemyDef> enemies = campaign_source().enemies();
    ASSERT_FALSE(enemies.empty());
    const auto known = [&](const std::string& id) {
        return std::ranges::find(enemies, id, &EnemyDef::name) != enemies.end();
    };
    for (const EnemyDef& e : enemies) {
        if (e.ao_morrer) {
            EXPECT_TRUE(known(*e.ao_morrer)) << e.name << " ao_morrer";
        }
        for (const std::string& made : e.gera) EXPECT_TRUE(known(made)) << e.name << " gera";
        EXPECT_FALSE(blank(e.nome)) << e.name;
    }
}

TEST(CampaignContent, NoNameIsBlankAndEveryTrackExists) {
    const MineMap& map = built_in_map();
    for (const Depth& depth : map.profundidade) EXPECT_FALSE(blank(depth.nome)) << depth.id;
    for (const Story& story : map.historia) {
        for (const Frame& frame : story.quadro) {
            EXPECT_FALSE(blank(frame.texto)) << story.id;
            if (frame.quem) {
                EXPECT_FALSE(blank(*frame.quem)) << story.id;
            }
        }
    }
    for (const LevelEntry& entry : campaign_catalog().levels) {
        const auto built = campaign_level(campaign_catalog(), entry.id());
        ASSERT_TRUE(built.has_value()) << entry.id() << ": " << built.error();
        EXPECT_FALSE(blank((*built)->nome)) << entry.id();
        const std::string& track = (*built)->musica;
        EXPECT_TRUE(track.empty() || known_music_track(track)) << entry.id() << ": " << track;
    }
}

TEST(CampaignContent, ANewGameOpensOnThePrologue) {
    const MineMap& map = built_in_map();
    const auto prologue = std::ranges::find_if(
        map.historia, [](const Story& s) { return s.id == "prologo" && s.quando == "novo-jogo"; });
    EXPECT_NE(prologue, map.historia.end());
}

}  // namespace
}  // namespace dunavrel_core
