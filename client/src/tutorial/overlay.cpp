// The overlay of the open pages: its key, and the panel that shows the current page's title,
// heading, numbered steps with their keys, notes and the primary button's word as plain text.
#include <fmt/format.h>

#include <string>

#include "client/src/tutorial/inputs.hpp"
#include "client/src/tutorial/tutorial.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::render::LinearColor;
using T = texts::TutorialText;

// Keeps a full-screen tutorial panel in step with the current page, rebuilding it when its key
// changes. A run gathers the page, language, input kind, screen size and text size into a key and
// compares it with the one stored on the panel's root entity. Equal keys leave the panel alone;
// otherwise the old root is despawned and, if there is still something to show, a new one is
// spawned from freshly built page text. The small helpers turn control labels and the primary
// button into words for its text nodes.
constexpr float PANEL_MAX_WIDTH = 470.0f;

// A label that holds no string must hold an ArrowLabel, because std::get throws for another
// alternative.
std::string label_text(const ControlLabel& label) {
    if (const auto* name = std::get_if<std::string>(&label)) return fmt::format("[{}]", *name);
    // Arrows in the plain panel: the nearest of the four directions.
    const float angle = std::get<ArrowLabel>(label).angle;
    // Adding 45 degrees centres a quarter turn on its direction: 80 gives 125 / 90, so 1 and
    // "[>]", while 350 gives 395 / 90, so 4, which the remainder wraps to 0 and "[^]".
    const int quarter = static_cast<int>((angle + 45.0f) / 90.0f) % 4;
    static constexpr std::array<const char*, 4> ARROWS = {"[^]", "[>]", "[v]", "[<]"};
    return ARROWS[static_cast<std::size_t>(quarter < 0 ? quarter + 4 : quarter)];
}

// The primary button's word: next while pages follow; else "got it" from the pause menu or
// after the first step, "play" before a local match's first step.
T primary_word(const Tutorial& t, const session::Match& match) {
    // Adding 1 to the page, rather than taking 1 from the size, keeps the test right for an empty
    // list, where the unsigned size would wrap.
    if (t.page + 1 < t.pages.size()) return T::Next;
    if (t.from_pause || match.game.steps != 0) return T::GotIt;
    return match.online ? T::GotIt : T::Play;
}

// What a run settles before it spawns: the key to store on the root, the screen size that limits
// the width, and the text size that picks the margin. The key stays empty when no page is shown.
struct Built {
    std::string key;
    std::array<uint32_t, 2> screen{};
    bool large = false;
};

void spawn_panel(dunavrel_engine::Commands& commands, const ui_kit::Kit& kit, const Built& built,
                 const PageText& text, texts::Language lang, T primary) {
    const float margin = built.large ? 8.0f : 16.0f;
    // Takes a margin off both sides: a screen 400 wide with normal text gives 400 - 32 = 368, and
    // one 1280 wide stops at 470.
    const float width =
        std::min(PANEL_MAX_WIDTH, static_cast<float>(built.screen[0]) - 2.0f * margin);
    const ui::Node root = ui_kit::screen_overlay_node();
    // The key travels on the root itself, so the next run can tell what this panel was built from
    // without any other state.
    auto overlay =
        commands.spawn(root, ui::BackgroundColor{ui_kit::held_match_dim()}, ui::GlobalZIndex{12},
                       TutorialOverlay{built.key},
                       dunavrel_engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
    overlay.with_children([&](ui_kit::ChildCommands& top) {
        ui::Node panel;
        // A screen narrower than its two margins would make the width negative, as 20 - 32 = -12,
        // so it is held at zero.
        panel.width = ui::Val::px(std::max(width, 0.0f));
        panel.flex_direction = ui::FlexDirection::Column;
        panel.padding = ui::UiRect::axes(ui::Val::px(12.0f), ui::Val::px(10.0f));
        panel.row_gap = ui::Val::px(3.0f);
        top.spawn(panel, ui::BackgroundColor{LinearColor::srgb(0.11f, 0.12f, 0.17f, 0.96f)})
            .with_children([&](ui_kit::ChildCommands& p) {
                const LinearColor gold = LinearColor::srgb(0.91f, 0.72f, 0.23f);
                const LinearColor plain = LinearColor::srgb(0.95f, 0.92f, 0.85f);
                const LinearColor dim = LinearColor::srgb(0.78f, 0.74f, 0.86f);
                if (!text.title.empty()) ui_kit::spawn_text_node(p, kit, text.title, gold, 12.0f);
                ui_kit::spawn_text_node(p, kit, text.heading, dim, 8.0f);
                for (std::size_t i = 0; i < text.steps.size(); ++i) {
                    // Steps count from 1 for the reader, and their keys follow on the same line,
                    // as in "1. Move [W] [^]".
                    std::string line = fmt::format("{}. {}", i + 1, text.steps[i].text);
                    for (const ControlLabel& key : text.steps[i].keys)
                        line += fmt::format(" {}", label_text(key));
                    ui_kit::spawn_text_node(p, kit, line, plain, 8.0f);
                }
                for (const NoteLine& note : text.notes) {
                    std::string line = note.text;
                    if (note.key) line += fmt::format(" {}", label_text(*note.key));
                    ui_kit::spawn_text_node(p, kit, line, dim, 7.0f);
                }
                ui_kit::spawn_text_node(p, kit, inputs::text(lang, primary), gold, 9.0f);
            });
    });
}

}  // namespace

void show_tutorial_overlay(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const Tutorial& t = world.resource<Tutorial>();
    const uint8_t kind = inputs::input_kind(world);
    const settings::Settings* s = world.get_resource<settings::Settings>();
    Built built;
    built.screen = inputs::screen_size(world);
    built.large = inputs::large_text(world);
    // The order matters: the page index is checked before it is used, and the settings pointer is
    // checked here so that later lines may dereference it once `shown` holds.
    const bool shown =
        t.page < t.pages.size() && t.pages[t.page].kind != PAGE_EMPTY && s != nullptr;
    if (shown) {
        const TutorialPage page = t.pages[t.page];
        // Page kind 2, value 0, index 1, language 0, input kind 1, on 1280x720 with normal text
        // and 5 pages gives "2:0|1|0|1|1280x720|0|5".
        built.key = fmt::format("{}:{}|{}|{}|{}|{}x{}|{}|{}", page.kind, page.value, t.page,
                                static_cast<int>(s->lang), kind, built.screen[0], built.screen[1],
                                built.large ? 1 : 0, t.pages.size());
    }
    std::optional<dunavrel_engine::Entity> root;
    std::string stored;
    world.query<const TutorialOverlay>().each(
        [&](dunavrel_engine::Entity e, const TutorialOverlay& o) {
            if (root) return;
            root = e;
            stored = o.key;
        });
    if (root) {
        // Passing this line with a root means the panel is out of date or no longer wanted, and
        // both cases need it gone.
        if (shown && stored == built.key) return;
        ctx.commands().entity(*root).despawn();
    }
    if (!shown) return;
    const TutorialPage page = t.pages[t.page];
    // A Controls page names the input kind it describes in its own value; other pages follow the
    // input kind in use now.
    const uint8_t controls =
        page.kind == static_cast<uint8_t>(TutorialTopic::Controls) ? page.value : kind;
    const session::Match& match = world.resource<session::Match>();
    const PageText text = build_tutorial_page_text(page, match, *s, controls,
                                                   common::seam_value<LevelTitle>(world).run);
    dunavrel_engine::Commands commands = ctx.commands();
    spawn_panel(commands, ui_kit::kit_of(world), built, text, s->lang, primary_word(t, match));
}

}  // namespace dunavrel_client::tutorial
