#pragma once
// The panels of the winning sequence, from catching the GLOAMBEAST to the
// last answer: the one transcript every test of the win compares with.
#include <array>
#include <string>
#include <vector>

namespace gloamtest {

using PanelLines = std::array<std::string, 5>;

inline const std::vector<PanelLines> kWinningPanels = {{"YOU HAVE THE GLOAMBEAST!"},
                                                       {"YOU RUN OUT FROM THE HOUSE"},
                                                       {"THE NIGHT QUICKLY TURNS INTO DAY"},
                                                       {"HAVE YOU GOT THE GLOAMBEAST?"},
                                                       {"REALLY?"},
                                                       {"YOU'RE KIDDING"},
                                                       {"REALLY?"},
                                                       {"WHAT A GUY"}};

}  // namespace gloamtest
