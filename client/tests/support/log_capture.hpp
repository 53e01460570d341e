// Collects what one named logger writes while a test runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace dunavrel_client::testing {

class LogCapture {
  public:
    explicit LogCapture(std::string_view logger_name);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::string text() const;

  private:
    struct Sink;
    std::unique_ptr<Sink> sink_;
};

}  // namespace dunavrel_client::testing
