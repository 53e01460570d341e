// What goes back to the phones: the state document of the four slots, sent when it changes,
// and the haptic events of their players.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "client/src/online/pad_host/inputs.hpp"
#include "client/src/online/pad_host/pad_host.hpp"

namespace dunavrel_client::pad_host {
namespace {

using namespace remote_pad;

// Turns a view of the match into what the phones receive: a JSON state document covering every
// slot, and short haptic messages. Both rest on slot_player, which ties a slot to a player.
// RemotePads remembers the last document and the time of each slot's last haptic, and these decide
// whether something is sent again; the match itself is only read.
constexpr double HAPTIC_GAP_SECS = 0.15;

// Clamped before scaling, so the result fits a byte and prints as two hex digits: 0.5 gives 127.5,
// rounded to 128, or "80".
uint8_t channel(float c) {
    return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string colour_text(float r, float g, float b) {
    // Exactly seven characters and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(r), channel(g), channel(b));
    return text;
}

std::string player_colour(size_t index) {
    // Indices above 3 all share the fourth colour, whereas team_colour wraps round to the first.
    const auto& c = common::PLAYER_COLOURS[std::min<size_t>(index, 3)];
    return colour_text(c[0], c[1], c[2]);
}

std::string team_colour(size_t index) {
    const auto& c = common::PLAYER_COLOURS[index % common::PLAYER_COLOURS.size()];
    return colour_text(c[0], c[1], c[2]);
}

std::optional<uint8_t> slot_player(const MatchView& match, size_t slot) {
    if (match.online_seat) {
        if (slot != 0) return std::nullopt;
        return *match.online_seat;
    }
    if (slot < match.local_players) return static_cast<uint8_t>(slot);
    return std::nullopt;
}

LocalHostState pad_state(const PadScene& scene) {
    LocalHostState state;
    const MatchView* match = scene.match;
    state.br = match != nullptr && match->battle_royale;
    const bool play = scene.in_match_state && match != nullptr && !scene.modal_open &&
                      !scene.controller_on && !scene.tutorial_open && !match->over;
    // `play` is tested first, so a tutorial page over a paused match reports "menu", not "pause".
    // A finished match is "menu" as well.
    state.ui = !play ? "menu" : (match->paused || scene.pause_menu_open) ? "pause" : "match";
    const bool live = play && state.ui == "match";
    for (size_t s = 0; s < PAD_SLOTS; ++s) {
        SlotMeta meta;
        meta.alive = true;
        // Outside a match only slot 0 is active, each slot shows its own colour and all count as
        // alive.
        if (!scene.in_match_state || match == nullptr) {
            meta.active = s == 0;
            meta.color = player_colour(s);
            state.slots.push_back(std::move(meta));
            continue;
        }
        const auto player = slot_player(*match, s);
        // Null also when the player number lies beyond the view's list; such a slot counts as
        // alive but can neither hold, detonate nor emote.
        const PlayerView* r =
            player && *player < match->players.size() ? &match->players[*player] : nullptr;
        // Slot 0 stays active in menus and pauses, the others only in live play: with two local
        // players, a pause leaves slot 0 active and slot 1 not.
        meta.active = player.has_value() && (s == 0 || live);
        if (!player) {
            meta.color = player_colour(s);
        } else if (match->battle_royale) {
            // With teams of one the player number picks the colour. With teams of two, player 5 on
            // team 2 takes colour 2.
            const size_t team = r != nullptr && match->team_size > 1 ? r->team : *player;
            meta.color = team_colour(team);
        } else {
            meta.color = player_colour(*player);
        }
        meta.alive = r == nullptr || r->alive;
        meta.holding = live && r != nullptr && r->holding;
        if (live && r != nullptr) {
            // The whole `&&` is the condition of the choice: in battle royale with the second flag
            // set, only a dead player gets the detonator; otherwise it is there while that flag is
            // clear. Without the power, only a dead battle-royale player has it.
            if (r->detonator)
                meta.detonator =
                    match->battle_royale && r->detonator_used ? !r->alive : !r->detonator_used;
            else
                meta.detonator = match->battle_royale && !r->alive;
        }
        // Does not depend on `live`: after the match slot 0 may emote even when dead, while during
        // it any slot with a living player may.
        const bool may_emote = !scene.modal_open && !scene.controller_on && !scene.tutorial_open &&
                               !scene.pause_menu_open && player.has_value() && !match->paused &&
                               r != nullptr &&
                               ((match->over && s == 0) || (!match->over && r->alive));
        if (may_emote) {
            meta.can_emote = true;
            meta.emotes = inputs::quick_emotes(
                s < match->emotes.size() ? match->emotes[s] : std::vector<std::string>{});
        }
        state.slots.push_back(std::move(meta));
    }
    return state;
}

void publish_state(RemotePads& pads, const PadScene& scene) {
    if (!std::holds_alternative<StatusHosted>(pads.status) || !pads.link) return;
    LocalHostState state = pad_state(scene);
    // Nothing changed since the text last sent: skip writing it again. A reset `last_state`
    // (a new link) writes and sends it afresh.
    if (pads.last_state && pads.last_state_record == state) return;
    std::string text = write_json(state_json(state));
    pads.last_state_record = std::move(state);
    // Different records can still give the same text. The record is stored before this check, so
    // the next equal frame stops at the cheaper comparison above.
    if (pads.last_state == text) return;
    (void)pads.link->send(text);
    pads.last_send = pads.clock;
    pads.last_state = std::move(text);
}

void send_pad_haptic(RemotePads& pads, std::set<std::pair<size_t, std::string>>& sent, double now,
                     size_t slot, const std::string& kind) {
    if (slot >= PAD_SLOTS || !pads.slots[slot].connected) return;
    // Noted before the gap is checked, so a kind held back by the gap is not tried again in this
    // run.
    if (!sent.emplace(slot, kind).second) return;
    // One time per slot serves all kinds: after a haptic at 10.00 s, one at 10.10 s is dropped and
    // one at 10.20 s goes out. Calls of one run share `now`, so the first event to reach a slot
    // wins.
    if (now - pads.last_haptic[slot] < HAPTIC_GAP_SECS) return;
    pads.last_haptic[slot] = now;
    send_pad_json(pads, JsonObject{{"kind", kind}, {"slot", uint64_t{slot}}, {"t", "haptic"}});
}

void forward_events(RemotePads& pads, const MatchView& match,
                    const std::vector<dunavrel_core::GameEvent>& events, double now) {
    using dunavrel_core::EventKind;
    if (events.empty() || !pads.link) return;
    if (std::ranges::none_of(pads.slots, [](const PadSlot& s) { return s.connected; })) return;
    std::set<std::pair<size_t, std::string>> sent;
    // The inverse of slot_player, found by trying each slot. A player without a slot here, such as
    // an online opponent, gives none and causes no haptic.
    const auto slot_of = [&match](uint8_t player) -> std::optional<size_t> {
        for (size_t s = 0; s < PAD_SLOTS; ++s)
            if (slot_player(match, s) == player) return s;
        return std::nullopt;
    };
    for (const auto& e : events) {
        if (e.kind == EventKind::BombPlaced) {
            // The owner is found through the bomb lying in the event's cell; if none lies there,
            // the event is passed over.
            const auto owner = match.bomb_owner_at(e.x, e.y);
            if (!owner) continue;
            if (auto s = slot_of(*owner)) send_pad_haptic(pads, sent, now, *s, "bomb");
        } else if (e.kind == EventKind::PlayerDied) {
            if (auto s = slot_of(e.byte1)) send_pad_haptic(pads, sent, now, *s, "death");
        } else if (e.kind == EventKind::RoundOver || e.kind == EventKind::MatchOver) {
            const uint8_t winner = e.byte1;
            // A winner number outside the player list means no "win" for anyone, and keeps the
            // team lookup below within bounds.
            if (winner >= match.players.size()) continue;
            for (size_t s = 0; s < PAD_SLOTS; ++s) {
                const auto player = slot_player(match, s);
                if (!player || *player >= match.players.size()) continue;
                // Teammates share the win: if player 2 of team 1 wins, a slot playing player 3 of
                // team 1 gets the haptic too.
                const bool wins = *player == winner ||
                                  (match.players[*player].team == match.players[winner].team);
                if (wins) send_pad_haptic(pads, sent, now, s, "win");
            }
        }
    }
}

}  // namespace dunavrel_client::pad_host
