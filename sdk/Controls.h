#pragma once

#include <string>

#include "sdk/Color.h"
#include "sdk/Window.h"

// The host's custom controls over the window model: spinners with their edit fields, custom
// buttons, edit fields and colour swatches. Each interface object is a view of the state kept
// in its window; get one with GetI..., give it back with ReleaseI... .

// How a spinner shows and limits its value. The world-unit kinds show lengths in scene units.
enum EditSpinnerType {
  EDITTYPE_INT,
  EDITTYPE_FLOAT,
  EDITTYPE_UNIVERSE,
  EDITTYPE_POS_INT,
  EDITTYPE_POS_FLOAT,
  EDITTYPE_POS_UNIVERSE,
};

class ISpinnerControl {
 public:
  explicit ISpinnerControl(HWND window) : window_(window) {}

  HWND GetHwnd() const { return window_; }
  float GetFVal() const;
  int GetIVal() const;
  // Sets the value, held within the limits; with notify the dialog hears CC_SPINNER_CHANGE.
  void SetValue(float value, int notify);
  void SetValue(int value, int notify);
  // With limitCurrent the current value is brought within the new limits.
  void SetLimits(float minimum, float maximum, int limitCurrent = TRUE);
  void SetLimits(int minimum, int maximum, int limitCurrent = TRUE);
  float GetMin() const;
  float GetMax() const;
  // The step of one arrow click; automatic scaling steps by a share of the value instead.
  void SetScale(float scale);
  float GetScale() const;
  void SetAutoScale(BOOL on = TRUE);
  bool IsAutoScale() const;
  // Shows the value in the edit field and reads what the user types there.
  void LinkToEdit(HWND edit, EditSpinnerType type);
  HWND GetEdit() const;
  EditSpinnerType GetEditType() const;
  bool IsIntegral() const;
  // True for the world-unit kinds (EDITTYPE_UNIVERSE, EDITTYPE_POS_UNIVERSE).
  bool IsWorldUnits() const;
  void Enable(BOOL enable = TRUE);
  void Disable() { Enable(FALSE); }
  bool IsEnabled() const;

  // Takes a value the user gave: limited, shown, and announced to the dialog.
  void TakeUserValue(double value);

 private:
  HWND window_;
};

ISpinnerControl* GetISpinner(HWND window);
void ReleaseISpinner(ISpinnerControl* spinner);

// Links spinner spinId of the dialog to edit field editId, sets its kind, limits and value;
// answers the spinner, which the caller releases.
ISpinnerControl* SetupIntSpinner(HWND dialog, int spinId, int editId, int minimum, int maximum,
                                 int value);
ISpinnerControl* SetupFloatSpinner(HWND dialog, int spinId, int editId, float minimum,
                                   float maximum, float value, float scale = 0.1f);
ISpinnerControl* SetupUniverseSpinner(HWND dialog, int spinId, int editId, float minimum,
                                      float maximum, float value, float scale = 0.1f);

enum CustButType { CBT_PUSH, CBT_CHECK };

class ICustButton {
 public:
  explicit ICustButton(HWND window) : window_(window) {}

  HWND GetHwnd() const { return window_; }
  void SetText(LPCSTR text);
  int GetText(LPSTR buffer, int size) const;
  void SetType(CustButType type);
  CustButType GetType() const;
  void SetCheck(BOOL checked);
  BOOL IsChecked() const;
  void Enable(BOOL enable = TRUE);
  void Disable() { Enable(FALSE); }
  bool IsEnabled() const;

 private:
  HWND window_;
};

// Push buttons, check buttons and map buttons are custom buttons.
ICustButton* GetICustButton(HWND window);
void ReleaseICustButton(ICustButton* button);

class ICustEdit {
 public:
  explicit ICustEdit(HWND window) : window_(window) {}

  HWND GetHwnd() const { return window_; }
  void SetText(LPCSTR text);
  void SetText(int value);
  void SetText(float value);
  int GetText(LPSTR buffer, int size) const;
  // The number the text holds; valid (when given) tells whether the whole text was a finite
  // number.
  float GetFloat(BOOL* valid = nullptr) const;
  int GetInt(BOOL* valid = nullptr) const;
  void Enable(BOOL enable = TRUE);
  void Disable() { Enable(FALSE); }
  bool IsEnabled() const;

 private:
  HWND window_;
};

ICustEdit* GetICustEdit(HWND window);
void ReleaseICustEdit(ICustEdit* edit);

class IColorSwatch {
 public:
  explicit IColorSwatch(HWND window) : window_(window) {}

  HWND GetHwnd() const { return window_; }
  // With notify the dialog hears CC_COLOR_CHANGE.
  void SetColor(const Color& color, int notify = FALSE);
  Color GetColor() const;
  void Enable(BOOL enable = TRUE);
  void Disable() { Enable(FALSE); }
  bool IsEnabled() const;

 private:
  HWND window_;
};

IColorSwatch* GetIColorSwatch(HWND window);
void ReleaseIColorSwatch(IColorSwatch* swatch);

// The spinner whose value an edit field shows, or nullptr.
HWND SpinnerOfEdit(HWND edit);

// The text a spinner shows for a value.
std::string FormatSpinnerValue(double value, bool integral);
