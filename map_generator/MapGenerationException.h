#pragma once
// A map that could not be made: every attempt of a stage failed. Names the stage of the last
// failure and keeps that failure's own message.
#include <stdexcept>
#include <string>

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class MapGenerationException : public std::runtime_error {
 public:
  MapGenerationException(std::string stage, std::string reason, int attempts)
      : std::runtime_error("map generation failed in stage \"" + stage + "\" after " + std::to_string(attempts) +
                           " attempts: " + reason),
        stage_(std::move(stage)),
        reason_(std::move(reason)) {}

  const std::string& Stage() const noexcept { return stage_; }
  const std::string& Reason() const noexcept { return reason_; }

 private:
  std::string stage_;
  std::string reason_;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
