// The toasts in the game's own window: an invitation over the home screen with both buttons, the
// same over a running match with only its dismiss button and the reason, and a gift in
// Portuguese.
#include <gtest/gtest.h>

#include <string>

#include "client/src/invite_toast/invite_toast.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"

namespace dunavrel_client::invite_toast {
namespace {

using dunavrel_client::testing::MatchDriver;

std::size_t roots(MatchDriver& driver) {
    std::size_t n = 0;
    driver.world().query<const ToastRoot>().each([&](const ToastRoot&) { ++n; });
    return n;
}
// The buttons under the toast's root.
std::size_t count_buttons(const dunavrel_engine::World& world, dunavrel_engine::Entity e) {
    std::size_t n = world.get<dunavrel_engine::ui::Button>(e) != nullptr ? 1 : 0;
    if (const auto* children = world.get<dunavrel_engine::Children>(e))
        for (const dunavrel_engine::Entity c : children->entities) n += count_buttons(world, c);
    return n;
}
std::size_t buttons(MatchDriver& driver) {
    std::size_t n = 0;
    driver.world().query<const ToastRoot>().each([&](dunavrel_engine::Entity e, const ToastRoot&) {
        n += count_buttons(driver.world(), e);
    });
    return n;
}

void push(MatchDriver& driver, Notice notice) {
    push_toast_once(*driver.world().resource_mut<Toasts>(), std::move(notice));
}

const Notice LOBO_INVITES{Notice::Invite{1, "Lobo", "ABCD", dunavrel_core::Mode::Deathmatch}};

TEST(ToastShots, OverHomeOverAMatchAndAGift) {
    MatchDriver driver({{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "960x540"}}, true, std::nullopt});
    driver.drawing(false);
    driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
    driver.frames(40);
    push(driver, LOBO_INVITES);
    driver.frames(2);
    EXPECT_EQ(roots(driver), 1u);
    EXPECT_EQ(buttons(driver), 2u);

    driver.world().resource_mut<Toasts>()->queue.clear();
    driver.start_match();
    driver.frames(90);
    push(driver, LOBO_INVITES);
    driver.frames(2);
    EXPECT_EQ(roots(driver), 1u);
    EXPECT_EQ(buttons(driver), 1u);  // a match holds the join back

    driver.world().resource_mut<Toasts>()->queue.clear();
    driver.world().resource_mut<settings::Settings>()->lang = texts::Language::Pt;
    push(driver, Notice{Notice::Gift{"Lobo", std::string(dunavrel_protocol::COSMETICS[2].id)}});
    driver.frames(2);
    EXPECT_EQ(roots(driver), 1u);
    EXPECT_EQ(buttons(driver), 0u);
}

}  // namespace
}  // namespace dunavrel_client::invite_toast
