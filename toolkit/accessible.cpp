// The accessible objects over COM. Every call checks its arguments and the
// connection: a screen reader may call long after the window has gone, and
// from another process through marshalling.
#include "toolkit/accessible.h"

#include "toolkit/accessible_object.h"

// Answers screen readers' calls about a window's client area and the groups of items in it. A
// WM_GETOBJECT request goes through Answer to Object, which makes a client or a group object; the
// client makes further group objects as it is navigated. All of them share one state and read the
// group sources at each call, so nothing shown is cached. Methods check their out pointers and the
// connection before they touch a source. Groups and items are numbered from 1, and 0 means the
// object itself.
BSTR WideString(const std::string &text) {
  // A null BSTR stands for an empty string by COM convention, so nothing is allocated.
  if (text.empty()) return nullptr;
  // The first call only measures. The size is passed explicitly, so the length leaves out the
  // terminator; SysAllocStringLen adds one itself.
  const int length =
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  BSTR wide = SysAllocStringLen(nullptr, static_cast<UINT>(length));
  if (wide)
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide, length);
  return wide;
}

namespace {

using TState = TAccessibleState;

// Client coordinates to the screen's, as MSAA speaks.
RECT ScreenRect(HWND window, const TArea &area) {
  RECT rect{area.Left, area.Top, area.Left + area.Width, area.Top + area.Height};
  // A RECT is laid out as two POINTs, top left and bottom right, hence the count of 2.
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT *>(&rect), 2);
  return rect;
}

// The right and bottom edges are outside, so a point on the border between two adjoining areas
// belongs to one of them: with areas 0..21 and 21..42, x = 21 is in the second.
bool Contains(const RECT &rect, long x, long y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// One group: the object itself and its items as simple children.
class TGroupObject : public TAccessibleObject {
 public:
  TGroupObject(TState state, int group) : TAccessibleObject(std::move(state)), group_(group) {}

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override {
    if (!count) return E_POINTER;
    if (!Connected()) return RPC_E_DISCONNECTED;
    *count = Source().ItemCount();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (!Connected()) return RPC_E_DISCONNECTED;
    // Items are simple children without an object of their own. S_FALSE with a null object tells
    // the caller to go on asking the group with the item's id; the group itself (0) and ids out of
    // range are errors.
    return ChildOf(child, Source().ItemCount()) > 0 ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override {
    return ItemText(child, name, [](const TAccessibleItem &item) { return item.Name; });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override {
    return ItemText(child, value, [](const TAccessibleItem &item) { return item.Value; });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override {
    return ItemText(child, description,
                    [](const TAccessibleItem &item) { return item.Description; });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override {
    if (!role) return E_POINTER;
    // Done before the checks that can fail, so that the caller gets a valid empty VARIANT even
    // with an error.
    VariantInit(role);
    if (!Connected()) return RPC_E_DISCONNECTED;
    const long id = ChildOf(child, Source().ItemCount());
    if (id < 0) return E_INVALIDARG;
    role->vt = VT_I4;
    if (id > 0)
      role->lVal = ROLE_SYSTEM_CELL;
    else
      role->lVal = Source().Role() == TAccessibleRole::Table ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_ROW;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override;
  HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height,
                                        VARIANT child) override {
    if (!Connected()) return RPC_E_DISCONNECTED;
    const long id = ChildOf(child, Source().ItemCount());
    if (id < 0) return E_INVALIDARG;
    const TArea area = id == 0 ? Source().Bounds() : Source().Item(id).Bounds;
    // The four pointers are checked in Location, which writes nothing if one of them is null.
    return Location(ScreenRect(Window(), area), left, top, width, height);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override;

 private:
  // To be called only after Connected() was true: the list holds plain pointers to sources that
  // may go with the window. group_ counts from 1, so group 1 is element 0.
  const TAccessibleGroupSource &Source() const {
    return *Groups()[static_cast<size_t>(group_ - 1)];
  }
  // The common path of name, value and description; part picks the field. Out is cleared before
  // anything can fail, so the caller never frees a stale pointer.
  template <class Part>
  HRESULT ItemText(const VARIANT &child, BSTR *out, Part part) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!Connected()) return RPC_E_DISCONNECTED;
    const long id = ChildOf(child, Source().ItemCount());
    if (id < 0) return E_INVALIDARG;
    if (id == 0) return SelfText(out, part);
    return Text(out, part(Source().Item(id)));
  }
  // The group's own name; it has no value or description.
  template <class Part>
  HRESULT SelfText(BSTR *out, Part part) const {
    // An item with nothing but the name lets the same part serve for the group: asking for the
    // value picks an empty string, which Text reports as S_FALSE.
    TAccessibleItem self;
    self.Name = Source().Name();
    return Text(out, part(self));
  }
  // From 1, the same number by which Object hands the group out and NotifyFocus names it.
  int group_;
};

// The window's client area, with the groups as its children.
class TClientObject : public TAccessibleObject {
 public:
  explicit TClientObject(TState state) : TAccessibleObject(std::move(state)) {}

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!Connected()) return RPC_E_DISCONNECTED;
    // The parent is the system's own standard object for the whole window, title bar and frame
    // included.
    return CreateStdAccessibleObject(Window(), OBJID_WINDOW, IID_IDispatch,
                                     reinterpret_cast<void **>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override {
    if (!count) return E_POINTER;
    if (!Connected()) return RPC_E_DISCONNECTED;
    *count = static_cast<long>(Groups().size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (!Connected()) return RPC_E_DISCONNECTED;
    // Id 0, the client itself, is refused along with the invalid ones, as it is not its own child.
    const long id = ChildOf(child, static_cast<long>(Groups().size()));
    if (id <= 0) return E_INVALIDARG;
    *object = new TGroupObject(State(), static_cast<int>(id));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    if (!Connected()) return RPC_E_DISCONNECTED;
    // A count of 0 lets only CHILDID_SELF through. Questions about a group go to the group's own
    // object, got from get_accChild.
    if (ChildOf(child, 0) != 0) return E_INVALIDARG;
    // Holds 255 characters and the terminator; a longer caption is cut. Starting empty gives
    // S_FALSE when the window has no text.
    char caption[256] = "";
    GetWindowTextA(Window(), caption, sizeof caption);
    return Text(name, caption);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR *value) override { return NoText(value); }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR *text) override {
    return NoText(text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override {
    if (!role) return E_POINTER;
    VariantInit(role);
    if (!Connected()) return RPC_E_DISCONNECTED;
    if (ChildOf(child, 0) != 0) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_CLIENT;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override {
    if (!state) return E_POINTER;
    VariantInit(state);
    if (!Connected()) return RPC_E_DISCONNECTED;
    if (ChildOf(child, 0) != 0) return E_INVALIDARG;
    state->vt = VT_I4;
    // GetFocus knows the focus of the calling thread's message queue, so the answer depends on
    // running in the window's thread.
    state->lVal = STATE_SYSTEM_FOCUSABLE | (GetFocus() == Window() ? STATE_SYSTEM_FOCUSED : 0);
    return S_OK;
  }
  // The group holding the focused item, else the client itself when it has the focus.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override {
    if (!focus) return E_POINTER;
    VariantInit(focus);
    if (!Connected()) return RPC_E_DISCONNECTED;
    // The first focused item in group order decides. The caller gets the group as an object and
    // asks its get_accFocus for the item's number.
    for (size_t group = 0; group < Groups().size(); ++group)
      for (int item = 1; item <= Groups()[group]->ItemCount(); ++item) {
        if (!Groups()[group]->Item(item).Focused) continue;
        focus->vt = VT_DISPATCH;
        focus->pdispVal = new TGroupObject(State(), static_cast<int>(group + 1));
        return S_OK;
      }
    // The VARIANT is still empty here, which together with S_FALSE says that nothing inside has
    // the focus.
    if (GetFocus() != Window()) return S_FALSE;
    focus->vt = VT_I4;
    focus->lVal = CHILDID_SELF;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height,
                                        VARIANT child) override {
    if (!Connected()) return RPC_E_DISCONNECTED;
    if (ChildOf(child, 0) != 0) return E_INVALIDARG;
    RECT client{};
    GetClientRect(Window(), &client);
    // A client rectangle starts at (0, 0), so its right and bottom are its width and height.
    return Location(ScreenRect(Window(), {0, 0, client.right, client.bottom}), left, top, width,
                    height);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override {
    if (!end) return E_POINTER;
    VariantInit(end);
    if (!Connected()) return RPC_E_DISCONNECTED;
    if (ChildOf(start, 0) != 0) return E_INVALIDARG;
    const size_t count = Groups().size();
    // Other directions find nothing from the client, and without groups there is no first or last
    // child.
    if (count == 0 || (direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD))
      return S_FALSE;
    end->vt = VT_DISPATCH;
    end->pdispVal =
        new TGroupObject(State(), direction == NAVDIR_FIRSTCHILD ? 1 : static_cast<int>(count));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override {
    if (!child) return E_POINTER;
    VariantInit(child);
    if (!Connected()) return RPC_E_DISCONNECTED;
    // The first group containing the point wins. It is returned as an object, and its own
    // accHitTest then finds the item.
    for (size_t group = 0; group < Groups().size(); ++group) {
      if (!Contains(ScreenRect(Window(), Groups()[group]->Bounds()), x, y)) continue;
      child->vt = VT_DISPATCH;
      child->pdispVal = new TGroupObject(State(), static_cast<int>(group + 1));
      return S_OK;
    }
    RECT client{};
    GetClientRect(Window(), &client);
    if (!Contains(ScreenRect(Window(), {0, 0, client.right, client.bottom}), x, y)) return S_FALSE;
    child->vt = VT_I4;
    child->lVal = CHILDID_SELF;
    return S_OK;
  }
};

// Defined down here because TClientObject has to be complete before one can be made. Each call
// makes a new object with one reference for the caller, so two parents of one group are different
// pointers.
HRESULT TGroupObject::get_accParent(IDispatch **parent) {
  if (!parent) return E_POINTER;
  *parent = nullptr;
  if (!Connected()) return RPC_E_DISCONNECTED;
  *parent = new TClientObject(State());
  return S_OK;
}

HRESULT TGroupObject::get_accState(VARIANT child, VARIANT *state) {
  if (!state) return E_POINTER;
  VariantInit(state);
  if (!Connected()) return RPC_E_DISCONNECTED;
  const long id = ChildOf(child, Source().ItemCount());
  if (id < 0) return E_INVALIDARG;
  state->vt = VT_I4;
  // The group itself reports no state flags; it cannot take the focus.
  state->lVal = 0;
  if (id == 0) return S_OK;
  // One copy for both flags below, as the source builds its answer anew at each call.
  const TAccessibleItem item = Source().Item(id);
  state->lVal = item.Unavailable ? STATE_SYSTEM_UNAVAILABLE : STATE_SYSTEM_FOCUSABLE;
  if (item.Focused) state->lVal |= STATE_SYSTEM_FOCUSED;
  return S_OK;
}

HRESULT TGroupObject::get_accFocus(VARIANT *focus) {
  if (!focus) return E_POINTER;
  VariantInit(focus);
  if (!Connected()) return RPC_E_DISCONNECTED;
  // The focus is told as an item number, not an object, because items are simple children. The
  // first focused item ends the search.
  for (int item = 1; item <= Source().ItemCount(); ++item) {
    if (!Source().Item(item).Focused) continue;
    focus->vt = VT_I4;
    focus->lVal = item;
    return S_OK;
  }
  return S_FALSE;
}

// Through the items in order; the group's first and last child.
HRESULT TGroupObject::accNavigate(long direction, VARIANT start, VARIANT *end) {
  if (!end) return E_POINTER;
  VariantInit(end);
  if (!Connected()) return RPC_E_DISCONNECTED;
  const long count = Source().ItemCount();
  const long from = ChildOf(start, count);
  if (from < 0) return E_INVALIDARG;
  // 0 means nowhere to go, and the range check below catches every such case. With 5 items, next
  // from 5 gives 6 and previous from 1 gives 0, both S_FALSE; in an empty group the first child 1
  // is above the count 0. Up and down leave 0 as well.
  long to = 0;
  if (from == 0 && direction == NAVDIR_FIRSTCHILD) to = 1;
  if (from == 0 && direction == NAVDIR_LASTCHILD) to = count;
  if (from > 0 && (direction == NAVDIR_NEXT || direction == NAVDIR_RIGHT)) to = from + 1;
  if (from > 0 && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_LEFT)) to = from - 1;
  if (to < 1 || to > count) return S_FALSE;
  end->vt = VT_I4;
  end->lVal = to;
  return S_OK;
}

HRESULT TGroupObject::accHitTest(long x, long y, VARIANT *child) {
  if (!child) return E_POINTER;
  VariantInit(child);
  if (!Connected()) return RPC_E_DISCONNECTED;
  if (!Contains(ScreenRect(Window(), Source().Bounds()), x, y)) return S_FALSE;
  child->vt = VT_I4;
  child->lVal = CHILDID_SELF;
  // The loop does not stop at a hit, so where items overlap the last one counts. A point in the
  // group but in no item keeps CHILDID_SELF.
  for (int item = 1; item <= Source().ItemCount(); ++item)
    if (Contains(ScreenRect(Window(), Source().Item(item).Bounds), x, y)) child->lVal = item;
  return S_OK;
}

}  // namespace

// The sources are not owned. They must stay alive as long as the tree, as objects handed out call
// them while it exists.
TAccessibleTree::TAccessibleTree(HWND window, std::vector<const TAccessibleGroupSource *> groups)
    : state_(std::make_shared<TState>()) {
  state_->Window = window;
  state_->Groups = std::move(groups);
}

// The state outlives the tree while an object still holds its share; this flag is what keeps such
// an object from using the window or the sources.
TAccessibleTree::~TAccessibleTree() { state_->Connected = false; }

// The ids cannot clash: OBJID_CLIENT is negative (-4) and groups count from 1. The caller owns the
// one reference and must release it.
IAccessible *TAccessibleTree::Object(long objectId) {
  if (objectId == OBJID_CLIENT) return new TClientObject(state_);
  if (objectId >= 1 && objectId <= static_cast<long>(state_->Groups.size()))
    return new TGroupObject(state_, static_cast<int>(objectId));
  return nullptr;
}

// Casting down and then to signed brings OBJID_CLIENT back: 0xFFFFFFFC becomes -4 even when a
// 64-bit lParam holds it as a positive number.
std::intptr_t TAccessibleTree::Answer(std::uintptr_t wParam, std::intptr_t lParam) {
  // The id travels as a 32-bit value, whatever the width of lParam.
  IAccessible *object = Object(static_cast<LONG>(static_cast<DWORD>(lParam)));
  if (!object) return 0;
  const LRESULT result = LresultFromObject(IID_IAccessible, wParam, object);
  // LresultFromObject takes what references it needs, so the one from Object is given back here;
  // otherwise each request would leak an object.
  object->Release();
  return result;
}

// The group goes out as the object id and the item as the child id. A listener comes back with
// WM_GETOBJECT for that id, which Object answers with the group.
void TAccessibleTree::NotifyFocus(int group, int item) {
  NotifyWinEvent(EVENT_OBJECT_FOCUS, state_->Window, group, item);
}

// Uses the same ids as NotifyFocus, so the listener can ask that group's get_accValue for the new
// value.
void TAccessibleTree::NotifyValueChange(int group, int item) {
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, state_->Window, group, item);
}
