// What the start-up log lines report of the process: its age, CPU time and resident size.
#pragma once

#include <cstdint>
#include <string>

namespace dunavrel_client::assets::process_stats {

// Milliseconds since the process started (to the kernel's 10 ms tick); 0 when unknown.
uint64_t milliseconds_since_start();

// CPU time, user and system, of the whole process and of the calling thread, in ms.
uint64_t cpu_milliseconds();
uint64_t thread_cpu_milliseconds();

// The resident size and its anonymous and file-backed parts, as "N MiB (anonymous A, files F)".
std::string memory_text();

// Resident set size in MiB; 0 when unknown.
uint64_t resident_mib();

}  // namespace dunavrel_client::assets::process_stats
