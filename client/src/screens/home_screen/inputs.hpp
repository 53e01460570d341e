// What the home screen reads of other modules, in one place: the atlas pictures by name, the
// texts, the menu's rows and row commands, the hero's commands, the pictures' pulse and the
// sounds; and the seam of the trophy road's screen. The link's status line and the friend
// requests come in the dispatcher's inputs (`home_status`, from the game-server link, and
// `menu_screen::FriendRequests`).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/screens/home_screen/home_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_hub/menu_hub.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::home_screen::inputs {

// ---- Pictures of the atlas.

inline constexpr uint64_t ARROW = assets::ARROW[0];
inline constexpr uint64_t PLAIN_FRAME = assets::UI_FRAMES[2];  // the unfocused buttons' face
inline constexpr uint64_t PILL_FRAME = assets::UI_FRAMES_2[5];
inline constexpr uint64_t CARD_FRAME = assets::HOME_CARD_FRAMES[0];
inline constexpr uint64_t GLOW_FRAME = assets::HOME_CARD_FRAMES[1];
inline constexpr uint64_t ACTION_BAR = assets::HOME_ACTION_BAR[0];
inline constexpr uint64_t SIGN_IN_FACE = assets::HOME_SIGN_IN_FACE[0];
inline constexpr uint64_t COIN = assets::HOME_COIN[0];
inline constexpr uint64_t CRATE = assets::HOME_CRATE[0];
inline constexpr uint64_t DIAMOND = assets::DIAMOND[0];
inline constexpr uint64_t FRIENDS = assets::HOME_FRIENDS[0];
inline constexpr uint64_t OPTIONS = assets::HOME_OPTIONS[0];
inline constexpr uint64_t MAPS = assets::HOME_MAPS[0];
inline constexpr uint64_t PLAY = assets::HOME_PLAY[0];
inline constexpr uint64_t SHOP = assets::HOME_SHOP[0];
inline constexpr uint64_t TROPHY = assets::HOME_TROPHY[0];
inline constexpr uint64_t ACCOUNT = assets::HOME_ACCOUNT[0];
inline constexpr uint64_t PHONE_PADS = assets::PHONE_PAD_ICON[0];
inline constexpr uint64_t QUIT = assets::HOME_QUIT[0];
inline constexpr uint64_t RANKING = assets::MODE_ICONS[0];  // the classic mode's emblem
inline constexpr assets::SpriteRange LEAGUE_EMBLEMS = assets::LEAGUE_EMBLEMS;
inline constexpr assets::SpriteRange CLAN_PLATES = assets::CLAN_PLATES;
inline constexpr assets::SpriteRange CLAN_SYMBOLS = assets::CLAN_SYMBOLS;

using assets::atlas_icon_node;
using assets::atlas_image;
using assets::display_font;
using Pulse = menu_ui::Pulse;

// ---- The menu's records.

inline bool crates_pending(const online_ui::OnlineUi& online) {
    return menu::crate_count(online) > 0;
}
inline uint32_t crates(const online_ui::OnlineUi& online) {
    return menu::crate_count(online);
}
inline api::TrophyRoadView trophy_road(const online_ui::OnlineUi& online) {
    return online.trophy_road ? *online.trophy_road : api::TrophyRoadView{};
}

// ---- Commands the buttons queue; each applies the commands it queued.

inline void hero_step(dunavrel_engine::World& world, std::optional<uint64_t> focus, int32_t step) {
    menu_hub::hero_step_command(world, focus, step);
}
inline void hero_cheer(dunavrel_engine::World& world) {
    menu_hub::hero_cheer_command(world);
}
inline void open_account(dunavrel_engine::World& world) {
    menu_hub::open_account_command(world);
}
template <class F>
void queue(dunavrel_engine::Commands commands, F command) {
    menu::queue_menu_command(commands, std::move(command));
}

// The crate button without a crate row: the crate row's own action, the focus left alone.
inline void open_crates(dunavrel_engine::World& world) {
    menu::apply_menu_action(world, menu::row_of(MenuRowKind::Crates), 1, true);
    world.flush();
}

// The trophy pill: its sound, then the trophy road, which the online menu opens.
inline void open_trophy_road(dunavrel_engine::World& world) {
    world.send(audio::PlaySynth{audio::SynthClip::MenuHero});
    common::run_seam<online_menu::OpenTrophyRoad>(world);
    world.flush();
}

}  // namespace dunavrel_client::home_screen::inputs
