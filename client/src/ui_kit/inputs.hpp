// What the UI kit reads of other modules, in one place: the display font of the game assets.
#pragma once

#include "client/src/assets/assets.hpp"
