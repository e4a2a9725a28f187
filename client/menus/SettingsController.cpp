/*
 * Runs the settings screen: OnBind copies the stored settings into the controls, shows the buttons
 * whose services are present and connects their clicks. Music, sound and the notification toggle
 * write to the model at once, while the display quality is written when the screen unbinds. A name
 * change goes through local checks, then to the server, and comes back in a callback that may
 * arrive after the screen has closed. The token `bound_` lives from bind to unbind and tells that
 * callback whether it may still touch the controls.
 */
#include "menus/SettingsController.h"

#include <stdexcept>

#include "app/Log.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "menus/MenuContext.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/PurchaseAdapter.h"
#include "meta_client/MetaServerApi.h"
#include "meta_client/PlayerTextServices.h"
#include "meta_wire/AccountRecords.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/Toggle.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/QuarnHelper.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Settings {

namespace {

using Core::View::ViewLayer;
using Core::View::ViewType;
using Meta::Files::DisplayingQuality;
using Result = Api::Wire::SetDisplayNameResultEnum;
using Menus::MenuContext;

// The key's text in the current language; the key itself when the table has none.
std::string Text(std::string_view key) {
  const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get(Core::StringHelper::Hash(key));
  return text != nullptr ? *text : std::string(key);
}

// A warning in the game's log (tools and checks may run without one).
void Warn(const std::string& message) {
  if (Core::Log::Logger() != nullptr) Core::Log::Warn(message);
}

void Toast(std::string_view key) {
  // Without a current toast service the message is dropped, so callers need no check of their own.
  if (auto* toasts = Core::View::Toasts::Current()) toasts->ShowToast(Core::StringHelper::Hash(key));
}

void SetActive(Platform::UI::Button* button, bool active) {
  if (button != nullptr) button->Object().SetActive(active);
}

// The check mark of the notification toggle: its first child, shown while the toggle is on.
void ShowCheck(Platform::UI::Toggle* toggle) {
  if (toggle == nullptr) return;
  const auto& children = toggle->GetTransform().Children();
  if (!children.empty()) children.front()->Object().SetActive(toggle->IsOn());
}

}  // namespace

Core::View::ViewModel SettingsController::SampleModel() const {
  // The game's live settings are preferred. The fallback is static because the view model is given
  // its address.
  if (const auto* services = MenuContext::Current(); services != nullptr && services->Settings != nullptr) {
    return Core::View::ViewModel::Value(services->Settings);
  }
  static Core::Adapters::Settings sample;
  return Core::View::ViewModel::Value(&sample);
}

// Must stay the exact inverse of QualityOf: the bind turns the stored quality into a panel and the
// unbind turns the panel back. The order also has to match the quality captions, which are filled
// by the same index.
int SettingsController::PanelOf(DisplayingQuality quality) {
  switch (quality) {
    case DisplayingQuality::Low: return 0;
    case DisplayingQuality::Medium: return 1;
    case DisplayingQuality::High: return 2;
    case DisplayingQuality::Ultra: return 3;
  }
  throw std::logic_error("Unknown display quality to set selected");
}

// Accepts panels 0 to 3 and throws for any other, so a panel added to the scroll needs a case here
// and in PanelOf.
DisplayingQuality SettingsController::QualityOf(int panel) {
  switch (panel) {
    case 0: return DisplayingQuality::Low;
    case 1: return DisplayingQuality::Medium;
    case 2: return DisplayingQuality::High;
    case 3: return DisplayingQuality::Ultra;
    default: throw std::logic_error("Unknown display quality to set");
  }
}

bool SettingsController::IsLongEnough(std::string_view name) {
  std::size_t characters = 0;
  // Counts UTF-8 characters, not bytes, by skipping continuation bytes, whose top two bits are 10.
  // "añb" is four bytes, but the second byte of ñ is skipped, which leaves 3.
  for (const char c : name) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  // The comparison is strict: a name with exactly the constant's number of characters is still too
  // short.
  return characters > MINIMUM_PLAYER_NAME_SYMBOLS_NUMBER;
}

void SettingsController::OnBind() {
  // A new token for each bind. A reply to a request sent in an earlier bind holds the old, expired
  // token, so it leaves the controls alone even if the screen is open again.
  bound_ = std::make_shared<bool>(true);
  Core::Adapters::Settings* settings = Model();
  const auto* services = MenuContext::Current();
  auto* views = Core::View::Views::Current();
  if (playerNameLoadingIndicationContainer != nullptr) playerNameLoadingIndicationContainer->SetActive(false);
  if (settings != nullptr) {
    // The switches flip these copies and then write them to the model, so they have to start from
    // the stored values; ShowOwnTexts below also draws from them.
    isMusic = settings->Music.Get();
    isSound = settings->Sound.Get();
  }
  const Core::Adapters::Profile* profile = services != nullptr ? services->Profile : nullptr;
  const auto meta = profile != nullptr ? profile->PlayerMeta.Get() : nullptr;
  // For a developer, where the game has the debug screen.
  SetActive(debugButton, meta != nullptr && meta->IsDeveloper && views != nullptr && services != nullptr &&
                             services->Has(ViewType::Menu_DebugScreen));
  SetActive(privacyPolicyButton, services != nullptr && services->OpenUrl && !services->PrivacyPolicyUrl.empty());
  // Offered only while a match is being played.
  SetActive(backButton, views != nullptr && views->Playing != nullptr && views->Playing->Get());
  SetActive(restorePurchaseButton, services != nullptr && services->Purchases != nullptr);
  SetActive(leaveFeedbackButton, views != nullptr && services != nullptr && services->Presets != nullptr);
  // The name button and the name field share one condition, as both are useless without the
  // server.
  SetActive(changePlayerNameButton, services != nullptr && services->MetaServer != nullptr);
  if (userNameInputField != nullptr) userNameInputField->Interactable = services != nullptr && services->MetaServer != nullptr;
  SetActive(languageButton, services != nullptr && services->Locale != nullptr);

  if (displayQualitySnapScroll != nullptr && settings != nullptr) {
    // OnUnbind stores whichever panel is current, so the scroll must first stand on the stored
    // quality; otherwise closing the screen untouched could change the setting.
    const int panel = PanelOf(settings->Quality.Get());
    displayQualitySnapScroll->StartingPanel = panel;
    displayQualitySnapScroll->GoToPanel(panel, true, true);
  }
  ShowOwnTexts();
  ShowPlayerName();
  ShowTypedName();

  if (settings != nullptr) {
    BindClick(musicButton, [this] { SwitchMusic(); });
    BindClick(soundFxButton, [this] { SwitchSound(); });
    if (showRoomsNotificationsToggle != nullptr) {
      // Set without notifying, so that showing the stored value does not count as the player's
      // change. The check mark therefore has to be refreshed by hand.
      showRoomsNotificationsToggle->SetIsOnWithoutNotify(settings->IsPvpRoomsNotificationsShow.Get());
      ShowCheck(showRoomsNotificationsToggle);
      BindClick(showRoomsNotificationsToggle, [this, settings](bool on) {
        settings->IsPvpRoomsNotificationsShow.Set(on);
        ShowCheck(showRoomsNotificationsToggle);
      });
    }
  }
  BindClick(changePlayerNameButton, [this] { SubmitName(); });
  // Return ends the edit and sends the name; an edit ended by a tap elsewhere sends nothing.
  BindTextEdit(userNameInputField, [this](const std::string&) {
    if (Host().GetInput().GetKeyDown(Platform::KeyCode::Return)) SubmitName();
  });
  if (userNameInputField != nullptr) {
    // The field may be gone by the time of the unbind, so the removal goes through a reference
    // that is tested for null instead of a plain pointer.
    Platform::ObjectRef<Platform::UI::InputField> ref(userNameInputField);
    const auto key = userNameInputField->OnValueChanged.AddListener([this](const std::string&) { ShowTypedName(); });
    AddUnbind([ref, key] {
      if (auto* field = ref.Get()) field->OnValueChanged.RemoveListener(key);
    });
  }
  if (views != nullptr) {
    BindClick(debugButton, [views] {
      // Settings is hidden first, then the debug screen is shown in its place.
      views->Hide(ViewType::Menu_SettingsScreen, nullptr);
      views->Show(ViewType::Menu_DebugScreen, nullptr, ViewLayer::Undefined, true);
    });
    BindClick(backButton, [views] { views->Hide(ViewType::Menu_SettingsScreen, nullptr); });
    if (services != nullptr && services->Presets != nullptr) {
      auto* presets = services->Presets;
      BindClick(leaveFeedbackButton, [views, presets] {
        views->Show(ViewType::Popup_HelpPopup, Core::View::ViewModel::Value(presets), ViewLayer::Popups, false);
      });
    }
  }
  if (services != nullptr && services->Purchases != nullptr) {
    auto* purchases = services->Purchases;
    BindClick(restorePurchaseButton, [purchases] { purchases->RestorePurchase(); });
  }
  if (services != nullptr && services->OpenUrl) {
    // The function and the address are captured by copy, so the click does not read the services
    // again. An empty address needs no test here because the button is hidden for it above.
    BindClick(privacyPolicyButton, [open = services->OpenUrl, url = services->PrivacyPolicyUrl] { open(url); });
  }
  if (services != nullptr && services->Locale != nullptr) BindClick(languageButton, [this] { SwitchLanguage(); });
}

void SettingsController::OnUnbind() {
  // The only place where the chosen quality is stored; scrolling through the panels changes
  // nothing in the model until the screen closes.
  if (Core::Adapters::Settings* settings = Model(); settings != nullptr && displayQualitySnapScroll != nullptr) {
    settings->Quality.Set(QualityOf(displayQualitySnapScroll->CurrentPanel));
  }
  StopLoading();
  // Expires the weak tokens held by pending name requests, which still finish their work on the
  // profile but skip the controls.
  bound_.reset();
}

void SettingsController::SwitchMusic() {
  isMusic = !isMusic;
  // The model needs no null check because this click is bound only when there are settings; the
  // same holds for SwitchSound.
  Model()->Music.Set(isMusic);
  RefreshSwitch(musicButton, inMusicButtonText, isMusic);
}

void SettingsController::SwitchSound() {
  isSound = !isSound;
  Model()->Sound.Set(isSound);
  RefreshSwitch(soundFxButton, inSoundButtonText, isSound);
}

// The label and the button's image are coloured independently, so a screen that lacks one of them
// still shows the state on the other.
void SettingsController::RefreshSwitch(Platform::UI::Button* button, Platform::UI::Label* label, bool on) {
  if (label != nullptr) {
    label->SetText(Text(on ? "TXT_ON" : "TXT_OFF"));
    label->SetColor(on ? buttonOnTextColor.Get() : buttonOffTextColor.Get());
  }
  if (button != nullptr) {
    if (auto* image = button->Object().GetComponent<Platform::UI::Image>()) image->SetColor(on ? buttonOnColor.Get() : buttonOffColor.Get());
  }
}

void SettingsController::ShowOwnTexts() {
  RefreshSwitch(musicButton, inMusicButtonText, isMusic);
  RefreshSwitch(soundFxButton, inSoundButtonText, isSound);
  // Bounded by both lists, so extra labels keep their text and extra keys are ignored.
  for (std::size_t i = 0; i < displayQuality.size() && i < QualityKeys.size(); ++i) {
    if (displayQuality[i] != nullptr) displayQuality[i]->SetText(Text(QualityKeys[i]));
  }
  const auto* services = MenuContext::Current();
  if (languageText != nullptr && services != nullptr && services->Locale != nullptr) {
    // Any language other than "ES" is captioned with the English key.
    languageText->SetText(Text(services->Locale->LangCurrent == "ES" ? "TXT_LANGUAGE_ES" : "TXT_LANGUAGE_EN"));
  }
  if (playerId != nullptr) {
    const std::string id = services != nullptr && services->Profile != nullptr ? services->Profile->UserId.Get().ToString() : "";
    std::string line = Text("TXT_PLAYER_ID");
    // Replaces the first placeholder only: "ID: {0}" with the id 42 becomes "ID: 42". A
    // translation without the placeholder is shown as it is, without the id.
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, id);
    playerId->SetText(line);
  }
}

void SettingsController::SwitchLanguage() {
  // Used without null checks, so this may run only where a locale exists; OnBind connects the
  // language button on that condition.
  auto* locale = MenuContext::Current()->Locale;
  std::size_t next = 0;
  for (std::size_t i = 0; i < Languages.size(); ++i) {
    // Wraps at the end: in a list of two, index 1 leads to (1 + 1) % 2 = 0. A current language
    // that is not in the list leaves `next` at 0, the first entry.
    if (Languages[i] == locale->LangCurrent) next = (i + 1) % Languages.size();
  }
  locale->SetLanguage(Languages[next]);
  // Every view under the views' root takes the new language's keyed texts; this screen then
  // writes its own texts over them again.
  Platform::Transform* root = &GetTransform();
  while (root->Parent() != nullptr) root = root->Parent();
  for (Platform::Transform* view : root->Children()) {
    // The object's first component is what Localise receives; an object without components is
    // passed over, which keeps `front()` valid.
    if (const auto& components = view->Object().Components(); !components.empty()) {
      ::Common::Quarn::Utils::QuarnHelper::Localise(*components.front(), *locale);
    }
  }
  ShowOwnTexts();
  ShowPlayerName();
  ShowTypedName();
}

void SettingsController::ShowPlayerName() {
  if (playerName == nullptr) return;
  const auto* services = MenuContext::Current();
  const auto meta = services != nullptr && services->Profile != nullptr ? services->Profile->PlayerMeta.Get() : nullptr;
  // Missing player data and a missing name both clear the label, so an earlier name never lingers.
  playerName->SetText(meta != nullptr ? meta->Name.value_or("") : "");
}

void SettingsController::ShowTypedName() {
  if (userNameInputText == nullptr || userNameInputField == nullptr) return;
  const std::string& typed = userNameInputField->Text();
  // An empty field shows the localised prompt in place of the typed text, so this has to run after
  // a language change as well as after each edit.
  userNameInputText->SetText(typed.empty() ? Text("TXT_PLAYER_NAME") : typed);
}

void SettingsController::SubmitName() {
  auto* services = MenuContext::Current();
  if (userNameInputField == nullptr || services == nullptr || services->MetaServer == nullptr) return;
  const std::string name = userNameInputField->Text();
  // Both local checks come before the request and the loading indicator, so a refused name costs
  // no server call and stays in the field for correction.
  if (!IsLongEnough(name)) {
    Toast("TXT_PLAYER_NAME_TOO_SHORT_MSG");
    Warn("Player input too short name");
    return;
  }
  // With no word list loaded the check is skipped and the name goes on to the server, which has a
  // bad-word answer of its own.
  if (services->BadWords != nullptr && !services->BadWords->Words().empty() && services->BadWords->IsContainBadWord(name)) {
    Toast("TXT_BAD_WORDS_ATTENTION_MSG");
    Warn("Player input name with bad word");
    return;
  }
  auto request = std::make_shared<Api::Wire::ChangePlayerNameRequest>();
  request->NewPlayerName = name;
  // Started before the request is sent, so that even an answer delivered during the call finds an
  // indicator to stop.
  StartLoading();
  // The answer updates the profile and toasts even once the screen has closed; only a bound
  // screen shows it.
  Core::Adapters::Profile* profile = services->Profile;
  // The callbacks capture `this` but use it only after this token proves the screen is still
  // bound. It is weak so that a pending request does not keep the token alive.
  std::weak_ptr<bool> bound = bound_;
  services->MetaServer->ChangePlayerName(
      request,
      [this, profile, bound](const std::shared_ptr<Api::Wire::ChangePlayerNameResponse>& reply) {
        switch (reply->Result) {
          case Result::Ok:
            Toast("TXT_OK");
            if (profile != nullptr) {
              // The profile takes the name the server returned, not the one typed. Both copies are
              // updated before OnNameChanged below, because ShowPlayerName reads the one in the
              // player data.
              if (const auto& meta = profile->PlayerMeta.Get()) meta->Name = reply->ResultName;
              profile->UserName.Set(reply->ResultName.value_or(""));
            }
            break;
          case Result::NameIsTaken:
            Toast("TXT_PLAYER_NAME_IS_TAKEN_ERROR_MSG");
            Warn("Player name taken error");
            break;
          case Result::UnknownError:
            Toast("TXT_ERROR_CHANGING_PLAYER_NAME_MSG");
            Warn("Change player name response unknown error: " + Utils::Serializable::JsonSerialization::Serialization(*reply));
            break;
          case Result::ErrorSessionKey:
            Toast("TXT_CHANGING_PLAYER_NAME_ERROR_SESSION_KEY_MSG");
            Warn("Change player name response error session key: " +
                            Utils::Serializable::JsonSerialization::Serialization(*reply));
            break;
          case Result::NameIsTooLong:
            Toast("TXT_PLAYER_NAME_IS_TOO_LONG_MSG");
            Warn("Player try to set too long name");
            break;
          // The server's own refusals of the name are shown too, not only logged.
          case Result::NameContainsForbiddenSymbols:
            Toast("TXT_PLAYER_NAME_NOT_CORRECT_MSG");
            Warn("Player name refused by the server: forbidden symbols or too short");
            break;
          case Result::NameContainsBadWord:
            Toast("TXT_BAD_WORDS_ATTENTION_MSG");
            Warn("Player name refused by the server: bad word");
            break;
          // Other results are logged with the whole reply and show no toast.
          default:
            Warn("changePlayerNameDefaultCase: " + Utils::Serializable::JsonSerialization::Serialization(*reply));
            break;
        }
        // Reached for refusals too: the field is cleared, the label shows whatever name the
        // profile now holds, and the indicator stops.
        if (!bound.expired()) OnNameChanged(*reply);
      },
      [this, bound](const Api::ServerError& error) {
        Warn("failChangePlayerName: " + error.ToString());
        Toast("TXT_FAILED_TO_CONNECT");
        if (!bound.expired()) OnNameFailed(error);
      });
}

void SettingsController::OnNameChanged(const Api::Wire::ChangePlayerNameResponse&) {
  if (userNameInputField != nullptr) userNameInputField->SetText("");
  ShowPlayerName();
  StopLoading();
}

void SettingsController::OnNameFailed(const Api::ServerError&) {
  StopLoading();
  ShowPlayerName();
  if (userNameInputField != nullptr) userNameInputField->SetText("");
}

void SettingsController::StartLoading() {
  if (playerNameLoadingIndicationContainer != nullptr) playerNameLoadingIndicationContainer->SetActive(true);
  // A spin already running is kept, so submitting again does not stack a second one on the image.
  if (playerNameLoadingIndicationImage == nullptr || spin_ != nullptr) return;
  namespace Tw = Platform::Tweening;
  // Each spin starts from zero rotation, since the previous one may have been stopped at any
  // angle.
  playerNameLoadingIndicationImage->SetLocalRotation({});
  // The end angle of 360 is the same orientation as the start, so the mode has to allow a full
  // turn instead of the shortest way, which would be no movement.
  auto spin = Tw::Tweens::LocalRotateTo(*playerNameLoadingIndicationImage, {0, 0, 360}, loadingImageRotateDuration,
                                        Tw::Tweens::RotateMode::FastBeyond360);
  spin->SetEase(Tw::Ease::Linear);
  // -1 repeats without end, so the spin runs until StopLoading kills it. Linear easing keeps the
  // speed even across each restart.
  spin->SetLoops(-1, Tw::LoopType::Restart);
  spin->SetLink(playerNameLoadingIndicationImage->Object());
  spin_ = std::move(spin);
}

void SettingsController::StopLoading() {
  if (spin_) {
    // The member is emptied before the kill, so anything that runs during it already sees no spin.
    // Calling this with no spin just hides the container, which lets the unbind and both reply
    // paths call it freely.
    auto spin = std::move(spin_);
    spin_.reset();
    spin->Kill(false);
  }
  if (playerNameLoadingIndicationContainer != nullptr) playerNameLoadingIndicationContainer->SetActive(false);
}

SettingsController::SettingsController() = default;
SettingsController::~SettingsController() = default;

}  // namespace Torvane::Quarn::View::Settings
