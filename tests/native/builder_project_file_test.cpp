/*
 * Checks how the builder turns a project's JSON text and the files it names into settings, record
 * lists, languages, sections, a file list and a layout, and what it says when it refuses a
 * project. The fixture fills a temporary folder, and its helper completes the JSON with what a
 * setup needs before ParseProject reads it. The tests then compare the result as stored strings
 * and bytes, often written as hex escapes because texts are held in a code page. Plain tests
 * beside them cover the default languages, the code page conversions and the table of setting
 * names.
 */
#include <gtest/gtest.h>

#include "test_folder.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "ansi_text.h"
#include "default_languages.h"
#include "package/text_index.h"
#include "project_file.h"
#include "setting_names.h"

namespace setup {
namespace {

namespace fs = std::filesystem;
using builder::ListId;
using builder::ParseProject;
using builder::ProjectError;

// Paths in a project are looked up relative to folder_, so a test can name its sources by short
// paths such as "payload/app.exe". The folder is made before a test and deleted after it, so a
// file one test writes does not change the sizes or file lists another one derives.
class BuilderProjectFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test::TestFolder("builder-project");
    fs::create_directories(folder_ / "payload");
    // Six bytes, and tests that derive sizes count on it: 5000 + 6 gives a required space of 5006,
    // and 3000 + 6 gives the 3006 bytes behind an estimated size of 3. A longer or shorter text
    // here changes those expected values.
    Write("payload/app.exe", "MZ app");
    // The letters BM are as much of a bitmap as this stub has, and that is enough for the banner
    // section below. The licence text, which lacks them, is refused in an image slot.
    Write("banner.bmp", "BM banner");
    Write("license.rtf", "{\\rtf1 License}");
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& content) const {
    // The stream is a temporary, so it is closed and its content written out at the end of this
    // statement, before a parse reads the file. Binary mode keeps line ends and code page bytes as
    // given. Opening a stream creates no folder, so a name below a new folder needs that folder
    // made first.
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  // Adds what every setup needs (a file and a folder) when the project leaves them out, so
  // each case shows only what it is about.
  builder::PackageProject Parse(const std::string& json) const {
    // With exceptions switched off, invalid text gives a discarded value, which is not an object.
    // Such input, like a top-level array, skips the completion and reaches ParseProject unchanged,
    // so a test sees the parser's own message with the column counted in the test's own text.
    auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_object()) {
      if (!root.contains("files")) root["files"] = nlohmann::json::parse(R"([{"source": "payload/app.exe"}])");
      // Indexing inserts a null when the key is absent, and the next line turns that into an
      // object. Settings of a wrong type, such as an array, are left alone so that ParseProject
      // can refuse them.
      auto& settings = root["settings"];
      if (settings.is_null()) settings = nlohmann::json::object();
      // 58 is the index of DefaultInstallDir, so the folder may already be there under either
      // spelling; adding it again would give one setting twice. A product derives a folder of its
      // own, which a folder added here would override. An empty folder counts as given, which lets
      // a test check that it is refused.
      if (settings.is_object() && !root.contains("product") && !settings.contains("DefaultInstallDir") &&
          !settings.contains("58"))
        settings["DefaultInstallDir"] = "{pf}\\Test";
      // Writing the parsed value out again keeps its meaning but not its text: of two equal keys
      // one is already gone, and the spacing is lost. A test about either must call ParseProject
      // with its own text.
      return ParseProject(root.dump(), folder_.string());
    }
    return ParseProject(json, folder_.string());
  }

  fs::path folder_;
};

TEST_F(BuilderProjectFile, ReadsEveryPartOfAProject) {
  // The project mixes the accepted spellings: settings by name and by index, a font as a plain
  // array beside records with named fields, a section type as a word and as the number 15, a time
  // as a string and as a number.
  const auto project = Parse(R"({
    "settings": {"SetupTitle": "Demo Setup", "58": "@$&%01\\Demo", "ShowWelcomePage": true,
                 "RequiredSpace": 1048576, "OfferRestart": false,
                 "StartMessage": "Hello from {{app}: {app}"},
    "registryEntries": [{"root": 1, "key": "Software\\Demo", "valueName": "Path", "data": "@$&%04",
                         "kind": 1, "overwrite": true}],
    "fonts": [["Demo Sans", "@$&%05\\demo.ttf"]],
    "setupRuns": [{"program": "@$&%04\\first.exe", "stage": 0, "wait": true}],
    "uninstallRuns": [{"program": "@$&%04\\last.exe", "stage": 1}],
    "languages": [{"name": "English", "id": 1033},
                  {"name": "Deutsch", "id": 1031, "texts": {"41": "Fertigstellen", "25": "Abbrechen"}}],
    "sections": [{"type": "banner", "file": "banner.bmp"}, {"type": 15, "file": "license.rtf"}],
    "files": [{"source": "payload/app.exe", "destination": "@$&%04\\app.exe", "existing": "newer",
               "time": "132539328000000000", "record": false},
              {"source": "payload/app.exe", "destination": "@$&%04\\copy.exe", "existing": 0,
               "time": 132539328000000001}],
    "layout": {"kind": "volumes", "volumeSize": 1000000, "namePattern": "demo{volume}.bin"},
    "compression": {"setupStream": "stored", "fileData": {"level": 9, "dictionarySize": 4194304}},
    "marker": "uninstaller"
  })");
  EXPECT_EQ(project.settings[setting::SetupTitle], "Demo Setup");
  EXPECT_EQ(project.settings[setting::DefaultInstallDir], "@$&%01\\Demo");
  EXPECT_EQ(project.settings[setting::ShowWelcomePage], "1");
  EXPECT_EQ(project.settings[setting::OfferRestart], "0");
  EXPECT_EQ(project.settings[setting::RequiredSpace], "1048576");
  EXPECT_EQ(project.settings[setting::ShowFinishPage], "1");                       // the usual pages are on
  EXPECT_EQ(project.settings[setting::ShowGroupPage], "0");                        // without a group shortcut
  // A doubled opening brace stands for a literal one. So "{{app}" is stored as the text {app},
  // while the single "{app}" after it becomes the folder code @$&%04.
  EXPECT_EQ(project.settings[setting::StartMessage], "Hello from {app}: @$&%04");  // a flag with its text
  EXPECT_EQ(project.settings[setting::DotNetVersion], "0");
  EXPECT_EQ(project.settings[setting::FinishProgram], "");

  // A record is a list of strings in a fixed field order: root, key, valueName, data, kind,
  // overwrite, removeAtUninstall. Booleans are stored as "1" or "0". The project leaves out the
  // last field, which comes out as "1", so a registry value is removed at uninstall unless the
  // project says otherwise.
  EXPECT_EQ(project.List(ListId::RegistryEntries),
            (std::vector<builder::Record>{{"1", "Software\\Demo", "Path", "@$&%04", "1", "1", "1"}}));
  EXPECT_EQ(project.List(ListId::FontEntries), (std::vector<builder::Record>{{"Demo Sans", "@$&%05\\demo.ttf"}}));
  // The record has its full length although the project gives three fields: texts left out are
  // stored empty, and numbers left out get a default. The "0" is the given stage.
  EXPECT_EQ(project.List(ListId::SetupRuns),
            (std::vector<builder::Record>{{"", "@$&%04\\first.exe", "", "1", "0", "1"}}));
  EXPECT_EQ(project.List(ListId::UninstallRuns).size(), 1u);

  ASSERT_EQ(project.languages.size(), 2u);
  EXPECT_EQ(project.languages[1].name, "Deutsch");
  EXPECT_EQ(project.languages[1].identifier, 1031);
  // Texts are numbered from 1 in a project but held in an array counted from 0, so text 41 is at
  // index 40 and text 25 at index 24.
  EXPECT_EQ(project.languages[1].texts[40], "Fertigstellen");
  EXPECT_EQ(project.languages[1].texts[24], "Abbrechen");
  EXPECT_EQ(project.languages[1].texts[34], "Entpacken: ");  // not given: the builder's German text

  ASSERT_EQ(project.sections.size(), 2u);
  EXPECT_EQ(project.sections[0].type, section::BannerImage);
  EXPECT_EQ(std::string(project.sections[1].body.begin(), project.sections[1].body.end()), "{\\rtf1 License}");
  EXPECT_EQ(project.sections[1].type, section::LicenseDocument);

  ASSERT_EQ(project.files.size(), 2u);
  EXPECT_EQ(fs::path(project.files[0].sourcePath), folder_ / "payload/app.exe");
  // The project's word names the file that wins, the constant the one that gives way: "newer"
  // means an older file is replaced. The second file uses the number 0 for keeping what is there.
  EXPECT_EQ(project.files[0].existingFileMode, builder::kReplaceOlder);
  EXPECT_EQ(project.files[0].fileTime, 132539328000000000LL);
  EXPECT_FALSE(project.files[0].record);
  EXPECT_EQ(project.files[1].existingFileMode, builder::kKeepExisting);
  // The time must be read as a 64-bit integer. It lies beyond 2^53, about 9.0e15, above which a
  // double no longer holds each whole number; at this size neighbouring doubles are 16 apart, so
  // the final 1 would be lost on the way through one.
  EXPECT_EQ(project.files[1].fileTime, 132539328000000001LL);
  EXPECT_TRUE(project.files[1].record);

  EXPECT_EQ(project.layout.kind, builder::FileLayoutKind::Volumes);
  EXPECT_EQ(project.layout.volumeSize, 1000000u);
  // The name {volume} is stored as the code @$&%19, which a project may also write directly, as
  // the layout cases among the errors do. A volumes layout whose pattern lacks it is refused.
  EXPECT_EQ(project.layout.volumeNamePattern, "demo@$&%19.bin");
  EXPECT_FALSE(project.setupStreamCompression.compressed);
  // Compression is given as a word or as an object. The word "stored" switches it off; an object
  // with a level and a dictionary size means compressed and carries those two values over
  // unchanged.
  EXPECT_TRUE(project.fileDataCompression.compressed);
  EXPECT_EQ(project.fileDataCompression.level, 9);
  EXPECT_EQ(project.fileDataCompression.dictionarySize, 4194304u);
  EXPECT_EQ(project.marker, kUninstallMarker);
}

TEST_F(BuilderProjectFile, TextsAreStoredInTheAnsiCodePageUnlessUtf8IsAsked) {
  const char* json = R"({"settings": {"SetupTitle": "Stra\u00dfe \u20ac"},
                         "languages": [{"name": "Fran\u00e7ais", "id": 1036, "texts": {"25": "Annuler \u2026"}}]})";
  auto project = Parse(json);
  // The literal is split because a hex escape takes in all hex digits that follow it: with the
  // letter e directly behind DF, the compiler would read one escape DFE instead of the byte DF and
  // a letter. The other split literals in these tests have the same reason.
  EXPECT_EQ(project.settings[setting::SetupTitle],
            "Stra\xDF"
            "e \x80");
  EXPECT_EQ(project.languages[0].name,
            "Fran\xE7"
            "ais");
  // In Windows-1252, the code page of French, the ellipsis U+2026 is the single byte 85.
  EXPECT_EQ(project.languages[0].texts[24], "Annuler \x85");

  // Adding 1 skips the opening brace, since the new start already brings one; this puts the
  // encoding field in front of the same project. In UTF-8, U+00DF takes the two bytes C3 9F and
  // U+20AC the three bytes E2 82 AC, where the code page needed one byte for either.
  project = Parse(std::string(R"({"encoding": "utf-8", )") + (json + 1));
  EXPECT_EQ(project.settings[setting::SetupTitle],
            "Stra\xC3\x9F"
            "e \xE2\x82\xAC");
}

TEST_F(BuilderProjectFile, LanguagesByNameOrWithTheirOwnTextsOverTheDefaultSetOfTheirIdentifier) {
  // The entries differ in what finds their default texts. The first two are bare names. The third
  // has no id and is found by the language's own name. The fourth has a name of the project's own,
  // so its id must do it, and the fifth carries an id other than the 3082 of the default Spanish
  // set.
  const auto project = Parse(R"({"languages": [
    "English", "german",
    {"name": "Fran\u00e7ais", "texts": {"CancelCaption": "Quitter", "41": "Fin"}},
    {"name": "Schwiizerd\u00fctsch", "id": 2055},
    {"name": "Espa\u00f1ol", "id": 1034, "texts": {"CancelCaption": "Cancelar", "NextCaption": "Siguiente \u203a"}},
    {"name": "Russian", "id": 1049, "texts": {"CancelCaption": "Cancel only in ASCII"}}
  ]})");
  ASSERT_EQ(project.languages.size(), 6u);
  // Takes a text's number as a project writes it, counted from 1, and so matches the constants
  // used below.
  const auto text = [&](size_t language, int number) { return project.languages[language].texts[number - 1]; };
  // A bare name is found without regard to case, and the language gets its own name: "german"
  // becomes Deutsch.
  EXPECT_EQ(project.languages[1].name, "Deutsch");
  EXPECT_EQ(project.languages[1].identifier, 1031);
  EXPECT_EQ(text(1, text::CancelCaption), "Abbrechen");
  EXPECT_EQ(text(1, text::BackCaption),
            "< Zur\xFC"
            "ck");  // stored in Windows-1252
  EXPECT_EQ(project.languages[2].name,
            "Fran\xE7"
            "ais");
  EXPECT_EQ(project.languages[2].identifier, 1036);
  EXPECT_EQ(text(2, text::CancelCaption), "Quitter");
  // Given by its number 41, while the text before it was given by name; both kinds of key may
  // stand in one object. The next text is not given at all and comes from the French set.
  EXPECT_EQ(text(2, text::FinishCaption), "Fin");
  EXPECT_EQ(text(2, text::StartInstallCaption), "Installer");
  // Windows language ids hold the primary language in the low ten bits and the region above them.
  // 2055 is 0x0807 and 1031 is 0x0407, so both are language 7, German. In the same way 1034
  // (0x040A) and 3082 (0x0C0A) are both Spanish and differ in the region alone.
  EXPECT_EQ(text(3, text::CancelCaption), "Abbrechen");  // Swiss German: the German set
  EXPECT_EQ(text(4, text::NextCaption), "Siguiente \x9B");
  EXPECT_EQ(text(4, text::BackCaption), "< Atr\xE1s");  // Traditional Spanish: the Spanish set
  EXPECT_EQ(text(5, text::CancelCaption), "Cancel only in ASCII");
  // These bytes are Windows-1251 while the French and Spanish texts above are Windows-1252, so one
  // project holds texts in several encodings. A stored text can be read only together with its
  // language's identifier, and must not be converted with one code page for the whole package.
  EXPECT_EQ(text(5, text::BackCaption), "< \xCD\xE0\xE7\xE0\xE4");  // the Russian set, in Windows-1251
}

// Every default language must fill exactly the texts the runtime shows: a number missing in
// one translation would leave a blank button or title in that language only.
TEST(BuilderDefaultLanguages, FillEveryShownTextAndLeaveTheUnusedOnesEmpty) {
  const auto languages = builder::DefaultLanguages();
  // A lower bound, so that adding a language does not break the test. The table of the next test
  // lists 22.
  EXPECT_GE(languages.size(), 22u);
  for (const auto& language : languages) {
    for (const auto& named : text::kNamed) {
      const bool unused = named.Name.starts_with("Unused");
      // Comparing emptiness with the unused flag fails in both directions: when a shown text is
      // missing, and when a number named as unused has been filled. The number counts from 1,
      // hence the index one lower.
      EXPECT_EQ(language.texts[static_cast<size_t>(named.Number - 1)].empty(), unused)
          << language.identifier << " text " << named.Number << " " << named.Name;
    }
    // Looking a set up by its own identifier must lead back to it. If two sets with different
    // names had the same identifier, one of them would fail here.
    EXPECT_EQ(builder::DefaultLanguageFor(language.identifier)->name, language.name);
    EXPECT_TRUE(builder::AnsiCodePageOf(language.identifier).has_value()) << language.identifier;
  }
  // The lookup ignores case and gives no value for a name it does not know, rather than falling
  // back to English; a project that names such a language is refused.
  EXPECT_EQ(builder::DefaultLanguageNamed("FRENCH")->identifier, 1036);
  EXPECT_EQ(builder::DefaultLanguageNamed("Klingon"), std::nullopt);
  EXPECT_EQ(builder::AnsiCodePageOf(1081), std::nullopt);  // Hindi has no ANSI code page
}

// The languages a vendor ships to, each found by its English name, its own name and its code,
// its texts in its own code page: what a user of that Windows sees, byte for byte.
TEST(BuilderDefaultLanguages, EachInItsOwnCodePage) {
  struct Case {
    const char* englishName;
    const char* ownName;  // UTF-8
    int32_t identifier;
    int codePage;
    const char* cancel;  // text 25 as stored
  };
  const Case cases[] = {
      {"English", "English", 1033, 1252, "Cancel"},
      {"German", "Deutsch", 1031, 1252, "Abbrechen"},
      {"French", "Fran\u00e7ais", 1036, 1252, "Annuler"},
      {"Spanish", "Espa\u00f1ol", 3082, 1252, "Cancelar"},
      {"Italian", "Italiano", 1040, 1252, "Annulla"},
      {"Portuguese (Brazil)", "Portugu\u00eas (Brasil)", 1046, 1252, "Cancelar"},
      {"Dutch", "Nederlands", 1043, 1252, "Annuleren"},
      {"Danish", "Dansk", 1030, 1252, "Annuller"},
      {"Swedish", "Svenska", 1053, 1252, "Avbryt"},
      {"Norwegian", "Norsk", 1044, 1252, "Avbryt"},
      {"Finnish", "Suomi", 1035, 1252, "Peruuta"},
      {"Polish", "Polski", 1045, 1250, "Anuluj"},
      {"Czech", "\u010ce\u0161tina", 1029, 1250, "Storno"},
      {"Hungarian", "Magyar", 1038, 1250, "M\xE9gse"},
      {"Turkish", "T\u00fcrk\u00e7e", 1055, 1254, "\xDDptal"},
      {"Greek", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", 1032, 1253, "\xA2\xEA\xF5\xF1\xEF"},
      {"Russian", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439", 1049, 1251, "\xCE\xF2\xEC\xE5\xED\xE0"},
      {"Ukrainian", "\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430", 1058, 1251,
       "\xD1\xEA\xE0\xF1\xF3\xE2\xE0\xF2\xE8"},
      {"Japanese", "\u65e5\u672c\u8a9e", 1041, 932, "\x83\x4C\x83\x83\x83\x93\x83\x5A\x83\x8B"},
      {"Chinese (Simplified)", "\u7b80\u4f53\u4e2d\u6587", 2052, 936, "\xC8\xA1\xCF\xFB"},
      {"Chinese (Traditional)", "\u7e41\u9ad4\u4e2d\u6587", 1028, 950, "\xA8\xFA\xAE\xF8"},
      {"Korean", "\ud55c\uad6d\uc5b4", 1042, 949, "\xC3\xEB\xBC\xD2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.englishName);
    const auto byEnglish = builder::DefaultLanguageNamed(c.englishName);
    // Ends the test when a language is missing, because the next line reads through the optional.
    // The rows after it are then not checked in that run.
    ASSERT_TRUE(byEnglish.has_value());
    EXPECT_EQ(byEnglish->identifier, c.identifier);
    EXPECT_EQ(builder::DefaultLanguageNamed(c.ownName)->identifier, c.identifier);
    EXPECT_EQ(builder::AnsiCodePageOf(c.identifier), c.codePage);
    // The expected name is made with the builder's own conversion, so this line shows that the set
    // uses the right code page, not that the conversion is right. The bytes of the cancel text
    // below are written out and do not lean on it.
    EXPECT_EQ(byEnglish->name, *builder::Utf8ToCodePage(c.ownName, c.codePage).text);
    EXPECT_EQ(byEnglish->texts[text::CancelCaption - 1], c.cancel);
  }
}

// Character by character and never by a best fit: a look-alike or "?" in a text would be a
// silent change of what the vendor wrote.
TEST(BuilderCodePages, ConvertWhatTheCodePageHoldsAndRefuseTheRest) {
  struct Case {
    const char* utf8;
    int codePage;
    const char* stored;  // nullptr: refused
    // The first character that has no form in the code page, as a code point, or 0 where the
    // conversion succeeds. The row with U+0141 and U+017A in 1252 lacks both of them, and U+0141
    // is reported because it comes first.
    char32_t unmapped;
  };
  // The same text can be stored or refused depending on the code page: U+7B80 fits 936 but not
  // 950, U+0141 fits 1250 but not 1252. U+1F600 lies beyond 16 bits and must be reported whole,
  // not as half of a surrogate pair. Broken UTF-8 has no code point to name, so it is reported as
  // U+FFFD.
  const Case cases[] = {
      {"Stra\u00dfe \u20ac", 1252,
       "Stra\xDF"
       "e \x80",
       0},
      {"\u0141\u00f3d\u017a", 1250,
       "\xA3\xF3"
       "d\x9F",
       0},
      {"\u0141\u00f3d\u017a", 1252, nullptr, 0x141},
      {"\u00ab\u041f\u0443\u0441\u043a\u00bb", 1251, "\xAB\xCF\xF3\xF1\xEA\xBB", 0},
      {"\u03a9", 1253, "\xD9", 0},
      {"\u011f\u0130", 1254, "\xF0\xDD", 0},
      {"\u00e9\u65e5", 932, nullptr, 0xE9},  // no Latin-1 letters in Shift JIS
      {"\u30bb\u30c3\u30c8", 932, "\x83\x5A\x83\x62\x83\x67", 0},
      {"\u8868", 932, "\x95\x5C", 0},  // a second byte that is a backslash
      {"\u7b80\u4f53", 936, "\xBC\xF2\xCC\xE5", 0},
      {"\u7b80", 950, nullptr, 0x7B80},  // a simplified character Big5 lacks
      {"\u9ad4", 950, "\xC5\xE9", 0},
      {"\ud55c\uae00", 949, "\xC7\xD1\xB1\xDB", 0},
      {"\u0100", 1252, nullptr, 0x100},  // no best fit to "A"
      {"\U0001F600", 1252, nullptr, 0x1F600},
      {"\u00e9", 65001, nullptr, 0xE9},     // not an ANSI code page
      {"\xC3", 1252, nullptr, 0xFFFD},      // cut-off UTF-8
      {"\xC0\xAF", 1252, nullptr, 0xFFFD},  // an overlong form
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.utf8) + " in " + std::to_string(c.codePage));
    const builder::AnsiConversion converted = builder::Utf8ToCodePage(c.utf8, c.codePage);
    // Stops at a wrong outcome before the branch below reads through the optional. A refusal
    // leaves the text without a value; a partly converted text is not handed out.
    ASSERT_EQ(converted.text.has_value(), c.stored != nullptr);
    if (c.stored) {
      EXPECT_EQ(*converted.text, c.stored);
      EXPECT_EQ(builder::CodePageToUtf8(c.stored, c.codePage), c.utf8);  // and back, as a package report shows it
    } else if (c.unmapped) {
      // Error messages print this code point, as in "character U+4E2D has no form in code page
      // 1252", so a wrong one would send the project's author to the wrong character.
      EXPECT_EQ(converted.unmapped, c.unmapped);
    }
  }
}

// A package's bytes that its code page does not define are shown as such, never dropped.
TEST(BuilderCodePages, ShowBytesTheCodePageLacksAsReplacementCharacters) {
  struct Case {
    const char* stored;
    int codePage;
    const char* shown;
  };
  // Reading is more lenient than writing: 65001 is refused as a target above, yet bytes said to be
  // in it are still shown. The "!" after the undefined byte must survive, so one bad byte costs
  // one replacement character and reading goes on behind it.
  const Case cases[] = {
      {"\x98!", 1251, "\uFFFD!"},  // the one byte Windows-1251 leaves undefined
      {"a\x83", 932, "a\uFFFD"},   // a lead byte with no second byte
      {"\x81", 1252, "\uFFFD"},    // undefined in Windows-1252
      {"\xC0", 65001, "\u00C0"},   // an unknown code page reads as Windows-1252
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.codePage));
    EXPECT_EQ(builder::CodePageToUtf8(c.stored, c.codePage), c.shown);
  }
}

TEST_F(BuilderProjectFile, AFolderAddsEveryFileBelowItInPathOrderLessTheExcluded) {
  for (const char* name : {"tree/b.txt", "tree/A.txt", "tree/sub/c.txt", "tree/sub/c.pdb", "tree/cache/x.txt",
                           "tree/sub/cache/y.txt", "tree/sub/deeper/d.txt"}) {
    fs::create_directories((folder_ / name).parent_path());
    Write(name, name);
  }
  auto project = Parse(R"({"files": [{"source": "tree/", "destination": "{app}\\data\\", "recurse": true,
                                      "exclude": ["*.pdb", "cache", "sub/deeper/*"], "existing": "keep"}]})");
  std::vector<std::string> destinations;
  for (const auto& file : project.files) {
    destinations.push_back(file.destination);
    EXPECT_EQ(file.existingFileMode, builder::kKeepExisting);
  }
  // The path below the source folder is appended to the destination, with backslashes for slashes.
  // The order has to come from sorting, because a directory listing has no order one can rely on,
  // and the same folder should give the same package.
  EXPECT_EQ(destinations,
            (std::vector<std::string>{"@$&%04\\data\\A.txt", "@$&%04\\data\\b.txt", "@$&%04\\data\\sub\\c.txt"}));
  EXPECT_EQ(fs::path(project.files[2].sourcePath), folder_ / "tree/sub/c.txt");

  // The source has no slash at its end, so that it is a folder is seen on the disk. Without
  // "recurse" two of its files remain, A.txt and b.txt, which puts b.txt at index 1.
  project = Parse(R"({"files": [{"source": "tree"}]})");  // its own files only, into {app}
  ASSERT_EQ(project.files.size(), 2u);
  EXPECT_EQ(project.files[1].destination, "@$&%04\\b.txt");
}

// The figures a project leaves out: the bar's range counts every step the installation
// takes, the space is what the files take.
TEST_F(BuilderProjectFile, ProgressTotalAndRequiredSpaceAreDerivedUnlessGiven) {
  Write("payload/big.bin", std::string(5000, 'b'));
  // Shared by both projects below, which differ in their settings alone. Of the three setup runs
  // two count as steps: the one before the installation and the one with no stage given. Stage 5
  // is neither before nor after, so that program is not counted, and the uninstall run is no step
  // of an installation either.
  const std::string lists = R"(
    "files": [{"source": "payload/app.exe"}, {"source": "payload/big.bin"}],
    "registryEntries": [{"root": "HKCU", "key": "Software\\Demo"}],
    "fonts": [{"name": "Demo", "file": "{fonts}\\demo.ttf"}],
    "shortcuts": [{"kind": "group", "name": "a.lnk", "target": "{app}\\app.exe"},
                  {"kind": "desktop", "name": "a.lnk", "target": "{app}\\app.exe"}],
    "iniEntries": [{"file": "{app}\\a.ini", "section": "s", "key": "k"}],
    "serverRegistrations": [{"file": "{app}\\a.dll"}],
    "setupRuns": [{"program": "a", "stage": "before"}, {"program": "b"}, {"program": "never", "stage": 5}],
    "uninstallRuns": [{"program": "c"}])";
  auto project = Parse("{" + lists + R"(, "settings": {"DefaultInstallDir": "{pf}\\D", "CreateUninstaller": true}})");
  // 2 files, 1 registry value, 1 font, 2 shortcuts, the uninstaller, 1 INI entry, 1 server, 2 programs
  EXPECT_EQ(project.settings[setting::ProgressTotal], "11");
  // 5000 bytes for big.bin and 6 for app.exe. Registry values, shortcuts and the uninstaller add
  // nothing to it.
  EXPECT_EQ(project.settings[setting::RequiredSpace], "5006");

  // A given figure is stored as it is, even where the lists add up to more: 3 steps against the 11
  // derived above, 7 bytes against 5006.
  project = Parse("{" + lists + R"(, "settings": {"DefaultInstallDir": "{pf}\\D", "ProgressTotal": 3,
                                                   "RequiredSpace": 7}})");
  EXPECT_EQ(project.settings[setting::ProgressTotal], "3");
  EXPECT_EQ(project.settings[setting::RequiredSpace], "7");
}

TEST_F(BuilderProjectFile, AProductGivesTitlesFoldersAndItsAddRemoveProgramsEntry) {
  Write("payload/big.bin", std::string(3000, 'b'));
  auto project = Parse(R"({"product": {"name": "Demo Product", "version": "2.1", "publisher": "Demo Company",
                                       "website": "https://example.com/demo", "support": "https://example.com/help",
                                       "updates": "https://example.com/new", "id": "DemoProduct"},
                           "settings": {"UninstallTitle": "Uninstall Demo"},
                           "files": [{"source": "payload/"}]})");
  EXPECT_EQ(project.settings[setting::SetupTitle], "Demo Product Setup");
  EXPECT_EQ(project.settings[setting::UninstallTitle], "Uninstall Demo");  // given: kept
  EXPECT_EQ(project.settings[setting::BrandText], "Demo Product 2.1");
  // The folder an earlier version recorded in its entry, else Program Files\name.
  EXPECT_EQ(project.settings[setting::DefaultInstallDir], "@$&%81");
  // Codes from @$&%81 on stand for the registry value references by position, 81 for the first and
  // 82 for the second. The record holds the root (2 for the machine, 1 for the user), the key, the
  // value name and the folder to use when that value is not there.
  EXPECT_EQ(project.List(ListId::RegistryValueRefs),
            (std::vector<builder::Record>{{"2", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\DemoProduct",
                                           "InstallLocation", "@$&%01\\Demo Product"}}));
  EXPECT_EQ(project.settings[setting::DefaultSubfolder], "Demo Product");
  EXPECT_EQ(project.settings[setting::DefaultGroupName], "Demo Product");
  EXPECT_EQ(project.settings[setting::CreateUninstaller], "1");
  const std::string key = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\DemoProduct";
  // What the product's registry values have in common: the same root and key, and a 1 for both
  // overwrite and removeAtUninstall. Kind 0 is a string and kind 2 a DWORD, which the numbers
  // need.
  const auto value = [&](const char* name, const char* data, const char* kind = "0") {
    return builder::Record{"2", key, name, data, kind, "1", "1"};
  };
  // Whole lists are compared, so the order of the values counts as well as their content. The two
  // uninstall commands have the path in quotes, since an installation folder may contain spaces,
  // as this product's name does; the icon is a bare path. The size adds app.exe to big.bin because
  // the source is their folder.
  EXPECT_EQ(
      project.List(ListId::RegistryEntries),
      (std::vector<builder::Record>{
          value("DisplayName", "Demo Product"), value("DisplayVersion", "2.1"), value("Publisher", "Demo Company"),
          value("URLInfoAbout", "https://example.com/demo"), value("HelpLink", "https://example.com/help"),
          value("URLUpdateInfo", "https://example.com/new"), value("InstallLocation", "@$&%04"),
          value("DisplayIcon", "@$&%04\\Uninstall.exe"), value("UninstallString", "\"@$&%04\\Uninstall.exe\""),
          value("QuietUninstallString", "\"@$&%04\\Uninstall.exe\" /S"), value("NoModify", "1", "2"),
          value("NoRepair", "1", "2"), value("EstimatedSize", "3", "2")}));  // 3006 bytes: 3 KiB
  // Asserted because the next two lines read through it. With no scope given the product installs
  // for the machine, which needs an administrator; the user scope below does not.
  ASSERT_TRUE(project.launcherIdentity);
  EXPECT_TRUE(project.launcherIdentity->administrator);
  EXPECT_EQ(project.launcherIdentity->version, "2.1");

  // No id is given, so the name also serves as the key below Uninstall. The user scope moves the
  // entry from root 2 to root 1 and the fallback folder from Program Files to the user's
  // application data.
  project = Parse(R"({"product": {"name": "Mine", "scope": "user"},
                      "registryValueRefs": [{"root": "HKCU", "key": "Software\\Mine", "valueName": "Own"}]})");
  // The project's own reference stays first and keeps the code 81, so a text in the project that
  // uses it still means the same value. The product's reference is appended and gets 82; putting
  // it in front would shift the others.
  EXPECT_EQ(project.settings[setting::DefaultInstallDir], "@$&%82") << "after the project's own reference";
  EXPECT_EQ(project.List(ListId::RegistryValueRefs).back(),
            (builder::Record{"1", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Mine", "InstallLocation",
                             "@$&%23\\Programs\\Mine"}))
      << "the local, not the roaming, application data";
  // A reference into project, so it must be used before project is assigned again further down.
  const auto& entry = project.List(ListId::RegistryEntries);
  // The full entry above has 13 values. Without the version, the publisher and the three links 8
  // remain: a field not given leaves its value out instead of writing an empty one.
  ASSERT_EQ(entry.size(), 8u);  // no version, publisher or links
  EXPECT_EQ(entry[0], (builder::Record{"1", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Mine",
                                       "DisplayName", "Mine", "0", "1", "1"}));
  EXPECT_FALSE(project.launcherIdentity->administrator);

  // With a fixed folder nothing reads the recorded location, so no reference is added for it.
  project = Parse(R"({"product": {"name": "Mine"}, "settings": {"DefaultInstallDir": "C:\\Fixed"}})");
  EXPECT_EQ(project.settings[setting::DefaultInstallDir], "C:\\Fixed") << "the project's own folder wins";
  EXPECT_TRUE(project.List(ListId::RegistryValueRefs).empty());
}

TEST_F(BuilderProjectFile, APlainTextLicenseBecomesRichTextAndARichOneStaysAsItIs) {
  // Holds what the conversion has to treat: braces and a backslash, which mean something in RTF, a
  // CR LF and a lone LF, a character of Windows-1252, one outside it, and a tab. The text itself
  // is UTF-8.
  Write("license.txt",
        "Terms {1}\\2\r\nStra\xC3\x9F"
        "e \xE4\xB8\xAD\n\tend");
  const auto project = Parse(R"({"sections": [{"type": "license", "file": "license.txt"},
                                              {"type": "info", "file": "license.rtf"}]})");
  const std::string converted(project.sections[0].body.begin(), project.sections[0].body.end());
  EXPECT_TRUE(converted.starts_with("{\\rtf1\\ansi\\ansicpg1252")) << converted;
  // U+00DF is the byte DF in 1252 and is written as that byte in hex. U+4E2D is not in 1252 and is
  // written as its decimal number, 0x4E2D = 20013, followed by the "?" that a reader without
  // Unicode shows instead. Both kinds of line end become one paragraph mark.
  EXPECT_NE(converted.find("Terms \\{1\\}\\\\2\\par\nStra\\'dfe \\u20013?\\par\n\\tab end}"), std::string::npos)
      << converted;
  // A file that already is RTF must pass byte for byte; escaping its braces and backslashes would
  // show the markup to the user as text.
  EXPECT_EQ(std::string(project.sections[1].body.begin(), project.sections[1].body.end()), "{\\rtf1 License}");
  // The project asks for neither page. The presence of a section switches its page on.
  EXPECT_EQ(project.settings[setting::ShowLicensePage], "1");
  EXPECT_EQ(project.settings[setting::ShowInfoPage], "1");
  EXPECT_EQ(project.settings[setting::BannerColor], "16777215");  // white
}

TEST_F(BuilderProjectFile, AnEmptyProjectIsTheBuiltInEnglishSetup) {
  // The helper has added one file and an installation folder by the time this is parsed, since a
  // setup without them is refused. The rest, from the language to the layout, comes from the
  // defaults checked here.
  const auto project = Parse("{}");
  ASSERT_EQ(project.languages.size(), 1u);
  EXPECT_EQ(project.languages[0].name, "English");
  EXPECT_EQ(project.languages[0].texts[40], "Finish");
  EXPECT_EQ(project.layout.kind, builder::FileLayoutKind::Solid);
  EXPECT_EQ(project.marker, kSetupMarker);
}

// The helper adds files and a folder only where they are absent, so a case about fonts fails over
// its fonts and not over missing files. A case that gives an empty file list or an empty folder
// keeps it and gets the error it is about.
TEST_F(BuilderProjectFile, ErrorsNameTheFieldAndSayWhy) {
  // A message starts with the path of the field, as the project spells it: array positions count
  // from 0, and a setting given by index is reported by that index. Many rows lie one step outside
  // a range: index 121 against 0..120, text 84 against 1..83, level 10 against 0..9. For a DWORD,
  // 4294967296 is 2^32, one more than 32 bits hold, and -2147483649 is one below the smallest
  // signed value. Rewording a message in the builder means changing its row here.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"settings": {"SetupTitel": "x"}})", "settings.SetupTitel: unknown setting name"},
      {R"({"settings": {"121": "x"}})", "settings.121: setting index out of range 0..120"},
      {R"({"settings": {"FileCount": 3}})", "settings.FileCount: setting 67 is computed by the builder from files"},
      {R"({"settings": {"98": 3}})", "settings.98: setting 98 is computed by the builder from registryValueRefs"},
      {R"({"settings": {"SolidFileData": "1"}})",
       "settings.SolidFileData: setting 34 is computed by the builder from layout.kind"},
      {R"({"settings": {"SetupTitle": 1.5}})",
       "settings.SetupTitle: expected a string, an integer or a boolean, got a fractional number"},
      {R"({"settings": {"SetupTitle": null}})",
       "settings.SetupTitle: expected a string, an integer or a boolean, got null"},
      {R"({"settings": []})", "settings: expected an object, got array"},
      {R"({"setings": {}})", "setings: unknown field"},
      {R"({"fonts": [["only one"]]})", "fonts[0]: 1 fields, expected 2"},
      {R"({"fonts": [{"name": "a", "path": "b"}]})", "fonts[0].path: unknown field"},
      {R"({"shortcuts": ["x"]})", "shortcuts[0]: expected an object with named fields, got string"},
      {R"({"iniEntries": [{"file": {}}]})",
       "iniEntries[0].file: expected a string, an integer or a boolean, got object"},
      {R"({"languages": [{"id": 1033}]})", "languages[0].name: missing"},
      {R"({"languages": [{"name": "X", "id": 70000}]})", "languages[0].id: out of range 0..65535"},
      {R"({"languages": [{"name": "X", "id": 1, "texts": {"84": "?"}}]})",
       "languages[0].texts.84: text number out of range 1..83"},
      {R"({"languages": [{"name": "X", "id": "abc"}]})", "languages[0].id: expected an integer, got \"abc\""},
      {R"({"languages": [{"name": "X"}]})", "languages[0].id: missing"},
      {R"({"languages": ["Klingon"]})", "languages[0]: unknown language \"Klingon\""},
      {R"({"languages": [{"name": "X", "id": 1033, "texts": {"CancelCaptoin": "?"}}]})",
       "languages[0].texts.CancelCaptoin: unknown text name"},
      {R"({"languages": ["English", {"name": "Deutsch", "id": 1031, "texts": {"25": "Abbrechen \u4e2d"}}]})",
       "languages[1] (Deutsch), text 25 (CancelCaption): character U+4E2D has no form in code page 1252, the "
       "language's"},
      {R"({"languages": [{"name": "Russian", "id": 1049, "texts": {"CancelCaption": "\u00c4\u0442\u043c\u0435"}}]})",
       "languages[0] (Russian), text 25 (CancelCaption): character U+00C4 has no form in code page 1251"},
      {R"({"languages": [{"name": "Hindi", "id": 1081, "texts": {"CancelCaption": "\u0930\u0926\u094d\u0926"}}]})",
       "languages[0] (Hindi), text 25 (CancelCaption): character U+0930 cannot be stored: the builder knows no "
       "ANSI code page for language id 1081"},
      {R"({"encoding": "windows-1251", "settings": {"SetupTitle": "\u00c4"}})",
       "settings.SetupTitle: character U+00C4 has no form in code page 1251"},
      {R"({"sections": [{"type": "cover", "file": "banner.bmp"}]})", "sections[0].type: expected one of \"splash\""},
      {R"({"sections": [{"type": 0, "file": "banner.bmp"}]})", "sections[0].type: out of range 1..255"},
      {R"({"sections": [{"type": 15, "file": "missing.rtf"}]})", "sections[0].file: cannot read 'missing.rtf'"},
      {R"({"sections": [{"type": "side", "file": "license.rtf"}]})",
       "sections[0]: type 5 is an image slot and needs a bitmap file"},
      {R"({"files": [{"destination": "x"}]})", "files[0].source: missing"},
      {R"({"files": [{"source": "payload/none.exe", "destination": "x"}]})",
       "files[0].source: missing source file 'payload/none.exe'"},
      {R"({"files": [{"source": "nofolder/", "recurse": true}]})", "files[0].source: missing folder 'nofolder/'"},
      {R"({"files": [{"source": "nofolder", "exclude": ["*.pdb"]}]})", "files[0].source: missing folder 'nofolder'"},
      {R"({"files": [{"source": "payload/app.exe/"}]})", "files[0].source: missing folder 'payload/app.exe/'"},
      {R"({"product": {"name": "Demo", "version": "two"}})",
       "product.version: expected 1 to 4 numbers (0..65535) separated by dots, such as \"1.2.3\", got \"two\""},
      {R"({"product": {"name": "Demo", "version": "1.2.3.4.5"}})", "product.version: expected 1 to 4 numbers"},
      {R"({"product": {"name": "Demo", "version": "1..2"}})", "product.version: expected 1 to 4 numbers"},
      {R"({"product": {"name": "Demo", "version": "1.70000"}})", "product.version: expected 1 to 4 numbers"},
      {R"({"product": {"name": "Demo", "version": "2.0-beta"}})", "product.version: expected 1 to 4 numbers"},
      {R"({"product": {"name": "Demo", "version": ""}})", "product.version: expected 1 to 4 numbers"},
      {R"({"product": {"name": "Demo", "icon": "none.ico"}})", "product.icon: cannot read 'none.ico'"},
      {R"({"files": [{"source": "payload/app.exe", "destination": "app.exe"}]})",
       "files[0].destination: 'app.exe' is neither below a folder such as {app} nor an absolute path"},
      {R"({"files": [{"source": "payload/app.exe", "destination": "@$&%19\\app.exe"}]})",
       "files[0].destination: \"@$&%19\" is no folder the runtime knows"},
      {R"({"files": [{"source": "payload/app.exe", "destination": "{userName}\\app.exe"}]})",
       "files[0].destination: '@$&%20\\app.exe' is neither below a folder"},
      {R"({"files": [{"source": "payload/app.exe", "destination": "{app}\\{bin}\\app.exe"}]})",
       "files[0].destination: unknown folder name {bin}"},
      {R"({"files": [{"source": "payload/", "exclude": ["*.exe"]}]})",
       "files[0].source: no file in folder 'payload/' that \"exclude\" leaves (\"recurse\": true adds"},
      {R"({"files": [{"source": "payload/app.exe", "recurse": true}]})", "files[0].recurse: only for a folder source"},
      {R"({"files": [{"source": "payload/", "exclude": "*.pdb"}]})", "files[0].exclude: expected an array, got string"},
      {R"({"files": []})", "files: a setup needs at least one file"},
      {R"({"settings": {"DefaultInstallDir": ""}})",
       "settings.DefaultInstallDir: missing: the setup needs an installation folder"},
      {R"({"settings": {"DefaultInstallDir": "Demo"}})",
       "settings.DefaultInstallDir: 'Demo' is neither below a folder"},
      {R"({"settings": {"DefaultInstallDir": "@$&%39\\Demo"}})",
       "settings.DefaultInstallDir: \"@$&%39\" is no folder the runtime knows"},
      {R"({"settings": {"ShowWelcomePage": "yes"}})",
       "settings.ShowWelcomePage: expected a number or true/false, got \"yes\""},
      {R"({"settings": {"RequiredSpace": "lots"}})",
       "settings.RequiredSpace: expected a number or true/false, got \"lots\""},
      {R"({"settings": {"RequiredSpace": 4294967296}})",
       "settings.RequiredSpace: out of range -2147483648..2147483647"},
      {R"({"settings": {"BannerColor": "#12345"}})",
       "settings.BannerColor: expected a colour (\"#RRGGBB\" or a system colour name"},
      {R"({"settings": {"BannerColor": "buttonface"}})", "settings.BannerColor: expected a colour"},
      {R"({"settings": {"SetupTitle": "{nope} Setup"}})", "settings.SetupTitle: unknown folder name {nope}"},
      {R"({"registryEntries": [{"root": "HKXX", "key": "k"}]})",
       "registryEntries[0].root: expected one of \"HKCR\", \"HKCU\", \"HKLM\", \"HKU\", \"HKCC\" or a number, got "
       "\"HKXX\""},
      {R"({"registryEntries": [{"root": "HKCU", "key": "k", "kind": "qword"}]})",
       "registryEntries[0].kind: expected one of \"string\", \"binary\", \"dword\" or a number"},
      {R"({"registryEntries": [{"root": "HKCU", "kye": "k"}]})",
       "registryEntries[0].kye: unknown field (the fields of registryEntries are root, key, valueName, data, kind, "
       "overwrite, removeAtUninstall)"},
      {R"({"registryEntries": [{"root": "HKCU"}]})", "registryEntries[0].key: missing"},
      {R"({"registryEntries": [{"root": "HKCU", "key": "k", "overwrite": "yes"}]})",
       "registryEntries[0].overwrite: expected true or false, got \"yes\""},
      {R"({"registryEntries": [{"root": "HKCU", "key": "k", "kind": "dword", "data": "12abc"}]})",
       "registryEntries[0].data: expected a DWORD (a decimal number, or 0x and up to 8 hex digits, within 32 bits), "
       "got \"12abc\""},
      {R"({"registryEntries": [{"root": "HKCU", "key": "k", "kind": "dword", "data": "4294967296"}]})",
       "registryEntries[0].data: expected a DWORD"},
      {R"({"registryEntries": [{"root": "HKCU", "key": "k", "kind": "dword", "data": "-2147483649"}]})",
       "registryEntries[0].data: expected a DWORD"},
      {R"({"registryEntries": [{"root": "HKCU", "key": "k", "kind": "dword", "data": "0x100000000"}]})",
       "registryEntries[0].data: expected a DWORD"},
      {R"({"registryEntries": [{"root": "HKCU", "key": "k", "kind": "dword", "data": "0xg"}]})",
       "registryEntries[0].data: expected a DWORD"},
      {R"({"registryEntries": [{"root": "HKCU", "key": "k", "kind": "dword", "data": " 5"}]})",
       "registryEntries[0].data: expected a DWORD"},
      {R"({"registryEntries": [{"root": "HKCU", "key": "k", "kind": 1, "data": "ABC"}]})",
       "registryEntries[0].data: expected binary data as pairs of hex digits (\"0aFF\"), got \"ABC\""},
      {R"({"registryEntries": [{"root": "HKCU", "key": "k", "kind": "binary", "data": "zz"}]})",
       "registryEntries[0].data: expected binary data as pairs of hex digits"},
      {R"({"registryEntries": [["HKCU", "k", "v", "0x", 2, 1, 1]]})", "registryEntries[0][3]: expected a DWORD"},
      {R"({"shortcuts": [{"kind": "taskbar", "name": "a", "target": "t"}]})",
       "shortcuts[0].kind: expected one of \"group\", \"desktop\", \"startMenu\", \"quickLaunch\", \"path\""},
      {R"({"shortcuts": [{"kind": "group", "name": "a", "target": "t", "iconIndex": "first"}]})",
       "shortcuts[0].iconIndex: expected a number or true/false, got \"first\""},
      {R"({"setupRuns": [{"program": "p", "stage": "during"}]})",
       "setupRuns[0].stage: expected one of \"before\", \"after\" or a number, got \"during\""},
      {R"({"setupRuns": [{"program": "p", "show": "tiny"}]})",
       "setupRuns[0].show: expected one of \"hidden\", \"normal\", \"minimized\", \"maximized\""},
      {R"({"uninstallDeletions": [{"kind": "disk", "path": "p"}]})",
       "uninstallDeletions[0].kind: expected one of \"file\", \"folder\", \"tree\""},
      {R"({"iniEntries": [{"file": "a.ini", "section": "s", "key": "k", "removeAtUninstal": true}]})",
       "iniEntries[0].removeAtUninstal: unknown field"},
      {R"({"serverRegistrations": [{"path": "a.dll"}]})", "serverRegistrations[0].path: unknown field"},
      {R"({"product": {"version": "1.0"}})", "product.name: missing"},
      {R"({"product": {"name": "Demo", "scope": "world"}})", "product.scope: expected one of \"machine\", \"user\""},
      {R"({"product": {"name": "Demo", "vendor": "x"}})", "product.vendor: unknown field"},
      {R"({"product": {"name": "A\\B"}})", "product.name: the Add/Remove Programs key name must be one key"},
      {R"({"product": {"name": "Demo", "icon": "license.rtf"}})", "product.icon: "},
      {R"({"product": {"name": "Demo"}, "settings": {"CreateUninstaller": false}})",
       "settings.CreateUninstaller: the product's Add/Remove Programs entry needs the uninstaller"},
      {R"({"files": [{"source": "payload/app.exe", "destination": "x", "existing": "always"}]})",
       "files[0].existing: expected one of \"keep\", \"replace\", \"newer\""},
      {R"({"files": [{"source": "payload/app.exe", "destination": "x", "time": "soon"}]})",
       "files[0].time: expected an integer, got \"soon\""},
      {R"({"files": [{"source": "payload/app.exe", "destination": "x", "record": "yes"}]})",
       "files[0].record: expected true or false, got string"},
      {R"({"layout": {"kind": "volumes", "namePattern": "d@$&%19"}})", "layout.volumeSize: missing"},
      {R"({"layout": {"kind": "volumes", "volumeSize": 0, "namePattern": "d@$&%19"}})",
       "layout.volumeSize: out of range 1..2147483647"},
      {R"({"layout": {"kind": "volumes", "volumeSize": 10, "namePattern": "d.bin"}})",
       "layout.namePattern: must contain"},
      {R"({"layout": {"kind": "solid", "volumeSize": 10}})", "layout.volumeSize: only for the \"volumes\" layout"},
      {R"({"compression": {"fileData": {"level": 10}}})", "compression.fileData.level: out of range 0..9"},
      {R"({"compression": {"setupStream": "zip"}})", "compression.setupStream: expected one of \"lzma\", \"stored\""},
      {R"({"marker": "installer"})", "marker: expected one of \"setup\", \"uninstaller\""},
      {R"({"settings": {"SetupTitle": "x",}})", "project file is not valid JSON: parse error at line 1, column 33"},
      {"[1, 2]", "project: expected an object, got array"},
      {R"({"fonts": [["\u65e5", "f.ttf"]]})", "fonts[0][0]: character U+65E5 has no form in code page 1252"},
      {R"({"encoding": "ucs-2"})", "encoding: expected one of \"windows-1252\", \"windows-1250\""},
      {R"({"layout": {"kind": "volumes", "volumeSize": 10, "namePattern": "d\u00e9@$&%19"}})",
       "layout.namePattern: must be plain ASCII"},
  };
  for (const auto& [json, expected] : cases) {
    try {
      Parse(json);
      // Reached when nothing was thrown. It records a failure but does not stop the loop, so one
      // run shows all projects that are wrongly accepted.
      ADD_FAILURE() << "accepted: " << json;
    } catch (const builder::BuildError& error) {
      // The expected text may be any part of the message, so a row can leave out a long list of
      // allowed words. An exception of another type is not caught here and ends the whole test as
      // a failure.
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos)
          << "project: " << json << "\nmessage: " << error.what() << "\nexpected: " << expected;
    }
  }
}

// A plain JSON reader keeps the last of two equal keys, so an earlier block would be lost
// without a word.
TEST_F(BuilderProjectFile, AKeyGivenTwiceIsRefusedByItsPath) {
  // The path must count array elements correctly in the presence of nested values: the third
  // project has an array [1, 2] between two records, and its own elements must not advance the
  // position, so the repeated key is in registryEntries[2]. In the fourth the repetition sits
  // three levels deep, inside a language's texts.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"product": {"name": "A"}, "files": [{"source": "payload/app.exe"}], "product": {"name": "B"}})",
       "product: given twice in one object"},
      {R"({"product": {"name": "A"}, "files": [{"source": "payload/app.exe"}, {"source": "x", "source": "y"}]})",
       "files[1].source: given twice in one object"},
      {R"({"product": {"name": "A"}, "files": [{"source": "payload/app.exe"}],
           "registryEntries": [{"root": "HKCU", "key": "k"}, [1, 2], {"root": "HKCU", "key": "a", "key": "b"}]})",
       "registryEntries[2].key: given twice in one object"},
      {R"({"languages": [{"name": "X", "id": 1, "texts": {"25": "a", "25": "b"}}]})",
       "languages[0].texts.25: given twice in one object"},
  };
  for (const auto& [json, expected] : cases) {
    try {
      // Calls the parser directly, because the fixture's helper reads and rewrites the JSON, which
      // would drop the repetition before the builder saw it. The projects therefore bring their
      // own product or fail before anything else is needed.
      ParseProject(json, folder_.string());
      ADD_FAILURE() << "accepted: " << json;
    } catch (const builder::BuildError& error) {
      // The whole message is compared here, not a part of it as in the table of errors above.
      EXPECT_EQ(std::string(error.what()), expected) << json;
    }
  }
  // The same key in two different objects is no repetition.
  EXPECT_NO_THROW(ParseProject(R"({"product": {"name": "A"}, "files": [{"source": "payload/app.exe"},
                                   {"source": "payload/app.exe", "destination": "{app}\\b.exe"}]})",
                               folder_.string()));
}

TEST_F(BuilderProjectFile, RegistryDataIsStoredAsTheRuntimeReadsItsKind) {
  // A DWORD may be written as a signed or unsigned decimal or in hex, as a string or as a number,
  // and may also be a reference to a registry value. Binary data is pairs of hex digits. "12abc"
  // is valid only because its kind is string; as a DWORD it is refused.
  const auto project = Parse(R"({"registryEntries": [
      {"root": "HKCU", "key": "k", "kind": "dword", "data": "0x10"},
      {"root": "HKCU", "key": "k", "kind": "dword", "data": "0xFFFFFFFF"},
      {"root": "HKCU", "key": "k", "kind": "dword", "data": "4294967295"},
      {"root": "HKCU", "key": "k", "kind": "dword", "data": -2147483648},
      {"root": "HKCU", "key": "k", "kind": "dword", "data": "{reg:0}"},
      {"root": "HKCU", "key": "k", "kind": "dword"},
      {"root": "HKCU", "key": "k", "kind": "binary", "data": "0aFF"},
      {"root": "HKCU", "key": "k", "kind": "string", "data": "12abc"}]})");
  std::vector<std::string> data;
  // Field 3 is the data, after root, key and value name.
  for (const builder::Record& record : project.List(ListId::RegistryEntries)) data.push_back(record[3]);
  // DWORDs are stored as signed decimals of the same 32 bits: 0x10 gives 16, and both 0xFFFFFFFF
  // and 4294967295 give -1. {reg:0} counts references from 0 and becomes the code 81, the first of
  // them. Data left out stays empty rather than turning into 0, and binary and string data keep
  // their spelling, including the case of the hex digits.
  EXPECT_EQ(data, (std::vector<std::string>{"16", "-1", "-1", "-2147483648", "@$&%81", "", "0aFF", "12abc"}));
}

TEST_F(BuilderProjectFile, ASplashShowsOpaqueForTwoSecondsAndTheProgramToRunIsTicked) {
  Write("splash.bmp", "BM splash");
  auto project = Parse(R"({"sections": [{"type": "splash", "file": "splash.bmp"}],
                           "settings": {"FinishProgram": "{app}\\app.exe"}})");
  // None of these four values is in the project. The splash section brings the first three, with
  // the time in milliseconds and 255 as full opacity, and the program to run brings the tick on
  // the finish page.
  EXPECT_EQ(project.settings[setting::ShowSplash], "1");
  EXPECT_EQ(project.settings[setting::SplashTime], "2000");
  EXPECT_EQ(project.settings[setting::SplashOpacity], "255");
  EXPECT_EQ(project.settings[setting::RunProgramChecked], "1");
  // Values given in the project win over the derived ones, also when they are 0 or false: the
  // splash stays off although its image is in the package. A check for "empty or zero" in place of
  // "not given" would break this.
  project = Parse(R"({"sections": [{"type": "splash", "file": "splash.bmp"}],
                      "settings": {"FinishProgram": "{app}\\app.exe", "RunProgramChecked": false,
                                   "SplashTime": 500, "SplashOpacity": 128, "ShowSplash": 0}})");
  EXPECT_EQ(project.settings[setting::ShowSplash], "0");
  EXPECT_EQ(project.settings[setting::SplashTime], "500");
  EXPECT_EQ(project.settings[setting::SplashOpacity], "128");
  EXPECT_EQ(project.settings[setting::RunProgramChecked], "0");
  // Without a splash image and without a program to run, both settings stay off.
  project = Parse("{}");
  EXPECT_EQ(project.settings[setting::ShowSplash], "0");
  EXPECT_EQ(project.settings[setting::RunProgramChecked], "0");
}

// Names and indices come from one list; a slip in it (two names for one index, an index
// outside the table) would make the builder write a setting where the runtime reads another.
TEST(BuilderSettingNames, EachNameHasItsOwnIndexInsideTheTable) {
  std::set<int> indices;
  for (const auto& named : builder::SettingNames()) {
    // The insertion reports false for an index already in the set, which is how a second name for
    // one index shows up.
    EXPECT_TRUE(indices.insert(named.Index).second) << named.Name;
    EXPECT_GE(named.Index, 0);
    EXPECT_LT(named.Index, setting::Count);
    // The lookup has to return the index the list holds for that name; two equal names with
    // different indices would fail here for one of them.
    EXPECT_EQ(builder::SettingIndexByName(named.Name), named.Index);
  }
  // Pins one index to its number. The checks above would still pass if the whole list were shifted
  // or reordered, yet the runtime would then read other settings than the builder wrote.
  EXPECT_EQ(builder::SettingIndexByName("ShowWelcomePage"), 111);
  // Unlike language names, setting names must match in case, so a project with such a spelling
  // gets the unknown setting error.
  EXPECT_EQ(builder::SettingIndexByName("showwelcomepage"), std::nullopt);
  EXPECT_EQ(builder::DefaultSettingValue(setting::SetupTitle), "");
  EXPECT_EQ(builder::DefaultSettingValue(setting::ShowWelcomePage), "0");
  // 255 has the low eight bits set. A default of 0 in this mask would allow no version at all, so
  // it cannot share the "0" of the switches.
  EXPECT_EQ(builder::DefaultSettingValue(setting::AllowedWindowsMask), "255") << "every Windows version";
}

}  // namespace
}  // namespace setup
