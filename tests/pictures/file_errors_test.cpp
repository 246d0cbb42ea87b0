/*
 * Checks that a picture file that cannot be opened ends the program with a DOS error number and an
 * exact report. Three loaders are combined with five kinds of failure, so each loader must report
 * a failure in the same way. A case first prepares the temporary directory, then runs the loader
 * under RunToExit, which hands back the exit code and the printed text for comparison.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "pictures_test_support.h"
#include "run_to_exit.h"

namespace gloamtest {
namespace {

struct Loader {
  const char* name;
  std::function<void(const std::string&)> load;
};

void PrintTo(const Loader& value, std::ostream* out) { *out << value.name; }

struct OpenFailure {
  const char* name;
  const char* fileName;
  // Sets up the condition inside the temporary directory before the load; it does nothing when the
  // file is simply absent.
  std::function<void(const TempDir&)> prepare;
  int code;
  const char* reason;
  bool needsPermissions;  // root reads every file
};

void PrintTo(const OpenFailure& value, std::ostream* out) { *out << value.name; }

class OpenFailureTest : public PictureFileTest,
                        public ::testing::WithParamInterface<std::tuple<Loader, OpenFailure>> {};

TEST_P(OpenFailureTest, EndsTheProgramWithTheDosNumber) {
  const Loader& loader = std::get<0>(GetParam());
  const OpenFailure& failure = std::get<1>(GetParam());
  // Root ignores permission bits, so the open would succeed and the case could not show its
  // failure.
  if (failure.needsPermissions && ::geteuid() == 0)
    GTEST_SKIP() << "running as root, every file is readable";
  gfx::EnterGraphicsMode();
  failure.prepare(dir);
  // The loader gets a relative name while prepare writes under dir, so the test depends on
  // relative names being resolved there.
  const ProgramEnd end = RunToExit([&] { loader.load(failure.fileName); });
  EXPECT_EQ(end.code, failure.code);
  // The whole text is compared, including the final newline, and the number in it must equal the
  // exit code. Missing, for example, ends in "file not found (error 2)".
  EXPECT_EQ(end.report, std::string("gloambeast: cannot open ") + failure.fileName + ": " +
                            failure.reason + " (error " + std::to_string(failure.code) + ")\n");
}

const std::vector<std::uint8_t> kSomeBytes(40000, 0);

// A missing last name gives 2, but a parent that is absent or is a plain file gives 3. A directory
// under the file's name and a file without read permission both give 5.
INSTANTIATE_TEST_SUITE_P(
    Failures, OpenFailureTest,
    ::testing::Combine(
        ::testing::Values(
            Loader{"LoadPicture", [](const std::string& n) { pictures::LoadPicture(n); }},
            Loader{"LoadPicturePalette",
                   [](const std::string& n) { pictures::LoadPicturePalette(n); }},
            Loader{"LoadSheet", [](const std::string& n) { (void)pictures::LoadSheet(n); }}),
        ::testing::Values(
            OpenFailure{"Missing", "SCREEN57.dat", [](const TempDir&) {}, 2, "file not found",
                        false},
            OpenFailure{"MissingDirectory", "nowhere/SCREEN57.dat", [](const TempDir&) {}, 3,
                        "path not found", false},
            OpenFailure{"ParentIsAFile", "plain/SCREEN57.dat",
                        [](const TempDir& d) { d.Write("plain", kSomeBytes); }, 3, "path not found",
                        false},
            OpenFailure{"Directory", "SCREEN57.dat",
                        [](const TempDir&
                               d) { std::filesystem::create_directory(d.Path() / "SCREEN57.dat"); },
                        5, "access denied", false},
            OpenFailure{
                "Unreadable", "SCREEN57.dat",
                [](const TempDir& d) { ::chmod(d.Write("SCREEN57.dat", kSomeBytes).c_str(), 0); },
                5, "access denied", true})),
    [](const auto& info) {
      // The loader comes first in the test name, as in LoadSheet_Missing. The underscore is
      // allowed because googletest accepts only letters, digits and underscores here.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace gloamtest
