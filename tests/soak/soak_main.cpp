// The soak: game after game on random mouse input, in one process, until a
// number of answered commands is reached. Every rule of the game's record is
// checked at every query, pause and answer (InvariantBackend); between games
// everything is put back as at program start and the heap must come back to
// where it was.
//
//   gloam_soak [--data DIR] [--seed N] [--commands N] [--runs N]
//              [--first-run K] [--save-replay FILE]
//
// Without --data the game plays on the test pictures, written to a
// directory of its own. A broken rule or an unexpected exit code stops the
// soak with exit code 1 and saves the game's replay (soak-failed.replay in
// the current directory unless --save-replay says where), which the real
// program plays the same: gloambeast --headless --replay FILE --data DIR.
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backends/desktop/data_folder.h"
#include "exit_code.h"
#include "fixture_data.h"
#include "game/startup.h"
#include "invariant_backend.h"
#include "mouse_generator.h"
#include "new_game.h"
#include "platform/exit_codes.h"
#include "temp_dir.h"

namespace {

struct Settings {
  std::optional<std::filesystem::path> data;
  std::uint64_t seed = 1;
  std::uint64_t commands = 5000;
  std::uint64_t runs = UINT64_MAX;
  std::uint64_t firstRun = 0;
  std::filesystem::path saveReplay = "soak-failed.replay";
};

[[noreturn]] void Usage(const char* problem) {
  std::fprintf(stderr, "gloam_soak: %s\n", problem);
  std::exit(64);
}

Settings ParseArguments(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) Usage("every option takes a value");
    const char* value = argv[++i];
    char* end = nullptr;
    const std::uint64_t number = std::strtoull(value, &end, 10);
    const bool isNumber = end != value && *end == '\0';
    if (option == "--data")
      s.data = value;
    else if (option == "--save-replay")
      s.saveReplay = value;
    else if (!isNumber)
      Usage("a number was expected");
    else if (option == "--seed")
      s.seed = number;
    else if (option == "--commands")
      s.commands = number;
    else if (option == "--runs")
      s.runs = number;
    else if (option == "--first-run")
      s.firstRun = number;
    else
      Usage("unknown option");
  }
  return s;
}

// Each game's own seed, well spread whatever the soak's seed is.
std::uint64_t GameSeed(std::uint64_t seed, std::uint64_t run) {
  std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + run;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void SaveReplay(const std::filesystem::path& file, const soak::GeneratedGame& game,
                std::uint64_t seed, std::uint64_t run) {
  std::ofstream out(file);
  out << "# soak seed " << seed << ", run " << run << " (" << soak::StyleName(game.style) << ")\n";
  for (const platform::ReplayEvent& e : game.events)
    out << e.ms << ' ' << e.state.x << ' ' << e.state.y << ' ' << e.state.buttons << '\n';
}

// Back to the zeroes of program start.
void ResetGame() {
  platform::Uninstall();
  gloamtest::ResetForNewGame();
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") return (status >> value) ? value : 0;
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

struct GameResult {
  int code = -1;
  bool won = false;
  std::uint64_t answers = 0, events = 0;
  std::string broken;
};

// One game from program start to its end, and everything put back after.
GameResult PlayGame(std::uint64_t gameSeed) {
  soak::GeneratedGame generated = soak::GenerateGame(gameSeed);
  GameResult result;
  result.events = generated.events.size();
  auto owned = std::make_unique<soak::InvariantBackend>(std::move(generated.events));
  const soak::InvariantBackend& backend = *owned;
  platform::Install(std::move(owned));
  result.code = gloamtest::ExitCodeOf([] { game::RunGame(); }).value_or(-1);
  result.won = backend.Won();
  result.answers = backend.Answers();
  result.broken = backend.Broken();
  ResetGame();
  return result;
}

struct Tally {
  std::uint64_t runs = 0, answers = 0, events = 0, won = 0, gaveUp = 0, ranOut = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const Settings settings = ParseArguments(argc, argv);
  // The test pictures in a directory that goes when the soak ends.
  std::optional<gloamtest::TempDir> fixtureData;
  if (!settings.data) fixture::WriteFixtureData(fixtureData.emplace().Path());
  platform::UseDataFolder(settings.data ? *settings.data : fixtureData->Path());
  // The credit line of each ending and the line of each replay that runs
  // out are of no interest here; the soak's own lines go to the real stderr.
  std::FILE* report = fdopen(::dup(STDERR_FILENO), "w");
  if (report == nullptr || std::freopen("/dev/null", "w", stdout) == nullptr ||
      std::freopen("/dev/null", "w", stderr) == nullptr)
    return 1;

  constexpr std::size_t kHeapSlack = 64 * 1024;
  const auto started = std::chrono::steady_clock::now();
  Tally tally;
  std::size_t heapBaseline = 0, heapHighest = 0;
  long rssFirst = 0;
  for (std::uint64_t run = settings.firstRun;
       tally.answers < settings.commands && tally.runs < settings.runs; ++run) {
    const GameResult result = PlayGame(GameSeed(settings.seed, run));
    tally.runs++;
    tally.events += result.events;
    tally.answers += result.answers;
    if (result.code == 0)
      (result.won ? tally.won : tally.gaveUp)++;
    else if (result.code == platform::kExitReplayRanOut)
      tally.ranOut++;
    if (result.code != 0 && result.code != platform::kExitReplayRanOut) {
      const soak::GeneratedGame game = soak::GenerateGame(GameSeed(settings.seed, run));
      SaveReplay(settings.saveReplay, game, settings.seed, run);
      std::fprintf(report, "gloam_soak: run %llu (%s, seed %llu): %s; its replay is %s\n",
                   static_cast<unsigned long long>(run), soak::StyleName(game.style),
                   static_cast<unsigned long long>(settings.seed),
                   result.broken.empty() ? ("exit code " + std::to_string(result.code)).c_str()
                                         : result.broken.c_str(),
                   settings.saveReplay.c_str());
      return 1;
    }

    const std::size_t heap = HeapInUse();
    if (tally.runs == 1) {
      heapBaseline = heap;
      rssFirst = ResidentKiB();
    } else if (heap > heapBaseline + kHeapSlack) {
      std::fprintf(report,
                   "gloam_soak: after run %llu the heap holds %zu bytes, %zu after the first\n",
                   static_cast<unsigned long long>(run), heap, heapBaseline);
      return 1;
    }
    if (heap > heapHighest) heapHighest = heap;
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(
      report,
      "gloam_soak: seed %llu: %llu games, %llu commands answered, %llu mouse events; "
      "endings: %llu won, %llu given up; %llu replays ran out; %.1f s\n"
      "gloam_soak: heap in use %zu bytes after the first game, at most %zu after any; "
      "resident %ld KiB after the first game, %ld KiB at the end\n",
      static_cast<unsigned long long>(settings.seed), static_cast<unsigned long long>(tally.runs),
      static_cast<unsigned long long>(tally.answers), static_cast<unsigned long long>(tally.events),
      static_cast<unsigned long long>(tally.won), static_cast<unsigned long long>(tally.gaveUp),
      static_cast<unsigned long long>(tally.ranOut), seconds, heapBaseline, heapHighest, rssFirst,
      ResidentKiB());
  return 0;
}
