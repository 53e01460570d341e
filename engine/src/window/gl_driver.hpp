// Loading the GL driver ahead of the window.
#pragma once

namespace dunavrel_engine::window {

// Loads Mesa's GL driver (one library for every Mesa device, with the shader compiler it
// links) on a worker thread, so that opening the window later finds it loaded and relocated
// instead of doing that work itself; where no Mesa driver is found nothing is loaded. Called
// once, as early as the program can. On an X display it also sets the driver up once there, so
// that its one-time work (probing the processor, starting its shader compiler) is done when the
// window opens.
void begin_loading_gl_driver();

// Waits until the loading started by `begin_loading_gl_driver` is done; returns at once when none
// was started. GLX must not start on the window's display while the driver is being set up.
void wait_for_gl_driver();

}  // namespace dunavrel_engine::window
