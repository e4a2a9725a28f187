/*
 * Looks up localized text for the HUD, giving an empty string when there is no match or locale,
 * and writes plain text to labels.
 */
#include "match_hud/HudView.h"

#include "match_client/MatchServices.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

std::string LocalText(const CorePlay& play, std::int32_t id) {
  const auto* locale = play.Services().Locale;
  return locale != nullptr ? locale->Get(static_cast<std::uint32_t>(id)) : std::string();
}

std::string HudView::Text(std::int32_t id) const { return Model() != nullptr ? LocalText(*Model(), id) : std::string(); }

void ShowPlainText(Platform::UI::Label* label, std::string text) {
  if (label == nullptr) return;
  // Switched off first, so markup in the text shows as typed characters.
  label->RichTextEnabled = false;
  label->SetText(std::move(text));
}

}  // namespace Torvane::Quarn::Game::Ui
