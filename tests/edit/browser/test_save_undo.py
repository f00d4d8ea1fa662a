"""Saving from the page writes what `zelkan save` writes for the same edits made by hand in the
scene file, and undoing every edit gives back the scene as it was."""

import json
import os

import editor_harness as h
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# The noise rollout's controls (resources/NoiseDialogs.cpp) and the parameters they set
# (maps/noise/NoiseBlocks.cpp).
SIZE_EDIT, SIZE_SPINNER = 1050, 1049
LEVELS_EDIT = 1057
NOISE_TYPE_LIST = 1003
USE_DISTORTION_CHECK = 1643
WORLEY = 6


class SaveUndoTest(h.EditorTestCase):
    SCENE = "noise_fbm.json"

    def click(self, control_id, kind):
        self.changed(h.control(self.driver, control_id, kind).click, f"a click on {control_id}")

    def save_as(self, name):
        self.driver.find_element(By.ID, "save-as").click()
        dialog = h.wait_until(self.driver, lambda d: d.find_elements(By.CSS_SELECTOR, ".file-dialog"),
                              "no save-as dialog")[0]
        field = dialog.find_element(By.CSS_SELECTOR, ".file-name")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(name)
        dialog.find_element(By.CSS_SELECTOR, ".modal-buttons .primary").click()
        h.wait_until(self.driver, lambda d: h.server_state(d)["file"] == name and not h.server_state(d)["dirty"],
                     f"the scene was not saved as {name}")
        h.wait_until(self.driver, lambda d: d.find_element(By.ID, "file-name").text == name,
                     "the toolbar does not show the new name")
        self.assertTrue(self.driver.find_element(By.ID, "dirty-mark").get_attribute("hidden"))
        return os.path.join(self.examples, name)

    def expected_by_hand(self, name, edit):
        """`zelkan save` of the scene with edit applied to its JSON: the file it writes."""
        with open(self.scene, encoding="utf-8") as f:
            scene = json.load(f)
        edit(scene["map"]["blocks"]["params"])
        by_hand = os.path.join(self.examples, f"{name}-by-hand.json")
        with open(by_hand, "w", encoding="utf-8") as f:
            json.dump(scene, f)
        expected = os.path.join(self.examples, f"{name}-expected.json")
        h.zelkan_save(by_hand, expected)
        return expected

    def assertSameFile(self, saved, expected):
        with open(saved, encoding="utf-8") as a, open(expected, encoding="utf-8") as b:
            self.assertEqual(a.read(), b.read())

    def test_saved_scene_is_what_zelkan_save_writes_for_the_same_edits(self):
        self.type_into(SIZE_EDIT, "0.7")
        self.pick_list_entry(NOISE_TYPE_LIST, WORLEY)
        self.click(USE_DISTORTION_CHECK, "check")
        self.type_into(LEVELS_EDIT, "3")
        self.assertFalse(self.driver.find_element(By.ID, "dirty-mark").get_attribute("hidden"))
        saved = self.save_as("edited.json")

        def by_hand(params):
            params["size"] = 0.7
            params["noise_function"] = WORLEY
            params["useDistortion"] = True
            params["levels"] = 3
        self.assertSameFile(saved, self.expected_by_hand("edited", by_hand))

    def test_undoing_every_edit_gives_the_scene_back(self):
        spinner = h.control(self.driver, SIZE_SPINNER, "spinner")
        drag = ActionChains(self.driver).move_to_element(spinner).click_and_hold()
        for _ in range(5):
            drag = drag.move_by_offset(0, -4).pause(0.03)
        self.changed(lambda: drag.release().perform(), "the drag")
        self.pick_list_entry(NOISE_TYPE_LIST, WORLEY)
        self.click(USE_DISTORTION_CHECK, "check")
        self.type_into(LEVELS_EDIT, "2")
        self.assertTrue(h.server_state(self.driver)["canUndo"])

        # Ctrl+Z from the page (not inside a text field) until nothing is left to undo.
        self.driver.find_element(By.CSS_SELECTOR, "#tree-column .column-title").click()
        undo = self.driver.find_element(By.ID, "undo")
        for _ in range(20):
            if undo.get_attribute("disabled"):
                break
            self.changed(lambda: ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("z")
                         .key_up(Keys.CONTROL).perform(), "Ctrl+Z")
        self.assertTrue(undo.get_attribute("disabled"), "twenty undos did not reach the start")
        self.assertFalse(self.driver.find_element(By.ID, "redo").get_attribute("disabled"))
        saved = self.save_as("undone.json")
        self.assertSameFile(saved, self.expected_by_hand("original", lambda params: None))

        # Ctrl+Y redoes the first edit again.
        self.driver.find_element(By.CSS_SELECTOR, "#tree-column .column-title").click()
        start = h.state_control(h.server_state(self.driver), SIZE_SPINNER, "spinner")["value"]
        self.changed(lambda: ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("y")
                     .key_up(Keys.CONTROL).perform(), "Ctrl+Y")
        self.assertGreater(h.state_control(h.server_state(self.driver), SIZE_SPINNER, "spinner")["value"], start)


if __name__ == "__main__":
    h.main()
