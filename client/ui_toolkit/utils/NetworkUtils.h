#pragma once
// The toast text of a failed match request, and the escaping of text that comes from outside
// (a server's error detail) before it is shown in a rich-text label.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Common::Quarn::Api::L10n {
class LocaleApi;
}

namespace Torvane::Quarn::View::Utils {

class NetworkUtils {
 public:
  static constexpr std::size_t MaxOutsideCharacters = 160;

  // Outside text made safe to show: its angle brackets become the look-alike quotation marks
  // "‹" and "›", so no tag in it is interpreted; control characters become spaces, ill-formed
  // UTF-8 becomes U+FFFD, and the text is cut to `maxCharacters` characters with "…".
  static std::string EscapeOutsideText(std::string_view text, std::size_t maxCharacters = MaxOutsideCharacters);
  // The "could not connect" text, a space, the error's status name, a space and the escaped
  // detail (nothing when there is none).
  static std::string GetFailRequestText(const Common::Quarn::Api::L10n::LocaleApi& locale, std::string_view status,
                                        const std::optional<std::string>& additionalData);

  // A failed match request: its text (above, over ViewsUtils::Locale()) shown as a toast by the
  // toast queue that lives (a warning in the log when none does). `error` is the meta client's
  // ServerError or anything with its Status and AdditionalData; the status name comes from
  // ErrorApiCodeName, found next to the status enumeration.
  template <class Error>
  static void OnFailRequest(const Error& error) {
    ShowFailRequest(ErrorApiCodeName(error.Status), error.AdditionalData);
  }
  static void ShowFailRequest(std::string_view status, const std::optional<std::string>& additionalData);
  // Has no effect.
  static void NoticeServer() {}
};

}  // namespace Torvane::Quarn::View::Utils
