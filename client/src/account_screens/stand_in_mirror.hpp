// While the menu reads a stand-in record of its own instead of the online menu's, the sign-in
// page's step, address and status line are copied into it each frame, so that the menu's rows,
// signature and status line follow the online menu. Once the menu reads the online menu's record
// itself (the two types are one), the copy does nothing.
#pragma once

#include <type_traits>

#include "client/src/account_screens/inputs.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/system.hpp"

namespace dunavrel_client::account_screens {

template <class Stand>
void mirror_sign_in(dunavrel_engine::World& world) {
    if constexpr (!std::is_same_v<Stand, online_ui::OnlineUi>) {
        const auto* real = world.get_resource<online_ui::OnlineUi>();
        if (real == nullptr || !world.contains_resource<Stand>()) return;
        auto stand = world.resource_mut<Stand>();
        stand.set_if_neq(&Stand::sign_in_step, static_cast<uint8_t>(real->login.step));
        stand.set_if_neq(&Stand::sign_in_email, real->login.email);
        std::optional<std::pair<std::string, uint8_t>> line;
        if (real->notice) line = std::pair{real->notice->text, real->notice->kind};
        stand.set_if_neq(&Stand::status_line, line);
    }
}

inline void mirror_sign_in_system(dunavrel_engine::SystemCtx& ctx) {
    mirror_sign_in<menu::OnlineUi>(ctx.world());
}

inline void add_stand_in_mirror(dunavrel_engine::App& app) {
    if constexpr (!std::is_same_v<menu::OnlineUi, online_ui::OnlineUi>)
        app.add_systems(dunavrel_engine::PreUpdate,
                        dunavrel_engine::system<&mirror_sign_in_system>());
}

}  // namespace dunavrel_client::account_screens
