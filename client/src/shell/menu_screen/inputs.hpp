// What the menu screens read of other modules, in one place: the menu's records and row
// texts, the texts, the shared records' text forms, the settings, the assets' pictures, the
// viewport, the input device, the clock, the phone pads, the sounds; and the seams of the modules
// above (the menu's row commands, the link's status and timers, the online menu's records,
// the shop).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/debug_text/debug_text.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/components.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::menu_screen::inputs {

// ---- Pictures of the atlas.

// The map thumbnails and the arena pictures the screens show; none before their plugins.
inline const map_thumb::MapThumbs* map_thumbs(const dunavrel_engine::World& world) {
    return world.get_resource<map_thumb::MapThumbs>();
}
inline const arena_picture::ArenaPictures* arena_pictures(const dunavrel_engine::World& world) {
    return world.get_resource<arena_picture::ArenaPictures>();
}
// The custom maps the program knows, which the rows and the setup pages show.
inline const dunavrel_core::CustomMapSet& known_maps(const dunavrel_engine::World& world) {
    return session::known_maps(world);
}
inline const custom_meta::CustomMeta& map_names(const dunavrel_engine::World& world) {
    const auto* meta = world.get_resource<custom_meta::CustomMeta>();
    return meta != nullptr ? *meta : custom_meta::NO_MAP_NAMES;
}

inline constexpr uint64_t ROW_FRAME = assets::UI_FRAMES[2];             // 138
inline constexpr uint64_t ROW_FRAME_FOCUS = assets::UI_FRAMES[3];       // 139
inline constexpr uint64_t PLAYER_BADGES = assets::COLOUR_PORTRAITS[0];  // 2324-2327
inline constexpr uint64_t SKIN_FACES = assets::SKIN_PORTRAITS[0];       // 9587, 68 living faces
inline constexpr uint64_t SKIN_FACE_LAST = 67;
// The chip frames of the frame items follow the dynamite looks; the atlas names no run for
// them yet.
inline constexpr uint64_t CHIP_FRAMES =
    uint64_t{assets::DYNAMITE_LOOKS.first} + assets::DYNAMITE_LOOKS.count;  // 9740
inline constexpr uint64_t CHIP_FRAME_LAST = 8;

// The race's portrait when no skin is worn: the first card portrait of its sheet.
inline uint64_t race_face(settings::Race race) {
    return assets::RACE_EXTRAS[static_cast<uint32_t>(race) % assets::MINER_RACES][0];
}

using assets::atlas_icon_node;

// ---- The cosmetic catalogue.

// The kind and the kind slot (the sprite number) of a worn item id, when the catalogue has it.
struct WornItem {
    uint8_t kind = 0;
    uint64_t number = 0;
};
inline std::optional<WornItem> worn_item(const std::optional<std::string>& id) {
    if (!id) return std::nullopt;
    const auto row = dunavrel_protocol::cosmetic_index(*id);
    if (!row) return std::nullopt;
    return WornItem{dunavrel_protocol::COSMETICS[*row].kind, dunavrel_protocol::kind_slot(*row)};
}
inline constexpr uint8_t SKIN_KIND = dunavrel_protocol::SKIN;
inline constexpr uint8_t FRAME_KIND = dunavrel_protocol::FRAME;

// ---- The world.

// The viewport: the camera's UI size (its canvas), else the UI surface.
inline Viewport viewport(const dunavrel_engine::World& world) {
    if (const auto* targets = world.get_resource<camera::RenderTargets>())
        return Viewport{targets->canvas[0], targets->canvas[1]};
    const auto* surface = world.get_resource<dunavrel_engine::ui::UiSurface>();
    if (surface == nullptr) return Viewport{480, 270};
    const auto whole = [](float v) { return static_cast<uint32_t>(std::max(v, 0.0f) + 0.5f); };
    return Viewport{whole(surface->size.width), whole(surface->size.height)};
}

inline uint8_t input_device(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr ? static_cast<uint8_t>(*mode) : DEVICE_KEYBOARD;
}

inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

// The connected phone pads; none without the host record.
inline uint8_t pad_count(const dunavrel_engine::World& world) {
    const auto* pads = world.get_resource<remote_pad::RemotePads>();
    if (pads == nullptr) return 0;
    uint8_t n = 0;
    for (const auto& slot : pads->slots)
        if (slot.connected) ++n;
    return n;
}

inline bool home_offers_campaign(const dunavrel_engine::World& world) {
    return menu::home_offers_campaign(world);
}

// The sound test's track; none while the audio module plays its own music.
inline uint8_t music_track(const dunavrel_engine::World& world) {
    const auto* music = world.get_resource<audio::MusicOverride>();
    return music != nullptr ? music->track : audio::NO_TRACK;
}

// ---- Seams of the modules above.

// The menu's row command of the top bar's back button.
inline void press_back(dunavrel_engine::World& world) {
    menu::press_back(world);
}

// The game-server link's status line for a screen kind, with the menu's line for its error;
// `room_screen` when the screen shows the room's settings.
inline std::optional<net::StatusLine> link_status(const dunavrel_engine::World& world, Lang lang,
                                                  uint64_t kind, bool room_screen) {
    const auto* link = world.get_resource<net::Net>();
    if (link == nullptr) return std::nullopt;
    net::StatusView view{*link, std::nullopt, room_screen, std::nullopt};
    // The online menu's notice stands over the link's own line, in the style of its kind.
    if (const auto* online = world.get_resource<online_ui::OnlineUi>(); online && online->notice)
        view.pending = net::StatusLine{online->notice->text,
                                       static_cast<net::StatusStyle>(online->notice->kind)};
    if (link->last_error) view.error_text = menu::online_error_text(lang, *link->last_error);
    return net::online_status_text(lang, view, kind);
}
inline std::optional<std::string> online_status_text(const dunavrel_engine::World& world, Lang lang,
                                                     uint64_t kind, bool room_screen) {
    auto line = link_status(world, lang, kind, room_screen);
    if (!line) return std::nullopt;
    return std::move(line->text);
}
// A screen's line: its text and style byte.
inline std::optional<std::pair<std::string, uint8_t>> status_line(
    const dunavrel_engine::World& world, Lang lang, uint64_t kind, bool room_screen) {
    auto line = link_status(world, lang, kind, room_screen);
    if (!line) return std::nullopt;
    return std::pair<std::string, uint8_t>{std::move(line->text),
                                           static_cast<uint8_t>(line->style)};
}
// The home screen's line.
inline std::optional<std::pair<std::string, uint8_t>> home_status_line(
    const dunavrel_engine::World& world, Lang lang) {
    return status_line(world, lang, menu::screen_number(menu::ScreenKind::HomeScreen), false);
}

// The seams of `menu_screen.hpp`.
inline uint32_t friend_requests(const dunavrel_engine::World& world) {
    return common::seam_value<FriendRequests>(world).count;
}
// When the ranked queue found the match the link moves to; none before.
inline std::optional<float> match_found_at(const dunavrel_engine::World& world) {
    const auto* link = world.get_resource<net::Net>();
    if (link == nullptr || link->matched_mode == 255) return std::nullopt;
    return static_cast<float>(link->matched_at);
}
inline std::optional<float> queue_joined_at(const dunavrel_engine::World& world) {
    return common::seam_value<QueueJoinedAt>(world).at;
}
// What the server counts of the ranked wait.
inline uint32_t queue_waited_secs(const dunavrel_engine::World& world) {
    const auto* link = world.get_resource<net::Net>();
    if (link == nullptr || !net::queue(*link)) return 0;
    return net::queue(*link)->waited_secs;
}
inline bool account_offline(const dunavrel_engine::World& world) {
    return common::seam_value<AccountOffline>(world).on;
}
inline bool clan_loaded(const dunavrel_engine::World& world) {
    return common::seam_value<ClanLoaded>(world).on;
}
inline bool shop_dialog_open(const dunavrel_engine::World& world) {
    return common::seam_value<ShopDialogOpen>(world).on;
}
// The entries of the shop's listing; none without the shop.
inline std::optional<std::vector<FocusEntry>> shop_listing(const dunavrel_engine::World& world) {
    const auto facts = common::seam_value<ShopFacts>(world);
    if (facts.listing == nullptr) return std::nullopt;
    return facts.listing(world);
}
inline uint8_t shop_filter_index(const dunavrel_engine::World& world) {
    const auto facts = common::seam_value<ShopFacts>(world);
    return facts.filter_index != nullptr ? facts.filter_index(world) : 0;
}
// The id of the item the player wears in a kind; none without the shop.
inline std::optional<std::string> shop_worn_id(const dunavrel_engine::World& world, uint8_t kind) {
    const auto facts = common::seam_value<ShopFacts>(world);
    return facts.worn_id != nullptr ? facts.worn_id(world, kind) : std::nullopt;
}
// The room's rules and mode as the setup pages show them while the player is in a room.
inline session::MatchSetup room_choice_set(const session::MatchSetup& local,
                                           const dunavrel_protocol::RoomView& room) {
    session::MatchSetup set = local;
    set.mode = room.settings.mode;
    set.rules[room.settings.mode] = room.settings.rules;
    set.maps[room.settings.mode] = room.settings.map;
    return set;
}

}  // namespace dunavrel_client::menu_screen::inputs
