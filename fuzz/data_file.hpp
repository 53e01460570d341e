// What the targets of the client's data files check of a reader and its writer: whatever the
// reader takes writes a text that reads back as the same value, and writing that value again
// gives the same text.
#pragma once

#include <string>
#include <string_view>

#include "fuzz/check.hpp"

namespace dunavrel_fuzz {

template <class Read, class Write>
void check_data_file(std::string_view text, Read read, Write write) {
    const auto first = read(text);
    if (!first) {
        FUZZ_CHECK(!first.error().empty(), "a refusal says why");
        return;
    }
    const std::string written = write(*first);
    const auto again = read(written);
    FUZZ_CHECK(again.has_value(), again ? "" : again.error());
    FUZZ_CHECK(*again == *first, "what is written reads back as the same value");
    FUZZ_CHECK(write(*again) == written, "the written text is stable");
}

}  // namespace dunavrel_fuzz
