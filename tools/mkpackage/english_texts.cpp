#include <utility>

#include "package_project.h"

namespace setup::builder {
namespace {

// Text numbers the runtime never shows stay empty. Texts 31 to 33 also appear in the ready
// page summary, and captions are compared as stored, so no text carries a mnemonic "&".
constexpr std::pair<int, const char*> kEnglish[] = {
    {1, "Welcome to the Setup Wizard"},
    {2,
     "This wizard will install the program on your computer.\r\n\r\n"
     "It is recommended that you close all other applications before continuing.\r\n\r\n"
     "Click Next to continue, or Cancel to exit Setup."},
    {3,
     "Setup will install the program into the following folder.\r\n\r\n"
     "To continue, click Next. To choose a different folder, click Browse."},
    {4,
     "Setup is now ready to install the program on your computer. "
     "Review the settings below, then click Install."},
    {5, "Please wait while Setup installs the program on your computer."},
    {6, "Completing the Setup Wizard"},
    {7, "Setup has finished installing the program on your computer.\r\n\r\nClick Finish to exit Setup."},
    {8, "There is not enough free disk space on drive "},
    {9, "License Agreement"},
    {10, "Please read the following license agreement carefully."},
    {11, "Choose Install Location"},
    {12, "Choose the folder in which to install the program."},
    {13, "Choose a Start menu folder for the program's shortcuts."},
    {14, "Program Shortcuts"},
    {15, "Choose which additional shortcuts Setup should create."},
    {16, "Ready to Install"},
    {17, "Please wait while the files are being installed."},
    {18,
     "Please read the following license agreement. You must accept its terms "
     "before you continue with the installation."},
    {19,
     "Setup will create the program's shortcuts in the following Start menu folder. "
     "To use a different folder, type a new name or choose one from the list."},
    {20, "Run the program now"},
    {21, "Show the Readme file"},
    {22, "I Agree"},
    {23, "Next >"},
    {24, "< Back"},
    {25, "Cancel"},
    {26, "Install"},
    {27, "Browse..."},
    {28, "Do not create a Start menu folder"},
    {29, "Destination Folder"},
    {31, "Create a desktop shortcut"},
    {32, "Create a Start menu shortcut"},
    {33, "Create a Quick Launch shortcut"},
    {34, "Information"},
    {35, "Extracting: "},
    {37, "Writing registry values..."},
    {38, "Creating shortcuts..."},
    {39, "Creating the uninstaller..."},
    {40, "Removing temporary files..."},
    {41, "Finish"},
    {42, "Not Enough Disk Space"},
    {43, "Destination folder:\r\n"},
    {44, "Start menu folder:\r\n"},
    {45, "Additional shortcuts:\r\n"},
    {46, "Are you sure you want to cancel Setup?"},
    {47, "Please make the next setup volume available and click OK. Volume "},
    {48, ":. Free some disk space or choose a different folder."},
    {49, "Select the folder in which to install the program:"},
    {50, "Select the additional shortcuts you would like Setup to create, then click Next."},
    {51, "Extracting files..."},
    {52, "This program cannot be installed on this version of Windows. "},
    {57, "Running programs..."},
    {58, "Registering: "},
    {59, "Setup cannot continue without the missing volume and will now exit."},
    {60, "Writing INI file entries..."},
    {61, "Installing"},
    {62, "Setup is ready to begin installing the program."},
    {63,
     "This wizard will remove the program and all of its components from your computer.\r\n\r\n"
     "Click Uninstall to continue."},
    {64, "Uninstall"},
    {65, "Uninstalling from:"},
    {66, "Restart now"},
    {67, "I will restart later"},
    {68, "Remove the Program"},
    {69, "Remove the program from your computer."},
    {70, "Removal complete."},
    {71, "Uninstall Complete"},
    {72, "The program was removed from your computer."},
    {73, "Deleted file: "},
    {75, "Removed folder: "},
    {76, "The program has been removed from your computer. Click Finish to close this wizard."},
    {78, "Unregistered: "},
    {79,
     "Setup has finished installing the program. Your computer must be restarted to complete "
     "the installation.\r\n\r\nDo you want to restart now?"},
    {81, "Open the product's web page when the removal is done"},
    {82, "Please read the following important information before continuing."},
    {83, "Setup has finished installing the program on your computer."},
};

}  // namespace

LanguageDefinition EnglishLanguage() {
  LanguageDefinition english{"English", 1033, {}};
  for (const auto& [number, text] : kEnglish) english.texts[number - 1] = text;
  return english;
}

}  // namespace setup::builder
