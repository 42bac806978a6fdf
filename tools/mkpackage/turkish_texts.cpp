#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Turkish (1055), in the terms of Turkish Windows: bilgisayar, Gözat, Hızlı Başlat.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kTurkish[] = {
    {text::WelcomeTitle, "Kurulum Sihirbazına Hoş Geldiniz"},
    {text::WelcomeBody,
     "Bu sihirbaz programı bilgisayarınıza yükleyecek.\r\n\r\nDevam etmeden önce diğer tüm uygulamaları kapatmanız "
     "önerilir.\r\n\r\nDevam etmek için İleri'yi, Kurulum'dan çıkmak için İptal'i tıklatın."},
    {text::FolderIntro,
     "Kurulum programı aşağıdaki klasöre yükleyecek.\r\n\r\nDevam etmek için İleri'yi tıklatın. Başka bir klasör "
     "seçmek için Gözat'ı tıklatın."},
    {text::ReadyIntro,
     "Kurulum, programı bilgisayarınıza yüklemeye hazır. Aşağıdaki ayarları gözden geçirin ve Yükle'yi tıklatın."},
    {text::InstallingIntro, "Kurulum programı bilgisayarınıza yüklerken lütfen bekleyin."},
    {text::FinishTitle, "Kurulum Sihirbazı Tamamlanıyor"},
    {text::FinishBody,
     "Kurulum, programı bilgisayarınıza yüklemeyi tamamladı.\r\n\r\nKurulum'dan çıkmak için Son'u tıklatın."},
    {text::NoSpaceBeforeDrive, "Şu sürücüde yeterli boş disk alanı yok: "},
    {text::LicenseBannerTitle, "Lisans Sözleşmesi"},
    {text::LicenseBannerSubtitle, "Lütfen aşağıdaki lisans sözleşmesini dikkatle okuyun."},
    {text::FolderBannerTitle, "Yükleme Konumunu Seçin"},
    {text::FolderBannerSubtitle, "Programın yükleneceği klasörü seçin."},
    {text::GroupBannerSubtitle, "Programın kısayolları için bir Başlat menüsü klasörü seçin."},
    {text::GroupAndShortcutBannerTitle, "Program Kısayolları"},
    {text::ShortcutBannerSubtitle, "Kurulumun oluşturacağı ek kısayolları seçin."},
    {text::ReadyBannerTitle, "Yüklemeye Hazır"},
    {text::InstallingBannerSubtitle, "Dosyalar yüklenirken lütfen bekleyin."},
    {text::LicenseIntro,
     "Lütfen aşağıdaki lisans sözleşmesini okuyun. Yüklemeye devam etmeden önce koşullarını kabul etmeniz gerekir."},
    {text::GroupIntro,
     "Kurulum, programın kısayollarını aşağıdaki Başlat menüsü klasöründe oluşturacak. Başka bir klasör kullanmak için "
     "yeni bir ad yazın veya listeden bir klasör seçin."},
    {text::RunProgramCaption, "Programı şimdi çalıştır"},
    {text::OpenDocumentCaption, "Beni Oku dosyasını göster"},
    {text::AcceptLicenseCaption, "Kabul Ediyorum"},
    {text::NextCaption, "İleri >"},
    {text::BackCaption, "< Geri"},
    {text::CancelCaption, "İptal"},
    {text::StartInstallCaption, "Yükle"},
    {text::BrowseCaption, "Gözat..."},
    {text::NoGroupCaption, "Başlat menüsü klasörü oluşturma"},
    {text::FolderFrameCaption, "Hedef Klasör"},
    {text::DesktopShortcutCaption, "Masaüstü kısayolu oluştur"},
    {text::StartMenuShortcutCaption, "Başlat menüsü kısayolu oluştur"},
    {text::QuickLaunchShortcutCaption, "Hızlı Başlat kısayolu oluştur"},
    {text::InfoBannerTitle, "Bilgi"},
    {text::WritingFileStatus, "Ayıklanıyor: "},
    {text::RegistryStatus, "Kayıt defteri değerleri yazılıyor..."},
    {text::ShortcutsStatus, "Kısayollar oluşturuluyor..."},
    {text::UninstallerStatus, "Kaldırma programı oluşturuluyor..."},
    {text::RemovingTempFilesStatus, "Geçici dosyalar kaldırılıyor..."},
    {text::FinishCaption, "Son"},
    {text::NoSpaceCaption, "Yetersiz Disk Alanı"},
    {text::SummaryFolderHeading, "Hedef klasör:\r\n"},
    {text::SummaryGroupHeading, "Başlat menüsü klasörü:\r\n"},
    {text::SummaryShortcutsHeading, "Ek kısayollar:\r\n"},
    {text::CancelQuestion, "Kurulumu iptal etmek istediğinizden emin misiniz?"},
    {text::VolumePrompt, "Lütfen bir sonraki kurulum birimini kullanılabilir hale getirin ve Tamam'ı tıklatın. Birim "},
    {text::NoSpaceAfterDrive, ":. Disk alanı boşaltın veya başka bir klasör seçin."},
    {text::BrowseTitle, "Programın yükleneceği klasörü seçin:"},
    {text::ShortcutIntro, "Kurulumun oluşturmasını istediğiniz ek kısayolları seçin ve İleri'yi tıklatın."},
    {text::ExtractionStatus, "Dosyalar ayıklanıyor..."},
    {text::WindowsRefusal, "Bu program Windows'un bu sürümüne yüklenemez. "},
    {text::RunProgramsStatus, "Programlar çalıştırılıyor..."},
    {text::RegisteringStatus, "Kaydediliyor: "},
    {text::VolumeRefused, "Kurulum eksik birim olmadan devam edemez ve şimdi kapanacak."},
    {text::IniStatus, "INI dosyası girdileri yazılıyor..."},
    {text::InstallingBannerTitle, "Yükleniyor"},
    {text::ReadyBannerSubtitle, "Kurulum, programı yüklemeye başlamaya hazır."},
    {text::UninstallIntro,
     "Bu sihirbaz programı ve tüm bileşenlerini bilgisayarınızdan kaldıracak.\r\n\r\nDevam etmek için Kaldır'ı "
     "tıklatın."},
    {text::UninstallCaption, "Kaldır"},
    {text::UninstallFolderLabel, "Kaldırılacak konum:"},
    {text::RestartNowCaption, "Şimdi yeniden başlat"},
    {text::RestartLaterCaption, "Daha sonra yeniden başlatacağım"},
    {text::UninstallBannerTitle, "Programı Kaldır"},
    {text::UninstallBannerSubtitle, "Programı bilgisayarınızdan kaldırın."},
    {text::RemovalLastLine, "Kaldırma tamamlandı."},
    {text::RemovalDoneTitle, "Kaldırma Tamamlandı"},
    {text::RemovalDoneSubtitle, "Program bilgisayarınızdan kaldırıldı."},
    {text::UninstallerTitle, "{product} kaldır"},
    {text::DeletedFilePrefix, "Silinen dosya: "},
    {text::RemovedFolderPrefix, "Kaldırılan klasör: "},
    {text::RemovalDoneMessage, "Program bilgisayarınızdan kaldırıldı. Bu sihirbazı kapatmak için Son'u tıklatın."},
    {text::UnregisteredPrefix, "Kaydı silinen: "},
    {text::FinishBodyWithRestart,
     "Kurulum, programı yüklemeyi tamamladı. Yüklemeyi tamamlamak için bilgisayarınızın yeniden başlatılması "
     "gerekiyor.\r\n\r\nŞimdi yeniden başlatmak istiyor musunuz?"},
    {text::AfterUninstallCaption, "Kaldırma bitince ürünün web sayfasını aç"},
    {text::InfoIntro, "Devam etmeden önce lütfen aşağıdaki önemli bilgileri okuyun."},
    {text::ClosingMessage, "Kurulum, programı bilgisayarınıza yüklemeyi tamamladı."},
};

}  // namespace

std::span<const DefaultText> TurkishTexts() { return kTurkish; }

}  // namespace setup::builder
