// The pieces of the region builder: the hash, the value noise and the seed rooms with their
// labels and noise seeds.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "client/src/base/br_scenery/br_scenery.hpp"

namespace dunavrel_client::br_scenery {

// Wrapping 32-bit hash of two numbers.
[[nodiscard]] uint32_t mix(uint32_t a, uint32_t b);

// The value of the noise lattice at (a, b): -1 up to 0.998.
[[nodiscard]] float lattice_value(uint32_t seed, int32_t a, int32_t b);
// Smooth value noise over a lattice of 6 cells.
[[nodiscard]] float value_noise(uint32_t seed, float x, float y);

// Distance from a point to the nearest cell of a room, 0 inside it.
[[nodiscard]] float room_distance(float px, float py, const ZoneRect& room);

// The rooms that grow into regions: the lit rooms, padded with corner rooms while there are
// at most three, each with its label, and the two noise seeds.
struct SeedRooms {
    std::vector<ZoneRect> rooms;
    std::vector<uint8_t> labels;
    uint32_t seed1 = 17;
    uint32_t seed2 = 148;
};
[[nodiscard]] SeedRooms seed_rooms(std::span<const ZoneRect> lit, int32_t width);

// The label of cell (x, y): the first lit room whose one-cell margin holds it, else the seed
// room nearest to the cell displaced by the noise.
[[nodiscard]] uint8_t region_label(const SeedRooms& seeds, size_t lit_count, int32_t x, int32_t y);

}  // namespace dunavrel_client::br_scenery
