// The emotes: the taunt wheel of each local player and the balloons over the miners. Holding
// taunt opens a wheel of the player's four quick emotes; a direction (or the touch pad's or a
// phone pad's emote button) fires one, with its sound and the miner's voice line. A local match
// shows the balloon at once; an online match sends the emote to the game server, which passes it
// back to every client.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/session/session.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::emote {

inline constexpr std::size_t LOCAL_SLOTS = 4;
inline constexpr std::size_t BALLOON_SLOTS = 32;
inline constexpr std::size_t QUICK_SLOTS = 4;  // 0 up, 1 right, 2 down, 3 left
inline constexpr std::size_t EMOTE_KINDS = 14;
// Seconds between two emotes of one local player.
inline constexpr float EMOTE_COOLDOWN = 3.0f;
// Seconds a balloon stays up.
inline constexpr float BALLOON_LIFE = 1.5f;

// The wheel of one local player slot.
struct Wheel {
    std::optional<float> last_emote_at;  // real-time seconds of the last emote fired
    bool taunt_held = false;             // the wheel is open this frame
    bool fired_this_hold = false;        // this hold already took a request
    friend bool operator==(const Wheel&, const Wheel&) = default;
};
struct Wheels {
    std::array<Wheel, LOCAL_SLOTS> slots{};
    friend bool operator==(const Wheels&, const Wheels&) = default;
};

// The running balloon of one match player.
struct Balloon {
    std::size_t emote_row = 0;  // row of the emote in the cosmetic catalogue
    float started_at = 0.0f;    // real-time seconds
    friend bool operator==(const Balloon&, const Balloon&) = default;
};
struct Balloons {
    std::array<std::optional<Balloon>, BALLOON_SLOTS> players{};
    friend bool operator==(const Balloons&, const Balloons&) = default;
};

// The sprite showing the balloon of match player `player`.
struct BalloonSprite {
    std::size_t player = 0;
};
// The sprite of quick slot `slot` on the wheel of local slot `player`.
struct WheelSprite {
    std::size_t player = 0;
    std::size_t slot = 0;
};

// The emote number (0-13) of a catalogue row, none when the row is not an emote.
[[nodiscard]] std::optional<uint16_t> emote_number(std::size_t row);
// The catalogue row and emote number of an emote id; none for an unknown id or another kind.
struct EmoteId {
    std::size_t row = 0;
    uint16_t number = 0;
};
[[nodiscard]] std::optional<EmoteId> find_emote(std::string_view id);

// The race that speaks for match player `player`: its entry of the races list, else player mod 4.
[[nodiscard]] uint8_t race_of_player(std::span<const uint8_t> races, std::size_t player);

// The point over which a player's emotes stand, in world units (y up): 4 units below the
// drawn position, snapped to quarter units, raised by the arc of a hop. None for a player that
// is not on the arena.
[[nodiscard]] std::optional<std::array<float, 2>> emote_anchor_position(
    const dunavrel_core::GameState& game, const session::Interp& interp, std::size_t player);

// The tense moments in which balloons are drawn at half opacity.
[[nodiscard]] bool tense_moment(const dunavrel_core::GameState& game);

// How a balloon `age` seconds old is drawn: its uniform scale and its picture; none once it has
// gone (or before it started).
struct BalloonLook {
    float scale = 1.0f;
    uint64_t sprite = 0;
};
[[nodiscard]] std::optional<BalloonLook> balloon_look(std::size_t emote_row, float age);

// Whose relayed emotes this client shows.
struct RelayedFrom {
    std::optional<uint8_t> own_seat;  // none in a local match: everything shows
    settings::EmotesFrom from = settings::EmotesFrom::All;
    std::vector<std::optional<std::string>> seat_names;  // account names by seat
    std::optional<std::vector<std::string>> friends;     // none until the list arrives
};
// Whether the emote that the server relays for `seat` shows here.
[[nodiscard]] bool shows_relayed_emote(const RelayedFrom& filter, uint8_t seat);

// What one emote does in a local match (balloon, sound and voice line) or sends online.
struct EmoteOutcome {
    std::optional<std::size_t> balloon_player;  // the balloon slot filled, when below 32
    std::optional<EmoteId> emote;               // the sound and voice line played
    uint8_t race = 0;
    std::optional<std::string> send;  // the id sent to the game server
};

// Update, in `RenderSet`: the emotes the game server relays. Registered by online play.
void receive_online_emotes(dunavrel_engine::SystemCtx& ctx);
// Update: the wheels, the directions and the emote buttons of the local players.
void read_emote_input(dunavrel_engine::SystemCtx& ctx);
// Update, after `RenderSet`: places, animates and hides the balloons and the wheel icons.
void update_emote_balloons(dunavrel_engine::SystemCtx& ctx);
// On entering a match: the 32 balloon sprites and the 16 wheel sprites, hidden.
void spawn_emote_sprites(dunavrel_engine::SystemCtx& ctx);
// On leaving a match: empties the balloons and the wheels.
void reset_emotes(dunavrel_engine::SystemCtx& ctx);

// The emote buttons of the results screen: fires quick emote `quick_slot` of the first local
// player (or the own seat online), under the first wheel's cooldown. Runs on the world.
void send_emote(dunavrel_engine::World& world, std::size_t quick_slot);

// Seams: facts of the game-server link and the friend list, neutral while absent.
// The friends' nicks once the list has arrived (the friends module writes them).
struct FriendNames {
    std::optional<std::vector<std::string>> names;
};
// One emote the game server relayed: the sender's seat and the emote id.
struct RelayedEmote {
    uint8_t seat = 0;
    std::string id;
};
// The resources, the sprites on entering a match, the reset on leaving it and the input and
// balloon systems while a match runs; declares the seams above.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::emote
