#include "install_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "base/path_parts.h"
#include "base/stream.h"
#include "base/temp_work_folder_win.h"
#include "base/win_handles.h"
#include "package/package_reader.h"
#include "package_writer.h"

namespace setup::test {
namespace {

int64_t FromFileTime(const FILETIME& t) {
  return static_cast<int64_t>(static_cast<uint64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime);
}

}  // namespace

LoadedPackage::LoadedPackage(const builder::PackageProject& project, const std::string& packagePath,
                             const std::function<void()>& beforeReading) {
  const builder::PackageSummary summary = builder::BuildPackageFile(project, packagePath);
  continuationVolumes = summary.continuationVolumes;
  if (beforeReading) beforeReading();
  auto file = FileStream::Open(packagePath, FileStream::Mode::Read);
  if (!file) throw std::runtime_error("package not readable: " + packagePath);
  const std::string sections = FolderPart(packagePath);
  tempFolder.Path = sections;
  MemoryStream mainSection = ReadPackageFile(*file, sections, package);
  ReadSettingsAndValueRefs(mainSection, package.Tables, [](int32_t, const std::string&, const std::string&) {
    return std::string();
  });
  ReadMainSectionLists(mainSection, package.Tables);
  run.PackageFile = packagePath;
  run.InstallMode = package.Trailer.Marker == kSetupMarker;
}

builder::PackageProject ProjectWithTitle(const std::string& title) {
  builder::PackageProject project;
  project.Set(setting::SetupTitle, title);
  return project;
}

builder::FileDefinition FileOf(std::string destination, std::vector<uint8_t> bytes, int32_t mode, int64_t time,
                               bool record) {
  builder::FileDefinition file;
  file.destination = std::move(destination);
  file.bytes = std::move(bytes);
  file.existingFileMode = mode;
  file.fileTime = time;
  file.record = record;
  return file;
}

std::vector<uint8_t> NoiseBytes(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

FileTimes TimesOf(const std::string& path) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  FILETIME c{}, a{}, w{};
  if (!file || !GetFileTime(file.Get(), &c, &a, &w)) ADD_FAILURE() << "no times of " << path;
  return FileTimes{FromFileTime(c), FromFileTime(a), FromFileTime(w)};
}

void SetLastWriteTime(const std::string& path, int64_t time) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  const FILETIME t{static_cast<DWORD>(time), static_cast<DWORD>(static_cast<uint64_t>(time) >> 32)};
  ASSERT_TRUE(file && SetFileTime(file.Get(), nullptr, nullptr, &t)) << path;
}

}  // namespace setup::test
