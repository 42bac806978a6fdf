#pragma once
// A scratch folder of the running test under the temporary folder, named by the test and this
// process, so that suites running at once on one machine never share one. It is made anew, empty.

#include <filesystem>
#include <string_view>

namespace setup::test {

std::filesystem::path TestFolder(std::string_view prefix);

}  // namespace setup::test
