// The toasts' plugin: the queue and the four systems, chained, in every state.
#include "client/src/online/invite_toast/inputs.hpp"
#include "client/src/online/invite_toast/invite_toast.hpp"

namespace dunavrel_client::invite_toast {

// The chain order matters: expire_toasts pops the queue directly, so a key pressed as a toast runs
// out is read against the next one in front, and show_invite_toasts builds from a queue already
// timed.
void plugin(dunavrel_engine::App& app) {
    app.init_resource<Toasts>();
    // publish_invite_shown reads this resource every frame, so it must exist first.
    app.init_resource<shop::InviteToastShown>();
    app.add_systems(dunavrel_engine::Update,
                    dunavrel_engine::chain(dunavrel_engine::system<&read_invites>(),
                                           dunavrel_engine::system<&expire_toasts>(),
                                           dunavrel_engine::system<&read_toast_keys>(),
                                           dunavrel_engine::system<&show_invite_toasts>(),
                                           dunavrel_engine::system<&publish_invite_shown>()));
}

}  // namespace dunavrel_client::invite_toast
