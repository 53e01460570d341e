// The Pass tab: the season pass's header, rows and main look.
#include "client/src/shop_screen/inputs.hpp"
#include "client/src/shop_screen/shop_screen.hpp"

namespace dunavrel_client::shop_screen {

void build_pass_tab(ChildCommands& root, const ShopContext& ctx) {
    (void)root;
    (void)ctx;
}

}  // namespace dunavrel_client::shop_screen
