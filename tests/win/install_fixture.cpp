/*
 * Turns a test's project description into package files on disk and loads them back into the state
 * an installation runs from. Writing goes either straight to the builder or through a conversion
 * into the independent writer's own structures, and both routes report the number of continuation
 * volumes. Loading fills the package tables, the temporary folder path and the run state that the
 * installation context is later made of. The remaining helpers make predictable input bytes and
 * read back names and times, so a test can compare what was installed with what it asked for.
 */
#include "install_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "base/path_parts.h"
#include "base/run_end_win.h"
#include "base/stream.h"
#include "base/temp_work_folder_win.h"
#include "base/win_handles.h"
#include "file_system.h"
#include "independent_package_writer.h"
#include "main_section.h"
#include "package/file_names.h"
#include "package/package_reader.h"
#include "package_writer.h"

namespace setup::test {
namespace {

// The high half is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
// undefined. High 1 and low 2 give 4294967298.
int64_t FromFileTime(const FILETIME& t) {
  return static_cast<int64_t>(static_cast<uint64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime);
}

// The same project in the independent writer's terms; what it cannot carry is refused.
IndependentPackage IndependentFrom(const builder::PackageProject& project) {
  for (const auto& list : project.lists)
    if (!list.empty()) throw std::invalid_argument("the independent writer carries no lists besides the files");
  if (project.marker != kSetupMarker || project.launcherIdentity)
    throw std::invalid_argument("the independent writer makes setup packages without a launcher identity");
  IndependentPackage package;
  // std::copy does not check the room at its destination, so package.settings must hold at least
  // as many elements as project.settings.
  std::copy(project.settings.begin(), project.settings.end(), package.settings.begin());
  for (const builder::LanguageDefinition& language : project.languages) {
    std::vector<std::string> texts;
    // Text numbers start at 1, so text n lands at index n - 1.
    for (int number = 1; number <= kTextsPerLanguage; ++number) texts.push_back(builder::WrittenText(language, number));
    package.languages.push_back({language.name, language.identifier, texts});
  }
  for (const builder::SectionDefinition& section : project.sections)
    package.sections.push_back({section.type, section.body});
  for (const builder::FileDefinition& file : project.files) {
    // Both are dereferenced below, so a file lacking either has to be refused first.
    if (!file.bytes || !file.fileTime) throw std::invalid_argument("the independent writer needs bytes and a time");
    package.files.push_back({file.destination, file.existingFileMode, *file.fileTime, file.record, *file.bytes});
  }
  package.solid = project.layout.kind == builder::FileLayoutKind::Solid;
  package.volumeSize = project.layout.volumeSize;
  package.volumeNamePattern = project.layout.volumeNamePattern;
  if (project.front) {
    package.launcherImage = project.front->launcherImage;
    package.payload = project.front->payload.Get();
  }
  return package;
}

// An end a test decides (a refusal, a damaged package) is kept by the process as the run's
// end; the next test starts as a fresh run does.
class FreshRunEndForEachTest final : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { const RunEnd fresh; }
};

// The constant exists only so that its initializer registers the listener during start-up, before
// the tests run. GoogleTest's listener list takes ownership of the object, so nothing here deletes
// it.
const bool kFreshRunEndForEachTest = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRunEndForEachTest);
  return true;
}();

}  // namespace

int WritePackageFiles(const builder::PackageProject& project, const std::string& packagePath, PackageWriter writer) {
  if (writer == PackageWriter::Builder) return builder::BuildPackageFile(project, packagePath).continuationVolumes;
  const std::vector<std::vector<uint8_t>> files = WriteIndependentPackage(IndependentFrom(project));
  for (size_t i = 0; i < files.size(); ++i) {
    std::string name = FileNamePart(packagePath);
    if (i > 0) {
      // Index 0 is the package itself under its given name; index 1 is volume 2, hence i + 1.
      name = VolumeFileName(project.layout.volumeNamePattern, static_cast<int>(i + 1));
    }
    // The name is appended directly, so FolderPart has to keep the trailing separator.
    if (!test_support::WriteFileBytes(FolderPart(packagePath) + name, files[i]))
      throw std::runtime_error("cannot write " + FolderPart(packagePath) + name);
  }
  return static_cast<int>(files.size()) - 1;
}

LoadedPackage::LoadedPackage(const builder::PackageProject& project, const std::string& packagePath,
                             const std::function<void()>& beforeReading, PackageWriter writer) {
  continuationVolumes = WritePackageFiles(project, packagePath, writer);
  // Runs between writing and reading, so changes to the files are seen by Read. An empty
  // std::function is skipped because calling it would throw.
  if (beforeReading) beforeReading();
  Read(packagePath);
}

LoadedPackage::LoadedPackage(const std::string& packagePath) { Read(packagePath); }

void LoadedPackage::Read(const std::string& packagePath) {
  auto file = FileStream::Open(packagePath, FileStream::Mode::Read);
  if (!file) throw std::runtime_error("package not readable: " + packagePath);
  const std::string sections = FolderPart(packagePath);
  tempFolder.Path = sections;
  MemoryStream mainSection = ReadPackageFile(*file, sections, package);
  // The callback ignores its arguments and answers every request with an empty text. The same
  // stream then goes on to the list reader.
  ReadSettingsAndValueRefs(mainSection, package.Tables,
                           [](int32_t, const std::string&, const std::string&) { return std::string(); });
  ReadMainSectionLists(mainSection, package.Tables);
  run.PackageFile = packagePath;
  run.InstallMode = package.Trailer.Marker == kSetupMarker;
}

builder::PackageProject ProjectWithTitle(const std::string& title) {
  builder::PackageProject project;
  project.Set(setting::SetupTitle, title);
  return project;
}

// Sets both the bytes and the time, which IndependentFrom demands of each file.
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

// The standard fixes the sequence of mt19937, so the same size and seed always give the same
// bytes; tests call this again for the expected content instead of keeping a copy. Each byte is
// the low 8 bits of one draw.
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
  // Directory iteration has no specified order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

FileTimes TimesOf(const std::string& path) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  FILETIME c{}, a{}, w{};
  // ADD_FAILURE marks the test as failed but does not leave the function, so the caller still gets
  // times, all zero if the file could not be opened.
  if (!file || !GetFileTime(file.Get(), &c, &a, &w)) ADD_FAILURE() << "no times of " << path;
  return FileTimes{FromFileTime(c), FromFileTime(a), FromFileTime(w)};
}

void SetLastWriteTime(const std::string& path, int64_t time) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  // Splits the value into its low and high 32 bits, the reverse of FromFileTime: 4294967298
  // becomes low 2 and high 1.
  const FILETIME t{static_cast<DWORD>(time), static_cast<DWORD>(static_cast<uint64_t>(time) >> 32)};
  // The null pointers leave the creation and last-access times as they are. A failed ASSERT_TRUE
  // returns from this function only; the calling test goes on.
  ASSERT_TRUE(file && SetFileTime(file.Get(), nullptr, nullptr, &t)) << path;
}

}  // namespace setup::test
