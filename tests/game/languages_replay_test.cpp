// Every language, end to end: the real program, headless, plays the winning
// and the give-up replays to the same moments as in English, with its own
// words in the panel, the speech log and the credit line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "fixture_data.h"
#include "game/startup.h"
#include "game/translation_table.h"
#include "game/translations.h"
#include "panel_reader.h"
#include "png_reader.h"
#include "run_program.h"
#include "temp_dir.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;

// One line of the speech log. The time stays text because it is only compared for equality.
struct Spoken {
  std::string ms;
  std::string text;
};

// Everything a run leaves behind, held in memory because its files go when Play returns.
struct LanguageRun {
  int exitCode = -1;
  std::string out;
  std::vector<gloamtest::RgbPicture> screenshots;
  std::vector<Spoken> log;
};

// language "": no --language at all.
LanguageRun Play(const std::string& replay, const std::string& language) {
  // A new directory for each run keeps one run's screenshots out of the next one's.
  const gloamtest::TempDir dir;
  const fs::path shots = dir.Path() / "shots", log = dir.Path() / "speech";
  std::vector<std::string> argv = {
      GLOAMBEAST_BINARY, "--headless",
      "--data",          fixture::FixtureDir().string(),
      "--replay",        std::string(GLOAM_REPLAY_DIR) + "/" + replay + ".replay",
      "--screenshots",   shots.string(),
      "--read-aloud",    "--speech-log",
      log.string()};
  if (!language.empty()) argv.insert(argv.end(), {"--language", language});
  const gloamtest::Ending ending = gloamtest::RunProgram(argv);
  LanguageRun run;
  // A process that ended without exiting normally counts as -1, which cannot pass for the expected
  // 0.
  run.exitCode = ending.exited ? ending.code : -1;
  run.out = ending.out;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(shots)) files.push_back(entry.path());
  // Directory order is unspecified. Sorting by name lets the same index stand for the same moment
  // in two runs.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) run.screenshots.push_back(gloamtest::ReadPngRgb(file));
  std::ifstream in(log, std::ios::binary);
  // A line such as "1200 NO WAY" splits into "1200" and "NO WAY". A line that does not match fails
  // the test but still adds an empty entry.
  const std::regex line("([0-9]+) (.+)");
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, line)) << text;
    run.log.push_back({m[1], m[2]});
  }
  return run;
}

// The panel's lines as the screenshot shows them, joined as the speech log
// joins them; "" for an empty panel.
std::string PanelText(const gloamtest::RgbPicture& shot) {
  const std::uint16_t word = fixture::PlayPalette()[15];
  std::array<std::uint8_t, 3> ink{};
  for (int c = 0; c < 3; ++c) {
    // Widens three bits to six and then to eight by repeating the top bits: 7 becomes 63 and then
    // 255, 4 becomes 36 and then 146. The result must equal the screenshot's own bytes, as the
    // comparison below is exact.
    const int level = 9 * ((word >> (8 - 4 * c)) & 7);
    ink[c] = static_cast<std::uint8_t>((level << 2) | (level >> 4));
  }
  // The title palette lacks this ink colour, so a picture shown in that palette reads as an empty
  // panel.
  const auto lines = ReadPanel([&](int x, int y) {
    const auto* p = &shot.rgb[static_cast<std::size_t>((y * 320 + x) * 3)];
    return p[0] == ink[0] && p[1] == ink[1] && p[2] == ink[2];
  });
  std::string text;
  // Empty lines add no space, so a two-line answer becomes one sentence with a single space at the
  // join.
  for (const std::string& line : lines)
    if (!line.empty()) (text += text.empty() ? "" : " ") += line;
  return text;
}

class LanguageReplays : public testing::TestWithParam<std::string> {
 protected:
  // The language is global to the test process, so it is put back for the tests that follow.
  void TearDown() override { game::SetLanguage("en"); }
};

TEST_P(LanguageReplays, PlayToTheSameMomentsAsEnglishWithTheirOwnWords) {
  for (const std::string replay : {"playthrough", "give_up"}) {
    SCOPED_TRACE(replay);
    const LanguageRun english = Play(replay, "");
    const LanguageRun run = Play(replay, GetParam());
    ASSERT_EQ(english.exitCode, 0);
    EXPECT_EQ(run.exitCode, english.exitCode);
    // The replays ran in processes of their own, so the language must be set here too before
    // CreditLine gives the expected words.
    game::SetLanguage(GetParam());
    EXPECT_EQ(run.out, std::string(game::CreditLine()) + "\n");
    // The sizes must agree before the loop below uses one index for both runs.
    ASSERT_EQ(run.screenshots.size(), english.screenshots.size());
    ASSERT_EQ(run.log.size(), english.log.size());
    std::set<std::string> said;
    for (std::size_t i = 0; i < run.log.size(); ++i) {
      EXPECT_EQ(run.log[i].ms, english.log[i].ms) << english.log[i].text;
      // The name itself is exempt, as it may stay the same in translation. Any other line equal to
      // the English one counts as untranslated.
      if (english.log[i].text != "GLOAMBEAST") {
        EXPECT_NE(run.log[i].text, english.log[i].text);
      }
      said.insert(run.log[i].text);
    }
    // Every panel shown reads back, glyph by glyph within the panel, as
    // the answer handed to the voice.
    int panels = 0;
    for (const gloamtest::RgbPicture& shot : run.screenshots) {
      const std::string panel = PanelText(shot);
      if (!panel.empty()) {
        ++panels;
        EXPECT_TRUE(said.contains(panel)) << panel;
      }
    }
    // Keeps the check above from passing merely because no panel could be read.
    EXPECT_GE(panels, 2);
  }
}

// Naming English must change nothing, so even the pixels are compared here, which the other
// languages cannot do.
TEST(LanguageReplays, EnglishByNameIsTheGameAsEver) {
  const LanguageRun plain = Play("playthrough", "");
  const LanguageRun english = Play("playthrough", "en");
  EXPECT_EQ(english.out, plain.out);
  ASSERT_EQ(english.screenshots.size(), plain.screenshots.size());
  for (std::size_t i = 0; i < plain.screenshots.size(); ++i)
    EXPECT_EQ(english.screenshots[i].rgb, plain.screenshots[i].rgb) << i;
  ASSERT_EQ(english.log.size(), plain.log.size());
  for (std::size_t i = 0; i < plain.log.size(); ++i) {
    EXPECT_EQ(english.log[i].ms, plain.log[i].ms);
    EXPECT_EQ(english.log[i].text, plain.log[i].text);
  }
}

// Takes the codes from the tables, so a new translation is tested without a change here. An
// English table would fail, since the words must differ from the English run.
std::vector<std::string> OtherLanguages() {
  std::vector<std::string> codes;
  for (const game::TranslationTable& table : game::TranslationTables())
    codes.emplace_back(table.code);
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Each, LanguageReplays, testing::ValuesIn(OtherLanguages()),
                         [](const auto& info) {
                           // GoogleTest allows no hyphen in a test name, so a code such as "pt-BR"
                           // becomes "pt_BR".
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace gametest
