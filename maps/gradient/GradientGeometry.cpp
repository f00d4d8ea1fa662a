/*
 * Measures the shading normal or point against a chosen axis. Each function switches on the axis,
 * moves the vector or point into the matching frame and picks a component, or works from the
 * node's transform. Cases that cannot be served break out to the View result at the end.
 */
#include "maps/gradient/GradientGeometry.h"

#include "maps/gradient/GradientSettings.h"
#include "sdk/Matrix3.h"
#include "sdk/Node.h"
#include "sdk/ShadeContext.h"

namespace gradientmap {

namespace {

// The node's own transform at the shading time, when a node axis can be used here.
bool nodeFrame(ShadeContext& sc, INode* node, Matrix3& tm) {
  if (!node || sc.InMtlEditor()) return false;
  tm = node->GetNodeTM(sc.CurTime());
  return true;
}

}  // namespace

float facing(ShadeContext& sc, int axis, INode* node) {
  const Point3 n = sc.Normal();
  Matrix3 tm;
  switch (axis) {
    case kAxisLocalX:
    case kAxisLocalY:
    case kAxisLocalZ:
      // The subtraction gives index 0, 1 or 2, so each frame's X, Y and Z constants must stay
      // consecutive.
      return sc.VectorTo(n, REF_OBJECT)[axis - kAxisLocalX];
    case kAxisWorldX:
    case kAxisWorldY:
    case kAxisWorldZ:
      return sc.VectorTo(n, REF_WORLD)[axis - kAxisWorldX];
    case kAxisCameraX:
    case kAxisCameraY:
    case kAxisCameraZ:
      return n[axis - kAxisCameraX];
    case kAxisToObject:
      if (!nodeFrame(sc, node, tm)) break;
      // The node's place is brought into the shading point's camera space before subtracting; the
      // result is 1 when the normal points straight at the node.
      return DotProd(n, Normalize(sc.PointFrom(tm.GetTrans(), REF_WORLD) - sc.P()));
    case kAxisObjectZ:
      if (!nodeFrame(sc, node, tm)) break;
      return DotProd(n, Normalize(sc.VectorFrom(tm.GetRow(2), REF_WORLD)));
    default:
      break;
  }
  return -DotProd(n, sc.V());
}

float distanceAlong(ShadeContext& sc, int axis, INode* node) {
  const Point3 p = sc.P();
  Matrix3 tm;
  switch (axis) {
    case kAxisLocalX:
    case kAxisLocalY:
    case kAxisLocalZ:
      return sc.PointTo(p, REF_OBJECT)[axis - kAxisLocalX];
    case kAxisWorldX:
    case kAxisWorldY:
    case kAxisWorldZ:
      return sc.PointTo(p, REF_WORLD)[axis - kAxisWorldX];
    case kAxisCameraX:
      return p.x;
    case kAxisCameraY:
      return p.y;
    case kAxisToObject:
      if (!nodeFrame(sc, node, tm)) break;
      // Here the point goes to world space instead, where the node's translation already is.
      return Length(tm.GetTrans() - sc.PointTo(p, REF_WORLD));
    case kAxisObjectZ: {
      if (!nodeFrame(sc, node, tm)) break;
      const Point3 z = Normalize(tm.GetRow(2));
      return DotProd(z, sc.PointTo(p, REF_WORLD) - tm.GetTrans()) / Length(z);
    }
    default:
      break;
  }
  // Camera Z has no case of its own and ends here too. The camera looks down negative z, so a
  // point at z -10 gives 10.
  return -p.z;
}

}  // namespace gradientmap
