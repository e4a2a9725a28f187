#include "CredentialSealing.h"

#include <exception>

#include "app/Log.h"
#include "meta_files/Credentials.h"

namespace Torvane::Apps {

void InstallCredentialSealing() {
  // The key is kept outside the data folder, so a copy of the data alone opens no password.
  if (const auto keyFile = Meta::Files::DefaultCredentialKeyFile()) {
    try {
      Meta::Files::SetUpCredentialSealing(*keyFile);
    } catch (const std::exception& e) {
      Core::Log::Exception(e);
    }
  } else {
    Core::Log::Warn("No configuration folder for the credential key: the profile's password cannot be saved");
  }
}

}  // namespace Torvane::Apps
