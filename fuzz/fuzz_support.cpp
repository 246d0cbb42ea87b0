/*
 * Gives fuzz targets one shared set-up per process and the means to feed files in and check the
 * reports that come out. SetUpReaders must run before TakeStdout, because it redirects standard
 * output to the capture file that TakeStdout reads and empties. A target then writes its input
 * with WriteDataFile, calls a reader, and passes what TakeStdout returns to CheckFailureReport. A
 * check that fails aborts the process through Broken.
 */
#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

#include "backends/desktop/data_folder.h"
#include "gfx/surface.h"
#include "platform/data_file_errors.h"
#include "temp_dir.h"

namespace fuzzing {
namespace {

int captureReader = -1;

// Standard output goes to an append-only file, so emptying it with
// ftruncate sends the next report to its start again.
void CaptureStdout() {
  const std::filesystem::path capture = DataDirectory() / "stdout.txt";
  const int writer = ::open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
  captureReader = ::open(capture.c_str(), O_RDONLY);
  Require(writer >= 0 && captureReader >= 0, "cannot open the stdout capture file");
  // Text still buffered belongs to the old standard output, so it must leave before the descriptor
  // is replaced.
  std::fflush(stdout);
  Require(::dup2(writer, STDOUT_FILENO) >= 0, "cannot redirect stdout");
  ::close(writer);
}

}  // namespace

void Broken(std::string_view what) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

const std::filesystem::path& DataDirectory() {
  static const gloamtest::TempDir dir;
  return dir.Path();
}

NullPlatform& SetUpReaders() {
  static NullPlatform* quiet = [] {
    CaptureStdout();
    auto backend = std::make_unique<NullPlatform>();
    // Taken before the move, which leaves the local unique_ptr empty.
    NullPlatform* raw = backend.get();
    platform::Install(std::move(backend));
    gfx::EnterGraphicsMode();
    platform::UseDataFolder(DataDirectory());
    return raw;
  }();
  return *quiet;
}

void WriteDataFile(std::string_view fileName, std::span<const std::uint8_t> bytes) {
  std::ofstream out(DataDirectory() / fileName, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  Require(static_cast<bool>(out), "cannot write the data file");
}

std::string TakeStdout() {
  std::fflush(stdout);
  std::string text;
  char chunk[512];
  off_t offset = 0;
  // pread names its offset, so the reader's own position never matters when the file is emptied.
  // 700 bytes come as 512, then 188, then 0, which ends the loop.
  for (ssize_t got; (got = ::pread(captureReader, chunk, sizeof chunk, offset)) > 0; offset += got)
    text.append(chunk, static_cast<std::size_t>(got));
  Require(::ftruncate(STDOUT_FILENO, 0) == 0, "cannot empty the stdout capture file");
  return text;
}

void CheckFailureReport(const std::string& output, std::string_view fileName, int code) {
  static const std::set<int> kReaderNumbers = {platform::kFileNotFound, platform::kPathNotFound,
                                               platform::kAccessDenied, platform::kInvalidData,
                                               platform::kFileTooShort};
  Require(kReaderNumbers.contains(code), "exit code is not one of the readers' numbers");
  const std::string tail = " (error " + std::to_string(code) + ")\n";
  Require(output.starts_with("gloambeast: "), "report does not start with the program's name");
  Require(output.ends_with(tail), "report does not end with its error number");
  // The first newline must also be the last byte. The prefix check above has already refused empty
  // output, for which size() - 1 would wrap.
  Require(output.find('\n') == output.size() - 1, "report is not exactly one line");
  Require(output.find(fileName) != std::string::npos, "report does not name the file");
}

}  // namespace fuzzing
