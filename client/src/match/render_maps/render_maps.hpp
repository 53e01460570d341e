// The map scenery: the pieces that particular arenas and tricks draw over the arena (flames over
// crystals, the propped mine's supports, ceiling shadows and dust, steam over geysers, paint
// overlays, splashes, trolleys, cage doors and lamps) and the lights they cast. What a match gets
// follows from the cells of its map, its arena or module trick and its mode; battle royale gets
// none.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/src/match/camera/camera.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_core {
struct GameState;
}  // namespace dunavrel_core

namespace dunavrel_client::render_maps {

// The scene the pieces were last built for. Tag 255: none built.
struct MapScene {
    uint8_t choice_tag = 255;              // the map choice's tag: 0 built-in, 1 random, 2 custom
    std::array<uint8_t, 16> choice_key{};  // tag 0: byte 0 the arena; tag 2: the map's id
    uint8_t arena = 0;                     // the built-in arena the match plays
    uint8_t module_trick = 255;            // the module's trick byte, 255 without a module
    uint8_t mode = 0;                      // the match's mode byte
};

// The key of the scene a match shows.
[[nodiscard]] MapScene scene_key(const dunavrel_core::GameState& game);
// Whether two keys name the same built scene: the tags equal and not 255, the payload as far as
// the tag uses it (tag 0 its first byte, tag 1 none, tag 2 all sixteen), arena, module and mode.
[[nodiscard]] bool same_scene(const MapScene& a, const MapScene& b);

// The trolleys' positions before the latest fixed step (fixed point, by trolley index) and the
// last horizontal direction each rolled (2 left, 3 right).
struct TrolleyTrack {
    std::vector<std::array<int32_t, 2>> prev;
    std::vector<uint8_t> facing;
};

// Carried by every scenery piece.
struct MapPiece {};

// A flame arm over a crystal cell (side 0 up, 1 down, 2 left, 3 right) or the crystal itself
// redrawn lit (side 255).
inline constexpr uint8_t CRYSTAL_ITSELF = 255;
struct CrystalFlame {
    int32_t col = 0;
    int32_t row = 0;
    uint8_t side = CRYSTAL_ITSELF;
};

// One of a trolley's four pieces: 0 body, 1 shadow, 2 lamp, 3 beam.
struct TrolleyPart {
    uint64_t part = 0;
    uint64_t trolley = 0;
};

// The ceiling over a cell that a cracking prop holds up: its darkening, and the dust it sheds.
struct CeilingShadow {
    int32_t prop_col = 0;
    int32_t prop_row = 0;
    int32_t col = 0;
    int32_t row = 0;
};
struct CeilingDust {
    int32_t prop_col = 0;
    int32_t prop_row = 0;
    int32_t col = 0;
    int32_t row = 0;
};

// The splash at a player's feet in water, by player index.
struct Splash {
    uint64_t player = 0;
};

// A geyser's rising puffs (0-2) and its jet puffs (0-4, blown in the geyser's direction).
struct SteamPuff {
    int32_t col = 0;
    int32_t row = 0;
    uint8_t index = 0;
};
struct JetPuff {
    int32_t col = 0;
    int32_t row = 0;
    uint8_t index = 0;
    uint8_t dir = 0;
};

// A cage cell's door and lamp, and the mechanism redrawn over a painted belt or vent.
struct CageDoor {
    int32_t col = 0;
    int32_t row = 0;
};
struct CageLamp {
    int32_t col = 0;
    int32_t row = 0;
};
struct OverPaint {
    int32_t col = 0;
    int32_t row = 0;
};

// Whether a support at cell (c, r) is mirrored across and upside down, by the cell's hashes.
struct SupportFlips {
    bool x = false;
    bool y = false;
    friend bool operator==(const SupportFlips&, const SupportFlips&) = default;
};
[[nodiscard]] SupportFlips support_flips(int32_t col, int32_t row);

// The dust over a covered cell starts 0.06 k later in the collapse, k = 0-3 by the cell's hash;
// its frame (94-96) at collapse progress f (0 the prop starts cracking, 1 it comes down).
[[nodiscard]] uint32_t dust_delay(int32_t col, int32_t row);
[[nodiscard]] uint64_t dust_frame(float f, uint32_t k);

// The scenery lights of a frame, appended to `out`: crystal glows, cracking props, trolley lamps
// and beams, cage lamps; none at effects 0 or in battle royale. `alpha` is the blend between the
// fixed steps, `t` real seconds.
void map_lights(const dunavrel_core::GameState& game, const TrolleyTrack& track, float alpha,
                uint8_t effects, float t, std::vector<camera::Light>& out);

// Before every fixed step while a match exists: the trolleys' positions into `prev`.
void record_trolley_positions(dunavrel_engine::SystemCtx& ctx);
// On leaving a match: no scene built, the track emptied.
void reset_map_scene(dunavrel_engine::SystemCtx& ctx);

// The chain, in order.
void spawn_map_pieces(dunavrel_engine::SystemCtx& ctx);
void update_crystal_flames(dunavrel_engine::SystemCtx& ctx);
void update_ceiling_shadows(dunavrel_engine::SystemCtx& ctx);
void update_steam_jets(dunavrel_engine::SystemCtx& ctx);
void update_paint_overlay(dunavrel_engine::SystemCtx& ctx);
void update_splashes(dunavrel_engine::SystemCtx& ctx);
void animate_trolleys(dunavrel_engine::SystemCtx& ctx);
void update_cage_doors(dunavrel_engine::SystemCtx& ctx);
void feed_map_lights(dunavrel_engine::SystemCtx& ctx);

// The module: `MapScene` (none built) and `TrolleyTrack`, the reset on leaving a match, the
// trolley record before each fixed step, and the chain of nine in the renderers' set after the
// camera's follow and the arena's lights, run only in a match while its record exists.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::render_maps
