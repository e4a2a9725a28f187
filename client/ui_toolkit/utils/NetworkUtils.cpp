/*
 * Builds the message for a failed request and shows it as a toast. ShowFailRequest takes its text
 * from GetFailRequestText, which passes the optional detail through EscapeOutsideText; that scans
 * the detail one UTF-8 sequence at a time with SequenceLength.
 */
#include "ui_toolkit/utils/NetworkUtils.h"

#include "app/LangIds.h"
#include "app/Log.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"
#include "ui_toolkit/l10n/LocaleApi.h"

namespace Torvane::Quarn::View::Utils {

namespace {
// The length of the well-formed UTF-8 sequence at the start of `s`, or 0.
std::size_t SequenceLength(std::string_view s) {
  // `s` must not be empty, as its first byte is read unchecked; the loop in EscapeOutsideText
  // guarantees that.
  const auto b = static_cast<unsigned char>(s[0]);
  // 0xC0 and 0xC1 are refused because they could only start an overlong form of an ASCII
  // character.
  const std::size_t len = b < 0x80 ? 1 : (b >= 0xC2 && b <= 0xDF) ? 2 : (b >> 4) == 0xE ? 3 : (b >= 0xF0 && b <= 0xF4) ? 4 : 0;
  if (len == 0 || len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return 0;
  }
  return len;
}
}  // namespace

std::string NetworkUtils::EscapeOutsideText(std::string_view text, std::size_t maxCharacters) {
  std::string out;
  std::size_t characters = 0;
  while (!text.empty()) {
    // Tested before the next character is taken, so "…" appears only when text is left over: with
    // a limit of 3, "abcd" becomes "abc…" and "abc" stays whole.
    if (characters == maxCharacters) {
      out += "…";
      break;
    }
    std::size_t len = SequenceLength(text);
    const char c = text[0];
    // One bad byte is skipped at a time, so a valid character right after it survives: the bytes
    // E2 28 give U+FFFD and then "(".
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      len = 1;
    } else if (c == '<') {
      out += "‹";
    } else if (c == '>') {
      out += "›";
    } else if (len == 1 && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)) {
      out += ' ';
    } else {
      out.append(text.substr(0, len));
    }
    text.remove_prefix(len);
    ++characters;
  }
  return out;
}

std::string NetworkUtils::GetFailRequestText(const Common::Quarn::Api::L10n::LocaleApi& locale, std::string_view status,
                                             const std::optional<std::string>& additionalData) {
  std::string out(locale.GetOrEmpty(Torvane::Core::LangIds::TXT_FAILED_TO_CONNECT));
  out += ' ';
  out += status;
  out += ' ';
  if (additionalData) out += EscapeOutsideText(*additionalData);
  return out;
}

void NetworkUtils::ShowFailRequest(std::string_view status, const std::optional<std::string>& additionalData) {
  const std::string text = GetFailRequestText(Common::Quarn::Utils::ViewsUtils::Locale(), status, additionalData);
  auto* toasts = Torvane::Core::View::Toasts::Current();
  if (toasts == nullptr) {
    Torvane::Core::Log::Warn("No toast queue for: " + text);
    return;
  }
  toasts->ShowToast(text);
}

}  // namespace Torvane::Quarn::View::Utils
