// The material every UI draw uses: rounded boxes with per-side borders, images and glyphs.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/src/render/material.hpp"

namespace dunavrel_engine::ui {

struct UiMaterial {
    static constexpr std::string_view LABEL = "UiMaterial";
    static constexpr bool BLEND = true;
    static std::string_view fragment_shader();

    enum Mode : int { BOX = 0, IMAGE = 1, GLYPHS = 2 };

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

}  // namespace dunavrel_engine::ui
