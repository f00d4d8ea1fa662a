"""The tile map's custom bond pattern: text typed into its field is taken by the map."""

import editor_harness as h
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

PATTERN_EDIT = 1059  # resources/TileDialogs.cpp, "Custom Bond Pattern"
PATTERN = "0, 1, 2, 1 / .5, .5, 1"


class TilePatternTest(h.EditorTestCase):
    SCENE = "tile_custom_offset.json"

    def test_typed_pattern_is_taken(self):
        field = h.control(self.driver, PATTERN_EDIT, "edit")
        self.assertEqual(field.get_attribute("value"), "-.25, 1, 1, .5, 1.5 / -.25, .5, 2")
        self.assertTrue(field.is_enabled())
        self.type_into(PATTERN_EDIT, PATTERN)
        h.wait_until(self.driver,
                     lambda d: h.state_control(h.server_state(d), PATTERN_EDIT, "edit")["text"] == PATTERN,
                     "the map did not take the pattern")
        self.assertEqual(h.control(self.driver, PATTERN_EDIT, "edit").get_attribute("value"), PATTERN)
        self.assertFalse(self.driver.find_element(By.ID, "dirty-mark").get_attribute("hidden"))
        after = h.wait_for_full_preview(self.driver)
        self.assertNotEqual(h.digest(self.before), h.digest(after), "the preview did not change")

    def test_leaving_the_field_takes_the_text_too(self):
        field = h.control(self.driver, PATTERN_EDIT, "edit")
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("0, 1, 1")
        self.driver.find_element(By.CSS_SELECTOR, "#tree-column .column-title").click()
        h.wait_until(self.driver,
                     lambda d: h.state_control(h.server_state(d), PATTERN_EDIT, "edit")["text"] == "0, 1, 1",
                     "the map did not take the pattern when the field lost the focus")


if __name__ == "__main__":
    h.main()
