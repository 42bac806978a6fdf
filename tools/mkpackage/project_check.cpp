#include "project_check.h"

#include <algorithm>
#include <string>

namespace setup::builder {
namespace {

// A zero byte would end the string early and shift every string after it.
void CheckText(const std::string& text, const std::string& label) {
  // A std::string knows its length and can carry a zero inside, so this has to be searched for.
  if (text.find('\0') != std::string::npos) throw BuildError(label + ": contains a zero byte");
}

void CheckLists(const PackageProject& project) {
  for (const ListDescriptor& list : ListDescriptors()) {
    const auto& records = project.List(list.id);
    for (size_t r = 0; r < records.size(); ++r) {
      const std::string label = std::string(list.name) + "[" + std::to_string(r) + "]";
      // The count is tested before the fields, because the loop below uses the same index for the
      // record and for the descriptor's fields.
      if (records[r].size() != list.fields.size())
        throw BuildError(label + ": " + std::to_string(records[r].size()) + " fields, expected " +
                         std::to_string(list.fields.size()));
      for (size_t f = 0; f < records[r].size(); ++f)
        CheckText(records[r][f], label + "." + std::string(list.fields[f].name));
    }
  }
}

void CheckSections(const PackageProject& project) {
  // The launcher section still to be added counts too: 254 given sections plus that one make 255,
  // which is refused.
  const size_t count = project.sections.size() + (NeedsLauncherSection(project) ? 1 : 0);
  if (count > kMaxSections)
    throw BuildError("sections: " + std::to_string(count) + " sections; a package holds at most " +
                     std::to_string(kMaxSections) + " besides the main section");
  for (size_t i = 0; i < project.sections.size(); ++i) {
    const SectionDefinition& section = project.sections[i];
    const std::string label = "sections[" + std::to_string(i) + "]";
    if (section.body.size() > INT32_MAX)
      throw BuildError(label + ": larger than " + std::to_string(INT32_MAX) + " bytes");
    // The size is tested first, so an empty or one-byte body is never indexed past its end.
    const bool bitmap = section.body.size() >= 2 && section.body[0] == 'B' && section.body[1] == 'M';
    if (IsImageSectionType(section.type) && !bitmap)
      throw BuildError(label + ": type " + std::to_string(section.type) +
                       " is an image slot and needs a bitmap file (\"BM\" header)");
  }
}

void CheckLayout(const PackageProject& project) {
  const FileDataLayout& layout = project.layout;
  if (layout.kind != FileLayoutKind::Volumes) return;
  if (layout.volumeSize == 0 || layout.volumeSize > INT32_MAX)
    throw BuildError("layout.volumeSize: must be 1 to " + std::to_string(INT32_MAX) + " bytes");
  if (layout.volumeNamePattern.find(kVolumeNumberMacro) == std::string::npos)
    throw BuildError("layout.namePattern: must contain \"" + std::string(kVolumeNumberMacro) +
                     "\", which stands for the volume number");
  if (layout.volumeNamePattern.find_first_of("\\/:") != std::string::npos)
    throw BuildError("layout.namePattern: must be a plain file name; volumes are written beside the package");
  CheckText(layout.volumeNamePattern, "layout.namePattern");
}

void CheckCompression(const BlockCompression& compression, const std::string& label) {
  // Level and dictionary size have no effect on a stored block, so they are not tested for one.
  if (!compression.compressed) return;
  if (compression.level < 0 || compression.level > 9) throw BuildError(label + ".level: must be 0 to 9");
  if (compression.dictionarySize < kMinDictionarySize || compression.dictionarySize > kMaxDictionarySize)
    throw BuildError(label + ".dictionarySize: must be " + std::to_string(kMinDictionarySize) + " to " +
                     std::to_string(kMaxDictionarySize) + " bytes");
}

}  // namespace

// True only when there is a front and no section of the launcher type. CheckSections relies on
// this to count the section in advance.
bool NeedsLauncherSection(const PackageProject& project) {
  return project.front && std::none_of(project.sections.begin(), project.sections.end(),
                                       [](const SectionDefinition& s) { return s.type == section::LauncherImage; });
}

void CheckProject(const PackageProject& project) {
  if (project.marker != kSetupMarker && project.marker != kUninstallMarker)
    throw BuildError("marker: must be setup (0x59) or uninstaller (0xAD)");
  for (int i = 0; i < setting::Count; ++i)
    CheckText(project.settings[static_cast<size_t>(i)], "settings." + std::to_string(i));
  CheckLists(project);
  for (size_t i = 0; i < project.languages.size(); ++i) {
    const LanguageDefinition& language = project.languages[i];
    const std::string label = "languages[" + std::to_string(i) + "]";
    CheckText(language.name, label + ".name");
    // Texts are numbered from 1 in messages, so texts[0] is reported as ".texts.1".
    for (size_t t = 0; t < language.texts.size(); ++t)
      CheckText(language.texts[t], label + ".texts." + std::to_string(t + 1));
  }
  for (size_t i = 0; i < project.files.size(); ++i)
    CheckText(project.files[i].destination, "files[" + std::to_string(i) + "].destination");
  CheckSections(project);
  CheckLayout(project);
  CheckCompression(project.setupStreamCompression, "compression.setupStream");
  CheckCompression(project.fileDataCompression, "compression.fileData");
}

}  // namespace setup::builder
