// The crew's one-line messages: the remark after each boss whose story does not follow it, and
// the line of each crew member a story brings in.
#include <algorithm>
#include <array>

#include "client/src/campaign/campaign_story/campaign_story.hpp"
#include "client/src/campaign/campaign_story/inputs.hpp"

namespace dunavrel_client::campaign_story {
namespace {

using campaign_menu::CrewLine;
using CT = texts::CampaignMenuText;

// Two fixed tables map a boss or a story to a speaker, text keys and a voice, and line_of turns
// the matching row into a card stamped with the caller's time. Nothing is shown here: finish_story
// and the menu's seam take the result, and a key without a row means no line.
struct LineRow {
    std::string_view key;  // the boss or the story
    std::string_view speaker;
    CT name;
    CT text;
    uint8_t voice;
};

// The position of "win" in VOICE_WORDS in flow.cpp; the two must stay in step.
constexpr uint8_t WIN_VOICE = 3;

// The last column is a voice line number in the same order: 0 is "plant", 3 is "win" and 4 is
// "emote".
constexpr std::array<LineRow, 8> AFTER_BOSS = {{
    {"drusa", "anao", CT::SpeakerDwarf, CT::AfterDrusa, 3},
    {"bagre", "humano", CT::SpeakerMiner, CT::AfterBagre, 3},
    {"mandibula", "anao", CT::SpeakerDwarf, CT::AfterMandibula, 0},
    {"cupim-rei", "humano", CT::SpeakerMiner, CT::AfterCupimRei, 3},
    {"maria-fumaca", "goblin", CT::SpeakerGoblin, CT::AfterMariaFumaca, 4},
    {"estopim", "goblin", CT::SpeakerGoblin, CT::AfterEstopim, 3},
    {"salamandra", "anao", CT::SpeakerDwarf, CT::AfterSalamandra, 4},
    {"mao-do-poco", "esqueleto", CT::SpeakerSkeleton, CT::AfterMaoDoPoco, 3},
}};

constexpr std::array<LineRow, 3> JOINING = {{
    {"boca-fim", "goblin", CT::SpeakerGoblin, CT::JoinGoblin, WIN_VOICE},
    {"recruta-anao", "anao", CT::SpeakerDwarf, CT::JoinDwarf, WIN_VOICE},
    {"recruta-esqueleto", "esqueleto", CT::SpeakerSkeleton, CT::JoinSkeleton, WIN_VOICE},
}};

// Keys must match exactly, and the first matching row is used.
template <std::size_t N>
std::optional<CrewLine> line_of(const std::array<LineRow, N>& rows, std::string_view key,
                                float secs) {
    const auto* row =
        std::find_if(rows.begin(), rows.end(), [&](const LineRow& r) { return r.key == key; });
    if (row == rows.end()) return std::nullopt;
    CrewLine line;
    line.speaker = std::string(row->speaker);
    // All three languages are filled in, so the card does not depend on the language in use when
    // it was made.
    for (uint8_t lang = 0; lang < 3; ++lang) {
        line.name[lang] = std::string(inputs::text(lang, row->name));
        line.text[lang] = std::string(inputs::text(lang, row->text));
    }
    // Expiry on the run page is counted from this time, so it must come from the same clock as
    // real_secs.
    line.since = secs;
    line.line_kind = row->voice;
    return line;
}

}  // namespace

std::optional<CrewLine> post_boss_line(std::string_view boss, float secs) {
    return line_of(AFTER_BOSS, boss, secs);
}

std::optional<CrewLine> crew_join_line(std::string_view story, float secs) {
    return line_of(JOINING, story, secs);
}

}  // namespace dunavrel_client::campaign_story
