// The settings screen through the window: the switches, the quality list and the notification
// toggle write the player's options and a new screen shows them; the audio follows the
// switches; the language button relocalises the shown texts; the name is checked here, sent
// once, and the answer (a scripted one, then the real meta server's) reaches the profile.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "app/App.h"
#include "app/ILogger.h"
#include "app/Log.h"
#include "app/AppQuarnHelper.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "menus/FooterController.h"
#include "menus/SettingsController.h"
#include "menus/TopBarController.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/PurchaseAdapter.h"
#include "meta_adapters/Settings.h"
#include "meta_client/MetaServerApi.h"
#include "meta_client/PlayerTextServices.h"
#include "meta_wire/AccountRecords.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "platform_ui/Toggle.h"
#include "ui_toolkit/audio/Audio.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/resources/ResourceApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace MenusTests {
namespace {

using Torvane::Core::StringHelper;
using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Meta::Files::DisplayingQuality;
using Torvane::Quarn::View::Common::TopBarController;
using Torvane::Quarn::View::Settings::SettingsController;
namespace W = Torvane::Api::Wire;

// The meta client's work, run when the test pumps it: the network's, then the main thread's.
class QueuedThreads final : public Torvane::Api::IMetaThreads {
 public:
  void RunNetwork(std::function<void()> work) override { network_.push_back(std::move(work)); }
  void RunInMain(std::function<void()> work) override { main_.push_back(std::move(work)); }
  void Pump() {
    while (!network_.empty() || !main_.empty()) {
      for (auto* queue : {&network_, &main_}) {
        auto due = std::move(*queue);
        queue->clear();
        for (auto& work : due) work();
      }
    }
  }

 private:
  std::deque<std::function<void()>> network_, main_;
};

// Answers every call with the scripted name-change answer and keeps the bodies posted.
class NameServer final : public Torvane::Api::IMetaTransport {
 public:
  W::ChangePlayerNameResponse answer;
  std::vector<std::string> posted;

  Torvane::Api::HttpAnswer Post(const std::string&, const std::string& body, const std::string&, const std::string& id) override {
    posted.push_back(body);
    Torvane::Api::HttpAnswer reply;
    reply.Status = 200;
    reply.Body = Torvane::Utils::Serializable::JsonSerialization::Serialization(answer);
    reply.RequestId = id;
    return reply;
  }
};

// The warnings logged, in order.
class RecordingLog final : public Torvane::Core::ILogger {
 public:
  RecordingLog() { Torvane::Core::Log::InitLogger(this); }
  ~RecordingLog() override { Torvane::Core::Log::ResetLogger(this); }
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { warnings.push_back(message); }
  void Error(const std::string& message) override { warnings.push_back("error: " + message); }
  void Exception(const std::exception& failure) override { warnings.push_back(std::string("exception: ") + failure.what()); }
  std::vector<std::string> warnings;
};

// The menus with the settings screen's services: the options, a toast queue that notes the keys
// asked for, the scripted meta server, a bad-words list, the browser.
struct SettingsBench {
  RecordingLog log;
  MenuBench m;
  Torvane::Core::Adapters::Settings& settings = m.settings;
  std::vector<std::int32_t> toasted;
  Torvane::Core::View::Toasts toasts{m.views,
                                     [this](std::int32_t key) {
                                       toasted.push_back(key);
                                       return m.texts.Api().Get(key);
                                     },
                                     nullptr, nullptr};
  QueuedThreads threads;
  std::shared_ptr<NameServer> server = std::make_shared<NameServer>();
  Torvane::Api::MetaServerApi api{server, threads};
  Torvane::Api::BadWordsCheckingApi badWords;
  Torvane::Core::Adapters::PresetsHolder presets;
  Torvane::Core::Adapters::PurchaseAdapter purchases;
  // A locale of its own that loads nothing (the language test gives the registry's).
  Common::Quarn::Api::L10n::LocaleApi locale;
  std::vector<std::string> opened;

  SettingsBench() {
    api.SetToken("token");
    api.SetErrorLog([](const std::string&) {});
    badWords.Initialize("darn\nheck");
    m.services.MetaServer = &api;
    m.services.BadWords = &badWords;
    m.services.Presets = &presets;
    m.services.Purchases = &purchases;
    m.services.Locale = &locale;
    m.services.OpenUrl = [this](const std::string& url) { opened.push_back(url); };
    m.services.PrivacyPolicyUrl = "https://example.org/privacy";
    m.profile.UserId.Set(Torvane::CommonsEntity::CoreGame::PlayerId(std::optional<std::string>("1A2B"), 0x1A2B));
    m.profile.PlayerMeta.Get()->Name = "Ana";
  }
  // Opens the screen from the top bar's button, as the player does.
  SettingsController& Open() {
    if (m.Shown<TopBarController>() == nullptr) m.ShowMainMenu();
    m.Press(m.Shown<TopBarController>()->settingsButton);
    m.Frames(2);
    auto* screen = m.Shown<SettingsController>();
    if (screen == nullptr) throw std::runtime_error("the settings screen did not open");
    return *screen;
  }
  void Back() {
    m.views.OnBack();
    m.Frames(2);
  }
  std::vector<std::int32_t> Toasted() {
    auto keys = std::move(toasted);
    toasted.clear();
    return keys;
  }
  // Focuses the name field through the window and types into it.
  void TypeName(SettingsController& s, const std::string& name) {
    m.Press(s.userNameInputField);
    s.userNameInputField->SetText("");
    s.userNameInputField->Type(name);
    m.Frames(1);
  }
};

std::int32_t Key(std::string_view key) { return StringHelper::Hash(key); }

TEST(SettingsScreen, EachControlWritesTheOptionsTheAudioFollowsAndANewScreenShowsThem) {
  SettingsBench b;
  Common::DataKeepers::BoolHolder playing{false}, finished{false};
  Torvane::Core::Audio::Audio audio;
  audio.SetSources({&b.settings.Sound, &b.settings.Music, &b.m.views.Main, &playing, &finished, [] { return 0; }});
  audio.Start();
  int clicks = 0;
  audio.AudioManager.Events.AddListener([&](const Common::Audio::AudioEventType& type, const Common::Audio::SoundData<Torvane::Core::Audio::SoundType>& sound) {
    if (type == Common::Audio::AudioEventType::Play && sound.Id == Torvane::Core::Audio::SoundType::Click) ++clicks;
  });

  auto* s = &b.Open();
  EXPECT_EQ(s->inMusicButtonText->Text(), "On");
  EXPECT_EQ(s->inSoundButtonText->Text(), "On");
  EXPECT_EQ(s->displayQualitySnapScroll->CurrentPanel, 1);  // Medium, the stored default
  EXPECT_EQ(s->playerName->Text(), "Ana");
  EXPECT_EQ(s->playerId->Text(), "ID 1A2B");
  EXPECT_FALSE(s->backButton->Object().ActiveSelf());  // not in a match
  EXPECT_FALSE(s->debugButton->Object().ActiveSelf());
  EXPECT_FALSE(audio.AudioManager.LoopingSounds().empty());

  // Music off: only the music label changes, the menu track stops.
  b.m.Press(s->musicButton);
  EXPECT_FALSE(b.settings.Music.Get());
  EXPECT_EQ(s->inMusicButtonText->Text(), "Off");
  EXPECT_EQ(s->inSoundButtonText->Text(), "On");
  EXPECT_TRUE(audio.AudioManager.LoopingSounds().empty());
  // Sound off: the press after it makes no click.
  b.m.Press(s->soundFxButton);
  EXPECT_FALSE(b.settings.Sound.Get());
  EXPECT_EQ(s->inSoundButtonText->Text(), "Off");
  const int clicksBefore = clicks;
  b.m.Press(s->showRoomsNotificationsToggle);
  EXPECT_EQ(clicks, clicksBefore);
  EXPECT_FALSE(b.settings.IsPvpRoomsNotificationsShow.Get());
  EXPECT_FALSE(s->showRoomsNotificationsToggle->GetTransform().Children().front()->Object().ActiveSelf());
  // The quality is kept only when the screen closes.
  // The list's next arrow is the last of its row.
  auto* next = s->displayQualitySnapScroll->GetTransform().Parent()->Children().back()->Object().GetComponent<Torvane::Platform::UI::Button>();
  for (int i = 0; i < 2; ++i) {
    b.m.Press(next);
    b.m.Frames(30);
  }
  EXPECT_EQ(s->displayQualitySnapScroll->CurrentPanel, 3);
  EXPECT_EQ(b.settings.Quality.Get(), DisplayingQuality::Medium);
  b.Back();
  EXPECT_EQ(b.settings.Quality.Get(), DisplayingQuality::Ultra);

  // A new screen starts from what was kept; music on again restarts the track.
  s = &b.Open();
  EXPECT_EQ(s->inMusicButtonText->Text(), "Off");
  EXPECT_EQ(s->inSoundButtonText->Text(), "Off");
  EXPECT_FALSE(s->showRoomsNotificationsToggle->IsOn());
  b.m.Frames(30);
  EXPECT_EQ(s->displayQualitySnapScroll->CurrentPanel, 3);
  b.m.Press(s->musicButton);
  EXPECT_TRUE(b.settings.Music.Get());
  EXPECT_FALSE(audio.AudioManager.LoopingSounds().empty());
  // The privacy policy opens in the browser; the feedback button opens the help popup over the screen.
  b.m.Press(s->privacyPolicyButton);
  EXPECT_EQ(b.opened, std::vector<std::string>{"https://example.org/privacy"});
  EXPECT_TRUE(s->restorePurchaseButton->Object().ActiveSelf());
  b.m.Press(s->leaveFeedbackButton);
  EXPECT_TRUE(b.m.views.IsShown(Torvane::Core::View::ViewType::Popup_HelpPopup));
  EXPECT_TRUE(b.m.views.IsShown(Torvane::Core::View::ViewType::Menu_SettingsScreen));
}

TEST(SettingsScreen, OverAMatchItHasABackButtonAndForADeveloperTheDebugButton) {
  SettingsBench b;
  Common::DataKeepers::BoolHolder playing{true};
  b.m.views.Playing = &playing;
  b.m.profile.PlayerMeta.Get()->IsDeveloper = true;
  b.m.views.Show(Torvane::Core::View::ViewType::Menu_SettingsScreen, ViewModel::Value(&b.settings), ViewLayer::Popups, true);
  b.m.Frames(2);
  auto* s = b.m.Shown<SettingsController>();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->backButton->Object().ActiveSelf());
  b.m.Press(s->backButton);
  b.m.Frames(1);
  EXPECT_FALSE(b.m.views.IsShown(Torvane::Core::View::ViewType::Menu_SettingsScreen));
  // The debug button takes the developer from the screen to the debug screen.
  b.m.views.Playing = nullptr;
  s = &b.Open();
  ASSERT_TRUE(s->debugButton->Object().ActiveSelf());
  EXPECT_FALSE(s->backButton->Object().ActiveSelf());
  b.m.Press(s->debugButton);
  b.m.Frames(1);
  EXPECT_FALSE(b.m.views.IsShown(Torvane::Core::View::ViewType::Menu_SettingsScreen));
  EXPECT_TRUE(b.m.views.IsShown(Torvane::Core::View::ViewType::Menu_DebugScreen));
  // A game without the debug screen shows no button that would lead nowhere.
  b.m.views.Hide(Torvane::Core::View::ViewType::Menu_DebugScreen, nullptr);
  b.m.services.HasScreen = [](Torvane::Core::View::ViewType type) { return type != Torvane::Core::View::ViewType::Menu_DebugScreen; };
  s = &b.Open();
  EXPECT_FALSE(s->debugButton->Object().ActiveSelf());
}

TEST(SettingsScreen, ANameIsCheckedHereSentOnceOnReturnAndTheAnswerReachesTheProfile) {
  SettingsBench b;
  auto& s = b.Open();
  // Too short, then a bad word: a toast each, nothing sent, the text kept.
  struct Local {
    const char* name;
    const char* toast;
    const char* warning;
  };
  for (const Local& c : {Local{"Jo", "TXT_PLAYER_NAME_TOO_SHORT_MSG", "Player input too short name"},
                         Local{"Darn it", "TXT_BAD_WORDS_ATTENTION_MSG", "Player input name with bad word"}}) {
    const std::string name = c.name;
    SCOPED_TRACE(name);
    b.TypeName(s, name);
    b.m.Press(s.changePlayerNameButton);
    EXPECT_EQ(b.Toasted(), std::vector<std::int32_t>{Key(c.toast)});
    EXPECT_EQ(b.log.warnings, std::vector<std::string>{c.warning});
    b.log.warnings.clear();
    EXPECT_EQ(s.userNameInputField->Text(), name);
    EXPECT_EQ(s.userNameInputText->Text(), name);
  }
  EXPECT_TRUE(b.server->posted.empty());
  // Ending the edit by tapping elsewhere sends nothing.
  b.TypeName(s, "Lee");
  b.m.Press(s.playerName);
  b.threads.Pump();
  EXPECT_TRUE(b.server->posted.empty());
  // Return sends once; the loading mark turns until the answer, whose name may differ.
  b.server->answer.Result = W::SetDisplayNameResultEnum::Ok;
  b.server->answer.ResultName = "Kim_7";
  b.TypeName(s, "Kim");
  b.m.window.PostKey(Torvane::Platform::KeyCode::Return, true);
  b.m.Frames(1);
  b.m.window.PostKey(Torvane::Platform::KeyCode::Return, false);
  b.m.Frames(3);
  EXPECT_TRUE(s.playerNameLoadingIndicationContainer->ActiveSelf());
  EXPECT_TRUE(s.IsLoading());
  EXPECT_NE(s.playerNameLoadingIndicationImage->LocalRotation().z, 0);
  b.threads.Pump();
  ASSERT_EQ(b.server->posted.size(), 1u);
  EXPECT_NE(b.server->posted[0].find("\"NewPlayerName\":\"Kim\""), std::string::npos) << b.server->posted[0];
  EXPECT_EQ(b.m.profile.UserName.Get(), "Kim_7");
  EXPECT_EQ(b.m.profile.PlayerMeta.Get()->Name, "Kim_7");
  EXPECT_EQ(s.playerName->Text(), "Kim_7");
  EXPECT_EQ(s.userNameInputField->Text(), "");
  EXPECT_FALSE(s.playerNameLoadingIndicationContainer->ActiveSelf());
  EXPECT_EQ(b.Toasted(), std::vector<std::int32_t>{Key("TXT_OK")});
  // The server's refusals: a toast each, the profile kept, the input cleared.
  struct Refusal {
    W::SetDisplayNameResultEnum result;
    const char* toast;
    const char* warning;  // how the warning starts
  };
  for (const Refusal& r :
       {Refusal{W::SetDisplayNameResultEnum::NameIsTaken, "TXT_PLAYER_NAME_IS_TAKEN_ERROR_MSG", "Player name taken error"},
        Refusal{W::SetDisplayNameResultEnum::NameIsTooLong, "TXT_PLAYER_NAME_IS_TOO_LONG_MSG", "Player try to set too long name"},
        Refusal{W::SetDisplayNameResultEnum::ErrorSessionKey, "TXT_CHANGING_PLAYER_NAME_ERROR_SESSION_KEY_MSG",
                "Change player name response error session key: {"},
        Refusal{W::SetDisplayNameResultEnum::UnknownError, "TXT_ERROR_CHANGING_PLAYER_NAME_MSG", "Change player name response unknown error: {"},
        Refusal{W::SetDisplayNameResultEnum::NameContainsBadWord, "TXT_BAD_WORDS_ATTENTION_MSG", "Player name refused by the server: bad word"},
        Refusal{W::SetDisplayNameResultEnum::NameContainsForbiddenSymbols, "TXT_PLAYER_NAME_NOT_CORRECT_MSG",
                "Player name refused by the server: forbidden"}}) {
    SCOPED_TRACE(r.toast);
    b.server->answer.Result = r.result;
    b.server->answer.ResultName.reset();
    b.TypeName(s, "Someone");
    b.log.warnings.clear();
    b.m.Press(s.changePlayerNameButton);
    b.threads.Pump();
    EXPECT_EQ(b.Toasted(), std::vector<std::int32_t>{Key(r.toast)});
    ASSERT_EQ(b.log.warnings.size(), 1u);
    EXPECT_EQ(b.log.warnings[0].rfind(r.warning, 0), 0u) << b.log.warnings[0];
    EXPECT_FALSE(s.IsLoading());
    EXPECT_EQ(b.m.profile.UserName.Get(), "Kim_7");
    EXPECT_EQ(s.userNameInputField->Text(), "");
  }
  // An answer after the screen closed still reaches the profile.
  b.server->answer.Result = W::SetDisplayNameResultEnum::Ok;
  b.server->answer.ResultName = "Later";
  b.TypeName(s, "Later");
  b.m.Press(s.changePlayerNameButton);
  b.Back();
  b.threads.Pump();
  EXPECT_EQ(b.m.profile.UserName.Get(), "Later");
}

// The name change against the real meta server process, given a bad-words list of its own: the
// screen without a list of its own lets the bad word through, and the server refuses it.
TEST(SettingsScreen, TheRealServerTakesAGoodNameAndRefusesABadWord) {
  namespace fs = std::filesystem;
  const fs::path dir = Torvane::MetaTests::TempFolder("settings-name");
  std::ofstream(dir / "bad-words.txt") << "darn\n";
  Torvane::MetaTests::ServerProcess process(dir / "data", {"--bad-words", (dir / "bad-words.txt").string()});
  {
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    SettingsBench b;
    b.m.services.MetaServer = &client.api;
    b.m.services.BadWords = nullptr;
    auto& s = b.Open();
    auto submit = [&](const std::string& name) {
      b.TypeName(s, name);
      b.m.Press(s.changePlayerNameButton);
      EXPECT_TRUE(client.threads.PumpUntil([&] { return !s.IsLoading(); }));
    };
    submit("Darn");
    EXPECT_EQ(b.Toasted(), std::vector<std::int32_t>{Key("TXT_BAD_WORDS_ATTENTION_MSG")});
    EXPECT_EQ(s.playerName->Text(), "Ana");
    submit("Kim");
    EXPECT_EQ(b.Toasted(), std::vector<std::int32_t>{Key("TXT_OK")});
    EXPECT_EQ(b.m.profile.UserName.Get(), "Kim");
    EXPECT_EQ(s.playerName->Text(), "Kim");
  }
  fs::remove_all(dir);
}

TEST(SettingsScreen, TheLanguageButtonShowsTheSpanishTextsAndBack) {
  SettingsBench b;
  // The text tables as the game loads them: the built tables through the registry's locale.
  Common::Quarn::Api::ResourceApi::ResourceApi::SetBuiltRoot(TORVANE_BUILT_RESOURCES_DIR);
  Torvane::Core::QuarnHelper::ProcessStart();
  ::setenv("LC_ALL", "C", 1);
  Torvane::Core::App::Instance().Initialize();
  auto* locale = Torvane::Core::App::Get<Common::Quarn::Api::L10n::LocaleApi>();
  ASSERT_NE(locale, nullptr);
  ASSERT_EQ(locale->LangCurrent, "EN");
  b.m.services.Locale = locale;
  Common::Quarn::Utils::ViewsUtils::SetLocale(locale);
  auto& s = b.Open();
  auto* title = s.Object().GetTransform().Children()[0]->Object().GetComponent<Torvane::Platform::UI::Label>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Text(), "Settings");
  EXPECT_EQ(s.languageText->Text(), "English");
  b.m.Press(s.languageButton);
  EXPECT_EQ(locale->LangCurrent, "ES");
  EXPECT_EQ(title->Text(), "Ajustes");
  EXPECT_EQ(s.languageText->Text(), "Español");
  EXPECT_EQ(s.inMusicButtonText->Text(), "Sí");
  EXPECT_EQ(s.displayQuality[3]->Text(), "Ultra");
  EXPECT_EQ(s.displayQuality[0]->Text(), "Baja");
  // The footer under the screen is relocalised too.
  EXPECT_EQ(b.m.Shown<Torvane::Quarn::View::Menus::FooterController>()->backButton->GetTransform().Children()[0]->Object().GetComponent<Torvane::Platform::UI::Label>()->Text(), "Atrás");
  // A new screen keeps the language (the pool localises what it hands out, as in the game).
  Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(locale);
  b.Back();
  auto& again = b.Open();
  auto* againTitle = again.Object().GetTransform().Children()[0]->Object().GetComponent<Torvane::Platform::UI::Label>();
  EXPECT_EQ(againTitle->Text(), "Ajustes");
  EXPECT_EQ(again.languageText->Text(), "Español");
  b.m.Press(again.languageButton);
  EXPECT_EQ(locale->LangCurrent, "EN");
  EXPECT_EQ(againTitle->Text(), "Settings");
  EXPECT_EQ(again.inMusicButtonText->Text(), "On");
  EXPECT_EQ(again.displayQuality[0]->Text(), "Low");
  Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(nullptr);
  Common::Quarn::Utils::ViewsUtils::SetLocale(&b.m.texts.Api());
  Torvane::Core::App::Instance().Destroy();
  Common::Quarn::Api::ResourceApi::ResourceApi::SetBuiltRoot({});
  ::unsetenv("LC_ALL");
}

TEST(SettingsScreen, StoredFrame) {
  SettingsBench b;
  b.Open();
  b.m.Frames(30);
  b.m.ExpectMatchesStored("settings-screen");
}

}  // namespace
}  // namespace MenusTests
