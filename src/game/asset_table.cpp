#include "game/asset_table.h"

namespace game {

using enum Asset;
using enum AssetSource;

// clang-format off
const std::array<AssetRow, kAssetCount> kAssetTable = {{
    {picStartRoom,           "picStartRoom",           Screen57,     0,   0, 210,  90},  // the room with three doors
    {picRopeRoom,            "picRopeRoom",            Screen57,     0,  90, 210, 180},  // rope on its hook, key under the board
    {patchStartDoor1Open,    "patchStartDoor1Open",    Screen57,   211,   1, 226,  53},  // door 1 open, at (7,34)
    {patchStartDoor3Open,    "patchStartDoor3Open",    Screen57,   227,   1, 251,  41},  // door 3 open, at (50,34)
    {patchStartDoor2Open,    "patchStartDoor2Open",    Screen57,   252,   1, 267,  53},  // door 2 open, at (97,34)
    {patchRopeHung,          "patchRopeHung",          Screen57,    87, 117, 108, 149},  // rope back on the hook, drawn one row lower
    {patchHookEmpty,         "patchHookEmpty",         Screen57,   211,  91, 232, 123},  // the hook without the rope
    {patchBoardKeyNoRope,    "patchBoardKeyNoRope",    Screen57,    18, 152, 103, 178},  // board with the key, no rope
    {patchBoardRopeDown,     "patchBoardRopeDown",     Screen57,   211, 153, 292, 179},  // rope lying on the board
    {patchKeyTaken,          "patchKeyTaken",          Screen57,    80, 165,  90, 175},  // the key's place, empty
    {patchBoardBare,         "patchBoardBare",         Screen57,   212, 126, 293, 149},  // board with neither
    {picHatchRoom,           "picHatchRoom",           Screen26,     0,   0, 210,  90},  // the crossroads
    {patchHatchDoorAjar,     "patchHatchDoorAjar",     Screen26,   238,   1, 260,  58},  // clock-room door half open
    {patchHatchDoorOpen,     "patchHatchDoorOpen",     Screen26,   262,   1, 284,  58},  // clock-room door open
    {patchHatchSmashed,      "patchHatchSmashed",      Screen26,   213,  52, 234,  72},  // the smashed micro-hatch
    {patchSideDoorKicked,    "patchSideDoorKicked",    Screen26,   211,   1, 236,  49},  // jukebox-room door kicked open
    {picClockRoom,           "picClockRoom",           Screen26,     0,  90, 210, 180},  // the clock in its corner
    {patchClockTaken,        "patchClockTaken",        Screen26,   212,  92, 275, 178},  // the corner without the clock
    {patchClockBack,         "patchClockBack",         Screen26,     2,  92,  65, 178},  // the corner with the clock
    {picCarRoom,             "picCarRoom",             Screen34,     0,   0, 210,  90},  // the car; never changes
    {picMouseHoleRoom,       "picMouseHoleRoom",       Screen34,     0,  90, 210, 180},  // the bad guy and the broken door
    {patchDoorFixed,         "patchDoorFixed",         Screen34,   211,  91, 242, 146},  // the door mended, at (6,28)
    {patchMouseHoleDoorOpen, "patchMouseHoleDoorOpen", Screen34,   244,  91, 263, 146},  // the door open, at (13,28)
    {patchFinaleInventory,   "patchFinaleInventory",   Screen34,   210,   0, 300,  80},  // the whole inventory column at the end
    {labelCoin,              "labelCoin",              Screen34,   210, 160, 300, 180},  // the coin's inventory label
    {patchBadGuyGone,        "patchBadGuyGone",        Screen34,   266,  92, 291, 141},  // the bad guy's place, empty
    {picJukeboxRoom,         "picJukeboxRoom",         Screen18,     0,   0, 210,  90},  // the jukebox room, no creature
    {patchCreatureA,         "patchCreatureA",         Screen18,   239,  39, 262,  72},  // the GLOAMBEAST, first pose
    {patchCreatureB,         "patchCreatureB",         Screen18,   264,  39, 287,  72},  // the GLOAMBEAST, second pose
    {patchCreatureAbsent,    "patchCreatureAbsent",    Screen18,    52,  40,  75,  73},  // its spot, empty
    {jukeboxFrame1,          "jukeboxFrame1",          Screen18,   211,   1, 237,  37},  // the jukebox playing, four frames
    {jukeboxFrame2,          "jukeboxFrame2",          Screen18,   239,   1, 265,  37},
    {jukeboxFrame3,          "jukeboxFrame3",          Screen18,   267,   1, 293,  37},
    {jukeboxFrame4,          "jukeboxFrame4",          Screen18,   211,  39, 237,  75},
    {picNight,               "picNight",               Screen18,     0,  90, 120, 180},  // the house at night
    {picDay,                 "picDay",                 Screen18,   120,  90, 240, 180},  // the house by day
    {reactionA,              "reactionA",              Screen18,   241,  91, 261, 114},  // the five figures of the ending
    {reactionB,              "reactionB",              Screen18,   263,  91, 284, 111},
    {reactionC,              "reactionC",              Screen18,   241, 116, 258, 134},
    {reactionD,              "reactionD",              Screen18,   261, 117, 280, 132},
    {picTitleLower,          "picTitleLower",          TitlePicture, 0, 100, 319, 199},  // lower half of the title
    {spriteWalker,           "spriteWalker",           TitlePicture, 20, 120, 45, 160},  // the walking child
}};
// clang-format on

const AssetRow& RowOf(Asset asset) { return kAssetTable[static_cast<std::size_t>(asset)]; }

}  // namespace game
