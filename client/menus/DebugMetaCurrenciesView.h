#pragma once
// The developers' currencies, chests and crates screen (Menu_DebugMetaCurrenciesScreen), on the
// player's profile: a bar per meta currency whose add and remove buttons send the typed amount
// to the meta server's developer adjustments, the chest slots with the sequence index and
// buttons that add a chosen chest, the next one of the sequence, or open the pending-chest
// popup, and a crate maker. Every change is made by the server: its answer goes into the
// profile, which the bars and labels follow; a refusal shows its text as a toast. The server
// refuses all of it to an account without the developer role. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/IntHolder.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/ChestType.h"
#include "model/meta_types/MetaReward.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Dropdown;
class Image;
class InputField;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Debug {

using CommonsEntity::RewardContainers::ChestType;
using CommonsEntity::RewardContainers::CrateTypeEnum;

// One currency: the profile's holder the bar shows, and what its buttons do with the amount
// (either may be empty).
struct DebugCurrencyBarModel {
  ::Common::DataKeepers::IntHolder* CurrencyHolder = nullptr;
  std::function<void(std::int32_t)> OnAddClick;
  std::function<void(std::int32_t)> OnRemoveClick;
  // Two models of one holder are the same bar's.
  friend bool operator==(const DebugCurrencyBarModel& a, const DebugCurrencyBarModel& b) { return a.CurrencyHolder == b.CurrencyHolder; }
};

#define TORVANE_DEBUG_CURRENCY_BAR_LINKS(L) \
  L(Platform::UI::Image, Icon)               \
  L(Platform::UI::Label, Label)              \
  L(Platform::UI::Button, BtnAdd)            \
  L(Platform::UI::Button, BtnRemove)         \
  L(Platform::UI::InputField, InputField)
// The holder's value in decimal; a press parses the typed amount (a whole signed 32-bit number,
// zero and negative ones as typed) and hands it on; anything else does nothing.
class DebugCurrencyBar final : public ::Common::Quarn::Bind::BindableMono<DebugCurrencyBarModel> {
 public:
  DebugCurrencyBar();
  ~DebugCurrencyBar() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_CURRENCY_BAR_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void Press(bool add) const;
};

#define TORVANE_DEBUG_META_CURRENCIES_VIEW_LINKS(L)  \
  L(Platform::UI::Button, ButtonClose)                \
  L(DebugCurrencyBar, gemsBar)                        \
  L(DebugCurrencyBar, goldBar)                        \
  L(DebugCurrencyBar, experienceBar)                  \
  L(DebugCurrencyBar, hammerBar)                      \
  L(DebugCurrencyBar, battlePointsBar)                \
  L(DebugCurrencyBar, tribalPointsBar)                \
  L(DebugCurrencyBar, eloRatingBar)                   \
  L(Platform::UI::Label, chestPoolView)               \
  L(Platform::UI::Label, chestIndex)                  \
  L(Platform::UI::Dropdown, chestDropdown)            \
  L(Platform::UI::Button, chestAddButton)             \
  L(Platform::UI::Button, nextChestAddButton)         \
  L(Platform::UI::Button, openExtraChestButton)       \
  L(Platform::UI::Dropdown, crateDropdown)            \
  L(Platform::UI::Button, crateAddButton)             \
  L(Platform::UI::Button, crateAddAndOpenButton)
class DebugMetaCurrenciesView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  DebugMetaCurrenciesView();
  ~DebugMetaCurrenciesView() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_META_CURRENCIES_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // Opens every crate of the player in turn (CratesAdapter::OpenAllCrates) and then runs its
  // action; set by the game. Unset: the crate is added and nothing opens.
  static std::function<void(std::function<void()>)> OpenAllCrates;

  DebugCurrencyBarModel GetGemsModel() const;
  DebugCurrencyBarModel GetGoldModel() const;
  DebugCurrencyBarModel GetExperienceModel() const;
  DebugCurrencyBarModel GetHammerModel() const;
  DebugCurrencyBarModel GetBattlePointsModel() const;
  DebugCurrencyBarModel GetTribalPointsModel() const;
  DebugCurrencyBarModel GetEloRatingModel() const;

  // The buttons' actions. AddCrate's continuation (may be empty) runs once the server holds
  // the crate and the profile took the server's crates.
  void AddCrate(std::function<void()> continuation);
  void AddCrateAndOpen();
  void AddChest();
  void AddNextChest();
  void OpenExtraChest();

  // The drop-downs' entries, in their order.
  std::vector<ChestType> chestTypes;
  std::vector<CrateTypeEnum> cratesTypes;

 protected:
  void OnBind() override;

 private:
  void ShowChestPool();
};

}  // namespace Torvane::Quarn::View::Debug

namespace Torvane::Quarn::View::Debug::Data {
TORVANE_LINK_RECORD(DebugCurrencyBarData, DebugCurrencyBar, TORVANE_DEBUG_CURRENCY_BAR_LINKS,
                    "Torvane.Quarn.View.Debug.DebugCurrencyBarData", "Torvane.Client");
TORVANE_LINK_RECORD(DebugMetaCurrenciesViewData, DebugMetaCurrenciesView, TORVANE_DEBUG_META_CURRENCIES_VIEW_LINKS,
                    "Torvane.Quarn.View.Debug.DebugMetaCurrenciesViewData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Debug::Data
