#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Hungarian (1038), in the terms of Hungarian Windows: számítógép, Tallózás, Gyorsindítás.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kHungarian[] = {
    {text::WelcomeTitle, "Üdvözli a Telepítő varázsló"},
    {text::WelcomeBody,
     "A varázsló telepíti a programot a számítógépre.\r\n\r\nA folytatás előtt ajánlott bezárni az összes többi "
     "alkalmazást.\r\n\r\nA folytatáshoz kattintson a Tovább gombra, a kilépéshez a Mégse gombra."},
    {text::FolderIntro,
     "A telepítő a következő mappába telepíti a programot.\r\n\r\nA folytatáshoz kattintson a Tovább gombra. Másik "
     "mappa választásához kattintson a Tallózás gombra."},
    {text::ReadyIntro,
     "A telepítő készen áll a program telepítésére. Ellenőrizze az alábbi beállításokat, majd kattintson a Telepítés "
     "gombra."},
    {text::InstallingIntro, "Várjon, amíg a telepítő telepíti a programot a számítógépre."},
    {text::FinishTitle, "A Telepítő varázsló befejezése"},
    {text::FinishBody,
     "A telepítő befejezte a program telepítését a számítógépre.\r\n\r\nA kilépéshez kattintson a Befejezés gombra."},
    {text::NoSpaceBeforeDrive, "Nincs elég szabad lemezterület a(z) "},
    {text::LicenseBannerTitle, "Licencszerződés"},
    {text::LicenseBannerSubtitle, "Olvassa el figyelmesen a következő licencszerződést."},
    {text::FolderBannerTitle, "Telepítési hely kiválasztása"},
    {text::FolderBannerSubtitle, "Válassza ki a mappát, amelybe a programot telepíteni kívánja."},
    {text::GroupBannerSubtitle, "Válasszon egy Start menü mappát a program parancsikonjai számára."},
    {text::GroupAndShortcutBannerTitle, "A program parancsikonjai"},
    {text::ShortcutBannerSubtitle, "Válassza ki, milyen további parancsikonokat hozzon létre a telepítő."},
    {text::ReadyBannerTitle, "Kész a telepítésre"},
    {text::InstallingBannerSubtitle, "Várjon, amíg a telepítő telepíti a fájlokat."},
    {text::LicenseIntro,
     "Olvassa el a következő licencszerződést. A telepítés folytatásához el kell fogadnia a feltételeit."},
    {text::GroupIntro,
     "A telepítő a következő Start menü mappában hozza létre a program parancsikonjait. Másik mappa használatához "
     "írjon be egy új nevet, vagy válasszon a listából."},
    {text::RunProgramCaption, "A program indítása"},
    {text::OpenDocumentCaption, "Az Olvass el fájl megjelenítése"},
    {text::AcceptLicenseCaption, "Elfogadom"},
    {text::NextCaption, "Tovább >"},
    {text::BackCaption, "< Vissza"},
    {text::CancelCaption, "Mégse"},
    {text::StartInstallCaption, "Telepítés"},
    {text::BrowseCaption, "Tallózás..."},
    {text::NoGroupCaption, "Ne jöjjön létre mappa a Start menüben"},
    {text::FolderFrameCaption, "Célmappa"},
    {text::DesktopShortcutCaption, "Parancsikon létrehozása az asztalon"},
    {text::StartMenuShortcutCaption, "Parancsikon létrehozása a Start menüben"},
    {text::QuickLaunchShortcutCaption, "Parancsikon létrehozása a Gyorsindítás eszköztáron"},
    {text::InfoBannerTitle, "Információ"},
    {text::WritingFileStatus, "Kibontás: "},
    {text::RegistryStatus, "Beállításjegyzék-értékek írása..."},
    {text::ShortcutsStatus, "Parancsikonok létrehozása..."},
    {text::UninstallerStatus, "Az eltávolító program létrehozása..."},
    {text::RemovingTempFilesStatus, "Ideiglenes fájlok eltávolítása..."},
    {text::FinishCaption, "Befejezés"},
    {text::NoSpaceCaption, "Nincs elég lemezterület"},
    {text::SummaryFolderHeading, "Célmappa:\r\n"},
    {text::SummaryGroupHeading, "Start menü mappa:\r\n"},
    {text::SummaryShortcutsHeading, "További parancsikonok:\r\n"},
    {text::CancelQuestion, "Biztosan megszakítja a telepítést?"},
    {text::VolumePrompt, "Tegye elérhetővé a telepítő következő kötetét, majd kattintson az OK gombra. Kötet: "},
    {text::NoSpaceAfterDrive, ": meghajtón. Szabadítson fel lemezterületet, vagy válasszon másik mappát."},
    {text::BrowseTitle, "Válassza ki a mappát, amelybe a programot telepíteni kívánja:"},
    {text::ShortcutIntro,
     "Válassza ki a telepítő által létrehozandó további parancsikonokat, majd kattintson a Tovább gombra."},
    {text::ExtractionStatus, "Fájlok kibontása..."},
    {text::WindowsRefusal, "Ez a program nem telepíthető a Windows ezen verziójára. "},
    {text::RunProgramsStatus, "Programok futtatása..."},
    {text::RegisteringStatus, "Regisztrálás: "},
    {text::VolumeRefused, "A telepítés a hiányzó kötet nélkül nem folytatható, és most befejeződik."},
    {text::IniStatus, "INI-fájlbejegyzések írása..."},
    {text::InstallingBannerTitle, "Telepítés"},
    {text::ReadyBannerSubtitle, "A telepítő készen áll a program telepítésének megkezdésére."},
    {text::UninstallIntro,
     "A varázsló eltávolítja a programot és annak összes összetevőjét a számítógépről.\r\n\r\nA folytatáshoz "
     "kattintson az Eltávolítás gombra."},
    {text::UninstallCaption, "Eltávolítás"},
    {text::UninstallFolderLabel, "Eltávolítás innen:"},
    {text::RestartNowCaption, "Újraindítás most"},
    {text::RestartLaterCaption, "Később indítom újra"},
    {text::UninstallBannerTitle, "A program eltávolítása"},
    {text::UninstallBannerSubtitle, "A program eltávolítása a számítógépről."},
    {text::RemovalLastLine, "Az eltávolítás befejeződött."},
    {text::RemovalDoneTitle, "Az eltávolítás befejeződött"},
    {text::RemovalDoneSubtitle, "A program el lett távolítva a számítógépről."},
    {text::UninstallerTitle, "{product} eltávolítása"},
    {text::DeletedFilePrefix, "Törölt fájl: "},
    {text::RemovedFolderPrefix, "Eltávolított mappa: "},
    {text::RemovalDoneMessage,
     "A program el lett távolítva a számítógépről. A varázsló bezárásához kattintson a Befejezés gombra."},
    {text::UnregisteredPrefix, "Regisztráció törölve: "},
    {text::FinishBodyWithRestart,
     "A telepítő befejezte a program telepítését. A telepítés befejezéséhez újra kell indítani a "
     "számítógépet.\r\n\r\nÚjraindítja most?"},
    {text::AfterUninstallCaption, "A termék weblapjának megnyitása az eltávolítás után"},
    {text::InfoIntro, "A folytatás előtt olvassa el a következő fontos információkat."},
    {text::ClosingMessage, "A telepítő befejezte a program telepítését a számítógépre."},
};

}  // namespace

std::span<const DefaultText> HungarianTexts() { return kHungarian; }

}  // namespace setup::builder
