#include "language_languages.h"

#include "package/setting_index.h"
#include "package/text_index.h"
#include "wizard_run.h"

namespace language_e2e {

namespace text = setup::text;

setup::builder::LanguageDefinition Language(const std::string& name, int32_t identifier) {
  setup::builder::LanguageDefinition language = setup::builder::EnglishLanguage();
  language.name = name;
  language.identifier = identifier;
  return language;
}

setup::builder::LanguageDefinition German(const std::string& name) {
  setup::builder::LanguageDefinition german = Language(name, 1031);
  // Code page 1252 bytes, as the package stores them.
  const std::pair<int, const char*> texts[] = {
      {text::WelcomeTitle, "Willkommen beim Setup-Assistenten"},
      {text::WelcomeBody, "Dieser Assistent f\xFChrt Sie durch die Installation.\r\n\r\nKlicken Sie auf Weiter."},
      {text::NextCaption, "Weiter >"},
      {text::BackCaption,
       "< Zur\xFC"
       "ck"},
      {text::CancelCaption, "Abbrechen"},
      {text::StartInstallCaption, "Installieren"},
      {text::CancelQuestion,
       "M\xF6"
       "chten Sie das Setup abbrechen?"},
  };
  for (const auto& [number, value] : texts) german.texts[static_cast<size_t>(number - 1)] = value;
  return german;
}

setup::builder::PackageProject ProjectWith(std::initializer_list<setup::builder::LanguageDefinition> languages) {
  setup::builder::PackageProject project = test_support::FlowProject({setup::setting::ShowWelcomePage});
  project.languages = languages;
  return project;
}

const std::string& TextOf(const setup::builder::LanguageDefinition& language, int number) {
  return language.texts.at(static_cast<size_t>(number - 1));
}

}  // namespace language_e2e
