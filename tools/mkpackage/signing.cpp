#include "signing.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "build_error.h"

namespace setup::builder {
namespace {

int ExitStatus(int status) {
#ifdef _WIN32
  return status;
#else
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : status;
#endif
}

// Runs `command` through the shell with its output (standard error included) captured;
// returns its exit status.
int Run(const std::string& command, const std::string& logPath, std::string& output) {
  // In a subshell, so a command line of several commands is captured whole.
  const int status = ExitStatus(std::system(("(" + command + ") >" + ShellQuoted(logPath) + " 2>&1").c_str()));
  std::ifstream log(logPath);
  std::ostringstream text;
  text << log.rdbuf();
  output = text.str();
  std::error_code ignored;
  std::filesystem::remove(logPath, ignored);
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  return status;
}

std::string Failure(const std::string& what, int status, const std::string& output) {
  return what + " failed with exit status " + std::to_string(status) +
         (output.empty() ? " and printed nothing" : ": " + output);
}

// The search resumes behind the inserted value, so a value that contains the token is not replaced
// again; ShellQuoted depends on this. `token` must not be empty, or the loop would not end.
std::string Replaced(std::string text, const std::string& token, const std::string& value) {
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
  return text;
}

}  // namespace

// A single quote cannot stand inside single quotes, so the word is closed, an escaped quote added
// and the word reopened: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) { return "'" + Replaced(text, "'", "'\\''") + "'"; }

void SignFile(const SigningOptions& options, const std::string& path) {
  const std::string logPath = path + ".sign-log";
  std::string output;
  if (!options.command.empty()) {
    const std::string origin = options.fromProject ? "the project's signing.command" : "--sign-command";
    if (options.command.find("{file}") == std::string::npos)
      throw BuildError(origin + ": '" + options.command + "' does not name {file}, the file to sign");
    const std::string command = Replaced(options.command, "{file}", ShellQuoted(path));
    if (const int status = Run(command, logPath, output); status != 0)
      throw BuildError(Failure(origin + " '" + options.command + "'", status, output));
    return;
  }
  const std::string signedPath = path + ".signed";
  std::string command =
      "osslsigncode sign -certs " + ShellQuoted(options.certFile) + " -key " + ShellQuoted(options.keyFile);
  if (!options.passwordFile.empty()) command += " -readpass " + ShellQuoted(options.passwordFile);
  if (!options.timestampUrl.empty()) command += " -ts " + ShellQuoted(options.timestampUrl);
  command += " -in " + ShellQuoted(path) + " -out " + ShellQuoted(signedPath);
  std::error_code error;
  if (const int status = Run(command, logPath, output); status != 0) {
    std::filesystem::remove(signedPath, error);
    throw BuildError(Failure(std::string("signing with osslsigncode (the certificate from ") +
                                 (options.fromProject ? "the project's signing block" : "--sign-cert") + ")",
                             status, output));
  }
  std::filesystem::rename(signedPath, path, error);
  if (error) {
    std::filesystem::remove(signedPath, error);
    throw BuildError("cannot put the signed file in place: " + error.message());
  }
}

}  // namespace setup::builder
