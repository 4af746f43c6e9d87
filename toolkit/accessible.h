// Accessible objects (MSAA) for what a window draws itself: groups of
// simple items, such as the squares of a table, for screen readers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/types.h"

struct IAccessible;

enum class TAccessibleRole { Table, Row };

struct TAccessibleItem {
  std::string Name, Value, Description;
  TArea Bounds;  // in the window's client coordinates
  bool Focused = false;
  bool Unavailable = false;
};

// What one group shows, asked afresh at every call.
class TAccessibleGroupSource {
 public:
  virtual ~TAccessibleGroupSource() = default;
  virtual std::string Name() const = 0;
  virtual TAccessibleRole Role() const = 0;
  virtual TArea Bounds() const = 0;
  virtual int ItemCount() const = 0;
  // 1..ItemCount(), as the items' child ids.
  virtual TAccessibleItem Item(int item) const = 0;
};

// A window's client object with its groups as children; each group is also
// an object of its own, id 1..n, for the events about its items. Objects
// handed out hold only a share of the tree: once the tree goes with its
// window, they answer that they are disconnected.
class TAccessibleTree {
 public:
  TAccessibleTree(HWND window, std::vector<const TAccessibleGroupSource *> groups);
  ~TAccessibleTree();
  TAccessibleTree(const TAccessibleTree &) = delete;
  TAccessibleTree &operator=(const TAccessibleTree &) = delete;

  // The object WM_GETOBJECT asks for by id (the client's, or a group's),
  // with a reference for the caller; nullptr for an id not ours.
  IAccessible *Object(long objectId);
  // Answers WM_GETOBJECT; 0 for an object that is not ours.
  std::intptr_t Answer(std::uintptr_t wParam, std::intptr_t lParam);
  // Events for screen readers about item `item` of group `group` (1-based).
  void NotifyFocus(int group, int item);
  void NotifyValueChange(int group, int item);

  // Shared by the tree and every object it handed out.
  struct TState;

 private:
  std::shared_ptr<TState> state_;
};
