#pragma once

#include <vector>

#include "sdk/Animatable.h"
#include "sdk/WinTypes.h"

class CoreInterface;
class IMtlParams;
class IParamMap2;
class ParamBlockDesc2;
class ParamDlg;
class ParamMap2UserDlgProc;
class ReferenceMaker;
class ReferenceTarget;

// Category texts of the host's material browser.
extern const char* const TEXMAP_CAT_3D;
extern const char* const TEXMAP_CAT_COMP;

class ClassDesc2;

// The rollouts of descriptors' blocks. The user-interface layer installs its implementation
// with SetClassDescUI; while none is installed, descriptors make no rollouts and their
// InvalidateUI does nothing.
class ClassDescUI {
 public:
  virtual ~ClassDescUI() = default;
  // The rollouts of the blocks of cd that obj owns and that have an automatic UI.
  virtual ParamDlg* CreateParamDlgs(ClassDesc2& cd, HWND hwMtlEdit, IMtlParams* imp,
                                    ReferenceTarget* obj) = 0;
  // The open rollout of block pbd of cd, or null.
  virtual IParamMap2* GetParamMap(ClassDesc2& cd, ParamBlockDesc2* pbd) = 0;
  virtual void SetUserDlgProc(ClassDesc2& cd, ParamBlockDesc2* pbd, ParamMap2UserDlgProc* proc) = 0;
  // Refreshes the control of parameter id (entry tabIndex of a list, -1 for all) in the open
  // rollout of block pbd.
  virtual void InvalidateUI(ClassDesc2& cd, ParamBlockDesc2* pbd, ParamID id, int tabIndex) = 0;
};

// Installs ui (null removes it) and answers the one installed before.
ClassDescUI* SetClassDescUI(ClassDescUI* ui);

// The description of a plug-in class: what the host asks before it creates an instance, and
// the parameter blocks every instance has.
class ClassDesc2 {
 public:
  ClassDesc2() = default;
  ClassDesc2(const ClassDesc2&) = delete;
  ClassDesc2& operator=(const ClassDesc2&) = delete;
  virtual ~ClassDesc2() = default;

  virtual bool IsPublic() = 0;
  // A new instance, allocated by the plug-in; loading tells that a scene is being read.
  virtual Animatable* Create(bool loading = false) = 0;
  virtual const char* ClassName() = 0;
  virtual SClass_ID SuperClassID() = 0;
  virtual Class_ID ClassID() = 0;
  virtual const char* Category() = 0;
  virtual const char* InternalName() { return nullptr; }
  virtual HINSTANCE HInstance() { return nullptr; }
  virtual int BeginCreate(CoreInterface* /*ip*/) { return 0; }
  virtual int EndCreate(CoreInterface* /*ip*/) { return 0; }
  virtual bool OkToCreate(CoreInterface* /*ip*/) { return true; }

  // Block descriptions, in the order they registered (each ParamBlockDesc2 registers itself).
  void AddParamBlockDesc(ParamBlockDesc2* pbd);
  void RemoveParamBlockDesc(ParamBlockDesc2* pbd);
  int NumParamBlockDescs() const { return static_cast<int>(blocks_.size()); }
  ParamBlockDesc2* GetParamBlockDesc(int i) const;
  ParamBlockDesc2* GetParamBlockDescByID(BlockID id) const;

  // Gives owner a new block of every description flagged BLOCK_AUTO_CONSTRUCT, stored as the
  // owner's reference that the description names.
  void MakeAutoParamBlocks(ReferenceMaker* owner);

  // Rollouts, through the installed user interface (see ClassDescUI).
  ParamDlg* CreateParamDlgs(HWND hwMtlEdit, IMtlParams* imp, ReferenceTarget* obj);
  IParamMap2* GetParamMap(ParamBlockDesc2* pbd);
  void SetUserDlgProc(ParamBlockDesc2* pbd, ParamMap2UserDlgProc* proc);
  void InvalidateUI(ParamBlockDesc2* pbd, ParamID id, int tabIndex = -1);

 private:
  std::vector<ParamBlockDesc2*> blocks_;
};

// The classes the host can create, by super-class and class id.
class ClassFactory {
 public:
  // False (and nothing registered) when a class of the same ids is already registered.
  bool Register(ClassDesc2* cd);
  void Unregister(ClassDesc2* cd);
  ClassDesc2* Find(SClass_ID superClass, const Class_ID& classId) const;
  // A new instance of the class, or null when no such class is registered.
  Animatable* CreateInstance(SClass_ID superClass, const Class_ID& classId) const;

  int Count() const { return static_cast<int>(classes_.size()); }
  ClassDesc2* Get(int i) const;

 private:
  std::vector<ClassDesc2*> classes_;
};
