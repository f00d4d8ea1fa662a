#include <gtest/gtest.h>

#include "host/edit/EditSession.h"
#include "host/scene/SceneOverride.h"
#include "tests/edit/EditFixture.h"

namespace {

// zelkan edit SCENE --set ...: the page opens the scene with the values set, shown as changes
// not yet saved to its file.
TEST(EditOverride, OpensTheSceneWithTheValuesSetAndUnsaved) {
  zelkan::host::registerHostClasses();
  edittest::Folder root;
  std::filesystem::copy_file(edittest::examplesDir() / "noise_fbm.json", root / "noise.json");
  const zelkan::host::edit::EditSession plain(root.path(), root / "noise.json");
  EXPECT_EQ(plain.state()["dirty"], false);
  EXPECT_EQ(plain.state()["render"]["object"], "sphere");
  const zelkan::host::edit::EditSession set(
      root.path(), root / "noise.json", {zelkan::host::parseSceneOverride("render.object=cube")});
  EXPECT_EQ(set.state()["dirty"], true);
  EXPECT_EQ(set.state()["render"]["object"], "cube");
}

}  // namespace
