#include "default_text_tables.h"

namespace setup::builder {
namespace {

// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kFrench[] = {
    {text::WelcomeTitle, "Bienvenue dans l'assistant d'installation"},
    {text::WelcomeBody,
     "Cet assistant va installer le programme sur votre ordinateur.\r\n\r\n"
     "Il est recommandé de fermer toutes les autres applications avant de continuer.\r\n\r\n"
     "Cliquez sur Suivant pour continuer, ou sur Annuler pour quitter l'installation."},
    {text::FolderIntro,
     "Le programme sera installé dans le dossier suivant.\r\n\r\n"
     "Pour continuer, cliquez sur Suivant. Pour choisir un autre dossier, cliquez sur Parcourir."},
    {text::ReadyIntro,
     "L'installation du programme sur votre ordinateur peut commencer. "
     "Vérifiez les paramètres ci-dessous, puis cliquez sur Installer."},
    {text::InstallingIntro, "Veuillez patienter pendant l'installation du programme sur votre ordinateur."},
    {text::FinishTitle, "Fin de l'assistant d'installation"},
    {text::FinishBody,
     "L'installation du programme sur votre ordinateur est terminée.\r\n\r\n"
     "Cliquez sur Terminer pour quitter l'installation."},
    {text::NoSpaceBeforeDrive, "Il n'y a pas assez d'espace disque libre sur le lecteur "},
    {text::LicenseBannerTitle, "Contrat de licence"},
    {text::LicenseBannerSubtitle, "Veuillez lire attentivement le contrat de licence suivant."},
    {text::FolderBannerTitle, "Choix du dossier d'installation"},
    {text::FolderBannerSubtitle, "Choisissez le dossier dans lequel installer le programme."},
    {text::GroupBannerSubtitle, "Choisissez un dossier du menu Démarrer pour les raccourcis du programme."},
    {text::GroupAndShortcutBannerTitle, "Raccourcis du programme"},
    {text::ShortcutBannerSubtitle, "Choisissez les raccourcis supplémentaires à créer."},
    {text::ReadyBannerTitle, "Prêt à installer"},
    {text::InstallingBannerSubtitle, "Veuillez patienter pendant l'installation des fichiers."},
    {text::LicenseIntro,
     "Veuillez lire le contrat de licence suivant. Vous devez en accepter les termes "
     "avant de poursuivre l'installation."},
    {text::GroupIntro,
     "Les raccourcis du programme seront créés dans le dossier du menu Démarrer suivant. "
     "Pour utiliser un autre dossier, saisissez un nouveau nom ou choisissez-en un dans la liste."},
    {text::RunProgramCaption, "Lancer le programme maintenant"},
    {text::OpenDocumentCaption, "Afficher le fichier Lisez-moi"},
    {text::AcceptLicenseCaption, "J'accepte"},
    {text::NextCaption, "Suivant >"},
    {text::BackCaption, "< Précédent"},
    {text::CancelCaption, "Annuler"},
    {text::StartInstallCaption, "Installer"},
    {text::BrowseCaption, "Parcourir..."},
    {text::NoGroupCaption, "Ne pas créer de dossier dans le menu Démarrer"},
    {text::FolderFrameCaption, "Dossier de destination"},
    {text::DesktopShortcutCaption, "Créer un raccourci sur le Bureau"},
    {text::StartMenuShortcutCaption, "Créer un raccourci dans le menu Démarrer"},
    {text::QuickLaunchShortcutCaption, "Créer un raccourci dans la barre de lancement rapide"},
    {text::InfoBannerTitle, "Informations"},
    {text::WritingFileStatus, "Extraction : "},
    {text::RegistryStatus, "Écriture des valeurs du Registre..."},
    {text::ShortcutsStatus, "Création des raccourcis..."},
    {text::UninstallerStatus, "Création du programme de désinstallation..."},
    {text::RemovingTempFilesStatus, "Suppression des fichiers temporaires..."},
    {text::FinishCaption, "Terminer"},
    {text::NoSpaceCaption, "Espace disque insuffisant"},
    {text::SummaryFolderHeading, "Dossier de destination :\r\n"},
    {text::SummaryGroupHeading, "Dossier du menu Démarrer :\r\n"},
    {text::SummaryShortcutsHeading, "Raccourcis supplémentaires :\r\n"},
    {text::CancelQuestion, "Voulez-vous vraiment annuler l'installation ?"},
    {text::VolumePrompt,
     "Veuillez mettre à disposition le volume suivant de l'installation et cliquer sur OK. Volume "},
    {text::NoSpaceAfterDrive, ":. Libérez de l'espace disque ou choisissez un autre dossier."},
    {text::BrowseTitle, "Sélectionnez le dossier dans lequel installer le programme :"},
    {text::ShortcutIntro, "Sélectionnez les raccourcis supplémentaires à créer, puis cliquez sur Suivant."},
    {text::ExtractionStatus, "Extraction des fichiers..."},
    {text::WindowsRefusal, "Ce programme ne peut pas être installé sur cette version de Windows. "},
    {text::RunProgramsStatus, "Exécution des programmes..."},
    {text::RegisteringStatus, "Enregistrement : "},
    {text::VolumeRefused, "L'installation ne peut pas continuer sans le volume manquant et va maintenant se fermer."},
    {text::IniStatus, "Écriture des entrées des fichiers INI..."},
    {text::InstallingBannerTitle, "Installation"},
    {text::ReadyBannerSubtitle, "L'installation du programme est prête à commencer."},
    {text::UninstallIntro,
     "Cet assistant va supprimer le programme et tous ses composants de votre ordinateur.\r\n\r\n"
     "Cliquez sur Désinstaller pour continuer."},
    {text::UninstallCaption, "Désinstaller"},
    {text::UninstallFolderLabel, "Désinstallation depuis :"},
    {text::RestartNowCaption, "Redémarrer maintenant"},
    {text::RestartLaterCaption, "Je redémarrerai plus tard"},
    {text::UninstallBannerTitle, "Supprimer le programme"},
    {text::UninstallBannerSubtitle, "Supprimer le programme de votre ordinateur."},
    {text::RemovalLastLine, "Suppression terminée."},
    {text::RemovalDoneTitle, "Désinstallation terminée"},
    {text::RemovalDoneSubtitle, "Le programme a été supprimé de votre ordinateur."},
    {text::DeletedFilePrefix, "Fichier supprimé : "},
    {text::UninstallerTitle, "Désinstaller {product}"},
    {text::RemovedFolderPrefix, "Dossier supprimé : "},
    {text::RemovalDoneMessage,
     "Le programme a été supprimé de votre ordinateur. Cliquez sur Terminer pour fermer cet assistant."},
    {text::UnregisteredPrefix, "Désenregistré : "},
    {text::FinishBodyWithRestart,
     "L'installation du programme est terminée. Votre ordinateur doit être redémarré pour achever "
     "l'installation.\r\n\r\nVoulez-vous redémarrer maintenant ?"},
    {text::AfterUninstallCaption, "Ouvrir la page web du produit une fois la suppression terminée"},
    {text::InfoIntro, "Veuillez lire les informations importantes suivantes avant de continuer."},
    {text::ClosingMessage, "L'installation du programme sur votre ordinateur est terminée."},
};

}  // namespace

// The view refers to a constant array with static lifetime, so it stays valid for the whole run
// and nothing is copied. Its length comes from the array, so a new entry needs no count to be
// updated. For drive C the two disk-space texts join to "... sur le lecteur C:. Libérez de
// l'espace disque ...": the colon belongs to the second text, and only the bare letter goes
// between them. The space before a colon, as in "Extraction : ", is French typography and part of
// the text.
std::span<const DefaultText> FrenchTexts() { return kFrench; }

}  // namespace setup::builder
