/*
 * Turns match state into two kinds of overlay on the map. Yield labels follow the selection's list
 * of offered tiles: an added entry is worded by LabelText, gets a marker object kept in labels_ by
 * tile, and has its sprite tags swapped for glyphs in Bind; clearing the list destroys the
 * markers. Detail rows are made of slots built once in Awake, and both Show overloads reset the
 * row and then fill it from the left through currentPosition_. The TileInfoHelper queries mostly
 * answer 0 or an empty text when the state they need is absent, which the display code takes as
 * nothing to show.
 */
#include "map_scene/TileLabels.h"

#include <stdexcept>

#include "match_client/Selection.h"
#include "model/queries/BuildingExtention.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_render/WorldText.h"
#include "rules/combat/RangeDamagesDetail.h"
#include "rules/combat/StrikeCountRules.h"
#include "rules/tiles/UserAction.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::Quarn::Game::MapRender {

using Common::DataKeepers::ObsEventType;
using CommonsEntity::CoreGame::BuildingExtention;
using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CoreGameLogic::CoreRules::CalculateUtils;
using CoreGameLogic::CoreRules::TileBuildAction;
using CoreGameLogic::CoreRules::TileResourceGatheringAction;
using CoreGameLogic::CoreRules::MeleeBattle::StrikeCountRules;
using Platform::SceneObject;
using Platform::Render::WorldText;

namespace {

// Null when there is no map, for the none tile, and for a tile past the map's edge: on a map of
// width 11, X = 10 is the last column and 11 is refused. Callers must test the result before using
// it.
const CommonsEntity::Map::Cell* CellOf(const CorePlay& play, const Tile& tile) {
  const auto& map = play.MapData();
  if (map == nullptr || tile.IsNone() || tile.X >= map->Width || tile.Y >= map->Height) return nullptr;
  return map->MapCells.Get(tile.X, tile.Y).get();
}

// Walks from the match state to the core parameters and stops with null at the first absent link.
// A non-null result therefore also proves that play.GameState is set, which GetDefenceTile relies
// on.
const CommonsEntity::GameSettings::Core::CommandCoreParameters* ParametersOf(const CorePlay& play) {
  const auto* state = play.GameState.get();
  if (state == nullptr || state->GameSettings == nullptr || state->GameSettings->Core == nullptr) return nullptr;
  return state->GameSettings->Core->CommandCoreParameters.get();
}

// A defence entry absent from the settings counts as no defence instead of being dereferenced.
float Ranged(const std::shared_ptr<CommonsEntity::GameSettings::Core::DefenceAttributesEntityItem>& item) {
  return item != nullptr ? item->Ranged : 0.0f;
}

// Searches the buildings of all the owner's cities, since a fort is matched by its own position
// and not by the city's tile. Null building entries are skipped.
bool HasFortAt(const Player& owner, const Tile& tile) {
  for (const auto& [id, city] : owner.Cities) {
    for (const auto& [bid, building] : city->Buildings) {
      if (building != nullptr && building->TypeBuilding == BuildingTypeEnum::Fort && building->Position == tile) return true;
    }
  }
  return false;
}

// The glyphs of the map's font that stand for the label sprites.
constexpr const char* CornGlyph = "\xE2\x9A\x98";
constexpr const char* CoinGlyph = "\xE2\x9B\x80";

}  // namespace

// ---- tile details and yield texts

std::int32_t TileInfoHelper::GetMoveValueTile(const CorePlay& play, const Tile& tile) {
  const auto* cell = CellOf(play, tile);
  if (cell == nullptr || play.GameState == nullptr) return 0;
  // Tested before the terrain, so a city standing in a forest or on a road still gives 0.
  if (GameStateExtention::HasCityOnTile(*play.GameState, tile)) return 0;
  if (cell->EnviromentResourceType == EnviromentResourceTypeEnum::Forest ||
      cell->EnviromentResourceType == EnviromentResourceTypeEnum::Hill) {
    return 1;
  }
  // Reached only off forest and hill, so a road through a forest does not add up: the result is 1,
  // not 2.
  return cell->HaveRoad ? 1 : 0;
}

// Adds up over the units found, so two units with 1 and 2 strikes give 3 and an empty tile gives
// 0. Unlike the other tile queries it needs no map cell, only the match state.
std::int32_t TileInfoHelper::GetStrikeValueTile(const CorePlay& play, const Tile& tile) {
  if (play.GameState == nullptr) return 0;
  std::int32_t strikes = 0;
  for (const auto& unit : GameStateExtention::GetUnitsInTile(*play.GameState, tile)) {
    strikes += StrikeCountRules::GetCountStrikeForUnit(*unit, nullptr);
  }
  return strikes;
}

// The checks run from terrain to units and the first match decides; values are never summed.
float TileInfoHelper::GetDefenceTile(const CorePlay& play, const Tile& tile) {
  const auto* cell = CellOf(play, tile);
  const auto* parameters = ParametersOf(play);
  if (cell == nullptr || parameters == nullptr || parameters->DefenceAttributes == nullptr) return 0;
  const auto& defence = *parameters->DefenceAttributes;
  // Forest is settled before any unit is looked at, so it applies to an empty tile too.
  if (cell->EnviromentResourceType == EnviromentResourceTypeEnum::Forest) return Ranged(defence.Forest);
  const auto& state = *play.GameState;
  for (const auto& unit : GameStateExtention::GetUnitsInTile(state, tile)) {
    // The client's own units are passed over, and so is a unit whose player is not in the table,
    // because At below needs the key to be there.
    if (unit->PlayerId == play.PlayerId || !state.Players.ContainsKey(unit->PlayerId)) continue;
    const Player& owner = *state.Players.At(unit->PlayerId);
    const Tile at = unit->Position;
    // The fort comes before the city, so a tile that has both gives the fort's value. A unit in
    // neither falls through to the next unit on the tile.
    if (HasFortAt(owner, at)) return Ranged(defence.Fort);
    const auto& city = GameStateExtention::GetPlayerCityInTile(owner, at);
    // The lookup may answer with null or with the City::None() placeholder; both have to be ruled
    // out before the walls are read.
    if (city != nullptr && city != City::None()) return city->HasWalls.Get() ? Ranged(defence.WallCity) : Ranged(defence.City);
  }
  return 0;
}

// Hills are the only terrain that gives a vision value, and its amount comes from the settings, so
// a hill shows no vision icon when ExploreHill is 0.
std::int32_t TileInfoHelper::GetVisionValueTile(const CorePlay& play, const Tile& tile) {
  const auto* cell = CellOf(play, tile);
  const auto* parameters = ParametersOf(play);
  if (cell == nullptr || parameters == nullptr) return 0;
  return cell->EnviromentResourceType == EnviromentResourceTypeEnum::Hill ? parameters->ExploreHill : 0;
}

// A flag rather than an amount: 1 on water, 0 elsewhere or without a cell.
std::int32_t TileInfoHelper::GetWaterValueTile(const CorePlay& play, const Tile& tile) {
  const auto* cell = CellOf(play, tile);
  return cell != nullptr && CommonsEntity::CoreGame::CellExtention::IsWater(*cell) ? 1 : 0;
}

// Each value is worked out on its own with its own null checks, so an absent setting zeroes only
// the values that need it.
TileUnitDetail TileInfoHelper::GetTileDetail(const CorePlay& play, const Tile& tile) {
  return {GetMoveValueTile(play, tile), GetStrikeValueTile(play, tile), GetDefenceTile(play, tile),
          GetVisionValueTile(play, tile), GetWaterValueTile(play, tile), tile};
}

std::string TileInfoHelper::GetTextCount(std::int32_t value, const std::string& image) {
  return "+" + std::to_string(value) + "<sprite name=\"" + image + "\">";
}

// Amounts below 1 are left out. Food 2 with no coins gives the corn part and a trailing space,
// coins 3 with no food gives a leading space and the coin part, and with neither the text stays
// empty, which OnBind uses to skip the tile.
std::string TileInfoHelper::GetDescriptionTile(std::int32_t food, std::int32_t coins) {
  std::string text;
  if (food >= 1) text = GetTextCount(food, "corn");
  if (!text.empty()) text += " ";
  if (coins >= 1) text += " " + GetTextCount(coins, "coin");
  return text;
}

std::string TileInfoHelper::LabelText(const CorePlay& play, const CoreGameLogic::CoreRules::TileAction* action) {
  if (action == nullptr || play.GameState == nullptr || play.GameState->GameSettings == nullptr) return "";
  const auto& state = *play.GameState;
  const auto& settings = *state.GameSettings;
  if (const auto* build = action->As<TileBuildAction>()) {
    // A building's yield depends on its surroundings, so the neighbouring buildings and resources
    // are collected once and passed to both the food and the coin calculation.
    const auto around = CalculateUtils::GetAroundBuildings(action->Tile, play.UserPlayer(), *state.Map);
    const auto resources = CalculateUtils::GetAroundResources(action->Tile, state);
    return GetDescriptionTile(BuildingExtention::GetFoodForCreate(build->BuildingType, around, resources, settings),
                              BuildingExtention::GetCoinForCreate(build->BuildingType, around, resources, settings));
  }
  if (const auto* gathering = action->As<TileResourceGatheringAction>()) {
    const auto& table = settings.Core->ResourceGatheringSettings;
    // Absent gathering settings raise an exception rather than giving an empty label, so a broken
    // configuration does not pass for a tile without yield.
    if (!table.has_value()) throw std::out_of_range("no resource gathering settings");
    const auto& attribute = *table->At(gathering->ResourceGatheringType);
    // Gathering yields are fixed amounts per type; the surroundings play no part here.
    return GetDescriptionTile(attribute.GiveFood, attribute.GiveCoin);
  }
  return "";
}

// Copies the plain text between tags and replaces each whole tag. For "+2" followed by the corn
// tag, the tag starts at 2, the name at 16 and its closing quote is at 20, so i becomes 22, just
// past the tag. An unknown sprite name becomes "?".
std::string TileInfoHelper::ShownText(const std::string& richText) {
  std::string out;
  std::size_t i = 0;
  static const std::string open = "<sprite name=\"";
  while (i < richText.size()) {
    const std::size_t tag = richText.find(open, i);
    if (tag == std::string::npos) break;
    const std::size_t nameEnd = richText.find("\">", tag + open.size());
    // A tag that is never closed ends the loop, and the rest is then copied out unchanged.
    if (nameEnd == std::string::npos) break;
    out += richText.substr(i, tag - i);
    const std::string name = richText.substr(tag + open.size(), nameEnd - tag - open.size());
    out += name == "corn" ? CornGlyph : name == "coin" ? CoinGlyph : "?";
    i = nameEnd + 2;
  }
  // When the text ends with a tag, i equals the size, which substr accepts and answers with an
  // empty string.
  return out + richText.substr(i);
}

// ---- yield labels

void TileActionInfoIndicator::Bind(const TileActionDetails& details) {
  model_ = details;
  info_ = details.text;
  auto* text = Object().GetComponent<WorldText>();
  // Size and colour are set when the text component is first added; binding again replaces only
  // the model and the text.
  if (text == nullptr) {
    text = &Object().AddComponent<WorldText>();
    text->CharacterSize = 1.6f;
    text->Colour = {1.0f, 0.93f, 0.55f, 1};
  }
  text->Text = TileInfoHelper::ShownText(info_);
}

void TileActionMarkers::OnBind() {
  // Without a selection there is no list to follow, so this layer shows no labels of its own
  // accord.
  if (Play().Selection == nullptr) return;
  using List = Common::DataKeepers::ObsList<MatchClient::CityCreateAction>;
  // Only additions and a full clear are acted on; other list events leave the labels as they are.
  Subs().Add(Play().Selection->AvailableBuildTiles, [this](const ObsEventType& type, const List::EventData& data) {
    if (type == ObsEventType::AddAfter) {
      const auto& action = data.Element.TileAction;
      const std::string text = TileInfoHelper::LabelText(Play(), action.get());
      // LabelText returns an empty text for a null action, so a non-empty one also guarantees that
      // action can be dereferenced here.
      if (!text.empty()) ShowTileInfoIndicator({text, action->Tile});
    } else if (type == ObsEventType::ClearAfter) {
      RemoveAllTileInfoIndicators();
    }
  });
}

// Creates and places the marker but does not record it; the caller has to store it in labels_, or
// LabelAt and the removal would not find it.
TileActionInfoIndicator& TileActionMarkers::InitTileInfoIndicator(const Tile& tile) {
  SceneObject& object = Host().NewObject("Marker_" + tile.ToString(), &Root());
  object.GetTransform().SetPosition(Dimension().GetTilePosition(tile.X, tile.Y));
  return object.AddComponent<TileActionInfoIndicator>();
}

// At most one label is kept per tile: a live one is bound again with the new text. If the stored
// object is gone, LabelAt gives null and the new marker takes over the old entry.
void TileActionMarkers::ShowTileInfoIndicator(const TileActionDetails& details) {
  TileActionInfoIndicator* label = LabelAt(details.tile);
  if (label == nullptr) {
    label = &InitTileInfoIndicator(details.tile);
    labels_[details.tile] = label->Object();
  }
  label->Bind(details);
}

void TileActionMarkers::RemoveAllTileInfoIndicators() {
  // The objects are destroyed while the map still refers to them; clearing first would leave the
  // markers in the scene with nothing pointing to them.
  for (auto& [tile, label] : labels_) DestroyNow(label);
  labels_.clear();
}

// Null both for a tile without an entry and for an entry whose object no longer lives.
TileActionInfoIndicator* TileActionMarkers::LabelAt(const Tile& tile) const {
  const auto it = labels_.find(tile);
  SceneObject* object = it == labels_.end() ? nullptr : LiveObject(it->second);
  return object != nullptr ? object->GetComponent<TileActionInfoIndicator>() : nullptr;
}

// Counts live objects rather than map entries, as an entry can outlast its object.
int TileActionMarkers::LabelCount() const {
  int n = 0;
  for (const auto& [tile, label] : labels_) n += LiveObject(label) != nullptr ? 1 : 0;
  return n;
}

// ---- tile detail indicators

SceneObject& TileInfoIndicatorItem::Part(const char* name) {
  for (Platform::Transform* child : GetTransform().Children()) {
    if (child->Object().Name() == name) return child->Object();
  }
  SceneObject& part = Host().NewObject(name, &GetTransform());
  auto& text = part.AddComponent<WorldText>();
  text.CharacterSize = std::string(name) == "Background" ? 1.7f : 1.05f;
  text.Colour = std::string(name) == "Background" ? Platform::Color{0.12f, 0.14f, 0.18f, 0.85f} : Platform::Color::White();
  return part;
}

void TileInfoIndicatorItem::ShowIcon(const std::string& icon, const std::string& background, Platform::Color tint) {
  // Checked before activation, so a refused call changes neither visibility nor content.
  if (icon.empty() || background.empty()) return;
  Object().SetActive(true);
  Part("Background").GetComponent<WorldText>()->Text = background;
  auto& value = *Part("Value").GetComponent<WorldText>();
  value.Text = icon;
  value.Colour = tint;
}

void TileInfoIndicatorItem::ShowDamage(std::int32_t damage, const std::string& background) {
  if (background.empty()) return;
  Object().SetActive(true);
  Part("Background").GetComponent<WorldText>()->Text = background;
  auto& value = *Part("Value").GetComponent<WorldText>();
  value.Text = std::to_string(damage);
  // Slots are reused between tinted icons and numbers, so the colour has to be set back here.
  value.Colour = Platform::Color::White();
}

void TileInfoIndicatorItem::Hide() { Object().SetActive(false); }

bool TileInfoIndicatorItem::Shown() const { return Object().ActiveSelf(); }

// The lookup for const readers: unlike Part it never creates a child, so it gives null until the
// slot has first been filled.
const WorldText* TileInfoIndicatorItem::PartText(const char* name) const {
  for (Platform::Transform* child : GetTransform().Children()) {
    if (child->Object().Name() == name) return child->Object().GetComponent<WorldText>();
  }
  return nullptr;
}

// Reads the text even while the slot is hidden, so after Hide it still returns the last icon or
// number; check Shown as well to know what is visible.
const std::string& TileInfoIndicatorItem::Value() const {
  static const std::string none;
  const WorldText* t = PartText("Value");
  return t != nullptr ? t->Text : none;
}

Platform::Color TileInfoIndicatorItem::Tint() const {
  const WorldText* t = PartText("Value");
  return t != nullptr ? t->Colour : Platform::Color::White();
}

const std::string& TileInfoIndicatorItem::Background() const {
  static const std::string none;
  const WorldText* t = PartText("Background");
  return t != nullptr ? t->Text : none;
}

// Has to run before either Show, because Reset and Fill dereference the pointers stored here.
void TileUnitInfoIndicator::Awake() {
  // The slots in a row along the tile's near edge.
  for (int i = 0; i < SlotCount; ++i) {
    SceneObject& slot = Host().NewObject("Slot" + std::to_string(i), &GetTransform());
    // Spaces the slots one unit apart and centred: x runs from -2 for slot 0 through 0 for slot 2
    // to 2 for slot 4.
    slot.GetTransform().SetLocalPosition({-2.0f + 1.0f * static_cast<float>(i), 0.3f, -1.6f});
    slots_[static_cast<std::size_t>(i)] = &slot.AddComponent<TileInfoIndicatorItem>();
    slot.SetActive(false);
  }
}

// Returns the address of a public field, so a changed icon string is picked up at the next fill
// and the pointer is valid only as long as this component.
const std::string* TileUnitInfoIndicator::GetIcon(TileInfoIndicatorItem::IconType type) const {
  using Icon = TileInfoIndicatorItem::IconType;
  switch (type) {
    case Icon::Defence: return &iconDefence;
    case Icon::RangeAttack: return &iconRangeAttack;
    case Icon::AreaAttack: return &iconAreaAttack;
    case Icon::MeleeAttack: return &iconMeleeAttack;
    case Icon::Move: return &iconMove;
    case Icon::Vision: return &iconVision;
    case Icon::Water: return &iconWater;
  }
  return nullptr;
}

// Rewinds the fill position and hides all slots, so a row of two icons does not keep the third
// from an earlier, longer row.
void TileUnitInfoIndicator::Reset() {
  currentPosition_ = 0;
  Object().SetActive(true);
  for (TileInfoIndicatorItem* slot : slots_) slot->Hide();
}

void TileUnitInfoIndicator::Fill(const std::string* icon, const std::string& background, Platform::Color tint) {
  // A full row drops further icons, and a null icon uses up no slot.
  if (currentPosition_ >= SlotCount || icon == nullptr) return;
  slots_[static_cast<std::size_t>(currentPosition_++)]->ShowIcon(*icon, background, tint);
}

// Values above zero take the next free slot in this fixed order, with no gaps: move 1 and strikes
// 2 alone put the move icon in slot 0 and the melee icon in slot 1. The amounts themselves are not
// shown. Five checks match SlotCount, so none is dropped.
void TileUnitInfoIndicator::Show(const TileUnitDetail& detail) {
  using Icon = TileInfoIndicatorItem::IconType;
  Reset();
  if (detail.defenceValue > 0) Fill(GetIcon(Icon::Defence), bgSquad, colorPositive);
  if (detail.moveValue > 0) Fill(GetIcon(Icon::Move), bgSquad, colorNegative);
  if (detail.strikeValue > 0) Fill(GetIcon(Icon::MeleeAttack), bgSquad, colorNegative);
  if (detail.visionValue > 0) Fill(GetIcon(Icon::Vision), bgSquad, colorPositive);
  if (detail.waterValue >= 1) Fill(GetIcon(Icon::Water), bgSquad, colorPositive);
}

void TileUnitInfoIndicator::Show(const CoreGameLogic::CoreRules::RangeAttack::DamageDetail& damage) {
  using Icon = TileInfoIndicatorItem::IconType;
  // A repeated preview with the same tile, damage and defence leaves the row untouched. hasDetail_
  // is tested first because the remembered values start at zero and could otherwise match a first
  // preview.
  if (hasDetail_ && detailTile_ == damage.tile && detailDamage_ == damage.finalDamage && detailDefence_ == damage.defence) return;
  hasDetail_ = true;
  detailTile_ = damage.tile;
  detailDamage_ = damage.finalDamage;
  detailDefence_ = damage.defence;
  Reset();
  if (damage.isAreaDamage) Fill(GetIcon(Icon::AreaAttack), bgCircle, colorNegative);
  // Writes to the slot directly instead of through Fill, so it needs its own bounds check. An area
  // shot with damage 12 and defence 1 fills slot 0 with the target, slot 1 with "12" and slot 2
  // with the defence icon.
  if (damage.finalDamage > 0 && currentPosition_ < SlotCount) {
    slots_[static_cast<std::size_t>(currentPosition_++)]->ShowDamage(damage.finalDamage, bgCircle);
  }
  if (damage.defence >= 1) Fill(GetIcon(Icon::Defence), bgCircle, colorNegative);
}

void TileUnitInfoIndicator::Hide() {
  // Forgets the remembered preview; otherwise the same shot shown again would return early and the
  // row would stay hidden.
  hasDetail_ = false;
  Object().SetActive(false);
}

}  // namespace Torvane::Quarn::Game::MapRender
