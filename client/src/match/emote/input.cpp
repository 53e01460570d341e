// Firing emotes: the taunt wheel's directions, the touch and phone emote buttons, the results
// screen's emote buttons, the cooldown, and the emotes the game server relays.
#include <algorithm>
#include <cctype>

#include "client/src/match/emote/emote.hpp"
#include "client/src/match/emote/inputs.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/input/gamepad.hpp"

namespace dunavrel_client::emote {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace protocol = dunavrel_protocol;
using engine::input::Gamepad;
using engine::input::GamepadButton;

namespace {

// The key slots of the directions in quick-slot order up, right, down, left.
constexpr std::array<std::size_t, QUICK_SLOTS> DIRECTION_KEYS = {0, 3, 1, 2};
// Must keep the order of DIRECTION_KEYS, since one slot number indexes both arrays.
constexpr std::array<GamepadButton, QUICK_SLOTS> DIRECTION_PADS = {
    GamepadButton::DPadUp, GamepadButton::DPadRight, GamepadButton::DPadDown,
    GamepadButton::DPadLeft};

// A wheel that has never fired is ready. After an emote at 10.0 seconds, 12.9 still cools down
// (2900) and 13.0 no longer does (3000).
bool cooling_down(const Wheel& wheel, float now) {
    return wheel.last_emote_at && (now - *wheel.last_emote_at) * 1000.0f < 3000.0f;
}

std::optional<std::size_t> direction_pick(const inputs::ButtonInput<inputs::KeyCode>& keys,
                                          const settings::PlayerControls& controls,
                                          std::span<const Gamepad* const> pads) {
    // A missing or out-of-range gamepad number leaves the keyboard as the only source.
    const Gamepad* pad =
        controls.gamepad && *controls.gamepad < pads.size() ? pads[*controls.gamepad] : nullptr;
    // The first match in slot order wins, so up beats right when both go down in the same frame.
    // Only fresh presses count; a direction held from before does not fire.
    for (std::size_t slot = 0; slot < QUICK_SLOTS; ++slot) {
        const auto& key = controls.keys[DIRECTION_KEYS[slot]];
        if (key && keys.just_pressed(*key)) return slot;
        if (pad != nullptr && pad->buttons.just_pressed(DIRECTION_PADS[slot])) return slot;
    }
    return std::nullopt;
}

// The local match's effects of emote `id` by player `player`; nothing for an id that is no
// emote.
EmoteOutcome local_outcome(std::string_view id, std::size_t player, uint8_t race) {
    EmoteOutcome out;
    out.emote = find_emote(id);
    // Without an emote the outcome stays empty, and apply does nothing with it.
    if (!out.emote) return out;
    // A player beyond the balloon slots still gets the sound and the voice line, only no balloon.
    if (player < BALLOON_SLOTS) out.balloon_player = player;
    out.race = race;
    return out;
}

// Shows the balloon and plays the sounds of an outcome, or sends its message.
void apply(engine::World& world, const EmoteOutcome& out, float now) {
    if (out.send) inputs::send_to_server(world, dunavrel_protocol::ClientMsg::Emote{*out.send});
    // An online outcome carries just the message and ends here. Its balloon and sounds follow when
    // the server relays the emote to receive_online_emotes.
    if (!out.emote) return;
    // Overwrites a balloon that is still up, so the new emote starts its animation from the
    // beginning.
    if (out.balloon_player)
        world.resource_mut<Balloons>()->players[*out.balloon_player] = Balloon{out.emote->row, now};
    world.send(audio::PlayEmoteSfx{out.emote->number});
    world.send(audio::PlayVoice{out.race, audio::VoiceLine::Emote});
}

std::string lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool shows_relayed_emote(const RelayedFrom& filter, uint8_t seat) {
    // The own emotes show under every setting, since the relay is the only way an online player
    // sees them.
    if (!filter.own_seat || seat == *filter.own_seat) return true;
    switch (filter.from) {
        case settings::EmotesFrom::All:
            return true;
        case settings::EmotesFrom::Friends: {
            // A seat without a name cannot be matched, and until the friend list arrives nobody
            // counts as a friend.
            if (seat >= filter.seat_names.size() || !filter.seat_names[seat] || !filter.friends)
                return false;
            const std::string name = lower(*filter.seat_names[seat]);
            return std::ranges::any_of(*filter.friends,
                                       [&](const std::string& f) { return lower(f) == name; });
        }
        default:
            return false;
    }
}

// For each local slot this updates the hold, gathers the requests of wheel, touch pad and phone,
// and fires at most one emote per frame.
void read_emote_input(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    const auto* s = world.get_resource<settings::Settings>();
    const auto* keys = world.get_resource<inputs::ButtonInput<inputs::KeyCode>>();
    if (match == nullptr || s == nullptr || keys == nullptr) return;
    const core::GameState& game = match->game;
    const bool online = match->online.has_value();
    // Online, this client plays a single seat, so only the first wheel is read.
    const std::size_t slots = online ? 1 : std::min(match->local_players.size(), LOCAL_SLOTS);
    const float now = inputs::real_secs(world);
    const std::vector<const Gamepad*> pads = input::connected_gamepads(world);
    const input::TouchPad* touch = world.get_resource<input::TouchPad>();
    const std::vector<uint8_t> races = inputs::races(world);
    const bool paused = game.paused;

    for (std::size_t i = 0; i < slots; ++i) {
        Wheel& wheel = world.resource_mut<Wheels>().bypass().slots[i];
        const std::size_t p = online ? match->online->seat : i;
        const bool over = game.phase.tag == core::MatchPhaseTag::MatchOver;
        // Knocked-out players lose their wheel during play but get it back once the match is over.
        // The bound on p comes before the access to the player.
        if (paused || p >= game.players.size() || (!over && !game.players[p].alive)) {
            wheel.taunt_held = false;
            wheel.fired_this_hold = false;
            continue;
        }
        const settings::PlayerControls& controls = s->players[i];
        const bool held = input::taunt_pressed(*keys, controls, pads);
        wheel.taunt_held = held;
        std::optional<std::size_t> pick;
        if (held && !wheel.fired_this_hold) pick = direction_pick(*keys, controls, pads);
        // Lasts as long as taunt is held and clears on release, so one hold yields one request.
        wheel.fired_this_hold = wheel.fired_this_hold && held;

        std::optional<std::size_t> touched;
        // The touch pad belongs to the first local player alone.
        if (i == 0 && touch != nullptr && touch->emote) touched = *touch->emote;
        std::optional<std::size_t> phoned;
        if (auto phones = world.get_resource_mut<remote_pad::RemotePads>()) {
            remote_pad::PadSlot& pad = phones.bypass().slots[i];
            if (pad.emote_requested) {
                // Consumed as soon as it is read, even if another source wins or the cooldown
                // refuses it, so that an old request does not fire later.
                pad.emote_requested = false;
                phoned = pad.emote_index;
            }
        }
        // The wheel goes before the touch pad, and the touch pad before the phone.
        const std::optional<std::size_t> chosen = pick ? pick : touched ? touched : phoned;
        if (!chosen) continue;
        // Set before the cooldown test, so a direction pressed too early uses up the hold and
        // taunt must be released first.
        wheel.fired_this_hold = true;
        if (cooling_down(wheel, now)) continue;
        const std::vector<std::string> list =
            online ? inputs::member_emotes(world, p)
                   : (i == 0 ? s->looks.emotes : std::vector<std::string>{});
        const std::vector<std::string> quick = protocol::quick_emotes(list);
        // An empty quick slot leaves the loop before the cooldown starts, so it costs the player
        // nothing.
        if (*chosen >= quick.size()) continue;
        wheel.last_emote_at = now;
        EmoteOutcome out;
        if (online)
            out.send = quick[*chosen];
        else
            out = local_outcome(quick[*chosen], p, race_of_player(races, p));
        apply(world, out, now);
    }
}

// Shares the cooldown of slot 0 with read_emote_input, so the buttons and the wheel cannot be
// combined to emote faster.
void send_emote(engine::World& world, std::size_t quick_slot) {
    const float now = inputs::real_secs(world);
    Wheel& first = world.resource_mut<Wheels>().bypass().slots[0];
    if (cooling_down(first, now)) return;
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const bool online = match->online.has_value();
    if (!online && match->local_players.empty()) return;
    const std::size_t seat = online ? match->online->seat : 0;
    const std::vector<std::string> list =
        online ? inputs::member_emotes(world, seat) : inputs::own_emotes(world);
    const std::vector<std::string> quick = protocol::quick_emotes(list);
    if (quick_slot >= quick.size()) return;
    const auto* r = world.get_resource<looks::Races>();
    const auto* s = world.get_resource<settings::Settings>();
    // Takes the match's races when present, else the race in the settings, else 0.
    const uint8_t race = r != nullptr   ? race_of_player(r->by_player, seat)
                         : s != nullptr ? static_cast<uint8_t>(s->looks.race)
                                        : 0;
    // Recorded only after all checks have passed, so a refused press does not start the cooldown.
    first.last_emote_at = now;
    EmoteOutcome out;
    if (online)
        out.send = quick[quick_slot];
    else
        out = local_outcome(quick[quick_slot], seat, race);
    apply(world, out, now);
}

void receive_online_emotes(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    const auto* s = world.get_resource<settings::Settings>();
    if (match == nullptr || s == nullptr) return;
    RelayedFrom filter;
    // Left empty in a local match, which makes the filter let everything through.
    if (match->online) filter.own_seat = match->online->seat;
    filter.from = s->emotes_from;
    filter.seat_names = inputs::seat_names(world);
    filter.friends = inputs::friend_names(world);
    const std::vector<uint8_t> races = inputs::races(world);
    const float now = inputs::real_secs(world);
    for (const RelayedEmote& e : inputs::relayed_emotes(ctx)) {
        if (!shows_relayed_emote(filter, e.seat)) continue;
        // Relayed emotes take the local path, whose outcome never has a message to send, so
        // nothing is echoed back to the server. An unknown id has no effect.
        apply(world, local_outcome(e.id, e.seat, race_of_player(races, e.seat)), now);
    }
}

}  // namespace dunavrel_client::emote
