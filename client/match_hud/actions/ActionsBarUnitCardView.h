#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"

namespace Torvane::Quarn::Game::ActionsBar {

// The selected unit: portrait, level, health and combat values.
class ActionsBarUnitCardView final : public BarPart<std::shared_ptr<CommonsEntity::CoreGame::Unit>> {
 public:
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* healthLabel = nullptr;
  Platform::UI::Label* levelLabel = nullptr;
  Platform::UI::Button* cardButton = nullptr;
  Platform::UI::Label* meleeLabel = nullptr;
  Platform::UI::Label* meleeStrikesLabel = nullptr;
  Platform::UI::Label* rangeLabel = nullptr;
  Platform::UI::Label* distanceLabel = nullptr;
  Platform::UI::Label* speedLabel = nullptr;
  Platform::Color notFocusedTextColor{0.62f, 0.66f, 0.74f, 1};
  int notFocusedTextSize = 18;
  Platform::Color buffedStrikesNumberColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color deBuffedStrikesNumberColor{0.95f, 0.35f, 0.3f, 1};
  Core::View::ViewModel SampleModel() const override { return nullptr; }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
