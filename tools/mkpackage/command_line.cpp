#include "command_line.h"

#include <CLI/CLI.hpp>

#include "package_writer.h"
#include "project_file.h"

namespace setup::builder {
namespace {

std::vector<uint8_t> ReadInput(const std::string& path, const char* role) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) throw BuildError(std::string(role) + ": cannot read '" + path + "'");
  return bytes;
}

}  // namespace

int RunMkpackage(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Builds a setup package from a JSON project file."};
  std::string projectPath, outputPath, launcherPath, runtimePath;
  app.add_option("project", projectPath, "the JSON project file")->required();
  app.add_option("-o,--output", outputPath, "the package or setup.exe to write")->required();
  auto* launcher = app.add_option("--launcher", launcherPath, "launcher executable placed at the front");
  auto* runtime = app.add_option("--runtime", runtimePath, "runtime executable the launcher starts");
  launcher->needs(runtime);
  runtime->needs(launcher);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error, out, err);
  }

  try {
    PackageProject project = ReadProjectFile(projectPath);
    if (!launcherPath.empty())
      project.front = LauncherFront{ReadInput(launcherPath, "--launcher"), ReadInput(runtimePath, "--runtime")};
    const PackageSummary summary = BuildPackageFile(project, outputPath);
    out << "mkpackage: wrote " << outputPath << " (" << summary.packageSize << " bytes, "
        << summary.fileSizeTable.size() << " files, " << static_cast<int>(summary.trailer.SectionCount) << " sections";
    if (summary.continuationVolumes > 0) out << ", " << summary.continuationVolumes << " continuation volumes";
    out << ")\n";
    return 0;
  } catch (const BuildError& error) {
    err << "mkpackage: error: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace setup::builder
