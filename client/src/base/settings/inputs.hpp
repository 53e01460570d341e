// What the settings module reads of other modules, in one place: the language record of the
// texts module, which the settings store.
#pragma once

#include "client/src/base/texts/texts.hpp"
