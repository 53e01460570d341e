// What the shop screen reads of other modules, in one place: the atlas pictures by name, the
// texts, the catalogue, the shop's listing and commands, the menu's row commands, the sounds,
// the drag scroll's marker, the frame animation and the twinkles.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/season_pass/season_pass.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/catalogue/cosmetic_descriptions.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop_screen::inputs {

using assets::atlas_icon_node;
using assets::atlas_image;
// Spawns a nine-slice layer behind its siblings.
inline void spawn_layer(ChildCommands& parent, assets::AtlasIconNode layer) {
    parent.spawn(layer.node, layer.z_index, layer.pickable, std::move(layer.image));
}

// The picture of a cosmetic by its id, as the crate opening shows it.
inline uint64_t cosmetic_sprite(std::string_view id) {
    return crate_open::cosmetic_sprite(id);
}

}  // namespace dunavrel_client::shop_screen::inputs

namespace dunavrel_client::shop_screen::inputs {

// The menu row of a shop entry: a shop option tagged with the entry's kind.
inline menu::MenuRow shop_row(const ShopEntry& entry) {
    return menu::row_of(menu::MenuRowKind::ShopOption, entry.sub, static_cast<uint64_t>(entry.kind),
                        entry.payload);
}
template <class F>
void queue(dunavrel_engine::Commands commands, F command) {
    menu::queue_menu_command(commands, std::move(command));
}

}  // namespace dunavrel_client::shop_screen::inputs

namespace dunavrel_client::shop_screen::inputs {

// ---- Pictures of the atlas.

inline constexpr uint64_t BUTTON = assets::UI_FRAMES[2];           // 138
inline constexpr uint64_t BUTTON_FOCUS = assets::UI_FRAMES[3];     // 139
inline constexpr uint64_t DIALOG = assets::UI_FRAMES[1];           // 137
inline constexpr uint64_t ACTIVE_CHIP = assets::UI_FRAMES[4];      // 140
inline constexpr uint64_t PRIMARY = assets::UI_FRAMES_2[0];        // 2465
inline constexpr uint64_t PRIMARY_FOCUS = assets::UI_FRAMES_2[1];  // 2466
inline constexpr uint64_t UNAVAILABLE = assets::UI_FRAMES_2[2];    // 2467
inline constexpr uint64_t CARD = assets::UI_FRAMES_2[3];           // 2468
inline constexpr uint64_t CARD_FOCUS = assets::UI_FRAMES_2[4];     // 2469
inline constexpr uint64_t CHIP = assets::UI_FRAMES_2[5];           // 2470
inline constexpr uint64_t CARD_BACKDROP = assets::UI_FRAMES_3[0];  // 10603
inline constexpr uint64_t CURRENT_RACE = assets::UI_FRAMES_3[5];   // 10608
inline constexpr uint64_t COIN = assets::COIN[0];                  // 9723
inline constexpr uint64_t LOCK = assets::LOCK_ICON[0];             // 2405
// The usual look stands and runs as the plain miner's first strip, laid out as a look's.
inline constexpr uint64_t USUAL_LOOK = assets::MINER_SETS[0];           // 420
inline constexpr uint64_t USUAL_DYNAMITE = assets::DYNAMITE_FRAMES[0];  // 51
inline constexpr uint64_t FRAME_CENTRE = assets::COLOUR_PORTRAITS[0];   // 2324
inline constexpr uint64_t NO_TOMBSTONE = 0;
inline constexpr uint64_t DYNAMITES = assets::DYNAMITE_LOOKS.first;   // 9725, 3 a look
inline constexpr uint64_t FRAMES = assets::WORN_FRAMES.first;         // 9740
inline constexpr uint64_t CELEBRATIONS = assets::CELEBRATIONS.first;  // 9749, 6 a celebration
inline constexpr uint64_t TAUNTS = assets::BALLOON.first;             // 9785
inline constexpr uint64_t TOMBSTONES = assets::TOMBSTONES.first;      // 9799
// The look strips: 68 sprites a look from 4963; the jumping miner of the usual celebration.
inline constexpr uint64_t LOOK_STRIPS = 4963;
inline constexpr uint64_t LOOK_STRIP = 68;
inline constexpr uint64_t JUMPING_MINER = 202;
inline constexpr uint64_t PASS_ICON = 10529;
// The race portraits: 161 a race from 9958.
inline constexpr uint64_t RACE_PORTRAITS = 9958;
inline constexpr uint64_t RACE_STRIDE = 161;

// The editor's icon image of a kind; the default image when it has none.
using editor::icons::icon_handle;

using texts::ShopText;
inline std::string_view shop_text(Lang lang, ShopText key) {
    return texts::shop_text(lang, key);
}
inline std::string word(const ShopContext& ctx, ShopText key) {
    return std::string(texts::shop_text(ctx.language, key));
}
inline constexpr int64_t DAY_SECS = 86'400;

}  // namespace dunavrel_client::shop_screen::inputs

namespace dunavrel_client::shop_screen::inputs {

inline void wear_race(dunavrel_engine::World& world, uint8_t race) {
    shop::wear_race(world, static_cast<dunavrel_protocol::Race>(race));
    world.flush();
}
using DragScroll = wide_kit::DragScroll;
using Glow = wide_kit::Glow;
inline void observe_hover_glow(dunavrel_engine::EntityCommands& card) {
    wide_kit::observe_hover_glow(card);
}
inline std::string_view race_name(Lang lang, uint8_t race) {
    return texts::home_text(lang, static_cast<texts::HomeText>(
                                      static_cast<uint8_t>(texts::HomeText::RaceSapper) + race));
}

}  // namespace dunavrel_client::shop_screen::inputs

namespace dunavrel_client::shop_screen::inputs {

// Opens the sign-in screen with nothing to resume.
inline void require_sign_in(dunavrel_engine::World& world) {
    online_menu::require_sign_in(world, std::nullopt);
    world.flush();
}

// A small pile of diamonds, `rows` high (one, then two, ...), each `size` square.
inline void spawn_diamond_pile(ChildCommands& parent, const assets::GameAssets* assets,
                               uint8_t rows, float size) {
    namespace ui = dunavrel_engine::ui;
    ui::Node pile;
    pile.flex_direction = ui::FlexDirection::Column;
    pile.align_items = ui::AlignItems::Center;
    parent.spawn(pile, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        for (uint8_t r = 0; r < rows; ++r) {
            ui::Node row;
            row.margin.top = ui::Val::px(r == 0 ? 0.0f : -0.3f * size);
            c.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& rc) {
                for (uint8_t i = 0; i <= r; ++i)
                    ui_kit::spawn_tinted_icon(rc, ui_kit::Kit{false, assets},
                                              LinearColor::srgb(0.5f, 0.9f, 1.0f), size);
            });
        }
    });
}

}  // namespace dunavrel_client::shop_screen::inputs
