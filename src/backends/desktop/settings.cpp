/*
 * Reads, layers and saves a settings file of "key value" lines while leaving the player's own text
 * in place. Words and ApplyLine turn lines into a Settings, in which an empty field means the key
 * is not set. Saving goes the other way: SaveSettings reads the file again under a lock, checks it
 * with ParseSettings, splices in the changed values with MergeSettings and swaps the result in by
 * a rename. MergeSettings relies on that check, as it expects a value after each key it replaces.
 */
#include "backends/desktop/settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "backends/common/languages.h"
#include "backends/common/read_aloud.h"
#include "backends/desktop/temporary_file.h"
#include "platform/program_exit.h"

namespace platform {
namespace {

// The yes/no settings, one row each: a new one is an optional<bool> of
// Settings and its row here, with nothing else to add for reading and writing.
struct FlagKey {
  std::string_view name;
  // A pointer to the member lets one loop read, compare or set any flag.
  std::optional<bool> Settings::*field;
};
constexpr std::array kFlags = {
    FlagKey{"fullscreen", &Settings::fullscreen},
    FlagKey{"read-aloud", &Settings::readAloud},
};
constexpr std::string_view kWindow = "window";

// The message in ApplyLine spells out both limits, so they change together.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

constexpr std::string_view kHeader = "# gloambeast settings, written by the game as they change\n";

// The carriage return counts as space, so files with CRLF line ends parse too; callers cut off the
// newline itself.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words of a line up to its comment, as places in the line.
struct Word {
  // MergeSettings needs the offset to replace a value without touching the rest of the line.
  std::size_t start;
  std::string_view text;
};
// "window 800 600 # big" gives three words, starting at 0, 7 and 11.
std::vector<Word> Words(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    // Only spaces were left, so there is no further word.
    if (i == start) break;
    // A # inside a word does not start a comment: "a#b" is one word.
    if (line[start] == '#') break;  // the rest of the line is a comment
    words.push_back({start, line.substr(start, i - start)});
  }
  return words;
}

std::optional<int> Side(std::string_view word) {
  int n = 0;
  const char* end = word.data() + word.size();
  // "800px" fails because parsing stops before the end. A number too big for an int leaves n at 0,
  // which is below the least side.
  if (std::from_chars(word.data(), end, n).ptr != end || n < kMinSide || n > kMaxSide) {
    return std::nullopt;
  }
  return n;
}

// What is wrong with one line, or nothing.
std::optional<std::string> ApplyLine(const std::vector<Word>& words, Settings& settings) {
  if (words.size() < 2) return "no \"key value\"";
  const std::string key(words[0].text);
  for (const FlagKey& flag : kFlags) {
    if (words[0].text != flag.name) continue;
    if (words.size() != 2 || (words[1].text != "yes" && words[1].text != "no")) {
      return key + " must be yes or no";
    }
    settings.*flag.field = words[1].text == "yes";
    return std::nullopt;
  }
  if (words[0].text == "language") {
    const auto known = words.size() == 2 ? KnownLanguage(words[1].text) : std::nullopt;
    if (!known) return "language must be one of " + LanguageList();
    settings.language = known;
  }
  if (words[0].text == kWindow) {
    // The count is checked before words[1] and words[2] are touched, and an extra word makes the
    // line wrong.
    const auto width = words.size() == 3 ? Side(words[1].text) : std::nullopt;
    const auto height = words.size() == 3 ? Side(words[2].text) : std::nullopt;
    if (!width || !height) return "window must be two whole numbers 64-16384";
    settings.window = WindowSize{*width, *height};
  }
  // An unknown key with a value also ends here without complaint, so such a line does not make the
  // file malformed, and a merge keeps it.
  return std::nullopt;
}

// The lines of a text, each with its newline when it has one.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // The newline stays with its line, so the pieces joined together give back the exact text. An
    // empty text has no lines.
    const std::size_t length = end == text.npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

// Each key with the value `changes` gives it, as it is written.
std::vector<std::pair<std::string_view, std::string>> ChangedValues(const Settings& changes) {
  std::vector<std::pair<std::string_view, std::string>> values;
  for (const FlagKey& flag : kFlags) {
    // This asks whether the flag is set, not whether it is true, so a "no" is written as well.
    if (const auto& value = changes.*flag.field)
      values.emplace_back(flag.name, *value ? "yes" : "no");
  }
  if (changes.window) {
    values.emplace_back(kWindow, std::to_string(changes.window->width) + " " +
                                     std::to_string(changes.window->height));
  }
  if (changes.language) values.emplace_back("language", std::string(*changes.language));
  return values;
}

void Complain(const std::filesystem::path& file, const std::string& what) {
  Warn("the settings file " + file.string() + " " + what);
}

// The file a chain of links ends at (the file itself when it is none).
std::filesystem::path FinalTarget(std::filesystem::path file) {
  // The limit ends a circle of links. The target is needed because a rename onto a link would
  // replace the link instead of the file it leads to.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!std::filesystem::is_symlink(file, error)) break;
    const std::filesystem::path next = std::filesystem::read_symlink(file, error);
    if (error) break;
    // A relative link counts from the folder the link is in, not from the current directory.
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return file;
}

// The folder held for the length of one save, so that two games' saves
// take turns; a game that holds it too long is not waited for.
class FolderTurn {
 public:
  explicit FolderTurn(const std::filesystem::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Tries for about two seconds, 200 times 10 ms, then goes on without the lock. The folder is
    // locked rather than the file, because each save replaces the file and a lock on the old one
    // would no longer keep others out.
    for (int tries = 0; fd_ >= 0 && tries < 200; ++tries) {
      // Only a lock held elsewhere is worth another try; any other error returns at once, without
      // the lock.
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~FolderTurn() {
    if (fd_ >= 0) ::close(fd_);  // lets go of the lock
  }
  FolderTurn(const FolderTurn&) = delete;
  FolderTurn& operator=(const FolderTurn&) = delete;

 private:
  int fd_;
};

// Writes all of text to fd; the system's reason when it cannot.
std::optional<std::string> WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // A write may take just part of the text, so the loop goes on with the rest.
    const ssize_t done = ::write(fd, text.data(), text.size());
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return std::strerror(errno);
    if (done == 0) return std::strerror(ENOSPC);
    text.remove_prefix(static_cast<std::size_t>(done));
  }
  return std::nullopt;
}

}  // namespace

SettingsParse ParseSettings(std::string_view text) {
  SettingsParse result;
  int number = 0;
  for (const std::string_view line : Lines(text)) {
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    ++number;
    const auto words = Words(line.substr(0, line.find('\n')));
    if (words.empty()) continue;
    if (const auto wrong = ApplyLine(words, result.settings)) {
      // One wrong line discards the settings read before it as well. A repeated key is no error:
      // the later line overwrites the earlier.
      return SettingsParse{Settings{}, "line " + std::to_string(number) + ": " + *wrong};
    }
  }
  return result;
}

std::string MergeSettings(std::string_view text, const Settings& changes) {
  const std::vector<std::string_view> lines = Lines(text);
  // The copies take the edits, while the views in lines keep pointing at the unchanged text.
  std::vector<std::string> merged(lines.begin(), lines.end());
  std::string added;  // the keys not there yet, for the end
  for (const auto& [key, value] : ChangedValues(changes)) {
    // The line that counts is the last of the key.
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto words = Words(lines[i].substr(0, lines[i].find('\n')));
      if (!words.empty() && words[0].text == key) last = i;
    }
    if (!last) {
      // Held back until the end, so that new keys come after the lines already there.
      added += std::string(key) + " " + value + "\n";
      continue;
    }
    const std::string_view line = lines[*last];
    const auto words = Words(line.substr(0, line.find('\n')));
    const std::size_t from = words[1].start;
    const std::size_t to = words.back().start + words.back().text.size();
    // Everything outside the value survives. Setting 1024 768 in "window  800 600  # mine"
    // replaces columns 8 to 14 and gives "window  1024 768  # mine".
    merged[*last] = std::string(line.substr(0, from)) + value + std::string(line.substr(to));
  }
  std::string out;
  for (const std::string& line : merged) out += line;
  // Without this, a new key would be glued to a last line that has no newline.
  if (!added.empty() && !out.empty() && !out.ends_with('\n')) out += '\n';
  return out + added;
}

// The header is a comment line, so it holds no key and each set value is added below it.
std::string FormatSettings(const Settings& settings) { return MergeSettings(kHeader, settings); }

Settings ChangedKeys(const Settings& before, const Settings& after) {
  Settings changed;
  for (const FlagKey& flag : kFlags) {
    // A field left empty in the result means no change.
    if (after.*flag.field != before.*flag.field) changed.*flag.field = after.*flag.field;
  }
  if (after.window != before.window) changed.window = after.window;
  if (after.language != before.language) changed.language = after.language;
  return changed;
}

Settings Overlaid(Settings base, const Settings& changes) {
  for (const FlagKey& flag : kFlags) {
    // An empty field in changes leaves the base value alone, so partial changes can be stacked.
    if (changes.*flag.field) base.*flag.field = changes.*flag.field;
  }
  if (changes.window) base.window = changes.window;
  if (changes.language) base.language = changes.language;
  return base;
}

StartSettings LayerSettings(const Options& commandLine, const Settings& saved,
                            std::optional<std::string_view> environmentLanguage) {
  StartSettings start{commandLine.window, commandLine.readAloud};
  // The saved window state is used only while the command line's scale is 0; any other scale
  // leaves the command line's window as it is.
  if (commandLine.window.scale == 0) {
    start.window.fullscreen = commandLine.window.fullscreen || saved.fullscreen.value_or(false);
    if (saved.window) start.window.saved = Size{saved.window->width, saved.window->height};
  }
  // The desktop always has its voice.
  start.readAloud = StartsReadingAloud({commandLine.readAloud, commandLine.quiet,
                                        commandLine.replay.has_value(), saved.readAloud, true});
  if (commandLine.language) {
    start.language = *commandLine.language;
  } else if (!commandLine.replay) {
    // The command line comes first, then the saved language, then the environment, then "en". A
    // replay without a language option skips this, so the saved and environment languages do not
    // affect it.
    start.language = saved.language.value_or(environmentLanguage.value_or("en"));
  }
  return start;
}

std::optional<std::filesystem::path> SettingsFile(const UserEnvironment& env) {
  const auto config = ConfigFolder(env);
  if (!config) return std::nullopt;
  return *config / "gloambeast" / "settings";
}

std::optional<Settings> LoadSettings(const std::filesystem::path& file) {
  const SmallFile read = ReadSmallFile(file);
  // A missing file is a normal start with nothing set. The empty result further down is different:
  // it tells KeptSettings never to write over a file that could not be used.
  if (read.missing) return Settings{};
  if (!read.text) {
    Complain(file, read.error + "; going on without it");
    return std::nullopt;
  }
  SettingsParse parsed = ParseSettings(*read.text);
  if (!parsed.error.empty()) {
    Complain(file,
             "is malformed (" + parsed.error + "); going on without it, and leaving it as it is");
    return std::nullopt;
  }
  return parsed.settings;
}

bool SaveSettings(const std::filesystem::path& file, const Settings& changes) {
  const auto failed = [&file](const std::string& reason) {
    Warn("cannot save the settings in " + file.string() + ": " + reason);
    return false;
  };
  // Two savers in one process take turns too (one temporary name each).
  static std::mutex oneAtATime;
  const std::scoped_lock turn(oneAtATime);

  const std::filesystem::path target = FinalTarget(file);
  const std::filesystem::path folder = target.parent_path();
  std::error_code error;
  // The folder must exist before FolderTurn can open and lock it.
  std::filesystem::create_directories(folder, error);
  if (error) return failed(error.message());
  // Held until the function returns, so the read, the merge and the rename form one turn. Reading
  // before the lock could lose a key another game has just saved.
  const FolderTurn folderTurn(folder);
  RemoveStaleTemporaries(folder);

  const SmallFile now = ReadSmallFile(target);
  if (!now.text && !now.missing) return failed("it " + now.error);
  if (now.text) {
    const SettingsParse parsed = ParseSettings(*now.text);
    if (!parsed.error.empty()) {
      return failed("it is malformed (" + parsed.error + "), so it is left as it is");
    }
  }
  const std::string text = now.text ? MergeSettings(*now.text, changes) : FormatSettings(changes);
  // An unchanged text needs no new file, and this counts as saved.
  if (now.text && text == *now.text) return true;

  TemporaryFile temporary(TemporaryName(target));
  ::unlink(temporary.Path().c_str());  // a save of ours that was killed
  const int fd =
      ::open(temporary.Path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return failed(std::strerror(errno));
  std::optional<std::string> reason;
  struct stat status {};
  // The replacement is a new file, so it is given the old one's permission bits; a first file
  // keeps those from open and the umask.
  if (now.text && ::stat(target.c_str(), &status) == 0 &&
      ::fchmod(fd, status.st_mode & 07777) != 0) {
    reason = std::strerror(errno);
  }
  // From here the first failure is the one reported: later steps are skipped once a reason is set,
  // but the close still runs.
  if (!reason) reason = WriteAll(fd, text);
  // The data is forced to disk before the rename, so that a crash does not leave the settings name
  // on a file whose contents never arrived.
  if (!reason && ::fsync(fd) != 0) reason = std::strerror(errno);
  if (::close(fd) != 0 && !reason) reason = std::strerror(errno);
  if (reason) return failed(*reason);
  if (::rename(temporary.Path().c_str(), target.c_str()) != 0) return failed(std::strerror(errno));
  temporary.Kept();
  return true;
}

}  // namespace platform
