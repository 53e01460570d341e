// A fresh folder under GoogleTest's temporary directory, removed when the test ends. Named by the
// test and the process, so that two runs of the same test at once (two checkouts' suites on one
// machine) never share or remove each other's folder. The bodies are in temp_dir.cpp.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace dunavrel_client::testing {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The whole file as bytes; empty when it cannot be read.
std::string slurp(const std::filesystem::path& path);

}  // namespace dunavrel_client::testing
