/*
 * Wraps OpenSSL's random generator, digest and keyed digest so that each hands back lower-case hex
 * text, and reads a signing key from disk. The three hex functions share one encoder and throw
 * std::runtime_error when OpenSSL reports failure, so a caller gets a full result or none.
 */
#include "meta_server/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Torvane::MetaServer::Secrets {

namespace {
// Writes two characters per byte, high half first: 0xAF splits into 10 and 15 and gives "af".
std::string Hex(const unsigned char* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(size * 2, '0');
  for (std::size_t i = 0; i < size; ++i) {
    out[2 * i] = kDigits[data[i] >> 4];
    out[2 * i + 1] = kDigits[data[i] & 15];
  }
  return out;
}
}  // namespace

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> buffer(bytes);
  // Without the throw a failed call would hand out the buffer's initial zeros as a secret.
  if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) throw std::runtime_error("no random bytes");
  return Hex(buffer.data(), buffer.size());
}

std::string Sha256Hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr) != 1) throw std::runtime_error("digest failed");
  return Hex(digest, size);
}

std::string HmacSha256Hex(std::string_view key, std::string_view data) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
            data.size(), mac, &size))
    throw std::runtime_error("signature failed");
  return Hex(mac, size);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same number of bytes from both texts, so the lengths must agree first;
  // the timing tells only whether they do.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string LoadKeyFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) throw std::runtime_error("key file " + path + " is missing");
  // Any group or other bit refuses the file: mode 0600 passes, 0640 does not.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) throw std::runtime_error("key file " + path + " must be readable by its owner only");
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string key = text.str();
  while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
  // Counted after the trimming: 31 characters and a line break fail, 32 and a line break pass.
  if (key.size() < 32) throw std::runtime_error("key file " + path + " holds fewer than 32 bytes");
  return key;
}

}  // namespace Torvane::MetaServer::Secrets
