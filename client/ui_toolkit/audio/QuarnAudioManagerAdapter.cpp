/*
 * Decodes each clip path once and starts one-shot sounds through zero-delay tasks. Load answers
 * repeat requests from its cache, while the pending list keeps task handles so that unstarted
 * sounds can be counted or cancelled, as the destructor does.
 */
#include "ui_toolkit/audio/QuarnAudioManagerAdapter.h"

#include <stdexcept>

#include "app/TaskApi.h"
#include "platform_audio/AudioDevice.h"
#include "ui_toolkit/resources/ResourceApi.h"

namespace Common::Quarn::Audio {

AudioClips::AudioClips(Torvane::Platform::Audio::AudioDevice& device, const Api::ResourceApi::ResourceApi& resources,
                       Torvane::Core::TaskApi& tasks)
    : device_(device), resources_(resources), tasks_(tasks) {}

AudioClips::~AudioClips() { CancelPending(); }

Torvane::Platform::Audio::ClipRef AudioClips::Load(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  auto clip = device_.Decode(path, resources_.Get(path));  // Get raises "asset not found: <path>"
  if (!clip) throw std::runtime_error("cannot decode audio clip " + path);
  // Reached only after a successful decode, so a path that failed is tried afresh next time.
  clips_.emplace(path, clip);
  return clip;
}

Torvane::Platform::Audio::AudioSource& AudioClips::Source() { return device_.Sound(); }

void AudioClips::PlayOneShotNextUpdate(Torvane::Platform::Audio::ClipRef clip) {
  // Sweeps out tasks that are no longer scheduled, which would otherwise pile up until
  // CancelPending.
  std::erase_if(pending_, [](const auto& task) { return !task->Scheduled(); });
  auto* source = &device_.Sound();
  pending_.push_back(tasks_.ScheduleAfterSec([source, clip = std::move(clip)] { source->PlayOneShot(clip); }, 0.0f));
}

void AudioClips::CancelPending() {
  // A task whose scheduler is gone is no longer scheduled, so nothing here touches it.
  for (const auto& task : pending_) {
    if (task->Scheduled()) task->Cancel();
  }
  pending_.clear();
}

int AudioClips::Pending() const {
  int n = 0;
  // The list may still hold tasks that already ran, so its size would overcount.
  for (const auto& task : pending_) n += task->Scheduled() ? 1 : 0;
  return n;
}

}  // namespace Common::Quarn::Audio
