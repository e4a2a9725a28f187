/*
 * Fills one unlock entry with the icon and name of its bound entity, and supplies sample models: a
 * farm for an entry, an empty list for the row.
 */
#include "menus/LaboratoryUnlocksView.h"

#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuTexts.h"

namespace Torvane::Quarn::View {

Core::View::ViewModel LaboratoryUnlockView::SampleModel() const {
  return Core::View::ViewModel::Value(Game::Ui::TechDependentEntity(CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum::Farm));
}

void LaboratoryUnlockView::OnBind() {
  const auto& entry = Model();
  const auto* icons = Popups::PopupContext::Icons();
  // Without an icon holder the picture is given null, and the name is still set.
  Popups::SetIcon(icon, icons != nullptr ? Game::Ui::TechDependentEntityIcon(entry, *icons) : nullptr);
  // The entity carries a text key, which MenuText turns into the words shown.
  Popups::SetText(elementName, Menus::MenuText(entry.NameKey()));
}

LaboratoryUnlockView::LaboratoryUnlockView() = default;
LaboratoryUnlockView::~LaboratoryUnlockView() = default;

Core::View::ViewModel LaboratoryUnlocksView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<::Common::DataKeepers::ObsList<Game::Ui::TechDependentEntity>>());
}

LaboratoryUnlocksView::LaboratoryUnlocksView() = default;
LaboratoryUnlocksView::~LaboratoryUnlocksView() = default;

}  // namespace Torvane::Quarn::View
