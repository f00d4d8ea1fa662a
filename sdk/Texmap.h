#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/Color.h"
#include "sdk/Interval.h"
#include "sdk/Point3.h"
#include "sdk/Reference.h"
#include "sdk/WinTypes.h"

class BitArray;
class IMtlParams;
class ParamDlg;
class ShadeContext;

// Requirement bits a map reports through LocalRequirements.
inline constexpr uint32_t MTLREQ_UV = 16;  // needs texture coordinates

// Flag bits of a material or map (MtlBase::TestMtlFlag).
inline constexpr uint32_t MTL_TEX_DISPLAY_ENABLED = 0x1;  // shown in shaded viewports

// A picture of a map as the viewports show it: width x height colours, row by row from the
// top, u running along a row and v up the picture.
struct ViewportImage {
  int width = 0;
  int height = 0;
  std::vector<AColor> pixels;
};

// A texture the viewport renderer made from a ViewportImage.
class TexHandle {
 public:
  virtual ~TexHandle() = default;
  virtual uintptr_t GetHandle() = 0;
  virtual void DeleteThis() = 0;
};

// The viewport renderer's side of viewport textures: the size it wants and the handles it
// makes.
class TexHandleMaker {
 public:
  virtual ~TexHandleMaker() = default;
  // Edge length in pixels of the square images the viewports use.
  virtual int Size() = 0;
  virtual TexHandle* CreateHandle(const ViewportImage& image) = 0;
};

// What materials and texture maps share: a name, a G-buffer id, flags, the update and
// validity protocol, requirements towards the renderer and the rollouts.
class MtlBase : public ReferenceTarget {
 public:
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  int GetGBufID() const { return gbufID; }
  void SetGBufID(int id) { gbufID = id; }

  bool TestMtlFlag(uint32_t mask) const { return (mtlFlags_ & mask) != 0; }
  void SetMtlFlag(uint32_t mask, bool on = true) {
    mtlFlags_ = on ? (mtlFlags_ | mask) : (mtlFlags_ & ~mask);
  }

  // The settings kept by this base (name, G-buffer id, flags), copied from another object;
  // a Clone starts with it.
  void CopyBaseFrom(const MtlBase& from);

  // Reads the parameters at t into the values the evaluation uses and narrows valid to the
  // interval over which they hold.
  virtual void Update(TimeValue t, Interval& valid) = 0;
  virtual void Reset() = 0;
  virtual Interval Validity(TimeValue t) = 0;

  // What the renderer must supply for sub-material subMtlNum (MTLREQ_ bits), and which
  // mapping channels it must supply (bits of mapreq and bumpreq).
  virtual uint32_t LocalRequirements(int /*subMtlNum*/) { return 0; }
  virtual void LocalMappingsRequired(int /*subMtlNum*/, BitArray& /*mapreq*/,
                                     BitArray& /*bumpreq*/) {}

  // Rollouts for the material editor window hwMtlEdit; null when there are none.
  virtual ParamDlg* CreateParamDlg(HWND /*hwMtlEdit*/, IMtlParams* /*imp*/) { return nullptr; }
  // Hands this object to dlg when dlg is one of its own rollouts; false otherwise.
  virtual bool SetDlgThing(ParamDlg* /*dlg*/) { return false; }

  // Viewport texture: switched on and off by the host, made on demand through maker.
  virtual void ActivateTexDisplay(bool /*onoff*/) {}
  virtual uintptr_t GetActiveTexHandle(TimeValue /*t*/, TexHandleMaker& /*maker*/) { return 0; }

 protected:
  int gbufID = 0;

 private:
  std::string name_;
  uint32_t mtlFlags_ = 0;
};

// A texture map: colour, value and bump perturbation at a shading point, plus sub-map slots.
class Texmap : public MtlBase {
 public:
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }

  virtual AColor EvalColor(ShadeContext& sc) = 0;
  // The mean of red, green and blue of EvalColor: (r + g + b) * 0.33333334.
  virtual float EvalMono(ShadeContext& sc);
  virtual Point3 EvalNormalPerturb(ShadeContext& sc) = 0;

  // Bitmap maps: read their picture file again and tell their dependents. Maps without a
  // file ignore it.
  virtual void ReloadFile() {}
  // Maps placed by the host's standard UV generator: set that generator's blur at t. Others
  // ignore it.
  virtual void SetCoordinateBlur(float /*blur*/, TimeValue /*t*/) {}

  // Sub-map slots, numbered from 0.
  virtual int NumSubTexmaps() { return 0; }
  virtual Texmap* GetSubTexmap(int /*i*/) { return nullptr; }
  virtual void SetSubTexmap(int /*i*/, Texmap* /*map*/) {}
  virtual std::string GetSubTexmapSlotName(int /*i*/) { return {}; }
  virtual bool SubTexmapOn(int /*i*/) { return true; }
  // The track-view name of slot i: its slot name, followed by ": " and the name of the map
  // in it when one is assigned and named.
  std::string GetSubTexmapTVName(int i);

  // The host's own rendering of this map for the viewports: EvalColor (EvalMono when mono)
  // at time t over a square grid of texture coordinates 0..1 on channel 1, of maker.Size()
  // pixels a side unless forceWidth and forceHeight ask for another size. valid is narrowed
  // to the interval over which the picture holds.
  ViewportImage GetVPDisplayDIB(TimeValue t, TexHandleMaker& maker, Interval& valid,
                                bool mono = false, int forceWidth = 0, int forceHeight = 0);
};
