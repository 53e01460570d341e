// GLSL program building and the full-screen triangle.
#include "engine/src/render/gl_program.hpp"

#include <SDL2/SDL_video.h>

#include <vector>

namespace dunavrel_engine::render {
namespace {

// On success the caller owns the returned shader and must delete it; on failure it is deleted here
// and only its log goes back.
std::expected<GLuint, std::string> compile(GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed along because a string_view need not end in a zero byte.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint size = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &size);
    // The extra zero byte keeps the text terminated, and gives an empty string when the log length
    // is 0.
    std::vector<char> log(static_cast<size_t>(size) + 1, '\0');
    glGetShaderInfoLog(shader, size, nullptr, log.data());
    glDeleteShader(shader);
    return std::unexpected(std::string(log.data()));
}

}  // namespace

bool gl_current() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

// Vertex ids 0, 1, 2 give uv (0, 0), (2, 0), (0, 2), so positions (-1, -1), (3, -1), (-1, 3):
// clipping leaves uv 0 to 1 across the viewport.
const char* const FULLSCREEN_VERTEX_SHADER = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

std::expected<GlProgram, std::string> link_program(std::string_view vertex,
                                                   std::string_view fragment) {
    auto vs = compile(GL_VERTEX_SHADER, vertex);
    if (!vs) return std::unexpected("vertex shader: " + vs.error());
    auto fs = compile(GL_FRAGMENT_SHADER, fragment);
    if (!fs) {
        // The vertex shader has already compiled, so this early return has to free it.
        glDeleteShader(*vs);
        return std::unexpected("fragment shader: " + fs.error());
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, *vs);
    glAttachShader(program, *fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion; it goes when the program does.
    glDeleteShader(*vs);
    glDeleteShader(*fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return GlProgram(program);
    GLint size = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &size);
    std::vector<char> log(static_cast<size_t>(size) + 1, '\0');
    glGetProgramInfoLog(program, size, nullptr, log.data());
    glDeleteProgram(program);
    return std::unexpected("link: " + std::string(log.data()));
}

// The core profile needs a vertex array bound to draw, even though the positions come from
// gl_VertexID alone; it stays bound afterwards.
void draw_fullscreen(GLuint empty_vao) {
    glBindVertexArray(empty_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace dunavrel_engine::render
