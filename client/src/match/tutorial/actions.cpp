// The page actions: go to a page, next, previous, close (remembering the pages as seen), and the
// opening from the pause menu's help entry.
#include <algorithm>
#include <string>
#include <vector>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/tutorial.hpp"

namespace dunavrel_client::tutorial {

// Moves through the open tutorial pages and closes them, working on the shared Tutorial resource
// and the settings. Next and previous both go through the jump to an index, which ignores a closed
// tutorial, an index past the end and the page already showing, so such a call plays no sound and
// leaves the page's start time alone. Going next from the last page closes the tutorial instead.
// Closing also writes the keys of its pages into the settings.
void go_to_tutorial_page(dunavrel_engine::World& world, uint64_t index) {
    const float now = inputs::real_secs(world);
    const Tutorial& t = world.resource<Tutorial>();
    if (!t.open || index >= t.pages.size() || index == t.page) return;
    auto tutorial = world.resource_mut<Tutorial>();
    tutorial->page = index;
    tutorial->page_shown_at = now;
    inputs::play_sfx(world, audio::Sfx::MenuMove);
}

void next_tutorial_page(dunavrel_engine::World& world) {
    const Tutorial& t = world.resource<Tutorial>();
    // Adding to the page, not subtracting from the size, keeps an empty list from wrapping around:
    // 1 < 0 is false, so it goes to the close.
    if (t.page + 1 < t.pages.size())
        go_to_tutorial_page(world, t.page + 1);
    else
        close_tutorial(world);
}

void previous_tutorial_page(dunavrel_engine::World& world) {
    const Tutorial& t = world.resource<Tutorial>();
    if (t.page > 0) go_to_tutorial_page(world, t.page - 1);
}

void close_tutorial(dunavrel_engine::World& world) {
    if (!world.resource<Tutorial>().open) return;
    // The keys are collected first because the reset below replaces the page list they come from.
    std::vector<std::string> keys;
    for (const TutorialPage page : world.resource<Tutorial>().pages)
        keys.push_back(tutorial_page_key(page));
    {
        auto tutorial = world.resource_mut<Tutorial>();
        *tutorial = Tutorial{};
        // Set after the reset, which would otherwise overwrite it.
        tutorial->closed_this_frame = true;
    }
    // Compared with the list as it was before this close, so a key the pages hold twice is
    // appended twice.
    const std::vector<std::string>& seen = world.resource<settings::Settings>().tutorials_seen;
    // Collected apart from `seen`, which refers to the very list that the insertion below grows.
    std::vector<std::string> added;
    for (std::string& key : keys)
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) added.push_back(std::move(key));
    if (!added.empty()) {
        auto s = world.resource_mut<settings::Settings>();
        s->tutorials_seen.insert(s->tutorials_seen.end(), added.begin(), added.end());
    }
    inputs::clear_press_latch(world);
    inputs::play_sfx(world, audio::Sfx::MenuBack);
}

void open_tutorial_from_pause(dunavrel_engine::World& world) {
    const session::Match* match = world.get_resource<session::Match>();
    // Without a match there are no topics to show, so nothing opens and no sound plays.
    if (match == nullptr) return;
    std::vector<TutorialPage> pages = help_topics_for_match(match->game, inputs::input_kind(world));
    const float now = inputs::real_secs(world);
    const auto env = inputs::environment(world);
    (void)open_tutorial(*world.resource_mut<Tutorial>(), std::move(pages), true, now, env);
    inputs::play_sfx(world, audio::Sfx::MenuConfirm);
}

}  // namespace dunavrel_client::tutorial
