// The sequencer's stereo buses, the names of the instruments and hits the scores call for
// (each track's palette turns them into General MIDI patches and drums), and the room
// reverb. Deterministic throughout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dunavrel_sound::music {

// The rate of the finished tracks.
inline constexpr int RATE = 44100;
// The rate the parts are played and mixed at. The tracks' encoding keeps nothing above about
// 16 kHz, so nothing is lost there that a track would have kept, and the synth and the mix do
// about a quarter less work; the master is brought to RATE once, at the end.
inline constexpr int MIX_RATE = 32000;

// Two channels of float samples, grown on demand.
struct Bus {
    std::vector<float> l;
    std::vector<float> r;
    void reserve_frames(size_t n);
    size_t frames() const { return l.size(); }
    // Adds a sample pair at `frame` (ignored past the end).
    void add(size_t frame, float left, float right) {
        if (frame < l.size()) {
            l[frame] += left;
            r[frame] += right;
        }
    }
};

// Pitched instruments.
enum class Voice : uint8_t {
    Strings,  // bowed ensemble: detuned saws, slow bow
    Warm,     // soft pad: detuned triangles and a dark saw
    Glass,    // glassy pad with a shimmering fifth partial
    Organ,    // drawbar organ
    Choir,    // airy vowel-like pad
    BassPluck,
    BassRound,
    BassDrive,
    Square,  // chiptune-like pulse lead
    SawLead,
    Flute,
    Brass,
    Mallet,  // marimba
    Vibes,   // vibraphone with tremolo
    Bell,
    Crystal,  // inharmonic glass chime
    Pluck,    // plucked string (guitar, banjo)
    Piano,    // electric piano
};

// Unpitched hits: the drum kit and the mine's sounds.
enum class Hit : uint8_t {
    Kick,
    Snare,
    HatClosed,
    HatOpen,
    Clap,
    Tom,
    Timpani,
    Crash,
    Shaker,
    Rim,
    Pick,     // a pickaxe on rock
    Anvil,    // heavy metal ring
    Drip,     // a water drop
    Chain,    // rattling chain links
    Creak,    // a timber prop giving
    Clack,    // a rail joint under a wheel
    Crusher,  // a stamp mill's blow
    Steam,    // a hiss of steam
    WoodBlock,
};

// A stereo room: `size` 0 to 1 sets the decay, `damp` 0 to 1 darkens the tail. Adds the wet
// signal of `in` (at MIX_RATE) to `out` at `mix`.
void reverb(const Bus& in, Bus& out, float size, float damp, float mix);

// Interleaved stereo `from` frames long brought to `to` frames (band-limited, windowed sinc).
// A loop (`circular`) is read round its end, so the result joins its own head as seamlessly as
// the input did; a piece played once is silence past its ends.
std::vector<float> resample_stereo(const std::vector<float>& in, size_t from, size_t to,
                                   bool circular);

// Frequency of MIDI note `n`.
float midi_hz(float n);

}  // namespace dunavrel_sound::music
