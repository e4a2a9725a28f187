#include "map_scene/LightManager.h"

#include <algorithm>
#include <stdexcept>

#include "match_client/CorePlay.h"
#include "model/enums/GameTypeEnum.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "platform/Engine.h"
#include "platform_render/SceneRegistry.h"

namespace Torvane::Quarn::Game::MapRender {

using MatchClient::DayPart;
using Platform::Color;

namespace {
constexpr Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}
}  // namespace

LightManager::LightGroup LightManager::GroupOf(DayPart part, bool raid) {
  if (raid) {
    // A raid's lights: a lower sun with longer shadows, a harder key light and a red rim from the
    // side; the sky and the clouds are a normal match's.
    LightGroup g = GroupOf(part, false);
    switch (part) {
      case DayPart::Day:
        g.Main = Rgb(255, 238, 214);
        g.Add = Rgb(220, 110, 90);
        g.MainIntensity = 1.1f;
        g.AddIntensity = 0.4f;
        g.SunRotation = {38, 150, 0};
        g.Ambient = Rgb(105, 100, 110);
        break;
      case DayPart::Sunset:
      case DayPart::Sunrise:
        g.Main = Rgb(255, 160, 95);
        g.Add = Rgb(200, 80, 80);
        g.MainIntensity = 0.95f;
        g.AddIntensity = 0.4f;
        g.SunRotation = {15, part == DayPart::Sunset ? 240.0f : 70.0f, 0};
        g.Ambient = Rgb(95, 72, 72);
        break;
      case DayPart::Night:
        g.Main = Rgb(110, 125, 215);
        g.Add = Rgb(150, 60, 80);
        g.MainIntensity = 0.6f;
        g.AddIntensity = 0.35f;
        g.Ambient = Rgb(55, 55, 85);
        break;
    }
    return g;
  }
  // Sky: the part's ground colour; the lights are the map's own choice for each part (the clouds
  // take the part's light; the cloud colour is kept for the HUD's cloud backgrounds).
  switch (part) {
    case DayPart::Day:
      return {Rgb(255, 246, 228), Rgb(170, 200, 255), Rgb(255, 255, 255), 1.0f, 0.35f, 0.15f, {50, 135, 0},
              Rgb(30, 83, 130),   Rgb(177, 239, 245), Rgb(120, 120, 125)};
    case DayPart::Sunset:
      return {Rgb(255, 178, 110), Rgb(150, 120, 200), Rgb(255, 210, 160), 0.9f, 0.3f, 0.15f, {20, 250, 0},
              Rgb(130, 82, 32),   Rgb(255, 185, 109), Rgb(105, 85, 80)};
    case DayPart::Night:
      return {Rgb(120, 140, 220), Rgb(60, 70, 130), Rgb(90, 100, 150), 0.55f, 0.3f, 0.15f, {60, 200, 0},
              Rgb(41, 44, 53),    Rgb(133, 140, 147), Rgb(60, 66, 90)};
    case DayPart::Sunrise:
      return {Rgb(255, 190, 130), Rgb(150, 130, 200), Rgb(255, 220, 170), 0.9f, 0.3f, 0.15f, {20, 60, 0},
              Rgb(130, 82, 32),   Rgb(255, 185, 109), Rgb(105, 90, 85)};
  }
  return GroupOf(DayPart::Day, false);
}

LightManager::Groups LightManager::DefaultGroups(bool raid) {
  using Platform::Render::ColourGrade;
  // Day is the reference look; sunset warms and night cools and darkens the scene. Low quality
  // has no volumes, so no pass is drawn. A raid is redder and darker at every part.
  const Color warm = raid ? Rgb(230, 80, 40) : Rgb(255, 140, 50);
  const Color cold = raid ? Rgb(40, 10, 45) : Rgb(10, 20, 70);
  auto group = [&](float day, float sunset, float night) {
    return PostProcessingGroup{ColourGrade{raid ? Rgb(140, 30, 30) : Color::White(), day}, ColourGrade{warm, sunset},
                               ColourGrade{cold, night}};
  };
  const float r = raid ? 1.3f : 1.0f;
  return {PostProcessingGroup{}, group(raid ? 0.05f : 0, 0.1f * r, 0.18f * r), group(raid ? 0.06f : 0, 0.13f * r, 0.22f * r),
          group(raid ? 0.06f : 0, 0.15f * r, 0.25f * r)};
}

const LightManager::PostProcessingGroup& LightManager::SelectGroup() const {
  const auto q = static_cast<std::int32_t>(Quality);
  if (q < 0 || q > 3) throw std::invalid_argument("Unknown PostProcessing light group selected");
  return (raid_ ? raidGroups : normalGroups)[static_cast<std::size_t>(q)];
}

std::array<const LightManager::Volume*, 3> LightManager::Volumes() const { return {&group_.Day, &group_.Sunset, &group_.Night}; }

std::array<float, 3> LightManager::WeightsAt(float t) const {
  std::array<float, 3> w{};
  for (std::size_t i = 0; i < 3; ++i) w[i] = t >= 1 ? weightsTo_[i] : weightsFrom_[i] + (weightsTo_[i] - weightsFrom_[i]) * t;
  return w;
}

std::array<float, 3> LightManager::TargetWeights(DayPart part, const std::array<float, 3>& now) const {
  // Each volume's weight goes to 1 for its part (sunrise: the sunset's) and 0 for the others;
  // an empty volume keeps its weight.
  const std::size_t lit = part == DayPart::Day ? 0 : part == DayPart::Night ? 2 : 1;
  const auto volumes = Volumes();
  std::array<float, 3> w{};
  for (std::size_t i = 0; i < 3; ++i) w[i] = volumes[i]->has_value() ? (i == lit ? 1.0f : 0.0f) : now[i];
  return w;
}

std::array<float, 3> LightManager::Weights() const {
  return WeightsAt(blending_ ? std::min(elapsed_ / switchDuration, 1.0f) : 1.0f);
}

void LightManager::Awake() {
  const char* names[3] = {"MainLight", "AddLight", "MoreLight"};
  const Vector3 directions[3] = {{50, 135, 0}, {35, 320, 0}, {80, 40, 0}};
  for (int i = 0; i < 3; ++i) {
    auto& o = Host().NewObject(names[i], &GetTransform());
    o.GetTransform().SetLocalEulerAngles(directions[i]);
    lights_[i] = &o.AddComponent<Platform::Render::Light>();
  }
  lights_[0]->ShadowStrength = 0.35f;
}

void LightManager::Bind(CorePlay& play) {
  Unbind();
  play_ = &play;
  raid_ = play.GameState != nullptr && play.GameState->GameInfo != nullptr &&
          play.GameState->GameInfo->TypeGame == CommonsEntity::CoreGame::Enums::GameTypeEnum::AttackLand;
  // The setting is read once a bind: a change during a match shows from the next one.
  if (const auto& quality = play.Services().GraphicsQuality) {
    const std::int32_t q = quality();
    if (q >= static_cast<std::int32_t>(DisplayingQuality::Low) && q <= static_cast<std::int32_t>(DisplayingQuality::Ultra)) {
      Quality = static_cast<DisplayingQuality>(q);
    }
  }
  auto& scene = Host().System<Platform::Render::SceneRegistry>();
  scene.Shadows = Quality == DisplayingQuality::Low ? Platform::Render::ShadowQuality::Off : Platform::Render::ShadowQuality::High;
  lights_[0]->Shadows = Quality == DisplayingQuality::Low ? Platform::Render::LightShadows::None : Platform::Render::LightShadows::Soft;
  group_ = SelectGroup();
  scene.AntiAlias = Quality == DisplayingQuality::Low ? Platform::Render::AntiAliasing::None : Platform::Render::AntiAliasing::Fxaa;
  // The first look is taken at once; later parts blend.
  const LightGroup first = GroupOf(play.DayPart.Get(), raid_);
  from_ = to_ = first;
  sunFrom_ = sunTo_ = Platform::Quaternion::Euler(first.SunRotation);
  weightsFrom_ = weightsTo_ = TargetWeights(play.DayPart.Get(), {1, 0, 0});
  blending_ = false;
  Apply(1);
  subs_.Add(play.DayPart, [this](Common::DataKeepers::Holder<DayPart>&, const DayPart& now, const DayPart&) { Switch(now); });
}

void LightManager::Unbind() {
  subs_.Clear();
  // The grade and the smoothing are the match's: the scenes after it draw without them.
  if (play_ != nullptr) {
    auto& scene = Host().System<Platform::Render::SceneRegistry>();
    scene.Grade = {};
    scene.AntiAlias = Platform::Render::AntiAliasing::None;
  }
  play_ = nullptr;
}

void LightManager::Switch(DayPart part) {
  // Blends start from where the look is now, so a switch during a blend does not jump.
  const float t = blending_ ? std::min(elapsed_ / switchDuration, 1.0f) : 1.0f;
  LightGroup now = to_;
  if (blending_) {
    now.Main = Color::Lerp(from_.Main, to_.Main, t);
    now.Add = Color::Lerp(from_.Add, to_.Add, t);
    now.More = Color::Lerp(from_.More, to_.More, t);
    now.Sky = Color::Lerp(from_.Sky, to_.Sky, t);
    now.Cloud = Color::Lerp(from_.Cloud, to_.Cloud, t);
    now.Ambient = Color::Lerp(from_.Ambient, to_.Ambient, t);
    now.MainIntensity = from_.MainIntensity + (to_.MainIntensity - from_.MainIntensity) * t;
  }
  from_ = now;
  to_ = GroupOf(part, raid_);
  weightsFrom_ = WeightsAt(t);
  weightsTo_ = TargetWeights(part, weightsFrom_);
  sunFrom_ = lights_[0]->GetTransform().LocalRotation();
  sunTo_ = Platform::Quaternion::Euler(to_.SunRotation);
  elapsed_ = 0;
  blending_ = true;
}

void LightManager::Apply(float t) {
  const float s = std::min(elapsed_ / animationTime, 1.0f);
  // The end of a blend is the target exactly.
  auto mix = [t](Color a, Color b) { return t >= 1 ? b : Color::Lerp(a, b, t); };
  auto mixf = [t](float a, float b) { return t >= 1 ? b : a + (b - a) * t; };
  lights_[0]->Colour = mix(from_.Main, to_.Main);
  lights_[1]->Colour = mix(from_.Add, to_.Add);
  lights_[2]->Colour = mix(from_.More, to_.More);
  lights_[0]->Intensity = mixf(from_.MainIntensity, to_.MainIntensity);
  lights_[1]->Intensity = mixf(from_.AddIntensity, to_.AddIntensity);
  lights_[2]->Intensity = mixf(from_.MoreIntensity, to_.MoreIntensity);
  // Slerp takes the shorter way round.
  lights_[0]->GetTransform().SetLocalRotation(t >= 1 && s >= 1 ? sunTo_ : Platform::Quaternion::Slerp(sunFrom_, sunTo_, s));
  auto& scene = Host().System<Platform::Render::SceneRegistry>();
  scene.SkyColor = mix(from_.Sky, to_.Sky);
  scene.Ambient = mix(from_.Ambient, to_.Ambient);
  // The weighted volumes as one mix: the amounts add up, the colour is their weighted mean.
  const std::array<float, 3> w = WeightsAt(t);
  const auto volumes = Volumes();
  Platform::Render::ColourGrade grade;
  Color sum{0, 0, 0, 1};
  int mixed = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!volumes[i]->has_value() || w[i] <= 0 || (*volumes[i])->Amount <= 0) continue;
    const float a = w[i] * (*volumes[i])->Amount;
    grade.Amount += a;
    grade.Colour = (*volumes[i])->Colour;
    sum = {sum.r + grade.Colour.r * a, sum.g + grade.Colour.g * a, sum.b + grade.Colour.b * a, 1};
    ++mixed;
  }
  // One volume alone gives its own colour (no rounding through the mean).
  if (mixed > 1) grade.Colour = {sum.r / grade.Amount, sum.g / grade.Amount, sum.b / grade.Amount, 1};
  if (mixed == 0) grade = {};
  grade.Amount = std::min(grade.Amount, 1.0f);
  scene.Grade = grade;
}

void LightManager::Update() {
  if (!blending_) return;
  elapsed_ += Host().DeltaTime();
  const float t = std::min(elapsed_ / switchDuration, 1.0f);
  Apply(t);
  if (t >= 1 && elapsed_ >= animationTime) blending_ = false;
}

void LightManager::FinishBlend() {
  if (!blending_) return;
  elapsed_ = std::max(switchDuration, animationTime);
  Apply(1);
  blending_ = false;
}

}  // namespace Torvane::Quarn::Game::MapRender
