// The words of the clan rows in the menu list; the clan screen draws the same rows its own way
// but compares these texts to know when to rebuild.
#include <algorithm>
#include <string>

#include "client/src/online/clan_menu/clan_menu.hpp"
#include "client/src/online/clan_menu/inputs.hpp"

namespace dunavrel_client::clan_menu {

namespace {

using texts::ClanText;
using texts::Language;

// A field's text has its own limit, apart from SHOWN_NAME_CHARS for names in rows.
constexpr unsigned FIELD_CHARS = 26;
constexpr int64_t DAY_SECONDS = 86'400;

std::string word(Language lang, ClanText key) {
    return std::string(texts::clan_text(lang, key));
}
std::string filled(Language lang, ClanText key, std::string_view a) {
    return texts::fill_text(texts::clan_text(lang, key), a);
}
// The first value is filled in before the second, so callers pass them in the order the text takes
// them.
std::string filled(Language lang, ClanText key, std::string_view a, std::string_view b) {
    return texts::fill_text(filled(lang, key, a), b);
}
std::string joined(std::string_view a, std::string_view b) {
    return std::string(a) + " · " + std::string(b);
}
std::string shown_name(std::string_view name) {
    return inputs::ellipsize(name, SHOWN_NAME_CHARS, false);
}

// The text of a field: the typed text while that field is open, else the stored one; "—" when
// empty.
std::string field_text(const std::optional<menu::TextEdit>& edit, menu::TextFieldKind kind,
                       const std::string& stored) {
    // Only the field being edited shows the typed text; with another field open, or none, the
    // stored text is shown. The cut for typed text is asked for with from_end set, for stored text
    // without it.
    std::string text = edit && edit->kind == kind ? inputs::ellipsize(edit->text, FIELD_CHARS, true)
                                                  : inputs::ellipsize(stored, FIELD_CHARS, false);
    return text.empty() ? std::string("—") : text;
}

std::string open_word(Language lang, bool open) {
    return word(lang, open ? ClanText::StateOpen : ClanText::StateClosed);
}

std::string tier_state(Language lang, const api::ClanView& clan, uint64_t index,
                       const ClanTier& tier) {
    // The clan may come with fewer tier states than CLAN_TIERS has entries; a missing one is taken
    // as a default state instead of being read past the end.
    const api::ClanTierView state =
        index < clan.tiers.size() ? clan.tiers[index] : api::ClanTierView{};
    // Received is tested before reached, so a tier with both set shows the later stage.
    if (state.received) return word(lang, ClanText::TierReceived);
    if (state.reached) return word(lang, ClanText::TierReached);
    // The comparison keeps the unsigned subtraction from wrapping. For a tier of 90 wins, a clan
    // with 70 shows 20 to go and one with 100 shows 0.
    const uint32_t left = tier.wins > clan.wins ? tier.wins - clan.wins : 0;
    return filled(lang, ClanText::TierToGo, std::to_string(left));
}

menu::RowTexts only(std::string label) {
    return menu::RowTexts{std::move(label), std::nullopt};
}
menu::RowTexts with(std::string label, std::string value) {
    return menu::RowTexts{std::move(label), std::move(value)};
}

}  // namespace

// The pointer leads into online.my_clan, so it must not be kept past a change of that record.
const api::ClanView* clan_view(const online_ui::OnlineUi& online) {
    return online.my_clan && online.my_clan->clan ? &*online.my_clan->clan : nullptr;
}

bool owns_clan(const online_ui::OnlineUi& online) {
    const api::ClanView* clan = clan_view(online);
    // With no clan or no signed-in account the answer is false, so the owner's actions stay
    // closed.
    return clan != nullptr && online.account && online.account->id == clan->owner;
}

bool row_armed(const online_ui::OnlineUi& online, ClanRow row, uint64_t index) {
    // The armed action is stored as a plain number, hence the cast of the row kind before
    // comparing.
    if (!online.clan_armed || online.clan_armed->action != static_cast<uint64_t>(row)) return false;
    // A kind without an index matches on its kind alone; a kind with one must also match the
    // index, so arming member 2 does not arm member 3.
    return !row_has_index(row) || online.clan_armed->row == index;
}

// Cases whose data is missing break out of the switch to the empty texts at the end, so a row
// whose index has outlived its list shows nothing.
menu::RowTexts clan_row_texts(ClanRow row, uint64_t index, Language lang,
                              const std::optional<menu::TextEdit>& edit,
                              const online_ui::OnlineUi& online) {
    const api::ClanView* clan = clan_view(online);
    switch (row) {
        case ClanRow::Loading:
            return only(word(lang, ClanText::Loading));
        case ClanRow::Cooldown: {
            // Without a waiting time, 0 is handed to the date format.
            const int64_t until =
                online.my_clan && online.my_clan->wait_until ? *online.my_clan->wait_until : 0;
            return with(word(lang, ClanText::Cooldown), texts::format_date(lang, until));
        }
        case ClanRow::NameField:
            return with(word(lang, ClanText::NameField),
                        field_text(edit, menu::TextFieldKind::ClanName, online.clan_name));
        case ClanRow::Emblem:
            return with(word(lang, ClanText::Emblem),
                        std::string(texts::clan_emblem_name(lang, online.clan_icon)));
        case ClanRow::Colour:
            return with(word(lang, ClanText::Colour),
                        std::string(texts::clan_colour_name(lang, online.clan_color)));
        case ClanRow::Create:
            return only(word(lang, ClanText::Create));
        case ClanRow::SearchField:
            return with(word(lang, ClanText::SearchField),
                        field_text(edit, menu::TextFieldKind::ClanSearch, online.clan_query));
        case ClanRow::SearchResult: {
            if (index >= online.clan_search_results.size()) break;
            const api::ClanBrief& found = online.clan_search_results[index];
            // The count is shown against the fixed capacity, for example 12/30.
            const std::string count =
                std::to_string(found.members) + "/" + std::to_string(CLAN_MAX_MEMBERS);
            return with(
                shown_name(found.name),
                joined(count, word(lang, found.open ? ClanText::JoinOpen : ClanText::JoinClosed)));
        }
        case ClanRow::MyRequest:
            if (!online.my_clan || index >= online.my_clan->requests.size()) break;
            return with(shown_name(online.my_clan->requests[index].name),
                        word(lang, ClanText::CancelRequest));
        case ClanRow::Header: {
            if (clan == nullptr) break;
            const std::string badge = std::string(texts::clan_emblem_name(lang, clan->icon)) + " " +
                                      std::string(texts::clan_colour_name(lang, clan->color));
            const std::string count =
                std::to_string(clan->members.size()) + "/" + std::to_string(CLAN_MAX_MEMBERS);
            return with(shown_name(clan->name),
                        joined(joined(badge, count), open_word(lang, clan->open)));
        }
        case ClanRow::WeeklyGoal:
            if (clan == nullptr) break;
            // One day is taken off the end time, so the date shown is the last day before the week
            // ends: an end on the 8th is shown as the 7th.
            return with(word(lang, ClanText::WeeklyGoal),
                        filled(lang, ClanText::WeeklyGoalValue, std::to_string(clan->wins),
                               texts::format_day_month(lang, clan->week_ends_at - DAY_SECONDS)));
        case ClanRow::Tier: {
            if (clan == nullptr) break;
            // An index past the table takes the last tier, so 5 reads entry 2, and the array is
            // not read out of bounds.
            const ClanTier& tier = CLAN_TIERS[std::min<uint64_t>(index, CLAN_TIERS.size() - 1)];
            std::string reward = inputs::coins_label(lang, tier.coins);
            // Entry 2 is the one in CLAN_TIERS with its frame flag set. The test looks at the
            // index and not at the flag, so giving the frame to another tier needs a change here
            // as well.
            if (index >= 2) {
                reward += ' ';
                reward += word(lang, ClanText::ClanFrame);
            }
            return with(filled(lang, ClanText::TierLabel, texts::clan_tier_name(lang, index),
                               std::to_string(tier.wins)),
                        joined(reward, tier_state(lang, *clan, index, tier)));
        }
        case ClanRow::Joining:
            // With no clan the row reads as closed.
            return with(word(lang, ClanText::Joining),
                        word(lang, clan != nullptr && clan->open ? ClanText::JoiningOpen
                                                                 : ClanText::JoiningClosed));
        case ClanRow::JoinRequest:
            if (clan == nullptr || index >= clan->requests.size()) break;
            return with(shown_name(clan->requests[index].nick),
                        word(lang, ClanText::JoinRequestHint));
        case ClanRow::Member: {
            if (clan == nullptr || index >= clan->members.size()) break;
            const api::ClanMember& member = clan->members[index];
            // The question takes the place of the wins only while this very member is armed, which
            // tells the player what a second press will do.
            if (row_armed(online, ClanRow::Member, index))
                return with(shown_name(member.nick), word(lang, ClanText::RemoveQuestion));
            std::string wins = filled(lang, ClanText::Wins, std::to_string(member.wins));
            // The owner's word goes in front of the wins, joined by the dot.
            if (member.id == clan->owner) wins = joined(word(lang, ClanText::Owner), wins);
            return with(shown_name(member.nick), std::move(wins));
        }
        case ClanRow::Leave:
            // The label itself changes once the row is armed, as this row has no value to carry
            // the question.
            return only(word(lang, row_armed(online, ClanRow::Leave, index) ? ClanText::LeaveConfirm
                                                                            : ClanText::Leave));
    }
    // Reached by every case that broke out above: an empty label and no value.
    return menu::RowTexts{};
}

}  // namespace dunavrel_client::clan_menu
