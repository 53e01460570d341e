// Through the game's app under a virtual display: a miner's race shows alike in the arena, on
// the HUD card and on the podium for every saved race, four seats of four looks show alike in
// every view that draws them, and a match's events reach the voice lines and synth clips in the
// miners' races.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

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

// ---- Four seats of four looks, in every view.

// What a seat brings: its race and character look. Two race miners and two looks of two other
// races, so that no two seats share a picture.
struct SeatLook {
    dunavrel_protocol::Race race;
    std::optional<std::string> skin;
};
const std::array<SeatLook, 4> SEATS = {{
    {dunavrel_protocol::Race::Goblin, std::nullopt},
    {dunavrel_protocol::Race::Humano, std::string("capivara")},
    {dunavrel_protocol::Race::Esqueleto, std::nullopt},
    {dunavrel_protocol::Race::Anao, std::string("morango_amor")},
}};
const std::array<std::string, 4> SEAT_NAMES = {"Ivo", "Tito", "Nara", "Rui"};

std::optional<uint32_t> skin_sheet(const SeatLook& seat) {
    if (!seat.skin) return std::nullopt;
    const auto row = dunavrel_protocol::cosmetic_index(*seat.skin);
    if (!row) return std::nullopt;
    return dunavrel_protocol::kind_slot(*row);
}

// The pictures of a seat's miner by part: its heads (every face), the first frame of its body's
// sheet, and its hats (none for a look, whose sheet wears its own).
struct SeatPictures {
    std::vector<uint64_t> heads;
    uint64_t body = 0;
    std::vector<uint64_t> hats;
};
SeatPictures pictures_of(const SeatLook& seat) {
    SeatPictures p;
    if (const auto sheet = skin_sheet(seat)) {
        p.heads = {assets::SKIN_PORTRAITS[*sheet], assets::SKIN_PORTRAITS[*sheet + 68]};
        p.body = assets::SKINS[assets::SKIN_FRAMES * *sheet];
        return p;
    }
    const auto r = static_cast<uint32_t>(seat.race);
    for (uint32_t m = 0; m < assets::RACE_EXTRAS[r].count; ++m)
        p.heads.push_back(assets::RACE_EXTRAS[r][m]);
    p.body = assets::RACE_BODIES[r][0];
    for (uint32_t k = 0; k < assets::RACE_HATS[r].count; ++k)
        p.hats.push_back(assets::RACE_HATS[r][k]);
    return p;
}

// An online match of the four seats, everybody at the results' podium after Nara won.
struct SeatsMatch {
    SeatsMatch() : m(settings::Race::Humano) {
        if (!m.windowed()) return;
        session::OnlineSeat online;
        for (std::size_t i = 0; i < SEATS.size(); ++i) {
            online.names.push_back(SEAT_NAMES[i]);
            dunavrel_protocol::Looks l;
            l.race = SEATS[i].race;
            l.skin = SEATS[i].skin;
            online.looks.push_back(l);
        }
        m.driver.world().resource_mut<session::Match>()->online = std::move(online);
        m.driver.frames(2);
    }
    engine::World& world() { return m.driver.world(); }
    bool shows(const engine::ui::ImageNode& image, uint64_t sprite) {
        return !assets::atlas_image_stale(m.pages(), image, sprite);
    }
    bool shows_any(const engine::ui::ImageNode& image, const std::vector<uint64_t>& sprites) {
        return std::any_of(sprites.begin(), sprites.end(),
                           [&](uint64_t s) { return shows(image, s); });
    }
    std::vector<const engine::ui::ImageNode*> images_under(engine::Entity e) {
        std::vector<const engine::ui::ImageNode*> out;
        if (const auto* image = world().get<engine::ui::ImageNode>(e)) out.push_back(image);
        if (const auto* children = world().get<engine::Children>(e))
            for (const engine::Entity c : *children) {
                const auto more = images_under(c);
                out.insert(out.end(), more.begin(), more.end());
            }
        return out;
    }
    bool under(engine::Entity e, auto marker) {
        for (std::optional<engine::Entity> at = e; at;) {
            if (world().get<decltype(marker)>(*at) != nullptr) return true;
            const auto* up = world().get<engine::ChildOf>(*at);
            at = up != nullptr ? std::optional(up->parent) : std::nullopt;
        }
        return false;
    }

    // The pictures each view draws for seat `slot`.
    std::vector<const engine::ui::ImageNode*> hud_card(std::size_t slot) {
        std::vector<const engine::ui::ImageNode*> out;
        world().query<const hud::CardFace, const engine::ui::ImageNode>().each(
            [&](const hud::CardFace& f, const engine::ui::ImageNode& image) {
                if (f.slot == slot) out.push_back(&image);
            });
        return out;
    }
    // The pause overlay of a match paused by seat `slot`, built afresh for it.
    std::vector<const engine::ui::ImageNode*> pause_portrait(std::size_t slot) {
        m.game().paused = false;
        m.driver.frames(2);
        m.game().paused = true;
        m.game().paused_by = static_cast<uint8_t>(slot);
        m.driver.frames(2);
        std::vector<const engine::ui::ImageNode*> out;
        world().query<const engine::ui::Node, const engine::ui::ImageNode>().each(
            [&](engine::Entity e, const engine::ui::Node& n, const engine::ui::ImageNode& image) {
                if (n.width == engine::ui::Val::px(14.0f) &&
                    n.height == engine::ui::Val::px(14.0f) && under(e, pause::PauseOverlay{}))
                    out.push_back(&image);
            });
        return out;
    }
    void end_match() {
        m.game().paused = false;
        m.game().phase = core::MatchPhase::match_over(core::OptSlot::some(2));
        m.driver.frames(3);
    }
    std::vector<const engine::ui::ImageNode*> podium(std::size_t slot) {
        std::vector<const engine::ui::ImageNode*> out;
        world().query<const results::PodiumMiner>().each(
            [&](engine::Entity e, const results::PodiumMiner& miner) {
                if (miner.slot != slot) return;
                for (const auto* image : images_under(e))
                    if (!shows(*image, assets::EMOTE_BALLOONS[0])) out.push_back(image);
            });
        return out;
    }
    // A results row: the 12 px head beside the seat's name.
    std::vector<const engine::ui::ImageNode*> results_row(std::size_t slot) {
        std::vector<const engine::ui::ImageNode*> out;
        world().query<const results::CountUp, const engine::ChildOf>().each(
            [&](const results::CountUp&, const engine::ChildOf& row) {
                bool named = false;
                std::vector<const engine::ui::ImageNode*> heads;
                for (const engine::Entity c : world().get<engine::Children>(row.parent)->entities) {
                    const auto* n = world().get<engine::ui::Node>(c);
                    const auto* image = world().get<engine::ui::ImageNode>(c);
                    if (image != nullptr && n != nullptr && n->width == engine::ui::Val::px(12.0f))
                        heads.push_back(image);
                    if (const auto* box = world().get<engine::Children>(c))
                        for (const engine::Entity t : *box)
                            if (const auto* text = world().get<engine::ui::Text>(t))
                                named = named || text->text == SEAT_NAMES[slot];
                }
                if (named) out.insert(out.end(), heads.begin(), heads.end());
            });
        return out;
    }

    RaceMatch m;
};

TEST(SeatLooks, EveryViewDrawsEachSeatsRaceLookHatAndFace) {
    SeatsMatch s;
    if (!s.m.windowed()) GTEST_SKIP() << "no GL display";
    ASSERT_EQ(s.m.game().players.size(), SEATS.size());

    // The lobby's places draw the seats from the room's members, before the match.
    dunavrel_protocol::RoomView room;
    for (std::size_t i = 0; i < SEATS.size(); ++i) {
        dunavrel_protocol::MemberView member;
        member.name = SEAT_NAMES[i];
        member.connected = true;
        member.looks.race = SEATS[i].race;
        member.looks.skin = SEATS[i].skin;
        room.members.push_back(member);
    }

    // What a head view must show: one of the seat's own heads and nobody else's.
    const auto check_head = [&](const char* view, std::size_t slot,
                                const std::vector<uint64_t>& drawn) {
        SCOPED_TRACE(::testing::Message() << view << ", seat " << slot);
        ASSERT_EQ(drawn.size(), 1u);
        const auto own = pictures_of(SEATS[slot]).heads;
        EXPECT_NE(std::find_first_of(drawn.begin(), drawn.end(), own.begin(), own.end()),
                  drawn.end())
            << "shows picture " << drawn.front();
    };
    const auto sprites_of = [&](const std::vector<const engine::ui::ImageNode*>& images) {
        // The one picture among the seat's own and the others' heads that each image shows.
        std::vector<uint64_t> shown;
        for (const auto* image : images)
            for (const SeatLook& seat : SEATS)
                for (const uint64_t h : pictures_of(seat).heads)
                    if (s.shows(*image, h)) shown.push_back(h);
        if (shown.empty() && !images.empty()) shown.push_back(0);
        return shown;
    };

    struct View {
        const char* name;
        std::function<std::vector<uint64_t>(std::size_t)> heads;
    };
    const std::vector<View> before_the_end = {
        {"HUD card", [&](std::size_t i) { return sprites_of(s.hud_card(i)); }},
        {"pause portrait", [&](std::size_t i) { return sprites_of(s.pause_portrait(i)); }},
        {"lobby place",
         [&](std::size_t i) {
             const auto v = lobby_screen::room_slot_view(room, i, static_cast<uint8_t>(i), {});
             return std::vector<uint64_t>{v.portrait.value_or(ui_kit::avatar_sprite(v.avatar))};
         }},
    };
    for (const View& view : before_the_end)
        for (std::size_t i = 0; i < SEATS.size(); ++i) check_head(view.name, i, view.heads(i));

    s.end_match();
    const std::vector<View> at_the_end = {
        {"HUD card", [&](std::size_t i) { return sprites_of(s.hud_card(i)); }},
        {"results row", [&](std::size_t i) { return sprites_of(s.results_row(i)); }},
    };
    for (const View& view : at_the_end)
        for (std::size_t i = 0; i < SEATS.size(); ++i) check_head(view.name, i, view.heads(i));

    // The podium stands the whole miner: the seat's body sheet and, for a race's own miner, its
    // race's hat; nothing of another seat's.
    for (std::size_t i = 0; i < SEATS.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "podium, seat " << i);
        const SeatPictures own = pictures_of(SEATS[i]);
        const auto drawn = s.podium(i);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(s.m.podium_first_frame(i), own.body);
        const bool hatted = std::any_of(drawn.begin(), drawn.end(), [&](const auto* image) {
            return s.shows_any(*image, own.hats);
        });
        EXPECT_EQ(hatted, !own.hats.empty()) << "the headgear the HUD card wears";
        for (std::size_t j = 0; j < SEATS.size(); ++j) {
            if (j == i) continue;
            const SeatPictures other = pictures_of(SEATS[j]);
            for (const auto* image : drawn) {
                EXPECT_FALSE(s.shows_any(*image, other.hats)) << "seat " << j << "'s hat";
                EXPECT_FALSE(s.shows(*image, other.body)) << "seat " << j << "'s body";
            }
        }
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
