// Double-buffered message queues and the range of messages a reader has not seen yet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace dunavrel_engine {

class MessageStoreBase {
  public:
    explicit MessageStoreBase(std::string_view name) : name(name) {}
    virtual ~MessageStoreBase() = default;
    MessageStoreBase(const MessageStoreBase&) = delete;
    MessageStoreBase& operator=(const MessageStoreBase&) = delete;

    // Drops the older buffer; this frame's messages become the older ones.
    virtual void update() = 0;

    std::string_view name;
};

// Messages are numbered from 0 in sending order; a reader's cursor is the number of the first
// message it has not seen. A message survives two updates: the one after it is sent moves it to
// the older buffer, the next drops it.
template <class M>
class MessageStore final : public MessageStoreBase {
  public:
    using MessageStoreBase::MessageStoreBase;

    void send(M m) {
        newer_.push_back(std::move(m));
        ++count_;
    }

    void update() override {
        std::swap(older_, newer_);
        newer_.clear();
        older_start_ = newer_start_;
        newer_start_ = count_;
    }

    uint64_t count() const { return count_; }
    uint64_t oldest() const { return older_start_; }
    // Message number `id`, which must lie in [oldest(), count()).
    const M& at(uint64_t id) const {
        return id < newer_start_ ? older_[id - older_start_] : newer_[id - newer_start_];
    }

  private:
    std::vector<M> older_;
    std::vector<M> newer_;
    uint64_t older_start_ = 0;
    uint64_t newer_start_ = 0;
    uint64_t count_ = 0;
};

// The messages from a reader's cursor up to the last one sent when the range was made.
// Messages sent while iterating are left for the next read.
template <class M>
class MessageRange {
  public:
    MessageRange() = default;
    MessageRange(const MessageStore<M>* store, uint64_t first, uint64_t last)
        : store_(store), first_(first), last_(last) {}

    class iterator {
      public:
        using value_type = M;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const MessageStore<M>* s, uint64_t id) : store_(s), id_(id) {}
        const M& operator*() const { return store_->at(id_); }
        const M* operator->() const { return &store_->at(id_); }
        iterator& operator++() {
            ++id_;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++id_;
            return old;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.id_ == b.id_; }

      private:
        const MessageStore<M>* store_ = nullptr;
        uint64_t id_ = 0;
    };

    iterator begin() const { return {store_, first_}; }
    iterator end() const { return {store_, last_}; }
    size_t size() const { return static_cast<size_t>(last_ - first_); }
    bool empty() const { return first_ == last_; }

  private:
    const MessageStore<M>* store_ = nullptr;
    uint64_t first_ = 0;
    uint64_t last_ = 0;
};

}  // namespace dunavrel_engine
