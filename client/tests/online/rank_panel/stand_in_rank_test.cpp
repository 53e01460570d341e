// The ranked result against the stand-in: its clock sends the scripted record once after a
// finished ranked match, after the set ticks or never; and two clients that queue, are matched
// and play the ranked room see the panel wait with "calculating points…", then the rise, which
// also reaches the signed-in player's cached account.
#include <gtest/gtest.h>

#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/rank_panel/rank_panel.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/support/online_harness.hpp"
#include "tools/online_stand_in/ranked_result.hpp"

namespace dunavrel_client::rank_panel {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_client::testing::OnlineHarness;
using dunavrel_stand_in::RankedResultClock;

// The delay counts finished ticks from 0, so a delay of 3 sends on t = 3, the fourth tick after
// the end. Without a record, or for a match that is not ranked, the clock never sends.
TEST(StandInRankedResult, SentOnceAfterTheSetTicksOfAFinishedRankedMatch) {
    struct Case {
        const char* what;
        bool record;
        uint32_t delay;
        bool ranked;
        std::optional<uint32_t> sent_on;  // the tick of the finished match it comes on
    };
    const Case cases[] = {
        {"at once", true, 0, true, 0},
        {"after three ticks", true, 3, true, 3},
        {"never", false, 0, true, std::nullopt},
        {"not after a room's match", true, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dunavrel_stand_in::RankedResultScript script;
        if (c.record) script.record = dunavrel_stand_in::gold_rise_record();
        script.delay_ticks = c.delay;
        RankedResultClock clock(script);
        // This tick of the running match must neither send nor use up part of the delay, or the
        // row with three ticks would come one early.
        EXPECT_FALSE(clock.tick(c.ranked, false)) << "nothing while the match plays";
        std::optional<uint32_t> sent_on;
        // The loop runs on after the send, since a clock that sent again on a later tick would
        // otherwise go unnoticed.
        for (uint32_t t = 0; t < 10; ++t)
            if (clock.tick(c.ranked, true)) {
                EXPECT_FALSE(sent_on) << "sent twice";
                sent_on = t;
            }
        EXPECT_EQ(sent_on, c.sent_on);
    }
}

// Searches each panel with a stack of entities still to visit, starting at the panel itself. The
// order does not matter, as only a text equal to the whole line counts and one hit is enough.
bool panel_shows(engine::World& w, std::string_view text) {
    bool found = false;
    w.query<const RankPanel>().each([&](engine::Entity panel, const RankPanel&) {
        std::vector<engine::Entity> open{panel};
        while (!open.empty()) {
            const engine::Entity e = open.back();
            open.pop_back();
            if (const auto* t = w.get<engine::ui::Text>(e); t != nullptr && t->text == text)
                found = true;
            if (const auto* kids = w.get<engine::Children>(e))
                open.insert(open.end(), kids->begin(), kids->end());
        }
    });
    return found;
}

TEST(StandInRankedResult, TwoQueuedClientsSeeThePanelWaitThenRise) {
    auto match = dunavrel_stand_in::live_match(core::Mode::Classic, 2, 2, 9, 1, {"ana", "bia"});
    match.start_on_hello = false;
    match.ranked_queue = true;
    match.ranked_start_ticks = 10;
    // The match is played out before it starts: its first state is the end; the result follows
    // 20 ticks later.
    match.game.phase = core::MatchPhase::match_over(core::OptSlot::some(1));
    match.ranked_result = {dunavrel_stand_in::gold_rise_record(), 20};
    OnlineHarness h(
        {.match = std::move(match), .clients = 2, .before_online = [](engine::App& app) {
             app.add_plugins<&results::plugin, &rank_panel::plugin>();
             app.insert_resource(online::CopyRankUpdate{&online_menu::apply_rank_update});
         }});
    // Only the first client gets a cached account, with 1290 points in its one mode and the same
    // total. The end of the test reads how the result changed it.
    api::Account account;
    account.nick = "ana";
    account.modes.emplace_back();
    account.modes[0].mode = "classic";
    account.modes[0].points = 1290;
    account.total = 1290;
    h.world(0).resource_mut<online_ui::OnlineUi>()->account = account;
    for (size_t i = 0; i < 2; ++i) {
        {
            auto link = h.world(i).resource_mut<net::Net>();
            link->server_url = h.stand_in().game_address();
            link->rules.config.name = i == 0 ? "ana" : "bia";
            net::start_server_link(*link, net::LINK_CONNECTING);
        }
        // The queue is joined only once the server has given the client its session id.
        ASSERT_TRUE(h.frames_until(
            i, [](engine::World& w) { return net::has_session_id(w.resource<net::Net>()); }, 0));
        net::send_to_server(*h.world(i).resource_mut<net::Net>(),
                            dunavrel_protocol::ClientMsg{
                                dunavrel_protocol::ClientMsg::JoinQueue{{core::Mode::Classic}}});
    }
    // This wait needs its own loop: the room comes from both players being queued, so waiting for
    // client 0 before client 1 has joined would not end.
    for (size_t i = 0; i < 2; ++i)
        ASSERT_TRUE(h.frames_until(
            i,
            [](engine::World& w) {
                const auto& link = w.resource<net::Net>();
                return net::room(link) && net::room(link)->ranked;
            },
            0))
            << "client " << i << " was matched into no ranked room";
    (void)h.match().run_ticks(11);
    ASSERT_TRUE(h.match().started()) << "the ranked room starts itself";
    // Both clients must show the waiting line before the match is run on, because the result is
    // due 20 ticks after the end and replaces it. The 25 ticks below go past that.
    for (size_t i = 0; i < h.size(); ++i)
        ASSERT_TRUE(h.frames_until(
            i, [](engine::World& w) { return panel_shows(w, "calculating points…"); }, 0))
            << "client " << i << " shows no waiting panel";
    ASSERT_TRUE(h.run(25)) << h.why();
    for (size_t i = 0; i < h.size(); ++i) {
        ASSERT_TRUE(h.frames_until(
            i, [](engine::World& w) { return panel_shows(w, "Moved up to Gold II!"); }, 0))
            << "client " << i << " shows no rise";
        EXPECT_FALSE(panel_shows(h.world(i), "calculating points…"));
        EXPECT_TRUE(panel_shows(h.world(i), "+35 coins (total 1240)"));
    }
    // The record's new points must have reached the account the menu keeps: the mode and the total
    // go from 1290 to 1318, and the coins take the same total of 1240 that the panel shows.
    const auto& cached = h.world(0).resource<online_ui::OnlineUi>().account;
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->modes[0].points, 1318);
    EXPECT_EQ(cached->total, 1318);
    EXPECT_EQ(cached->coins, 1240u);
}

}  // namespace
}  // namespace dunavrel_client::rank_panel
