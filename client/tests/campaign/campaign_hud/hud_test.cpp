// Tests of the campaign HUD: its texts over staged match states, the boss blocks, the small boss
// card's fade, the layout around the arena, and the widget tree in the app (a classic match
// builds nothing, the final boss keeps its disguise, a rush's next boss rebuilds the HUD).
#include <gtest/gtest.h>

#include "client/src/campaign/campaign_hud/campaign_hud.hpp"
#include "client/tests/campaign/campaign/rig.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/game_map.hpp"
#include "core/tests/support/builders.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"
#include "generated/atlas/sprite_ids.hpp"

namespace dunavrel_client::campaign_hud {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

constexpr uint8_t PT = 0, EN = 1, ES = 2;

// A campaign level of one objective, held by a test catalogue for as long as the stage lives.
struct Stage {
    // The level goes into the catalogue before that is installed, and attach comes last, when the
    // game already has its mode, grid and level state.
    explicit Stage(core::Objective objective) {
        core::CampaignLevel level;
        level.objective = std::move(objective);
        campaign.levels.push_back(level);
        installed.emplace(campaign);
        game.mode = core::Mode::Campaign;
        game.width = 15;
        game.height = 13;
        game.cells.assign(15 * 13, core::Cell::floor());
        game.phase = core::MatchPhase::playing();
        game.mode_state = core::LevelState{};
        installed->attach(game);
    }
    core::LevelState& level() { return std::get<core::LevelState>(game.mode_state); }
    std::string text(uint8_t lang, bool touch = false,
                     std::optional<RushProgress> rush = std::nullopt) const {
        return objective_text(game, lang, touch, rush);
    }
    core::testing::TestCampaign campaign;
    // Optional because it can only be built once the level is in the catalogue. Declared after
    // campaign, it is destroyed before it.
    std::optional<core::testing::InstalledCampaign> installed;
    core::GameState game;
};

TEST(CampaignHudTexts, ObjectivesOverStagedStates) {
    Stage escape{core::ObjFuga{0, 20, 40}};
    // The wait of 20 seconds is 1200 ticks at 60 a second. At tick 61 there are 1139 left, or
    // 18.98 seconds, which rounds up to 19; from tick 1200 on the text is the call to run.
    escape.game.tick = 61;
    EXPECT_EQ(escape.text(EN), "gas in 19");
    EXPECT_EQ(escape.text(EN, true), "19");
    EXPECT_EQ(objective_icon(escape.game, false, std::nullopt).shown, false);
    for (const uint32_t tick : {1200u, 5000u}) {
        escape.game.tick = tick;
        EXPECT_EQ(escape.text(EN), "run!");
        EXPECT_EQ(escape.text(EN, true), "run!");
        EXPECT_EQ(escape.text(ES), "¡corre!");
        EXPECT_EQ(objective_icon(escape.game, true, std::nullopt),
                  (ObjectiveIconLook{assets::OBJECTIVE_ICONS_2[4], true}));
    }

    Stage rescue{core::ObjResgate{}};
    rescue.level().miners.resize(3);
    rescue.level().miners_delivered = 1;
    EXPECT_EQ(rescue.text(EN), "miners 1/3");
    // Miners in state 1 are counted after the plus sign, apart from the one delivered, and the
    // plus part is left out when there are none.
    rescue.level().miners[1].state = 1;
    rescue.level().miners[2].state = 1;
    EXPECT_EQ(rescue.text(EN), "miners 1/3 +2");

    Stage switches{core::ObjInterruptores{}};
    for (int32_t x = 1; x <= 5; ++x) switches.level().switches.push_back({x, 1});
    switches.level().switches.push_back({40, 40});  // outside the grid: never on
    switches.game.cells[core::cell_index(2, 1, 15)].bits = 0x010E;
    switches.game.cells[core::cell_index(4, 1, 15)].bits = 0x7F010E;  // the low 16 bits count
    // Switches 2 and 4 are on, the latter because 0x7F010E cut to its low 16 bits is 0x010E. The
    // one outside the grid still counts in the total of six.
    EXPECT_EQ(switches.text(EN), "switches 2/6");
    EXPECT_EQ(switches.text(ES), "interruptores 2/6");

    Stage hunt{core::ObjCacada{}};
    hunt.level().enemies.resize(12);
    EXPECT_EQ(hunt.text(PT), "inimigos 12");
    // On touch the word is dropped and the icon checked below stands in for it, which is why the
    // icon is hidden without touch.
    EXPECT_EQ(hunt.text(PT, true), "12");
    EXPECT_EQ(objective_icon(hunt.game, true, std::nullopt),
              (ObjectiveIconLook{assets::CAMPAIGN_MODE_ICON[0], true}));
    EXPECT_FALSE(objective_icon(hunt.game, false, std::nullopt).shown);

    Stage gold{core::ObjOuro{6}};
    gold.level().nuggets_banked = 2;
    // The part after the plus sums all four players: 1 + 0 + 2 + 0 = 3.
    gold.level().nuggets_carried = {1, 0, 2, 0};
    EXPECT_EQ(gold.text(EN), "nuggets 2/6 +3");

    Stage boss{core::ObjChefe{}};
    // A boss level outside a rush has neither text nor icon; its boss bar tells the progress.
    EXPECT_EQ(boss.text(EN), "");
    EXPECT_FALSE(objective_icon(boss.game, true, std::nullopt).shown);
}

TEST(CampaignHudTexts, RushProgressAndClock) {
    Stage boss{core::ObjChefe{}};
    boss.game.tick = 100;
    // While the match plays, its own ticks are added to the rush's: 215,900 + 100 = 216,000 ticks,
    // one hour at 60 a second. One tick less reads 59:59, so the clock rounds down, unlike the gas
    // countdown.
    EXPECT_EQ(boss.text(EN, false, RushProgress{11, 10, 216'000 - 100}), "Boss 11/11 · 1:00:00");
    EXPECT_EQ(boss.text(EN, false, RushProgress{11, 10, 215'999 - 100}), "Boss 11/11 · 59:59");
    // The number shown is the bosses beaten plus one, held at the total: 11 beaten of 11 must not
    // read 12/11.
    EXPECT_EQ(boss.text(EN, false, RushProgress{11, 11, 0}), "Boss 11/11 · 0:01");
    EXPECT_EQ(boss.text(PT, true, RushProgress{11, 3, 0}), "4/11 · 0:01");
    // Once the match is over, the level's ticks are in the rush's already.
    boss.game.phase.tag = core::MatchPhaseTag::MatchOver;
    // Adding the level's 100 ticks once more would give 216,099 and read 1:00:01.
    EXPECT_EQ(boss.text(EN, false, RushProgress{11, 10, 215'999}), "Boss 11/11 · 59:59");
    EXPECT_EQ(objective_icon(boss.game, true, RushProgress{11, 10, 0}),
              (ObjectiveIconLook{assets::OBJECTIVE_ICONS[2], true}));
}

TEST(CampaignHudTexts, BossBlocks) {
    for (std::size_t i = 0; i < BOSS_BLOCKS; ++i) {
        SCOPED_TRACE(i);
        // The arguments are the boss, its full health, its present health and the block's index:
        // six blocks are shown here and the first four are full.
        const BlockLook plain = boss_block(0, 6, 4, i);
        EXPECT_EQ(plain.shown, i < 6);
        EXPECT_EQ(plain.full, i < 4);
        EXPECT_EQ(plain.colour, LinearColor::white());
        EXPECT_EQ(plain.margin_left, 0.0f);
    }
    // The Kovarn Mother's bar falls into three stage groups.
    const std::array<int, 10> classes = {2, 2, 2, 1, 1, 1, 0, 0, 0, 0};
    const std::array<LinearColor, 3> tints = {LinearColor{0.9f, 1.6f, 7.0f, 1.0f},
                                              LinearColor{1.3f, 7.0f, 1.2f, 1.0f},
                                              LinearColor{1.4f, 0.9f, 0.7f, 1.0f}};
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const BlockLook look = boss_block(10, 10, 7, i);
        EXPECT_TRUE(look.shown);
        EXPECT_EQ(look.full, i < 7);
        // Emptied blocks lose their tint. With 7 of 10 health left, block 6 is the only one still
        // in the last group's colour.
        EXPECT_EQ(look.colour, i < 7 ? tints[classes[i]] : LinearColor::white());
        // The gap sits on the first block of the second and third groups, which sets the groups
        // apart even when their blocks are empty and white.
        EXPECT_EQ(look.margin_left, i == 3 || i == 6 ? 5.0f : 0.0f);
    }
    EXPECT_FALSE(boss_block(10, 10, 7, 10).shown);
    EXPECT_FALSE(boss_block(0, 30, 30, 20).shown) << "no block past the twentieth";
}

TEST(CampaignHudCard, IntroAndStageAnnouncements) {
    core::BossState boss;
    const auto intro = [&](uint16_t t) {
        boss.phase = {core::BossPhaseTag::Entrada, t};
        return hud_card_look(boss);
    };
    EXPECT_EQ(intro(150).alpha, 0.0f);
    EXPECT_EQ(intro(150).offset, -16.0f);
    // The card comes in between timer values 150 and 136. At 143 it is 7 of 14 ticks along, so
    // half opaque, with half of its 16-pixel offset left.
    EXPECT_FLOAT_EQ(intro(143).alpha, 0.5f);
    EXPECT_FLOAT_EQ(intro(143).offset, -8.0f);
    for (const uint16_t t : {136, 80, 24}) EXPECT_EQ(intro(t), (CardLook{1.0f, 0.0f, 0})) << t;
    // It fades out over the last 24 ticks, in place: 12 / 24 = 0.5.
    EXPECT_FLOAT_EQ(intro(12).alpha, 0.5f);
    EXPECT_EQ(intro(0).alpha, 0.0f);
    EXPECT_EQ(intro(400).alpha, 1.0f) << "a timer above 150 reads as shown";

    // Outside the intro the phase's own timer no longer matters; the card follows stage_ticks,
    // which the lambda below sets.
    boss.phase = {core::BossPhaseTag::Mira, 10};
    boss.stage = 1;
    const auto stage = [&](uint16_t u) {
        boss.stage_ticks = u;
        return hud_card_look(boss);
    };
    EXPECT_EQ(stage(0).alpha, 0.0f);
    EXPECT_EQ(stage(0).offset, -10.0f);
    // This entry is shorter: 4 of 8 ticks give half the opacity and half of the 10-pixel offset.
    // The card rests until tick 72 and is gone by 96, so 84 is again halfway.
    EXPECT_FLOAT_EQ(stage(4).alpha, 0.5f);
    EXPECT_FLOAT_EQ(stage(4).offset, -5.0f);
    for (const uint16_t u : {8, 40, 72}) EXPECT_EQ(stage(u), (CardLook{1.0f, 0.0f, 1})) << u;
    EXPECT_FLOAT_EQ(stage(84).alpha, 0.5f);
    for (const uint16_t u : {96, 200}) EXPECT_EQ(stage(u), CardLook{}) << u;

    // The first stage is not announced, even at ticks where a later stage's card would be up.
    boss.stage = 0;
    for (const uint16_t u : {0, 4, 40}) EXPECT_EQ(stage(u), CardLook{}) << "first stage " << u;
    boss.stage = 2;
    // Tick 40 would show the card in full for stage 2, so only the dying phase can be what hides
    // it.
    boss.stage_ticks = 40;
    boss.phase.tag = core::BossPhaseTag::Morte;
    EXPECT_EQ(hud_card_look(boss), CardLook{}) << "dying hides the card at once";
}

TEST(CampaignHudLayout, AroundTheArena) {
    const HudLayout desk = campaign_hud_layout({480, 270, 15, 13, false, false, false});
    // The band: 240 x 232, centred.
    EXPECT_EQ(desk.band_x, 120.0f);
    EXPECT_EQ(desk.band_w, 240.0f);
    // Boxes keep 3 pixels from the band's edge. right_x is measured from the screen's right side,
    // so both boxes read 123: 120 of margin plus 3.
    EXPECT_EQ(desk.left_x, 123.0f);
    EXPECT_EQ(desk.left_y, 22.0f);  // round(19) + 3
    EXPECT_EQ(desk.right_x, 123.0f);
    EXPECT_EQ(desk.right_y, 23.0f);
    EXPECT_EQ(desk.card_y, 41.0f);
    EXPECT_EQ(desk.bottom_y, 229.0f);
    EXPECT_EQ(desk.objective_size, 8.0f);

    // Portrait with touch: 58 above, the 132-pixel reserve below, 28 more on the right.
    const HudLayout tall = campaign_hud_layout({270, 600, 15, 13, true, false, false});
    // Worked out: 600 - 132 - 58 - 232 leaves 178 free pixels, half of them is 89, and 58 + 3 on
    // top gives 150.
    EXPECT_EQ(tall.left_y, std::round((600.0f - 132.0f - 58.0f - 232.0f) * 0.5f) + 58.0f + 3.0f);
    EXPECT_EQ(tall.right_x, 270.0f - (15.0f + 240.0f) + 3.0f + 28.0f);
    EXPECT_EQ(tall.objective_size, 7.0f);
    const HudLayout exact = campaign_hud_layout({270, 600, 15, 13, true, true, true});
    // With the sixth field set, 8 pixels are kept above in place of 58: half of 228 is 114, plus 8
    // and 3 gives 125.
    EXPECT_EQ(exact.left_y, std::round((600.0f - 132.0f - 8.0f - 232.0f) * 0.5f) + 8.0f + 3.0f);
    EXPECT_EQ(exact.objective_size, 8.5f);
    // Touch in landscape still moves the right box in.
    EXPECT_EQ(campaign_hud_layout({480, 270, 15, 13, true, false, false}).right_x, 151.0f);
    // A map without columns gives a band of no width at the screen's middle, 480 / 2 = 240, and
    // not a division or a negative size gone wrong.
    const HudLayout none = campaign_hud_layout({480, 270, 0, 13, false, false, true});
    EXPECT_EQ(none.band_w, 0.0f);
    EXPECT_EQ(none.band_x, 240.0f);
    // The last field adds 1.5 to the text: 8 becomes 9.5 here, and 7 became 8.5 on the tall touch
    // screen above.
    EXPECT_EQ(none.objective_size, 9.5f);
}

// ---- in the app ----------------------------------------------------------------------------

class CampaignHudApp : public ::testing::Test {
  protected:
    // The language is fixed because the tests compare English names. The new run fills save slot
    // 0, which level() starts from and the final boss test marks.
    CampaignHudApp() {
        rig.app.add_plugins<&campaign_hud::plugin>();
        rig.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
        rig.new_run(0);
    }
    // The match and the view go in before the state is requested, so the frame that enters the
    // match finds both. Called again, it replaces the earlier match.
    void play(core::GameState game) {
        rig.world().insert_resource(session::Match{std::move(game), {0}, std::nullopt});
        rig.world().insert_resource(camera::View{});
        rig.world().resource_mut<engine::NextState<common::AppState>>()->set(
            common::AppState::InMatch);
        rig.app.update();
        rig.app.update();
    }
    // Needs the active run made in the constructor, as its pointer is used unchecked. A failed
    // start is reported with EXPECT and an empty game, since ASSERT can only return from a void
    // function.
    core::GameState level(std::string_view id) {
        auto game = core::start_campaign_level(
            core::program_campaign(), *campaign::active_campaign_run(rig.campaign()), id, 1, 0, 7);
        EXPECT_TRUE(game) << id;
        return game ? std::move(*game) : core::GameState{};
    }
    template <class Marker>
    std::size_t count() {
        std::size_t n = 0;
        rig.world().query<const Marker>().each([&](const Marker&) { ++n; });
        return n;
    }
    // Gives the last match's text, or an empty string when no widget has the marker. An empty
    // result therefore does not prove that the widget exists.
    template <class Marker>
    std::string text_of() {
        std::string out;
        rig.world().query<const Marker, const ui::Text>().each(
            [&](const Marker&, const ui::Text& t) { out = t.text; });
        return out;
    }
    campaign::testing::Rig rig;
};

TEST_F(CampaignHudApp, AClassicMatchBuildsNothing) {
    core::GameState game;
    game.mode = core::Mode::Classic;
    play(std::move(game));
    EXPECT_FALSE(rig.world().resource<Built>().built);
    EXPECT_EQ(count<LeftBox>() + count<RightBox>() + count<BottomBox>() + count<BossCardBox>(), 0U);
}

TEST_F(CampaignHudApp, TheFinalBossIsTheGoldenHeartUntilTheGoldEnding) {
    play(level("falso-coracao"));
    ASSERT_TRUE(rig.world().resource<Built>().built);
    EXPECT_EQ(count<BossCardBox>(), 1U);
    EXPECT_EQ(count<BossBlock>(), BOSS_BLOCKS);
    EXPECT_EQ(text_of<BossName>(), "Golden Heart");
    EXPECT_EQ(text_of<BossCardName>(), "Golden Heart");

    // Seen through: the next visit names it.
    rig.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
    rig.app.update();
    EXPECT_FALSE(rig.world().resource<Built>().built);
    EXPECT_EQ(count<LeftBox>(), 0U) << "the old widgets went with the match state";
    rig.campaign().saves.slots[0]->story_seen.insert("final-ouro");
    play(level("falso-coracao"));
    const std::string own = core::game_level_def(rig.match()->game)->nome.en;
    // Guards the two checks that follow: if the level's own name were the disguise, they would
    // pass without showing any change.
    EXPECT_NE(own, "Golden Heart");
    EXPECT_EQ(text_of<BossName>(), own);
    EXPECT_EQ(text_of<BossCardName>(), own);
    // One box, not two: the second visit built its own after the first visit's were removed.
    EXPECT_EQ(count<LeftBox>(), 1U);
}

TEST_F(CampaignHudApp, ARushsNextBossRebuildsTheHudForIt) {
    play(level("1-1"));
    EXPECT_EQ(count<BossCardBox>(), 0U) << "a level without a boss has no card";
    EXPECT_EQ(text_of<BossName>(), "");
    EXPECT_EQ(text_of<LivesText>(),
              std::to_string(std::get<core::LevelState>(rig.match()->game.mode_state).lives));

    // The next fight inside the same visit, as a rush goes on.
    rig.world().resource_mut<session::Match>()->game = level("perfuratriz");
    rig.app.update();
    rig.app.update();
    EXPECT_EQ(count<LeftBox>(), 1U);
    EXPECT_EQ(count<BossCardBox>(), 1U);
    EXPECT_EQ(text_of<BossName>(), core::game_level_def(rig.match()->game)->nome.en);
    const Built& built = rig.world().resource<Built>();
    // Boss 0 is a real boss, so it must differ from an empty optional, which a plain test for zero
    // would miss.
    EXPECT_EQ(built.boss, std::optional<uint8_t>(0));
    std::size_t shown = 0;
    // All blocks exist whatever the boss's health, and those past its maximum are hidden by their
    // display value. So the visible ones are counted, not the entities.
    rig.world().query<const BossBlock, const ui::Node>().each(
        [&](const BossBlock&, const ui::Node& n) { shown += n.display == ui::Display::Flex; });
    const uint8_t max = std::get<core::LevelState>(rig.match()->game.mode_state).boss->max_health;
    EXPECT_EQ(shown, std::min<std::size_t>(max, BOSS_BLOCKS));
}

// The HUD's writes of what it draws from, counted each frame after its systems ran.
struct HudWrites {
    std::size_t count = 0;
};
// Looks at every UI node in the world. A node with two changed components counts twice, so the
// number is of writes and not of nodes.
void count_hud_writes(engine::SystemCtx& ctx) {
    engine::World& w = ctx.world();
    std::size_t n = 0;
    w.query<const ui::Node>().changed<ui::Node>().each([&](const ui::Node&) { ++n; });
    w.query<const ui::Node>().changed<ui::Text>().each([&](const ui::Node&) { ++n; });
    w.query<const ui::Node>().changed<ui::ImageNode>().each([&](const ui::Node&) { ++n; });
    w.query<const ui::Node>().changed<ui::BackgroundColor>().each([&](const ui::Node&) { ++n; });
    w.resource_mut<HudWrites>().bypass().count = n;
}

TEST_F(CampaignHudApp, ABossFrameWithNothingNewWritesNothingTheHudDraws) {
    // The resource has to be there before the first frame, as the counting system writes to it
    // without asking whether it exists.
    rig.world().insert_resource(HudWrites{});
    // Last puts the count at the end of the frame, and each frame overwrites the one before, so a
    // test reads only the latest frame's writes.
    rig.app.add_systems(engine::Last, engine::system<&count_hud_writes>());
    play(level("perfuratriz"));
    ASSERT_EQ(count<BossCardBox>(), 1U);
    struct Case {
        const char* what;
        core::BossPhase phase;
        uint8_t stage;
        uint16_t stage_ticks;
    };
    // Each case sits where the card no longer moves: 80 is between 136 and 24, the first stage has
    // no card, and 200 is past the fade's end at 96.
    const std::vector<Case> cases = {
        {"the intro's card at rest", {core::BossPhaseTag::Entrada, 80}, 0, 0},
        {"a fight after the intro", {core::BossPhaseTag::Mira, 40}, 0, 0},
        {"long after a new stage", {core::BossPhaseTag::Mira, 40}, 1, 200},
    };
    for (const Case& c : cases) {
        // This reference points into the match resource and is used again after two frames, so the
        // game must not be replaced within a round.
        auto& boss =
            std::get<core::LevelState>(rig.world().resource_mut<session::Match>()->game.mode_state)
                .boss;
        boss->phase = c.phase;
        boss->stage = c.stage;
        boss->stage_ticks = c.stage_ticks;
        // The first frame may still write what the staged values changed; the second has nothing
        // new to show, and it is the one counted.
        rig.app.update();
        rig.app.update();
        EXPECT_EQ(rig.world().resource<HudWrites>().count, 0U) << c.what;
        // A blow the HUD shows is written again.
        --boss->health;
        rig.app.update();
        EXPECT_GT(rig.world().resource<HudWrites>().count, 0U) << c.what << ", then a blow";
        rig.app.update();
        EXPECT_EQ(rig.world().resource<HudWrites>().count, 0U) << c.what << ", after the blow";
    }
}

}  // namespace
}  // namespace dunavrel_client::campaign_hud
