#pragma once
// Every picture block of the game, each written once: its name, what it is
// cut from and its rectangle there (inclusive, the sheet drawn at (0,0)).
// The Asset enumeration, the asset table, the handles and the counts are all
// expanded from this list; assets/art.txt says how the builder draws each
// sheet block, and the builder refuses a block missing there or unknown here.
//
// In grab order: start-up cuts the sheet blocks in this order; the title
// grabs the last two from the title picture.
//
// GLOAM_ASSET_LIST(ASSET) expands to ASSET(name, source, x1, y1, x2, y2) once
// per block, source naming an AssetSource.

// clang-format off
#define GLOAM_ASSET_LIST(ASSET) \
  /* SCREEN57.dat: the start room and the rope room */ \
  ASSET(picStartRoom,           Screen57,       0,   0, 210,  90)  /* the room with three doors */ \
  ASSET(picRopeRoom,            Screen57,       0,  90, 210, 180)  /* rope on its hook, key under the board */ \
  ASSET(patchStartDoor1Open,    Screen57,     211,   1, 226,  53)  /* door 1 open, at (7,34) */ \
  ASSET(patchStartDoor3Open,    Screen57,     227,   1, 251,  41)  /* door 3 open, at (50,34) */ \
  ASSET(patchStartDoor2Open,    Screen57,     252,   1, 267,  53)  /* door 2 open, at (97,34) */ \
  ASSET(patchRopeHung,          Screen57,      87, 117, 108, 149)  /* rope back on the hook, drawn one row lower */ \
  ASSET(patchHookEmpty,         Screen57,     211,  91, 232, 123)  /* the hook without the rope */ \
  ASSET(patchBoardKeyNoRope,    Screen57,      18, 152, 103, 178)  /* board with the key, no rope */ \
  ASSET(patchBoardRopeDown,     Screen57,     211, 153, 292, 179)  /* rope lying on the board */ \
  ASSET(patchKeyTaken,          Screen57,      80, 165,  90, 175)  /* the key's place, empty */ \
  ASSET(patchBoardBare,         Screen57,     212, 126, 293, 149)  /* board with neither */ \
  /* SCREEN26.dat: the hatch room and the clock room */ \
  ASSET(picHatchRoom,           Screen26,       0,   0, 210,  90)  /* the crossroads */ \
  ASSET(patchHatchDoorAjar,     Screen26,     238,   1, 260,  58)  /* clock-room door half open */ \
  ASSET(patchHatchDoorOpen,     Screen26,     262,   1, 284,  58)  /* clock-room door open */ \
  ASSET(patchHatchSmashed,      Screen26,     213,  52, 234,  72)  /* the smashed micro-hatch */ \
  ASSET(patchSideDoorKicked,    Screen26,     211,   1, 236,  49)  /* jukebox-room door kicked open */ \
  ASSET(picClockRoom,           Screen26,       0,  90, 210, 180)  /* the clock in its corner */ \
  ASSET(patchClockTaken,        Screen26,     212,  92, 275, 178)  /* the corner without the clock */ \
  ASSET(patchClockBack,         Screen26,       2,  92,  65, 178)  /* the corner with the clock */ \
  /* SCREEN34.dat: the car room and the mouse-hole room */ \
  ASSET(picCarRoom,             Screen34,       0,   0, 210,  90)  /* the car; never changes */ \
  ASSET(picMouseHoleRoom,       Screen34,       0,  90, 210, 180)  /* the bad guy and the broken door */ \
  ASSET(patchDoorFixed,         Screen34,     211,  91, 242, 146)  /* the door mended, at (6,28) */ \
  ASSET(patchMouseHoleDoorOpen, Screen34,     244,  91, 263, 146)  /* the door open, at (13,28) */ \
  ASSET(patchFinaleInventory,   Screen34,     210,   0, 300,  80)  /* the whole inventory column at the end */ \
  ASSET(labelCoin,              Screen34,     210, 160, 300, 180)  /* the coin's inventory label */ \
  ASSET(patchBadGuyGone,        Screen34,     266,  92, 291, 141)  /* the bad guy's place, empty */ \
  /* SCREEN18.dat: the jukebox room and the ending */ \
  ASSET(picJukeboxRoom,         Screen18,       0,   0, 210,  90)  /* the jukebox room, no creature */ \
  ASSET(patchCreatureA,         Screen18,     239,  39, 262,  72)  /* the GLOAMBEAST, first pose */ \
  ASSET(patchCreatureB,         Screen18,     264,  39, 287,  72)  /* the GLOAMBEAST, second pose */ \
  ASSET(patchCreatureAbsent,    Screen18,      52,  40,  75,  73)  /* its spot, empty */ \
  ASSET(jukeboxFrame1,          Screen18,     211,   1, 237,  37)  /* the jukebox playing, four frames */ \
  ASSET(jukeboxFrame2,          Screen18,     239,   1, 265,  37) \
  ASSET(jukeboxFrame3,          Screen18,     267,   1, 293,  37) \
  ASSET(jukeboxFrame4,          Screen18,     211,  39, 237,  75) \
  ASSET(picNight,               Screen18,       0,  90, 120, 180)  /* the house at night */ \
  ASSET(picDay,                 Screen18,     120,  90, 240, 180)  /* the house by day */ \
  ASSET(reactionA,              Screen18,     241,  91, 261, 114)  /* the five figures of the ending */ \
  ASSET(reactionB,              Screen18,     263,  91, 284, 111) \
  ASSET(reactionC,              Screen18,     241, 116, 258, 134) \
  ASSET(reactionD,              Screen18,     261, 117, 280, 132) \
  /* grabbed from the title picture by the title */ \
  ASSET(picTitleLower,          TitlePicture,   0, 100, 319, 199)  /* lower half of the title */ \
  ASSET(spriteWalker,           TitlePicture,  20, 120,  45, 160)  /* the walking child */
// clang-format on
