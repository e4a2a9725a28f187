/*
 * Seals and opens passwords with libsodium's secret-key box and keeps the key in a file of its
 * own. SetUpCredentialSealing ties the parts together: it loads or creates the key, builds a
 * protector around it and puts that protector into one process-wide slot guarded by a mutex. Code
 * that stores or reads a password takes the protector from that slot, so the set-up has to run
 * first.
 */
#include "meta_files/Credentials.h"

#include <sodium.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "data_keepers/serialize/CompressString.h"

namespace Torvane::Meta::Files {

namespace {
// sodium_init gives 0 on the first call, 1 when the library is already set up and -1 on failure,
// so only a negative result throws. The static runs it once even with several threads, and a
// failure is kept, so later calls throw as well.
void RequireSodium() {
  static const int ready = sodium_init();
  if (ready < 0) throw std::runtime_error("libsodium could not be initialised");
}
struct ProtectorSlot {
  std::mutex mutex;
  std::shared_ptr<const ICredentialProtector> protector;
};
// Built on first use, so the slot does not depend on the order in which static objects are
// initialised.
ProtectorSlot& Slot() {
  static ProtectorSlot slot;
  return slot;
}
}  // namespace

SodiumCredentialProtector::SodiumCredentialProtector(const Key& key) : key_(key) { RequireSodium(); }

// Unlike a plain memset of a dying object, sodium_memzero is not optimised away.
SodiumCredentialProtector::~SodiumCredentialProtector() { sodium_memzero(key_.data(), key_.size()); }

// The sealed bytes are the nonce (24), then the MAC (16) and the ciphertext, which is as long as
// the password: 10 characters give 50 bytes before Base64.
std::string SodiumCredentialProtector::Protect(std::string_view password) const {
  std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + password.size());
  unsigned char* nonce = sealed.data();
  // A fresh nonce for each call makes the same password seal to a different text every time; a
  // nonce used twice with one key would let the two texts be compared.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(password.data()),
                        password.size(), nonce, key_.data());
  return std::string(Tag) +
         Utils::Serializable::CompressString::ToBase64(
             std::string_view(reinterpret_cast<const char*>(sealed.data()), sealed.size()));
}

std::optional<std::string> SodiumCredentialProtector::Unprotect(std::string_view sealed) const {
  // On a text shorter than the tag, substr gives what there is, so the comparison fails instead of
  // throwing.
  if (sealed.substr(0, Tag.size()) != Tag) return std::nullopt;
  std::string bytes;
  try {
    bytes = Utils::Serializable::CompressString::FromBase64(sealed.substr(Tag.size()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  constexpr std::size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  // Without this check the subtraction below would wrap round to a huge size. Exactly 40 bytes is
  // allowed and means an empty password.
  if (bytes.size() < overhead) return std::nullopt;
  std::string password(bytes.size() - overhead, '\0');
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // The MAC is checked with the key, so another key or a single changed byte ends here with no
  // password.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()), data + crypto_secretbox_NONCEBYTES,
                                 bytes.size() - crypto_secretbox_NONCEBYTES, data, key_.data()) != 0) {
    return std::nullopt;
  }
  return password;
}

SodiumCredentialProtector::Key SodiumCredentialProtector::NewKey() {
  RequireSodium();
  Key key;
  crypto_secretbox_keygen(key.data());
  return key;
}

SodiumCredentialProtector::Key SodiumCredentialProtector::LoadOrCreateKeyFile(const std::filesystem::path& file) {
  Key key{};
  // False means that the file could not be opened. A file shorter than the key throws instead of
  // being replaced, since a new key could not open what the old one sealed.
  const auto read = [&]() {
    std::ifstream in{file, std::ios::binary};
    if (!in) return false;
    in.read(reinterpret_cast<char*>(key.data()), static_cast<std::streamsize>(key.size()));
    if (in.gcount() != static_cast<std::streamsize>(key.size())) {
      throw std::runtime_error("The credential key file holds no key: " + file.string());
    }
    return true;
  };
  if (read()) return key;
  key = NewKey();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // Several processes (or threads) may start at once without a key: each writes its own whole
  // file under a name of its own and links it into place, which fails when another came first;
  // the loser then takes the winner's key, so every caller ends with the one key on disk.
  static std::atomic<unsigned> calls{0};
  // The process id and the counter keep the names apart, as in "credential.key.4711.0.tmp". The
  // file lies beside its target because a hard link cannot cross file systems.
  const std::filesystem::path temp =
      file.string() + "." + std::to_string(::getpid()) + "." + std::to_string(calls.fetch_add(1)) + ".tmp";
  {
    // With this mask the file is created without rights for group and others, so the key is not
    // readable by them even before the mode is set below.
    const mode_t old = ::umask(077);
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    ::umask(old);
    out.write(reinterpret_cast<const char*>(key.data()), static_cast<std::streamsize>(key.size()));
    if (!out) throw std::runtime_error("The credential key file could not be written: " + file.string());
  }
  std::filesystem::permissions(temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace);
  // link fails when the target exists, where rename would replace it and with it a key already in
  // use.
  const bool linked = ::link(temp.c_str(), file.c_str()) == 0;
  // Kept at once, because the removal below may change errno.
  const int error = errno;
  std::error_code ignored;
  std::filesystem::remove(temp, ignored);
  if (linked) return key;
  sodium_memzero(key.data(), key.size());
  if (error == EEXIST && read()) return key;
  throw std::runtime_error("The credential key file could not be written: " + file.string());
}

void SetCredentialProtector(std::shared_ptr<const ICredentialProtector> protector) {
  std::lock_guard lock(Slot().mutex);
  Slot().protector = std::move(protector);
}

// The caller gets a shared_ptr of its own, so the protector stays alive while in use even if
// another one is set meanwhile.
std::shared_ptr<const ICredentialProtector> CredentialProtector() {
  std::lock_guard lock(Slot().mutex);
  return Slot().protector;
}

std::optional<std::filesystem::path> DefaultCredentialKeyFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative path counts as not set: "config" is passed over and HOME is tried next.
  if (config != nullptr && *config == '/') return std::filesystem::path(config) / "torvane" / "credential.key";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') return std::filesystem::path(home) / ".config" / "torvane" / "credential.key";
  return std::nullopt;
}

void SetUpCredentialSealing(const std::filesystem::path& keyFile) {
  auto key = SodiumCredentialProtector::LoadOrCreateKeyFile(keyFile);
  SetCredentialProtector(std::make_shared<SodiumCredentialProtector>(key));
  // The protector holds its own copy of the key, so this one can be wiped.
  sodium_memzero(key.data(), key.size());
}

}  // namespace Torvane::Meta::Files
