#include "match_hud/tech/ButtonTechInfoScrollView.h"

#include "match_hud/tech/ButtonTechInfoView.h"
#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_client/MatchServices.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {

ButtonTechInfoView& ButtonTechInfoScrollView::CreateView(const std::shared_ptr<TechDependentEntity>& element, int index) {
  // The button needs the icons and the match: bound once more now that it knows them.
  ButtonTechInfoView& view = ObsListAdapter::CreateView(element, index);
  view.iconsHolder = iconsHolder;
  view.corePlay = corePlay;
  view.Bind(element);
  return view;
}

}  // namespace Torvane::Quarn::Game::Ui
