// The local match frame: the classic benchmark scenario in the game's own app, the whole picture
// of a four-player match (arena sprites, effects and the HUD) in a 1440 x 810 window under Xvfb
// with Mesa's software GL; every boss fight stepped from its committed tape in the same window,
// with the campaign renderer, the bosses' looks, the campaign HUD and the boss cards, campaign
// level 1-12 played from the campaign's own tape in that window, and the same fights without a
// window (the game's own systems alone, goal 4 ms); the session's share
// of one step beside the core's; and a 32-player battle royale in teams of four on the 63 x 63
// arena with its HUD, world marks and minimap together (goal 2 ms); the online HUD's four
// systems in a steady frame of an online match (goal 20 us); and the account link keeper's
// frame with its link up (goal 1 us); and the crate overlay's systems in a frame of a revealed
// crate, its confetti falling (goal 20 us); the rating overlay's system in a frame that changes
// nothing (goal 2 us), and one build of the rating dialog (goal 0.5 ms).
// The goals: at most 4 ms of CPU per frame and 60 frames a second where the fill rate allows;
// the session's work per step, beyond the core's step, at most 20 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/royale_match.hpp"
#include "client/src/base/assets/assets.hpp"
#include "client/src/base/br_scenery/br_scenery.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/match/br_hud/br_hud.hpp"
#include "client/src/match/br_world/br_world.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/minimap/minimap.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/online/online_hud/online_hud.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/rank_panel/rank_panel.hpp"
#include "client/src/program/app/app.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/data/campaign_keys.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"
#include "engine/src/window/window_plugin.hpp"
#include "tools/online_stand_in/ranked_result.hpp"

namespace {

namespace engine = dunavrel_engine;
namespace client = dunavrel_client;

// A throwaway configuration folder, so the player's settings are neither read nor written.
std::map<std::string, std::string> bench_env(std::map<std::string, std::string> vars) {
    const auto home = std::filesystem::temp_directory_path() / "dunavrel-match-frame-bench";
    std::filesystem::create_directories(home);
    vars["XDG_CONFIG_HOME"] = home.string();
    vars["HOME"] = home.string();
    vars.try_emplace("KOVARN_SEED", "42");
    return vars;
}

bool in_match(engine::App& app) {
    return app.world().resource<engine::State<client::common::AppState>>().value ==
           client::common::AppState::InMatch;
}

// The classic benchmark scenario as the program runs it: four bots, started from the menu.
void BM_ClassicBenchFrame(benchmark::State& state) {
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    client::app::build_app(app, dunavrel_core::env::Environment::from_table(bench_env(
                                    {{"KOVARN_BENCH", ""}, {"KOVARN_WINDOW", "1440x810"}})));
    if (!app.world().contains_resource<engine::window::WindowPlatform>()) {
        state.SkipWithError("no window (run under Xvfb)");
        return;
    }
    for (int i = 0; i < 300 || !in_match(app); ++i) app.update();
    const auto start = std::chrono::steady_clock::now();
    const uint32_t steps = app.world().resource<client::session::Match>().game.steps;
    for (auto _ : state) app.update();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = frames / wall;
    state.counters["steps_per_frame"] =
        (app.world().resource<client::session::Match>().game.steps - steps) / frames;
    // The HUD is part of the picture measured: its four cards exist.
    state.counters["hud_cards"] =
        static_cast<double>(app.world().query<const client::hud::Card>().count());
    state.SetLabel("one iteration = one frame; time = CPU ms per frame");
}

bool over(const dunavrel_core::GameState& game);

// A played level's tape: its first state and its inputs step by step; none when it does not
// read.
struct LevelTape {
    dunavrel_core::GameState start;
    std::vector<std::array<uint8_t, 4>> inputs;
    uint8_t people = 1;
};
std::optional<LevelTape> read_tape(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const auto tape = dunavrel_core::check_tape(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    auto start =
        tape ? dunavrel_core::tape_game(dunavrel_core::program_campaign(), *tape) : std::nullopt;
    if (!start) return std::nullopt;
    LevelTape out{std::move(*start), {}, tape->pessoas};
    for (const dunavrel_core::TapeRun& run : tape->botoes)
        out.inputs.insert(out.inputs.end(), std::max<uint32_t>(run.count, 1), run.inputs);
    return out;
}
std::optional<LevelTape> boss_tape(std::size_t boss) {
    const std::string id(dunavrel_core::data::BOSS_KIND_IDS[boss]);
    return read_tape(std::filesystem::path(DUNAVREL_BOSS_TAPES_DIR) / (id + ".tape"));
}
// The campaign's own tape of a level.
std::optional<LevelTape> level_tape(const std::string& level) {
    return read_tape(std::filesystem::path(DUNAVREL_CAMPAIGN_TAPES_DIR) / (level + ".fita"));
}

// Frames played before a boss fight is timed: six seconds at sixty frames.
constexpr int WARM_UP_FRAMES = 360;

// Plays the tape's level in the app, one step a frame with the tape's inputs, from its first step
// again when the tape runs out or the match is over.

void play_tape(benchmark::State& state, engine::App& app, const LevelTape& tape) {
    // No local players: the tape holds the people's inputs.
    app.world().insert_resource(client::session::Match{tape.start, {}, std::nullopt});
    app.world().resource_mut<engine::NextState<client::common::AppState>>()->set(
        client::common::AppState::InMatch);
    app.update();
    // With DUNAVREL_BENCH_PASSES set, each drawing pass is waited for and its time a frame
    // reported (the waits cost the passes' overlap, so the frame is slower; the shares hold);
    // with DUNAVREL_BENCH_WHOLE_SPRITES, sprites are drawn whole, not cut to what they draw;
    // with DUNAVREL_BENCH_WHOLE_SCROLLS, a scrolled picture is drawn whole, not moved along;
    // with DUNAVREL_BENCH_DRAWN_COPIES, a picture shown a texel on each pixel is drawn, not
    // copied.
    auto stats = app.world().resource_mut<engine::render::RenderStats>();
    stats.bypass().time_passes = std::getenv("DUNAVREL_BENCH_PASSES") != nullptr;
    stats.bypass().cut_sprites = std::getenv("DUNAVREL_BENCH_WHOLE_SPRITES") == nullptr;
    stats.bypass().keep_scrolled = std::getenv("DUNAVREL_BENCH_WHOLE_SCROLLS") == nullptr;
    stats.bypass().copy_texels = std::getenv("DUNAVREL_BENCH_DRAWN_COPIES") == nullptr;
    stats.bypass().passes.clear();
    std::size_t step = 0;
    // One frame of the tape, which starts again when it ends or the fight is over.
    const auto play_frame = [&](bool timed) {
        auto& game = app.world().resource_mut<client::session::Match>().bypass().game;
        if (step == tape.inputs.size() || over(game)) {
            if (timed) state.PauseTiming();
            game = tape.start;
            step = 0;
            if (timed) state.ResumeTiming();
        }
        for (std::size_t k = 0; k < tape.people && k < game.players.size(); ++k)
            game.players[k].input = tape.inputs[step][k];
        ++step;
        app.update();
    };
    // The fight's first seconds (the boss's card coming and going, the atlas pages arriving) are
    // played before the timing starts, so that the figure is a fight under way.
    for (int i = 0; i < WARM_UP_FRAMES; ++i) play_frame(false);
    app.world().resource_mut<engine::render::RenderStats>().bypass().passes.clear();
    const uint64_t partial = app.world().resource<engine::render::RenderStats>().partial_frames;
    const uint64_t scrolled = app.world().resource<engine::render::RenderStats>().scrolled_targets;
    const uint64_t presented = app.world().resource<engine::render::RenderStats>().presented_pixels;
    for (auto _ : state) play_frame(true);
    const auto& drawn = app.world().resource<engine::render::RenderStats>();
    state.counters["sprites"] = drawn.sprites;
    state.counters["draw_calls"] = drawn.draw_calls;
    state.counters["copied"] = drawn.copied_sprites;
    const auto frames = static_cast<double>(state.iterations());
    // The share of the frames drawn in part, and of those whose scene was moved along.
    state.counters["partial"] = static_cast<double>(drawn.partial_frames - partial) / frames;
    state.counters["scrolled"] = static_cast<double>(drawn.scrolled_targets - scrolled) / frames;
    // The share of the window presented a frame.
    state.counters["presented"] =
        static_cast<double>(drawn.presented_pixels - presented) / frames / (1440.0 * 810.0);
    for (const engine::render::PassTime& pass : drawn.passes)
        state.counters[pass.name] = static_cast<double>(pass.nanos) / 1e6 / frames;
}

// The game's app in the 1440 x 810 window, ready to play a tape; false (the benchmark skipped)
// without a window.
bool open_tape_window(benchmark::State& state, engine::App& app) {
    app.add_plugins<&engine::manual_time_plugin>();
    client::app::build_app(
        app,
        dunavrel_core::env::Environment::from_table(bench_env(
            {{"KOVARN_WINDOW", "1440x810"}, {"KOVARN_BOSS_CARD", ""}, {"KOVARN_TUTORIAL", "0"}})));
    if (!app.world().contains_resource<engine::window::WindowPlatform>()) {
        state.SkipWithError("no window (run under Xvfb)");
        return false;
    }
    for (int i = 0; i < 30; ++i) app.update();
    return true;
}

// A boss fight as the game shows it: the tape's level in the 1440 x 810 window, the whole frame
// with its drawing. Argument: the boss index.
void BM_BossFightFrame(benchmark::State& state) {
    const auto tape = boss_tape(static_cast<std::size_t>(state.range(0)));
    if (!tape) {
        state.SkipWithError("the boss's tape does not read");
        return;
    }
    engine::App app;
    if (!open_tape_window(state, app)) return;
    play_tape(state, app, *tape);
    state.SetLabel(std::string(dunavrel_core::data::BOSS_KIND_IDS[state.range(0)]));
}

// Campaign level 1-12 as the game shows it, played from the campaign's own tape in the same
// window and the same way as the boss fights.
void BM_CampaignLevelFrame(benchmark::State& state) {
    const auto tape = level_tape("1-12");
    if (!tape) {
        state.SkipWithError("the level's tape does not read");
        return;
    }
    engine::App app;
    if (!open_tape_window(state, app)) return;
    play_tape(state, app, *tape);
    state.SetLabel("1-12");
}

// The same fight without a window: the game's own systems alone (the session's step, the
// campaign renderer and the bosses' looks, the HUDs and the boss cards), no drawing.
void BM_BossFightSystems(benchmark::State& state) {
    const auto tape = boss_tape(static_cast<std::size_t>(state.range(0)));
    if (!tape) {
        state.SkipWithError("the boss's tape does not read");
        return;
    }
    const auto env = dunavrel_core::env::Environment::from_table(bench_env({}));
    engine::App app;
    app.insert_resource(client::common::NoSave{});
    app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
    app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
    app.world().init_resource<engine::render::Assets<engine::render::Image>>();
    app.world().init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
    app.init_state(client::common::AppState::Menu);
    app.insert_resource(client::common::env::SharedEnv{env});
    app.insert_resource(client::common::env::tutorial_switches(env));
    client::app::add_module_plugins(app);
    app.update();
    play_tape(state, app, *tape);
    state.SetLabel(std::string(dunavrel_core::data::BOSS_KIND_IDS[state.range(0)]));
}

// A windowless app with the session: one frame of exactly one local step (a keyboard player and
// three bots), so that the time is the session's systems around the core's step.
struct SessionApp {
    SessionApp() {
        const auto env = dunavrel_core::env::Environment::from_table(bench_env({}));
        app.insert_resource(client::common::NoSave{});
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
        app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
        app.init_state(client::common::AppState::Menu);
        app.insert_resource(client::common::env::SharedEnv{env});
        app.add_plugins<&client::settings::plugin, &client::input::plugin,
                        &client::session::plugin>();
        client::session::MatchSetup setup;
        setup.humans = 1;
        setup.bots = 3;
        app.insert_resource(setup);
        app.update();
        app.world().resource_mut<engine::NextState<client::common::AppState>>()->set(
            client::common::AppState::InMatch);
        for (int i = 0; i < 200; ++i) app.update();
    }
    engine::App app;
};

bool over(const dunavrel_core::GameState& game) {
    return game.phase.tag == dunavrel_core::MatchPhaseTag::MatchOver;
}

// Both runs play the same match from the same state and start it again when it is over, so
// that they measure play, not the finished match.
void BM_SessionFrameOneStep(benchmark::State& state) {
    SessionApp s;
    const dunavrel_core::GameState start = s.app.world().resource<client::session::Match>().game;
    for (auto _ : state) {
        s.app.update();
        if (over(s.app.world().resource<client::session::Match>().game)) {
            state.PauseTiming();
            s.app.world().resource_mut<client::session::Match>()->game = start;
            state.ResumeTiming();
        }
    }
    state.SetLabel("one iteration = one frame of one step, session and core");
}

void BM_CoreStepAlone(benchmark::State& state) {
    SessionApp s;
    const dunavrel_core::GameState start = s.app.world().resource<client::session::Match>().game;
    dunavrel_core::GameState game = start;
    for (auto _ : state) {
        dunavrel_core::step_match(game);
        game.events.clear();
        if (over(game)) {
            state.PauseTiming();
            game = start;
            state.ResumeTiming();
        }
    }
    state.SetLabel("one iteration = one core step of the same match");
}

}  // namespace

// The battle royale's overlays in a headless app: the HUD's chain of nine, the six world-mark
// systems and the five of the minimap over one frame of a 32-player match in teams of four on
// the 63 x 63 arena, the viewed player's teammates about it (one downed, with its bars), a
// kicked stick coming in past the view's edge, an explosion heard every half second and the
// large map open every other second.
void BM_RoyaleOverlaysFrame(benchmark::State& state) {
    namespace core = dunavrel_core;
    engine::App app;
    app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
    dunavrel_bench::prepare_royale_world(app);
    engine::World& w = app.world();
    app.add_plugins<&client::br_world::plugin, &client::br_hud::plugin, &client::minimap::plugin>();
    app.update();

    dunavrel_bench::RoyaleMatch royale = dunavrel_bench::royale_match();
    core::GameState& game = royale.game;
    if (royale.downed) {
        core::PlayerState& downed = game.players[*royale.downed];
        downed.bleed_ticks = 700;
        downed.rescue_ticks = 40;
        downed.breath = 3000;
    }
    const auto& me = game.players[0];
    const int32_t col = core::cell_of(me.x), row = core::cell_of(me.y);
    // The view of 30 x 15 cells about the viewed player.
    const float x0 = static_cast<float>(std::max(0, col - 15) * 16);
    const float y0 = static_cast<float>(std::max(0, row - 7) * 16);
    w.insert_resource(client::camera::View{{}, {x0, y0}, {x0, y0}, 30, 15, true});
    core::Dynamite stick;
    stick.kind = core::DynamiteKind::Sliding;
    stick.variant = 2;
    stick.x = (static_cast<int32_t>(x0 / 16.0f) + 32) * 256 + 128;
    stick.y = me.y;
    game.dynamite.push_back(stick);
    client::br_scenery::BrRegions regions;
    client::br_scenery::build_br_regions(regions, game);
    w.insert_resource(std::move(regions));
    w.insert_resource(client::session::Match{std::move(game), {0}});
    w.resource_mut<engine::NextState<client::common::AppState>>()->set(
        client::common::AppState::InMatch);
    w.spawn(engine::ui::Node{}, client::hud::HudFrame{});
    app.update();
    app.update();

    uint32_t frame = 0;
    for (auto _ : state) {
        auto match = w.resource_mut<client::session::Match>();
        ++match->game.tick;
        ++match->game.steps;
        if (frame % 30 == 0) {
            core::GameEvent blast;
            blast.kind = core::EventKind::Explosion;
            blast.x = col + static_cast<int32_t>(frame / 30 % 9) - 4;
            blast.y = row + 3;
            w.resource_mut<client::session::FrameEvents>()->events = {
                blast, core::GameEvent::player_rescued(1, 2)};
        }
        auto keys = w.resource_mut<engine::input::ButtonInput<engine::input::KeyCode>>();
        if (frame % 120 < 60)
            keys->press(engine::input::KeyCode::Tab);
        else
            keys->release(engine::input::KeyCode::Tab);
        engine::update_by(app, std::chrono::microseconds(16'667));
        w.resource_mut<client::session::FrameEvents>()->events.clear();
        ++frame;
    }
    std::size_t marks = 0;
    w.query<const client::br_world::AllyMark>().each(
        [&](const client::br_world::AllyMark&) { ++marks; });
    state.counters["ally_marks"] = static_cast<double>(marks);
    state.counters["pings"] =
        static_cast<double>(w.resource<client::minimap::Noise>().pings.size());
}

// The online HUD in a steady frame of an online match on a portrait touch screen: a ping
// measured, three notices shown, the link connected, so that every system compares and writes
// nothing. The app holds the online HUD alone, so the time is its four systems and the frame's
// own bookkeeping.
void BM_OnlineHudSteadyFrame(benchmark::State& state) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins, &client::online_hud::plugin>();
    app.init_state(client::common::AppState::Menu);
    engine::World& w = app.world();
    client::net::Net net;
    net.link_state = client::net::LINK_OPEN;
    net.rules.ping_samples = {48, 41, 44, 52, 47, 43, 45, 50};
    w.insert_resource(std::move(net));
    w.init_resource<client::settings::Settings>();
    w.insert_resource(client::input::InputMode::Touch);
    client::camera::RenderTargets targets;
    targets.canvas = {270, 480};
    w.insert_resource(targets);
    w.insert_resource(client::camera::View{{}, {}, {}, 15, 13, false});
    client::online::OnlineNotices notices;
    for (const char* name : {"Ana", "Bo", "Cida"})
        notices.notices.push_back({client::online::NoticeKind::Back, name, 0.0f});
    w.insert_resource(std::move(notices));
    dunavrel_core::MatchSetup setup;
    setup.players = 4;
    setup.bots = 3;
    client::session::Match match{dunavrel_core::new_game(setup, 7), {0}};
    match.online = client::session::OnlineSeat{};
    w.insert_resource(std::move(match));
    w.resource_mut<engine::NextState<client::common::AppState>>()->set(
        client::common::AppState::InMatch);
    app.update();
    app.update();
    // The clocks stand still, so that the notices stay.
    w.resource_mut<engine::TimeSource>()->manual_delta = engine::Duration{0};
    for (auto _ : state) app.update();
    state.counters["notice_rows"] = static_cast<double>(
        w.get<engine::Children>(w.query<const client::online_hud::NoticeList>().single().entity())
            ->size());
    // The readout stands at the arena's corner and shows the smallest sample, 41 ms.
    auto [entity, marker, text, node] = *w.query<const client::online_hud::PingText,
                                                 const engine::ui::Text, const engine::ui::Node>()
                                             .single();
    state.counters["ping_left"] = node.left.value;
    state.counters["ping_41_ms"] = text.text == "41 ms" ? 1.0 : 0.0;
    state.SetLabel("one iteration = one frame; time = CPU us per frame");
}

// The keeper's frame over a signed-in player's link that is up and named: nothing to do, which
// is what it finds nearly every frame.
void BM_KeeperLiveLink(benchmark::State& state) {
    engine::World world;
    client::settings::Settings settings;
    settings.server_url = "127.0.0.1:7777";
    settings.account_token = "bench-token";
    world.insert_resource(settings);
    client::net::Net net;
    net.server_url = "ws://127.0.0.1:7777/ws";
    net.rules.config.token = settings.account_token;
    net.keep_open = true;
    net.link_state = client::net::LINK_OPEN;
    net.link_up = true;
    net.welcome_text = "Zé";
    net.retry_at = 30.0;
    net.link.emplace(
        client::net::ServerLink{client::net::make_channel<client::net::Frame>().first,
                                client::net::make_channel<client::net::WorkerEvent>().second, 255});
    world.insert_resource(std::move(net));
    world.insert_resource(engine::RealTime{});
    world.insert_resource(client::online_ui::OnlineUi{});
    for (auto _ : state) {
        world.run_system_cached<&client::online_menu::keep_server_link>();
    }
    state.SetLabel("one iteration = one frame of the keeper, link up");
    if (world.resource<client::net::Net>().link_state != client::net::LINK_OPEN)
        state.SkipWithError("the keeper touched a live link");
}

// The crate overlay over a revealed crate: the crate's pop and the 32 confetti moved each frame,
// the keys read and the rebuild check, as the three systems run in a frame that changes nothing
// else.
void BM_CrateOverlayFrame(benchmark::State& state) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    engine::World& world = app.world();
    world.insert_resource(client::settings::Settings{});
    world.insert_resource(client::online_ui::OnlineUi{});
    world.insert_resource(
        client::api::make_api([](client::api::HttpRequest, client::api::FetchDone) {}));
    app.add_plugin(&client::crate_open::plugin, "crate_open");
    app.update();
    client::api::OpenCrateResult result;
    result.id = 1;
    result.total_coins = 400;
    result.duplicate_converted = true;
    result.item_key = "moldura_trilha";
    client::crate_open::apply_open_crate_result(world, result);
    world.flush();
    app.update();
    const engine::Duration frame = std::chrono::nanoseconds(16'666'667);
    for (auto _ : state) {
        world.resource_mut<engine::FrameTime>()->delta = frame;
        world.resource_mut<engine::FrameTime>()->elapsed += frame;
        world.run_system_cached<&client::crate_open::update_crate_overlay>();
        world.run_system_cached<&client::crate_open::animate_crate_hero>();
        world.run_system_cached<&client::crate_open::crate_overlay_input>();
    }
    state.SetLabel("one iteration = one frame of the overlay's systems, 32 confetti");
    size_t pieces = 0;
    world.query<const client::crate_open::CrateConfetto>().each(
        [&](const client::crate_open::CrateConfetto&) { ++pieces; });
    if (pieces != client::crate_open::CRATE_CONFETTI) state.SkipWithError("no revealed crate");
}

// The rank panel after a rise with the pass's block (five missions, two rewards): the two
// systems of a frame while the badge pops and the six sparks fly, the panel already built.
void BM_RankPanelAnimatingFrame(benchmark::State& state) {
    engine::World world;
    world.insert_resource(engine::RealTime{});
    world.insert_resource(client::settings::Settings{});
    client::net::Net net;
    net.rules.ranked_result = dunavrel_stand_in::gold_rise_record();
    world.insert_resource(std::move(net));
    const engine::Entity slot =
        world.spawn(engine::ui::Node{}, client::rank_panel::RankPanel{}).id();
    world.run_system_cached<&client::rank_panel::update_rank_panel>();
    world.flush();
    const engine::Duration frame = std::chrono::nanoseconds(16'666'667);
    engine::Duration t{0};
    for (auto _ : state) {
        // Round and round the first 1.2 s, so that every frame moves something.
        t = t + frame > std::chrono::milliseconds(1200) ? engine::Duration{0} : t + frame;
        world.resource_mut<engine::RealTime>()->elapsed = t;
        world.run_system_cached<&client::rank_panel::update_rank_panel>();
        world.run_system_cached<&client::rank_panel::animate_rank_badges>();
    }
    state.SetLabel("one iteration = the rank panel's two systems in a frame of the rise");
    size_t sparks = 0;
    world.query<const client::rank_panel::Spark>().each(
        [&](const client::rank_panel::Spark&) { ++sparks; });
    if (sparks != 6 || world.get<engine::Children>(slot) == nullptr)
        state.SkipWithError("no rise on the panel");
}

// One build of that panel's whole content under its root, flushed, then its removal (untimed).
void BM_RankPanelBuild(benchmark::State& state) {
    engine::World world;
    const client::rank_panel::RankedResult result =
        client::rank_panel::ranked_result_of(dunavrel_stand_in::gold_rise_record());
    client::rank_panel::PanelInputs in;
    in.result = &result;
    in.effects = client::settings::EffectsLevel::High;
    in.now = 1.0f;
    size_t nodes = 0;
    for (auto _ : state) {
        auto commands = world.commands();
        auto root = commands.spawn(engine::ui::Node{});
        root.with_children([&](engine::ChildCommands& c) {
            client::rank_panel::build_ranked_result_panel(c, in);
        });
        const engine::Entity e = root.id();
        world.flush();
        state.PauseTiming();
        nodes = world.entity_count();
        world.despawn(e);
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.SetLabel("one iteration = one build of the rise's panel, flushed");
}

// The rating's world: its plugin in the match state over an after-play question of an arena map
// with stars, a difficulty and two tags chosen.
void open_rating(engine::App& app) {
    app.add_plugins<&engine::headless_plugins>();
    app.init_state(client::common::AppState::InMatch);
    engine::World& world = app.world();
    world.insert_resource(client::settings::Settings{});
    world.insert_resource(client::menu::MapCache{});
    world.insert_resource(
        client::api::make_api([](client::api::HttpRequest, client::api::FetchDone) {}));
    app.add_plugin(&client::rate::plugin, "rate");
    client::rate::RateQuestion q;
    q.code = "QX7K2M";
    q.name = "Poço Fundo";
    q.kind = "arena";
    q.context = client::rate::CONTEXT_AFTER_PLAY;
    q.stars = 4;
    q.difficulty = 2;
    q.tags = 0b101;
    world.resource_mut<client::rate::Rate>()->question = q;
    app.update();
}

// The overlay's system in a frame where neither the question nor the input device changed.
void BM_RateOverlayUnchanged(benchmark::State& state) {
    engine::App app;
    open_rating(app);
    for (auto _ : state) app.world().run_system_cached<&client::rate::show_rate_dialog>();
    size_t roots = 0;
    app.world().query<const client::rate::QuestionOverlay>().each(
        [&](const client::rate::QuestionOverlay&) { ++roots; });
    if (roots != 1) state.SkipWithError("no overlay");
}

// One build of the dialog: the question changed, the old tree despawned and the new one spawned.
void BM_RateDialogBuild(benchmark::State& state) {
    engine::App app;
    open_rating(app);
    uint8_t stars = 1;
    for (auto _ : state) {
        app.world().resource_mut<client::rate::Rate>()->question->stars = stars;
        stars = static_cast<uint8_t>(stars % 5 + 1);
        app.world().run_system_cached<&client::rate::show_rate_dialog>();
        app.world().flush();
    }
}

BENCHMARK(BM_ClassicBenchFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_BossFightFrame)
    ->Unit(benchmark::kMillisecond)
    ->DenseRange(0, dunavrel_core::BOSS_KIND_COUNT - 1)
    ->MinTime(1.0);
BENCHMARK(BM_CampaignLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BossFightSystems)
    ->Unit(benchmark::kMillisecond)
    ->DenseRange(0, dunavrel_core::BOSS_KIND_COUNT - 1)
    ->MinTime(1.0);
BENCHMARK(BM_SessionFrameOneStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoreStepAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoyaleOverlaysFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnlineHudSteadyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeeperLiveLink)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CrateOverlayFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankPanelAnimatingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankPanelBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RateOverlayUnchanged)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RateDialogBuild)->Unit(benchmark::kMicrosecond);
