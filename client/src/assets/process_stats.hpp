// What the start-up log line reports of the process: its age and its resident size.
#pragma once

#include <cstdint>

namespace dunavrel_client::assets::process_stats {

// Milliseconds since the process started (to the kernel's 10 ms tick); 0 when unknown.
uint64_t milliseconds_since_start();

// Resident set size in MiB; 0 when unknown.
uint64_t resident_mib();

}  // namespace dunavrel_client::assets::process_stats
