/*
 * Supplies the Danish wording that a package gets when its language is taken from the defaults.
 * Each row ties a named text number to a UTF-8 string, and default_languages.cpp reaches the rows
 * through the function at the end, then encodes them one by one. Rows are found by their number
 * and not by their position, so they may be moved freely, while each number should appear once.
 * Line breaks inside the texts are written as \r\n, the form Windows controls expect, and an empty
 * line between two paragraphs takes two of them.
 */
#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Danish (1030), in the terms of Danish Windows: computer, Gennemse, Hurtig start.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kDanish[] = {
    {text::WelcomeTitle, "Velkommen til installationsguiden"},
    {text::WelcomeBody,
     "Denne guide installerer programmet på computeren.\r\n\r\nDet anbefales, at du lukker alle andre programmer, før "
     "du fortsætter.\r\n\r\nKlik på Næste for at fortsætte eller på Annuller for at afslutte installationen."},
    {text::FolderIntro,
     "Programmet installeres i følgende mappe.\r\n\r\nKlik på Næste for at fortsætte. Klik på Gennemse for at vælge en "
     "anden mappe."},
    {text::ReadyIntro,
     "Installationen er klar til at installere programmet på computeren. Gennemse indstillingerne nedenfor, og klik "
     "derefter på Installer."},
    {text::InstallingIntro, "Vent, mens programmet installeres på computeren."},
    {text::FinishTitle, "Installationsguiden er fuldført"},
    {text::FinishBody, "Programmet er installeret på computeren.\r\n\r\nKlik på Udfør for at afslutte installationen."},
    {text::NoSpaceBeforeDrive, "Der er ikke nok ledig diskplads på drev "},
    {text::LicenseBannerTitle, "Licensaftale"},
    {text::LicenseBannerSubtitle, "Læs følgende licensaftale omhyggeligt."},
    {text::FolderBannerTitle, "Vælg installationsplacering"},
    {text::FolderBannerSubtitle, "Vælg den mappe, programmet skal installeres i."},
    {text::GroupBannerSubtitle, "Vælg en mappe i menuen Start til programmets genveje."},
    {text::GroupAndShortcutBannerTitle, "Programgenveje"},
    {text::ShortcutBannerSubtitle, "Vælg, hvilke ekstra genveje installationen skal oprette."},
    {text::ReadyBannerTitle, "Klar til installation"},
    {text::InstallingBannerSubtitle, "Vent, mens filerne installeres."},
    {text::LicenseIntro,
     "Læs følgende licensaftale. Du skal acceptere vilkårene, før du kan fortsætte installationen."},
    {text::GroupIntro,
     "Programmets genveje oprettes i følgende mappe i menuen Start. Skriv et nyt navn, eller vælg en mappe på listen "
     "for at bruge en anden mappe."},
    {text::RunProgramCaption, "Start programmet nu"},
    {text::OpenDocumentCaption, "Vis Vigtigt-filen"},
    {text::AcceptLicenseCaption, "Jeg accepterer"},
    {text::NextCaption, "Næste >"},
    {text::BackCaption, "< Tilbage"},
    {text::CancelCaption, "Annuller"},
    {text::StartInstallCaption, "Installer"},
    {text::BrowseCaption, "Gennemse..."},
    {text::NoGroupCaption, "Opret ikke en mappe i menuen Start"},
    {text::FolderFrameCaption, "Destinationsmappe"},
    {text::DesktopShortcutCaption, "Opret en genvej på skrivebordet"},
    {text::StartMenuShortcutCaption, "Opret en genvej i menuen Start"},
    {text::QuickLaunchShortcutCaption, "Opret en genvej på Hurtig start"},
    {text::InfoBannerTitle, "Oplysninger"},
    {text::WritingFileStatus, "Udpakker: "},
    {text::RegistryStatus, "Skriver værdier i registreringsdatabasen..."},
    {text::ShortcutsStatus, "Opretter genveje..."},
    {text::UninstallerStatus, "Opretter afinstallationsprogrammet..."},
    {text::RemovingTempFilesStatus, "Fjerner midlertidige filer..."},
    {text::FinishCaption, "Udfør"},
    {text::NoSpaceCaption, "Ikke nok diskplads"},
    {text::SummaryFolderHeading, "Destinationsmappe:\r\n"},
    {text::SummaryGroupHeading, "Mappe i menuen Start:\r\n"},
    {text::SummaryShortcutsHeading, "Ekstra genveje:\r\n"},
    {text::CancelQuestion, "Er du sikker på, at du vil annullere installationen?"},
    {text::VolumePrompt, "Gør det næste installationsmedie tilgængeligt, og klik på OK. Medie "},
    {text::NoSpaceAfterDrive, ":. Frigør diskplads, eller vælg en anden mappe."},
    {text::BrowseTitle, "Vælg den mappe, programmet skal installeres i:"},
    {text::ShortcutIntro, "Vælg de ekstra genveje, installationen skal oprette, og klik derefter på Næste."},
    {text::ExtractionStatus, "Udpakker filer..."},
    {text::WindowsRefusal, "Programmet kan ikke installeres på denne version af Windows. "},
    {text::RunProgramsStatus, "Kører programmer..."},
    {text::RegisteringStatus, "Registrerer: "},
    {text::VolumeRefused, "Installationen kan ikke fortsætte uden det manglende medie og afsluttes nu."},
    {text::IniStatus, "Skriver poster i INI-filer..."},
    {text::InstallingBannerTitle, "Installerer"},
    {text::ReadyBannerSubtitle, "Installationen er klar til at begynde at installere programmet."},
    {text::UninstallIntro,
     "Denne guide fjerner programmet og alle dets komponenter fra computeren.\r\n\r\nKlik på Afinstaller for at "
     "fortsætte."},
    {text::UninstallCaption, "Afinstaller"},
    {text::UninstallFolderLabel, "Afinstallerer fra:"},
    {text::RestartNowCaption, "Genstart nu"},
    {text::RestartLaterCaption, "Jeg genstarter senere"},
    {text::UninstallBannerTitle, "Fjern programmet"},
    {text::UninstallBannerSubtitle, "Fjern programmet fra computeren."},
    {text::RemovalLastLine, "Fjernelsen er fuldført."},
    {text::RemovalDoneTitle, "Afinstallationen er fuldført"},
    {text::RemovalDoneSubtitle, "Programmet er fjernet fra computeren."},
    {text::UninstallerTitle, "Fjern {product}"},
    {text::DeletedFilePrefix, "Slettet fil: "},
    {text::RemovedFolderPrefix, "Fjernet mappe: "},
    {text::RemovalDoneMessage, "Programmet er fjernet fra computeren. Klik på Udfør for at lukke guiden."},
    {text::UnregisteredPrefix, "Afregistreret: "},
    {text::FinishBodyWithRestart,
     "Programmet er installeret. Computeren skal genstartes for at fuldføre installationen.\r\n\r\nVil du genstarte "
     "nu?"},
    {text::AfterUninstallCaption, "Åbn produktets webside, når fjernelsen er fuldført"},
    {text::InfoIntro, "Læs følgende vigtige oplysninger, før du fortsætter."},
    {text::ClosingMessage, "Programmet er installeret på computeren."},
};

}  // namespace

// The table of languages stores the address of this function, so its signature has to stay that of
// the other languages. The view points at constant data and remains valid for the whole run. The
// drive letter falls between two texts, so the first ends in "på drev " and the second starts with
// a colon: with C the message reads "på drev C:. Frigør diskplads". The texts quote the captions
// Næste, Annuller, Gennemse, Installer, Afinstaller and Udfør, which must be changed together with
// them. The braces in "Fjern {product}" mark a placeholder and are to be kept as they are in a new
// wording.
std::span<const DefaultText> DanishTexts() { return kDanish; }

}  // namespace setup::builder
