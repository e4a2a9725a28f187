/*
 * Asks the current engine anew on every call; without an engine both platform checks are false, so
 * OS falls through to "STANDALONE", the same answer as for a platform that is neither iOS nor
 * Android.
 */
#include "app/AppConfig.h"

#include "platform/Engine.h"

namespace Torvane::Core {

using Platform::Engine;
using Platform::RuntimePlatform;

bool AppConfig::IsMobile() {
  const Engine* e = Engine::Current();
  return e != nullptr && e->IsMobilePlatform();
}
bool AppConfig::IsAndroid() {
  const Engine* e = Engine::Current();
  return e != nullptr && e->Platform() == RuntimePlatform::Android;
}
bool AppConfig::IsIos() {
  const Engine* e = Engine::Current();
  return e != nullptr && e->Platform() == RuntimePlatform::IPhonePlayer;
}
std::string AppConfig::OS() {
  if (IsIos()) return "IOS";
  if (IsAndroid()) return "GOOGLE_PLAY";
  return "STANDALONE";
}

}  // namespace Torvane::Core
