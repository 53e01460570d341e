// The reply records of the progression, community-map, shop, ads and pack replies, in the few
// fields the calls need now: `Offer` and `LevelProblem` whole, `LevelPage` by its page fields
// and its maps, the others kept as the JSON value they came as. They give way to the full
// records of the reader's record files, whose names they use.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/api/enums.hpp"
#include "client/src/api/value_io.hpp"

namespace dunavrel_client::api {

// A record read as one JSON object or array and kept as its text.
template <int N>
struct RecordText {
    std::string json;
    friend bool operator==(const RecordText&, const RecordText&) = default;
};
bool read_record_text(JsonReader& r, std::string& out);
template <int N>
struct ValueIo<RecordText<N>> {
    static bool read(JsonReader& r, RecordText<N>& out) { return read_record_text(r, out.json); }
};

using PacksView = RecordText<0>;
using AdsView = RecordText<1>;
using CheckoutResponse = RecordText<2>;
using PassView = RecordText<3>;
using ClaimResult = RecordText<4>;
using TrophyRoadView = RecordText<5>;
using ClaimTrophyResult = RecordText<6>;
using CrateView = RecordText<7>;
using OpenCrateResult = RecordText<8>;
using LevelCard = RecordText<9>;
using LevelDetail = RecordText<10>;
using Published = RecordText<11>;
using MyLevels = RecordText<12>;

// One cosmetic offered in the shop.
struct Offer {
    std::string key;
    Currency currency = Currency::Coins;
    uint32_t price = 0;
    std::optional<uint32_t> full;  // the full price, when `price` is reduced
    friend bool operator==(const Offer&, const Offer&) = default;
};

// One problem of a map the server checked.
struct LevelProblem {
    std::string codigo;
    std::optional<std::array<uint32_t, 2>> em;  // the cell, [x, y]
    bool aviso = false;                         // only a warning
    friend bool operator==(const LevelProblem&, const LevelProblem&) = default;
};

struct LevelPage {
    std::vector<LevelCard> mapas;
    uint32_t pagina = 0;
    int64_t total = 0;
    uint32_t paginas = 0;
    friend bool operator==(const LevelPage&, const LevelPage&) = default;
};

DUNAVREL_API_READER(Offer);
DUNAVREL_API_READER(LevelProblem);
DUNAVREL_API_READER(LevelPage);

}  // namespace dunavrel_client::api
