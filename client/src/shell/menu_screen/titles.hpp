// The screens' titles, the dispatcher's top bar and footer, and the building of the current
// screen's panel.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/src/ecs/commands.hpp"

#include "client/src/shell/menu_screen/menu_screen.hpp"

namespace dunavrel_client::menu_screen {

// Marks the footer's bar.
struct FooterBar {};

// The title of a screen (kind and argument) in the language, with the mode being set up.
[[nodiscard]] std::string menu_entry_title(uint64_t kind, uint64_t arg, Lang lang,
                                           dunavrel_core::Mode mode, const menu::Net& net,
                                           const online_ui::OnlineUi& online);

// The top bar's title: the entry title, marked read-only on a rules page over the lobby that
// the player may not edit.
[[nodiscard]] std::string menu_tab_label(uint64_t kind, uint64_t arg, Lang lang,
                                         dunavrel_core::Mode mode, const menu::Net& net,
                                         const online_ui::OnlineUi& online, bool rules_over_lobby);

// One title per back-history entry, oldest first.
[[nodiscard]] std::vector<std::string> history_titles(std::span<const menu::ScreenMark> history,
                                                      Lang lang, dunavrel_core::Mode mode,
                                                      const MenuViewContext& view);

// What the dispatcher's top bar shows on this screen.
[[nodiscard]] TopBarSpec screen_top_bar(const ScreenInputs& in);

// The top bar's back action: queues the menu's back command.
void queue_menu_back(dunavrel_engine::Trigger<dunavrel_engine::ui::Activate>& trigger,
                     dunavrel_engine::Commands& commands);

// Builds the current screen under the root: its panel (with its top bar unless home), then the
// footer unless the layout is touch.
void build_screen_panel(ChildCommands& root, const ScreenInputs& in,
                        const ScreenBuilders& builders);

}  // namespace dunavrel_client::menu_screen
