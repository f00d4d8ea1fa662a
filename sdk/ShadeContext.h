#pragma once

#include <cstdint>

#include "sdk/Color.h"
#include "sdk/Interval.h"
#include "sdk/Point2.h"
#include "sdk/Point3.h"
#include "sdk/ShadeResultCache.h"

class Texmap;
class INode;
class Object;
class LightDesc;
class RenderGlobalContext;

// Coordinate frames the transform queries convert between. The shading context's own frame
// (P, Normal, V) is camera space.
enum RefFrame { REF_CAMERA = 0, REF_WORLD = 1, REF_OBJECT = 2 };

// What the renderer is shading for.
enum ShadeMode { SCMODE_NORMAL = 0, SCMODE_SHADOW = 1 };

// Projection of the rendering camera, as ProjType answers it.
enum ProjectionType { PROJ_PERSPECTIVE = 0, PROJ_PARALLEL = 1 };

inline constexpr int kMaxRenderElements = 10;

// The result a material writes for one shading point, with one colour per render element.
class ShadeOutput {
 public:
  uint32_t flags = 0;
  Color c;           // colour
  Color t;           // transparency
  float ior = 1.0f;  // index of refraction
  int gbufId = 0;    // G-buffer id of the map or material that shaded the point
  int nElements = 0;
  Color elementVals[kMaxRenderElements];

  // Black, opaque, index of refraction 1, no G-buffer id, flags 0, and elementCount element
  // colours (limited to 0..kMaxRenderElements), each black.
  void Reset(int elementCount = 0);
};

// Everything an evaluation learns about the point being shaded. A renderer derives from it,
// fills the public fields, answers the queries, and calls ResetCache whenever it moves on to
// another shading point.
class ShadeContext {
 public:
  int mode = SCMODE_NORMAL;
  bool doMaps = true;                   // false: maps return their neutral result
  bool filterMaps = true;               // true: maps take their anti-aliased path
  bool shadow = false;                  // shadows are being computed
  bool backFace = false;                // the point lies on a face turned away from the viewer
  int mtlNum = 0;                       // sub-material number
  Color ambientLight;                   // ambient light at the point
  int nLights = 0;                      // lights that reach the point
  int rayLevel = 0;                     // depth of the ray being shaded
  int xshadeID = 0;                     // id of the shading pass
  LightDesc* atmosSkipLight = nullptr;  // light an atmosphere evaluation skips
  RenderGlobalContext* globContext = nullptr;  // the renderer's settings for the frame
  ShadeOutput out;

  ShadeContext() = default;
  ShadeContext(const ShadeContext&) = default;
  ShadeContext& operator=(const ShadeContext&) = default;
  virtual ~ShadeContext() = default;

  // Forgets every cached map result; a renderer calls it when the shading point changes.
  void ResetCache();

  // Position: camera-space point and its derivatives along screen x and y; the same in
  // object space.
  virtual Point3 P() = 0;
  virtual void DP(Point3& dPdx, Point3& dPdy) = 0;
  virtual Point3 PObj() = 0;
  virtual void DPObj(Point3& dPdx, Point3& dPdy) = 0;

  // Normals and view, camera space. V points from the eye towards the point.
  virtual Point3 Normal() = 0;
  virtual void SetNormal(const Point3& n) = 0;
  virtual Point3 OrigNormal();  // the normal before any bump: Normal() here
  virtual Point3 GNormal();     // the face's geometric normal: Normal() here
  virtual Point3 V() = 0;
  virtual void SetView(const Point3& v) = 0;
  virtual Point3 OrigView();  // the view before any change: V() here
  // V mirrored about Normal().
  virtual Point3 ReflectVector();
  // V bent through the surface for index of refraction ior (entering on a front face,
  // leaving on a back face); the reflection when the light cannot leave.
  virtual Point3 RefractVector(float ior);
  virtual Point3 CamPos();  // the eye: the origin of camera space here
  virtual int ProjType();   // PROJ_PERSPECTIVE here

  // Mapping channels: coordinates, their screen derivatives, the derivatives of P along U, V
  // and W, and the bump basis for axis (answers non-zero only when it filled dP).
  virtual Point3 UVW(int channel) = 0;
  virtual Point3 DUVW(int channel) = 0;
  virtual void DPdUVW(Point3 dP[3], int channel) = 0;
  virtual int BumpBasisVectors(Point3 dP[2], int axis, int channel);  // 0 here

  // Screen: position in 0..1 and its per-pixel derivatives; the pixel shaded.
  virtual void ScreenUV(Point2& uv, Point2& duv) = 0;
  virtual IPoint2 ScreenCoord() = 0;

  // Time, scene node and object, face and node numbers.
  virtual TimeValue CurTime() = 0;
  virtual INode* Node() = 0;
  virtual Object* GetEvalObject();  // no object here
  virtual int FaceNumber() = 0;
  virtual int NodeID();  // -1 here

  // Conversions from camera space to frame (To) and back (From); VectorFromNoScale drops
  // the frame's scaling.
  virtual Point3 PointTo(const Point3& p, RefFrame frame) = 0;
  virtual Point3 PointFrom(const Point3& p, RefFrame frame) = 0;
  virtual Point3 VectorTo(const Point3& v, RefFrame frame) = 0;
  virtual Point3 VectorFrom(const Point3& v, RefFrame frame) = 0;
  virtual Point3 VectorFromNoScale(const Point3& v, RefFrame frame) = 0;

  // Light and environment.
  virtual Color DiffuseIllum() = 0;  // diffuse light arriving at the point, shadows included
  virtual bool InMtlEditor() = 0;    // shading a material-editor sample
  virtual void GetBGColor(Color& background, Color& transparency, bool useFog);  // black here

  // Results of maps already evaluated at this point, kept per map and per kind.
  virtual bool GetCache(Texmap* map, AColor& c);
  virtual bool GetCache(Texmap* map, float& f);
  virtual bool GetCache(Texmap* map, Point3& p);
  virtual void PutCache(Texmap* map, const AColor& c);
  virtual void PutCache(Texmap* map, float f);
  virtual void PutCache(Texmap* map, const Point3& p);

  // Marks what shades this point in the G-buffer.
  virtual void SetGBufferID(int gbid);

 private:
  static constexpr int kCacheSlots = 16;
  MapResultSlots<AColor, kCacheSlots> colorCache_;
  MapResultSlots<float, kCacheSlots> floatCache_;
  MapResultSlots<Point3, kCacheSlots> vectorCache_;
};
