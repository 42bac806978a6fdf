#include "default_text_tables.h"

namespace setup::builder {
namespace {

// Portuguese of Brazil (1046), in the terms of Brazilian Windows: computador, Procurar, Inicialização Rápida.
// The same rules as the English table: no mnemonic "&", the summary headings end in a line
// break, the two disk-space texts enclose the drive letter.
constexpr DefaultText kBrazilianPortuguese[] = {
    {text::WelcomeTitle, "Bem-vindo ao Assistente de Instalação"},
    {text::WelcomeBody,
     "Este assistente instalará o programa no seu computador.\r\n\r\nRecomenda-se fechar todos os outros aplicativos "
     "antes de continuar.\r\n\r\nClique em Avançar para continuar ou em Cancelar para sair da instalação."},
    {text::FolderIntro,
     "O programa será instalado na pasta a seguir.\r\n\r\nPara continuar, clique em Avançar. Para escolher outra "
     "pasta, clique em Procurar."},
    {text::ReadyIntro,
     "A instalação está pronta para instalar o programa no seu computador. Revise as configurações abaixo e clique em "
     "Instalar."},
    {text::InstallingIntro, "Aguarde enquanto o programa é instalado no seu computador."},
    {text::FinishTitle, "Concluindo o Assistente de Instalação"},
    {text::FinishBody,
     "A instalação do programa no seu computador foi concluída.\r\n\r\nClique em Concluir para sair da instalação."},
    {text::NoSpaceBeforeDrive, "Não há espaço livre suficiente na unidade "},
    {text::LicenseBannerTitle, "Contrato de Licença"},
    {text::LicenseBannerSubtitle, "Leia com atenção o contrato de licença a seguir."},
    {text::FolderBannerTitle, "Escolher o Local de Instalação"},
    {text::FolderBannerSubtitle, "Escolha a pasta na qual o programa será instalado."},
    {text::GroupBannerSubtitle, "Escolha uma pasta do menu Iniciar para os atalhos do programa."},
    {text::GroupAndShortcutBannerTitle, "Atalhos do Programa"},
    {text::ShortcutBannerSubtitle, "Escolha quais atalhos adicionais a instalação deve criar."},
    {text::ReadyBannerTitle, "Pronto para Instalar"},
    {text::InstallingBannerSubtitle, "Aguarde enquanto os arquivos são instalados."},
    {text::LicenseIntro,
     "Leia o contrato de licença a seguir. Você precisa aceitar os termos antes de continuar com a instalação."},
    {text::GroupIntro,
     "Os atalhos do programa serão criados na pasta do menu Iniciar a seguir. Para usar outra pasta, digite um novo "
     "nome ou escolha uma na lista."},
    {text::RunProgramCaption, "Executar o programa agora"},
    {text::OpenDocumentCaption, "Mostrar o arquivo Leiame"},
    {text::AcceptLicenseCaption, "Aceito"},
    {text::NextCaption, "Avançar >"},
    {text::BackCaption, "< Voltar"},
    {text::CancelCaption, "Cancelar"},
    {text::StartInstallCaption, "Instalar"},
    {text::BrowseCaption, "Procurar..."},
    {text::NoGroupCaption, "Não criar uma pasta no menu Iniciar"},
    {text::FolderFrameCaption, "Pasta de Destino"},
    {text::DesktopShortcutCaption, "Criar um atalho na área de trabalho"},
    {text::StartMenuShortcutCaption, "Criar um atalho no menu Iniciar"},
    {text::QuickLaunchShortcutCaption, "Criar um atalho na Inicialização Rápida"},
    {text::InfoBannerTitle, "Informações"},
    {text::WritingFileStatus, "Extraindo: "},
    {text::RegistryStatus, "Gravando valores do Registro..."},
    {text::ShortcutsStatus, "Criando atalhos..."},
    {text::UninstallerStatus, "Criando o desinstalador..."},
    {text::RemovingTempFilesStatus, "Removendo arquivos temporários..."},
    {text::FinishCaption, "Concluir"},
    {text::NoSpaceCaption, "Espaço em Disco Insuficiente"},
    {text::SummaryFolderHeading, "Pasta de destino:\r\n"},
    {text::SummaryGroupHeading, "Pasta do menu Iniciar:\r\n"},
    {text::SummaryShortcutsHeading, "Atalhos adicionais:\r\n"},
    {text::CancelQuestion, "Tem certeza de que deseja cancelar a instalação?"},
    {text::VolumePrompt, "Disponibilize o próximo volume da instalação e clique em OK. Volume "},
    {text::NoSpaceAfterDrive, ":. Libere espaço em disco ou escolha outra pasta."},
    {text::BrowseTitle, "Selecione a pasta na qual o programa será instalado:"},
    {text::ShortcutIntro, "Selecione os atalhos adicionais que a instalação deve criar e clique em Avançar."},
    {text::ExtractionStatus, "Extraindo arquivos..."},
    {text::WindowsRefusal, "Este programa não pode ser instalado nesta versão do Windows. "},
    {text::RunProgramsStatus, "Executando programas..."},
    {text::RegisteringStatus, "Registrando: "},
    {text::VolumeRefused, "A instalação não pode continuar sem o volume ausente e será encerrada."},
    {text::IniStatus, "Gravando entradas de arquivos INI..."},
    {text::InstallingBannerTitle, "Instalando"},
    {text::ReadyBannerSubtitle, "A instalação está pronta para começar a instalar o programa."},
    {text::UninstallIntro,
     "Este assistente removerá o programa e todos os seus componentes do seu computador.\r\n\r\nClique em Desinstalar "
     "para continuar."},
    {text::UninstallCaption, "Desinstalar"},
    {text::UninstallFolderLabel, "Desinstalando de:"},
    {text::RestartNowCaption, "Reiniciar agora"},
    {text::RestartLaterCaption, "Reiniciarei mais tarde"},
    {text::UninstallBannerTitle, "Remover o Programa"},
    {text::UninstallBannerSubtitle, "Remover o programa do seu computador."},
    {text::RemovalLastLine, "Remoção concluída."},
    {text::RemovalDoneTitle, "Desinstalação Concluída"},
    {text::RemovalDoneSubtitle, "O programa foi removido do seu computador."},
    {text::UninstallerTitle, "Desinstalar {product}"},
    {text::DeletedFilePrefix, "Arquivo excluído: "},
    {text::RemovedFolderPrefix, "Pasta removida: "},
    {text::RemovalDoneMessage,
     "O programa foi removido do seu computador. Clique em Concluir para fechar este assistente."},
    {text::UnregisteredPrefix, "Registro cancelado: "},
    {text::FinishBodyWithRestart,
     "A instalação do programa foi concluída. O computador precisa ser reiniciado para concluir a "
     "instalação.\r\n\r\nDeseja reiniciar agora?"},
    {text::AfterUninstallCaption, "Abrir a página do produto na Web ao concluir a remoção"},
    {text::InfoIntro, "Leia as informações importantes a seguir antes de continuar."},
    {text::ClosingMessage, "A instalação do programa no seu computador foi concluída."},
};

}  // namespace

std::span<const DefaultText> BrazilianPortugueseTexts() { return kBrazilianPortuguese; }

}  // namespace setup::builder
