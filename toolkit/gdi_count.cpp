/*
 * Keeps a running tally of live GDI and USER objects. Creating calls hand the handle back and
 * count it unless it is null; for GDI, deleting calls count down only when the system reports
 * success.
 */
#include "toolkit/gdi_count.h"

namespace {
TObjectCounts counts;
}

TObjectCounts LiveObjectCounts() { return counts; }

HGDIOBJ GdiCreated(HGDIOBJ object) {
  if (object) ++counts.Gdi;
  return object;
}

void GdiDelete(HGDIOBJ object) {
  if (object && DeleteObject(object)) --counts.Gdi;
}

HDC DcCreated(HDC dc) {
  if (dc) ++counts.Gdi;
  return dc;
}

void DcDelete(HDC dc) {
  if (dc && DeleteDC(dc)) --counts.Gdi;
}

HDC DcLent(HDC dc) { return DcCreated(dc); }

void DcGiveBack(HWND window, HDC dc) {
  if (dc && ReleaseDC(window, dc)) --counts.Gdi;
}

void UserCreated() { ++counts.User; }
void UserDestroyed() { --counts.User; }
