// The steps of a rebuild the screen system takes on its own: the row labels, the chip's facts,
// the footer's texts and key hints, the records a screen shows, the list page's and the account
// screens' layouts, and the scroll rules of the screens.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/src/shell/menu_screen/menu_screen.hpp"

namespace dunavrel_client::menu_screen {

// The chip's facts as the online menu holds them: the balances of the signed-in profile (the
// shop's view) when loaded and else the account's, the points of the account's mode ratings
// with games, and the account's clan emblem.
[[nodiscard]] ChipFacts chip_facts(Lang lang, const settings::Settings& settings,
                                   const menu::Net& net, const online_ui::OnlineUi& online,
                                   bool account_offline);

// The footer's text as it enters the signature.
[[nodiscard]] std::string footer_text(Lang lang, uint64_t kind, bool text_field_open,
                                      const std::optional<menu::BindingCapture>& capture);

// The prompt that replaces the key hints: the capture prompt, the typing prompt, or none.
[[nodiscard]] std::optional<std::string> screen_prompt(
    Lang lang, bool text_field_open, const std::optional<menu::BindingCapture>& capture);

// The footer groups of a screen kind for the input device.
[[nodiscard]] std::vector<KeyHint> key_hints(uint64_t kind, uint8_t device, bool shop_dialog_open);

// The API's records of the online menu's record that screen `kind` shows.
[[nodiscard]] ShownApiRecords shown_api_records(uint64_t kind, const online_ui::OnlineUi& online);

// The layout of a plain list page.
[[nodiscard]] MenuListLayout menu_list_layout(const menu::MenuScreen& screen,
                                              std::span<const MenuRow> rows, Viewport viewport,
                                              bool touch, bool read_only_rules);

// The account screens' content rectangle and short flag, with the online menu's record.
[[nodiscard]] AccountFields account_fields(Viewport viewport, bool touch,
                                           const online_ui::OnlineUi* online);

// The offset that keeps an item (top `top`, height `height`) in a view `visible` high with the
// margin; never below 0.
[[nodiscard]] float keep_in_view(float top, float height, float visible, float offset,
                                 float margin);

// The options page's rule: the offset that shows the focused row, its section's title with the
// first row; a focus in no section keeps the offset (never below 0).
[[nodiscard]] float options_page_scroll(const OptionsGeometry& geometry,
                                        std::span<const MenuRow> rows, uint64_t focus,
                                        float offset);

// The sound test's rule: the offset that shows entry `focus` of the two grids, a grid's title with
// its first line; past the last entry the top.
[[nodiscard]] float sound_test_scroll(const OptionsGeometry& geometry, uint64_t focus,
                                      float offset);

// The trophy road's rule; any focus out of range or not on a milestone keeps the offset.
[[nodiscard]] float trophy_road_scroll_offset(bool touch, std::span<const MenuRow> rows,
                                              uint64_t focus, Viewport viewport, float offset);

// The scroll of a bar of tabs (or of a list page's rows) that keeps the selected one in view:
// each `size` long (the shop's small tabs their own), `gap` apart, from 10 on, in a view
// `visible` long.
[[nodiscard]] float tab_bar_offset(std::span<const MenuRow> tabs, uint64_t selected, float offset,
                                   float size, float gap, float visible, bool large_text);

// The shop's scroll rule: the offset that keeps the focused entry of `entries` in view on tab
// `tab` of the layout `g`.
[[nodiscard]] float shop_scroll(const ShopGeometry& g, uint8_t tab,
                                std::span<const FocusEntry> entries, uint64_t focus, float offset,
                                bool large_text);

}  // namespace dunavrel_client::menu_screen
