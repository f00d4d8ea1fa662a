#pragma once

class INode;
class ShadeContext;

// The Normal and Distance types' measures along an axis (camera, object, world, or a node's).
namespace gradientmap {

// How much the shading normal faces along axis: -(N.V) for View, a component of N in the
// object, world or camera frame, or N against the direction to node (To Object) or node's Z
// axis (Object Z). Node axes fall back to View without a node or in the material editor;
// axes outside the list count as View.
float facing(ShadeContext& sc, int axis, INode* node);

// The shading point's distance along axis: -P.z for View, a coordinate in the object, world
// or camera frame, the distance to node (To Object) or the signed distance from node's XY
// plane (Object Z). Node axes fall back to -P.z as facing falls back to View.
float distanceAlong(ShadeContext& sc, int axis, INode* node);

}  // namespace gradientmap
