/*
 * Counts the player's quests and claims their rewards. MakeGameQuest makes the object for a quest
 * kind, OnInit subscribes it to a match, to the meta game's events or to the profile, and OnUnload
 * drops those subscriptions. An event passes the filters of its quest and ends in ProgressQuest,
 * the one place where progress is added, capped and announced. The reward is a separate step:
 * OnQuestRewardRequest asks the server, and OnRequestRewardResponse applies the answer. Params
 * must be set before use, while a missing Adapter is mostly tolerated.
 */
#include "meta_adapters/quests/GameQuests.h"

#include <stdexcept>

#include "app/Log.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/CorePlay.h"
#include "meta/rules/LocalReward.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/QuestsAdapter.h"
#include "meta_wire/ProgressRecords.h"
#include "model/enums/ResultGameActionTypeEnum.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::Core::QuestsEntity {

namespace CG = CommonsEntity::CoreGame;
namespace Q = CommonsEntity::GameQuests;
using MatchClient::CorePlay;
using Adapters::MetaGameEventType;
using Q::ResultEndGameTaskEnum;

namespace {

// The order of the branches matters: bool is an arithmetic type too, so it must be tested before
// the numbers or it would be written as 1 or 0. A type that is neither needs ToIsoString or
// ToString, or the code does not compile.
template <class T>
std::string Text(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return Common::IO::Serialize::EnumName(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(value);
  } else if constexpr (requires { value.ToIsoString(); }) {
    return value.ToIsoString();
  } else {
    return value.ToString();
  }
}

// Line("MaxValue", 5) gives "MaxValue 5" and a line break. Callers pass false for the last line of
// a description.
template <class T>
std::string Line(std::string_view name, const T& value, bool newLine = true) {
  std::string line(name);
  line += ' ';
  line += Text(value);
  if (newLine) line += '\n';
  return line;
}

// The reward's amounts that are not zero, on one line.
std::string RewardLine(const CommonsEntity::MetaGame::MetaReward* reward) {
  // "none" means there is no reward object, while "empty" below means there is one with all the
  // listed amounts at zero.
  if (reward == nullptr) return "none";
  std::string line;
  const auto add = [&line](std::string_view name, std::int32_t value) {
    // Only zero is left out, so a negative amount would show. Gold 5, Gems 0 and Scrolls 2 give
    // "Gold 5, Scrolls 2".
    if (value == 0) return;
    if (!line.empty()) line += ", ";
    line += std::string(name) + " " + std::to_string(value);
  };
  add("Gold", reward->Gold);
  add("Gems", reward->Gems);
  add("Hammers", reward->Hammers);
  add("Experience", reward->Experience);
  add("BattlePoints", reward->BattlePoints);
  add("TribalCoins", reward->TribalCoins);
  add("Scrolls", reward->Scrolls);
  add("Fames", reward->Fames);
  add("EloRating", reward->EloRating);
  add("ChestsCount", reward->ChestsCount);
  return line.empty() ? "empty" : line;
}

// The user's player in the match state, or null.
CG::Player* UserPlayerOf(CorePlay& play) {
  // The match state may not be there yet, and the user may not be among its players; callers must
  // handle null in both cases. The pointer belongs to the match state.
  if (play.GameState == nullptr) return nullptr;
  const auto* found = play.GameState->Players.Find(play.PlayerId);
  return found != nullptr ? found->get() : nullptr;
}

// The pointer form of any_cast gives null for an empty payload or another type, where the
// reference form would throw. The type must match exactly; nothing is converted.
template <class T>
const T* PayloadAs(const std::any& payload) {
  return std::any_cast<T>(&payload);
}

// Also turns down a payload that holds a null pointer, so a result that is not null can be
// dereferenced twice, as the Counts methods do.
template <class T>
const std::shared_ptr<T>* SharedPayload(const std::any& payload) {
  const auto* value = std::any_cast<std::shared_ptr<T>>(&payload);
  return value != nullptr && *value != nullptr ? value : nullptr;
}

}  // namespace

// ---- BaseGameQuest ----

BaseGameQuest::~BaseGameQuest() = default;

// The base has no description of its own; a quest kind that does not override this fails only when
// the text is asked for.
std::string BaseGameQuest::GetDebugDescription() const { throw std::logic_error("Must override method"); }

// The part shared by all kinds, to which each adds its own targets. TargetValue is labelled
// MaxValue, and the current progress is not in the text.
std::string BaseGameQuest::CommonDebugLines(bool separatorNewLine) const {
  const GameQuestParameters& p = *Params;
  std::string text;
  text += Line("IdQuest", p.IdQuest);
  text += Line("TypeGameQuest", p.TypeGameQuest);
  text += Line("DateStart", p.DateStart);
  text += Line("Duration", p.Duration);
  text += Line("DateEnd", p.DateEnd());
  text += "Reward " + RewardLine(p.Reward.get()) + "\n";
  text += Line("MaxValue", p.TargetValue);
  text += Line("IsCompleted", p.IsCompleted);
  text += Line("DateCompleted", p.DateCompleted);
  text += Line("NeedTribe", p.NeedTribe);
  text += Line("NeedUnitType", p.NeedUnitType);
  text += std::string(23, '-');
  // Left out by a kind that adds no lines, so that its text does not end in a line break.
  if (separatorNewLine) text += '\n';
  return text;
}

CorePlay* BaseGameQuest::Play() const { return Adapter != nullptr ? Adapter->corePlay : nullptr; }

// A quest without a needed tribe passes even when no match is there, which lets meta events
// outside a match count. With a needed tribe the answer comes from the user's player, so without a
// match it is no.
bool BaseGameQuest::TribeMatches() const {
  if (Params->NeedTribe == CG::TribesEnum::Non) return true;
  CorePlay* play = Play();
  if (play == nullptr) return false;
  const CG::Player* user = UserPlayerOf(*play);
  return user != nullptr && user->Tribe == Params->NeedTribe;
}

// The toast is shown before the progress is added, hence before any QuestProgressMax event. A null
// or empty text shows none.
void BaseGameQuest::CountOne(const char* toast) {
  if (Adapter != nullptr && toast != nullptr && *toast != '\0') Adapter->ShowToast(toast);
  ProgressQuest(1);
}

void BaseGameQuest::LogMissingPayload(const char* line) const {
  if (Log::Logger() != nullptr) Log::Error(std::string(line));
}

// With Value 4, TargetValue 5 and amount 3 the sum is 7, is cut to 5 and fires QuestProgressMax. A
// call on a quest already at its target ends at the same value and fires again, so listeners must
// bear repeats.
void BaseGameQuest::ProgressQuest(std::int32_t amount) {
  GameQuestParameters& p = *Params;
  p.Value += amount;
  if (p.Value >= p.TargetValue) {
    // Capped before the event, because the payload is the shared Params and listeners read the
    // value from it.
    p.Value = p.TargetValue;
    if (Adapter != nullptr && Adapter->metaGameEvents != nullptr) {
      Adapter->metaGameEvents->Fire(MetaGameEventType::QuestProgressMax, std::any(Params));
    }
  }
  // Without an adapter the value still changes, but nobody is told of it.
  if (Adapter == nullptr) return;
  Adapter->DirtySet();
  Adapter->UpdateGameQuestsStatus();
}

// Only the progress goes back to zero; IsCompleted stays as it is.
void BaseGameQuest::ResetProgressQuest() {
  Params->Value = 0;
  if (Adapter == nullptr) return;
  Adapter->DirtySet();
  Adapter->UpdateGameQuestsStatus();
}

void BaseGameQuest::OnQuestRewardRequest() {
  // Full progress and a completed quest are two states: progress fills here on the client, and
  // IsCompleted marks a quest that needs no further claim.
  if (IsQuestProgressMax() && !Params->IsCompleted) RequestServerReward();
}

// Sends only the quest's id; whether it is paid and how much comes back in the reply. Does nothing
// without a server connection, so the quest stays claimable.
void BaseGameQuest::RequestServerReward() {
  if (Adapter == nullptr || Adapter->metaServerApi == nullptr) return;
  auto request = std::make_shared<CommonsEntity::NetworkCommunication::ServerClientDataEntities::CompleteGameQuestRequest>();
  request->IdQuest = Params->IdQuest;
  // The answer may come after the adapter dropped the quest: the call holds it.
  auto self = shared_from_this();
  Adapters::NetworkInteraction::Create(Adapter->views)
      ->StartConnection(*Adapter->metaServerApi, &Api::MetaServerApi::CompleteGameQuest, std::move(request),
                        Api::MetaServerApi::OnSuccess<CompleteGameQuestResponse>(
                            [self](const std::shared_ptr<CompleteGameQuestResponse>& reply) { self->OnRequestRewardResponse(reply); }));
}

void BaseGameQuest::OnRequestRewardResponse(const std::shared_ptr<CompleteGameQuestResponse>& response) {
  if (response == nullptr || Adapter == nullptr) return;
  // The result arrives as a number and is cast unchecked, so it may match no enumerator; the
  // default case below takes those.
  EndQuestResult result{static_cast<ResultEndGameTaskEnum>(response->Result), response->Reward, shared_from_this(),
                        response->MetaData};
  // On a refusal the player gets one toast and nothing else changes: no reward, no profile, no new
  // quest list.
  if (result.Result != ResultEndGameTaskEnum::Ok) {
    switch (result.Result) {
      case ResultEndGameTaskEnum::EndOfDate: Adapter->ShowTextToast("TXT_META_QUEST_END_OF_DATE"); break;
      case ResultEndGameTaskEnum::NoQuest: Adapter->ShowTextToast("TXT_META_QUEST_NO_QUEST_MSG"); break;
      case ResultEndGameTaskEnum::CompletedQuest: Adapter->ShowTextToast("TXT_META_QUEST_COMPLETED_MSG"); break;
      case ResultEndGameTaskEnum::None: Adapter->ShowTextToast("TXT_NONE"); break;
      default: Adapter->ShowTextToast("TXT_FAILED"); break;
    }
    return;
  }
  if (Adapter->profile != nullptr) {
    // The reward is added first and the server's profile is taken second, so when the reply has
    // both, the server's word comes last.
    if (result.Reward != nullptr) Meta::Rules::SetReward(*Adapter->profile, *result.Reward);
    if (result.NewPlayerMeta != nullptr) Adapter->profile->Sync(result.NewPlayerMeta);
  }
  // Fired after the profile is up to date and before UpdateQuest may replace the quests, this one
  // among them.
  if (Adapter->metaGameEvents != nullptr) Adapter->metaGameEvents->Fire(MetaGameEventType::QuestRewardClaimed, std::any(Params));
  // A reply without a list leaves the quests as they are (an empty list would drop them all).
  if (response->GameQuests) Adapter->UpdateQuest(*response->GameQuests);
}

// Fills the progress without ProgressQuest, so no QuestProgressMax is fired, and asks even for a
// completed quest. The server still decides on the reward.
void BaseGameQuest::OnQuestCheatComplete() {
  Params->Value = Params->TargetValue;
  if (Adapter != nullptr) Adapter->DirtySet();
  RequestServerReward();
}

// ---- CoreGameQuest ----

void CoreGameQuest::OnInit() {
  CorePlay* play = Play();
  if (play == nullptr) return;
  // Lives from OnInit to OnUnload, across matches; the subscriptions to a single match are kept
  // apart in match_.
  listening_.Add(play->Playing, WhileAlive([this](auto&, bool value, bool previous) { OnPlayingChange(value, previous); }));
}

void CoreGameQuest::OnUnload() {
  match_.Clear();
  listening_.Clear();
}

// Dropping the old subscriptions at every change keeps one match's events from being counted
// twice, and ends the counting when play stops.
void CoreGameQuest::OnPlayingChange(bool playing, bool) {
  match_.Clear();
  CorePlay* play = Play();
  if (playing && play != nullptr) ListenToMatch(match_, *play);
}

namespace Items {

// ---- the match events ----

void MatchEventGameQuest::ListenToMatch(MatchClient::Subscriptions& match, CorePlay& play) {
  // A kind listens to just one of the two channels. Each channel carries all its event types, so
  // the type is compared inside the listener.
  if (IsUnitEvent()) {
    match.Add(play.UnitEvents, WhileAlive([this, &play](const MatchClient::UnitsEventType& type, const std::shared_ptr<CG::Unit>& unit) {
      if (type == UnitEvent()) OnEvent(std::any(unit), play);
    }));
  } else {
    match.Add(play.MapEvents, WhileAlive([this, &play](const MatchClient::MapEventType& type, const std::any& payload) {
      if (type == MapEvent()) OnEvent(payload, play);
    }));
  }
}

// The order of the checks is a rule: Counts dereferences the payload untested and relies on
// HasPayload having passed. A completed quest leaves first, so it logs nothing about payloads
// either.
void MatchEventGameQuest::OnEvent(const Payload& payload, CorePlay& play) {
  if (Params->IsCompleted) return;
  if (!HasPayload(payload)) {
    LogMissingPayload(MissingPayloadLine());
    return;
  }
  if (!TribeMatches() || !Counts(payload, play)) return;
  CountOne(ToastText());
}

bool CaptureCityGameQuest::HasPayload(const Payload& payload) const { return PayloadAs<CG::PlayerId>(payload) != nullptr; }
bool CaptureCityGameQuest::Counts(const Payload& payload, CorePlay&) const {
  // Without the village flag every capture counts; with it, only one whose payload is the CityBot
  // id.
  return !Params->CaptureCityIsTargetVillage || *PayloadAs<CG::PlayerId>(payload) == CG::PlayerId::CityBot();
}
std::string CaptureCityGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("CaptureCityIsTargetVillage", Params->CaptureCityIsTargetVillage, false);
}

bool CreateBuildingGameQuest::HasPayload(const Payload& payload) const { return SharedPayload<CG::Building>(payload) != nullptr; }
bool CreateBuildingGameQuest::Counts(const Payload& payload, CorePlay& play) const {
  const CG::Building& building = **SharedPayload<CG::Building>(payload);
  const auto target = Params->CreateBuildingTargetBuilding;
  // The target's zero value stands for any building. The player's own buildings count here, while
  // the destroy quest below wants those of others.
  return building.PlayerId == play.PlayerId && (target == decltype(target){} || target == building.TypeBuilding);
}
std::string CreateBuildingGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("CreateBuildingTargetBuilding", Params->CreateBuildingTargetBuilding, false);
}

bool DestroyBuildingGameQuest::HasPayload(const Payload& payload) const { return SharedPayload<CG::Building>(payload) != nullptr; }
bool DestroyBuildingGameQuest::Counts(const Payload& payload, CorePlay& play) const {
  const CG::Building& building = **SharedPayload<CG::Building>(payload);
  const auto target = Params->DestroyBuildingTargetBuilding;
  // The payload does not say who destroyed the building; the test is only that it was not the
  // user's.
  return building.PlayerId != play.PlayerId && (target == decltype(target){} || target == building.TypeBuilding);
}
std::string DestroyBuildingGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("DestroyBuildingTargetBuilding", Params->DestroyBuildingTargetBuilding, false);
}

bool CreateUnitGameQuest::HasPayload(const Payload& payload) const { return SharedPayload<CG::Unit>(payload) != nullptr; }
bool CreateUnitGameQuest::Counts(const Payload& payload, CorePlay& play) const {
  const CG::Unit& unit = **SharedPayload<CG::Unit>(payload);
  if (unit.PlayerId != play.PlayerId) return false;
  const auto target = Params->CreateUnitTargetType;
  // Any unit of the user's will do, even one without attributes; a named type needs them, since it
  // is read from there.
  if (target == CG::CoreGameEnums::UnitTypeEnum::None) return true;
  return unit.Attribute != nullptr && unit.Attribute->UnitType == target;
}
std::string CreateUnitGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("CreateUnitTargetType", Params->CreateUnitTargetType);
}

bool KillUnitGameQuest::HasPayload(const Payload& payload) const { return SharedPayload<CG::Unit>(payload) != nullptr; }
bool KillUnitGameQuest::Counts(const Payload& payload, CorePlay& play) const {
  const CG::Unit& unit = **SharedPayload<CG::Unit>(payload);
  if (unit.PlayerId == play.PlayerId) return false;
  CG::Player* user = UserPlayerOf(play);
  // The event tells that a unit is gone, not who killed it, so the user's statistics are asked by
  // unit id. The kill must be recorded there before the event arrives, or it is not counted.
  if (user == nullptr || user->StatisticsManager == nullptr || !user->StatisticsManager->HasKilled(unit.Id)) return false;
  const auto target = Params->KillUnitTargetType;
  return target == CG::CoreGameEnums::UnitTypeEnum::None || target == unit.UnitType;
}
std::string KillUnitGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("KillUnitTargetType", Params->KillUnitTargetType, false);
}

bool LevelUpCityGameQuest::HasPayload(const Payload& payload) const { return PayloadAs<Common::Guid>(payload) != nullptr; }
bool LevelUpCityGameQuest::Counts(const Payload& payload, CorePlay& play) const {
  CG::Player* user = UserPlayerOf(play);
  if (user == nullptr) return false;
  const auto* city = user->Cities.Find(*PayloadAs<Common::Guid>(payload));
  // The city is looked up among the user's own, and its owner is compared once more.
  if (city == nullptr || *city == nullptr || (*city)->PlayerId != play.PlayerId) return false;
  // The city's level is taken as the one before the rise: a target of 3 counts when Level still
  // reads 2. It is an exact match, so a rise to 4 does not count for that target.
  return Params->LevelUpCityTargetLevel == (*city)->Level.Get() + 1;
}
std::string LevelUpCityGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("LevelUpCityTargetLevel", Params->LevelUpCityTargetLevel, false);
}

bool ResourceGatheringGameQuest::HasPayload(const Payload& payload) const {
  return PayloadAs<CG::CoreGameEnums::ResourceGatheringTypeEnum>(payload) != nullptr;
}
bool ResourceGatheringGameQuest::Counts(const Payload& payload, CorePlay&) const {
  const auto target = Params->ResourceGatheringTargetType;
  // The payload is the kind of gathering alone, with no player in it, so ownership cannot be
  // tested here.
  return target == decltype(target){} || target == *PayloadAs<CG::CoreGameEnums::ResourceGatheringTypeEnum>(payload);
}
std::string ResourceGatheringGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("ResourceGatheringTargetType", Params->ResourceGatheringTargetType, false);
}

bool TerraformGameQuest::HasPayload(const Payload& payload) const {
  return PayloadAs<CG::CoreGameEnums::TerraformingTypeEnum>(payload) != nullptr;
}
bool TerraformGameQuest::Counts(const Payload& payload, CorePlay&) const {
  const auto target = Params->TerraformTargetType;
  // As with gathering, the zero value accepts each kind of terraforming.
  return target == decltype(target){} || target == *PayloadAs<CG::CoreGameEnums::TerraformingTypeEnum>(payload);
}
std::string TerraformGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("TerraformTargetType", Params->TerraformTargetType, false);
}

// ---- coins ----

void SpendCoinsGameQuest::ListenToMatch(MatchClient::Subscriptions& match, CorePlay& play) {
  CG::Player* user = UserPlayerOf(play);
  // The coins belong to the player object, so that player must exist when play begins; otherwise
  // the match adds nothing to this quest.
  if (user == nullptr) return;
  match.Add(user->Coins, WhileAlive([this, &play](Common::DataKeepers::SecretIntHolder&, int value, int old) {
    // Only a fall in coins is spending: from 10 to 4 adds 6, and income adds nothing. Progress is
    // the amount, not the number of purchases, so CountOne and its toast are passed by.
    if (value < 1 || value >= old || Params->IsCompleted || !TribeMatches()) return;
    if (play.GameState == nullptr || play.GameState->GameInfo == nullptr) return;
    // There is no value for any game type here, unlike the targets of the other kinds.
    if (play.GameState->GameInfo->TypeGame != Params->SpendCoinsTypeGame) return;
    ProgressQuest(old - value);
  }));
}
std::string SpendCoinsGameQuest::GetDebugDescription() const { return CommonDebugLines(false); }

// ---- the meta events ----

void MetaEventGameQuest::OnInit() {
  // These quests listen to the meta game itself, so they need no match and hear events between
  // matches too.
  if (Adapter == nullptr || Adapter->metaGameEvents == nullptr) return;
  listening_.Add(*Adapter->metaGameEvents,
                 WhileAlive([this](const MetaGameEventType& type, const std::any& payload) { OnEvent(type, payload); }));
}

void MetaEventGameQuest::OnUnload() { listening_.Clear(); }

void MetaEventGameQuest::OnEvent(MetaGameEventType type, const Payload& payload) {
  // One channel brings all meta events, so the type is tested before the payload; otherwise every
  // foreign event would be logged as lacking one.
  if (type != Event() || Params->IsCompleted) return;
  if (!HasPayload(payload)) {
    LogMissingPayload(MissingPayloadLine());
    return;
  }
  if (!TribeMatches() || !Counts(payload)) return;
  CountOne(ToastText());
}

bool UnlockGameQuest::HasPayload(const Payload& payload) const { return PayloadAs<Q::UnlockTaskEntityType>(payload) != nullptr; }
bool UnlockGameQuest::Counts(const Payload& payload) const {
  // A tribe bought in the tribe shop, for example, arrives as UnlockTaskEntityType::Tribe and
  // counts for a target of Tribe or None.
  return Params->UnlockTargetType == Q::UnlockTaskEntityType::None ||
         Params->UnlockTargetType == *PayloadAs<Q::UnlockTaskEntityType>(payload);
}
std::string UnlockGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("UnlockTargetType", Params->UnlockTargetType, false);
}

// None switches off the difficulty test in Counts; kinds with a target override this.
CG::CoreGameEnums::SingleGameDifficultyEnum MatchResultGameQuest::TargetDifficulty() const {
  return CG::CoreGameEnums::SingleGameDifficultyEnum::None;
}

bool MatchResultGameQuest::HasPayload(const Payload& payload) const {
  return SharedPayload<CG::EndGame::PlayerEndGame>(payload) != nullptr;
}

bool MatchResultGameQuest::Counts(const Payload& payload) const {
  using Status = CG::Enums::ResultGameActionTypeEnum;
  const CG::EndGame::PlayerEndGame& line = **SharedPayload<CG::EndGame::PlayerEndGame>(payload);
  CorePlay* play = Play();
  // The event may bring the result line of another player, and only the user's own counts.
  if (play == nullptr || line.Id != play->PlayerId) return false;
  // A win counts for all these kinds. EndStep counts only for those that are not WinOnly, and any
  // other status for none.
  if (line.Status != Status::Win && (WinOnly() || line.Status != Status::EndStep)) return false;
  const CG::GameInfoEntity* info = play->GameState != nullptr ? play->GameState->GameInfo.get() : nullptr;
  // MaxPlayers includes the user, hence the one added: a target of 3 opponents needs a match for
  // 4. Zero accepts any number, even when the game info is absent.
  if (TargetCountOpponents() != 0 && (info == nullptr || info->MaxPlayers != TargetCountOpponents() + 1)) return false;
  const auto difficulty = TargetDifficulty();
  if (difficulty != CG::CoreGameEnums::SingleGameDifficultyEnum::None &&
      (info == nullptr || info->SingleGameDifficulty != difficulty)) {
    return false;
  }
  return true;
}

std::string WinSingleplayerGameGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("WinSingleplayerGameTargetDifficulty", Params->WinSingleplayerGameTargetDifficulty) +
         Line("WinSingleplayerGameTargetCountOpponents", Params->WinSingleplayerGameTargetCountOpponents, false);
}
std::string SurviveSingleplayerGameGameQuest::GetDebugDescription() const {
  // The labels are shorter than the field names, and the multiplayer kind below uses the same one
  // for its opponents; the TypeGameQuest line tells them apart.
  return CommonDebugLines() + Line("SurviveGameTargetDifficulty", Params->SurviveSingleplayerGameTargetDifficulty) +
         Line("SurviveGameTargetCountOpponents", Params->SurviveSingleplayerGameTargetCountOpponents, false);
}
std::string WinMultiplayerGameGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("WinGameTargetCountOpponents", Params->WinMultiplayerGameTargetCountOpponents, false);
}
std::string SurviveMultiplayerGameGameQuest::GetDebugDescription() const {
  return CommonDebugLines() + Line("SurviveGameTargetCountOpponents", Params->SurviveMultiplayerGameTargetCountOpponents, false);
}

// ---- login days, the first journey battle ----

void LoginDaysRunningGameGameQuest::OnInit() {
  if (Adapter == nullptr || Adapter->loginDaysInRow == nullptr) return;
  // AddNotify is used here rather than Add, the one such subscription among the quests.
  listening_.AddNotify(*Adapter->loginDaysInRow, WhileAlive([this](auto&, int days, int) { OnDaysInRow(days); }));
}

void LoginDaysRunningGameGameQuest::OnUnload() { listening_.Clear(); }

void LoginDaysRunningGameGameQuest::OnDaysInRow(std::int32_t days) {
  // The progress is the run itself: the same count seen again (each start of the game shows it
  // once more) adds nothing, and a shorter one means the run was broken.
  const std::int32_t target = std::min(std::max(days, 0), Params->TargetValue);
  if (target == Params->Value) return;
  // With Value 4 and a new run of 1 day, the progress goes to 0 and then up by 1. A run of 0 stops
  // after the reset, since adding nothing would only update the adapter a second time.
  if (target < Params->Value) {
    ResetProgressQuest();
    if (target == 0) return;
  }
  // Adds just the difference: Value 2 and a run of 3 days add 1.
  ProgressQuest(target - Params->Value);
}

void EndTutorialBattleGameGameQuest::OnInit() {
  if (Adapter == nullptr || Adapter->profile == nullptr) return;
  // Any change of the set calls the check, whichever tutorial it concerns.
  listening_.Add(Adapter->profile->CompletedTutorial, WhileAlive([this](const auto&, const auto&) { OnTutorialsChange(); }));
}

void EndTutorialBattleGameGameQuest::OnUnload() { listening_.Clear(); }

void EndTutorialBattleGameGameQuest::OnTutorialsChange() {
  // The set still contains Journey01 at later changes, so a quest at its full progress must leave
  // here or it would be counted again.
  if (Adapter == nullptr || Adapter->profile == nullptr || IsQuestProgressMax() || Params->IsCompleted) return;
  if (Adapter->profile->CompletedTutorial.Contains(CommonsEntity::MetaGame::Tutorial::TutorialType::Journey01)) ProgressQuest(1);
}

}  // namespace Items

// The result must be owned by a shared_ptr, because RequestServerReward calls shared_from_this. A
// new quest kind needs a case here as well as its class.
std::shared_ptr<BaseGameQuest> MakeGameQuest(Q::TypeGameQuestEnum type) {
  using T = Q::TypeGameQuestEnum;
  switch (type) {
    case T::CaptureCity: return std::make_shared<Items::CaptureCityGameQuest>();
    case T::CreateBuilding: return std::make_shared<Items::CreateBuildingGameQuest>();
    case T::CreateUnit: return std::make_shared<Items::CreateUnitGameQuest>();
    case T::DestroyBuilding: return std::make_shared<Items::DestroyBuildingGameQuest>();
    case T::KillUnit: return std::make_shared<Items::KillUnitGameQuest>();
    case T::LevelUpCity: return std::make_shared<Items::LevelUpCityGameQuest>();
    case T::ResourceGathering: return std::make_shared<Items::ResourceGatheringGameQuest>();
    case T::SpendCoins: return std::make_shared<Items::SpendCoinsGameQuest>();
    case T::Terraform: return std::make_shared<Items::TerraformGameQuest>();
    case T::Unlock: return std::make_shared<Items::UnlockGameQuest>();
    case T::WinSingleplayerGame: return std::make_shared<Items::WinSingleplayerGameGameQuest>();
    case T::SurviveSingleplayerGame: return std::make_shared<Items::SurviveSingleplayerGameGameQuest>();
    case T::WinMultiplayerGame: return std::make_shared<Items::WinMultiplayerGameGameQuest>();
    case T::SurviveMultiplayerGame: return std::make_shared<Items::SurviveMultiplayerGameGameQuest>();
    case T::LoginDaysRunning: return std::make_shared<Items::LoginDaysRunningGameGameQuest>();
    case T::EndTutorialBattle: return std::make_shared<Items::EndTutorialBattleGameGameQuest>();
    default: break;
  }
  // A kind without a case fails loudly with its number in the message, so the caller never gets a
  // null quest.
  throw std::out_of_range("no quest kind " + std::to_string(static_cast<std::int32_t>(type)));
}

}  // namespace Torvane::Core::QuestsEntity
