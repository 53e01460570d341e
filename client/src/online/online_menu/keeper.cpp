// The account link keeper: a signed-in player outside rooms keeps a link to the game server of
// their own, so that what the server sends them personally arrives at any time.
#include <string>

#include "client/src/online/online_menu/inputs.hpp"
#include "client/src/online/online_menu/online_menu.hpp"

namespace dunavrel_client::online_menu {

namespace {

bool may_open(const net::Net& net, const KeeperAccount& account, double now) {
    return account.token.has_value() && !net.no_auto_reconnect && net.retry_at <= now &&
           !net::room(net);
}

// A keeper link that no longer belongs to the account: signed out, another server or another
// account, or up for the whole wait without the server naming the player.
bool stale(const net::Net& net, const KeeperAccount& account, double now) {
    if (!account.token) return true;
    if (account.server != net.server_url) return true;
    if (net.rules.config.token != account.token) return true;
    return net.link_state == net::LINK_OPEN && !net.welcome_text && now >= net.retry_at;
}

}  // namespace

KeeperStep keeper_step(const net::Net& net, const KeeperAccount& account, double now) {
    if (net.link_state == net::LINK_IDLE)
        return may_open(net, account, now) ? KeeperStep::Open : KeeperStep::Stay;
    if (!net.keep_open || net::room(net)) return KeeperStep::Stay;
    if (!stale(net, account, now)) return KeeperStep::Stay;
    // The opening rule holds again once the link is down: with the wait over, reopen at once.
    return may_open(net, account, now) ? KeeperStep::CloseAndOpen : KeeperStep::Close;
}

void apply_keeper_step(net::Net& net, KeeperStep step, const KeeperAccount& account,
                       const std::string& name, double now, const LinkOps& ops) {
    if (step == KeeperStep::Stay) return;
    // A close, and before an opening whatever is left of the last link.
    ops.close(net);
    if (step == KeeperStep::Close) return;
    net.server_url = std::string(account.server);
    net.rules.config.address = net.server_url;
    net.rules.config.name = name;
    net.rules.config.token = account.token;
    net.keep_open = true;
    net.retry_at = now + KEEPER_WAIT_SECS;
    ops.start(net, net::LINK_CONNECTING);
    if (!net.link) net.link_state = net::LINK_IDLE;
}

void keep_server_link(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const net::Net& net = world.resource<net::Net>();
    const inputs::Account account = inputs::account(world);
    const KeeperAccount keeper{account.server, account.token};
    const double now = inputs::link_clock(world);
    const KeeperStep step = keeper_step(net, keeper, now);
    if (step == KeeperStep::Stay) return;
    const std::string name = online_display_name(world);
    apply_keeper_step(*world.resource_mut<net::Net>(), step, keeper, name, now);
}

}  // namespace dunavrel_client::online_menu
