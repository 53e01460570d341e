// What the account screens read of other modules: the atlas pictures and fonts, the kit's texts
// and panels, the menu's row commands, the account items' words and the texts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/account/account.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/account_screens/account_screens.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::account_screens::inputs {

// The done mark of the step indicator: the tick of the menu's icon images.
inline constexpr uint8_t DONE_MARK = 31;
// A mode's icon, `mode` 0-4 (classic to battle royale).
inline constexpr uint64_t mode_icon(uint8_t mode) {
    return assets::MODE_ICONS[std::min<uint8_t>(mode, 4)];
}
// The mode's name as the menu says it.
std::string mode_name(texts::Language lang, dunavrel_core::Mode mode);

using assets::atlas_icon_node;
using assets::atlas_image;
// The menu font of a font key: the default font for a key the menu's table does not hold.
dunavrel_engine::text::FontHandle menu_font(const AccountScreenContext& ctx, uint8_t key);
// The menu's icon images by number; the default image for one the icons do not hold.
using editor::icons::icon_handle;
// The first sprite of the plain miner's walk: the first sheet of the atlas's miner looks.
inline constexpr uint64_t PLAIN_MINER = assets::SKINS[0];
// The first sprite of the player's figure: the chosen character look's sheet, else the plain
// miner.
uint64_t figure_sprite(const settings::Settings* settings);
ui_kit::Kit kit_of(const AccountScreenContext& ctx);
float text_size(const AccountScreenContext& ctx, float size);
std::string ellipsize(std::string_view text, unsigned max_chars);

// The online menu's record, an empty one when the context has none.
const online_ui::OnlineUi& online_of(const AccountScreenContext& ctx);

// The words of an item in the context's language.
account::RowText item_texts(const AccountScreenContext& ctx, AccountItem item);
bool request_in_flight(const AccountScreenContext& ctx);

std::string online_word(texts::Language lang, texts::OnlineText key);
std::string menu_word(texts::Language lang, texts::MenuText key);
std::string localized(texts::Language lang, std::string_view pt, std::string_view en,
                      std::string_view es);

// "We sent a code to {}" with the address.
std::string code_sent_text(texts::Language lang, std::string_view address);

// The kit's caption, banner and centre message.
void spawn_caption(ChildCommands& parent, const AccountScreenContext& ctx, std::string_view label,
                   float width);
void spawn_status(ChildCommands& parent, const AccountScreenContext& ctx,
                  const ui_kit::MessageRect& rect, std::string text, uint8_t kind);

// The drag that scrolls the narrow layout's column.
using DragScroll = touch::DragScroll;

}  // namespace dunavrel_client::account_screens::inputs
