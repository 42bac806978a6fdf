#include "signing.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "build_error.h"

namespace setup::builder {
namespace {

// Runs `command` through the shell with its output captured; false with `output` holding it
// when the command failed.
bool Run(const std::string& command, const std::string& logPath, std::string& output) {
  // In a subshell, so a command line of several commands is captured whole.
  const int status = std::system(("(" + command + ") >" + ShellQuoted(logPath) + " 2>&1").c_str());
  std::ifstream log(logPath);
  std::ostringstream text;
  text << log.rdbuf();
  output = text.str();
  std::error_code ignored;
  std::filesystem::remove(logPath, ignored);
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  return status == 0;
}

std::string Replaced(std::string text, const std::string& token, const std::string& value) {
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
  return text;
}

}  // namespace

std::string ShellQuoted(const std::string& text) { return "'" + Replaced(text, "'", "'\\''") + "'"; }

void SignFile(const SigningOptions& options, const std::string& path) {
  const std::string logPath = path + ".sign-log";
  std::string output;
  if (!options.command.empty()) {
    if (options.command.find("{file}") == std::string::npos)
      throw BuildError("--sign-command: '" + options.command + "' does not name {file}, the file to sign");
    const std::string command = Replaced(options.command, "{file}", ShellQuoted(path));
    if (!Run(command, logPath, output)) throw BuildError("--sign-command failed: " + output);
    return;
  }
  const std::string signedPath = path + ".signed";
  std::string command =
      "osslsigncode sign -certs " + ShellQuoted(options.certFile) + " -key " + ShellQuoted(options.keyFile);
  if (!options.passwordFile.empty()) command += " -readpass " + ShellQuoted(options.passwordFile);
  if (!options.timestampUrl.empty()) command += " -ts " + ShellQuoted(options.timestampUrl);
  command += " -in " + ShellQuoted(path) + " -out " + ShellQuoted(signedPath);
  std::error_code error;
  if (!Run(command, logPath, output)) {
    std::filesystem::remove(signedPath, error);
    throw BuildError("signing with osslsigncode failed: " + output);
  }
  std::filesystem::rename(signedPath, path, error);
  if (error) {
    std::filesystem::remove(signedPath, error);
    throw BuildError("cannot put the signed file in place: " + error.message());
  }
}

}  // namespace setup::builder
