// What the pad records read of other modules: the one WebSocket layer that carries the link.
#pragma once

#include "client/src/link/ws_link/ws_link.hpp"
