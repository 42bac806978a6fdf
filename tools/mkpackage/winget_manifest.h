#pragma once
// winget's description of a setup.exe (the multi-file manifest, schema 1.6.0): what a package
// manager needs to install, detect and upgrade the product without reading our code.

#include <string>
#include <utility>
#include <vector>

#include "json_fields.h"

namespace setup::builder {

// All texts UTF-8. The vendor's own facts come from the project's "winget" block, the rest
// from the product block, so that the manifest says what the setup really writes.
struct WingetDescription {
  std::string folder;      // where the manifest goes, as the project writes it; empty: beside setup.exe
  std::string identifier;  // "Publisher.Product"
  std::string locale = "en-US";
  std::string installerUrl;
  std::string license;
  std::string licenseUrl;
  std::string shortDescription;
  std::string description;
  std::string publisherUrl;
  std::string packageUrl;
  std::string releaseDate;  // YYYY-MM-DD; empty: the day of the build
  // From the product block.
  std::string packageName;
  std::string version;
  std::string publisher;
  std::string productCode;  // the Add/Remove Programs key name
  bool machineScope = true;
};

// The product block's facts; the identifier defaults to "Publisher.Name" without the
// characters an identifier cannot hold.
WingetDescription WingetDescriptionOfProduct(const std::string& name, const std::string& version,
                                             const std::string& publisher, const std::string& productCode,
                                             bool machineScope);

// The "winget" block over what the product block gave. Throws ProjectError naming the field.
void ReadWingetBlock(const Json& value, WingetDescription& product);

// Checks what the manifest needs that the product block may lack; `origin` names where the
// request came from in the message.
void CheckWingetDescription(const WingetDescription& description, const std::string& origin);

// File name and text of the version, installer and default-locale manifests.
std::vector<std::pair<std::string, std::string>> WingetManifestFiles(const WingetDescription& description,
                                                                     const std::string& installerSha256);

// Hashes `setupFile` and writes the three files into `folder` (created when missing).
void WriteWingetManifest(const WingetDescription& description, const std::string& setupFile, const std::string& folder);

}  // namespace setup::builder
