/*
 * Runs the inspect, verify and extract subcommands. Each parses its own arguments, opens the
 * package, has all file content decoded, and turns the outcome into an exit code. Inspect and
 * verify share ReadAll, which discards the content, while extract supplies callbacks that write it
 * to disk. Two exceptions carry the failures: PackageDamaged is caught close to the reading and
 * becomes a verdict with exit code 2, while BuildError travels to the end of the subcommand and
 * gives 1.
 */
#include "package_commands.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>

#include "build_error.h"
#include "extraction_path.h"
#include "package/package_layout.h"
#include "package/record_fields.h"
#include "package_report.h"

namespace setup::builder {
namespace {

namespace fs = std::filesystem;

constexpr int kIntact = 0;
constexpr int kRefused = 1;
constexpr int kDamaged = 2;

// Parses the subcommand's own arguments (argv[1] is its name); false with `code` set when
// the run ends here (--help, a refused argument).
bool Parse(CLI::App& app, int argc, const char* const* argv, std::ostream& out, std::ostream& err, int& code) {
  try {
    // The subcommand's name takes the place where the parser expects the program's name. For
    // "mkpackage verify a.exe", argc 3 becomes 2 and parsing starts after "verify".
    app.parse(argc - 1, argv + 1);
    return true;
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a kind of ParseError, so it has to be caught first; otherwise --help
    // would be reported as an error.
    out << app.help();
    code = kIntact;
  } catch (const CLI::ParseError& error) {
    err << "mkpackage: error: " << error.what() << "\n";
    code = kRefused;
  }
  return false;
}

// Reads the package and every file's content, handing each to `sink`; the verdict says
// whether all of it was sound.
struct ReadResult {
  // Null when the package could not even be opened; set when the damage was found later, in the
  // file data.
  std::unique_ptr<OpenedPackage> opened;
  // Gains an entry only when a file has been decoded to its end, so after damage it is shorter
  // than the file list.
  std::vector<uint64_t> fileSizes;
  PackageVerdict verdict;
};

ReadResult ReadAll(const std::string& path, FileContentSink sink) {
  ReadResult result;
  try {
    result.opened = std::make_unique<OpenedPackage>(OpenPackage(path));
    // The caller's callback is copied out before sink.end is replaced, so that the wrapper calls
    // the old one and not itself.
    const auto end = sink.end;
    sink.end = [&](size_t index, uint64_t size) {
      result.fileSizes.push_back(size);
      if (end) end(index, size);
    };
    ReadFileContents(*result.opened, sink);
    // Reached only when neither opening nor reading threw. A BuildError is not caught here and
    // goes on to the subcommand.
    result.verdict.intact = true;
  } catch (const PackageDamaged& damage) {
    result.verdict.reason = damage.what();
  }
  return result;
}

}  // namespace

int RunInspect(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Shows what a package holds and whether it is intact; exit code 0 intact, 2 damaged."};
  app.name("mkpackage inspect");
  std::string path;
  bool json = false;
  app.add_option("package", path, "setup.exe, a bare package or an Uninstall.exe")->required();
  app.add_flag("--json", json, "the report as JSON");
  int code = kRefused;
  if (!Parse(app, argc, argv, out, err, code)) return code;
  try {
    const ReadResult result = ReadAll(path, {});
    // The report is made for a damaged package too, and the opened package passed to it may then
    // be null.
    const ReportJson report = PackageReport(path, result.opened.get(), result.fileSizes, result.verdict);
    out << (json ? report.dump(2) + "\n" : ReportText(report));
    return result.verdict.intact ? kIntact : kDamaged;
  } catch (const BuildError& error) {
    err << "mkpackage: error: " << error.what() << "\n";
    return kRefused;
  }
}

int RunVerify(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Checks a package and its volumes; exit code 0 intact, 2 damaged."};
  app.name("mkpackage verify");
  std::string path;
  app.add_option("package", path, "setup.exe, a bare package or an Uninstall.exe")->required();
  int code = kRefused;
  if (!Parse(app, argc, argv, out, err, code)) return code;
  try {
    const ReadResult result = ReadAll(path, {});
    // Must come before result.opened is used below: only an intact verdict guarantees that it is
    // set.
    if (!result.verdict.intact) {
      out << path << ": damaged: " << result.verdict.reason << "\n";
      return kDamaged;
    }
    out << path << ": intact (" << result.fileSizes.size() << " files"
        << (result.opened->package.Integrity
                ? ", every CRC of the integrity record of version " +
                      std::to_string(result.opened->package.Integrity->Version()) + " checked"
                : std::string(", no integrity record"))
        << ")\n";
    return kIntact;
  } catch (const BuildError& error) {
    err << "mkpackage: error: " << error.what() << "\n";
    return kRefused;
  }
}

int RunExtract(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "Writes the files of a package below FOLDER, each under its destination with the folder name as\n"
      "its first part ({app}\\bin\\a.exe -> FOLDER/app/bin/a.exe); every CRC is checked."};
  app.name("mkpackage extract");
  std::string path, folder;
  app.add_option("package", path, "setup.exe, or a bare package; its volumes are read from beside it")->required();
  app.add_option("folder", folder, "the folder to write into (created when missing)")->required();
  int code = kRefused;
  if (!Parse(app, argc, argv, out, err, code)) return code;
  try {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) throw BuildError("cannot create the folder '" + folder + "'");
    const fs::path top = fs::canonical(folder, error);
    // These outlive the inner try because the callbacks capture them by reference. The callbacks
    // run only inside ReadFileContents, when opened has been assigned.
    std::unique_ptr<OpenedPackage> opened;
    std::unique_ptr<FileStream> target;
    fs::path targetPath;
    std::vector<std::string> refused;
    size_t written = 0;
    FileContentSink sink;
    sink.begin = [&](size_t index) {
      // The table is flat, with record::FileEntries strings for each file; the first string of a
      // file's group is its destination.
      const std::string& destination = opened->package.Tables.FileEntries[index * record::FileEntries];
      const auto relative = ExtractionPath(destination);
      // A null target marks a refused file. Its content is still decoded and checked, but the
      // write and end callbacks pass over it, and reading goes on with the next file.
      target = relative ? CreateExtractedFile(top, *relative) : nullptr;
      if (!target) refused.push_back(destination);
      if (relative) targetPath = top / *relative;
    };
    sink.write = [&](const uint8_t* data, size_t size) {
      if (target && target->Write(data, size) != size) throw BuildError("cannot write '" + targetPath.string() + "'");
    };
    sink.end = [&](size_t, uint64_t) {
      if (!target) return;
      // The file counts as written only when closing it has succeeded too.
      if (!target->Close()) throw BuildError("cannot write '" + targetPath.string() + "'");
      target.reset();
      ++written;
    };
    PackageVerdict verdict;
    try {
      opened = std::make_unique<OpenedPackage>(OpenPackage(path));
      ReadFileContents(*opened, sink);
      verdict.intact = true;
    } catch (const PackageDamaged& damage) {
      verdict.reason = damage.what();
      // A target still set here belongs to a file that was begun but never reached its end
      // callback. Files finished earlier stay on disk.
      if (target) {
        // The stream is let go before the removal, since Windows normally refuses to delete a file
        // that is open.
        target.reset();
        fs::remove(targetPath, error);  // a file cut short is not left as if it were whole
      }
    }
    for (const std::string& destination : refused)
      err << "mkpackage: refused '" << destination << "': it names no place inside " << folder << "\n";
    if (!verdict.intact) {
      err << "mkpackage: error: " << path << ": damaged: " << verdict.reason << "\n";
      return kDamaged;
    }
    out << "mkpackage: wrote " << written << " files into " << folder << "\n";
    // One refused destination among three files still writes the other two and says so, but the
    // exit code is 2.
    return refused.empty() ? kIntact : kDamaged;
  } catch (const BuildError& error) {
    err << "mkpackage: error: " << error.what() << "\n";
    return kRefused;
  }
}

}  // namespace setup::builder
