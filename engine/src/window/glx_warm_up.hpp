// Setting the GL driver up once on a display connection of its own, ahead of the window.
#pragma once

namespace dunavrel_engine::window {

// Opens a connection to the X display, lets GLX set its driver up for it and closes it again:
// the driver's one-time work stays done for the window that opens later. Does nothing without an
// X display or a GL library. Runs on the thread that loads the driver, before any other GLX use.
void warm_up_glx();

}  // namespace dunavrel_engine::window
