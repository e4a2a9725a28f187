/*
 * Fills one row from a land's statistics and passes its button's click on. OnBind writes the
 * figures first, then lets HasContent choose between the open and the locked look. The click reads
 * the submit action from the model at that moment, and the button comes back on through the
 * callback handed to that action.
 */
#include "match_hud/results/LandReplacingView.h"

#include "match_hud/results/LandReplacing.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/meta_types/LandStatistic.h"
#include "model/meta_types/RaidLandCoreData.h"
#include "platform/ObjectRef.h"

namespace Torvane::Quarn::Game::Ui {

using CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;

bool LandReplacingView::HasContent(const LandModel& model) {
  return model.LandData && model.LandData->Status != PlayerRaidLandStatusEnum::None && model.LandData->Status != PlayerRaidLandStatusEnum::Empty;
}

Core::View::ViewModel LandReplacingView::SampleModel() const {
  auto model = std::make_shared<LandModel>();
  model->LandPositionEnum = CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum::TopLeft;
  // LandData stays null here, so the sample shows the locked look.
  return Core::View::ViewModel(model);
}

void LandReplacingView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void LandReplacingView::OnBind() {
  const LandModel& m = *Model();
  const auto* land = m.LandData.get();
  // The map size and the income come from two separate records, and each may be missing on its
  // own. A missing one gives zeros: without CoreData the size reads 0x0, yet the row stays open if
  // the status allows it.
  const auto* core = land != nullptr && land->CoreData ? land->CoreData->StateStatistic.get() : nullptr;
  const auto* info = land != nullptr && land->LandInfo ? land->LandInfo->StateStatistic.get() : nullptr;
  if (sizeMap != nullptr) {
    sizeMap->SetText(std::to_string(core != nullptr ? core->MapWidth : 0) + "x" + std::to_string(core != nullptr ? core->MapHeight : 0));
  }
  if (positionLand != nullptr) positionLand->SetText(std::string(Common::IO::Serialize::EnumName(m.LandPositionEnum)));
  if (goldValue != nullptr) goldValue->SetText(std::to_string(info != nullptr ? info->AllCoinPerGame : 0));
  if (resValue != nullptr) resValue->SetText(std::to_string(info != nullptr ? info->AllFoodPerGame : 0));
  const bool open = HasContent(m);
  if (lockedImage != nullptr) lockedImage->SetActive(!open);
  // The position label is left out, so a locked row still tells which place it stands for.
  for (auto* figure : {goldValue, resValue, sizeMap}) {
    if (figure != nullptr) figure->Object().SetActive(open);
  }
  if (replaceBtn != nullptr) replaceBtn->Interactable = open;
  BindClick(replaceBtn, [this] {
    if (replaceBtn == nullptr) return;
    replaceBtn->Interactable = false;
    const auto& submit = Model()->ActionSubmit;
    if (!submit) return;
    // The answer may come after the row is gone, so the callback keeps a reference it can test
    // instead of `this` or a bare pointer.
    Platform::ObjectRef<Platform::UI::Button> button(replaceBtn);
    submit([button] {
      if (auto* b = button.Get()) b->Interactable = true;
    });
  });
}

}  // namespace Torvane::Quarn::Game::Ui
