/*
 * Shows one unit of the raid deck with its add, remove and info buttons, or a locker. OnBind
 * trades the bound UnitInstance for the deck's unit, wires the buttons to that unit and decides
 * which of them to show. It subscribes to no deck change, so what is shown reflects the deck at
 * the time of the bind.
 */
#include "menus/UnitDeckItemView.h"

#include "menus/RaidContext.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menu::Raid {

namespace {

void ShowItemPart(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}

}  // namespace

UnitDeckItemView::UnitDeckItemView() = default;
UnitDeckItemView::~UnitDeckItemView() = default;
UnitsDeckScrollView::UnitsDeckScrollView() = default;
UnitsDeckScrollView::~UnitsDeckScrollView() = default;

Core::View::ViewModel UnitDeckItemView::SampleModel() const {
  auto sample = std::make_shared<UnitInstance>();
  sample->TypeUnit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Spearman;
  return Core::View::ViewModel(sample);
}

void UnitDeckItemView::OnBind() {
  // The add button is told apart by its item's place in the list (the scripted players find it
  // by name).
  if (addUnitButton != nullptr) addUnitButton->Object().SetName("ButtonAdd" + std::to_string(GetTransform().GetSiblingIndex()));
  const auto* raids = Menus::RaidContext::Current();
  auto* deck = raids != nullptr ? raids->Raid : nullptr;
  const auto& instance = Model();
  const auto settings = deck != nullptr && deck->presets != nullptr ? deck->presets->GetGameStateSettings() : nullptr;
  // The button is named before this point, so it can be found even when the deck, profile,
  // settings or instance is absent and the rest is skipped.
  if (deck == nullptr || deck->profile == nullptr || !instance || !settings) return;
  unit = deck->GetDeckUnit(*settings, *instance);
  // The handlers capture this local, not the member, so a later bind that replaces unit does not
  // change what they act on. The deck is captured as a plain pointer and must outlive them.
  const auto chosen = unit;
  BindClick(addUnitButton, [deck, chosen] { deck->SelectedUnitEvent.Fire(chosen); });
  BindClick(removeUnitButton, [deck, chosen] { deck->RemoveDeckUnit(*chosen); });
  BindClick(infoButton, [chosen] {
    if (auto* views = Core::View::Views::Current()) {
      views->Show(Core::View::ViewType::Popup_UnitInfoPopup, Core::View::ViewModel(chosen), Core::View::ViewLayer::Popups, false);
    }
  });
  BindBindable(unit, unitInfoView);
  // A unit without an attribute counts as tier 0. Of the three parts below exactly one is called
  // for: a placed unit gets remove whether or not it fits, an unplaced one gets add if it fits and
  // the locker if not.
  const bool fits = deck->IsAvailableByPowerDeck(unit->Attribute ? unit->Attribute->Tier : 0);
  const bool placed = deck->IsExistUnit(*unit);
  ShowItemPart(addUnitButton, fits && !placed);
  ShowItemPart(removeUnitButton, placed);
  if (locker != nullptr) locker->SetActive(!fits && !placed);
}

}  // namespace Torvane::Quarn::View::Menu::Raid
