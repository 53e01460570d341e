// Every widget of the UI kit on one screen, drawn under a real (virtual) display over the lobby
// background: both top bars, player chips, stepper arrows, key caps, clan emblems, captions,
// panels, a status banner, both kinds of centre message, twinkles and a pulsing picture. The
// picture is saved in the build folder (screenshots/ui-kit.png); `make screenshots` brings it
// into the documentation.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/tests/support/scene_window.hpp"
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

namespace dunavrel_client::ui_kit {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::World;

// These three numbers and the 480 x 270 root in build() belong together: 1440 / 3 = 480 and 810 /
// 3 = 270, so the root covers the whole window. The pixel check at the end of the test also reads
// fixed rows, 10 and 790, and so needs a height above 790.
constexpr uint32_t WIDTH = 1440, HEIGHT = 810;
constexpr float SCALE = 3.0f;  // 480 x 270 UI pixels

// Buttons need a handler even though the test only draws them. There are two because the kit takes
// two shapes: arrows and icon texts get a plain function of the world, while the top bars and the
// player chip get an observer of ui::Activate.
void nothing(World&) {}
void no_action(dunavrel_engine::Trigger<ui::Activate>&, dunavrel_engine::Commands&) {}

// Stacks its children downwards, so the gap has to go in row_gap; column_gap would not separate
// them.
ui::Node column(float gap) {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Column;
    n.row_gap = ui::Val::px(gap);
    return n;
}

// Leaves flex_direction untouched and relies on the node's default direction, with the gap in
// column_gap. Children are centred across the row so that texts, key caps and icons of different
// heights share a middle line; a caller that wants them at the top must override align_items.
ui::Node row(float gap) {
    ui::Node n;
    n.column_gap = ui::Val::px(gap);
    n.align_items = ui::AlignItems::Center;
    return n;
}

const LinearColor WHITE = LinearColor::white();

// Owns the app for the length of the test. The constructor opens the window first, so
// has_display() can tell from the presence of the renderer's resource whether a display was
// obtained.
struct Gallery {
    dunavrel_engine::App app;
    Gallery() { dunavrel_client::testing::open_ui_window(app, WIDTH, HEIGHT); }
    bool has_display() {
        return app.world().contains_resource<dunavrel_engine::render::RendererState>();
    }
};

// One stepper line: label, left arrow, value, right arrow. Label and value sit in boxes of fixed
// width, 58 and 52, so the arrows of successive rows line up however long the texts are. With the
// three gaps of 4 that makes 122 of the 180 used by the captions, leaving 58 for the two arrows.
// Focus turns the label gold and is passed on to both arrows.
void option_row(ChildCommands& c, const Kit& kit, std::string_view label, std::string_view value,
                bool focused) {
    c.spawn(row(4)).with_children([&](ChildCommands& r) {
        ui::Node name = sized_node(58, 9);
        name.align_items = ui::AlignItems::Center;
        r.spawn(name).with_children([&](ChildCommands& n) {
            spawn_text_node(n, kit, label, focused ? kit_gold() : muted_text(), 6.5f);
        });
        spawn_arrow_button(r, kit, -1, focused, nothing);
        ui::Node middle = sized_node(52, 9);
        middle.justify_content = ui::JustifyContent::Center;
        middle.align_items = ui::AlignItems::Center;
        r.spawn(middle).with_children(
            [&](ChildCommands& m) { spawn_text_node(m, kit, value, WHITE, 6.5f); });
        spawn_arrow_button(r, kit, 1, focused, nothing);
    });
}

// Queues the whole screen as commands and applies them at the end. The assets behind the kit are
// dereferenced at once, so they must already be in the world when this is called. The lambdas
// capture locals by reference and must therefore run before this function returns.
void build(World& world) {
    const Kit kit = kit_of(world);
    // Same assets as the normal kit with only the first flag switched, so both layouts can be
    // drawn side by side in one picture.
    const Kit touch{true, kit.assets};
    const assets::GameAssets& game = *kit.assets;
    const std::vector<std::string> crumbs = {"Menu", "Jogar", "Local"};

    // This chip goes into both top bars by pointer, so it is declared out here, where it outlives
    // the nested lambdas and the final flush. It fills in league, both currencies, frame and clan;
    // the two chips further down show sparser combinations.
    Chip me;
    me.face = assets::RACE_EXTRAS[2][0];
    me.name = "Brasa";
    me.line = "Ouro II";
    me.league = ui_kit::League::Iron;
    me.coins = 1250;
    me.diamonds = 84;
    me.frame = assets::UI_FRAMES_3[4];
    me.clan = ClanEmblem{0, 3};

    ui::Node root = sized_node(480, 270);
    auto commands = world.commands();
    commands.spawn(root, ui::ImageNode::from(game.lobby_background))
        .with_children([&](ChildCommands& screen) {
            // An absolute node with all four insets at zero stretches over its parent. It is
            // spawned before the bar and the body so that it dims only the background and they
            // draw on top of it.
            ui::Node veil;
            veil.position_type = ui::PositionType::Absolute;
            veil.left = veil.right = veil.top = veil.bottom = ui::Val::px(0);
            screen.spawn(veil, ui::BackgroundColor{LinearColor::srgb(0.03f, 0.03f, 0.06f, 0.55f)});
            spawn_top_bar(screen, kit,
                          {uint64_t{assets::UI_ICONS[4]}, "Partida local", crumbs, "Esc", &me},
                          no_action);

            // The insets leave 480 - 8 - 8 = 464 by 270 - 36 - 8 = 226 UI pixels, starting below
            // the top bar. Being absolute, the body does not depend on the bar's place in the
            // flow.
            ui::Node body = row(8);
            body.position_type = ui::PositionType::Absolute;
            body.left = ui::Val::px(8);
            body.right = ui::Val::px(8);
            body.top = ui::Val::px(36);
            body.bottom = ui::Val::px(8);
            // Overrides the centring from row(): the two columns differ in height and should both
            // start at the top.
            body.align_items = ui::AlignItems::Start;
            screen.spawn(body).with_children([&](ChildCommands& b) {
                // Left: the option panel.
                ui::Node left = column(6);
                left.width = ui::Val::px(196);
                b.spawn(left).with_children([&](ChildCommands& l) {
                    spawn_frame_panel(l, std::nullopt, true, false)
                        .with_children([&](ChildCommands& p) {
                            ui::Node inner = column(4);
                            p.spawn(inner).with_children([&](ChildCommands& o) {
                                spawn_icon_caption(o, kit, uint64_t{assets::UI_ICONS[1]}, "Regras",
                                                   180);
                                option_row(o, kit, "Modo", "Clássico", true);
                                option_row(o, kit, "Bots", "3", false);
                                option_row(o, kit, "Tempo", "3:00", false);
                                spawn_icon_caption(o, kit, std::nullopt, "Teclas", 180);
                                o.spawn(row(3)).with_children([&](ChildCommands& k) {
                                    for (const char* key : {"Esc", "Enter", "Espaço", "Tab", "F1"})
                                        spawn_key_cap(k, kit, KeyCapLabel::text(key), false,
                                                      FOOTER_KEY_CAP_HEIGHT, FOOTER_KEY_CAP_TEXT,
                                                      FOOTER_KEY_CAP);
                                    spawn_text_node(k, kit, "confirmar", muted_text(), 5.5f);
                                });
                                spawn_icon_caption(o, kit, uint64_t{assets::UI_ICONS[11]}, "Clãs",
                                                   180);
                                o.spawn(row(4)).with_children([&](ChildCommands& e) {
                                    // Pairs run (0, 7), (1, 6) up to (7, 0), so eight emblems show
                                    // each of the eight values once in both positions. The cast is
                                    // there because 7 - i is computed as an int.
                                    for (uint8_t i = 0; i < 8; ++i)
                                        spawn_clan_emblem(e, kit, i, static_cast<uint8_t>(7 - i),
                                                          14);
                                    // A pair of values the loop does not reach, with 9 instead of
                                    // 14 as the last argument.
                                    spawn_clan_emblem(e, kit, 9, 12, 9);
                                });
                                spawn_icon_caption(o, kit, std::nullopt, "Diamantes", 180);
                                o.spawn(row(3)).with_children([&](ChildCommands& d) {
                                    // Keeping each colour beside its text gives icon and amount
                                    // the same tint, and covers a plain, a negative and a
                                    // multiplied amount.
                                    const std::pair<LinearColor, const char*> amounts[] = {
                                        {LinearColor::srgb(0.5f, 0.9f, 1.0f), "120"},
                                        {LinearColor::srgb(1.0f, 0.55f, 0.5f), "-5"},
                                        {kit_gold(), "x2"}};
                                    for (const auto& [colour, text] : amounts) {
                                        spawn_tinted_icon(d, kit, colour, 10);
                                        spawn_text_node(d, kit, text, colour, 6.5f);
                                    }
                                });
                                o.spawn(row(6)).with_children([&](ChildCommands& s) {
                                    spawn_icon_text(s, kit, "Continuar", nothing);
                                    spawn_icon_text(s, kit, "Pular", nothing);
                                });
                            });
                        });
                });

                // Right: chips, messages, the touch layout and the highlights.
                ui::Node right = column(6);
                // Takes what the left column leaves: 464 - 196 - 8 = 260 UI pixels, enough for the
                // 256-wide board and phone strip below.
                right.flex_grow = 1;
                b.spawn(right).with_children([&](ChildCommands& r) {
                    spawn_frame_panel(r, std::nullopt, false, false)
                        .with_children([&](ChildCommands& p) {
                            // A chip with no league, clan, frame or coins set and a negative
                            // diamond amount. It has a press action; the invitation chip after it
                            // is given none.
                            Chip home;
                            home.face = assets::RACE_EXTRAS[0][5];
                            home.name = "Veio de Prata";
                            home.line = "Sem liga";
                            home.diamonds = -5;
                            spawn_player_chip(p, kit, home, PressAction(no_action));
                            Chip friend_chip;
                            friend_chip.face = assets::RACE_EXTRAS[1][0];
                            friend_chip.name = "Gorgo";
                            friend_chip.line = "Convida você";
                            friend_chip.invite = true;
                            friend_chip.league = ui_kit::League::Diamond;
                            friend_chip.clan = ClanEmblem{2, 4};
                            spawn_player_chip(p, kit, friend_chip, std::nullopt);
                        });
                    // Messages stand on lines of a panel of their own.
                    ui::Node board = sized_node(256, 64);
                    r.spawn(board, ui::BackgroundColor{LinearColor::srgb(0.08f, 0.1f, 0.16f, 0.8f)},
                            ui::BorderColor::all(LinearColor::srgb(1, 1, 1, 0.07f)))
                        .with_children([&](ChildCommands& m) {
                            spawn_center_message(m, kit, {8, 120, 10, 64}, "Conectando…",
                                                 LinearColor::srgb(0.7f, 0.85f, 1.0f));
                            spawn_center_message(m, kit, {132, 116, 26, 64},
                                                 "Nenhuma sala aberta agora. Crie uma!",
                                                 LinearColor::srgb(0.95f, 0.80f, 0.45f));
                            spawn_status_banner(m, kit, editor::icons::Icons{}, {8, 240, 50, 64},
                                                "Sem conexão com o servidor",
                                                LinearColor::srgb(1.0f, 0.55f, 0.5f));
                        });
                    // The touch layout's top bar in a phone-sized strip.
                    ui::Node phone = sized_node(256, 40);
                    r.spawn(phone,
                            ui::BackgroundColor{LinearColor::srgb(0.05f, 0.06f, 0.1f, 0.85f)})
                        .with_children([&](ChildCommands& t) {
                            spawn_top_bar(t, touch, {std::nullopt, "Amigos", crumbs, "Esc", &me},
                                          no_action);
                            // Placed absolutely, so the line of text does not push the bar about;
                            // 30 keeps it near the foot of the 40-high strip.
                            ui::Node under;
                            under.position_type = ui::PositionType::Absolute;
                            under.left = ui::Val::px(6);
                            under.top = ui::Val::px(30);
                            t.spawn(under).with_children([&](ChildCommands& u) {
                                spawn_text_node(u, touch, "Toque: botões maiores", muted_text(),
                                                5.5f);
                            });
                        });
                    // Highlights: a pulsing trophy among sparkles, and an animated item.
                    spawn_frame_panel(r, std::nullopt, true, false)
                        .with_children([&](ChildCommands& panel) {
                            panel.spawn(row(10)).with_children([&](ChildCommands& h) {
                                ui::Node star = sized_node(40, 40);
                                h.spawn(star).with_children([&](ChildCommands& s) {
                                    // 32 plus a margin of 4 on each side fills the 40 box exactly,
                                    // which centres the picture and leaves a rim for the sparkles.
                                    ui::Node pic = sized_node(32, 32);
                                    pic.margin = ui::UiRect::all(ui::Val::px(4));
                                    s.spawn(pic, assets::atlas_image(game, assets::STAR[0]),
                                            menu_ui::Pulse{});
                                    // Offsets within the 40 x 40 box, spread around its edges.
                                    // They are spawned after the picture so that they draw over
                                    // it.
                                    const std::vector<std::pair<float, float>> sparkles = {
                                        {2, 3}, {34, 6}, {30, 33}, {4, 30}, {19, 0}};
                                    spawn_twinkles(s, sparkles);
                                });
                                ui::Node pic = sized_node(28, 28);
                                // The starting image and the animation's first and count come from
                                // the same frame range, so they stay in step if the range moves.
                                h.spawn(pic, assets::atlas_image(game, assets::DYNAMITE_FRAMES[0]),
                                        menu_ui::UiAnim{assets::DYNAMITE_FRAMES.first,
                                                        assets::DYNAMITE_FRAMES.count, 8.0f});
                                ui::Node coin = sized_node(24, 24);
                                h.spawn(coin, assets::atlas_image(game, assets::COIN[0]),
                                        menu_ui::Pulse{});
                                h.spawn(sized_node(20, 20),
                                        assets::atlas_image(game, assets::LEAGUES[6]));
                                h.spawn(sized_node(20, 20),
                                        assets::atlas_image(game, assets::LEAGUES[3]));
                            });
                        });
                });
            });
        });
    // The spawns above are only queued until this point. Flushing here creates the entities while
    // crumbs, me and the kits are still alive.
    world.flush();
}

TEST(UiKitGalleryGl, ShowsEveryWidget) {
    Gallery g;
    // A machine without a display skips the test instead of failing it; nothing below can work
    // without the renderer.
    if (!g.has_display()) GTEST_SKIP() << "no GL display";
    World& w = g.app.world();
    // Makes one UI pixel three window pixels, which is what lets the 480 x 270 root fill the
    // window.
    w.insert_resource(ui::UiScale{SCALE});
    // A separate camera clears the window to a dark colour; the interface has its own camera,
    // spawned next.
    dunavrel_engine::render::Camera back;
    back.clear_color = LinearColor::srgb_u8(14, 13, 20);
    w.spawn(back, dunavrel_engine::render::OrthographicProjection{});
    ui::spawn_ui_camera(w);
    // Comes after the window is open because the kit is read from the world. The three steps that
    // follow add up to a fixed 420 ms, so the animations do not depend on how fast the machine
    // runs.
    build(w);
    // A moment in which the pulse and the sparkles are part way.
    for (int i = 0; i < 3; ++i) dunavrel_engine::update_by(g.app, std::chrono::milliseconds{140});

    // Does nothing if the folder is already there, and throws if it cannot be made, which fails
    // the test.
    std::filesystem::create_directories(DUNAVREL_SCREENSHOT_DIR);
    const std::string path = std::string(DUNAVREL_SCREENSHOT_DIR) + "/ui-kit.png";
    auto shots = w.resource_mut<dunavrel_engine::render::Screenshots>();
    // Two requests for the same frame: one writes the file, the other keeps the pixels in captured
    // for the checks below. Both are only recorded here; the next update carries them out, so it
    // has to come before either result is read.
    shots->save_window(path);
    shots->capture(dunavrel_engine::render::RenderTarget::window());
    g.app.update();
    EXPECT_TRUE(std::filesystem::exists(path));
    // at() throws when nothing was captured, so the test fails cleanly there instead of reading
    // past an empty list.
    const auto& shot = w.resource<dunavrel_engine::render::Screenshots>().captured.at(0);
    // Stops the test on a mismatch, because the sample points below are worked out from WIDTH.
    ASSERT_EQ(shot.width, WIDTH);
    // The top bar's dark band lies across the top, darker than the lobby's light below it.
    const auto pixel = [&](uint32_t x, uint32_t y) {
        // Four values per pixel, row after row. For (720, 10) that is (10 * 1440 + 720) * 4 =
        // 60480. Widening y first keeps the arithmetic in size_t.
        const size_t i = (size_t{y} * shot.width + x) * 4;
        // The sum of red, green and blue serves as a rough brightness; alpha is left out.
        return shot.rgba[i] + shot.rgba[i + 1] + shot.rgba[i + 2];
    };
    // Row 10 is about 3 UI pixels from the top, inside the bar. Row 790 is about 263, just past
    // the body's lower edge at 270 - 8 = 262, so only the veiled background is sampled there.
    // Moving the body's bottom inset or changing the scale can put a panel under that point.
    EXPECT_LT(pixel(WIDTH / 2, 10), pixel(WIDTH / 2, 790));
}

}  // namespace
}  // namespace dunavrel_client::ui_kit
