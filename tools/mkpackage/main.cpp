#include <iostream>

#include "command_line.h"
#include "program_folders.h"

int main(int argc, char** argv) {
  return setup::builder::RunMkpackage(argc, argv, std::cout, std::cerr, setup::builder::InstalledProgramFolders());
}
