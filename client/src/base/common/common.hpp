// The common module: the few helpers every module may use. The application state, the marker
// that turns saving off, the environment switches, whole-file reading and writing, the data
// folders, strict JSON reading, the player-name cleaner, the players' colours, the regions' lamp
// colours, the seam board and the clock texts.
#pragma once

#include "client/src/base/common/app_state.hpp"
#include "client/src/base/common/clock.hpp"
#include "client/src/base/common/env.hpp"
#include "client/src/base/common/files.hpp"
#include "client/src/base/common/json_read.hpp"
#include "client/src/base/common/no_save.hpp"
#include "client/src/base/common/paths.hpp"
#include "client/src/base/common/player_colours.hpp"
#include "client/src/base/common/player_name.hpp"
#include "client/src/base/common/region_lights.hpp"
#include "client/src/base/common/seams.hpp"
#include "client/src/base/common/strict_json.hpp"
