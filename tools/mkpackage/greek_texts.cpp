#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Greek (1032), in the terms of Greek Windows: υπολογιστής, Αναζήτηση, Γρήγορη εκκίνηση.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kGreek[] = {
    {text::WelcomeTitle, "Καλώς ορίσατε στον Οδηγό εγκατάστασης"},
    {text::WelcomeBody,
     "Ο οδηγός αυτός θα εγκαταστήσει το πρόγραμμα στον υπολογιστή σας.\r\n\r\nΣυνιστάται να κλείσετε όλες τις άλλες "
     "εφαρμογές πριν συνεχίσετε.\r\n\r\nΚάντε κλικ στο κουμπί Επόμενο για να συνεχίσετε ή στο κουμπί Άκυρο για έξοδο "
     "από την εγκατάσταση."},
    {text::FolderIntro,
     "Το πρόγραμμα θα εγκατασταθεί στον παρακάτω φάκελο.\r\n\r\nΓια να συνεχίσετε, κάντε κλικ στο κουμπί Επόμενο. Για "
     "να επιλέξετε άλλο φάκελο, κάντε κλικ στο κουμπί Αναζήτηση."},
    {text::ReadyIntro,
     "Η εγκατάσταση είναι έτοιμη να εγκαταστήσει το πρόγραμμα στον υπολογιστή σας. Ελέγξτε τις παρακάτω ρυθμίσεις και "
     "κάντε κλικ στο κουμπί Εγκατάσταση."},
    {text::InstallingIntro, "Περιμένετε όσο η εγκατάσταση εγκαθιστά το πρόγραμμα στον υπολογιστή σας."},
    {text::FinishTitle, "Ολοκλήρωση του Οδηγού εγκατάστασης"},
    {text::FinishBody,
     "Η εγκατάσταση του προγράμματος στον υπολογιστή σας ολοκληρώθηκε.\r\n\r\nΚάντε κλικ στο κουμπί Τέλος για έξοδο "
     "από την εγκατάσταση."},
    {text::NoSpaceBeforeDrive, "Δεν υπάρχει αρκετός ελεύθερος χώρος στη μονάδα δίσκου "},
    {text::LicenseBannerTitle, "Άδεια χρήσης"},
    {text::LicenseBannerSubtitle, "Διαβάστε προσεκτικά την παρακάτω άδεια χρήσης."},
    {text::FolderBannerTitle, "Επιλογή θέσης εγκατάστασης"},
    {text::FolderBannerSubtitle, "Επιλέξτε τον φάκελο στον οποίο θα εγκατασταθεί το πρόγραμμα."},
    {text::GroupBannerSubtitle, "Επιλέξτε έναν φάκελο του μενού Έναρξη για τις συντομεύσεις του προγράμματος."},
    {text::GroupAndShortcutBannerTitle, "Συντομεύσεις προγράμματος"},
    {text::ShortcutBannerSubtitle, "Επιλέξτε ποιες πρόσθετες συντομεύσεις θα δημιουργηθούν."},
    {text::ReadyBannerTitle, "Έτοιμο για εγκατάσταση"},
    {text::InstallingBannerSubtitle, "Περιμένετε όσο εγκαθίστανται τα αρχεία."},
    {text::LicenseIntro,
     "Διαβάστε την παρακάτω άδεια χρήσης. Πρέπει να αποδεχθείτε τους όρους της πριν συνεχίσετε την εγκατάσταση."},
    {text::GroupIntro,
     "Οι συντομεύσεις του προγράμματος θα δημιουργηθούν στον παρακάτω φάκελο του μενού Έναρξη. Για άλλο φάκελο, "
     "πληκτρολογήστε νέο όνομα ή επιλέξτε έναν από τη λίστα."},
    {text::RunProgramCaption, "Εκτέλεση του προγράμματος τώρα"},
    {text::OpenDocumentCaption, "Εμφάνιση του αρχείου Readme"},
    {text::AcceptLicenseCaption, "Αποδέχομαι"},
    {text::NextCaption, "Επόμενο >"},
    {text::BackCaption, "< Πίσω"},
    {text::CancelCaption, "Άκυρο"},
    {text::StartInstallCaption, "Εγκατάσταση"},
    {text::BrowseCaption, "Αναζήτηση..."},
    {text::NoGroupCaption, "Να μη δημιουργηθεί φάκελος στο μενού Έναρξη"},
    {text::FolderFrameCaption, "Φάκελος προορισμού"},
    {text::DesktopShortcutCaption, "Δημιουργία συντόμευσης στην επιφάνεια εργασίας"},
    {text::StartMenuShortcutCaption, "Δημιουργία συντόμευσης στο μενού Έναρξη"},
    {text::QuickLaunchShortcutCaption, "Δημιουργία συντόμευσης στη Γρήγορη εκκίνηση"},
    {text::InfoBannerTitle, "Πληροφορίες"},
    {text::WritingFileStatus, "Αποσυμπίεση: "},
    {text::RegistryStatus, "Εγγραφή τιμών μητρώου..."},
    {text::ShortcutsStatus, "Δημιουργία συντομεύσεων..."},
    {text::UninstallerStatus, "Δημιουργία του προγράμματος κατάργησης..."},
    {text::RemovingTempFilesStatus, "Κατάργηση προσωρινών αρχείων..."},
    {text::FinishCaption, "Τέλος"},
    {text::NoSpaceCaption, "Ανεπαρκής χώρος στο δίσκο"},
    {text::SummaryFolderHeading, "Φάκελος προορισμού:\r\n"},
    {text::SummaryGroupHeading, "Φάκελος μενού Έναρξη:\r\n"},
    {text::SummaryShortcutsHeading, "Πρόσθετες συντομεύσεις:\r\n"},
    {text::CancelQuestion, "Είστε βέβαιοι ότι θέλετε να ακυρώσετε την εγκατάσταση;"},
    {text::VolumePrompt, "Κάντε διαθέσιμο τον επόμενο τόμο εγκατάστασης και κάντε κλικ στο κουμπί OK. Τόμος "},
    {text::NoSpaceAfterDrive, ":. Ελευθερώστε χώρο στο δίσκο ή επιλέξτε άλλο φάκελο."},
    {text::BrowseTitle, "Επιλέξτε τον φάκελο στον οποίο θα εγκατασταθεί το πρόγραμμα:"},
    {text::ShortcutIntro,
     "Επιλέξτε τις πρόσθετες συντομεύσεις που θα δημιουργηθούν και κάντε κλικ στο κουμπί Επόμενο."},
    {text::ExtractionStatus, "Αποσυμπίεση αρχείων..."},
    {text::WindowsRefusal, "Αυτό το πρόγραμμα δεν μπορεί να εγκατασταθεί σε αυτή την έκδοση των Windows. "},
    {text::RunProgramsStatus, "Εκτέλεση προγραμμάτων..."},
    {text::RegisteringStatus, "Καταχώρηση: "},
    {text::VolumeRefused, "Η εγκατάσταση δεν μπορεί να συνεχιστεί χωρίς τον τόμο που λείπει και θα τερματιστεί."},
    {text::IniStatus, "Εγγραφή καταχωρήσεων αρχείων INI..."},
    {text::InstallingBannerTitle, "Εγκατάσταση"},
    {text::ReadyBannerSubtitle, "Η εγκατάσταση είναι έτοιμη να ξεκινήσει την εγκατάσταση του προγράμματος."},
    {text::UninstallIntro,
     "Ο οδηγός αυτός θα καταργήσει το πρόγραμμα και όλα τα στοιχεία του από τον υπολογιστή σας.\r\n\r\nΚάντε κλικ στο "
     "κουμπί Κατάργηση για να συνεχίσετε."},
    {text::UninstallCaption, "Κατάργηση"},
    {text::UninstallFolderLabel, "Κατάργηση από:"},
    {text::RestartNowCaption, "Επανεκκίνηση τώρα"},
    {text::RestartLaterCaption, "Θα κάνω επανεκκίνηση αργότερα"},
    {text::UninstallBannerTitle, "Κατάργηση του προγράμματος"},
    {text::UninstallBannerSubtitle, "Κατάργηση του προγράμματος από τον υπολογιστή σας."},
    {text::RemovalLastLine, "Η κατάργηση ολοκληρώθηκε."},
    {text::RemovalDoneTitle, "Η κατάργηση ολοκληρώθηκε"},
    {text::RemovalDoneSubtitle, "Το πρόγραμμα καταργήθηκε από τον υπολογιστή σας."},
    {text::UninstallerTitle, "Κατάργηση {product}"},
    {text::DeletedFilePrefix, "Διαγράφηκε το αρχείο: "},
    {text::RemovedFolderPrefix, "Καταργήθηκε ο φάκελος: "},
    {text::RemovalDoneMessage,
     "Το πρόγραμμα καταργήθηκε από τον υπολογιστή σας. Κάντε κλικ στο κουμπί Τέλος για να κλείσετε τον οδηγό."},
    {text::UnregisteredPrefix, "Καταργήθηκε η καταχώρηση: "},
    {text::FinishBodyWithRestart,
     "Η εγκατάσταση του προγράμματος ολοκληρώθηκε. Για να ολοκληρωθεί η εγκατάσταση, πρέπει να γίνει επανεκκίνηση του "
     "υπολογιστή.\r\n\r\nΘέλετε να γίνει επανεκκίνηση τώρα;"},
    {text::AfterUninstallCaption, "Άνοιγμα της ιστοσελίδας του προϊόντος μετά την κατάργηση"},
    {text::InfoIntro, "Διαβάστε τις παρακάτω σημαντικές πληροφορίες πριν συνεχίσετε."},
    {text::ClosingMessage, "Η εγκατάσταση του προγράμματος στον υπολογιστή σας ολοκληρώθηκε."},
};

}  // namespace

std::span<const DefaultText> GreekTexts() { return kGreek; }

}  // namespace setup::builder
