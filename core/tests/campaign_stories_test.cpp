// Campaign stories: parsing triggers, the story of an event and of a cleared node, frames for
// the group's Samples and the Sample counts in texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/stories.hpp"
#include "core/tests/support/campaign_levels.hpp"

namespace dunavrel_core {
namespace {

using testing::map_node;

// Only these three fields are set; the rest of the Story keeps its defaults, so a test that needs
// frames adds them itself.
Story story(std::string id, std::string quando, bool sempre = false) {
    Story s;
    s.id = std::move(id);
    s.quando = std::move(quando);
    s.sempre = sempre;
    return s;
}

// A row with nullopt must be refused with an error. The kind is matched whole and
// case-sensitively, and its argument is all that follows the first colon, so "vencer:a:b" names
// node "a:b". A depth number may carry one plus and leading zeros, and 255 is the highest: 256 is
// refused, not wrapped.
TEST(StoryTriggers, ParseTable) {
    const struct {
        const char* quando;
        std::optional<StoryTrigger> trigger;
    } cases[] = {
        {"novo-jogo", NovoJogo{}},
        {"vencer:1-1", Vencer{"1-1"}},
        {"vencer:a:b", Vencer{"a:b"}},
        {"entrar:2a", Entrar{"2a"}},
        {"vencer-profundidade:2", VencerProfundidade{2}},
        {"vencer-profundidade:+2", VencerProfundidade{2}},
        {"vencer-profundidade:002", VencerProfundidade{2}},
        {"vencer-profundidade:255", VencerProfundidade{255}},
        {"novo-jogo:x", std::nullopt},
        {"Novo-jogo", std::nullopt},
        {"", std::nullopt},
        {"vencer:", std::nullopt},
        {"entrar:", std::nullopt},
        {"sair:1-1", std::nullopt},
        {"vencer-profundidade:", std::nullopt},
        {"vencer-profundidade:256", std::nullopt},
        {"vencer-profundidade:-2", std::nullopt},
        {"vencer-profundidade:+", std::nullopt},
        {"vencer-profundidade:2a", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_story_trigger(story("s1", c.quando));
        if (c.trigger) {
            // ASSERT leaves the test here, because the next line dereferences the result.
            ASSERT_TRUE(parsed.has_value()) << c.quando;
            EXPECT_EQ(*parsed, *c.trigger) << c.quando;
        } else {
            ASSERT_FALSE(parsed.has_value()) << c.quando;
            // The message quotes the story's id and the trigger text unchanged, so the id "s1"
            // given to each row has to match the one expected here.
            EXPECT_EQ(parsed.error(),
                      std::string("história s1: `quando` ") + c.quando +
                          " não é novo-jogo, vencer:<nó>, vencer-profundidade:<N> nem "
                          "entrar:<profundidade>");
        }
    }
}

// Depths 2a and 2b are two branches with the same number, so "vencer-profundidade:2" answers to
// bosses of both.
MineMap story_map() {
    MineMap map;
    for (const char* id : {"1", "2a", "2b"}) {
        Depth d;
        d.id = id;
        map.profundidade.push_back(d);
    }
    map.no = {map_node("1-1", "1", false), map_node("estopim", "2a", true),
              map_node("drusa", "2b", true), map_node("falso-coracao", "2b", true)};
    // The order matters. The first story has a trigger the parser refuses, so lookups must pass
    // over it; "prologo" has to precede "prologo-2"; and a check below expects "boca" at index 5.
    map.historia = {story("quebrada", "vencer:"),
                    story("prologo", "novo-jogo"),
                    story("fundo", "vencer-profundidade:2"),
                    story("final-ouro", "vencer:falso-coracao", true),
                    story("prologo-2", "novo-jogo"),
                    story("boca", "entrar:1")};
    return map;
}

// One run is carried through the test, so the expected stories depend on the marks made by the
// steps before them.
TEST(Stories, ChoosingAndRecording) {
    const MineMap map = story_map();
    CampaignRun run;
    const Story* first = first_unseen_story(run, map, NovoJogo{});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, "prologo");
    // The count takes no run: it covers both prologues whether or not they were seen.
    EXPECT_EQ(stories_for_trigger(map, NovoJogo{}).size(), 2u);
    mark_story_seen(run, "prologo");
    // Marking twice must leave one entry, since `story_seen` is a set.
    mark_story_seen(run, "prologo");
    EXPECT_EQ(run.story_seen, std::set<std::string>{"prologo"});
    EXPECT_EQ(first_unseen_story(run, map, NovoJogo{})->id, "prologo-2");
    mark_story_seen(run, "prologo-2");
    EXPECT_EQ(first_unseen_story(run, map, NovoJogo{}), nullptr);
    EXPECT_EQ(first_unseen_story(run, map, Entrar{"1"})->id, "boca");

    // The node's own story outranks its depth's. This node lies in depth 2b, and "fundo" is still
    // unseen and stands earlier in the list, yet "final-ouro" is chosen, even after it has been
    // marked.
    for (int i = 0; i < 3; ++i) {
        const Story* gold = story_after_node(run, map, "falso-coracao");
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->id, "final-ouro") << "`sempre` plays every time";
        mark_story_seen(run, gold->id);
    }

    // Beating either branch's boss of depth number 2 plays its story once.
    const Story* depth = story_after_node(run, map, "estopim");
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->id, "fundo");
    mark_story_seen(run, depth->id);
    EXPECT_EQ(story_after_node(run, map, "estopim"), nullptr);
    // The seen mark belongs to the story, not the branch: "estopim" in 2a used it up for "drusa"
    // in 2b.
    EXPECT_EQ(story_after_node(run, map, "drusa"), nullptr);

    // A fresh run has seen nothing, so a null result here cannot come from earlier marks.
    EXPECT_EQ(story_after_node(CampaignRun{}, map, "1-1"), nullptr) << "not a boss node";
    EXPECT_EQ(story_after_node(CampaignRun{}, map, "nenhum"), nullptr);
    // Comparing addresses shows that the lookup returns the map's own element and not a copy; the
    // pointer is good only while `historia` stays in place.
    EXPECT_EQ(story_by_id(map, "boca"), &map.historia[5]);
    EXPECT_EQ(story_by_id(map, "nenhuma"), nullptr);
}

TEST(Stories, FramesAndPlaceholders) {
    Story ending = story("final", "vencer:x");
    for (const char* se : {"", "faltam", "completo", "outro", "faltam"}) {
        Frame f;
        // A frame gets a condition only when the text is not empty; otherwise `se` stays unset and
        // the frame is shown in both endings.
        if (*se) f.se = se;
        ending.quadro.push_back(f);
    }
    // With 12 of 30, only the "completo" frame at index 2 drops out. With 30 of 30, the "faltam"
    // frames at 1 and 4 do. The unknown condition "outro" at 3 hides nothing.
    EXPECT_EQ(ending_story_frames(ending, 12, 30), (std::vector<size_t>{0, 1, 3, 4}));
    EXPECT_EQ(ending_story_frames(ending, 30, 30), (std::vector<size_t>{0, 2, 3}));
    EXPECT_EQ(ending_story_frames(ending, 0, 0), (std::vector<size_t>{0, 2, 3}))
        << "nothing required: always complete";

    const std::string text = "Juntamos {tem} de {pede} Amostras. Faltam {faltam}";
    EXPECT_EQ(fill_sample_placeholders(text, 12, 30), "Juntamos 12 de 30 Amostras. Faltam 18");
    // With more Samples than required, the missing count stops at 0: 30 - 31 must neither go
    // negative nor wrap.
    EXPECT_EQ(fill_sample_placeholders(text, 31, 30), "Juntamos 31 de 30 Amostras. Faltam 0");
    // Each occurrence is replaced, while an unknown name and an unclosed brace are copied as they
    // stand.
    EXPECT_EQ(fill_sample_placeholders("{tem}{tem} {x} {", 7, 9), "77 {x} {");
    EXPECT_EQ(fill_sample_placeholders("sem nada", 1, 2), "sem nada");
}

}  // namespace
}  // namespace dunavrel_core
