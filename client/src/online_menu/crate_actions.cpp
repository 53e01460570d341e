// The crate replies handed to the crate opening: a claimed crate presented, a failed open
// closing the overlay, an opened crate revealed.
#include "client/src/online_menu/inputs.hpp"
#include "client/src/online_menu/online_menu.hpp"

namespace dunavrel_client::online_menu {
namespace {

void crate_reply(dunavrel_engine::World& world, CrateCall call, const api::CrateView* crate,
                 const api::OpenCrateResult* opened) {
    switch (call) {
        case CrateCall::Present:
            if (crate != nullptr) inputs::present_crate(world, *crate);
            return;
        case CrateCall::Close:
            inputs::crate_open_failed(world,
                                      crate != nullptr ? std::optional(crate->id) : std::nullopt);
            return;
        case CrateCall::Opened:
            if (opened != nullptr) inputs::apply_open_crate_result(world, *opened);
            return;
    }
}

}  // namespace

void install_crate_actions(dunavrel_engine::App& app) {
    app.world().resource_mut<ReplyNeighbours>()->crates = &crate_reply;
}

}  // namespace dunavrel_client::online_menu
