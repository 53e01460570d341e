// The continuous-integration run (CI=true, as .ci/run sets it) plays the longest tests in a
// shorter form: the same checks over fewer ticks, rounds or frames. A run on a developer's
// machine plays them whole.
#pragma once

#include <cstdlib>
#include <string_view>

namespace dunavrel_core::testing {

[[nodiscard]] inline bool short_ci_run() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

// `whole` on a developer's machine, `in_ci` in the continuous-integration run.
template <class T>
[[nodiscard]] T ci_budget(T whole, T in_ci) {
    return short_ci_run() ? in_ci : whole;
}

}  // namespace dunavrel_core::testing
