// The online HUD: over an online match, the ping readout in the top-right corner, the list of
// the room's notices (a member dropped and a bot took over, came back, left the room) near the
// top and the banner across the middle while the link reconnects; the nodes spawned on entering
// the match and the four systems that keep them in step.
#pragma once

#include "engine/src/app/app.hpp"

namespace dunavrel_client::online_hud {

// Markers of the three nodes, one each per online match.
// The ping readout, a text node placed through its left, top and right offsets.
struct PingText {};
// The column of notice rows, placed through its top offset.
struct NoticeList {};
// The banner; its first child is the banner's text node.
struct ReconnectBanner {};

// How long a notice stays in the list, in seconds, and how many of the newest are shown.
inline constexpr float NOTICE_LIFE = 4.0f;
inline constexpr std::size_t NOTICES_SHOWN = 3;

// On entering `AppState::InMatch` in an online match: spawns the three nodes, each despawned
// when the state is left; the readout empty, the banner hidden.
void spawn_online_hud(dunavrel_engine::SystemCtx& ctx);

// The Update group while in the match, in no order among themselves.
// The readout shows the link's ping, empty while none is measured.
void update_ping_text(dunavrel_engine::SystemCtx& ctx);
// The banner shows while the link reconnects; its text is in the player's language.
void update_reconnect_banner(dunavrel_engine::SystemCtx& ctx);
// Drops the notices 4 s old and rebuilds the rows when the notices changed: the newest three,
// the newest lowest.
void push_online_notices(dunavrel_engine::SystemCtx& ctx);
// With touch controls, places the readout and the list against the arena's picture.
void update_notice_list(dunavrel_engine::SystemCtx& ctx);

// Registers the spawn and the group; no resources of its own.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::online_hud
