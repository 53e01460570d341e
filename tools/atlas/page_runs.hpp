// The sprite catalogue's page runs: consecutive sprite indices that live on one atlas page with
// consecutive entries. Runs marked by a repeated entry range name pictures shared with earlier
// indices (several indices may show the same rectangle). The runs that hold one family of
// pictures of their page are named for the client. Data only.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dunavrel_tools::atlas {

struct PageRun {
    uint16_t first;  // first sprite index of the run
    uint16_t count;  // number of consecutive indices
    uint8_t page;
    uint16_t first_entry;  // entry of `first` in the page's rectangle list
};

inline constexpr std::array PAGE_RUNS = {
    PageRun{0, 111, 3, 0},      PageRun{111, 1, 1, 0},       PageRun{112, 24, 3, 111},
    PageRun{136, 12, 0, 0},     PageRun{148, 1, 1, 1},       PageRun{149, 219, 0, 12},
    PageRun{368, 7, 2, 0},      PageRun{375, 7, 2, 0},       PageRun{382, 7, 2, 0},
    PageRun{389, 7, 2, 0},      PageRun{396, 7, 2, 0},       PageRun{403, 7, 2, 0},
    PageRun{410, 7, 2, 0},      PageRun{417, 3, 2, 0},       PageRun{420, 68, 1, 2},
    PageRun{488, 68, 1, 2},     PageRun{556, 68, 1, 2},      PageRun{624, 133, 3, 135},
    PageRun{757, 4, 2, 3},      PageRun{761, 7, 2, 0},       PageRun{768, 7, 2, 0},
    PageRun{775, 7, 2, 0},      PageRun{782, 7, 2, 0},       PageRun{789, 7, 2, 0},
    PageRun{796, 7, 2, 0},      PageRun{803, 7, 2, 0},       PageRun{810, 7, 2, 0},
    PageRun{817, 7, 2, 0},      PageRun{824, 7, 2, 0},       PageRun{831, 7, 2, 0},
    PageRun{838, 7, 2, 0},      PageRun{845, 7, 2, 0},       PageRun{852, 7, 2, 0},
    PageRun{859, 7, 2, 0},      PageRun{866, 7, 2, 0},       PageRun{873, 7, 2, 0},
    PageRun{880, 7, 2, 0},      PageRun{887, 7, 2, 0},       PageRun{894, 7, 2, 0},
    PageRun{901, 7, 2, 0},      PageRun{908, 7, 2, 0},       PageRun{915, 7, 2, 0},
    PageRun{922, 7, 2, 0},      PageRun{929, 7, 2, 0},       PageRun{936, 7, 2, 0},
    PageRun{943, 7, 2, 0},      PageRun{950, 7, 2, 0},       PageRun{957, 7, 2, 0},
    PageRun{964, 7, 2, 0},      PageRun{971, 7, 2, 0},       PageRun{978, 7, 2, 0},
    PageRun{985, 7, 2, 0},      PageRun{992, 7, 2, 0},       PageRun{999, 7, 2, 0},
    PageRun{1006, 7, 2, 0},     PageRun{1013, 7, 2, 0},      PageRun{1020, 7, 2, 0},
    PageRun{1027, 7, 2, 0},     PageRun{1034, 7, 2, 0},      PageRun{1041, 7, 2, 0},
    PageRun{1048, 7, 2, 0},     PageRun{1055, 7, 2, 0},      PageRun{1062, 2, 2, 0},
    PageRun{1064, 317, 1, 70},  PageRun{1381, 317, 1, 70},   PageRun{1698, 317, 1, 70},
    PageRun{2015, 317, 1, 70},  PageRun{2332, 68, 1, 70},    PageRun{2400, 65, 3, 268},
    PageRun{2465, 6, 0, 231},   PageRun{2471, 26, 1, 138},   PageRun{2497, 46, 20, 0},
    PageRun{2543, 82, 14, 0},   PageRun{2625, 35, 15, 0},    PageRun{2660, 4, 3, 333},
    PageRun{2664, 38, 15, 35},  PageRun{2702, 20, 22, 0},    PageRun{2722, 34, 15, 73},
    PageRun{2756, 110, 16, 0},  PageRun{2866, 116, 17, 0},   PageRun{2982, 103, 18, 0},
    PageRun{3085, 3, 26, 0},    PageRun{3088, 27, 18, 103},  PageRun{3115, 146, 19, 0},
    PageRun{3261, 57, 20, 46},  PageRun{3318, 8, 34, 0},     PageRun{3326, 60, 20, 103},
    PageRun{3386, 44, 21, 0},   PageRun{3430, 3, 29, 0},     PageRun{3433, 105, 21, 44},
    PageRun{3538, 69, 1, 164},  PageRun{3607, 3, 30, 0},     PageRun{3610, 96, 1, 233},
    PageRun{3706, 135, 5, 0},   PageRun{3841, 50, 1, 329},   PageRun{3891, 142, 1, 387},
    PageRun{4033, 3, 35, 0},    PageRun{4036, 1, 36, 0},     PageRun{4037, 4, 35, 3},
    PageRun{4041, 3, 36, 1},    PageRun{4044, 1, 35, 7},     PageRun{4045, 2, 1, 529},
    PageRun{4047, 51, 23, 0},   PageRun{4098, 58, 24, 0},    PageRun{4156, 31, 25, 0},
    PageRun{4187, 45, 26, 3},   PageRun{4232, 3, 25, 31},    PageRun{4235, 6, 26, 48},
    PageRun{4241, 58, 27, 0},   PageRun{4299, 43, 28, 0},    PageRun{4342, 55, 29, 3},
    PageRun{4397, 4, 29, 63},   PageRun{4401, 5, 29, 58},    PageRun{4406, 37, 30, 3},
    PageRun{4443, 4, 30, 46},   PageRun{4447, 6, 30, 40},    PageRun{4453, 28, 31, 0},
    PageRun{4481, 14, 32, 0},   PageRun{4495, 6, 34, 8},     PageRun{4501, 6, 32, 14},
    PageRun{4507, 1, 33, 0},    PageRun{4508, 4, 34, 14},    PageRun{4512, 9, 33, 1},
    PageRun{4521, 2, 34, 18},   PageRun{4523, 10, 33, 10},   PageRun{4533, 26, 34, 20},
    PageRun{4559, 4, 31, 28},   PageRun{4563, 396, 5, 135},  PageRun{4959, 4, 0, 388},
    PageRun{4963, 68, 6, 0},    PageRun{5031, 68, 7, 0},     PageRun{5099, 68, 8, 0},
    PageRun{5167, 68, 9, 0},    PageRun{5235, 68, 10, 0},    PageRun{5303, 68, 11, 0},
    PageRun{5371, 204, 12, 0},  PageRun{5575, 60, 13, 0},    PageRun{5635, 1, 12, 204},
    PageRun{5636, 7, 13, 60},   PageRun{5643, 583, 6, 68},   PageRun{6226, 583, 7, 68},
    PageRun{6809, 583, 8, 68},  PageRun{7392, 583, 9, 68},   PageRun{7975, 583, 10, 68},
    PageRun{8558, 583, 11, 68}, PageRun{9141, 446, 12, 205}, PageRun{9587, 103, 0, 237},
    PageRun{9690, 113, 3, 337}, PageRun{9803, 644, 2, 7},    PageRun{10447, 64, 3, 450},
    PageRun{10511, 33, 0, 340}, PageRun{10544, 56, 4, 0},    PageRun{10600, 3, 3, 514},
    PageRun{10603, 15, 0, 373}, PageRun{10618, 2, 1, 531},
};

// A named run: the first index of a page run and the client's name of it.
struct RunName {
    uint16_t first;
    std::string_view name;
};

// The first run of each creature page, the boss pages that are one run, the region tiles, the
// lobby heroes, the UI icons and the campaign menu's icons.
inline constexpr std::array RUN_NAMES = {
    RunName{149, "UI_ICONS"},          RunName{2497, "CREATURES_6"},
    RunName{2543, "CREATURES_0"},      RunName{2625, "CREATURES_1"},
    RunName{2702, "BOSS_PERFURATRIZ"}, RunName{2756, "CREATURES_2"},
    RunName{2866, "CREATURES_3"},      RunName{2982, "CREATURES_4"},
    RunName{3115, "CREATURES_5"},      RunName{3386, "CREATURES_7"},
    RunName{3706, "REGION_TILES"},     RunName{4047, "BOSS_ESTOPIM"},
    RunName{4098, "BOSS_DRUSA"},       RunName{4241, "BOSS_MARIA_FUMACA"},
    RunName{4299, "BOSS_MAO_DO_POCO"}, RunName{4563, "REGION_SPECIAL_TILES"},
    RunName{10544, "LOBBY_HEROES"},    RunName{2722, "CAMPAIGN_UI_ICONS"},
};

}  // namespace dunavrel_tools::atlas
