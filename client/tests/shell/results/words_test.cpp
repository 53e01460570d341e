// The words, figures and motion of the results: ordinals and placing sentences, survival times,
// the podium's order and counting scores, confetti, the battle-royale rows and teams, and the
// animations as functions of the time since the overlay was built.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "client/src/shell/results/results.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
using texts::Language;

TEST(ResultsWords, EnglishOrdinalsAndPlacingSentences) {
    // The ending follows the last two digits before the last one: 11, 12, 13, 111 and 112 take
    // "th", while 21 and 101 go by their final 1.
    const std::vector<std::pair<uint32_t, std::string>> cases = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},   {11, "11th"},
        {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"}, {23, "23rd"},
        {101, "101st"}, {111, "111th"}, {112, "112th"}, {0, "0th"}};
    for (const auto& [place, text] : cases)
        EXPECT_EQ(texts::ordinal_place(Language::En, place), text);
    EXPECT_EQ(texts::ordinal_place(Language::Pt, 3), "3º");
    EXPECT_EQ(texts::ordinal_place(Language::Es, 21), "21º");
    EXPECT_EQ(results_headline_text(Language::En, 3, 8), "You placed 3rd of 8");
    EXPECT_EQ(results_headline_text(Language::Pt, 2, 4), "Você ficou em 2º de 4");
    EXPECT_EQ(results_headline_text(Language::Es, 12, 20), "Quedaste 12º de 20");
    // The value 7 names no language here, so this pins the fallback branch.
    EXPECT_EQ(results_headline_text(static_cast<Language>(7), 1, 2), "Quedaste 1º de 2")
        << "any other language reads as Spanish";
}

TEST(ResultsWords, ModeLinesAndSurvivalTimes) {
    EXPECT_EQ(final_mode_line(Language::En, core::Mode::GoldRush), "Gold Rush - final");
    EXPECT_EQ(final_mode_line(Language::Pt, core::Mode::BattleRoyale), "Battle Royale - fim");
    EXPECT_EQ(final_mode_line(Language::Es, core::Mode::Campaign), "Campaña - fin");
    // A mode outside the known ones falls back to the Deathmatch words.
    EXPECT_EQ(final_mode_line(Language::En, static_cast<core::Mode>(9)), "Deathmatch - final");
    // The time comes in ticks, 60 to the second, and part seconds are dropped: 3659 ticks are
    // 60.98 s and read 1:00, and 7199 are 119 s and read 1:59. Minutes aren't carried into hours,
    // so 36000 reads 10:00.
    const std::vector<std::pair<uint32_t, std::string>> times = {{3659, "1:00"}, {3600, "1:00"},
                                                                 {119, "0:01"},  {0, "0:00"},
                                                                 {7199, "1:59"}, {36000, "10:00"}};
    for (const auto& [ticks, text] : times) EXPECT_EQ(survival_time(ticks), text) << ticks;
}

// The list runs from left to right and holds placings counted from 0, so {1, 0, 2, 3} puts the
// winner second from the left.
TEST(ResultsWords, PodiumStandsSecondFirstThirdFourth) {
    EXPECT_EQ(podium_order(0), std::vector<std::size_t>{});
    EXPECT_EQ(podium_order(1), std::vector<std::size_t>{0}) << "a lone player stands alone";
    EXPECT_EQ(podium_order(2), (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(podium_order(3), (std::vector<std::size_t>{1, 0, 2}));
    EXPECT_EQ(podium_order(4), (std::vector<std::size_t>{1, 0, 2, 3}));
    EXPECT_EQ(podium_order(6), (std::vector<std::size_t>{1, 0, 2, 3})) << "four places at most";
}

TEST(ResultsWords, CountingScoresAndFiguresLines) {
    core::RoundResult r;
    // The figures all differ, so a line that reads the wrong field can't pass by chance.
    r.score = 52;
    r.kills = 3;
    r.deaths = 1;
    r.self_kills = 2;
    r.gold_bag = 4;
    r.gold_picked = 9;
    r.gold_spilled = 5;
    // In Paint the number that counts up is the share, 52 * 100 / 140 = 37.1, cut to 37. The raw
    // tile count sits in the suffix and stays fixed while the share climbs.
    const CountUp paint = score_count_up(Language::En, core::Mode::Paint, r, 140);
    EXPECT_EQ(paint.target, 37) << "52 of 140 open cells, rounded down";
    EXPECT_EQ(paint.suffix_one, "%  (52 tiles)");
    EXPECT_EQ(count_up_text(paint, 1.0f), "37%  (52 tiles)");
    // Taking 0 cells as 1 avoids a division by zero; the share is then 5 * 100 / 1, so it isn't
    // capped at 100.
    EXPECT_EQ(paint_share(5, 0), 500) << "no open cells count as one";

    struct Case {
        core::Mode mode;
        Language lang;
        std::string one, other;
    };
    // Outside Paint the score itself is the target, and the 140 open cells play no part.
    for (const Case& c : {Case{core::Mode::Classic, Language::En, " win", " wins"},
                          Case{core::Mode::Deathmatch, Language::Pt, " ponto", " pontos"},
                          Case{core::Mode::GoldRush, Language::Es, " pepita", " pepitas"}}) {
        const CountUp count = score_count_up(c.lang, c.mode, r, 140);
        EXPECT_EQ(count.target, 52);
        EXPECT_EQ(count.suffix_one, c.one);
        EXPECT_EQ(count.suffix_other, c.other);
    }
    EXPECT_EQ(figures_line(Language::En, core::Mode::GoldRush, r),
              "in bag 4 · picked 9 · spilled 5 · deaths 1");
    // Classic and Paint share the knock-out line; Gold Rush has one of its own.
    EXPECT_EQ(figures_line(Language::En, core::Mode::Classic, r), "KOs 3 · deaths 1 · self-KOs 2");
    EXPECT_EQ(figures_line(Language::Pt, core::Mode::Paint, r),
              "abates 3 · mortes 1 · autoexpl. 2");
}

TEST(ResultsWords, ConfettiPieces) {
    const Confetto first = confetto(0);
    // Piece 0 has a seed of 0, so each byte is 0 and the formulas below leave their constants: vx
    // is 40 * (0 - 0.5) = -20 and spin is 12 * (0 - 0.5) = -6.
    EXPECT_EQ(first, (Confetto{0.0f, -10.0f, -20.0f, 30.0f, -6.0f}));
    EXPECT_EQ(confetto_colour(0), LinearColor::srgb(1.0f, 0.35f, 0.35f));
    // Piece 1: s = 0x9E3779B1, bytes B1, 79, 37, 9E and 9B from the fourth bit on.
    const Confetto second = confetto(1);
    // The bytes are taken from the lowest up: 0xB1 is 177, so x is 480 * 177 / 255, about 333.2.
    // The spin byte overlaps two others, as it starts at the fourth bit.
    EXPECT_FLOAT_EQ(second.x, 480.0f * 0xB1 / 255.0f);
    EXPECT_FLOAT_EQ(second.y, -10.0f - 120.0f * 0x79 / 255.0f);
    EXPECT_FLOAT_EQ(second.vx, 40.0f * (0x37 / 255.0f - 0.5f));
    EXPECT_FLOAT_EQ(second.vy, 30.0f + 40.0f * 0x9E / 255.0f);
    EXPECT_FLOAT_EQ(second.spin, 12.0f * (0x9B / 255.0f - 0.5f));
    EXPECT_EQ(confetto_colour(1), LinearColor::srgb(1.0f, 0.84f, 0.3f));
    EXPECT_EQ(confetto_colour(11), LinearColor::white());
    // A byte runs from 0 to 255, which bounds x to 0..480 and y to -130..-10, so the pieces start
    // above the top edge at staggered heights.
    for (uint32_t i = 0; i < CONFETTI_PIECES; ++i) {
        const Confetto c = confetto(i);
        EXPECT_TRUE(c.x >= 0 && c.x <= 480 && c.y >= -130 && c.y <= -10) << i;
    }
}

TEST(ResultsWords, ListedRowsKeepTheViewer) {
    // Rows and viewer are indexes from 0: viewer 8 is beyond the eight rows, so the first seven
    // stay and index 7 gives way to 8.
    EXPECT_EQ(listed_rows(12, 8, 8), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 8}))
        << "the viewer placed ninth takes the eighth row";
    EXPECT_EQ(listed_rows(12, 3, 8), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(listed_rows(7, 6, 6), (std::vector<std::size_t>{0, 1, 2, 3, 4, 6}))
        << "the viewer's team seventh of seven";
    // Without a viewer, and with fewer entries than rows, the list is simply all of them.
    EXPECT_EQ(listed_rows(3, std::nullopt, 8), (std::vector<std::size_t>{0, 1, 2}));
}

TEST(ResultsWords, TeamsGroupInTheOrderOfTheirFirstRecords) {
    std::vector<core::PlayerState> players(5);
    // Indexed by slot: slots 0 and 2 are team 2, slots 1 and 3 are team 0, and slot 4 is alone in
    // team 1.
    const std::array<uint8_t, 5> teams = {2, 0, 2, 0, 1};
    for (std::size_t i = 0; i < players.size(); ++i) players[i].team = teams[i];
    const auto rec = [](uint8_t slot, uint8_t place, uint16_t kills, uint32_t time) {
        core::RoundResult r;
        r.slot = slot;
        r.placement = place;
        r.kills = kills;
        r.time = time;
        return r;
    };
    // The teams' records are interleaved on purpose of the grouping: their first ones come from
    // slots 2, 3 and 4, which gives the team order 2, 0, 1.
    const std::vector<core::RoundResult> results = {rec(2, 1, 4, 900), rec(3, 2, 1, 700),
                                                    rec(0, 1, UINT16_MAX, 500), rec(4, 3, 0, 300),
                                                    rec(1, 2, 2, 800)};
    const std::vector<TeamRecord> got = group_teams(results, players);
    ASSERT_EQ(got.size(), 3u);
    // Members are listed by slot even though slot 2's record came first. The time is the longest
    // of the team, 900 over 500, and 4 added to a full 16-bit counter must not wrap round to 3.
    EXPECT_EQ(got[0], (TeamRecord{{0, 2}, 2, 1, UINT16_MAX, 900}))
        << "the knock-out sum stops at the counter's top";
    // Here the longer time, 800, comes from the later record, so keeping the first one's 700 would
    // fail; the knock-outs are 1 + 2 = 3.
    EXPECT_EQ(got[1], (TeamRecord{{1, 3}, 0, 2, 3, 800}));
    EXPECT_EQ(got[2], (TeamRecord{{4}, 1, 3, 0, 300}));
}

TEST(ResultsMotion, MinersLoopAndHop) {
    const PodiumMiner idle{148, false};
    const PodiumMiner cheer{4963, true};
    EXPECT_EQ(podium_miner_pose(idle, -1.0f), (MinerPose{148, 0.0f})) << "before the build";
    EXPECT_EQ(podium_miner_pose(cheer, -1.0f), (MinerPose{4963 + 54, 0.0f}));
    const std::array<float, 6> hop = {0.0f, -2.5f, -5.0f, -4.0f, 0.5f, 0.0f};
    for (uint32_t f = 0; f < 12; ++f) {
        // The time is the middle of a frame, at 9.5 frames a second for the hop and 6.5 for the
        // idle loop, so float rounding can't tip it into a neighbour. Twelve frames take the
        // six-frame hop round twice and the eight-frame loop past its wrap.
        const float t = (static_cast<float>(f) + 0.5f) / 9.5f;
        EXPECT_EQ(podium_miner_pose(cheer, t), (MinerPose{4963 + 54 + f % 6, hop[f % 6]})) << f;
        const float u = (static_cast<float>(f) + 0.5f) / 6.5f;
        EXPECT_EQ(podium_miner_pose(idle, u), (MinerPose{148 + f % 8, 0.0f})) << f;
    }
}

TEST(ResultsMotion, CountUpsHeadlineAndConfetti) {
    const CountUp one{1, " win", " wins"};
    EXPECT_EQ(count_up_text(one, -0.5f), "0 wins");
    EXPECT_EQ(count_up_text(one, 0.0f), "0 wins");
    EXPECT_EQ(count_up_text(one, 0.9f), "1 win");
    const CountUp two{2, " win", " wins"};
    bool showed_one = false;
    // The suffix must follow the number shown, not the target. The eased value rounds to 1 from
    // about 0.08 s to 0.33 s, so steps of a sixtieth of a second are sure to meet it.
    for (float t = 0.0f; t < 1.0f; t += 1.0f / 60.0f)
        showed_one |= count_up_text(two, t) == "1 win";
    EXPECT_TRUE(showed_one) << "on its way to 2 the count reads 1 win";
    EXPECT_EQ(count_up_text(two, 5.0f), "2 wins");
    EXPECT_EQ(count_up_value(-7, 0.9f), -7);
    // The count eases out over 0.9 s: at 0.3 s a third has passed, the share is 1 - (2/3)^3 =
    // 0.704, and -7 times that rounds to -5.
    EXPECT_EQ(count_up_value(-7, 0.3f),
              static_cast<int32_t>(std::round(-7.0f * (1 - std::pow(2.0f / 3, 3)))));
    // At 0.15 s the share is 1 - (5/6)^3 = 0.421, so -1.26 rounds to -1.
    EXPECT_EQ(count_up_value(-3, 0.15f), -1);
    // As a float this target rounds up to 2^31, which no int32_t holds, so a finished count has to
    // return the target itself.
    EXPECT_EQ(count_up_value(std::numeric_limits<int32_t>::max(), 2.0f),
              std::numeric_limits<int32_t>::max());

    EXPECT_FLOAT_EQ(headline_scale(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(headline_scale(-1.0f), 2.0f);
    EXPECT_LT(headline_scale(0.3f), 1.0f) << "it dips below its size before settling";
    for (const float t : {0.4f, 0.5f, 3.0f}) EXPECT_FLOAT_EQ(headline_scale(t), 1.0f) << t;

    Confetto piece{10.0f, 0.0f, 20.0f, 100.0f, 1.0f};
    // x moves by the old speed, 10 + 20 * 0.05 = 11, before the sway changes vx.
    step_confetto(piece, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(piece.x, 11.0f) << "a long frame moves a piece by 0.05 s only";
    EXPECT_FLOAT_EQ(piece.y, 5.0f);
    EXPECT_FLOAT_EQ(piece.vx, 20.0f + std::sin(0.25f) * 20.0f * 0.05f);
    // Both pieces below have no speed, so any change of y comes from the wrap alone, which starts
    // strictly beyond 300.
    Confetto edge{0.0f, 300.0f, 0.0f, 0.0f, 0.0f};
    step_confetto(edge, 0.01f, 0.0f);
    EXPECT_FLOAT_EQ(edge.y, 300.0f) << "a piece at 300 stays";
    Confetto past{0.0f, 300.5f, 0.0f, 0.0f, 0.0f};
    step_confetto(past, 0.01f, 0.0f);
    // The wrap subtracts 330 instead of setting a fixed height, so the half unit past the edge is
    // kept: 300.5 - 330 = -29.5.
    EXPECT_FLOAT_EQ(past.y, -29.5f);
}

TEST(ResultsChoices, NavigationWraps) {
    using input::NavAction;
    // With two options, up and down both lead to the other one, so only the cases with three tell
    // the directions apart.
    EXPECT_EQ(navigate_focus(1, 2, NavAction::Down), 0u);
    EXPECT_EQ(navigate_focus(1, 2, NavAction::Up), 0u);
    // The focus is unsigned, so stepping back from 0 has to wrap to the last option instead of
    // underflowing.
    EXPECT_EQ(navigate_focus(0, 3, NavAction::Up), 2u) << "with the advert option";
    EXPECT_EQ(navigate_focus(0, 3, NavAction::Left), 2u);
    EXPECT_EQ(navigate_focus(2, 3, NavAction::Right), 0u);
    EXPECT_EQ(navigate_focus(1, 2, NavAction::Confirm), 1u);
    // Taking a count of 0 as 1 keeps the wrap from dividing by zero and leaves the focus at 0.
    EXPECT_EQ(navigate_focus(0, 0, NavAction::Down), 0u) << "no options count as one";
}

}  // namespace
}  // namespace dunavrel_client::results
