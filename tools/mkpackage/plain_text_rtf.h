#pragma once
// The license and information pages show rich text; a plain-text document is turned into
// rich text so that it shows as written instead of an empty box.

#include <cstdint>
#include <vector>

namespace setup::builder {

bool IsRichText(const std::vector<uint8_t>& document);

// `text` is UTF-8 (or, when it is not valid UTF-8, Windows-1252 bytes); line breaks of any
// kind become paragraphs, characters outside ASCII are written by their Windows-1252 byte
// (or as Unicode escapes when that code page lacks them).
std::vector<uint8_t> PlainTextAsRichText(const std::vector<uint8_t>& text);

}  // namespace setup::builder
