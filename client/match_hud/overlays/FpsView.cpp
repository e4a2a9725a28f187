/*
 * Deactivates the view's own scene object whenever it is bound.
 */
#include "match_hud/overlays/FpsView.h"

namespace Torvane::Quarn::Game::Ui {

void FpsView::OnBind() { Object().SetActive(false); }

}  // namespace Torvane::Quarn::Game::Ui
