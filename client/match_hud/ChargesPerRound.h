#pragma once
#include "match_hud/TopBar.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_CHARGES_PER_ROUND_LINKS(L)                             \
  L(Platform::Templates::Optional<Platform::SceneObject>, effectsRoot) \
  L(Platform::SceneObject, indicatorObject)
// Registers the top bar's coin counter and clears the coin effects of an earlier showing.
class ChargesPerRound final : public HudView {
 public:
  ChargesPerRound();
  ~ChargesPerRound() override;
  TORVANE_VIEW_LINKS(TORVANE_CHARGES_PER_ROUND_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
