#pragma once
// One tile of the tribe selection grid: a tribe of the meta settings, or the tile of tribes to
// come (tribe Non). Its Selected and Opened flags are holders the tile's view and the screen
// listen to; a tile that turns selected tells the screen, which deselects every other tile.
#include <cstdint>
#include <optional>
#include <string>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/IntHolder.h"
#include "model/enums/TribesEnum.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Quarn::View {

class TribeSelectionController;
class TribeSelectionItemView;

class TribeSelectionItem {
 public:
  using TribesEnum = CommonsEntity::CoreGame::TribesEnum;

  // Sets every value, then listens to Selected with an immediate call: a tile made selected
  // runs the controller's selection change at once.
  TribeSelectionItem(TribeSelectionController* controller, TribesEnum tribe, Platform::UI::SpriteRef iconSprite,
                     Platform::UI::SpriteRef backgroundSprite, std::optional<std::string> underButtonText,
                     std::optional<std::string> inButtonText, bool selected, bool opened, bool purchase, std::int32_t price);
  TribeSelectionItem(const TribeSelectionItem&) = delete;
  TribeSelectionItem& operator=(const TribeSelectionItem&) = delete;

  // Never set by the screen (the grid keeps its views).
  TribeSelectionItemView* itemView = nullptr;
  TribeSelectionController* controller = nullptr;
  TribesEnum Tribe = TribesEnum::Non;
  Platform::UI::SpriteRef IconSprite;
  Platform::UI::SpriteRef BackgroundSprite;
  std::optional<std::string> UnderButtonText;
  std::optional<std::string> InButtonText;
  Common::DataKeepers::BoolHolder Selected{false};
  Common::DataKeepers::BoolHolder Opened{false};
  // A buyable tribe (the tile of tribes to come is not).
  bool Purchase = false;
  // In tribal coins.
  Common::DataKeepers::IntHolder Price{0};
};

}  // namespace Torvane::Quarn::View
