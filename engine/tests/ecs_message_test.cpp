// Messages: one read per reader, two frames of life, order across the two buffers.
#include "engine/src/ecs/world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/src/app/app.hpp"

namespace dunavrel_engine {
namespace {

// Sends numbered Chat messages and reads them back through SystemStates, which remember how far
// each reader has got. World::update_messages ages the queue: a message outlives the first call
// after it was sent and is gone after the second. The last test checks the same lifetime through
// App::update, with chained systems that start reading in different frames.
struct Chat {
    int n = 0;
};

// The read position stays in the reader passed in, so a second call with the same state returns
// only newer messages, while a fresh state gets whatever is still alive.
std::vector<int> read_all(World& w, SystemState& reader) {
    std::vector<int> out;
    w.run_as(reader, [&](SystemCtx& ctx) {
        for (const Chat& m : ctx.read<Chat>()) out.push_back(m.n);
    });
    return out;
}
using Ns = std::vector<int>;

TEST(EcsMessages, EachReaderSeesEachMessageOnceWhileItLives) {
    World w;
    w.add_message<Chat>();
    SystemState early("early"), late("late"), never("never");
    w.send(Chat{1});
    EXPECT_EQ(read_all(w, early), (Ns{1}));
    EXPECT_EQ(read_all(w, early), (Ns{}));  // already seen
    w.update_messages();
    w.send(Chat{2});
    EXPECT_EQ(read_all(w, early), (Ns{2}));
    EXPECT_EQ(read_all(w, late), (Ns{1, 2}));  // across both buffers, in sending order
    w.update_messages();
    w.update_messages();
    EXPECT_EQ(read_all(w, never), (Ns{}));  // two updates: both are gone
}

TEST(EcsMessages, MessagesSentWhileReadingWaitForTheNextRead) {
    World w;
    w.add_message<Chat>();
    SystemState echo("echo");
    w.send(Chat{1});
    std::vector<int> seen;
    for (int round = 0; round < 2; ++round)
        w.run_as(echo, [&](SystemCtx& ctx) {
            // Round one reads 1 and sends 11, which the running loop must not pick up. Round two
            // reads 11 and sends 21, which is left unread.
            for (const Chat& m : ctx.read<Chat>()) {
                seen.push_back(m.n);
                ctx.send(Chat{m.n + 10});
            }
        });
    EXPECT_EQ(seen, (Ns{1, 11}));
}

// Modules that share a message type each register it; a second registration must neither
// drop what was sent nor add a second queue (which would swap twice a frame).
TEST(EcsMessages, RegisteringAgainKeepsTheOneQueue) {
    App app;
    app.add_message<Chat>();
    app.world().send(Chat{1});
    app.add_message<Chat>().add_message<Chat>();
    app.world().send(Chat{2});
    SystemState late("late");
    app.world().update_messages();
    EXPECT_EQ(read_all(app.world(), late), (Ns{1, 2}));
    SystemState later("later");
    app.world().update_messages();
    EXPECT_EQ(read_all(app.world(), later), (Ns{}));
}

// The local count starts at 0 and persists between runs, so only the first run sends.
void send_once(SystemCtx& ctx) {
    if (++ctx.local<int>() == 1) ctx.send(Chat{7});
}
struct MessageCounts {
    std::vector<size_t> every, from_frame_2, from_frame_3;
};
void every_frame(SystemCtx& ctx) {
    ctx.resource_mut<MessageCounts>()->every.push_back(ctx.read<Chat>().size());
}
// Its first read comes in frame 2, so it finds the message of frame 1 only if that is still alive.
void from_frame_2(SystemCtx& ctx) {
    if (++ctx.local<int>() >= 2)
        ctx.resource_mut<MessageCounts>()->from_frame_2.push_back(ctx.read<Chat>().size());
}
void from_frame_3(SystemCtx& ctx) {
    if (++ctx.local<int>() >= 3)
        ctx.resource_mut<MessageCounts>()->from_frame_3.push_back(ctx.read<Chat>().size());
}

TEST(EcsMessages, AMessageLivesForTwoFramesOfTheApp) {
    App app;
    app.add_message<Chat>().init_resource<MessageCounts>();
    // The sender comes first in the chain, so every_frame can read the message in the frame it was
    // sent.
    app.add_systems(Update, chain(system<&send_once>(), system<&every_frame>(),
                                  system<&from_frame_2>(), system<&from_frame_3>()));
    for (int i = 0; i < 4; ++i) app.update();
    const MessageCounts& c = app.world().resource<MessageCounts>();
    EXPECT_EQ(c.every, (std::vector<size_t>{1, 0, 0, 0}));
    EXPECT_EQ(c.from_frame_2, (std::vector<size_t>{1, 0, 0}));
    // Two entries for frames 3 and 4, both 0: this reader never read before, so the message is
    // gone rather than already seen.
    EXPECT_EQ(c.from_frame_3, (std::vector<size_t>{0, 0}));
}

}  // namespace
}  // namespace dunavrel_engine
