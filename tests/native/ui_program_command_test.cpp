// The finish page's program text: the program part is quoted so that Windows never tries a
// shorter path made from the part before a space.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/program_command.h"

namespace setup::ui {
namespace {

TEST(ProgramCommand, TheLongestExistingLeadingPartIsTheQuotedProgram) {
  const std::set<std::string> files = {"C:\\Program Files\\My App\\app.exe", "C:\\Program", "C:\\Tools\\run.exe"};
  const auto isFile = [&](const std::string& path) { return files.count(path) > 0; };
  const struct {
    const char* text;
    const char* program;
    const char* folder;
    const char* commandLine;
  } cases[] = {
      {"C:\\Program Files\\My App\\app.exe", "C:\\Program Files\\My App\\app.exe", "C:\\Program Files\\My App\\",
       "\"C:\\Program Files\\My App\\app.exe\""},
      {"C:\\Program Files\\My App\\app.exe /first run", "C:\\Program Files\\My App\\app.exe",
       "C:\\Program Files\\My App\\", "\"C:\\Program Files\\My App\\app.exe\" /first run"},
      // "C:\Program" exists too, but the longer part wins.
      {"C:\\Program Files\\My App\\app.exe C:\\Program", "C:\\Program Files\\My App\\app.exe",
       "C:\\Program Files\\My App\\", "\"C:\\Program Files\\My App\\app.exe\" C:\\Program"},
      {"C:\\Tools\\run.exe  two  spaces", "C:\\Tools\\run.exe", "C:\\Tools\\", "\"C:\\Tools\\run.exe\"  two  spaces"},
      // A quoted program is taken as it stands; its folder has no quote in it.
      {"\"C:\\Program Files\\x.exe\" /q", "C:\\Program Files\\x.exe", "C:\\Program Files\\",
       "\"C:\\Program Files\\x.exe\" /q"},
      {"\"C:\\Program Files\\My App\\app.exe\"", "C:\\Program Files\\My App\\app.exe", "C:\\Program Files\\My App\\",
       "\"C:\\Program Files\\My App\\app.exe\""},
      // An unclosed quote runs to the end, as Windows reads it.
      {"\"C:\\Program Files\\unclosed.exe", "C:\\Program Files\\unclosed.exe", "C:\\Program Files\\",
       "\"C:\\Program Files\\unclosed.exe"},
      {"notepad.exe readme.txt", "notepad.exe", "", "notepad.exe readme.txt"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    const ProgramCommand command = QuoteLeadingProgram(c.text, isFile);
    EXPECT_EQ(command.Program, c.program) << c.text;
    EXPECT_EQ(command.Folder, c.folder) << c.text;
    EXPECT_EQ(command.CommandLine, c.commandLine) << c.text;
  }
}

}  // namespace
}  // namespace setup::ui
