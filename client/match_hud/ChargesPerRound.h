#pragma once
#include "match_hud/TopBar.h"

namespace Torvane::Quarn::Game::Ui {

// Registers the top bar's coin counter and clears the coin effects of an earlier showing.
class ChargesPerRound final : public HudView {
 public:
  ChargesPerRound();
  ~ChargesPerRound() override;
  Platform::SceneObject* effectsRoot = nullptr;
  Platform::SceneObject* indicatorObject = nullptr;
  void MissingReferences(std::vector<std::string>& out) const override { Require(indicatorObject, "indicatorObject", out); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
