// The import tables of the two programs that start from a download folder name only DLLs on
// Windows' KnownDLLs list, which the loader takes from the system folder whatever lies beside
// the program; every other DLL is loaded at run time by its full system path.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "process_helpers.h"

namespace {

// The entries of HKLM\System\CurrentControlSet\Control\Session Manager\KnownDLLs that a
// 32-bit program of this kind could import.
const char* const kKnownDlls[] = {
    "advapi32.dll", "comdlg32.dll", "gdi32.dll",   "imagehlp.dll", "imm32.dll",    "kernel32.dll", "msctf.dll",
    "msvcrt.dll",   "normaliz.dll", "nsi.dll",     "ole32.dll",    "oleaut32.dll", "psapi.dll",    "rpcrt4.dll",
    "sechost.dll",  "setupapi.dll", "shell32.dll", "shlwapi.dll",  "user32.dll",   "wldap32.dll",  "ws2_32.dll"};

template <typename T>
const T* At(const std::vector<uint8_t>& image, size_t offset) {
  return offset <= image.size() && sizeof(T) <= image.size() - offset
             ? reinterpret_cast<const T*>(image.data() + offset)
             : nullptr;
}

// The file offset of a relative virtual address, through the section that holds it.
size_t FileOffset(const std::vector<uint8_t>& image, const IMAGE_NT_HEADERS32& nt, DWORD rva) {
  const size_t sections = reinterpret_cast<const uint8_t*>(IMAGE_FIRST_SECTION(&nt)) - image.data();
  for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
    const auto* section = At<IMAGE_SECTION_HEADER>(image, sections + i * sizeof(IMAGE_SECTION_HEADER));
    if (section && rva >= section->VirtualAddress && rva < section->VirtualAddress + section->SizeOfRawData)
      return section->PointerToRawData + (rva - section->VirtualAddress);
  }
  return SIZE_MAX;
}

// Lower-case names of the DLLs in the import table; a malformed image fails the test.
std::vector<std::string> ImportedDlls(const std::vector<uint8_t>& image) {
  std::vector<std::string> names;
  const auto* dos = At<IMAGE_DOS_HEADER>(image, 0);
  EXPECT_TRUE(dos && dos->e_magic == IMAGE_DOS_SIGNATURE);
  if (!dos) return names;
  const auto* nt = At<IMAGE_NT_HEADERS32>(image, static_cast<size_t>(dos->e_lfanew));
  EXPECT_TRUE(nt && nt->Signature == IMAGE_NT_SIGNATURE && nt->OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  if (!nt) return names;
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (size_t at = FileOffset(image, *nt, imports.VirtualAddress);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const auto* entry = At<IMAGE_IMPORT_DESCRIPTOR>(image, at);
    EXPECT_NE(entry, nullptr) << "import table runs past the image";
    if (!entry || entry->Name == 0) break;
    const size_t name = FileOffset(image, *nt, entry->Name);
    EXPECT_LT(name, image.size());
    if (name >= image.size()) break;
    std::string text(reinterpret_cast<const char*>(image.data() + name),
                     strnlen(reinterpret_cast<const char*>(image.data() + name), image.size() - name));
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    names.push_back(text);
  }
  return names;
}

TEST(ImportTable, RuntimeAndLauncherImportOnlyKnownDlls) {
  for (const char* program : {SETUPRT_EXE, LAUNCHER_EXE}) {
    const std::vector<uint8_t> image = test_support::ProgramImage(program);
    ASSERT_FALSE(image.empty()) << program;
    const std::vector<std::string> dlls = ImportedDlls(image);
    EXPECT_TRUE(std::find(dlls.begin(), dlls.end(), "kernel32.dll") != dlls.end()) << program << ": table not read";
    for (const std::string& dll : dlls)
      EXPECT_TRUE(std::find(std::begin(kKnownDlls), std::end(kKnownDlls), dll) != std::end(kKnownDlls))
          << program << " imports " << dll << ", which is not a KnownDLL";
  }
}

}  // namespace
