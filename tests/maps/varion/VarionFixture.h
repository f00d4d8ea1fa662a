#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "maps/LibraryModule.h"
#include "maps/varion/Varion.h"
#include "maps/varion/VarionClassDesc.h"
#include "maps/varion/VarionParams.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/VarionStrings.h"
#include "sdk/CoreInterface.h"
#include "sdk/FileDialog.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Reference.h"
#include "sdk/StringTable.h"
#include "tests/support/PictureMaps.h"
#include "tests/support/TestShadeContext.h"

namespace variontest {

using namespace varionmap;

inline HINSTANCE Module() {
  static char tag;
  return &tag;
}

// The library's module, attached, with the strings the multi-texture map shows.
inline void AttachLibrary() {
  static const std::vector<StringResource> table = [] {
    std::vector<StringResource> all;
    for (auto strings : {FrameStrings(), MappingStrings(), VarionStrings()}) {
      all.insert(all.end(), strings.begin(), strings.end());
    }
    all.push_back({kStrVarionMaps, "Key maps"});
    return all;
  }();
  RegisterModuleStrings(Module(), table);
  AttachLibraryModule(Module());
}

// Installs a chooser for the lifetime of this object that answers every request with
// selection (nothing: cancel) and remembers the last request.
class ScriptedChooser {
 public:
  explicit ScriptedChooser(std::optional<FileSelection> selection)
      : previous_(InstallFileChooser([this, selection](const FileDialogRequest& request) {
          requests.push_back(request);
          return selection;
        })) {}
  ~ScriptedChooser() { InstallFileChooser(std::move(previous_)); }
  ScriptedChooser(const ScriptedChooser&) = delete;
  ScriptedChooser& operator=(const ScriptedChooser&) = delete;

  std::vector<FileDialogRequest> requests;

 private:
  FileChooser previous_;
};

inline bool Near(const AColor& a, const AColor& b, float tolerance = 2e-6f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

inline std::string Show(const AColor& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
         ", " + std::to_string(c.a) + ")";
}

// A picture's colour as a reset map passes it on: opaque.
inline AColor Opaque(const Picture& picture) { return AColor(Color(picture.color), 1.0f); }

// A new multi-texture map held as the host holds it, a test bitmap class in the factory, and a
// shading context.
class VarionFixture : public ::testing::Test {
 protected:
  VarionFixture() {
    AttachLibrary();
    RegisterTestBitmap();
    GetCOREInterface()->SetTime(0);
    map = dynamic_cast<Varion*>(GetVarionDesc()->Create(false));
    holder.Set(map);
  }

  IParamBlock2* Block() const { return map->Block(); }

  void Update(TimeValue t = 0) {
    Interval valid = FOREVER;
    map->Update(t, valid);
  }

  // Chooses names in directory with the open-file command.
  void Open(const std::string& directory, std::vector<std::string> names) {
    ScriptedChooser chooser(FileSelection{directory, std::move(names)});
    map->OpenFiles(nullptr);
  }

  // The three known pictures, in order.
  void OpenPictures() { Open("/maps", {"a.png", "b.png", "c.png"}); }

  TestBitmap* Entry(int i) const { return dynamic_cast<TestBitmap*>(map->GetSubTexmap(i)); }

  // Sets the float parameters of rows (id, value).
  void Set(std::initializer_list<std::pair<ParamID, float>> rows) {
    for (const auto& [id, value] : rows) Block()->SetValue(id, 0, value);
  }

  ReferenceHolder holder;
  Varion* map = nullptr;
  TestShadeContext sc;
};

}  // namespace variontest
