/*
 * Holds typed values in a sorted map in memory and moves them to and from a JSON file. The
 * constructor loads once; setters and deletes after that change the map and raise dirty_, and
 * nothing reaches the preferences file until Save is called. There is no locking, so callers on
 * several threads must take turns.
 */
#include "platform/Preferences.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/EngineLog.h"

namespace Torvane::Platform {

// File layout: {"<key>": {"int": 5}} / {"float": 0.5} / {"string": "text"}, so that the kind of
// each value survives the round trip.
Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void Preferences::Load() {
  values_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  try {
    std::ifstream in(file_, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open");
    const nlohmann::json root = nlohmann::json::parse(in);
    if (!root.is_object()) throw std::runtime_error("not an object");
    for (const auto& [key, entry] : root.items()) {
      // An entry names exactly one kind: {"int": 5, "float": 1} is refused as ambiguous.
      if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry " + key);
      if (entry.contains("int")) {
        values_[key] = entry.at("int").get<std::int32_t>();
      } else if (entry.contains("float")) {
        values_[key] = entry.at("float").get<float>();
      } else if (entry.contains("string")) {
        values_[key] = entry.at("string").get<std::string>();
      } else {
        throw std::runtime_error("bad entry " + key);
      }
    }
  } catch (const std::exception& e) {
    // One bad entry also drops those already read, so the caller gets the whole file or nothing.
    values_.clear();
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    // Moves the file out of the way so that the next Save does not replace it.
    std::filesystem::rename(file_, aside, ec);
    EngineLog::Write(LogType::Warning, "Preferences file " + file_.string() + " unreadable (" + e.what() +
                                           "); kept as " + aside.string() + ", starting empty");
  }
  dirty_ = false;
}

bool Preferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }

// Deleting an absent key leaves dirty_ as it was, so it causes no write.
void Preferences::DeleteKey(const std::string& key) { dirty_ |= values_.erase(key) != 0; }

void Preferences::DeleteAll() {
  dirty_ |= !values_.empty();
  values_.clear();
}

void Preferences::SetInt(const std::string& key, std::int32_t value) {
  values_[key] = value;
  dirty_ = true;
}
void Preferences::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}
void Preferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

std::int32_t Preferences::GetInt(const std::string& key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}
float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // get_if gives null for another kind and nothing is converted: after SetInt("volume", 5),
  // GetFloat("volume", 0.5f) answers 0.5.
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}
std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

void Preferences::Save() {
  if (!dirty_) return;
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      // The nested braces make an object, so 5 under "volume" becomes {"volume": {"int": 5}}, the
      // shape Load expects.
      root[key] = {{"int", *i}};
    } else if (const auto* f = std::get_if<float>(&value)) {
      root[key] = {{"float", *f}};
    } else {
      root[key] = {{"string", std::get<std::string>(value)}};
    }
  }
  std::filesystem::path temp = file_;
  temp += ".tmp";
  {
    // The block closes the stream before the rename. Writing to a side file first means a failed
    // write leaves the previous preferences whole.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << root.dump(2) << '\n';
    out.flush();
    if (!out) throw std::runtime_error("Cannot write preferences file " + temp.string());
  }
  std::error_code ec;
  std::filesystem::rename(temp, file_, ec);
  if (ec) throw std::runtime_error("Cannot replace preferences file " + file_.string() + ": " + ec.message());
  // Cleared last: when the write or the rename throws, dirty_ stays true and a later Save tries
  // again.
  dirty_ = false;
}

}  // namespace Torvane::Platform
