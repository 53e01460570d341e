// Case mapping and scalar counting of UTF-8 texts.
#include <gtest/gtest.h>

#include "engine/src/text/case_mapping.hpp"

namespace dunavrel_engine::text {
namespace {

// Runs to_upper, to_lower and scalar_count over a table of UTF-8 texts, then counts scalars in
// malformed bytes.
struct CaseRow {
    const char* name;
    const char* text;
    const char* upper;
    const char* lower;
    size_t scalars;
};

TEST(TextCase, MapsFullCaseAndCountsScalars) {
    const CaseRow rows[] = {
        {"ascii", "Mina 7", "MINA 7", "mina 7", 6},
        {"portuguese accents", "Mineração", "MINERAÇÃO", "mineração", 9},
        {"sharp s grows", "Straße", "STRASSE", "straße", 6},
        {"spanish marks", "¿Qué?", "¿QUÉ?", "¿qué?", 5},
        {"ellipsis and dash", "ouro…—fim", "OURO…—FIM", "ouro…—fim", 9},
        {"empty", "", "", "", 0},
    };
    for (const CaseRow& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(to_upper(r.text), r.upper);
        EXPECT_EQ(to_lower(r.text), r.lower);
        // Scalars are counted, not bytes: "Mineração" takes 11 bytes but has 9 scalars.
        EXPECT_EQ(scalar_count(r.text), r.scalars);
    }
}

TEST(TextCase, CountsEachMalformedByteOnce) {
    // The literal is split because a hex escape takes every hex digit that follows, and "b" is
    // one. The count is "a", the bad byte and "b".
    EXPECT_EQ(scalar_count("a\xff"
                           "b"),
              3u);
    EXPECT_EQ(scalar_count("\xc3"), 1u);  // a lead byte cut off at the end
}

}  // namespace
}  // namespace dunavrel_engine::text
