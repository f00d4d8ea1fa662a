/*
 * Builds a small folder tree with symbolic links under the temporary directory and checks how
 * insideFolder resolves names against it: a name that ends up inside the root gives its canonical
 * path, one that ends up outside throws InputError.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "host/core/FolderConfinement.h"
#include "host/core/InputError.h"

namespace {

using zelkan::host::InputError;
using zelkan::host::insideFolder;

TEST(FolderConfinement, TakesPathsInsideAfterLinksAndRefusesTheRest) {
  const std::filesystem::path base =
      std::filesystem::temp_directory_path() / ("zelkan-confine-" + std::to_string(getpid()));
  std::filesystem::remove_all(base);
  // The name root-other begins with root, so a check that compared paths as plain text would take
  // "../root-other/a.png" for a path inside.
  const std::filesystem::path root = base / "root", other = base / "root-other";
  std::filesystem::create_directories(root / "sub");
  std::filesystem::create_directories(other);
  std::filesystem::create_symlink(other, root / "out");
  std::filesystem::create_symlink(root / "sub", root / "in");
  // The expected paths start from the canonical root because the temporary directory may itself be
  // reached through a link.
  const std::filesystem::path canonicalRoot = std::filesystem::canonical(root);
  struct Case {
    std::string name;
    bool inside;
    std::filesystem::path resolved;
  } cases[] = {
      {"scene.json", true, canonicalRoot / "scene.json"},
      {"sub/../sub/a.png", true, canonicalRoot / "sub/a.png"},
      {"in/a.png", true, canonicalRoot / "sub/a.png"},
      {(root / "sub/new.json").string(), true, canonicalRoot / "sub/new.json"},
      {".", true, canonicalRoot},
      {"../root-other/a.png", false, {}},
      {"out/a.png", false, {}},
      {"sub/../../a.png", false, {}},
      {"/etc/passwd", false, {}},
  };
  for (const Case& c : cases) {
    if (c.inside) {
      EXPECT_EQ(insideFolder(root, c.name), c.resolved) << c.name;
    } else {
      EXPECT_THROW(insideFolder(root, c.name), InputError) << c.name;
    }
  }
  try {
    insideFolder(root, "out/a.png");
    ADD_FAILURE() << "a link out of the folder was taken";
  } catch (const InputError& e) {
    // The error carries the name as the caller gave it, not the resolved target.
    EXPECT_EQ(e.file(), "out/a.png");
    EXPECT_NE(e.rule().find("lies outside the folder"), std::string::npos) << e.rule();
  }
  std::filesystem::remove_all(base);
}

}  // namespace
