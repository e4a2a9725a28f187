#pragma once
// What the match popups share: the running match, closing the popup by its own view type, the
// toast of a refusal, the warning colour tags, the clickable state of a button, and the escape
// of outside text (a server's message, another player's name) before it reaches a rich-text
// label.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "model/enums/TechnologyEnum.h"
#include "platform/Color.h"
#include "ui_toolkit/audio/SoundType.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class PlayerId;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings::Core {
class CoreGameSettings;
}
namespace Torvane::Core::Adapters {
class Profile;
}
namespace Torvane::MatchClient {
class CorePlay;
}
namespace Torvane::Platform {
class Component;
}
namespace Torvane::Platform::Tweening {
class Sequence;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
struct Sprite;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

// The running match with a match state, else null (tools, checks).
MatchClient::CorePlay* LiveMatch();
// The running match's core settings (there must be a running match).
const CommonsEntity::GameSettings::Core::CoreGameSettings& LiveCoreSettings();
// Hides the popup of that type (no model): every popup closes itself this way.
void HidePopup(Core::View::ViewType type);
// Hides a view, or the top popup, through the current view facade: for the popups that also
// show outside a match (the menus' messages and dialogs).
void HideView(Core::View::ViewType type);
void HideTopPopup();
// The profile the tribe choices bind in the template checks: the installed one, else a default.
Core::Adapters::Profile* SamplePopupProfile();
// The player and its position in the state's table (-1 when absent).
std::pair<const CommonsEntity::CoreGame::Player*, int> FindPlayer(const CommonsEntity::CoreGame::GameState& state,
                                                                  const CommonsEntity::CoreGame::PlayerId& id);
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
// Sets the image's sprite and shows the image only when there is one (nothing without an image).
void SetIcon(Platform::UI::Image* image, const std::shared_ptr<const Platform::UI::Sprite>& sprite);
void SetActive(Platform::UI::Label* label, bool active);
// Text that came from outside the game shown literally in a rich-text label.
std::string OutsideText(std::string_view text);

// How two buttons pulse in turn: each grows to `max` over `duration`, waits `interval`, shrinks
// to `min` over `duration` and waits again, the first then the second, without end.
struct PulseLook {
  float max = 1.1f, min = 1, duration = 0.25f, interval = 0.5f;
};
// Starts the pulse, linked to the popup's object (nothing when a button is missing).
std::shared_ptr<Platform::Tweening::Sequence> StartPulse(const Platform::Component& popup, Platform::UI::Button* first,
                                                         Platform::UI::Button* second, const PulseLook& look);
// Stops a pulse where it stands and puts both buttons back at full size.
void StopPulse(std::shared_ptr<Platform::Tweening::Sequence>& pulse, Platform::UI::Button* first, Platform::UI::Button* second);

}  // namespace Torvane::Quarn::View::Popups
