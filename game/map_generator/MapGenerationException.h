#pragma once
// A map that could not be made: every attempt of a stage failed (names the stage of the last
// failure and keeps that failure's own message), or a parameter was out of its range (names it).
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

  // A parameter the generator cannot work with: the stage "parameters", the parameter's name.
  static MapGenerationException BadParameter(const std::string& parameter, const std::string& reason) {
    MapGenerationException e("parameters", parameter + " " + reason);
    e.parameter_ = parameter;
    return e;
  }

  const std::string& Stage() const noexcept { return stage_; }
  // The bad parameter's name; empty for a failed stage.
  const std::string& Parameter() const noexcept { return parameter_; }
  const std::string& Reason() const noexcept { return reason_; }

 private:
  MapGenerationException(std::string stage, std::string reason)
      : std::runtime_error("map generation refused its parameters: " + reason),
        stage_(std::move(stage)),
        reason_(std::move(reason)) {}

  std::string stage_;
  std::string reason_;
  std::string parameter_;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
