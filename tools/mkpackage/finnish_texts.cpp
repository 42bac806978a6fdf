#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Finnish (1035), in the terms of Finnish Windows: tietokone, Selaa, Pikakäynnistys.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kFinnish[] = {
    {text::WelcomeTitle, "Tervetuloa asennusohjelmaan"},
    {text::WelcomeBody,
     "Tämä ohjattu toiminto asentaa ohjelman tietokoneeseen.\r\n\r\nOn suositeltavaa sulkea kaikki muut sovellukset "
     "ennen jatkamista.\r\n\r\nJatka valitsemalla Seuraava tai lopeta asennus valitsemalla Peruuta."},
    {text::FolderIntro,
     "Ohjelma asennetaan seuraavaan kansioon.\r\n\r\nJatka valitsemalla Seuraava. Jos haluat valita toisen kansion, "
     "valitse Selaa."},
    {text::ReadyIntro,
     "Asennusohjelma on valmis asentamaan ohjelman tietokoneeseen. Tarkista alla olevat asetukset ja valitse sitten "
     "Asenna."},
    {text::InstallingIntro, "Odota, kun asennusohjelma asentaa ohjelman tietokoneeseen."},
    {text::FinishTitle, "Asennuksen viimeistely"},
    {text::FinishBody, "Ohjelma on asennettu tietokoneeseen.\r\n\r\nLopeta asennusohjelma valitsemalla Valmis."},
    {text::NoSpaceBeforeDrive, "Asemalla "},
    {text::LicenseBannerTitle, "Käyttöoikeussopimus"},
    {text::LicenseBannerSubtitle, "Lue seuraava käyttöoikeussopimus huolellisesti."},
    {text::FolderBannerTitle, "Valitse asennuskansio"},
    {text::FolderBannerSubtitle, "Valitse kansio, johon ohjelma asennetaan."},
    {text::GroupBannerSubtitle, "Valitse Käynnistä-valikon kansio ohjelman pikakuvakkeille."},
    {text::GroupAndShortcutBannerTitle, "Ohjelman pikakuvakkeet"},
    {text::ShortcutBannerSubtitle, "Valitse, mitkä lisäpikakuvakkeet asennusohjelma luo."},
    {text::ReadyBannerTitle, "Valmis asennettavaksi"},
    {text::InstallingBannerSubtitle, "Odota, kun tiedostoja asennetaan."},
    {text::LicenseIntro,
     "Lue seuraava käyttöoikeussopimus. Sinun on hyväksyttävä sen ehdot, ennen kuin voit jatkaa asennusta."},
    {text::GroupIntro,
     "Ohjelman pikakuvakkeet luodaan seuraavaan Käynnistä-valikon kansioon. Jos haluat käyttää toista kansiota, "
     "kirjoita uusi nimi tai valitse kansio luettelosta."},
    {text::RunProgramCaption, "Käynnistä ohjelma nyt"},
    {text::OpenDocumentCaption, "Näytä Lueminut-tiedosto"},
    {text::AcceptLicenseCaption, "Hyväksyn"},
    {text::NextCaption, "Seuraava >"},
    {text::BackCaption, "< Edellinen"},
    {text::CancelCaption, "Peruuta"},
    {text::StartInstallCaption, "Asenna"},
    {text::BrowseCaption, "Selaa..."},
    {text::NoGroupCaption, "Älä luo kansiota Käynnistä-valikkoon"},
    {text::FolderFrameCaption, "Kohdekansio"},
    {text::DesktopShortcutCaption, "Luo pikakuvake työpöydälle"},
    {text::StartMenuShortcutCaption, "Luo pikakuvake Käynnistä-valikkoon"},
    {text::QuickLaunchShortcutCaption, "Luo pikakuvake Pikakäynnistykseen"},
    {text::InfoBannerTitle, "Tietoja"},
    {text::WritingFileStatus, "Puretaan: "},
    {text::RegistryStatus, "Kirjoitetaan rekisteriarvoja..."},
    {text::ShortcutsStatus, "Luodaan pikakuvakkeita..."},
    {text::UninstallerStatus, "Luodaan asennuksen poisto-ohjelmaa..."},
    {text::RemovingTempFilesStatus, "Poistetaan väliaikaisia tiedostoja..."},
    {text::FinishCaption, "Valmis"},
    {text::NoSpaceCaption, "Levytila ei riitä"},
    {text::SummaryFolderHeading, "Kohdekansio:\r\n"},
    {text::SummaryGroupHeading, "Käynnistä-valikon kansio:\r\n"},
    {text::SummaryShortcutsHeading, "Lisäpikakuvakkeet:\r\n"},
    {text::CancelQuestion, "Haluatko varmasti peruuttaa asennuksen?"},
    {text::VolumePrompt, "Aseta seuraava asennuslevy saataville ja valitse OK. Levy "},
    {text::NoSpaceAfterDrive, ": ei ole tarpeeksi vapaata levytilaa. Vapauta levytilaa tai valitse toinen kansio."},
    {text::BrowseTitle, "Valitse kansio, johon ohjelma asennetaan:"},
    {text::ShortcutIntro, "Valitse lisäpikakuvakkeet, jotka asennusohjelma luo, ja valitse sitten Seuraava."},
    {text::ExtractionStatus, "Puretaan tiedostoja..."},
    {text::WindowsRefusal, "Tätä ohjelmaa ei voi asentaa tähän Windowsin versioon. "},
    {text::RunProgramsStatus, "Suoritetaan ohjelmia..."},
    {text::RegisteringStatus, "Rekisteröidään: "},
    {text::VolumeRefused, "Asennusta ei voi jatkaa ilman puuttuvaa levyä, ja asennusohjelma lopetetaan."},
    {text::IniStatus, "Kirjoitetaan INI-tiedostojen merkintöjä..."},
    {text::InstallingBannerTitle, "Asennetaan"},
    {text::ReadyBannerSubtitle, "Asennusohjelma on valmis aloittamaan ohjelman asennuksen."},
    {text::UninstallIntro,
     "Tämä ohjattu toiminto poistaa ohjelman ja kaikki sen osat tietokoneesta.\r\n\r\nJatka valitsemalla Poista."},
    {text::UninstallCaption, "Poista"},
    {text::UninstallFolderLabel, "Poistetaan kansiosta:"},
    {text::RestartNowCaption, "Käynnistä uudelleen nyt"},
    {text::RestartLaterCaption, "Käynnistän uudelleen myöhemmin"},
    {text::UninstallBannerTitle, "Ohjelman poistaminen"},
    {text::UninstallBannerSubtitle, "Poista ohjelma tietokoneesta."},
    {text::RemovalLastLine, "Poisto on valmis."},
    {text::RemovalDoneTitle, "Asennuksen poisto on valmis"},
    {text::RemovalDoneSubtitle, "Ohjelma on poistettu tietokoneesta."},
    {text::UninstallerTitle, "Poista {product}"},
    {text::DeletedFilePrefix, "Poistettu tiedosto: "},
    {text::RemovedFolderPrefix, "Poistettu kansio: "},
    {text::RemovalDoneMessage, "Ohjelma on poistettu tietokoneesta. Sulje ohjattu toiminto valitsemalla Valmis."},
    {text::UnregisteredPrefix, "Rekisteröinti poistettu: "},
    {text::FinishBodyWithRestart,
     "Ohjelma on asennettu. Tietokone on käynnistettävä uudelleen, jotta asennus voidaan viimeistellä.\r\n\r\nHaluatko "
     "käynnistää tietokoneen uudelleen nyt?"},
    {text::AfterUninstallCaption, "Avaa tuotteen verkkosivu, kun poisto on valmis"},
    {text::InfoIntro, "Lue seuraavat tärkeät tiedot ennen jatkamista."},
    {text::ClosingMessage, "Ohjelma on asennettu tietokoneeseen."},
};

}  // namespace

std::span<const DefaultText> FinnishTexts() { return kFinnish; }

}  // namespace setup::builder
