// When two menu rows are the same row: the kind and the arguments that kind uses.
#include "client/src/shell/menu/row.hpp"

namespace dunavrel_client::menu {
namespace {

constexpr uint64_t low_byte(uint64_t v) {
    return v & 0xFF;
}
// For 0x0203 this gives 2, while low_byte gives 3.
constexpr uint64_t second_byte(uint64_t v) {
    return (v >> 8) & 0xFF;
}

bool same_friend_entry(const MenuRow& a, const MenuRow& b) {
    const uint64_t tag = low_byte(a.value);
    if (tag != low_byte(b.value)) return false;
    // Tags 0 and 1 keep their argument in the second byte: 0x0100 and 0x0200 share tag 0 but are
    // different rows.
    if (tag == 0 || tag == 1) return second_byte(a.value) == second_byte(b.value);
    // Tag 2 keeps its argument in the upper 32 bits; bits 8 to 31 and value2 are ignored.
    if (tag == 2) return (a.value >> 32) == (b.value >> 32);
    return a.value2 == b.value2;
}

bool same_shop_option(const MenuRow& a, const MenuRow& b) {
    const uint64_t tag = low_byte(a.value);
    if (tag != low_byte(b.value)) return false;
    switch (tag) {
        case 3:
        case 9:
        case 12:
            return second_byte(a.value) == second_byte(b.value);
        case 4:
        case 5:
        case 14:
        case 20:
            return a.value2 == b.value2;
        default:
            // The other tags take no argument, so the tag alone decides.
            return true;
    }
}

}  // namespace

bool operator==(const MenuRow& a, const MenuRow& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case MenuRowKind::Item:
        case MenuRowKind::Section:
            return a.sub == b.sub;
        case MenuRowKind::KeyBinding:
        case MenuRowKind::PadBinding:
            return a.sub == b.sub && a.value == b.value;
        case MenuRowKind::Milestone:
        case MenuRowKind::PlayerControls:
        case MenuRowKind::PlayerGamepad:
        case MenuRowKind::Track:
            return a.value == b.value;
        case MenuRowKind::OnlineOption:
            if (a.value != b.value) return false;
            // Only options 8, 15 and 16 are told apart by index; for the others a differing value2
            // is ignored.
            return (a.value != 8 && a.value != 15 && a.value != 16) || a.value2 == b.value2;
        case MenuRowKind::ClanOption:
            if (a.value != b.value) return false;
            // Two SearchResult rows with indexes 0 and 1 differ, while two Create rows are equal
            // whatever their value2.
            return !row_has_index(static_cast<ClanRow>(a.value)) || a.value2 == b.value2;
        case MenuRowKind::FriendEntry:
            return same_friend_entry(a, b);
        case MenuRowKind::ShopOption:
            return same_shop_option(a, b);
        default:
            // Kinds not listed use no arguments, so values left in their fields do not matter.
            return true;
    }
}

std::vector<uint64_t> clan_list_rows(std::span<const MenuRow> rows) {
    std::vector<uint64_t> out;
    for (uint64_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind != MenuRowKind::ClanOption) continue;
        const auto kind = static_cast<ClanRow>(rows[i].value);
        // The position counts all rows: Header, JoinRequest, Member, Leave gives 1 and 2.
        if (kind == ClanRow::JoinRequest || kind == ClanRow::Member) out.push_back(i);
    }
    return out;
}

}  // namespace dunavrel_client::menu
