#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Polish (1045), in the terms of Polish Windows: komputer, Przeglądaj, Szybkie uruchamianie.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kPolish[] = {
    {text::WelcomeTitle, "Witamy w Kreatorze instalacji"},
    {text::WelcomeBody,
     "Ten kreator zainstaluje program na komputerze.\r\n\r\nZaleca się zamknięcie wszystkich innych aplikacji przed "
     "kontynuowaniem.\r\n\r\nKliknij przycisk Dalej, aby kontynuować, lub Anuluj, aby zakończyć instalację."},
    {text::FolderIntro,
     "Program zostanie zainstalowany w następującym folderze.\r\n\r\nAby kontynuować, kliknij przycisk Dalej. Aby "
     "wybrać inny folder, kliknij przycisk Przeglądaj."},
    {text::ReadyIntro,
     "Instalator jest gotowy do zainstalowania programu na komputerze. Sprawdź poniższe ustawienia, a następnie "
     "kliknij przycisk Zainstaluj."},
    {text::InstallingIntro, "Zaczekaj, aż instalator zainstaluje program na komputerze."},
    {text::FinishTitle, "Kończenie pracy Kreatora instalacji"},
    {text::FinishBody,
     "Instalator zakończył instalowanie programu na komputerze.\r\n\r\nKliknij przycisk Zakończ, aby zamknąć "
     "instalatora."},
    {text::NoSpaceBeforeDrive, "Za mało wolnego miejsca na dysku "},
    {text::LicenseBannerTitle, "Umowa licencyjna"},
    {text::LicenseBannerSubtitle, "Przeczytaj uważnie poniższą umowę licencyjną."},
    {text::FolderBannerTitle, "Wybierz lokalizację instalacji"},
    {text::FolderBannerSubtitle, "Wybierz folder, w którym ma zostać zainstalowany program."},
    {text::GroupBannerSubtitle, "Wybierz folder menu Start dla skrótów programu."},
    {text::GroupAndShortcutBannerTitle, "Skróty programu"},
    {text::ShortcutBannerSubtitle, "Wybierz dodatkowe skróty, które ma utworzyć instalator."},
    {text::ReadyBannerTitle, "Gotowy do instalacji"},
    {text::InstallingBannerSubtitle, "Zaczekaj, aż pliki zostaną zainstalowane."},
    {text::LicenseIntro,
     "Przeczytaj poniższą umowę licencyjną. Aby kontynuować instalację, musisz zaakceptować jej warunki."},
    {text::GroupIntro,
     "Skróty programu zostaną utworzone w następującym folderze menu Start. Aby użyć innego folderu, wpisz nową nazwę "
     "lub wybierz folder z listy."},
    {text::RunProgramCaption, "Uruchom program teraz"},
    {text::OpenDocumentCaption, "Pokaż plik Readme"},
    {text::AcceptLicenseCaption, "Akceptuję"},
    {text::NextCaption, "Dalej >"},
    {text::BackCaption, "< Wstecz"},
    {text::CancelCaption, "Anuluj"},
    {text::StartInstallCaption, "Zainstaluj"},
    {text::BrowseCaption, "Przeglądaj..."},
    {text::NoGroupCaption, "Nie twórz folderu w menu Start"},
    {text::FolderFrameCaption, "Folder docelowy"},
    {text::DesktopShortcutCaption, "Utwórz skrót na pulpicie"},
    {text::StartMenuShortcutCaption, "Utwórz skrót w menu Start"},
    {text::QuickLaunchShortcutCaption, "Utwórz skrót na pasku Szybkie uruchamianie"},
    {text::InfoBannerTitle, "Informacje"},
    {text::WritingFileStatus, "Wyodrębnianie: "},
    {text::RegistryStatus, "Zapisywanie wartości rejestru..."},
    {text::ShortcutsStatus, "Tworzenie skrótów..."},
    {text::UninstallerStatus, "Tworzenie programu dezinstalacyjnego..."},
    {text::RemovingTempFilesStatus, "Usuwanie plików tymczasowych..."},
    {text::FinishCaption, "Zakończ"},
    {text::NoSpaceCaption, "Za mało miejsca na dysku"},
    {text::SummaryFolderHeading, "Folder docelowy:\r\n"},
    {text::SummaryGroupHeading, "Folder menu Start:\r\n"},
    {text::SummaryShortcutsHeading, "Dodatkowe skróty:\r\n"},
    {text::CancelQuestion, "Czy na pewno chcesz anulować instalację?"},
    {text::VolumePrompt, "Udostępnij następny wolumin instalacyjny i kliknij przycisk OK. Wolumin "},
    {text::NoSpaceAfterDrive, ":. Zwolnij miejsce na dysku lub wybierz inny folder."},
    {text::BrowseTitle, "Wybierz folder, w którym ma zostać zainstalowany program:"},
    {text::ShortcutIntro,
     "Wybierz dodatkowe skróty, które ma utworzyć instalator, a następnie kliknij przycisk Dalej."},
    {text::ExtractionStatus, "Wyodrębnianie plików..."},
    {text::WindowsRefusal, "Tego programu nie można zainstalować w tej wersji systemu Windows. "},
    {text::RunProgramsStatus, "Uruchamianie programów..."},
    {text::RegisteringStatus, "Rejestrowanie: "},
    {text::VolumeRefused, "Instalacja nie może być kontynuowana bez brakującego woluminu i zostanie zakończona."},
    {text::IniStatus, "Zapisywanie wpisów plików INI..."},
    {text::InstallingBannerTitle, "Instalowanie"},
    {text::ReadyBannerSubtitle, "Instalator jest gotowy do rozpoczęcia instalacji programu."},
    {text::UninstallIntro,
     "Ten kreator usunie program i wszystkie jego składniki z komputera.\r\n\r\nKliknij przycisk Odinstaluj, aby "
     "kontynuować."},
    {text::UninstallCaption, "Odinstaluj"},
    {text::UninstallFolderLabel, "Odinstalowywanie z:"},
    {text::RestartNowCaption, "Uruchom ponownie teraz"},
    {text::RestartLaterCaption, "Uruchomię ponownie później"},
    {text::UninstallBannerTitle, "Usuń program"},
    {text::UninstallBannerSubtitle, "Usuń program z komputera."},
    {text::RemovalLastLine, "Usuwanie zakończone."},
    {text::RemovalDoneTitle, "Dezinstalacja zakończona"},
    {text::RemovalDoneSubtitle, "Program został usunięty z komputera."},
    {text::UninstallerTitle, "Odinstaluj {product}"},
    {text::DeletedFilePrefix, "Usunięto plik: "},
    {text::RemovedFolderPrefix, "Usunięto folder: "},
    {text::RemovalDoneMessage, "Program został usunięty z komputera. Kliknij przycisk Zakończ, aby zamknąć kreatora."},
    {text::UnregisteredPrefix, "Wyrejestrowano: "},
    {text::FinishBodyWithRestart,
     "Instalator zakończył instalowanie programu. Aby ukończyć instalację, należy ponownie uruchomić "
     "komputer.\r\n\r\nCzy chcesz teraz ponownie uruchomić komputer?"},
    {text::AfterUninstallCaption, "Otwórz stronę internetową produktu po zakończeniu usuwania"},
    {text::InfoIntro, "Przed kontynuowaniem przeczytaj poniższe ważne informacje."},
    {text::ClosingMessage, "Instalator zakończył instalowanie programu na komputerze."},
};

}  // namespace

std::span<const DefaultText> PolishTexts() { return kPolish; }

}  // namespace setup::builder
