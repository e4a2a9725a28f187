#pragma once
// The localisation service: picks the language, loads its text table over the English one and
// answers look-ups by key hash or by key parts (joined by '.'). Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Api.h"
#include "app/ServiceCatalog.h"
#include "app/StringHelper.h"
#include "app/TypeName.h"
#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::Persistence {
class PrimitiveReader;
}
namespace Common::Quarn::Api::ResourceApi {
class ResourceApi;
}

namespace Common::Quarn::Api::L10n {

class LocaleApi : public Torvane::Core::AppListener {
 public:
  static constexpr char KeySeparator = '.';
  static constexpr std::string_view Folder = "L10n";
  static constexpr std::string_view LangDefault = "EN";
  static inline const std::string FileNamePrefix;
  static constexpr std::array<std::string_view, 2> SupportedLanguages = {"EN", "ES"};

  // The current language code; "EN" until Initialize.
  std::string LangCurrent{LangDefault};

  LocaleApi();

  void SetSupportedLanguages(const std::vector<std::string>& codes) { _supported = codes; }
  void Initialize() override;
  // The device's language code, upper-cased ("Error" when the platform cannot tell).
  static std::string GetLanguage();
  // Stores the code; once the registry has started initialising, loads English and the code
  // over it. A missing or damaged table raises; entries read before the damage stay.
  void SetLanguage(std::string_view code);
  void SetTestLanguage(std::string_view code) { SetLanguage(code); }
  // LangCurrent when it has a table, else "EN".
  std::string LangSupported() const;

  // The text of the key hash, or null.
  const std::string* Get(std::int32_t hash) const {
    const auto it = _table.find(hash);
    return it == _table.end() ? nullptr : &it->second;
  }
  // The text of the parts joined by '.', up to the first absent (default-constructed) part.
  const std::string* Get(std::string_view key0, std::string_view key1 = {}, std::string_view key2 = {},
                         std::string_view key3 = {}, std::string_view key4 = {}) const {
    return Get(Torvane::Core::StringHelper::Hash(KeySeparator, key0, key1, key2, key3, key4));
  }
  // The text, or the empty text when the key has none.
  std::string_view GetOrEmpty(std::int32_t hash) const {
    const std::string* text = Get(hash);
    return text ? std::string_view(*text) : std::string_view("");
  }

  template <class T>
  static std::string GetObjectKey(const T& object) {
    return Torvane::Core::ShortTypeName(typeid(object));
  }
  template <class T>
  const std::string* GetObjectMessage(const T& object, std::string_view key1 = {}, std::string_view key2 = {},
                                      std::string_view key3 = {}) const {
    const std::string type = GetObjectKey(object);
    return Get(type, key1, key2, key3);
  }
  // The text of "<enumeration type>.<value name>[.suffix1[.suffix2]]".
  template <class E>
  const std::string* GetEnumMessage(E value, std::string_view suffix1 = {}, std::string_view suffix2 = {}) const {
    const auto& type = Common::IO::Serialize::EnumTypeOf<E>();
    std::string_view typeName = type.ClassName;
    if (const auto dot = typeName.rfind('.'); dot != std::string_view::npos) typeName.remove_prefix(dot + 1);
    const std::string name = Common::IO::Serialize::EnumName(value);
    return Get(typeName, name, suffix1, suffix2);
  }
  // How many numbered variants (".1", ".2", ...) of the key exist, counted from 1 without a gap.
  int GetVariationCount(std::string_view key0, std::string_view key1 = {}, std::string_view key2 = {},
                        std::string_view key3 = {}) const;

  static std::string GetMessagesFileName(std::string_view code) { return FileNamePrefix + std::string(code); }
  void LoadLanguage(std::string_view code);
  // Reads a table's entries into the loaded texts (a later entry of a key replaces it).
  void ReadLangTable(Torvane::Persistence::PrimitiveReader& reader);

  std::size_t Count() const { return _table.size(); }

 private:
  std::vector<std::string> _supported;
  std::unordered_map<std::int32_t, std::string> _table;
  ResourceApi::ResourceApi* _resources = nullptr;
};

TORVANE_SERVICE(LocaleApi, 9);

}  // namespace Common::Quarn::Api::L10n
