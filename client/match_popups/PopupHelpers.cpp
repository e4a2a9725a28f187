/*
 * Gives the popups one place for texts, showing and hiding views, sounds, toasts, widget updates,
 * timing and the button pulse. Most helpers reach the running match through PopupContext and do
 * nothing when the match or the service is absent, and the widget setters accept null, so popups
 * can be bound without a match. LiveCoreSettings is the exception and needs a live match.
 */
#include "match_popups/PopupHelpers.h"

#include <cctype>

#include "app/StringHelper.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "match_popups/AnimationPopupBase.h"
#include "meta_adapters/Profile.h"
#include "match_popups/PopupContext.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RichText.h"
#include "ui_toolkit/ISounds.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewLayer;
using Core::View::ViewModel;

std::string PopupText(std::string_view key) {
  auto* play = PopupContext::Play();
  const auto* locale = play != nullptr ? play->Services().Locale : nullptr;
  if (locale == nullptr) return std::string(key);
  // Texts are looked up by a 32-bit hash of the key, not by the key itself, and an empty result
  // counts as a missing entry.
  std::string text = locale->Get(static_cast<std::uint32_t>(Core::StringHelper::Hash(key)));
  return text.empty() ? std::string(key) : text;
}

std::string EnumKey(std::string_view name, std::string_view suffix) {
  std::string key = "TXT_";
  // The cast to unsigned char is needed because toupper is undefined for negative char values. The
  // suffix is added unchanged: Farm with _DESC gives TXT_FARM_DESC, while _desc would stay in
  // lower case.
  for (const char c : name) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  key += suffix;
  return key;
}

// Stricter than PopupContext::Play: a match that has no game state yet counts as none, so callers
// may dereference GameState after one null test.
MatchClient::CorePlay* LiveMatch() {
  auto* play = PopupContext::Play();
  return play != nullptr && play->GameState != nullptr ? play : nullptr;
}

void HidePopup(Core::View::ViewType type) {
  auto* play = PopupContext::Play();
  if (play != nullptr && play->Services().Views != nullptr) play->Services().Views->Hide(type, nullptr);
}

// Nothing is checked here, so call it only after LiveMatch has returned a match.
const CommonsEntity::GameSettings::Core::CoreGameSettings& LiveCoreSettings() { return *LiveMatch()->Settings().Core; }

void SetIcon(Platform::UI::Image* image, const std::shared_ptr<const Platform::UI::Sprite>& sprite) {
  if (image == nullptr) return;
  image->SetSprite(sprite);
  // An image without a sprite draws a plain white square: it shows only while it has one.
  image->Object().SetActive(sprite != nullptr);
}

// Goes through the current Views rather than the match's services, so it also works for popups
// opened outside a match, where HidePopup does nothing.
void HideView(Core::View::ViewType type) {
  if (auto* views = Core::View::Views::Current()) views->Hide(type);
}

void HideTopPopup() {
  if (auto* views = Core::View::Views::Current()) views->HidePopup();
}

// The index is the position in the iteration order of Players: the third entry gives 2. The
// pointer is borrowed from the state and is valid only while the state keeps that player.
std::pair<const CommonsEntity::CoreGame::Player*, int> FindPlayer(const CommonsEntity::CoreGame::GameState& state,
                                                                  const CommonsEntity::CoreGame::PlayerId& id) {
  int index = 0;
  for (const auto& [key, player] : state.Players) {
    if (key == id) return {player.get(), index};
    ++index;
  }
  return {nullptr, -1};
}

Core::Adapters::Profile* SamplePopupProfile() {
  // One static sample serves all callers without an installed profile, so a change made to it is
  // seen by the next caller.
  static Core::Adapters::Profile sample;
  auto* installed = PopupContext::Profile();
  return installed != nullptr ? installed : &sample;
}

void ShowPopup(Core::View::ViewType type, ViewModel model, bool addToHistory) {
  auto* play = PopupContext::Play();
  if (play != nullptr && play->Services().Views != nullptr) play->Services().Views->Show(type, std::move(model), ViewLayer::Popups, addToHistory);
}

void ShowTechTree(CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum technology) {
  auto* play = PopupContext::Play();
  if (play != nullptr && play->Services().Views != nullptr) {
    // Always added to the view history, whereas ShowPopup leaves that to its caller.
    play->Services().Views->Show(Core::View::ViewType::Popup_TechTreeView, ViewModel::Value(technology), ViewLayer::Popups, true);
  }
}

void PlayPopupSound(Core::Audio::SoundType sound) {
  auto* play = PopupContext::Play();
  if (play != nullptr && play->Services().Sounds != nullptr) play->Services().Sounds->PlaySound(sound);
}

void ToastKey(std::string_view key) {
  auto* play = PopupContext::Play();
  // A key without a text is shown as the key itself, as PopupText returns it.
  if (play != nullptr && play->Services().Toasts != nullptr) play->Services().Toasts->ShowToast(PopupText(key));
}

// The text goes in unescaped between the colour prefix and the postfix, so a name typed by a
// player has to pass through OutsideText first.
std::string Colored(std::string_view text, const Platform::Color& colour, std::string_view postfix) {
  std::string out = Common::Quarn::Utils::ViewsUtils::GetColoredPrefixString(colour);
  out += text;
  out += postfix;
  return out;
}

void SetClickable(Platform::UI::Button* button, bool clickable) {
  if (button != nullptr) button->Interactable = clickable;
}

void SetText(Platform::UI::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void SetActive(Platform::UI::Label* label, bool active) {
  if (label != nullptr) label->Object().SetActive(active);
}

std::string OutsideText(std::string_view text) { return Platform::UI::RichText::Escape(text); }

// ---- the timing of the animated popups: the running match's next frame and game clock ----

namespace {
// Reads the installed match at every call, so it never outlives the match it serves.
class MatchTiming final : public IPopupTiming {
 public:
  // Match, Main and Scheduler are used without tests because Current checks all three before it
  // hands this object out.
  void RunNextTime(Action action) override { PopupContext::Play()->Services().Main->RunNextTime(std::move(action)); }
  std::shared_ptr<void> ScheduleAfterSec(Action action, float delaySeconds) override {
    return PopupContext::Play()->Services().Scheduler->ScheduleAfterSec(std::move(action), delaySeconds);
  }
  void Cancel(const std::shared_ptr<void>& task) override { PopupContext::Play()->Services().Scheduler->Cancel(task); }
};
}  // namespace

// Null means that nothing can be timed now, so callers need their own path for it. The single
// static object holds no state and can serve one match after another.
IPopupTiming* IPopupTiming::Current() {
  auto* play = PopupContext::Play();
  if (play == nullptr || play->Services().Main == nullptr || play->Services().Scheduler == nullptr) return nullptr;
  static MatchTiming timing;
  return &timing;
}

Platform::Tweening::EaseCurve DefaultShowCurve() {
  // Flat at both ends: slow start, slow finish.
  return Platform::Tweening::EaseCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

// The buttons take turns: the first grows and shrinks, then the second, with a pause after each
// step. A round lasts four durations and four intervals, so 0.5 s and 0.1 s make 2.4 s. A button
// rests at look.min, not at 1, while the other one moves. With either button missing there is no
// pulse and the result is null.
std::shared_ptr<Platform::Tweening::Sequence> StartPulse(const Platform::Component& popup, Platform::UI::Button* first,
                                                         Platform::UI::Button* second, const PulseLook& look) {
  if (first == nullptr || second == nullptr) return nullptr;
  namespace Tw = Platform::Tweening;
  auto& firstT = first->GetTransform();
  auto& secondT = second->GetTransform();
  const Platform::Vector3 big{look.max, look.max, 1}, small{look.min, look.min, 1};
  auto sequence = popup.Host().System<Tw::TweenManager>().NewSequence();
  sequence->Append(Tw::Tweens::ScaleTo(firstT, big, look.duration))
      .AppendInterval(look.interval)
      .Append(Tw::Tweens::ScaleTo(firstT, small, look.duration))
      .AppendInterval(look.interval)
      .Append(Tw::Tweens::ScaleTo(secondT, big, look.duration))
      .AppendInterval(look.interval)
      .Append(Tw::Tweens::ScaleTo(secondT, small, look.duration))
      .AppendInterval(look.interval);
  // The count of -1 sets no end, so the caller keeps the returned sequence and passes it to
  // StopPulse; the link below ties it to the popup's object.
  sequence->SetLoops(-1);
  sequence->SetLink(popup.Object());
  return sequence;
}

void StopPulse(std::shared_ptr<Platform::Tweening::Sequence>& pulse, Platform::UI::Button* first, Platform::UI::Button* second) {
  if (pulse) {
    // The caller's handle is emptied before Kill, so code that runs during the kill already sees
    // no pulse.
    auto sequence = std::move(pulse);
    pulse.reset();
    sequence->Kill(false);
  }
  for (auto* b : {first, second}) {
    // A pulse can be stopped in the middle of a scale, so both buttons go back to full size. This
    // happens even when no pulse was running, which makes repeated calls harmless.
    if (b != nullptr) b->GetTransform().SetLocalScale({1, 1, 1});
  }
}

}  // namespace Torvane::Quarn::View::Popups
