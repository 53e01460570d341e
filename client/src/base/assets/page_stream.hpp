// Atlas pages decoded on worker threads, handed to the game thread as each one finishes.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/src/render/image.hpp"

namespace dunavrel_client::assets {

using DecodeResult =
    std::expected<dunavrel_engine::render::Image, dunavrel_engine::render::DecodeError>;

// Decodes one of the program's embedded pictures (an atlas page, the cave texture, a lobby
// background) for the page stream and the cave texture, always with bytes that live for the
// whole run (`load_embedded_webp`, which takes any bytes, decodes them itself). The decoder is
// `render::decode_webp` unless a process that starts many worlds from the same pictures (a test
// binary) puts in one that keeps what it decoded; that one is set before any world starts and
// must be safe to call from several workers at once.
using EmbeddedDecoder = DecodeResult (*)(std::span<const uint8_t> webp);
DecodeResult decode_embedded(std::span<const uint8_t> webp);
void set_embedded_decoder(EmbeddedDecoder decoder);

struct DecodedPage {
    size_t page = 0;
    DecodeResult image;
};

// Decodes the jobs in the order given (those added later after them) on up to `threads` workers,
// holding at most `ready_cap` decoded pages that nobody has taken (a worker waits rather than
// pile up pages in memory). Idle workers wait for more jobs; dropping the stream stops them after
// the page each one is on.
class PageStream {
  public:
    struct Job {
        size_t page;
        std::span<const uint8_t> webp;
        // Whether the picture is sampled with mipmaps: its levels are then made on the worker
        // too, rather than by the renderer on the thread that draws.
        bool mips = true;
    };
    PageStream(std::vector<Job> jobs, size_t threads, size_t ready_cap = SIZE_MAX);
    ~PageStream();
    PageStream(const PageStream&) = delete;
    PageStream& operator=(const PageStream&) = delete;

    // Queues one more page behind the jobs already given.
    void add(Job job);
    // Up to `most` finished pages, in the order they finished; never blocks.
    std::vector<DecodedPage> take(size_t most);
    // Blocks until every page is decoded, then gives all not yet taken.
    std::vector<DecodedPage> take_all();
    size_t jobs();

  private:
    void work();

    std::vector<Job> jobs_;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::condition_variable taken_;
    size_t ready_cap_;
    size_t taking_all_ = 0;  // callers of `take_all` waiting: the cap is off for them
    size_t next_ = 0;        // the next job a worker picks up
    size_t done_ = 0;        // jobs decoded, taken or not
    bool stop_ = false;
    std::deque<DecodedPage> ready_;
    size_t threads_;
    std::vector<std::jthread> workers_;
};

}  // namespace dunavrel_client::assets
