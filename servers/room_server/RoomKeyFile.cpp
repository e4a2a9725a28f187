/*
 * Turns a file on disk into key bytes: permissions are checked first, then the content is read in
 * binary, trimmed and measured.
 */
#include "room_server/RoomKeyFile.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Torvane::RoomServer {

std::string LoadKeyFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw std::runtime_error("cannot read the key file " + path);
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) throw std::runtime_error("the key file " + path + " is open to others");
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string key = text.str();
  while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
  // Counted after trimming: 31 characters and a newline make 32 bytes on disk, yet are refused.
  if (key.size() < 32) throw std::runtime_error("the key file " + path + " holds fewer than 32 bytes");
  return key;
}

}  // namespace Torvane::RoomServer
