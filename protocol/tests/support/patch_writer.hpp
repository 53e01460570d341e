// The tests' writer of state patches, as a game server would make them: literal runs for new
// bytes, copies where the base goes on matching at its cursor, and seeks to where a run of the
// base matches elsewhere.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace dunavrel_protocol::testing {

// A patch that turns `base` into `target` (at most the patch format's largest target).
[[nodiscard]] std::vector<uint8_t> write_state_patch(std::span<const uint8_t> base,
                                                     std::span<const uint8_t> target);

// One run at a time, for patches written by hand.
class PatchBuilder {
  public:
    explicit PatchBuilder(uint64_t target_size);
    PatchBuilder& literal(std::span<const uint8_t> bytes);
    PatchBuilder& copy(uint64_t run);
    PatchBuilder& seek_copy(int64_t by, uint64_t run);
    // Any operation word, valid or not.
    PatchBuilder& word(uint64_t op);
    [[nodiscard]] std::vector<uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};

}  // namespace dunavrel_protocol::testing
