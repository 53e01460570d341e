// The menu screens at the UI size of a 1440 x 810 window (480 x 270 UI pixels), headless:
// every screen kind rebuilt from scratch (rows, chip, signature, despawn, build, and the UI
// layout that follows with its text shaping; the options and controls pages by their own
// builders), and a steady
// menu frame with nothing changed;
// the campaign's saved games and the run page of a finished run rebuilt the same way; a steady
// frame of the invitation toasts' chain.
#include <benchmark/benchmark.h>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/account_screens/account_screens.hpp"
#include "client/src/online/board_screen/board_screen.hpp"
#include "client/src/online/clan_menu/clan_menu.hpp"
#include "client/src/online/clan_screen/clan_screen.hpp"
#include "client/src/online/friends_menu/friends_menu.hpp"
#include "client/src/online/invite_toast/invite_toast.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/online_screen/online_screen.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"
#include "client/src/online/trophy_road/trophy_road.hpp"
#include "client/src/screens/home_screen/home_screen.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/src/shell/results/results.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/ui_layout.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace {

namespace engine = dunavrel_engine;
namespace client = dunavrel_client;

struct MenuApp {
    engine::App app;

    explicit MenuApp(uint64_t kind, bool online = false, bool road = false) {
        app.add_plugins<&engine::headless_plugins, &engine::text::text_plugin,
                        &engine::ui::ui_plugin>();
        app.init_state(client::common::AppState::Menu);
        engine::World& w = app.world();
        w.insert_resource(engine::ui::UiSurface{{480.0f, 270.0f}, 3.0f});
        w.insert_resource(client::common::NoSave{});
        client::settings::Settings settings;
        settings.lang = client::settings::Language::Pt;
        settings.player_name = "Ana Bezerra";
        w.insert_resource(settings);
        w.insert_resource(client::session::MatchSetup{});
        app.add_plugins<&client::menu::plugin, &client::menu_screen::plugin>();
        app.add_plugins<&client::match_screen::plugin>();
        app.add_plugins<&client::lobby_screen::plugin>();
        app.add_plugins<&client::home_screen::plugin>();
        app.add_plugins<&client::account_screens::plugin>();
        if (online) app.add_plugins<&client::online_menu::plugin>();
        if (road) app.add_plugins<&client::trophy_road::plugin>();
        {
            auto builders = w.resource_mut<client::menu_screen::ScreenBuilders>();
            builders->display_options = &client::options_screen::build_options_page;
            builders->controls = &client::options_screen::build_controls_screen;
            builders->player_controls = [](client::menu_screen::ChildCommands& root,
                                           const client::menu_screen::ScreenInputs& in) {
                client::options_screen::build_player_controls_screen(root, in, in.screen.arg);
            };
        }
        app.update();
        if (kind != 0) {
            auto state = w.resource_mut<client::menu::MenuState>();
            client::menu::push_menu_screen(*state.operator->(), kind, 0);
        }
        for (int i = 0; i < 30; ++i) app.update();  // the slide-in settles
    }

    // Opens the screen `kind` over the current one and lets its slide-in settle.
    void open(uint64_t kind) {
        client::menu::push_menu_screen(
            *app.world().resource_mut<client::menu::MenuState>().operator->(), kind, 0);
        for (int i = 0; i < 30; ++i) app.update();
    }
};

// Frames in which the screen is built anew each time; the entities it ends with.
void rebuild_loop(benchmark::State& st, engine::App& app) {
    engine::World& w = app.world();
    for (auto _ : st) {
        w.resource_mut<client::menu::MenuView>()->signature.reset();
        app.update();
    }
    st.counters["entities"] = static_cast<double>(w.entity_count());
}

// A whole frame in which the screen is built anew: the built-screen record is dropped first,
// as the menu's reset does.
void BM_MenuScreenRebuild(benchmark::State& st) {
    const auto kind = static_cast<uint64_t>(st.range(0));
    MenuApp menu(kind);
    engine::World& w = menu.app.world();
    uint64_t shapes = 0;
    for (auto _ : st) {
        w.resource_mut<client::menu::MenuView>()->signature.reset();
        const uint64_t before = w.resource<engine::ui::UiLayoutState>().text_shapes;
        menu.app.update();
        shapes += w.resource<engine::ui::UiLayoutState>().text_shapes - before;
    }
    st.counters["texts_shaped"] =
        benchmark::Counter(static_cast<double>(shapes), benchmark::Counter::kAvgIterations);
    st.counters["entities"] = static_cast<double>(w.entity_count());
}
BENCHMARK(BM_MenuScreenRebuild)->DenseRange(0, 18)->Unit(benchmark::kMicrosecond)->ArgName("kind");

// The sign-in screen rebuilt on each of its pages (0 the address, 1 the code with three digits
// typed, 2 the nickname), with the online menu's record. Checked against 2 ms.
void BM_SignInRebuild(benchmark::State& st) {
    MenuApp menu(5, true);
    engine::World& w = menu.app.world();
    w.resource_mut<client::online_ui::OnlineUi>()->login.step =
        static_cast<client::online_ui::LoginStep>(st.range(0));
    w.resource_mut<client::online_ui::OnlineUi>()->login.email = "ana.bezerra@mina.test";
    if (st.range(0) == 1)
        w.resource_mut<client::menu::MenuState>()->text_edit =
            client::menu::TextEdit{"123", 0.0f, true, client::menu::AfterCommit::Nothing,
                                   client::menu::TextFieldKind::EmailCode};
    menu.app.update();
    rebuild_loop(st, menu.app);
}
BENCHMARK(BM_SignInRebuild)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->ArgName("page");

// The trophy road (kind 14) of 40 milestones in both scopes, a wide window, signed in with a
// claim out, rebuilt from scratch each frame (goal 2 ms).
void BM_TrophyRoadRebuild(benchmark::State& st) {
    MenuApp menu(0, true, true);
    engine::World& w = menu.app.world();
    w.resource_mut<client::settings::Settings>()->account_token = "tok";
    client::api::TrophyRoadView road;
    road.all_time_peak = 1450;
    road.season_peak = 900;
    for (int32_t i = 0; i < 40; ++i) {
        client::api::MilestoneView m;
        m.trophies = 50 * (i + 1);
        m.scope =
            i % 4 == 3 ? client::api::TrophyScope::Seasonal : client::api::TrophyScope::Permanent;
        m.reached = m.trophies <= 1200;
        m.claimed = m.trophies <= 400;
        m.coins = 10 * static_cast<uint32_t>(i);
        if (i % 3 == 0) m.crate_tier = static_cast<client::api::CrateTier>(i % 4);
        if (i % 5 == 1) m.item_key = "moldura_trilha";
        road.milestones.push_back(m);
    }
    auto online = w.resource_mut<client::online_ui::OnlineUi>();
    online->trophy_road = road;
    online->trophy_claim_pending = true;
    online->trophy_claim_milestone = 600;
    menu.open(14);
    rebuild_loop(st, menu.app);
}
BENCHMARK(BM_TrophyRoadRebuild)->Unit(benchmark::kMicrosecond);

// A frame with nothing changed: the menu chain with its comparison, the pictures' animations
// and the UI layer's skip.
void BM_MenuSteadyFrame(benchmark::State& st) {
    MenuApp menu(static_cast<uint64_t>(st.range(0)));
    engine::World& w = menu.app.world();
    const uint64_t runs = w.resource<engine::ui::UiLayoutState>().layout_runs;
    for (auto _ : st) menu.app.update();
    st.counters["layouts"] =
        static_cast<double>(w.resource<engine::ui::UiLayoutState>().layout_runs - runs);
}
BENCHMARK(BM_MenuSteadyFrame)->Arg(0)->Arg(15)->Unit(benchmark::kMicrosecond)->ArgName("kind");

// The profile (kind 9) of a player with five rated modes and six past seasons, and the account
// screen (kind 10) with its account record and five orders (checked against 2 ms each).
void BM_AccountScreensRebuild(benchmark::State& st) {
    namespace api = client::api;
    MenuApp menu(0, true);
    engine::World& w = menu.app.world();
    {
        auto online = w.resource_mut<client::online_ui::OnlineUi>();
        api::Account account;
        account.nick = "Ana Bezerra";
        account.email = "ana.bezerra@mina.test";
        account.coins = 1250;
        account.diamonds = 40;
        api::Profile profile;
        profile.nick = "Ana Bezerra";
        profile.season.name = "Temporada do Carvão";
        profile.total = 3210;
        profile.total_position = 57;
        profile.stats = {120, 61, 340, 150};
        const char* modes[] = {"classic", "deathmatch", "gold", "paint", "battle_royale"};
        for (int i = 0; i < 5; ++i) {
            api::ModeRating r;
            r.mode = modes[i];
            r.points = 350 * i + 120;
            r.peak_points = r.points + 140;
            r.games = 20;
            r.position = static_cast<uint32_t>(10 + i);
            account.modes.push_back(r);
            profile.modes.push_back(r);
        }
        for (int s = 0; s < 6; ++s) {
            api::PastSeason past;
            past.season.name = "Temporada " + std::to_string(s + 1);
            for (int i = 0; i < 4; ++i)
                past.boards.push_back(api::PastBoard{modes[i], 5, 400 * i + 90 * s, 0});
            profile.past.push_back(past);
        }
        online->account = account;
        online->profile.nick = profile.nick;
        online->profile.data = profile;
        std::vector<client::online_ui::OrderView> orders(5);
        for (std::size_t i = 0; i < orders.size(); ++i) {
            orders[i].diamonds = 100 * static_cast<uint32_t>(i + 1);
            orders[i].amount = 990 * static_cast<uint32_t>(i + 1);
            orders[i].currency = "brl";
            orders[i].status = static_cast<client::online_ui::OrderStatus>(i);
        }
        online->orders = orders;
    }
    menu.open(static_cast<uint64_t>(st.range(0)));
    rebuild_loop(st, menu.app);
}
BENCHMARK(BM_AccountScreensRebuild)
    ->Arg(9)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("kind");

// The leaderboard of a mode rebuilt from scratch with a full page: 20 rows, the first three on
// the podium with their league emblems, and the player's own row below the list (checked
// against 2 ms).
void BM_LeaderboardRebuild(benchmark::State& st) {
    MenuApp menu(0, true);
    engine::App& app = menu.app;
    app.add_plugins<&client::board_screen::plugin>();
    engine::World& w = app.world();
    {
        auto online = w.resource_mut<client::online_ui::OnlineUi>();
        client::online_ui::BoardUi& board = online->board;
        board.board = 1;
        client::api::LeaderboardPage page;
        page.page = 1;
        page.pages = 5;
        page.season.name = "Temporada do Carvão";
        for (uint32_t i = 0; i < 20; ++i) {
            client::api::BoardRow row;
            row.position = i + 1;
            row.nick = "Mineira " + std::to_string(i + 1);
            row.points = 1900 - 60 * static_cast<int32_t>(i);
            if (i % 3 == 0) row.clan = client::api::ClanEmblem{4, 9};
            page.rows.push_back(row);
        }
        client::api::BoardRow me;
        me.position = 57;
        me.nick = "Ana Bezerra";
        me.points = 640;
        page.me = me;
        board.data = page;
    }
    menu.open(8);
    rebuild_loop(st, app);
}
BENCHMARK(BM_LeaderboardRebuild)->Unit(benchmark::kMicrosecond);

// The clan screen (kind 13) of its owner rebuilt from scratch: 50 members with wins and faces,
// three join requests, every tier's box and the crate button (checked against 2 ms).
void BM_ClanScreenRebuild(benchmark::State& st) {
    MenuApp menu(0, true);
    engine::App& app = menu.app;
    app.add_plugins<&client::clan_menu::plugin, &client::clan_screen::plugin>();
    engine::World& w = app.world();
    {
        auto online = w.resource_mut<client::online_ui::OnlineUi>();
        client::api::Account account;
        account.id = 1;
        account.nick = "Ana Bezerra";
        online->account = account;
        client::api::ClanView clan;
        clan.id = 7;
        clan.name = "Picaretas do Fundo";
        clan.icon = 4;
        clan.color = 2;
        clan.owner = 1;
        clan.wins = 97;
        clan.week_ends_at = 1'766'000'000;
        clan.tiers = {{true, true}, {true, false}, {false, false}};
        for (int64_t i = 0; i < 50; ++i)
            clan.members.push_back(client::api::ClanMember{
                i + 1, "Mineira " + std::to_string(i + 1), static_cast<uint32_t>(50 - i),
                static_cast<client::api::Race>(i % 4), std::nullopt});
        for (int64_t i = 0; i < 3; ++i)
            clan.requests.push_back(
                client::api::FriendRequest{100 + i, "Caio " + std::to_string(i)});
        online->my_clan = client::api::MyClan{clan, {}, std::nullopt};
        online->crates.resize(2);
    }
    menu.open(13);
    rebuild_loop(st, app);
}
BENCHMARK(BM_ClanScreenRebuild)->Unit(benchmark::kMicrosecond);

// The online play screen (kind 6) of a signed-in player with a rating in every mode, the pass
// loaded, two modes chosen; and the ranked queue screen (kind 7) searching three modes with the
// server's count: each rebuilt from scratch (checked against 2 ms).
void BM_OnlineScreenRebuild(benchmark::State& st) {
    const auto kind = static_cast<uint64_t>(st.range(0));
    MenuApp menu(0, true);
    engine::App& app = menu.app;
    app.add_plugins<&client::online_screen::plugin>();
    engine::World& w = app.world();
    {
        auto online = w.resource_mut<client::online_ui::OnlineUi>();
        client::api::Account account;
        account.nick = "Ana Bezerra";
        account.total = 2140;
        account.total_position = 88;
        const char* keys[] = {"classic", "deathmatch", "gold", "paint", "battle_royale"};
        for (int i = 0; i < 5; ++i) {
            client::api::ModeRating r;
            r.mode = keys[i];
            r.points = 250 + 420 * i;
            r.games = 10 + static_cast<uint32_t>(i);
            r.wins = 4;
            r.position = 100 + static_cast<uint32_t>(i);
            r.floor = i == 1 ? 700 : 0;
            r.shield = i == 2 ? 2 : 0;
            account.modes.push_back(r);
        }
        online->account = account;
        online->ranked_choice = {false, {true, false, false, true}};
        client::api::PassView pass;
        pass.level = 17;
        pass.xp = 17400;
        pass.day_xp = 620;
        online->shop.pass.view = pass;
        if (kind == 7) online->ranked_search = client::online_ui::RankedSearch{{0, 2, 3}, 0.0f};
    }
    menu.open(6);
    if (kind == 7) menu.open(7);
    rebuild_loop(st, app);
}
BENCHMARK(BM_OnlineScreenRebuild)->Arg(6)->Arg(7)->Unit(benchmark::kMicrosecond)->ArgName("kind");

// The same steady home-screen frame with the online menu's plugin and its systems added; the
// difference to BM_MenuSteadyFrame/kind:0 is what they cost a frame (checked against 5 us).
void BM_MenuSteadyFrameOnline(benchmark::State& st) {
    MenuApp menu(0, true);
    for (auto _ : st) menu.app.update();
}
BENCHMARK(BM_MenuSteadyFrameOnline)->Unit(benchmark::kMicrosecond);

// A battle-royale room of eight members, each with a rank and a clan, the host the player.
dunavrel_protocol::RoomView eight_member_room() {
    dunavrel_protocol::RoomView room;
    room.code = "QX7K9";
    room.settings.mode = dunavrel_core::Mode::BattleRoyale;
    room.settings.rules =
        dunavrel_client::session::default_rules_for(dunavrel_core::Mode::BattleRoyale);
    room.settings.rules.slots = 16;
    for (uint8_t k = 0; k < 8; ++k) {
        dunavrel_protocol::MemberView m;
        m.name = "Mineira " + std::to_string(k);
        m.ready = k % 2 == 0;
        m.connected = true;
        m.rank = dunavrel_protocol::RankBadge{1200 + 37 * k, k + 1u};
        m.team = static_cast<uint8_t>(k / 2);
        m.clan = dunavrel_protocol::ClanEmblem{k, 2};
        room.members.push_back(std::move(m));
    }
    return room;
}

// The room lobby (kind 4) with eight members, its keys, pads and phones read each frame: a frame
// that builds it anew, and a steady frame. Checked against 2 ms and 0.3 ms.
struct LobbyApp : MenuApp {
    LobbyApp() : MenuApp(0) {
        app.add_plugins<&client::options_screen::plugin>();
        engine::World& w = app.world();
        w.resource_mut<client::menu::Net>()->rules.room = eight_member_room();
        open(4);
    }
};
void BM_LobbyRebuild(benchmark::State& st) {
    LobbyApp lobby;
    rebuild_loop(st, lobby.app);
}
BENCHMARK(BM_LobbyRebuild)->Unit(benchmark::kMicrosecond);
void BM_LobbySteadyFrame(benchmark::State& st) {
    LobbyApp lobby;
    engine::World& w = lobby.app.world();
    const uint64_t runs = w.resource<engine::ui::UiLayoutState>().layout_runs;
    for (auto _ : st) lobby.app.update();
    st.counters["layouts"] =
        static_cast<double>(w.resource<engine::ui::UiLayoutState>().layout_runs - runs);
}
BENCHMARK(BM_LobbySteadyFrame)->Unit(benchmark::kMicrosecond);

// The signature of a full room lobby: eight members with their looks, ranks and clans, the
// room's rules and a campaign-free map, and the chip. Checked against 50 us.
void BM_LobbySignature(benchmark::State& st) {
    dunavrel_protocol::RoomView room;
    room.code = "QX7K";
    room.settings.rules = dunavrel_client::session::default_rules_for(dunavrel_core::Mode::Classic);
    for (uint8_t k = 0; k < 8; ++k) {
        dunavrel_protocol::MemberView m;
        m.name = "Mineira " + std::to_string(k);
        m.ready = k % 2 == 0;
        m.connected = true;
        m.slot = k;
        m.rank = dunavrel_protocol::RankBadge{1200 + 37 * k, k + 1u};
        m.looks.skin = "pele-" + std::to_string(k);
        m.looks.emotes = {"aceno", "riso", "raiva", "choro"};
        m.clan = dunavrel_protocol::ClanEmblem{k, 2};
        room.members.push_back(std::move(m));
    }
    dunavrel_client::menu_screen::SignatureFacts facts;
    facts.kind = 4;
    facts.room = &room;
    facts.rules = room.settings.rules;
    facts.chip.name = "Mineira 0";
    facts.chip.line = "Prata II";
    facts.chip.league = dunavrel_client::ui_kit::League::Silver;
    facts.chip.coins = 1250;
    facts.chip.diamonds = 40;
    facts.footer = "Enter: pronto · Esc: sair";
    size_t bytes = 0;
    for (auto _ : st) {
        const std::string signature = dunavrel_client::menu_screen::screen_signature(facts);
        bytes = signature.size();
        benchmark::DoNotOptimize(signature.data());
    }
    st.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LobbySignature)->Unit(benchmark::kMicrosecond);

}  // namespace

// The results overlay over a finished four-player classic match, at the same UI size: its build
// with the layout and text shaping that follow, and a steady frame of its animations (miners,
// count-ups, headline and the confetti's moves, which lay the overlay out again).
struct ResultsApp {
    engine::App app;

    ResultsApp() {
        app.add_plugins<&engine::headless_plugins, &engine::text::text_plugin,
                        &engine::ui::ui_plugin>();
        app.init_state(client::common::AppState::InMatch);
        engine::World& w = app.world();
        w.insert_resource(engine::ui::UiSurface{{480.0f, 270.0f}, 3.0f});
        client::settings::Settings settings;
        settings.lang = client::settings::Language::Pt;
        w.insert_resource(settings);
        dunavrel_core::MatchSetup setup;
        setup.mode = dunavrel_core::Mode::Classic;
        setup.players = 4;
        setup.bots = 3;
        client::session::Match match{dunavrel_core::new_game(setup, 7), {0}, std::nullopt};
        match.game.phase = dunavrel_core::MatchPhase::match_over(dunavrel_core::OptSlot::some(2));
        w.insert_resource(std::move(match));
        app.add_plugins<&client::results::plugin>();
        for (int i = 0; i < 3; ++i) app.update();
    }
    std::vector<engine::Entity> roots() {
        std::vector<engine::Entity> out;
        app.world().query<const client::results::ResultsOverlay>().each(
            [&](engine::Entity e, const client::results::ResultsOverlay&) { out.push_back(e); });
        return out;
    }
};

void BM_ResultsOverlayBuild(benchmark::State& st) {
    ResultsApp results;
    engine::World& w = results.app.world();
    for (auto _ : st) {
        st.PauseTiming();
        for (const engine::Entity e : results.roots()) w.despawn(e);
        st.ResumeTiming();
        results.app.update();
    }
    st.counters["entities"] = static_cast<double>(w.entity_count());
}
BENCHMARK(BM_ResultsOverlayBuild)->Unit(benchmark::kMicrosecond);

void BM_ResultsSteadyFrame(benchmark::State& st) {
    ResultsApp results;
    for (auto _ : st) results.app.update();
}
BENCHMARK(BM_ResultsSteadyFrame)->Unit(benchmark::kMicrosecond);

// The campaign menu headless at 480 x 270 UI pixels in Portuguese over `campaign`, in the
// campaign map state with the campaign map's node panel, not yet updated.
void campaign_menu_app(engine::App& app, client::campaign::Campaign campaign) {
    app.add_plugins<&engine::headless_plugins, &engine::text::text_plugin,
                    &engine::ui::ui_plugin>();
    app.init_state(client::common::AppState::CampaignMap);
    engine::World& w = app.world();
    w.insert_resource(engine::ui::UiSurface{{480.0f, 270.0f}, 3.0f});
    w.insert_resource(client::common::NoSave{});
    w.init_resource<engine::render::Assets<engine::render::Image>>();
    client::settings::Settings settings;
    settings.lang = client::settings::Language::Pt;
    w.insert_resource(settings);
    w.insert_resource(std::move(campaign));
    w.insert_resource(client::assets::GameAssets{});
    app.add_plugins<&client::campaign_menu::plugin, &client::campaign_map::plugin>();
}

// The campaign's saved games with two runs and an empty slot: a frame in which the view was
// written, so the page is despawned and built again, and laid out.
void BM_CampaignSavedGamesRebuild(benchmark::State& st) {
    client::campaign::Campaign campaign;
    for (const uint8_t slot : {0, 2})
        campaign.saves.slots[slot] = dunavrel_core::new_campaign_run(
            *dunavrel_core::program_campaign(), dunavrel_core::Difficulty::Normal, false, 1);
    engine::App app;
    campaign_menu_app(app, std::move(campaign));
    engine::World& w = app.world();
    for (int i = 0; i < 3; ++i) app.update();
    uint32_t row = 0;
    for (auto _ : st) {
        w.resource_mut<client::campaign_menu::MenuView>()->row = (++row) % 4;
        app.update();
    }
    st.counters["entities"] = static_cast<double>(w.entity_count());
}
BENCHMARK(BM_CampaignSavedGamesRebuild)->Unit(benchmark::kMicrosecond);

// The run page of a run that cleared every node with every medal, both endings reached and
// every story seen, with the campaign map's node panel: the view's focus moves each frame, so
// the page is built again (its thumbnail already made) and laid out.
void BM_CampaignRunPageRebuild(benchmark::State& st) {
    namespace core = dunavrel_core;
    core::CampaignRun run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 2);
    const core::MineMap& map = *core::campaign_catalog().map;
    for (const core::Node& n : map.no) {
        run.cleared.insert(n.id);
        run.medals[n.id] = {true, true, true};
    }
    for (const core::Story& story : map.historia) run.story_seen.insert(story.id);
    run.endings = {core::Ending::Ouro, core::Ending::Verdadeiro};
    client::campaign::Campaign campaign;
    campaign.saves.slots[0] = run;
    campaign.selected_slot = 0;
    campaign.people = 2;
    engine::App app;
    campaign_menu_app(app, std::move(campaign));
    engine::World& w = app.world();
    app.update();  // entering the campaign map state puts the view at its start
    {
        auto v = w.resource_mut<client::campaign_menu::MenuView>();
        v->page = client::campaign_menu::MenuPage::of(client::campaign_menu::PageTag::Run);
        v->node = map.no.front().id;
    }
    for (int i = 0; i < 3; ++i) app.update();
    uint8_t focus = 0;
    for (auto _ : st) {
        w.resource_mut<client::campaign_menu::MenuView>()->focus = (++focus) % 2;
        app.update();
    }
    st.counters["entities"] = static_cast<double>(w.entity_count());
}
BENCHMARK(BM_CampaignRunPageRebuild)->Unit(benchmark::kMicrosecond);

// The shop's listing of a full view: every for-sale row offered and half of them owned, on the
// Looks tab with every rarity (the longest list), then the Showcase.
void BM_ShopListing(benchmark::State& st) {
    client::online_ui::OnlineUi online;
    client::api::ShopView view;
    for (size_t row = 0; row < dunavrel_protocol::COSMETIC_COUNT; ++row) {
        const auto& def = dunavrel_protocol::COSMETICS[row];
        view.offers.push_back(
            client::api::Offer{std::string(def.id), client::api::Currency::Coins, def.price,
                               row % 3 == 0 ? std::optional(def.price * 2) : std::nullopt});
        if (row % 2 == 0) view.owned.emplace_back(def.id);
    }
    online.shop_view = view;
    online.shop.tab = static_cast<uint8_t>(st.range(0));
    size_t rows = 0;
    for (auto _ : st) {
        const auto listing =
            client::shop::shop_listing(client::shop::listing_inputs(online, true, false));
        rows = listing.size();
        benchmark::DoNotOptimize(listing.data());
    }
    st.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ShopListing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->ArgName("tab");

// Builds the shop screen of `ctx` anew and lays it out each frame in a headless wide app.
void run_shop_screen_rebuilds(benchmark::State& st, const client::shop_screen::ShopContext& ctx) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins, &engine::text::text_plugin,
                    &engine::ui::ui_plugin>();
    engine::World& world = app.world();
    world.insert_resource(engine::ui::UiSurface{{480.0f, 270.0f}, 3.0f});
    std::optional<engine::Entity> root;
    for (auto _ : st) {
        if (root) world.despawn(*root);
        auto commands = world.commands();
        auto node = commands.spawn(engine::ui::Node{});
        node.with_children(
            [&](engine::ChildCommands& c) { client::shop_screen::build_shop_screen(c, ctx); });
        root = node.id();
        world.flush();
        app.update();
    }
    st.counters["entities"] = static_cast<double>(world.entity_count());
}

// The shop screen on its Pass and Diamonds tabs built anew and laid out each frame (tab 2 the
// pass of a player at level 10 with three missions; tab 3 three packs, the exchange and the
// advert row), signed in, wide. Checked against 2 ms each.
void BM_ShopTabBuild(benchmark::State& st) {
    client::online_ui::OnlineUi online;
    online.account.emplace();
    online.shop_view.emplace();
    online.shop_view->diamonds = 120;
    online.shop_view->coins = 900;
    client::api::PassView pass;
    pass.season = 2;
    pass.level = 10;
    pass.xp = 9420;
    for (uint8_t slot = 0; slot < 3; ++slot) {
        client::api::MissionView m;
        m.slot = slot;
        m.goal = 3;
        m.period =
            slot == 2 ? client::api::MissionPeriod::Weekly : client::api::MissionPeriod::Daily;
        pass.missions.push_back(m);
    }
    online.shop.pass.view = pass;
    client::api::PacksView packs;
    packs.enabled = true;
    for (const auto& [price, diamonds] : {std::pair{499u, 100u}, {999u, 220u}, {1999u, 500u}}) {
        client::api::PackView p;
        p.key = "p" + std::to_string(price);
        p.amount = price;
        p.diamonds = diamonds;
        p.currency = "brl";
        packs.packs.push_back(p);
    }
    online.diamond_packs = packs;
    online.rewarded.choice = 1;
    online.rewarded.byte = 1;
    online.rewarded.value = 25;
    online.rewarded.state = 2;
    online.shop.tab = static_cast<uint8_t>(st.range(0));
    client::shop_screen::ShopContext ctx;
    ctx.online = &online;
    ctx.signed_in = true;
    ctx.language = client::settings::Language::Pt;
    ctx.geometry = client::shop_screen::panel_geometry(false, 480.0f, 270.0f);
    ctx.listing = client::shop::shop_listing(client::shop::listing_inputs(online, true, false));
    ctx.focus_entries = ctx.listing;
    const client::settings::Settings settings;
    ctx.settings = &settings;
    run_shop_screen_rebuilds(st, ctx);
    st.counters["rows"] = static_cast<double>(ctx.listing.size());
}
BENCHMARK(BM_ShopTabBuild)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond)->ArgName("tab");
// The shop screen (kind 12) of a full listing built anew and laid out each frame: every row on
// sale, a third of them reduced, signed in, the Looks tab with every rarity, then the Showcase,
// the first card selected (goal 2 ms).
void BM_ShopScreenRebuild(benchmark::State& st) {
    client::online_ui::OnlineUi online;
    client::api::ShopView view;
    view.coins = 2000;
    view.diamonds = 300;
    for (size_t row = 0; row < dunavrel_protocol::COSMETIC_COUNT; ++row) {
        const auto& def = dunavrel_protocol::COSMETICS[row];
        const auto currency = def.currency == dunavrel_protocol::DIAMONDS
                                  ? client::api::Currency::Diamonds
                                  : client::api::Currency::Coins;
        view.offers.push_back(
            client::api::Offer{std::string(def.id), currency, def.price,
                               row % 3 == 0 ? std::optional(def.price * 2) : std::nullopt});
    }
    view.offers_end_at = 1'798'675'200;
    online.shop_view = view;
    online.shop.tab = static_cast<uint8_t>(st.range(0));
    const client::settings::Settings settings;
    client::shop_screen::ShopContext ctx;
    ctx.online = &online;
    ctx.settings = &settings;
    ctx.signed_in = true;
    ctx.geometry = client::shop_screen::panel_geometry(false, 480.0f, 270.0f);
    for (const auto& e :
         client::shop::shop_listing(client::shop::listing_inputs(online, true, true)))
        ctx.listing.push_back(e);
    for (uint64_t i = 0; i < ctx.listing.size(); ++i)
        if (ctx.listing[i].kind == client::shop::EntryKind::Item) {
            ctx.selected = ctx.listing[i];
            ctx.focused_index = i;
            break;
        }
    run_shop_screen_rebuilds(st, ctx);
    st.counters["cards"] = static_cast<double>(ctx.listing.size());
}
BENCHMARK(BM_ShopScreenRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->ArgName("tab");

// The stage routine over 40 look figures, a frame a sixtieth of a second later each time, so
// that most frames move some figures (goal 20 µs for the system).
void BM_ShopStage(benchmark::State& st) {
    engine::World w;
    const client::assets::GameAssets pages;
    w.insert_resource(pages);
    for (uint64_t i = 0; i < 40; ++i) {
        const uint64_t base = 4963 + 68 * i;
        w.spawn(engine::ui::ImageNode{}, client::shop_screen::Stage{base});
    }
    w.insert_resource(engine::RealTime{});
    engine::SystemState state("animate_shop_stage");
    for (auto _ : st) {
        w.resource_mut<engine::RealTime>()->elapsed += engine::Duration{16'666'667};
        w.run_as(state,
                 [](engine::SystemCtx& ctx) { client::shop_screen::animate_shop_stage(ctx); });
    }
}
BENCHMARK(BM_ShopStage)->Unit(benchmark::kMicrosecond);
// The campaign claim system over three full save slots, signed in, with the content already
// answered: a steady frame (nothing changed, nothing hashed) against one whose campaign is
// marked changed (the content rebuilt and hashed).
void BM_ShopClaimFrame(benchmark::State& st) {
    dunavrel_engine::World world;
    client::settings::Settings s;
    s.account_token = "token";
    world.insert_resource(std::move(s));
    client::campaign::Campaign campaign;
    dunavrel_core::CampaignRun run;
    for (const auto& level : dunavrel_core::campaign_catalog().levels) {
        run.cleared.insert(std::string(level.id()));
        run.medals[std::string(level.id())].sample = true;
    }
    for (auto& slot : campaign.saves.slots) slot = run;
    const auto content = client::shop::claim_content(campaign.saves.slots);
    world.insert_resource(std::move(campaign));
    client::shop::ClaimState claims;
    claims.last_claimed = client::shop::claim_hash("token", content);
    world.insert_resource(claims);
    world.insert_resource(dunavrel_engine::FrameTime{});
    dunavrel_engine::SystemState state("claim_shop_rewards");
    const bool touched = st.range(0) != 0;
    for (auto _ : st) {
        if (touched) world.resource_mut<client::campaign::Campaign>()->level_booked = false;
        world.run_as(
            state, [](dunavrel_engine::SystemCtx& ctx) { client::shop::claim_shop_rewards(ctx); });
    }
    st.counters["nodes"] = static_cast<double>(content.nodes.size());
}
BENCHMARK(BM_ShopClaimFrame)->Arg(0)->Arg(1)->ArgName("changed")->Unit(benchmark::kMicrosecond);

// The play-with-friends screen (kind 3) and the friends screen (kind 11) signed in with 200
// friends (every fourth one online, every eighth in an open room), two invitations and three
// requests, rebuilt from scratch each frame (goal 2 ms each).
void BM_SocialScreenRebuild(benchmark::State& st) {
    const auto kind = static_cast<uint64_t>(st.range(0));
    MenuApp menu(0, true);
    engine::App& app = menu.app;
    app.add_plugins<&client::friends_menu::plugin, &client::social_screen::plugin>();
    engine::World& w = app.world();
    w.resource_mut<client::settings::Settings>()->account_token = "tok";
    {
        auto online = w.resource_mut<client::online_ui::OnlineUi>();
        client::api::FriendsView view;
        for (int64_t i = 0; i < 200; ++i) {
            client::api::Friend f;
            f.id = 1000 + i;
            f.nick = "Mineiro " + std::to_string(i);
            if (i % 8 == 0)
                f.presence.state = client::api::Presence::Lobby{"R" + std::to_string(i),
                                                                client::api::Mode::Paint, 2, 4};
            else if (i % 4 == 0)
                f.presence.state = client::api::Presence::Online{};
            view.friends.push_back(std::move(f));
        }
        for (int64_t i = 0; i < 3; ++i)
            view.incoming.push_back({5000 + i, "Pedido " + std::to_string(i)});
        online->social.friends = std::move(view);
        online->social.invites = {{1, "Lobo", "AAAA", dunavrel_core::Mode::Paint, 0.0f},
                                  {2, "Raposa", "BBBB", dunavrel_core::Mode::Classic, 0.0f}};
        // Asked a moment ago: the open friends screen asks again only after its wait.
        online->social.friends_request = client::online_ui::FriendsAsk{1.0e9f, 1};
    }
    menu.open(kind);
    rebuild_loop(st, app);
}
BENCHMARK(BM_SocialScreenRebuild)->Arg(3)->Arg(11)->Unit(benchmark::kMicrosecond)->ArgName("kind");
// ---- The invitation toasts.

namespace {

// A frame of the toast chain (intake, timer, keys, card) with one invitation on screen and
// nothing changed: the card stays as built.
void BM_ToastChainSteady(benchmark::State& st) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    app.init_state(client::common::AppState::Menu);
    engine::World& w = app.world();
    w.insert_resource(client::settings::Settings{});
    w.init_resource<client::net::Net>();
    w.init_resource<client::online_ui::OnlineUi>();
    w.init_resource<client::menu::MenuState>();
    w.init_resource<engine::input::ButtonInput<engine::input::KeyCode>>();
    w.init_resource<engine::input::Gamepads>();
    app.add_message<client::net::NetEvent>();
    app.add_plugins<&client::invite_toast::plugin>();
    client::invite_toast::push_toast_once(
        *w.resource_mut<client::invite_toast::Toasts>(),
        client::invite_toast::Notice{client::invite_toast::Notice::Invite{
            1, "Lobo", "ABCD", dunavrel_core::Mode::Deathmatch}});
    // The clock stands still, so that the invitation never runs out during the loop.
    w.resource_mut<engine::TimeSource>()->manual_delta = engine::Duration{0};
    for (int i = 0; i < 3; ++i) app.update();
    auto root = [&w] {
        engine::Entity found{};
        w.query<const client::invite_toast::ToastRoot>().each(
            [&](engine::Entity e, const client::invite_toast::ToastRoot&) { found = e; });
        return found;
    };
    const engine::Entity built = root();
    for (auto _ : st) app.update();
    st.counters["entities"] = static_cast<double>(w.entity_count());
    if (root() != built) st.SkipWithError("the card was rebuilt");
}
BENCHMARK(BM_ToastChainSteady)->Unit(benchmark::kMicrosecond);

}  // namespace
