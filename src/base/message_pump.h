#pragma once
// Long work lets pending window messages run between its pieces through one of these; the
// Windows layer supplies it, portable code and tests pass nothing.

#include <functional>

namespace setup {

using MessagePump = std::function<void()>;

}  // namespace setup
