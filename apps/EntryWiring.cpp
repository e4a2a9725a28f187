// The game's wiring of the engine-side managers into the entry object (TorvaneAppManager):
// 1. the engine-side view manager, made before the adapter registry, bound at Initialize to the
//    view manager of the Views adapter; with it the view pool (under the entry object, its views
//    localised from the registry's text table), the template store, the providers of the view
//    templates and the toast queue;
// 3. the engine-side audio adapter, made after the registry, bound at Initialize to the audio
//    manager of the Audio adapter, playing through the machine's sound device.
//
// The Audio adapter follows the Sound and Music settings and the match's state; until the
// settings and the match controller are part of this program, the host gives it holders of its
// own: sound and music on, no match played.
#include <memory>

#include "EntryWiring.h"
#include "game/StandInViews.h"

#include "app/App.h"
#include "app/Log.h"
#include "app/AppQuarnHelper.h"
#include "app/TaskApi.h"
#include "app/ThreadsApi.h"
#include "app/TorvaneAppManager.h"
#include "data_keepers/BoolHolder.h"
#include "meta_adapters/Settings.h"
#include "platform/Engine.h"
#include "platform_audio/AudioDevice.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/audio/Audio.h"
#include "ui_toolkit/audio/QuarnAudioManagerAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/resources/ResourceApi.h"
#include "ui_toolkit/view/ViewManagerAdapter.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/ViewProvider.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps {
namespace {

using Core::TorvaneAppManager;
using Core::View::ViewType;

EntryViews* gCurrent = nullptr;

class ViewWiring final : public Core::IEntryWiring {
 public:
  // Made while the entry object is constructed, before it is attached to its scene object.
  explicit ViewWiring(Platform::Engine& engine) : pool_(engine), adapter_(engine, pool_, store_, 6) {
    auto provider = std::make_shared<Game::StandInViewProvider>(pool_, store_);
    entry_.Adapter = &adapter_;
    entry_.Pool = &pool_;
    entry_.Provider = provider.get();
    adapter_.SetViewProvider(std::move(provider));
  }

  void Bind(TorvaneAppManager& entry) override {
    pool_.SetRoot(&entry.GetTransform());
    // The views take their template texts from the registry's text table, in its language.
    Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(Core::App::Get<Common::Quarn::Api::L10n::LocaleApi>());
    auto* views = entry.manager->Get<Core::View::Views>();
    if (views == nullptr) throw std::logic_error("the Views adapter is not in the registry");
    adapter_.Bind(&views->GetViewManager());
    toasts_ = std::make_unique<Core::View::Toasts>(
        *views,
        [](std::int32_t hash) -> const std::string* {
          const auto* locale = Core::App::Get<Common::Quarn::Api::L10n::LocaleApi>();
          return locale != nullptr ? locale->Get(hash) : nullptr;
        },
        [](std::function<void()> action) { Core::App::Get<Core::ThreadsApi>()->RunNextTime(std::move(action)); },
        [] { return Core::QuarnHelper::IsMainThread(); });
    entry_.Toasts = toasts_.get();
    gCurrent = &entry_;
    Core::Log::Debug("View manager bound to the Views adapter");
  }

  void Unbind(TorvaneAppManager&) override {
    if (gCurrent == &entry_) gCurrent = nullptr;
    Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(nullptr);
    entry_.Toasts = nullptr;
    toasts_.reset();
    if (adapter_.IsBound()) adapter_.Unbind();
  }

 private:
  Platform::Templates::TemplateStore store_;
  Common::Quarn::Api::Pools::ViewPoolApi pool_;
  Core::View::ViewManagerAdapter adapter_;
  std::unique_ptr<Core::View::Toasts> toasts_;
  EntryViews entry_;
};

class AudioWiring final : public Core::IEntryWiring {
 public:
  AudioWiring()
      : adapter_(device_, *Core::App::Get<Common::Quarn::Api::ResourceApi::ResourceApi>(), *Core::App::Get<Core::TaskApi>()) {}

  void Bind(TorvaneAppManager& entry) override {
    auto* audio = entry.manager->Get<Core::Audio::Audio>();
    auto* views = entry.manager->Get<Core::View::Views>();
    if (audio == nullptr || views == nullptr) throw std::logic_error("the Audio and Views adapters are not in the registry");
    // The switches are the player's stored settings where the registry holds them, else this
    // wiring's own (a program without the meta adapters).
    auto* settings = entry.manager->Get<Core::Adapters::Settings>();
    Common::DataKeepers::BoolHolder* sound = settings != nullptr ? &settings->Sound : &sound_;
    Common::DataKeepers::BoolHolder* music = settings != nullptr ? &settings->Music : &music_;
    audio->SetSources({sound, music, &views->Main, &playing_, &finished_, [] { return 0; }});
    adapter_.Bind(&audio->AudioManager);
    if (gCurrent != nullptr) {
      gCurrent->Sound = sound;
      gCurrent->Music = music;
    }
    Core::Log::Debug("Audio adapter bound to the Audio adapter's manager (driver " + device_.DriverName() + ")");
  }

  void Unbind(TorvaneAppManager& entry) override {
    if (adapter_.IsBound()) adapter_.Unbind();
    // The Views adapter goes before the Audio adapter: the audio stops listening to its Main
    // view now and keeps holders of this wiring, which outlives both adapters.
    if (auto* audio = entry.manager->Get<Core::Audio::Audio>()) {
      audio->SetSources({&sound_, &music_, &main_, &playing_, &finished_, [] { return 0; }});
    }
  }

 private:
  Common::DataKeepers::Holder<ViewType> main_{ViewType::None};
  Platform::Audio::AudioDevice device_;
  Common::Quarn::Audio::QuarnAudioManagerAdapter<Core::Audio::SoundType> adapter_;
  Common::DataKeepers::BoolHolder sound_{true}, music_{true}, playing_{false}, finished_{false};
};

[[maybe_unused]] const bool kViewWiring = TorvaneAppManager::AddWiring(
    1, [](TorvaneAppManager&) -> std::unique_ptr<Core::IEntryWiring> {
      Platform::Engine* engine = Platform::Engine::Current();
      if (engine == nullptr) throw std::logic_error("the entry object is made without an engine");
      return std::make_unique<ViewWiring>(*engine);
    });
[[maybe_unused]] const bool kAudioWiring = TorvaneAppManager::AddWiring(
    3, [](TorvaneAppManager&) -> std::unique_ptr<Core::IEntryWiring> { return std::make_unique<AudioWiring>(); });

}  // namespace

const EntryViews* CurrentEntryViews() { return gCurrent; }

}  // namespace Torvane::Apps
