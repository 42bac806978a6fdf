#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Russian (1049), in the terms of Russian Windows: компьютер, Обзор, Панель быстрого запуска.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kRussian[] = {
    {text::WelcomeTitle, "Вас приветствует мастер установки"},
    {text::WelcomeBody,
     "Этот мастер установит программу на ваш компьютер.\r\n\r\nПеред продолжением рекомендуется закрыть все другие "
     "приложения.\r\n\r\nНажмите кнопку «Далее», чтобы продолжить, или «Отмена», чтобы выйти из программы установки."},
    {text::FolderIntro,
     "Программа будет установлена в следующую папку.\r\n\r\nЧтобы продолжить, нажмите кнопку «Далее». Чтобы выбрать "
     "другую папку, нажмите кнопку «Обзор»."},
    {text::ReadyIntro,
     "Программа установки готова установить программу на ваш компьютер. Проверьте параметры ниже и нажмите кнопку "
     "«Установить»."},
    {text::InstallingIntro, "Подождите, пока программа устанавливается на ваш компьютер."},
    {text::FinishTitle, "Завершение работы мастера установки"},
    {text::FinishBody,
     "Установка программы на ваш компьютер завершена.\r\n\r\nНажмите кнопку «Готово», чтобы выйти из программы "
     "установки."},
    {text::NoSpaceBeforeDrive, "Недостаточно свободного места на диске "},
    {text::LicenseBannerTitle, "Лицензионное соглашение"},
    {text::LicenseBannerSubtitle, "Внимательно прочитайте следующее лицензионное соглашение."},
    {text::FolderBannerTitle, "Выбор папки установки"},
    {text::FolderBannerSubtitle, "Выберите папку, в которую будет установлена программа."},
    {text::GroupBannerSubtitle, "Выберите папку в меню «Пуск» для ярлыков программы."},
    {text::GroupAndShortcutBannerTitle, "Ярлыки программы"},
    {text::ShortcutBannerSubtitle, "Выберите, какие дополнительные ярлыки следует создать."},
    {text::ReadyBannerTitle, "Всё готово к установке"},
    {text::InstallingBannerSubtitle, "Подождите, пока устанавливаются файлы."},
    {text::LicenseIntro,
     "Прочитайте следующее лицензионное соглашение. Чтобы продолжить установку, необходимо принять его условия."},
    {text::GroupIntro,
     "Ярлыки программы будут созданы в следующей папке меню «Пуск». Чтобы использовать другую папку, введите новое имя "
     "или выберите папку из списка."},
    {text::RunProgramCaption, "Запустить программу"},
    {text::OpenDocumentCaption, "Показать файл Readme"},
    {text::AcceptLicenseCaption, "Принимаю"},
    {text::NextCaption, "Далее >"},
    {text::BackCaption, "< Назад"},
    {text::CancelCaption, "Отмена"},
    {text::StartInstallCaption, "Установить"},
    {text::BrowseCaption, "Обзор..."},
    {text::NoGroupCaption, "Не создавать папку в меню «Пуск»"},
    {text::FolderFrameCaption, "Папка назначения"},
    {text::DesktopShortcutCaption, "Создать ярлык на рабочем столе"},
    {text::StartMenuShortcutCaption, "Создать ярлык в меню «Пуск»"},
    {text::QuickLaunchShortcutCaption, "Создать ярлык на панели быстрого запуска"},
    {text::InfoBannerTitle, "Сведения"},
    {text::WritingFileStatus, "Извлечение: "},
    {text::RegistryStatus, "Запись значений реестра..."},
    {text::ShortcutsStatus, "Создание ярлыков..."},
    {text::UninstallerStatus, "Создание программы удаления..."},
    {text::RemovingTempFilesStatus, "Удаление временных файлов..."},
    {text::FinishCaption, "Готово"},
    {text::NoSpaceCaption, "Недостаточно места на диске"},
    {text::SummaryFolderHeading, "Папка назначения:\r\n"},
    {text::SummaryGroupHeading, "Папка в меню «Пуск»:\r\n"},
    {text::SummaryShortcutsHeading, "Дополнительные ярлыки:\r\n"},
    {text::CancelQuestion, "Вы действительно хотите прервать установку?"},
    {text::VolumePrompt, "Подготовьте следующий том установки и нажмите кнопку «ОК». Том "},
    {text::NoSpaceAfterDrive, ":. Освободите место на диске или выберите другую папку."},
    {text::BrowseTitle, "Выберите папку, в которую будет установлена программа:"},
    {text::ShortcutIntro, "Выберите дополнительные ярлыки, которые следует создать, и нажмите кнопку «Далее»."},
    {text::ExtractionStatus, "Извлечение файлов..."},
    {text::WindowsRefusal, "Эту программу невозможно установить в этой версии Windows. "},
    {text::RunProgramsStatus, "Запуск программ..."},
    {text::RegisteringStatus, "Регистрация: "},
    {text::VolumeRefused, "Продолжение установки без недостающего тома невозможно. Программа установки будет закрыта."},
    {text::IniStatus, "Запись параметров в INI-файлы..."},
    {text::InstallingBannerTitle, "Установка"},
    {text::ReadyBannerSubtitle, "Программа установки готова начать установку программы."},
    {text::UninstallIntro,
     "Этот мастер удалит программу и все её компоненты с вашего компьютера.\r\n\r\nНажмите кнопку «Удалить», чтобы "
     "продолжить."},
    {text::UninstallCaption, "Удалить"},
    {text::UninstallFolderLabel, "Удаление из:"},
    {text::RestartNowCaption, "Перезагрузить сейчас"},
    {text::RestartLaterCaption, "Перезагрузить позже"},
    {text::UninstallBannerTitle, "Удаление программы"},
    {text::UninstallBannerSubtitle, "Удаление программы с вашего компьютера."},
    {text::RemovalLastLine, "Удаление завершено."},
    {text::RemovalDoneTitle, "Удаление завершено"},
    {text::RemovalDoneSubtitle, "Программа удалена с вашего компьютера."},
    {text::UninstallerTitle, "Удаление {product}"},
    {text::DeletedFilePrefix, "Удалён файл: "},
    {text::RemovedFolderPrefix, "Удалена папка: "},
    {text::RemovalDoneMessage, "Программа удалена с вашего компьютера. Нажмите кнопку «Готово», чтобы закрыть мастер."},
    {text::UnregisteredPrefix, "Отменена регистрация: "},
    {text::FinishBodyWithRestart,
     "Установка программы завершена. Для завершения установки необходимо перезагрузить компьютер.\r\n\r\nПерезагрузить "
     "компьютер сейчас?"},
    {text::AfterUninstallCaption, "Открыть веб-страницу продукта после удаления"},
    {text::InfoIntro, "Перед продолжением прочитайте следующие важные сведения."},
    {text::ClosingMessage, "Установка программы на ваш компьютер завершена."},
};

}  // namespace

std::span<const DefaultText> RussianTexts() { return kRussian; }

}  // namespace setup::builder
