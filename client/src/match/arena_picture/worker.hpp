// The painter thread: takes batches of pictures and thumbnails, decodes only the atlas pages the
// stamps fall on (a few at a time, freed after the batch) and hands back finished images.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "client/src/match/arena_picture/arena_picture.hpp"
#include "client/src/match/arena_picture/inputs.hpp"

namespace dunavrel_client::arena_picture {

// Sprite indices whose rectangle leaves its page, by the page table's sizes.
[[nodiscard]] std::vector<uint64_t> sprites_outside_pages(
    std::span<const assets::SpriteEntry> table, std::span<const assets::SpriteRect> rects,
    std::span<const assets::AtlasSheet> sheets);

struct PictureJob {
    ArenaPictureKey key;
    ImageHandle handle;
    std::shared_ptr<const dunavrel_core::CustomMap> custom;
};

struct Finished {
    bool thumb = false;
    ArenaPictureKey key;
    ImageHandle handle;
    render::Image image;
};

class Painter {
  public:
    static constexpr size_t PAGES_AT_ONCE = 4;
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void paint_thumbs(std::vector<map_thumb::ThumbJob> jobs);
    void paint(std::vector<PictureJob> jobs);
    // What is finished so far; never blocks.
    std::vector<Finished> take();
    // Waits for the thumbnails handed over so far, then gives what is finished.
    std::vector<Finished> take_after_thumbs();
    // Waits until every batch handed over is painted, then gives it all.
    std::vector<Finished> take_all();
    [[nodiscard]] size_t painted();

  private:
    struct Batch {
        bool thumb_batch = false;
        std::vector<map_thumb::ThumbJob> thumbs;
        std::vector<PictureJob> pictures;
    };
    void work(const std::stop_token& stop);
    void run(Batch& batch);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    std::deque<Batch> inbox_;
    std::vector<Finished> outbox_;
    size_t open_batches_ = 0;  // handed over and not finished
    size_t open_thumbs_ = 0;
    size_t painted_ = 0;
    std::jthread thread_;  // last: stops and joins before the rest goes
};

}  // namespace dunavrel_client::arena_picture
