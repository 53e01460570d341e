// The embedded cave texture: a tileable 1024 x 1024 WebP drawn by tools/cave at build time.
#pragma once

#include <cstdint>
#include <span>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::assets::cave_texture {

inline constexpr uint32_t SIDE = 1024;

// The WebP file's bytes.
std::span<const uint8_t> webp_bytes();

// Decodes the texture into `images` (sRGB, linear filtering, repeating). Start-up stops when
// the embedded file does not decode.
dunavrel_engine::render::Handle<dunavrel_engine::render::Image> load(
    dunavrel_engine::render::Assets<dunavrel_engine::render::Image>& images);

}  // namespace dunavrel_client::assets::cave_texture
