/*
 * Supplies the setup program's default wording in Ukrainian as one constant table, which a single
 * function hands out as a read-only view. Each row pairs a text identifier with a narrow string,
 * so a translation is tied to its use by the identifier beside it. Several strings are fragments
 * that need a value joined on: status prefixes such as the one for WritingFileStatus end in a
 * colon and a space, and VolumePrompt ends just where the volume goes. Those trailing spaces are
 * part of the text, and trimming them would run the words together. Long texts are split over
 * adjacent literals, which the compiler joins without adding a space.
 */
#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Ukrainian (1058), in the terms of Ukrainian Windows: комп'ютер, Огляд, Швидкий запуск.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kUkrainian[] = {
    {text::WelcomeTitle, "Вітає майстер інсталяції"},
    {text::WelcomeBody,
     "Цей майстер інсталює програму на ваш комп'ютер.\r\n\r\nПеред продовженням рекомендується закрити всі інші "
     "програми.\r\n\r\nНатисніть кнопку «Далі», щоб продовжити, або «Скасувати», щоб вийти з інсталяції."},
    {text::FolderIntro,
     "Програму буде інстальовано в таку папку.\r\n\r\nЩоб продовжити, натисніть кнопку «Далі». Щоб вибрати іншу папку, "
     "натисніть кнопку «Огляд»."},
    {text::ReadyIntro,
     "Усе готово до інсталяції програми на ваш комп'ютер. Перевірте параметри нижче й натисніть кнопку «Інсталювати»."},
    {text::InstallingIntro, "Зачекайте, доки програма інсталюється на ваш комп'ютер."},
    {text::FinishTitle, "Завершення роботи майстра інсталяції"},
    {text::FinishBody,
     "Інсталяцію програми на ваш комп'ютер завершено.\r\n\r\nНатисніть кнопку «Готово», щоб вийти з інсталяції."},
    {text::NoSpaceBeforeDrive, "Недостатньо вільного місця на диску "},
    {text::LicenseBannerTitle, "Ліцензійна угода"},
    {text::LicenseBannerSubtitle, "Уважно прочитайте наведену нижче ліцензійну угоду."},
    {text::FolderBannerTitle, "Вибір папки інсталяції"},
    {text::FolderBannerSubtitle, "Виберіть папку, у яку буде інстальовано програму."},
    {text::GroupBannerSubtitle, "Виберіть папку в меню «Пуск» для ярликів програми."},
    {text::GroupAndShortcutBannerTitle, "Ярлики програми"},
    {text::ShortcutBannerSubtitle, "Виберіть, які додаткові ярлики слід створити."},
    {text::ReadyBannerTitle, "Усе готово до інсталяції"},
    {text::InstallingBannerSubtitle, "Зачекайте, доки інсталюються файли."},
    {text::LicenseIntro,
     "Прочитайте наведену нижче ліцензійну угоду. Щоб продовжити інсталяцію, потрібно прийняти її умови."},
    {text::GroupIntro,
     "Ярлики програми буде створено в такій папці меню «Пуск». Щоб використати іншу папку, введіть нове ім'я або "
     "виберіть папку зі списку."},
    {text::RunProgramCaption, "Запустити програму"},
    {text::OpenDocumentCaption, "Показати файл Readme"},
    {text::AcceptLicenseCaption, "Приймаю"},
    {text::NextCaption, "Далі >"},
    {text::BackCaption, "< Назад"},
    {text::CancelCaption, "Скасувати"},
    {text::StartInstallCaption, "Інсталювати"},
    {text::BrowseCaption, "Огляд..."},
    {text::NoGroupCaption, "Не створювати папку в меню «Пуск»"},
    {text::FolderFrameCaption, "Папка призначення"},
    {text::DesktopShortcutCaption, "Створити ярлик на робочому столі"},
    {text::StartMenuShortcutCaption, "Створити ярлик у меню «Пуск»"},
    {text::QuickLaunchShortcutCaption, "Створити ярлик на панелі швидкого запуску"},
    {text::InfoBannerTitle, "Відомості"},
    {text::WritingFileStatus, "Видобування: "},
    {text::RegistryStatus, "Запис значень реєстру..."},
    {text::ShortcutsStatus, "Створення ярликів..."},
    {text::UninstallerStatus, "Створення програми видалення..."},
    {text::RemovingTempFilesStatus, "Видалення тимчасових файлів..."},
    {text::FinishCaption, "Готово"},
    {text::NoSpaceCaption, "Недостатньо місця на диску"},
    {text::SummaryFolderHeading, "Папка призначення:\r\n"},
    {text::SummaryGroupHeading, "Папка в меню «Пуск»:\r\n"},
    {text::SummaryShortcutsHeading, "Додаткові ярлики:\r\n"},
    {text::CancelQuestion, "Ви справді бажаєте скасувати інсталяцію?"},
    {text::VolumePrompt, "Підготуйте наступний том інсталяції й натисніть кнопку «OK». Том "},
    {text::NoSpaceAfterDrive, ":. Звільніть місце на диску або виберіть іншу папку."},
    {text::BrowseTitle, "Виберіть папку, у яку буде інстальовано програму:"},
    {text::ShortcutIntro, "Виберіть додаткові ярлики, які слід створити, і натисніть кнопку «Далі»."},
    {text::ExtractionStatus, "Видобування файлів..."},
    {text::WindowsRefusal, "Цю програму неможливо інсталювати в цій версії Windows. "},
    {text::RunProgramsStatus, "Запуск програм..."},
    {text::RegisteringStatus, "Реєстрація: "},
    {text::VolumeRefused, "Без відсутнього тому інсталяцію продовжити неможливо, її буде завершено."},
    {text::IniStatus, "Запис параметрів у файли INI..."},
    {text::InstallingBannerTitle, "Інсталяція"},
    {text::ReadyBannerSubtitle, "Усе готово до початку інсталяції програми."},
    {text::UninstallIntro,
     "Цей майстер видалить програму та всі її компоненти з вашого комп'ютера.\r\n\r\nНатисніть кнопку «Видалити», щоб "
     "продовжити."},
    {text::UninstallCaption, "Видалити"},
    {text::UninstallFolderLabel, "Видалення з:"},
    {text::RestartNowCaption, "Перезавантажити зараз"},
    {text::RestartLaterCaption, "Перезавантажити пізніше"},
    {text::UninstallBannerTitle, "Видалення програми"},
    {text::UninstallBannerSubtitle, "Видалення програми з вашого комп'ютера."},
    {text::RemovalLastLine, "Видалення завершено."},
    {text::RemovalDoneTitle, "Видалення завершено"},
    {text::RemovalDoneSubtitle, "Програму видалено з вашого комп'ютера."},
    {text::UninstallerTitle, "Видалення {product}"},
    {text::DeletedFilePrefix, "Видалено файл: "},
    {text::RemovedFolderPrefix, "Видалено папку: "},
    {text::RemovalDoneMessage,
     "Програму видалено з вашого комп'ютера. Натисніть кнопку «Готово», щоб закрити майстер."},
    {text::UnregisteredPrefix, "Скасовано реєстрацію: "},
    {text::FinishBodyWithRestart,
     "Інсталяцію програми завершено. Щоб завершити інсталяцію, потрібно перезавантажити "
     "комп'ютер.\r\n\r\nПерезавантажити комп'ютер зараз?"},
    {text::AfterUninstallCaption, "Відкрити веб-сторінку продукту після видалення"},
    {text::InfoIntro, "Перед продовженням прочитайте наведені нижче важливі відомості."},
    {text::ClosingMessage, "Інсталяцію програми на ваш комп'ютер завершено."},
};

}  // namespace

// The view points straight at the constexpr array, which has static storage, so it stays valid for
// the whole run and nothing is copied or freed. Its length comes from the array, so a row added to
// or removed from the table needs no count changed here. The table itself has internal linkage,
// which makes this function the way in for other source files. When editing rows, keep the joins
// intact: NoSpaceBeforeDrive ends in a space and NoSpaceAfterDrive begins with a colon, so a bare
// letter C between them reads as "C:". The braces in UninstallerTitle mark a placeholder and must
// stay untranslated.
std::span<const DefaultText> UkrainianTexts() { return kUkrainian; }

}  // namespace setup::builder
