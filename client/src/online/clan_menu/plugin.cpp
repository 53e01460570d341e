// The clan menu's plugin: its rows' words and actions in the menu's `Neighbours`.
#include "client/src/online/clan_menu/clan_menu.hpp"
#include "client/src/online/clan_menu/inputs.hpp"

namespace dunavrel_client::clan_menu {

namespace {

// Adapts a menu row to clan_row_texts: value is the row's kind and value2 its index.
menu::RowTexts texts_of_row(const menu::MenuRow& row, settings::Language lang,
                            const std::optional<menu::TextEdit>& edit,
                            const online_ui::OnlineUi& online) {
    // The range is checked before the cast, so a number outside ClanRow does not reach the switch.
    if (row.value >= CLAN_ROW_COUNT) return menu::RowTexts{"…", std::nullopt};
    return clan_row_texts(static_cast<ClanRow>(row.value), row.value2, lang, edit, online);
}

bool perform_row(dunavrel_engine::World& world, const menu::MenuRow& row, int8_t step, bool enter) {
    // An unknown kind counts as not handled.
    if (row.value >= CLAN_ROW_COUNT) return false;
    return clan_menu_action(world, static_cast<ClanRow>(row.value), row.value2, step, enter);
}

}  // namespace

void plugin(dunavrel_engine::App& app) {
    dunavrel_engine::World& world = app.world();
    // Without the Neighbours resource the hooks are skipped, so it has to exist before this plugin
    // runs; the disarming system is added either way.
    if (auto seam = world.get_resource_mut<menu::Neighbours>()) {
        seam->clan_row_texts = &texts_of_row;
        seam->clan_menu_action = &perform_row;
    }
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&disarm_left_clan_row>());
}

}  // namespace dunavrel_client::clan_menu
