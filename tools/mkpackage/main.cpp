/*
 * Passes the arguments and standard streams to RunMkpackage, whose result becomes the exit code.
 */
#include <iostream>

#include "command_line.h"

int main(int argc, char** argv) { return setup::builder::RunMkpackage(argc, argv, std::cout, std::cerr); }
