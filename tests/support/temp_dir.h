/*
 * Makes a uniquely named directory under the system's temporary folder, hands out its path and
 * writes byte files into it. The object's lifetime is the directory's: the destructor deletes the
 * whole tree, so a path taken from it must not be used afterwards.
 */
#pragma once
// A fresh directory of a unique name (mkdtemp) for a test's files, removed
// with everything in it when it goes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

namespace gloamtest {

class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the unique name over the six X's, so it needs this mutable string, which
    // afterwards holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "gloamtest-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    path_ = pattern;
  }
  ~TempDir() {
    // The error_code overload reports a failed removal here instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the same directory a second time.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  std::filesystem::path Write(const std::string& name, std::span<const std::uint8_t> bytes) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace gloamtest
