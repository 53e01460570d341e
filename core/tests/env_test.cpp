// The environment switch reader, and the campaign folder switch that goes through it.
#include "core/src/state/env.hpp"

#include <gtest/gtest.h>

namespace dunavrel_core::env {
namespace {

// The caller passes the KOVARN_ name, and the reader first tries the same name with DUNAVREL_ in
// front. An empty value counts as set and hides the old name. A value that is not UTF-8 counts as
// unset, so the old name is tried next.
TEST(ReadEnvVar, NewNameWinsThenOldName) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
        const char* read;
        std::optional<std::string> want;
    };
    // \xFF can appear nowhere in UTF-8, and \xC3 at the end of a value is a sequence cut short.
    // KOVARNX has no underscore after the prefix, so it is read as it stands and DUNAVREL_X is not
    // consulted.
    const Case cases[] = {
        {"both_set", {{"DUNAVREL_SERVER", "a"}, {"KOVARN_SERVER", "b"}}, "KOVARN_SERVER", "a"},
        {"only_old", {{"KOVARN_SERVER", "b"}}, "KOVARN_SERVER", "b"},
        {"only_new", {{"DUNAVREL_SERVER", "a"}}, "KOVARN_SERVER", "a"},
        {"neither", {{"SERVER", "x"}}, "KOVARN_SERVER", std::nullopt},
        {"empty_is_set", {{"KOVARN_SETTINGS_RESET", ""}}, "KOVARN_SETTINGS_RESET", ""},
        {"empty_new_name_wins", {{"DUNAVREL_NAME", ""}, {"KOVARN_NAME", "Ana"}}, "KOVARN_NAME", ""},
        {"not_utf8_new_name_falls_back",
         {{"DUNAVREL_NAME", "\xFF"}, {"KOVARN_NAME", "Ana"}},
         "KOVARN_NAME",
         "Ana"},
        {"not_utf8_is_unset", {{"KOVARN_NAME", "A\xC3"}}, "KOVARN_NAME", std::nullopt},
        {"never_trims", {{"KOVARN_NAME", " Ana "}}, "KOVARN_NAME", " Ana "},
        {"other_prefix_read_as_is", {{"DUNAVREL_X", "1"}, {"KOVARNX", "2"}}, "KOVARNX", "2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_env_var(Environment::from_table(c.vars), c.read), c.want) << c.name;
    }
}

// A message about a switch's value names the switch as the player set it.
TEST(EnvVarName, IsTheNameTheValueWasReadUnder) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
        const char* want;
    };
    // The name follows the same choice as the value: a new name whose value cannot be read gives
    // way to the old one. With neither set, the old name is returned, so a message still has a
    // name to print.
    const Case cases[] = {
        {"new name", {{"DUNAVREL_JOIN", "x"}}, "DUNAVREL_JOIN"},
        {"both", {{"DUNAVREL_JOIN", "x"}, {"KOVARN_JOIN", "y"}}, "DUNAVREL_JOIN"},
        {"old name", {{"KOVARN_JOIN", "y"}}, "KOVARN_JOIN"},
        {"new name not UTF-8", {{"DUNAVREL_JOIN", "\xFF"}, {"KOVARN_JOIN", "y"}}, "KOVARN_JOIN"},
        {"unset", {}, "KOVARN_JOIN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(env_var_name(Environment::from_table(c.vars), "KOVARN_JOIN"), c.want) << c.name;
}

// The direct reader looks up exactly the name it is given, so the new name does not answer for the
// old one. The rule that a value which is not UTF-8 counts as unset still holds.
TEST(ReadEnvDirect, HasNoAlternativeName) {
    const auto env = Environment::from_table({{"DUNAVREL_AUTOSHOT", "1"}});
    EXPECT_EQ(read_env_direct(env, "KOVARN_AUTOSHOT"), std::nullopt);
    EXPECT_EQ(read_env_direct(env, "DUNAVREL_AUTOSHOT"), "1");
    EXPECT_EQ(read_env_direct(Environment::from_table({{"X", "\xFF"}}), "X"), std::nullopt);
}

// The switch must follow the reader's rules in full, including the fallback from an unreadable new
// name. Unset and empty stay apart: nullopt means no folder was given, while an empty string is
// passed on as one.
TEST(CampaignDirSwitch, ReadsBothNamesThroughTheSwitchReader) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"unset", {}, std::nullopt},
        {"old name", {{"KOVARN_CAMPAIGN_DIR", "/a"}}, "/a"},
        {"new name first", {{"DUNAVREL_CAMPAIGN_DIR", "/b"}, {"KOVARN_CAMPAIGN_DIR", "/a"}}, "/b"},
        {"new name not UTF-8",
         {{"DUNAVREL_CAMPAIGN_DIR", "\xFF"}, {"KOVARN_CAMPAIGN_DIR", "/a"}},
         "/a"},
        {"empty is a folder", {{"DUNAVREL_CAMPAIGN_DIR", ""}}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(campaign_dir_switch(Environment::from_table(c.vars)), c.want) << c.name;
    }
}

}  // namespace
}  // namespace dunavrel_core::env
