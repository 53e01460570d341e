// The music report: how alike the track families sound (the correlation of their long-term
// spectra), each track's peak, and a sheet of the tracks' spectrograms as a PNG picture.
#pragma once

#include <filesystem>
#include <vector>

namespace dunavrel_sound::music {

// Reads the rendered tracks (in track order), prints the report and writes the sheet.
// Returns the process's exit code.
int report(const std::filesystem::path& sheet, const std::vector<std::filesystem::path>& tracks);

}  // namespace dunavrel_sound::music
