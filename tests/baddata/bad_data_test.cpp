// Bad picture files never crash the game: run through the real program,
// each ends it with its one-line report on standard output and its number
// as the exit code, whichever of the six files it is and wherever it breaks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fixture_data.h"
#include "game/data_files.h"
#include "run_program.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 6> kFiles = {
    game::kSheetFiles[0].data(), game::kSheetFiles[1].data(), game::kSheetFiles[2].data(),
    game::kSheetFiles[3].data(), game::kTitleFile.data(),     game::kPlayScreenFile.data()};

bool IsPicture(const std::string& file) { return file.ends_with(".pi1"); }

std::string CaseName(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The test pictures in a directory anyone may read, and a replay that only
// waits: with good pictures the game plays its title, shows the play screen
// and waits there until the replay runs out.
class BadData : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::permissions(dir_.Path(), fs::perms(0755));
    fixture::WriteFixtureData(Data());
    fs::permissions(Data(), fs::perms(0755));
    std::ofstream(Replay()) << "0 0 0 0\n";
  }

  fs::path Data() const { return dir_.Path() / "data"; }
  fs::path Replay() const { return dir_.Path() / "wait.replay"; }

  gloamtest::Ending Run(const fs::path& data, gloamtest::RunAs as = {}) const {
    return gloamtest::RunProgram(
        {GLOAMBEAST_BINARY, "--headless", "--replay", Replay().string(), "--data", data.string()},
        as);
  }
  gloamtest::Ending Run() const { return Run(Data()); }

  void Truncate(const std::string& file, std::uintmax_t length) const {
    fs::resize_file(Data() / file, length);
  }
  std::uintmax_t SizeOf(const std::string& file) const { return fs::file_size(Data() / file); }
  void SetHeader(const std::string& file, unsigned width, unsigned height) const {
    std::fstream f(Data() / file, std::ios::in | std::ios::out | std::ios::binary);
    const char header[4] = {static_cast<char>(width >> 8), static_cast<char>(width),
                            static_cast<char>(height >> 8), static_cast<char>(height)};
    f.write(header, 4);
  }

 private:
  gloamtest::TempDir dir_;
};

// One line, "gloambeast: ... (error N)", naming the file, N the exit code.
void ExpectReport(const gloamtest::Ending& ending, int code, const std::string& file,
                  const std::string& alsoSays = {}) {
  ASSERT_TRUE(ending.exited) << ending.how;
  EXPECT_EQ(ending.code, code) << "it printed: " << ending.out;
  EXPECT_TRUE(ending.out.starts_with("gloambeast: ")) << ending.out;
  EXPECT_TRUE(ending.out.ends_with(" (error " + std::to_string(code) + ")\n")) << ending.out;
  EXPECT_EQ(ending.out.find('\n'), ending.out.size() - 1) << "not one line: " << ending.out;
  EXPECT_NE(ending.out.find(file), std::string::npos)
      << "does not name " << file << ": " << ending.out;
  if (!alsoSays.empty()) {
    EXPECT_NE(ending.out.find(alsoSays), std::string::npos) << ending.out;
  }
}

TEST_F(BadData, GoodPicturesPlayUntilTheReplayRunsOut) {
  const gloamtest::Ending ending = Run();
  ASSERT_TRUE(ending.exited) << ending.how;
  EXPECT_EQ(ending.code, 124);
  EXPECT_EQ(ending.out, "");
}

TEST_F(BadData, AMissingDataDirectoryIsPathNotFound) {
  ExpectReport(Run(Data() / "nowhere"), 3, "SCREEN57.dat");
}

// Every file cut short at every place where its reader changes what it
// reads: nothing at all, the header, the palette or the skipped word, the
// pixels, and the very last byte.
enum class Cut { Empty, InHeader, AfterSizes, InPalette, InPixels, LastByte };
struct Truncation {
  std::string file;
  Cut cut;
};

std::uintmax_t LengthFor(Cut cut, std::uintmax_t size) {
  switch (cut) {
    case Cut::Empty: return 0;
    case Cut::InHeader: return 3;    // inside the sheet's H, the picture's resolution word
    case Cut::AfterSizes: return 5;  // a sheet's W and H read, the skipped word cut
    case Cut::InPalette: return 20;  // a picture's palette
    case Cut::InPixels: return 6 + (size - 6) / 2;
    default: return size - 1;
  }
}

class Truncated : public BadData, public ::testing::WithParamInterface<Truncation> {};

TEST_P(Truncated, EndsWithFileTooShort) {
  const Truncation& t = GetParam();
  Truncate(t.file, LengthFor(t.cut, SizeOf(t.file)));
  ExpectReport(Run(), 100, t.file);
}

std::vector<Truncation> AllTruncations() {
  std::vector<Truncation> cases;
  for (const char* file : kFiles) {
    const Cut middle = IsPicture(file) ? Cut::InPalette : Cut::AfterSizes;
    for (Cut cut : {Cut::Empty, Cut::InHeader, middle, Cut::InPixels, Cut::LastByte})
      cases.push_back({file, cut});
  }
  return cases;
}

std::string TruncationName(const ::testing::TestParamInfo<Truncation>& info) {
  static constexpr const char* kCutNames[] = {"Empty",     "InHeader", "AfterSizes",
                                              "InPalette", "InPixels", "LastByte"};
  return CaseName(info.param.file) + "_" + kCutNames[static_cast<int>(info.param.cut)];
}

INSTANTIATE_TEST_SUITE_P(EveryFile, Truncated, ::testing::ValuesIn(AllTruncations()),
                         TruncationName);

// Sheet headers outside the limits: no block, no read past the area.
struct Header {
  const char* name;
  unsigned width, height;
};

class BadHeader : public BadData, public ::testing::WithParamInterface<Header> {};

TEST_P(BadHeader, EndsWithInvalidDataNamingTheSize) {
  const Header& h = GetParam();
  // The last sheet read: three sheets' blocks are already cut when it fails.
  SetHeader("SCREEN18.dat", h.width, h.height);
  ExpectReport(Run(), 13, "SCREEN18.dat",
               std::to_string(h.width) + " x " + std::to_string(h.height));
}

INSTANTIATE_TEST_SUITE_P(Limits, BadHeader,
                         ::testing::Values(Header{"WidthZero", 0, 100},
                                           Header{"HeightZero", 100, 0},
                                           Header{"Width321", 321, 10},
                                           Header{"Height201", 16, 201},
                                           Header{"StrideTimesHeightOver64000", 320, 191},
                                           Header{"WidthWhoseStrideWrapsToZero", 65535, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that is missing, a directory, or that the player may not read.
class EachFile : public BadData, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachFile, MissingIsFileNotFound) {
  fs::remove(Data() / GetParam());
  ExpectReport(Run(), 2, GetParam());
}

TEST_P(EachFile, ADirectoryInItsPlaceIsAccessDenied) {
  fs::remove(Data() / GetParam());
  fs::create_directory(Data() / GetParam());
  ExpectReport(Run(), 5, GetParam());
}

// Whatever else stands in the file's place is refused at once: a pipe would
// otherwise wait for a writer for ever.
TEST_P(EachFile, AnythingButARegularFileIsAccessDenied) {
  struct Stand {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const Stand stands[] = {
      {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
      {"a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
  };
  for (const Stand& stand : stands) {
    SCOPED_TRACE(stand.what);
    fs::remove(Data() / GetParam());
    stand.make(Data() / GetParam());
    gloamtest::RunAs quick;
    quick.timeoutSeconds = 10;
    ExpectReport(Run(Data(), quick), 5, GetParam());
  }
}

TEST_P(EachFile, ALinkLoopIsPathNotFound) {
  fs::remove(Data() / GetParam());
  fs::create_symlink(GetParam(), Data() / GetParam());
  ExpectReport(Run(), 3, GetParam());
}

TEST_P(EachFile, UnreadableIsAccessDenied) {
  fs::permissions(Data() / GetParam(), fs::perms::none);
  // Root reads any file: the program then runs as the user nobody.
  gloamtest::RunAs as;
  if (::geteuid() == 0) {
    as.nobody = true;
    if (::access(GLOAMBEAST_BINARY, R_OK | X_OK) != 0) GTEST_SKIP() << "cannot run the program";
  }
  const gloamtest::Ending ending = Run(Data(), as);
  if (ending.exited && ending.code == 126) GTEST_SKIP() << "cannot drop root to the user nobody";
  ExpectReport(ending, 5, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Six, EachFile, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
