#pragma once
// The asset table: every named picture block, where it is cut from and in
// which order. Start-up cuts the blocks with it and the asset builder lays
// the sheets out with it, so the two can never disagree.
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

enum class AssetSource : std::uint8_t { Screen57, Screen26, Screen34, Screen18, TitlePicture };

// The files the game reads, in the order start-up reads the sheets.
inline constexpr std::array<std::string_view, 4> kSheetFiles = {"SCREEN57.dat", "SCREEN26.dat",
                                                                "SCREEN34.dat", "SCREEN18.dat"};
inline constexpr std::string_view kTitleFile = "gbtitles.pi1";
inline constexpr std::string_view kPlayScreenFile = "playscr.pi1";

enum class Asset : std::uint8_t {
  picStartRoom,
  picRopeRoom,
  patchStartDoor1Open,
  patchStartDoor3Open,
  patchStartDoor2Open,
  patchRopeHung,
  patchHookEmpty,
  patchBoardKeyNoRope,
  patchBoardRopeDown,
  patchKeyTaken,
  patchBoardBare,
  picHatchRoom,
  patchHatchDoorAjar,
  patchHatchDoorOpen,
  patchHatchSmashed,
  patchSideDoorKicked,
  picClockRoom,
  patchClockTaken,
  patchClockBack,
  picCarRoom,
  picMouseHoleRoom,
  patchDoorFixed,
  patchMouseHoleDoorOpen,
  patchFinaleInventory,
  labelCoin,
  patchBadGuyGone,
  picJukeboxRoom,
  patchCreatureA,
  patchCreatureB,
  patchCreatureAbsent,
  jukeboxFrame1,
  jukeboxFrame2,
  jukeboxFrame3,
  jukeboxFrame4,
  picNight,
  picDay,
  reactionA,
  reactionB,
  reactionC,
  reactionD,
  picTitleLower,
  spriteWalker,
};

struct AssetRow {
  Asset asset;
  std::string_view name;
  AssetSource source;
  std::int16_t x1, y1, x2, y2;  // inclusive, in the sheet as drawn at (0,0)

  constexpr int Width() const { return x2 - x1 + 1; }
  constexpr int Height() const { return y2 - y1 + 1; }
};

inline constexpr int kAssetCount = 42;
inline constexpr int kSheetAssetCount = 40;

// In grab order; the last two are grabbed from the title picture by the title.
extern const std::array<AssetRow, kAssetCount> kAssetTable;

const AssetRow& RowOf(Asset asset);

}  // namespace game
