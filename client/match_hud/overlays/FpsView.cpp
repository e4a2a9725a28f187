#include "match_hud/overlays/FpsView.h"

#include "match_client/Selection.h"

namespace Torvane::Quarn::Game::Ui {

void FpsView::OnBind() { Object().SetActive(false); }

}  // namespace Torvane::Quarn::Game::Ui
