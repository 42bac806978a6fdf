#pragma once
// What setup.exe shows of itself to Windows and the user: the product's icon, name, version
// and publisher, and whether it asks for administrator rights. The builder writes it into
// the launcher image's resources.

#include <cstdint>
#include <string>
#include <vector>

namespace setup::builder {

struct LauncherIdentity {
  std::string productName;     // UTF-8
  std::string version;         // UTF-8, e.g. "1.2.3"
  std::string publisher;       // UTF-8
  bool administrator = false;  // the manifest asks for administrator rights
  std::vector<uint8_t> icon;   // an .ico file; empty keeps the launcher's own icon
  std::string copyright;       // UTF-8, e.g. "(c) 2026 Demo Company"
};

}  // namespace setup::builder
