// Basic types of our small UI toolkit. No toolkit header includes windows.h:
// the few handle types are declared the way windows.h declares them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct HWND__;
typedef HWND__ *HWND;
struct HDC__;
typedef HDC__ *HDC;

// Colours are 0x00BBGGRR, as GDI takes them.
using TColor = std::uint32_t;
constexpr TColor RGBColor(int red, int green, int blue) {
  return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8) |
         (static_cast<TColor>(blue) << 16);
}
constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clRed = RGBColor(255, 0, 0);

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys and mouse buttons held during an input event.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject *Sender)>;
using TMouseEvent =
    std::function<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject *Sender, std::uint16_t &Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject *Sender, char &Key)>;
using TCloseEvent = std::function<void(TObject *Sender, TCloseAction &Action)>;
