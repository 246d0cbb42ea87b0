// Writes the test picture files into a directory, to run the game on them.
#include <cstdio>

#include "fixture_data.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 64;
  }
  fixture::WriteFixtureData(argv[1]);
  return 0;
}
