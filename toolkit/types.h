// Basic types of our small UI toolkit. No toolkit header includes windows.h:
// the few handle types are declared the way windows.h declares them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "view/surface.h"

struct HWND__;
typedef HWND__ *HWND;
struct HDC__;
typedef HDC__ *HDC;
struct tagRECT;
typedef tagRECT RECT;

// A rectangle in a window's client coordinates.
struct TArea {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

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
using TDpiEvent = std::function<void(TObject *Sender, int Dpi)>;
