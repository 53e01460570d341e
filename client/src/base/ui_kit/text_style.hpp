// The kit's one text maker, shared by its builders.
#pragma once

#include <optional>
#include <string>

#include "engine/src/render/math.hpp"
#include "engine/src/text/text_layout.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::ui_kit::detail {

// A text in the default font.
dunavrel_engine::ui::Text make_text(std::string content,
                                    const dunavrel_engine::render::LinearColor& color, float size,
                                    std::optional<dunavrel_engine::ui::TextShadow> shadow,
                                    dunavrel_engine::text::LineBreak linebreak,
                                    dunavrel_engine::text::Justify justify);

}  // namespace dunavrel_client::ui_kit::detail
