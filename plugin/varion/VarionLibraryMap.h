#pragma once

#include <string>

#include "maps/varion/Varion.h"

// The multi-texture map as the standalone library ships it. It differs from the map of the
// ZelkanNoise library in its sub-animatables and in what setting references and slots does:
//   sub-animatable 0 is the block, i = 1..n list entry i - 1, named as sub-map slot i - 1;
//   setting reference i = 1..n stores the map as list entry i - 1;
//   setting slot i < n replaces reference i + 1, until the next update reads "submaps" again.
class VarionLibraryMap : public Varion {
 public:
  VarionLibraryMap();

  int NumSubs() override { return 1 + NumSubTexmaps(); }
  Animatable* SubAnim(int i) override;
  std::string SubAnimName(int i) override;

  void SetReference(int i, ReferenceTarget* target) override;
  void SetSubTexmap(int i, Texmap* map) override;

 private:
  bool isEntryRef(int i) { return i >= 1 && i <= NumSubTexmaps(); }
};
