// The relay link: the handle and its two queues, the worker on its "dunavrel-pad" thread over
// the one WebSocket layer, the relay's URL and the LAN address probe.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <thread>

#include "client/src/link/remote_pad/inputs.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::remote_pad {
namespace {

// Carries texts between the game and one WebSocket worker thread through two queues that share a
// mutex. The game side pushes into `out` and raises the wake event; the worker sends those texts,
// reads replies and puts them in `in`, from which take() drains them and moves the link's state
// along. Each side marks its own end with a flag, game_gone or worker_gone, which the other checks
// under the same lock. The helpers at the end build the relay's messages on top of send() and find
// this machine's LAN address.
constexpr const char* TRANSPORT_LOGGER = "dunavrel_client::remote_pad::text_transport";
constexpr const char* THREAD_NAME = "dunavrel-pad";
constexpr size_t THREAD_STACK_BYTES = 8u * 1024u * 1024u;
// Once open, a read waits at most this long; a text queued or the handle dropped raises the
// link's event, which ends the wait at once.
constexpr auto READ_WAIT = std::chrono::milliseconds(100);
// How long the worker rests while the game has not taken what it read.
constexpr auto BEHIND_WAIT = std::chrono::milliseconds(2);

}  // namespace

// ---- The handle and its queues.

struct PadLink::Sender {
    explicit Sender(std::shared_ptr<PadChannels> c) : channels(std::move(c)) {}
    // Runs when the last holder of the shared Sender goes, so copies of the handle keep the worker
    // alive. The flag is set before the wake is raised; the other way round, the worker could
    // wake, see no change and wait out another read.
    ~Sender() {
        {
            std::lock_guard lock(channels->mutex);
            channels->game_gone = true;
        }
        channels->wake->raise();
    }
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;
    std::shared_ptr<PadChannels> channels;
};

// Both ends get the same PadChannels: the link through its Sender, the worker through the returned
// pointer. Whichever side finishes last frees the queues.
std::pair<PadLink, std::shared_ptr<PadChannels>> PadLink::make() {
    auto channels = std::make_shared<PadChannels>();
    channels->wake = std::make_shared<const ws_link::Wake>();
    PadLink link;
    link.sender_ = std::make_shared<Sender>(channels);
    return {std::move(link), std::move(channels)};
}

// False means the worker has already ended and the text is dropped. True means only that the text
// was queued, not that it reached the relay.
bool PadLink::send(std::string text) const {
    PadChannels& c = *sender_->channels;
    {
        std::lock_guard lock(c.mutex);
        if (c.worker_gone) return false;
        c.out.push_back(std::move(text));
    }
    c.wake->raise();
    return true;
}

// Returns at once if an event is already queued, and false if the deadline passes with none. The
// events stay in the queue for take() to collect.
bool PadLink::wait(std::chrono::milliseconds deadline) const {
    PadChannels& c = *sender_->channels;
    std::unique_lock lock(c.mutex);
    return c.arrived.wait_for(lock, deadline, [&c] { return !c.in.empty(); });
}

std::vector<PadLinkEvent> PadLink::take(size_t max) {
    std::vector<PadLinkEvent> events;
    {
        PadChannels& c = *sender_->channels;
        std::lock_guard lock(c.mutex);
        // Takes the smaller of the two counts: with max 10 and 3 queued it returns 3, and with an
        // empty queue it returns an empty vector without waiting.
        const size_t n = std::min(max, c.in.size());
        events.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            events.push_back(std::move(c.in.front()));
            c.in.pop_front();
        }
    }
    // The state follows the events handed out, not those still queued: a Closed left behind by a
    // small max keeps the old state until a later take(). Connected counts only from Connecting,
    // so it cannot reopen an ended link.
    for (const auto& e : events) {
        if (e.kind == PadLinkEvent::Kind::Connected && state_ == PadLinkState::Connecting)
            state_ = PadLinkState::Open;
        if (e.kind == PadLinkEvent::Kind::Closed) state_ = PadLinkState::Ended;
    }
    return events;
}

// Reports the game's departure and the next text under one lock. Both can come back together, so
// the caller has to handle the text before acting on `gone`.
std::optional<std::string> PadChannels::next_out(bool& gone) {
    std::lock_guard lock(mutex);
    gone = game_gone;
    if (out.empty()) return std::nullopt;
    std::string text = std::move(out.front());
    out.pop_front();
    return text;
}

// False tells the worker that nobody is left to read the event. The size limit is not enforced
// here; the worker's loop checks it before reading, so Connected and Closed get through even when
// the queue is full.
bool PadChannels::deliver(PadLinkEvent event) {
    {
        std::lock_guard lock(mutex);
        if (game_gone) return false;
        in.push_back(std::move(event));
    }
    arrived.notify_all();
    return true;
}

size_t PadChannels::waiting_in() {
    std::lock_guard lock(mutex);
    return in.size();
}

// Setting the flag and clearing the queue under one lock leaves no gap: send() tests the flag
// under the same mutex, so no text can be added after the clear.
void PadChannels::end() {
    std::lock_guard lock(mutex);
    worker_gone = true;
    out.clear();
}

// ---- The relay's URL.

std::string pad_relay_url(std::string_view server_address) {
    if (const auto server = ws_link::server_request(server_address))
        return ws_link::relay_url(*server);
    // Refused: the address as the link would read it, which the start refuses with its text.
    return ws_link::normalize_server_address(server_address);
}

// ---- The worker.

std::expected<PadLink, std::string> start_pad_relay(std::string_view url,
                                                    const PadLinkOptions& options) {
    // The worker parses the URL again for itself. Checking it here lets a bad address come back to
    // the caller as an error instead of as a link that closes straight away.
    if (auto request = ws_link::request_for(url); !request) return std::unexpected(request.error());
    auto [link, channels] = PadLink::make();
    // The worker logs; its logger is made here, before the thread, so that the loggers outlast
    // the exit's wait for the thread.
    (void)dunavrel_engine::logger(TRANSPORT_LOGGER);
    const auto started =
        ws_link::spawn_detached(THREAD_NAME, THREAD_STACK_BYTES,
                                [url = std::string(url), channels = channels, options]() mutable {
                                    pad_worker_main(url, std::move(channels), options);
                                });
    if (!started) return std::unexpected(started.error());
    return std::move(link);
}

void pad_worker_main(const std::string& url, std::shared_ptr<PadChannels> channels,
                     PadLinkOptions options) {
    text_transport(url, *channels, options);
}

// Runs the whole life of one connection on the calling thread: open, exchange texts, close. A
// failed open skips the loop but still delivers Closed, so the game sees the same ending in both
// cases and no Connected before it.
void text_transport(const std::string& url, PadChannels& channels, const PadLinkOptions& options) {
    std::optional<std::string> error;
    ws_link::Connection connection;
    const auto request = ws_link::request_for(url);
    if (!request) {
        error = request.error();
    } else {
        ws_link::Options link_options;
        link_options.limits.message_cap = PAD_MESSAGE_CAP;
        link_options.limits.handshake_deadline = options.handshake_deadline;
        link_options.limits.write_deadline = options.write_deadline;
        link_options.limits.frame_kind = ws_link::FrameKind::Text;
        link_options.trust_file = options.trust_file;
        if (auto opened = connection.open(*request, link_options); !opened) error = opened.error();
    }
    if (!error) {
        (void)channels.deliver(PadLinkEvent{PadLinkEvent::Kind::Connected, {}});
        for (;;) {
            bool gone = false;
            // Outgoing texts go first and one per pass; the `continue` empties the queue before
            // any read is tried, so a waiting read does not hold them up.
            if (auto text = channels.next_out(gone)) {
                const auto* bytes = reinterpret_cast<const uint8_t*>(text->data());
                if (auto sent = connection.send({bytes, text->size()}); !sent) {
                    error = sent.error();
                    break;
                }
                continue;
            }
            // Reached only with the outgoing queue empty, so a text queued just before the handle
            // was dropped gets its turn above first.
            if (gone) break;
            // The game is behind: nothing more is read until it takes some.
            if (channels.waiting_in() >= PadChannels::MAX_QUEUED) {
                // Sleeping rather than polling leaves unread data in the connection, which bounds
                // `in`. Going back to the top keeps outgoing texts moving meanwhile.
                std::this_thread::sleep_for(BEHIND_WAIT);
                continue;
            }
            auto got = connection.poll(READ_WAIT, channels.wake.get());
            if (!got) {
                error = got.error();
                break;
            }
            if (got->got == ws_link::Got::Closed) break;
            // Anything else that is not a text, such as a wait that ended without a message,
            // returns to the top, where newly queued texts are picked up.
            if (got->got != ws_link::Got::Text) continue;
            std::string text(got->payload.begin(), got->payload.end());
            if (!channels.deliver(PadLinkEvent{PadLinkEvent::Kind::Text, std::move(text)})) break;
        }
    }
    connection.close();
    if (error) dunavrel_engine::logger(TRANSPORT_LOGGER)->info("pad ws encerrado: {}", *error);
    (void)channels.deliver(PadLinkEvent{PadLinkEvent::Kind::Closed, {}});
    // Comes after the Closed event; from here on send() returns false.
    channels.end();
}

// ---- The LAN address.

std::optional<std::string> probe_lan_address() {
    // Tried in order until one gives a usable local address. The private targets can still match a
    // route on a network that has none to the outside.
    static constexpr std::array<const char*, 3> TARGETS = {"1.1.1.1", "192.168.0.1", "10.0.0.1"};
    for (const char* target : TARGETS) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0) continue;
        sockaddr_in any{};
        any.sin_family = AF_INET;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(80);
        ::inet_pton(AF_INET, target, &to.sin_addr);
        sockaddr_in local{};
        socklen_t length = sizeof local;
        // Connecting a UDP socket only picks the route; nothing is sent.
        const bool routed = ::bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof any) == 0 &&
                            ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
                            ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0;
        ::close(fd);
        // The socket is closed by this point, so moving on to the next target leaks no descriptor.
        if (!routed || local.sin_family != AF_INET) continue;
        const uint32_t address = ntohl(local.sin_addr.s_addr);
        // In host order the top byte is the address's first number, so any loopback address gives
        // 127 here. Neither loopback nor the zero address can be reached from another device.
        if ((address >> 24) == 127 || address == 0) continue;
        char text[INET_ADDRSTRLEN] = {};
        if (::inet_ntop(AF_INET, &local.sin_addr, text, sizeof text) == nullptr) continue;
        return std::string(text);
    }
    return std::nullopt;
}

// Probes only while the cell holds no answer; later calls return the stored one. A cell without a
// probe function answers none.
std::optional<std::string> lan_address(LanAddress& cell) {
    if (!cell.found) cell.found = cell.probe ? cell.probe() : std::nullopt;
    return *cell.found;
}

// ---- Sending.

void send_link_json(const PadLink& link, const Json& message) {
    (void)link.send(write_json(message));
}

// Without a link nothing is sent and last_send keeps its value. With one, the time is stamped even
// if the worker has ended, because send()'s result is ignored.
void send_pad_json(RemotePads& pads, const Json& message) {
    if (!pads.link) return;
    send_link_json(*pads.link, message);
    pads.last_send = pads.clock;
}

// Does nothing when both flags are already down, so repeated calls send the relay a single
// message.
void stop_accepting_pads(RemotePads& pads) {
    if (!pads.modal_open && !pads.accepting) return;
    pads.modal_open = false;
    pads.accepting = false;
    pads.changed = true;
    send_pad_json(pads, JsonObject{{"open", false}, {"t", "host_accept"}});
}

void kick_pad(RemotePads& pads, uint64_t slot) {
    if (slot >= PAD_SLOTS) return;
    send_pad_json(pads, JsonObject{{"slot", slot}, {"t", "kick"}});
    // The slot is cleared at once, without waiting for the relay's answer and even when no link
    // exists. Only the emote index is carried over.
    PadSlot& s = pads.slots[slot];
    const uint8_t emote = s.emote_index;
    s = PadSlot{};
    s.emote_index = emote;
    pads.changed = true;
}

void leave_pad_host(LocalController& controller) {
    if (controller.link) {
        // Has to be queued before the handle is reset, since afterwards there is no link to send
        // it through.
        send_link_json(*controller.link, JsonObject{{"t", "leave"}});
        controller.link.reset();
    }
    controller.token.reset();
    controller.last_bits = 0;
    controller.stick_bits = 0;
    controller.seq = 1;
    controller.status = ControllerOff{};
    controller.changed = true;
}

}  // namespace dunavrel_client::remote_pad
