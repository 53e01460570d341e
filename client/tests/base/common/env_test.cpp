// The tutorial switches and their decimal parser.
#include "client/src/base/common/env.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace dunavrel_client::common::env;
using dunavrel_core::env::Environment;

TEST(ParseF32, TakesOnlyPlainDecimalNumbers) {
    struct Case {
        const char* text;
        std::optional<float> want;
    };
    // Numbers out of range are still accepted: too large becomes infinity, too small becomes zero.
    // "0.0000001e400" is 1e393, far above the largest float of about 3.4e38, and 1e-60 is below
    // the smallest one. Leading spaces, hexadecimal and "nan(1)" are forms that strtof takes, so
    // handing the text straight to it would not pass this table.
    const Case cases[] = {
        {"2.5", 2.5f},
        {"+2.5", 2.5f},
        {"-3", -3.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e2", 100.0f},
        {"1E-1", 0.1f},
        {"2.5e+1", 25.0f},
        {"0", 0.0f},
        {"1e40", INFINITY},
        {"-1e40", -INFINITY},
        {"1e-60", 0.0f},
        {"0.0000001e400", INFINITY},
        {"inf", INFINITY},
        {"-Infinity", -INFINITY},
        {"2,5", std::nullopt},
        {" 2.5", std::nullopt},
        {"2.5 ", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"0x10", std::nullopt},
        {"++1", std::nullopt},
        {"infinit", std::nullopt},
        {"nan(1)", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_f32(c.text), c.want) << c.text;
    // NaN is unequal to itself, so it cannot stand in the table above, which compares with
    // EXPECT_EQ.
    const auto nan = parse_f32("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(SwitchNumbers, U32TakesDigitsWithAnOptionalPlus) {
    struct Case {
        std::string_view text;
        std::optional<std::uint32_t> want;
    };
    // 4294967295 is the largest 32-bit value and the next number up is refused, not wrapped to 0.
    // The twenty nines exceed 64 bits too, so a wider sum alone would not catch them. Leading
    // zeros stay decimal.
    const Case cases[] = {
        {"0", 0u},
        {"+15", 15u},
        {"007", 7u},
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"++1", std::nullopt},
        {"-1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e3", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_u32(c.text), c.want) << c.text;
}

TEST(TutorialSwitches, AutomationTurnsHelpOffUnlessTheTutorialSwitchSaysOtherwise) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
        bool enabled;
        bool forced;
    };
    // The tutorial switch is looked at first: exactly "0" turns help off, and any other value,
    // even an empty one, forces it on. Without it, the mere presence of an automation variable
    // turns help off, so an empty DUNAVREL_AUTOSHOT counts as well.
    const Case cases[] = {
        {"nothing_set", {}, true, false},
        {"zero_turns_off", {{"KOVARN_TUTORIAL", "0"}}, false, false},
        {"double_zero_forces", {{"KOVARN_TUTORIAL", "00"}}, true, true},
        {"false_forces", {{"KOVARN_TUTORIAL", "false"}}, true, true},
        {"empty_forces", {{"KOVARN_TUTORIAL", ""}}, true, true},
        {"bench_turns_off", {{"KOVARN_BENCH", "x"}}, false, false},
        {"autoshot_turns_off", {{"DUNAVREL_AUTOSHOT", ""}}, false, false},
        {"pilot_turns_off", {{"KOVARN_CAMPAIGN_PILOT", "1"}}, false, false},
        {"tutorial_beats_bench", {{"KOVARN_BENCH", "x"}, {"KOVARN_TUTORIAL", "1"}}, true, true},
    };
    for (const Case& c : cases) {
        // The table stands in for the process environment, so variables set on the machine running
        // the tests do not change the result.
        const TutorialSwitches t = tutorial_switches(Environment::from_table(c.vars));
        EXPECT_EQ(t.enabled, c.enabled) << c.name;
        EXPECT_EQ(t.forced, c.forced) << c.name;
    }
    // A time that does not parse, such as one with a decimal comma, leaves the override unset and
    // does not become zero.
    EXPECT_EQ(
        tutorial_switches(Environment::from_table({{"KOVARN_TUTORIAL_T", "2.5"}})).time_override,
        2.5f);
    EXPECT_EQ(
        tutorial_switches(Environment::from_table({{"KOVARN_TUTORIAL_T", "2,5"}})).time_override,
        std::nullopt);
}
