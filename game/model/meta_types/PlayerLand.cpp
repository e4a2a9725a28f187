/*
 * Records the events of a raid land and looks lands up by position. The history methods share
 * Append, which creates the item with its date and type, and then fill in the ids or data that
 * belong to their event.
 */
#include "model/meta_types/PlayerLand.h"

#include "data_keepers/serialize/JsonSerialization.h"

namespace Torvane::CommonsEntity::Lands {

// The reference stays good when Items grows, because the vector moves only the shared pointers and
// not the items.
LandHistoryItem& LandHistory::Append(TypeLandHistoryEnum type) {
  auto item = Common::IO::Serialize::MakeRecord<LandHistoryItem>();
  item->Date = Common::DateTime::UtcNow();
  item->TypeItem = type;
  Items.push_back(item);
  return *item;
}

void LandHistory::StartAttackLand(const CoreGame::PlayerId& playerId, Common::Guid idBattle) {
  LandHistoryItem& item = Append(TypeLandHistoryEnum::StartAttackLand);
  item.PlayerId = playerId.ToString();
  item.IdBattle = idBattle;
}

void LandHistory::DestroyLand(const CoreGame::PlayerId& playerId, std::optional<std::string> playerName,
                              Common::Guid idBattle, const ResultAttackRaidRewards& rewards) {
  auto shown = std::make_shared<DestroyLandResultData>(std::move(playerName), rewards);
  LandHistoryItem& item = Append(TypeLandHistoryEnum::DestroyLand);
  item.PlayerId = playerId.ToString();
  item.IdBattle = idBattle;
  item.Data = Utils::Serializable::JsonSerialization::Serialization(shown, false, true, true);
}

void LandHistory::RetreatLand(const CoreGame::PlayerId& playerId, Common::Guid idBattle) {
  LandHistoryItem& item = Append(TypeLandHistoryEnum::RetreatLand);
  item.PlayerId = playerId.ToString();
  item.IdBattle = idBattle;
}

void LandHistory::RetributionAttack(Common::Guid idBattle) { Append(TypeLandHistoryEnum::RetributionAttack).IdBattle = idBattle; }

}  // namespace Torvane::CommonsEntity::Lands

namespace Torvane::CommonsEntity::MetaGame {

std::shared_ptr<PlayerLand> PlayerLands::GetLand(Position position) const {
  // A key stored with a null pointer counts as missing. A found land is the stored record itself,
  // so edits reach the collection; the fresh one has position None, not the position asked for.
  if (const auto* land = Lands.Find(position); land != nullptr && *land) return *land;
  return Common::IO::Serialize::MakeRecord<PlayerLand>();
}

}  // namespace Torvane::CommonsEntity::MetaGame
