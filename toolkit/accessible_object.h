// The base of the accessible objects: reference counting, IDispatch
// refused, argument checks, and the parts of IAccessible no object of ours
// has. Internal to the toolkit.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include "toolkit/accessible.h"

// Gives the accessible objects their shared state and common base. Each object holds a share of
// the state, so it can still be called after the tree has cleared Connected. The base does the
// counting and supplies the fixed answers, while derived classes fill in the rest through the
// protected helpers. Those helpers do not all check the connection, so derived methods test
// Connected() before they use the window or the groups.
struct TAccessibleTree::TState {
  HWND Window = nullptr;
  std::vector<const TAccessibleGroupSource *> Groups;
  bool Connected = true;
};

using TAccessibleState = std::shared_ptr<TAccessibleTree::TState>;

// The caller owns the result. Null comes back both for empty text and for a failed allocation, so
// the text has to be looked at to tell them apart.
BSTR WideString(const std::string &text);

class TAccessibleObject : public IAccessible {
 public:
  explicit TAccessibleObject(TAccessibleState state) : state_(std::move(state)) {}
  virtual ~TAccessibleObject() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // Refused with the out pointer already null, as COM asks. The three ids accepted are one
    // inheritance line, so one pointer serves them all.
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_IAccessible) return E_NOINTERFACE;
    *object = static_cast<IAccessible *>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // Kept in a local because the member is gone after the delete.
    const long left = --references_;
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                   UINT *) override {
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR *help) override { return NoText(help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT, long *topic) override {
    // The topic is optional here; NoText checks the file pointer.
    if (topic) *topic = 0;
    return NoText(file);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR *keys) override {
    return NoText(keys);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR *action) override {
    return NoText(action);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override {
    if (!selection) return E_POINTER;
    VariantInit(selection);
    // S_OK with an empty VARIANT means that nothing is selected.
    return Connected() ? S_OK : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 protected:
  bool Connected() const { return state_->Connected; }
  HWND Window() const { return state_->Window; }
  const std::vector<const TAccessibleGroupSource *> &Groups() const { return state_->Groups; }
  const TAccessibleState &State() const { return state_; }

  // The child a VARIANT names: 0 for the object itself, else 1..count; -1 when invalid.
  static long ChildOf(const VARIANT &child, long count) {
    // With a count of 5, ids 0 to 5 pass and 6 gives -1. With a count of 0 only the object itself
    // passes. VARIANTs of other types are refused, not converted.
    if (child.vt != VT_I4 || child.lVal < 0 || child.lVal > count) return -1;
    return child.lVal;
  }
  static HRESULT Text(BSTR *out, const std::string &text) {
    if (!out) return E_POINTER;
    *out = WideString(text);
    // Tests the text first, because a null BSTR is the right result for an empty one and a failure
    // otherwise.
    return text.empty() ? S_FALSE : (*out ? S_OK : E_OUTOFMEMORY);
  }
  HRESULT NoText(BSTR *out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Connected() ? S_FALSE : RPC_E_DISCONNECTED;
  }
  static HRESULT Location(const RECT &rect, long *left, long *top, long *width, long *height) {
    // All four are checked before the first write, so a failed call leaves none of them changed.
    if (!left || !top || !width || !height) return E_POINTER;
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
  }

 private:
  TAccessibleState state_;
  // Starts at 1 for whoever calls new, so a fresh object can be handed out without AddRef.
  long references_ = 1;
};
