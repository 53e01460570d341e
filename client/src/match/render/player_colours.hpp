// The players' colours of the arena, from the shared table.
#pragma once

#include "client/src/base/common/common.hpp"

namespace dunavrel_client::render {

using common::PLAYER_COLOURS;

}  // namespace dunavrel_client::render
