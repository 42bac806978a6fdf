#include "install/fonts_win.h"

#include <windows.h>

#include "base/ascii_case.h"
#include "base/file_system_win.h"
#include "base/path_parts.h"
#include "install/registry_data.h"
#include "install/registry_writer_win.h"
#include "package/record_fields.h"
#include "package/record_view.h"
#include "package/text_index.h"

namespace setup {
namespace {

constexpr int kFontsFolderCode = 15;
constexpr int32_t kLocalMachineRoot = 2;
// Per window: a window that does not answer within this time, or is hung already, is passed
// over, so one stuck program cannot hold up the installation.
constexpr UINT kFontChangeTimeoutMs = 3000;

// The top bit of GetVersion is clear on the NT family and set on Windows 95, 98 and Me.
bool IsNtFamily() { return (GetVersion() & 0x80000000u) == 0; }

void AnnounceFontChange() {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, kFontChangeTimeoutMs, &ignored);
}

}  // namespace

std::string FontsRegistryKey() {
  return std::string("Software\\Microsoft\\Windows") + (IsNtFamily() ? " NT" : "") + "\\CurrentVersion\\Fonts";
}

// With "C:\Windows\Fonts" as the folder, "c:\windows\fonts\a.ttf" gives "a.ttf", while
// "D:\Data\a.ttf" stays whole.
std::string FontRegistrationData(const std::string& fontFile, const std::string& fontsFolder) {
  // No Fonts folder known: only the full path says where the file is.
  const bool inFontsFolder =
      !fontsFolder.empty() && AsciiUpperCase(fontFile).find(AsciiUpperCase(fontsFolder)) != std::string::npos;
  return inFontsFolder ? FileNamePart(fontFile) : fontFile;
}

void InstallFonts(const InstallContext& context, InstallProgress& ui) {
  const RecordView records(context.Package.Tables.FontEntries, record::FontEntries);
  RunLog& log = context.Run.Log;
  for (size_t r = 0; r < records.Count(); ++r) {
    const std::string file = ExpandPath(context, records.Field(r, field::font::File));
    ui.SetStatus(context.Texts().Text(text::RegisteringStatus) + FileNamePart(file));
    ui.ProcessMessages();
    if (!FileExists(file)) {
      log.ItemFailed("font " + file + ": no such file", ERROR_FILE_NOT_FOUND);
    } else {
      const std::string name = ExpandPath(context, records.Field(r, field::font::Name));
      WriteRegistryValue(log, kLocalMachineRoot, FontsRegistryKey(), name,
                         FontRegistrationData(file, FolderValue(context, kFontsFolderCode)), registry_kind::String,
                         false);
      if (AddFontResourceA(file.c_str()) > 0)
        log.Line("font " + file + ": loaded");
      else
        log.ItemFailed("font " + file + ": not loaded", GetLastError());
      AnnounceFontChange();
    }
    ProgressStep(ui);
  }
}

}  // namespace setup
