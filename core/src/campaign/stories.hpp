// The campaign's stories: their triggers, the story to show for an event, the stories a run has
// seen, the frames to show for the group's Samples and the Sample counts in frame texts.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/files/campaign_map.hpp"

namespace dunavrel_core {

struct NovoJogo {
    friend bool operator==(const NovoJogo&, const NovoJogo&) = default;
};
struct Vencer {
    std::string node;
    friend bool operator==(const Vencer&, const Vencer&) = default;
};
struct VencerProfundidade {
    uint8_t depth = 0;  // the depth number: "2a" and "2b" are both 2
    friend bool operator==(const VencerProfundidade&, const VencerProfundidade&) = default;
};
struct Entrar {
    std::string depth;  // a depth id
    friend bool operator==(const Entrar&, const Entrar&) = default;
};

// A story's parsed `quando`; the variant index is the trigger's kind number 0-3.
using StoryTrigger = std::variant<NovoJogo, Vencer, VencerProfundidade, Entrar>;

// "novo-jogo", "vencer:<node>", "vencer-profundidade:<0-255>" or "entrar:<depth>", split at the
// first ":"; anything else gives the story's error text.
[[nodiscard]] std::expected<StoryTrigger, std::string> parse_story_trigger(const Story& story);

// Steps through `stories` from `index`: the next whose trigger equals `wanted` (same kind, then
// the same number or the same text byte for byte), with `index` moved past it; nullptr once the
// list is used up. A story whose trigger does not parse is passed over.
[[nodiscard]] const Story* matching_stories_next(std::span<const Story> stories,
                                                 const StoryTrigger& wanted, size_t& index);

// The stories whose trigger equals `trigger`, in map order; a story whose trigger does not
// parse never fires.
[[nodiscard]] std::vector<const Story*> stories_for_trigger(const MineMap& map,
                                                            const StoryTrigger& trigger);

// The first matching story that is `sempre` or not yet seen by the run; nullptr for none.
[[nodiscard]] const Story* first_unseen_story(const CampaignRun& run, const MineMap& map,
                                              const StoryTrigger& trigger);

// The story after clearing a node: its own, else, for a boss node, its depth number's.
[[nodiscard]] const Story* story_after_node(const CampaignRun& run, const MineMap& map,
                                            std::string_view node_id);

void mark_story_seen(CampaignRun& run, std::string_view story_id);

[[nodiscard]] const Story* story_by_id(const MineMap& map, std::string_view id);

// The indices of the frames to show: "faltam" frames only while the group has fewer Samples
// than required, "completo" frames only once it has them all.
[[nodiscard]] std::vector<size_t> ending_story_frames(const Story& story, uint16_t samples,
                                                      uint16_t required);

// The text with "{tem}" the Samples held, "{pede}" those required and "{faltam}" those still
// missing (0 once complete).
[[nodiscard]] std::string fill_sample_placeholders(std::string_view text, uint16_t samples,
                                                   uint16_t required);

}  // namespace dunavrel_core
