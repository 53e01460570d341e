// The stand-in's campaign room, over the protocol's test encoders and the core's campaign levels.
#include "tools/online_stand_in/campaign_room.hpp"

#include <algorithm>
#include <utility>
#include <variant>

#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/rng.hpp"
#include "protocol/tests/support/message_encoder.hpp"

namespace dunavrel_stand_in {

namespace {

namespace core = dunavrel_core;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::ServerMsg;

// The stage kinds of a campaign state.
constexpr uint8_t STAGE_MAP = 0;
constexpr uint8_t STAGE_STORY = 1;
constexpr uint8_t STAGE_LEVEL = 3;
constexpr uint8_t STAGE_RESULT = 4;
// Step codes 3 and 4 answer a result.
constexpr uint8_t STEP_RESULT = 3;
// Caps the members who join as well as a level's players and bots taken together.
constexpr size_t ROOM_SEATS = 4;
// The frames of a story the group reads.
const std::vector<uint8_t> STORY_FRAMES = {0, 1, 2};
// Ticks between the full states a member gets unasked.
constexpr uint32_t FULL_STATE_EVERY = 60;
// Past its lost end, ticks a level may take to reach its results before the room stops it.
constexpr uint32_t ENDING_BOUND = 60 * 10;

}  // namespace

// The constructor takes no lock: the clock is emplaced as its last act, so no other thread can
// reach the room while members are being seated.
CampaignRoom::CampaignRoom(CampaignRoomOptions options)
    : options_(std::move(options)), rng_(options_.seed) {
    // seat() picks a name by index modulo the list's size, so an empty list would divide by zero.
    if (options_.names.empty()) options_.names = {"ana"};
    if (options_.opened && options_.own_members > 0) {
        // open_room seats the first member itself, which is why the loop below counts from 1:
        // own_members = 3 gives a host and two more.
        open_room(*options_.opened);
        for (size_t i = 1; i < options_.own_members; ++i) seat(std::nullopt);
    }
    if (!options_.own_clock) return;
    clock_.emplace([this] { run_ticks(1); });
}

CampaignRoom::~CampaignRoom() {
    clock_.reset();
}

// A link alone makes no member; the connection sits down only through host() or join().
void CampaignRoom::opened(size_t connection, std::shared_ptr<LiveLink> link) {
    const std::scoped_lock guard(lock_);
    links_[connection] = std::move(link);
}

// The public methods take lock_ and the private ones run with it held. std::mutex is not
// recursive, so a private method that called a public one would block on itself.
void CampaignRoom::heard(size_t connection, const ClientMsg& msg) {
    const std::scoped_lock guard(lock_);
    on_message(connection, msg);
}

void CampaignRoom::ended(size_t connection) {
    const std::scoped_lock guard(lock_);
    // Leaving comes first so that the remaining members get a view without this one; it is not
    // told, as its connection is gone.
    leave(connection, false);
    links_.erase(connection);
}

void CampaignRoom::run_ticks(uint32_t n) {
    const std::scoped_lock guard(lock_);
    // level_ is checked before each step because step_level may end the level and reset it: with n
    // = 100 and an end at step 40, the other 60 are skipped.
    for (uint32_t i = 0; i < n && level_; ++i) step_level();
}

ServerMsg::CampaignState CampaignRoom::state() const {
    const std::scoped_lock guard(lock_);
    return state_;
}

bool CampaignRoom::open() const {
    const std::scoped_lock guard(lock_);
    return hosted_;
}

std::optional<core::GameState> CampaignRoom::level() const {
    const std::scoped_lock guard(lock_);
    if (!level_) return std::nullopt;
    return level_->match.game();
}

bool CampaignRoom::change_level(const std::function<void(core::GameState&)>& change) {
    const std::scoped_lock guard(lock_);
    if (!level_) return false;
    // The change runs under lock_, so it must not call back into the room's public methods.
    change(level_->match.game_mut());
    return true;
}

// Seats the host with no connection and sends nothing. host() fills in the connection and sends
// the views and states afterwards; for a room opened by the constructor, the first ones go out
// when someone joins.
void CampaignRoom::open_room(const core::CampaignRun& run) {
    hosted_ = true;
    seat(std::nullopt);
    state_ = {};
    state_.run = run;
    state_.node = state_.run.node;
    state_.stage.kind = STAGE_MAP;
    state_.catalog_hash = core::campaign_catalog().data_fingerprint;
    // XOR with a non-zero number gives a value different from the real fingerprint, whatever that
    // is.
    if (options_.other_fingerprint) state_.catalog_hash ^= 0x5A5A;
    if (options_.story) {
        // The story takes the map's place as the first stage; step() is what leads from it to the
        // map.
        state_.stage.kind = STAGE_STORY;
        state_.stage.text = *options_.story;
        state_.stage.bytes = STORY_FRAMES;
    }
}

// next_name_ only grows, so a name is not handed back when its member leaves. With two names, the
// third member gets index 2 % 2 = 0, the first name again. The level seat stays empty until
// pick().
void CampaignRoom::seat(std::optional<size_t> connection) {
    members_.push_back({connection, options_.names[next_name_++ % options_.names.size()], {}});
}

// Hello and KeepAlive are answered for connections that are not members too. The other kinds act
// only when their own conditions hold, and most of those are dropped without an answer when they
// do not.
void CampaignRoom::on_message(size_t connection, const ClientMsg& msg) {
    if (std::holds_alternative<ClientMsg::Hello>(msg.value)) {
        ServerMsg::Welcome welcome;
        welcome.id = connection + 1;
        return send(connection, ServerMsg{welcome});
    }
    if (const auto* alive = std::get_if<ClientMsg::KeepAlive>(&msg.value))
        return send(connection, ServerMsg{ServerMsg::Pong{alive->ms}});
    if (const auto* create = std::get_if<ClientMsg::CreateRoom>(&msg.value)) {
        if (create->settings.mode == core::Mode::Campaign) host(connection, create->settings);
    } else if (const auto* join = std::get_if<ClientMsg::JoinRoom>(&msg.value)) {
        this->join(connection, join->code);
    } else if (std::holds_alternative<ClientMsg::LeaveRoom>(msg.value)) {
        leave(connection, true);
    } else if (const auto* go = std::get_if<ClientMsg::CampaignGoDown>(&msg.value)) {
        // The level_ check keeps a second pick from replacing a match already being played.
        if (is_host(connection) && !level_) pick(go->choice);
    } else if (const auto* select = std::get_if<ClientMsg::CampaignSelect>(&msg.value)) {
        if (is_host(connection) && !level_) {
            state_.node = select->choice;
            states();
        }
    } else if (const auto* bots = std::get_if<ClientMsg::CampaignRequest>(&msg.value)) {
        if (is_host(connection) && !level_) {
            // Only stored here; pick() reads it as the bot count and does not clear it, so it also
            // holds for later levels until the host sends another.
            state_.byte = bots->value;
            states();
        }
    } else if (const auto* step = std::get_if<ClientMsg::CampaignStep>(&msg.value)) {
        this->step(*step);
    } else if (level_) {
        // The level's own messages: inputs, full-state requests, pauses.
        const Member* member = member_of(connection);
        // Seats exist only between pick() and finish_level, so a connection that never joined has
        // no say in the level.
        if (member == nullptr || !member->seat) return;
        const uint8_t seat = *member->seat;
        if (std::holds_alternative<ClientMsg::Pause>(msg.value))
            (void)core::pause_match(level_->match.game_mut(), seat);
        else if (std::holds_alternative<ClientMsg::Resume>(msg.value))
            (void)core::resume_match(level_->match.game_mut());
        else
            level_->match.hear(seat, msg);
    }
}

void CampaignRoom::host(size_t connection, const dunavrel_protocol::RoomSettings& settings) {
    if (options_.campaign_off)
        return error(connection, dunavrel_protocol::ServerErrorKind::CampaignOff);
    // hosted_ is not cleared again, so one room can be hosted once in its life, even after all its
    // members have left.
    if (!settings.campaign || hosted_)
        return error(connection, dunavrel_protocol::ServerErrorKind::BadCampaign);
    open_room(*settings.campaign);
    // Before the first hosting members_ is empty, since joining needs hosted_; the last member is
    // therefore the host that open_room has just seated.
    members_.back().connection = connection;
    // Stops at the room's limit: own_members = 5 adds three beside the host.
    for (size_t i = 0; i < options_.own_members && members_.size() < ROOM_SEATS; ++i)
        seat(std::nullopt);
    views();
    states();
}

void CampaignRoom::join(size_t connection, const std::string& code) {
    if (!hosted_ || code != options_.code)
        return error(connection, dunavrel_protocol::ServerErrorKind::RoomNotFound);
    if (members_.size() >= ROOM_SEATS)
        return error(connection, dunavrel_protocol::ServerErrorKind::RoomFull);
    // A level's seats are dealt when it starts, so nobody can come in halfway.
    if (level_) return error(connection, dunavrel_protocol::ServerErrorKind::MatchInProgress);
    seat(connection);
    views();
    states();
}

// A connection that is no member is ignored, which lets ended() call this for any connection.
// `told` sends the leaver a RoomLeft, for one that asked to go.
void CampaignRoom::leave(size_t connection, bool told) {
    const auto it =
        std::ranges::find(members_, std::optional<size_t>(connection), &Member::connection);
    if (it == members_.end()) return;
    // A seat left in a level stands still from then on.
    if (level_ && it->seat) level_->match.set_input(*it->seat, 0);
    // Those behind move up: the next member becomes the host when the first one goes, and the
    // slots in the views shift. Level seats do not shift, so after seat 0 leaves, the member in
    // slot 0 still plays seat 1.
    members_.erase(it);
    if (told) send(connection, ServerMsg{ServerMsg::RoomLeft{}});
    views();
}

// The node's level as a match of the core: every member in its seat, the bots the host asked
// for in the free ones.
void CampaignRoom::pick(const std::string& node) {
    const auto players = static_cast<uint8_t>(std::clamp<size_t>(members_.size(), 1, ROOM_SEATS));
    // Bots only fill what the members leave free: three players and two bots asked for give one
    // bot.
    const auto bots = static_cast<uint8_t>(std::min<size_t>(state_.byte, ROOM_SEATS - players));
    auto game = core::start_node_level(core::program_campaign(), state_.run, node, players, bots,
                                       core::next_u64(rng_));
    // The stage is set before the start is known to have worked, because finish_level takes the
    // node's name from stage.text, also when there is no game and the result is a plain loss.
    state_.stage = {};
    state_.stage.kind = STAGE_LEVEL;
    state_.stage.text = node;
    state_.node = node;
    states();
    if (!game) return finish_level(false);
    level_.emplace(Level{
        dunavrel_protocol::testing::SimMatch(std::move(*game), players, FULL_STATE_EVERY, true),
        node, 0});
    for (size_t i = 0; i < members_.size(); ++i) {
        Member& m = members_[i];
        // Members without a connection take a seat as well, so seat numbers follow the member
        // order for all; they get no message and their input is never set.
        m.seat = static_cast<uint8_t>(i);
        if (m.connection) send(*m.connection, ServerMsg{ServerMsg::MatchStart{*m.seat, {}}});
    }
    // Sent again because the view's status comes from level_, which now exists.
    views();
}

// Needs a level in play. finish_level destroys the level, so the references `level` and `game` are
// dead after it; each call to it is the last thing done on its path.
void CampaignRoom::step_level() {
    Level& level = *level_;
    level.match.step();
    ++level.ticks;
    for (const Member& m : members_) {
        if (!m.seat || !m.connection) continue;
        dunavrel_protocol::testing::SentKind kind{};
        send(*m.connection, level.match.state_message(*m.seat, kind));
    }
    const core::GameState& game = level.match.game();
    if (game.phase.tag == core::MatchPhaseTag::MatchOver) {
        const auto end = core::level_end_kits(game);
        return finish_level(end && end->won);
    }
    // Time running out marks the level as failed instead of cutting it off, so the core can play
    // its own ending. An outcome already reached is kept. With the default limit this happens at
    // tick 54000.
    if (level.ticks == options_.level_ticks) {
        auto* state = std::get_if<core::LevelState>(&level.match.game_mut().mode_state);
        if (state != nullptr && state->outcome == core::LevelOutcome::None)
            state->outcome = core::LevelOutcome::Failed;
    }
    // Catches a level that does not reach MatchOver after its time is up: with the defaults, it is
    // stopped as lost at tick 54601.
    if (level.ticks > options_.level_ticks + ENDING_BOUND) finish_level(false);
}

// The level's medals when won, then the shared result.
void CampaignRoom::finish_level(bool won) {
    // A copy, since the stage that holds the name is wiped below.
    const std::string node = state_.stage.text;
    if (won) {
        // The end kits must be read before level_ is reset. The third medal depends on at least
        // one sample taken.
        const auto end = level_ ? core::level_end_kits(level_->match.game()) : std::nullopt;
        const core::Medals medals{true, false, end && end->sample_taken > 0};
        state_.run.cleared.insert(node);
        state_.run.medals[node] = medals;
        core::unlock_node_exits(*core::program_campaign(), state_.run, node);
        for (const Member& m : members_) {
            if (!m.connection) continue;
            send(*m.connection, ServerMsg{ServerMsg::StatusNote{node, medals.cleared, medals.target,
                                                                medals.sample}});
        }
    }
    // Reset before the views go out, so that they show the lobby again; with the seats cleared
    // too, late inputs find no seat.
    level_.reset();
    for (Member& m : members_) m.seat.reset();
    state_.stage = {};
    state_.stage.kind = STAGE_RESULT;
    state_.stage.text = node;
    state_.stage.flag = won;
    views();
    states();
}

void CampaignRoom::step(const ClientMsg::CampaignStep& step) {
    // states() raises the counter at every send, so one state is answered once. If two members
    // answer counter 7, the first moves the room on to 8 and the second is dropped.
    if (step.counter != state_.counter) return;  // an answer to an older state
    // A story moves on with any code, a result only with 3 or above.
    if (state_.stage.kind == STAGE_RESULT && step.code < STEP_RESULT) return;
    if (state_.stage.kind == STAGE_MAP || state_.stage.kind == STAGE_LEVEL) return;
    // Only the stage is wiped; the run, the highlighted node and the bot count carry on to the
    // map.
    state_.stage = {};
    state_.stage.kind = STAGE_MAP;
    states();
}

// The host is whoever stands first. A member without a connection equals no connection number and
// does not leave, so in a room it hosts no client's picks are taken.
bool CampaignRoom::is_host(size_t connection) const {
    return !members_.empty() && members_.front().connection == connection;
}

// The pointer holds only until members_ next grows or shrinks.
CampaignRoom::Member* CampaignRoom::member_of(size_t connection) {
    const auto it =
        std::ranges::find(members_, std::optional<size_t>(connection), &Member::connection);
    return it == members_.end() ? nullptr : &*it;
}

void CampaignRoom::views() {
    dunavrel_protocol::RoomView view;
    view.code = options_.code;
    view.settings.mode = core::Mode::Campaign;
    view.settings.campaign = state_.run;
    view.status =
        level_ ? dunavrel_protocol::RoomStatus::Playing : dunavrel_protocol::RoomStatus::Lobby;
    for (size_t i = 0; i < members_.size(); ++i) {
        dunavrel_protocol::MemberView m;
        m.name = members_[i].name;
        m.slot = static_cast<uint8_t>(i);
        m.connected = true;
        m.ready = true;
        view.members.push_back(std::move(m));
    }
    // Index 0, in step with is_host.
    view.host = 0;
    for (size_t i = 0; i < members_.size(); ++i) {
        if (!members_[i].connection) continue;
        // One view serves every receiver; only `you` changes from one send to the next.
        view.you = static_cast<uint8_t>(i);
        send(*members_[i].connection, ServerMsg{ServerMsg::Room{view}});
    }
}

void CampaignRoom::states() {
    // Raised once for the whole round, so all members hold the same number for step() to compare.
    ++state_.counter;
    for (const Member& m : members_)
        if (m.connection) send(*m.connection, ServerMsg{state_});
}

void CampaignRoom::send(size_t connection, const ServerMsg& msg) {
    const auto link = links_.find(connection);
    // A connection without a link is passed over, so callers need not check for one.
    if (link == links_.end() || !link->second) return;
    (void)link->second->send(dunavrel_protocol::testing::server_frame(msg));
}

void CampaignRoom::error(size_t connection, dunavrel_protocol::ServerErrorKind kind) {
    dunavrel_protocol::ServerError e{};
    e.kind = kind;
    send(connection, ServerMsg{ServerMsg::Error{e}});
}

}  // namespace dunavrel_stand_in
