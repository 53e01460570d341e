// Pictures of the option widgets and the Video preview, drawn under a real (virtual) display:
// every widget lit and unlit (options-widgets.png), and the preview held at three moments of its
// loop side by side (options-preview.png). Written to the folder DUNAVREL_OPTIONS_SHOTS names;
// skipped when it is unset.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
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

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::Entity;
using engine::World;
using engine::render::LinearColor;
using K = menu::MenuRowKind;

// Items keep their own width at the start edge and aren't stretched over the column.
ui::Node column(float gap) {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Column;
    n.row_gap = ui::Val::px(gap);
    n.align_items = ui::AlignItems::Start;
    return n;
}

// Leaves the flex direction at the node's default and centres items of different heights on one
// line.
ui::Node row(float gap) {
    ui::Node n;
    n.column_gap = ui::Val::px(gap);
    n.align_items = ui::AlignItems::Center;
    return n;
}

// Small text in the muted colour unless told otherwise, ignored by picking so that it never takes
// the pointer from what it lies on.
void label(ChildCommands& c, std::string text, const LinearColor& colour = ui_kit::muted_text()) {
    c.spawn(ui::Node{}, ui_kit::line_text(std::move(text), colour, 6.0f), ui::Pickable::ignore());
}

// A window of `width` x `height` real pixels with the game's assets and the menus' animations.
struct Shots {
    // The app owns the world that kits and entity ids refer to, so those are of use only while
    // this object lives.
    engine::App app;
    std::string dir;
    // Opens the window and, if a renderer came up, sets the scale and the two cameras. Without one
    // it stops early, and ready() then tells the test to skip.
    Shots(uint32_t width, uint32_t height, float scale) {
        // getenv gives null for an unset variable, and a string can't be made from null; dir then
        // stays empty, which ready() reads as not asked for.
        const char* folder = std::getenv("DUNAVREL_OPTIONS_SHOTS");
        if (folder != nullptr) dir = folder;
        dunavrel_client::testing::open_ui_window(app, width, height);
        World& w = app.world();
        if (!w.contains_resource<engine::render::RendererState>()) return;
        w.insert_resource(ui::UiScale{scale});
        // This camera's clear colour fills the window behind the interface, which has a camera of
        // its own.
        engine::render::Camera back;
        back.clear_color = LinearColor::srgb_u8(14, 13, 20);
        w.spawn(back, engine::render::OrthographicProjection{});
        ui::spawn_ui_camera(w);
    }
    // Has to be checked before kit() or save(): without a renderer the constructor stopped half
    // way, and without a folder there is nowhere to write.
    bool ready() {
        return !dir.empty() && app.world().contains_resource<engine::render::RendererState>();
    }
    // The kit points at the world's assets and owns none of them, so it must not be used after the
    // app is gone.
    ui_kit::Kit kit(bool touch = false) {
        return {touch, &app.world().resource<assets::GameAssets>()};
    }
    // Asking for the picture only queues it; the update takes it. Each save therefore runs the
    // app's systems once more, which matters for anything animated.
    void save(const std::string& name) {
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/" + name;
        app.world().resource_mut<engine::render::Screenshots>()->save_window(path);
        app.update();
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
};

// The page's dark panel behind the widgets.
LinearColor panel_colour() {
    return LinearColor::srgb(0.06f, 0.07f, 0.11f, 0.96f);
}

// Lays out one board with the widgets in rows, mostly with the desktop kit. The touch kit serves
// just the last key cap and the last strip of each key row, so both sizes can be compared in one
// picture.
void widget_board(ChildCommands& root, const ui_kit::Kit& kit, const ui_kit::Kit& touch) {
    using namespace ui_kit;
    ui::Node board = column(6);
    board.padding = ui::UiRect::all(ui::Val::px(8));
    board.width = ui::Val::percent(100);
    board.height = ui::Val::percent(100);
    root.spawn(board, ui::BackgroundColor{panel_colour()}).with_children([&](ChildCommands& b) {
        b.spawn(row(8)).with_children([&](ChildCommands& r) {
            // Cards: unlit and lit, each holding a choice strip and a text field.
            for (const bool lit : {false, true}) {
                ui::Node layout = ui_kit::sized_node(180, 56);
                layout.flex_direction = ui::FlexDirection::Column;
                spawn_option_card(r, layout, lit).with_children([&](ChildCommands& card) {
                    label(card, lit ? "Cartão em foco" : "Cartão", lit ? kit_gold() : muted_text());
                    card.spawn(row(4)).with_children([&](ChildCommands& line) {
                        label(line, "Efeitos");
                        spawn_choice_strip(line, kit, menu::row_of(K::VisualEffects), 0,
                                           {"Mínimo", "Leve", "Completo"}, lit ? 2 : 1, lit);
                        spawn_chevron(line, kit, lit);
                    });
                    card.spawn(row(4)).with_children([&](ChildCommands& line) {
                        label(line, "Servidor");
                        spawn_text_field_box(line, kit, "wss://jogo.dunavrel.net", lit, 13);
                    });
                });
            }
            // Text fields: empty at rest, empty while editing, short.
            r.spawn(column(4)).with_children([&](ChildCommands& c) {
                spawn_text_field_box(c, kit, "", false, 13);
                spawn_text_field_box(c, kit, "", true, 13);
                spawn_text_field_box(c, kit, "Veio", false, 13);
            });
        });
        // Colour tiles with the miners on their pedestals, and badges at the shop's size.
        b.spawn(row(6)).with_children([&](ChildCommands& r) {
            // One accent for each large tile of the first group; the second group, the small tile
            // and the badge use them again.
            const std::array<LinearColor, 4> accents = {
                LinearColor::srgb(0.95f, 0.35f, 0.3f), LinearColor::srgb(0.3f, 0.6f, 1.0f),
                LinearColor::srgb(0.4f, 0.85f, 0.4f), LinearColor::srgb(1.0f, 0.8f, 0.3f)};
            // The steps of 68 * 7 = 476 give 4963, 5439, 5915 and 6391, so each tile gets a number
            // of its own along with its accent.
            for (size_t i = 0; i < accents.size(); ++i)
                spawn_colour_tile(r, kit, 4963 + 68 * 7 * i, accents[i], 40, 52, 1);
            // Here the numbers are 4963 + 340 = 5303 and 4963 + 1700 = 6663, with the last two
            // accents.
            for (size_t i = 0; i < 2; ++i)
                spawn_colour_tile(r, kit, 4963 + 68 * (5 + 20 * i), accents[i + 2], 56, 70, 2);
            spawn_colour_tile(r, kit, 4963, accents[1], 16, 40, 1);
            r.spawn(ui_kit::sized_node(64, 60),
                    ui::BackgroundColor{LinearColor::srgb(0.02f, 0.015f, 0.045f, 0.95f)})
                .with_children([&](ChildCommands& card) {
                    spawn_badge_icon(card, kit, accents[0], 64, 50, 16, 8);
                });
        });
        // Page columns: the flowing form, and the one-column form scrolled 14 px down its page.
        b.spawn(row(8)).with_children([&](ChildCommands& r) {
            // Shared by both column forms, so any difference in the picture comes from the column
            // and not from its content.
            const auto sections = [&](ChildCommands& column) {
                for (int i = 0; i < 4; ++i) {
                    ui::Node layout = ui_kit::sized_node(120, 16);
                    // Cards that could shrink would squeeze into the panel and leave nothing to
                    // scroll. At 16 each, the four need at least 64 against the panel's 50.
                    layout.flex_shrink = 0.0f;
                    spawn_option_card(column, layout, i == 1).with_children([&](ChildCommands& c) {
                        label(c, "Seção " + std::to_string(i + 1),
                              i == 1 ? kit_gold() : muted_text());
                    });
                }
            };
            spawn_page_column(r, PageArea{}, false, 0, ui::Node{}).with_children(sections);
            r.spawn(ui_kit::sized_node(130, 50),
                    ui::BackgroundColor{LinearColor::srgb(0.1f, 0.12f, 0.18f)})
                .with_children([&](ChildCommands& panel) {
                    // The area's 50 matches the panel's height, and the scroll of 14 moves the
                    // first card almost out of view, 2 short of its 16.
                    spawn_page_column(panel, PageArea{5, 124, 0, 50}, true, 14, ui::Node{})
                        .with_children(sections);
                });
        });
        // Key caps: names and arrows, unlit and lit, at three heights, the footer's look, and
        // the touch layout's larger text.
        for (const bool lit : {false, true}) {
            b.spawn(row(4)).with_children([&](ChildCommands& r) {
                label(r, lit ? "Aceso" : "Apagado");
                // The name and the arrow are drawn at each height with the same text size of 6, so
                // only the cap around them changes.
                for (const float h : {12.0f, 20.0f, 8.0f}) {
                    spawn_key_cap(r, kit, KeyCapLabel::text("W"), lit, h, 6);
                    spawn_key_cap(r, kit, KeyCapLabel::arrow(90), lit, h, 6);
                }
                spawn_key_cap(r, kit, KeyCapLabel::text("Backspace"), lit, 12, 6);
                // Quarter turns show the arrow in its four directions.
                for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f})
                    spawn_key_cap(r, kit, KeyCapLabel::arrow(degrees), lit, 12, 6);
                spawn_key_cap(r, kit, KeyCapLabel::text("Esc"), lit, FOOTER_KEY_CAP_HEIGHT,
                              FOOTER_KEY_CAP_TEXT, FOOTER_KEY_CAP);
                spawn_key_cap(r, touch, KeyCapLabel::text("Enter"), lit, 16, 6);
                spawn_choice_strip(r, touch, menu::row_of(K::OthersTaunts), 0,
                                   {"Todos", "Amigos", "Ninguém"}, 0, lit);
            });
        }
    });
}

TEST(OptionsShots, TheWidgetsLitAndUnlit) {
    // 1440 x 900 pixels at scale 3 give 480 x 300 units, the size of the root node below.
    Shots s(1440, 900, 3.0f);
    if (!s.ready()) GTEST_SKIP() << "DUNAVREL_OPTIONS_SHOTS unset, or no GL display";
    World& w = s.app.world();
    const ui_kit::Kit kit = s.kit();
    const ui_kit::Kit touch = s.kit(true);
    {
        auto commands = w.commands();
        // The tree is only queued inside this block, and the flush after it makes the nodes exist
        // before the first update.
        commands.spawn(ui_kit::sized_node(480, 300)).with_children([&](ChildCommands& root) {
            widget_board(root, kit, touch);
        });
    }
    w.flush();
    // The miners part way through their walk.
    for (int i = 0; i < 3; ++i) engine::update_by(s.app, std::chrono::milliseconds{140});
    s.save("options-widgets.png");
}

TEST(OptionsShots, ThePreviewAtThreeMoments) {
    // 1320 x 200 pixels at scale 2 give 660 x 100 units, exactly the page's size below.
    Shots s(1320, 200, 2.0f);
    if (!s.ready()) GTEST_SKIP() << "DUNAVREL_OPTIONS_SHOTS unset, or no GL display";
    World& w = s.app.world();
    // Registered here because Shots doesn't add it; without it the preview's pieces would stay
    // where they were spawned and the three moments would look alike.
    s.app.add_systems(engine::Update, engine::system<&animate_options_preview>());
    settings::Settings settings;
    // Flashes on, high effects and shake at 10, so that the preview isn't cut down by the
    // settings.
    settings.flashes = true;
    settings.effects = settings::EffectsLevel::High;
    settings.shake = 10;
    settings.lang = texts::Language::Pt;
    const std::array<double, 3> moments = {1.6, 1.8, 2.5};
    std::array<Entity, 3> boxes{};
    const ui_kit::Kit kit = s.kit();
    {
        auto commands = w.commands();
        ui::Node page = row(6);
        // Three cards of 210, two gaps of 6 and a padding of 6 on both sides make 654, which fits
        // in the 660.
        page.width = ui::Val::px(660);
        page.height = ui::Val::px(100);
        page.padding = ui::UiRect::all(ui::Val::px(6));
        commands.spawn(page, ui::BackgroundColor{panel_colour()})
            .with_children([&](ChildCommands& p) {
                for (size_t i = 0; i < moments.size(); ++i) {
                    ui::Node card_layout = ui_kit::sized_node(210, 72);
                    card_layout.flex_direction = ui::FlexDirection::Column;
                    auto card = ui_kit::spawn_option_card(p, card_layout, false);
                    card.with_children([&](ChildCommands& inside) {
                        // to_string(1.6) is \"1.600000\", and its first three characters give
                        // \"1.6\". This holds for moments under ten seconds.
                        label(inside, "t = " + std::to_string(moments[i]).substr(0, 3) + " s");
                        spawn_options_preview(inside, kit, settings, 200);
                    });
                    // The card's id is kept so that the loop below can find the pieces of this
                    // preview apart from the others.
                    boxes[i] = card.id();
                }
            });
    }
    w.flush();
    // Each card is held at its moment: animated there, then its pieces let go.
    engine::update_by(s.app, engine::Duration{0});
    // The clock is shared, so the cards are fixed one after another: each pass sets the time,
    // updates, and takes Piece off the pieces in card i. Later passes still move the cards after
    // it, but no longer this one. The third card is thus drawn at 1.6 and 1.8 on its way to 2.5.
    for (size_t i = 0; i < moments.size(); ++i) {
        // With no time added by the update, the animation sees exactly the elapsed time set next.
        w.resource_mut<engine::TimeSource>()->manual_delta = engine::Duration{0};
        // Seconds become whole nanoseconds; the cast cuts off the fraction, so adding 0.5 rounds
        // to the nearest.
        w.resource_mut<engine::RealTime>()->elapsed =
            engine::Duration{static_cast<int64_t>(moments[i] * 1e9 + 0.5)};
        s.app.update();
        // Pieces are gathered over the card's whole subtree first and changed after the walk, so
        // the world stays still while `kids` points into it.
        std::vector<Entity> held;
        std::vector<Entity> stack{boxes[i]};
        while (!stack.empty()) {
            const Entity e = stack.back();
            stack.pop_back();
            if (w.get<Piece>(e) != nullptr) held.push_back(e);
            if (const auto* kids = w.get<engine::Children>(e))
                for (const Entity k : kids->entities) stack.push_back(k);
        }
        for (const Entity e : held) w.remove<Piece>(e);
    }
    // The update inside save() runs the animation again, but the pieces in the three cards no
    // longer carry Piece and keep their poses.
    s.save("options-preview.png");
}

}  // namespace
}  // namespace dunavrel_client::options_screen
