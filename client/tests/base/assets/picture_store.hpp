// The test processes' store of decoded embedded pictures. A test binary starts hundreds of
// worlds from the same atlas pages, cave texture and backgrounds; the store decodes each picture
// once a process and hands every later world a copy of it. It is put in when the process starts
// (every binary linking the tests' support library), so the worlds' own loading — the start-up
// pages, the page stream, the held pages — runs as in the game, only without decoding again.
#pragma once

#include <cstddef>

namespace dunavrel_client::assets::picture_store {

struct Counts {
    size_t decodes = 0;     // pictures the real decoder ran for
    size_t copies = 0;      // pictures handed out from the store
    size_t kept = 0;        // pictures in the store
    size_t kept_bytes = 0;  // their size there
};

// What the store has done in this process so far.
Counts counts();

// The most the store keeps: pictures past it are decoded each time they are asked for.
inline constexpr size_t BUDGET_BYTES = size_t{224} << 20;

}  // namespace dunavrel_client::assets::picture_store
