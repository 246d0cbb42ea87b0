// Reading aloud, end to end: the real program, headless, with --read-aloud
// and --speech-log, against what a child should hear, written out by hand
// from the game's texts; and the same game with reading aloud on and off.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fixture_data.h"
#include "run_program.h"
#include "temp_dir.h"
#include "text_files.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;

// One line of the speech log: the game-clock time and the text as the screen shows it, in capitals
// and with the game's spelling, not the lower-case form made for the voice.
struct Spoken {
  std::uint64_t ms;
  std::string text;
};

// What one run of the program left behind. The copies of a run share its directory, so a test can
// still read the record and the screenshots after Play has returned.
struct SpokenRun {
  // Stays -1 unless the program ended by exiting, so a run that was killed cannot pass for exit
  // code 0.
  int exitCode = -1;
  std::vector<Spoken> log;
  std::shared_ptr<gloamtest::TempDir> work = std::make_shared<gloamtest::TempDir>();
  // Taken from work, so it must be declared after it: members are initialised in the order of
  // their declaration.
  fs::path dir = work->Path();  // the run's screenshots/, record and speech log
};

std::string Replay(const std::string& name) {
  return std::string(GLOAM_REPLAY_DIR) + "/" + name + ".replay";
}

// Runs the program on one replay and parses its speech log. The log is asked for whether or not
// reading aloud is on, so an empty log shows that nothing was spoken, not that nobody asked.
SpokenRun Play(const std::string& replay, bool readAloud) {
  SpokenRun run;
  fs::create_directory(run.dir / "screenshots");
  std::vector<std::string> argv = {GLOAMBEAST_BINARY, "--headless",
                                   "--data",          fixture::FixtureDir().string(),
                                   "--replay",        Replay(replay),
                                   "--screenshots",   (run.dir / "screenshots").string(),
                                   "--record",        (run.dir / "record").string(),
                                   "--speech-log",    (run.dir / "speech").string()};
  if (readAloud) argv.push_back("--read-aloud");
  const gloamtest::Ending ending = gloamtest::RunProgram(argv);
  run.exitCode = ending.exited ? ending.code : -1;
  std::ifstream in(run.dir / "speech", std::ios::binary);
  // The text must start with something other than a space, so exactly one space separates it from
  // the time. "1820 KEY" gives 1820 and "KEY"; a line without text does not match.
  const std::regex line("([0-9]+) ([^ ].*)");
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, line)) << "not \"<ms> <text>\": " << text;
    run.log.push_back({std::stoull(m[1]), m[2]});
  }
  return run;
}

std::vector<std::string> Texts(const SpokenRun& run) {
  std::vector<std::string> texts;
  for (const Spoken& s : run.log) texts.push_back(s.text);
  return texts;
}

// The game-clock times of the replay's presses.
std::vector<std::uint64_t> PressTimes(const std::string& replay) {
  std::ifstream in(Replay(replay));
  std::vector<std::uint64_t> presses;
  int before = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::uint64_t ms = 0;
    int x = 0, y = 0, buttons = 0;
    // Blank lines, comments and lines without four leading numbers are passed over and leave the
    // last button state as it was.
    if (line.empty() || line[0] == '#' || !(words >> ms >> x >> y >> buttons)) continue;
    // A press is the step from no button to some button. Button states 0, 1, 1, 0, 2 give two
    // presses, at the second and the fifth line; holding a button or adding another to it gives
    // none.
    if (before == 0 && buttons != 0) presses.push_back(ms);
    before = buttons;
  }
  return presses;
}

// A verb is handed to the voice when the press that picks it is seen: within
// a few queries of the press, on the game clock.
void ExpectVerbsAtTheirPresses(const SpokenRun& run, const std::string& replay) {
  const std::vector<std::uint64_t> presses = PressTimes(replay);
  int verbs = 0;
  for (const Spoken& s : run.log) {
    if (s.text != "OPERATE" && s.text != "TAKE" && s.text != "USE") continue;
    ++verbs;
    // A press at 1000 ms accounts for a verb logged from 1000 to 1020 ms. One logged before its
    // press, or later than that, fails.
    EXPECT_TRUE(std::any_of(presses.begin(), presses.end(),
                            [&](std::uint64_t p) { return p <= s.ms && s.ms <= p + 20; }))
        << s.text << " at " << s.ms << " ms follows no press";
  }
  // Without this a log holding no verbs would pass, as the loop would have checked nothing.
  EXPECT_GT(verbs, 0);
  // The comparison is strict, so entries with equal times count as sorted; only a time that goes
  // backwards fails.
  EXPECT_TRUE(std::is_sorted(run.log.begin(), run.log.end(),
                             [](const Spoken& a, const Spoken& b) { return a.ms < b.ms; }));
}

// There are two entries, not three: the last two literals have no comma between them and join into
// one. Both the winning game and giving up begin with these.
const std::vector<std::string> kStart = {
    "GLOAMBEAST",
    "CLICK TO BEGIN PICK A BUTTON ON THE RIGHT, THEN A THING IN THE LIST. WITH THE KEY BUTTON "
    "PICK TWO - WHAT TO USE, THEN WHERE. POCKETS"};

// Each action reads as the verb, one label, or two after USE, and then the answer. The order
// follows the puzzle: kicking the rope down frees the key, and the key opens the blue door. The
// clock must go back to its corner before the hatch lets the player through, hence the refused try
// at the hatch and the second visit to the tall door.
const std::vector<std::string> kToTheMouseHole = {
    "OPERATE",
    "RED DOOR",
    "SUDDENLY YOU OPEN THE DOOR",
    "OPERATE",
    "RED DOOR",
    "YOU ENTER THE ROOM",
    "USE",
    "ROPE",
    "BOARD",
    "YOU KICK THE ROPE DOWN",
    "TAKE",
    "KEY",
    "NOW YOU HAVE THE KEY",
    "OPERATE",
    "WAY BACK",
    "YOU EXIT THE WHOLE ROOM",
    "USE",
    "KEY",
    "BLUE DOOR",
    "YYYYYYYEEEEEEEEEEEEEEES, THAT'S THE WAY TO OPEN THE DOOR",
    "OPERATE",
    "BLUE DOOR",
    "THIS ROOM IS SOMETHING REALLY SPECIAL",
    "OPERATE",
    "TALL DOOR",
    "WHAT A DOOR!",
    "OPERATE",
    "TALL DOOR",
    "WHAT A ROOM",
    "TAKE",
    "CLOCK",
    "YOU'RE THE NEW OWNER OF THIS RATHER HEAVY CLOCK",
    "OPERATE",
    "WAY BACK",
    "DON'T YOU LIKE THE ROOM",
    "USE",
    "CLOCK",
    "HATCH",
    "YOU SMASH THE HATCH [BAAANG]",
    "OPERATE",
    "HATCH",
    "THE THE HEAVY CLOCK WON'T FIT",
    "OPERATE",
    "TALL DOOR",
    "WHAT A ROOM",
    "USE",
    "CLOCK",
    "WINDOW",
    "MY FOOOOOOT!!! YOU KICK THE DAMN CLOCK BACK TO THE CORNER",
    "OPERATE",
    "WAY BACK",
    "DON'T YOU LIKE THE ROOM",
    "OPERATE",
    "HATCH",
    "YOU SQUEASE THROUGH THE HOLE",
    "OPERATE",
    "DOOR",
    "YET ANOTHER ROOM",
};

// Continues from the mouse-hole room, where the list above ends. The clock is fetched again and
// brought in through the old door, the throw yields the coin, and the coin brings the creature
// back. From "YOU RUN OUT FROM THE HOUSE" on, the entries are the ending's texts, with no verbs or
// labels between them.
const std::vector<std::string> kToTheWin = {
    "OPERATE",
    "OLD DOOR",
    "YOU FIX THE DOOR",
    "OPERATE",
    "OLD DOOR",
    "GENTLY YOU OPEN THE DOOR",
    "OPERATE",
    "OLD DOOR",
    "BACK HERE AGAIN",
    "OPERATE",
    "BLUE DOOR",
    "THIS ROOM IS SOMETHING REALLY SPECIAL",
    "OPERATE",
    "SIDE DOOR",
    "YOU KICK UP THE DOOR",
    "OPERATE",
    "SIDE DOOR",
    "A NEW ROOM AND WHAT'S THAT... WASN'T IT THE GLOAMBEAST",
    "OPERATE",
    "GLOAMBEAST",
    "YOU CAN NO LONGER SEE HIM",
    "OPERATE",
    "WAY BACK",
    "YES",
    "OPERATE",
    "TALL DOOR",
    "WHAT A ROOM",
    "TAKE",
    "CLOCK",
    "YOU'RE THE NEW OWNER OF THIS RATHER HEAVY CLOCK",
    "OPERATE",
    "WAY BACK",
    "DON'T YOU LIKE THE ROOM",
    "OPERATE",
    "WAY BACK",
    "NOW YOU'RE BACK THERE YOU BEGAN",
    "OPERATE",
    "OLD DOOR",
    "YOU RECOGNISE THIS ROOM",
    "USE",
    "CLOCK",
    "BAD GUY",
    "YOU THROW YOUR CLOCK TO THE BAD GUY, BUT HE JUMPS INTO THE MOUSE HOLE A COIN FLIES INTO "
    "YOUR POCKET",
    // after the throw the clock's label stands in the bad guy's row
    "TAKE",
    "CLOCK",
    "YOU'LL NEVER SEE YOUR CLOCK AGAIN",
    "OPERATE",
    "OLD DOOR",
    "BACK HERE AGAIN",
    "OPERATE",
    "BLUE DOOR",
    "THIS ROOM IS SOMETHING REALLY SPECIAL",
    "OPERATE",
    "SIDE DOOR",
    "A NEW ROOM AND NO MORE",
    "USE",
    "COIN",
    "JUKEBOX",
    "YOU THROW THE COIN INTO THE JUKEBOX THERE IS THE GLOAMBEAST AGAIN",
    "TAKE",
    "GLOAMBEAST",
    "YOU HAVE THE GLOAMBEAST!",
    "YOU RUN OUT FROM THE HOUSE",
    "THE NIGHT QUICKLY TURNS INTO DAY",
    "HAVE YOU GOT THE GLOAMBEAST?",
    "REALLY?",
    "YOU'RE KIDDING",
    "REALLY?",
    "WHAT A GUY",
    "HERE YOU ARE, FIVE YEARS OLD AND YOU HAVE SOLVED THE MYSTERY WITH THE NOT SO BOGUS "
    "GLOAMBEAST, AND MAYBE SAVED THE WORLD",
    "PRESS MOUSE BOTTON TO END",
};

// The question is asked twice, answered first with continue and then with end. The locked door
// between them shows that the game really goes on after the first answer. The two blanks before "-
// CONTINUE" belong to the text itself.
const std::vector<std::string> kGivingUp = {
    "OPERATE",
    "GO TO BED",
    "DO YOU REALLY WANT TO END LEFT BUTTON  - CONTINUE RIGHT BUTTON - END",
    "CONTINUE PLAYING",
    "OPERATE",
    "BLUE DOOR",
    "THE DOOR SEEMS TO BE LOCKED",
    "OPERATE",
    "GO TO BED",
    "DO YOU REALLY WANT TO END LEFT BUTTON  - CONTINUE RIGHT BUTTON - END",
    "YOU DECIDE TO SOLVE THE MYSTERY ANOTHER DAY PRESS MOUSE BUTTON TO END",
};

// Keeps the order of the parts and of the entries within them, since the tests compare whole logs
// in sequence.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(SpeechLog, TheWinningGameReadAloud) {
  const SpokenRun run = Play("playthrough", true);
  EXPECT_EQ(run.exitCode, 0);
  // The whole log is compared, so an extra, missing or repeated utterance fails as much as a wrong
  // one.
  EXPECT_EQ(Texts(run), Join({kStart, kToTheMouseHole, kToTheWin}));
  ExpectVerbsAtTheirPresses(run, "playthrough");
}

// Needs a replay of its own, as this game ends by the player's choice and never reaches the
// ending's texts.
TEST(SpeechLog, GivingUpReadAloud) {
  const SpokenRun run = Play("give_up", true);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(Texts(run), Join({kStart, kGivingUp}));
  ExpectVerbsAtTheirPresses(run, "give_up");
}

// An answer is handed over as the panel shows it: after the slide of the
// key's label, not at the click that asked for it.
TEST(SpeechLog, AnAnswerIsSpokenWhenThePanelShowsIt) {
  const SpokenRun run = Play("playthrough", true);
  const auto at = [&](const std::string& text) {
    const auto it = std::find_if(run.log.begin(), run.log.end(),
                                 [&](const Spoken& s) { return s.text == text; });
    // Zero stands for a text that was never spoken; the assertion below turns that into a failure
    // before the time is used.
    return it == run.log.end() ? std::uint64_t{0} : it->ms;
  };
  // This answer occurs once in the winning game, so the first match is the right one.
  const std::uint64_t key = at("NOW YOU HAVE THE KEY");
  ASSERT_GT(key, 0u);
  // The label is picked at once; the answer follows the slide's 91 ticks.
  const auto label =
      std::find_if(run.log.begin(), run.log.end(), [](const Spoken& s) { return s.text == "KEY"; });
  // The whole text has to equal "KEY", so the answer does not match, and the first hit is the
  // label picked after TAKE, not the later one after USE.
  ASSERT_NE(label, run.log.end());
  // The slide takes 91 ticks of 20 ms, or 1820 ms. The answer may come up to 10 ms after that, but
  // not before it.
  EXPECT_GE(key, label->ms + 91 * 20);
  EXPECT_LE(key, label->ms + 91 * 20 + 10);
}

// Reading aloud changes nothing the game shows or sees: the same pictures
// and the same mouse answers at the same game-clock times, and off it logs
// nothing.
TEST(SpeechLog, OnAndOffPlayTheSameGame) {
  const SpokenRun on = Play("playthrough", true);
  // Each run has its own directory, so neither can overwrite the files of the other.
  const SpokenRun off = Play("playthrough", false);
  EXPECT_EQ(on.exitCode, 0);
  EXPECT_EQ(off.exitCode, 0);
  EXPECT_TRUE(off.log.empty());
  EXPECT_FALSE(on.log.empty());
  // The records are compared as whole texts, so one differing mouse answer or time is enough to
  // fail.
  EXPECT_EQ(gloamtest::ReadText(on.dir / "record"), gloamtest::ReadText(off.dir / "record"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(on.dir / "screenshots")) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no particular order; sorting makes failures come out in the same
  // order each time.
  std::sort(names.begin(), names.end());
  // Guards the loop below against passing because hardly any pictures were taken.
  EXPECT_GT(names.size(), 40u);
  for (const std::string& name : names) {
    EXPECT_EQ(gloamtest::ReadText(on.dir / "screenshots" / name),
              gloamtest::ReadText(off.dir / "screenshots" / name))
        << name;
  }
  // The loop goes by the names from the run with reading aloud, so a picture found only in the
  // silent run would go unnoticed without this count.
  EXPECT_EQ(
      std::distance(fs::directory_iterator(off.dir / "screenshots"), fs::directory_iterator{}),
      static_cast<std::ptrdiff_t>(names.size()));
}

}  // namespace
}  // namespace gametest
