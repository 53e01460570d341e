// The generator is header-only; this unit keeps its header compiled on its own.
#include "core/src/state/rng.hpp"
