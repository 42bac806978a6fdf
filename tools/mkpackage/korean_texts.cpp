/*
 * Supplies the wizard's built-in Korean texts as one constant table, each row pairing a text
 * constant with its wording. Longer wordings are split into adjacent literals that the compiler
 * joins, so a blank at the end of one piece belongs to the sentence. Several rows, such as the
 * volume prompt and the deleted-file prefix, end in a blank that is part of the text and must
 * survive editing. Sentences quote button captions in square brackets, so a change to a caption
 * row has to be carried into the sentences that name it.
 */
#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Korean (1042), in the terms of Korean Windows: 컴퓨터, 찾아보기, 빠른 실행.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kKorean[] = {
    {text::WelcomeTitle, "설치 마법사 시작"},
    {text::WelcomeBody,
     "이 마법사는 컴퓨터에 프로그램을 설치합니다.\r\n\r\n계속하기 전에 다른 모든 응용 프로그램을 닫는 것이 "
     "좋습니다.\r\n\r\n계속하려면 [다음]을, 설치를 끝내려면 [취소]를 클릭하십시오."},
    {text::FolderIntro,
     "다음 폴더에 프로그램을 설치합니다.\r\n\r\n계속하려면 [다음]을 클릭하십시오. 다른 폴더를 선택하려면 [찾아보기]를 "
     "클릭하십시오."},
    {text::ReadyIntro, "컴퓨터에 프로그램을 설치할 준비가 되었습니다. 아래 설정을 확인한 다음 [설치]를 클릭하십시오."},
    {text::InstallingIntro, "컴퓨터에 프로그램을 설치하는 동안 기다리십시오."},
    {text::FinishTitle, "설치 마법사 완료"},
    {text::FinishBody, "컴퓨터에 프로그램을 설치했습니다.\r\n\r\n설치를 끝내려면 [마침]을 클릭하십시오."},
    {text::NoSpaceBeforeDrive, "드라이브 "},
    {text::LicenseBannerTitle, "사용권 계약"},
    {text::LicenseBannerSubtitle, "다음 사용권 계약을 자세히 읽으십시오."},
    {text::FolderBannerTitle, "설치 위치 선택"},
    {text::FolderBannerSubtitle, "프로그램을 설치할 폴더를 선택하십시오."},
    {text::GroupBannerSubtitle, "프로그램 바로 가기를 만들 시작 메뉴 폴더를 선택하십시오."},
    {text::GroupAndShortcutBannerTitle, "프로그램 바로 가기"},
    {text::ShortcutBannerSubtitle, "추가로 만들 바로 가기를 선택하십시오."},
    {text::ReadyBannerTitle, "설치 준비 완료"},
    {text::InstallingBannerSubtitle, "파일을 설치하는 동안 기다리십시오."},
    {text::LicenseIntro, "다음 사용권 계약을 읽으십시오. 설치를 계속하려면 계약 조건에 동의해야 합니다."},
    {text::GroupIntro,
     "다음 시작 메뉴 폴더에 프로그램 바로 가기를 만듭니다. 다른 폴더를 사용하려면 새 이름을 입력하거나 목록에서 폴더를 "
     "선택하십시오."},
    {text::RunProgramCaption, "지금 프로그램 실행"},
    {text::OpenDocumentCaption, "추가 정보 파일 표시"},
    {text::AcceptLicenseCaption, "동의함"},
    {text::NextCaption, "다음 >"},
    {text::BackCaption, "< 뒤로"},
    {text::CancelCaption, "취소"},
    {text::StartInstallCaption, "설치"},
    {text::BrowseCaption, "찾아보기..."},
    {text::NoGroupCaption, "시작 메뉴 폴더를 만들지 않음"},
    {text::FolderFrameCaption, "대상 폴더"},
    {text::DesktopShortcutCaption, "바탕 화면 바로 가기 만들기"},
    {text::StartMenuShortcutCaption, "시작 메뉴 바로 가기 만들기"},
    {text::QuickLaunchShortcutCaption, "빠른 실행 바로 가기 만들기"},
    {text::InfoBannerTitle, "정보"},
    {text::WritingFileStatus, "압축을 푸는 중: "},
    {text::RegistryStatus, "레지스트리 값을 쓰는 중..."},
    {text::ShortcutsStatus, "바로 가기를 만드는 중..."},
    {text::UninstallerStatus, "제거 프로그램을 만드는 중..."},
    {text::RemovingTempFilesStatus, "임시 파일을 제거하는 중..."},
    {text::FinishCaption, "마침"},
    {text::NoSpaceCaption, "디스크 공간 부족"},
    {text::SummaryFolderHeading, "대상 폴더:\r\n"},
    {text::SummaryGroupHeading, "시작 메뉴 폴더:\r\n"},
    {text::SummaryShortcutsHeading, "추가 바로 가기:\r\n"},
    {text::CancelQuestion, "설치를 취소하시겠습니까?"},
    {text::VolumePrompt, "다음 설치 볼륨을 준비한 다음 [확인]을 클릭하십시오. 볼륨 "},
    {text::NoSpaceAfterDrive,
     ":에 사용 가능한 디스크 공간이 부족합니다. 디스크 공간을 확보하거나 다른 폴더를 선택하십시오."},
    {text::BrowseTitle, "프로그램을 설치할 폴더를 선택하십시오:"},
    {text::ShortcutIntro, "추가로 만들 바로 가기를 선택한 다음 [다음]을 클릭하십시오."},
    {text::ExtractionStatus, "파일 압축을 푸는 중..."},
    {text::WindowsRefusal, "이 버전의 Windows에는 이 프로그램을 설치할 수 없습니다. "},
    {text::RunProgramsStatus, "프로그램을 실행하는 중..."},
    {text::RegisteringStatus, "등록하는 중: "},
    {text::VolumeRefused, "없는 볼륨이 있어 설치를 계속할 수 없으므로 지금 끝냅니다."},
    {text::IniStatus, "INI 파일 항목을 쓰는 중..."},
    {text::InstallingBannerTitle, "설치 중"},
    {text::ReadyBannerSubtitle, "프로그램 설치를 시작할 준비가 되었습니다."},
    {text::UninstallIntro,
     "이 마법사는 컴퓨터에서 프로그램과 모든 구성 요소를 제거합니다.\r\n\r\n계속하려면 [제거]를 클릭하십시오."},
    {text::UninstallCaption, "제거"},
    {text::UninstallFolderLabel, "제거할 위치:"},
    {text::RestartNowCaption, "지금 다시 시작"},
    {text::RestartLaterCaption, "나중에 다시 시작"},
    {text::UninstallBannerTitle, "프로그램 제거"},
    {text::UninstallBannerSubtitle, "컴퓨터에서 프로그램을 제거합니다."},
    {text::RemovalLastLine, "제거를 완료했습니다."},
    {text::RemovalDoneTitle, "제거 완료"},
    {text::RemovalDoneSubtitle, "컴퓨터에서 프로그램을 제거했습니다."},
    {text::DeletedFilePrefix, "삭제한 파일: "},
    {text::RemovedFolderPrefix, "제거한 폴더: "},
    {text::RemovalDoneMessage, "컴퓨터에서 프로그램을 제거했습니다. 마법사를 닫으려면 [마침]을 클릭하십시오."},
    {text::UnregisteredPrefix, "등록 취소: "},
    {text::FinishBodyWithRestart,
     "프로그램을 설치했습니다. 설치를 완료하려면 컴퓨터를 다시 시작해야 합니다.\r\n\r\n지금 다시 시작하시겠습니까?"},
    {text::AfterUninstallCaption, "제거가 끝나면 제품 웹 페이지 열기"},
    {text::InfoIntro, "계속하기 전에 다음 중요 정보를 읽으십시오."},
    {text::ClosingMessage, "컴퓨터에 프로그램을 설치했습니다."},
};

}  // namespace

// The span points into the table itself, which has static storage, so nothing is copied and the
// result stays valid for the whole run. Its length comes from the array, so a row can be added
// without a count to adjust here. The table has internal linkage, which leaves this function as
// the way to it from other sources. When editing, keep captions and sentences in step: [다음] stands
// for NextCaption "다음 >", [찾아보기] for BrowseCaption, [설치] for StartInstallCaption, [마침] for
// FinishCaption and [제거] for UninstallCaption.
std::span<const DefaultText> KoreanTexts() { return kKorean; }

}  // namespace setup::builder
