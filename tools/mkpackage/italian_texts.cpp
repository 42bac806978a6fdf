#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Italian (1040), in the terms of Italian Windows: computer, Sfoglia, Avvio veloce.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kItalian[] = {
    {text::WelcomeTitle, "Benvenuti nell'installazione guidata"},
    {text::WelcomeBody,
     "Questa procedura guidata installerà il programma nel computer.\r\n\r\nSi consiglia di chiudere tutte le altre "
     "applicazioni prima di continuare.\r\n\r\nFare clic su Avanti per continuare o su Annulla per uscire "
     "dall'installazione."},
    {text::FolderIntro,
     "Il programma verrà installato nella cartella seguente.\r\n\r\nPer continuare, fare clic su Avanti. Per scegliere "
     "un'altra cartella, fare clic su Sfoglia."},
    {text::ReadyIntro,
     "L'installazione del programma nel computer è pronta. Verificare le impostazioni seguenti, quindi fare clic su "
     "Installa."},
    {text::InstallingIntro, "Attendere mentre il programma viene installato nel computer."},
    {text::FinishTitle, "Completamento dell'installazione guidata"},
    {text::FinishBody,
     "L'installazione del programma nel computer è stata completata.\r\n\r\nFare clic su Fine per uscire "
     "dall'installazione."},
    {text::NoSpaceBeforeDrive, "Spazio libero insufficiente sull'unità "},
    {text::LicenseBannerTitle, "Contratto di licenza"},
    {text::LicenseBannerSubtitle, "Leggere attentamente il contratto di licenza seguente."},
    {text::FolderBannerTitle, "Scelta del percorso di installazione"},
    {text::FolderBannerSubtitle, "Scegliere la cartella in cui installare il programma."},
    {text::GroupBannerSubtitle, "Scegliere una cartella del menu Start per i collegamenti del programma."},
    {text::GroupAndShortcutBannerTitle, "Collegamenti del programma"},
    {text::ShortcutBannerSubtitle, "Scegliere quali collegamenti aggiuntivi creare."},
    {text::ReadyBannerTitle, "Pronto per l'installazione"},
    {text::InstallingBannerSubtitle, "Attendere mentre i file vengono installati."},
    {text::LicenseIntro,
     "Leggere il contratto di licenza seguente. Per continuare con l'installazione è necessario accettarne i termini."},
    {text::GroupIntro,
     "I collegamenti del programma verranno creati nella cartella del menu Start seguente. Per usare un'altra "
     "cartella, digitare un nuovo nome o sceglierne una dall'elenco."},
    {text::RunProgramCaption, "Avvia il programma"},
    {text::OpenDocumentCaption, "Visualizza il file Leggimi"},
    {text::AcceptLicenseCaption, "Accetto"},
    {text::NextCaption, "Avanti >"},
    {text::BackCaption, "< Indietro"},
    {text::CancelCaption, "Annulla"},
    {text::StartInstallCaption, "Installa"},
    {text::BrowseCaption, "Sfoglia..."},
    {text::NoGroupCaption, "Non creare una cartella nel menu Start"},
    {text::FolderFrameCaption, "Cartella di destinazione"},
    {text::DesktopShortcutCaption, "Crea un collegamento sul desktop"},
    {text::StartMenuShortcutCaption, "Crea un collegamento nel menu Start"},
    {text::QuickLaunchShortcutCaption, "Crea un collegamento in Avvio veloce"},
    {text::InfoBannerTitle, "Informazioni"},
    {text::WritingFileStatus, "Estrazione: "},
    {text::RegistryStatus, "Scrittura dei valori del Registro di sistema..."},
    {text::ShortcutsStatus, "Creazione dei collegamenti..."},
    {text::UninstallerStatus, "Creazione del programma di disinstallazione..."},
    {text::RemovingTempFilesStatus, "Rimozione dei file temporanei..."},
    {text::FinishCaption, "Fine"},
    {text::NoSpaceCaption, "Spazio su disco insufficiente"},
    {text::SummaryFolderHeading, "Cartella di destinazione:\r\n"},
    {text::SummaryGroupHeading, "Cartella del menu Start:\r\n"},
    {text::SummaryShortcutsHeading, "Collegamenti aggiuntivi:\r\n"},
    {text::CancelQuestion, "Annullare l'installazione?"},
    {text::VolumePrompt, "Rendere disponibile il volume di installazione successivo e fare clic su OK. Volume "},
    {text::NoSpaceAfterDrive, ":. Liberare spazio su disco o scegliere un'altra cartella."},
    {text::BrowseTitle, "Selezionare la cartella in cui installare il programma:"},
    {text::ShortcutIntro, "Selezionare i collegamenti aggiuntivi da creare, quindi fare clic su Avanti."},
    {text::ExtractionStatus, "Estrazione dei file..."},
    {text::WindowsRefusal, "Impossibile installare il programma in questa versione di Windows. "},
    {text::RunProgramsStatus, "Esecuzione dei programmi..."},
    {text::RegisteringStatus, "Registrazione: "},
    {text::VolumeRefused,
     "Impossibile continuare l'installazione senza il volume mancante. L'installazione verrà chiusa."},
    {text::IniStatus, "Scrittura delle voci dei file INI..."},
    {text::InstallingBannerTitle, "Installazione"},
    {text::ReadyBannerSubtitle, "L'installazione del programma è pronta per iniziare."},
    {text::UninstallIntro,
     "Questa procedura guidata rimuoverà il programma e tutti i suoi componenti dal computer.\r\n\r\nFare clic su "
     "Disinstalla per continuare."},
    {text::UninstallCaption, "Disinstalla"},
    {text::UninstallFolderLabel, "Disinstalla da:"},
    {text::RestartNowCaption, "Riavvia ora"},
    {text::RestartLaterCaption, "Riavvierò più tardi"},
    {text::UninstallBannerTitle, "Rimozione del programma"},
    {text::UninstallBannerSubtitle, "Rimuovere il programma dal computer."},
    {text::RemovalLastLine, "Rimozione completata."},
    {text::RemovalDoneTitle, "Disinstallazione completata"},
    {text::RemovalDoneSubtitle, "Il programma è stato rimosso dal computer."},
    {text::UninstallerTitle, "Disinstalla {product}"},
    {text::DeletedFilePrefix, "File eliminato: "},
    {text::RemovedFolderPrefix, "Cartella rimossa: "},
    {text::RemovalDoneMessage,
     "Il programma è stato rimosso dal computer. Fare clic su Fine per chiudere la procedura guidata."},
    {text::UnregisteredPrefix, "Registrazione annullata: "},
    {text::FinishBodyWithRestart,
     "L'installazione del programma è stata completata. Per completare l'installazione è necessario riavviare il "
     "computer.\r\n\r\nRiavviare ora?"},
    {text::AfterUninstallCaption, "Apri la pagina Web del prodotto al termine della rimozione"},
    {text::InfoIntro, "Leggere le seguenti informazioni importanti prima di continuare."},
    {text::ClosingMessage, "L'installazione del programma nel computer è stata completata."},
};

}  // namespace

std::span<const DefaultText> ItalianTexts() { return kItalian; }

}  // namespace setup::builder
