// What the clan rows read and ask of other modules: the online menu's one clan request at a
// time, the menu's text fields and focus, the clan name rule, the reward words and the dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/online/clan_menu/clan_menu.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/names/names.hpp"

namespace dunavrel_client::clan_menu::inputs {

inline const online_ui::OnlineUi& online_ui(const dunavrel_engine::World& world) {
    return menu::read_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi");
}
inline dunavrel_engine::Mut<online_ui::OnlineUi> online_ui_mut(dunavrel_engine::World& world) {
    return menu::write_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi");
}
inline void clan_api_request(dunavrel_engine::World& world, api::ApiRequest request) {
    online_menu::clan_api_request(world, std::move(request));
}
inline void open_text_input(dunavrel_engine::World& world, menu::TextFieldKind kind) {
    (void)menu::ask_text_input(world, kind, menu::AfterCommit::Nothing);
}
inline std::optional<std::string> valid_clan_name(std::string_view text) {
    return dunavrel_protocol::valid_clan_name(text);
}
inline std::string ellipsize(std::string_view text, unsigned max_chars, bool from_end) {
    return ui_kit::ellipsize(text, max_chars, from_end);
}
inline std::string coins_label(texts::Language lang, uint32_t coins) {
    return menu::reward_label(lang, menu::Reward{0, coins, {}});
}
inline const menu::MenuState* menu_state(const dunavrel_engine::World& world) {
    return world.get_resource<menu::MenuState>();
}

}  // namespace dunavrel_client::clan_menu::inputs
