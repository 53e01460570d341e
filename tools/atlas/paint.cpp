// Dispatching a picture to its painter family.
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {

void paint_picture(Canvas& c, Picture pic, uint32_t index) {
    // The || chain stops at the first painter that returns true, so the order is the priority:
    // where two families would accept the same index, the one named earlier draws it.
    if (paint_crates(c, index) || paint_story(c, index) || paint_scenery(c, pic, index) ||
        paint_map(c, pic, index) || paint_run_page(c, pic, index) || paint_bosses_2(c, index) ||
        paint_campaign_menu(c, index) || paint_campaign_fx(c, index) || paint_hud(c, pic, index) ||
        paint_home(c, pic, index) || paint_worn(c, index) || paint_emotes(c, pic, index) ||
        paint_effects(c, pic, index) || paint_cells(c, pic, index) || paint_world(c, pic, index) ||
        paint_people(c, pic, index) || paint_creatures(c, pic, index) || paint_ui(c, pic, index) ||
        paint_markers(c, pic, index) || paint_stage(c, pic, index) || paint_setup(c, pic, index) ||
        paint_touch(c, pic, index))
        return;
    // An index that no family claims is drawn as a prop, whatever kind `pic` held.
    paint_world(c, Picture{Kind::Prop, index}, index);
}

}  // namespace dunavrel_tools::atlas
