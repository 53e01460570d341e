// Reading the process's age and resident size from /proc.
#include "client/src/assets/process_stats.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace dunavrel_client::assets::process_stats {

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
    const double age = up_seconds - static_cast<double>(start_ticks) / ticks_per_second;
    return age > 0.0 ? static_cast<uint64_t>(age * 1000.0) : 0;
}

uint64_t resident_mib() {
    std::ifstream statm("/proc/self/statm");
    uint64_t size_pages = 0, resident_pages = 0;
    if (!(statm >> size_pages >> resident_pages)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident_pages * static_cast<uint64_t>(page) / (1024 * 1024) : 0;
}

}  // namespace dunavrel_client::assets::process_stats
