// The page decoding workers.
#include "client/src/base/assets/page_stream.hpp"

#include <algorithm>
#include <atomic>
#include <utility>

namespace dunavrel_client::assets {

namespace {

// Decodes embedded pictures on worker threads that share one job list under `mutex_`. A worker
// claims a job by advancing `next_`, decodes it outside the lock and queues the result in
// `ready_`, from which `take` and `take_all` move it out. `taken_` wakes workers for new jobs,
// freed room or stopping; `finished_` wakes `take_all`.
DecodeResult decode_webp_file(std::span<const uint8_t> webp) {
    return dunavrel_engine::render::decode_webp(webp);
}

constinit std::atomic<EmbeddedDecoder> embedded_decoder{&decode_webp_file};

}  // namespace

DecodeResult decode_embedded(std::span<const uint8_t> webp) {
    return embedded_decoder.load(std::memory_order_acquire)(webp);
}

void set_embedded_decoder(EmbeddedDecoder decoder) {
    // Null puts the built-in decoder back, so the pointer is never null when called.
    embedded_decoder.store(decoder != nullptr ? decoder : &decode_webp_file,
                           std::memory_order_release);
}

PageStream::PageStream(std::vector<Job> jobs, size_t threads, size_t ready_cap)
    : jobs_(std::move(jobs)),
      ready_cap_(std::max<size_t>(ready_cap, 1)),
      threads_(std::max<size_t>(threads, 1)) {
    std::lock_guard lock(mutex_);
    const size_t count = std::min(threads_, jobs_.size());
    workers_.reserve(threads_);
    for (size_t t = 0; t < count; ++t) workers_.emplace_back([this] { work(); });
}

void PageStream::add(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(job);
        // A worker starts with the first job it could take, up to the thread count.
        if (workers_.size() < threads_ && workers_.size() < jobs_.size() - done_)
            workers_.emplace_back([this] { work(); });
    }
    taken_.notify_all();
}

size_t PageStream::jobs() {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

PageStream::~PageStream() {
    {
        // Setting `stop_` under the lock keeps a worker from missing the wake-up between its test
        // and its sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    taken_.notify_all();
    workers_.clear();  // joins
}

void PageStream::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // Pages being decoded count against the cap too.
            taken_.wait(lock, [this] {
                // `done_ - ready_.size()` is the number already taken, so the difference counts
                // pages in decoding or waiting. With `next_` 5, `done_` 4 and 2 ready, that is 5 -
                // (4 - 2) = 3: a cap of 3 holds the worker back.
                return stop_ || (next_ < jobs_.size() &&
                                 (taking_all_ > 0 || next_ - (done_ - ready_.size()) < ready_cap_));
            });
            if (stop_) return;
            job = jobs_[next_++];
        }
        DecodeResult image = decode_embedded(job.webp);
        if (image && job.mips) dunavrel_engine::render::build_mips(*image);
        {
            std::lock_guard lock(mutex_);
            // A failed decode is queued and counted as well; otherwise `take_all` would wait
            // forever.
            ready_.push_back(DecodedPage{job.page, std::move(image)});
            ++done_;
        }
        finished_.notify_all();
    }
}

std::vector<DecodedPage> PageStream::take(size_t most) {
    std::vector<DecodedPage> out;
    std::lock_guard lock(mutex_);
    while (!ready_.empty() && out.size() < most) {
        out.push_back(std::move(ready_.front()));
        ready_.pop_front();
    }
    if (!out.empty()) taken_.notify_all();
    return out;
}

std::vector<DecodedPage> PageStream::take_all() {
    std::unique_lock lock(mutex_);
    ++taking_all_;
    // Workers held at the cap must wake here, since nothing is taken until all jobs are done.
    taken_.notify_all();
    finished_.wait(lock, [this] { return done_ == jobs_.size(); });
    --taking_all_;
    std::vector<DecodedPage> out;
    out.reserve(ready_.size());
    for (DecodedPage& p : ready_) out.push_back(std::move(p));
    ready_.clear();
    return out;
}

}  // namespace dunavrel_client::assets
