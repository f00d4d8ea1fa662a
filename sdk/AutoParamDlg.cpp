/*
 * Keeps a set of parameter maps and extra dialogs alive while the object they show is exchanged.
 * SetThing() points them at the new object, SetTime() and ReloadDialog() refresh them, and the
 * destructor disposes of both lists.
 */
#include "sdk/ParamBlock2Desc.h"
#include "sdk/ParamMap2.h"
#include "sdk/Texmap.h"

// The rollouts of one object's automatic blocks, handed from object to object of a class.

IAutoMParamDlg::IAutoMParamDlg(ReferenceTarget* thing) : thing_(thing) {}

IAutoMParamDlg::~IAutoMParamDlg() {
  for (IParamMap2* map : maps_) DestroyMParamMap2(map);
  for (ParamDlg* dlg : dialogs_) dlg->DeleteThis();
}

Class_ID IAutoMParamDlg::ClassID() { return thing_ != nullptr ? thing_->ClassID() : Class_ID(); }

void IAutoMParamDlg::SetThing(ReferenceTarget* thing) {
  if (thing == nullptr || thing == thing_) return;
  thing_ = thing;
  for (IParamMap2* map : maps_) {
    // Blocks are matched by id, not position. A map whose id the new object lacks keeps its former
    // block, yet its dialog procedure is still told of the new object.
    if (IParamBlock2* block = thing->GetParamBlockByID(map->GetDesc()->ID())) {
      map->SetParamBlock(block);
    }
    if (ParamMap2UserDlgProc* proc = map->GetUserDlgProc()) proc->SetThing(thing);
  }
  if (auto* owner = dynamic_cast<MtlBase*>(thing)) {
    for (ParamDlg* dlg : dialogs_) owner->SetDlgThing(dlg);
  }
}

void IAutoMParamDlg::SetTime(TimeValue t) {
  for (IParamMap2* map : maps_) map->Invalidate();
  for (ParamDlg* dlg : dialogs_) dlg->SetTime(t);
}

void IAutoMParamDlg::ReloadDialog() {
  for (IParamMap2* map : maps_) map->Invalidate();
  for (ParamDlg* dlg : dialogs_) dlg->ReloadDialog();
}

IParamMap2* IAutoMParamDlg::GetMap(int i) const {
  return i >= 0 && i < NumMaps() ? maps_[static_cast<size_t>(i)] : nullptr;
}

// Takes ownership: the destructor calls DeleteThis() on each entry, so a dialog must be added only
// once. Null is ignored.
void IAutoMParamDlg::AddDlg(ParamDlg* dlg) {
  if (dlg != nullptr) dialogs_.push_back(dlg);
}

ParamDlg* IAutoMParamDlg::GetDlg(int i) const {
  return i >= 0 && i < NumDlgs() ? dialogs_[static_cast<size_t>(i)] : nullptr;
}
