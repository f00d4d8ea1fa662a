#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/Texmap.h"
#include "sdk/TextureOutput.h"
#include "shading/CurveCallback.h"
#include "shading/MapTables.h"
#include "shading/ViewportTexture.h"
#include "shading/ZelkanXYZ.h"

class IParamMap2;
class ParamMap2UserDlgProc;

// The frame every map of the system shares, written once. A map derives from it, hands its
// tables (MapTables) to the constructor, ends its own constructor with Reset(), and supplies
// only what is its own:
//   ReadParams   copies its parameters into members at update time,
//   ResetParams  what reset writes beyond the table of reset values (optional),
//   Shade        the pattern's colour (before the output filter), ShadeBump its bump,
//   EnableControls and NewMainDlgProc  its main rollout (optional).
// The frame keeps the references and sub-map slots of the tables, the output object, the
// curve control, the coordinate mapping, the validity and the viewport texture; it caches the
// colour slots (clamped), the per-parameter map switches, the distortion input and the curve
// switch, and answers the host's reference, sub-animatable, block, clone and rollout calls.
//
// Evaluation (EvalColor, EvalNormalPerturb and the helpers they call) only reads what Update
// cached and may run on any number of threads; everything else runs on the main thread.
class ZelkanTexmap : public Texmap, public ZelkanCurveCallback {
 public:
  ~ZelkanTexmap() override = default;

  // The evaluation frame: maps off -> transparent black; a result cached for this map in sc;
  // the G-buffer id; Shade; the output filter; the result cached in sc.
  AColor EvalColor(ShadeContext& sc) override;
  // Maps off -> zero vector; the G-buffer id; ShadeBump; the output filter.
  Point3 EvalNormalPerturb(ShadeContext& sc) override;

  void Update(TimeValue t, Interval& valid) override;
  void Reset() override;
  Interval Validity(TimeValue t) override;
  uint32_t LocalRequirements(int subMtlNum) override;
  void LocalMappingsRequired(int subMtlNum, BitArray& mapreq, BitArray& bumpreq) override;

  ParamDlg* CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) override;
  bool SetDlgThing(ParamDlg* dlg) override;
  // The greyed states of the main rollout's controls, when it is open.
  virtual void EnableControls() {}

  void ActivateTexDisplay(bool onoff) override;
  uintptr_t GetActiveTexHandle(TimeValue t, TexHandleMaker& maker) override;

  int NumSubTexmaps() override { return static_cast<int>(tables_.slots.size()); }
  Texmap* GetSubTexmap(int i) override { return SubMap(i); }
  void SetSubTexmap(int i, Texmap* map) override;
  std::string GetSubTexmapSlotName(int i) override;

  int NumRefs() override { return static_cast<int>(tables_.refs.size()); }
  ReferenceTarget* GetReference(int i) override;
  void SetReference(int i, ReferenceTarget* target) override;
  RefResult NotifyRefChanged(const Interval& changeInt, ReferenceTarget* hTarget, PartID& partID,
                             RefMessage message) override;
  ReferenceTarget* Clone(RemapDir& remap) override;

  int NumSubs() override { return NumRefs(); }
  Animatable* SubAnim(int i) override { return GetReference(i); }
  std::string SubAnimName(int i) override;

  int NumParamBlocks() override { return static_cast<int>(tables_.blockOrder.size()); }
  IParamBlock2* GetParamBlock(int i) override;
  IParamBlock2* GetParamBlockByID(BlockID id) override;

  Class_ID ClassID() override;
  std::string GetClassName() override;
  // The map's own interfaces (and its curve callback's): none.
  void* GetInterface(uint32_t /*id*/) override { return nullptr; }

  IParamBlock2* Block(BlockID id) const;
  TextureOutput* Output() const { return output_; }
  ICurveCtl* CurveControl() const { return curve_; }
  const ZelkanXYZ& Mapping() const { return xyz_; }

 protected:
  // Makes the descriptor's blocks; the derived constructor then calls Reset().
  explicit ZelkanTexmap(const MapTables& tables);

  // Copies the map's own parameters at t into members, narrowing valid.
  virtual void ReadParams(TimeValue t, Interval& valid) = 0;
  // Reset values that the table of reset values does not give.
  virtual void ResetParams(TimeValue /*t*/) {}
  // The pattern's colour and bump before the output filter; false gives the neutral result.
  virtual bool Shade(ShadeContext& sc, AColor& c) = 0;
  // The evaluation frame of EvalColor around shade(sc, c). A map that overrides EvalColor to
  // pass its own Shade by name lets the compiler inline the pattern into the frame, so the
  // colour stays in registers.
  template <class ShadeFn>
  AColor EvalFrame(ShadeContext& sc, ShadeFn shade) {
    if (!sc.doMaps) return AColor(0.0f, 0.0f, 0.0f, 0.0f);
    AColor c;
    if (sc.GetCache(this, c)) return c;
    if (gbufID != 0) sc.SetGBufferID(gbufID);
    if (!shade(sc, c)) return AColor(0.0f, 0.0f, 0.0f, 0.0f);
    c = Filter(c);
    sc.PutCache(this, c);
    return c;
  }
  // The contexts a run frame hands its shadeRun at a time, at most.
  static constexpr int kRunChunk = 64;
  // EvalFrame over a run of distinct contexts: out[i] is EvalFrame(*contexts[i], shade), and
  // each context sees the frame's calls in the order EvalFrame makes them. The contexts left to
  // shade (maps on, no cached result) go to shadeRun(todo, m, colours, shaded) at most
  // kRunChunk at a time, which sets shaded[k] and colours[k] as shade(*todo[k], colours[k])
  // would, so a map can take the pattern of the whole run together.
  template <class ShadeRunFn>
  void EvalRunFrame(ShadeContext* const* contexts, int n, AColor* out, ShadeRunFn shadeRun) {
    for (int start = 0; start < n; start += kRunChunk) {
      const int end = std::min(n, start + kRunChunk);
      ShadeContext* todo[kRunChunk];
      int place[kRunChunk];
      int m = 0;
      for (int i = start; i < end; ++i) {
        ShadeContext& sc = *contexts[i];
        if (!sc.doMaps) {
          out[i] = AColor(0.0f, 0.0f, 0.0f, 0.0f);
          continue;
        }
        AColor cached;
        if (sc.GetCache(this, cached)) {
          out[i] = cached;
          continue;
        }
        if (gbufID != 0) sc.SetGBufferID(gbufID);
        todo[m] = &sc;
        place[m++] = i;
      }
      AColor colours[kRunChunk];
      bool shaded[kRunChunk];
      shadeRun(todo, m, colours, shaded);
      for (int k = 0; k < m; ++k) {
        if (!shaded[k]) {
          out[place[k]] = AColor(0.0f, 0.0f, 0.0f, 0.0f);
          continue;
        }
        const AColor c = Filter(colours[k]);
        todo[k]->PutCache(this, c);
        out[place[k]] = c;
      }
    }
  }
  virtual bool ShadeBump(ShadeContext& sc, Point3& n) = 0;
  // The user dialog procedure of the main rollout, or null.
  virtual ParamMap2UserDlgProc* NewMainDlgProc() { return nullptr; }

  ZelkanXYZ& Mapping() { return xyz_; }
  // Makes the next Update read every parameter again (after an edit that may change nothing).
  void EmptyValidity() { ivalid_ = NEVER; }
  // The open rollout showing block id, or null.
  IParamMap2* OpenRollout(BlockID id) const;
  // A display text of the map's string table.
  std::string Text(const DisplayName& name) const;

  // --- Evaluation helpers (read only what Update cached) ---
  // Small and called for every sample, so they are inline.
  Texmap* SubMap(int slot) const {
    return slot >= 0 && slot < static_cast<int>(subMaps_.size())
               ? subMaps_[static_cast<size_t>(slot)]
               : nullptr;
  }
  // Colour slot i: its sub-map's colour when the sub-map is assigned and on, else the colour.
  AColor SlotColor(ShadeContext& sc, int i) const {
    Texmap* map = SlotMap(i);
    return map ? map->EvalColor(sc) : colors_[static_cast<size_t>(i)].color;
  }
  // Colour slot a times 1 - t plus colour slot b times t, slot a evaluated first.
  [[gnu::always_inline]] AColor MixSlots(ShadeContext& sc, int a, int b, float t) const {
    if (SlotMap(a) || SlotMap(b)) return mixWithMaps(sc, a, b, t);
    return colors_[static_cast<size_t>(a)].color * (1.0f - t) +
           colors_[static_cast<size_t>(b)].color * t;
  }
  // The sub-map of colour slot i when it is assigned and on, else null.
  Texmap* SlotMap(int i) const {
    return colors_[static_cast<size_t>(i)].on ? SubMap(tables_.colors[static_cast<size_t>(i)].slot)
                                              : nullptr;
  }
  // Colour slot i for bumps, whatever its switch: the sub-map's mono value and bump when
  // assigned, else the colour's mean and no bump.
  void SlotMonoBump(ShadeContext& sc, int i, float& mono, Point3& bump) const;
  // Per-parameter map i is assigned and on.
  bool ParamMapOn(int i) const {
    const size_t k = static_cast<size_t>(i);
    return paramMapOn_[k] && SubMap(tables_.paramMaps[k].slot);
  }
  // value times per-parameter map i's mono value when that map is assigned and on.
  float ScaleByMap(ShadeContext& sc, int i, float value) const {
    return ParamMapOn(i)
               ? value * SubMap(tables_.paramMaps[static_cast<size_t>(i)].slot)->EvalMono(sc)
               : value;
  }
  // Some per-parameter map of the counted range is assigned and on.
  bool useParamMaps() const { return useParamMaps_; }
  // Moves p along the distortion map's bump, scaled by the strength (and the strength map).
  void applyDistortion(ShadeContext& sc, Point3& p) const {
    if (distortionOn_) distort(sc, p);
  }
  // v through the response curve when the curve is on, else v.
  float applyCurve(ShadeContext& sc, float v) const {
    return curveOn_ && curve_ ? curveValue(sc, v) : v;
  }
  AColor Filter(const AColor& c) const { return output_ ? output_->Filter(c) : c; }
  Point3 Filter(const Point3& n) const { return output_ ? output_->Filter(n) : n; }

 private:
  struct CachedColor {
    AColor color;
    bool on = true;
  };

  int refOfKind(RefKind kind) const;
  void distort(ShadeContext& sc, Point3& p) const;
  AColor mixWithMaps(ShadeContext& sc, int a, int b, float t) const;
  float curveValue(ShadeContext& sc, float v) const;
  void renewCurve();
  void readFrame(TimeValue t, Interval& valid);

  const MapTables& tables_;
  std::vector<ReferenceTarget*> refs_;
  std::vector<Texmap*> subMaps_;
  TextureOutput* output_ = nullptr;
  ICurveCtl* curve_ = nullptr;
  ZelkanXYZ xyz_;
  Interval ivalid_ = NEVER;
  ViewportTexture texture_;

  std::vector<CachedColor> colors_;
  std::vector<char> paramMapOn_;
  bool useParamMaps_ = false;
  bool distortionOn_ = false;
  float distortionStr_ = 0.0f;
  bool curveOn_ = false;
};
