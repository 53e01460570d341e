// The badges of a diamond pack: once only, its bonus, or how much more it gives per unit of
// money than the cheapest pack.
#include <algorithm>
#include <cctype>

#include "client/src/online/shop_screen/tab_values.hpp"

namespace dunavrel_client::shop_screen {

namespace {

// Two codes match when they have the same length and differ at most in case, so "brl" equals
// "BRL". The cast to unsigned char is needed because std::tolower is undefined for negative char
// values.
bool same_code(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<Badge> value_badge(std::span<const api::PackView> packs, size_t index) {
    const api::PackView& pack = packs[index];
    if (pack.bonus != 0) return Badge{1, pack.bonus};
    const api::PackView* base = nullptr;
    // The base is the pack with the smallest non-zero amount that is not once only; on a tie the
    // earlier one stays.
    for (const api::PackView& p : packs)
        if (p.amount != 0 && !p.once && (base == nullptr || p.amount < base->amount)) base = &p;
    if (base == nullptr || pack.amount == 0 || pack.once ||
        !same_code(base->currency, pack.currency))
        return std::nullopt;
    // Cross-multiplying keeps the ratio in whole percent without fractions. With a base of 100
    // diamonds for 500 and a pack of 500 for 2000, 500 * 500 * 100 / (100 * 2000) = 125, which
    // gives Badge{2, 25}.
    const uint64_t value = uint64_t{base->amount} * pack.diamonds * 100 /
                           (uint64_t{std::max(base->diamonds, 1u)} * pack.amount);
    // The base pack itself works out at 100, so it gets no badge.
    if (value < 101) return std::nullopt;
    return Badge{2, static_cast<uint32_t>(value - 100)};
}

}  // namespace

std::vector<Badge> pack_badges(std::span<const api::PackView> packs, size_t index) {
    std::vector<Badge> out;
    if (index >= packs.size()) return out;
    const api::PackView& pack = packs[index];
    if (pack.once) {
        out.push_back({0, 0});
        if (pack.bonus != 0) out.push_back({1, pack.bonus});
        return out;
    }
    if (auto badge = value_badge(packs, index)) out.push_back(*badge);
    return out;
}

bool any_bonus(std::span<const api::PackView> packs) {
    return std::ranges::any_of(packs, [](const api::PackView& p) { return p.bonus != 0; });
}

}  // namespace dunavrel_client::shop_screen
