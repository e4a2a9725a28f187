#pragma once
// A template that cannot be loaded or instantiated. The message names the template, the object
// path inside it and the field: `template "Views/Panel", object "Panel/Title", field "Text": ...`.
#include <stdexcept>
#include <string>

namespace Torvane::Platform::Templates {

class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Torvane::Platform::Templates
