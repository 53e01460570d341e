// The materials of UI draws: rounded boxes with per-side borders, images and glyphs. One record
// describes a draw; each mode draws as its own material type, whose program holds only that
// mode's path (a software rasteriser would otherwise run every path for every pixel).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/src/render/material.hpp"

namespace dunavrel_engine::ui {

struct UiMaterial {
    static constexpr bool BLEND = true;

    // PICTURE shows a picture of nodes drawn ahead (`UiPicture`) as opaque.
    enum Mode : int { BOX = 0, IMAGE = 1, GLYPHS = 2, PICTURE = 3 };

    // The std140 block: colour; border colours left, right, top, bottom; border widths
    // (l, r, t, b); corner radii (tl, tr, br, bl); (mode, box width, box height, unused).
    // In box mode the mesh's uv runs 0..1 over the box; otherwise it addresses the texture.
    struct Block {
        std::array<float, 4> color{};
        std::array<float, 4> border_left{};
        std::array<float, 4> border_right{};
        std::array<float, 4> border_top{};
        std::array<float, 4> border_bottom{};
        std::array<float, 4> widths{};
        std::array<float, 4> radii{};
        std::array<float, 4> params{};
        friend bool operator==(const Block&, const Block&) = default;
    };
    Block block;
    render::Handle<render::Image> texture;

    std::span<const std::byte> uniform_bytes() const {
        return std::as_bytes(std::span<const Block, 1>(&block, 1));
    }
    render::MaterialTextures textures() const {
        render::MaterialTextures t;
        if (!texture.is_null()) {
            t.items[0] = {"tex", texture};
            t.count = 1;
        }
        return t;
    }
    friend bool operator==(const UiMaterial&, const UiMaterial&) = default;
};

// The fragment shader of one mode, and the same reading its block from flat inputs, so that
// the renderer draws runs of meshes of the mode in one call.
std::string_view ui_fragment_shader(UiMaterial::Mode mode);
std::string_view ui_batched_fragment_shader(UiMaterial::Mode mode);

// The registered material types, one a mode.
template <UiMaterial::Mode M>
struct UiMaterialOf : UiMaterial {
    static constexpr Mode MODE = M;
    static constexpr std::string_view LABEL = M == BOX      ? "UiBoxMaterial"
                                              : M == IMAGE  ? "UiImageMaterial"
                                              : M == GLYPHS ? "UiGlyphMaterial"
                                                            : "UiPictureMaterial";
    // Every pixel a picture draws is opaque: what lies under it does not show.
    static constexpr bool OPAQUE = M == PICTURE;
    static std::string_view fragment_shader() { return ui_fragment_shader(M); }
    static std::string_view batched_fragment_shader() { return ui_batched_fragment_shader(M); }
};
using UiBoxMaterial = UiMaterialOf<UiMaterial::BOX>;
using UiImageMaterial = UiMaterialOf<UiMaterial::IMAGE>;
using UiGlyphMaterial = UiMaterialOf<UiMaterial::GLYPHS>;
using UiPictureMaterial = UiMaterialOf<UiMaterial::PICTURE>;

}  // namespace dunavrel_engine::ui
