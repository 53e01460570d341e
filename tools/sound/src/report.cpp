// The sound report, measured on the decoded clips.
#include "tools/sound/src/report.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "tools/sound/src/dsp.hpp"

namespace dunavrel_sound {
namespace {

// Turns a list of decoded clips into a printed report, a table of likenesses and a list of faults.
// One pass measures the voices and averages them by race; the next checks the peaks of all clips
// and collects the effects, which are then ranked and put in bands against the loudest. Last, the
// clips of each family are compared pair by pair. Every stage adds to the same Report, and the
// faults gathered on the way are printed at the end.
constexpr std::array<std::string_view, 7> OFTEN = {
    "dynamite", "explosion", "explosion_2", "explosion_3", "item", "nugget", "nugget_level"};

const char* family_name(Family f) {
    switch (f) {
        case Family::Effects:
            return "effects";
        case Family::Voices:
            return "voices";
        case Family::Emotes:
            return "emotes";
        case Family::Synth:
            return "synth";
    }
    return "?";
}

// The effect's name without its number: "001_explosion" gives "explosion".
std::string_view bare(std::string_view name) {
    // Only an underscore at index 3 counts as the end of a number. "nugget_level" has its first at
    // index 6 and stays whole, while "002_explosion_2" gives "explosion_2".
    const size_t cut = name.find('_');
    return cut != std::string_view::npos && cut == 3 ? name.substr(4) : name;
}

// Lines longer than 511 characters are cut. The arguments go straight to snprintf, so strings must
// be passed as C strings.
std::string format(const char* fmt, auto... args) {
    char line[512];
    std::snprintf(line, sizeof line, fmt, args...);
    return line;
}

}  // namespace

// The bare name must match in full: "explosion_2" is listed, but an "explosion_4" would not count.
bool heard_most_often(const std::string& effect_name) {
    return std::find(OFTEN.begin(), OFTEN.end(), bare(effect_name)) != OFTEN.end();
}

Report measure_clips(const std::vector<Clip>& clips) {
    Report r;
    constexpr float SILENT_DBFS = -40.0f;

    // Voices, line by line and race by race.
    r.text +=
        "Voice lines (voiced share of the active stretch, peak dBFS, RMS dBFS, brightness Hz, "
        "active seconds):\n";
    // For each race, the sum of its voiced shares and the number of its lines. A vector keeps the
    // races in the order they first appear in the clips.
    std::vector<std::pair<std::string, std::pair<double, int>>> races;
    for (const Clip& c : clips) {
        if (c.family != Family::Voices) continue;
        const float voiced = voiced_share(c.samples, RATE);
        const Profile p = profile(c.samples, RATE);
        r.text += format("  %-28s voiced %5.1f %%  peak %6.1f  RMS %6.1f  %6.0f Hz  %.2f s\n",
                         c.name.c_str(), 100.0 * voiced, static_cast<double>(peak_dbfs(c.samples)),
                         static_cast<double>(active_rms_db(c.samples, RATE)),
                         static_cast<double>(p.centroid_hz), static_cast<double>(p.active_seconds));
        // "voice_2_dwarf_3_victory": the race is the third word.
        const size_t a = c.name.find('_', c.name.find('_') + 1);
        // In "voice_2_dwarf_3_victory" `a` is 7 and `b` is 13, so five characters from index 8
        // give "dwarf". Renaming the voice clips would break this grouping.
        const size_t b = c.name.find('_', a + 1);
        const std::string race = c.name.substr(a + 1, b - a - 1);
        auto it = std::find_if(races.begin(), races.end(),
                               [&](const auto& e) { return e.first == race; });
        // Inserting may move the vector's storage, so `it` is taken anew from the result.
        if (it == races.end()) it = races.insert(races.end(), {race, {0.0, 0}});
        it->second.first += voiced;
        ++it->second.second;
        if (voiced < VOICED_SHARE_MIN)
            r.faults.push_back(format("%s is voiced for %.0f %% of its stretch only",
                                      c.name.c_str(), 100.0 * voiced));
    }
    r.text += "Voiced share by race:";
    // A race is entered only together with its first line, so the count divided by is at least 1.
    for (const auto& [race, sum] : races)
        r.text += format(" %s %.1f %%", race.c_str(), 100.0 * sum.first / sum.second);
    r.text += "\n\n";

    // Peaks and levels of every clip; the effects ranked by their loudest stretch.
    float loudest = -200.0f;
    // The pointers refer to elements of `clips`, which stays unchanged for the whole call.
    std::vector<std::pair<float, const Clip*>> heard;
    for (const Clip& c : clips) {
        const float peak = peak_dbfs(c.samples);
        if (peak > PEAK_LIMIT_DBFS)
            r.faults.push_back(
                format("%s peaks at %+.2f dBFS", c.name.c_str(), static_cast<double>(peak)));
        if (peak < SILENT_DBFS)
            r.faults.push_back(
                format("%s is silent (peak %.1f dBFS)", c.name.c_str(), static_cast<double>(peak)));
        // The peak checks above apply to every family; the ranking below takes effects only.
        if (c.family != Family::Effects) continue;
        const float stretch = loudest_stretch_db(c.samples, RATE, HEARD_SECONDS);
        loudest = std::max(loudest, stretch);
        heard.emplace_back(stretch, &c);
    }
    // Equal stretches are ordered by name, so the listing doesn't depend on the order of the
    // clips.
    std::sort(heard.begin(), heard.end(), [](const auto& a, const auto& b) {
        return a.first > b.first || (a.first == b.first && a.second->name < b.second->name);
    });
    r.text += format(
        "Effects, loudest first (dB over the loudest %.0f ms; band 1 within %.0f dB of the "
        "loudest):\n",
        1000.0 * HEARD_SECONDS, static_cast<double>(LOUD_BAND_DB));
    float highest_peak = -200.0f;
    for (const auto& [stretch, c] : heard) {
        // The division is cut to a whole number: an effect 2.5 band widths below the loudest lands
        // in band 3. `loudest` must be final first, which is why the bands wait for a second loop;
        // the difference is then never negative.
        const auto band = 1 + static_cast<int>((loudest - stretch) / LOUD_BAND_DB);
        const float peak = peak_dbfs(c->samples);
        highest_peak = std::max(highest_peak, peak);
        const bool often = heard_most_often(c->name);
        r.text += format("  %-30s %6.1f  band %d  loudness %6.1f  peak %6.1f%s\n", c->name.c_str(),
                         static_cast<double>(stretch), band,
                         static_cast<double>(loudness_db(c->samples, RATE)),
                         static_cast<double>(peak), often ? "  (heard most often)" : "");
        if (often && band > 1)
            r.faults.push_back(
                format("%s, heard most often, is in band %d", c->name.c_str(), band));
    }
    r.text += format("Highest effect peak: %.2f dBFS\n\n", static_cast<double>(highest_peak));

    // Likeness, pair by pair within each family.
    for (const Family f : {Family::Effects, Family::Voices, Family::Emotes, Family::Synth}) {
        std::vector<const Clip*> members;
        // Runs parallel to `members`, one map per clip, so that each clip is mapped once and not
        // again for every pair.
        std::vector<SoundMap> maps;
        for (const Clip& c : clips)
            if (c.family == f) {
                members.push_back(&c);
                maps.push_back(sound_map(c.samples, RATE));
            }
        // Holds indices into `members`. In `pairs`, `a` is always the smaller; in `nearest`, `a`
        // is the clip itself and `b` its closest neighbour.
        struct Pair {
            float likeness;
            size_t a, b;
        };
        std::vector<Pair> pairs;
        std::vector<Pair> nearest(members.size(), Pair{-2.0f, 0, 0});
        // Starting `b` after `a` takes each pair once and never a clip with itself: four clips
        // give six pairs.
        for (size_t a = 0; a < members.size(); ++a)
            for (size_t b = a + 1; b < members.size(); ++b) {
                const float l = likeness(maps[a], maps[b]);
                pairs.push_back({l, a, b});
                r.likeness_table +=
                    format("%s,%s,%s,%.3f\n", family_name(f), members[a]->name.c_str(),
                           members[b]->name.c_str(), static_cast<double>(l));
                if (l > nearest[a].likeness) nearest[a] = {l, a, b};
                // The same result serves the other clip, with the indices swapped so that `b` is
                // still the neighbour.
                if (l > nearest[b].likeness) nearest[b] = {l, b, a};
            }
        // A family with fewer than two clips has nothing to compare and gets no section in the
        // text.
        if (pairs.empty()) continue;
        std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) {
            return x.likeness > y.likeness || (x.likeness == y.likeness && x.a < y.a);
        });
        std::vector<float> all;
        for (const Pair& p : pairs) all.push_back(p.likeness);
        // Relies on the sort above. With an even count it takes the lower of the two middle
        // values: 0.9, 0.7, 0.4, 0.1 gives 0.4.
        const float median = all[all.size() / 2];
        const float limit = likeness_limit(f);
        r.text += format(
            "Likeness of the %s (%zu pairs; limit %.2f, median %.3f), the ten most "
            "alike:\n",
            family_name(f), pairs.size(), static_cast<double>(limit), static_cast<double>(median));
        for (size_t i = 0; i < std::min<size_t>(10, pairs.size()); ++i)
            r.text += format("  %.3f  %s ~ %s\n", static_cast<double>(pairs[i].likeness),
                             members[pairs[i].a]->name.c_str(), members[pairs[i].b]->name.c_str());
        // Goes through all pairs, not just the ten printed, so a fault may name a pair that the
        // list above leaves out.
        for (const Pair& p : pairs)
            if (p.likeness > limit)
                r.faults.push_back(format("%s and %s are alike (%.3f)", members[p.a]->name.c_str(),
                                          members[p.b]->name.c_str(),
                                          static_cast<double>(p.likeness)));
        r.text += "Each one's nearest:\n";
        // At least one pair exists here, so every member has been compared and its `nearest` entry
        // is filled in.
        for (size_t i = 0; i < members.size(); ++i)
            r.text += format("  %-30s %.3f  %s\n", members[i]->name.c_str(),
                             static_cast<double>(nearest[i].likeness),
                             members[nearest[i].b]->name.c_str());
        r.text += "\n";
    }
    // Must come after all the checks, since it prints what they gathered.
    r.text += r.faults.empty() ? "No faults.\n" : format("%zu faults:\n", r.faults.size());
    for (const std::string& f : r.faults) r.text += "  " + f + "\n";
    return r;
}

}  // namespace dunavrel_sound
