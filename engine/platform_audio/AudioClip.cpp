/*
 * Owns one decoded chunk from construction on and frees it through SDL_mixer on destruction.
 */
#include "platform_audio/AudioClip.h"

#include <SDL_mixer.h>

namespace Torvane::Platform::Audio {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float length)
    : name_(std::move(name)), chunk_(chunk), length_(length) {}

AudioClip::~AudioClip() { Mix_FreeChunk(chunk_); }

}  // namespace Torvane::Platform::Audio
