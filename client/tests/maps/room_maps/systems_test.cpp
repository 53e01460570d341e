// The room's custom map over time. Without a server: when a pending map is dropped. Against the
// loopback stand-in, two client apps and a hall that plays the game server's rooms and maps: a
// map picked before a room exists gets a room and is sent once the player hosts it, a refused
// room drops it, an announced map is named (a draft by its own name) and a published one cached
// on every member, and `KOVARN_ROOM_DRAFT` waits for a second member and then sends its draft
// once, or says it found none. Real sockets; every wait is bounded by wall time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "client/src/online/online_menu/online_menu.hpp"
#include "client/tests/maps/room_maps/rig.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/app_frames.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/online_harness.hpp"
#include "core/src/state/map_id_text.hpp"
#include "tools/online_stand_in/game.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::room_maps {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::RoomView;
using dunavrel_protocol::ServerMsg;
using testing::arena_text;

// ---- Without a server.

TEST(DropFailedRoomMap, OnlyWhenNoRoomCameOfTheRequestAndNobodyIsTyping) {
    // The error is what sets off the drop; create, awaiting, in_room and typing each hold it back.
    struct Case {
        const char* what;
        bool create;
        bool awaiting;
        bool in_room;
        bool typing;
        bool error;
        bool dropped;
    };
    // The first row is the only one that drops the map. Every other row changes exactly one flag
    // from it, so each shows that its condition is enough to keep the map.
    const Case cases[] = {
        {"refused", false, false, false, false, true, true},
        {"room still to be made", true, false, false, false, true, false},
        {"request awaiting its answer", false, true, false, false, true, false},
        {"in a room", false, false, true, false, true, false},
        {"typing a name", false, false, false, true, true, false},
        {"no error", false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::Rig rig;
        // In the editor, where no room is made for the map yet.
        rig.world().resource_mut<engine::NextState<common::AppState>>()->set(
            common::AppState::Editor);
        // This frame applies the change to the editor while no map is pending yet, so the later
        // update is the only one that sees the flags under test.
        rig.app.update();
        rig.online().pending_room_map = "mapa";
        rig.online().create_room_for_map = c.create;
        rig.online().awaiting_room = c.awaiting;
        // The player is a guest in this room. As its host, the pending map could be sent, and so
        // leave for another reason than the one tested.
        if (c.in_room) rig.room(core::Mode::Classic, {}, 2, 1, 0);
        if (c.typing) rig.world().resource_mut<menu::MenuState>()->text_edit.emplace();
        if (c.error) rig.net().last_error = dunavrel_protocol::DisconnectReason{};
        rig.app.update();
        EXPECT_EQ(rig.online().pending_room_map.has_value(), !c.dropped);
    }
}

// ---- Against the stand-in.

// A map the hall knows as published: its code, name and author.
struct Published {
    // The map's text is the key that leads to this record, so the text is not repeated in it.
    std::string code;
    std::string name;
    std::string author;
};

// The game server's rooms and maps as far as these tests need them: a welcome for each Hello,
// one room made by the first CreateRoom (or refused), members who join it, the host's settings,
// and the host's custom maps, each announced to every member (a published one with its code)
// and made the room's map (and announced to whoever joins later). It keeps the kinds of the room
// messages it heard, in order.
class MapHall : public dunavrel_stand_in::LiveGame {
  public:
    // The one code the hall knows; join() gives the guest the same constant.
    static constexpr const char* CODE = "KQZW";
    static constexpr const char* UNPUBLISHED_NAME = "Mapa da sala";

    // Maps are looked up by their exact text, so a body that differs by a single character counts
    // as unpublished.
    explicit MapHall(std::map<std::string, Published> published = {}, bool refuse_create = false)
        : published_(std::move(published)), refuse_create_(refuse_create) {}

    // The public calls that touch the records take the lock, because the test reads them while
    // connections are being served. The private helpers expect it to be held already and must not
    // take it themselves, as the mutex is not recursive.
    void opened(size_t connection, std::shared_ptr<dunavrel_stand_in::LiveLink> link) override {
        const std::scoped_lock guard(lock_);
        links_[connection] = std::move(link);
    }
    void heard(size_t connection, const ClientMsg& msg) override {
        const std::scoped_lock guard(lock_);
        // The name from Hello is kept for later, when the connection becomes a member. Hello
        // returns before the recording below, so it does not appear among the heard kinds.
        if (const auto* hello = std::get_if<ClientMsg::Hello>(&msg.value)) {
            names_[connection] = hello->name;
            ServerMsg::Welcome welcome;
            // Connections count from 0 and ids from 1, so the first connection is welcomed as 1.
            welcome.id = connection + 1;
            send(connection, ServerMsg{welcome});
            return;
        }
        // How many of these arrive depends on time, so recording them would make the exact lists
        // in the tests unstable.
        if (std::holds_alternative<ClientMsg::KeepAlive>(msg.value)) return;
        // The kind is the message's position in the variant: the tests see 1 for CreateRoom, 2 for
        // JoinRoom, 25 for RoomMap and 26 for RoomMapPick. Moving an alternative would change
        // those numbers. It is recorded before any check, so a message that is then ignored or
        // refused still counts.
        heard_.push_back(static_cast<uint8_t>(msg.value.index()));
        // Worked out before the branches change the members; the first member is the host, and
        // without members nobody is.
        const bool host = !members_.empty() && members_[0] == connection;
        if (const auto* create = std::get_if<ClientMsg::CreateRoom>(&msg.value)) {
            // A refusal returns early, so no room is made and no room view is sent, only the
            // error.
            if (refuse_create_) {
                using dunavrel_protocol::ServerErrorKind;
                dunavrel_protocol::ServerError error;
                error.kind = ServerErrorKind::TooManyRooms;
                send(connection, ServerMsg{ServerMsg::Error{error}});
                return;
            }
            room_.code = CODE;
            room_.settings = create->settings;
            members_ = {connection};
            add_member(connection);
        } else if (const auto* join = std::get_if<ClientMsg::JoinRoom>(&msg.value)) {
            // A wrong code, or a join before the room exists, is ignored without an answer.
            if (join->code != CODE || members_.empty()) return;
            members_.push_back(connection);
            add_member(connection);
            // A late member did not get the announcement, so it gets the stored one here, ahead of
            // the room view that refers to the map.
            if (current_map_) send(connection, ServerMsg{*current_map_});
        } else if (const auto* update = std::get_if<ClientMsg::UpdateRoom>(&msg.value)) {
            if (!host) return;
            // The settings are replaced whole, the map included, so an update after an
            // announcement can move the room off its custom map.
            room_.settings = update->settings;
        } else if (const auto* map = std::get_if<ClientMsg::RoomMap>(&msg.value)) {
            if (!host) return;
            announce(map->body);
        } else if (const auto* pick = std::get_if<ClientMsg::RoomMapPick>(&msg.value)) {
            if (!host) return;
            announce(pick->body);
        } else {
            // Messages of other kinds change nothing in the room, so the broadcast is skipped.
            return;
        }
        broadcast_room();
    }
    void ended(size_t) override {}

    std::vector<uint8_t> heard() {
        const std::scoped_lock guard(lock_);
        return heard_;
    }
    std::vector<std::string> maps() {
        const std::scoped_lock guard(lock_);
        return maps_;
    }

  private:
    // A connection without a link is passed over in silence.
    void send(size_t connection, const ServerMsg& msg) {
        if (auto found = links_.find(connection); found != links_.end())
            found->second->send(dunavrel_stand_in::server_message(msg).bytes);
    }
    // Adds only to the room's view; the caller keeps the list of connections in step, so that seat
    // i is the same member in both. The slot is that position: 0 for the host, 1 for the guest.
    void add_member(size_t connection) {
        dunavrel_protocol::MemberView& m = room_.members.emplace_back();
        m.name = names_[connection];
        m.connected = true;
        m.slot = static_cast<uint8_t>(room_.members.size() - 1);
    }
    // The text is recorded even if it cannot be read, but then nothing is announced and the room
    // keeps its map.
    void announce(const std::string& body) {
        maps_.push_back(body);
        const auto doc = core::read_custom_map(body);
        if (!doc) return;
        ServerMsg::MapData data;
        data.key = core::custom_map_id(*doc);
        data.body = body;
        // The name for a map the hall does not know. Its code and author stay at their defaults,
        // and such a map is named but not cached by the clients.
        data.name = UNPUBLISHED_NAME;
        if (const auto found = published_.find(body); found != published_.end()) {
            data.code = found->second.code;
            data.name = found->second.name;
            data.author = found->second.author;
        }
        // The map goes out before the caller broadcasts the room, so on each link the map's data
        // arrives ahead of the settings that point to it.
        for (const size_t member : members_) send(member, ServerMsg{data});
        current_map_ = data;
        room_.settings.map.tag = core::MapChoiceTag::Custom;
        room_.settings.map.custom = data.key;
    }
    // Each member gets its own copy, since `you` differs: the host's says 0 and the guest's 1.
    void broadcast_room() {
        for (size_t i = 0; i < members_.size(); ++i) {
            RoomView view = room_;
            view.you = static_cast<uint8_t>(i);
            send(members_[i], ServerMsg{ServerMsg::Room{view}});
        }
    }

    std::mutex lock_;
    std::map<size_t, std::shared_ptr<dunavrel_stand_in::LiveLink>> links_;
    std::map<size_t, std::string> names_;
    std::vector<size_t> members_;  // connections, the host first
    RoomView room_;
    std::vector<uint8_t> heard_;
    std::vector<std::string> maps_;
    std::optional<ServerMsg::MapData> current_map_;  // announced to whoever joins
    std::map<std::string, Published> published_;
    bool refuse_create_ = false;
};

// One client app: online play, the online menu and the room maps, with its own drafts.
struct Player {
    Player(const std::string& address, const std::string& name,
           std::map<std::string, std::string> vars = {}) {
        env = dunavrel_client::testing::app_env(std::move(vars));
        dunavrel_client::testing::add_online_client_plugins(app, env);
        // The plugins are added first because they bring the settings that are filled in here. The
        // address, the name and the missing account token are all in place before the first frame
        // at the end of the constructor.
        auto s = app.world().resource_mut<settings::Settings>();
        s->server_url = address;
        s->player_name = name;
        s->account_token.reset();
        engine::World& w = app.world();
        w.init_resource<menu::MenuState>();
        w.init_resource<menu::Neighbours>();
        w.init_resource<editor::Drafts>();
        w.init_resource<custom_meta::CustomMeta>();
        w.init_resource<maps_cache::MapCache>();
        app.add_plugin(&online_menu::plugin, "online_menu");
        app.add_plugin(&plugin, "room_maps");
        app.update();
    }
    ~Player() { net::close_server_link(*app.world().resource_mut<net::Net>()); }
    engine::World& world() { return app.world(); }
    const std::optional<RoomView>& room() { return world().resource<net::Net>().rules.room; }
    online_ui::OnlineUi& online() { return *world().resource_mut<online_ui::OnlineUi>(); }
    void draft(std::string name, std::string body) {
        editor::Draft d;
        d.name = std::move(name);
        d.body = std::move(body);
        world().resource_mut<editor::Drafts>()->list.push_back(std::move(d));
    }
    // Empty while no name is known for the map. The name is copied, so the result does not depend
    // on what later frames do to the record.
    std::optional<std::string> name_of(const core::MapId& id) {
        const auto name =
            custom_meta::custom_map_name(world().resource<custom_meta::CustomMeta>(), id);
        if (!name) return std::nullopt;
        return std::string(*name);
    }
    const std::vector<maps_cache::Entry>& cached() {
        return world().resource<maps_cache::MapCache>().entries;
    }
    // Declared before the app, so it is destroyed after the app whose plugins were given it.
    core::env::Environment env = core::env::Environment::from_table({});
    engine::App app;
};

// Frames of every player until `done`, within ten seconds of wall time.
bool frames_until(const std::vector<Player*>& players, const std::function<bool()>& done) {
    // All the apps advance together, because what one player waits for may depend on the other's
    // messages. A false result means the time ran out, which is why the callers assert it.
    std::vector<engine::App*> apps;
    for (Player* p : players) apps.push_back(&p->app);
    return dunavrel_client::testing::frames_of_apps_until(apps, done, std::chrono::seconds(10));
}
// A fixed number of frames of every player, for what must not happen.
void frames(const std::vector<Player*>& players, int count) {
    // The players take turns frame by frame, so none of them runs ahead of the others.
    for (int i = 0; i < count; ++i)
        for (Player* p : players) p->app.update();
}

struct Hall {
    explicit Hall(std::shared_ptr<MapHall> live) : hall(std::move(live)) {
        dunavrel_stand_in::Options options;
        options.live = hall;
        // Room for a host and a guest, the most that a test here connects.
        options.max_connections = 2;
        stand_in = std::make_unique<dunavrel_stand_in::StandIn>(options);
    }
    std::string address() { return stand_in->game_address(); }
    std::shared_ptr<MapHall> hall;
    std::unique_ptr<dunavrel_stand_in::StandIn> stand_in;
};

// The guest joins the host's room by its code.
bool join(Player& host, Player& guest) {
    // The flag true joins by the code set here; the tests pass false to make a room instead. The
    // wait covers both sides, since each client hears of the new member over its own link.
    guest.online().room_code = MapHall::CODE;
    online_menu::enter_room(guest.world(), true);
    return frames_until({&host, &guest}, [&] {
        return guest.room().has_value() && host.room() && host.room()->members.size() == 2;
    });
}

// Follows a map picked with no room at all: the room is requested, the map is sent once the player
// hosts it, and the announcement gives every member its name and a cache entry.
TEST(RoomMapsStandIn, APickedMapGetsARoomAndIsNamedAndCachedOnEveryMember) {
    const std::string map = arena_text(47);
    const core::MapId id = testing::map_id_of(map);
    Hall hall(std::make_shared<MapHall>(
        std::map<std::string, Published>{{map, {"QX7K2M", "Túnel", "ana"}}}));
    Player host(hall.address(), "Ana");
    // The nickname is "Ana" and the published author "ana". The difference in case is deliberate,
    // for the ownership check at the end.
    host.online().account.emplace().nick = "Ana";

    pick_room_custom_map(host.world(), map);
    // Waiting for the room alone would end too early: the first room view arrives before the map
    // has been sent.
    ASSERT_TRUE(frames_until({&host}, [&] {
        return host.room().has_value() &&
               host.room()->settings.map.tag == core::MapChoiceTag::Custom;
    }));
    EXPECT_EQ(hall.hall->heard(), (std::vector<uint8_t>{1, 25})) << "a room, then its map";
    EXPECT_EQ(hall.hall->maps(), std::vector<std::string>{map}) << "the text as picked";
    EXPECT_FALSE(host.online().pending_room_map.has_value());
    EXPECT_FALSE(host.online().create_room_for_map);

    // The guest arrives after the announcement, so its name and cache entry can only come from the
    // copy the hall keeps for late members.
    Player guest(hall.address(), "Bia");
    ASSERT_TRUE(join(host, guest));
    ASSERT_TRUE(frames_until({&host, &guest}, [&] { return guest.name_of(id).has_value(); }));
    // A few more frames with a changed room, so that a map sent again after the join would have a
    // chance to show up.
    frames({&host, &guest}, 5);
    EXPECT_EQ(hall.hall->heard(), (std::vector<uint8_t>{1, 25, 2})) << "the map sent once";

    for (Player* p : {&host, &guest}) {
        EXPECT_EQ(p->name_of(id), std::optional<std::string>("Túnel"));
        ASSERT_EQ(p->cached().size(), 1u);
        const maps_cache::Entry& e = p->cached()[0];
        EXPECT_EQ(e.code, "QX7K2M");
        EXPECT_EQ(e.key, core::custom_map_id_hex(id));
        EXPECT_EQ(e.name, "Túnel");
        EXPECT_EQ(e.author, "ana");
        EXPECT_EQ(e.kind, "arena");
        EXPECT_EQ(e.body, map);
        EXPECT_EQ(e.played, 0u);
        // Only the host has an account, and its nickname matches the author, so the same map is
        // the host's own and not the guest's.
        EXPECT_EQ(e.mine, p == &host) << "the author's nickname, ignoring case";
    }
}

TEST(RoomMapsStandIn, ARefusedRoomDropsThePendingMap) {
    // The second argument makes the hall refuse every room.
    Hall hall(std::make_shared<MapHall>(std::map<std::string, Published>{}, true));
    Player host(hall.address(), "Ana");
    pick_room_custom_map(host.world(), arena_text());
    ASSERT_TRUE(frames_until(
        {&host}, [&] { return host.world().resource<net::Net>().last_error.has_value(); }));
    EXPECT_TRUE(host.online().pending_room_map.has_value())
        << "kept while the request still awaits its answer";
    host.online().awaiting_room = false;  // as the menu does on the server's answer
    // The error was there already; clearing the awaiting flag was the last thing holding the map
    // back.
    ASSERT_TRUE(frames_until({&host}, [&] { return !host.online().pending_room_map; }));
    EXPECT_EQ(hall.hall->heard(), std::vector<uint8_t>{1}) << "no map without a room";
}

// The same map ends up with two names. The host finds its identity among its own drafts and uses
// the draft's name, while the guest has only the name the hall sent.
TEST(RoomMapsStandIn, AnUnpublishedDraftIsNamedAfterTheDraftAndNotCached) {
    const std::string body = arena_text(49);
    const core::MapId id = testing::map_id_of(body);
    Hall hall(std::make_shared<MapHall>());
    Player host(hall.address(), "Ana");
    Player guest(hall.address(), "Bia");
    host.draft("Poço fundo", body);
    online_menu::enter_room(host.world(), false);
    ASSERT_TRUE(frames_until({&host}, [&] { return host.room().has_value(); }));
    ASSERT_TRUE(join(host, guest));

    apply_room_map_choice(host.world(), -1, false);  // the last entry: the draft
    apply_room_map_choice(host.world(), 1, true);
    // Both sides are awaited, since the announcement reaches each client separately.
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        return host.name_of(id).has_value() && guest.name_of(id).has_value();
    }));
    EXPECT_EQ(host.name_of(id), std::optional<std::string>("Poço fundo"));
    EXPECT_EQ(guest.name_of(id), std::optional<std::string>(MapHall::UNPUBLISHED_NAME));
    EXPECT_EQ(host.online().room_map_pick, online_ui::RoomMapPick{}) << "the room's map now";
    EXPECT_TRUE(host.cached().empty());
    EXPECT_TRUE(guest.cached().empty());
    // A draft goes out as RoomMapPick, 26, and not as the RoomMap, 25, used for community maps.
    EXPECT_EQ(hall.hall->heard(), (std::vector<uint8_t>{1, 2, 26}));
}

TEST(RoomMapsStandIn, TheAutomaticDraftWaitsForASecondMemberThenSendsOnce) {
    // The wanted draft is the second in the list, so reaching it means passing the built-in arenas
    // and another draft. None of those may be sent on the way.
    const std::string wanted = arena_text(51);
    Hall hall(std::make_shared<MapHall>());
    Player host(hall.address(), "Ana", {{"KOVARN_ROOM_DRAFT", "Galeria nova"}});
    host.draft("Outro", arena_text(45));
    host.draft("Galeria nova", wanted);
    online_menu::enter_room(host.world(), false);
    ASSERT_TRUE(frames_until({&host}, [&] { return host.room().has_value(); }));
    // The host is alone for these frames, and the request has to survive them unspent.
    frames({&host}, 20);
    EXPECT_EQ(hall.hall->heard(), std::vector<uint8_t>{1}) << "alone in the room";
    EXPECT_TRUE(host.world().contains_resource<AutoDraft>());

    Player guest(hall.address(), "Bia");
    ASSERT_TRUE(join(host, guest));
    // The third message after the creation and the join is the draft itself.
    ASSERT_TRUE(frames_until({&host, &guest}, [&] { return hall.hall->heard().size() == 3; }));
    // More frames with both members present, in which a second send would be recorded.
    frames({&host, &guest}, 20);
    EXPECT_EQ(hall.hall->heard(), (std::vector<uint8_t>{1, 2, 26}))
        << "the draft once, and no room settings for the entries passed on the way";
    // The text can be compared directly because arena_text already gives the canonical form in
    // which a draft is sent.
    EXPECT_EQ(hall.hall->maps(), std::vector<std::string>{wanted});
    // The resource is removed once the draft has been sent, and that is what keeps it from going
    // out again.
    EXPECT_FALSE(host.world().contains_resource<AutoDraft>());
}

// The name matches none of the host's drafts. The request is still used up when the second member
// arrives, with a warning in place of a map.
TEST(RoomMapsStandIn, AnAutomaticDraftNotFoundIsSaidOnceAndSpent) {
    Hall hall(std::make_shared<MapHall>());
    Player host(hall.address(), "Ana", {{"KOVARN_ROOM_DRAFT", "Sumido"}});
    host.draft("Outro", arena_text(45));
    online_menu::enter_room(host.world(), false);
    ASSERT_TRUE(frames_until({&host}, [&] { return host.room().has_value(); }));
    Player guest(hall.address(), "Bia");
    // After the last app is made: making one sets the loggers up anew.
    dunavrel_client::testing::LogCapture log(LOG_TARGET);
    ASSERT_TRUE(join(host, guest));
    // The removal of the resource marks the attempt as made, so the log is read only after it.
    ASSERT_TRUE(frames_until({&host, &guest},
                             [&] { return !host.world().contains_resource<AutoDraft>(); }));
    frames({&host, &guest}, 10);
    EXPECT_NE(log.text().find("warning KOVARN_ROOM_DRAFT: não achei o rascunho Sumido"),
              std::string::npos)
        << log.text();
    // Only the creation and the join were heard: a missing draft is not replaced by another one.
    EXPECT_EQ(hall.hall->heard(), (std::vector<uint8_t>{1, 2}));
}

}  // namespace
}  // namespace dunavrel_client::room_maps
