// The painter thread and the pages it decodes.
#include "client/src/match/arena_picture/worker.hpp"

#include <algorithm>

#include "client/src/match/arena_picture/painter.hpp"

namespace dunavrel_client::arena_picture {

// Checks the entries both tables have in common. The page index is tested first, since the sheet
// lookups after it rely on it. A rectangle may touch the edge: on a sheet 2048 wide, x 2000 with
// width 48 fits and x 2001 does not. Empty rectangles count as outside.
std::vector<uint64_t> sprites_outside_pages(std::span<const assets::SpriteEntry> table,
                                            std::span<const assets::SpriteRect> rects,
                                            std::span<const assets::AtlasSheet> sheets) {
    std::vector<uint64_t> outside;
    for (size_t i = 0; i < table.size() && i < rects.size(); ++i) {
        const assets::SpriteRect& r = rects[i];
        const bool fits = table[i].page < sheets.size() && r.width > 0 && r.height > 0 &&
                          uint32_t{r.x} + r.width <= sheets[table[i].page].width &&
                          uint32_t{r.y} + r.height <= sheets[table[i].page].height;
        if (!fits) outside.push_back(i);
    }
    return outside;
}

// Keeps the most recently used page at the back and drops the front one when full. With a cap of 4
// and pages 1, 2, 3, 4 held, asking for 2 gives 1, 3, 4, 2, and asking for 5 then drops 1. Use the
// returned pointer only until the next call, which may move or drop the entry.
const PageImage* PageCache::page(uint32_t index) {
    for (auto it = held_.begin(); it != held_.end(); ++it)
        if (it->index == index) {
            if (std::next(it) != held_.end()) {
                Held moved = std::move(*it);
                held_.erase(it);
                held_.push_back(std::move(moved));
                // The view is taken again because the image has moved to a new entry.
                held_.back().view = page_image(held_.back().image);
            }
            return &held_.back().view;
        }
    // A page that failed once is not decoded again by this cache, so its error is logged once per
    // batch rather than for every stamp.
    if (std::ranges::find(failed_, index) != failed_.end()) return nullptr;
    auto decoded = decode_atlas_page(index);
    ++decodes_;
    if (!decoded) {
        failed_.push_back(index);
        inputs::log()->error("imagem da arena: a folha {} não decodifica: {}", index,
                             decoded.error().message);
        return nullptr;
    }
    if (held_.size() >= cap_) held_.pop_front();
    held_.push_back(Held{index, std::move(*decoded), {}});
    held_.back().view = page_image(held_.back().image);
    peak_ = std::max(peak_, held_.size());
    return &held_.back().view;
}

Painter::Painter() {
    const auto outside =
        sprites_outside_pages(assets::SPRITE_TABLE, assets::SPRITE_RECTS, assets::ATLAS_SHEETS);
    if (!outside.empty())
        inputs::log()->warn("imagem da arena: {} sprites fora da folha (o primeiro {}); ignorados",
                            outside.size(), outside.front());
    // Started last, when the members that work() uses are already built.
    thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

// Asks the thread to stop; the join follows when thread_ is destroyed, ahead of the mutex and
// queues it uses.
Painter::~Painter() {
    thread_.request_stop();
    wake_.notify_all();
}

void Painter::paint_thumbs(std::vector<map_thumb::ThumbJob> jobs) {
    {
        const std::lock_guard lock(mutex_);
        // Both counters rise under the same lock as the push, so a waiter never sees the batch
        // queued but uncounted.
        ++open_batches_;
        ++open_thumbs_;
        inbox_.push_back(Batch{true, std::move(jobs), {}});
    }
    wake_.notify_one();
}

void Painter::paint(std::vector<PictureJob> jobs) {
    if (jobs.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        ++open_batches_;
        inbox_.push_back(Batch{false, {}, std::move(jobs)});
    }
    wake_.notify_one();
}

std::vector<Finished> Painter::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(outbox_, {});
}

// Pictures that happen to be finished by then are returned as well.
std::vector<Finished> Painter::take_after_thumbs() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return open_thumbs_ == 0; });
    return std::exchange(outbox_, {});
}

std::vector<Finished> Painter::take_all() {
    std::unique_lock lock(mutex_);
    // The count covers the batch being painted too, which has already left the inbox.
    done_.wait(lock, [this] { return open_batches_ == 0; });
    return std::exchange(outbox_, {});
}

size_t Painter::painted() {
    const std::lock_guard lock(mutex_);
    return painted_;
}

void Painter::work(const std::stop_token& stop) {
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(mutex_);
            // After a stop request the wait still returns true while the inbox has batches, so the
            // queued work is painted before the thread ends.
            if (!wake_.wait(lock, stop, [this] { return !inbox_.empty(); })) return;
            batch = std::move(inbox_.front());
            inbox_.pop_front();
        }
        // Runs without the lock, so handing over and taking stay possible during a long batch.
        run(batch);
        {
            const std::lock_guard lock(mutex_);
            --open_batches_;
        }
        done_.notify_all();
    }
}

void Painter::run(Batch& batch) {
    if (batch.thumb_batch) {
        std::vector<Finished> thumbs;
        for (const map_thumb::ThumbJob& job : batch.thumbs)
            thumbs.push_back(Finished{true, {}, job.handle, map_thumb::paint_thumb_job(job)});
        // The results go out and the count drops under one lock, so take_after_thumbs wakes to a
        // complete set.
        const std::lock_guard lock(mutex_);
        for (Finished& f : thumbs) outbox_.push_back(std::move(f));
        --open_thumbs_;
        return;
    }
    // The cave texture and the pages live for this batch only.
    auto cave = decode_cave_texture();
    if (!cave)
        inputs::log()->error("imagem da arena: a textura da caverna não decodifica: {}",
                             cave.error().message);
    // Without the cave texture the pictures are still painted, from an empty view.
    const PageImage cave_view = cave ? page_image(*cave) : PageImage{};
    PageCache pages(Painter::PAGES_AT_ONCE);
    for (PictureJob& job : batch.pictures) {
        const PicturePlan plan = plan_arena_picture(job.key, std::move(job.custom));
        render::Image image = paint_picture_plan(plan, pages, cave_view);
        // Locked only after the painting and released on each turn, so take() can return the first
        // pictures of a batch while the rest are still being painted.
        const std::lock_guard lock(mutex_);
        outbox_.push_back(Finished{false, job.key, job.handle, std::move(image)});
        ++painted_;
    }
}

}  // namespace dunavrel_client::arena_picture
