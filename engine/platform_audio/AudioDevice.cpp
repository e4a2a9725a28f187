#include "platform_audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "platform/EngineLog.h"
#include "platform/Resources.h"

namespace Torvane::Platform::Audio {

namespace {

std::atomic<bool> gOpen{false};
// The loudest sample mixed since it was last read, as a fraction of full scale times 2^16.
std::atomic<int> gPeak{0};

// Runs on SDL's audio thread after each mix of the device's signed 16-bit buffer.
void MeasurePeak(void* /*unused*/, Uint8* stream, int length) {
  int peak = 0;
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  for (int i = 0; i < length / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  int seen = gPeak.load(std::memory_order_relaxed);
  while (peak * 2 > seen && !gPeak.compare_exchange_weak(seen, peak * 2, std::memory_order_relaxed)) {
  }
}

// Initialises SDL's audio with `driver` (empty: SDL's own choice) and opens the mixer.
bool Open(const std::string& driver, const AudioOptions& options) {
  if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(options.Frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

AudioDevice::AudioDevice(AudioOptions options) {
  if (gOpen.exchange(true)) throw std::runtime_error("an audio device is already open");
  bool open = Open(options.Driver, options);
  if (!open && options.Driver.empty()) open = Open("dummy", options);  // no sound device here
  if (!open) {
    const std::string why = SDL_GetError();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    gOpen = false;
    throw std::runtime_error("cannot open audio: " + why);
  }
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name != nullptr ? name : "";
  Uint16 format = 0;
  Mix_QuerySpec(&frequency_, &format, &channels_);
  bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  Mix_Init(MIX_INIT_OGG);
  if (format == AUDIO_S16SYS) Mix_SetPostMix(MeasurePeak, nullptr);
  // Music on channels 0 and 1, the sound source's own on 2, its one-shot voices after it.
  const int voices = std::max(1, options.Voices);
  Mix_AllocateChannels(3 + voices);
  Mix_ReserveChannels(3 + voices);  // nothing else takes these
  music_ = std::make_unique<MusicChannel>(*this, 0);
  sound_ = std::make_unique<AudioSource>(*this, 2, voices);
}

float AudioDevice::OutputPeak() { return static_cast<float>(gPeak.exchange(0)) / 65536.0f; }

AudioDevice::~AudioDevice() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  sound_.reset();
  music_.reset();
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  // With nothing else of SDL in use, its own state goes too (the error text of each thread).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  gOpen = false;
}

ClipRef AudioDevice::Clip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  const auto file = Resources::Find(name, {".wav", ".ogg", ""});
  if (!file) {
    EngineLog::Write(LogType::Error, "asset not found: " + std::string(name));
    return nullptr;
  }
  // The file is opened and closed here: SDL_mixer's own opening leaks it when decoding fails.
  SDL_RWops* in = SDL_RWFromFile(file->string().c_str(), "rb");
  Mix_Chunk* chunk = in != nullptr ? Mix_LoadWAV_RW(in, 0) : nullptr;
  if (in != nullptr) SDL_RWclose(in);
  if (chunk == nullptr) {
    EngineLog::Write(LogType::Error, "cannot decode audio clip " + std::string(name) + ": " + Mix_GetError());
    return nullptr;
  }
  auto clip = Wrap(name, chunk);
  clips_.emplace(std::string(name), clip);
  return clip;
}

ClipRef AudioDevice::Decode(std::string_view name, std::string_view bytes) {
  const bool fits = !bytes.empty() && bytes.size() <= static_cast<std::size_t>(INT32_MAX);
  SDL_RWops* in = !fits ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = in != nullptr ? Mix_LoadWAV_RW(in, 0) : nullptr;
  if (in != nullptr) SDL_RWclose(in);
  if (chunk == nullptr) {
    EngineLog::Write(LogType::Error, "cannot decode audio clip " + std::string(name) + ": " + Mix_GetError());
    return nullptr;
  }
  return Wrap(name, chunk);
}

ClipRef AudioDevice::Wrap(std::string_view name, Mix_Chunk* chunk) const {
  const float bytesPerSecond = static_cast<float>(frequency_ * channels_ * bytesPerSample_);
  return std::make_shared<const AudioClip>(std::string(name), chunk,
                                           bytesPerSecond > 0 ? static_cast<float>(chunk->alen) / bytesPerSecond : 0);
}

}  // namespace Torvane::Platform::Audio
