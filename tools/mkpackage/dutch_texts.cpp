#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Dutch (1043), in the terms of Dutch Windows: computer, Bladeren, Snel starten.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kDutch[] = {
    {text::WelcomeTitle, "Welkom bij de installatiewizard"},
    {text::WelcomeBody,
     "Met deze wizard installeert u het programma op uw computer.\r\n\r\nHet wordt aanbevolen alle andere toepassingen "
     "te sluiten voordat u doorgaat.\r\n\r\nKlik op Volgende om door te gaan of op Annuleren om de installatie af te "
     "sluiten."},
    {text::FolderIntro,
     "Het programma wordt in de volgende map geïnstalleerd.\r\n\r\nKlik op Volgende om door te gaan. Klik op Bladeren "
     "om een andere map te kiezen."},
    {text::ReadyIntro,
     "Het programma kan nu op uw computer worden geïnstalleerd. Controleer de onderstaande instellingen en klik op "
     "Installeren."},
    {text::InstallingIntro, "Een ogenblik geduld. Het programma wordt op uw computer geïnstalleerd."},
    {text::FinishTitle, "De installatiewizard voltooien"},
    {text::FinishBody,
     "Het programma is op uw computer geïnstalleerd.\r\n\r\nKlik op Voltooien om de installatie af te sluiten."},
    {text::NoSpaceBeforeDrive, "Er is onvoldoende vrije schijfruimte op station "},
    {text::LicenseBannerTitle, "Licentieovereenkomst"},
    {text::LicenseBannerSubtitle, "Lees de volgende licentieovereenkomst zorgvuldig."},
    {text::FolderBannerTitle, "Installatielocatie kiezen"},
    {text::FolderBannerSubtitle, "Kies de map waarin het programma moet worden geïnstalleerd."},
    {text::GroupBannerSubtitle, "Kies een map in het menu Start voor de snelkoppelingen van het programma."},
    {text::GroupAndShortcutBannerTitle, "Snelkoppelingen"},
    {text::ShortcutBannerSubtitle, "Kies welke extra snelkoppelingen moeten worden gemaakt."},
    {text::ReadyBannerTitle, "Klaar om te installeren"},
    {text::InstallingBannerSubtitle, "Een ogenblik geduld. De bestanden worden geïnstalleerd."},
    {text::LicenseIntro,
     "Lees de volgende licentieovereenkomst. U moet de voorwaarden accepteren voordat u doorgaat met de installatie."},
    {text::GroupIntro,
     "De snelkoppelingen van het programma worden in de volgende map in het menu Start gemaakt. Typ een nieuwe naam of "
     "kies een map in de lijst als u een andere map wilt gebruiken."},
    {text::RunProgramCaption, "Het programma nu starten"},
    {text::OpenDocumentCaption, "Het Leesmij-bestand weergeven"},
    {text::AcceptLicenseCaption, "Akkoord"},
    {text::NextCaption, "Volgende >"},
    {text::BackCaption, "< Vorige"},
    {text::CancelCaption, "Annuleren"},
    {text::StartInstallCaption, "Installeren"},
    {text::BrowseCaption, "Bladeren..."},
    {text::NoGroupCaption, "Geen map in het menu Start maken"},
    {text::FolderFrameCaption, "Doelmap"},
    {text::DesktopShortcutCaption, "Een snelkoppeling op het bureaublad maken"},
    {text::StartMenuShortcutCaption, "Een snelkoppeling in het menu Start maken"},
    {text::QuickLaunchShortcutCaption, "Een snelkoppeling in Snel starten maken"},
    {text::InfoBannerTitle, "Informatie"},
    {text::WritingFileStatus, "Uitpakken: "},
    {text::RegistryStatus, "Registerwaarden schrijven..."},
    {text::ShortcutsStatus, "Snelkoppelingen maken..."},
    {text::UninstallerStatus, "Het verwijderprogramma maken..."},
    {text::RemovingTempFilesStatus, "Tijdelijke bestanden verwijderen..."},
    {text::FinishCaption, "Voltooien"},
    {text::NoSpaceCaption, "Onvoldoende schijfruimte"},
    {text::SummaryFolderHeading, "Doelmap:\r\n"},
    {text::SummaryGroupHeading, "Map in het menu Start:\r\n"},
    {text::SummaryShortcutsHeading, "Extra snelkoppelingen:\r\n"},
    {text::CancelQuestion, "Weet u zeker dat u de installatie wilt annuleren?"},
    {text::VolumePrompt, "Zorg dat het volgende installatievolume beschikbaar is en klik op OK. Volume "},
    {text::NoSpaceAfterDrive, ":. Maak schijfruimte vrij of kies een andere map."},
    {text::BrowseTitle, "Selecteer de map waarin het programma moet worden geïnstalleerd:"},
    {text::ShortcutIntro, "Selecteer de extra snelkoppelingen die moeten worden gemaakt en klik op Volgende."},
    {text::ExtractionStatus, "Bestanden uitpakken..."},
    {text::WindowsRefusal, "Dit programma kan niet op deze versie van Windows worden geïnstalleerd. "},
    {text::RunProgramsStatus, "Programma's uitvoeren..."},
    {text::RegisteringStatus, "Registreren: "},
    {text::VolumeRefused, "De installatie kan niet doorgaan zonder het ontbrekende volume en wordt nu afgesloten."},
    {text::IniStatus, "INI-bestandsvermeldingen schrijven..."},
    {text::InstallingBannerTitle, "Installeren"},
    {text::ReadyBannerSubtitle, "De installatie van het programma kan beginnen."},
    {text::UninstallIntro,
     "Met deze wizard verwijdert u het programma en alle onderdelen ervan van uw computer.\r\n\r\nKlik op Verwijderen "
     "om door te gaan."},
    {text::UninstallCaption, "Verwijderen"},
    {text::UninstallFolderLabel, "Verwijderen uit:"},
    {text::RestartNowCaption, "Nu opnieuw opstarten"},
    {text::RestartLaterCaption, "Ik start later opnieuw op"},
    {text::UninstallBannerTitle, "Het programma verwijderen"},
    {text::UninstallBannerSubtitle, "Het programma van uw computer verwijderen."},
    {text::RemovalLastLine, "Verwijderen voltooid."},
    {text::RemovalDoneTitle, "Verwijderen voltooid"},
    {text::RemovalDoneSubtitle, "Het programma is van uw computer verwijderd."},
    {text::UninstallerTitle, "{product} verwijderen"},
    {text::DeletedFilePrefix, "Bestand verwijderd: "},
    {text::RemovedFolderPrefix, "Map verwijderd: "},
    {text::RemovalDoneMessage,
     "Het programma is van uw computer verwijderd. Klik op Voltooien om deze wizard te sluiten."},
    {text::UnregisteredPrefix, "Registratie ongedaan gemaakt: "},
    {text::FinishBodyWithRestart,
     "Het programma is geïnstalleerd. U moet de computer opnieuw opstarten om de installatie te voltooien.\r\n\r\nWilt "
     "u nu opnieuw opstarten?"},
    {text::AfterUninstallCaption, "De webpagina van het product openen na het verwijderen"},
    {text::InfoIntro, "Lees de volgende belangrijke informatie voordat u doorgaat."},
    {text::ClosingMessage, "Het programma is op uw computer geïnstalleerd."},
};

}  // namespace

std::span<const DefaultText> DutchTexts() { return kDutch; }

}  // namespace setup::builder
