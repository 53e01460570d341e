/*
 * Drives the map rating through a headless world and checks what it leaves behind: whether an
 * ended match opens a question, what each answer changes, which calls go out, and how keys and the
 * overlay follow. Most tests set up a RateRig, put a match or a question in its world, call the
 * rating code directly, then read the question, the map cache and the recorded calls. Table tests
 * build a new rig for each row, so no row sees what another left. The overlay tests go through
 * app.update() instead, since there the plugin's own systems do the work.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/src/maps/rate/rate.hpp"
#include "client/tests/maps/rate/rig.hpp"

namespace dunavrel_client::rate {
namespace {

using testing::RateRig;
using Mode = dunavrel_core::Mode;

// The two contexts differ throughout: AFTER ignores answers in its first second, counts dismissals
// in the cache and has the overlay; SCREEN takes answers at once, counts nothing and gets no
// overlay.
constexpr uint8_t AFTER = CONTEXT_AFTER_PLAY, SCREEN = CONTEXT_COMMUNITY;

// ---- Whether a play asks, and what it reports.

struct DueCase {
    const char* name;
    // The cached entry's record before the match, in the order voted, dismissed, since.
    menu::MapAsk ask;
    Mode mode;
    // Sixty ticks make a second, so 600 is a ten-second match.
    uint32_t ticks;
    // The winning seat. The rig's local player sits in seat 0, so 0 is a win, 1 a loss and none a
    // draw.
    std::optional<uint8_t> winner;
    bool asked;
    uint8_t since_after;  // the entry's plays since, after the match
};

// A play that does not ask adds one to since, up to 255; one that asks leaves since alone. With
// two dismissals, since 2 is too early and becomes 3, and since 3 asks and stays 3. Three
// dismissals do not ask even at 200. Length matters by mode: battle royale needs 3600 ticks, while
// a challenge won at 1200 asks and one lost at 1200 does not.
TEST(RateAfterMatch, TheDueRuleByRecordModeAndLength) {
    const std::vector<DueCase> cases = {
        {"voted", {true, 0, 0}, Mode::Classic, 600, 0, false, 1},
        {"dismissed 0", {false, 0, 0}, Mode::Classic, 600, 0, true, 0},
        {"dismissed 2, since 2", {false, 2, 2}, Mode::Classic, 600, 0, false, 3},
        {"dismissed 2, since 3", {false, 2, 3}, Mode::Classic, 600, 0, true, 3},
        {"dismissed 3", {false, 3, 200}, Mode::Classic, 600, 0, false, 201},
        {"since stops at 255", {false, 3, 255}, Mode::Classic, 600, 0, false, 255},
        {"battle royale 3540 ticks", {}, Mode::BattleRoyale, 3540, 0, false, 1},
        {"battle royale 3600 ticks", {}, Mode::BattleRoyale, 3600, 0, true, 0},
        {"challenge lost at 20 s", {}, Mode::Campaign, 1200, 1, false, 1},
        {"challenge won at 20 s", {}, Mode::Campaign, 1200, 0, true, 0},
        {"challenge drawn at 30 s", {}, Mode::Campaign, 1800, std::nullopt, true, 0},
    };
    for (const DueCase& c : cases) {
        SCOPED_TRACE(c.name);
        RateRig rig;
        rig.cache().entries[0].ask = c.ask;
        // Reset here so that the check after the match sees what this play did, not the setup.
        rig.cache().dirty = false;
        rig.end_match(c.mode, c.ticks, c.winner);
        after_local_map_match(rig.world());
        EXPECT_EQ(rig.world().resource<Rate>().question.has_value(), c.asked);
        EXPECT_EQ(rig.cache().entries[0].ask.since, c.since_after);
        // The cache is marked for saving exactly when the count moved. At 255 it cannot move, so
        // dirty stays false although the play was not asked about.
        EXPECT_EQ(rig.cache().dirty, c.since_after != c.ask.since);
        ASSERT_EQ(rig.sent().size(), 1u) << "the play is reported either way";
        EXPECT_EQ(rig.sent()[0].first, "/api/levels/QX7K2M/play");
    }
}

// One ended match is passed through twice. The first call moves since from 2 to 3 without asking,
// and the second finds 3 and asks. The function does not remember a match it has handled, so each
// extra call counts as another play.
TEST(RateAfterMatch, TheNextPlayAfterACountedOneAsks) {
    RateRig rig;
    rig.cache().entries[0].ask = {false, 2, 2};
    rig.end_match(Mode::Classic, 600, 0);
    after_local_map_match(rig.world());
    EXPECT_FALSE(rig.question());
    after_local_map_match(rig.world());
    ASSERT_TRUE(rig.question());
    const RateQuestion& q = *rig.question();
    EXPECT_EQ(q.code, "QX7K2M");
    EXPECT_EQ(q.name, "Poço Fundo");
    EXPECT_EQ(q.kind, "arena");
    EXPECT_EQ(q.context, AFTER);
    EXPECT_EQ(q.stars, 0);
}

// Variants 0 to 2 take away the code, the matching entry and the account in turn, and each
// silences both the report and the question. Variant 3 marks the map as the player's own, which
// stops the question alone.
TEST(RateAfterMatch, NoReportAndNoQuestionWithoutACodeAnEntryOrAnAccount) {
    for (const int variant : {0, 1, 2, 3}) {
        SCOPED_TRACE(variant);
        RateRig rig;
        if (variant == 0) rig.cache().entries[0].code.clear();
        // Another map's key, still 32 hex digits long, so the lookup by the match's map id finds
        // no entry.
        if (variant == 1) rig.cache().entries[0].key = std::string(32, '0');
        if (variant == 2) rig.world().resource_mut<settings::Settings>()->account_token.reset();
        rig.end_match(Mode::Classic, 600, 0);
        if (variant == 3) rig.cache().entries[0].mine = true;
        after_local_map_match(rig.world());
        EXPECT_FALSE(rig.question());
        EXPECT_EQ(rig.sent().size(), variant == 3 ? 1u : 0u) << "an own map is still reported";
        // A skipped question is not counted as a play here: raising since would have set dirty.
        EXPECT_FALSE(rig.cache().dirty);
    }
}

// The rig's language is English, yet the words are Portuguese: they belong to the report's format
// and do not follow the player's language.
TEST(RateAfterMatch, TheOutcomeWordsOfLocalAndOnlineMatches) {
    struct Case {
        std::optional<uint8_t> winner;
        // The player's seat in an online match, none for a local one. The outcome compares the
        // winner with this seat, so winner 2 is a win from seat 2 and a loss in a local match.
        std::optional<uint8_t> online_seat;
        const char* word;
    };
    const std::vector<Case> cases = {
        {0, std::nullopt, "vitoria"},
        {2, std::nullopt, "derrota"},
        {std::nullopt, std::nullopt, "empate"},
        {2, 2, "vitoria"},
        {0, 2, "derrota"},
        {std::nullopt, 2, "empate"},
    };
    for (const Case& c : cases) {
        RateRig rig;
        // 630 ticks are 10.5 seconds and the report says 10, so the fraction is dropped. A round
        // 600 would not show this.
        rig.end_match(Mode::Classic, 630, c.winner);
        // The seat has to be set after end_match, which replaces the whole Match resource.
        if (c.online_seat)
            rig.world().resource_mut<session::Match>()->online =
                session::OnlineSeat{*c.online_seat, false};
        EXPECT_EQ(play_outcome(rig.world(), c.online_seat.has_value()), c.word);
        if (c.online_seat) continue;
        after_local_map_match(rig.world());
        ASSERT_EQ(rig.sent().size(), 1u);
        EXPECT_EQ(rig.sent()[0].second,
                  std::string(R"({"resultado":")") + c.word + R"(","segundos":10})");
    }
}

TEST(RateAfterMatch, AnOnlineMatchAsksForTheRoomsMapByCodeAndReportsNothing) {
    RateRig rig;
    rig.end_match(Mode::Classic, 600, 1);
    rig.world().resource_mut<session::Match>()->online = session::OnlineSeat{1, false};
    net::Net net;
    net.room_map.emplace();
    // Lower case on purpose: the cache holds the code in capitals, so the question opens only if
    // the lookup ignores case.
    net.room_map->code = "qx7k2m";
    rig.world().insert_resource(std::move(net));
    after_local_map_match(rig.world());
    EXPECT_FALSE(rig.question()) << "the local command leaves an online match alone";
    after_online_map_match(rig.world());
    ASSERT_TRUE(rig.question());
    EXPECT_TRUE(rig.sent().empty());
}

// The open question differs from the new one in context, stars and kind, so a merge of the two
// would show. The new kind comes from the cached entry, not from the question it replaces.
TEST(RateAfterMatch, ANewQuestionReplacesTheOpenOne) {
    RateRig rig;
    rig.open(SCREEN, "desafio").stars = 4;
    rig.end_match(Mode::Classic, 600, 0);
    after_local_map_match(rig.world());
    ASSERT_TRUE(rig.question());
    EXPECT_EQ(rig.question()->context, AFTER);
    EXPECT_EQ(rig.question()->stars, 0);
    EXPECT_EQ(rig.question()->kind, "arena");
}

// ---- The answers.

struct AnswerCase {
    const char* name;
    std::vector<std::pair<RateAction, uint8_t>> answers;
    uint8_t stars;
    // Zero means no difficulty chosen, and the vote then sends null.
    uint8_t difficulty;
    // Bit n stands for tag key n: keys 0, 2 and 5 give 0b100101.
    uint16_t tags;
};

// Stars outside 1 to 5 go to the nearest end, and choosing the same difficulty again clears it. At
// most three tags hold: a fourth is ignored, but removing one makes room, so 0, 1, 2, then 1
// again, then 5 leaves 0, 2 and 5. Keys from 14 up change nothing.
TEST(RateAnswers, StarsDifficultyAndTags) {
    using A = RateAction;
    const std::vector<AnswerCase> cases = {
        {"3rd star then 5th", {{A::Stars, 3}, {A::Stars, 5}}, 5, 0, 0},
        {"star value 0", {{A::Stars, 0}}, 1, 0, 0},
        {"star value 9", {{A::Stars, 9}}, 5, 0, 0},
        {"difficulty 2 twice", {{A::Difficulty, 2}, {A::Difficulty, 2}}, 0, 0, 0},
        {"difficulty 2 then 3", {{A::Difficulty, 2}, {A::Difficulty, 3}}, 0, 3, 0},
        {"difficulty 0 and 7", {{A::Difficulty, 0}, {A::Difficulty, 7}}, 0, 4, 0},
        {"a fourth tag", {{A::Tag, 0}, {A::Tag, 1}, {A::Tag, 2}, {A::Tag, 3}}, 0, 0, 0b111},
        {"a chosen tag removed",
         {{A::Tag, 0}, {A::Tag, 1}, {A::Tag, 2}, {A::Tag, 1}, {A::Tag, 5}},
         0,
         0,
         0b100101},
        {"tags past the catalogue", {{A::Tag, 14}, {A::Tag, 200}}, 0, 0, 0},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        RateRig rig;
        // The default age of five seconds is past the first second, in which an AFTER question
        // would ignore every answer below.
        rig.open(AFTER);
        for (const auto& [action, value] : c.answers) rig.answer(action, value);
        ASSERT_TRUE(rig.question());
        EXPECT_EQ(rig.question()->stars, c.stars);
        EXPECT_EQ(rig.question()->difficulty, c.difficulty);
        EXPECT_EQ(rig.question()->tags, c.tags);
    }
}

TEST(RateAnswers, SendWithoutStarsWarnsAndSendsNothing) {
    RateRig rig;
    rig.open(AFTER);
    rig.answer(RateAction::Send);
    EXPECT_EQ(rig.question()->notice, "Pick the stars to send.");
    EXPECT_FALSE(rig.question()->sending);
    EXPECT_TRUE(rig.sent().empty());
}

TEST(RateAnswers, TheVoteBodyIsTheGolden) {
    struct Case {
        const char* kind;
        uint8_t stars, difficulty;
        uint16_t tags;
        const char* body;
    };
    // Bit 8 is not a challenge tag: it is never sent for one.
    const std::vector<Case> cases = {
        {"arena", 4, 0, 0, R"({"estrelas":4,"dificuldade":null,"etiquetas":[]})"},
        {"desafio", 5, 3, (1u << 13) | (1u << 8) | 1u,
         R"({"estrelas":5,"dificuldade":3,"etiquetas":["labirinto","bom_em_grupo"]})"},
    };
    for (const Case& c : cases) {
        RateRig rig;
        RateQuestion& q = rig.open(AFTER, c.kind);
        // The path carries the code as the question holds it, with no change of case.
        q.code = "qx7k2m";
        q.stars = c.stars;
        q.difficulty = c.difficulty;
        q.tags = c.tags;
        // A leftover notice, to show that a vote going out clears it.
        q.notice = "old";
        rig.answer(RateAction::Send);
        ASSERT_EQ(rig.sent().size(), 1u);
        EXPECT_EQ(rig.sent()[0].first, "/api/levels/qx7k2m/vote");
        EXPECT_EQ(rig.sent()[0].second, c.body);
        EXPECT_TRUE(rig.question()->sending);
        EXPECT_FALSE(rig.question()->notice);
    }
}

TEST(RateAnswers, NothingInTheFirstSecondOrWhileSending) {
    struct Case {
        uint8_t context;
        // Seconds since the question opened. Exactly 1.0 already takes answers, while 0.5 does not
        // in the AFTER context.
        double secs;
        bool sending;
        bool takes;
    };
    for (const Case c : {Case{AFTER, 0.5, false, false}, Case{SCREEN, 0.5, false, true},
                         Case{AFTER, 1.0, false, true}, Case{AFTER, 9.0, true, false},
                         Case{SCREEN, 9.0, true, false}}) {
        SCOPED_TRACE(::testing::Message() << int(c.context) << " " << c.secs << " " << c.sending);
        RateRig rig;
        rig.open(c.context, "arena", c.secs).sending = c.sending;
        rig.answer(RateAction::Stars, 3);
        // A dismissal that is taken closes the question, so an open question afterwards means the
        // answers were refused; the stars still at 0 confirm it for the first one.
        rig.answer(RateAction::Dismiss);
        ASSERT_EQ(rig.question().has_value(), !c.takes);
        if (!c.takes) {
            EXPECT_EQ(rig.question()->stars, 0);
        }
    }
}

TEST(RateAnswers, ADismissalCountsOnlyForAReachableAfterPlayQuestion) {
    struct Case {
        const char* name;
        uint8_t context;
        bool unreachable;
        uint8_t dismissed_before;
        uint8_t dismissed_after;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"after play", AFTER, false, 1, 2, true},
        {"after an unreachable vote", AFTER, true, 1, 1, false},
        {"on the community screen", SCREEN, false, 1, 1, false},
        {"at 255", AFTER, false, 255, 255, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RateRig rig;
        // Its case differs from the question's code, so the dismissal must find the entry ignoring
        // case.
        rig.cache().entries[0].code = "qX7k2m";
        // Since starts at 7 so that its reset to 0 by a counted dismissal can be seen.
        rig.cache().entries[0].ask = {false, c.dismissed_before, 7};
        rig.open(c.context).unreachable = c.unreachable;
        rig.answer(RateAction::Dismiss);
        EXPECT_FALSE(rig.question());
        EXPECT_EQ(rig.cache().entries[0].ask.dismissed, c.dismissed_after);
        EXPECT_EQ(rig.cache().entries[0].ask.since, c.changed ? 0 : 7);
        // At 255 the dismissal count stays put, but since still drops from 7 to 0, so the cache
        // has a change to save.
        EXPECT_EQ(rig.cache().dirty, c.changed);
    }
}

TEST(RateAnswers, TheVoteRepliesEndTheSending) {
    using F = api::ApiFailure;
    struct Case {
        const char* name;
        std::optional<F> failure;
        std::optional<std::string> notice;  // none: the question goes
        bool unreachable;
    };
    const std::vector<Case> cases = {
        {"success", std::nullopt, std::nullopt, false},
        {"no connection", F{F::Transport{}}, "Cannot reach the server", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RateRig rig;
        // Stands for a vote already on its way, so the test can hand over the reply itself and see
        // whether the flag is cleared.
        rig.open(AFTER).sending = true;
        const api::ApiRequest request = api::ApiRequest::VoteLevel{"qx7k2m", {}};
        apply_vote_reply(
            rig.world(),
            api::ApiEvent{request, c.failure ? api::failed(*c.failure) : api::ApiResult{}, 3});
        // A vote that failed must leave the entry unvoted, or the map would not be asked about
        // again.
        EXPECT_EQ(rig.cache().entries[0].ask.voted, !c.failure);
        ASSERT_EQ(rig.question().has_value(), c.notice.has_value());
        if (!c.notice) continue;
        EXPECT_FALSE(rig.question()->sending);
        EXPECT_EQ(rig.question()->notice, c.notice);
        // The flag has a later effect: dismissing an unreachable question does not count against
        // the map.
        EXPECT_EQ(rig.question()->unreachable, c.unreachable);
    }
}

// ---- Tags and lookups.

TEST(RateTags, EachKindOffersItsTagsInCatalogueOrder) {
    // Kinds are matched exactly: "Arena" with a capital gets no tags, just like an unknown or
    // empty kind.
    const std::vector<std::pair<std::string, size_t>> cases = {
        {"arena", 10}, {"br", 10}, {"desafio", 12}, {"", 0}, {"Arena", 0}, {"campanha", 0}};
    for (const auto& [kind, count] : cases) {
        const std::vector<uint8_t> keys = rating_tag_keys(kind);
        EXPECT_EQ(keys.size(), count) << kind;
        EXPECT_TRUE(std::ranges::is_sorted(keys)) << kind;
    }
    // Twelve keys that reach 13 leave gaps, as 0 to 13 would be fourteen. A tag's key is therefore
    // not its position in the list.
    EXPECT_EQ(rating_tag_keys("desafio").back(), 13);
    EXPECT_EQ(rating_tag_keys("br").back(), 9);
    EXPECT_EQ(rating_tag_label(texts::Language::Pt, "quebra_cabeca"), "Quebra-cabeça");
    EXPECT_EQ(rating_tag_label(texts::Language::Es, "contra_o_relogio"), "Contrarreloj");
    EXPECT_EQ(rating_tag_label(texts::Language::En, "bom_em_grupo"), "Good in a group");
    EXPECT_EQ(rating_tag_label(texts::Language::En, "nada"), "?");
}

TEST(RateLookups, ACodeMatchesIgnoringCaseAndAMissMarksNothing) {
    RateRig rig;
    // A second entry goes in front, so the right answer is index 1 and a lookup that returns the
    // first entry fails.
    rig.cache().entries.insert(rig.cache().entries.begin(), testing::cached_map("ZZZZZZ"));
    // cached_map gives every entry the test map's key, so this one needs another or the lookup by
    // key would stop at index 0.
    rig.cache().entries[0].key = std::string(32, 'f');
    const menu::MapCache& cache = rig.world().resource<menu::MapCache>();
    EXPECT_EQ(find_cached_map_by_code(cache, "qx7K2m"), 1u);
    // One character short: a prefix of a code is not a match.
    EXPECT_EQ(find_cached_map_by_code(cache, "QX7K2"), std::nullopt);
    EXPECT_EQ(find_cached_map_by_code(cache, ""), std::nullopt);
    EXPECT_EQ(find_cached_map_by_key(cache, testing::test_map_id()), 1u);
    EXPECT_EQ(find_cached_map_by_key(cache, dunavrel_core::MapId{}), std::nullopt);
    EXPECT_FALSE(cache.dirty);
}

// ---- Input.

TEST(RateInput, MovesClampToTheRowsAndConfirmAnswers) {
    using N = input::NavAction;
    struct Case {
        const char* name;
        std::vector<N> keys;
        uint64_t row, choice;
        uint8_t stars;
        bool open;
    };
    const std::vector<Case> cases = {
        {"right past the stars",
         {N::Right, N::Right, N::Right, N::Right, N::Right, N::Right},
         0,
         4,
         0,
         true},
        {"down to the difficulty clamps",
         {N::Right, N::Right, N::Right, N::Right, N::Down},
         1,
         3,
         0,
         true},
        {"up from the top", {N::Up, N::Left}, 0, 0, 0, true},
        {"down past the buttons",
         {N::Down, N::Down, N::Down, N::Down, N::Right, N::Right},
         3,
         1,
         0,
         true},
        {"confirm the third star", {N::Right, N::Right, N::Confirm}, 0, 2, 3, true},
        {"back turns it down", {N::Back}, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RateRig rig;
        rig.open(AFTER);
        for (const N key : c.keys) {
            // One key for each call, as if each came in its own frame; inserting the resource
            // replaces the previous key.
            rig.world().insert_resource(input::MenuNav{{key}});
            handle_rate_input(rig.world(), rig.world().commands(), AFTER);
            // Whatever the handler queued on the commands takes effect here, so this must come
            // before the next key and before the checks.
            rig.world().flush();
        }
        ASSERT_EQ(rig.question().has_value(), c.open);
        if (!c.open) continue;
        EXPECT_EQ(rig.question()->row, c.row);
        EXPECT_EQ(rig.question()->choice, c.choice);
        EXPECT_EQ(rig.question()->stars, c.stars);
    }
}

TEST(RateInput, TheFirstSecondAndTheOtherContextTakeNoKeys) {
    // The first pair is the right context but too early, the second is old enough but belongs to
    // the community screen, while the handler is called for AFTER.
    for (const auto& [context, secs] : {std::pair{AFTER, 0.4}, std::pair{SCREEN, 5.0}}) {
        RateRig rig;
        rig.open(context, "arena", secs);
        rig.world().insert_resource(input::MenuNav{{input::NavAction::Down}});
        handle_rate_input(rig.world(), rig.world().commands(), AFTER);
        rig.world().flush();
        EXPECT_EQ(rig.question()->row, 0u);
    }
}

// ---- The overlay.

std::vector<dunavrel_engine::Entity> overlay_roots(dunavrel_engine::World& world) {
    std::vector<dunavrel_engine::Entity> out;
    world.query<const QuestionOverlay>().each(
        [&](dunavrel_engine::Entity e, const QuestionOverlay&) { out.push_back(e); });
    return out;
}

TEST(RateOverlay, RebuildsOnlyWhenTheQuestionOrTheDeviceChanges) {
    RateRig rig;
    rig.app.update();
    EXPECT_TRUE(overlay_roots(rig.world()).empty());
    rig.open(AFTER);
    rig.app.update();
    const auto first = overlay_roots(rig.world());
    ASSERT_EQ(first.size(), 1u);
    rig.app.update();
    rig.app.update();
    EXPECT_EQ(overlay_roots(rig.world()), first) << "nothing changed: the same tree";
    *rig.world().resource_mut<input::InputMode>() = input::InputMode::Touch;
    rig.app.update();
    const auto touched = overlay_roots(rig.world());
    ASSERT_EQ(touched.size(), 1u);
    // Still one root but another entity: the old tree was removed, not left beside the new one.
    EXPECT_NE(touched, first);
    rig.question()->stars = 2;
    rig.app.update();
    ASSERT_EQ(overlay_roots(rig.world()).size(), 1u);
    EXPECT_NE(overlay_roots(rig.world()), touched);
    rig.open(SCREEN);
    rig.app.update();
    EXPECT_TRUE(overlay_roots(rig.world()).empty()) << "the community screen draws its own";
}

// The flags are written during the update, so each check follows one. Opening a SCREEN question in
// place of the AFTER one must lower the navigation flag again, or the menus would stay held.
TEST(RateOverlay, AnAfterPlayQuestionHoldsTheResultsAndTheMenuNavigation) {
    RateRig rig;
    rig.app.update();
    EXPECT_FALSE(rig.world().resource<results::RatingQuestionUp>().on);
    rig.open(AFTER);
    rig.app.update();
    EXPECT_TRUE(rig.world().resource<results::RatingQuestionUp>().on);
    EXPECT_TRUE(rig.world().resource<input::MapRatingShowing>().on);
    rig.open(SCREEN);
    rig.app.update();
    EXPECT_FALSE(rig.world().resource<input::MapRatingShowing>().on);
}

}  // namespace
}  // namespace dunavrel_client::rate
