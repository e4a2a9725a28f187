#pragma once
// Takes the marks a unit's clips call (FootR, FootL, Hit, Shoot, Land).
#include <map>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform_anim/MarkReceiver.h"

namespace Torvane::Quarn::Game::MapRender::Units {

class UnitAnimationEvents : public Platform::Component, public Platform::Animation::MarkReceiver {
 public:
  // The marks heard so far, by name (the handlers themselves do nothing else).
  std::map<std::string, int, std::less<>> Heard;
  bool OnMark(std::string_view method) override;
};

}  // namespace Torvane::Quarn::Game::MapRender::Units
