#include "extraction_path.h"

#include <string>
#include <vector>

#include "folder_names.h"

namespace setup::builder {
namespace {

constexpr std::string_view kMacroStart = "@$&%";
constexpr int kShortFormOffset = 40;
constexpr int kFirstRegistryValue = 81;

// "app" for code 4, "app-short" for 44, "reg-2" for 83, "folder-19" for a code nobody knows.
std::string MacroFolder(int code) {
  if (code >= kFirstRegistryValue) return "reg-" + std::to_string(code - kFirstRegistryValue);
  const bool shortForm = code > kShortFormOffset;
  const int folder = shortForm ? code - kShortFormOffset : code;
  for (const FolderName& name : FolderNames())
    if (name.code == folder) return std::string(name.name) + (shortForm ? "-short" : "");
  return "folder-" + std::to_string(code);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::filesystem::path> ExtractionPath(std::string_view destination) {
  std::vector<std::string> parts;
  std::string part;
  const auto flush = [&] {
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
  };
  for (size_t i = 0; i < destination.size(); ++i) {
    const char c = destination[i];
    if (destination.substr(i).starts_with(kMacroStart) && i + 5 < destination.size() && IsDigit(destination[i + 4]) &&
        IsDigit(destination[i + 5])) {
      part += MacroFolder((destination[i + 4] - '0') * 10 + (destination[i + 5] - '0'));
      i += 5;
    } else if (c == '\\' || c == '/') {
      flush();
    } else if (c == ':' && i == 1 && parts.empty()) {
      // "C:" of an absolute path
    } else {
      part += c;
    }
  }
  flush();
  std::filesystem::path path;
  for (const std::string& name : parts) {
    if (name.find_first_not_of('.') == std::string::npos) return std::nullopt;  // "..", "..."
    path /= name;
  }
  if (parts.empty()) return std::nullopt;
  return path;
}

std::unique_ptr<FileStream> CreateExtractedFile(const std::filesystem::path& top,
                                                const std::filesystem::path& relative) {
  namespace fs = std::filesystem;
  fs::path at = top;
  std::error_code error;
  for (auto part = relative.begin(); part != relative.end(); ++part) {
    at /= *part;
    const fs::file_status status = fs::symlink_status(at, error);
    const bool last = std::next(part) == relative.end();
    if (fs::is_symlink(status)) return nullptr;
    if (!last) {
      if (!fs::exists(status) && !fs::create_directory(at, error)) return nullptr;
      if (!fs::is_directory(fs::symlink_status(at, error))) return nullptr;
    } else if (fs::exists(status)) {
      if (!fs::is_regular_file(status) || !fs::remove(at, error)) return nullptr;
    }
  }
  return FileStream::Open(at.string(), FileStream::Mode::CreateNew);
}

}  // namespace setup::builder
