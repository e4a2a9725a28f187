/*
 * Declares the row view that shows one LandModel: the base class supplies the model, and OnBind
 * carries it over to the linked labels, lock and button.
 */
#pragma once
#include "match_hud/results/LandReplacing.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// The stored record in ResultsData.h is built from this same list, and ResultsTemplates.cpp sets
// its fields by these names, so a link renamed here must be renamed there too.
#define TORVANE_LAND_REPLACING_VIEW_LINKS(L) \
  L(Platform::UI::Label, goldValue)          \
  L(Platform::UI::Label, resValue)           \
  L(Platform::UI::Label, sizeMap)            \
  L(Platform::UI::Label, positionLand)       \
  L(Platform::SceneObject, lockedImage)      \
  L(Platform::UI::Button, replaceBtn)
class LandReplacingView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<LandModel>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_LAND_REPLACING_VIEW_LINKS)

  // Whether the row's land holds something to replace.
  static bool HasContent(const LandModel& model);
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
