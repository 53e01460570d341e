// The social screens' numbers: the play-with-friends layout by window, the join card's boxes,
// the friends screen's geometry and list windows, the row budgets and the scroll rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/screens/social_screen/social_screen.hpp"

namespace dunavrel_client::social_screen {
namespace {

using K = menu::MenuRowKind;
using settings::Language;

struct LayoutCase {
    float width, height;
    bool roomy, signed_in;
    Rect create, join, panel;
    std::optional<Rect> strip;
};

TEST(SocialLayout, WorkedWindows) {
    const LayoutCase cases[] = {
        {1440,
         810,
         false,
         true,
         {440, 299, 615, 509},
         {619, 299, 794, 509},
         {798, 299, 1000, 509},
         std::nullopt},
        {480,
         270,
         false,
         false,
         {6, 31, 152, 219},
         {156, 31, 302, 219},
         {306, 31, 474, 238},
         Rect{6, 223, 302, 238}},
        {390,
         700,
         false,
         true,
         {5, 31, 193, 161},
         {197, 31, 385, 161},
         {5, 165, 385, 405},
         std::nullopt},
        {390,
         700,
         true,
         false,
         {5, 31, 193, 181},
         {197, 31, 385, 181},
         {5, 211, 385, 451},
         Rect{5, 185, 385, 207}},
        {700,
         400,
         true,
         false,
         {70, 103, 245, 287},
         {249, 103, 424, 287},
         {428, 103, 630, 313},
         Rect{70, 291, 424, 313}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " roomy " << c.roomy);
        const SocialLayout l = social_layout(c.width, c.height, c.roomy, c.signed_in);
        EXPECT_EQ(l.create_card, c.create);
        EXPECT_EQ(l.join_card, c.join);
        EXPECT_EQ(l.friends_panel, c.panel);
        EXPECT_EQ(l.name_strip, c.strip);
    }
}

TEST(SocialLayout, NarrowBelowFourHundredAndCentredContent) {
    EXPECT_TRUE(social_layout(399, 700, false, true).narrow);
    EXPECT_FALSE(social_layout(400, 700, false, true).narrow);
    const SocialLayout wide = social_layout(1000, 600, false, true);
    EXPECT_EQ(wide.width, 560.0f);
    EXPECT_EQ(wide.left, 220.0f);
    // A window too small for the cards flips nothing into a negative size.
    const SocialLayout tiny = social_layout(420, 40, false, false);
    for (const Rect& r : {tiny.create_card, tiny.join_card, tiny.friends_panel, *tiny.name_strip}) {
        EXPECT_LE(r.left, r.right);
        EXPECT_LE(r.top, r.bottom);
    }
}

TEST(JoinCard, BoxesFollowTheTypedCode) {
    // Typing A and B: gold boxes 0 to 2, the caret in box 2, "Join room" disabled.
    const CodeBoxes typing = code_boxes(Language::En, std::string("AB"), std::nullopt, "ZZZZ");
    ASSERT_EQ(typing.boxes.size(), 4u);
    EXPECT_TRUE(typing.editing);
    EXPECT_EQ(typing.boxes[0].letter, "A");
    EXPECT_EQ(typing.boxes[1].letter, "B");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(typing.boxes[i].gold, i <= 2) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(typing.boxes[i].caret, i == 2) << i;
    EXPECT_EQ(typing.button_label, "Join room");
    EXPECT_EQ(typing.button_style, 2);
    // The fourth letter makes it the primary button; a fifth is past the boxes.
    EXPECT_EQ(code_boxes(Language::En, std::string("ABCD"), std::nullopt, "").button_style, 1);
    EXPECT_EQ(code_boxes(Language::En, std::string("ABCDE"), std::nullopt, "").button_style, 2);
    // Not typing: white frames, the stored code's first letters, "Type code".
    const CodeBoxes stored = code_boxes(Language::En, std::nullopt, std::nullopt, "QW");
    EXPECT_FALSE(stored.editing);
    EXPECT_EQ(stored.boxes[0].letter, "Q");
    EXPECT_EQ(stored.boxes[2].letter, "");
    for (const auto& b : stored.boxes) EXPECT_FALSE(b.gold || b.caret);
    EXPECT_EQ(stored.button_label, "Type code");
    EXPECT_EQ(stored.button_style, 0);
    EXPECT_EQ(code_boxes(Language::Pt, std::nullopt, std::nullopt, "").button_label,
              "Digitar código");
}

TEST(JoinCard, LongOrMissingCodes) {
    // A 30-character stored code: its first 25 characters and the ellipsis, four in the boxes.
    const std::string code(30, 'K');
    const CodeBoxes long_code = code_boxes(Language::En, std::nullopt, std::nullopt, code);
    EXPECT_EQ(long_code.text, std::string(25, 'K') + "…");
    EXPECT_EQ(long_code.boxes[3].letter, "K");
    // The view's buffer keeps its end; no code at all is empty boxes.
    EXPECT_EQ(code_boxes(Language::En, std::nullopt, std::string(30, 'A') + "XYZ", "").text,
              "…" + std::string(22, 'A') + "XYZ");
    const CodeBoxes none = code_boxes(Language::En, std::nullopt, std::nullopt, "");
    EXPECT_EQ(none.text, "");
    for (const auto& b : none.boxes) EXPECT_EQ(b.letter, "");
    // A letter of several bytes fills one box.
    EXPECT_EQ(code_boxes(Language::En, std::string("ÁB"), std::nullopt, "").boxes[0].letter, "Á");
}

TEST(FriendsGeometry, WideNarrowAndTooLow) {
    const PanelGeometry g = social_panel_geometry(1440, 810, false);
    EXPECT_EQ(g.width, 560.0f);
    EXPECT_EQ(g.left, 440.0f);
    EXPECT_EQ(g.add_box, (Rect{440, 31, 675, 75}));
    EXPECT_EQ(g.left_list, (Rect{440, 79, 675, 778}));
    EXPECT_EQ(g.right_list, (Rect{679, 31, 1000, 778}));
    EXPECT_EQ(g.right_inner, (Rect{684, 47, 995, 773}));
    EXPECT_EQ(g.row_height, 22.0f);
    EXPECT_FALSE(g.narrow);

    const PanelGeometry narrow = social_panel_geometry(399, 700, false);
    EXPECT_TRUE(narrow.narrow);
    EXPECT_EQ(narrow.width, 389.0f);
    EXPECT_EQ(narrow.right_inner, narrow.left_list);
    const PanelGeometry at_400 = social_panel_geometry(400, 700, true);
    EXPECT_FALSE(at_400.narrow);
    EXPECT_EQ(at_400.width, 388.0f);
    EXPECT_EQ(at_400.add_box.width(), 196.0f);  // the roomy least side width
    EXPECT_EQ(at_400.row_height, 30.0f);

    // A window so low that the list's bottom lies above its top: still normalised.
    const PanelGeometry low = social_panel_geometry(800, 90, false);
    EXPECT_EQ(low.left_list.top, 58.0f);
    EXPECT_EQ(low.left_list.bottom, 79.0f);
}

TEST(FriendsGeometry, ListWindowKeepsTheFocusNearTheMiddle) {
    // Nine entries, room for four, the focus on the seventh: rows 5 to 8.
    const RowWindow w = row_window(9, 4, 6);
    EXPECT_EQ(w, (RowWindow{4, 4}));
    EXPECT_EQ(block_counter(9, w), "5-8 / 9");
    EXPECT_EQ(row_window(9, 4, 0), (RowWindow{0, 4}));
    EXPECT_EQ(row_window(9, 4, 8), (RowWindow{5, 4}));
    EXPECT_EQ(block_counter(3, row_window(3, 4, 0)), "3");
    EXPECT_EQ(block_counter(0, row_window(0, 4, 0)), "");
    EXPECT_EQ(list_fit(110, 22), 3u);  // floor(91 / 24)
    EXPECT_EQ(list_fit(5, 22), 1u);    // never less than one
}

TEST(SocialRow, ButtonWidthsAndBudgets) {
    EXPECT_FLOAT_EQ(row_button_width("Decline", 6.5f, false), 35.025f);
    EXPECT_FLOAT_EQ(row_button_width("Join", 6.5f, false), 34.0f);
    EXPECT_FLOAT_EQ(row_button_width("Join", 7.0f, true), 44.0f);
    const float widths[] = {row_button_width("Accept", 6.5f, false),
                            row_button_width("Decline", 6.5f, false)};
    const float t = row_text_budget(300.0f, widths);
    EXPECT_NEAR(t, 194.975f, 1e-3f);
    EXPECT_EQ(name_budget(t, 7.0f), 16u);
    EXPECT_EQ(detail_budget(t, 5.5f), 64u);
    EXPECT_EQ(name_budget(10.0f, 7.0f), 4u);  // never below four
    const RowSizes large = row_sizes(false, true);
    EXPECT_FLOAT_EQ(large.name, 8.5f);
    EXPECT_FLOAT_EQ(large.detail, 7.0f);
    EXPECT_FLOAT_EQ(large.label, 8.0f);
}

// Rows of the friends screen: the field, `invites` invitation rows, then `friends` friend rows.
std::vector<MenuRow> friends_rows(uint32_t invites, uint64_t friends) {
    std::vector<MenuRow> rows = {friends_menu::add_friend_row()};
    for (uint32_t i = 0; i < invites; ++i)
        rows.push_back(friends_menu::social_row({ItemKind::Invite, 0, i + 1, 0}));
    rows.push_back(friends_menu::social_row({ItemKind::Header, 2, 0, 0}));
    for (uint64_t i = 0; i < friends; ++i)
        rows.push_back(friends_menu::social_row({ItemKind::Friend, 0, 0, 100 + i}));
    return rows;
}

TEST(FocusOffset, KeepsTheFocusedRowInView) {
    PanelGeometry wide;
    wide.row_height = 22;
    wide.right_inner = {0, 0, 100, 100};
    const std::vector<MenuRow> rows = friends_rows(0, 8);
    EXPECT_EQ(count_friend_rows(rows, 6), 4.0f);
    EXPECT_EQ(count_friend_rows(rows, 99), 8.0f);
    struct Case {
        std::size_t focus;
        float offset, expected;
    } cases[] = {
        {6, 0, 22},    // four friends above: y 96, bottom 118 > 96
        {2, 50, 0},    // the first friend above the view: back to the top, never below 0
        {3, 0, 0},     // in view: kept
        {0, 37, 37},   // the field of the wide layout: kept
        {99, 12, 12},  // past the rows: kept
        {1, 12, 12},   // a header: kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(social_focus_offset(wide, rows, c.focus, c.offset), c.expected) << c.focus;

    PanelGeometry narrow = wide;
    narrow.narrow = true;
    narrow.right_inner = {0, 0, 100, 300};
    // Without invitations or requests the first friend row stands at 59.
    EXPECT_EQ(social_focus_offset(narrow, rows, 2, 60), 55.0f);
    // The field scrolls the narrow column to its top.
    EXPECT_EQ(social_focus_offset(narrow, rows, 0, 60), 0.0f);
    // Two invitations above: base 2 x 24 - 2 + 41 = 87; the invitation rows sit from 16.
    const std::vector<MenuRow> with_invites = friends_rows(2, 3);
    EXPECT_EQ(social_focus_offset(narrow, with_invites, 4, 90), 83.0f);
    EXPECT_EQ(social_focus_offset(narrow, with_invites, 2, 50), 36.0f);
    EXPECT_EQ(social_focus_offset(wide, with_invites, 2, 50), 50.0f);  // the wide block stays
}

TEST(OwnAvatar, OnlyAWornCharacterSkin) {
    EXPECT_EQ(own_avatar_code(std::nullopt), 0);
    EXPECT_EQ(own_avatar_code(std::string("no_such_item")), 0);
    EXPECT_EQ(own_avatar_code(std::string("emote_oi")), 0);  // not a character
    EXPECT_EQ(own_avatar_code(std::string("explorador_trilha")), 99);
}

TEST(WideButton, FramesByStyle) {
    EXPECT_EQ(wide_button_frame(1, true), 2466u);
    EXPECT_EQ(wide_button_frame(1, false), 2465u);
    EXPECT_EQ(wide_button_frame(0, true), 139u);
    EXPECT_EQ(wide_button_frame(2, true), 2467u);
    EXPECT_EQ(wide_button_frame(2, false), 2467u);
}

}  // namespace
}  // namespace dunavrel_client::social_screen

namespace dunavrel_client::social_screen {
namespace {

TEST(SocialPanelRows, TwoInvitationsThenOpenRoomsUpToSixRows) {
    online_ui::OnlineUi online;
    online.social.invites = {{7, "A", "AAAA", dunavrel_core::Mode::Classic, 0.0f},
                             {5, "B", "BBBB", dunavrel_core::Mode::Classic, 0.0f},
                             {3, "C", "CCCC", dunavrel_core::Mode::Classic, 0.0f}};
    // Without a friend list only the invitations.
    EXPECT_EQ(social_panel_rows(online),
              (std::vector<MenuRow>{friends_menu::social_row({ItemKind::Invite, 0, 7, 0}),
                                    friends_menu::social_row({ItemKind::Invite, 0, 5, 0})}));
    api::FriendsView view;
    const auto lobby = [](uint8_t members) {
        return api::Presence{api::Presence::Lobby{"ROOM", api::Mode::Classic, members, 4}};
    };
    api::Friend f;
    for (int64_t id = 1; id <= 5; ++id) {
        f.id = id;
        f.presence = id == 1   ? lobby(4)
                     : id == 2 ? api::Presence{api::Presence::Online{}}
                               : lobby(2);
        view.friends.push_back(f);
    }
    online.social.friends = view;
    // The full room and the friend outside a room are left out; four rows fill the screen.
    EXPECT_EQ(social_panel_rows(online),
              (std::vector<MenuRow>{friends_menu::social_row({ItemKind::Invite, 0, 7, 0}),
                                    friends_menu::social_row({ItemKind::Invite, 0, 5, 0}),
                                    friends_menu::social_row({ItemKind::Joinable, 0, 0, 3}),
                                    friends_menu::social_row({ItemKind::Joinable, 0, 0, 4})}));
}

}  // namespace
}  // namespace dunavrel_client::social_screen
