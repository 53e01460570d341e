// The story module: opening, paging, finishing and closing the campaign's stories on the
// campaign menu's view, with the cues they send (voices, synths, sounds, the endings' music);
// the crew's one-line messages (a crew member joining, the remark after a boss); the keys and
// buttons' commands; and the systems that type the page text, move the picture and the
// speaker's portrait, retire a crew line, raise the credits and clear the music on leaving.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::campaign_story {

// The marks the campaign menu's story and credits pages put on their nodes.
using campaign_menu::CreditsScroll;
using campaign_menu::race_of_character_id;
using campaign_menu::race_portrait_frames;
using campaign_menu::StoryImage;
using campaign_menu::StoryPortrait;
using campaign_menu::StoryText;

inline constexpr float TYPED_CHARS_PER_SEC = 62.0f;
// A crew line leaves this long after it was raised, once the run page shows.
inline constexpr float LINE_SECS = 8.5f;

// ---- Seams: what other modules write ----------------------------------------------------------

// The online co-op sends a step of the shared story to the game server (0 forward, also the
// end of the credits; 1 back; 2 finish); the pages follow the state the server sends back.
inline constexpr uint8_t STEP_FORWARD = 0;
inline constexpr uint8_t STEP_BACK = 1;
inline constexpr uint8_t STEP_FINISH = 2;
struct SendStoryStep {
    void (*run)(dunavrel_engine::World&, uint8_t code) = nullptr;
};

// ---- The flow ---------------------------------------------------------------------------------

// Opens the story with the frames the group's Samples choose, recorded as seen (and saved)
// when asked; false, with nothing changed, when the campaign map did not load, the story is
// not in it or no frame is left.
bool advance_campaign_story(dunavrel_engine::World& world,
                            const campaign_menu::StoryRequest& request);
// Shows page `index` of the story's `frames` as the co-op group's state has it: a new story or
// page is shown from its start with its cues; the same page again keeps its typing and plays
// nothing.
void queue_node_story(dunavrel_engine::World& world, const std::string& id,
                      std::vector<std::size_t> frames, std::size_t index,
                      const campaign_menu::FollowUp& then);
// Moves the open story a page (+1 on, -1 back); past the last page the story finishes.
void next_story_page(dunavrel_engine::World& world, int32_t step);
// Ends the open story and carries out what follows it.
void finish_story(dunavrel_engine::World& world);
// Clears the music override, drops the open story and shows `page`.
void close_story(dunavrel_engine::World& world, campaign_menu::MenuPage page);
// The cues of a page: its speaker's voice, its impact, and the page sound (the ending's music
// and chord on an ending's first page); a missing frame plays only the page sound.
void present_story_frame(dunavrel_engine::World& world, const dunavrel_core::Frame* frame,
                         uint8_t ending);
// Puts up a crew line with its speaker's voice.
void show_story_page(dunavrel_engine::World& world, const campaign_menu::CrewLine& line);

// The crew's remark after the boss `boss`, stamped `secs`; none for a boss whose story
// follows instead (or any other id).
[[nodiscard]] std::optional<campaign_menu::CrewLine> post_boss_line(std::string_view boss,
                                                                    float secs);
// The line of the crew member the story `story` brings in, stamped `secs`; none for others.
[[nodiscard]] std::optional<campaign_menu::CrewLine> crew_join_line(std::string_view story,
                                                                    float secs);
// The voice kind of a page: its `voz` word, else 1 for a "-1" portrait, else 4.
[[nodiscard]] uint8_t frame_voice(const dunavrel_core::Frame& frame);

void set_music_override(dunavrel_engine::World& world, uint8_t track);

// ---- The commands -----------------------------------------------------------------------------

// On a page still typing, completes its text; otherwise the next page.
void story_next_command(dunavrel_engine::World& world);
void story_back_command(dunavrel_engine::World& world);
void story_skip_command(dunavrel_engine::World& world);
// Local play: back to the run page with the confirm sound.
void end_credits_command(dunavrel_engine::World& world);
void dismiss_story_line_command(dunavrel_engine::World& world);

// ---- The animations ---------------------------------------------------------------------------

// Characters typed `secs` into a page of `total`.
[[nodiscard]] uint64_t typed_chars(float secs, uint64_t total);
// The first `n` characters of a UTF-8 text, never cut inside one.
[[nodiscard]] std::string_view first_chars(std::string_view text, uint64_t n);
// The picture's scale and offset in pixels `secs` into a page.
struct PictureMotion {
    float scale = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
};
[[nodiscard]] PictureMotion picture_motion(float secs, bool shake);
// The portrait's scale, and whether it shows its talking sprite.
[[nodiscard]] float portrait_scale(float secs, bool talking);
[[nodiscard]] bool portrait_mouth_open(float secs);

// ---- The systems ------------------------------------------------------------------------------

// Update in the campaign map state: the open story's text, picture and portrait.
void update_story_panels(dunavrel_engine::SystemCtx& ctx);
// Update in the campaign map state: the crew line goes 8.5 s after it was raised, on the run
// page.
void expire_story_line(dunavrel_engine::SystemCtx& ctx);
// Update in the campaign map state: the credits column rises; once it has left the screen the
// credits end, once per showing.
void scroll_credits(dunavrel_engine::SystemCtx& ctx);
// On leaving the campaign map state.
void clear_music_override(dunavrel_engine::SystemCtx& ctx);

// Installs the story operations in the campaign menu's seams and adds the systems.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::campaign_story
