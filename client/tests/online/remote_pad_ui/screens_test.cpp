// The phone-pad screens: the pairing modal's focus list, layout, texts by status, QR cache,
// entries and keyboard moves; and the screen of this device as a pad in each of its states.
#include "client/src/online/remote_pad_ui/remote_pad_ui.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/src/base/qr/qr.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::remote_pad_ui {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
namespace render = dunavrel_engine::render;
using input::NavAction;
using remote_pad::RemotePads;

// The tests fill a RemotePads or LocalController record, run frames and then read what the two
// screens built: texts, borders, pictures, node sizes and root markers. Most go through Rig, which
// runs both screen systems in one world, so opening one screen also shows whether the other stays
// away. After the first build a test that edits a record raises its `changed` flag before the next
// update, while language and touch layout switches must be noticed without it. Focus lists, card
// sizes, keyboard moves and the status line are also checked by direct calls, with no frame run.
constexpr const char* LINK = "http://192.168.1.20:8080/c/KQ7M";

// Both screens live in one small window of 640 by 360 unless a test asks for another size. The
// language is fixed to English before the first frame, as the expected texts are literal strings.
struct Rig {
    test_support::UiApp u;
    explicit Rig(float width = 640.0f, float height = 360.0f) : u({width, height}) {
        u.world().insert_resource(RemotePads{});
        u.world().insert_resource(remote_pad::LocalController{});
        settings::Settings s;
        s.lang = texts::Language::En;
        u.world().insert_resource(s);
        // The picture store starts empty, so what `images` counts later was put there by the
        // screens.
        u.world().insert_resource(render::Assets<render::Image>{});
        u.app.add_systems(engine::Update, engine::system<&show_pad_modal>());
        u.app.add_systems(engine::Update, engine::system<&show_local_pad>());
    }
    engine::World& world() { return u.world(); }
    RemotePads& pads() { return world().resource_mut<RemotePads>().bypass(); }
    remote_pad::LocalController& controller() {
        return world().resource_mut<remote_pad::LocalController>().bypass();
    }
    void language(texts::Language lang) {
        world().resource_mut<settings::Settings>().bypass().lang = lang;
    }
    void update() {
        u.app.update();
        u.app.update();  // the queued tree is laid out
    }
    // Sets the status and the link and opens the modal, but leaves slots, focus and `accepting` as
    // they were. The code stays KQ7M whatever link is passed, so a second call with another link
    // changes the link alone.
    void host(std::string url = LINK) {
        pads().status = remote_pad::StatusHosted{"KQ7M", std::move(url)};
        pads().modal_open = true;
        pads().changed = true;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        world().query<const ui::Text>().each([&](const ui::Text& t) { out.push_back(t.text); });
        return out;
    }
    // Matches a whole text, not a part of it: "Error (refused)" is not found by asking for
    // "Error". Texts of both screens are searched.
    bool shows(std::string_view text) {
        const auto all = texts();
        return std::ranges::find(all, text) != all.end();
    }
    // Zero means the screen is gone and one that it stands once; two would mean that a rebuild
    // left the old tree behind.
    template <class Marker>
    size_t roots() {
        size_t n = 0;
        world().query<const Marker>().each([&](const Marker&) { ++n; });
        return n;
    }
    size_t images() { return world().resource<render::Assets<render::Image>>().size(); }
};

// 'c' marks a slot connected and 'r' reserved, never both; slots not named keep their defaults.
// The number is used as an index without a check, so it must lie within `slots`.
RemotePads with_slots(std::initializer_list<std::pair<int, char>> slots) {
    RemotePads pads;
    for (const auto& [k, state] : slots) {
        pads.slots[k].connected = state == 'c';
        pads.slots[k].reserved = state == 'r';
    }
    return pads;
}

// The wanted lists fix the order that keyboard focus walks: kicks by rising slot, this device, the
// optional disconnect, and close at the end. Slots 0 connected and 2 reserved give five entries;
// slot 2 reserved alone gives three, as a reservation does not bring in DisconnectAll.
TEST(PadModal, FocusListHoldsOccupiedKicksAndDisconnectAllOnlyWithAConnectedSlot) {
    using T = PadModalTag;
    struct Case {
        RemotePads pads;
        std::vector<PadModalItem> want;
    };
    const std::vector<Case> cases = {
        {with_slots({}), {{T::UseThisDevice, 0}, {T::Close, 0}}},
        {with_slots({{2, 'r'}}), {{T::Kick, 2}, {T::UseThisDevice, 0}, {T::Close, 0}}},
        {with_slots({{0, 'c'}, {2, 'r'}}),
         {{T::Kick, 0}, {T::Kick, 2}, {T::UseThisDevice, 0}, {T::DisconnectAll, 0}, {T::Close, 0}}},
        {with_slots({{3, 'c'}}),
         {{T::Kick, 3}, {T::UseThisDevice, 0}, {T::DisconnectAll, 0}, {T::Close, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(pad_modal_focus_list(c.pads), c.want);
    RemotePads far = with_slots({{1, 'c'}});
    // The list for one connected slot has four entries, so a focus of 99 is pulled back to index
    // 3, Close. A stored focus can outlive the entries it pointed to when pads leave.
    far.modal_focus = 99;
    EXPECT_EQ(focused_pad_modal_item(far).tag, T::Close);
}

// The cases fit a card of the window width less 20, held at 410: 300 gives 280, 429 gives 409, and
// 430 and 1000 both give 410. The pair 429 and 430 pins the exact step out of compact.
TEST(PadModal, CompactBelow430AndCardWidthCapped) {
    struct Case {
        uint32_t width;
        bool compact;
        float card;
    };
    for (const Case c : {Case{300, true, 280.0f}, Case{429, true, 409.0f}, Case{430, false, 410.0f},
                         Case{1000, false, 410.0f}}) {
        EXPECT_EQ(pad_modal_size(c.width).compact, c.compact) << c.width;
        EXPECT_FLOAT_EQ(pad_modal_size(c.width).card_width, c.card) << c.width;
    }
    // The built card takes that width.
    Rig rig(300.0f, 400.0f);
    rig.host();
    rig.update();
    engine::Entity root{};
    rig.world().query<const PadModalRoot>().each(
        [&](engine::Entity e, const PadModalRoot&) { root = e; });
    // The card is taken as the root's first child, so a node placed before it in the tree would be
    // measured instead.
    const engine::Entity card = rig.u.child(root, 0);
    EXPECT_FLOAT_EQ(rig.u.get<ui::ComputedNode>(card).size.width, 280.0f);
}

TEST(PadModal, ReservedSlotAloneGetsAKickButNoDisconnectAll) {
    Rig rig;
    rig.host();
    rig.pads().slots[2].reserved = true;
    rig.update();
    const auto all = rig.texts();
    // Counted rather than just looked up, so a second row for the same slot would fail. The status
    // is hosted here, so the one "Reconnecting…" comes from the reserved slot and not from the
    // status text.
    EXPECT_EQ(std::ranges::count(all, std::string("Kick")), 1);
    EXPECT_EQ(std::ranges::count(all, std::string("Reconnecting…")), 1);
    EXPECT_FALSE(rig.shows("Disconnect all"));
    // Slot 2 stays reserved, so the button's arrival is due to the connected slot alone. Slots
    // count from 0 and their names from 1, which makes slot 0 "J1".
    rig.pads().slots[0].connected = true;
    rig.pads().changed = true;
    rig.update();
    EXPECT_TRUE(rig.shows("Disconnect all"));
    EXPECT_TRUE(rig.shows("J1 (Menu)"));
}

// The entries are activated directly and the records read straight after, with no frame between.
// The slot argument of 0 has no bearing on DisconnectAll: slots 2 and 3 are freed as well.
TEST(PadModal, DisconnectAllKicksReservedSlotsTooAndCloseKeepsThePads) {
    Rig rig;
    rig.pads() = with_slots({{0, 'r'}, {2, 'r'}, {3, 'c'}});
    rig.pads().modal_open = true;
    activate_pad_modal_item(rig.world(), PadModalTag::DisconnectAll, 0);
    for (const auto& slot : rig.pads().slots) EXPECT_FALSE(slot.connected || slot.reserved);

    rig.pads() = with_slots({{1, 'c'}});
    rig.pads().modal_open = true;
    // Set by hand so that the check below proves Close clears it. Closing stops new pads from
    // being accepted, yet slot 1 keeps its connection.
    rig.pads().accepting = true;
    activate_pad_modal_item(rig.world(), PadModalTag::Close, 0);
    EXPECT_FALSE(rig.pads().modal_open);
    EXPECT_FALSE(rig.pads().accepting);
    EXPECT_TRUE(rig.pads().slots[1].connected);
}

// Without a link, while connecting or after an error, the code reads "----" and "Connecting…" is
// shown. Reconnecting keeps the earlier code and link on screen.
TEST(PadModal, TextsFollowTheStatus) {
    struct Case {
        remote_pad::PadStatus status;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {remote_pad::StatusConnecting{}, {"----", "Opening session…", "Connecting…"}, {LINK}},
        {remote_pad::StatusHosted{"KQ7M", LINK},
         {"KQ7M", LINK, "Scan QR or type the code"},
         {"----"}},
        {remote_pad::StatusReconnecting{"KQ7M", LINK}, {"KQ7M", LINK, "Reconnecting…"}, {}},
        {remote_pad::StatusError{"refused"}, {"----", "Error (refused)", "Connecting…"}, {LINK}},
    };
    for (const Case& c : cases) {
        // A new world for each status, so no text of the case before can satisfy or spoil a check.
        Rig rig;
        rig.pads().status = c.status;
        rig.pads().modal_open = true;
        rig.update();
        for (const auto& t : c.shown) EXPECT_TRUE(rig.shows(t)) << t;
        for (const auto& t : c.absent) EXPECT_FALSE(rig.shows(t)) << t;
    }
}

TEST(PadModal, LanguageSwitchRebuildsAtOnceAndClosingRemovesTheTree) {
    Rig rig;
    rig.host();
    rig.update();
    EXPECT_TRUE(rig.shows("PHONE CONTROLLERS"));
    // Nothing touches `changed` here; the new language by itself has to bring the rebuild. The
    // root count below then shows that the English tree was replaced and not merely covered.
    rig.language(texts::Language::Pt);
    rig.update();
    EXPECT_TRUE(rig.shows("CONTROLES DE CELULAR"));
    EXPECT_FALSE(rig.shows("PHONE CONTROLLERS"));
    EXPECT_EQ(rig.roots<PadModalRoot>(), 1U);
    rig.pads().modal_open = false;
    rig.pads().changed = true;
    rig.update();
    EXPECT_EQ(rig.roots<PadModalRoot>(), 0U);
}

// A switch of the touch layout while a screen is up rebuilds it at the other sizes, as a
// language switch does.
TEST(PadScreens, ATouchLayoutSwitchRebuildsEachScreen) {
    // Each case opens one screen and names a text on it whose font size is compared between
    // layouts. The lambdas capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* name;
        void (*open)(Rig&);
        const char* text;
    } cases[] = {
        {"the pairing modal", [](Rig& r) { r.host(); }, "PHONE CONTROLLERS"},
        {"this device as a pad",
         [](Rig& r) {
             r.controller().status = remote_pad::ControllerConnecting{"KQ7M"};
             r.controller().changed = true;
         },
         "Connecting to KQ7M…"},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.world().insert_resource(ui_kit::TouchLayout{false});
        c.open(rig);
        rig.update();
        // Gives 0 when the text is absent, so the assertion that the desktop size is above 0 also
        // proves that the screen was built.
        const auto size_of = [&] {
            float size = 0.0f;
            rig.world().query<const ui::Text>().each([&](const ui::Text& t) {
                if (t.text == c.text) size = t.size;
            });
            return size;
        };
        const float desktop = size_of();
        ASSERT_GT(desktop, 0.0f) << c.name;
        rig.world().resource_mut<ui_kit::TouchLayout>()->on = true;
        rig.update();
        EXPECT_GT(size_of(), desktop) << c.name;
        // The sum covers both kinds of root: the open screen stands once after its rebuild and the
        // other one has not appeared.
        EXPECT_EQ(rig.roots<PadModalRoot>() + rig.roots<LocalPadRoot>(), 1U) << c.name;
    }
}

// The cache pairs a link with the handle of its picture. One image in the store is not enough to
// prove reuse, since a dropped and re-encoded picture would also count as one; the handle has to
// stay the same too.
TEST(PadModal, SameLinkReusesThePictureAndANewOneEncodesOnce) {
    Rig rig;
    rig.host();
    rig.update();
    ASSERT_TRUE(rig.pads().qr_cache);
    const auto first = rig.pads().qr_cache->second;
    EXPECT_EQ(rig.images(), 1U);
    rig.pads().changed = true;  // reopened with the same session
    rig.update();
    EXPECT_EQ(rig.images(), 1U);
    EXPECT_EQ(rig.pads().qr_cache->second, first);
    rig.host("http://192.168.1.20:8080/c/ZX4P");
    rig.update();
    EXPECT_EQ(rig.images(), 1U) << "the old link's picture is dropped";
    EXPECT_FALSE(rig.world().resource<render::Assets<render::Image>>().contains(first));
    EXPECT_EQ(rig.pads().qr_cache->first, "http://192.168.1.20:8080/c/ZX4P");
    // A cache renewed without the tree would leave the modal pointing at the dropped picture, so
    // some image node must hold the new handle.
    bool drawn = false;
    rig.world().query<const ui::ImageNode>().each(
        [&](const ui::ImageNode& i) { drawn = drawn || i.image == rig.pads().qr_cache->second; });
    EXPECT_TRUE(drawn);
}

TEST(PadModal, LinkTooLongShowsTheCodeHintAndKeepsTheCache) {
    Rig rig;
    rig.host();
    rig.update();
    // A copy, so the comparison below is with the cache as it stood before the long link.
    const auto cached = rig.pads().qr_cache;
    // 32 characters and 120 more make a link of 152, against 31 for the usual one. The failed
    // encoding must leave the earlier link's picture in the store and in the cache.
    rig.host("http://192.168.1.20:8080/c/KQ7M?" + std::string(120, 'x'));
    rig.update();
    EXPECT_TRUE(rig.shows("Link too long: type the code"));
    EXPECT_FALSE(rig.shows("Connecting…"));
    EXPECT_EQ(rig.pads().qr_cache, cached);
    EXPECT_EQ(rig.images(), 1U);
}

// Four entries give indices 0 to 3. Down and Right step forward, Up and Left step back, and both
// ends wrap: 3 goes to 0 and 0 to 3. A focus of 9 is first pulled back to 3, so Down from there
// lands on 0, while Confirm stays on 3.
TEST(PadModalNav, FocusWrapsBothWaysAndBackClosesIgnoringLaterActions) {
    engine::World world;
    world.insert_resource(with_slots({{0, 'c'}}));  // kick 0, device, disconnect all, close
    auto& pads = world.resource_mut<RemotePads>().bypass();
    pads.modal_open = true;
    struct Case {
        uint64_t from;
        std::vector<NavAction> actions;
        uint64_t to;
    };
    for (const Case& c :
         {Case{3, {NavAction::Down}, 0}, Case{0, {NavAction::Up}, 3},
          Case{1, {NavAction::Right, NavAction::Right}, 3}, Case{0, {NavAction::Left}, 3},
          Case{9, {NavAction::Down}, 0}, Case{9, {NavAction::Confirm}, 3}}) {
        pads.modal_focus = c.from;
        pads.changed = false;
        // Activating an entry is queued on these commands and takes effect at the flush, whereas
        // focus moves are written to `pads` at once.
        auto commands = world.commands();
        apply_pad_modal_nav(commands, pads, c.actions);
        EXPECT_EQ(pads.modal_focus, c.to) << c.from;
        EXPECT_EQ(pads.changed, c.actions[0] != NavAction::Confirm) << c.from;
        // The Confirm case must stay last in the table: its close is left in the queue for the
        // check after the loop.
        if (c.actions[0] != NavAction::Confirm) world.flush();
    }
    // Confirm on the last entry (a focus pulled back from 9) queued the close.
    world.flush();
    EXPECT_FALSE(pads.modal_open);

    pads.modal_open = true;
    pads.modal_focus = 0;
    auto commands = world.commands();
    // Down in the same batch would move the focus from 0 to 1; it stays at 0 because Back ends the
    // handling. Back leaves the connected pad in place, as Close does.
    apply_pad_modal_nav(commands, pads, std::vector{NavAction::Back, NavAction::Down});
    world.flush();
    EXPECT_FALSE(pads.modal_open);
    EXPECT_EQ(pads.modal_focus, 0U);
    EXPECT_TRUE(pads.slots[0].connected);
}

// A language switch, the other screen opening and a raised flag can each prompt a rebuild, and
// none may bring up the pad while it is off. The later steps prove that the same world does show
// it once the status changes, and removes it on the return to off.
TEST(LocalPad, OffNeverShows) {
    Rig rig;
    rig.update();
    rig.language(texts::Language::Pt);
    rig.host();
    rig.controller().changed = true;
    rig.update();
    EXPECT_EQ(rig.roots<LocalPadRoot>(), 0U);
    rig.controller().status = remote_pad::ControllerConnecting{"KQ7M"};
    rig.controller().changed = true;
    rig.update();
    EXPECT_EQ(rig.roots<LocalPadRoot>(), 1U);
    EXPECT_TRUE(rig.shows("Conectando em KQ7M…"));
    rig.controller().status = remote_pad::ControllerOff{};
    rig.controller().changed = true;
    rig.update();
    EXPECT_EQ(rig.roots<LocalPadRoot>(), 0U);
}

// The lit box is the one for the next character, so its index equals the length typed: none lights
// box 0, "KQ" lights box 2, and a full code of four lights none.
TEST(LocalPad, CodeBoxesLightTheNextOneAndTheErrorShowsOnlyWhileTyping) {
    struct Case {
        std::string code;
        int gold_box;  // -1 none
    };
    const LinearColor gold = LinearColor::srgb(1.0f, 212 / 255.0f, 76 / 255.0f);
    for (const Case& c : {Case{"", 0}, Case{"KQ", 2}, Case{"KQ7M", -1}}) {
        Rig rig;
        rig.controller().status = remote_pad::ControllerEnterCode{c.code, "not_found"};
        rig.controller().changed = true;
        rig.update();
        // Borders are gathered from the whole world and their order is taken as the order of the
        // boxes. The screen may therefore have no other bordered node; the count of four guards
        // this and the indexing below.
        std::vector<bool> lit;
        rig.world().query<const ui::BorderColor>().each(
            [&](const ui::BorderColor& b) { lit.push_back(b.top == gold); });
        ASSERT_EQ(lit.size(), 4U) << c.code;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(lit[i], i == c.gold_box) << c.code << i;
        EXPECT_TRUE(rig.shows("Error: not_found"));
    }
    Rig rig;
    rig.controller().status = remote_pad::ControllerConnecting{"KQ7M"};
    rig.controller().changed = true;
    rig.update();
    // Searches inside each text, so an error with whatever reason would be caught.
    for (const auto& t : rig.texts()) EXPECT_EQ(t.find("Error"), std::string::npos) << t;
}

TEST(LocalPad, JoinedBadgeTakesTheSlotColourAndNumber) {
    Rig rig;
    remote_pad::ControllerJoined joined;
    joined.code = "KQ7M";
    // The name shows the slot plus one, so slot 5 reads "J6". Its badge is expected in the colour
    // of index 3, not in one looked up by the shown number.
    joined.slot = 5;
    joined.online = true;
    joined.active = true;
    joined.ui = "match";
    joined.rtt = 42;
    rig.controller().status = joined;
    rig.controller().changed = true;
    rig.update();
    EXPECT_TRUE(rig.shows("J6 · KQ7M"));
    EXPECT_TRUE(rig.shows("Match active · 42 ms"));
    bool badge = false;
    rig.world().query<const ui::BorderColor>().each(
        [&](const ui::BorderColor& b) { badge = badge || b.top == pad_slot_colour(3); });
    EXPECT_TRUE(badge);
}

// The rows fix which state wins. A host that is offline hides everything else, even an active
// match; next an inactive match gives the waiting text whatever `ui` says; then `ui` decides, and
// an unknown value such as "other" reads as the menu. A missing round trip shows "--", while a
// measured 0 shows "0 ms".
TEST(LocalPad, StatusLineByHostState) {
    using texts::Language;
    struct Case {
        Language lang;
        bool online, active;
        std::string ui;
        std::optional<uint32_t> rtt;
        std::string want;
    };
    for (const Case& c : {
             Case{Language::En, false, true, "match", 0, "Host reconnecting… · 0 ms"},
             Case{Language::Pt, false, false, "pause", 7, "Host reconectando… · 7 ms"},
             Case{Language::En, true, false, "match", std::nullopt,
                  "Waiting for local match · -- ms"},
             Case{Language::Es, true, true, "pause", 12, "Pausado · 12 ms"},
             Case{Language::Es, true, true, "menu", 0, "Menú · 0 ms"},
             Case{Language::En, true, true, "other", 3, "Menu · 3 ms"},
         }) {
        remote_pad::ControllerJoined joined;
        joined.online = c.online;
        joined.active = c.active;
        joined.ui = c.ui;
        joined.rtt = c.rtt;
        EXPECT_EQ(pad_status_line(static_cast<uint8_t>(c.lang), joined), c.want);
    }
}

}  // namespace
}  // namespace dunavrel_client::remote_pad_ui
