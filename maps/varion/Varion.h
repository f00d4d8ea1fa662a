#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "maps/varion/VarionParams.h"
#include "maps/varion/VarionRandom.h"
#include "maps/varion/pattern/VarionAdjust.h"
#include "sdk/CoreInterface.h"
#include "sdk/Texmap.h"
#include "shading/ViewportTexture.h"

class ClassDesc2;
class IParamBlock2;

// The multi-texture map, shown to users as "Pellion": picks one map of its list at random per
// material number, object or tile and varies its colour in gamma, hue and saturation. The list
// lives in the block's "submaps"; the map keeps a copy of its non-empty entries (entries not
// owned), refreshed at every update and whenever the block reports a change of the list. It has
// no coordinate mapping, output object or curve of its own: the entries map themselves.
//
// References: 0 the block, 1..n the entries of the copy (setting them is ignored). Sub-map slot
// i is entry i, unnamed; setting a slot does nothing. The one sub-animatable is the block.
//
// Evaluation reads only what Update cached, reseeds this thread's generator before drawing and
// may run on any number of threads; everything else runs on the main thread.
class Varion : public Texmap, public RenderListener {
 public:
  Varion();
  ~Varion() override;

  // The picked entry's colour varied by the draws; opaque black with an empty list.
  AColor EvalColor(ShadeContext& sc) override;
  // The bump of the entry EvalColor picks at the same point; the zero vector with an empty list.
  Point3 EvalNormalPerturb(ShadeContext& sc) override;

  void Update(TimeValue t, Interval& valid) override;
  void Reset() override;
  Interval Validity(TimeValue t) override;

  // The automatic rollout with the open, reload and banner commands.
  ParamDlg* CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) override;
  void ActivateTexDisplay(bool onoff) override;
  uintptr_t GetActiveTexHandle(TimeValue t, TexHandleMaker& maker) override;

  // Replaces the list by host bitmap maps of the files the user chooses in the open-file dialog
  // owned by owner, then updates at the current time; a cancelled dialog changes nothing.
  void OpenFiles(HWND owner);
  // Asks every host bitmap map of the list to read its file again, then updates.
  void ReloadFiles();

  int NumSubTexmaps() override { return static_cast<int>(mapList_.size()); }
  Texmap* GetSubTexmap(int i) override;

  int NumRefs() override { return varionmap::kRefFirstEntry + NumSubTexmaps(); }
  // An entry whose name is empty is reported as none.
  ReferenceTarget* GetReference(int i) override;
  void SetReference(int i, ReferenceTarget* target) override;
  RefResult NotifyRefChanged(const Interval& changeInt, ReferenceTarget* hTarget, PartID& partID,
                             RefMessage message) override;
  // A map of the same class whose block is the remapped clone of this one's (the entries are
  // cloned with it); its list holds as many empty entries until its first update.
  ReferenceTarget* Clone(RemapDir& remap) override;

  int NumSubs() override { return 1; }
  Animatable* SubAnim(int i) override;
  std::string SubAnimName(int i) override;
  int NumParamBlocks() override { return 1; }
  IParamBlock2* GetParamBlock(int i) override;
  IParamBlock2* GetParamBlockByID(BlockID id) override;

  Class_ID ClassID() override;
  std::string GetClassName() override;

  // A render outside the material editor (flags 0) keys by "rnd_by"; its end returns to the
  // material number.
  void RenderBegin(TimeValue t, uint32_t flags) override;
  void RenderEnd(TimeValue t) override;

  IParamBlock2* Block() const { return block_; }

 protected:
  // A map whose blocks, clones and texts come from desc.
  explicit Varion(ClassDesc2* desc);
  // The copy of the list's entries, for a library whose references and slots write it.
  std::vector<Texmap*>& MapList() { return mapList_; }

 private:
  // Copies the non-empty entries of "submaps".
  void readMapList(TimeValue t);
  void readParams(TimeValue t, Interval& valid);
  // Hands filtering and blur to the bitmap entries when they changed since the last push.
  void pushFiltering(TimeValue t);
  // The entry of draw r1.
  Texmap* pick(int r1) const;

  ClassDesc2* desc_;
  IParamBlock2* block_ = nullptr;
  std::vector<Texmap*> mapList_;
  Interval ivalid_ = NEVER;
  ViewportTexture texture_;
  std::atomic<bool> previewMode_{true};

  varionmap::VarionAdjustments adjust_;
  varionmap::VarionRandomKey key_;
  int filtering_ = 0;
  float blur_ = 1.0f;
  // What the bitmap entries were last given; nothing yet after construction or new files.
  bool pushed_ = false;
  int lastFiltering_ = 0;
  float lastBlur_ = 0.0f;
};
