/*
 * Builds a texture map with a parameter block, a dialog layout and a user dialog procedure, so
 * that tests can follow a value from rollout to block and back. The constructor makes the block
 * through the class descriptor, and CreateParamDlg opens the rollouts and attaches the procedure.
 * A change in the block returns through NotifyRefChanged, which records it and refreshes the
 * control. The descriptors, the log and outputDialog are shared by all maps in the process, so
 * their state carries over from one map to the next.
 */
#include "tests/sdk/ui/TestMap.h"

namespace uitest {

namespace {

using K = DialogControlKind;

// Each control that params() names must be here with the matching kind. A spinner parameter needs
// two entries, as size does with edit field 1050 and spinner 1049.
constexpr DialogControl kControls[] = {
    {kUnnamedControl, K::Static, "Mode:", 4, 4, 30, 8},
    {1018, K::Combo, "", 40, 4, 80, 60},
    {1050, K::Edit, "", 40, 20, 36, 12},
    {1049, K::Spinner, "", 76, 20, 8, 12},
    {1055, K::Edit, "", 40, 36, 36, 12},
    {1056, K::Spinner, "", 76, 36, 8, 12},
    {1032, K::Check, "Use curve", 4, 52, 60, 10},
    {1510, K::Edit, "", 40, 64, 36, 12},
    {1511, K::Spinner, "", 76, 64, 8, 12},
    {1047, K::ColorSwatch, "", 4, 80, 30, 12},
    {1115, K::CheckButton, "", 100, 80, 12, 12},
    {1002, K::Radio, "Material ID", 4, 96, 60, 10},
    {1003, K::Radio, "Object", 4, 106, 60, 10},
    {1010, K::Radio, "Tile", 4, 116, 60, 10},
    {1059, K::Edit, "", 4, 130, 200, 12},
    {1051, K::MapButton, "", 4, 146, 100, 12},
    {1057, K::Button, "", 110, 146, 100, 12},
};

std::vector<ParamDef> params() {
  return {
      {.id = kMode,
       .name = "mode",
       .type = ParamType::Int,
       .flags = PARAM_ANIMATABLE,
       .def = 1,
       .ui = ComboBox(1018)},
      {.id = kSize,
       .name = "size",
       .type = ParamType::Float,
       .flags = PARAM_ANIMATABLE,
       .def = 25.0f,
       .range = {0, 100},
       .ui = FloatSpinner(1050, 1049)},
      {.id = kPhase,
       .name = "phase",
       .type = ParamType::Float,
       .def = 0.0f,
       .range = {-1000, 1000},
       .ui = FloatSpinner(1055, 1056, 0.5f)},
      {.id = kUseCurve,
       .name = "useCurve",
       .type = ParamType::Bool,
       .flags = PARAM_ANIMATABLE,
       .ui = CheckBox(1032)},
      {.id = kCount,
       .name = "count",
       .type = ParamType::Int,
       .flags = PARAM_ANIMATABLE,
       .def = 3,
       .range = {0, 100},
       .ui = IntSpinner(1510, 1511)},
      {.id = kColor,
       .name = "color1",
       .type = ParamType::Color,
       .flags = PARAM_ANIMATABLE,
       .def = Color(0.25f, 0.5f, 0.75f),
       .ui = ColorSwatch(1047)},
      {.id = kLock, .name = "lock", .type = ParamType::Bool, .def = true, .ui = CheckButton(1115)},
      {.id = kRandomBy,
       .name = "rndBy",
       .type = ParamType::Int,
       .def = 1,
       .ui = RadioButtons({1002, 1003, 1010})},
      {.id = kPattern,
       .name = "pattern",
       .type = ParamType::String,
       .def = "0,1,1",
       .ui = EditBox(1059)},
      {.id = kMap, .name = "map1", .type = ParamType::Map, .ui = MapButton(1051)},
      {.id = kNode, .name = "node", .type = ParamType::Node, .ui = NodePickButton(1057)},
  };
}

class TestMapClassDesc : public ClassDesc2 {
 public:
  bool IsPublic() override { return true; }
  Animatable* Create(bool) override { return new TestMap; }
  const char* ClassName() override { return "TestMap"; }
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return Class_ID(0x7e57, 0x1); }
  const char* Category() override { return ""; }
};

}  // namespace

const DialogLayout kTestDialog{kDialogId, 217, 166, kControls};

ParamDlg* TestMap::outputDialog = nullptr;

// Made on the first call and kept, so callers share one descriptor.
ClassDesc2* testMapDesc() {
  static TestMapClassDesc desc;
  return &desc;
}

ParamBlockDesc2* testBlockDesc() {
  // Calling testMapDesc() in the arguments completes the class descriptor first, so at exit it is
  // destroyed after this block descriptor, which was given a pointer to it.
  static ParamBlockDesc2 block({.id = 1,
                                .name = "params",
                                .ref = 0,
                                .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                                .dialog = kDialogId,
                                .title = "Parameters",
                                .rollout = RolloutState::Closed},
                               testMapDesc(), params());
  return &block;
}

ProcLog& procLog() {
  static ProcLog log;
  return log;
}

TestMap::TestMap() {
  // Called for its effect alone: the block descriptor is made on first use and has to exist before
  // the class descriptor can make a block from it.
  testBlockDesc();
  testMapDesc()->MakeAutoParamBlocks(this);
  ReplaceReference(1, GetNewDefaultTextureOutput());
}

ReferenceTarget* TestMap::GetReference(int i) {
  if (i == 0) return block;
  if (i == 1) return output;
  return nullptr;
}

// Index 0 matches .ref = 0 in the block's descriptor. The casts are unchecked, so the caller must
// pass the right type for the index; other indexes are ignored.
void TestMap::SetReference(int i, ReferenceTarget* target) {
  if (i == 0) block = static_cast<IParamBlock2*>(target);
  if (i == 1) output = static_cast<TextureOutput*>(target);
}

RefResult TestMap::NotifyRefChanged(const Interval&, ReferenceTarget* target, PartID&,
                                    RefMessage message) {
  // A change in the output is not recorded. The message does not say which parameter changed, so
  // the block is asked for the last one.
  if (message == REFMSG_CHANGE && target == block) {
    changes.push_back(block->LastNotifyParamID());
    testBlockDesc()->InvalidateUI(block->LastNotifyParamID());
  }
  return REF_SUCCEED;
}

// The order matters: the automatic dialog comes first because the output's dialog is added to it,
// and EnableControls comes last because it needs an open parameter map.
ParamDlg* TestMap::CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) {
  auto* dialog = static_cast<IAutoMParamDlg*>(testMapDesc()->CreateParamDlgs(hwMtlEdit, imp, this));
  outputDialog = output->CreateParamDlg(hwMtlEdit, imp);
  dialog->AddDlg(outputDialog);
  testMapDesc()->SetUserDlgProc(testBlockDesc(), new TestDlgProc(this, &procLog()));
  EnableControls();
  return dialog;
}

bool TestMap::SetDlgThing(ParamDlg* dlg) {
  // outputDialog is static, so a map that did not open the rollout still recognises it and points
  // it at its own output.
  if (dlg != outputDialog) return false;
  dlg->SetThing(output);
  return true;
}

void TestMap::EnableControls() {
  // Without an open rollout there is no parameter map and nothing happens, so Update may call this
  // at any time. A new map has mode 1, so its phase starts greyed.
  if (IParamMap2* map = GetOpenParamMap(block)) map->Enable(kPhase, block->GetInt(kMode) == 2);
}

INT_PTR TestDlgProc::DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM, LPARAM) {
  log_->messages.push_back(msg);
  switch (msg) {
    case WM_INITDIALOG:
      // The items must be in the list before one can be selected, hence the fall through to the
      // selection. The mode is the item's index, so the default 1 shows "Smooth".
      for (const char* item : {"Linear", "Smooth", "Wavy"}) {
        SendDlgItemMessage(hWnd, 1018, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
      }
      [[fallthrough]];
    case WM_SHOWWINDOW:
      SendDlgItemMessage(hWnd, 1018, CB_SETCURSEL,
                         static_cast<WPARAM>(map->GetParamBlock()->GetInt(kMode, t)), 0);
      return TRUE;
    default:
      return FALSE;
  }
}

void TestDlgProc::SetThing(ReferenceTarget* thing) {
  // The new map must be stored before the controls are refreshed, so that phase follows its mode.
  // It is used at once and may not be null.
  map_ = static_cast<TestMap*>(thing);
  log_->things.push_back(map_);
  map_->EnableControls();
}

void TestDlgProc::DeleteThis() {
  // Counted first, because no member may be touched after the delete. The procedure must have been
  // made with new.
  ++log_->deleted;
  delete this;
}

}  // namespace uitest
