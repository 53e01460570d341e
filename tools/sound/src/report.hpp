// The sound report: every short sound measured as the game decodes it. The voices' voiced
// share, peak and RMS; each effect's peak, loudness and loudest stretch, with the band it is
// heard in; and how alike the sounds of each family are, pair by pair.
#pragma once

#include <string>
#include <vector>

#include "tools/sound/src/measure.hpp"

namespace dunavrel_sound {

struct Clip {
    std::string name;
    Family family;
    std::vector<float> samples;  // mono, decoded
};

// Effects heard so often (a stick laid, a blast, a pick-up) that they sit in the loudest band
// (LOUD_BAND_DB), levelled OFTEN_HEARD_BOOST_DB above their family.
bool heard_most_often(const std::string& effect_name);

struct Report {
    std::string text;                 // the report as printed
    std::string likeness_table;       // every pair of each family, one "family,a,b,likeness" line
    std::vector<std::string> faults;  // what breaks the rules above; empty when none
};
Report measure_clips(const std::vector<Clip>& clips);

}  // namespace dunavrel_sound
