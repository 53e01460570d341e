// One server address as typed, and every place it is used: the link, the API's base, the pad
// relay, the room link, the pad join link and the checkout gate go to one host and port, or
// every one of them refuses the address.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/src/link/api/api.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/link/ws_link/ws_link.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/pad_host/pad_host.hpp"
#include "client/src/online/shop/shop.hpp"

namespace dunavrel_client {
namespace {

TEST(AddressUses, EveryUseGoesWhereTheLinkGoesOrRefusesWithIt) {
    const struct {
        const char* typed;
        const char* authority;  // the host and port every use names; empty: all refuse
        bool secure;
        bool gate;  // an https page at the authority is the server's (the same port)
    } cases[] = {
        {"jogo.example", "jogo.example", false, false},
        {" \u00a0JOGO.example:9001\u3000", "jogo.example:9001", false, true},
        {"wss://jogo.example:8443/sala?x=1", "jogo.example:8443", true, true},
        {"wss://jogo.example:443/ws", "jogo.example", true, true},
        {"ws://[::1]:7878/ws", "[::1]:7878", false, true},
        // Read two ways: the link's parser reads one host, a split at "://" another.
        {"ws:/127.0.0.3://127.0.0.1:18766/ws", "", false, false},
        {"ws:/jogo.example://outro.example/ws", "", false, false},
        {"wss://jogo.example\\@outro.example/ws", "", false, false},
        {"wss://ana@outro.example/ws", "", false, false},
        {"https://jogo.example", "", false, false},
        {"ws://jogo.example/ws#x", "", false, false},
        {"ws://jogo%2eexample/ws", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string authority = c.authority;
        const auto link = ws_link::request_for(ws_link::normalize_server_address(c.typed));
        const std::string web = std::string(c.secure ? "https://" : "http://") + authority;
        remote_pad::LanAddress no_lan{[] { return std::optional<std::string>(); }, std::nullopt};
        if (authority.empty()) {
            EXPECT_FALSE(link);
            EXPECT_EQ(api::http_base_url(c.typed), "");
            EXPECT_FALSE(remote_pad::start_pad_relay(remote_pad::pad_relay_url(c.typed)));
            EXPECT_EQ(online_menu::room_link(c.typed, "ABCD"), "");
            EXPECT_EQ(pad_host::pad_join_link(c.typed, "ABCD", std::nullopt, no_lan), "");
            EXPECT_FALSE(shop::checkout_link_allowed("https://127.0.0.1/pay", c.typed));
            EXPECT_FALSE(shop::checkout_link_allowed("https://outro.example/pay", c.typed));
            continue;
        }
        ASSERT_TRUE(link);
        EXPECT_EQ(ws_link::authority_of(*link), authority);
        EXPECT_EQ(api::http_base_url(c.typed), web);
        EXPECT_EQ(remote_pad::pad_relay_url(c.typed),
                  std::string(c.secure ? "wss://" : "ws://") + authority + "/ws/pad");
        EXPECT_EQ(online_menu::room_link(c.typed, "ABCD"), web + "/s/ABCD");
        EXPECT_EQ(pad_host::pad_join_link(c.typed, "ABCD", std::nullopt, no_lan), web + "/c/ABCD");
        // The gate opens https pages of the server's own host and port only.
        const std::string page = "https://" + authority + "/pay?o=1";
        EXPECT_EQ(shop::checkout_link_allowed(page, c.typed), c.gate);
        EXPECT_FALSE(shop::checkout_link_allowed("https://outro.example/pay", c.typed));
    }
}

}  // namespace
}  // namespace dunavrel_client
