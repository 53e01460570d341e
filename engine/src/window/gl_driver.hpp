// Loading the GL driver ahead of the window.
#pragma once

namespace dunavrel_engine::window {

// Loads Mesa's GL driver (one library for every Mesa device, with the shader compiler it
// links) on a worker thread, so that opening the window later finds it loaded and relocated
// instead of doing that work itself; where no Mesa driver is found nothing is loaded. Called
// once, as early as the program can.
void begin_loading_gl_driver();

}  // namespace dunavrel_engine::window
