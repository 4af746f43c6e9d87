// The list box over Win32.
#include "toolkit/controls.h"

#include <windows.h>

#include <cstring>
#include <utility>

#include "toolkit/gdi_count.h"
#include "toolkit/gdi_font.h"

namespace {

TCreateArgs ChildArgs(const char *className, TWinControl &parent, unsigned long style = 0) {
  TCreateArgs args;
  args.ClassName = className;
  args.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style;
  args.Parent = parent.Handle();
  return args;
}

}  // namespace

TListBox::TListBox(TWinControl &parent) {
  // The lines are ours, kept beside the system list's copies, so a line can
  // change without the list recounting and redrawing its scroll bar; asked
  // for a line's text (by a screen reader, say), the list answers with ours.
  CreateHandle(ChildArgs("LISTBOX", parent,
                         WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                             LBS_NOTIFY | LBS_NOINTEGRALHEIGHT));
  SetItemHeight(13);
}

TListBox::~TListBox() {
  DestroyHandle();
  if (font_) GdiDelete(static_cast<HGDIOBJ>(font_));
}

// Drawn once when all are in, not once for every line added.
void TListBox::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  SendMessageA(Handle(), WM_SETREDRAW, FALSE, 0);
  SendMessageA(Handle(), LB_RESETCONTENT, 0, 0);
  for (const std::string &line : lines_)
    SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  SendMessageA(Handle(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void TListBox::ReplaceItem(int index, const std::string &line) {
  if (index < 0 || index >= Count()) return;
  if (ItemIndex() == index) SendMessageA(Handle(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  lines_[static_cast<size_t>(index)] = line;
  // Drawn with the next paint, once the messages waiting now are handled.
  RedrawLine(index);
}
int TListBox::Count() const { return static_cast<int>(lines_.size()); }
std::string TListBox::Item(int index) const {
  if (index < 0 || index >= Count()) return {};
  return lines_[static_cast<size_t>(index)];
}
int TListBox::ItemIndex() const {
  return static_cast<int>(SendMessageA(Handle(), LB_GETCURSEL, 0, 0));
}
void TListBox::SetItemIndex(int index) {
  // Selecting a line puts the caret on it.
  if (index >= 0 && caretHidden_) {
    caretHidden_ = false;
    RedrawLine(SystemCaretIndex());
  }
  SendMessageA(Handle(), LB_SETCURSEL, index, 0);
}

void TListBox::SetCaretIndex(int index) {
  const bool hide = index < 0;
  if (hide != caretHidden_) {
    caretHidden_ = hide;
    RedrawLine(SystemCaretIndex());
  }
  // The system list refuses -1 and keeps its caret where it was.
  if (!hide) SendMessageA(Handle(), LB_SETCARETINDEX, index, 0);
}

int TListBox::CaretIndex() const {
  if (caretHidden_) return -1;
  return static_cast<int>(SendMessageA(Handle(), LB_GETCARETINDEX, 0, 0));
}

int TListBox::SystemCaretIndex() { return static_cast<int>(DefaultProc(LB_GETCARETINDEX, 0, 0)); }

void TListBox::RedrawLine(int index) {
  RECT line{};
  // A hidden list is drawn whole when it is shown.
  if (index < 0 || !Visible() ||
      DefaultProc(LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&line)) == LB_ERR)
    return;
  InvalidateRect(Handle(), &line, TRUE);
}

std::intptr_t TListBox::WndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == LB_GETTEXT || message == LB_GETTEXTLEN) {
    if (wParam >= lines_.size()) return LB_ERR;
    const std::string &line = lines_[wParam];
    if (message == LB_GETTEXT)
      std::memcpy(reinterpret_cast<char *>(lParam), line.c_str(), line.size() + 1);
    return static_cast<std::intptr_t>(line.size());
  }
  if (!caretHidden_) return TWinControl::WndProc(message, wParam, lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A click puts the caret on the line clicked, before that line is drawn.
      caretHidden_ = false;
      break;
    case WM_KEYDOWN:
    case WM_CHAR: {
      const int caret = SystemCaretIndex();
      const std::intptr_t result = TWinControl::WndProc(message, wParam, lParam);
      if (SystemCaretIndex() != caret) {
        caretHidden_ = false;
        RedrawLine(SystemCaretIndex());
      }
      return result;
    }
  }
  return TWinControl::WndProc(message, wParam, lParam);
}

int TListBox::ItemHeight() const {
  return static_cast<int>(SendMessageA(Handle(), LB_GETITEMHEIGHT, 0, 0));
}
void TListBox::SetItemHeight(int height) {
  SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, height);
  if (Visible()) InvalidateRect(Handle(), nullptr, TRUE);
}

void TListBox::SetFont(const TFont &font) {
  HFONT made = MakeFont(font);
  SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
  if (font_) GdiDelete(static_cast<HGDIOBJ>(font_));
  font_ = made;
}

std::intptr_t TListBox::Reflected(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == WM_DRAWITEM) {
    DrawItem(reinterpret_cast<const void *>(lParam));
    return TRUE;
  }
  if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE) {
    if (OnClick) OnClick(this);
    return 0;
  }
  return TWinControl::Reflected(message, wParam, lParam);
}

// The list's default look: highlight colours for the selected line, the text
// two pixels in and centred on its line, the focus rectangle on the caret.
// Every call draws the whole line: a focus change drawn as a toggle of the
// rectangle would leave it behind whenever the system asks twice.
void TListBox::DrawItem(const void *itemData) {
  const auto &item = *static_cast<const DRAWITEMSTRUCT *>(itemData);
  const bool focus = (item.itemState & ODS_FOCUS) && !caretHidden_;
  if (static_cast<int>(item.itemID) < 0) {
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
    if (focus) DrawFocusRect(item.hDC, &item.rcItem);
    return;
  }
  const bool selected = item.itemState & ODS_SELECTED;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  SetBkMode(item.hDC, TRANSPARENT);
  HGDIOBJ oldFont = font_ ? SelectObject(item.hDC, static_cast<HGDIOBJ>(font_)) : nullptr;
  const std::string text = Item(static_cast<int>(item.itemID));
  RECT textRect = item.rcItem;
  textRect.left += 2;
  DrawTextA(item.hDC, text.c_str(), static_cast<int>(text.size()), &textRect,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if (oldFont) SelectObject(item.hDC, oldFont);
  if (focus) DrawFocusRect(item.hDC, &item.rcItem);
}
