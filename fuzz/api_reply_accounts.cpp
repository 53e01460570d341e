// The API reply fuzz target: the readers of accounts, ratings, boards, profiles, friends and clans.
#include "fuzz/api_reply_checks.hpp"

namespace dunavrel_fuzz::api_reply {

void check_account_readers(std::string_view body) {
    check_readers<Account, AuthResponse, VerifyResponse, SeasonInfo, ModeRating, Stats, PastBoard,
                  PastSeason, BoardRow, LeaderboardPage, Profile, FriendsView, Friend,
                  FriendRequest, FriendAdded, Presence, ClanView, ClanMember, ClanTierView,
                  ClanEmblem>(body);
}

}  // namespace dunavrel_fuzz::api_reply
