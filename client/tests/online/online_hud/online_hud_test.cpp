// The online HUD: its nodes in online and local matches, the ping readout, the reconnect banner,
// the room's notices and their lifetime, and the placement under touch controls, through a
// headless app that holds the link, the notices and the match itself.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/online/online_hud/online_hud.hpp"
#include "client/src/online/online_hud/readouts.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::online_hud {
namespace {

namespace engine = dunavrel_engine;
namespace ui = engine::ui;
using common::AppState;
using engine::Entity;
using engine::render::LinearColor;
using engine::transform::Visibility;
using online::NoticeKind;
using online::RoomNotice;
using texts::Language;

using namespace std::chrono_literals;

// The fixture for the tests that need a running app. A test changes the link, notices, settings or
// layout straight in the world's resources, runs a frame with enter or step, then reads the nodes
// back. The resources are set up here, so nothing connects to a server and no real time has to
// pass.
struct OnlineHudApp : ::testing::Test {
    OnlineHudApp() {
        app.add_plugins<&engine::headless_plugins, &plugin>();
        app.init_state(AppState::Menu);
        world().init_resource<net::Net>();
        world().init_resource<online::OnlineNotices>();
        world().init_resource<settings::Settings>();
        // The clocks stand still between the steps the tests take, from 10 s on.
        engine::update_by(app, 10s);
        // With a zero delta the plain app.update() in enter and leave adds no time, so a notice
        // posted at 10.0 is still 0 s old after entering a match.
        world().resource_mut<engine::TimeSource>()->manual_delta = engine::Duration{0};
    }
    engine::World& world() { return app.world(); }
    // The match goes in before the state is switched, so whatever runs on entering InMatch finds
    // it. The single update carries out the switch, and the nodes must already be right after that
    // one frame. The online seat is the only difference between the two kinds of match.
    void enter(bool online) {
        core_setup.players = 4;
        core_setup.bots = 3;
        session::Match match{dunavrel_core::new_game(core_setup, 7), {0}};
        if (online) match.online = session::OnlineSeat{};
        world().insert_resource(std::move(match));
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        app.update();
    }
    // Only the state goes back to Menu: the match, notices and link state stay in the world, so a
    // test that enters again sets what it depends on first.
    void leave() {
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
        app.update();
    }
    void step(engine::Duration by = engine::Duration{0}) { engine::update_by(app, by); }
    // Appends without running a frame, so nothing shows until the next step. The time is in
    // seconds on the app's clock, which stands at 10 when a test begins; a smaller value makes a
    // notice that is already old.
    void post(NoticeKind kind, std::string name, float at) {
        world().resource_mut<online::OnlineNotices>()->notices.push_back(
            {kind, std::move(name), at});
    }
    void set_language(Language lang) { world().resource_mut<settings::Settings>()->lang = lang; }

    template <class Marker>
    std::vector<Entity> all() {
        std::vector<Entity> out;
        world().query<const Marker>().each([&](Entity e, const Marker&) { out.push_back(e); });
        return out;
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A wrong count
    // fails the test but lets it run on, with a default entity if there was none.
    template <class Marker>
    Entity one() {
        const auto found = all<Marker>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? Entity{} : found.front();
    }
    // A missing component fails the test, and the static default gives the returned reference
    // something to point at. Tests call this again after each step and do not keep the reference.
    template <class C>
    const C& of(Entity e) {
        const C* c = world().get<C>(e);
        EXPECT_NE(c, nullptr);
        static const C none{};
        return c != nullptr ? *c : none;
    }
    // An entity without a Children component counts as having none. The result is a copy, so a
    // test can hold it over a step and compare it with the children found afterwards.
    std::vector<Entity> children(Entity e) {
        const auto* kids = world().get<engine::Children>(e);
        return kids != nullptr ? kids->entities : std::vector<Entity>{};
    }
    // The notice rows, top to bottom: each row's text.
    std::vector<ui::Text> rows() {
        // Walks two levels, from the list to its rows and from each row to its children, so every
        // child of a row must carry a Text. It goes through one, so it needs exactly one list in
        // the world.
        std::vector<ui::Text> out;
        for (const Entity row : children(one<NoticeList>()))
            for (const Entity t : children(row)) out.push_back(of<ui::Text>(t));
        return out;
    }
    std::vector<std::string> row_texts() {
        std::vector<std::string> out;
        for (const ui::Text& t : rows()) out.push_back(t.text);
        return out;
    }
    std::string banner_text() {
        const auto kids = children(one<ReconnectBanner>());
        return kids.empty() ? std::string("(no child)") : of<ui::Text>(kids[0]).text;
    }
    // When the component of `e` last changed.
    template <class C>
    engine::Tick changed_at(Entity e) {
        const auto* storage = world().storage<C>();
        return storage->ticks_at(storage->slot_of(e.index)).changed;
    }

    dunavrel_core::MatchSetup core_setup;
    engine::App app;
};

// No measurement and a ping of zero are different things: the first gives an empty text, the
// second a readout.
TEST(OnlineHudTexts, PingReadoutAndBannerWords) {
    EXPECT_EQ(ping_text(std::nullopt), "");
    EXPECT_EQ(ping_text(87), "87 ms");
    EXPECT_EQ(ping_text(0), "0 ms");
    EXPECT_EQ(reconnect_text(Language::En), "Reconnecting…");
    EXPECT_EQ(reconnect_text(Language::Es), "Reconectando…");
    EXPECT_EQ(reconnect_text(Language::Pt), "Reconectando…");
}

// Zero is the same length in pixels and in percent, while 25 px and 25 percent differ as soon as
// the unit matters. Automatic is not a zero length.
TEST(OnlineHudTexts, LengthsCompareAsTheLayoutLaysThemOut) {
    EXPECT_TRUE(same_length(ui::Val::px(0.0f), ui::Val::percent(0.0f)));
    EXPECT_TRUE(same_length(ui::Val::px(25.0f), ui::Val::px(25.0f)));
    EXPECT_FALSE(same_length(ui::Val::px(25.0f), ui::Val::percent(25.0f)));
    EXPECT_FALSE(same_length(ui::Val::automatic(), ui::Val::px(0.0f)));
}

TEST_F(OnlineHudApp, ALocalMatchHasNoneOfTheNodes) {
    enter(false);
    EXPECT_TRUE(all<PingText>().empty());
    EXPECT_TRUE(all<NoticeList>().empty());
    EXPECT_TRUE(all<ReconnectBanner>().empty());
    // The systems find nothing to change, and no list means no expiry either.
    post(NoticeKind::Left, "Ana", 1.0f);
    // The notice from 1.0 s is 10 s old after this step and the link is resuming, so in an online
    // match the notice would go and the banner would show.
    world().resource_mut<net::Net>()->link_state = net::LINK_RESUMING;
    step(1s);
    EXPECT_EQ(world().resource<online::OnlineNotices>().notices.size(), 1u);
}

TEST_F(OnlineHudApp, AnOnlineMatchStartsWithAnEmptyReadoutAndAHiddenBanner) {
    struct Case {
        bool large;
        float ping_size;
        float row_size;
    };
    for (const Case c : {Case{false, 6.0f, 7.0f}, Case{true, 7.5f, 8.5f}}) {
        SCOPED_TRACE(c.large ? "large text" : "normal text");
        world().insert_resource(ui_kit::TouchLayout{c.large});
        // Assigned, not appended: the clock does not move between the two cases, so the first
        // case's notice would still be young and make a second row. At 0.5 s old it must have its
        // row in the very frame that makes the list.
        world().resource_mut<online::OnlineNotices>()->notices = {{NoticeKind::Back, "Bo", 9.5f}};
        enter(true);
        const Entity ping = one<PingText>();
        EXPECT_EQ(of<ui::Text>(ping).text, "");
        EXPECT_EQ(of<ui::Text>(ping).size, c.ping_size);
        EXPECT_EQ(of<ui::Node>(ping).right, ui::Val::px(4.0f));
        EXPECT_EQ(of<ui::Node>(ping).top, ui::Val::px(2.0f));
        EXPECT_EQ(of<ui::GlobalZIndex>(ping).value, 6);
        const Entity banner = one<ReconnectBanner>();
        // The banner's node is there from the start and is shown or hidden through its Visibility,
        // not spawned when the link drops.
        EXPECT_EQ(of<Visibility>(banner), Visibility::Hidden);
        EXPECT_EQ(of<ui::GlobalZIndex>(banner).value, 9);
        EXPECT_EQ(of<ui::GlobalZIndex>(one<NoticeList>()).value, 6);
        // The banner's text is in the language from the first frame.
        EXPECT_EQ(banner_text(), "Reconnecting…");
        ASSERT_EQ(rows().size(), 1u);
        EXPECT_EQ(rows()[0].size, c.row_size);
        leave();
        EXPECT_TRUE(all<PingText>().empty());
        EXPECT_TRUE(all<NoticeList>().empty());
        EXPECT_TRUE(all<ReconnectBanner>().empty());
    }
}

TEST_F(OnlineHudApp, ThePingReadoutFollowsTheLink) {
    enter(true);
    const Entity ping = one<PingText>();
    // The readout takes the lowest sample: 87, not the latest at 95 or the mean of about 101.
    world().resource_mut<net::Net>()->rules.ping_samples = {120, 87, 95};
    step();
    EXPECT_EQ(of<ui::Text>(ping).text, "87 ms");
    // With no samples left the text is emptied again, so an old ping does not linger.
    world().resource_mut<net::Net>()->rules.ping_samples.clear();
    step();
    EXPECT_EQ(of<ui::Text>(ping).text, "");
}

TEST_F(OnlineHudApp, TheBannerShowsWhileTheLinkReconnects) {
    enter(true);
    struct Case {
        uint8_t link;
        Language lang;
        Visibility shown;
        const char* text;
    };
    // The text follows the language even while the banner is hidden: the third case goes back to
    // English with the link open, and the words must still change.
    const Case cases[] = {
        {net::LINK_RESUMING, Language::En, Visibility::Inherited, "Reconnecting…"},
        {net::LINK_RESUMING, Language::Es, Visibility::Inherited, "Reconectando…"},
        {net::LINK_OPEN, Language::En, Visibility::Hidden, "Reconnecting…"},
        {net::LINK_IDLE, Language::Pt, Visibility::Hidden, "Reconectando…"},
    };
    const Entity banner = one<ReconnectBanner>();
    for (const Case& c : cases) {
        // std::to_string prints the link state as a number, where streaming a uint8_t would give a
        // character.
        SCOPED_TRACE(std::string(c.text) + " at link state " + std::to_string(c.link));
        world().resource_mut<net::Net>()->link_state = c.link;
        set_language(c.lang);
        step();
        EXPECT_EQ(of<Visibility>(banner), c.shown);
        EXPECT_EQ(banner_text(), c.text);
    }

    // Without its text child the banner still shows and hides.
    world().despawn(children(banner)[0]);
    for (const Case& c : cases) {
        world().resource_mut<net::Net>()->link_state = c.link;
        step();
        EXPECT_EQ(of<Visibility>(banner), c.shown);
    }
}

TEST_F(OnlineHudApp, TouchControlsPlaceTheReadoutAndTheListAgainstTheArena) {
    struct Case {
        const char* name;
        std::array<uint32_t, 2> canvas;
        bool royale;
        bool touch;
        ui::Val ping_left, ping_top, ping_right, list_top;
    };
    const auto px = [](float v) { return ui::Val::px(v); };
    const ui::Val none = ui::Val::automatic();
    // Under touch the readout is placed from the left with its right side automatic, and the list
    // starts 20 px below it: 25 and 45, 93 and 113, 68 and 88. In portrait a battle royale moves
    // both up by 25 px. Without touch the readout keeps its right-hand place and the list starts
    // at 40.
    const Case cases[] = {
        {"landscape", {480, 270}, false, true, px(122), px(25), none, px(45)},
        {"portrait", {270, 480}, false, true, px(17), px(93), none, px(113)},
        {"portrait battle royale", {270, 480}, true, true, px(17), px(68), none, px(88)},
        {"touch off", {270, 480}, false, false, none, px(2), px(4), px(40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera::RenderTargets targets;
        targets.canvas = c.canvas;
        world().insert_resource(targets);
        world().insert_resource(camera::View{{}, {}, {}, 15, 13, c.royale});
        if (c.touch)
            world().insert_resource(input::InputMode::Touch);
        else
            world().insert_resource(input::InputMode::KeyboardMouse);
        // The canvas, view and input mode are in place before the match is entered, so the
        // placement is checked after the first frame, with no second one to settle in.
        enter(true);
        const Entity ping = one<PingText>();
        const Entity list = one<NoticeList>();
        EXPECT_EQ(of<ui::Node>(ping).left, c.ping_left);
        EXPECT_EQ(of<ui::Node>(ping).top, c.ping_top);
        EXPECT_EQ(of<ui::Node>(ping).right, c.ping_right);
        EXPECT_EQ(of<ui::Node>(list).top, c.list_top);

        // A steady frame writes nothing.
        const engine::Tick ping_node = changed_at<ui::Node>(ping);
        // The locals ping_text and banner_text hide the function and the fixture's helper of those
        // names for the rest of the loop body.
        const engine::Tick ping_text = changed_at<ui::Text>(ping);
        const engine::Tick list_node = changed_at<ui::Node>(list);
        const Entity banner = one<ReconnectBanner>();
        const engine::Tick banner_shown = changed_at<Visibility>(banner);
        const engine::Tick banner_text = changed_at<ui::Text>(children(banner)[0]);
        step();
        EXPECT_EQ(changed_at<ui::Node>(ping), ping_node);
        EXPECT_EQ(changed_at<ui::Text>(ping), ping_text);
        EXPECT_EQ(changed_at<ui::Node>(list), list_node);
        EXPECT_EQ(changed_at<Visibility>(banner), banner_shown);
        EXPECT_EQ(changed_at<ui::Text>(children(banner)[0]), banner_text);
        leave();
    }
}

TEST_F(OnlineHudApp, TheNewestThreeNoticesShowTheNewestLowest) {
    enter(true);
    const char* names[] = {"n0", "n1", "n2", "n3", "n4"};
    // The times run from 10.0 to 10.8, so at 11 s the oldest is only 1 s old: n0 and n1 are left
    // out by the limit of three rows, not by age.
    for (int i = 0; i < 5; ++i) post(NoticeKind::Left, names[i], 10.0f + 0.2f * i);
    step(1s);
    EXPECT_EQ(row_texts(), (std::vector<std::string>{"n2 left the room", "n3 left the room",
                                                     "n4 left the room"}));
    // A steady frame keeps the rows it has.
    const auto before = children(one<NoticeList>());
    step();
    // Compares the row entities, not their texts, so rows despawned and made again with the same
    // words would fail.
    EXPECT_EQ(children(one<NoticeList>()), before);

    // At 14.5 s the three oldest are 4 s old: the list shrinks, nothing older comes back.
    step(3500ms);
    EXPECT_EQ(row_texts(), (std::vector<std::string>{"n3 left the room", "n4 left the room"}));
    // At 14.5 s n2 is 4.1 s old and n3 is 3.9 s old. The notices that never had a row, n0 and n1,
    // expire from the resource as well.
    EXPECT_EQ(world().resource<online::OnlineNotices>().notices.size(), 2u);
}

TEST_F(OnlineHudApp, ANoticeGoesInTheFrameItTurnsFourSecondsOld) {
    enter(true);
    // Posted at 6.1 s, the notice is 3.9 s old on the first step and reaches 4 s on the second,
    // where both its row and its entry must be gone without a further frame.
    post(NoticeKind::Back, "Ana", 10.0f - 3.9f);
    step();
    EXPECT_EQ(row_texts(), std::vector<std::string>{"Ana is back"});
    step(100ms);
    EXPECT_TRUE(row_texts().empty());
    EXPECT_TRUE(world().resource<online::OnlineNotices>().notices.empty());
}

TEST_F(OnlineHudApp, NoticesFourSecondsOldWhenTheListComesAreNeverShown) {
    // At 10 s these are 5, 4 and 0.5 s old. An age of exactly four seconds already counts as
    // expired, and expiry must take effect in the frame that makes the list.
    world().resource_mut<online::OnlineNotices>()->notices = {
        {NoticeKind::Dropped, "old", 5.0f},
        {NoticeKind::Back, "exactly four", 6.0f},
        {NoticeKind::Left, "young", 9.5f},
    };
    enter(true);
    EXPECT_EQ(row_texts(), std::vector<std::string>{"young left the room"});
    EXPECT_EQ(world().resource<online::OnlineNotices>().notices.size(), 1u);
}

TEST_F(OnlineHudApp, ANameIsShownExactlyThenTheKindsWordsInItsColour) {
    enter(true);
    // Quotes, accented letters and a pair of braces: the braces would be lost or filled in if the
    // name were ever used as a format string.
    const std::string name = "Zé \"Dinamite\" Ñandú {}";
    struct Case {
        NoticeKind kind;
        Language lang;
        std::string text;
        LinearColor colour;
    };
    const Case cases[] = {
        {NoticeKind::Dropped, Language::Es, name + " se cayó (un bot lo controla)",
         LinearColor::srgb(1.0f, 0.6f, 0.45f)},
        {NoticeKind::Back, Language::En, name + " is back", LinearColor::srgb(0.55f, 0.95f, 0.6f)},
        {NoticeKind::Left, Language::Pt, name + " saiu da sala",
         LinearColor::srgb(0.85f, 0.82f, 0.9f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        set_language(c.lang);
        // Replaces the last case's notice, which would otherwise still be young and show as a
        // second row.
        world().resource_mut<online::OnlineNotices>()->notices = {{c.kind, name, 10.0f}};
        step();
        const auto shown = rows();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].color, c.colour);
        // The time given here is 0, not 10, as the words depend only on the language, kind and
        // name.
        EXPECT_EQ(notice_text(c.lang, {c.kind, name, 0.0f}), c.text);
    }
}

TEST_F(OnlineHudApp, TwoListsShowAndExpireNothing) {
    enter(true);
    // A second list makes the target ambiguous. The notice is 9 s old and would expire with a
    // single list, but here it stays and neither list gets a row.
    world().spawn(ui::Node{}, NoticeList{});
    post(NoticeKind::Dropped, "Ana", 1.0f);
    step();
    EXPECT_EQ(world().resource<online::OnlineNotices>().notices.size(), 1u);
    for (const Entity list : all<NoticeList>()) EXPECT_TRUE(children(list).empty());
}

}  // namespace
}  // namespace dunavrel_client::online_hud
