#pragma once
// The key of a key file: its bytes without trailing line breaks; at least 32 bytes, and the file
// must not be readable by group or others. Throws std::runtime_error otherwise.
#include <string>

namespace Torvane::RoomServer {
std::string LoadKeyFile(const std::string& path);
}
