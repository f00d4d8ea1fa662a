#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/Animatable.h"
#include "sdk/Interval.h"
#include "sdk/Window.h"

class IParamBlock2;
class IParamMap2;
class ParamBlockDesc2;
class ReferenceTarget;

// Rollouts of parameter blocks: a parameter map binds a block to a dialog, so that the
// controls show the block's values and what the user changes is written to the block, whose
// owner hears of it. A user dialog procedure adds what the binding does not do (filling
// combo boxes, greying controls).

// The material editor as rollouts see it: where they are added, and the current time.
class IMtlParams {
 public:
  virtual ~IMtlParams() = default;
  virtual TimeValue GetTime() = 0;
  // Adds a rollout built from the layout dialogId of module instance (its own, else the
  // module-less one); answers its window, or nullptr when no such layout exists.
  // flags: APPENDROLL_CLOSED adds it closed.
  virtual HWND AddRollupPage(HINSTANCE instance, int dialogId, DialogHandler handler,
                             const std::string& title, LPARAM param = 0, DWORD flags = 0) = 0;
  virtual void DeleteRollupPage(HWND page) = 0;
};

inline constexpr DWORD APPENDROLL_CLOSED = 0x1;

// The rollouts the editor shows for one object: handed another object of the same class,
// they show that one instead.
class ParamDlg {
 public:
  virtual ~ParamDlg() = default;
  virtual Class_ID ClassID() = 0;
  virtual void SetThing(ReferenceTarget* thing) = 0;
  virtual ReferenceTarget* GetThing() = 0;
  virtual void SetTime(TimeValue t) = 0;
  // Shows the values again.
  virtual void ReloadDialog() = 0;
  // Closes the rollouts and frees the dialog.
  virtual void DeleteThis() = 0;
};

// What a block's rollout adds to the binding. DlgProc gets every message of the rollout
// after the binding has acted on it.
class ParamMap2UserDlgProc {
 public:
  virtual ~ParamMap2UserDlgProc() = default;
  virtual INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                          LPARAM lParam) = 0;
  // The rollout now shows thing (another object of the same class).
  virtual void SetThing(ReferenceTarget* /*thing*/) {}
  virtual void DeleteThis() = 0;
};

// A block bound to its rollout.
class IParamMap2 {
 public:
  IParamMap2(IParamBlock2* block, IMtlParams* editor);
  ~IParamMap2();
  IParamMap2(const IParamMap2&) = delete;
  IParamMap2& operator=(const IParamMap2&) = delete;

  IParamBlock2* GetParamBlock() const { return block_; }
  ParamBlockDesc2* GetDesc() const;
  // Binds another block of the same description and shows its values.
  void SetParamBlock(IParamBlock2* block);
  HWND GetHWnd() const { return window_; }

  // Greys (or enables) every control of parameter id.
  void Enable(ParamID id, BOOL on);
  // Shows the block's value of parameter id (all parameters for -1) again.
  void Invalidate(ParamID id = -1);

  // Takes proc (the previous one is freed with DeleteThis); an open rollout sends it
  // WM_INITDIALOG so that it can fill its controls.
  void SetUserDlgProc(ParamMap2UserDlgProc* proc);
  ParamMap2UserDlgProc* GetUserDlgProc() const { return proc_; }

  // The rollout's dialog procedure.
  INT_PTR HandleMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
  // Forgets the rollout and its procedure: the dialog is destroyed (its procedure hears
  // WM_DESTROY) and the procedure freed.
  void Close();

 private:
  TimeValue now() const;
  void setUpControls();
  void showValue(int row);
  bool takeUserChange(UINT msg, WPARAM wParam, LPARAM lParam);

  IParamBlock2* block_;
  IMtlParams* editor_;
  HWND window_ = nullptr;
  ParamMap2UserDlgProc* proc_ = nullptr;
};

// Builds the rollout of block from layout dialogId of module instance (in editor when given,
// else as a window of its own) with proc as its user procedure; nullptr (and proc freed) when the
// layout is missing.
IParamMap2* CreateMParamMap2(IParamBlock2* block, IMtlParams* editor, HINSTANCE instance,
                             int dialogId, const std::string& title, DWORD flags,
                             ParamMap2UserDlgProc* proc = nullptr);
void DestroyMParamMap2(IParamMap2* map);

// The open rollout of this block, or nullptr. Unlike the descriptor's GetParamMap, which
// answers the open rollout of any block of the description, this tells whether the rollout
// shows this very block.
IParamMap2* GetOpenParamMap(IParamBlock2* block);

// The rollouts of an object's automatic blocks, plus dialogs added to them (the output
// object's); it frees the added dialogs with itself.
class IAutoMParamDlg : public ParamDlg {
 public:
  explicit IAutoMParamDlg(ReferenceTarget* thing);
  ~IAutoMParamDlg() override;

  Class_ID ClassID() override;
  void SetThing(ReferenceTarget* thing) override;
  ReferenceTarget* GetThing() override { return thing_; }
  void SetTime(TimeValue t) override;
  void ReloadDialog() override;
  void DeleteThis() override { delete this; }

  void AddMap(IParamMap2* map) { maps_.push_back(map); }
  int NumMaps() const { return static_cast<int>(maps_.size()); }
  IParamMap2* GetMap(int i) const;
  void AddDlg(ParamDlg* dlg);
  int NumDlgs() const { return static_cast<int>(dialogs_.size()); }
  ParamDlg* GetDlg(int i) const;

 private:
  ReferenceTarget* thing_;
  std::vector<IParamMap2*> maps_;
  std::vector<ParamDlg*> dialogs_;
};

// Makes descriptors build their rollouts with parameter maps (ClassDesc2::CreateParamDlgs,
// GetParamMap, SetUserDlgProc, InvalidateUI). Done by every editor and parameter map; safe to
// repeat.
void InstallParamMapUI();
