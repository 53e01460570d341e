// The hero's cheer and race step, and the three commands of the home screen's hero controls.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "client/src/shell/menu_hub/inputs.hpp"
#include "client/src/shell/menu_hub/menu_hub.hpp"

namespace dunavrel_client::menu_hub {
namespace {

using settings::Race;

// The race a step lands on: "humano" always, another only when unlocked; four tries at most.
Race stepped_race(Race race, int32_t step, const std::vector<Race>& unlocked) {
    // Unsigned, so a step back wraps cleanly: race 0 with step -1 becomes 4294967295, and the mask
    // makes it 3.
    uint32_t candidate = static_cast<uint32_t>(race);
    // An odd step visits all four races and ends on the starting one. A step of 2 sees only two of
    // them, so the fallback below can be reached.
    for (int tries = 0; tries < 4; ++tries) {
        candidate = (candidate + static_cast<uint32_t>(step)) & 3u;
        const auto next = static_cast<Race>(candidate);
        if (next == Race::Humano) return next;
        if (std::find(unlocked.begin(), unlocked.end(), next) != unlocked.end()) return next;
    }
    return Race::Humano;
}

}  // namespace

void cheer_menu_hero(dunavrel_engine::World& world) {
    // The voice follows the saved race, even while a skin is worn.
    const Race race = menu::read_required<settings::Settings>(world, "Settings").looks.race;
    inputs::set_hero_cheer(world, CHEER_SECONDS);
    inputs::play_hero_sounds(world, race, audio::VoiceLine::Victory);
}

void step_menu_hero(dunavrel_engine::World& world, int32_t step) {
    settings::Settings& settings = inputs::settings_of(world);
    // Taking off a skin uses up the step: the race stays, and only the next step changes it.
    if (settings.looks.skin)
        settings.looks.skin.reset();
    else
        settings.looks.race = stepped_race(settings.looks.race, step, settings.unlocked_races);
    // Both values are copied before the calls on the world below, so none of them relies on the
    // settings reference.
    const Race race = settings.looks.race;
    const bool signed_in = settings.account_token.has_value();
    inputs::save_settings(world);
    inputs::set_hero_cheer(world, CHEER_SECONDS);
    inputs::play_hero_sounds(world, race, audio::VoiceLine::Emote);
    // Sent after the local save, so the choice is kept whatever becomes of the request, whose
    // result is ignored.
    if (signed_in) inputs::send_equip_request(world, race);
}

void hero_step_command(dunavrel_engine::World& world, std::optional<uint64_t> focus, int32_t step) {
    if (focus) inputs::set_focus(world, *focus);
    step_menu_hero(world, step);
    world.flush();
}

void hero_cheer_command(dunavrel_engine::World& world) {
    cheer_menu_hero(world);
    world.flush();
}

void open_account_command(dunavrel_engine::World& world) {
    const menu::MenuState& state = inputs::menu_state(world);
    const bool signed_in =
        menu::read_required<settings::Settings>(world, "Settings").account_token.has_value();
    // The command runs some time after the button queued it, so screen and text field are checked
    // as they are now.
    if (state.text_edit || state.screen.kind != menu::screen_number(menu::ScreenKind::HomeScreen))
        return;
    if (signed_in)
        inputs::open_account_screen(world);
    else
        inputs::require_sign_in(world);
    world.flush();
}

void plugin(dunavrel_engine::App& app) {
    // Creates `menu::Neighbours` if it is absent, so the resource need not exist before this
    // plugin.
    inputs::install(app, &cheer_menu_hero, &step_menu_hero);
    common::declare_seam<OpenAccountScreen>(app, "menu_hub");
    common::declare_seam<RequireSignIn>(app, "menu_hub");
}

}  // namespace dunavrel_client::menu_hub
