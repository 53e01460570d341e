// The toasts in the game's own window: an invitation over the home screen with both buttons, the
// same over a running match with only its dismiss button and the reason, and a gift in
// Portuguese.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/online/invite_toast/invite_toast.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/wire/writer.hpp"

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

// Every node under the toast's root, with its rectangle, and the bytes of its texts.
void each_node(const dunavrel_engine::World& world, dunavrel_engine::Entity e,
               std::vector<dunavrel_engine::ui::Rect>& out, size_t& text_bytes) {
    if (const auto* node = world.get<dunavrel_engine::ui::ComputedNode>(e))
        out.push_back(node->rect());
    if (const auto* text = world.get<dunavrel_engine::ui::Text>(e)) text_bytes += text->text.size();
    if (const auto* children = world.get<dunavrel_engine::Children>(e))
        for (const dunavrel_engine::Entity c : children->entities)
            each_node(world, c, out, text_bytes);
}

// A server's names cost the game nothing to show, however long they come: the crafted invite
// whose inviter's name is 200,000 bytes, and a friend request, an acceptance and a gift with
// 200 KB names, decoded as the link decodes them, each leave the card inside the window with a
// line of text to lay out (the whole name made the game hold some 60 MB more, even undrawn).
TEST(ToastShots, AServersHugeNamesStayInsideTheWindowAndCostLittle) {
    namespace protocol = dunavrel_protocol;
    MatchDriver driver({{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "960x540"}}, true, std::nullopt});
    driver.drawing(false);
    driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
    driver.frames(40);
    // The protocol's test data, from the campaign's tapes up to the root of the tree.
    std::ifstream in(std::string(DUNAVREL_CAMPAIGN_TAPES) +
                         "/../../protocol/tests/data/hostile/server-msg-001.bin",
                     std::ios::binary);
    std::vector<std::vector<uint8_t>> frames = {
        {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
    ASSERT_GT(frames[0].size(), 199'000u);
    const std::string huge(200'000, 'W');
    // A social notice: its message index, its kind, the name, and a gift's item.
    for (const uint32_t kind : {0u, 1u, 2u}) {
        protocol::WireWriter w;
        w.write_varint(14);
        w.write_index(kind);
        w.write_text(huge);
        if (kind == 2) w.write_text("hat");
        frames.push_back(w.take());
    }
    for (const std::vector<uint8_t>& frame : frames) {
        const auto msg = protocol::decode_server_msg(frame);
        ASSERT_TRUE(msg.has_value());
        if (const auto* invite = std::get_if<protocol::ServerMsg::Invite>(&msg->value))
            driver.world().send(net::NetEvent{net::NetEvent::Invite{*invite}});
        else
            driver.world().send(net::NetEvent{
                net::NetEvent::Request{std::get<protocol::ServerMsg::Social>(msg->value).note}});
        driver.frames(2);
        ASSERT_EQ(roots(driver), 1u);
        const auto surface = driver.world().resource<dunavrel_engine::ui::UiSurface>().size;
        std::vector<dunavrel_engine::ui::Rect> rects;
        size_t text_bytes = 0;
        driver.world().query<const ToastRoot>().each(
            [&](dunavrel_engine::Entity e, const ToastRoot&) {
                each_node(driver.world(), e, rects, text_bytes);
            });
        // What is laid out, and so what its glyphs and lines cost, is a line or two.
        EXPECT_LT(text_bytes, 200u);
        ASSERT_FALSE(rects.empty());
        for (const auto& r : rects) {
            EXPECT_GE(r.x, 0.0f);
            EXPECT_GE(r.y, 0.0f);
            EXPECT_LE(r.x + r.width, surface.width);
            EXPECT_LE(r.y + r.height, surface.height / 2) << "a card near the top";
        }
        driver.world().resource_mut<Toasts>()->queue.clear();
    }
}

}  // namespace
}  // namespace dunavrel_client::invite_toast
