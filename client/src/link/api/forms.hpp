// The one-line forms of the API's records (debug_text.hpp says how forms read), found by
// `debug_text::put` beside the record. The sign-in answers, which hold the account's token, have
// no form.
#pragma once

#include <string>

#include "client/src/link/api/account.hpp"
#include "client/src/link/api/enums.hpp"
#include "client/src/link/api/levels.hpp"
#include "client/src/link/api/parsed_records.hpp"
#include "client/src/link/api/progress.hpp"
#include "client/src/link/api/ranking.hpp"
#include "client/src/link/api/shop.hpp"
#include "client/src/link/api/social.hpp"

namespace dunavrel_client::api {

// A code at or past API_ERROR_CODES prints as a number, so the text can hold digits where a name
// is expected.
void debug_text(const ApiErrorCode& v, std::string& out);
// For this enum and the three after it the names are kept in tables in the source file, apart from
// the enums themselves: a new value has to be added in both places.
void debug_text(const CrateTier& v, std::string& out);
void debug_text(const Currency& v, std::string& out);
void debug_text(const TrophyScope& v, std::string& out);
void debug_text(const MissionPeriod& v, std::string& out);
// `Offline`, `Online`, `Lobby { … }` or `Playing { mode }`.
void debug_text(const Presence& v, std::string& out);
// The record forms share one shape: the record by const reference, the text written to out. An
// overload must stay in the namespace of its record, since debug_text::put finds it through the
// argument's type; a form moved elsewhere would no longer be found for nested fields.
void debug_text(const SeasonInfo& v, std::string& out);
void debug_text(const ModeRating& v, std::string& out);
void debug_text(const Stats& v, std::string& out);
void debug_text(const PastBoard& v, std::string& out);
void debug_text(const PastSeason& v, std::string& out);
void debug_text(const BoardRow& v, std::string& out);
void debug_text(const LeaderboardPage& v, std::string& out);
// The form for a player's public side: it hands over no e-mail address or balance, unlike the one
// below.
void debug_text(const Profile& v, std::string& out);
// Holds the player's e-mail address: for the in-memory screen signature only.
void debug_text(const Account& v, std::string& out);
void debug_text(const Friend& v, std::string& out);
void debug_text(const FriendRequest& v, std::string& out);
void debug_text(const FriendsView& v, std::string& out);
void debug_text(const FriendAdded& v, std::string& out);
void debug_text(const ClanMember& v, std::string& out);
void debug_text(const ClanTierView& v, std::string& out);
void debug_text(const ClanView& v, std::string& out);
void debug_text(const ClanBrief& v, std::string& out);
void debug_text(const MyClan& v, std::string& out);
void debug_text(const MilestoneView& v, std::string& out);
void debug_text(const TrophyRoadView& v, std::string& out);
void debug_text(const CrateView& v, std::string& out);
void debug_text(const ClaimTrophyResult& v, std::string& out);
void debug_text(const OpenCrateResult& v, std::string& out);
void debug_text(const ClaimResult& v, std::string& out);
void debug_text(const MissionView& v, std::string& out);
void debug_text(const PassView& v, std::string& out);
void debug_text(const Offer& v, std::string& out);
void debug_text(const AdsView& v, std::string& out);
void debug_text(const ShopView& v, std::string& out);
void debug_text(const PackView& v, std::string& out);
void debug_text(const MonthLimit& v, std::string& out);
void debug_text(const PacksView& v, std::string& out);
void debug_text(const CheckoutResponse& v, std::string& out);
// A card is also printed inside LevelDetail and MyLevel, so a field added to this form lengthens
// theirs as well.
void debug_text(const LevelCard& v, std::string& out);
void debug_text(const LevelPage& v, std::string& out);
void debug_text(const VoteRequest& v, std::string& out);
void debug_text(const LevelRef& v, std::string& out);
void debug_text(const LevelDetail& v, std::string& out);
void debug_text(const MyLevel& v, std::string& out);
void debug_text(const MyLevels& v, std::string& out);
void debug_text(const LevelProblem& v, std::string& out);
void debug_text(const Published& v, std::string& out);
void debug_text(const LevelProblems& v, std::string& out);
// A declaration here without its definition in the source file still compiles and fails only at
// link time, once something prints the record.
void debug_text(const ApiError& v, std::string& out);

}  // namespace dunavrel_client::api
