// The dialog of a purchase the balance does not cover.
#include "client/src/shop_screen/inputs.hpp"
#include "client/src/shop_screen/shop_screen.hpp"

namespace dunavrel_client::shop_screen {

void build_shortfall_dialog(ChildCommands& root, const ShopContext& ctx) {
    (void)root;
    (void)ctx;
}

}  // namespace dunavrel_client::shop_screen
