// The editor hub under a real (virtual) display, on a fixture of twelve community maps and three
// drafts: the Explore tab worked with a gamepad, its focus ring on a card (hub-focus-ring.png),
// the filter panel (hub-filters.png), a Challenge's play card (hub-challenge-card.png) and the
// report dialog (hub-report.png). The hub's other pictures are films of the program itself.
// Written to the folder DUNAVREL_HUB_SHOTS names; skipped when it is unset.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/src/assets/assets.hpp"
#include "client/src/common/common.hpp"
#include "client/src/editor/editor.hpp"
#include "client/src/editor/inputs.hpp"
#include "client/src/menu_ui/menu_ui.hpp"
#include "client/src/wide_kit/wide_kit.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/ui/ui_render.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::editor::hub {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using engine::render::LinearColor;

// Card `i` of the fixture, worked out from `i` alone so that each run draws the same hub. `i` must
// lie from 0 to 11, as it indexes NAMES directly; the authors repeat after six. Cards 0 to 8 are
// built-in arenas, 9 a battle royale, 10 a challenge and 11 an arena known by its preview only.
api::LevelCard fixture_card(int i) {
    static const char* NAMES[] = {"Galeria dos Ecos", "Paiol Antigo",   "Cristais do Fundo",
                                  "Britadeira",       "Escoras Tortas", "Ramal Perdido",
                                  "Gaiolas Altas",    "Vapor Quente",   "Poço Alagado",
                                  "Mina Real",        "Desafio do Eco", "Labirinto Fundo"};
    static const char* AUTHORS[] = {"ana", "bento", "caio", "duda", "enzo", "fia"};
    api::LevelCard c;
    c.codigo = "MAP" + std::to_string(200 + i);
    c.nome = NAMES[i];
    c.autor = AUTHORS[i % 6];
    c.modos = {"classic", "deathmatch"};
    c.estrelas_n = (i * 7) % 40;
    // A whole 3, 4 or 5 stars for each vote: card 4 has 28 votes and a sum of 28 * 4 = 112. Card 0
    // has no votes and a sum of 0, the unrated case.
    c.estrelas_soma = c.estrelas_n * (3 + i % 3);
    c.jogadores = 37 * i * i + 12;
    c.partidas = 90 * i + 5;
    c.destaque = i % 4 == 0;
    c.etiquetas = {i % 2 == 0 ? "labirinto" : "rapido"};
    // Each card is a day older than the one before it, from 30 days before the base time for card
    // 0 to 41 for card 11. The update falls 0, 1 or 2 days after publication, never before it.
    c.publicado = 1767225600 - 86400 * (30 + i);
    c.atualizado = c.publicado + 86400 * (i % 3);
    if (i < 9) {
        c.tipo = "arena";
        c.corpo =
            core::write_custom_map(core::custom_map_from_builtin(static_cast<core::ArenaIndex>(i)));
    } else if (i == 9) {
        // The generator may return nothing; the card then keeps an empty body and the fixture
        // still has its twelve entries.
        c.tipo = "br";
        c.vagas = 16;
        if (auto br = core::new_battle_royale_custom_map(31, 11))
            c.corpo = core::write_custom_map(*br);
    } else if (i == 10) {
        // These replace the general formula's player count, which would give 37 * 100 + 12 = 3712
        // for this card, so that the 13 wins stand against 40 players.
        c.tipo = "desafio";
        c.vagas = 2;
        c.jogadores = 40;
        c.vitorias = 13;
        c.corpo = core::write_custom_map(
            core::new_custom_map_template(core::CustomMapKind::Desafio, 21, 13));
    } else {
        c.tipo = "arena";
        // Thirteen rows of 15 characters, parted by line breaks with none after the last. `corpo`
        // stays empty here, so this card's picture can come from the preview alone.
        c.preview =
            "###############\n#1_...#.#..._3#\n#_.#.......#._#\n#..#.##.##.#..#\n"
            "#.....#.#.....#\n###.#.....#.###\n#...#.#.#.#...#\n###.#.....#.###\n"
            "#.....#.#.....#\n#..#.##.##.#..#\n#_.#.......#._#\n#4_...#.#..._2#\n"
            "###############";
    }
    return c;
}

// The map is stored in its written form, as a card's body is, so a caller can swap the text
// afterwards for one that is not a map.
Draft fixture_draft(uint64_t id, std::string name, core::CustomMapDoc map, uint64_t saved) {
    Draft d;
    d.id = id;
    d.name = std::move(name);
    d.desc = "Uma mina de teste com esteiras e barris.";
    d.body = core::write_custom_map(map);
    d.saved = saved;
    return d;
}

// One app with its window and the hub's resources, good for several shots in a row. A test
// constructs it, asks `ready` before touching a resource, changes the state it wants to show, then
// calls `shoot`. The state carries over from one shot to the next.
struct Shots {
    engine::App app;
    std::string dir;
    float w;
    float h;
    Shots(float width, float height, float scale) : w(width), h(height) {
        // A std::string can't be made from a null pointer, so an unset variable leaves `dir`
        // empty, which `ready` reads as a reason to skip.
        const char* folder = std::getenv("DUNAVREL_HUB_SHOTS");
        if (folder != nullptr) dir = folder;
        engine::window::WindowConfig config;
        // The window is sized in real pixels and the hub laid out in units of `scale` pixels: 480
        // by 300 at 3 opens a window of 1440 by 900. UiScale below must get the same factor.
        config.width = static_cast<uint32_t>(width * scale);
        config.height = static_cast<uint32_t>(height * scale);
        config.resizable = false;
        config.present_mode = engine::window::PresentMode::AutoNoVsync;
        app.insert_resource(config);
        app.add_plugins<&engine::headless_plugins, &engine::window::window_plugin,
                        &engine::render::render_plugin, &engine::text::text_plugin, &ui::ui_plugin,
                        &assets::plugin>();
        app.init_state(common::AppState::Menu);
        app.add_plugins<&menu_ui::plugin, &wide_kit::plugin>();
        assets::finish_page_loading(app.world());
        engine::World& world = app.world();
        // With no renderer there is nothing to draw on. Stopping here leaves the Editor, the
        // community state and the rest uninserted, which is why the tests must check `ready`
        // first.
        if (!world.contains_resource<engine::render::RendererState>()) return;
        world.insert_resource(ui::UiScale{scale});
        engine::render::Camera back;
        back.clear_color = LinearColor::srgb_u8(10, 12, 20);
        world.spawn(back, engine::render::OrthographicProjection{});
        ui::spawn_ui_camera(world);
        world.insert_resource(net::Net{});
        world.insert_resource(icons::build_editor_icons(world));
        world.insert_resource(hub_art::Thumbs{});
        settings::Settings settings;
        settings.lang = texts::Language::En;
        world.insert_resource(settings);
        community::CommunityState state;
        // The page and the player's own maps are marked as loaded by hand, since the lists are
        // filled here and no server answers.
        state.page_status.state = community::PageState::Loaded;
        state.signed_in = true;
        for (int i = 0; i < 12; ++i) state.cards.push_back(fixture_card(i));
        state.total = 12;
        // The focus ring test puts its focus on card 3, one past this; the two numbers go
        // together.
        state.selected = 2;
        state.my_maps = {{fixture_card(5), "public", 0}, {fixture_card(11), "hidden", 1}};
        state.my_maps_status.state = community::PageState::Loaded;
        world.insert_resource(std::move(state));
        Drafts drafts;
        // Newest save first, with the draft to be broken at the end, where the line after the list
        // reaches it through back().
        drafts.list = {
            fixture_draft(3, "Esteiras do Norte", sample_arena_map(), 1766000000),
            fixture_draft(2, "Arena de Pilares",
                          core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13),
                          1765000000),
            fixture_draft(1, "Rascunho quebrado", core::CustomMapDoc{}, 1764000000)};
        // JSON cut off before its closing brace, so that the list holds a draft whose body can't
        // be read. It replaces the body written from the empty map.
        drafts.list.back().body = "{ \"versao\": 1";
        world.insert_resource(std::move(drafts));
        Editor editor;
        world.insert_resource(std::move(editor));
        view::Frame frame;
        // The size before scaling, the same units as the root node in `shoot`.
        frame.screen = {width, height};
        world.insert_resource(frame);
    }
    bool ready() {
        return !dir.empty() && app.world().contains_resource<engine::render::RendererState>();
    }
    void touch(bool on) { app.world().resource_mut<view::Frame>()->touch = on; }
    // `gamepad`: the key hints name pad buttons and the focus ring is drawn on the focused control.
    void shoot(const std::string& name, bool gamepad = false) {
        // Builds the hub under a root of its own, lets the app run a little, saves the window and
        // takes the hub down again. It needs `ready` to be true, as it uses the renderer's
        // Screenshots and `dir`.
        engine::World& world = app.world();
        ui::Node root;
        root.width = ui::Val::px(w);
        root.height = ui::Val::px(h);
        auto commands = world.commands();
        auto node = commands.spawn(root, ui::BackgroundColor{LinearColor::srgb_u8(10, 12, 20)});
        const engine::Entity id = node.id();
        node.with_children([&](engine::ChildCommands& c) { spawn_editor_hub(world, c, gamepad); });
        world.flush();
        if (gamepad) {
            // Run after the flush, because until then the controls are only queued commands and
            // there would be nothing to put a ring on.
            EXPECT_TRUE(world.run_system_cached<&update_nav_rings>().has_value());
        }
        // 150 ms of app time in three updates, so that the freshly spawned tree has been through
        // whole frames before it is captured.
        for (int i = 0; i < 3; ++i) engine::update_by(app, std::chrono::milliseconds{50});
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/" + name;
        // This only asks for the picture; the update that follows draws the frame and writes the
        // file, so the check for the file has to come after it.
        world.resource_mut<engine::render::Screenshots>()->save_window(path);
        app.update();
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        // Without this the next shot from the same app would draw its hub together with this one.
        world.despawn(id);
    }
};

TEST(HubShots, TheGamepadFocusRing) {
    Shots s(480.0f, 300.0f, 3.0f);
    if (!s.ready()) GTEST_SKIP() << "DUNAVREL_HUB_SHOTS unset, or no GL display";
    engine::World& world = s.app.world();
    world.resource_mut<Editor>()->hub_tab = 0;
    // The input mode is set in the world as well as passed to `shoot`, whose flag only reaches the
    // hub's builder and decides whether the rings are updated.
    world.insert_resource(dunavrel_client::input::InputMode::Gamepad);
    // The focus moved one card on from the selected one.
    hub_nav::HubFocus focus;
    community::CommunityAction card;
    card.tag = community::CommunityCommand::SelectOrOpenCard;
    card.n = 3;
    // The focus is held as an action and not as an entity, so it can be set before the hub exists;
    // the control carrying an equal action is the focused one.
    focus.focus = EditorAction::of_community(card);
    world.insert_resource(focus);
    s.shoot("hub-focus-ring.png", true);
    size_t rings = 0;
    world.query<const hub_nav::Ring>().each([&](engine::Entity, const hub_nav::Ring&) { ++rings; });
    EXPECT_EQ(rings, 0u);  // the hub went with its ring
}

// Three pictures from one app. Each one's panel or dialog is closed before the next is opened, or
// it would show in the later pictures too.
TEST(HubShots, TheFiltersAndTheDialogs) {
    Shots s(480.0f, 300.0f, 3.0f);
    if (!s.ready()) GTEST_SKIP() << "DUNAVREL_HUB_SHOTS unset, or no GL display";
    engine::World& world = s.app.world();
    world.resource_mut<Editor>()->hub_tab = 0;
    {
        // The block ends this hold on the state before `shoot` builds the hub from it.
        auto state = world.resource_mut<community::CommunityState>();
        community::BrowseFilter& f = state->filter;
        f.order = "mais_jogados";
        f.period = "mes";
        f.kind = "arena";
        f.stars = 3;
        f.tags = {"rapido", "bonito"};
        f.tricks = {"ramal"};
        state->filters_open = true;
        state->total = 12;
    }
    s.shoot("hub-filters.png");
    world.resource_mut<community::CommunityState>()->filters_open = false;
    world.resource_mut<Editor>()->modal = dialog::ChallengePlay{{}, 2, 1};
    s.shoot("hub-challenge-card.png");
    world.resource_mut<Editor>()->modal = dialog::None{};
    {
        community::OpenedMap opened;
        // The same code `fixture_card(5)` makes, "MAP" and 200 + 5, so that the opened map and its
        // card agree.
        opened.code = "MAP205";
        api::LevelDetail detail;
        detail.card = fixture_card(5);
        detail.descricao = "Trilhos entre estações.";
        opened.detail = detail;
        opened.status.state = community::PageState::Loaded;
        // The pending confirmation is what brings up the report dialog over the opened map.
        opened.confirm = community::CONFIRM_REPORT;
        world.resource_mut<community::CommunityState>()->opened = opened;
    }
    s.shoot("hub-report.png");
}

}  // namespace
}  // namespace dunavrel_client::editor::hub
