#pragma once
// One mark of the phase line (PhaseLine.h).
#include "platform/Component.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

// The phase line checks that each of its marks has all three.
#define TORVANE_PHASE_LINE_ITEM_LINKS(L) \
  L(Platform::UI::Label, namePhase)      \
  L(Platform::UI::Image, icon)           \
  L(Platform::UI::Image, shine)
// One phase mark: its name, its icon and the glow behind the icon.
class PhaseLineItem final : public Platform::Component {
 public:
  PhaseLineItem();
  ~PhaseLineItem() override;
  TORVANE_VIEW_LINKS(TORVANE_PHASE_LINE_ITEM_LINKS)
};

}  // namespace Torvane::Quarn::Game::Ui
