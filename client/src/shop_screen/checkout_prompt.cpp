// The prompt shown while a diamond pack's checkout page is open.
#include "client/src/shop_screen/inputs.hpp"
#include "client/src/shop_screen/shop_screen.hpp"

namespace dunavrel_client::shop_screen {

void build_checkout_prompt(ChildCommands& root, const ShopContext& ctx) {
    (void)root;
    (void)ctx;
}

}  // namespace dunavrel_client::shop_screen
