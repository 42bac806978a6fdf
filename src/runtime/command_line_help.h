#pragma once
// What "/?" (or "/HELP") tells: the switches and the exit codes, for whoever scripts a setup.

#include <string>

namespace setup {

std::string CommandLineHelpText();

}  // namespace setup
