// fmt, as the engine and the modules built on it include it.
#pragma once

#include <fmt/format.h>

// fmt 9 defines its formatting engine (every argument type's writer, the float algorithms) in
// this header and instantiates it in every file that formats anything; the shared library holds
// the one instance for `char`. Declaring it here keeps each file from compiling its own copy
// (fmt 10 and later say so themselves). Clang names the instance's argument type another way
// than the GCC that built the library, so there each file keeps its own copy.
#if FMT_VERSION >= 90000 && FMT_VERSION < 100000 && !defined(FMT_HEADER_ONLY) && !defined(__clang__)
namespace fmt {
inline namespace v9 {
namespace detail {
extern template void vformat_to<char>(buffer<char>&, basic_string_view<char>,
                                      basic_format_args<buffer_context<type_identity_t<char>>>,
                                      locale_ref);
}  // namespace detail
}  // namespace v9
}  // namespace fmt
#endif
