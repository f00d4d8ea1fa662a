#pragma once

#include <string>
#include <vector>

#include "sdk/ClassDesc.h"
#include "sdk/DialogLayout.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamMap2.h"
#include "sdk/Texmap.h"
#include "sdk/TextureOutput.h"

// A small texture map with one block and a rollout, made the way the plug-ins make theirs:
// a descriptor with a block table, a dialog layout, a user dialog procedure that fills a
// combo box and greys "phase" unless "mode" is 2.
namespace uitest {

inline constexpr int kDialogId = 9201;

enum Param : ParamID {
  kMode = 0,
  kSize = 1,
  kPhase = 2,
  kUseCurve = 3,
  kCount = 4,
  kColor = 5,
  kLock = 6,
  kRandomBy = 7,
  kPattern = 8,
  kMap = 9,
  kNode = 10,
};

extern const DialogLayout kTestDialog;

ClassDesc2* testMapDesc();
ParamBlockDesc2* testBlockDesc();

class TestMap : public Texmap {
 public:
  TestMap();

  Class_ID ClassID() override { return Class_ID(0x7e57, 0x1); }
  std::string GetClassName() override { return "TestMap"; }

  AColor EvalColor(ShadeContext&) override { return {}; }
  Point3 EvalNormalPerturb(ShadeContext&) override { return {}; }
  // Greys the rollout's controls like a map's update does.
  void Update(TimeValue, Interval&) override { EnableControls(); }
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }

  int NumRefs() override { return 2; }
  ReferenceTarget* GetReference(int i) override;
  void SetReference(int i, ReferenceTarget* target) override;
  int NumParamBlocks() override { return 1; }
  IParamBlock2* GetParamBlock(int i) override { return i == 0 ? block : nullptr; }
  IParamBlock2* GetParamBlockByID(BlockID id) override { return id == 1 ? block : nullptr; }
  // Records each parameter change and refreshes its control.
  RefResult NotifyRefChanged(const Interval&, ReferenceTarget* target, PartID&,
                             RefMessage message) override;

  ParamDlg* CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) override;
  bool SetDlgThing(ParamDlg* dlg) override;

  void EnableControls();

  IParamBlock2* block = nullptr;
  TextureOutput* output = nullptr;
  std::vector<ParamID> changes;
  // The output rollout, remembered once for the class as the maps do.
  static ParamDlg* outputDialog;
};

// What the user procedure heard; shared by the procedures of one test.
struct ProcLog {
  std::vector<UINT> messages;
  std::vector<TestMap*> things;
  int deleted = 0;
};

class TestDlgProc : public ParamMap2UserDlgProc {
 public:
  TestDlgProc(TestMap* map, ProcLog* log) : map_(map), log_(log) {}
  INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                  LPARAM lParam) override;
  void SetThing(ReferenceTarget* thing) override;
  void DeleteThis() override;

 private:
  TestMap* map_;
  ProcLog* log_;
};

// Where TestMap's CreateParamDlg reports its procedures.
ProcLog& procLog();

}  // namespace uitest
