#pragma once
// Names for the elements of a component's list field, for tools that show such lists: a base
// name per element (or one for all), whether the index goes beside it, and converters from a
// base name (and index) to the label. Nothing at run time reads it.
#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Common::Quarn::Utils::ElementName {

class IElementNameConverter {
 public:
  virtual ~IElementNameConverter() = default;
  virtual std::string Convert(const std::string& name) const = 0;
};

class IGlobalElementNameConverter {
 public:
  virtual ~IGlobalElementNameConverter() = default;
  virtual std::string Convert(const std::string& name, int index) const = 0;
};

class DefaultElementNameConverter : public IElementNameConverter {
 public:
  std::string Convert(const std::string& name) const override { return name; }
};

class DefaultGlobalElementNameConverter : public IGlobalElementNameConverter {
 public:
  std::string Convert(const std::string& name, int /*index*/) const override { return name; }
};

// The layers of a layered material, by index; other indices keep the name.
class LayeredMaterialElementNameConverter : public IGlobalElementNameConverter {
 public:
  std::string Convert(const std::string& name, int index) const override {
    static const char* const kLayers[] = {"Base", "Dirty1", "Dirty2", "Slice", "Painting"};
    return index >= 0 && index < 5 ? kLayers[index] : name;
  }
};

// The converter types are checked when the annotation is compiled: a type that is not a
// converter of the matching kind does not build.
template <class C>
concept NameConverterType = std::derived_from<C, IElementNameConverter> && std::default_initializable<C>;
template <class C>
concept GlobalNameConverterType = std::derived_from<C, IGlobalElementNameConverter> && std::default_initializable<C>;

template <class T>
struct Type {};

class ElementNameAttribute {
 public:
  std::vector<std::string> Varnames;
  bool ShowArrayIndex = true;
  std::shared_ptr<const IElementNameConverter> NameConverter = std::make_shared<DefaultElementNameConverter>();
  std::shared_ptr<const IGlobalElementNameConverter> GlobalNameConverter =
      std::make_shared<DefaultGlobalElementNameConverter>();

  explicit ElementNameAttribute(std::string elementName, bool showArrayIndex = false)
      : Varnames{std::move(elementName)}, ShowArrayIndex(showArrayIndex) {}
  // The one form that shows the index unless told otherwise.
  template <NameConverterType N>
  ElementNameAttribute(std::string elementName, Type<N>, bool showArrayIndex = true)
      : Varnames{std::move(elementName)}, ShowArrayIndex(showArrayIndex), NameConverter(std::make_shared<N>()) {}
  explicit ElementNameAttribute(std::vector<std::string> names, bool showArrayIndex = false)
      : Varnames(std::move(names)), ShowArrayIndex(showArrayIndex) {}
  template <NameConverterType N>
  ElementNameAttribute(std::vector<std::string> names, Type<N>, bool showArrayIndex = false)
      : Varnames(std::move(names)), ShowArrayIndex(showArrayIndex), NameConverter(std::make_shared<N>()) {}
  template <NameConverterType N, GlobalNameConverterType G>
  ElementNameAttribute(std::vector<std::string> names, Type<N>, Type<G>, bool showArrayIndex = false)
      : Varnames(std::move(names)),
        ShowArrayIndex(showArrayIndex),
        NameConverter(std::make_shared<N>()),
        GlobalNameConverter(std::make_shared<G>()) {}
  template <NameConverterType N, GlobalNameConverterType G>
  ElementNameAttribute(std::string elementName, Type<N>, Type<G>, bool showArrayIndex = false)
      : Varnames{std::move(elementName)},
        ShowArrayIndex(showArrayIndex),
        NameConverter(std::make_shared<N>()),
        GlobalNameConverter(std::make_shared<G>()) {}
};

}  // namespace Common::Quarn::Utils::ElementName
