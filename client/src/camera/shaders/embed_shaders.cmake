# Writes the camera's GLSL files into a C++ source as string constants (run by the build).
# Inputs: LIT, SCREEN (shader paths), OUT (the source to write).
file(READ "${LIT}" lit_text)
file(READ "${SCREEN}" screen_text)
set(delim "dunavrel_glsl")
file(WRITE "${OUT}.tmp"
"// Made by the build from client/src/camera/shaders: the camera's two fragment shaders.
#include \"client/src/camera/materials.hpp\"

namespace dunavrel_client::camera {
const std::string_view LIT_SHADER = R\"${delim}(${lit_text})${delim}\";
const std::string_view SCREEN_SHADER = R\"${delim}(${screen_text})${delim}\";
}  // namespace dunavrel_client::camera
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
