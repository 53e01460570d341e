// The overlay of the open pages: rebuilt when what it shows changes (the page, the language, the
// input kind, the screen, the text size or the page count), the dimmed root and the framed panel
// the page is built in.
#include <fmt/format.h>

#include <string>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/page_parts.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::render::LinearColor;

// Keeps one overlay entity in step with the open tutorial page. Each run builds a key from what
// the page depends on and compares it with the key stored on the existing overlay: an equal key
// leaves it alone, a different one replaces it, and no page to show removes it. The screen's
// inputs are gathered only when a new overlay is needed, then handed to the page builder inside
// the framed panel. Spawning and despawning go through commands.
constexpr float PANEL_MAX_WIDTH = 470.0f;

// The root over the whole screen and the framed panel the page is built in.
void spawn_overlay(dunavrel_engine::Commands& commands, const std::string& key,
                   const ScreenInputs& in) {
    // The margin is for both sides together. At normal size a screen 480 wide gives a panel of
    // 464, and one 600 wide stops at 470.
    const float margin = in.large ? 8.0f : 16.0f;
    const float width = std::min(PANEL_MAX_WIDTH, static_cast<float>(in.screen[0]) - margin);
    // The overlay carries its key for the next comparison and goes away by itself when the match
    // state is left.
    auto overlay =
        commands.spawn(ui_kit::screen_overlay_node(),
                       ui::BackgroundColor{LinearColor::srgb(0.03f, 0.02f, 0.06f, 0.72f)},
                       ui::GlobalZIndex{12}, TutorialOverlay{key},
                       dunavrel_engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
    overlay.with_children([&](ui_kit::ChildCommands& top) {
        ui::Node panel;
        // A screen narrower than the margin would give a negative width.
        panel.width = ui::Val::px(std::max(width, 0.0f));
        panel.flex_direction = ui::FlexDirection::Column;
        panel.padding = {ui::Val::px(10.0f), ui::Val::px(10.0f), ui::Val::px(8.0f),
                         ui::Val::px(9.0f)};
        panel.row_gap = ui::Val::px(6.0f);
        top.spawn(panel).with_children([&](ui_kit::ChildCommands& p) {
            // Spawned before the page's content, which has to lie on top of it.
            parts::spawn_frame(p, in.assets, inputs::PANEL_FRAME, LinearColor::white(), 6.0f);
            build_tutorial_screen(p, in);
        });
    });
}

}  // namespace

void show_tutorial_overlay(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const Tutorial& t = world.resource<Tutorial>();
    const uint8_t kind = inputs::input_kind(world);
    const settings::Settings* s = world.get_resource<settings::Settings>();
    const std::array<uint32_t, 2> screen = inputs::screen_size(world);
    const bool large = inputs::large_text(world);
    // The index is checked before the page is read, so an empty list or a page past its end shows
    // nothing.
    const bool shown =
        t.page < t.pages.size() && t.pages[t.page].kind != PAGE_EMPTY && s != nullptr;
    std::string key;
    if (shown) {
        const TutorialPage page = t.pages[t.page];
        // Everything that changes the look of the page must be part of this key, or the old
        // overlay stays up. The first page of four, of kind 0 and value 0, in language 0, with
        // keyboard, normal text and a 480 by 270 screen, gives "0:0|0|0|0|480x270|0|4".
        key = fmt::format("{}:{}|{}|{}|{}|{}x{}|{}|{}", page.kind, page.value, t.page,
                          static_cast<int>(s->lang), kind, screen[0], screen[1], large ? 1 : 0,
                          t.pages.size());
    }
    std::optional<dunavrel_engine::Entity> root;
    std::string stored;
    world.query<const TutorialOverlay>().each(
        [&](dunavrel_engine::Entity e, const TutorialOverlay& o) {
            // The first overlay found is the one compared; its key is copied out for use after the
            // query.
            if (root) return;
            root = e;
            stored = o.key;
        });
    if (root) {
        // Nothing visible changed, so the entities stay as they are.
        if (shown && stored == key) return;
        ctx.commands().entity(*root).despawn();
    }
    if (!shown) return;
    const TutorialPage page = t.pages[t.page];
    // Read only once a page is to be shown, since the match is needed for nothing before this.
    const session::Match& match = world.resource<session::Match>();
    ScreenInputs in;
    in.screen = screen;
    in.large = large;
    in.assets = inputs::game_assets(world);
    in.thumbs = inputs::map_thumbs(world);
    in.settings = s;
    in.match = &match;
    in.tutorial = &t;
    in.input_kind = kind;
    // The words use the page's own input kind, so a controls page for the pad names pad buttons
    // even with a keyboard in hand, while `in.input_kind` keeps the device in hand.
    in.text = build_tutorial_page_text(page, match, *s, parts::page_input_kind(page, kind),
                                       common::seam_value<LevelTitle>(world).run);
    dunavrel_engine::Commands commands = ctx.commands();
    spawn_overlay(commands, key, in);
}

}  // namespace dunavrel_client::tutorial
