// Shelf packing around fixed rectangles.
#include "tools/atlas/pack.hpp"

#include <algorithm>

namespace dunavrel_tools::atlas {

bool apart(const Rect& a, const Rect& b) {
    // A gap along one axis is enough. A rectangle at x 1 with width 4 fills columns 1 to 4, so its
    // neighbour may start at 6.
    return a.x + a.w + 1 <= b.x || b.x + b.w + 1 <= a.x || a.y + a.h + 1 <= b.y ||
           b.y + b.h + 1 <= a.y;
}

std::expected<std::vector<Rect>, std::string> pack_page(uint32_t width, uint32_t height,
                                                        const std::vector<PackItem>& items) {
    std::vector<Rect> out(items.size());
    std::vector<Rect> fixed;
    // Fixed places are gathered first, so that items listed before them also avoid them. They are
    // copied as given, without a check against the page or each other.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].fixed) {
            out[i] = *items[i].fixed;
            fixed.push_back(*items[i].fixed);
        }
    uint32_t x = 1, y = 1, shelf = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].fixed) continue;
        const uint32_t w = items[i].w, h = items[i].h;
        for (;;) {
            // An item too wide for any shelf keeps wrapping, y growing each time, until the height
            // test ends the loop with an error.
            if (x + w > width) {
                y += shelf + 1;
                x = 1;
                shelf = 0;
            }
            if (y + h > height) return std::unexpected("page full at item " + std::to_string(i));
            const Rect r{static_cast<uint16_t>(x), static_cast<uint16_t>(y),
                         static_cast<uint16_t>(w), static_cast<uint16_t>(h)};
            const auto hit = std::find_if(fixed.begin(), fixed.end(),
                                          [&](const Rect& f) { return !apart(r, f); });
            if (hit == fixed.end()) {
                out[i] = r;
                x += w + 1;
                shelf = std::max(shelf, h);
                break;
            }
            // Jump just past the obstacle and test again. An overlap means this lies right of the
            // old x, so the search always advances.
            x = hit->x + hit->w + 1u;
        }
    }
    return out;
}

}  // namespace dunavrel_tools::atlas
