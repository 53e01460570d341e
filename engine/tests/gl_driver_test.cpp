// The GL driver set up ahead of the window, on a display connection of its own.
#include "engine/src/window/gl_driver.hpp"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/src/window/sdl_platform.hpp"

namespace dunavrel_engine::window {
namespace {

// The driver's set-up closes its own connection to the display again: a window opened after it
// must still get its context and draw.
TEST(GlDriver, AWindowOpenedAfterTheDriverIsSetUpAheadDraws) {
    begin_loading_gl_driver();
    begin_loading_gl_driver();  // a second call starts nothing more
    wait_for_gl_driver();
    WindowConfig config;
    config.title = "Driver test";
    config.width = 64;
    config.height = 48;
    auto platform = SdlPlatform::open(config);
    ASSERT_TRUE(platform.has_value()) << platform.error().reason;
    ASSERT_GE(epoxy_gl_version(), 33);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<unsigned char, 4> pixel{};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, (std::array<unsigned char, 4>{0, 255, 0, 255}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace dunavrel_engine::window
