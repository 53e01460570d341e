/*
 * Sets up a headless app with the resources inserted by hand, then drives the screen system one
 * call at a time. A test sets the clock and the screen first, and `frame` then runs the rebuild on
 * what the world holds at that moment.
 */
#include "client/tests/shell/menu_screen/menu_world.hpp"
#include "client/src/shell/menu_screen/system.hpp"

namespace dunavrel_client::menu_screen::testing {

MenuWorld::MenuWorld() {
    app.add_plugins<&dunavrel_engine::headless_plugins>();
    auto& w = app.world();
    w.insert_resource(settings::Settings{});
    w.insert_resource(session::MatchSetup{});
    w.insert_resource(menu::MenuState{});
    w.insert_resource(menu::MenuView{});
    w.insert_resource(menu::HoverGate{1});
    w.insert_resource(online_ui::OnlineUi{});
    w.insert_resource(menu::Net{});
    w.insert_resource(menu::Neighbours{});
    w.insert_resource(dunavrel_engine::ui::UiSurface{{480.0f, 270.0f}, 1.0f});
    w.insert_resource(default_screen_builders());
    w.insert_resource(ScrollDrag{});
    w.insert_resource(ScreenSystemState{});
}

void MenuWorld::at(double seconds) {
    world().resource_mut<dunavrel_engine::RealTime>()->elapsed =
        std::chrono::duration_cast<dunavrel_engine::Duration>(
            std::chrono::duration<double>(seconds));
}

void MenuWorld::show(uint64_t kind, uint64_t arg) {
    world().resource_mut<menu::MenuState>()->screen = menu::MenuScreen{kind, arg};
}

// Compares the root entities themselves, not their number, so one root replaced by another counts
// as built anew although the count stays 1.
bool MenuWorld::frame() {
    const auto before = roots();
    rebuild_menu_screen(world());
    return roots() != before;
}

std::vector<dunavrel_engine::Entity> MenuWorld::roots() {
    std::vector<dunavrel_engine::Entity> found;
    world().query<const menu::MenuRoot>().each(
        [&](dunavrel_engine::Entity e, const menu::MenuRoot&) { found.push_back(e); });
    return found;
}

// MenuView must hold a signature by now; the returned reference points into what it holds.
const std::string& MenuWorld::signature() {
    return world().resource<menu::MenuView>().signature->text;
}

}  // namespace dunavrel_client::menu_screen::testing
