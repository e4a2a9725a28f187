/*
 * Changes the player's currencies, chests and crates through the meta server and shows the
 * outcome. A currency bar receives the balance's holder and two callbacks; a press parses the
 * typed amount and passes it to one of them, which sends the request. No press alters the profile
 * directly: the answers are synced into it, and the bindings made in OnBind redraw the screen from
 * there. OnBind also fills chestTypes and cratesTypes, which the add actions index by drop-down
 * position, so it must run before them.
 */
#include "menus/DebugMetaCurrenciesView.h"

#include <limits>

#include "app_base/RandomGenerator.h"
#include "menus/DebugMetaControls.h"
#include "menus/MenuContext.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/AdjustmentRecords.h"
#include "meta_wire/ChestRecords.h"
#include "meta_wire/AccountRecords.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/Chest.h"
#include "platform_ui/Image.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Debug {

namespace {

namespace Wire = Api::Wire;
using Core::Adapters::Profile;
using Core::View::ViewType;

// Looked up anew for each action instead of being stored, so callers have to handle null when
// there is no context.
Api::MetaServerApi* MetaServer() {
  const auto* services = Menus::MenuContext::Current();
  return services != nullptr ? services->MetaServer : nullptr;
}

// Sends the amount (negated when `sign` is -1) as the request's Value; the answer's profile
// goes into the player's, a refusal into a toast.
template <class Request, class Reply>
std::function<void(std::int32_t)> Adjust(Profile* profile,
                                         void (Api::MetaServerApi::*endpoint)(std::shared_ptr<Request>, Api::MetaServerApi::OnSuccess<Reply>,
                                                                              Api::MetaServerApi::OnFail),
                                         int sign) {
  // Captures the profile and not the view, so an answer arriving after the screen has closed still
  // updates the balances. The profile therefore has to outlive the request.
  return [profile, endpoint, sign](std::int32_t amount) {
    auto* api = MetaServer();
    // The one amount without a negation in 32 bits: no adjustment the server would take.
    if (api == nullptr || (sign < 0 && amount == std::numeric_limits<std::int32_t>::min())) return;
    auto request = std::make_shared<Request>();
    // With sign -1 a typed 15 is sent as -15. The typed sign is kept as well, so -15 with sign 1
    // also sends -15.
    request->Value = sign * amount;
    (api->*endpoint)(
        request,
        [profile](const std::shared_ptr<Reply>& reply) {
          // An answer without player data leaves the profile as it was.
          if (profile != nullptr && reply->PlayerMeta) profile->Sync(reply->PlayerMeta);
        },
        [](const Api::ServerError& error) { ToastError(error); });
  };
}

}  // namespace

// ---- DebugCurrencyBar ----

DebugCurrencyBar::DebugCurrencyBar() = default;
DebugCurrencyBar::~DebugCurrencyBar() = default;

Core::View::ViewModel DebugCurrencyBar::SampleModel() const {
  // Static because the returned model keeps a pointer to it.
  static ::Common::DataKeepers::IntHolder sample{0};
  return Core::View::ViewModel::Value(DebugCurrencyBarModel{&sample, {}, {}});
}

void DebugCurrencyBar::OnBind() {
  if (Model().CurrencyHolder != nullptr) BindText(static_cast<::Common::DataKeepers::Holder<int>*>(Model().CurrencyHolder), Label);
  MirrorTypedText(*this, InputField);
  BindClick(BtnAdd, [this] { Press(true); }, false);
  BindClick(BtnRemove, [this] { Press(false); }, false);
}

void DebugCurrencyBar::Press(bool add) const {
  if (InputField == nullptr) return;
  // Empty or malformed text ends the press silently, with no toast and no request.
  const auto amount = ParseAmount(InputField->Text());
  if (!amount) return;
  const auto& action = add ? Model().OnAddClick : Model().OnRemoveClick;
  // The callbacks may be empty, as they are in the sample model, and calling an empty
  // std::function would throw.
  if (action) action(*amount);
}

// ---- DebugMetaCurrenciesView ----

std::function<void(std::function<void()>)> DebugMetaCurrenciesView::OpenAllCrates;

DebugMetaCurrenciesView::DebugMetaCurrenciesView() = default;
DebugMetaCurrenciesView::~DebugMetaCurrenciesView() = default;

Core::View::ViewModel DebugMetaCurrenciesView::SampleModel() const {
  if (const auto* services = Menus::MenuContext::Current(); services != nullptr && services->Profile != nullptr) {
    return Core::View::ViewModel::Value(services->Profile);
  }
  static Profile sample;
  return Core::View::ViewModel::Value(&sample);
}

// This getter and the six below dereference the profile unchecked, so it must not be null. Where
// adding and removing have separate endpoints both signs are 1, as the endpoint carries the
// direction: removing 20 sends 20 to SubGems.
DebugCurrencyBarModel DebugMetaCurrenciesView::GetGemsModel() const {
  auto* p = Model();
  return {&p->Gems, Adjust(p, &Api::MetaServerApi::AddGems, 1), Adjust(p, &Api::MetaServerApi::SubGems, 1)};
}
DebugCurrencyBarModel DebugMetaCurrenciesView::GetGoldModel() const {
  auto* p = Model();
  return {&p->Gold, Adjust(p, &Api::MetaServerApi::AddGold, 1), Adjust(p, &Api::MetaServerApi::SubGold, 1)};
}
DebugCurrencyBarModel DebugMetaCurrenciesView::GetExperienceModel() const {
  auto* p = Model();
  return {&p->Experience, Adjust(p, &Api::MetaServerApi::AddExperience, 1), Adjust(p, &Api::MetaServerApi::SubExperience, 1)};
}
DebugCurrencyBarModel DebugMetaCurrenciesView::GetHammerModel() const {
  auto* p = Model();
  return {&p->Hammers, Adjust(p, &Api::MetaServerApi::AddHammers, 1), Adjust(p, &Api::MetaServerApi::SubHammers, 1)};
}
DebugCurrencyBarModel DebugMetaCurrenciesView::GetBattlePointsModel() const {
  auto* p = Model();
  return {&p->BattlePoints, Adjust(p, &Api::MetaServerApi::AddBattlePoints, 1), Adjust(p, &Api::MetaServerApi::SubBattlePoints, 1)};
}
DebugCurrencyBarModel DebugMetaCurrenciesView::GetTribalPointsModel() const {
  auto* p = Model();
  return {&p->TribalCoins, Adjust(p, &Api::MetaServerApi::AddTribalCoins, 1), Adjust(p, &Api::MetaServerApi::SubTribalCoins, 1)};
}
// The rating has one call: removing sends the amount negated.
DebugCurrencyBarModel DebugMetaCurrenciesView::GetEloRatingModel() const {
  auto* p = Model();
  return {&p->EloRating, Adjust(p, &Api::MetaServerApi::AddEloRating, 1), Adjust(p, &Api::MetaServerApi::AddEloRating, -1)};
}

void DebugMetaCurrenciesView::OnBind() {
  auto* profile = Model();
  // Has to come before the getters, which use the profile at once. Without a profile nothing is
  // bound, the close button included.
  if (profile == nullptr) return;
  if (auto* views = Core::View::Views::Current()) BindClick(ButtonClose, [views] { views->OnBack(); });
  BindBindable(GetGemsModel(), gemsBar);
  BindBindable(GetGoldModel(), goldBar);
  BindBindable(GetExperienceModel(), experienceBar);
  BindBindable(GetHammerModel(), hammerBar);
  BindBindable(GetBattlePointsModel(), battlePointsBar);
  BindBindable(GetTribalPointsModel(), tribalPointsBar);
  BindBindable(GetEloRatingModel(), eloRatingBar);

  auto& pool = *profile->ChestPool;
  BindText(static_cast<::Common::DataKeepers::Holder<int>*>(&pool.SequenceIndex), chestIndex);
  // The text combines slots, chests and the pending count, so a change in any of these three
  // sources redraws it whole.
  BindEnumEvent(pool.Events, [this](const auto&, const auto&) { ShowChestPool(); });
  BindDictEvent(&pool.chests, [this](const auto&, const auto&) { ShowChestPool(); });
  BindListEvent(&pool.PendingChests, [this](const auto&, const auto&) { ShowChestPool(); });
  // Draws the current state at bind time, without waiting for a change.
  ShowChestPool();

  // The names are made from this same vector, so a drop-down position is also an index into it.
  // Refilling one without the other would make AddChest send the wrong type.
  chestTypes = MembersWithoutNone<ChestType>();
  BindChoice(*this, chestDropdown, NamesOf(chestTypes), 0);
  BindClick(chestAddButton, [this] { AddChest(); });
  BindClick(nextChestAddButton, [this] { AddNextChest(); });

  cratesTypes = MembersWithoutNone<CrateTypeEnum>();
  // Position of MegaTrove in the list, preselected below; it stays 0, the first entry, if the list
  // does not hold it.
  int mega = 0;
  for (std::size_t i = 0; i < cratesTypes.size(); ++i)
    if (cratesTypes[i] == CrateTypeEnum::MegaTrove) mega = static_cast<int>(i);
  BindChoice(*this, crateDropdown, NamesOf(cratesTypes), mega);
  // The empty continuation means that nothing follows once the crate has been added and the
  // profile synced.
  BindClick(crateAddButton, [this] { AddCrate({}); });
  BindClick(crateAddAndOpenButton, [this] { AddCrateAndOpen(); });
  BindClick(openExtraChestButton, [this] { OpenExtraChest(); });
}

// The slots in order, each with the kind of its chest, then the number of pending chests.
void DebugMetaCurrenciesView::ShowChestPool() {
  auto* profile = Model();
  if (chestPoolView == nullptr || profile == nullptr) return;
  const auto& pool = *profile->ChestPool;
  std::string text;
  for (std::int32_t slot = 0; slot < pool.SlotCount.Get(); ++slot) {
    // A slot without a chest is written as EmptyChest, so each slot keeps its line.
    const auto chest = pool.GetChestAtIndex(slot);
    text += std::to_string(slot + 1) + ": " + std::string(::Common::IO::Serialize::EnumName(chest ? chest->Type : ChestType::EmptyChest));
    if (chest && chest->Openned) text += " \u2713";
    // The opening index counts from 0 like slot, while the printed number counts from 1: index 0
    // marks the line "1: ".
    if (pool.OpeningChestIndex.Get() == slot) text += " \u23F3";
    text += "\n";
  }
  text += "+" + std::to_string(pool.PendingChests.Count());
  chestPoolView->SetText(text);
}

void DebugMetaCurrenciesView::AddChest() {
  auto* api = MetaServer();
  auto* profile = Model();
  // The negative value is refused before the cast to size_t, which would turn -1 into a huge index
  // and make at() throw.
  if (api == nullptr || profile == nullptr || chestDropdown == nullptr || chestDropdown->Value() < 0) return;
  auto request = std::make_shared<Wire::AddChestRequest>();
  request->Type = chestTypes.at(static_cast<std::size_t>(chestDropdown->Value()));
  api->AddChest(
      request,
      [profile](const std::shared_ptr<Wire::AddChestResponse>& reply) {
        // This answer carries the chest pool alone, so the rest of the profile is not touched.
        if (reply->ResultValue) profile->ChestPool->Sync(*reply->ResultValue);
      },
      [](const Api::ServerError& error) { ToastError(error); });
}

// Works like AddChest, but the request names no type, so the drop-down plays no part.
void DebugMetaCurrenciesView::AddNextChest() {
  auto* api = MetaServer();
  auto* profile = Model();
  if (api == nullptr || profile == nullptr) return;
  api->AddNextChest(
      std::make_shared<Wire::AddNextChestRequest>(),
      [profile](const std::shared_ptr<Wire::AddNextChestResponse>& reply) {
        if (reply->Data) profile->ChestPool->Sync(*reply->Data);
      },
      [](const Api::ServerError& error) { ToastError(error); });
}

void DebugMetaCurrenciesView::OpenExtraChest() {
  auto* profile = Model();
  if (profile == nullptr) return;
  // Decided from the local profile, without asking the server; an empty pending list gives a toast
  // instead of the popup.
  if (profile->ChestPool->PendingChests.Count() == 0) {
    if (auto* toasts = Core::View::Toasts::Current()) toasts->ShowToast(std::string("there is no pending chest"));
    return;
  }
  if (auto* views = Core::View::Views::Current()) {
    views->Show(ViewType::Popup_PendingChestPopup, Core::View::ViewModel::Value(profile), Core::View::ViewLayer::Popups, true);
  }
}

// Makes two calls in a row: add the crate, then fetch the player's data. The continuation runs
// after the second one succeeds; a failure of either shows a toast and drops it.
void DebugMetaCurrenciesView::AddCrate(std::function<void()> continuation) {
  auto* api = MetaServer();
  auto* profile = Model();
  if (api == nullptr || profile == nullptr || crateDropdown == nullptr || crateDropdown->Value() < 0) return;
  using Core::RandomGenerator;
  auto crate = std::make_shared<CommonsEntity::RewardContainers::Crate>();
  crate->Id = ::Common::Guid::NewGuid();
  crate->CrateType = cratesTypes.at(static_cast<std::size_t>(crateDropdown->Value()));
  crate->Reward = std::make_shared<CommonsEntity::MetaGame::MetaReward>();
  crate->Reward->Gems = RandomGenerator::Range(1, 100);
  crate->Reward->Hammers = RandomGenerator::Range(1, 100);
  crate->Reward->Gold = RandomGenerator::Range(1, 100);
  crate->Reward->UnitShards.push_back(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Guard);
  auto request = std::make_shared<Wire::AddToCrateCollectionRequest>();
  request->Value = crate;
  // The server makes the crate of the kind itself (its own id and reward), so the profile takes
  // the server's crates before anything opens them: a crate of the client's making would be
  // one the server does not hold.
  api->AddToCrateCollection(
      request,
      [api, profile, continuation](const std::shared_ptr<Wire::AddToCrateCollectionResponse>&) {
        // The first answer's content is ignored, and the sync starts inside its handler because an
        // earlier fetch could miss the new crate.
        api->SyncPlayerMeta(
            std::make_shared<Wire::GetPlayerMetaDataRequest>(),
            [profile, continuation](const std::shared_ptr<Wire::GetPlayerMetaDataResponse>& meta) {
              if (meta->MetaData) profile->Sync(meta->MetaData);
              // Runs even if the answer held no player data, in which case the profile is
              // unchanged.
              if (continuation) continuation();
            },
            [](const Api::ServerError& error) { ToastError(error); });
      },
      [](const Api::ServerError& error) { ToastError(error); });
}

void DebugMetaCurrenciesView::AddCrateAndOpen() {
  AddCrate([] {
    // OpenAllCrates is a static hook, tested when the answers are in and not at the click. While
    // it is unset the crate is added but not opened; the empty argument asks for no follow-up.
    if (OpenAllCrates) OpenAllCrates({});
  });
}

}  // namespace Torvane::Quarn::View::Debug
