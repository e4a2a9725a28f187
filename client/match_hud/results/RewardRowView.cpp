#include "match_hud/results/RewardRowView.h"

#include <exception>
#include <limits>
#include "app/LangIds.h"
#include "app/Log.h"
#include "match_client/MatchServices.h"
#include "match_hud/tech/TechTree.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/state/end_game/PlayerScores.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {
using View::Shared::RewardType;

void RewardRowView::OnBind() {
  const auto& item = Model();
  if (!item) return;
  // Each kind its glyph and colour; the count signed for the rating.
  struct Look {
    RewardType type;
    const char* glyph;
    Platform::Color colour;
    const char* title;
  };
  static const Look looks[] = {
      {RewardType::Gold, "$", {0.98f, 0.78f, 0.2f, 1}, "Gold"},
      {RewardType::Gems, "\u25C6", {0.35f, 0.8f, 0.95f, 1}, "Gems"},
      {RewardType::Experience, "\u2605", {0.55f, 0.85f, 0.45f, 1}, "Experience"},
      {RewardType::Hammers, "\u2692", {0.75f, 0.6f, 0.45f, 1}, "Hammers"},
      {RewardType::Fame, "\u265B", {0.95f, 0.55f, 0.3f, 1}, "Fame"},
      {RewardType::Scroll, "\u2709", {0.9f, 0.85f, 0.7f, 1}, "Scrolls"},
      {RewardType::Tribe, "\u2691", {0.85f, 0.4f, 0.4f, 1}, "Tribe"},
      {RewardType::BattlePoints, "\u2694", {0.9f, 0.45f, 0.35f, 1}, "Battle points"},
      {RewardType::EloRating, "\u2191", {0.6f, 0.6f, 0.95f, 1}, "Rating"},
      {RewardType::RaidUnits, "\u265E", {0.65f, 0.7f, 0.8f, 1}, "Raid units"},
      {RewardType::UnitShard, "\u25B2", {0.7f, 0.5f, 0.9f, 1}, "Shards"},
      {RewardType::Chest, "\u25A3", {0.8f, 0.55f, 0.25f, 1}, "Chests"},
  };
  const Look* look = &looks[0];
  for (const auto& l : looks) {
    if (l.type == item->RewardType) look = &l;
  }
  if (icon != nullptr) icon->SetColor(look->colour);
  if (glyph != nullptr) glyph->SetText(look->glyph);
  if (title != nullptr) title->SetText(look->title);
  if (count != nullptr) {
    const bool signedCount = item->RewardType == RewardType::EloRating;
    count->SetText(item->RewardType == RewardType::Tribe ? std::string()
                   : signedCount && item->Count > 0 ? "+" + std::to_string(item->Count)
                   : item->RewardType == RewardType::EloRating ? std::to_string(item->Count)
                                                               : "x" + std::to_string(item->Count));
  }
}

}  // namespace Torvane::Quarn::Game::Ui
