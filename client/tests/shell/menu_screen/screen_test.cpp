// The steps of a rebuild on their own: the player chip, the slide-in, the footer's key hints,
// the list page's layout, the page frame, the scroll rules, the titles and the tab bar's scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/menu_screen/steps.hpp"
#include "client/src/shell/menu_screen/system.hpp"
#include "client/src/shell/menu_screen/titles.hpp"
#include "client/tests/shell/menu_screen/menu_world.hpp"
#include "engine/src/ecs/system.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::menu_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using menu::MenuRowKind;
using menu::row_of;
using K = MenuRowKind;

// ---- The chip.

struct ChipCase {
    std::string name;
    // In a guest's row this is where the chip's name comes from. The signed-in rows all set it to
    // "x", and none of their expected names shows it, so a leak of the local name into an
    // account's chip would fail here.
    std::string player_name;
    // The loop turns this into an account token and nothing else. A row can therefore be signed in
    // with no account record, as in the loading and offline rows, and the chip must not offer such
    // a player the sign-in line.
    bool signed_in = false;
    std::optional<api::Account> account;
    // Goes into the net state's welcome_text. With no account loaded it supplies the chip's name
    // ("Duda" in the offline row); with neither, the name falls back to "Account".
    std::optional<std::string> held_name;
    bool offline = false;
    std::optional<int32_t> points;  // the best among the modes with games
    std::string chip_name;
    std::string line;
    // 255 stands for no league. Rows without one can leave the field out, and a single comparison
    // then covers both a missing league and a wrong tier.
    uint8_t league = 255;
    bool invite = false;
    int32_t trophies = 0;
};

// Each row is spread over the settings, the net state and the online state that ChipFacts points
// to, and screen_chip derives the whole chip from them. The best points are handed in directly, so
// the game counts of the account's modes play no part here; the next test goes through chip_facts,
// which works them out.
TEST(ScreenChip, NamesLinesAndLeagues) {
    using texts::Language;
    // The expected line is built with the same text function the game uses, so these rows pin the
    // tier and division and not the wording of a league's name.
    const auto league = [](uint8_t tier, uint8_t division) {
        return texts::league_name(Language::En, tier, division);
    };
    api::Account rita;
    rita.nick = "Rita";
    // Set between the two mode peaks below on purpose of the trophies check: the expected 910 is
    // the highest of 640, 320 and 910, so taking the all-time peak or the first mode alone would
    // give a wrong number.
    rita.all_time_peak = 640;
    for (const int32_t peak : {320, 910}) {
        api::ModeRating mode;
        mode.peak_points = peak;
        rita.modes.push_back(mode);
    }
    api::Account unnamed;
    // Names longer than 14 characters keep 13 and gain an ellipsis, so the result is again 14
    // long. The league rows fit tiers of 300 points with divisions of 100: 1750 is 5 * 300 + 250,
    // hence tier 5, division 3, while 350 is tier 1, division 1. Points below zero stay in the
    // lowest league, and from 1800 on the top tier has division 0, however high the points.
    const std::vector<ChipCase> cases = {
        {"empty guest name",
         "",
         false,
         {},
         {},
         false,
         {},
         "Guest",
         "Sign in or sign up",
         255,
         true},
        {"blank guest name",
         " \t ",
         false,
         {},
         {},
         false,
         {},
         "Guest",
         "Sign in or sign up",
         255,
         true},
        {"a guest's name trimmed",
         "  Zé  ",
         false,
         {},
         {},
         false,
         {},
         "Zé",
         "Sign in or sign up",
         255,
         true},
        {"a 15-character name is cut",
         "Maximilianooooo",
         false,
         {},
         {},
         false,
         {},
         "Maximilianooo…",
         "Sign in or sign up",
         255,
         true},
        {"14 characters stay",
         "Maximilianoooo",
         false,
         {},
         {},
         false,
         {},
         "Maximilianoooo",
         "Sign in or sign up",
         255,
         true},
        {"loading, no name held", "x", true, {}, {}, false, {}, "Account", "Loading…"},
        {"offline account",
         "x",
         true,
         {},
         std::string("Duda"),
         true,
         {},
         "Duda",
         "Account (offline)"},
        {"no games yet", "x", true, rita, {}, false, {}, "Rita", "no games yet", 255, false, 910},
        {"an account without a nick", "x", true, unnamed, {}, false, {}, "Account", "no games yet"},
        {"points -40", "x", true, rita, {}, false, {-40}, "Rita", league(0, 1), 0, false, 910},
        {"points 350", "x", true, rita, {}, false, 350, "Rita", league(1, 1), 1, false, 910},
        {"points 1750", "x", true, rita, {}, false, {1750}, "Rita", league(5, 3), 5, false, 910},
        {"points 1800", "x", true, rita, {}, false, {1800}, "Rita", league(6, 0), 6, false, 910},
        {"points 5000", "x", true, rita, {}, false, {5000}, "Rita", league(6, 0), 6, false, 910},
    };
    for (const ChipCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings::Settings s;
        s.lang = Language::En;
        s.player_name = c.player_name;
        if (c.signed_in) s.account_token = std::string("t0ken");
        menu::Net net;
        net.welcome_text = c.held_name;
        online_ui::OnlineUi online;
        online.account = c.account;
        // The facts hold addresses, not copies, so the settings, net and online objects of this
        // pass must stay alive until screen_chip has returned.
        ChipFacts f;
        f.lang = Language::En;
        f.settings = &s;
        f.net = &net;
        f.online = &online;
        f.account_offline = c.offline;
        f.best_points = c.points;
        const Chip chip = screen_chip(f);
        EXPECT_EQ(chip.name, c.chip_name);
        EXPECT_EQ(chip.line, c.line);
        EXPECT_EQ(chip.league ? static_cast<uint8_t>(*chip.league) : uint8_t{255}, c.league);
        EXPECT_EQ(chip.invite, c.invite);
        EXPECT_EQ(chip.trophies, c.trophies);
        // A guest has no balances at all, which is different from a balance of zero: the optionals
        // must be empty.
        if (!c.signed_in) {
            EXPECT_FALSE(chip.coins);
            EXPECT_FALSE(chip.diamonds);
        }
    }
}

// What the online menu holds reaches the chip: the best rating among the modes with games (a
// mode without games does not count, however high its points), the clan's emblem, and the
// profile's balances over the account's once the shop has answered.
TEST(ScreenChip, ReadsTheOnlineMenusRecords) {
    settings::Settings s;
    s.lang = texts::Language::En;
    s.account_token = std::string("t0ken");
    const menu::Net net;
    online_ui::OnlineUi online;
    // This reference points into the optional inside online. The later edits through it reach the
    // next chip because the account is changed in place and never emplaced again.
    api::Account& account = online.account.emplace();
    account.nick = "Rita";
    account.coins = 120;
    // Diamonds are signed and may be below zero; the chip must pass -40 on as it is and not floor
    // it.
    account.diamonds = -40;
    account.clan = api::ClanEmblem{3, 5};
    const auto rating = [](int32_t points, uint32_t games) {
        api::ModeRating mode;
        mode.points = points;
        mode.games = games;
        return mode;
    };
    // The 1750 has no games behind it and is skipped, so 650 wins over 420. That is 2 * 300 + 50,
    // which gives tier 2, division 1.
    account.modes = {rating(1750, 0), rating(420, 8), rating(650, 3)};

    Chip chip = screen_chip(chip_facts(texts::Language::En, s, net, online, false));
    EXPECT_EQ(chip.line, texts::league_name(texts::Language::En, 2, 1));
    EXPECT_EQ(chip.league, ui_kit::League{2});
    EXPECT_EQ(chip.clan, (ui_kit::ClanEmblem{3, 5}));
    EXPECT_EQ(chip.coins, 120u);
    EXPECT_EQ(chip.diamonds, -40);

    // Once the shop view exists its balances replace the account's 120 and -40, although the
    // account still holds them.
    online.shop_view.emplace().coins = 900;
    online.shop_view->diamonds = 15;
    chip = screen_chip(chip_facts(texts::Language::En, s, net, online, false));
    EXPECT_EQ(chip.coins, 900u);
    EXPECT_EQ(chip.diamonds, 15);

    // With no games in any mode there is no best rating, so both the league and its line go, even
    // though the points are still stored in the modes.
    for (api::ModeRating& mode : account.modes) mode.games = 0;
    account.clan.reset();
    chip = screen_chip(chip_facts(texts::Language::En, s, net, online, false));
    EXPECT_EQ(chip.line, "no games yet");
    EXPECT_FALSE(chip.league);
    EXPECT_FALSE(chip.clan);
}

// The screen system hands the chip what the online menu holds: a signed-in player with rated
// games sees the league, not "no games yet".
TEST(ScreenChip, TheScreenSystemShowsTheAccountsLeague) {
    // Unlike the tests above, this one does not call screen_chip itself. It puts the state into a
    // world, shows the home screen (kind 0) and looks for the league's name in what the frame
    // produced, so it also covers the way the facts are gathered.
    testing::MenuWorld w;
    w.edit<settings::Settings>().lang = texts::Language::En;
    w.edit<settings::Settings>().account_token = std::string("t0ken");
    api::Account& account = w.edit<online_ui::OnlineUi>().account.emplace();
    account.nick = "Rita";
    api::ModeRating mode;
    mode.points = 650;
    mode.games = 3;
    account.modes.push_back(mode);
    w.show(0);
    w.frame();
    const std::string league = texts::league_name(texts::Language::En, 2, 1);
    EXPECT_NE(w.signature().find(league), std::string::npos) << w.signature();
    // The league's name alone would not prove enough: the line for a player without games must be
    // gone as well.
    EXPECT_EQ(w.signature().find("no games yet"), std::string::npos);
}

TEST(ScreenChip, FaceAndFrameFromTheWornItems) {
    settings::Settings s;
    s.looks.race = settings::Race::Anao;
    ChipFacts f;
    // The facts keep this pointer, so the later changes to s.looks take effect at the next
    // screen_chip call without setting up the facts again.
    f.settings = &s;
    const menu::Net net;
    const online_ui::OnlineUi online;
    f.net = &net;
    f.online = &online;
    const Chip bare = screen_chip(f);
    EXPECT_EQ(bare.face, assets::RACE_EXTRAS[2][0]);
    EXPECT_FALSE(bare.frame);

    // The catalogue's frames by their number among the frames; number 9 and on draw none.
    std::vector<std::pair<std::string, uint16_t>> frames;
    // The first skin found in the catalogue. Taking the ids from the table keeps the test valid
    // when items are added or reordered.
    std::optional<std::string> skin;
    for (std::size_t row = 0; row < dunavrel_protocol::COSMETIC_COUNT; ++row) {
        const auto& def = dunavrel_protocol::COSMETICS[row];
        if (def.kind == dunavrel_protocol::FRAME)
            frames.emplace_back(std::string(def.id), dunavrel_protocol::kind_slot(row));
        if (def.kind == dunavrel_protocol::SKIN && !skin) skin = std::string(def.id);
    }
    // Needed before the loop, which would pass without checking anything on an empty list, and
    // before frames.front() at the end of the test.
    ASSERT_FALSE(frames.empty());
    for (const auto& [id, number] : frames) {
        s.looks.frame = id;
        const Chip chip = screen_chip(f);
        // Picture ids follow the frame's number from a base of 9740, so frame 8 is 9748, the last
        // one drawn. A higher number must leave the frame empty and not run on into other ids.
        if (number <= 8)
            EXPECT_EQ(chip.frame, uint64_t{9740} + number) << id;
        else
            EXPECT_FALSE(chip.frame) << id << " is frame number " << number;
    }
    ASSERT_TRUE(skin);
    s.looks.skin = *skin;
    // A skin's portrait is the first portrait id plus the skin's number among the skins, not its
    // row in the whole catalogue. It takes precedence over the race's face.
    EXPECT_EQ(screen_chip(f).face,
              assets::SKIN_PORTRAITS[0] +
                  dunavrel_protocol::kind_slot(*dunavrel_protocol::cosmetic_index(*skin)));
    // An id the catalogue does not know falls back to the race's face, so a stale or foreign id in
    // the settings still gives the chip a picture.
    s.looks.skin = std::string("no_such_item");
    EXPECT_EQ(screen_chip(f).face, assets::RACE_EXTRAS[2][0]);
    // A frame worn as a skin shows the race.
    s.looks.skin = frames.front().first;
    EXPECT_EQ(screen_chip(f).face, assets::RACE_EXTRAS[2][0]);
}

// ---- The slide-in.

struct Writes {
    // The number of panels whose transform changed in the latest frame. It is overwritten every
    // frame and not summed, so a test reads it right after the update it is interested in.
    std::size_t transforms = 0;
};
// Runs in the Last schedule, after the Update systems have had their turn, and relies on the
// engine's change tracking: a system that writes an unchanged value through a mutable access may
// count here too, which is what the slide-in has to avoid once it is over.
void count_panel_writes(engine::SystemCtx& ctx) {
    std::size_t n = 0;
    ctx.world()
        .query<const menu::MenuPanel, const ui::UiTransform>()
        .changed<ui::UiTransform>()
        .each([&](const menu::MenuPanel&, const ui::UiTransform&) { ++n; });
    ctx.world().resource_mut<Writes>().bypass().transforms = n;
}
// The rebuild takes the whole world, which a running system does not hold, so it is queued as a
// command.
void run_screen(engine::SystemCtx& ctx) {
    ctx.commands().add([](engine::World& w) { rebuild_menu_screen(w); });
}

TEST(SlideIn, EasesInOverAFifthOfASecondThenWritesNothing) {
    struct Case {
        float t;
        float offset;
        float scale;
    };
    // The values follow a cubic ease-out over 0.18 s. At 0.09 s half the time is left, and 0.5
    // cubed is 0.125, so the offset is 8 * 0.125 = 1 and the scale 1 - 0.04 * 0.125 = 0.995. Times
    // past the end or below zero are clamped to the resting pose and the starting pose.
    for (const Case c :
         {Case{0.0f, 8.0f, 0.96f}, Case{0.09f, 1.0f, 0.995f}, Case{0.18f, 0.0f, 1.0f},
          Case{1.0f, 0.0f, 1.0f}, Case{-1.0f, 8.0f, 0.96f}}) {
        const SlideIn s = slide_in_at(c.t);
        EXPECT_NEAR(s.offset_y, c.offset, 1e-5f) << c.t;
        EXPECT_NEAR(s.scale, c.scale, 1e-6f) << c.t;
    }

    testing::MenuWorld w;
    w.app.insert_resource(Writes{});
    w.app.add_systems(engine::Update, engine::system<&run_screen>());
    w.app.add_systems(engine::Last, engine::system<&count_panel_writes>());
    w.show(15);
    engine::update_by(w.app, std::chrono::milliseconds(0));  // builds: the slide-in starts
    // Returns a copy of the panel's transform as it is now, so it has to be called again after
    // each update. With no panel it records a failure and returns a default transform, which keeps
    // front() off an empty vector.
    const auto panel = [&] {
        std::vector<ui::UiTransform> found;
        w.world().query<const menu::MenuPanel, const ui::UiTransform>().each(
            [&](const menu::MenuPanel&, const ui::UiTransform& t) { found.push_back(t); });
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? ui::UiTransform{} : found.front();
    };
    // A second frame of zero length: the slide-in's clock has not moved, so the panel must show
    // the full starting offset and scale.
    engine::update_by(w.app, std::chrono::milliseconds(0));
    EXPECT_NEAR(panel().translation.y, 8.0f, 1e-4f);
    EXPECT_NEAR(panel().scale.x, 0.96f, 1e-6f);
    engine::update_by(w.app, std::chrono::milliseconds(90));
    EXPECT_NEAR(panel().translation.y, 1.0f, 1e-3f);
    EXPECT_NEAR(panel().scale.y, 0.995f, 1e-4f);
    // While the panel moves, one frame writes exactly one panel transform.
    EXPECT_EQ(w.world().resource<Writes>().transforms, 1u);
    // This brings the total to 180 ms, the end of the slide-in. This frame may still write,
    // because it has to put the panel at rest; the loop below starts counting with the frame after
    // it.
    engine::update_by(w.app, std::chrono::milliseconds(90));
    EXPECT_NEAR(panel().translation.y, 0.0f, 1e-4f);
    EXPECT_NEAR(panel().scale.x, 1.0f, 1e-6f);
    // A write at rest would mark the transform as changed in every frame and make whatever reacts
    // to that change work for nothing.
    for (int i = 0; i < 3; ++i) {
        engine::update_by(w.app, std::chrono::milliseconds(16));
        EXPECT_EQ(w.world().resource<Writes>().transforms, 0u) << "frame " << i << " after the end";
    }
}

// ---- The footer.

TEST(KeyHints, GroupsPerScreenAndDevice) {
    using texts::BaseText;
    // Words and keys are compared apart, so a failure tells whether the wrong hint or the wrong
    // key was chosen.
    const auto words = [](const std::vector<KeyHint>& hints) {
        std::vector<BaseText> out;
        for (const KeyHint& h : hints) out.push_back(h.word);
        return out;
    };
    // Flattens the keys into one string: an arrow becomes its angle in degrees, any other key its
    // cap, each followed by a space. A full set of arrows reads "0 180 270 90", and a screen that
    // moves only up and down reads "0 180".
    const auto caps = [](const std::vector<KeyHint>& hints) {
        std::string out;
        for (const KeyHint& h : hints)
            for (const KeyLabel& k : h.keys)
                out += k.arrow_degrees ? std::to_string(static_cast<int>(*k.arrow_degrees)) + " "
                                       : k.cap + " ";
        return out;
    };
    using B = BaseText;
    struct Case {
        std::string name;
        uint64_t kind;
        uint8_t device;
        bool dialog;
        std::vector<BaseText> words;
        std::string keys;
    };
    // Device 1 gives the pad's caps (A, B, LB, RB); devices 0 and 2 both give the keyboard's. Home
    // has no back hint, and the ranked queue has nothing to select. An open dialog takes over the
    // footer: the shop loses its tab keys and the sideways arrows until it closes.
    const std::vector<Case> cases = {
        {"home", 0, 0, false, {B::HintSelect, B::HintConfirm}, "0 180 270 90 Enter "},
        {"new match",
         1,
         0,
         false,
         {B::HintSelect, B::HintChange, B::HintMode, B::HintConfirm, B::HintBack},
         "0 180 270 90 Q E Enter Esc "},
        {"new match on a pad",
         1,
         1,
         false,
         {B::HintSelect, B::HintChange, B::HintMode, B::HintConfirm, B::HintBack},
         "0 180 270 90 LB RB A B "},
        {"rules",
         2,
         0,
         false,
         {B::HintSelect, B::HintChange, B::HintConfirm, B::HintBack},
         "0 180 270 90 Enter Esc "},
        {"sign in", 5, 1, false, {B::HintSelect, B::HintConfirm, B::HintBack}, "0 180 A B "},
        {"ranked queue", 7, 0, false, {B::HintConfirm, B::HintBack}, "Enter Esc "},
        {"leaderboard",
         8,
         0,
         false,
         {B::HintSelect, B::HintSwitchBoard, B::HintConfirm, B::HintBack},
         "0 180 270 90 Q E Enter Esc "},
        {"friends",
         11,
         1,
         false,
         {B::HintSelect, B::HintSwitchTab, B::HintConfirm, B::HintBack},
         "0 180 270 90 LB RB A B "},
        {"shop",
         12,
         0,
         false,
         {B::HintSelect, B::HintSwitchTab, B::HintConfirm, B::HintBack},
         "0 180 270 90 Q E Enter Esc "},
        {"shop with a dialog",
         12,
         0,
         true,
         {B::HintSelect, B::HintConfirm, B::HintBack},
         "0 180 Enter Esc "},
        {"clan",
         13,
         2,
         false,
         {B::HintSelect, B::HintConfirm, B::HintBack},
         "0 180 270 90 Enter Esc "},
        {"options",
         15,
         0,
         false,
         {B::HintSelect, B::HintChange, B::HintSection, B::HintConfirm, B::HintBack},
         "0 180 270 90 Q E Enter Esc "},
        {"player controls",
         17,
         1,
         false,
         {B::HintSelect, B::HintChangeKey, B::HintBack},
         "0 180 270 90 A B "},
        {"sound test",
         18,
         0,
         false,
         {B::HintSelect, B::HintPlay, B::HintBack},
         "0 180 270 90 Enter Esc "},
    };
    for (const Case& c : cases) {
        const auto hints = key_hints(c.kind, c.device, c.dialog);
        EXPECT_EQ(words(hints), c.words) << c.name;
        EXPECT_EQ(caps(hints), c.keys) << c.name;
    }
}

TEST(FooterTexts, PromptAndSignatureLine) {
    using texts::Language;
    const menu::BindingCapture key{0, 2, 1, 0.0f, 1};
    const menu::BindingCapture button{1, 0, 0, 0.0f, 1};
    EXPECT_EQ(screen_prompt(Language::En, false, key),
              "Press a key…\n(click or wait 5 s to cancel)");
    // A capture wins over text entry in screen_prompt: the flag is set here too, yet the prompt
    // asks for the button.
    EXPECT_EQ(screen_prompt(Language::Pt, true, button),
              "Aperte um botão no controle…\n(clique ou espere 5 s para cancelar)");
    EXPECT_EQ(screen_prompt(Language::Es, true, std::nullopt),
              "Escribe el texto   Enter: confirmar   Esc: cancelar");
    // With neither a capture nor text entry there is no prompt at all, which differs from an empty
    // string and lets the footer show its usual keys.
    EXPECT_EQ(screen_prompt(Language::En, false, std::nullopt), std::nullopt);
    EXPECT_EQ(footer_text(Language::En, 17, false, std::nullopt),
              "Enter: change key/button   Esc: back");
    EXPECT_EQ(footer_text(Language::En, 3, false, std::nullopt),
              "Arrows: select/change   Enter: confirm   Esc: back");
    // The order is the reverse of screen_prompt's: in the footer, text entry comes before a
    // capture that is under way.
    EXPECT_EQ(footer_text(Language::En, 17, true, key),
              "Type the text   Enter: confirm   Esc: cancel");
    // Without text entry the footer repeats the capture's prompt word for word, in place of the
    // screen's own key line.
    EXPECT_EQ(footer_text(Language::En, 17, false, key), *screen_prompt(Language::En, false, key));
}

// ---- Layout and scrolling.

TEST(MenuListLayout, WidthsSizesAndTheWideFlag) {
    const std::vector<MenuRow> few(5, row_of(K::Play));
    const std::vector<MenuRow> many(8, row_of(K::Play));
    const std::vector<MenuRow> setup = {row_of(K::Mode), row_of(K::Map), row_of(K::Players)};
    struct Case {
        std::string name;
        uint64_t kind;
        // Points at one of the vectors above, so the rows share them and the vectors must outlive
        // the table.
        const std::vector<MenuRow>* rows;
        Viewport viewport;
        bool touch;
        float width, font, gap, padding;
        bool wide;
    };
    // A map row shrinks the font to 14 and eight rows shrink it to 12, so longer lists still fit.
    // Touch uses a font of 25 and a panel of 300, but leaves 28 free: a view of 270 gives 242. The
    // wide flag does not follow from the view's width alone: 346 is wide with a panel of 200,
    // while the touch view of 430 with a panel of 300 is not.
    const std::vector<Case> cases = {
        {"new match", 1, &setup, {480, 270}, false, 244, 14, 7.5f, 2, true},
        {"new match without a map row", 1, &few, {480, 270}, false, 244, 16, 8, 3, true},
        {"rules", 2, &few, {480, 270}, false, 230, 16, 8, 3, true},
        {"options", 15, &few, {480, 270}, false, 230, 16, 8, 3, true},
        {"eight rows", 3, &many, {480, 270}, false, 230, 12, 7, 2, true},
        {"a short list", 3, &few, {480, 270}, false, 200, 16, 8, 3, true},
        {"narrow", 3, &few, {340, 270}, false, 200, 16, 8, 3, false},
        {"just wide", 3, &few, {346, 270}, false, 200, 16, 8, 3, true},
        {"touch widens to 300", 3, &few, {430, 240}, true, 300, 25, 8, 3, false},
        {"touch keeps 28 px free", 1, &setup, {270, 380}, true, 242, 25, 8, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MenuListLayout l =
            menu_list_layout(menu::MenuScreen{c.kind, 0}, *c.rows, c.viewport, c.touch, false);
        EXPECT_EQ(l.panel_width, c.width);
        EXPECT_EQ(l.row_font, c.font);
        EXPECT_EQ(l.row_gap, c.gap);
        EXPECT_EQ(l.padding, c.padding);
        EXPECT_EQ(l.wide, c.wide);
    }
}

TEST(KeepInView, MarginsFitAndTheFloorAtZero) {
    struct Case {
        std::string name;
        float top, height, visible, offset, margin, want;
    };
    // The offset moves no further than needed. An entry above the view goes to its top less the
    // margin, 20 - 4 = 16; one below it to its bottom plus the margin less the view, 120 + 20 + 4
    // - 100 = 44. An entry too tall for both margins shows its top, 120 - 4 = 116. In the last row
    // 4 - 24 would be -20, so zero is the floor.
    const std::vector<Case> cases = {
        {"in view stays", 50, 20, 100, 10, 4, 10},
        {"above the view", 20, 10, 100, 40, 4, 16},
        {"below the view", 120, 20, 100, 0, 4, 44},
        {"just inside the bottom margin", 60, 20, 100, 0, 4, 0},
        {"taller than the view shows its top", 120, 150, 100, 0, 4, 116},
        {"exactly as tall as the view less margins", 120, 92, 100, 0, 4, 116},
        {"never negative", 4, 104, 300, 100, 24, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keep_in_view(c.top, c.height, c.visible, c.offset, c.margin), c.want) << c.name;
}

TEST(TrophyRoadScroll, MilestonesSidewaysAndDownwards) {
    std::vector<MenuRow> rows = {row_of(K::Crates)};
    // The crates row takes index 0, so milestone m sits at index m + 1 and the focus values 1 to
    // 11 below read as first to eleventh.
    for (uint64_t m = 0; m < 11; ++m) rows.push_back(row_of(K::Milestone, 0, m));
    struct Case {
        std::string name;
        bool touch;
        uint64_t focus;
        Viewport viewport;
        float offset, want;
    };
    // A focus that is no milestone, or lies past the rows, returns the offset it was given: moving
    // to the crates row must not make the road jump.
    const std::vector<Case> cases = {
        {"first milestone from 100", false, 1, {480, 270}, 100, 0},
        {"sixth milestone sideways", false, 6, {480, 270}, 0, 236},
        {"narrow: fifth milestone", false, 5, {360, 640}, 0, 0},
        {"narrow: last milestone", false, 11, {360, 640}, 0, 163},
        {"not a milestone", false, 0, {480, 270}, 33, 33},
        {"out of range", false, 40, {480, 270}, 33, 33},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trophy_road_scroll_offset(c.touch, rows, c.focus, c.viewport, c.offset), c.want)
            << c.name;
}

// The options page's rows of the desktop layout: headers at 0, 6, 10 and 14.
std::vector<MenuRow> desktop_option_rows() {
    // The position of a row is what the focus values of the next test refer to. Rows 1 to 5 belong
    // to the first header, 7 to 9 to the second, 11 to 13 to the third, and 15 is alone under the
    // last, so adding or moving a row here shifts those cases.
    return {row_of(K::Section, 0),  row_of(K::Language),    row_of(K::Controls),
            row_of(K::PhonePads),   row_of(K::UseAsPad),    row_of(K::OthersTaunts),
            row_of(K::Section, 1),  row_of(K::MusicVolume), row_of(K::SfxVolume),
            row_of(K::SoundTest),   row_of(K::Section, 2),  row_of(K::VisualEffects),
            row_of(K::ScreenShake), row_of(K::Flashes),     row_of(K::Section, 3),
            row_of(K::ServerField)};
}

TEST(OptionsPageScroll, RevealsTheFocusedRowOfItsColumn) {
    const std::vector<MenuRow> rows = desktop_option_rows();
    struct Case {
        std::string name;
        Viewport viewport;
        bool touch;
        uint64_t focus;
        float offset, want;
    };
    // Row 15 in the view 200 high gives 48 when coming from 0 and 139 when coming from 160: the
    // page stops as soon as the card is visible from the side it came from. Headers and a focus
    // past the rows leave the offset alone, apart from the floor at zero.
    const std::vector<Case> cases = {
        {"two columns, row 13 in view", {480, 400}, false, 13, 0, 0},
        {"the Online card fits at 400", {480, 400}, false, 15, 0, 0},
        {"the Online card below the view at 200", {480, 200}, false, 15, 0, 48},
        {"a first row shows its card's title", {480, 200}, false, 15, 160, 139},
        {"a header keeps the offset", {480, 200}, false, 10, 30, 30},
        {"a header floors a negative offset", {480, 200}, false, 0, -5, 0},
        {"past the rows keeps the offset", {480, 200}, false, 40, 12, 12},
        // One column: Game, Audio, Video (with the preview) and Online stacked, pitch 22.
        {"narrow: the server field", {390, 300}, false, 15, 0, 184},
        {"narrow: back to the top", {390, 300}, false, 1, 80, 0},
        // Touch: rows 29 apart, no preview, the view down to the panel's bottom.
        {"touch: the server field", {720, 300}, true, 15, 0, 0},
        {"touch: narrow, the server field", {390, 300}, true, 15, 0, 198},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            options_page_scroll(options_geometry(c.viewport, c.touch), rows, c.focus, c.offset),
            c.want);
    }
}

TEST(SoundTestScroll, RevealsAnEntryWithItsGridsTitle) {
    // Four to a line, cells 14 high, a panel 150 high: a view of 126.
    OptionsGeometry g;
    // The geometry is filled in by hand and not taken from options_geometry, so the expected
    // offsets do not depend on a view size. The panel runs from the title's 31 to 181.
    g.columns = 4;
    g.cell_height = 14;
    g.title_height = 31;
    g.panel_bottom = 181;
    struct Case {
        std::string name;
        uint32_t columns;
        uint64_t focus;
        float offset, want;
    };
    // At the start of a grid the offset goes up far enough to show the grid's title as well, so
    // the first track returns to 0. A focus past the last entry also goes to 0, unlike on the
    // options page, where it keeps the offset.
    const std::vector<Case> cases = {
        {"first line of the sounds, from the top", 4, 30, 0, 41},
        {"the first track from below", 4, 0, 50, 0},
        {"the sounds' title with entry 27 on one music line", 30, 27, 100, 32},
        {"a line in view stays", 4, 8, 10, 10},
        {"past the last entry to the top", 4, 160, 70, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the number of columns varies between the cases; it decides which line an entry
        // falls on and how tall the music grid above the sounds becomes.
        g.columns = c.columns;
        EXPECT_EQ(sound_test_scroll(g, c.focus, c.offset), c.want);
    }
}

TEST(OptionsGeometry, PanelRowsAndCellsByLayout) {
    const OptionsGeometry desk = options_geometry({480, 300}, false);
    // With a height of 300 the panel ends 32 above the view's foot. Touch leaves 15, having no key
    // hints to show, and has taller rows and cells.
    EXPECT_EQ(std::tuple(desk.panel_bottom, desk.row_height, desk.cell_height),
              std::tuple(268.0f, 19.0f, 14.0f));
    const OptionsGeometry touch = options_geometry({480, 300}, true);
    EXPECT_EQ(std::tuple(touch.panel_bottom, touch.row_height, touch.cell_height),
              std::tuple(285.0f, 26.0f, 22.0f));
}

TEST(PageFrame, TheColumnAndItsBandsByViewAndInput) {
    struct Case {
        std::string name;
        Viewport view;
        bool touch;
        float content_width, x0, avail;
        bool narrow;
    };
    // Below a width of 400 the column leaves 5 on each side, from there on 6: 399 gives 389 and
    // 400 gives 388. It is capped at 560 and centred, (1440 - 560) / 2 = 440. The last number is
    // the view's height less the bottom band, 32 on a desktop and 15 with touch, so 810 gives 778
    // or 795.
    const std::vector<Case> cases = {
        {"a phone", {390, 700}, true, 380, 5, 685, true},
        {"just below the wide layout", {399, 300}, false, 389, 5, 268, true},
        {"the first wide width", {400, 300}, false, 388, 6, 268, false},
        {"a desktop caps the column at 560", {1440, 810}, false, 560, 440, 778, false},
        {"a wide touch screen has no footer band", {1440, 810}, true, 560, 440, 795, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageFrame f = page_frame(c.view, c.touch);
        EXPECT_EQ(std::tuple(f.width, f.height, f.content_width, f.x0, f.title_height, f.avail),
                  std::tuple(static_cast<float>(c.view.width), static_cast<float>(c.view.height),
                             c.content_width, c.x0, 31.0f, c.avail));
        EXPECT_EQ(std::pair(f.touch, f.narrow), std::pair(c.touch, c.narrow));
        // The column must come out the same from the width alone, so code that has only a width
        // agrees with the full frame.
        EXPECT_EQ(content_column(f.width), (ContentColumn{c.x0, c.content_width, c.narrow}));
        // Every page is laid out in that one frame.
        EXPECT_EQ(static_cast<const PageFrame&>(online_geometry(c.view, c.touch)), f);
        // The cast compares just the frame part that the page geometries inherit; their own fields
        // do not take part.
        EXPECT_EQ(static_cast<const PageFrame&>(board_geometry(c.view, c.touch)), f);
        EXPECT_EQ(static_cast<const PageFrame&>(options_geometry(c.view, c.touch)), f);
    }
}

TEST(TabBarOffset, KeepsTheSelectedTabInView) {
    const std::vector<MenuRow> tabs(8, row_of(K::ShopOption, 0, 1));
    // Tabs start at 10 and are 50 wide and 4 apart, so tab 5 covers 280 to 330. It lies past the
    // view of 200 and is brought in with 6 to spare: 330 + 6 - 200 = 136.
    EXPECT_EQ(tab_bar_offset(tabs, 5, 0, 50, 4, 200, false), 136);
    // The first tab takes the bar all the way back to 0, not to its left edge less the 6.
    EXPECT_EQ(tab_bar_offset(tabs, 0, 136, 50, 4, 200, false), 0);
    EXPECT_EQ(tab_bar_offset(tabs, 5, 100, 50, 4, 200, false), 136);
    EXPECT_EQ(tab_bar_offset(tabs, 4, 180, 50, 4, 200, false), 180);  // 226..276 within view
    // From 300 back to a tab whose left edge is 100 (tab 1 of the small ones below).
    const std::vector<MenuRow> small = {row_of(K::ShopOption, 0, 9), row_of(K::ShopOption, 0, 1),
                                        row_of(K::ShopOption, 0, 12)};
    // Scrolling back uses the left edge, 100 - 6 = 94. The edge at 100 is 10 + 24 + 66, so the
    // first small tab is 24 wide here; with large text it is 34.
    EXPECT_EQ(tab_bar_offset(small, 1, 300, 50, 66, 200, false), 94);
    // The small tabs are wider with large text; past the end the last tab counts.
    EXPECT_EQ(tab_bar_offset(small, 9, 0, 50, 66, 100, true),
              10 + 34 + 66 + 50 + 66 + 34 + 6 - 100);
    // No tabs means no offset, whatever the old one was; there is no last tab to fall back on.
    EXPECT_EQ(tab_bar_offset(std::vector<MenuRow>{}, 0, 50, 50, 4, 200, false), 0);
}

// ---- Titles.

TEST(ScreenTitles, EntryTitlesTabLabelsAndCrumbs) {
    using texts::Language;
    // The net states differ just in the room: none, a room where the player is a guest (host 0,
    // you 1), the same room as its host, and the same room marked as ranked.
    menu::Net none;
    dunavrel_protocol::RoomView guest_room;
    guest_room.members.resize(2);
    guest_room.host = 0;
    guest_room.you = 1;
    menu::Net guest;
    guest.rules.room = guest_room;
    menu::Net host;
    host.rules.room = guest_room;
    host.rules.room->you = 0;
    menu::Net ranked;
    ranked.rules.room = guest_room;
    ranked.rules.room->ranked = true;
    online_ui::OnlineUi online;
    online.profile.nick = "Olga";
    const online_ui::OnlineUi nothing;
    struct Case {
        std::string name;
        uint64_t kind, arg;
        Language lang;
        dunavrel_core::Mode mode;
        const menu::Net* net;
        const online_ui::OnlineUi* online;
        bool over_lobby;
        std::string title;
    };
    using dunavrel_core::Mode;
    // "Read only" needs the rules to be open over the lobby and the player not to be the host;
    // being in no room counts as not being the host. A lobby without a room is titled as a private
    // one. Player screens show arg + 1, and past the fourth player the colour stays the last one,
    // so arg 8 gives "Player 9 (Purple)". A profile has an empty title until its nick is loaded.
    const std::vector<Case> cases = {
        {"rules for paint", 2, 0, Language::Es, Mode::Paint, &none, &nothing, false,
         "Reglas - Pintura"},
        {"rules over the lobby, a guest", 2, 0, Language::Pt, Mode::Paint, &guest, &nothing, true,
         "Regras - Pintura (só leitura)"},
        {"rules over the lobby, in no room", 2, 0, Language::En, Mode::Classic, &none, &nothing,
         true, "Rules - Classic (read only)"},
        {"rules over the lobby, the host", 2, 0, Language::En, Mode::Classic, &host, &nothing, true,
         "Rules - Classic"},
        {"rules, a guest, not over the lobby", 2, 0, Language::En, Mode::Classic, &guest, &nothing,
         false, "Rules - Classic"},
        {"a ranked lobby", 4, 0, Language::Pt, Mode::Classic, &ranked, &nothing, false,
         "Ranqueada"},
        {"a private lobby", 4, 0, Language::Pt, Mode::Classic, &guest, &nothing, false,
         "Sala privada"},
        {"a lobby in no room", 4, 0, Language::En, Mode::Classic, &none, &nothing, false,
         "Private room"},
        {"profile", 9, 0, Language::En, Mode::Classic, &none, &online, false, "Olga"},
        {"profile not loaded", 9, 0, Language::En, Mode::Classic, &none, &nothing, false, ""},
        {"trophy road", 14, 0, Language::Pt, Mode::Classic, &none, &nothing, false,
         "Trilha de Troféus"},
        {"player 1", 17, 0, Language::En, Mode::Classic, &none, &nothing, false, "Player 1 (Red)"},
        {"player 4", 17, 3, Language::Es, Mode::Classic, &none, &nothing, false,
         "Jugador 4 (Morado)"},
        {"player 9", 17, 8, Language::En, Mode::Classic, &none, &nothing, false,
         "Player 9 (Purple)"},
        {"clan", 13, 0, Language::Pt, Mode::Classic, &none, &nothing, false, "Clã"},
        {"sound test", 18, 0, Language::En, Mode::Classic, &none, &nothing, false, "Sound test"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menu_tab_label(c.kind, c.arg, c.lang, c.mode, *c.net, *c.online, c.over_lobby),
                  c.title)
            << c.name;

    // Each mark pairs a screen's kind and argument with a further number, which has no effect on
    // the title. The titles keep the history's order, oldest first.
    const std::vector<menu::ScreenMark> history = {{{0, 0}, 3}, {{15, 0}, 1}, {{17, 2}, 0}};
    MenuViewContext view;
    view.net = &none;
    view.online = &nothing;
    EXPECT_EQ(history_titles(history, Language::En, Mode::Classic, view),
              (std::vector<std::string>{"Home", "Options", "Player 3 (Green)"}));
    EXPECT_TRUE(history_titles({}, Language::En, Mode::Classic, view).empty());
}

TEST(PlainListPage, TheClanScreenWithoutAClanIsTheMenusListPanel) {
    testing::MenuWorld w;
    w.edit<settings::Settings>().lang = texts::Language::En;
    w.show(menu::screen_number(menu::ScreenKind::ClanScreen));
    ASSERT_TRUE(w.frame());
    size_t panels = 0;
    w.world().query<const menu::MenuPanel>().each(
        [&](dunavrel_engine::Entity, const menu::MenuPanel&) { ++panels; });
    std::vector<uint64_t> shown;
    w.world().query<const menu::MenuListRow>().each(
        [&](dunavrel_engine::Entity, const menu::MenuListRow& r) { shown.push_back(r.index); });
    EXPECT_EQ(panels, 1u);
    ASSERT_FALSE(shown.empty()) << "the clan menu's rows, each a row of the list panel";
    // A query promises no order that matches the rows on screen, so the indices are sorted before
    // they are compared.
    std::ranges::sort(shown);
    // The sorted indices must be exactly 0, 1, 2 and so on. This catches a gap as well as a row
    // spawned twice: 0, 1, 1 fails at the third place.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], i);
}

}  // namespace
}  // namespace dunavrel_client::menu_screen
