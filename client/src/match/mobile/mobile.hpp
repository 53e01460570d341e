// The mobile lifecycle: the system back button acts as Escape, and every sound pauses while the
// application is suspended. Registered on every platform.
#pragma once

#include <vector>

#include "engine/src/app/app.hpp"
#include "engine/src/ecs/entity.hpp"

namespace dunavrel_client::mobile {

// PreUpdate, after the framework's input: "BrowserBack" pressed or released presses or releases
// the physical Escape key.
void remap_back_key(dunavrel_engine::SystemCtx& ctx);

// Update: pauses every playing sound on a suspension, and on the next resumption resumes those
// it paused (a sound paused before stays paused).
void mobile_audio_lifecycle(dunavrel_engine::SystemCtx& ctx);

void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::mobile
