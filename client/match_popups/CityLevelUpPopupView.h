#pragma once
// The choice of a city's level-up reward: the two rewards the rules offer for the oldest level
// still waiting, side by side, each with its picture, name, count and description; both buttons
// pulse in turn until one is chosen. Choosing passes the reward to the match and closes the
// popup. The city is selected on the map while the popup is open. Escape and back leave it open:
// the reward must be chosen.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/settings/CoreGameSettings.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Sequence.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

// One picture per reward type, shown in the chosen side's image.
#define TORVANE_CITY_LEVEL_UP_POPUP_VIEW_LINKS(L)                      \
  L(Platform::UI::Label, currentCityLevel)                             \
  L(Platform::UI::Label, additions)                                    \
  L(Platform::Templates::Optional<Platform::UI::Label>, description) \
  L(PopupSprite, ancientMap)                                           \
  L(PopupSprite, barracks)                                             \
  L(PopupSprite, cityWalls)                                            \
  L(PopupSprite, festival)                                             \
  L(PopupSprite, harvest)                                              \
  L(PopupSprite, monument)                                             \
  L(PopupSprite, settlers)                                             \
  L(PopupSprite, summoning)                                            \
  L(PopupSprite, workshop)
class CityLevelUpPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::City>> {
 public:
  CityLevelUpPopupView();
  ~CityLevelUpPopupView() override;
  struct Choice {
    Platform::UI::Button* button = nullptr;
    Platform::UI::Label* bonusName = nullptr;
    Platform::UI::Label* count = nullptr;
    Platform::UI::Image* image = nullptr;
    Platform::UI::Label* bonusDescription = nullptr;
  };
  TORVANE_VIEW_LINKS(TORVANE_CITY_LEVEL_UP_POPUP_VIEW_LINKS)
  Choice left, right;
  float buttonScaleInterval = 0.6f;
  float buttonScaleMaxValue = 1.1f;
  float buttonScaleMinValue = 1;
  float buttonScaleMaxDuration = 0.25f;

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

  const std::vector<CommonsEntity::GameSettings::Core::RewardCity>& Rewards() const { return rewards; }
  int RewardLevel() const { return rewardReceiveForLevel; }
  bool Pulsing() const;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Fill(const Choice& side, const CommonsEntity::GameSettings::Core::RewardCity& reward);
  const Platform::UI::SpriteRef& SpriteOf(CommonsEntity::CoreGame::CoreGameEnums::RewardsCityTypeEnum type) const;
  void Choose(const Choice& side, std::size_t index);

  std::vector<CommonsEntity::GameSettings::Core::RewardCity> rewards;
  int rewardReceiveForLevel = 0;
  std::shared_ptr<Platform::Tweening::Sequence> buttonsAnimationSequence;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

class CityLevelUpPopupViewData : public T::ComponentRecord<CityLevelUpPopupViewData, CityLevelUpPopupView> {
 public:
  using Self = CityLevelUpPopupViewData;
  TORVANE_RECORD_LINKS(CityLevelUpPopupViewData, TORVANE_CITY_LEVEL_UP_POPUP_VIEW_LINKS)
  Ref left, right;
  float buttonScaleInterval = 0.6f;
  void Apply(CityLevelUpPopupView& c) const { c.buttonScaleInterval = buttonScaleInterval; }
  // A side's parts are its button's children by name: Name, Count, Image, Description.
  static CityLevelUpPopupView::Choice Side(const T::TemplateLinks& l, const Ref& r) {
    CityLevelUpPopupView::Choice c;
    auto* t = Linked<Platform::Transform>(l, r);
    if (t == nullptr) return c;
    auto find = [t](const char* path) -> Platform::SceneObject* {
      auto* f = t->Find(path);
      return f != nullptr ? &f->Object() : nullptr;
    };
    c.button = t->Object().GetComponent<UI::Button>();
    if (auto* o = find("Name")) c.bonusName = o->GetComponent<UI::Label>();
    if (auto* o = find("Count")) c.count = o->GetComponent<UI::Label>();
    if (auto* o = find("Image")) c.image = o->GetComponent<UI::Image>();
    if (auto* o = find("Description")) c.bonusDescription = o->GetComponent<UI::Label>();
    return c;
  }
  void Connect(CityLevelUpPopupView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    c.left = Side(l, left);
    c.right = Side(l, right);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_POPUP_FIELD(left);
    TORVANE_POPUP_FIELD(right);
    TORVANE_POPUP_FIELD(buttonScaleInterval);
  }
};
TORVANE_RECORD(CityLevelUpPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.CityLevelUpPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
