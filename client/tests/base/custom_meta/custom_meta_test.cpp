// The custom maps' names: written once, marked changed only on a real change, and shown by the
// texts in place of the community map word.
#include "client/src/base/custom_meta/custom_meta.hpp"

#include <gtest/gtest.h>

#include "client/src/base/texts/texts.hpp"
#include "engine/src/app/plugins.hpp"

using namespace dunavrel_client;
using namespace dunavrel_client::custom_meta;

namespace {

// The other bytes stay zero, so ids made from different arguments differ in the first byte alone.
dunavrel_core::MapId map_id(uint8_t first) {
    dunavrel_core::MapId id{};
    id.bytes[0] = first;
    return id;
}

// Writes the pending name in Update; Last counts the frames in which the names changed.
struct Probe {
    // Set by the test before a frame and emptied by write_pending, so one request leads to one
    // write.
    std::optional<std::string> name;
    int changed_frames = 0;
};

void write_pending(dunavrel_engine::SystemCtx& ctx) {
    auto probe = ctx.resource_mut<Probe>();
    if (!probe.get().name) return;
    (void)set_custom_map_name(ctx.world(), map_id(1), *probe.get().name);
    // The reset comes after the write because the call above still reads the name. Without it, the
    // next frame would write the same name again.
    probe.bypass().name.reset();
}

// Last runs after Update, so a name written in a frame is counted in that same frame.
void count_changes(dunavrel_engine::SystemCtx& ctx) {
    if (ctx.resource_changed<CustomMeta>()) ++ctx.resource_mut<Probe>().bypass().changed_frames;
}

void probe_plugin(dunavrel_engine::App& app) {
    app.insert_resource(Probe{});
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&write_pending>());
    app.add_systems(dunavrel_engine::Last, dunavrel_engine::system<&count_changes>());
}

TEST(CustomMeta, OnlyARealChangeMarksTheNames) {
    dunavrel_engine::App app;
    app.add_plugins<&dunavrel_engine::headless_plugins, &custom_meta::plugin, &probe_plugin>();
    // Plants the request, runs one whole frame and returns the running total, not the count for
    // that frame.
    const auto frame = [&](std::optional<std::string> name) {
        app.world().resource_mut<Probe>().bypass().name = std::move(name);
        app.update();
        return app.world().resource<Probe>().changed_frames;
    };
    // The first frame may already count the freshly inserted resource as changed, so later totals
    // are compared with this one and not with zero.
    const int start = frame(std::nullopt);
    EXPECT_EQ(frame("Poço"), start + 1);
    EXPECT_EQ(frame("Poço"), start + 1);  // the same name again changes nothing
    EXPECT_EQ(frame(std::nullopt), start + 1);
    EXPECT_EQ(frame("Galeria"), start + 2);
    const CustomMeta& meta = app.world().resource<CustomMeta>();
    EXPECT_EQ(custom_map_name(meta, map_id(1)), "Galeria");
    // An id that was not named gives std::nullopt, not an empty name.
    EXPECT_EQ(custom_map_name(meta, map_id(2)), std::nullopt);
}

TEST(CustomMeta, TheTextsNameACustomMapByTheNameGiven) {
    dunavrel_core::MapChoice choice;
    choice.tag = dunavrel_core::MapChoiceTag::Custom;
    choice.custom = map_id(3);
    const auto en = texts::Language::En;
    // Leaving the name out and passing "" both fall back to the general word.
    EXPECT_EQ(texts::map_display_name(en, choice), "Community map");
    EXPECT_EQ(texts::map_display_name(en, choice, ""), "Community map");
    EXPECT_EQ(texts::map_display_name(en, choice, "Poço"), "Poço");
    CustomMeta meta;
    meta.names[choice.custom] = "Galeria";
    EXPECT_EQ(texts::map_display_name(en, choice, choice_name(meta, choice)), "Galeria");
    // The choice still carries the id that has a name in the map, yet the result is empty: the tag
    // decides, not the leftover id. An empty name is also what makes map_display_name use its own
    // word.
    choice.tag = dunavrel_core::MapChoiceTag::Random;
    EXPECT_EQ(choice_name(meta, choice), "");
}

}  // namespace
