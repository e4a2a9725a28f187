#pragma once
// The protection of the account password at rest. The profile file never holds the password in
// clear: it holds the password sealed with a secret key (libsodium's secret-key box:
// XSalsa20-Poly1305 with a fresh random nonce), and the key lives apart from the file, in the
// platform's credential store or, on a desktop, a key file of the user's own (mode 0600) outside
// the data folder.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Torvane::Meta::Files {

class ICredentialProtector {
 public:
  virtual ~ICredentialProtector() = default;
  // The sealed text of a password.
  virtual std::string Protect(std::string_view password) const = 0;
  // The password of a sealed text; none for a text this key did not seal (another key, a
  // damaged or hand-made text).
  virtual std::optional<std::string> Unprotect(std::string_view sealed) const = 0;
};

class SodiumCredentialProtector final : public ICredentialProtector {
 public:
  static constexpr std::size_t KeySize = 32;
  using Key = std::array<std::uint8_t, KeySize>;
  // Sealed texts begin with this tag, then Base64 of the nonce and the box.
  static constexpr std::string_view Tag = "sb1:";

  explicit SodiumCredentialProtector(const Key& key);
  ~SodiumCredentialProtector() override;
  std::string Protect(std::string_view password) const override;
  std::optional<std::string> Unprotect(std::string_view sealed) const override;

  // A new random key.
  static Key NewKey();
  // The key kept in the file, made (with mode 0600, its folder created) when the file is
  // missing; std::runtime_error when the file exists but holds no key.
  static Key LoadOrCreateKeyFile(const std::filesystem::path& file);

 private:
  Key key_;
};

// The protector the profile file uses; none until the application sets one, and until then a
// profile holding a password cannot be saved.
void SetCredentialProtector(std::shared_ptr<const ICredentialProtector> protector);
std::shared_ptr<const ICredentialProtector> CredentialProtector();

// This installation's key file, outside the data folder: "torvane/credential.key" in the
// user's configuration folder ($XDG_CONFIG_HOME, else $HOME/.config); none when neither is set.
std::optional<std::filesystem::path> DefaultCredentialKeyFile();
// Sets the profile's protector up with the key of the file (made on first use, mode 0600).
void SetUpCredentialSealing(const std::filesystem::path& keyFile);

}  // namespace Torvane::Meta::Files
