#pragma once

#include "engine/ui/panel_style.h"
#include "engine/ui/text_style.h"

/// The widgets from which every screen is put together. Sizes are canvas units, 1080 x 1920.
namespace dustup::kit {

// --- Colours ---

inline constexpr Hue kGreen{Hex(0x94F04F), Hex(0x4FCB32), Hex(0x2A8F2E)};  ///< The one main action.
inline constexpr Hue kPink{Hex(0xFF86D4), Hex(0xF545AE), Hex(0xB02483)};   ///< Videos.
inline constexpr Hue kBlue{Hex(0x66CBFF), Hex(0x2E9BFF), Hex(0x1B62CC)};   ///< Navigation.
inline constexpr Hue kGold{Hex(0xFFE45E), Hex(0xFFBF1F), Hex(0xDB7F0C)};   ///< Coins, and the player.
inline constexpr Hue kRed{Hex(0xFF8272), Hex(0xF7444E), Hex(0xB82544)};    ///< Alerts and losses.
inline constexpr Hue kGrape{Hex(0x9678FF), Hex(0x6E4BE8), Hex(0x4730AB)};  ///< Menus.
inline constexpr Hue kCream{Hex(0xFFFCF2), Hex(0xFFF1D4), Hex(0xE6C592)};  ///< Panels.
inline constexpr Hue kGrey{Hex(0xCBC8DC), Hex(0xB0ACC8), Hex(0x7F7A9F)};   ///< What cannot be pressed.
inline constexpr Hue kGoo{Hex(0xC6FF5C), Hex(0x7FE02A), Hex(0x3FA82B)};    ///< Goin.

inline constexpr Color kInk = Hex(0x231942);
inline constexpr Color kWellColor = Hex(0x33246E);
inline constexpr Color kOffColor = Hex(0x5D5880);
inline constexpr Color kMutedColor = Hex(0x7F7A9F);
inline constexpr Color kQuietColor = Hex(0xDCD3FF);

// --- Text: white with an ink outline, or plain ink on cream ---

inline constexpr TextStyle kValueText{
    .size = 48, .outline = 0.1f, .outlineColor = kInk, .mutedColor = kOffColor};
inline constexpr TextStyle kHeroText = kValueText.Sized(112);
inline constexpr TextStyle kTitleText = kValueText.Sized(80);
inline constexpr TextStyle kLabelText = kValueText.Sized(36);
inline constexpr TextStyle kInkText{.size = 44, .color = kInk, .mutedColor = kOffColor};
inline constexpr TextStyle kMutedText = kInkText.Sized(36).In(kMutedColor);
inline constexpr TextStyle kGoldText{
    .size = 112, .color = kGold.top, .lowerColor = kGold.bottom, .outline = 0.1f, .outlineColor = kInk};

// --- Surfaces. `kCard.In(kGold)` is the same shape in another hue. ---

inline constexpr float kOutline = 8;
inline constexpr float kThinOutline = 6;
inline constexpr float kRound = 1000;  ///< The radius of a pill or a disc.

inline constexpr PanelStyle kPanel{kCream, 48, kOutline, kInk, 14, 10};
inline constexpr PanelStyle kCard{kCream, 36, kOutline, kInk, 12};
inline constexpr PanelStyle kWell{Hue::Flat(kWellColor), 48, kOutline, kInk};
inline constexpr PanelStyle kPill{Hue::Flat(kWellColor), kRound, kThinOutline, kInk};
/// A shallow dent in a cream panel.
inline constexpr PanelStyle kInset{Hue::Flat(Hex(0xF3E0BC)), 24};
inline constexpr PanelStyle kMainButton{kGreen, 52, kOutline, kInk, 22, 10, true};
inline constexpr PanelStyle kSmallButton{kBlue, 36, kOutline, kInk, 12, 10, true};

// --- The page ---

inline constexpr float kSideMargin = 40;
/// The middle of the row of counters, from the top of the column.
inline constexpr float kHeaderY = -120;
inline constexpr float kIconButtonSize = 124;
/// A size that reaches past the edges of any screen, from inside the safe column.
inline constexpr float kEndless = 20000;

// The sorting orders of canvases.
inline constexpr int kBehindSceneOrder = -10;
inline constexpr int kJoystickOrder = 0;
inline constexpr int kScreenOrder = 10;
inline constexpr int kPopupOrder = 150;
inline constexpr int kDialogOrder = 200;
inline constexpr int kToastOrder = 300;
inline constexpr int kWipeOrder = 1000;
inline constexpr int kVideoOrder = 2000;

}  // namespace dustup::kit
