// The Diamonds tab: the packs, the exchange and the rewarded advertisement.
#include "client/src/shop_screen/inputs.hpp"
#include "client/src/shop_screen/shop_screen.hpp"

namespace dunavrel_client::shop_screen {

void build_diamonds_tab(ChildCommands& root, const ShopContext& ctx) {
    (void)root;
    (void)ctx;
}

}  // namespace dunavrel_client::shop_screen
