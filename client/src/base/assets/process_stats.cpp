// Reading the process's age, CPU time and resident size from the kernel.
#include "client/src/base/assets/process_stats.hpp"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace dunavrel_client::assets::process_stats {

// Answers each question with fresh reads of the kernel's files or clocks and keeps nothing between
// calls. The age is the system uptime less the process's start time, and the CPU times come from
// two kernel clocks through one helper. The resident size comes from page counts, its two parts
// from named status lines. A failed read or parse is reported as 0.
uint64_t milliseconds_since_start() {
    std::ifstream stat("/proc/self/stat");
    std::ifstream uptime("/proc/uptime");
    std::string line;
    double up_seconds = 0.0;
    if (!std::getline(stat, line) || !(uptime >> up_seconds)) return 0;
    // The command name may hold spaces: the fields count from the last ')'.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // After the name come the state (field 3) … start time (field 22).
    for (int i = 3; i < 22; ++i)
        if (!(fields >> field)) return 0;
    unsigned long long start_ticks = 0;
    if (!(fields >> start_ticks)) return 0;
    const long ticks_per_second = sysconf(_SC_CLK_TCK);
    if (ticks_per_second <= 0) return 0;
    // Start time counts ticks from boot, like the uptime: at 100 ticks a second, uptime 5000.25
    // and start 499000 give 10.25 s, so 10250 ms.
    const double age = up_seconds - static_cast<double>(start_ticks) / ticks_per_second;
    return age > 0.0 ? static_cast<uint64_t>(age * 1000.0) : 0;
}

namespace {

uint64_t clock_milliseconds(clockid_t clock) {
    timespec t{};
    if (clock_gettime(clock, &t) != 0) return 0;
    return static_cast<uint64_t>(t.tv_sec) * 1000 + static_cast<uint64_t>(t.tv_nsec) / 1'000'000;
}

// A "Name:   N kB" line of /proc/self/status, in MiB; 0 when missing.
uint64_t status_mib(std::string_view name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon must follow at once, so a longer field name with the same beginning does not
        // match.
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':')
            continue;
        std::istringstream value(line.substr(name.size() + 1));
        uint64_t kib = 0;
        // Whole MiB, rounded down: 2047 kB gives 1.
        return value >> kib ? kib / 1024 : 0;
    }
    return 0;
}

}  // namespace

uint64_t cpu_milliseconds() {
    return clock_milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

uint64_t thread_cpu_milliseconds() {
    return clock_milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

// Three separate reads, each rounded down, so the parts need not add up to the total.
std::string memory_text() {
    return std::to_string(resident_mib()) + " MiB (anonymous " +
           std::to_string(status_mib("RssAnon")) + ", files " +
           std::to_string(status_mib("RssFile")) + ")";
}

uint64_t resident_mib() {
    std::ifstream statm("/proc/self/statm");
    uint64_t size_pages = 0, resident_pages = 0;
    if (!(statm >> size_pages >> resident_pages)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident_pages * static_cast<uint64_t>(page) / (1024 * 1024) : 0;
}

}  // namespace dunavrel_client::assets::process_stats
