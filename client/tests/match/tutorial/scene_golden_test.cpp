// The demo scenes' full item lists pinned as text at the loop's last frame and at the moments
// their pages explain, and every sprite they draw checked against the atlas's kinds of picture.
// Run with DUNAVREL_UPDATE_GOLDENS=1 to write the files anew after a deliberate change.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "client/src/base/assets/assets.hpp"
#include "client/tests/match/tutorial/scene_cases.hpp"
#include "tools/atlas/catalogue.hpp"

namespace dunavrel_client::tutorial {
namespace {

using namespace scene_cases;
namespace atlas = dunavrel_tools::atlas;
using atlas::Kind;

// Without a precision, to_chars gives the shortest text that reads back as the same float,
// whatever the locale: 4.9f becomes "4.9". Any change of value therefore shows in the goldens. It
// writes no terminating null, hence the string is built from the two pointers.
std::string num(float v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// Plain white adds nothing, which keeps the common untinted item short. Other colours start with a
// space because the callers append the text directly to an item's line.
std::string colour_text(const Colour& c) {
    if (c == white()) return "";
    return std::string(c.space == Colour::Space::Srgb ? " srgb(" : " linear(") + num(c.r) + "," +
           num(c.g) + "," + num(c.b) + "," + num(c.a) + ")";
}

// The quotes keep a key cap apart from an arrow, which is written like "arrow 90".
std::string label_text(const ControlLabel& label) {
    if (const auto* key = std::get_if<std::string>(&label)) return "\"" + *key + "\"";
    return "arrow " + num(std::get<ArrowLabel>(label).angle);
}

// std::visit needs an overload for whatever the variant can hold, so an item kind that none of
// these accepts stops the build instead of missing from the goldens.
std::string item_text(const SceneItem& item) {
    struct Writer {
        std::string operator()(const SpriteItem& s) const {
            // Flip and scale are written only when they differ from the plain case: a white sprite
            // 3 at 16,32 drawn at half size reads "sprite 3 16,32 scale 0.5".
            return "sprite " + std::to_string(s.sprite) + " " + num(s.x) + "," + num(s.y) +
                   (s.flip_x ? " flip" : "") + (s.scale != 1.0f ? " scale " + num(s.scale) : "") +
                   colour_text(s.colour);
        }
        std::string operator()(const RectItem& r) const {
            return "rect " + num(r.x) + "," + num(r.y) + " " + num(r.w) + "x" + num(r.h) +
                   colour_text(r.colour);
        }
        std::string operator()(const BalloonItem& b) const {
            return "balloon " + label_text(b.label) + " " + num(b.x) + "," + num(b.y) +
                   (b.pressed ? " pressed" : "");
        }
        std::string operator()(const TextItem& t) const {
            return "text \"" + std::string(t.text) + "\" " + num(t.x) + "," + num(t.y) +
                   colour_text(t.colour);
        }
    };
    return std::visit(Writer{}, item);
}

std::string scene_text(const SceneCase& s) {
    const float loop = scene_loop_seconds(s.kind, s.variant);
    std::vector<float> instants = s.instants;
    // The last frame lies one sixtieth of a second before the end, about 10.983 for an 11 s loop.
    // The loop length itself would wrap to time 0 and pin the first frame instead.
    instants.push_back(loop - 1.0f / 60.0f);
    std::ostringstream out;
    // The loop length stands in the header, so a changed length shows even where the items stay
    // the same.
    out << "# " << s.name << ", a loop of " << num(loop) << " s\n";
    for (const float t : instants) {
        out << "\nt " << num(t) << "\n";
        for (const SceneItem& item : scene_at(s, t)) out << item_text(item) << "\n";
    }
    return out.str();
}

// The directory is a macro that must be defined as a string literal when this is compiled.
std::string golden_path(const std::string& name) {
    return std::string(DUNAVREL_TUTORIAL_GOLDEN_DIR) + "/" + name + ".txt";
}

// A missing file reads as an empty string, so the comparison fails with the scene's name. Binary
// mode here and in the writing keeps line ends the same on each platform.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SceneGolden, EveryScenesItemsAtItsMoments) {
    // Only the variable's presence counts, so setting it to 0 also rewrites the files.
    const bool update = std::getenv("DUNAVREL_UPDATE_GOLDENS") != nullptr;
    for (const SceneCase& s : all_scenes()) {
        const std::string text = scene_text(s);
        // Building the text twice shows that a scene depends on its inputs alone and keeps no
        // state between calls. This check runs in update mode too.
        EXPECT_EQ(text, scene_text(s)) << s.name;
        if (update) {
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the next scene.
            std::ofstream(golden_path(s.name), std::ios::binary) << text;
            continue;
        }
        EXPECT_EQ(text, read_file(golden_path(s.name))) << s.name;
    }
}

// What each sprite the scenes draw must show, by index.
struct KindSpan {
    // Both ends belong to the span; a single sprite has first equal to last.
    uint64_t first, last;
    Kind kind;
    // Used only in the failure message.
    const char* what;
};
// The gaps are deliberate in effect: a scene that draws an index outside the spans, such as 21,
// fails the test below until a row names it. The lookup does not stop at the first hit, so if
// spans overlapped, the later row would win.
const KindSpan SCENE_KINDS[] = {
    {0, 3, Kind::Floor, "floor tiles"},
    {18, 19, Kind::BlobShadow, "walker and dynamite shadows"},
    {20, 20, Kind::Scorch, "scorch mark"},
    {23, 23, Kind::Wall, "pillar"},
    {25, 27, Kind::Wall, "wall strip"},
    {28, 29, Kind::Crate, "crate and block"},
    {30, 33, Kind::CrackedCrate, "crate and rock breaking"},
    {35, 36, Kind::VeinCrate, "gold-bearing rock"},
    {37, 40, Kind::Deposit, "the cart filling"},
    {41, 50, Kind::Item, "pick-ups"},
    {51, 54, Kind::Dynamite, "lit and remote dynamite"},
    {60, 87, Kind::Flame, "flames"},
    {90, 90, Kind::Gold, "nugget"},
    {93, 93, Kind::Bag, "nugget carried"},
    {97, 98, Kind::RespawnMarker, "respawn mark"},
    {99, 101, Kind::Paint, "paint"},
    {102, 102, Kind::RollerIcon, "roller carried"},
    {103, 106, Kind::Gas, "gas"},
    {124, 124, Kind::Star, "sparkle"},
    {125, 125, Kind::Glint, "the sparkle's other shape"},
    {127, 130, Kind::Puff, "smoke"},
    {133, 135, Kind::Dust, "dust"},
    {142, 144, Kind::UiFrame, "item icons over heads"},
    {2417, 2417, Kind::WarningMark, "a falling rock's warning"},
    {2474, 2474, Kind::Crown, "winner's crown"},
    {2488, 2493, Kind::TouchControl, "touch controls"},
    {2527, 2550, Kind::Enemy, "rat"},
    {2652, 2654, Kind::CampaignFx, "defeat puff"},
    {2660, 2663, Kind::Item, "lives and key"},
    {2664, 2667, Kind::CampaignFx, "exit"},
    {2671, 2675, Kind::SwitchCell, "switch"},
    {2690, 2693, Kind::CampaignFx, "rock shadows and the rock"},
    {2702, 2703, Kind::HudIcon, "boss pips"},
    {2716, 2721, Kind::Boss, "the boss"},
    {2739, 2773, Kind::Enemy, "the caged and freed miner"},
    {2774, 2779, Kind::TargetCell, "demolition target"},
    {2786, 2795, Kind::CampaignFx, "lift"},
    {2796, 2799, Kind::GasFront, "gas front"},
    {assets::SKINS[0], assets::SKINS.last(), Kind::SkinMiner, "miners"},
    {10600, 10602, Kind::PaintOverlay, "paint shine"},
};

TEST(SceneAtlas, EverySpriteShowsWhatTheScenesDrawIt) {
    // A set, so a sprite drawn in many frames is checked once.
    std::set<uint64_t> used;
    for (SceneCase s : all_scenes()) {
        const float loop = scene_loop_seconds(s.kind, s.variant);
        // Times come from a whole-number counter, so no rounding error builds up over the loop. An
        // 11 s loop gives 660 frames, the last at 659/60; frame 660 would be time 0 again.
        for (int i = 0; static_cast<float>(i) / 60.0f < loop; ++i)
            for (const SpriteItem& sprite : sprites_of(scene_at(s, static_cast<float>(i) / 60.0f)))
                used.insert(sprite.sprite);
    }
    // With few or no sprites collected, the checks below would pass without testing much.
    ASSERT_GT(used.size(), 100u);
    for (const uint64_t index : used) {
        // Must come before the table lookup, which this index would otherwise overrun.
        ASSERT_LT(index, assets::SPRITE_COUNT);
        const KindSpan* span = nullptr;
        for (const KindSpan& k : SCENE_KINDS)
            if (index >= k.first && index <= k.last) span = &k;
        ASSERT_NE(span, nullptr) << "sprite " << index << " is not one the scenes name";
        const uint32_t page = assets::SPRITE_TABLE[index].page;
        // The atlas catalogue names the picture from the index and its page; its kind must agree
        // with the span's. A mismatch is reported and the remaining sprites are still checked.
        EXPECT_EQ(atlas::picture_of(static_cast<uint32_t>(index), page).kind, span->kind)
            << "sprite " << index << " (" << span->what << ")";
    }
}

}  // namespace
}  // namespace dunavrel_client::tutorial
