"""Going into sub-maps and back (by a map button, the tree and the breadcrumb), and giving a slot
a new map and clearing it through the tree's slot menu."""

import json

import editor_harness as h
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

# The distortion map's buttons (maps/distortion/DistortionParams.h).
DISTORTED_MAP_BUTTON = 1033
STRENGTH_MAP_BUTTON = 1055


def page_path(path):
    """A map path as the page writes it in data-path."""
    return json.dumps(path, separators=(",", ":"))


def crumbs(driver):
    return [c.text for c in driver.find_elements(By.CSS_SELECTOR, "#breadcrumb .crumb")]


class MapTreeTest(h.EditorTestCase):
    SCENE = "distortion_noise.json"

    def wait_for_path(self, path):
        h.wait_until(self.driver, lambda d: h.server_state(d)["path"] == path
                     and h.page_version(d) == h.server_state(d)["version"],
                     f"the page never showed the map at {path}")

    def test_map_button_goes_into_the_sub_map_and_the_breadcrumb_back(self):
        self.assertEqual(len(crumbs(self.driver)), 1)
        self.assertNotIn("Noise Type:", h.static_texts(self.driver))
        button = h.control(self.driver, DISTORTED_MAP_BUTTON, "mapbutton")
        state = h.server_state(self.driver)
        slot = h.state_control(state, DISTORTED_MAP_BUTTON, "mapbutton")["slot"]
        self.assertNotEqual(button.text, "None")
        button.click()
        self.wait_for_path([slot])
        self.assertEqual(len(crumbs(self.driver)), 2)
        self.assertIn("Noise Type:", h.static_texts(self.driver))
        # The tree marks the map shown.
        current = self.driver.find_element(By.CSS_SELECTOR, "#tree .current")
        self.assertEqual(json.loads(current.get_attribute("data-path")), [slot])

        self.driver.find_element(By.CSS_SELECTOR, '#breadcrumb button.crumb[data-depth="0"]').click()
        self.wait_for_path([])
        self.assertEqual(len(crumbs(self.driver)), 1)
        self.assertNotIn("Noise Type:", h.static_texts(self.driver))

    def test_tree_rows_go_into_each_sub_map(self):
        rows = self.driver.find_elements(By.CSS_SELECTOR, "#tree .tree-slot.has-map")
        paths = [json.loads(row.get_attribute("data-path")) for row in rows]
        self.assertEqual(len(paths), 2)
        for path in paths:
            self.driver.find_element(By.CSS_SELECTOR, f"#tree [data-path='{page_path(path)}']").click()
            self.wait_for_path(path)
            self.assertIn("Noise Type:", h.static_texts(self.driver))
        self.driver.find_element(By.CSS_SELECTOR, "#tree .tree-root").click()
        self.wait_for_path([])

    def slot_menu(self, path):
        row = self.driver.find_element(By.CSS_SELECTOR, f"#tree [data-path='{page_path(path)}']")
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'nearest'})", row)
        ActionChains(self.driver).context_click(row).perform()
        return h.wait_until(self.driver, lambda d: d.find_elements(By.CSS_SELECTOR, ".popup-menu"), "no slot menu")[0]

    def pick(self, texts):
        for level, text in enumerate(texts):
            menus = h.wait_until(self.driver,
                                 lambda d: len(d.find_elements(By.CSS_SELECTOR, ".popup-menu")) > level and
                                 d.find_elements(By.CSS_SELECTOR, ".popup-menu"), f"no menu for {text}")
            entries = menus[level].find_elements(By.CSS_SELECTOR, ".menu-item")
            [entry for entry in entries if entry.text == text][0].click()

    def test_slot_gets_a_new_map_and_is_cleared(self):
        state = h.server_state(self.driver)
        slot = h.state_control(state, STRENGTH_MAP_BUTTON, "mapbutton")["slot"]
        self.assertIsNone([s for s in state["tree"]["slots"] if s["slot"] == slot][0]["map"])
        self.slot_menu([slot])
        self.pick(["New map", "ZelkanTile"])

        def tree_slot(d):
            return [s for s in h.server_state(d)["tree"]["slots"] if s["slot"] == slot][0]
        h.wait_until(self.driver, lambda d: tree_slot(d)["map"] and tree_slot(d)["map"]["class"] == "ZelkanTile",
                     "the slot did not get a tile map")
        h.wait_until(self.driver, lambda d: h.control(d, STRENGTH_MAP_BUTTON, "mapbutton").text != "None",
                     "the map button still shows None")

        self.slot_menu([slot])
        self.pick(["Clear"])
        h.wait_until(self.driver, lambda d: tree_slot(d)["map"] is None, "the slot was not cleared")
        h.wait_until(self.driver, lambda d: h.control(d, STRENGTH_MAP_BUTTON, "mapbutton").text == "None",
                     "the map button does not show None again")

    def test_slot_gets_a_copy_of_another_map(self):
        state = h.server_state(self.driver)
        source = h.state_control(state, DISTORTED_MAP_BUTTON, "mapbutton")["slot"]
        slot = h.state_control(state, STRENGTH_MAP_BUTTON, "mapbutton")["slot"]
        source_name = [s for s in state["tree"]["slots"] if s["slot"] == source][0]["name"]
        self.slot_menu([slot])
        self.pick(["Copy from", f"{source_name}: ZelkanNoise"])

        def copied(d):
            slots = h.server_state(d)["tree"]["slots"]
            return [s for s in slots if s["slot"] == slot][0]["map"]
        h.wait_until(self.driver, copied, "the slot did not get the copy")
        original = [s for s in state["tree"]["slots"] if s["slot"] == source][0]["map"]
        self.assertEqual(copied(self.driver), original)
        # The copy has rows of its own in the tree.
        h.wait_until(self.driver, lambda d: d.find_elements(
            By.CSS_SELECTOR, f"#tree [data-path='{page_path([slot, 0])}']"), "the copy's slots are not in the tree")


if __name__ == "__main__":
    h.main()
