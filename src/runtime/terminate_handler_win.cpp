// The C++ library's own end for an uncaught exception prints the exception's type name on a
// console that this GUI program does not have, and brings a name demangler of 46 KB into
// every setup file and uninstaller for it. This one ends the same way, by abort, unnamed.
// It must be an object of the program itself: one in a library would lose to the C++
// library's, which the linker reaches first.

#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
