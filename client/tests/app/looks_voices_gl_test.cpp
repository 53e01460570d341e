// Through the game's app under a virtual display: a miner's race shows alike in the arena, on
// the HUD card and on the podium for every saved race, and a match's events reach the voice
// lines and synth clips in the miners' races.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/assets/assets.hpp"
#include "client/src/audio/audio.hpp"
#include "client/src/hud/hud.hpp"
#include "client/src/input/input.hpp"
#include "client/src/looks/looks.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/pause/pause.hpp"
#include "client/src/render/render.hpp"
#include "client/src/results/results.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/sprites/sprites.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/render/render_plugin.hpp"

namespace dunavrel_client {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using testing::MatchDriver;

// A classic match of one person and three bots in the game's app; the person saved `race`.
struct RaceMatch {
    explicit RaceMatch(settings::Race race) : driver({{{"KOVARN_SEED", "41"}}, true, setup()}) {
        if (!driver.world().contains_resource<engine::render::RendererState>()) return;
        driver.world().resource_mut<settings::Settings>()->looks.race = race;
        driver.drawing(false);
        driver.start_match();
        driver.frames(3);
    }
    static session::MatchSetup setup() {
        session::MatchSetup s;
        s.mode = core::Mode::Classic;
        s.humans = 1;
        s.bots = 3;
        return s;
    }
    bool windowed() { return driver.match() != nullptr; }
    core::GameState& game() { return driver.world().resource_mut<session::Match>().bypass().game; }
    const assets::GameAssets& pages() { return driver.world().resource<assets::GameAssets>(); }

    // The first frame of the sheet a miner of that look is drawn from: its skin's, else its
    // race's bare body.
    static uint64_t sheet_of(const looks::DrawnLook& look) {
        return look.skin ? assets::SKINS[assets::SKIN_FRAMES * *look.skin]
                         : assets::RACE_BODIES[look.race][0];
    }
    // The body frame the arena shows for `player` lies on that look's sheet.
    bool arena_body_of(std::size_t player, const looks::DrawnLook& look) {
        bool found = false;
        driver.world().query<const render::PlayerSprite, const sprites::Sprite>().each(
            [&](const render::PlayerSprite& marker, const sprites::Sprite& sprite) {
                if (marker.player != player) return;
                for (uint32_t f = 0; f < assets::SKIN_FRAMES && !found; ++f) {
                    sprites::Sprite copy = sprite;
                    found = !sprites::set_sprite_frame(pages(), copy, sheet_of(look) + f);
                }
            });
        return found;
    }
    // The HUD card of `slot` shows that look's face: the skin's portrait, else one of the race's
    // faces.
    bool card_face_of(std::size_t slot, const looks::DrawnLook& look) {
        std::vector<uint64_t> faces;
        if (look.skin) {
            faces.push_back(assets::SKIN_PORTRAITS[*look.skin]);
        } else {
            for (uint32_t m = 0; m < assets::RACE_EXTRAS[look.race].count; ++m)
                faces.push_back(assets::RACE_EXTRAS[look.race][m]);
        }
        bool found = false;
        driver.world().query<const hud::CardFace, const engine::ui::ImageNode>().each(
            [&](const hud::CardFace& face, const engine::ui::ImageNode& image) {
                if (face.slot != slot) return;
                for (const uint64_t f : faces)
                    found = found || !assets::atlas_image_stale(pages(), image, f);
            });
        return found;
    }
    std::optional<uint64_t> podium_first_frame(std::size_t slot) {
        std::optional<uint64_t> first;
        driver.world().query<const results::PodiumMiner>().each([&](const results::PodiumMiner& m) {
            if (m.slot == slot) first = m.first_frame;
        });
        return first;
    }

    MatchDriver driver;
};

TEST(MinerRaces, TheArenaTheHudCardAndThePodiumShowEachMinersRace) {
    for (const settings::Race saved : {settings::Race::Humano, settings::Race::Goblin,
                                       settings::Race::Anao, settings::Race::Esqueleto}) {
        SCOPED_TRACE(static_cast<int>(saved));
        RaceMatch m(saved);
        if (!m.windowed()) GTEST_SKIP() << "no GL display";
        const looks::Races races = m.driver.world().resource<looks::Races>();
        const looks::Outfits outfits = m.driver.world().resource<looks::Outfits>();
        ASSERT_EQ(races.by_player.size(), 4u);
        EXPECT_EQ(races.by_player[0], static_cast<uint8_t>(saved))
            << "the person plays the saved race";
        std::vector<looks::DrawnLook> drawn;
        for (std::size_t slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(slot);
            drawn.push_back(looks::drawn_look(&outfits, &races, slot));
            EXPECT_TRUE(m.arena_body_of(slot, drawn.back()));
            EXPECT_TRUE(m.card_face_of(slot, drawn.back()));
        }
        m.game().phase = core::MatchPhase::match_over(core::OptSlot::some(0));
        m.driver.frames(2);
        for (std::size_t slot = 0; slot < 4; ++slot)
            EXPECT_EQ(m.podium_first_frame(slot), RaceMatch::sheet_of(drawn[slot])) << slot;
    }
}

// The messages of type M sent since `cursor`, which moves past them.
template <class M>
std::vector<M> sent_since(const engine::World& world, uint64_t& cursor) {
    std::vector<M> out;
    const auto* store = world.message_store<M>();
    if (store == nullptr) return out;
    for (uint64_t id = std::max(cursor, store->oldest()); id < store->count(); ++id)
        out.push_back(store->at(id));
    cursor = store->count();
    return out;
}

TEST(MatchVoices, ABrokenHelmetSoundsItsClipAndTheMinersVoice) {
    RaceMatch m(settings::Race::Anao);
    if (!m.windowed()) GTEST_SKIP() << "no GL display";
    for (int i = 0; i < 600 && m.game().phase.tag != core::MatchPhaseTag::Playing; ++i)
        m.driver.frame();
    ASSERT_EQ(m.game().phase.tag, core::MatchPhaseTag::Playing);

    uint64_t voices_seen = 0;
    uint64_t synth_seen = 0;
    (void)sent_since<audio::PlayVoice>(m.driver.world(), voices_seen);
    (void)sent_since<audio::PlaySynth>(m.driver.world(), synth_seen);
    // A stick about to blow under the person, who wears a helmet.
    core::GameState& game = m.game();
    game.players[0].helmet = 1;
    core::Dynamite stick;
    stick.id = 90'000;
    stick.x = game.players[0].x;
    stick.y = game.players[0].y;
    stick.fuse = 2;
    stick.owner = 1;
    stick.power = 1;
    game.dynamite.push_back(stick);

    std::vector<audio::PlayVoice> voices;
    std::vector<audio::PlaySynth> synth;
    for (int i = 0; i < 30; ++i) {
        m.driver.frame();
        for (const auto& v : sent_since<audio::PlayVoice>(m.driver.world(), voices_seen))
            voices.push_back(v);
        for (const auto& s : sent_since<audio::PlaySynth>(m.driver.world(), synth_seen))
            synth.push_back(s);
    }
    ASSERT_FALSE(voices.empty()) << "no voice line";
    EXPECT_EQ(voices.front().race, static_cast<uint8_t>(settings::Race::Anao));
    EXPECT_EQ(voices.front().line, audio::VoiceLine::Hurt);
    ASSERT_FALSE(synth.empty()) << "no synth clip";
    EXPECT_EQ(synth.front().sound, audio::SynthClip::Stunned);
}

TEST(NavigationHolds, TheMenuAndThePauseWriteWhatTheInputModuleReads) {
    RaceMatch m(settings::Race::Humano);
    if (!m.windowed()) GTEST_SKIP() << "no GL display";
    engine::World& w = m.driver.world();
    // The pause menu opens and closes over the match.
    w.resource_mut<pause::PauseState>()->open = true;
    m.driver.frame();
    EXPECT_TRUE(w.resource<input::PauseOpen>().on);
    w.resource_mut<pause::PauseState>()->open = false;
    m.driver.frame();
    EXPECT_FALSE(w.resource<input::PauseOpen>().on);
    // The match pauses.
    m.game().paused = true;
    m.driver.frame();
    EXPECT_TRUE(w.resource<input::MatchHalted>().on);
    m.game().paused = false;
    m.driver.frame();
    EXPECT_FALSE(w.resource<input::MatchHalted>().on);
    // A text field of the menu is focused, then a binding capture waits.
    w.resource_mut<menu::MenuState>()->text_edit = menu::TextEdit{
        "", 0.0f, false, menu::AfterCommit::Nothing, menu::TextFieldKind::PlayerName};
    m.driver.frame();
    EXPECT_TRUE(w.resource<input::TextFieldFocused>().on);
    w.resource_mut<menu::MenuState>()->text_edit.reset();
    m.driver.frame();
    EXPECT_FALSE(w.resource<input::TextFieldFocused>().on);
}

}  // namespace
}  // namespace dunavrel_client
