#include "project_init.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "build_error.h"
#include "folder_files.h"

namespace setup::builder {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The one program at the top of the folder, which gets a shortcut and the finish page's
// run box; none when there are several or none.
std::string OnlyProgram(const std::vector<std::string>& files) {
  std::string program;
  for (const std::string& file : files) {
    const bool top = file.find('/') == std::string::npos;
    std::string extension = fs::path(file).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!top || extension != ".exe") continue;
    if (!program.empty()) return {};
    program = file;
  }
  return program;
}

}  // namespace

void WriteStartingProject(const std::string& folder, const std::string& projectPath) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) throw BuildError("init: '" + folder + "' is not a folder");
  if (fs::exists(projectPath, error))
    throw BuildError("init: '" + projectPath + "' exists already; give another name with -o");
  const fs::path absoluteFolder = fs::absolute(folder).lexically_normal();
  const std::vector<std::string> files = SelectFiles({absoluteFolder, true, {}});
  if (files.empty()) throw BuildError("init: '" + folder + "' holds no file");

  const fs::path projectFolder = fs::absolute(projectPath).parent_path();
  std::string source = absoluteFolder.lexically_relative(projectFolder).generic_string();
  if (source.empty() || source == ".") source = ".";
  if (!source.ends_with('/')) source += "/";
  const fs::path named = absoluteFolder.filename().empty() ? absoluteFolder.parent_path() : absoluteFolder;
  const std::string product = named.filename().string().empty() ? "Product" : named.filename().string();

  Json project;
  project["product"] = {{"name", product}, {"version", "1.0"}};
  project["files"] = Json::array({{{"source", source}, {"destination", "{app}"}, {"recurse", true}}});
  if (const std::string program = OnlyProgram(files); !program.empty()) {
    project["shortcuts"] =
        Json::array({{{"kind", "group"}, {"name", product + ".lnk"}, {"target", "{app}\\" + program}}});
    // Unquoted: the runtime takes the longest leading part that names an existing file as the
    // program, so a folder with blanks needs no quotes, and the text stays a plain path to edit.
    project["settings"] = {{"FinishProgram", "{app}\\" + program}};
  }
  std::ofstream out(projectPath, std::ios::binary);
  out << project.dump(2) << "\n";
  if (!out.flush()) throw BuildError("init: cannot write '" + projectPath + "'");
}

}  // namespace setup::builder
