// The miners: the four races drawn in layers (back piece, body, outfit, face, hat) for every
// frame of a body sheet. Each layer is outlined on its own, as the game draws them apart.
#include "tools/atlas/miner_figure.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

using miner::Figure;

void over(Canvas& dst, const Canvas& src) {
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) {
            const Rgba p = src.get(x, y);
            if (p.a > 0) dst.set(x, y, p);
        }
}

}  // namespace

void draw_miner(Canvas& c, const MinerLook& look, uint32_t frame, uint32_t layers, int scale) {
    const int w = c.width() / scale, h = c.height() / scale;
    const Figure f = miner::pose(look.race, frame, w, h);
    Canvas m(w, h);
    // Each layer on its own canvas, outlined, then laid over the others in the game's order:
    // the back piece goes in front of the body when the miner faces away.
    const auto layer = [&](uint32_t which) {
        if (!(layers & which)) return;
        Canvas part(w, h);
        switch (which) {
            case LAYER_BACK:
                miner::draw_back(part, f);
                break;
            case LAYER_BODY:
                miner::draw_body(part, f);
                break;
            case LAYER_OUTFIT:
                miner::draw_outfit(part, f, look.outfit);
                break;
            case LAYER_FACE: {
                if (f.up()) return;
                Canvas marks(w, h);
                miner::draw_face(part, marks, f, look.mood % 7);
                part.outline();
                over(part, marks);
                over(m, part);
                return;
            }
            default:
                miner::draw_hat(part, f, look.hat_style, look.hat, look.hat_raised ? 4 : 0);
                break;
        }
        part.outline();
        over(m, part);
    };
    if (!f.up()) layer(LAYER_BACK);
    layer(LAYER_BODY);
    layer(LAYER_OUTFIT);
    if (f.up()) layer(LAYER_BACK);
    layer(LAYER_FACE);
    layer(LAYER_HAT);
    // Going down: the miner sinks and flattens over the last eight frames.
    const int squash = frame >= 60 ? static_cast<int>(frame - 60) : 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const int sy =
                squash == 0 ? y / scale : h - 1 - (h - 1 - y / scale) * (10 + squash * 3) / 10;
            if (sy < 0) continue;
            Rgba p = m.get(x / scale, sy);
            if (squash > 0 && p.a > 0) p.a = static_cast<uint8_t>(p.a * (12 - squash) / 12);
            if (p.a > 0) c.set(x, y, p);
        }
}

int miner_head_top(uint32_t race, int h) {
    const RaceShape& r = RACE_SHAPES[race % 4];
    const int shoulder = h - 2 - r.leg_h - r.body_h;
    return shoulder - r.head_ry + 3 - r.head_ry;
}

}  // namespace dunavrel_tools::atlas
