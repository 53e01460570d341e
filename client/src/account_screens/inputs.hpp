// What the account screens read of other modules: the atlas pictures and fonts, the kit's texts
// and panels, the menu's row commands, the account items' words and the texts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/src/account/account.hpp"
#include "client/src/account_screens/account_screens.hpp"
#include "client/src/assets/assets.hpp"
#include "client/src/editor_icons/editor_icons.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/menu_screen/menu_screen.hpp"
#include "client/src/online_ui/online_ui.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/touch/touch.hpp"
#include "client/src/ui_kit/ui_kit.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::account_screens::inputs {

// The done mark of the step indicator.
inline constexpr uint64_t DONE_MARK = assets::FLASH_ICONS[1];
// A mode's icon, `mode` 0-4 (classic to battle royale).
inline constexpr uint64_t mode_icon(uint8_t mode) {
    return assets::MODE_ICONS[std::min<uint8_t>(mode, 4)];
}
// The mode's name as the menu says it.
inline std::string mode_name(texts::Language lang, dunavrel_core::Mode mode) {
    return std::string(menu::mode_name(lang, mode));
}

using assets::game_or_empty;
inline assets::AtlasIconNode frame(const assets::GameAssets* game, uint64_t index,
                                   const LinearColor& tint, float border) {
    return assets::atlas_icon_node(game_or_empty(game), index, tint, border);
}
inline dunavrel_engine::ui::ImageNode picture(const assets::GameAssets* game, uint64_t index) {
    return assets::atlas_image(game_or_empty(game), index);
}
// The first sprite of the plain miner's walk: the first sheet of the atlas's miner looks.
inline constexpr uint64_t PLAIN_MINER = assets::SKINS[0];
// The first sprite of the player's figure: the chosen character look's sheet, else the plain
// miner.
inline uint64_t figure_sprite(const settings::Settings* settings) {
    constexpr uint64_t SKIN_SHEETS = assets::SKINS[0];
    constexpr uint64_t SHEET_FRAMES = 68;
    if (settings == nullptr || !settings->looks.skin) return PLAIN_MINER;
    const auto row = dunavrel_protocol::cosmetic_index(*settings->looks.skin);
    if (!row || dunavrel_protocol::COSMETICS[*row].kind != dunavrel_protocol::SKIN)
        return PLAIN_MINER;
    return SKIN_SHEETS + SHEET_FRAMES * std::min<uint64_t>(dunavrel_protocol::kind_slot(*row), 67);
}
inline ui_kit::Kit kit_of(const AccountScreenContext& ctx) {
    return ui_kit::Kit{ctx.touch, ctx.assets};
}
inline float text_size(const AccountScreenContext& ctx, float size) {
    return ui_kit::scaled_text_size(size, ctx.touch);
}
inline std::string ellipsize(std::string_view text, unsigned max_chars) {
    return ui_kit::ellipsize(text, max_chars, false);
}

// The online menu's record, an empty one when the context has none.
inline const online_ui::OnlineUi& online_of(const AccountScreenContext& ctx) {
    static const online_ui::OnlineUi empty;
    return ctx.online != nullptr ? *ctx.online : empty;
}

// The words of an item in the context's language.
inline account::RowText item_texts(const AccountScreenContext& ctx, AccountItem item) {
    return account::account_item_texts(
        item, 0, ctx.lang, account::MenuStateView{ctx.field, ctx.net, online_of(ctx)}, ctx.screen);
}
inline bool request_in_flight(const AccountScreenContext& ctx) {
    return ctx.online != nullptr && ctx.online->pending_request.has_value();
}

inline std::string online_word(texts::Language lang, texts::OnlineText key) {
    return std::string(texts::online_text(lang, key));
}
inline std::string menu_word(texts::Language lang, texts::MenuText key) {
    return std::string(texts::menu_text(lang, key));
}
inline std::string localized(texts::Language lang, std::string_view pt, std::string_view en,
                             std::string_view es) {
    return online_ui::localized_text(lang, pt, en, es);
}

// "We sent a code to {}" with the address.
inline std::string code_sent_text(texts::Language lang, std::string_view address) {
    return texts::fill_text(localized(lang, "Mandamos um código para {}", "We sent a code to {}",
                                      "Enviamos un código a {}"),
                            address);
}

// The kit's caption, banner and centre message.
inline void spawn_caption(ChildCommands& parent, const AccountScreenContext& ctx,
                          std::string_view label, float width) {
    ui_kit::spawn_icon_caption(parent, kit_of(ctx), std::nullopt, label, width);
}
inline void spawn_status(ChildCommands& parent, const AccountScreenContext& ctx,
                         const ui_kit::MessageRect& rect, std::string text, uint8_t kind) {
    if (kind == 2) {
        ui_kit::spawn_center_message(parent, kit_of(ctx), rect, std::move(text),
                                     LinearColor::srgb(0.7f, 0.85f, 1.0f));
        return;
    }
    const LinearColor colour =
        kind == 1 ? LinearColor::srgb(1.0f, 0.55f, 0.5f) : LinearColor::srgb(0.7f, 0.85f, 1.0f);
    const editor::icons::Icons none;
    ui_kit::spawn_status_banner(parent, kit_of(ctx), ctx.icons != nullptr ? *ctx.icons : none, rect,
                                std::move(text), colour);
}

// The drag that scrolls the narrow layout's column.
using DragScroll = touch::DragScroll;

}  // namespace dunavrel_client::account_screens::inputs
