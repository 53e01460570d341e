// The campaign's stories: triggers, the story of an event, seen stories, frames and texts.
#include "core/src/campaign/stories.hpp"

#include <optional>
#include <string>

#include "core/src/campaign/level_helpers.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/tape.hpp"

namespace dunavrel_core {
namespace {

// Parses each story's `quando` into a typed trigger and picks the story an event should show,
// passing over those the run has seen unless they are `sempre`. Triggers are parsed afresh at each
// lookup, so a story with a malformed `quando` never matches. The lookups take the run as const
// and give the same story again until the caller records its id with mark_story_seen. The story
// pointers point into the map's `historia` and hold only while that list stays unchanged.
constexpr std::string_view NEW_GAME = "novo-jogo";

// The search resumes after the inserted text, so a replacement that contains `from` is not
// expanded again. `from` must not be empty: an empty text is found at every position and the loop
// would not end.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::expected<StoryTrigger, std::string> parse_story_trigger(const Story& story) {
    const std::string_view q = story.quando;
    const size_t colon = q.find(':');
    if (colon == std::string_view::npos) {
        if (q == NEW_GAME) return NovoJogo{};
    } else {
        const std::string_view prefix = q.substr(0, colon);
        const std::string_view rest = q.substr(colon + 1);
        // Only the first ":" splits, so "vencer:a:b" names node "a:b"; "vencer:" names nothing and
        // falls through to the error.
        if (!rest.empty()) {
            if (prefix == "vencer") return Vencer{std::string(rest)};
            if (prefix == "entrar") return Entrar{std::string(rest)};
            if (prefix == "vencer-profundidade") {
                // A number that does not fit a byte also falls through: "vencer-profundidade:300"
                // gives the error text.
                if (const std::optional<uint8_t> n = split_next_u8(rest)) {
                    return VencerProfundidade{*n};
                }
            }
        }
    }
    return std::unexpected("história " + story.id + ": `quando` " + story.quando +
                           " não é novo-jogo, vencer:<nó>, vencer-profundidade:<N> nem "
                           "entrar:<profundidade>");
}

const Story* matching_stories_next(std::span<const Story> stories, const StoryTrigger& wanted,
                                   size_t& index) {
    while (index < stories.size()) {
        const Story& s = stories[index++];
        const auto parsed = parse_story_trigger(s);
        if (parsed && *parsed == wanted) return &s;
    }
    return nullptr;
}

std::vector<const Story*> stories_for_trigger(const MineMap& map, const StoryTrigger& trigger) {
    std::vector<const Story*> out;
    size_t at = 0;
    while (const Story* s = matching_stories_next(map.historia, trigger, at)) out.push_back(s);
    return out;
}

const Story* first_unseen_story(const CampaignRun& run, const MineMap& map,
                                const StoryTrigger& trigger) {
    for (const Story* s : stories_for_trigger(map, trigger)) {
        if (s->sempre || !run.story_seen.contains(s->id)) return s;
    }
    return nullptr;
}

const Story* story_after_node(const CampaignRun& run, const MineMap& map,
                              std::string_view node_id) {
    // The node's own story comes first. Once it has been seen, a boss node still goes on to the
    // story of its depth number.
    if (const Story* own = first_unseen_story(run, map, Vencer{std::string(node_id)})) return own;
    const Node* node = node_by_id(map, node_id);
    if (!node || !node->chefe) return nullptr;
    const Depth* depth = node_depth(map, *node);
    if (!depth) return nullptr;
    // Bosses of "2a" and "2b" both ask for depth 2, so a story marked seen after the first is not
    // repeated after the second unless it is `sempre`.
    return first_unseen_story(run, map, VencerProfundidade{leading_number(*depth)});
}

void mark_story_seen(CampaignRun& run, std::string_view story_id) {
    run.story_seen.insert(std::string(story_id));
}

const Story* story_by_id(const MineMap& map, std::string_view id) {
    for (const Story& s : map.historia) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

std::vector<size_t> ending_story_frames(const Story& story, uint16_t samples, uint16_t required) {
    const bool complete = samples >= required;
    std::vector<size_t> out;
    for (size_t i = 0; i < story.quadro.size(); ++i) {
        const std::optional<std::string>& se = story.quadro[i].se;
        // A frame without `se`, or with any other value, passes both tests and is shown either
        // way.
        if (complete && se == "faltam") continue;
        if (!complete && se == "completo") continue;
        out.push_back(i);
    }
    return out;
}

std::string fill_sample_placeholders(std::string_view text, uint16_t samples, uint16_t required) {
    std::string out(text);
    replace_all(out, "{tem}", std::to_string(samples));
    replace_all(out, "{pede}", std::to_string(required));
    // The subtraction is done in int, so the guard keeps a surplus from printing a negative count:
    // 3 of 5 gives 2, 7 of 5 gives 0.
    replace_all(out, "{faltam}", std::to_string(samples < required ? required - samples : 0));
    return out;
}

}  // namespace dunavrel_core
