// Plays the notes of one part on General MIDI instruments from a SoundFont, through
// FluidSynth, into a stereo bus. Dry: the room is added to the mix afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/sound/src/music/instruments.hpp"

namespace dunavrel_sound::music {

// One note of a part: `start` and `length` in frames at MIX_RATE; `bank` 128 plays the drum kit
// `program`, where `key` names the drum.
struct MidiNote {
    size_t start = 0;
    size_t length = 0;
    uint8_t bank = 0;
    uint8_t program = 0;
    uint8_t key = 60;
    uint8_t velocity = 100;
    float pan = 0.0f;  // -1 to 1
};

class GmSynth {
  public:
    // Loads the SoundFont; `ok()` tells whether it could.
    explicit GmSynth(const std::string& soundfont);
    ~GmSynth();
    GmSynth(const GmSynth&) = delete;
    GmSynth& operator=(const GmSynth&) = delete;

    bool ok() const;
    // Plays `notes` from silence into a bus `frames` long at MIX_RATE; what rings past the end
    // is cut.
    Bus render(const std::vector<MidiNote>& notes, size_t frames);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dunavrel_sound::music
