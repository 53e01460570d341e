// The hero's race step and cheer, and the chip's command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_hub/menu_hub.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::menu_hub {
namespace {

namespace engine = dunavrel_engine;
using settings::Race;

// A world filled by hand, with no app and no schedule, so a test calls the hub's functions
// directly and then reads settings, messages and requests back from it.
struct HubRig {
    HubRig() {
        world.insert_resource(common::NoSave{});
        world.insert_resource(settings::Settings{});
        world.insert_resource(menu::MenuState{});
        // Both stores are registered even for tests that expect no sound: voices() and the cheer
        // test follow the store pointer without a null check.
        world.add_message<audio::PlaySynth>();
        world.add_message<audio::PlayVoice>();
        world.insert_resource(menu::Neighbours{});
        // Every call answered here, so nothing goes out.
        api::Api calls = api::make_api({});
        // An answer of Done completes a call at once, and the event that comes back carries the
        // request with it. That is how sent() learns what was asked.
        calls.fake_responder = [](const api::ApiRequest&) -> std::optional<api::ApiResult> {
            return api::ApiResult{api::ApiResult::Done{}};
        };
        world.insert_resource(std::move(calls));
    }
    // The requests the hub has sent so far.
    std::vector<api::ApiRequest> sent() {
        // take_all empties the receiver, so what it gives is added to the requests member. A
        // second sent() therefore still returns the earlier requests, and the counts in the tests
        // are totals since the rig was built.
        for (api::ApiEvent& e : world.resource<api::Api>().reply_receiver.take_all())
            requests.push_back(std::move(e.request));
        return requests;
    }
    settings::Settings& settings() { return *world.resource_mut<settings::Settings>(); }
    std::vector<audio::PlayVoice> voices() const {
        std::vector<audio::PlayVoice> out;
        const auto* store = world.message_store<audio::PlayVoice>();
        // The walk runs from oldest() to count(), not from 0, because at() takes a message's
        // running number and not its place among those still held.
        for (uint64_t i = store->oldest(); i < store->count(); ++i) out.push_back(store->at(i));
        return out;
    }
    engine::World world;
    std::vector<api::ApiRequest> requests;
};

TEST(StepMenuHero, WalksTheRacesThePlayerMayUse) {
    struct Case {
        std::string name;
        std::vector<Race> unlocked;
        Race from;
        std::vector<int32_t> steps;
        std::vector<Race> after;
    };
    // The order is Humano, Goblin, Anao, Esqueleto and round again, with locked races skipped.
    // With Anao alone unlocked, one step up from Humano passes over Goblin to Anao, and the next
    // passes over Esqueleto back to Humano.
    const std::vector<Case> cases = {
        {"nothing unlocked keeps humano",
         {},
         Race::Humano,
         {1, -1, 1},
         {Race::Humano, Race::Humano, Race::Humano}},
        {"a locked race stepped goes to humano", {}, Race::Goblin, {1}, {Race::Humano}},
        {"only anao: up, up", {Race::Anao}, Race::Humano, {1, 1}, {Race::Anao, Race::Humano}},
        {"only anao: down", {Race::Anao}, Race::Humano, {-1}, {Race::Anao}},
        {"all: down from humano",
         {Race::Goblin, Race::Anao, Race::Esqueleto},
         Race::Humano,
         {-1},
         {Race::Esqueleto}},
        {"a step of 5 acts as 1", {Race::Goblin}, Race::Humano, {5}, {Race::Goblin}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubRig rig;
        rig.settings().unlocked_races = c.unlocked;
        rig.settings().looks.race = c.from;
        std::vector<Race> after;
        // The race is noted after each step, so a wrong stop halfway shows even when the last race
        // is right.
        for (const int32_t step : c.steps) {
            step_menu_hero(rig.world, step);
            after.push_back(rig.world.resource<settings::Settings>().looks.race);
        }
        EXPECT_EQ(after, c.after);
        EXPECT_TRUE(rig.sent().empty());  // signed out: only settings.json keeps it
    }
}

TEST(StepMenuHero, AWornSkinComesOffFirstAndTheServerHearsTheRace) {
    HubRig rig;
    rig.settings().looks.skin = "pele_ouro";
    rig.settings().looks.race = Race::Goblin;
    rig.settings().unlocked_races = {Race::Goblin, Race::Anao};
    // A token makes the player signed in. Without it, as in the test above, a step changes the
    // settings and sends nothing.
    rig.settings().account_token = "t";
    // This step is spent on taking the skin off: the race stays Goblin, though Anao is unlocked
    // and next in order. The voice and the request still go out, both for Goblin.
    step_menu_hero(rig.world, 1);
    const auto& looks = rig.world.resource<settings::Settings>().looks;
    EXPECT_FALSE(looks.skin);
    EXPECT_EQ(looks.race, Race::Goblin);
    ASSERT_EQ(rig.voices().size(), 1u);
    EXPECT_EQ(rig.voices()[0].race, static_cast<uint8_t>(Race::Goblin));
    EXPECT_EQ(rig.voices()[0].line, audio::VoiceLine::Emote);
    // No item key, the skin slot, the race.
    using Equip = api::ApiRequest::EquipItem;
    ASSERT_EQ(rig.sent().size(), 1u);
    EXPECT_EQ(rig.sent()[0], (Equip{std::nullopt, api::ItemKind::Skin, Race::Goblin}));

    // With no skin left to remove, the same call now moves the race on from Goblin to Anao.
    step_menu_hero(rig.world, 1);
    EXPECT_EQ(rig.world.resource<settings::Settings>().looks.race, Race::Anao);
    ASSERT_EQ(rig.sent().size(), 2u);
    EXPECT_EQ(rig.sent().back(), (Equip{std::nullopt, api::ItemKind::Skin, Race::Anao}));
}

TEST(HeroCommands, TheCheerSoundsAndTheStepTakesItsFocus) {
    HubRig rig;
    rig.settings().looks.race = Race::Esqueleto;
    hero_cheer_command(rig.world);
    ASSERT_EQ(rig.voices().size(), 1u);
    EXPECT_EQ(rig.voices()[0].line, audio::VoiceLine::Victory);
    EXPECT_EQ(rig.voices()[0].race, static_cast<uint8_t>(Race::Esqueleto));
    EXPECT_EQ(rig.world.message_store<audio::PlaySynth>()->count(), 1u);

    // The 9 ends up as the menu's focus. No race is unlocked in this rig, so stepping down from
    // Esqueleto finds Humano.
    hero_step_command(rig.world, 9, -1);
    EXPECT_EQ(rig.world.resource<menu::MenuState>().focus, 9u);
    EXPECT_EQ(rig.world.resource<settings::Settings>().looks.race, Race::Humano);
}

TEST(MenuHubPlugin, PutsTheHeroActionsInTheMenusSeam) {
    engine::App app;
    // The seam has to exist before the plugin runs, since the plugin fills in the hooks of a
    // resource that is already there.
    app.insert_resource(menu::Neighbours{});
    plugin(app);
    const auto& seam = app.world().resource<menu::Neighbours>();
    EXPECT_TRUE(seam.cheer_menu_hero);
    EXPECT_TRUE(seam.step_menu_hero);
}

}  // namespace
}  // namespace dunavrel_client::menu_hub
