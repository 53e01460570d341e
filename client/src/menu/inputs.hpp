// What the menu reads of other modules, in one place: the environment, the shared texts, the
// text cut, the clocks, the online side's facts, and the seams of the modules not built yet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/audio/audio.hpp"
#include "client/src/common/common.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/menu_ui/menu_ui.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/ui_kit/ui_kit.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::menu::inputs {

inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

inline std::string ellipsize(std::string_view text, unsigned max_chars, bool from_end) {
    return ui_kit::ellipsize(text, max_chars, from_end);
}

inline RestoreFacts restore_facts(const dunavrel_engine::World& world) {
    const auto& net = read_required<Net>(world, "net::Net");
    const auto& online = read_required<OnlineUi>(world, "online_menu::OnlineUi");
    return RestoreFacts{net.room.has_value(), online.online_tab, online.ranked_queue_pending};
}

// Leaving the menu gives the music back to the match and the campaign.
inline void clear_music_override(dunavrel_engine::World& world) {
    if (auto music = world.get_resource_mut<audio::MusicOverride>())
        music.set_if_neq(&audio::MusicOverride::track, audio::NO_TRACK);
}

// No module handles `AppState::CampaignMap` yet: the home screen leaves the campaign out.
inline bool campaign_module_present(const dunavrel_engine::World&) {
    return false;
}

// The online module writes the queue wait and the suspension texts; until it lands the wait
// reads in seconds and the suspension has no text.
inline std::string format_wait_days(Lang, uint32_t secs) {
    return std::to_string(secs) + " s";
}
inline std::string suspension_text(Lang, uint64_t) {
    return {};
}

// The shop's item-name table is not built yet: no item key has a name.
inline std::optional<std::string_view> cosmetic_item_name(Lang, std::string_view) {
    return std::nullopt;
}

// The account, clan, friends and shop rows take their texts from their screens' modules,
// which are not built yet: each shows the unknown mark.
inline RowTexts outside_row_texts(const MenuRow&) {
    return RowTexts{"…", std::nullopt};
}

}  // namespace dunavrel_client::menu::inputs
