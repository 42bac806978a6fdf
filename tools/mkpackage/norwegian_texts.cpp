/*
 * Supplies the Norwegian default texts as a constant table of text id and wording, handed out
 * whole by one function. Several entries are fragments whose edges matter: with drive C between
 * them, the two disk-space texts read "på stasjon C:. Frigjør diskplass", so the trailing space of
 * the first and the leading colon of the second must stay. Status and prefix texts such as "Pakker
 * ut: " and "Slettet fil: " likewise keep their last space, as does the volume prompt ending in
 * "Volum ". The mark {product} in the uninstaller title is a placeholder and must not be
 * translated.
 */
#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Norwegian Bokmål (1044), in the terms of Norwegian Windows: datamaskinen, Bla gjennom, Snarvei.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kNorwegian[] = {
    {text::WelcomeTitle, "Velkommen til installasjonsveiviseren"},
    {text::WelcomeBody,
     "Denne veiviseren installerer programmet på datamaskinen.\r\n\r\nDet anbefales at du lukker alle andre programmer "
     "før du fortsetter.\r\n\r\nKlikk Neste for å fortsette, eller Avbryt for å avslutte installasjonen."},
    {text::FolderIntro,
     "Programmet installeres i følgende mappe.\r\n\r\nKlikk Neste for å fortsette. Klikk Bla gjennom for å velge en "
     "annen mappe."},
    {text::ReadyIntro,
     "Installasjonsprogrammet er klart til å installere programmet på datamaskinen. Se gjennom innstillingene "
     "nedenfor, og klikk deretter Installer."},
    {text::InstallingIntro, "Vent mens programmet installeres på datamaskinen."},
    {text::FinishTitle, "Fullfører installasjonsveiviseren"},
    {text::FinishBody, "Programmet er installert på datamaskinen.\r\n\r\nKlikk Fullfør for å avslutte installasjonen."},
    {text::NoSpaceBeforeDrive, "Det er ikke nok ledig diskplass på stasjon "},
    {text::LicenseBannerTitle, "Lisensavtale"},
    {text::LicenseBannerSubtitle, "Les følgende lisensavtale nøye."},
    {text::FolderBannerTitle, "Velg installasjonsplassering"},
    {text::FolderBannerSubtitle, "Velg mappen programmet skal installeres i."},
    {text::GroupBannerSubtitle, "Velg en mappe på Start-menyen for programmets snarveier."},
    {text::GroupAndShortcutBannerTitle, "Programsnarveier"},
    {text::ShortcutBannerSubtitle, "Velg hvilke ekstra snarveier som skal opprettes."},
    {text::ReadyBannerTitle, "Klar til å installere"},
    {text::InstallingBannerSubtitle, "Vent mens filene installeres."},
    {text::LicenseIntro, "Les følgende lisensavtale. Du må godta vilkårene før du kan fortsette installasjonen."},
    {text::GroupIntro,
     "Programmets snarveier opprettes i følgende mappe på Start-menyen. Hvis du vil bruke en annen mappe, skriver du "
     "inn et nytt navn eller velger en mappe i listen."},
    {text::RunProgramCaption, "Start programmet nå"},
    {text::OpenDocumentCaption, "Vis Viktig-filen"},
    {text::AcceptLicenseCaption, "Jeg godtar"},
    {text::NextCaption, "Neste >"},
    {text::BackCaption, "< Tilbake"},
    {text::CancelCaption, "Avbryt"},
    {text::StartInstallCaption, "Installer"},
    {text::BrowseCaption, "Bla gjennom..."},
    {text::NoGroupCaption, "Ikke opprett en mappe på Start-menyen"},
    {text::FolderFrameCaption, "Målmappe"},
    {text::DesktopShortcutCaption, "Opprett en snarvei på skrivebordet"},
    {text::StartMenuShortcutCaption, "Opprett en snarvei på Start-menyen"},
    {text::QuickLaunchShortcutCaption, "Opprett en snarvei på Hurtigstart"},
    {text::InfoBannerTitle, "Informasjon"},
    {text::WritingFileStatus, "Pakker ut: "},
    {text::RegistryStatus, "Skriver registerverdier..."},
    {text::ShortcutsStatus, "Oppretter snarveier..."},
    {text::UninstallerStatus, "Oppretter avinstalleringsprogrammet..."},
    {text::RemovingTempFilesStatus, "Fjerner midlertidige filer..."},
    {text::FinishCaption, "Fullfør"},
    {text::NoSpaceCaption, "Ikke nok diskplass"},
    {text::SummaryFolderHeading, "Målmappe:\r\n"},
    {text::SummaryGroupHeading, "Mappe på Start-menyen:\r\n"},
    {text::SummaryShortcutsHeading, "Ekstra snarveier:\r\n"},
    {text::CancelQuestion, "Er du sikker på at du vil avbryte installasjonen?"},
    {text::VolumePrompt, "Gjør neste installasjonsvolum tilgjengelig, og klikk OK. Volum "},
    {text::NoSpaceAfterDrive, ":. Frigjør diskplass, eller velg en annen mappe."},
    {text::BrowseTitle, "Velg mappen programmet skal installeres i:"},
    {text::ShortcutIntro, "Velg de ekstra snarveiene som skal opprettes, og klikk deretter Neste."},
    {text::ExtractionStatus, "Pakker ut filer..."},
    {text::WindowsRefusal, "Programmet kan ikke installeres på denne versjonen av Windows. "},
    {text::RunProgramsStatus, "Kjører programmer..."},
    {text::RegisteringStatus, "Registrerer: "},
    {text::VolumeRefused, "Installasjonen kan ikke fortsette uten volumet som mangler, og avsluttes nå."},
    {text::IniStatus, "Skriver oppføringer i INI-filer..."},
    {text::InstallingBannerTitle, "Installerer"},
    {text::ReadyBannerSubtitle, "Installasjonsprogrammet er klart til å begynne å installere programmet."},
    {text::UninstallIntro,
     "Denne veiviseren fjerner programmet og alle komponentene fra datamaskinen.\r\n\r\nKlikk Avinstaller for å "
     "fortsette."},
    {text::UninstallCaption, "Avinstaller"},
    {text::UninstallFolderLabel, "Avinstallerer fra:"},
    {text::RestartNowCaption, "Start på nytt nå"},
    {text::RestartLaterCaption, "Jeg starter på nytt senere"},
    {text::UninstallBannerTitle, "Fjern programmet"},
    {text::UninstallBannerSubtitle, "Fjern programmet fra datamaskinen."},
    {text::RemovalLastLine, "Fjerningen er fullført."},
    {text::RemovalDoneTitle, "Avinstalleringen er fullført"},
    {text::RemovalDoneSubtitle, "Programmet er fjernet fra datamaskinen."},
    {text::UninstallerTitle, "Fjern {product}"},
    {text::DeletedFilePrefix, "Slettet fil: "},
    {text::RemovedFolderPrefix, "Fjernet mappe: "},
    {text::RemovalDoneMessage, "Programmet er fjernet fra datamaskinen. Klikk Fullfør for å lukke veiviseren."},
    {text::UnregisteredPrefix, "Avregistrert: "},
    {text::FinishBodyWithRestart,
     "Programmet er installert. Datamaskinen må startes på nytt for å fullføre installasjonen.\r\n\r\nVil du starte på "
     "nytt nå?"},
    {text::AfterUninstallCaption, "Åpne produktets nettside når fjerningen er fullført"},
    {text::InfoIntro, "Les følgende viktige informasjon før du fortsetter."},
    {text::ClosingMessage, "Programmet er installert på datamaskinen."},
};

}  // namespace

// Returns a view of the static table without copying it, so the result stays valid for the whole
// run, and its length follows the array when a row is added or removed. The body texts quote
// button captions from other rows: Neste, Avbryt, Bla gjennom, Installer, Fullfør and Avinstaller.
// A changed caption therefore has to be changed in those sentences too, or the wizard tells the
// user to click a button that is not there. The question "Vil du starte på nytt nå?" is likewise
// answered by the two restart captions and has to fit them.
std::span<const DefaultText> NorwegianTexts() { return kNorwegian; }

}  // namespace setup::builder
