// Writes the targets of play without a pointer as JSON, for the browser's
// tests to look for the highlight where the game puts it:
//   gloam_targets_json OUT.json
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "all_targets.h"

namespace {

// The order is left, top, right, bottom, and the right and bottom edges still belong to the
// target.
std::string Area(const platform::Target& t) {
  return "[" + std::to_string(t.x1) + ", " + std::to_string(t.y1) + ", " + std::to_string(t.x2) +
         ", " + std::to_string(t.y2) + "]";
}

// Pairs names with targets by position. Too few targets make at() throw, while surplus ones are
// left out. Names are written unescaped, so they must need no JSON escaping.
std::string Named(const std::vector<const char*>& names, const std::vector<platform::Target>& of) {
  std::string out = "{";
  for (std::size_t i = 0; i < names.size(); ++i) {
    out += std::string(i == 0 ? "" : ", ") + "\"" + names[i] + "\": " + Area(of.at(i));
  }
  return out + "}";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: gloam_targets_json OUT.json\n", stderr);
    return 2;
  }
  const gloamtest::AllTargets all = gloamtest::TargetsAsLaidOut();
  // Four rows and four pockets. A missing pocket would shift the later targets onto the wrong
  // names.
  if (all.objects.size() != 8) {
    std::fputs("gloam_targets_json: not every row and pocket is offered\n", stderr);
    return 1;
  }
  std::ofstream out(argv[1]);
  out << "{\n  \"verbs\": " << Named({"Operate", "Take", "Use"}, all.verbs) << ",\n"
      << "  \"objects\": "
      << Named({"Hotspot1", "Hotspot2", "Hotspot3", "Hotspot4", "ClockItem", "KeyItem", "RopeItem",
                "CoinItem"},
               all.objects)
      << ",\n  \"anywhere\": " << Area(all.anywhere) << ",\n  \"goOn\": " << Area(all.goOn)
      << ",\n  \"end\": " << Area(all.end) << "\n}\n";
  // A file that could not be opened also gives 1, since the stream stays failed through the
  // writes.
  return out.good() ? 0 : 1;
}
