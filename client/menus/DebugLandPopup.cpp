/*
 * Turns clicks in the developer's land popup into raid-land calls and draws their answers. OnBind
 * fills the two choosers and hooks the buttons; a click reads the current choice, calls the server
 * and leaves a callback that toasts the result, then updates the grid or the found list. Those
 * callbacks may outlive the popup, so they check a token that OnUnbind drops before touching it.
 * FindLands keeps the last successful search unfiltered, while Items holds the rows now on screen,
 * which ShowItems rebuilds from it on each search or filter edit. An attack goes a step further:
 * when the server accepts it, the popup closes and the land match starts.
 */
#include "menus/DebugLandPopup.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "data_keepers/serialize/EnumInfo.h"
#include "match_popups/PopupHelpers.h"
#include "menus/DebugContext.h"
#include "menus/MenuContext.h"
#include "menus/RaidContext.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/LandRecords.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/InputField.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popup {

namespace LandDebug {

namespace Serialize = ::Common::IO::Serialize;
using CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;

namespace {

// Tolerates a missing label, so the Set methods below can write each line without checking its
// link.
void Write(Platform::UI::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

// The date and time as the invariant culture writes them: "MM/dd/yyyy HH:mm:ss".
std::string DateTimeText(const ::Common::DateTime& at) {
  // The text takes 19 characters for a four-digit year, which fits the buffer with its terminator.
  // The month comes before the day, each padded to two digits.
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", at.Month(), at.Day(), at.Year(), at.Hour(), at.Minute(), at.Second());
  return text;
}

}  // namespace

// Writes all three lines each time, so a reused cell keeps nothing of the land it showed before. A
// land without LandInfo shows complexity 0 and the text of a default date.
void UIDebugLandItem::Set(const CommonsEntity::MetaGame::PlayerLand& land) {
  Write(LabelStatus, "Status " + Serialize::EnumName(land.Status));
  const auto* info = land.LandInfo.get();
  Write(LabelComplexity, "Complexity " + std::to_string(info != nullptr ? info->Complexity : 0));
  Write(LabelDateStart, info != nullptr ? DateTimeText(info->DateStartAccumulationReward) : DateTimeText({}));
}

void UIDebugLands::SetData(const CommonsEntity::MetaGame::PlayerLands& lands) {
  using P = PlayerRaidLandPositionEnum;
  // Ties each cell to its position by name, so the order of the links in the header doesn't matter
  // here.
  const std::pair<UIDebugLandItem*, P> cells[] = {{LT, P::TopLeft}, {T, P::Top},       {RT, P::TopRight},   {L, P::Left},
                                                  {R, P::Right},    {LB, P::BottomLeft}, {B, P::Bottom}, {RB, P::BottomRight}};
  for (const auto& [cell, position] : cells) {
    if (cell == nullptr) continue;
    const auto land = lands.GetLand(position);
    // A position without a land gets a default record instead of being skipped; otherwise a land
    // that was just removed would stay on the grid.
    cell->Set(land ? *land : CommonsEntity::MetaGame::PlayerLand{});
  }
}

// The labels' rich text has no bold: the captions stand out by their colour.
std::string Caption(std::string_view caption) { return Popups::Colored(caption, UILandDebugFindGameItem::kCaption) + " "; }

// Keeps the found land for the later click as well as showing it. A null item replaces Data but
// leaves the old texts standing.
void UILandDebugFindGameItem::Set(std::shared_ptr<Item> item) {
  Data = std::move(item);
  if (!Data) return;
  Write(PlayerIdLabel, Caption("PlayerId:") + Data->Player.ToString());
  Write(ComplexityLabel, Caption("Complexity:") + std::to_string(Data->Complexity));
  Write(PositionLabel, Caption("Position:") + Serialize::EnumName(Data->Position));
}

// Hands the stored land to whoever built the row. The event is empty once ClearItems has unhooked
// the row, and a click then does nothing.
void UILandDebugFindGameItem::ButtonAttackClick() {
  if (ClickAttackEvent) ClickAttackEvent(Data);
}

}  // namespace LandDebug

namespace {

namespace Serialize = ::Common::IO::Serialize;
namespace Wire = Api::Wire;
using Core::Adapters::LandGameAdapter;
using CommonsEntity::CoreGame::PlayerId;
using CommonsEntity::RankSystem::RankIdEnum;

// Looked up anew at each click and not kept, so callers must be ready for null while no menu
// services or no adapter exist.
LandGameAdapter* Lands() {
  const auto* services = Menus::MenuContext::Current();
  return services != nullptr ? services->Lands : nullptr;
}

void Toast(const std::string& text) {
  if (auto* toasts = Core::View::Toasts::Current()) toasts->ShowToast(text);
}

// The wire's result enumerations carry no names of their own.
std::string ResultName(LandGameAdapter::LandAction result) {
  using R = LandGameAdapter::LandAction;
  switch (result) {
    case R::None: return "None";
    case R::Ok: return "Ok";
    case R::UnLockLand: return "UnLockLand";
    case R::EmptyLand: return "EmptyLand";
    case R::LockLand: return "LockLand";
    case R::AttackedLand: return "AttackedLand";
    case R::DestroyedLand: return "DestroyedLand";
    case R::NoScrolls: return "NoScrolls";
    case R::LowShipLevel: return "LowShipLevel";
  }
  // A value outside the named members still reaches the toast, as its number: a result of 42 would
  // read "42".
  return std::to_string(static_cast<int>(result));
}

std::string ResultName(LandGameAdapter::AttackResult result) {
  using R = LandGameAdapter::AttackResult;
  switch (result) {
    case R::None: return "None";
    case R::Ok: return "Ok";
    case R::EmptyLand: return "EmptyLand";
    case R::ServerError: return "ServerError";
    case R::NotFoundRaidUnits: return "NotFoundRaidUnits";
  }
  return std::to_string(static_cast<int>(result));
}

// Keeps the order of the enumeration's entries. The names are both what the chooser shows and what
// SelectedPosition and SelectedRank parse back into a member.
template <class E>
std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  for (const auto& entry : Serialize::EnumTypeOf<E>().Entries) names.emplace_back(entry.Name);
  return names;
}

// The first member that is not the empty one: the chooser's opening choice.
std::size_t FirstChoice(const std::vector<std::string>& names) {
  // With {"None", "TopLeft"} the answer is 1. A list that is empty or holds just the empty member
  // gives 0, so the caller still has to check the size before indexing.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] != "None" && names[i] != "Non") return i;
  }
  return 0;
}

std::string Lower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char may hold. It works byte by byte, enough for the ids compared in ShowItems.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

LandDebugGamePopup::LandDebugGamePopup() = default;
LandDebugGamePopup::~LandDebugGamePopup() = default;

Core::View::ViewModel LandDebugGamePopup::SampleModel() const { return Core::View::ViewModel::Value(true); }

void LandDebugGamePopup::OnBind() {
  // A fresh token for each binding: replacing the old one also expires the weak copies held by
  // calls from an earlier opening.
  bound_ = std::make_shared<bool>(true);
  // The list of the last opening is dropped here, since OnUnbind clears the rows but not
  // FindLands.
  FindLands.clear();
  ClearItems();
  positions_ = AllNames<Position>();
  ranks_ = AllNames<RankIdEnum>();
  position_ = FirstChoice(positions_);
  rank_ = FirstChoice(ranks_);
  // A step of 0 moves nothing and just writes the opening choice into the caption.
  Step(position_, positions_, positionDropdown, 0);
  Step(rank_, ranks_, rankLandDropdown, 0);
  BindClick(positionPrevious, [this] { Step(position_, positions_, positionDropdown, -1); });
  BindClick(positionNext, [this] { Step(position_, positions_, positionDropdown, 1); });
  BindClick(rankPrevious, [this] { Step(rank_, ranks_, rankLandDropdown, -1); });
  BindClick(rankNext, [this] { Step(rank_, ranks_, rankLandDropdown, 1); });

  BindClick(closeButton, [] {
    if (auto* views = Core::View::Views::Current()) views->Hide(Core::View::ViewType::Popup_LandDebugGamePopup);
  });
  // Ignores the choosers: the target is the first test account's bottom left land.
  BindClick(attackPredefinedLandButton, [this] { Attack(PlayerId(std::string(kTestPlayer1)), Position::BottomLeft); });
  BindClick(setTestAttackButton, [this] { StageTestAttack(); });
  BindClick(retributionButton, [this] { Retribution(); });
  // The callbacks take a weak copy. A shared one would keep the token alive during the call, and
  // the check after closing would wrongly succeed.
  const std::weak_ptr<bool> alive = bound_;
  BindClick(getLandDataButton, [this, alive] {
    if (auto* lands = Lands()) {
      lands->GetLandData([this, alive](bool ok, const std::shared_ptr<CommonsEntity::MetaGame::PlayerLands>& answer) {
        // The toast comes before the check because it doesn't touch the popup: the developer sees
        // the result even after closing it. Whatever uses `this` stays behind the check. The calls
        // below follow the same order.
        Toast(ok ? "True" : "False");
        if (alive.lock()) SetLand(answer);
      });
    }
  });
  BindClick(unlockButton, [this, alive] {
    if (auto* lands = Lands()) {
      // The position is read at the click, so stepping the chooser while the call is under way
      // doesn't change which land is unlocked.
      lands->UnlockLand(SelectedPosition(), [this, alive](LandGameAdapter::LandAction result, const auto& answer) {
        Toast(ResultName(result));
        if (alive.lock()) SetLand(answer);
      });
    }
  });
  BindClick(restoreButton, [this, alive] {
    if (auto* lands = Lands()) {
      lands->RestoreLand(SelectedPosition(), [this, alive](LandGameAdapter::LandAction result, const auto& answer, std::int32_t price) {
        // The price is shown with each result, not just with Ok.
        Toast(ResultName(result) + " price:" + std::to_string(price));
        if (alive.lock()) SetLand(answer);
      });
    }
  });
  BindClick(removeLandButton, [this, alive] {
    if (auto* lands = Lands()) {
      lands->RemoveLand(SelectedPosition(), [this, alive](LandGameAdapter::LandAction result, const auto& answer) {
        Toast(ResultName(result));
        if (alive.lock()) SetLand(answer);
      });
    }
  });
  BindClick(collectProfitButton, [this, alive] {
    if (auto* lands = Lands()) {
      lands->CollectProfit(SelectedPosition(), [this, alive](LandGameAdapter::LandAction result, const auto& answer, const auto&) {
        Toast(ResultName(result));
        if (alive.lock()) SetLand(answer);
      });
    }
  });
  // Shared by the search by rank and the search by player, so both treat a failure and a closed
  // popup alike.
  const auto found = [this, alive](bool ok, const std::shared_ptr<CommonsEntity::Lands::FindRaidLandsForAttackResult>& result) {
    // A failed search keeps the old list.
    if (!ok || !result) {
      Toast("False");
      return;
    }
    if (alive.lock()) SetListFindGames(*result);
  };
  BindClick(findGameButton, [this, found] {
    if (auto* lands = Lands()) lands->FindGame(SelectedRank(), found);
  });
  BindClick(findForCurrentPlayerButton, [this, found] {
    auto* lands = Lands();
    if (lands == nullptr) return;
    lands->FindGame(PlayerId(textboxForCurrentPlayer != nullptr ? textboxForCurrentPlayer->Text() : std::string()), found);
  });
  // The paste needs the system clipboard, which only some builds give.
  auto* debug = Debug::DebugContext::Current();
  const bool canPaste = debug != nullptr && debug->PasteFromClipboard != nullptr;
  // Set in both directions, so a button hidden at one opening comes back at a later one if the
  // clipboard is there.
  if (pasteButton != nullptr) pasteButton->Object().SetActive(canPaste);
  BindClick(pasteButton, [this, debug] {
    if (debug != nullptr && debug->PasteFromClipboard && textboxForCurrentPlayer != nullptr) textboxForCurrentPlayer->SetText(debug->PasteFromClipboard());
  });
  // This text is used when the search button is clicked, so an edit needs no further action.
  Mirror(textboxForCurrentPlayer, textboxForCurrentPlayerText, {});
  // Each edit of the filter shows the found lands anew.
  Mirror(playerIdField, playerIdFieldText, [this, alive] {
    if (alive.lock()) ShowItems();
  });
}

// Shows a typed text in the input's label as it changes, then runs `also`.
void LandDebugGamePopup::Mirror(Platform::UI::InputField* field, Platform::UI::Label* shown, std::function<void()> also) {
  if (field == nullptr) return;
  // The listener holds references that it resolves when called, not raw pointers, because the
  // label or field may be gone by then.
  Platform::ObjectRef<Platform::UI::Label> label(shown);
  const auto key = field->OnValueChanged.AddListener([label, also](const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
    // Runs after the label is updated, and is skipped when the caller passed an empty function.
    if (also) also();
  });
  Platform::ObjectRef<Platform::UI::InputField> ref(field);
  // Takes the listener off again with the binding. Left in place, it would add up over openings,
  // and one edit of the filter would rebuild the rows several times.
  AddUnbind([ref, key] {
    if (auto* f = ref.Get()) f->OnValueChanged.RemoveListener(key);
  });
}

void LandDebugGamePopup::OnUnbind() {
  // Drops the one lasting strong reference, so from here on answers still under way find their
  // token expired and leave the popup alone.
  bound_.reset();
  ClearItems();
}

void LandDebugGamePopup::Step(std::size_t& index, const std::vector<std::string>& names, Platform::UI::Label* caption, int by) {
  // Must come before the remainder below, which would divide by zero for an empty list.
  if (names.empty()) return;
  const auto count = static_cast<long>(names.size());
  // Wraps at both ends. The remainder keeps the sign of a negative number in C++, hence the added
  // count: with 9 names, stepping back from 0 gives -1, then 8, the last name. Stepping on from 8
  // gives 9, then 0.
  index = static_cast<std::size_t>(((static_cast<long>(index) + by) % count + count) % count);
  if (caption != nullptr) caption->SetText(names[index]);
}

LandDebugGamePopup::Position LandDebugGamePopup::SelectedPosition() const {
  // Covers the empty list too, where the index 0 is not below the size 0.
  if (position_ >= positions_.size()) return Position::None;
  // Goes by name and not by index, because a member's place in the list needn't equal its numeric
  // value.
  return Serialize::ParseEnum<Position>(positions_[position_]).value_or(Position::None);
}

// Same path as SelectedPosition: the name is parsed back, with None as the fallback.
RankIdEnum LandDebugGamePopup::SelectedRank() const {
  if (rank_ >= ranks_.size()) return RankIdEnum::None;
  return Serialize::ParseEnum<RankIdEnum>(ranks_[rank_]).value_or(RankIdEnum::None);
}

// Used by the test land button and by the rows of the found list. Without the lands adapter or the
// raid adapter it returns before anything is sent.
void LandDebugGamePopup::Attack(const PlayerId& owner, Position position) {
  auto* lands = Lands();
  auto* raid = Menus::RaidContext::Current();
  if (lands == nullptr || raid == nullptr || raid->Raid == nullptr) return;
  // Fetched once and captured, so the match starts with the army the server was told about, even
  // if the deck changes before the answer.
  auto army = raid->Raid->GetArmy();
  // The callback captures no `this`, so it needs no token: it works from its own copies and looks
  // up the views and services when it runs.
  lands->AttackLand(owner, position, army,
                    [owner, position, army](LandGameAdapter::AttackResult result, const std::shared_ptr<LandGameAdapter::AttackReply>& reply,
                                            const ::Common::Guid& battle) {
                      // A refusal leaves the popup open, so another land can be tried at once.
                      if (result != LandGameAdapter::AttackResult::Ok) {
                        Toast(ResultName(result));
                        return;
                      }
                      // The popup closes on Ok even if the match can't start below, for want of a
                      // reply or of a StartAttackLandGame handler.
                      if (auto* views = Core::View::Views::Current()) views->Hide(Core::View::ViewType::Popup_LandDebugGamePopup);
                      auto* services = Menus::RaidContext::Current();
                      if (services != nullptr && services->StartAttackLandGame && reply) {
                        services->StartAttackLandGame(owner, position, battle, reply->Data, army);
                      }
                    });
}

// The staged calls are developer calls: the server refuses them to any other account. Their
// answers and errors are dropped.
void LandDebugGamePopup::StageTestAttack() {
  const auto* services = Menus::MenuContext::Current();
  // Goes straight to the meta server, so this button works without the lands adapter.
  if (services == nullptr || services->MetaServer == nullptr) return;
  auto request = Serialize::MakeRecord<Wire::SetTestAttackLandRequest>();
  request->PlayerLand = PlayerId(std::string(kTestPlayer2));
  request->Position = Position::Top;
  request->PlayerAttacker = PlayerId(std::string(kTestPlayer3));
  services->MetaServer->SetTestAttackButton(request, [](const auto&) {}, [](const Api::ServerError&) {});
}

void LandDebugGamePopup::Retribution() {
  const auto* services = Menus::MenuContext::Current();
  if (services == nullptr || services->MetaServer == nullptr) return;
  auto request = Serialize::MakeRecord<Wire::RetributionLandAttackRequest>();
  request->MeAttackedLand = Position::Bottom;
  // The same account that StageTestAttack names as the attacker.
  request->TargetPlayer = PlayerId(std::string(kTestPlayer3));
  services->MetaServer->RetributionLandAttack(request, [](const auto&) {}, [](const Api::ServerError&) {});
}

void LandDebugGamePopup::SetListFindGames(const CommonsEntity::Lands::FindRaidLandsForAttackResult& result) {
  // Replaces the former list instead of adding to it. The filter text stays and applies to the new
  // lands at once.
  FindLands = result.Lands;
  ShowItems();
}

void LandDebugGamePopup::SetLand(const std::shared_ptr<CommonsEntity::MetaGame::PlayerLands>& lands) {
  // A null answer leaves the grid as it was. An answer that carries lands is drawn whatever its
  // result code, since the callers don't check the code first.
  if (lands && DebugLands != nullptr) DebugLands->SetData(*lands);
}

void LandDebugGamePopup::ClearItems() {
  // Last first, each unhooked before it goes.
  for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
    (*it)->ClickAttackEvent = nullptr;
    (*it)->Object().SetActive(false);
    // The row is already hidden and unhooked at this point, so it neither shows nor reacts however
    // soon the host removes it.
    Host().Destroy((*it)->Object());
  }
  // Items holds plain pointers that are stale after the destruction. ShowItems also counts on the
  // size starting at 0 to place its first row.
  Items.clear();
}

void LandDebugGamePopup::ShowItems() {
  const std::string filter = Lower(playerIdField != nullptr ? playerIdField->Text() : std::string());
  // Comes before the early return, so old rows go away even when no new ones can be built.
  ClearItems();
  if (parentFindGameItems == nullptr || itemTemplate.empty()) return;
  // Falls back to 48 for a stored height of zero or less, which would otherwise pile the rows up
  // or stack them upwards.
  const float height = itemHeight > 0 ? itemHeight : 48;
  for (const auto& entry : FindLands) {
    if (!entry) continue;
    // Matches any part of the id, ignoring case: "0C1D" finds an id containing "0c1d". An empty
    // filter lets each land through.
    if (!filter.empty() && Lower(entry->Player.ToString()).find(filter) == std::string::npos) continue;
    auto& object = ::Common::Quarn::Generic::ItemTemplates().Load(itemTemplate)->Instantiate(Host(), parentFindGameItems);
    if (auto* rect = object.GetComponent<Platform::UI::RectTransform>()) {
      // Counts the rows already shown, not the place in FindLands, so lands left out by the filter
      // leave no gap. At a height of 52 the rows sit at 0, -52 and -104.
      rect->SetAnchoredPosition({0, -height * static_cast<float>(Items.size())});
    }
    auto* item = object.GetComponent<LandDebug::UILandDebugFindGameItem>();
    // A template without the row's view can't be filled. Its object is destroyed at once and takes
    // no place in the list.
    if (item == nullptr) {
      Host().Destroy(object);
      continue;
    }
    item->Set(entry);
    item->ClickAttackEvent = [this](const std::shared_ptr<Item>& data) {
      if (data) Attack(data->Player, data->Position);
    };
    Platform::ObjectRef<LandDebug::UILandDebugFindGameItem> ref(item);
    // The click goes through the row's own view, which passes on its stored land. The reference is
    // resolved at the click, so a row already destroyed is ignored.
    BindClick(item->AttackButton, [ref] {
      if (auto* i = ref.Get()) i->ButtonAttackClick();
    });
    // Added last, because the size of Items is the index used to place the next row.
    Items.push_back(item);
  }
}

}  // namespace Torvane::Quarn::View::Popup
