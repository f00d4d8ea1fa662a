/*
 * Translates between zero-based list entries and the map's sub-animatable and reference numbers,
 * which are one higher because 0 is left to the base class.
 */
#include "plugin/varion/VarionLibraryMap.h"

#include "plugin/varion/VarionLibraryClassDesc.h"

VarionLibraryMap::VarionLibraryMap() : Varion(GetVarionLibraryDesc()) {}

Animatable* VarionLibraryMap::SubAnim(int i) {
  return i == 0 ? Varion::SubAnim(0) : GetSubTexmap(i - 1);
}

std::string VarionLibraryMap::SubAnimName(int i) {
  return i == 0 ? Varion::SubAnimName(0) : GetSubTexmapTVName(i - 1);
}

void VarionLibraryMap::SetReference(int i, ReferenceTarget* target) {
  if (!isEntryRef(i)) {
    Varion::SetReference(i, target);
    return;
  }
  // A null target, or one that is not a Texmap, stores null in the entry.
  MapList()[static_cast<size_t>(i - 1)] = dynamic_cast<Texmap*>(target);
}

void VarionLibraryMap::SetSubTexmap(int i, Texmap* map) {
  if (i >= 0 && i < NumSubTexmaps()) ReplaceReference(i + 1, map);
}
