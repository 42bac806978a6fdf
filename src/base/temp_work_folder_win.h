#pragma once
// The run's temporary working folder: "$inst\" inside the user's temporary folder, holding
// the numbered section files of the package.

#include <string>

namespace setup {

struct TempWorkFolder {
  std::string Path;  // ends with a backslash

  // The folder followed by n in decimal and ".tmp".
  std::string FilePath(int n) const { return Path + std::to_string(n) + ".tmp"; }
};

// `tempFolder` is the folder it lies in; empty takes the user's temporary folder.
TempWorkFolder LocateTempWorkFolder(const std::string& tempFolder = {});

// Creates the folder and any missing parent folders; false when it does not exist afterwards.
bool CreateTempWorkFolder(const TempWorkFolder& folder);

// Deletes the numbered files 0 to 12, then the folder if that left it empty. Files with
// other numbers keep the folder in place on purpose: later steps still need them.
void RemoveTempWorkFolder(const TempWorkFolder& folder);

}  // namespace setup
