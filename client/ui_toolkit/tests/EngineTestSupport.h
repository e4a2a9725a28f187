#pragma once
// An engine for the toolkit's scene tests: a 1000 x 2000 screen and a data folder of its own.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/Engine.h"

namespace Common::Quarn::Testing {

inline Torvane::Platform::EngineOptions EngineOptionsFor(const std::string& name) {
  Torvane::Platform::EngineOptions o;
  o.DataFolder = std::filesystem::temp_directory_path() / ("torvane-" + name + "-" + std::to_string(::getpid()));
  o.ScreenMetrics.Width = 1000;
  o.ScreenMetrics.Height = 2000;
  return o;
}

}  // namespace Common::Quarn::Testing
