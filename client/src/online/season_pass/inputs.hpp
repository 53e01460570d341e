// What the season pass reads and writes of other modules: the settings, the online menu's
// record, the shop's request launcher, the frame clock and the cosmetics catalogue.
#pragma once

#include <optional>
#include <string_view>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::season_pass::inputs {

// Thin accessors that turn what the pass code needs into calls on the world's resources, the menu
// and the cosmetics catalogue. Settings, the online record and the clock come from the world,
// while requests and reward texts go through the menu. The two catalogue lookups answer with
// optionals, so a caller has to choose its own fallback for a look without a kind or a name.
inline const settings::Settings& settings_of(const dunavrel_engine::World& world) {
    return world.resource<settings::Settings>();
}
inline dunavrel_engine::Mut<online_ui::OnlineUi> online_mut(dunavrel_engine::World& world) {
    return world.resource_mut<online_ui::OnlineUi>();
}
inline uint64_t shop_api_request(dunavrel_engine::World& world, const api::ApiRequest& request) {
    return menu::shop_api_request(world, request);
}
// The clock is read as a double and narrowed to float, the type in which the pass's staleness
// check subtracts times.
inline float clock_secs(const dunavrel_engine::World& world) {
    return static_cast<float>(world.resource<dunavrel_engine::FrameTime>().elapsed_secs_f64());
}
inline std::optional<uint8_t> look_kind(std::string_view id) {
    const auto def = dunavrel_protocol::find_cosmetic(id);
    return def ? std::optional<uint8_t>(def->kind) : std::nullopt;
}
inline std::string reward_label(texts::Language lang, uint32_t kind, uint32_t amount,
                                std::string_view look) {
    return menu::reward_label(lang, menu::Reward{kind, amount, std::string(look)});
}
// The language's numeric value picks the name, so the order of Language has to agree with the
// catalogue's.
inline std::optional<std::string_view> look_name(std::string_view id, texts::Language lang) {
    return dunavrel_protocol::cosmetic_name(id, static_cast<size_t>(lang));
}

}  // namespace dunavrel_client::season_pass::inputs
