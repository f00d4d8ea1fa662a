#include <gtest/gtest.h>

#include <string>

#include "host/scene/SceneFile.h"
#include "tests/edit/EditFixture.h"

namespace edittest {
namespace {

using zelkan::host::sceneJson;

// The gradient control's key count, and a left press with the given buttons and keys at a
// place of the control where no key is.
class GradientMouseTest : public EditServerTest {
 protected:
  void SetUp() override {
    start("gradient_radial.json");
    const Json s = state();
    for (const Json& rollout : s["rollouts"]) {
      for (const Json& c : rollout["controls"]) {
        if (c["kind"] == "custom" && c["className"] != "CurveControl") control = c["ref"];
      }
    }
    ASSERT_FALSE(control.empty());
    const Json picture = controlOf(s, control);
    x = picture["w"].get<int>() * 2 / 3;
    y = picture["h"].get<int>() - 4;
  }
  size_t keyCount() {
    return sceneJson(session->scene())["map"]["blocks"]["params"]["positions"].size();
  }
  void click(Json held) {
    Json down = {{"ref", control}, {"message", "down"}, {"x", x}, {"y", y}, {"left", true}};
    down.update(held);
    ASSERT_EQ(post("/api/mouse", down)->status, 200);
    ASSERT_EQ(post("/api/mouse", {{"ref", control}, {"message", "up"}, {"x", x}, {"y", y}})->status,
              200);
  }

  std::string control;
  int x = 0, y = 0;
};

// "middle" is the middle button held, which is no Alt: the press adds no key. "alt" holds Alt
// for the press, which adds one; the next plain press finds Alt let go again.
TEST_F(GradientMouseTest, TheMiddleButtonIsNoAlt) {
  const size_t keys = keyCount();
  click({{"middle", true}});
  EXPECT_EQ(keyCount(), keys);
  click({{"alt", true}, {"middle", true}});
  EXPECT_EQ(keyCount(), keys + 1);
  x -= 20;
  click(Json::object());
  EXPECT_EQ(keyCount(), keys + 1);
}

}  // namespace
}  // namespace edittest
