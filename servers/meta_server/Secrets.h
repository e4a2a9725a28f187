#pragma once
// Random secrets, digests and signatures of the meta server (OpenSSL).
#include <string>
#include <string_view>

namespace Torvane::MetaServer::Secrets {

// `bytes` random bytes from the system's generator, as lower-case hexadecimal.
std::string RandomHex(std::size_t bytes);
std::string Sha256Hex(std::string_view data);
std::string HmacSha256Hex(std::string_view key, std::string_view data);
// Compares in time that does not depend on where the texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);
// The key of a key file: its bytes without trailing line breaks; at least 32 bytes, and the
// file must not be readable by others. Throws std::runtime_error otherwise.
std::string LoadKeyFile(const std::string& path);

}  // namespace Torvane::MetaServer::Secrets
