#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Swedish (1053), in the terms of Swedish Windows: datorn, Bläddra, Snabbstart.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kSwedish[] = {
    {text::WelcomeTitle, "Välkommen till installationsguiden"},
    {text::WelcomeBody,
     "Den här guiden installerar programmet på datorn.\r\n\r\nDu bör stänga alla andra program innan du "
     "fortsätter.\r\n\r\nKlicka på Nästa om du vill fortsätta eller på Avbryt om du vill avsluta installationen."},
    {text::FolderIntro,
     "Programmet installeras i följande mapp.\r\n\r\nKlicka på Nästa om du vill fortsätta. Klicka på Bläddra om du "
     "vill välja en annan mapp."},
    {text::ReadyIntro,
     "Installationsprogrammet är klart att installera programmet på datorn. Granska inställningarna nedan och klicka "
     "sedan på Installera."},
    {text::InstallingIntro, "Vänta medan programmet installeras på datorn."},
    {text::FinishTitle, "Installationsguiden slutförs"},
    {text::FinishBody,
     "Programmet har installerats på datorn.\r\n\r\nKlicka på Slutför om du vill avsluta installationen."},
    {text::NoSpaceBeforeDrive, "Det finns inte tillräckligt med ledigt diskutrymme på enhet "},
    {text::LicenseBannerTitle, "Licensavtal"},
    {text::LicenseBannerSubtitle, "Läs följande licensavtal noggrant."},
    {text::FolderBannerTitle, "Välj installationsplats"},
    {text::FolderBannerSubtitle, "Välj den mapp som programmet ska installeras i."},
    {text::GroupBannerSubtitle, "Välj en mapp på Start-menyn för programmets genvägar."},
    {text::GroupAndShortcutBannerTitle, "Programgenvägar"},
    {text::ShortcutBannerSubtitle, "Välj vilka ytterligare genvägar som ska skapas."},
    {text::ReadyBannerTitle, "Klart att installera"},
    {text::InstallingBannerSubtitle, "Vänta medan filerna installeras."},
    {text::LicenseIntro,
     "Läs följande licensavtal. Du måste godkänna villkoren innan du kan fortsätta med installationen."},
    {text::GroupIntro,
     "Programmets genvägar skapas i följande mapp på Start-menyn. Om du vill använda en annan mapp skriver du ett nytt "
     "namn eller väljer en mapp i listan."},
    {text::RunProgramCaption, "Starta programmet nu"},
    {text::OpenDocumentCaption, "Visa Viktigt-filen"},
    {text::AcceptLicenseCaption, "Jag godkänner"},
    {text::NextCaption, "Nästa >"},
    {text::BackCaption, "< Tillbaka"},
    {text::CancelCaption, "Avbryt"},
    {text::StartInstallCaption, "Installera"},
    {text::BrowseCaption, "Bläddra..."},
    {text::NoGroupCaption, "Skapa ingen mapp på Start-menyn"},
    {text::FolderFrameCaption, "Målmapp"},
    {text::DesktopShortcutCaption, "Skapa en genväg på skrivbordet"},
    {text::StartMenuShortcutCaption, "Skapa en genväg på Start-menyn"},
    {text::QuickLaunchShortcutCaption, "Skapa en genväg i Snabbstart"},
    {text::InfoBannerTitle, "Information"},
    {text::WritingFileStatus, "Packar upp: "},
    {text::RegistryStatus, "Skriver registervärden..."},
    {text::ShortcutsStatus, "Skapar genvägar..."},
    {text::UninstallerStatus, "Skapar avinstallationsprogrammet..."},
    {text::RemovingTempFilesStatus, "Tar bort tillfälliga filer..."},
    {text::FinishCaption, "Slutför"},
    {text::NoSpaceCaption, "Otillräckligt diskutrymme"},
    {text::SummaryFolderHeading, "Målmapp:\r\n"},
    {text::SummaryGroupHeading, "Mapp på Start-menyn:\r\n"},
    {text::SummaryShortcutsHeading, "Ytterligare genvägar:\r\n"},
    {text::CancelQuestion, "Vill du avbryta installationen?"},
    {text::VolumePrompt, "Gör nästa installationsvolym tillgänglig och klicka på OK. Volym "},
    {text::NoSpaceAfterDrive, ":. Frigör diskutrymme eller välj en annan mapp."},
    {text::BrowseTitle, "Välj den mapp som programmet ska installeras i:"},
    {text::ShortcutIntro, "Välj de ytterligare genvägar som ska skapas och klicka sedan på Nästa."},
    {text::ExtractionStatus, "Packar upp filer..."},
    {text::WindowsRefusal, "Programmet kan inte installeras på den här versionen av Windows. "},
    {text::RunProgramsStatus, "Kör program..."},
    {text::RegisteringStatus, "Registrerar: "},
    {text::VolumeRefused, "Installationen kan inte fortsätta utan den saknade volymen och avslutas nu."},
    {text::IniStatus, "Skriver poster i INI-filer..."},
    {text::InstallingBannerTitle, "Installerar"},
    {text::ReadyBannerSubtitle, "Installationsprogrammet är klart att börja installera programmet."},
    {text::UninstallIntro,
     "Den här guiden tar bort programmet och alla dess komponenter från datorn.\r\n\r\nKlicka på Avinstallera om du "
     "vill fortsätta."},
    {text::UninstallCaption, "Avinstallera"},
    {text::UninstallFolderLabel, "Avinstallerar från:"},
    {text::RestartNowCaption, "Starta om nu"},
    {text::RestartLaterCaption, "Jag startar om senare"},
    {text::UninstallBannerTitle, "Ta bort programmet"},
    {text::UninstallBannerSubtitle, "Ta bort programmet från datorn."},
    {text::RemovalLastLine, "Borttagningen är klar."},
    {text::RemovalDoneTitle, "Avinstallationen är klar"},
    {text::RemovalDoneSubtitle, "Programmet har tagits bort från datorn."},
    {text::UninstallerTitle, "Ta bort {product}"},
    {text::DeletedFilePrefix, "Borttagen fil: "},
    {text::RemovedFolderPrefix, "Borttagen mapp: "},
    {text::RemovalDoneMessage, "Programmet har tagits bort från datorn. Klicka på Slutför om du vill stänga guiden."},
    {text::UnregisteredPrefix, "Avregistrerad: "},
    {text::FinishBodyWithRestart,
     "Programmet har installerats. Datorn måste startas om för att installationen ska slutföras.\r\n\r\nVill du starta "
     "om nu?"},
    {text::AfterUninstallCaption, "Öppna produktens webbsida när borttagningen är klar"},
    {text::InfoIntro, "Läs följande viktiga information innan du fortsätter."},
    {text::ClosingMessage, "Programmet har installerats på datorn."},
};

}  // namespace

std::span<const DefaultText> SwedishTexts() { return kSwedish; }

}  // namespace setup::builder
