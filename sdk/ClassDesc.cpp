/*
 * Implements class descriptors, which list the parameter blocks of a plug-in class, and the
 * factory that finds descriptors by superclass and class id. Creating an object's blocks happens
 * here, while the dialog calls are forwarded to one installed ClassDescUI. With none installed,
 * those calls return null or do nothing, so the classes also work without a user interface.
 */
#include "sdk/ClassDesc.h"

#include <algorithm>

#include "sdk/ParamBlock2.h"

const char* const TEXMAP_CAT_3D = "3D Maps";
const char* const TEXMAP_CAT_COMP = "Compositors";

namespace {

// A function-local static, so the pointer is ready even if another file's static initialization
// installs an interface. It is not owned here.
ClassDescUI*& installedUI() {
  static ClassDescUI* ui = nullptr;
  return ui;
}

}  // namespace

// Returns the previous interface so that a caller can put it back later; null uninstalls.
ClassDescUI* SetClassDescUI(ClassDescUI* ui) {
  ClassDescUI* previous = installedUI();
  installedUI() = ui;
  return previous;
}

void ClassDesc2::AddParamBlockDesc(ParamBlockDesc2* pbd) {
  if (std::find(blocks_.begin(), blocks_.end(), pbd) == blocks_.end()) blocks_.push_back(pbd);
}

void ClassDesc2::RemoveParamBlockDesc(ParamBlockDesc2* pbd) {
  blocks_.erase(std::remove(blocks_.begin(), blocks_.end(), pbd), blocks_.end());
}

ParamBlockDesc2* ClassDesc2::GetParamBlockDesc(int i) const {
  return i >= 0 && i < NumParamBlockDescs() ? blocks_[static_cast<size_t>(i)] : nullptr;
}

ParamBlockDesc2* ClassDesc2::GetParamBlockDescByID(BlockID id) const {
  for (ParamBlockDesc2* pbd : blocks_) {
    if (pbd->ID() == id) return pbd;
  }
  return nullptr;
}

// Builds only the blocks flagged for automatic construction and stores each in the owner's
// reference slot named by its descriptor. Blocks without the flag are left to other code.
void ClassDesc2::MakeAutoParamBlocks(ReferenceMaker* owner) {
  for (ParamBlockDesc2* pbd : blocks_) {
    if (!pbd->HasFlag(BLOCK_AUTO_CONSTRUCT)) continue;
    IParamBlock2* block = CreateParameterBlock2(pbd, owner);
    if (owner->ReplaceReference(pbd->OwnerRefIndex(), block) != REF_SUCCEED) {
      // The owner has no such reference: nothing would ever free the block.
      block->DeleteMe();
    }
  }
}

ParamDlg* ClassDesc2::CreateParamDlgs(HWND hwMtlEdit, IMtlParams* imp, ReferenceTarget* obj) {
  ClassDescUI* ui = installedUI();
  return ui ? ui->CreateParamDlgs(*this, hwMtlEdit, imp, obj) : nullptr;
}

IParamMap2* ClassDesc2::GetParamMap(ParamBlockDesc2* pbd) {
  ClassDescUI* ui = installedUI();
  return ui ? ui->GetParamMap(*this, pbd) : nullptr;
}

void ClassDesc2::SetUserDlgProc(ParamBlockDesc2* pbd, ParamMap2UserDlgProc* proc) {
  if (ClassDescUI* ui = installedUI()) ui->SetUserDlgProc(*this, pbd, proc);
}

void ClassDesc2::InvalidateUI(ParamBlockDesc2* pbd, ParamID id, int tabIndex) {
  if (ClassDescUI* ui = installedUI()) ui->InvalidateUI(*this, pbd, id, tabIndex);
}

// Refuses null and a second descriptor with the same superclass and class id, so Find() has at
// most one match as long as registered ids don't change. The factory keeps the bare pointer, so a
// descriptor must be unregistered before it is destroyed.
bool ClassFactory::Register(ClassDesc2* cd) {
  if (!cd || Find(cd->SuperClassID(), cd->ClassID())) return false;
  classes_.push_back(cd);
  return true;
}

void ClassFactory::Unregister(ClassDesc2* cd) {
  classes_.erase(std::remove(classes_.begin(), classes_.end(), cd), classes_.end());
}

ClassDesc2* ClassFactory::Find(SClass_ID superClass, const Class_ID& classId) const {
  for (ClassDesc2* cd : classes_) {
    if (cd->SuperClassID() == superClass && cd->ClassID() == classId) return cd;
  }
  return nullptr;
}

// Gives null for an unregistered class, so callers must check the result.
Animatable* ClassFactory::CreateInstance(SClass_ID superClass, const Class_ID& classId) const {
  ClassDesc2* cd = Find(superClass, classId);
  return cd ? cd->Create(false) : nullptr;
}

ClassDesc2* ClassFactory::Get(int i) const {
  return i >= 0 && i < Count() ? classes_[static_cast<size_t>(i)] : nullptr;
}
