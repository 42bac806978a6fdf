#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Spanish of Spain (3082), in the terms of Spanish Windows: equipo, Examinar, Inicio rápido.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kSpanish[] = {
    {text::WelcomeTitle, "Bienvenido al Asistente de instalación"},
    {text::WelcomeBody,
     "Este asistente instalará el programa en su equipo.\r\n\r\nSe recomienda cerrar todas las demás aplicaciones "
     "antes de continuar.\r\n\r\nHaga clic en Siguiente para continuar o en Cancelar para salir del programa de "
     "instalación."},
    {text::FolderIntro,
     "El programa se instalará en la siguiente carpeta.\r\n\r\nPara continuar, haga clic en Siguiente. Para elegir "
     "otra carpeta, haga clic en Examinar."},
    {text::ReadyIntro,
     "El programa de instalación está listo para instalar el programa en su equipo. Revise la configuración siguiente "
     "y haga clic en Instalar."},
    {text::InstallingIntro, "Espere mientras el programa de instalación instala el programa en su equipo."},
    {text::FinishTitle, "Finalización del Asistente de instalación"},
    {text::FinishBody,
     "El programa de instalación ha terminado de instalar el programa en su equipo.\r\n\r\nHaga clic en Finalizar para "
     "salir del programa de instalación."},
    {text::NoSpaceBeforeDrive, "No hay suficiente espacio libre en la unidad "},
    {text::LicenseBannerTitle, "Contrato de licencia"},
    {text::LicenseBannerSubtitle, "Lea atentamente el siguiente contrato de licencia."},
    {text::FolderBannerTitle, "Elegir la ubicación de instalación"},
    {text::FolderBannerSubtitle, "Elija la carpeta en la que desea instalar el programa."},
    {text::GroupBannerSubtitle, "Elija una carpeta del menú Inicio para los accesos directos del programa."},
    {text::GroupAndShortcutBannerTitle, "Accesos directos del programa"},
    {text::ShortcutBannerSubtitle, "Elija qué accesos directos adicionales debe crear el programa de instalación."},
    {text::ReadyBannerTitle, "Listo para instalar"},
    {text::InstallingBannerSubtitle, "Espere mientras se instalan los archivos."},
    {text::LicenseIntro,
     "Lea el siguiente contrato de licencia. Debe aceptar sus términos antes de continuar con la instalación."},
    {text::GroupIntro,
     "Los accesos directos del programa se crearán en la siguiente carpeta del menú Inicio. Para usar otra carpeta, "
     "escriba un nombre nuevo o elija una de la lista."},
    {text::RunProgramCaption, "Ejecutar el programa ahora"},
    {text::OpenDocumentCaption, "Mostrar el archivo Léame"},
    {text::AcceptLicenseCaption, "Acepto"},
    {text::NextCaption, "Siguiente >"},
    {text::BackCaption, "< Atrás"},
    {text::CancelCaption, "Cancelar"},
    {text::StartInstallCaption, "Instalar"},
    {text::BrowseCaption, "Examinar..."},
    {text::NoGroupCaption, "No crear una carpeta en el menú Inicio"},
    {text::FolderFrameCaption, "Carpeta de destino"},
    {text::DesktopShortcutCaption, "Crear un acceso directo en el escritorio"},
    {text::StartMenuShortcutCaption, "Crear un acceso directo en el menú Inicio"},
    {text::QuickLaunchShortcutCaption, "Crear un acceso directo en Inicio rápido"},
    {text::InfoBannerTitle, "Información"},
    {text::WritingFileStatus, "Extrayendo: "},
    {text::RegistryStatus, "Escribiendo valores del Registro..."},
    {text::ShortcutsStatus, "Creando accesos directos..."},
    {text::UninstallerStatus, "Creando el programa de desinstalación..."},
    {text::RemovingTempFilesStatus, "Quitando archivos temporales..."},
    {text::FinishCaption, "Finalizar"},
    {text::NoSpaceCaption, "Espacio en disco insuficiente"},
    {text::SummaryFolderHeading, "Carpeta de destino:\r\n"},
    {text::SummaryGroupHeading, "Carpeta del menú Inicio:\r\n"},
    {text::SummaryShortcutsHeading, "Accesos directos adicionales:\r\n"},
    {text::CancelQuestion, "¿Seguro que desea cancelar la instalación?"},
    {text::VolumePrompt, "Inserte el siguiente volumen de instalación y haga clic en Aceptar. Volumen "},
    {text::NoSpaceAfterDrive, ":. Libere espacio en disco o elija otra carpeta."},
    {text::BrowseTitle, "Seleccione la carpeta en la que desea instalar el programa:"},
    {text::ShortcutIntro, "Seleccione los accesos directos adicionales que desea crear y haga clic en Siguiente."},
    {text::ExtractionStatus, "Extrayendo archivos..."},
    {text::WindowsRefusal, "Este programa no se puede instalar en esta versión de Windows. "},
    {text::RunProgramsStatus, "Ejecutando programas..."},
    {text::RegisteringStatus, "Registrando: "},
    {text::VolumeRefused, "El programa de instalación no puede continuar sin el volumen que falta y se cerrará."},
    {text::IniStatus, "Escribiendo entradas de archivos INI..."},
    {text::InstallingBannerTitle, "Instalando"},
    {text::ReadyBannerSubtitle, "El programa de instalación está listo para empezar a instalar el programa."},
    {text::UninstallIntro,
     "Este asistente quitará el programa y todos sus componentes de su equipo.\r\n\r\nHaga clic en Desinstalar para "
     "continuar."},
    {text::UninstallCaption, "Desinstalar"},
    {text::UninstallFolderLabel, "Desinstalando de:"},
    {text::RestartNowCaption, "Reiniciar ahora"},
    {text::RestartLaterCaption, "Reiniciaré más tarde"},
    {text::UninstallBannerTitle, "Quitar el programa"},
    {text::UninstallBannerSubtitle, "Quitar el programa de su equipo."},
    {text::RemovalLastLine, "Desinstalación completada."},
    {text::RemovalDoneTitle, "Desinstalación completada"},
    {text::RemovalDoneSubtitle, "El programa se ha quitado de su equipo."},
    {text::UninstallerTitle, "Desinstalar {product}"},
    {text::DeletedFilePrefix, "Archivo eliminado: "},
    {text::RemovedFolderPrefix, "Carpeta quitada: "},
    {text::RemovalDoneMessage,
     "El programa se ha quitado de su equipo. Haga clic en Finalizar para cerrar este asistente."},
    {text::UnregisteredPrefix, "Registro anulado: "},
    {text::FinishBodyWithRestart,
     "El programa de instalación ha terminado de instalar el programa. Debe reiniciar el equipo para completar la "
     "instalación.\r\n\r\n¿Desea reiniciar ahora?"},
    {text::AfterUninstallCaption, "Abrir la página web del producto al terminar la desinstalación"},
    {text::InfoIntro, "Lea la siguiente información importante antes de continuar."},
    {text::ClosingMessage, "El programa de instalación ha terminado de instalar el programa en su equipo."},
};

}  // namespace

std::span<const DefaultText> SpanishTexts() { return kSpanish; }

}  // namespace setup::builder
