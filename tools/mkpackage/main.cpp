/*
 * Passes the command line, output streams, program folders and whether stderr is a terminal to
 * RunMkpackage, and returns its result.
 */
#include <unistd.h>

#include <iostream>

#include "command_line.h"
#include "program_folders.h"

int main(int argc, char** argv) {
  const setup::builder::MkpackageSurroundings surroundings{setup::builder::InstalledProgramFolders(),
                                                           isatty(STDERR_FILENO) == 1};
  return setup::builder::RunMkpackage(argc, argv, std::cout, std::cerr, surroundings);
}
