#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Japanese (1041), in the terms of Japanese Windows: コンピューター, 参照, クイック起動.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kJapanese[] = {
    {text::WelcomeTitle, "セットアップ ウィザードへようこそ"},
    {text::WelcomeBody,
     "このウィザードでは、プログラムをコンピューターにインストールします。\r\n\r\n続行する前に、ほかのアプリケーション"
     "をすべて終了することをお勧めします。\r\n\r\n続行するには [次へ] を、セットアップを終了するには [キャンセル] "
     "をクリックしてください。"},
    {text::FolderIntro,
     "プログラムを次のフォルダーにインストールします。\r\n\r\n続行するには [次へ] "
     "をクリックしてください。別のフォルダーを選ぶには [参照] をクリックしてください。"},
    {text::ReadyIntro,
     "プログラムをコンピューターにインストールする準備ができました。以下の設定を確認して、[インストール] "
     "をクリックしてください。"},
    {text::InstallingIntro, "プログラムをコンピューターにインストールしています。しばらくお待ちください。"},
    {text::FinishTitle, "セットアップ ウィザードの完了"},
    {text::FinishBody,
     "プログラムのインストールが完了しました。\r\n\r\nセットアップを終了するには [完了] をクリックしてください。"},
    {text::NoSpaceBeforeDrive, "ドライブ "},
    {text::LicenseBannerTitle, "使用許諾契約"},
    {text::LicenseBannerSubtitle, "次の使用許諾契約をよくお読みください。"},
    {text::FolderBannerTitle, "インストール先の選択"},
    {text::FolderBannerSubtitle, "インストール先のフォルダーを選んでください。"},
    {text::GroupBannerSubtitle, "ショートカットを作成するスタート メニューのフォルダーを選んでください。"},
    {text::GroupAndShortcutBannerTitle, "プログラムのショートカット"},
    {text::ShortcutBannerSubtitle, "追加で作成するショートカットを選んでください。"},
    {text::ReadyBannerTitle, "インストール準備完了"},
    {text::InstallingBannerSubtitle, "ファイルをインストールしています。しばらくお待ちください。"},
    {text::LicenseIntro,
     "次の使用許諾契約をお読みください。インストールを続行するには、契約条項に同意する必要があります。"},
    {text::GroupIntro,
     "プログラムのショートカットを次のスタート メニュー "
     "フォルダーに作成します。別のフォルダーを使うには、新しい名前を入力するか、一覧から選んでください。"},
    {text::RunProgramCaption, "プログラムを実行する"},
    {text::OpenDocumentCaption, "Readme ファイルを表示する"},
    {text::AcceptLicenseCaption, "同意する"},
    {text::NextCaption, "次へ >"},
    {text::BackCaption, "< 戻る"},
    {text::CancelCaption, "キャンセル"},
    {text::StartInstallCaption, "インストール"},
    {text::BrowseCaption, "参照..."},
    {text::NoGroupCaption, "スタート メニューにフォルダーを作成しない"},
    {text::FolderFrameCaption, "インストール先フォルダー"},
    {text::DesktopShortcutCaption, "デスクトップにショートカットを作成する"},
    {text::StartMenuShortcutCaption, "スタート メニューにショートカットを作成する"},
    {text::QuickLaunchShortcutCaption, "クイック起動にショートカットを作成する"},
    {text::InfoBannerTitle, "情報"},
    {text::WritingFileStatus, "展開中: "},
    {text::RegistryStatus, "レジストリ値を書き込んでいます..."},
    {text::ShortcutsStatus, "ショートカットを作成しています..."},
    {text::UninstallerStatus, "アンインストーラーを作成しています..."},
    {text::RemovingTempFilesStatus, "一時ファイルを削除しています..."},
    {text::FinishCaption, "完了"},
    {text::NoSpaceCaption, "ディスク領域の不足"},
    {text::SummaryFolderHeading, "インストール先フォルダー:\r\n"},
    {text::SummaryGroupHeading, "スタート メニュー フォルダー:\r\n"},
    {text::SummaryShortcutsHeading, "追加のショートカット:\r\n"},
    {text::CancelQuestion, "セットアップを中止してもよろしいですか?"},
    {text::VolumePrompt, "次のセットアップ ボリュームを用意して [OK] をクリックしてください。ボリューム "},
    {text::NoSpaceAfterDrive,
     ": の空き領域が不足しています。ディスクの空き領域を増やすか、別のフォルダーを選んでください。"},
    {text::BrowseTitle, "プログラムをインストールするフォルダーを選んでください:"},
    {text::ShortcutIntro, "作成する追加のショートカットを選んで、[次へ] をクリックしてください。"},
    {text::ExtractionStatus, "ファイルを展開しています..."},
    {text::WindowsRefusal, "このプログラムは、このバージョンの Windows にはインストールできません。"},
    {text::RunProgramsStatus, "プログラムを実行しています..."},
    {text::RegisteringStatus, "登録中: "},
    {text::VolumeRefused, "見つからないボリュームがないとセットアップを続行できないため、終了します。"},
    {text::IniStatus, "INI ファイルのエントリを書き込んでいます..."},
    {text::InstallingBannerTitle, "インストール中"},
    {text::ReadyBannerSubtitle, "プログラムのインストールを開始する準備ができました。"},
    {text::UninstallIntro,
     "このウィザードでは、プログラムとそのすべてのコンポーネントをコンピューターから削除します。\r\n\r\n続行するには "
     "[アンインストール] をクリックしてください。"},
    {text::UninstallCaption, "アンインストール"},
    {text::UninstallFolderLabel, "削除元:"},
    {text::RestartNowCaption, "今すぐ再起動する"},
    {text::RestartLaterCaption, "後で再起動する"},
    {text::UninstallBannerTitle, "プログラムの削除"},
    {text::UninstallBannerSubtitle, "プログラムをコンピューターから削除します。"},
    {text::RemovalLastLine, "削除が完了しました。"},
    {text::RemovalDoneTitle, "アンインストールの完了"},
    {text::RemovalDoneSubtitle, "プログラムはコンピューターから削除されました。"},
    {text::UninstallerTitle, "{product} のアンインストール"},
    {text::DeletedFilePrefix, "削除したファイル: "},
    {text::RemovedFolderPrefix, "削除したフォルダー: "},
    {text::RemovalDoneMessage,
     "プログラムはコンピューターから削除されました。ウィザードを閉じるには [完了] をクリックしてください。"},
    {text::UnregisteredPrefix, "登録を解除: "},
    {text::FinishBodyWithRestart,
     "プログラムのインストールが完了しました。インストールを完了するには、コンピューターを再起動する必要があります。\r"
     "\n\r\n今すぐ再起動しますか?"},
    {text::AfterUninstallCaption, "削除の完了後に製品の Web ページを開く"},
    {text::InfoIntro, "続行する前に、次の重要な情報をお読みください。"},
    {text::ClosingMessage, "プログラムのインストールが完了しました。"},
};

}  // namespace

std::span<const DefaultText> JapaneseTexts() { return kJapanese; }

}  // namespace setup::builder
