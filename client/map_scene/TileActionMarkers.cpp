/*
 * Shows a text label on each offered tile that has a yield to tell. OnBind subscribes to the
 * selection's list of offers: an added offer gets its text from TileInfoHelper and goes to
 * ShowTileInfoIndicator, and clearing the list removes the labels together. The label map refers
 * to scene objects that may have died, so lookups go through LabelAt, which treats a dead object
 * as no label.
 */
#include "map_scene/TileActionMarkers.h"

#include "map_scene/TileInfoHelper.h"
#include "match_client/Selection.h"
#include "platform/Engine.h"
#include "platform_render/WorldText.h"

namespace Torvane::Quarn::Game::MapRender {

using Common::DataKeepers::ObsEventType;
using Platform::SceneObject;
using Platform::Render::WorldText;

void TileActionInfoIndicator::Bind(const TileActionDetails& details) {
  model_ = details;
  info_ = details.text;
  auto* text = Object().GetComponent<WorldText>();
  // The text component is made on the first call and reused later, so binding again changes the
  // words and leaves size and colour alone.
  if (text == nullptr) {
    text = &Object().AddComponent<WorldText>();
    text->CharacterSize = 1.6f;
    text->Colour = {1.0f, 0.93f, 0.55f, 1};
  }
  text->Text = info_;  // its sprite tags are drawn as the sprites
}

void TileActionMarkers::OnBind() {
  if (Play().Selection == nullptr) return;
  using List = Common::DataKeepers::ObsList<MatchClient::CityCreateAction>;
  Subs().Add(Play().Selection->AvailableBuildTiles, [this](const ObsEventType& type, const List::EventData& data) {
    if (type == ObsEventType::AddAfter) {
      const auto& action = data.Element.TileAction;
      const std::string text = TileInfoHelper::LabelText(Play(), action.get());
      // LabelText gives an empty text for a null action, so the tile is read only from a real one.
      if (!text.empty()) ShowTileInfoIndicator({text, action->Tile});
    } else if (type == ObsEventType::ClearAfter) {
      RemoveAllTileInfoIndicators();
    }
  });
}

TileActionInfoIndicator& TileActionMarkers::InitTileInfoIndicator(const Tile& tile) {
  SceneObject& object = Host().NewObject("Marker_" + tile.ToString(), &Root());
  object.GetTransform().SetPosition(Dimension().GetTilePosition(tile.X, tile.Y));
  return object.AddComponent<TileActionInfoIndicator>();
}

void TileActionMarkers::ShowTileInfoIndicator(const TileActionDetails& details) {
  TileActionInfoIndicator* label = LabelAt(details.tile);
  if (label == nullptr) {
    label = &InitTileInfoIndicator(details.tile);
    // Also overwrites the entry of a label whose object has died.
    labels_[details.tile] = label->Object();
  }
  label->Bind(details);
}

void TileActionMarkers::RemoveAllTileInfoIndicators() {
  for (auto& [tile, label] : labels_) DestroyNow(label);
  labels_.clear();
}

TileActionInfoIndicator* TileActionMarkers::LabelAt(const Tile& tile) const {
  const auto it = labels_.find(tile);
  SceneObject* object = it == labels_.end() ? nullptr : LiveObject(it->second);
  return object != nullptr ? object->GetComponent<TileActionInfoIndicator>() : nullptr;
}

int TileActionMarkers::LabelCount() const {
  int n = 0;
  for (const auto& [tile, label] : labels_) n += LiveObject(label) != nullptr ? 1 : 0;
  return n;
}

}  // namespace Torvane::Quarn::Game::MapRender
