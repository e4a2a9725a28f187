#pragma once
#include <cstdint>

#include "map_scene/MapCommonRenderer.h"
#include "match_client/CorePlayEnums.h"
#include "platform/Quaternion.h"
#include "platform_render/Light.h"

namespace Torvane::Quarn::Game::MapRender {

enum class DisplayingQuality : std::int32_t { Low = 0, Medium = 1, High = 2, Ultra = 3 };

// The map's look by day part: the three lights blend to the part's colours and intensities and
// the sun turns, the sky and the clouds take the part's colours, over `switchDuration` seconds.
// The quality chooses the shadows once, at bind: none at Low, soft ones otherwise. A raid on a
// land (game type AttackLand) has lights of its own, lower and harsher, under the same sky.
class LightManager final : public Platform::Component {
 public:
  struct LightGroup {
    Platform::Color Main, Add, More;
    float MainIntensity = 1, AddIntensity = 0.3f, MoreIntensity = 0.2f;
    Vector3 SunRotation{50, 135, 0};
    Platform::Color Sky, Cloud;
    Platform::Color Ambient;
  };
  float switchDuration = 2;
  float animationTime = 1.5f;
  DisplayingQuality Quality = DisplayingQuality::Medium;

  // The look of each day part, in a normal match or a raid.
  static LightGroup GroupOf(MatchClient::DayPart part, bool raid = false);
  bool IsRaid() const { return raid_; }

  void Awake() override;
  void Bind(CorePlay& play);
  void Unbind();
  void Update() override;
  // Jumps to the end of the running blend (screenshots, tests).
  void FinishBlend();
  Platform::Render::Light& MainLight() const { return *lights_[0]; }

 private:
  void Switch(MatchClient::DayPart part);
  void Apply(float t);
  CorePlay* play_ = nullptr;
  MatchClient::Subscriptions subs_;
  Platform::Render::Light* lights_[3] = {nullptr, nullptr, nullptr};
  LightGroup from_{}, to_{};
  Platform::Quaternion sunFrom_{}, sunTo_{};
  float elapsed_ = 0;
  bool blending_ = false;
  bool raid_ = false;
};

}  // namespace Torvane::Quarn::Game::MapRender
