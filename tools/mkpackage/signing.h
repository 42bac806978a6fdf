#pragma once
// Authenticode signing of the finished setup.exe: by osslsigncode with a certificate and key,
// or by a command the packager names (a hardware token, a signing service).

#include <string>

namespace setup::builder {

struct SigningOptions {
  std::string certFile;      // --sign-cert: the certificate (chain), PEM or DER
  std::string keyFile;       // --sign-key
  std::string passwordFile;  // --sign-password-file: the key's password, optional
  std::string timestampUrl;  // --timestamp-url: an RFC 3161 server, optional
  std::string command;       // --sign-command: "{file}" stands for the file to sign in place
  // Where the choice came from, for messages: the command line unless the project's block.
  bool fromProject = false;

  bool Requested() const { return !certFile.empty() || !command.empty(); }
};

// Signs the complete file at `path` in place. Throws BuildError naming the reason (the
// signer's own message included); the file is then unsigned or gone, never half signed.
void SignFile(const SigningOptions& options, const std::string& path);

// `text` as one word for the POSIX shell.
std::string ShellQuoted(const std::string& text);

}  // namespace setup::builder
