// What the rank panel reads of other modules: the link's last ranked result, the settings, the
// assets and UI kit, the texts, the league label, the season pass's helpers, the cosmetics
// catalogue, the running match and the real-time clock.
#pragma once

#include <optional>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/account/account.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/season_pass/season_pass.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::rank_panel::inputs {

inline float now(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::RealTime>();
    return time != nullptr ? dunavrel_engine::secs_f32(time->elapsed) : 0.0f;
}
inline const settings::Settings* settings_of(const dunavrel_engine::World& world) {
    return world.get_resource<settings::Settings>();
}
inline texts::Language language(const dunavrel_engine::World& world) {
    return settings::language(world);
}
inline const net::Net* net_of(const dunavrel_engine::World& world) {
    return world.get_resource<net::Net>();
}
inline std::string league_label(texts::Language lang, int32_t points, bool has_rank, int32_t rank) {
    return account::league_label(lang, points, has_rank, static_cast<uint32_t>(std::max(rank, 0)));
}
// A look's picture as the crate opening shows it; none for a look without one (or no look).
inline std::optional<uint64_t> look_picture(std::string_view id) {
    return crate_open::cosmetic_picture(id);
}

}  // namespace dunavrel_client::rank_panel::inputs
