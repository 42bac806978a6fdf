/*
 * Runs the mkpackage command from its arguments to its exit code. The first argument may hand
 * control to init, inspect, extract or verify; otherwise the options are parsed, the project is
 * read and completed with what the command line and the environment add, and the package is built.
 * Refusals that can be known beforehand come before the build, and the winget manifest comes last
 * because it describes the finished file. Refusals travel as BuildError to one handler, which
 * prints the reason and returns 1.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "derived_figures.h"
#include "file_time.h"
#include "package_commands.h"
#include "package_writer.h"
#include "progress_line.h"
#include "project_file.h"
#include "project_init.h"
#include "runtime_payload_writer.h"
#include "windows_programs.h"

namespace setup::builder {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVersion = "mkpackage 1.0";
constexpr int kBuilt = 0;
constexpr int kRefused = 1;
// Each file's content starts with its 32-bit byte count.
constexpr uint64_t kContentCountSize = 4;

// `role` is the option that named the file, so the message starts with what the user has to
// correct.
std::vector<uint8_t> ReadInput(const std::string& path, const char* role) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) throw BuildError(std::string(role) + ": cannot read '" + path + "'");
  return bytes;
}

// Ignores case, so "Setup.EXE" counts too. The cast to unsigned char is needed because
// std::tolower is undefined for negative values.
bool EndsWithExe(const std::string& path) {
  std::string extension = fs::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".exe";
}

// Lists the searched folders separated by commas, or "none" if there were none to search, so that
// the user sees where the two programs were expected.
std::string NoProgramsFound(const std::string& outputPath, const std::vector<fs::path>& folders) {
  std::string looked;
  for (const fs::path& folder : folders) looked += (looked.empty() ? "" : ", ") + folder.string();
  return "-o " + outputPath + ": a .exe needs " + kLauncherName + " and " + kRuntimeName +
         ", found in no folder (looked in: " + (looked.empty() ? "none" : looked) +
         "); name them with --launcher and --runtime, or name the output .pkg for a bare package";
}

// --help and --version end with 0, every other refusal of the command line with 1.
int ParseOrExit(CLI::App& app, int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool& parsed) {
  // `parsed` tells the caller whether to go on. The exit code cannot, as it is 0 both for a good
  // command line and for --help.
  parsed = false;
  try {
    app.parse(argc, argv);
    parsed = true;
    return kBuilt;
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kBuilt;
  } catch (const CLI::CallForVersion&) {
    out << kVersion << "\n";
    return kBuilt;
  } catch (const CLI::ParseError& error) {
    // CLI11 derives its help and version signals from ParseError, so this handler has to stay
    // behind the other two, or --help would be reported as an error.
    err << "mkpackage: error: " << error.what() << "\n"
        << "Run 'mkpackage --help' for the options.\n";
    return kRefused;
  }
}

// Parses its own small command line and leaves the work to WriteStartingProject. Exceptions other
// than BuildError pass through to the caller.
int RunInit(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Writes a starting project for the files of FOLDER; it builds as it is."};
  app.name("mkpackage init");
  std::string folder, projectPath = "project.json";
  app.add_option("folder", folder, "the folder holding the product's files")->required();
  app.add_option("-o,--output", projectPath, "the project file to write (default: project.json)");
  bool parsed = false;
  // Shifted by one, so "init" takes the place of the program name and FOLDER becomes the first
  // argument.
  const int code = ParseOrExit(app, argc - 1, argv + 1, out, err, parsed);
  if (!parsed) return code;
  try {
    WriteStartingProject(folder, projectPath);
    out << "mkpackage: wrote " << projectPath << " for the files of " << folder << "\n";
    return kBuilt;
  } catch (const BuildError& error) {
    err << "mkpackage: error: " << error.what() << "\n";
    return kRefused;
  }
}

}  // namespace

int RunMkpackage(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                 const MkpackageSurroundings& surroundings) {
  // The subcommands are recognised by the exact first argument, before the main parser could take
  // the word for PROJECT. A project file that is really called "init" must therefore be given with
  // a path, such as ./init.
  if (argc >= 2 && std::string_view(argv[1]) == "init") return RunInit(argc, argv, out, err);
  if (argc >= 2 && std::string_view(argv[1]) == "inspect") return RunInspect(argc, argv, out, err);
  if (argc >= 2 && std::string_view(argv[1]) == "extract") return RunExtract(argc, argv, out, err);
  if (argc >= 2 && std::string_view(argv[1]) == "verify") return RunVerify(argc, argv, out, err);

  CLI::App app{
      "Builds a setup package from a JSON project file (see tools/mkpackage/README.md).\n"
      "  mkpackage PROJECT -o setup.exe            launcher.exe and setuprt.exe from the installation\n"
      "  mkpackage PROJECT -o setup.exe --launcher launcher.exe --runtime setuprt.exe\n"
      "  mkpackage PROJECT -o setup.pkg            a bare package, for tests\n"
      "  mkpackage init FOLDER [-o project.json]   a starting project for the files of FOLDER\n"
      "  mkpackage inspect [--json] setup.exe      what a package holds, and whether it is intact\n"
      "  mkpackage extract setup.exe FOLDER        its files, below FOLDER\n"
      "  mkpackage verify setup.exe                exit code 0 intact, 2 damaged\n"
      "Exit code: 0 built, 1 refused (the message names the project field and the reason)."};
  app.name("mkpackage");
  app.set_version_flag("--version", kVersion);
  std::string projectPath, outputPath, launcherPath, runtimePath;
  app.add_option("project", projectPath, "the JSON project file")->required();
  app.add_option("-o,--output", outputPath, "the setup.exe (or bare package) to write")->required();
  auto* launcher = app.add_option("--launcher", launcherPath, "launcher executable placed at the front");
  auto* runtime = app.add_option("--runtime", runtimePath, "runtime executable the launcher starts");
  // Each needs the other, so the user names both or neither, and the code below can look at
  // launcherPath alone to know about the pair.
  launcher->needs(runtime);
  runtime->needs(launcher);
  SigningOptions signing;
  auto* cert = app.add_option("--sign-cert", signing.certFile, "sign setup.exe with this certificate (osslsigncode)");
  auto* key = app.add_option("--sign-key", signing.keyFile, "the certificate's private key");
  app.add_option("--sign-password-file", signing.passwordFile, "a file holding the key's password")->needs(key);
  app.add_option("--timestamp-url", signing.timestampUrl, "an RFC 3161 time-stamp server for the signature")
      ->needs(cert);
  auto* command = app.add_option("--sign-command", signing.command,
                                 "sign with this command instead; {file} is the file to sign in place");
  std::string wingetFolder;
  app.add_option("--winget", wingetFolder, "also write the winget manifest of the setup.exe into this folder");
  bool quiet = false;
  app.add_flag("-q,--quiet", quiet, "no progress line on the terminal");
  // Certificate and key also come only together. Since the key needs the certificate, excluding
  // the certificate from --sign-command keeps the key, the password file and the time-stamp server
  // away from it as well.
  cert->needs(key);
  key->needs(cert);
  command->excludes(cert);
  bool parsed = false;
  const int code = ParseOrExit(app, argc, argv, out, err, parsed);
  if (!parsed) return code;

  try {
    // Only an output ending in .exe gets the programs searched for. With any other name and no
    // --launcher, launcherPath stays empty, which from here on means a bare package.
    if (launcherPath.empty() && EndsWithExe(outputPath)) {
      const auto found = FindWindowsPrograms(surroundings.programFolders);
      if (!found) throw BuildError(NoProgramsFound(outputPath, surroundings.programFolders));
      launcherPath = found->launcher;
      runtimePath = found->runtime;
    }
    PackageProject project = ReadProjectFile(projectPath);
    // Either the project or --winget can ask for the manifest; the option also names the folder.
    const bool wingetRequested = project.wingetRequested || !wingetFolder.empty();
    if (wingetRequested) {
      if (!project.winget)
        throw BuildError("--winget: the manifest describes the product: the project needs a \"product\" block");
      // Checked before the build, so an unfit description is refused before any package is
      // written. The second argument tells the user whether the project field or the option asked
      // for it.
      CheckWingetDescription(*project.winget, wingetFolder.empty() ? "winget" : "--winget");
      // For a .exe output the search above has already filled launcherPath, so this refuses a bare
      // package.
      if (launcherPath.empty())
        throw BuildError("--winget: the manifest describes a setup.exe: give --launcher and --runtime");
    }
    // SOURCE_DATE_EPOCH is the usual variable of reproducible builds, counted in seconds since
    // 1970. std::getenv gives null when it is unset, and that is passed on as it is.
    project.latestFileTime = SourceDateEpochAsFileTime(std::getenv("SOURCE_DATE_EPOCH"));
    if (!launcherPath.empty())
      project.front = RuntimeFront(ReadInput(launcherPath, "--launcher"), ReadInput(runtimePath, "--runtime"));
    // Empty for a plain "setup.exe", which goes into the current folder and needs nothing created.
    const fs::path folder = fs::path(outputPath).parent_path();
    std::error_code error;
    // create_directories returns false for a folder that already exists, so without the
    // is_directory test before it an existing folder would be refused. The error_code overloads
    // keep filesystem exceptions out, so that the failure becomes a BuildError.
    if (!folder.empty() && !fs::is_directory(folder, error) && !fs::create_directories(folder, error))
      throw BuildError("-o " + outputPath + ": cannot create the folder '" + folder.string() + "': " + error.message());
    // The signing options are taken as a whole from one side: once the command line requests
    // signing, no field of the project's own is mixed in.
    const SigningOptions& chosen = signing.Requested() ? signing : project.signing;
    // Declared outside the `if` because the callback refers to it during the whole build.
    std::optional<ProgressLine> progress;
    if (surroundings.errIsTerminal && !quiet) {
      // The total counts 4 bytes more per file than the payload, for its byte count: 3 files add
      // 12. Without them the bytes reported would run past the total.
      progress.emplace(err, PayloadBytes(project) + kContentCountSize * project.files.size());
      project.progress = [&](uint64_t bytes) { progress->Add(bytes); };
    }
    const PackageSummary summary = BuildPackageFile(project, outputPath, chosen);
    // The progress line goes away before the result is printed, as both may share one terminal.
    if (progress) progress->Clear();
    // The cast prints the section count as a number even if its type is a character-sized integer.
    out << "mkpackage: wrote " << outputPath << " (" << summary.packageSize << " bytes, "
        << summary.fileSizeTable.size() << " files, " << static_cast<int>(summary.trailer.SectionCount) << " sections";
    if (summary.continuationVolumes > 0) out << ", " << summary.continuationVolumes << " continuation volumes";
    out << ")" << (chosen.Requested() ? ", signed" : "") << "\n";
    if (wingetRequested) {
      // The hash is of the finished, signed file that users download.
      if (wingetFolder.empty()) wingetFolder = project.winget->folder;
      // The folder comes from --winget, else from the project, else it is "winget" beside the
      // output: -o out/setup.exe gives out/winget.
      if (wingetFolder.empty()) wingetFolder = (folder.empty() ? fs::path("winget") : folder / "winget").string();
      WriteWingetManifest(*project.winget, outputPath, wingetFolder);
      out << "mkpackage: wrote the winget manifest of " << outputPath << " into " << wingetFolder << "\n";
    }
    return kBuilt;
  } catch (const BuildError& error) {
    err << "mkpackage: error: " << error.what() << "\n";
    return kRefused;
  }
}

}  // namespace setup::builder
