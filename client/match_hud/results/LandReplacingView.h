#pragma once
#include "match_hud/results/LandReplacing.h"

namespace Torvane::Quarn::Game::Ui {

class LandReplacingView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<LandModel>> {
 public:
  Platform::UI::Label* goldValue = nullptr;
  Platform::UI::Label* resValue = nullptr;
  Platform::UI::Label* sizeMap = nullptr;
  Platform::UI::Label* positionLand = nullptr;
  Platform::SceneObject* lockedImage = nullptr;
  Platform::UI::Button* replaceBtn = nullptr;

  // Whether the row's land holds something to replace.
  static bool HasContent(const LandModel& model);
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
