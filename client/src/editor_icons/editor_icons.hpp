// The editor's icon images, apart from the editor itself so that the UI kit's status banner and
// the menus can show an icon without depending on the editor. The editor fills them.
#pragma once

#include <cstdint>
#include <map>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::editor::icons {

// A resource: the editor's icon images by icon number. Empty until the editor draws them; a
// reader falls back to the default image for a number it does not hold.
struct Icons {
    std::map<uint8_t, dunavrel_engine::render::Handle<dunavrel_engine::render::Image>> images;
};

}  // namespace dunavrel_client::editor::icons
