// The accessible objects screen readers get for the diagram and the strips,
// called directly (Wine cannot hand them through oleacc), and the events
// raised as the cursor moves and letters change.
//
// The small puzzle:  S U N - D    word 1 SUN, word 2 DAYS (D at (5,1),
//                    O # S Y A    A (5,2), Y (4,2), S (3,2)), word 3 OWL
//                    W # # # L    ((1,2), (1,3), (5,3)); (4,1) a hyphen.
#include <oleacc.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/win/player_fixture.h"
#include "toolkit/accessible.h"

namespace fixture {
namespace {

// Checks what a screen reader would learn of the player's window, by calling the IAccessible
// objects that the form hands out. The client object leads to three groups, numbered 1 to 3, whose
// squares are children numbered from 1. Tests play through the fixture's mouse and key helpers,
// then read names, states and places through Object, which owns one COM reference. A WinEvent
// hook, set once the player has started, fills the shared list behind Events(), and messages must
// be pumped before that list is read.
VARIANT Child(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// Takes over the string and frees it; a null one gives an empty result. Each character is cut to
// its low byte, which is enough for the ASCII texts expected here.
std::string Narrow(BSTR text) {
  std::string narrow;
  for (UINT i = 0; text && i < SysStringLen(text); ++i) narrow += static_cast<char>(text[i]);
  SysFreeString(text);
  return narrow;
}

// A reference released at the end of the test.
class Object {
 public:
  // Takes over the reference the caller holds, without an AddRef. Copying is deleted because two
  // destructors would release that one reference twice.
  explicit Object(IAccessible *object = nullptr) : object_(object) {}
  ~Object() {
    if (object_) object_->Release();
  }
  Object(const Object &) = delete;
  Object &operator=(const Object &) = delete;
  IAccessible *operator->() const { return object_; }
  IAccessible *Get() const { return object_; }

  std::string Name(long id = CHILDID_SELF) const {
    BSTR text = nullptr;
    object_->get_accName(Child(id), &text);
    return Narrow(text);
  }
  std::string Value(long id) const {
    BSTR text = nullptr;
    object_->get_accValue(Child(id), &text);
    return Narrow(text);
  }
  std::string Description(long id) const {
    BSTR text = nullptr;
    object_->get_accDescription(Child(id), &text);
    return Narrow(text);
  }
  long Count() const {
    // Starts at -1 so that a call that sets nothing cannot pass for an empty group, whose count is
    // 0.
    long count = -1;
    object_->get_accChildCount(&count);
    return count;
  }
  long State(long id) const {
    VARIANT state;
    object_->get_accState(Child(id), &state);
    return state.lVal;
  }
  long Role(long id = CHILDID_SELF) const {
    VARIANT role;
    object_->get_accRole(Child(id), &role);
    return role.lVal;
  }

 private:
  IAccessible *object_;
};

// Focus and value-change events raised by this process's windows, in order.
std::vector<std::tuple<DWORD, LONG, LONG>> &Events() {
  // The hook's callback has no parameter for a test's own data, so the list is static. It outlives
  // each test, hence the clear in SetUp.
  static std::vector<std::tuple<DWORD, LONG, LONG>> events;
  return events;
}

void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND, LONG object, LONG child, DWORD, DWORD) {
  // The system's own object ids, such as OBJID_WINDOW and OBJID_CLIENT, are zero or negative; the
  // positive ones are the groups.
  if (object > 0) Events().emplace_back(event, object, child);
}

class AccessibleTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    StartPlayer(SmallPuzzle());
    Events().clear();
    // Hooked after the start, so start-up events stay out. The range also takes in the events
    // numbered between the two, such as state and name changes, so one raised for a group would
    // lengthen the list.
    hook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, RecordEvent,
                            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  }
  void TearDown() override {
    // Unhooked first, so that closing the window records nothing.
    if (hook_) UnhookWinEvent(hook_);
    PlayerTest::TearDown();
  }
  IAccessible *Group(long id) { return form->Accessible()->Object(id); }
  HWINEVENTHOOK hook_ = nullptr;
};

TEST_F(AccessibleTest, TheWindowAnswersForItsClientArea) {
  // Wine's oleacc refuses to pack the object (E_NOINTERFACE); the system's own
  // default, for a window that serves none, is 0.
  EXPECT_NE(0, SendMessageA(form->Handle(), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)));
  EXPECT_EQ(0, SendMessageA(form->Handle(), WM_GETOBJECT, 0, 4));
  Object client(form->Accessible()->Object(OBJID_CLIENT));
  EXPECT_EQ(ROLE_SYSTEM_CLIENT, client.Role());
  EXPECT_EQ(3, client.Count());
  std::vector<std::string> names;
  for (long id = 1; id <= 3; ++id) {
    IDispatch *dispatch = nullptr;
    ASSERT_EQ(S_OK, client->get_accChild(Child(id), &dispatch));
    IAccessible *group = nullptr;
    // This adds a second reference. The first is released just below, the second by the temporary
    // Object that reads the name.
    ASSERT_EQ(S_OK, dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&group)));
    dispatch->Release();
    names.push_back(Object(group).Name());
  }
  EXPECT_EQ((std::vector<std::string>{"Diagram", "Author and title", "Answer"}), names);
}

TEST_F(AccessibleTest, TheDiagramIsATableOfNamedSquares) {
  Object diagram(Group(1));
  EXPECT_EQ(ROLE_SYSTEM_TABLE, diagram.Role());
  // Five columns by three rows, black squares and the hyphen included. Children run row by row
  // from 1, so column 4 of row 2 is 1 * 5 + 4 = 9.
  ASSERT_EQ(15, diagram.Count());
  EXPECT_EQ(ROLE_SYSTEM_CELL, diagram.Role(1));
  PressSquare(1, 1);
  TypeChars("s");
  EXPECT_EQ("row 1, column 1, letter S", diagram.Name(1));
  EXPECT_EQ("S", diagram.Value(1));
  EXPECT_EQ("word 1, letter 1", diagram.Description(1));
  EXPECT_EQ("row 1, column 2, empty", diagram.Name(2));
  EXPECT_EQ("row 1, column 4, hyphen", diagram.Name(4));
  EXPECT_EQ("row 2, column 2, black square", diagram.Name(7));
  EXPECT_EQ("word 2, letter 3", diagram.Description(9));
  EXPECT_TRUE(diagram.State(7) & STATE_SYSTEM_UNAVAILABLE);
  // The cursor moved on to (2, 1): that square has the focus.
  EXPECT_TRUE(diagram.State(2) & STATE_SYSTEM_FOCUSED);
  EXPECT_FALSE(diagram.State(1) & STATE_SYSTEM_FOCUSED);
  VARIANT focus;
  EXPECT_EQ(S_OK, diagram->get_accFocus(&focus));
  EXPECT_EQ(VT_I4, focus.vt);
  EXPECT_EQ(2, focus.lVal);

  // Square (4, 2) where the grid box draws it, on the screen.
  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(S_OK, diagram->accLocation(&left, &top, &width, &height, Child(9)));
  POINT corner{form->GridBox.Left() + 3 * CellSize(), form->GridBox.Top() + CellSize()};
  ClientToScreen(form->Handle(), &corner);
  EXPECT_EQ(corner.x, left);
  EXPECT_EQ(corner.y, top);
  // One more than the cell size, as the square takes in the border lines on both sides.
  EXPECT_EQ(CellSize() + 1, width);
  VARIANT hit;
  // Three pixels in from the corner, clear of the line shared with the neighbouring squares.
  ASSERT_EQ(S_OK, diagram->accHitTest(left + 3, top + 3, &hit));
  EXPECT_EQ(9, hit.lVal);
  BSTR name = nullptr;
  // One past the last of the 15 squares.
  EXPECT_EQ(E_INVALIDARG, diagram->get_accName(Child(16), &name));
}

TEST_F(AccessibleTest, TheStripsAreRowsOfSquaresAndTheAnswerCursorHasTheFocus) {
  Object author(Group(2)), answer(Group(3));
  EXPECT_EQ(ROLE_SYSTEM_ROW, author.Role());
  ASSERT_EQ(3, author.Count());
  EXPECT_EQ(0, answer.Count());
  PressSquare(5, 1);
  TypeChars("d");
  EXPECT_EQ("column 2, letter D", author.Name(2));
  EXPECT_EQ("word 2, letter 1", author.Description(2));
  EXPECT_EQ("column 3, empty", author.Name(3));

  KeyDown(VK_TAB);
  // The second Tab brings the strip to word 2, DAYS, hence four squares; D is already in the first
  // because it was typed in the diagram.
  KeyDown(VK_TAB);
  ASSERT_EQ(4, answer.Count());
  EXPECT_EQ("column 1, letter D", answer.Name(1));
  EXPECT_EQ("column 4, empty", answer.Name(4));
  EXPECT_EQ("word 2, letter 4", answer.Description(4));
  EXPECT_TRUE(answer.State(1) & STATE_SYSTEM_FOCUSED);
  KeyDown(VK_RIGHT);
  EXPECT_TRUE(answer.State(2) & STATE_SYSTEM_FOCUSED);
}

TEST_F(AccessibleTest, MovingTheCursorAndChangingLettersRaiseEvents) {
  PressSquare(1, 1);
  KeyDown(VK_RIGHT);
  TypeChars("u");
  // The second Tab keeps the strip's first square, now of another word.
  KeyDown(VK_TAB);
  KeyDown(VK_TAB);
  TypeChars("d");
  // Out-of-context events reach the callback through this thread's message queue.
  Pump();
  // The order counts: typing U moves the focus to square 3 before the change in square 2 is told.
  // The D typed in the strip is one entry shown twice, so it changes diagram square 5, at (5,1),
  // and strip square 1.
  const std::vector<std::tuple<DWORD, LONG, LONG>> expected = {
      {EVENT_OBJECT_FOCUS, 1, 1},       {EVENT_OBJECT_FOCUS, 1, 2},
      {EVENT_OBJECT_FOCUS, 1, 3},       {EVENT_OBJECT_VALUECHANGE, 1, 2},
      {EVENT_OBJECT_FOCUS, 3, 1},       {EVENT_OBJECT_FOCUS, 3, 1},
      {EVENT_OBJECT_FOCUS, 3, 2},       {EVENT_OBJECT_VALUECHANGE, 1, 5},
      {EVENT_OBJECT_VALUECHANGE, 3, 1},
  };
  EXPECT_EQ(expected, Events());
}

TEST_F(AccessibleTest, TheClueListGivesItsLinesAsText) {
  HWND list = form->ClueList.Handle();
  PressSquare(1, 1);
  TypeChars("su");
  const std::string line = form->ClueList.Item(0);
  ASSERT_NE(std::string::npos, line.find("S U __"));
  ASSERT_EQ(static_cast<LRESULT>(line.size()), SendMessageA(list, LB_GETTEXTLEN, 0, 0));
  // One more than the length, for the terminating null that LB_GETTEXT writes; c_str() then
  // compares up to it.
  std::string text(line.size() + 1, '\0');
  SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
  EXPECT_EQ(line, text.c_str());
  // Asked in UTF-16, as screen readers ask.
  std::wstring wide(line.size() + 1, L'\0');
  SendMessageW(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(wide.data()));
  EXPECT_EQ(std::wstring(line.begin(), line.end()), wide.c_str());
  // The three clues have indexes 0 to 2, so 3 is the first without a line.
  EXPECT_EQ(LB_ERR, SendMessageA(list, LB_GETTEXTLEN, 3, 0));
}

TEST_F(AccessibleTest, ObjectsKeptAfterTheWindowHasGoneSayTheyAreDisconnected) {
  Object diagram(Group(1));
  ClosePlayer();
  // The test still holds its reference here, so the object outlives the form and has to answer
  // without it.
  form.reset();
  long count = 0;
  EXPECT_EQ(RPC_E_DISCONNECTED, diagram->get_accChildCount(&count));
  BSTR name = nullptr;
  EXPECT_EQ(RPC_E_DISCONNECTED, diagram->get_accName(Child(1), &name));
}

}  // namespace
}  // namespace fixture
