#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Text numbers the runtime never shows stay empty. Texts 31 to 33 also appear in the ready
// page summary, and captions are compared as stored, so no text carries a mnemonic "&".
constexpr DefaultText kEnglish[] = {
    {text::WelcomeTitle, "Welcome to the Setup Wizard"},
    {text::WelcomeBody,
     "This wizard will install the program on your computer.\r\n\r\n"
     "It is recommended that you close all other applications before continuing.\r\n\r\n"
     "Click Next to continue, or Cancel to exit Setup."},
    {text::FolderIntro,
     "Setup will install the program into the following folder.\r\n\r\n"
     "To continue, click Next. To choose a different folder, click Browse."},
    {text::ReadyIntro,
     "Setup is now ready to install the program on your computer. "
     "Review the settings below, then click Install."},
    {text::InstallingIntro, "Please wait while Setup installs the program on your computer."},
    {text::FinishTitle, "Completing the Setup Wizard"},
    {text::FinishBody,
     "Setup has finished installing the program on your computer.\r\n\r\nClick Finish to exit Setup."},
    {text::NoSpaceBeforeDrive, "There is not enough free disk space on drive "},
    {text::LicenseBannerTitle, "License Agreement"},
    {text::LicenseBannerSubtitle, "Please read the following license agreement carefully."},
    {text::FolderBannerTitle, "Choose Install Location"},
    {text::FolderBannerSubtitle, "Choose the folder in which to install the program."},
    {text::GroupBannerSubtitle, "Choose a Start menu folder for the program's shortcuts."},
    {text::GroupAndShortcutBannerTitle, "Program Shortcuts"},
    {text::ShortcutBannerSubtitle, "Choose which additional shortcuts Setup should create."},
    {text::ReadyBannerTitle, "Ready to Install"},
    {text::InstallingBannerSubtitle, "Please wait while the files are being installed."},
    {text::LicenseIntro,
     "Please read the following license agreement. You must accept its terms "
     "before you continue with the installation."},
    {text::GroupIntro,
     "Setup will create the program's shortcuts in the following Start menu folder. "
     "To use a different folder, type a new name or choose one from the list."},
    {text::RunProgramCaption, "Run the program now"},
    {text::OpenDocumentCaption, "Show the Readme file"},
    {text::AcceptLicenseCaption, "I Agree"},
    {text::NextCaption, "Next >"},
    {text::BackCaption, "< Back"},
    {text::CancelCaption, "Cancel"},
    {text::StartInstallCaption, "Install"},
    {text::BrowseCaption, "Browse..."},
    {text::NoGroupCaption, "Do not create a Start menu folder"},
    {text::FolderFrameCaption, "Destination Folder"},
    {text::DesktopShortcutCaption, "Create a desktop shortcut"},
    {text::StartMenuShortcutCaption, "Create a Start menu shortcut"},
    {text::QuickLaunchShortcutCaption, "Create a Quick Launch shortcut"},
    {text::InfoBannerTitle, "Information"},
    {text::WritingFileStatus, "Extracting: "},
    {text::RegistryStatus, "Writing registry values..."},
    {text::ShortcutsStatus, "Creating shortcuts..."},
    {text::UninstallerStatus, "Creating the uninstaller..."},
    {text::RemovingTempFilesStatus, "Removing temporary files..."},
    {text::FinishCaption, "Finish"},
    {text::NoSpaceCaption, "Not Enough Disk Space"},
    {text::SummaryFolderHeading, "Destination folder:\r\n"},
    {text::SummaryGroupHeading, "Start menu folder:\r\n"},
    {text::SummaryShortcutsHeading, "Additional shortcuts:\r\n"},
    {text::CancelQuestion, "Are you sure you want to cancel Setup?"},
    {text::VolumePrompt, "Please make the next setup volume available and click OK. Volume "},
    {text::NoSpaceAfterDrive, ":. Free some disk space or choose a different folder."},
    {text::BrowseTitle, "Select the folder in which to install the program:"},
    {text::ShortcutIntro, "Select the additional shortcuts you would like Setup to create, then click Next."},
    {text::ExtractionStatus, "Extracting files..."},
    {text::WindowsRefusal, "This program cannot be installed on this version of Windows. "},
    {text::RunProgramsStatus, "Running programs..."},
    {text::RegisteringStatus, "Registering: "},
    {text::VolumeRefused, "Setup cannot continue without the missing volume and will now exit."},
    {text::IniStatus, "Writing INI file entries..."},
    {text::InstallingBannerTitle, "Installing"},
    {text::ReadyBannerSubtitle, "Setup is ready to begin installing the program."},
    {text::UninstallIntro,
     "This wizard will remove the program and all of its components from your computer.\r\n\r\n"
     "Click Uninstall to continue."},
    {text::UninstallCaption, "Uninstall"},
    {text::UninstallFolderLabel, "Uninstalling from:"},
    {text::RestartNowCaption, "Restart now"},
    {text::RestartLaterCaption, "I will restart later"},
    {text::UninstallBannerTitle, "Remove the Program"},
    {text::UninstallBannerSubtitle, "Remove the program from your computer."},
    {text::RemovalLastLine, "Removal complete."},
    {text::RemovalDoneTitle, "Uninstall Complete"},
    {text::RemovalDoneSubtitle, "The program was removed from your computer."},
    {text::DeletedFilePrefix, "Deleted file: "},
    {text::UninstallerTitle, "Remove {product}"},
    {text::RemovedFolderPrefix, "Removed folder: "},
    {text::RemovalDoneMessage, "The program has been removed from your computer. Click Finish to close this wizard."},
    {text::UnregisteredPrefix, "Unregistered: "},
    {text::FinishBodyWithRestart,
     "Setup has finished installing the program. Your computer must be restarted to complete "
     "the installation.\r\n\r\nDo you want to restart now?"},
    {text::AfterUninstallCaption, "Open the product's web page when the removal is done"},
    {text::InfoIntro, "Please read the following important information before continuing."},
    {text::ClosingMessage, "Setup has finished installing the program on your computer."},
};

}  // namespace

// The span points straight into the table, which lives as long as the program, so callers may keep
// it. It copies nothing and takes its length from the array, so a new row needs no other change
// here. The strings are plain ASCII, which the conversion to Windows-1252 leaves byte for byte the
// same; a character without a byte in that code page would make building the language throw.
std::span<const DefaultText> EnglishTexts() { return kEnglish; }

}  // namespace setup::builder
