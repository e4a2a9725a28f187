#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "map_scene/MapCommonRenderer.h"
#include "match_client/CorePlayEnums.h"
#include "platform/Quaternion.h"
#include "platform_render/Light.h"
#include "platform_render/SceneRegistry.h"

namespace Torvane::Quarn::Game::MapRender {

enum class DisplayingQuality : std::int32_t { Low = 0, Medium = 1, High = 2, Ultra = 3 };

// The map's look by day part: the three lights blend to the part's colours and intensities and
// the sun turns, the sky and the clouds take the part's colours, over `switchDuration` seconds.
// The scene's colour grade follows too: a group of three post-processing volumes (day, sunset,
// night) whose weights blend to the part (sunrise takes the sunset's). The quality chooses the
// shadows, the group and the anti-aliasing once, at bind: no shadows, no grade and no smoothing
// at Low; soft shadows and FXAA otherwise. A raid on a land (game type AttackLand) has lights
// and volumes of its own, lower and harsher, under the same sky.
class LightManager final : public Platform::Component {
 public:
  struct LightGroup {
    Platform::Color Main, Add, More;
    float MainIntensity = 1, AddIntensity = 0.3f, MoreIntensity = 0.2f;
    Vector3 SunRotation{50, 135, 0};
    Platform::Color Sky, Cloud;
    Platform::Color Ambient;
  };
  // A volume's grade at full weight; an empty volume is left out of the blends.
  using Volume = std::optional<Platform::Render::ColourGrade>;
  struct PostProcessingGroup {
    Volume Day, Sunset, Night;
  };
  using Groups = std::array<PostProcessingGroup, 4>;  // by quality, Low to Ultra
  float switchDuration = 2;
  float animationTime = 1.5f;
  DisplayingQuality Quality = DisplayingQuality::Medium;
  Groups normalGroups = DefaultGroups(false), raidGroups = DefaultGroups(true);

  static Groups DefaultGroups(bool raid);
  // The group of the quality (of the raid's groups in a raid); throws std::invalid_argument
  // for a quality out of the range.
  const PostProcessingGroup& SelectGroup() const;
  // The weights of the day, sunset and night volumes now.
  std::array<float, 3> Weights() const;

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
  // The bound group's day, sunset and night volumes, in the weights' order.
  std::array<const Volume*, 3> Volumes() const;
  std::array<float, 3> WeightsAt(float t) const;
  std::array<float, 3> TargetWeights(MatchClient::DayPart part, const std::array<float, 3>& now) const;
  PostProcessingGroup group_{};
  CorePlay* play_ = nullptr;
  MatchClient::Subscriptions subs_;
  Platform::Render::Light* lights_[3] = {nullptr, nullptr, nullptr};
  LightGroup from_{}, to_{};
  Platform::Quaternion sunFrom_{}, sunTo_{};
  std::array<float, 3> weightsFrom_{1, 0, 0}, weightsTo_{1, 0, 0};
  float elapsed_ = 0;
  bool blending_ = false;
  bool raid_ = false;
};

}  // namespace Torvane::Quarn::Game::MapRender
