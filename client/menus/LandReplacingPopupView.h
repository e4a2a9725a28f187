#pragma once
// The replacing popup (Popup_LandReplacingPopup): a single-player match was won while every land
// slot holds a land, so the won base may take the place of the weakest land (the lowest rank,
// then the smallest hourly gold and hammers; LandGameAdapter::GetMinStatsLand). It compares the
// two bases (ranks, cities, unit limits, army camps, forts, hourly gold and hammers, and what
// the match brought in) with an arrow per figure, up and green where the new base is better,
// down and red otherwise (equal counts as not better), and the larger figure. Back gives the won
// match up; replace sends the won match's base into that land's place through the meta server
// (the button off until the answer); a refusal keeps the popup open with "End save state result
// false". Bound to the match controller; the lands adapter comes from the menu services.
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_files/LandsFile.h"
#include "platform/Color.h"
#include "platform_templates/SpriteLink.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::MatchClient {
class CorePlay;
}

namespace Torvane::Quarn::View::Menus {

#define TORVANE_LAND_REPLACING_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, playerRankForReplacing)   \
  L(Platform::UI::Label, playerNewRank)            \
  L(Platform::UI::Label, totalCities)              \
  L(Platform::UI::Label, unitLimits)               \
  L(Platform::UI::Label, armyCamps)                \
  L(Platform::UI::Label, castles)                  \
  L(Platform::UI::Label, goldGeneration)           \
  L(Platform::UI::Label, hammerGeneration)         \
  L(Platform::UI::Label, storageGold)              \
  L(Platform::UI::Label, storageHammer)            \
  L(Platform::UI::Image, totalCitiesArrow)         \
  L(Platform::UI::Image, unitLimitsArrow)          \
  L(Platform::UI::Image, armyCampsArrow)           \
  L(Platform::UI::Image, castlesArrow)             \
  L(Platform::UI::Image, goldGenerationArrow)      \
  L(Platform::UI::Image, hammerGenerationArrow)    \
  L(Platform::UI::Button, backButton)              \
  L(Platform::UI::Button, replaceButton)          \
  L(Platform::Templates::StoredSprite, arrowPositive) \
  L(Platform::Templates::StoredSprite, arrowNegative)
class LandReplacingPopupView final : public ::Common::Quarn::Bind::BindableMono<MatchClient::CorePlay*> {
 public:
  LandReplacingPopupView();
  ~LandReplacingPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_LAND_REPLACING_POPUP_VIEW_LINKS)

  Platform::Color colorPositive{0.45f, 0.85f, 0.45f, 1};
  Platform::Color colorNegative{0.95f, 0.35f, 0.3f, 1};
  // The land the won base would take the place of; null when there is none.
  std::shared_ptr<CommonsEntity::Lands::LandModel> landForReplacing;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override { landForReplacing = nullptr; }

 private:
  void Compare(const CommonsEntity::Lands::LandModel& old, const CommonsEntity::Lands::LandModel& won);
  void ShowFigure(Platform::UI::Label* value, Platform::UI::Image* arrow, int oldValue, int newValue);
  void Replace();
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(LandReplacingPopupViewData, LandReplacingPopupView, TORVANE_LAND_REPLACING_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.LandReplacingPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
