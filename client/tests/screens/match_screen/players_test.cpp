// The players section's decisions: the figure size and picture, the slot cells and the
// battle-royale field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/screens/match_screen/match_screen.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::match_screen {
namespace {

TEST(SlotFace, TheSizeComesFromTheRemainingHeight) {
    struct Case {
        float remaining, size;
    };
    // At 40 and above the height itself, below it 11 more; then 30-58, and a size under 44
    // at most 36.
    const Case cases[] = {{40, 36}, {43, 36}, {44, 44}, {50, 50}, {58, 58}, {70, 58},
                          {39, 50}, {33, 44}, {25, 36}, {19, 30}, {10, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        EXPECT_FLOAT_EQ(face_size(c.remaining), c.size);
    }
}

TEST(SlotFace, StockFiguresShowTheirFaceAndAWornSkinWalks) {
    EXPECT_EQ(slot_face(0, std::nullopt, 36), (FaceImage{2324, false}));
    EXPECT_EQ(slot_face(2, std::nullopt, 50), (FaceImage{2326, false}));
    // A worn id that is not in the catalogue leaves the stock figure.
    EXPECT_EQ(slot_face(0, std::string("no-such-look"), 50), (FaceImage{2324, false}));
    std::optional<std::string> skin;
    uint64_t slot = 0;
    for (std::size_t row = 0; row < dunavrel_protocol::COSMETICS.size(); ++row)
        if (dunavrel_protocol::COSMETICS[row].kind == dunavrel_protocol::SKIN) {
            skin = std::string(dunavrel_protocol::COSMETICS[row].id);
            slot = dunavrel_protocol::kind_slot(row);
            break;
        }
    ASSERT_TRUE(skin);
    const uint64_t q = std::min<uint64_t>(slot, 67);
    EXPECT_EQ(slot_face(0, skin, 36), (FaceImage{9587 + q, false}));
    EXPECT_EQ(slot_face(0, skin, 44), (FaceImage{4963 + 68 * q, true}));
    // Only the first player wears the skin.
    EXPECT_EQ(slot_face(1, skin, 44), (FaceImage{2325, false}));
}

TEST(SlotCells, PlayersThenBotsThenOpenSlots) {
    const std::vector<SlotCell> cells = slot_cells(Lang::Pt, 2, 1);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], (SlotCell{SlotKind::Player, "P1"}));
    EXPECT_EQ(cells[1], (SlotCell{SlotKind::Player, "P2"}));
    EXPECT_EQ(cells[2], (SlotCell{SlotKind::Bot, "CPU"}));
    EXPECT_EQ(cells[3], (SlotCell{SlotKind::Open, "livre"}));
    EXPECT_EQ(slot_cells(Lang::En, 1, 0)[1].text, "open");
}

TEST(BattleRoyaleField, SquaresFallIntoTeams) {
    const LinearColor gold = LinearColor::srgb(1.0f, 0.831373f, 0.298039f);
    // Solo with 8 slots: gold, then seven colours; a gap after the fourth and the eighth.
    const auto solo = field_squares(8, 1);
    ASSERT_EQ(solo.size(), 8u);
    EXPECT_EQ(solo[0].colour, gold);
    for (uint32_t k = 1; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(solo[k].colour, team_colour(k));
        EXPECT_EQ(solo[k].gap_after, k == 3 || k == 7);
    }
    // 32 slots in teams of four: 8 groups, the first the gold square and three red ones.
    const auto squads = field_squares(32, 4);
    ASSERT_EQ(squads.size(), 32u);
    uint32_t gaps = 0;
    for (uint32_t k = 1; k < 32; ++k) {
        EXPECT_EQ(squads[k].colour, team_colour(k / 4));
        gaps += squads[k].gap_after ? 1 : 0;
    }
    EXPECT_EQ(gaps, 8u);
    EXPECT_EQ(squads[1].colour, slot_colour(0));
    EXPECT_EQ(squads[3].colour, slot_colour(0));
    EXPECT_TRUE(squads[3].gap_after);
    EXPECT_EQ(squads[4].colour, slot_colour(1));
    EXPECT_TRUE(field_squares(0, 1).empty());
}

}  // namespace
}  // namespace dunavrel_client::match_screen
