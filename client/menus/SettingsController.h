#pragma once
// The settings screen (Menu_SettingsScreen), bound to the player's stored options: the music and
// sound switches, the display quality, the language of the texts, the PvP-room notification
// switch, the player's name (checked here, then changed on the meta server), restoring store
// purchases, the help and feedback popup, the privacy policy, the developers' debug screen, and
// the back button of the screen opened over a match.
//
// The switches and the notification toggle write the options at once (the audio listens to the
// same holders); the display quality is written when the screen closes. What the screen needs
// besides its model it takes from the menus' services (MenuContext); a service the game did not
// give hides its control.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/Settings.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/InputField.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/scroll/SnapScroll.h"

namespace Torvane::Platform::Tweening {
class Tween;
}  // namespace Torvane::Platform::Tweening
namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {
class ChangePlayerNameResponse;
}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
namespace Torvane::Api {
class ServerError;
}  // namespace Torvane::Api

namespace Torvane::Quarn::View::Settings {

#define TORVANE_SETTINGS_CONTROLLER_LINKS(L)                                                       \
  L(Platform::UI::Label, inSoundButtonText)                                                        \
  L(Platform::UI::Label, inMusicButtonText)                                                        \
  L(::Common::Quarn::View::Scroll::SnapScroll, displayQualitySnapScroll)                           \
  L(Platform::Templates::ListOf<Platform::UI::Label>, displayQuality)                              \
  L(Platform::UI::Button, musicButton)                                                             \
  L(Platform::UI::Button, soundFxButton)                                                           \
  L(Platform::UI::Button, debugButton)                                                             \
  L(Platform::UI::Button, backButton)                                                              \
  L(Platform::UI::Button, restorePurchaseButton)                                                   \
  L(Platform::UI::InputField, userNameInputField)                                                  \
  L(Platform::UI::Label, userNameInputText)                                                        \
  L(Platform::UI::Label, playerName)                                                               \
  L(Platform::UI::Label, playerId)                                                                 \
  L(Platform::UI::Button, changePlayerNameButton)                                                  \
  L(Platform::UI::Button, leaveFeedbackButton)                                                     \
  L(Platform::SceneObject, playerNameLoadingIndicationContainer)                                   \
  L(Platform::Transform, playerNameLoadingIndicationImage)                                         \
  L(Platform::UI::Toggle, showRoomsNotificationsToggle)                                            \
  L(Platform::UI::Button, privacyPolicyButton)                                                     \
  L(Platform::UI::Button, languageButton)                                                          \
  L(Platform::UI::Label, languageText)                                                             \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, buttonOnColor)                  \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, buttonOffColor)                 \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, buttonOnTextColor)              \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, buttonOffTextColor)             \
  L(Platform::Templates::Stored<float>, loadingImageRotateDuration)
class SettingsController final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Settings*> {
 public:
  // A name must be longer than this, in characters.
  static constexpr std::size_t MINIMUM_PLAYER_NAME_SYMBOLS_NUMBER = 2;
  // The languages the language button goes through, in order.
  static constexpr std::array<std::string_view, 2> Languages = {"EN", "ES"};

  SettingsController();
  ~SettingsController() override;
  TORVANE_VIEW_LINKS(TORVANE_SETTINGS_CONTROLLER_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The quality names in the list's order (the panels of the snap scroll).
  static constexpr std::array<std::string_view, 4> QualityKeys = {"TXT_LOW", "TXT_MEDIUM", "TXT_HIGH", "TXT_ULTRA"};
  // The panel of a quality and back; a value outside the four raises std::logic_error.
  static int PanelOf(Meta::Files::DisplayingQuality quality);
  static Meta::Files::DisplayingQuality QualityOf(int panel);
  // Whether a name is long enough to be sent (counted in characters, not bytes).
  static bool IsLongEnough(std::string_view name);

  bool IsMusic() const { return isMusic; }
  bool IsSound() const { return isSound; }
  bool IsLoading() const { return spin_ != nullptr; }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void SwitchMusic();
  void SwitchSound();
  void RefreshSwitch(Platform::UI::Button* button, Platform::UI::Label* label, bool on);
  void SwitchLanguage();
  // The texts the screen writes itself (the switches, the quality names, the language, the id).
  void ShowOwnTexts();
  void SubmitName();
  void OnNameChanged(const CommonsEntity::NetworkCommunication::ServerClientDataEntities::ChangePlayerNameResponse& response);
  void OnNameFailed(const Api::ServerError& error);
  void ShowPlayerName();
  void ShowTypedName();
  void StartLoading();
  void StopLoading();

  bool isMusic = true;
  bool isSound = true;
  std::shared_ptr<Platform::Tweening::Tween> spin_;
  // Lives while the screen is bound: an answer that comes after the screen closed updates the
  // profile and toasts, and leaves the parked view alone.
  std::shared_ptr<bool> bound_;
};

}  // namespace Torvane::Quarn::View::Settings

namespace Torvane::Quarn::View::Settings::Data {

// The stored form of a text input (the engine's templates have none): its length limit. The
// typed text is shown by a label the screen keeps in step.
class InputFieldData : public Platform::Templates::ComponentRecord<InputFieldData, Platform::UI::InputField> {
 public:
  bool Interactable = true;
  int CharacterLimit = 0;

  void Apply(Platform::UI::InputField& field) const {
    field.Interactable = Interactable;
    field.CharacterLimit = CharacterLimit;
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Interactable", &InputFieldData::Interactable);
    v.Field("CharacterLimit", &InputFieldData::CharacterLimit);
  }
};
TORVANE_RECORD(InputFieldData, Platform::Templates::ComponentData, "Torvane.Quarn.View.Settings.InputFieldData", "Torvane.Client");

TORVANE_LINK_RECORD(SettingsControllerData, SettingsController, TORVANE_SETTINGS_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.Settings.SettingsControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Settings::Data
