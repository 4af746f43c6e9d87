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
void UserCreated();
void UserDestroyed();
