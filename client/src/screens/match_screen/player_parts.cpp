// What the players section decides before it draws: the figure size and picture, the four slot
// cells and the battle-royale field of squares.
#include <algorithm>
#include <bit>

#include "client/src/screens/match_screen/inputs.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/screens/match_screen/parts.hpp"

namespace dunavrel_client::match_screen {

float face_size(float remaining) {
    float e = remaining >= 40.0f ? remaining : remaining + 11.0f;
    e = std::clamp(e, 30.0f, 58.0f);
    // Between the still face and the walking figure there is no size that shows either well.
    if (e < 44.0f) e = std::min(e, 36.0f);
    return e;
}

FaceImage slot_face(uint64_t figure, const std::optional<std::string>& skin, float size) {
    uint64_t f = figure;
    if (figure == 0)
        if (const auto worn = inputs::slot_of_kind(skin, inputs::SKIN_KIND))
            f = 32 + std::min<uint64_t>(*worn, 67);
    const uint64_t q = f >= 32 && f <= 98 ? f - 32 : 67;
    if (f < 32) {
        // The atlas has a walking sheet for the skins only; a stock miner shows its face.
        return FaceImage{inputs::COLOUR_FACES + f, false};
    }
    if (size < 44.0f) return FaceImage{inputs::SKIN_FACES + q, false};
    return FaceImage{inputs::SKIN_MINERS + inputs::SKIN_SHEET * q, true};
}

std::vector<SlotCell> slot_cells(Lang lang, uint8_t humans, uint8_t bots) {
    std::vector<SlotCell> cells;
    for (uint32_t s = 0; s < 4; ++s) {
        if (s < humans)
            cells.push_back({SlotKind::Player, fill_numbers("P{}", {int64_t{s} + 1})});
        else if (s < uint32_t{humans} + bots)
            cells.push_back({SlotKind::Bot, "CPU"});
        else
            cells.push_back(
                {SlotKind::Open, std::string(texts::setup_text(lang, texts::SetupText::OpenSlot))});
    }
    return cells;
}

std::vector<FieldSquare> field_squares(uint32_t slots, uint32_t team_size) {
    const uint32_t t = team_size >= 4 ? 4 : team_size >= 2 ? 2 : 1;
    const uint32_t group = t == 1 ? 4 : t;
    const auto shift = static_cast<uint32_t>(std::countr_zero(t));
    std::vector<FieldSquare> squares;
    if (slots == 0) return squares;
    squares.push_back({colours::gold(), false});
    for (uint32_t k = 1; k < slots; ++k)
        squares.push_back({team_colour((k >> shift) % 8), (k + 1) % group == 0});
    return squares;
}

}  // namespace dunavrel_client::match_screen
