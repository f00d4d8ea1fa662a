/*
 * Carries out one edit or mouse request, given as JSON, on a dialog control. The values are
 * checked first, then the control is driven through the User... calls, whose false answer
 * refuseUnless turns into an error. A click or mouse message can open a menu or file dialog, so it
 * runs while a ChoiceAnswers is alive, which answers from the request or records the question. The
 * recorded question is returned to the caller, and a request that carries the choice gets it
 * answered.
 */
#include "host/edit/ControlActions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "host/core/FolderConfinement.h"
#include "host/core/InputError.h"
#include "host/edit/EditError.h"
#include "host/edit/RolloutControls.h"
#include "sdk/Controls.h"
#include "sdk/FileDialog.h"
#include "sdk/Menu.h"
#include "sdk/ParamBlock2Desc.h"
#include "sdk/UserActions.h"
#include "sdk/WindowMessages.h"

namespace zelkan::host::edit {
namespace {

// In bytes, not characters; the refusal in performAction spells out the same number.
constexpr size_t kMaxTypedText = 65536;

std::string numberText(double v) {
  std::ostringstream text;
  text << v;
  return text.str();
}

// "of 'size'" for a control bound to a parameter, else nothing.
std::string ofParameter(Texmap& map, HWND control) {
  const ParamDef* def = parameterOfControlOrSpinner(map, control);
  return def != nullptr ? std::string(" of '") + def->name + "'" : std::string();
}

Json menuJson(const Menu& menu) {
  Json items = Json::array();
  for (const Menu::Item& item : menu.items()) {
    Json entry = Json::object();
    entry["text"] = item.text;
    // The call recurses into sub-menus; an entry without one gets no "items" key, which tells the
    // two apart.
    if (item.popup != nullptr) entry["items"] = menuJson(*item.popup);
    items.push_back(std::move(entry));
  }
  return items;
}

std::vector<std::string> textsOf(const Json& value, const std::string& what) {
  if (!value.is_array()) throw badRequest(what + " must be an array of texts");
  std::vector<std::string> texts;
  for (const Json& text : value) {
    if (!text.is_string()) throw badRequest(what + " must be an array of texts");
    texts.push_back(text.get<std::string>());
  }
  return texts;
}

// The files the user picked, one folder and names in it, each a regular file inside the root; the
// folder relative to the scene's, so a saved scene names its files as it does when written by
// hand.
FileSelection selectionOf(const Json& value, const FileFolders& folders) {
  const std::vector<std::string> names = textsOf(value, "\"files\"");
  if (names.empty()) throw badRequest("\"files\" names no file");
  FileSelection selection;
  for (const std::string& name : names) {
    // File calls of the system end a name at the first NUL, so the rest would be dropped unseen.
    if (name.find('\0') != std::string::npos) throw badRequest("a file name holds a NUL byte");
    std::filesystem::path file;
    try {
      file = insideFolder(folders.root, name);
    } catch (const InputError& e) {
      throw badRequest(e.what());
    }
    std::error_code error;
    // Given an error code, the test answers false for a path it cannot examine instead of
    // throwing, and the refusal below covers that case too.
    if (!std::filesystem::is_regular_file(file, error)) {
      throw badRequest(name + ": no such file");
    }
    // With the scene in /s/scenes and a pick of /s/maps/a.png, the directory is "../maps" and the
    // name "a.png".
    const std::string directory =
        std::filesystem::relative(file.parent_path(), folders.scene).lexically_normal().string();
    // The first file sets the folder and the others must match it, because a FileSelection has one
    // directory for all its names.
    if (selection.names.empty()) selection.directory = directory;
    if (directory != selection.directory) {
      throw badRequest("the files picked together must lie in one folder");
    }
    selection.names.push_back(file.filename().string());
  }
  return selection;
}

// While an action runs, answers the pop-up menus and file dialogs it opens with the choice the
// request carries; without one it notes what was asked and dismisses it.
class ChoiceAnswers {
 public:
  // The request is read before any chooser is installed: a constructor that throws runs no
  // destructor, so a bad "menu" or "files" must fail while the previous choosers are still in
  // place.
  ChoiceAnswers(const Json& request, const FileFolders& folders) {
    if (request.contains("menu")) menuPath_ = textsOf(request["menu"], "\"menu\"");
    if (request.contains("files")) files_ = selectionOf(request["files"], folders);
    previousMenu_ = InstallMenuChooser([this](const PopupMenuRequest& shown) {
      if (menuPath_) return PickMenuPath(*menuPath_)(shown);
      // A later question overwrites an earlier one, so pending_ holds the last one asked.
      if (shown.menu != nullptr) pending_ = Json{{"menu", {{"items", menuJson(*shown.menu)}}}};
      return 0;
    });
    previousFiles_ =
        InstallFileChooser([this](const FileDialogRequest& shown) -> std::optional<FileSelection> {
          if (files_) {
            if (files_->names.size() > 1 && (shown.flags & OFN_ALLOWMULTISELECT) == 0) {
              // The refusal is stored and thrown by pending once the action is over, rather than
              // unwinding through the code that opened the dialog.
              refused_ = "this dialog opens one file";
              return std::nullopt;
            }
            return files_;
          }
          Json filters = Json::array();
          for (const auto& [description, pattern] : shown.filters) {
            filters.push_back({description, pattern});
          }
          pending_ = Json{{"fileDialog",
                           {{"title", shown.title},
                            {"multiple", (shown.flags & OFN_ALLOWMULTISELECT) != 0},
                            {"filters", std::move(filters)}}}};
          return std::nullopt;
        });
  }
  // This also runs when the action ends in an exception, so the previous choosers come back either
  // way.
  ~ChoiceAnswers() {
    InstallMenuChooser(std::move(previousMenu_));
    InstallFileChooser(std::move(previousFiles_));
  }
  // The installed choosers hold the address of this object, and a copy would put the previous ones
  // back a second time.
  ChoiceAnswers(const ChoiceAnswers&) = delete;
  ChoiceAnswers& operator=(const ChoiceAnswers&) = delete;

  // To be called after the action, since the choosers fill in both members while it runs. A stored
  // refusal goes before a recorded question.
  PendingChoice pending(const std::string& ref) const {
    if (!refused_.empty()) throw badRequest(refused_, ref);
    return pending_;
  }

 private:
  std::optional<std::vector<std::string>> menuPath_;
  std::optional<FileSelection> files_;
  PendingChoice pending_;
  std::string refused_;
  MenuChooser previousMenu_;
  FileChooser previousFiles_;
};

double finiteNumber(const Json& value, const std::string& ref) {
  if (!value.is_number()) throw badRequest("the value must be a number", ref);
  const double v = value.get<double>();
  // A NaN would slip through the range tests of the callers, as both v < low and v > high are
  // false for it.
  if (!std::isfinite(v)) throw badRequest("the value must be a finite number", ref);
  return v;
}

// The spinner's value for v, or a refusal naming its range.
void checkSpinnerRange(Texmap& map, HWND spinnerWindow, double v, const std::string& shown,
                       const std::string& ref) {
  ISpinnerControl* spinner = GetISpinner(spinnerWindow);
  // The limits are copied out first so that the spinner is released before the throw below.
  const double low = spinner->GetMin(), high = spinner->GetMax();
  ReleaseISpinner(spinner);
  if (v < low || v > high) {
    // The message shows the number as it was given, so a typed "1e3" is refused as 1e3 and not as
    // 1000. The limits themselves are allowed values.
    throw badRequest(shown + " is outside the range " + numberText(low) + " to " +
                         numberText(high) + ofParameter(map, spinnerWindow),
                     ref);
  }
}

// The number a spinner's field text holds: the whole text, blanks around it allowed.
std::optional<double> typedNumber(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars takes no plus sign, so it is skipped: " +2.5 " gives 2.5, while "+" alone leaves an
  // empty range and is refused.
  if (*begin == '+') ++begin;
  double v = 0.0;
  const auto [stop, error] = std::from_chars(begin, end, v);
  // from_chars also reads "inf" and "nan", which isfinite turns away; stop differs from end when
  // other text follows, as in "5mm".
  if (error != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

void refuseUnless(bool taken, HWND control, const std::string& action, const std::string& ref) {
  if (taken) return;
  // Tested before the general refusal, so a greyed control is reported as greyed even when the
  // action would not suit its kind either.
  if (!control->acceptsInput()) throw badRequest("this control is greyed", ref);
  throw badRequest("this control does not take '" + action + "'", ref);
}

}  // namespace

const ParamDef* parameterOfControlOrSpinner(Texmap& map, HWND control) {
  if (const ParamDef* def = parameterOfControl(map, control)) return def;
  // A spinner with no parameter of its own is looked up through its edit field.
  if (control->kind() == DialogControlKind::Spinner) {
    if (ISpinnerControl* spinner = GetISpinner(control)) {
      HWND edit = spinner->GetEdit();
      ReleaseISpinner(spinner);
      return parameterOfControl(map, edit);
    }
  }
  return nullptr;
}

PendingChoice performAction(Texmap& map, HWND control, const std::string& ref, const Json& request,
                            const FileFolders& folders) {
  if (!request.contains("action") || !request["action"].is_string()) {
    throw badRequest("an edit needs an \"action\"", ref);
  }
  const std::string action = request["action"].get<std::string>();
  const Json value = request.contains("value") ? request["value"] : Json();
  if (action == "spin") {
    // refuseUnless throws whenever it is given false, so only a spinner reaches checkSpinnerRange,
    // which uses the spinner interface without testing it.
    if (control->kind() != DialogControlKind::Spinner) refuseUnless(false, control, action, ref);
    const double v = finiteNumber(value, ref);
    checkSpinnerRange(map, control, v, numberText(v), ref);
    refuseUnless(UserSpin(control, float(v)), control, action, ref);
    return nullptr;
  }
  if (action == "type") {
    if (!value.is_string()) throw badRequest("the value must be a text", ref);
    const std::string text = value.get<std::string>();
    if (text.size() > kMaxTypedText) throw badRequest("the text is longer than 65536 bytes", ref);
    if (text.find('\0') != std::string::npos) throw badRequest("the text holds a NUL byte", ref);
    if (control->kind() != DialogControlKind::Edit) refuseUnless(false, control, action, ref);
    // A field that belongs to a spinner must hold a number within the spinner's range; another
    // edit field takes the text as it is. In both cases the control gets the text as typed, not
    // the parsed number.
    if (HWND spinner = SpinnerOfEdit(control); spinner != nullptr) {
      const std::optional<double> number = typedNumber(text);
      if (!number)
        throw badRequest("'" + text + "' is not a number" + ofParameter(map, spinner), ref);
      checkSpinnerRange(map, spinner, *number, text, ref);
    }
    refuseUnless(UserTypeText(control, text), control, action, ref);
    return nullptr;
  }
  if (action == "select") {
    if (!value.is_number_integer()) throw badRequest("the value must be an entry's index", ref);
    const auto index = value.get<long long>();
    // Compared as long long, so the cast to int below cannot turn a huge index into a valid one:
    // 4294967296 would become 0.
    if (index < 0 || index >= (long long)control->items().size()) {
      throw badRequest(std::to_string(index) + " is not an entry of this list", ref);
    }
    refuseUnless(UserSelectItem(control, int(index)), control, action, ref);
    return nullptr;
  }
  if (action == "color") {
    if (!value.is_array() || value.size() != 3) throw badRequest("a colour is [r, g, b]", ref);
    float rgb[3] = {};
    for (size_t i = 0; i < 3; ++i) {
      const double c = finiteNumber(value[i], ref);
      // Checked in double, before the narrowing to float.
      if (c < 0.0 || c > 1.0) throw badRequest("colour components lie within 0 to 1", ref);
      rgb[i] = float(c);
    }
    refuseUnless(UserPickColor(control, Color(rgb[0], rgb[1], rgb[2])), control, action, ref);
    return nullptr;
  }
  if (action == "click") {
    // A click needs no value; without an object an empty one stands in, and what the click opens
    // is recorded instead of answered.
    const Json choice = value.is_object() ? value : Json::object();
    // Must be alive while UserClick runs, because menus and dialogs opened by the click ask the
    // choosers it installs.
    ChoiceAnswers answers(choice, folders);
    refuseUnless(UserClick(control), control, action, ref);
    return answers.pending(ref);
  }
  throw badRequest("unknown action '" + action + "' (spin, type, select, click, color)", ref);
}

PendingChoice performMouse(HWND control, const std::string& ref, const Json& request,
                           const FileFolders& folders) {
  static const std::pair<const char*, UINT> kMessages[] = {
      {"down", WM_LBUTTONDOWN},       {"up", WM_LBUTTONUP},      {"move", WM_MOUSEMOVE},
      {"dblclick", WM_LBUTTONDBLCLK}, {"rdown", WM_RBUTTONDOWN}, {"rup", WM_RBUTTONUP}};
  if (!request.contains("message") || !request["message"].is_string()) {
    throw badRequest("a mouse message needs \"message\"", ref);
  }
  const std::string name = request["message"].get<std::string>();
  std::optional<UINT> message;
  for (const auto& [text, code] : kMessages) {
    if (name == text) message = code;
  }
  if (!message) {
    throw badRequest("unknown mouse message '" + name + "' (down, up, move, dblclick, rdown, rup)",
                     ref);
  }
  const auto coordinate = [&](const char* key) {
    if (!request.contains(key) || !request[key].is_number()) {
      throw badRequest(std::string("a mouse message needs \"") + key + "\"", ref);
    }
    const double v = request[key].get<double>();
    // The bound keeps the rounded value well within int. Negative positions pass, and fractions
    // are rounded: 12.6 gives 13.
    if (!std::isfinite(v) || std::fabs(v) > 100000.0) {
      throw badRequest(std::string("\"") + key + "\" lies outside the control", ref);
    }
    return int(std::lround(v));
  };
  const int x = coordinate("x"), y = coordinate("y");
  // A key that is missing or not a boolean counts as not held, whereas the coordinates are
  // required.
  const auto held = [&](const char* key) {
    return request.contains(key) && request[key].is_boolean() && request[key].get<bool>();
  };
  // The flags come from the request's own fields, not from the message: "down" alone sets no
  // MK_LBUTTON, and "shift" with "left" gives MK_SHIFT | MK_LBUTTON.
  WPARAM keys = 0;
  if (held("shift")) keys |= MK_SHIFT;
  if (held("ctrl")) keys |= MK_CONTROL;
  if (held("left")) keys |= MK_LBUTTON;
  if (held("right")) keys |= MK_RBUTTON;
  if (held("middle")) keys |= MK_MBUTTON;
  // Here "menu" and "files" stand beside "message" in the request, while a click carries them
  // inside "value".
  ChoiceAnswers answers(request, folders);
  // Alt is no flag of the message: it is held on the keyboard while the control takes it.
  refuseUnless(UserMouse(control, *message, x, y, keys, held("alt")), control, "mouse", ref);
  return answers.pending(ref);
}

}  // namespace zelkan::host::edit
