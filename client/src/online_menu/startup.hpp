// What keeps a signed-in player reachable and what goes online by itself at start-up: the account
// link keeper, the room named by `KOVARN_JOIN` and the automatic joining of
// `KOVARN_ONLINE_AUTOJOIN`. Exported through online_menu.hpp.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/common/common.hpp"
#include "client/src/net/net.hpp"
#include "core/src/env.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::online_menu {

// ---- The account link keeper ------------------------------------------------------------------

// How long a keeper link waits for the server to name the player, and the least time between two
// of its openings.
inline constexpr double KEEPER_WAIT_SECS = 30.0;

// What the keeper does this frame.
enum class KeeperStep : uint8_t { Stay = 0, Open, Close, CloseAndOpen };

// The account the keeper keeps the link for: the settings' server address (already normalized)
// and the account token (none: a guest, or signed out).
struct KeeperAccount {
    std::string_view server;
    const std::optional<std::string>& token;
};

// The step for the link as it stands at `now` (seconds of the link's clock). Only a link the
// keeper opened itself is ever closed, and nothing is touched while the player is in a room.
[[nodiscard]] KeeperStep keeper_step(const net::Net& net, const KeeperAccount& account, double now);

// The link's open and close, which tests replace.
struct LinkOps {
    std::function<void(net::Net&, uint8_t state)> start = &net::start_server_link;
    std::function<void(net::Net&)> close = &net::close_server_link;
};

// Carries out a step: a close, then an opening under `name` for the account; an opening whose
// worker could not start leaves the link down.
void apply_keeper_step(net::Net& net, KeeperStep step, const KeeperAccount& account,
                       const std::string& name, double now, const LinkOps& ops = {});

// Update, every state, with the world: keeps the signed-in player's own link to the game server.
void keep_server_link(dunavrel_engine::SystemCtx& ctx);

// ---- The room named at start-up ---------------------------------------------------------------

// A resource: the room code of `KOVARN_JOIN` still to be joined; cleared once, never set again.
struct PendingRoomJoin {
    std::optional<std::string> code;
};

// A resource: what `join_room_from_env` keeps between frames (frame-clock seconds).
struct RoomJoinWatch {
    std::optional<float> started_at;       // the first frame that saw a code pending
    std::optional<float> connected_since;  // since when the link has been up without a break
};

// What the join waits on, as one frame sees it.
struct RoomJoinFacts {
    float now = 0.0f;
    bool link_up = false;  // the link's state is Connected
    common::AppState state = common::AppState::Menu;
    uint64_t screen_kind = 0;
    bool room_playing = false;  // in a room whose match is in progress
    bool signed_in = false;
};

enum class RoomJoinStep : uint8_t { Wait = 0, Abandon, Join };

// A guest joins on the first home frame of the menu; a signed-in player once the link has been
// up for more than 0.4 s, or 4 s after the code was first seen. A match abandons the join.
[[nodiscard]] RoomJoinStep room_join_step(RoomJoinWatch& watch, const RoomJoinFacts& facts);

// A switch's room code, normalized; a value that is no room code logs one warning naming the
// switch and the value (its first 16 characters, quoted) and gives none.
[[nodiscard]] std::optional<std::string> room_code_switch(
    const dunavrel_core::env::Environment& env, std::string_view name);

// Update, no run condition: queues `join_pending_room` once the join is due.
void join_room_from_env(dunavrel_engine::SystemCtx& ctx);

// With the world: a name for a guest, the social screen, the room-code field and the join.
void join_pending_room(dunavrel_engine::World& world, const std::string& code);

// ---- Automatic online joining -----------------------------------------------------------------

enum class AutoJoinMode : uint8_t { Ranked = 0, Create = 1, Join = 2 };

// A resource, present only with a valid `KOVARN_ONLINE_AUTOJOIN` (frame-clock seconds).
struct AutoJoin {
    float ready_sent_at = 0.0f;
    float start_sent_at = 0.0f;
    uint32_t starts = 0;
    AutoJoinMode mode = AutoJoinMode::Ranked;
    bool started = false;      // `start_auto_join` was queued
    bool code_logged = false;  // the room's code went to the log
    friend bool operator==(const AutoJoin&, const AutoJoin&) = default;
};

// "ranked", "create" or "join" after trimming; any other value logs a warning and gives none.
[[nodiscard]] std::optional<AutoJoinMode> auto_join_switch(
    const dunavrel_core::env::Environment& env);

// The next mode byte of a comma-separated list of mode ids, consuming `rest` up to it; ids that
// name no mode and the campaign are skipped; none at the end.
[[nodiscard]] std::optional<uint8_t> next_ranked_mode(std::string_view& rest);
// Every mode of the list in order, or the four of the ranked queue (0-3) when it gives none.
[[nodiscard]] std::vector<uint8_t> ranked_modes(const std::optional<std::string>& list);

// One frame of the automatic joining on the link's room: logs the code once, sends the guest's
// ready and the host's start (or team search) at most once a second. True when
// `start_auto_join` is due (the first frame in the menu).
bool drive_auto_join(AutoJoin& join, net::Net& net, float now, bool in_menu,
                     const dunavrel_core::env::Environment& env);

// Update, only with `AutoJoin`.
void auto_join_online(dunavrel_engine::SystemCtx& ctx);

// With the world: the first step of the automatic joining in mode `mode`.
void start_auto_join(dunavrel_engine::World& world, AutoJoinMode mode);

// Seams: the co-op campaign's hosting (its module writes it) and the room maps' pick of a custom
// map for the room being prepared (the room maps write it).
struct HostOnlineCampaign {
    void (*run)(dunavrel_engine::World&) = nullptr;
};
struct PickRoomCustomMap {
    void (*run)(dunavrel_engine::World&, const std::string& map) = nullptr;
};

// Reads the start-up switches into the app: `PendingRoomJoin` always, `AutoJoin` and its system
// with a valid `KOVARN_ONLINE_AUTOJOIN`; registers the keeper and the join.
void add_start_up_links(dunavrel_engine::App& app);

}  // namespace dunavrel_client::online_menu
