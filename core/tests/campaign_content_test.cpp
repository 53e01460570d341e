// The built-in campaign content: every level of campanha/fases builds, passes both checker
// stages, fits the threat range of its map node and is won by its victory tape; the map loads
// and names only what exists; a walk over the map reaches every node.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/catalog_source.hpp"
#include "core/src/campaign/check/check_catalog_level.hpp"
#include "core/src/campaign/check/level_issue.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/campaign/stories.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/maps/custom/validate.hpp"
#include "core/src/match/tape_replay.hpp"
#include "core/src/state/utf8.hpp"
#include "core/tests/support/campaign_content.hpp"

namespace dunavrel_core {
namespace {

using testing::all_content_level_ids;
using testing::content_level_ids;

// Compares the built-in campaign with fixed expectations at three scales: each level alone, the
// totals of the whole content, and a run played over the map. The tests read the same
// campaign_catalog and take the map through built_in_map, which on a failed load records a failure
// and returns an empty static map, so that callers still get a valid reference. The parameterized
// LevelContent test builds a level, checks it and replays its tape, while tally and the loops
// count properties across levels. The walk tests need no match: they mark nodes as cleared in a
// CampaignRun and ask which nodes open or which story comes next.
const MineMap& built_in_map() {
    const CampaignCatalog& catalog = campaign_catalog();
    if (!catalog.map) {
        static const MineMap none;
        ADD_FAILURE() << catalog.map.error();
        return none;
    }
    return *catalog.map;
}

// Returns a pointer into the built-in map, or null for a level that no node names. A node without
// `fase` never matches, because an empty optional is not equal to any id.
const Node* node_of_level(std::string_view id) {
    const MineMap& map = built_in_map();
    const auto it = std::ranges::find_if(map.no, [&](const Node& n) { return n.fase == id; });
    return it == map.no.end() ? nullptr : &*it;
}

// What a solo Normal player meets: the actors placed for one player on Normal, a nest per
// Nest cell and every wave enemy.
uint32_t solo_threat(const CampaignLevel& level) {
    const std::span<const EnemyDef> enemies = program_campaign()->enemies();
    // A kind beyond the enemy table counts as 0 instead of reading past its end.
    const auto threat_of = [&](size_t kind) -> uint32_t {
        return kind < enemies.size() ? enemies[kind].ameaca : 0;
    };
    uint32_t sum = 0;
    for (const Actor& a : level.atores) {
        if (a.min_players <= 1 && a.hard_only == 0) sum += threat_of(a.kind);
    }
    // Nests are cells of the layout, not actors, so the loop above does not see them. Their threat
    // is looked up by name and multiplied by the number of Nest cells; with no enemy called
    // `ninho` they add nothing.
    const auto nest = std::ranges::find(enemies, std::string_view("ninho"), &EnemyDef::name);
    if (nest != enemies.end()) {
        sum += nest->ameaca *
               static_cast<uint32_t>(cells_of_kind(level.layout, LayoutKind::Nest).size());
    }
    if (const auto* survive = std::get_if<ObjSobreviver>(&level.objective)) {
        for (const WaveDef& wave : survive->ondas) {
            // Each pack counts in full: 4 enemies of threat 3 add 12.
            for (const WaveEnemies& pack : wave.inimigos) sum += threat_of(pack.kind) * pack.count;
        }
    }
    return sum;
}

// One blank language is enough to make the whole name blank, and a text made of white space alone
// counts as blank.
bool blank(const Names& names) {
    return trim_unicode_space(names.pt).empty() || trim_unicode_space(names.en).empty() ||
           trim_unicode_space(names.es).empty();
}

class LevelContent : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelContent, BuildsChecksCleanFitsItsNodeAndItsTapeWins) {
    const std::string& id = GetParam();
    const auto built = campaign_level(campaign_catalog(), id);
    // Must stop the test here, because the next line dereferences the result twice: once for the
    // value it holds and once for the pointer to the level. GoogleTest evaluates the streamed text
    // only on failure, so error() is not read after a success.
    ASSERT_TRUE(built.has_value()) << built.error();
    const CampaignLevel& level = **built;

    const auto issues = check_catalog_level(program_campaign(), id);
    ASSERT_TRUE(issues.has_value()) << issues.error();
    // Turns each issue into a failure of its own, so one run lists everything wrong with the
    // level.
    for (const LevelIssue& issue : *issues) ADD_FAILURE() << issue.code << ": " << issue.message;

    EXPECT_TRUE(known_music_track(level.musica)) << level.musica;
    // Levels that no map node names skip this block: they have no range to fit and need no Sample.
    // For the others both ends of the range are allowed values.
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
    // Ties the tape to the level it was made for: when a level's text_hash changes, this fails
    // until the tape carries the new value, even if the replay would still win.
    EXPECT_EQ(tape->conteudo, level.text_hash);
    ReplayWatch watch;
    // The step limit keeps a tape that never finishes from running on; ceiling_reached below tells
    // that case from an ordinary loss.
    const TapeReport report = run_tape(program_campaign(), *tape, TAPE_REPLAY_MAX_STEPS, watch);
    EXPECT_EQ(report.outcome, LevelOutcome::Won);
    EXPECT_FALSE(report.ceiling_reached);
    EXPECT_FALSE(report.content_changed);
}

INSTANTIATE_TEST_SUITE_P(Fases, LevelContent, ::testing::ValuesIn(all_content_level_ids()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so `2a-1` becomes `2a_1`. The names must stay
                             // unique, so two ids may not differ only in `-` against `_`.
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// How many of `ids` each value of `key` has, by the value's name.
template <typename Key>
std::map<std::string, size_t> tally(const std::vector<std::string>& ids, Key key) {
    std::map<std::string, size_t> out;
    for (const std::string& id : ids) {
        const auto built = campaign_level(campaign_catalog(), id);
        if (!built) {
            ADD_FAILURE() << id << ": " << built.error();
            // A level that does not build is left out of the count, so the totals compared by the
            // caller will be short as well.
            continue;
        }
        // A value that no level has gets no entry at all, not a zero. That is why the expected
        // maps leave such names out, as with `chefe` in both objective tallies.
        ++out[key(**built)];
    }
    return out;
}

// Indexed by the position of the alternative held in the level's objective variant, so the order
// here must follow the variant's. An alternative inserted in the middle would shift the names
// after it without a compile error.
constexpr std::array<std::string_view, 9> OBJECTIVE_NAMES = {
    "cacada",     "chaves",    "interruptores", "chefe", "resgate",
    "sobreviver", "demolicao", "ouro",          "fuga"};

std::string objective_name(const CampaignLevel& level) {
    return std::string(OBJECTIVE_NAMES[level.objective.index()]);
}

// Whether the level's own file writes `key` at the start of a line.
bool file_sets(std::string_view id, std::string_view key) {
    const auto entry = std::ranges::find_if(campaign_catalog().levels,
                                            [&](const LevelEntry& e) { return e.id() == id; });
    // An unknown id gives the same false as a key that is not set, so callers should pass ids
    // taken from the catalogue.
    if (entry == campaign_catalog().levels.end()) return false;
    const std::string_view text = entry->text();
    for (size_t at = 0; at < text.size();) {
        // When the last line has no line break, find returns npos and min cuts it to the end of
        // the text. The loop then ends, since `at` becomes size + 1.
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        // Needs the key at the very start of the line, then one space and `=`. A longer key that
        // merely begins with `key` does not match, and neither does an indented line.
        if (line.starts_with(key) && line.substr(key.size()).starts_with(" =")) return true;
        at = end + 1;
    }
    return false;
}

TEST(CampaignContent, TotalsOfTheWholeMine) {
    // The totals depend on one another: 96 level nodes and 11 boss nodes make the 107 nodes of the
    // map, and the 154 levels are those 96, the 47 of the other list and 11 more. Adding or
    // removing a level therefore changes several numbers here, including the tallies below, which
    // each sum to 96 or 143.
    EXPECT_EQ(builtin_campaign_source().size(), 157u);
    EXPECT_EQ(campaign_catalog().levels.size(), 154u);
    EXPECT_EQ(content_level_ids(true).size(), 47u);
    const std::vector<std::string> campaign = content_level_ids(false);
    EXPECT_EQ(campaign.size(), 96u);

    const MineMap& map = built_in_map();
    EXPECT_EQ(map.profundidade.size(), 10u);
    EXPECT_EQ(map.no.size(), 107u);
    EXPECT_EQ(std::ranges::count_if(map.no, [](const Node& n) { return n.fase.has_value(); }), 96);
    EXPECT_EQ(std::ranges::count_if(map.no, [](const Node& n) { return n.chefe.has_value(); }), 11);
    EXPECT_EQ(std::ranges::count_if(map.no, &Node::ensina), 38);
    EXPECT_EQ(map.historia.size(), 15u);
    size_t frames = 0;
    for (const Story& story : map.historia) frames += story.quadro.size();
    EXPECT_EQ(frames, 54u);
    EXPECT_EQ(samples_required(map), 30);

    using Counts = std::map<std::string, size_t>;
    EXPECT_EQ(tally(campaign, objective_name), (Counts{{"cacada", 52},
                                                       {"chaves", 7},
                                                       {"demolicao", 7},
                                                       {"fuga", 11},
                                                       {"interruptores", 5},
                                                       {"resgate", 5},
                                                       {"sobreviver", 9}}));
    const std::vector<std::string> all = all_content_level_ids();
    EXPECT_EQ(tally(all, objective_name), (Counts{{"cacada", 94},
                                                  {"chaves", 7},
                                                  {"demolicao", 8},
                                                  {"fuga", 12},
                                                  {"interruptores", 5},
                                                  {"ouro", 1},
                                                  {"resgate", 6},
                                                  {"sobreviver", 10}}));

    const auto yes_no = [](bool b) { return std::string(b ? "sim" : "não"); };
    // 255 in base_arena is counted as having no base arena.
    EXPECT_EQ(tally(all, [&](const CampaignLevel& l) { return yes_no(l.base_arena != 255); }),
              (Counts{{"sim", 126}, {"não", 17}}));
    constexpr uint8_t HEART_THEME = 8;
    EXPECT_EQ(tally(all, [&](const CampaignLevel& l) { return yes_no(l.tema == HEART_THEME); }),
              (Counts{{"sim", 17}, {"não", 126}}));
    EXPECT_EQ(tally(all, [&](const CampaignLevel& l) { return yes_no(!l.truques.empty()); }),
              (Counts{{"sim", 118}, {"não", 25}}));
    EXPECT_EQ(tally(all, [&](const CampaignLevel& l) { return yes_no(l.amostra.has_value()); }),
              (Counts{{"sim", 96}, {"não", 47}}));

    // The fixed items are the four the deep levels hand out, the second secrets walled into the
    // rock of depths 2 to 5 and the lives walled in off the first depth's ways, each on a cell
    // that gets a crate.
    const std::vector<uint8_t> fixed_kinds = {
        item_kind_by_name("vida"), item_kind_by_name("fogo_total"), item_kind_by_name("chute"),
        item_kind_by_name("detonador")};
    size_t with_fixed = 0;
    for (const std::string& id : all) {
        EXPECT_FALSE(file_sets(id, "saida_alternativa")) << id;
        const auto built = campaign_level(campaign_catalog(), id);
        ASSERT_TRUE(built.has_value()) << id;
        const CampaignLevel& level = **built;
        // Counts levels with at least one fixed item, not the items themselves.
        if (!level.itens_fixos.empty()) ++with_fixed;
        for (const FixedItem& item : level.itens_fixos) {
            // Asking for exactly one match also fails if two of the four names resolve to the same
            // kind.
            EXPECT_EQ(std::ranges::count(fixed_kinds, item.kind), 1) << id;
            const auto cell = layout_cell_at(level.layout, item.cell.x, item.cell.y);
            ASSERT_TRUE(cell.has_value()) << id;
            EXPECT_EQ(cell->kind, LayoutKind::Random) << id;
        }
    }
    EXPECT_EQ(with_fixed, 84u);
}

TEST(CampaignContent, EveryNodeBuildsAndOnlyLevelNodesHaveAThreatRange) {
    const MineMap& map = built_in_map();
    EXPECT_EQ(map.inicio, "1-1");
    for (const Node& node : map.no) {
        // A node names its level in `fase` or, for a boss, in `chefe`; both are ids in the same
        // catalogue.
        const std::string id = node.fase ? *node.fase : node.chefe.value_or("");
        const auto built = campaign_level(campaign_catalog(), id);
        EXPECT_TRUE(built.has_value()) << node.id << ": " << built.error();
        // Comparing the two flags checks both directions: a level node must have a range and a
        // boss node must not.
        EXPECT_EQ(node.ameaca.has_value(), node.fase.has_value()) << node.id;
    }
}

TEST(CampaignContent, EnemiesNameOnlyEnemies) {
    const std::span<const EnemyDef> enemies = program_campaign()->enemies();
    // With an empty table the loop below would pass without checking anything.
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
    // Runs over the whole catalogue, which also holds the 11 levels outside all_content_level_ids,
    // so their names and tracks are checked here and not in LevelContent.
    for (const LevelEntry& entry : campaign_catalog().levels) {
        const auto built = campaign_level(campaign_catalog(), entry.id());
        ASSERT_TRUE(built.has_value()) << entry.id() << ": " << built.error();
        EXPECT_FALSE(blank((*built)->nome)) << entry.id();
        const std::string& track = (*built)->musica;
        // A level may leave its track empty here; one that names a track must name a known one.
        EXPECT_TRUE(track.empty() || known_music_track(track)) << entry.id() << ": " << track;
    }
}

TEST(CampaignContent, StoriesShowOnlyTheKnownPicturesPortraitsAndVoices) {
    const std::vector<std::string_view> pictures = {
        "prologo-0", "prologo-1", "ramais-0",     "ramais-1",     "coracao-0",   "ouro-0",
        "ouro-1",    "ouro-2",    "verdadeiro-0", "verdadeiro-1", "verdadeiro-2"};
    const std::vector<std::string_view> portraits = {
        "humano", "humano-1", "goblin", "goblin-1", "anao", "anao-1", "esqueleto", "esqueleto-1"};
    const std::vector<std::string_view> voices = {"plant", "panic", "ko", "win", "emote"};
    const std::vector<std::string_view> conditions = {"faltam", "completo"};
    const auto among = [](const std::vector<std::string_view>& known, const std::string& id) {
        return std::ranges::count(known, id) == 1;
    };
    for (const Story& story : built_in_map().historia) {
        EXPECT_TRUE(parse_story_trigger(story).has_value()) << story.id;
        for (const Frame& frame : story.quadro) {
            EXPECT_TRUE(among(pictures, frame.tela)) << story.id << ": " << frame.tela;
            // The fallback is itself in the known list, so a frame without a portrait passes and
            // one with an unknown portrait fails. The voice and the condition below work the same
            // way.
            EXPECT_TRUE(among(portraits, frame.retrato.value_or("humano"))) << story.id;
            EXPECT_TRUE(among(voices, frame.voz.value_or("ko"))) << story.id;
            EXPECT_TRUE(among(conditions, frame.se.value_or("faltam"))) << story.id;
            EXPECT_FALSE(frame.chefe.has_value()) << story.id;
        }
    }
}

// Clears every node the run can open, the first in map order each time, each level with its
// Sample (so the second exits open), until nothing more opens.
TEST(CampaignWalk, EveryNodeIsReachedAndTheLastLevelWaitsForItsBranches) {
    const MineMap& map = built_in_map();
    CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Normal, false, 1);
    size_t cleared = 0;
    // Each pass clears one node and then starts again from the top of the map, because clearing it
    // may open a node that comes earlier. A pass that opens nothing leaves `opened` false and ends
    // the loop. Cleared nodes are skipped, so the loop is finite and `cleared` counts no node
    // twice.
    for (bool opened = true; opened;) {
        opened = false;
        for (const Node& node : map.no) {
            if (run.cleared.contains(node.id) ||
                !node_is_open(*program_campaign(), run, map, node.id))
                continue;
            // Checked at the moment 6-9 is found open and before it is cleared, so both bosses
            // must have fallen earlier in the walk.
            if (node.id == "6-9") {
                EXPECT_TRUE(run.cleared.contains("maria-fumaca"));
                EXPECT_TRUE(run.cleared.contains("salamandra"));
            }
            run.cleared.insert(node.id);
            // The medals are set before unlock_node_exits, so that the exits are judged with the
            // Sample already in the run. Boss nodes get none.
            if (node.fase) set_run_medals(run, node.id, Medals{true, false, true});
            unlock_node_exits(*program_campaign(), run, node.id);
            ++cleared;
            opened = true;
            break;
        }
    }
    EXPECT_EQ(cleared, map.no.size());

    // 6-9 opens once its tricks' branches (ramal and termal) have lost their bosses; the
    // other branches of those depths do not count.
    CampaignRun deep = new_campaign_run(*program_campaign(), Difficulty::Normal, false, 1);
    // Clears are inserted straight into the run, without unlock_node_exits, so node_is_open has to
    // decide from the cleared set. 6-12 alone is not enough, two bosses of other branches change
    // nothing, and one of the two needed is still too few.
    deep.cleared.insert("6-12");
    EXPECT_FALSE(node_is_open(*program_campaign(), deep, map, "6-9"));
    deep.cleared.insert("mao-do-poco");
    deep.cleared.insert("bagre");
    EXPECT_FALSE(node_is_open(*program_campaign(), deep, map, "6-9"));
    deep.cleared.insert("maria-fumaca");
    EXPECT_FALSE(node_is_open(*program_campaign(), deep, map, "6-9"));
    deep.cleared.insert("salamandra");
    EXPECT_TRUE(node_is_open(*program_campaign(), deep, map, "6-9"));
}

TEST(CampaignWalk, DepthEntries) {
    const MineMap& map = built_in_map();
    const struct {
        const char* depth;
        std::vector<std::string> entries;
    } cases[] = {{"1", {"1-1"}},   {"2a", {"2a-1"}},     {"2b", {"2b-1"}}, {"3a", {"3a-1"}},
                 {"3b", {"3b-1"}}, {"4a", {"4a-1"}},     {"4b", {"4b-1"}}, {"5a", {"5a-1"}},
                 {"5b", {"5b-1"}}, {"6", {"6-1", "6-2"}}};
    for (const auto& c : cases) {
        std::vector<std::string> got;
        // Comparing the ids as a list fixes their order too, which matters for depth 6 with its
        // two entries.
        for (const Node* n : depth_entry_nodes(map, c.depth)) got.push_back(n->id);
        EXPECT_EQ(got, c.entries) << c.depth;
    }
}

TEST(CampaignWalk, StoriesOfANewGameAndOfTheEndings) {
    const MineMap& map = built_in_map();
    CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Normal, false, 1);
    const Story* prologue = first_unseen_story(run, map, NovoJogo{});
    ASSERT_NE(prologue, nullptr);
    EXPECT_EQ(prologue->id, "prologo");
    mark_story_seen(run, prologue->id);
    EXPECT_EQ(first_unseen_story(run, map, NovoJogo{}), nullptr);

    // Both endings play every time their boss falls.
    for (const auto& [boss, ending] :
         {std::pair{"falso-coracao", "final-ouro"}, std::pair{"mae-kovarna", "final-verdadeiro"}}) {
        // The second pass asks again after the story was marked as seen and must get the same one,
        // unlike the prologue above, which is offered once.
        for (int time = 0; time < 2; ++time) {
            const Story* story = story_after_node(run, map, boss);
            ASSERT_NE(story, nullptr) << boss;
            EXPECT_EQ(story->id, ending);
            mark_story_seen(run, story->id);
        }
    }
    // The gold ending tells what is missing, or that nothing is.
    const Story* gold = story_by_id(map, "final-ouro");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->quadro.size(), 4u);
    // Frames 0 and 1 show in both cases. With 12 of 30 Samples frame 2 follows, with 30 of 30
    // frame 3 does, and the two never appear together here.
    EXPECT_EQ(ending_story_frames(*gold, 12, 30), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(ending_story_frames(*gold, 30, 30), (std::vector<size_t>{0, 1, 3}));
    // Uses frame 2, the one shown while Samples are missing; the text must give both the count and
    // the remainder, 30 - 12 = 18.
    const std::string missing = fill_sample_placeholders(gold->quadro[2].texto.pt, 12, 30);
    EXPECT_NE(missing.find("12 de 30"), std::string::npos) << missing;
    EXPECT_NE(missing.find("faltam 18"), std::string::npos) << missing;
}

}  // namespace
}  // namespace dunavrel_core
