// The miners of the results podium and of every screen that shows a player by colour: the
// reference miner in each player colour's overalls, one sheet of body frames per colour (the
// standing loop from frame 0, the cheer from frame 54).
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

// The overalls of player colours 0 to 3: red, blue, green and violet.
constexpr std::array<Rgba, 4> SLOT_OUTFITS = {{{0xd6, 0x40, 0x40, 255},
                                               {0x3d, 0x78, 0xdb, 255},
                                               {0x45, 0xab, 0x4f, 255},
                                               {0xa8, 0x54, 0xc7, 255}}};

}  // namespace

bool paint_podium(Canvas& c, Picture pic, uint32_t) {
    if (pic.kind != Kind::SlotMiner) return false;
    const uint32_t colour = pic.variant / SKIN_FRAMES, frame = pic.variant % SKIN_FRAMES;
    MinerLook look;
    look.outfit = SLOT_OUTFITS[colour % SLOT_OUTFITS.size()];
    // The cheer shows the cheering face with the helmet popped up.
    if (frame >= 54 && frame < 60) {
        look.mood = 5;
        look.hat_raised = true;
    }
    draw_miner(c, look, frame, LAYER_ALL);
    return true;
}

}  // namespace dunavrel_tools::atlas
