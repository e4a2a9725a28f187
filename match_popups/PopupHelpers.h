#pragma once
// What the match popups share: the running match, closing the popup by its own view type, the
// toast of a refusal, the warning colour tags, the clickable state of a button, and the escape
// of outside text (a server's message, another player's name) before it reaches a rich-text
// label.
#include <memory>
#include <string>
#include <string_view>

#include "model/enums/TechnologyEnum.h"
#include "platform/Color.h"
#include "ui_toolkit/audio/SoundType.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::MatchClient {
class CorePlay;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

// The running match with a match state, else null (tools, checks).
MatchClient::CorePlay* LiveMatch();
// Hides the popup of that type (no model): every popup closes itself this way.
void HidePopup(Core::View::ViewType type);
// Shows a view on the popup layer.
void ShowPopup(Core::View::ViewType type, Core::View::ViewModel model, bool addToHistory);
// Opens the tech tree at a technology (its model: the TechnologyEnum value), on the popup layer.
void ShowTechTree(CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum technology);
// Plays a sound through the running match's sounds (none without a match).
void PlayPopupSound(Core::Audio::SoundType sound);
// Shows the toast with the text of a key.
void ToastKey(std::string_view key);
// "<color=#RRGGBBAA>" + text + postfix.
std::string Colored(std::string_view text, const Platform::Color& colour, std::string_view postfix = "</color>");
void SetClickable(Platform::UI::Button* button, bool clickable);
void SetText(Platform::UI::Label* label, const std::string& text);
void SetActive(Platform::UI::Label* label, bool active);
// Text that came from outside the game shown literally in a rich-text label.
std::string OutsideText(std::string_view text);

}  // namespace Torvane::Quarn::View::Popups
