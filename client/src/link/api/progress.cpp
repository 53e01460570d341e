// The fields of the progression records, and the mission kinds by their JSON names.
#include "client/src/link/api/progress.hpp"

namespace dunavrel_client::api {

namespace {

using dunavrel_protocol::MissionKindWireTag;

// Reads the progression records from JSON: most through field tables, the mission kind through a
// reader written by hand. A mission kind comes either as a bare name or as an object whose key is
// the name, so its reader hands read_external_tag the name list and two callbacks, one for each
// form. The position of a name in this list becomes the numeric tag, so the order must follow
// MissionKindWireTag.
constexpr std::string_view MISSION_KINDS[] = {"play", "win", "top3", "kills", "play_mode"};
// Catches a kind added on the protocol side without a name here. It checks the count alone: two
// swapped names would still compile and be read as each other's kind.
static_assert(std::size(MISSION_KINDS) == dunavrel_protocol::WIRE_MISSION_KINDS);
constexpr auto PLAY_MODE = static_cast<std::size_t>(MissionKindWireTag::PlayMode);

// The bare name of the one kind that carries a mode is a unit where a payload is due.
bool bare_mission_kind(JsonReader& r, std::size_t index) {
    // Names such as "win" are complete on their own. "play_mode" is refused in this form, because
    // no mode would be there to fill in.
    if (index != PLAY_MODE) return true;
    return r.fail_here("invalid type: unit variant, expected newtype variant");
}

// Handles the object form. For {"play_mode": Mode} the mode is written straight into the caller's
// MissionKind; the other kinds have no data to store, so their payload goes to read_unit_payload.
bool mission_kind_payload(JsonReader& r, std::size_t index, void* out) {
    if (index != PLAY_MODE) return read_unit_payload(r);
    // The cast is valid because ValueIo<MissionKind>::read passes the address of its own
    // MissionKind as out. Another caller would have to pass the same type.
    return ValueIo<Mode>::read(r, static_cast<MissionKind*>(out)->mode);
}

// The race, crate and item are optional members marked Defaulted, while coins has no such mark.
constexpr FieldSpec MILESTONE_VIEW[] = {
    field<&MilestoneView::trophies>("trophies"),
    field<&MilestoneView::scope>("scope"),
    field<&MilestoneView::reached>("reached"),
    field<&MilestoneView::claimed>("claimed"),
    field<&MilestoneView::race>("race", Need::Defaulted),
    field<&MilestoneView::crate_tier>("crate_tier", Need::Defaulted),
    field<&MilestoneView::coins>("coins"),
    field<&MilestoneView::item_key>("item_key", Need::Defaulted),
};

constexpr FieldSpec TROPHY_ROAD_VIEW[] = {
    field<&TrophyRoadView::all_time_peak>("all_time_peak"),
    field<&TrophyRoadView::season_peak>("season_peak"),
    field<&TrophyRoadView::season_id>("season_id"),
    field<&TrophyRoadView::races_unlocked>("races_unlocked", Need::Defaulted),
    field<&TrophyRoadView::milestones>("milestones", Need::Defaulted),
    field<&TrophyRoadView::pending_crates>("pending_crates", Need::Defaulted),
};

constexpr FieldSpec CRATE_VIEW[] = {
    field<&CrateView::id>("id"),
    field<&CrateView::tier>("tier"),
    field<&CrateView::source>("source"),
    field<&CrateView::coins>("coins"),
    field<&CrateView::item_key>("item_key", Need::Defaulted),
    field<&CrateView::race>("race", Need::Defaulted),
    field<&CrateView::created_at>("created_at"),
};

// The road field holds a whole TrophyRoadView, so a claim's reply brings the updated road with it
// and its milestones are read by the tables above.
constexpr FieldSpec CLAIM_TROPHY_RESULT[] = {
    field<&ClaimTrophyResult::road>("road"),
    field<&ClaimTrophyResult::coins>("coins"),
    field<&ClaimTrophyResult::crate_created>("crate_created", Need::Defaulted),
    field<&ClaimTrophyResult::unlocked_race>("unlocked_race", Need::Defaulted),
    field<&ClaimTrophyResult::item_granted>("item_granted", Need::Defaulted),
    field<&ClaimTrophyResult::duplicate_coins>("duplicate_coins", Need::Defaulted),
    field<&ClaimTrophyResult::already_claimed>("already_claimed", Need::Defaulted),
};

constexpr FieldSpec OPEN_CRATE_RESULT[] = {
    field<&OpenCrateResult::id>("id"),
    field<&OpenCrateResult::tier>("tier"),
    field<&OpenCrateResult::coins>("coins"),
    field<&OpenCrateResult::duplicate_coins>("duplicate_coins", Need::Defaulted),
    field<&OpenCrateResult::total_coins>("total_coins"),
    field<&OpenCrateResult::balance>("balance"),
    field<&OpenCrateResult::item_key>("item_key", Need::Defaulted),
    field<&OpenCrateResult::duplicate_converted>("duplicate_converted", Need::Defaulted),
    field<&OpenCrateResult::race>("race", Need::Defaulted),
    field<&OpenCrateResult::already_opened>("already_opened", Need::Defaulted),
};

constexpr FieldSpec CLAIM_RESULT[] = {
    field<&ClaimResult::gained>("gained"),
    field<&ClaimResult::coins>("coins"),
    field<&ClaimResult::crates_created>("crates_created", Need::Defaulted),
    field<&ClaimResult::races_unlocked>("races_unlocked", Need::Defaulted),
};

// The mission field is the one whose type, MissionKind, has the handwritten reader below in place
// of a table.
constexpr FieldSpec MISSION_VIEW[] = {
    field<&MissionView::period>("period"),     field<&MissionView::slot>("slot"),
    field<&MissionView::mission>("mission"),   field<&MissionView::goal>("goal"),
    field<&MissionView::progress>("progress"), field<&MissionView::done>("done"),
};

// No field here has a Need mark, in contrast to the other reply tables of this file.
constexpr FieldSpec PASS_VIEW[] = {
    field<&PassView::season>("season"), field<&PassView::xp>("xp"),
    field<&PassView::level>("level"),   field<&PassView::premium>("premium"),
    field<&PassView::day_xp>("day_xp"), field<&PassView::missions>("missions"),
    field<&PassView::coins>("coins"),   field<&PassView::diamonds>("diamonds"),
};

}  // namespace

bool ValueIo<MissionKind>::read(JsonReader& r, MissionKind& out) {
    std::size_t index = 0;
    // The reset has to come before the read, since the payload callback writes the mode into out.
    // It also keeps an old mode from surviving when out is reused for a kind without one.
    out = MissionKind{};
    if (!read_external_tag(r, MISSION_KINDS, index, &bare_mission_kind, &mission_kind_payload,
                           &out)) {
        return false;
    }
    // The tag is set only after a successful read: "top3" is at index 2 and gives tag 2, and an
    // object keyed "play_mode" gives 4. After a failure, out must not be used as a mission.
    out.tag = static_cast<MissionKindWireTag>(index);
    return true;
}

// MissionKind is absent from this list because its reader is defined in full above.
DUNAVREL_API_RECORD(MilestoneView, MILESTONE_VIEW)
DUNAVREL_API_RECORD(TrophyRoadView, TROPHY_ROAD_VIEW)
DUNAVREL_API_RECORD(CrateView, CRATE_VIEW)
DUNAVREL_API_RECORD(ClaimTrophyResult, CLAIM_TROPHY_RESULT)
DUNAVREL_API_RECORD(OpenCrateResult, OPEN_CRATE_RESULT)
DUNAVREL_API_RECORD(ClaimResult, CLAIM_RESULT)
DUNAVREL_API_RECORD(MissionView, MISSION_VIEW)
DUNAVREL_API_RECORD(PassView, PASS_VIEW)

}  // namespace dunavrel_client::api
