#include "derived_figures.h"

#include <filesystem>

#include "base/lenient_int.h"
#include "package/record_fields.h"

namespace setup::builder {
namespace {

constexpr int32_t kStageBefore = 0;
constexpr int32_t kStageAfter = 1;

// Everything but the exact text "0" counts as set.
bool IsSet(const PackageProject& project, int index) { return project.settings[static_cast<size_t>(index)] != "0"; }

}  // namespace

int64_t InstallationSteps(const PackageProject& project) {
  int64_t steps = static_cast<int64_t>(project.files.size());
  for (ListId id : {ListId::RegistryEntries, ListId::FontEntries, ListId::ShortcutEntries, ListId::IniEntries,
                    ListId::ServerRegistrations})
    steps += static_cast<int64_t>(project.List(id).size());
  if (IsSet(project, setting::CreateUninstaller)) ++steps;
  // A program whose stage is neither is never started, and takes no step.
  for (const Record& run : project.List(ListId::SetupRuns)) {
    const int32_t stage = ParseLenientInt(run[field::run::Stage]);
    if (stage == kStageBefore || stage == kStageAfter) ++steps;
  }
  return steps;
}

uint64_t PayloadBytes(const PackageProject& project) {
  uint64_t bytes = 0;
  for (const FileDefinition& file : project.files) {
    // Contents held in memory take precedence, and the source path is then not looked at.
    if (file.bytes) {
      bytes += file.bytes->size();
      continue;
    }
    // With an error code the call does not throw; a file whose size cannot be read adds nothing to
    // the total.
    std::error_code error;
    const auto size = std::filesystem::file_size(file.sourcePath, error);
    if (!error) bytes += size;
  }
  return bytes;
}

}  // namespace setup::builder
