// A headless world for the clan rows: the online record, the menu's state, and a menu whose
// request launcher and text fields only record what they are asked. The bodies are in rig.cpp.
#pragma once

#include <string>
#include <vector>

#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/online/clan_menu/clan_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/plugins.hpp"

namespace dunavrel_client::clan_menu::testing {

namespace engine = dunavrel_engine;

struct Asked {
    std::vector<api::ApiRequest> requests;
    std::vector<menu::TextFieldKind> fields;
};

struct Rig {
    Rig();
    engine::World& world() { return app.world(); }
    online_ui::OnlineUi& online();
    menu::MenuState& menu();
    const Asked& asked();

    // Signed in as `me` in a clan owned by `owner`, with `members` members (ids 1, 2, …) and
    // the join requests of players 50, 51, …; the clan screen open.
    api::ClanView& in_clan(int64_t me, int64_t owner, uint32_t members, uint32_t requests = 0);
    // A row performed with the focus on menu row `focus`, as the menu hands it over.
    bool perform(ClanRow row, uint64_t index, int8_t step, bool enter, uint64_t focus = 0);
    bool enter(ClanRow row, uint64_t index = 0, uint64_t focus = 0);
    // One frame of the clan menu's systems.
    void frame();

    engine::App app;
};

}  // namespace dunavrel_client::clan_menu::testing
