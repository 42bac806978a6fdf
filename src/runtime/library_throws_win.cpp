// The C++ library throws its std::logic_error and std::runtime_error family through these
// functions, and constructing any of those brings in the library's reference-counted string,
// its exception classes and what they need (60 KB of code and unwind tables, a fifth of the
// compressed runtime). These throw the same errors as an exception of the program's own, with
// the library's message: every catch in the runtime takes std::exception (an absurd count in
// a damaged package that asks for an impossible size is a damaged package, a thread that
// cannot start leaves its work to the caller). Objects of the program itself, as for the
// terminate handler, so that the library's own are never linked.

#include <bits/functexcept.h>

#include <exception>
#include <new>
#include <typeinfo>

namespace {

class LibraryError : public std::exception {
 public:
  explicit LibraryError(const char* message) : message_(message) {}
  const char* what() const noexcept override { return message_; }

 private:
  const char* message_;
};

}  // namespace

namespace std {

void __throw_bad_exception() { throw bad_exception(); }
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }
void __throw_logic_error(const char* message) { throw LibraryError(message); }
void __throw_domain_error(const char* message) { throw LibraryError(message); }
void __throw_invalid_argument(const char* message) { throw LibraryError(message); }
void __throw_length_error(const char* message) { throw LibraryError(message); }
void __throw_out_of_range(const char* message) { throw LibraryError(message); }
// The message's figures are left unfilled: no formatting code for a message no one reads.
void __throw_out_of_range_fmt(const char* format, ...) { throw LibraryError(format); }
void __throw_runtime_error(const char* message) { throw LibraryError(message); }
void __throw_range_error(const char* message) { throw LibraryError(message); }
void __throw_overflow_error(const char* message) { throw LibraryError(message); }
void __throw_underflow_error(const char* message) { throw LibraryError(message); }
void __throw_system_error(int) { throw LibraryError("the system refused a thread or a lock"); }

}  // namespace std
