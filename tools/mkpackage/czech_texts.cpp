/*
 * Holds the built-in Czech wording of the setup and uninstall pages as pairs of a text number and
 * a UTF-8 string. Nothing is converted here: default_languages.cpp walks the pairs, encodes each
 * string in the code page of the language and stores it in the slot of its number. The order of
 * the rows therefore carries no meaning, but a number used twice would leave only the later text,
 * and a number left out would leave its slot without a Czech text. The literals have to reach the
 * compiler and the program as UTF-8, since that is what the conversion expects.
 */
#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Czech (1029), in the terms of Czech Windows: počítač, Procházet, Snadné spuštění.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kCzech[] = {
    {text::WelcomeTitle, "Vítá vás Průvodce instalací"},
    {text::WelcomeBody,
     "Tento průvodce nainstaluje program do počítače.\r\n\r\nPřed pokračováním doporučujeme zavřít všechny ostatní "
     "aplikace.\r\n\r\nPokračujte klepnutím na tlačítko Další, instalaci ukončíte tlačítkem Storno."},
    {text::FolderIntro,
     "Program bude nainstalován do následující složky.\r\n\r\nPokračujte klepnutím na tlačítko Další. Chcete-li zvolit "
     "jinou složku, klepněte na tlačítko Procházet."},
    {text::ReadyIntro,
     "Instalační program je připraven nainstalovat program do počítače. Zkontrolujte níže uvedená nastavení a klepněte "
     "na tlačítko Instalovat."},
    {text::InstallingIntro, "Počkejte prosím, než instalační program nainstaluje program do počítače."},
    {text::FinishTitle, "Dokončení Průvodce instalací"},
    {text::FinishBody,
     "Instalační program dokončil instalaci programu do počítače.\r\n\r\nKlepnutím na tlačítko Dokončit instalaci "
     "ukončíte."},
    {text::NoSpaceBeforeDrive, "Na jednotce "},
    {text::LicenseBannerTitle, "Licenční smlouva"},
    {text::LicenseBannerSubtitle, "Přečtěte si pozorně následující licenční smlouvu."},
    {text::FolderBannerTitle, "Zvolte umístění instalace"},
    {text::FolderBannerSubtitle, "Zvolte složku, do které chcete program nainstalovat."},
    {text::GroupBannerSubtitle, "Zvolte složku nabídky Start pro zástupce programu."},
    {text::GroupAndShortcutBannerTitle, "Zástupci programu"},
    {text::ShortcutBannerSubtitle, "Zvolte, které další zástupce má instalační program vytvořit."},
    {text::ReadyBannerTitle, "Připraveno k instalaci"},
    {text::InstallingBannerSubtitle, "Počkejte prosím, než budou soubory nainstalovány."},
    {text::LicenseIntro,
     "Přečtěte si následující licenční smlouvu. Před pokračováním v instalaci musíte přijmout její podmínky."},
    {text::GroupIntro,
     "Zástupci programu budou vytvořeni v následující složce nabídky Start. Chcete-li použít jinou složku, zadejte "
     "nový název nebo ji vyberte ze seznamu."},
    {text::RunProgramCaption, "Spustit program"},
    {text::OpenDocumentCaption, "Zobrazit soubor ReadMe"},
    {text::AcceptLicenseCaption, "Souhlasím"},
    {text::NextCaption, "Další >"},
    {text::BackCaption, "< Zpět"},
    {text::CancelCaption, "Storno"},
    {text::StartInstallCaption, "Instalovat"},
    {text::BrowseCaption, "Procházet..."},
    {text::NoGroupCaption, "Nevytvářet složku v nabídce Start"},
    {text::FolderFrameCaption, "Cílová složka"},
    {text::DesktopShortcutCaption, "Vytvořit zástupce na ploše"},
    {text::StartMenuShortcutCaption, "Vytvořit zástupce v nabídce Start"},
    {text::QuickLaunchShortcutCaption, "Vytvořit zástupce na panelu Snadné spuštění"},
    {text::InfoBannerTitle, "Informace"},
    {text::WritingFileStatus, "Rozbaluje se: "},
    {text::RegistryStatus, "Zapisují se hodnoty registru..."},
    {text::ShortcutsStatus, "Vytvářejí se zástupci..."},
    {text::UninstallerStatus, "Vytváří se odinstalační program..."},
    {text::RemovingTempFilesStatus, "Odstraňují se dočasné soubory..."},
    {text::FinishCaption, "Dokončit"},
    {text::NoSpaceCaption, "Nedostatek místa na disku"},
    {text::SummaryFolderHeading, "Cílová složka:\r\n"},
    {text::SummaryGroupHeading, "Složka nabídky Start:\r\n"},
    {text::SummaryShortcutsHeading, "Další zástupci:\r\n"},
    {text::CancelQuestion, "Opravdu chcete instalaci zrušit?"},
    {text::VolumePrompt, "Zpřístupněte další svazek instalace a klepněte na tlačítko OK. Svazek "},
    {text::NoSpaceAfterDrive, ": není dostatek volného místa. Uvolněte místo na disku nebo zvolte jinou složku."},
    {text::BrowseTitle, "Vyberte složku, do které chcete program nainstalovat:"},
    {text::ShortcutIntro,
     "Vyberte další zástupce, které má instalační program vytvořit, a klepněte na tlačítko Další."},
    {text::ExtractionStatus, "Rozbalují se soubory..."},
    {text::WindowsRefusal, "Tento program nelze nainstalovat do této verze systému Windows. "},
    {text::RunProgramsStatus, "Spouštějí se programy..."},
    {text::RegisteringStatus, "Registruje se: "},
    {text::VolumeRefused, "Instalace nemůže bez chybějícího svazku pokračovat a bude ukončena."},
    {text::IniStatus, "Zapisují se položky souborů INI..."},
    {text::InstallingBannerTitle, "Instalace"},
    {text::ReadyBannerSubtitle, "Instalační program je připraven zahájit instalaci programu."},
    {text::UninstallIntro,
     "Tento průvodce odebere program a všechny jeho součásti z počítače.\r\n\r\nPokračujte klepnutím na tlačítko "
     "Odinstalovat."},
    {text::UninstallCaption, "Odinstalovat"},
    {text::UninstallFolderLabel, "Odinstalace z:"},
    {text::RestartNowCaption, "Restartovat nyní"},
    {text::RestartLaterCaption, "Restartuji později"},
    {text::UninstallBannerTitle, "Odebrání programu"},
    {text::UninstallBannerSubtitle, "Odebrat program z počítače."},
    {text::RemovalLastLine, "Odebrání bylo dokončeno."},
    {text::RemovalDoneTitle, "Odinstalace dokončena"},
    {text::RemovalDoneSubtitle, "Program byl z počítače odebrán."},
    {text::UninstallerTitle, "Odinstalovat {product}"},
    {text::DeletedFilePrefix, "Odstraněn soubor: "},
    {text::RemovedFolderPrefix, "Odebrána složka: "},
    {text::RemovalDoneMessage, "Program byl z počítače odebrán. Klepnutím na tlačítko Dokončit průvodce zavřete."},
    {text::UnregisteredPrefix, "Zrušena registrace: "},
    {text::FinishBodyWithRestart,
     "Instalační program dokončil instalaci programu. K dokončení instalace je nutné restartovat "
     "počítač.\r\n\r\nChcete počítač restartovat nyní?"},
    {text::AfterUninstallCaption, "Po dokončení odebrání otevřít webovou stránku produktu"},
    {text::InfoIntro, "Před pokračováním si přečtěte následující důležité informace."},
    {text::ClosingMessage, "Instalační program dokončil instalaci programu do počítače."},
};

}  // namespace

// Hands out a view of the constant table, which lives as long as the program, so nothing is
// copied. When changing a row, keep the texts in step: the pages name the buttons by their
// captions, so a new wording for Další, Storno, Procházet, Instalovat, Odinstalovat or Dokončit
// has to change in both places. Spaces at the end belong to the text, as in "Rozbaluje se: ". With
// drive C the two disk-space texts read "Na jednotce C: není dostatek volného místa." A character
// that the Czech code page lacks makes the language fail with a logic_error when it is built.
std::span<const DefaultText> CzechTexts() { return kCzech; }

}  // namespace setup::builder
