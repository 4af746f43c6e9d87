// Every GDI and USER object the toolkit makes is counted in and out, since
// Wine cannot report a process's object counts.
#pragma once

#include <windows.h>

struct TObjectCounts {
  long Gdi = 0;
  long User = 0;
};

TObjectCounts LiveObjectCounts();

HGDIOBJ GdiCreated(HGDIOBJ object);
void GdiDelete(HGDIOBJ object);
HDC DcCreated(HDC dc);
void DcDelete(HDC dc);
// A window's device context lent by the system (GetDC, GetWindowDC) is held
// like one we made until it is given back.
HDC DcLent(HDC dc);
void DcGiveBack(HWND window, HDC dc);
void UserCreated();
void UserDestroyed();
