// Compiling and linking GLSL programs, and the full-screen pass shared by the post passes.
#pragma once

#include <epoxy/gl.h>

#include <expected>
#include <string>
#include <string_view>

namespace dunavrel_engine::render {

// Whether a GL context is current. GL objects outlive their context when the window closes
// first; their owners then drop them without GL calls (the context took them along).
bool gl_current();

// An owned GL program; 0 when empty.
class GlProgram {
  public:
    GlProgram() = default;
    explicit GlProgram(GLuint id) : id_(id) {}
    ~GlProgram() { reset(); }
    GlProgram(GlProgram&& o) noexcept : id_(o.id_) { o.id_ = 0; }
    GlProgram& operator=(GlProgram&& o) noexcept {
        if (this != &o) {
            reset();
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return id_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void reset() {
        if (id_ != 0 && gl_current()) glDeleteProgram(id_);
        id_ = 0;
    }

  private:
    GLuint id_ = 0;
};

// The compiler's or linker's log on failure.
[[nodiscard]] std::expected<GlProgram, std::string> link_program(std::string_view vertex,
                                                                 std::string_view fragment);

// A vertex shader for one triangle that covers the viewport: `uv` (0, 0) at the bottom left.
extern const char* const FULLSCREEN_VERTEX_SHADER;

// Draws the full-viewport triangle with whatever program is bound.
void draw_fullscreen(GLuint empty_vao);

}  // namespace dunavrel_engine::render
