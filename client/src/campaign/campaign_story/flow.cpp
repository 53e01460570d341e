// The story flow: a story opened with the frames the group's Samples choose, paged, finished
// into what follows it (the run page with a joining crew member, a level, the credits, the
// Mine Journal) and closed; the cues of each page; the crew lines; and the commands behind the
// story page's keys and buttons.
#include <algorithm>
#include <array>
#include <utility>

#include "client/src/campaign/campaign_story/campaign_story.hpp"
#include "client/src/campaign/campaign_story/inputs.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::campaign_story {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using campaign_menu::CrewLine;
using campaign_menu::FollowUp;
using campaign_menu::MenuPage;
using campaign_menu::MenuView;
using campaign_menu::PageTag;
using campaign_menu::StoryFollowUp;
using campaign_menu::StoryView;

// Turns requests and key commands into changes of the menu view, which holds the open story, its
// page cursor, its start time and whether its text is fully typed. A story enters through
// advance_campaign_story or queue_node_story, moves through next_story_page and leaves through
// finish_story, which picks the next page from the follow-up. Page cues go through
// present_story_frame. In an online co-op, paging and finishing send a step code and leave the
// view alone.
constexpr std::string_view GOLD_ENDING_STORY = "final-ouro";
constexpr std::string_view TRUE_ENDING_STORY = "final-verdadeiro";

// A word's position is the voice line number sent to the audio module, so reordering the list
// changes which line plays. The two constants below and WIN_VOICE in lines.cpp rely on this order.
constexpr std::array<std::string_view, 5> VOICE_WORDS = {"plant", "panic", "ko", "win", "emote"};
constexpr uint8_t PANIC_VOICE = 1;
constexpr uint8_t EMOTE_VOICE = 4;

// Credits carry their ending in the follow-up, while a journal follow-up is told apart by the
// story id. Other follow-ups give NO_ENDING, which page_sound treats as an ordinary page.
uint8_t ending_of(const FollowUp& then, std::string_view id) {
    switch (then.kind) {
        case StoryFollowUp::Credits:
            return then.ending;
        case StoryFollowUp::Journal:
            return id == GOLD_ENDING_STORY   ? campaign_menu::GOLD_ENDING
                   : id == TRUE_ENDING_STORY ? campaign_menu::TRUE_ENDING
                                             : campaign_menu::NO_ENDING;
        case StoryFollowUp::Close:
        case StoryFollowUp::StartNode:
            break;
    }
    return campaign_menu::NO_ENDING;
}

// The page sound, and on an ending's first page its music.
void page_sound(engine::World& world, uint8_t ending) {
    if (ending == campaign_menu::NO_ENDING)
        return inputs::play_sfx(world, audio::Sfx::StoryAdvances);
    // The override outlasts this page: later pages pass NO_ENDING and leave it playing until
    // close_story clears it.
    set_music_override(world, inputs::ending_track(ending == campaign_menu::GOLD_ENDING));
    inputs::play_sfx(world, audio::Sfx::EndingChord);
}

// The list holds positions in the story's quadro, not frames: with frames {0, 2}, index 1 gives
// quadro[2]. A null story or an index out of range at either level gives null. The pointer refers
// to the story, so it stays good after the list is moved.
const core::Frame* frame_at(const core::Story* story, const std::vector<std::size_t>& frames,
                            std::size_t index) {
    if (story == nullptr || index >= frames.size() || frames[index] >= story->quadro.size())
        return nullptr;
    return &story->quadro[frames[index]];
}

}  // namespace

void set_music_override(engine::World& world, uint8_t track) {
    inputs::set_music(world, track);
}

// A known word in voz wins: "ko" gives 2. An absent or unknown word falls back to the portrait
// name, where the ending "-1" means panic and everything else, including no portrait, means emote.
uint8_t frame_voice(const core::Frame& frame) {
    if (frame.voz) {
        const auto* word = std::find(VOICE_WORDS.begin(), VOICE_WORDS.end(), *frame.voz);
        if (word != VOICE_WORDS.end()) return static_cast<uint8_t>(word - VOICE_WORDS.begin());
    }
    return frame.retrato && frame.retrato->ends_with("-1") ? PANIC_VOICE : EMOTE_VOICE;
}

// A null frame skips the voice and the impact sound but still gets the page sound, so a page turn
// is heard even when its frame can't be found.
void present_story_frame(engine::World& world, const core::Frame* frame, uint8_t ending) {
    if (frame != nullptr) {
        const uint8_t race =
            frame->retrato ? race_of_character_id(*frame->retrato) : campaign_menu::NO_SPEAKER_RACE;
        if (race != campaign_menu::NO_SPEAKER_RACE)
            inputs::play_voice(world, race, frame_voice(*frame));
        if (frame->impacto) inputs::play_synth(world, audio::SynthClip::Stunned);
    }
    page_sound(world, ending);
}

// Every check comes before the first change: a false return leaves the view, the save and the
// music as they were.
bool advance_campaign_story(engine::World& world, const campaign_menu::StoryRequest& request) {
    const core::MineMap* map = inputs::campaign_map();
    if (map == nullptr) return false;
    const core::Story* story = core::story_by_id(*map, request.id);
    if (story == nullptr) {
        inputs::log()->warn("no story \"{}\" in the campaign", request.id);
        return false;
    }
    const auto run = inputs::active_run(world);
    // Without an active run the count is zero, so the frames are chosen as for a group with no
    // Samples.
    const uint16_t have = run ? core::run_sample_count(*run) : 0;
    std::vector<std::size_t> frames =
        core::ending_story_frames(*story, have, core::samples_required(*map));
    if (frames.empty()) return false;
    if (request.record_seen) inputs::mark_seen_and_save(world, request.id);
    const uint8_t ending = ending_of(request.follow_up, request.id);
    const core::Frame* first = frame_at(story, frames, 0);
    {
        auto v = inputs::view(world);
        v->page = MenuPage::of(PageTag::Story);
        v->crew_card = CrewLine{};
        // With minimal effects the story starts as revealed, so the first press of Next turns the
        // page instead of completing the text.
        v->story = StoryView{request.id, std::move(frames),        request.follow_up,
                             0,          inputs::real_secs(world), inputs::minimal_effects(world)};
    }
    present_story_frame(world, first, ending);
    return true;
}

// Shows a given page of a story, whatever page was open before. A new id or a new cursor counts as
// a repaint, which restarts the typing and plays the cues; otherwise the start time and revealed
// flag are carried over.
void queue_node_story(engine::World& world, const std::string& id, std::vector<std::size_t> frames,
                      std::size_t index, const FollowUp& then) {
    const MenuView& now = world.resource<MenuView>();
    const bool differs = !now.story || now.story->id != id;
    const bool repaint = differs || now.story->cursor != index;
    const uint8_t ending =
        then.kind == StoryFollowUp::Credits ? then.ending : campaign_menu::NO_ENDING;
    float shown_at = repaint ? inputs::real_secs(world) : now.story->shown_at;
    bool revealed = repaint ? inputs::minimal_effects(world) : now.story->revealed;
    const core::MineMap* map = inputs::campaign_map();
    const core::Story* story = map != nullptr ? core::story_by_id(*map, id) : nullptr;
    // Looked up before the list is moved into the view below, since frame_at needs it.
    const core::Frame* found = frame_at(story, frames, index);
    // A state that repeats the page shown changes nothing: the view is left unmarked, so the
    // menu is not built again.
    const StoryView wanted{id, frames, then, index, shown_at, revealed};
    // Without a repaint, the id, cursor, time and revealed flag already match, so this comparison
    // really tests the frames, the follow-up, the page and the crew card.
    if (!repaint && now.page == MenuPage::of(PageTag::Story) && now.crew_card == CrewLine{} &&
        now.story == wanted)
        return;
    {
        auto v = inputs::view(world);
        v->page = MenuPage::of(PageTag::Story);
        v->crew_card = CrewLine{};
        v->story = StoryView{id, std::move(frames), then, index, shown_at, revealed};
    }
    // A change in only the frames, follow-up, page or card updates the view in silence.
    if (!repaint) return;
    // Ending music starts only when the story itself changes. Going from page 2 to page 3 of the
    // same story gives the plain page sound.
    present_story_frame(world, found, differs ? ending : campaign_menu::NO_ENDING);
}

void next_story_page(engine::World& world, int32_t step) {
    // In an online co-op the step goes to the game server, and the page follows its state.
    if (inputs::online(world))
        return inputs::send_story_step(world, step > 0 ? STEP_FORWARD : STEP_BACK);
    const MenuView& now = world.resource<MenuView>();
    if (!now.story) return;
    // Signed arithmetic lets a step back from page 0 give -1, which is ignored below, rather than
    // wrap to a huge index. With three frames, a step forward from cursor 2 gives 3 and finishes
    // the story.
    const int64_t n = static_cast<int64_t>(now.story->cursor) + step;
    if (n < 0) return;
    if (n >= static_cast<int64_t>(now.story->frames.size())) return finish_story(world);
    const core::MineMap* map = inputs::campaign_map();
    const core::Story* story = map != nullptr ? core::story_by_id(*map, now.story->id) : nullptr;
    if (story == nullptr) {
        inputs::log()->warn("the open story \"{}\" is not in the campaign", now.story->id);
        close_story(world, MenuPage::of(PageTag::Run));
        return inputs::play_sfx(world, audio::Sfx::MenuBack);
    }
    const core::Frame* frame = frame_at(story, now.story->frames, static_cast<std::size_t>(n));
    {
        auto v = inputs::view(world);
        // The three fields change together: a new cursor with the old start time would show the
        // new page's text as already typed.
        v->story->cursor = static_cast<std::size_t>(n);
        v->story->shown_at = inputs::real_secs(world);
        v->story->revealed = inputs::minimal_effects(world);
    }
    present_story_frame(world, frame, campaign_menu::NO_ENDING);
}

// Reached from the skip command and from stepping past the last page.
void finish_story(engine::World& world) {
    if (inputs::online(world)) return inputs::send_story_step(world, STEP_FINISH);
    // Taking the story out of the view keeps its follow-up readable after close_story resets the
    // view, and makes a second call return without effect.
    std::optional<StoryView> story = std::exchange(inputs::view(world)->story, std::nullopt);
    if (!story) return;
    const FollowUp& then = story->follow_up;
    switch (then.kind) {
        case StoryFollowUp::Close:
            close_story(world, MenuPage::of(PageTag::Run));
            // Only stories listed in JOINING give a line. It is shown after closing, so the run
            // page is already set when the card appears.
            if (auto line = crew_join_line(story->id, inputs::real_secs(world)))
                show_story_page(world, *line);
            return;
        case StoryFollowUp::StartNode:
            // The story closes before the level starts, so a refused start leaves the player on
            // the run page with the back sound.
            close_story(world, MenuPage::of(PageTag::Run));
            if (!inputs::start_level(world, then.node))
                inputs::play_sfx(world, audio::Sfx::MenuBack);
            return;
        case StoryFollowUp::Credits: {
            // The ending's music, set by its first page, plays on through the credits.
            auto v = inputs::view(world);
            // close_story is not called on this path because it would clear the music. The story
            // itself was already removed by the exchange above.
            v->page = MenuPage::credits(then.ending);
            // This is both the origin of the scroll and the value by which scroll_credits
            // recognises a new showing.
            v->credits_since = inputs::real_secs(world);
            return;
        }
        case StoryFollowUp::Journal:
            close_story(world, MenuPage::of(PageTag::Journal));
            return;
    }
}

// Clears the music override, the story and the page in one place. The crew card is not touched, so
// a caller that wants it gone must clear it.
void close_story(engine::World& world, MenuPage page) {
    set_music_override(world, inputs::NO_MUSIC);
    auto v = inputs::view(world);
    v->story.reset();
    v->page = page;
}

// The line kind doubles as the voice line number. A speaker with no race gets the card without a
// voice.
void show_story_page(engine::World& world, const CrewLine& line) {
    const uint8_t race = race_of_character_id(line.speaker);
    if (race != campaign_menu::NO_SPEAKER_RACE) inputs::play_voice(world, race, line.line_kind);
    inputs::view(world)->crew_card = line;
}

// The first press completes text still being typed, and the next one turns the page. If no text
// entity exists yet, there is nothing to complete and the press turns the page at once.
void story_next_command(engine::World& world) {
    const MenuView& now = world.resource<MenuView>();
    if (now.story && !now.story->revealed) {
        bool typing = false;
        world.query<engine::ui::Text, StoryText>().each(
            [&](engine::Mut<engine::ui::Text> text, engine::Mut<StoryText> typed) {
                typing = true;
                // Text and count are set together, so update_story_panels finds the page complete
                // and does not write it again.
                text.set_if_neq(&engine::ui::Text::text, typed.get().full);
                typed.set_if_neq(&StoryText::shown, typed.get().total);
            });
        if (typing) {
            // Set quietly: the page is not built again for it.
            inputs::view(world).bypass().story->revealed = true;
            return inputs::play_synth(world, audio::SynthClip::MenuHero);
        }
    }
    next_story_page(world, +1);
}

// Stepping back shares next_story_page, so it follows the same online routing and does nothing on
// the first page.
void story_back_command(engine::World& world) {
    next_story_page(world, -1);
}

void story_skip_command(engine::World& world) {
    finish_story(world);
}

// Called by the key command and by scroll_credits when the text runs out. Closing also stops the
// ending's music, which finish_story left playing.
void end_credits_command(engine::World& world) {
    // In an online co-op the end goes to the game server, which switches the page.
    if (inputs::online(world)) return inputs::send_story_step(world, STEP_FORWARD);
    close_story(world, MenuPage::of(PageTag::Run));
    inputs::play_sfx(world, audio::Sfx::MenuConfirm);
}

void dismiss_story_line_command(engine::World& world) {
    // Only the kind changes; the speaker, name and text stay in the card. expire_story_line uses
    // the same mark.
    inputs::view(world)->crew_card.line_kind = campaign_menu::NO_CARD;
}

}  // namespace dunavrel_client::campaign_story
