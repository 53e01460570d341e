// What the online menu's record reads of other modules: the text forms' writers.
#pragma once

#include "client/src/debug_text/debug_text.hpp"
