#include "tools/sound/src/music/fluid.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace {
constexpr int DRUM_BANK_NUMBER = 128;
}

namespace dunavrel_sound::music {

struct GmSynth::Impl {
    std::string soundfont;
    fluid_settings_t* settings = nullptr;
    bool loads = false;
};

namespace {

// A synth of its own for each part: notes left sounding by one part never reach the next.
struct Session {
    fluid_synth_t* synth = nullptr;
    int font = FLUID_FAILED;
    Session(fluid_settings_t* settings, const std::string& soundfont)
        : synth(new_fluid_synth(settings)) {
        if (synth == nullptr) return;
        font = fluid_synth_sfload(synth, soundfont.c_str(), 0);
        // Linear interpolation: a third of the cost of the default, no difference heard in a
        // mix.
        fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_LINEAR);
    }
    ~Session() {
        if (synth != nullptr) delete_fluid_synth(synth);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    bool ok() const { return synth != nullptr && font != FLUID_FAILED; }
};

}  // namespace

GmSynth::GmSynth(const std::string& soundfont) : impl_(std::make_unique<Impl>()) {
    // FluidSynth logs to the console by default; the tool says itself what went wrong.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    impl_->soundfont = soundfont;
    impl_->settings = new_fluid_settings();
    fluid_settings_setnum(impl_->settings, "synth.sample-rate", MIX_RATE);
    fluid_settings_setint(impl_->settings, "synth.reverb.active", 0);
    fluid_settings_setint(impl_->settings, "synth.chorus.active", 0);
    // No part needs more voices at once but a bell ringing on under its own next strokes;
    // past this the quietest dying voices give way.
    fluid_settings_setint(impl_->settings, "synth.polyphony", 64);
    fluid_settings_setint(impl_->settings, "synth.cpu-cores", 1);
    // Only the samples of the patches a part plays are read from the file.
    fluid_settings_setint(impl_->settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(impl_->settings, "synth.gain", 0.5);
    impl_->loads = Session(impl_->settings, soundfont).ok();
}

GmSynth::~GmSynth() {
    if (impl_->settings != nullptr) delete_fluid_settings(impl_->settings);
}

bool GmSynth::ok() const {
    return impl_->loads;
}

Bus GmSynth::render(const std::vector<MidiNote>& notes, size_t frames) {
    Bus bus;
    bus.reserve_frames(frames);
    // A part that plays nothing is silence: no synth needed.
    if (notes.empty()) return bus;
    Session session(impl_->settings, impl_->soundfont);
    fluid_synth_t* synth = session.synth;
    if (!session.ok()) return bus;
    // A channel for each patch and side of the stage (pan in five steps); with every channel
    // taken, a patch plays from the side it first took.
    std::map<std::tuple<int, int, int>, int> channels;
    std::map<std::pair<int, int>, int> first_channel;
    const auto channel_of = [&](const MidiNote& n) {
        const int side = static_cast<int>(std::lround(std::clamp(n.pan, -1.0f, 1.0f) * 2.0f));
        const auto key = std::make_tuple(int{n.bank}, int{n.program}, side);
        if (auto it = channels.find(key); it != channels.end()) return it->second;
        if (channels.size() >= 16) {
            if (auto it = first_channel.find({n.bank, n.program}); it != first_channel.end())
                return it->second;
            return 0;
        }
        const int chan = static_cast<int>(channels.size());
        channels.emplace(key, chan);
        first_channel.emplace(std::make_pair(int{n.bank}, int{n.program}), chan);
        fluid_synth_set_channel_type(
            synth, chan, n.bank == DRUM_BANK_NUMBER ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        fluid_synth_program_select(synth, chan, session.font, n.bank, n.program);
        fluid_synth_cc(synth, chan, 10, std::clamp(64 + side * 28, 0, 127));
        fluid_synth_cc(synth, chan, 91, 0);
        fluid_synth_cc(synth, chan, 93, 0);
        return chan;
    };

    struct Event {
        size_t at;
        bool on;
        int chan;
        int key;
        int velocity;
    };
    std::vector<Event> events;
    events.reserve(notes.size() * 2);
    for (const MidiNote& n : notes) {
        const int chan = channel_of(n);
        events.push_back({n.start, true, chan, n.key, std::clamp<int>(n.velocity, 1, 127)});
        events.push_back({n.start + std::max<size_t>(1, n.length), false, chan, n.key, 0});
    }
    // In time; at one frame the notes that end go before those that begin, so a repeated
    // note sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.at != b.at) return a.at < b.at;
        return !a.on && b.on;
    });

    size_t done = 0;
    const auto run_to = [&](size_t frame) {
        frame = std::min(frame, frames);
        if (frame <= done) return;
        fluid_synth_write_float(synth, static_cast<int>(frame - done), bus.l.data(),
                                static_cast<int>(done), 1, bus.r.data(), static_cast<int>(done), 1);
        done = frame;
    };
    for (const Event& e : events) {
        if (e.at >= frames) break;
        run_to(e.at);
        if (e.on)
            fluid_synth_noteon(synth, e.chan, e.key, e.velocity);
        else
            fluid_synth_noteoff(synth, e.chan, e.key);
    }
    run_to(frames);
    return bus;
}

}  // namespace dunavrel_sound::music
