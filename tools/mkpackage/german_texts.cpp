#include "default_text_tables.h"

namespace setup::builder {
namespace {

// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kGerman[] = {
    {text::WelcomeTitle, "Willkommen beim Setup-Assistenten"},
    {text::WelcomeBody,
     "Dieser Assistent installiert das Programm auf Ihrem Computer.\r\n\r\n"
     "Es wird empfohlen, alle anderen Anwendungen zu schließen, bevor Sie fortfahren.\r\n\r\n"
     "Klicken Sie auf Weiter, um fortzufahren, oder auf Abbrechen, um das Setup zu beenden."},
    {text::FolderIntro,
     "Das Setup installiert das Programm in den folgenden Ordner.\r\n\r\n"
     "Klicken Sie auf Weiter, um fortzufahren. Um einen anderen Ordner zu wählen, klicken Sie auf Durchsuchen."},
    {text::ReadyIntro,
     "Das Setup ist bereit, das Programm auf Ihrem Computer zu installieren. "
     "Prüfen Sie die folgenden Einstellungen und klicken Sie dann auf Installieren."},
    {text::InstallingIntro, "Bitte warten Sie, während das Setup das Programm auf Ihrem Computer installiert."},
    {text::FinishTitle, "Fertigstellen des Setup-Assistenten"},
    {text::FinishBody,
     "Das Setup hat die Installation des Programms auf Ihrem Computer abgeschlossen.\r\n\r\n"
     "Klicken Sie auf Fertigstellen, um das Setup zu beenden."},
    {text::NoSpaceBeforeDrive, "Auf Laufwerk "},
    {text::LicenseBannerTitle, "Lizenzvereinbarung"},
    {text::LicenseBannerSubtitle, "Bitte lesen Sie die folgende Lizenzvereinbarung sorgfältig durch."},
    {text::FolderBannerTitle, "Zielordner wählen"},
    {text::FolderBannerSubtitle, "Wählen Sie den Ordner, in den das Programm installiert werden soll."},
    {text::GroupBannerSubtitle, "Wählen Sie einen Startmenü-Ordner für die Verknüpfungen des Programms."},
    {text::GroupAndShortcutBannerTitle, "Programmverknüpfungen"},
    {text::ShortcutBannerSubtitle, "Wählen Sie, welche zusätzlichen Verknüpfungen das Setup erstellen soll."},
    {text::ReadyBannerTitle, "Bereit zur Installation"},
    {text::InstallingBannerSubtitle, "Bitte warten Sie, während die Dateien installiert werden."},
    {text::LicenseIntro,
     "Bitte lesen Sie die folgende Lizenzvereinbarung. Sie müssen ihre Bedingungen annehmen, "
     "bevor Sie mit der Installation fortfahren."},
    {text::GroupIntro,
     "Das Setup erstellt die Verknüpfungen des Programms im folgenden Startmenü-Ordner. "
     "Um einen anderen Ordner zu verwenden, geben Sie einen neuen Namen ein oder wählen Sie einen aus der Liste."},
    {text::RunProgramCaption, "Programm jetzt starten"},
    {text::OpenDocumentCaption, "Liesmich-Datei anzeigen"},
    {text::AcceptLicenseCaption, "Annehmen"},
    {text::NextCaption, "Weiter >"},
    {text::BackCaption, "< Zurück"},
    {text::CancelCaption, "Abbrechen"},
    {text::StartInstallCaption, "Installieren"},
    {text::BrowseCaption, "Durchsuchen..."},
    {text::NoGroupCaption, "Keinen Startmenü-Ordner erstellen"},
    {text::FolderFrameCaption, "Zielordner"},
    {text::DesktopShortcutCaption, "Verknüpfung auf dem Desktop erstellen"},
    {text::StartMenuShortcutCaption, "Verknüpfung im Startmenü erstellen"},
    {text::QuickLaunchShortcutCaption, "Verknüpfung in der Schnellstartleiste erstellen"},
    {text::InfoBannerTitle, "Information"},
    {text::WritingFileStatus, "Entpacken: "},
    {text::RegistryStatus, "Registrierungswerte werden geschrieben..."},
    {text::ShortcutsStatus, "Verknüpfungen werden erstellt..."},
    {text::UninstallerStatus, "Deinstallationsprogramm wird erstellt..."},
    {text::RemovingTempFilesStatus, "Temporäre Dateien werden entfernt..."},
    {text::FinishCaption, "Fertigstellen"},
    {text::NoSpaceCaption, "Nicht genügend Speicherplatz"},
    {text::SummaryFolderHeading, "Zielordner:\r\n"},
    {text::SummaryGroupHeading, "Startmenü-Ordner:\r\n"},
    {text::SummaryShortcutsHeading, "Zusätzliche Verknüpfungen:\r\n"},
    {text::CancelQuestion, "Möchten Sie das Setup wirklich abbrechen?"},
    {text::VolumePrompt,
     "Bitte stellen Sie den nächsten Datenträger des Setups bereit und klicken Sie auf OK. Datenträger "},
    {text::NoSpaceAfterDrive,
     ": ist nicht genügend Speicherplatz frei. Geben Sie Speicherplatz frei oder wählen Sie einen anderen Ordner."},
    {text::BrowseTitle, "Wählen Sie den Ordner, in den das Programm installiert werden soll:"},
    {text::ShortcutIntro,
     "Wählen Sie die zusätzlichen Verknüpfungen, die das Setup erstellen soll, und klicken Sie dann auf Weiter."},
    {text::ExtractionStatus, "Dateien werden entpackt..."},
    {text::WindowsRefusal, "Dieses Programm kann auf dieser Windows-Version nicht installiert werden. "},
    {text::RunProgramsStatus, "Programme werden ausgeführt..."},
    {text::RegisteringStatus, "Registrieren: "},
    {text::VolumeRefused, "Das Setup kann ohne den fehlenden Datenträger nicht fortfahren und wird jetzt beendet."},
    {text::IniStatus, "INI-Einträge werden geschrieben..."},
    {text::InstallingBannerTitle, "Installation"},
    {text::ReadyBannerSubtitle, "Das Setup ist bereit, mit der Installation des Programms zu beginnen."},
    {text::UninstallIntro,
     "Dieser Assistent entfernt das Programm und alle seine Komponenten von Ihrem Computer.\r\n\r\n"
     "Klicken Sie auf Deinstallieren, um fortzufahren."},
    {text::UninstallCaption, "Deinstallieren"},
    {text::UninstallFolderLabel, "Deinstallation aus:"},
    {text::RestartNowCaption, "Jetzt neu starten"},
    {text::RestartLaterCaption, "Ich starte später neu"},
    {text::UninstallBannerTitle, "Programm entfernen"},
    {text::UninstallBannerSubtitle, "Das Programm von Ihrem Computer entfernen."},
    {text::RemovalLastLine, "Entfernen abgeschlossen."},
    {text::RemovalDoneTitle, "Deinstallation abgeschlossen"},
    {text::RemovalDoneSubtitle, "Das Programm wurde von Ihrem Computer entfernt."},
    {text::DeletedFilePrefix, "Datei gelöscht: "},
    {text::UninstallerTitle, "{product} entfernen"},
    {text::RemovedFolderPrefix, "Ordner entfernt: "},
    {text::RemovalDoneMessage,
     "Das Programm wurde von Ihrem Computer entfernt. Klicken Sie auf Fertigstellen, um den Assistenten zu schließen."},
    {text::UnregisteredPrefix, "Abgemeldet: "},
    {text::FinishBodyWithRestart,
     "Das Setup hat die Installation des Programms abgeschlossen. Ihr Computer muss neu gestartet werden, "
     "um die Installation abzuschließen.\r\n\r\nMöchten Sie jetzt neu starten?"},
    {text::AfterUninstallCaption, "Nach dem Entfernen die Webseite des Produkts öffnen"},
    {text::InfoIntro, "Bitte lesen Sie die folgenden wichtigen Informationen, bevor Sie fortfahren."},
    {text::ClosingMessage, "Das Setup hat die Installation des Programms auf Ihrem Computer abgeschlossen."},
};

}  // namespace

// Returns a view of static data, so callers need not copy or free anything, and the length follows
// the array. The disk-space message shows why fragments cannot be translated one at a time: "Auf
// Laufwerk ", the letter C and ": ist nicht genügend Speicherplatz frei. ..." form one sentence
// whose verb comes after the drive, whereas the French first part already holds the whole
// statement. The volume prompt likewise ends in "Datenträger " so that the volume can follow.
std::span<const DefaultText> GermanTexts() { return kGerman; }

}  // namespace setup::builder
