#pragma once
// The profile's password sealing for every program that runs the game's adapters (and so may
// write a profile): the key file where docs/meta.md puts it.

namespace Torvane::Apps {

// Sets the profile's protector up with this installation's key file (made on first use), before
// the entry object reads the stored profile. Without a configuration folder, or when the key
// file cannot be used, it logs why; a profile holding a password then fails to save.
void InstallCredentialSealing();

}  // namespace Torvane::Apps
