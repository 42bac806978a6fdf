/*
 * Converts between UTF-8 and the code pages of Windows with iconv, in both directions through the
 * same Converter, which owns the iconv descriptor for the length of one call. Encoding is strict:
 * one character either has exact bytes in the code page or there is no result. Decoding is
 * lenient: it yields text for whatever bytes come in and marks the bad ones.
 */
#include <errno.h>
#include <iconv.h>

#include <string>

#include "ansi_text.h"

namespace setup::builder {
namespace {

// The lead byte carries the top bits and each following byte six more: U+010D becomes C4 8D,
// U+20AC becomes E2 82 AC.
std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  }
  // The lowest six bits end the sequence in every branch, so they are added once here.
  s += static_cast<char>(0x80 | (c & 0x3F));
  return s;
}

// iconv knows the code pages by names such as "CP1250".
std::string CodePageName(int codePage) { return "CP" + std::to_string(codePage); }

class Converter {
 public:
  // iconv_open takes the target encoding first, then the source.
  Converter(const std::string& to, const std::string& from) : handle_(iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (Usable()) iconv_close(handle_);
  }
  // A copy would close the same descriptor a second time.
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  // iconv_open reports failure as -1, not as a null handle.
  bool Usable() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Get() const { return handle_; }

 private:
  iconv_t handle_;
};

}  // namespace

// Without "//TRANSLIT" iconv refuses what the code page lacks instead of approximating it.
std::optional<std::string> CharacterInCodePage(char32_t c, int codePage) {
  const Converter converter(CodePageName(codePage), "UTF-8");
  if (!converter.Usable()) return std::nullopt;
  std::string in = Utf8Of(c);
  char out[8];
  char* inAt = in.data();
  char* outAt = out;
  size_t inLeft = in.size(), outLeft = sizeof out;
  // iconv counts the characters it could only approximate; those are refused too.
  const size_t approximated = iconv(converter.Get(), &inAt, &inLeft, &outAt, &outLeft);
  // A failed conversion returns the largest size_t, which is not 0 either, so this one test covers
  // errors and approximations.
  if (approximated != 0 || inLeft != 0) return std::nullopt;
  return std::string(out, outAt);
}

std::string DecodeCodePage(std::string_view ansi, int codePage) {
  const Converter converter("UTF-8", CodePageName(codePage));
  if (!converter.Usable()) return Windows1252ToUtf8(ansi);
  std::string in(ansi), text;
  char* inAt = in.data();
  size_t inLeft = in.size();
  // Each pass converts as much as fits into `out`. A full buffer (E2BIG) is no error: iconv has
  // advanced inAt and inLeft, and the next pass goes on from there.
  while (inLeft > 0) {
    char out[256];
    char* outAt = out;
    size_t outLeft = sizeof out;
    const size_t converted = iconv(converter.Get(), &inAt, &inLeft, &outAt, &outLeft);
    // What was converted before a bad byte is kept first, so the replacement character lands in
    // its right place.
    text.append(out, outAt);
    // A byte the code page does not define, or a lead byte without its second one.
    if (converted == static_cast<size_t>(-1) && errno != E2BIG) {
      // U+FFFD in UTF-8 stands for exactly one skipped byte; the byte after it is tried afresh.
      text += "\xEF\xBF\xBD";
      ++inAt;
      --inLeft;
      // Null buffers put the descriptor back into its initial state after the error.
      iconv(converter.Get(), nullptr, nullptr, nullptr, nullptr);
    }
  }
  return text;
}

}  // namespace setup::builder
