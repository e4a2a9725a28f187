#pragma once
#include "match_hud/actions/ActionsBar.h"

namespace Torvane::Quarn::Game::ActionsBar {

// The common part of the bar's items and cards: the match they belong to (set by the bar before
// it binds them).
template <class M>
class BarPart : public Common::Quarn::Bind::BindableMono<M> {
 public:
  CorePlay* corePlay = nullptr;
  const Ui::IconsHolder* iconsHolder = nullptr;

 protected:
  const Ui::IconsHolder& Icons() const { return iconsHolder != nullptr ? *iconsHolder : HudIcons(); }
};

}  // namespace Torvane::Quarn::Game::ActionsBar
