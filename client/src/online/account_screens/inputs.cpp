// The account_screens module's reads of the other modules, compiled once here rather than in every
// file that includes inputs.hpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/online/account_screens/account_screens.hpp"
#include "client/src/online/account_screens/inputs.hpp"

namespace dunavrel_client::account_screens::inputs {

std::string mode_name(texts::Language lang, dunavrel_core::Mode mode) {
    return std::string(menu::mode_name(lang, mode));
}

// The font comes from the context's assets, so a screen names its fonts by key and holds no handle
// of its own.
dunavrel_engine::text::FontHandle menu_font(const AccountScreenContext& ctx, uint8_t key) {
    return assets::menu_font(ctx.assets, key);
}

// Each look has a sheet of 68 sprites, laid out one after another from the first skin. Slot 3
// therefore starts 3 * 68 = 204 sprites after it. The clamp to 67 keeps the result within the
// first 68 sheets, so a slot of 80 draws sheet 67.
uint64_t figure_sprite(const settings::Settings* settings) {
    constexpr uint64_t SKIN_SHEETS = assets::SKINS[0];
    constexpr uint64_t SHEET_FRAMES = 68;
    if (settings == nullptr) return PLAIN_MINER;
    const auto slot =
        dunavrel_client::looks::slot_of_kind(settings->looks.skin, dunavrel_protocol::SKIN);
    // A skin key with no slot gives the same sprite as slot 0.
    if (!slot) return PLAIN_MINER;
    return SKIN_SHEETS + SHEET_FRAMES * std::min<uint64_t>(*slot, 67);
}

ui_kit::Kit kit_of(const AccountScreenContext& ctx) {
    return ui_kit::Kit{ctx.touch, ctx.assets};
}

float text_size(const AccountScreenContext& ctx, float size) {
    return ui_kit::scaled_text_size(size, ctx.touch);
}

std::string ellipsize(std::string_view text, unsigned max_chars) {
    return ui_kit::ellipsize(text, max_chars, false);
}

const online_ui::OnlineUi& online_of(const AccountScreenContext& ctx) {
    static const online_ui::OnlineUi empty;
    return ctx.online != nullptr ? *ctx.online : empty;
}

account::RowText item_texts(const AccountScreenContext& ctx, AccountItem item) {
    return account::account_item_texts(
        item, 0, ctx.lang, account::MenuStateView{ctx.field, ctx.net, online_of(ctx)}, ctx.screen);
}

// A context without an online menu counts as having no request.
bool request_in_flight(const AccountScreenContext& ctx) {
    return ctx.online != nullptr && ctx.online->pending_request.has_value();
}

std::string online_word(texts::Language lang, texts::OnlineText key) {
    return std::string(texts::online_text(lang, key));
}

std::string menu_word(texts::Language lang, texts::MenuText key) {
    return std::string(texts::menu_text(lang, key));
}

std::string localized(texts::Language lang, std::string_view pt, std::string_view en,
                      std::string_view es) {
    return online_ui::localized_text(lang, pt, en, es);
}

// The address takes the place of the braces, so each translation has to keep its {}.
std::string code_sent_text(texts::Language lang, std::string_view address) {
    return texts::fill_text(localized(lang, "Mandamos um código para {}", "We sent a code to {}",
                                      "Enviamos un código a {}"),
                            address);
}

void spawn_caption(ChildCommands& parent, const AccountScreenContext& ctx, std::string_view label,
                   float width) {
    ui_kit::spawn_icon_caption(parent, kit_of(ctx), std::nullopt, label, width);
}

// Kind 2 goes to the centre message and returns before the banner. Of the other kinds, 1 gives a
// red banner and the rest a pale blue one.
void spawn_status(ChildCommands& parent, const AccountScreenContext& ctx,
                  const ui_kit::MessageRect& rect, std::string text, uint8_t kind) {
    if (kind == 2) {
        ui_kit::spawn_center_message(parent, kit_of(ctx), rect, std::move(text),
                                     LinearColor::srgb(0.7f, 0.85f, 1.0f));
        return;
    }
    const LinearColor colour =
        kind == 1 ? LinearColor::srgb(1.0f, 0.55f, 0.5f) : LinearColor::srgb(0.7f, 0.85f, 1.0f);
    ui_kit::spawn_status_banner(parent, kit_of(ctx), editor::icons::icons_or_empty(ctx.icons), rect,
                                std::move(text), colour);
}

}  // namespace dunavrel_client::account_screens::inputs
