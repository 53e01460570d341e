// The ranges of sprite indices whose pictures the game names, with the kind each shows. Indices
// outside these ranges show a picture of their page's kind. Data only.
#pragma once

#include "tools/atlas/catalogue.hpp"

namespace dunavrel_tools::atlas {

inline constexpr std::array KIND_RUNS = {
    KindRun{0, 11, Kind::Floor},        KindRun{11, 7, Kind::WallShadow},
    KindRun{18, 2, Kind::BlobShadow},   KindRun{20, 3, Kind::Scorch},
    KindRun{23, 8, Kind::Wall},         KindRun{31, 6, Kind::Crate},
    KindRun{37, 4, Kind::Gold},         KindRun{41, 10, Kind::Item},
    KindRun{51, 8, Kind::Dynamite},     KindRun{59, 1, Kind::Effect},
    KindRun{60, 28, Kind::Flame},       KindRun{88, 3, Kind::Effect},
    KindRun{91, 3, Kind::Bag},          KindRun{94, 3, Kind::Dust},
    KindRun{97, 1, Kind::Marker},       KindRun{98, 1, Kind::Crystal},
    KindRun{99, 3, Kind::Paint},        KindRun{102, 1, Kind::RollerIcon},
    KindRun{103, 8, Kind::Rail},        KindRun{118, 1, Kind::Lamp},
    KindRun{124, 1, Kind::Star},        KindRun{127, 4, Kind::Puff},
    KindRun{136, 12, Kind::UiFrame},    KindRun{148, 1, Kind::MinerBody},
    KindRun{420, 204, Kind::MinerBody}, KindRun{2406, 5, Kind::Item},
    KindRun{2414, 1, Kind::Crack},      KindRun{2432, 2, Kind::Trolley},
    KindRun{2434, 1, Kind::Door},       KindRun{2460, 5, Kind::Dust},
    KindRun{2465, 6, Kind::UiFrame},    KindRun{2660, 4, Kind::Item},
    KindRun{9724, 1, Kind::Ring},       KindRun{9749, 36, Kind::Celebration},
    KindRun{9785, 1, Kind::Balloon},    KindRun{9799, 4, Kind::Tombstone},
    KindRun{10451, 1, Kind::Callout},   KindRun{10600, 3, Kind::PaintOverlay},
    KindRun{10603, 15, Kind::UiFrame},
};

}  // namespace dunavrel_tools::atlas
