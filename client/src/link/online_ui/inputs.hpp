// What the online menu's record reads of other modules: the text forms' writers and the
// account texts.
#pragma once

#include "client/src/base/debug_text/debug_text.hpp"
#include "client/src/base/texts/texts.hpp"
