// Message boxes are modal: while one is open the test's own thread is inside
// it. A watcher thread finds each box of our process, notes its caption and
// text, lets the test look at the screen at that moment, and presses OK.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fixture {

struct TBoxSeen {
  std::string Caption;
  std::string Text;
};

class MessageBoxWatcher {
 public:
  // Called on the watcher's thread while the box is still open.
  using TOnBox = std::function<void(HWND box)>;

  explicit MessageBoxWatcher(TOnBox onBox = nullptr)
      : onBox_(std::move(onBox)), thread_([this] { Watch(); }) {}
  ~MessageBoxWatcher() {
    stop_ = true;
    thread_.join();
  }
  MessageBoxWatcher(const MessageBoxWatcher &) = delete;
  MessageBoxWatcher &operator=(const MessageBoxWatcher &) = delete;

  // Also runs for boxes already open.
  void SetOnBox(TOnBox onBox) {
    std::lock_guard<std::mutex> lock(mutex_);
    onBox_ = std::move(onBox);
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    seen_.clear();
  }
  std::vector<TBoxSeen> Seen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TBoxSeen &box : Seen()) texts.push_back(box.Text);
    return texts;
  }

 private:
  static std::string TextOf(HWND window) {
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
  }

  // Named callbacks: a lambda has the wrong calling convention on 32-bit Windows.
  static BOOL CALLBACK MatchBox(HWND window, LPARAM param) {
    char name[16] = "";
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    GetClassNameA(window, name, sizeof name);
    if (process != GetCurrentProcessId() || std::string(name) != "#32770" ||
        !IsWindowVisible(window))
      return TRUE;
    *reinterpret_cast<HWND *>(param) = window;
    return FALSE;
  }

  static HWND FindBox() {
    HWND found = nullptr;
    EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&found));
    return found;
  }

  // The box's message is the static control with text (the icon has none).
  static BOOL CALLBACK MatchMessage(HWND child, LPARAM param) {
    char name[16] = "";
    GetClassNameA(child, name, sizeof name);
    const std::string text = TextOf(child);
    if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name, -1, "Static", -1) != CSTR_EQUAL ||
        text.empty())
      return TRUE;
    *reinterpret_cast<std::string *>(param) = text;
    return FALSE;
  }

  static std::string MessageOf(HWND box) {
    std::string message;
    EnumChildWindows(box, MatchMessage, reinterpret_cast<LPARAM>(&message));
    return message;
  }

  void Watch() {
    while (!stop_) {
      HWND box = FindBox();
      if (!box) {
        Sleep(5);
        continue;
      }
      TOnBox onBox;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back({TextOf(box), MessageOf(box)});
        onBox = onBox_;
      }
      if (onBox) onBox(box);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      while (!stop_ && IsWindow(box) && IsWindowVisible(box)) Sleep(5);
    }
  }

  TOnBox onBox_;
  mutable std::mutex mutex_;
  std::vector<TBoxSeen> seen_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace fixture
