#include "client/tests/support/signed_in_window.hpp"

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/screens/home_screen/home_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/api_stand_in.hpp"
#include "client/tests/support/key_event.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::testing {

void sign_in_to_stand_in(dunavrel_engine::World& w, const dunavrel_stand_in::StandIn& stand_in,
                         const dunavrel_stand_in::api::ApiStandIn& accounts) {
    {
        auto s = w.resource_mut<settings::Settings>();
        s->lang = settings::Language::En;
        s->server_url = stand_in.game_address("127.0.0.1");
        // Index 0 is the seed's first account.
        s->account_token = accounts.token_of(0);
    }
    w.resource_mut<api::Api>()->fetch = trusted_fetch(stand_in);
}

std::optional<HomeRoomCard> home_room_card(dunavrel_engine::World& w) {
    namespace engine = dunavrel_engine;
    using home_screen::HomePart;
    std::optional<HomeRoomCard> card;
    // Node rectangles are in UI units, so the middle is multiplied by the scale, or by 1 when
    // there is none. With x 100, width 200 and factor 1.5 the middle is (100 + 100) * 1.5 = 300.
    const auto* scale = w.get_resource<engine::ui::UiScale>();
    const float f = scale != nullptr ? scale->factor : 1.0f;
    w.query<const HomePart, const engine::ui::ComputedNode>().each(
        [&](const HomePart& part, const engine::ui::ComputedNode& node) {
            if (part.role != home_screen::HomeRole::RoomCard || !part.entry) return;
            const auto r = node.rect();
            card = HomeRoomCard{*part.entry, {(r.x + r.width / 2) * f, (r.y + r.height / 2) * f}};
        });
    return card;
}

bool focus_home_room_card(dunavrel_engine::World& w,
                          const std::function<void(dunavrel_engine::input::KeyCode)>& tap) {
    using dunavrel_engine::input::KeyCode;
    const auto card = home_room_card(w);
    if (!card) return false;
    const auto focus = [&] { return w.resource<menu::MenuState>().focus; };
    // At most six rounds, so a layout without a path to the card ends in false instead of looping.
    // When left changes nothing, the focus is at an edge and up is tried in the same round.
    for (int i = 0; i < 6 && focus() != card->entry; ++i) {
        const auto before = focus();
        tap(KeyCode::ArrowLeft);
        if (focus() == before) tap(KeyCode::ArrowUp);
    }
    return focus() == card->entry;
}

dunavrel_engine::input::KeyboardInput typed_text(std::string_view text) {
    namespace input = dunavrel_engine::input;
    input::KeyboardInput key = key_event(input::TEXT_ONLY_KEY, true);
    // The whole string travels in one key press, set both as the logical key and as the text.
    key.logical_key = input::LogicalKey::character(std::string(text));
    key.text = std::string(text);
    return key;
}

dunavrel_engine::input::KeyboardInput named_key(dunavrel_engine::input::KeyCode key,
                                                const char* name, bool down) {
    dunavrel_engine::input::KeyboardInput event = key_event(key, down);
    event.logical_key = dunavrel_engine::input::LogicalKey::named(name);
    return event;
}

SignedInWindow::SignedInWindow(const char* window, bool touch)
    : api(std::make_shared<dunavrel_stand_in::api::ApiStandIn>()),
      stand_in(tls_api_options(api)),
      driver({environment(window, touch), true, std::nullopt}) {
    driver.frame();
    sign_in_to_stand_in(driver.world(), stand_in, *api);
    driver.drawing(false);
    driver.frames(20);
}

std::map<std::string, std::string> SignedInWindow::environment(const char* window, bool touch) {
    std::map<std::string, std::string> env{{"KOVARN_WINDOW", window}};
    // Without touch the variable is left out altogether, not set to 0.
    if (touch) env["KOVARN_TOUCH"] = "1";
    return env;
}

void SignedInWindow::save(const std::filesystem::path& file) {
    // Drawing is off between pictures, so it is turned on for 30 frames to let the screen settle,
    // and is off again on return.
    driver.drawing(true);
    driver.frames(30);
    driver.save_window(file);
    driver.frames(2);
    driver.drawing(false);
}

}  // namespace dunavrel_client::testing
