#include "install/ini_entries_win.h"

#include <windows.h>

#include <vector>

#include "base/file_system_win.h"
#include "base/lenient_int.h"
#include "base/path_parts.h"
#include "package/record_fields.h"
#include "package/record_view.h"
#include "package/text_index.h"

namespace setup {
namespace {

constexpr DWORD kExistingValueChars = 4096;

bool HasValue(const std::string& path, const std::string& section, const std::string& key) {
  std::vector<char> value(kExistingValueChars + 1);
  return GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value.data(), kExistingValueChars, path.c_str()) >
         0;
}

}  // namespace

void WriteIniEntries(const InstallContext& context, InstallProgress& ui) {
  namespace f = field::ini;
  ui.SetStatus(context.Texts().Text(text::IniStatus));
  const RecordView records(context.Package.Tables.IniEntries, record::IniEntries);
  RunLog& log = context.Run.Log;
  for (size_t r = 0; r < records.Count(); ++r) {
    auto expanded = [&](int at) { return ExpandPath(context, records.Field(r, at)); };
    const std::string path = expanded(f::File), section = expanded(f::Section), key = expanded(f::Key);
    const std::string what = "INI entry " + path + " [" + section + "] " + key;
    CreateFolderChain(FolderPart(path));
    if (ParseLenientInt(records.Field(r, f::Overwrite)) == 0 && HasValue(path, section, key)) {
      log.Line(what + ": has a value, kept");
    } else if (WritePrivateProfileStringA(section.c_str(), key.c_str(), expanded(f::Value).c_str(), path.c_str())) {
      log.Line(what + ": written");
    } else {
      log.ItemFailed(what, GetLastError());
    }
    ProgressStep(ui);
  }
}

}  // namespace setup
