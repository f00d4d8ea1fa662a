/*
 * Implements the window tree and its synchronous message routing. Text, list and check calls
 * travel through SendMessage to Window::deliver, which picks a class procedure, a dialog handler
 * or the built-in behaviour; the last ends in DefWindowProcA. Enabling and showing set the flag
 * first and then send the message, so a handler sees the new state. A parent owns its children,
 * while the parent pointer and HWNDs are plain pointers. Destruction sends WM_DESTROY to a window
 * before its children, and frees it only after its handler has returned.
 */
#include "sdk/Window.h"

#include <algorithm>
#include <cstring>

namespace {

const char* textOf(LPARAM lParam) {
  const char* text = reinterpret_cast<const char*>(lParam);
  // A null pointer becomes an empty string because a std::string cannot be built from null.
  return text != nullptr ? text : "";
}

// Copies text into a caller's buffer of size characters, always terminated; answers the
// number of characters copied.
int copyText(const std::string& text, LPSTR buffer, int size) {
  // Rejecting sizes below 1 also keeps size - 1 from turning into a huge unsigned count. With size
  // 4, "Hello" is stored as "Hel" plus the terminator and the answer is 3.
  if (buffer == nullptr || size <= 0) return 0;
  const size_t count = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

// The built-in behaviour shared by combo and list boxes; the two kinds answer different
// message numbers but keep the same items and selection.
struct ListMessages {
  UINT add, insert, remove, reset, setSelection, getSelection, count, getText, getTextLength;
  LRESULT error;
};
// Entries are matched to ListMessages by position, so both tables must follow its member order.
constexpr ListMessages kComboMessages{
    CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_SETCURSEL,
    CB_GETCURSEL, CB_GETCOUNT,     CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_ERR};
constexpr ListMessages kListMessages{
    LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_SETCURSEL,
    LB_GETCURSEL, LB_GETCOUNT,     LB_GETTEXT,      LB_GETTEXTLEN,   LB_ERR};

// Answers true when the message belongs to the table, with result filled in, errors included.
// False leaves result alone and lets builtIn try its other cases.
bool handleListMessage(const ListMessages& m, Window& w, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT& result) {
  auto& items = w.items();
  // Taken before any change: an added item's index equals the old count, and a removal answers
  // count - 1.
  const auto count = static_cast<LRESULT>(items.size());
  // The signed cast turns a caller's -1, stored in an unsigned wParam, back into -1.
  const auto index = static_cast<LRESULT>(static_cast<intptr_t>(wParam));
  const bool inRange = index >= 0 && index < count;
  if (message == m.add) {
    items.emplace_back(textOf(lParam));
    result = count;
  } else if (message == m.insert) {
    if (index > count) {
      result = m.error;
      return true;
    }
    // A negative index appends, and an index equal to count is also valid.
    const LRESULT at = index < 0 ? count : index;
    items.insert(items.begin() + at, textOf(lParam));
    // Keeps the same item selected: with B selected in A, B, C, inserting at 1 moves the selection
    // from 1 to 2. No selection (-1) is never at or above at.
    if (w.selection() >= at) w.setSelection(w.selection() + 1);
    result = at;
  } else if (message == m.remove) {
    if (!inRange) {
      result = m.error;
      return true;
    }
    items.erase(items.begin() + index);
    // Removing the selected item leaves none selected. The next test then fails, as -1 is below
    // the index; a selection further down moves up by one to stay on its item.
    if (w.selection() == index) w.setSelection(-1);
    if (w.selection() > index) w.setSelection(w.selection() - 1);
    result = count - 1;
  } else if (message == m.reset) {
    items.clear();
    w.setSelection(-1);
    result = 0;
  } else if (message == m.setSelection) {
    // An index outside the items clears the selection, as the host's list boxes do.
    w.setSelection(inRange ? static_cast<int>(index) : -1);
    result = inRange ? index : m.error;
  } else if (message == m.getSelection) {
    result = w.selection() >= 0 ? w.selection() : m.error;
  } else if (message == m.count) {
    result = count;
  } else if (message == m.getText) {
    if (!inRange) {
      result = m.error;
      return true;
    }
    const std::string& text = items[static_cast<size_t>(index)];
    char* buffer = reinterpret_cast<char*>(lParam);
    // No size is passed, so the caller's buffer must hold the text plus its terminator; the text
    // length message gives the size to add 1 to. A null buffer just asks for the length.
    if (buffer != nullptr) {
      std::memcpy(buffer, text.c_str(), text.size() + 1);
    }
    result = static_cast<LRESULT>(text.size());
  } else if (message == m.getTextLength) {
    result = inRange ? static_cast<LRESULT>(items[static_cast<size_t>(index)].size()) : m.error;
  } else {
    return false;
  }
  return true;
}

bool isCheckable(DialogControlKind kind) {
  return kind == DialogControlKind::Check || kind == DialogControlKind::Radio ||
         kind == DialogControlKind::CheckButton;
}

}  // namespace

// Records the parent without joining its children; adopt does that and takes ownership.
Window::Window(DialogControlKind kind, int id, std::string text, Window* parent)
    : kind_(kind), id_(id), text_(std::move(text)), parent_(parent) {}

// Frees the children without sending messages; destroyTree must run first if handlers are to see
// WM_DESTROY.
Window::~Window() = default;

// One disabled or dying ancestor is enough to refuse input. Visibility plays no part.
bool Window::acceptsInput() const {
  for (const Window* w = this; w != nullptr; w = w->parent_) {
    if (!w->enabled_ || w->destroying_) return false;
  }
  return true;
}

Window* Window::child(int id) const {
  for (const auto& c : children_) {
    // If several children share an id, the first in creation order wins.
    if (c->id_ == id) return c.get();
  }
  return nullptr;
}

std::string Window::selectedText() const {
  // Checked here because setSelection stores any index and the items can be edited directly.
  if (selection_ < 0 || selection_ >= static_cast<int>(items_.size())) return {};
  return items_[static_cast<size_t>(selection_)];
}

LONG_PTR Window::longPtr(int index) const {
  if (index == GWLP_USERDATA) return userData_;
  if (index == DWLP_USER && isDialog_) return dialogUserData_;
  return 0;
}

LONG_PTR Window::setLongPtr(int index, LONG_PTR value) {
  LONG_PTR* slot = index == GWLP_USERDATA              ? &userData_
                   : (index == DWLP_USER && isDialog_) ? &dialogUserData_
                                                       : nullptr;
  // An unknown slot, or DWLP_USER on a window that is no dialog, stores nothing and answers 0.
  if (slot == nullptr) return 0;
  const LONG_PTR previous = *slot;
  *slot = value;
  return previous;
}

void Window::requestRepaint() {
  // Two requests before a paint count as two but leave a single paint pending.
  ++repaintRequests_;
  needsPaint_ = true;
}

LRESULT Window::deliver(UINT message, WPARAM wParam, LPARAM lParam) {
  // The first match decides alone: after a class procedure or dialog handler, builtIn is not
  // tried. A class procedure reaches default behaviour by calling DefWindowProcA itself.
  if (classProcedure_ != nullptr) return classProcedure_(this, message, wParam, lParam);
  if (isDialog_) return dialogHandler_ ? dialogHandler_(this, message, wParam, lParam) : FALSE;
  if (!className_.empty()) return 0;
  return builtIn(message, wParam, lParam);
}

LRESULT Window::builtIn(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (kind_ == DialogControlKind::Combo &&
      handleListMessage(kComboMessages, *this, message, wParam, lParam, result)) {
    return result;
  }
  if (kind_ == DialogControlKind::List &&
      handleListMessage(kListMessages, *this, message, wParam, lParam, result)) {
    return result;
  }
  if (isCheckable(kind_) && message == BM_SETCHECK) {
    // Changes this button only; clearing other radio buttons is left to CheckRadioButton.
    checked_ = wParam == BST_CHECKED;
    return 0;
  }
  if (isCheckable(kind_) && message == BM_GETCHECK) {
    return checked_ ? BST_CHECKED : BST_UNCHECKED;
  }
  return DefWindowProcA(this, message, wParam, lParam);
}

Window* Window::adopt(std::unique_ptr<Window> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  // The returned pointer survives growth of the vector, since only the unique_ptr moves and not
  // the window.
  return children_.back().get();
}

std::unique_ptr<Window> Window::release(Window* child) {
  const auto it = std::find_if(children_.begin(), children_.end(),
                               [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Window> released = std::move(*it);
  children_.erase(it);
  // Ownership passes to the caller; dropping the result frees the window.
  return released;
}

void Window::setRect(const RECT& rect) {
  rect_ = rect;
  // Needs rect_ set first, as width and height read it. The previous drawing is discarded, even if
  // the size is unchanged.
  pixels_ = PixelBuffer(width(), height());
}

void Window::makeDialog(int dialogId, DialogHandler handler) {
  // Switches deliver to the dialog handler and opens the DWLP_USER slot.
  isDialog_ = true;
  dialogId_ = dialogId;
  dialogHandler_ = std::move(handler);
}

void Window::setClassProcedure(std::string className, WNDPROC procedure) {
  className_ = std::move(className);
  classProcedure_ = procedure;
}

void Window::destroyTree() {
  if (destroying_) return;
  // Set before the message so that a handler calling DestroyWindow on this same window gets TRUE
  // back instead of recursing.
  destroying_ = true;
  deliver(WM_DESTROY, 0, 0);
  // The WM_DESTROY handler may itself destroy children; take them one at a time.
  while (!children_.empty()) {
    // Held locally so the child outlives its own WM_DESTROY and is freed at the end of this pass,
    // last child first.
    std::unique_ptr<Window> c = std::move(children_.back());
    children_.pop_back();
    c->destroyTree();
  }
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window == nullptr) return 0;
  switch (message) {
    case WM_SETTEXT:
      window->setText(textOf(lParam));
      // Nonzero tells SetWindowTextA that the text was accepted.
      return TRUE;
    case WM_GETTEXT:
      return copyText(window->text(), reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(window->text().size());
    case WM_PAINT:
      window->markPainted();
      return 0;
    default:
      return 0;
  }
}

BOOL DestroyWindow(HWND window) {
  if (window == nullptr) return FALSE;
  // The destruction already under way will free the window, so nothing is freed here.
  if (window->isDestroying()) return TRUE;
  window->destroyTree();
  // A child is freed by its parent letting it go (unless the parent, being destroyed itself,
  // already holds it elsewhere); a top-level window belongs to no one.
  if (Window* parent = window->parent(); parent != nullptr) {
    parent->release(window);
  } else {
    delete window;
  }
  return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return window != nullptr ? window->deliver(message, wParam, lParam) : 0;
}

LRESULT NotifyParent(HWND control, UINT message, WORD code) {
  if (control == nullptr) return 0;
  // The id goes in the low word and the code in the high word, so only the id's lower 16 bits
  // arrive. A control without a parent gets 0.
  return SendMessage(control->parent(), message, MAKEWPARAM(control->id(), code),
                     reinterpret_cast<LPARAM>(control));
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

HWND GetDlgItem(HWND dialog, int id) { return dialog != nullptr ? dialog->child(id) : nullptr; }

int GetDlgCtrlID(HWND window) { return window != nullptr ? window->id() : 0; }

HWND GetParent(HWND window) { return window != nullptr ? window->parent() : nullptr; }

BOOL EnableWindow(HWND window, BOOL enable) {
  if (window == nullptr) return FALSE;
  const bool wasDisabled = !window->isEnabled();
  // WM_ENABLE is sent only on a real change. Children keep their own flags; acceptsInput takes the
  // ancestors into account. The result says whether the window was disabled before.
  if (window->isEnabled() != (enable != FALSE)) {
    window->setEnabled(enable != FALSE);
    window->deliver(WM_ENABLE, enable != FALSE ? TRUE : FALSE, 0);
  }
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
  return window != nullptr && window->isEnabled() ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int command) {
  if (window == nullptr) return FALSE;
  const bool wasVisible = window->isVisible();
  const bool show = command != SW_HIDE;
  window->setVisible(show);
  // Sent even if visibility did not change, unlike WM_ENABLE.
  window->deliver(WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
  // A visible child of a hidden parent counts as hidden, whereas IsWindowEnabled looks at the
  // window's own flag alone.
  for (const Window* w = window; w != nullptr; w = w->parent()) {
    if (!w->isVisible()) return FALSE;
  }
  return window != nullptr ? TRUE : FALSE;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
  if (window == nullptr) return FALSE;
  // Goes through the message so that a class procedure or dialog handler can intercept the text.
  return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
  if (window == nullptr) return 0;
  return static_cast<int>(
      SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) {
  return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  return SetWindowTextA(GetDlgItem(dialog, id), text);
}

int GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
  return GetWindowTextA(GetDlgItem(dialog, id), buffer, size);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = GetDlgItem(dialog, id);
  if (button == nullptr) return FALSE;
  SendMessage(button, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  // A missing control answers 0, the same as unchecked.
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  if (dialog == nullptr) return FALSE;
  for (const auto& c : dialog->children()) {
    // The group is chosen by id range, not by adjacency or kind. A checkId outside the range
    // clears every button in it.
    if (c->id() >= firstId && c->id() <= lastId) {
      SendMessage(c.get(), BM_SETCHECK, c->id() == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }
  return TRUE;
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  return window != nullptr ? window->setLongPtr(index, value) : 0;
}

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
  return window != nullptr ? window->longPtr(index) : 0;
}
