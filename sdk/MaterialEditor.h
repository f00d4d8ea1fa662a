#pragma once

#include <string>
#include <vector>

#include "sdk/ParamMap2.h"
#include "sdk/Reference.h"

class MtlBase;

// The material editor's rollout panel: the rollouts made for the object being edited, in the
// order they were added, each open or closed. Editing another object of the same class hands
// the rollouts to it (ParamDlg::SetThing); another class gets rollouts of its own. The editor
// holds a reference to the object it shows, so the object outlives its rollouts.
class MaterialEditor : public IMtlParams {
 public:
  struct Rollout {
    std::string title;
    int dialogId = 0;
    HWND window = nullptr;
    bool open = true;
  };

  MaterialEditor();
  ~MaterialEditor() override;
  MaterialEditor(const MaterialEditor&) = delete;
  MaterialEditor& operator=(const MaterialEditor&) = delete;

  // The host's current time.
  TimeValue GetTime() override;
  // An open rollout is shown at once (WM_SHOWWINDOW); a closed one waits for OpenRollout.
  HWND AddRollupPage(HINSTANCE instance, int dialogId, DialogHandler handler,
                     const std::string& title, LPARAM param = 0, DWORD flags = 0) override;
  void DeleteRollupPage(HWND page) override;

  void Edit(MtlBase* object);
  // Frees the current rollouts.
  void Close();
  ParamDlg* CurrentDialog() const { return dialog_; }

  HWND Panel() const { return panel_; }
  const std::vector<Rollout>& Rollouts() const { return rollouts_; }
  // The first rollout with this title or dialog id, or nullptr.
  HWND FindRollout(const std::string& title) const;
  HWND FindRollout(int dialogId) const;
  bool IsOpen(HWND page) const;
  // What the user's click on a rollout's title does: WM_SHOWWINDOW with TRUE or FALSE.
  void OpenRollout(HWND page);
  void CloseRollout(HWND page);

 private:
  Rollout* find(HWND page);

  HWND panel_;
  std::vector<Rollout> rollouts_;
  ParamDlg* dialog_ = nullptr;
  ReferenceHolder edited_;
};
