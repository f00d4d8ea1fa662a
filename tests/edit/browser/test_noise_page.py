"""The noise map's page: its lists, a spinner drag that changes the preview, the greying rules
that a list entry sets off, and a refused value shown beside its field."""

import editor_harness as h
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# Dialog ids of the noise rollout (resources/NoiseDialogs.cpp).
SIZE_EDIT, SIZE_SPINNER = 1050, 1049
NOISE_TYPE_LIST = 1003
PHASE_EDIT, F1_EDIT, F1_SPINNER = 1055, 1065, 1066
DISTANCE_LIST = 1004

# Noise type entries by their index (the map's list): Perlin 4D lets the phase act, Worley
# the F1..F4 weights and the distance (maps/noise/NoiseControlStates.cpp).
PERLIN_4D, WORLEY = 2, 6


def is_greyed(element):
    return "disabled" in element.get_attribute("class").split()


class NoisePageTest(h.EditorTestCase):
    SCENE = "noise_fbm.json"

    def test_noise_type_list_is_shown_with_its_entries(self):
        self.assertIn("Noise Type:", h.static_texts(self.driver))
        noise_type = h.control(self.driver, NOISE_TYPE_LIST, "list")
        texts = [row.get_attribute("textContent") for row in noise_type.find_elements(By.CSS_SELECTOR, ".c-list-item")]
        self.assertEqual(len(texts), 7)
        self.assertTrue(any("Worley" in t for t in texts), texts)
        # The scene has noise_function 1, the second entry.
        picked = noise_type.find_elements(By.CSS_SELECTOR, ".c-list-item.selected")
        self.assertEqual([p.get_attribute("data-index") for p in picked], ["1"])

    def test_rollouts_open_and_close_by_their_title_bars(self):
        mapping = h.rollout_element(self.driver, "Mapping")
        body = mapping.find_element(By.CSS_SELECTOR, ".rollout-body")
        self.assertFalse(body.is_displayed())
        bar = mapping.find_element(By.CSS_SELECTOR, ".rollout-bar")
        self.changed(bar.click, "opening the Mapping rollout")
        self.assertTrue(h.rollout_element(self.driver, "Mapping").find_element(By.CSS_SELECTOR, ".rollout-body").is_displayed())
        self.assertTrue([r for r in h.server_state(self.driver)["rollouts"] if r["title"] == "Mapping"][0]["open"])
        self.changed(h.rollout_element(self.driver, "Mapping").find_element(By.CSS_SELECTOR, ".rollout-bar").click,
                     "closing the Mapping rollout")
        self.assertFalse(h.rollout_element(self.driver, "Mapping").find_element(By.CSS_SELECTOR, ".rollout-body").is_displayed())

    def test_dragging_the_size_spinner_changes_the_value_and_the_preview(self):
        before = h.wait_for_full_preview(self.driver)
        start = h.state_control(h.server_state(self.driver), SIZE_SPINNER, "spinner")
        spinner = h.control(self.driver, SIZE_SPINNER, "spinner")
        drag = ActionChains(self.driver).move_to_element(spinner).click_and_hold()
        for _ in range(12):
            drag = drag.move_by_offset(0, -3).pause(0.03)
        drag.release().perform()

        def grown(d):
            return h.state_control(h.server_state(d), SIZE_SPINNER, "spinner")["value"] > start["value"]
        h.wait_until(self.driver, grown, "dragging the arrows up did not raise the size")
        after_value = h.state_control(h.server_state(self.driver), SIZE_SPINNER, "spinner")["value"]
        # Twelve moves of three pixels: at most twelve steps up.
        self.assertLessEqual(after_value, start["value"] + 12 * start["step"] + 1e-6)
        h.wait_until(self.driver,
                     lambda d: float(h.control(d, SIZE_EDIT, "edit").get_attribute("value")) == after_value,
                     "the size field does not show the new value")
        after = h.wait_for_full_preview(self.driver)
        self.assertNotEqual(h.digest(before), h.digest(after), "the preview did not change")
        # One drag is one undo step: a single undo brings the start value back.
        self.driver.find_element(By.ID, "undo").click()
        h.wait_until(self.driver,
                     lambda d: h.state_control(h.server_state(d), SIZE_SPINNER, "spinner")["value"] == start["value"],
                     "one undo did not undo the whole drag")

    def test_picking_a_noise_type_greys_and_ungreys_its_controls(self):
        # fBm over Perlin 3D: no phase, no Worley weights.
        self.assertTrue(is_greyed(h.control(self.driver, F1_EDIT, "edit")))
        self.assertTrue(is_greyed(h.control(self.driver, F1_SPINNER, "spinner")))
        self.assertTrue(is_greyed(h.control(self.driver, PHASE_EDIT, "edit")))
        self.assertFalse(h.control(self.driver, F1_EDIT, "edit").is_enabled())

        self.pick_list_entry(NOISE_TYPE_LIST, WORLEY)
        self.assertFalse(is_greyed(h.control(self.driver, F1_EDIT, "edit")))
        self.assertFalse(is_greyed(h.control(self.driver, F1_SPINNER, "spinner")))
        self.assertFalse(is_greyed(h.control(self.driver, DISTANCE_LIST, "list")))
        self.assertTrue(is_greyed(h.control(self.driver, PHASE_EDIT, "edit")))

        self.pick_list_entry(NOISE_TYPE_LIST, PERLIN_4D)
        self.assertTrue(is_greyed(h.control(self.driver, F1_EDIT, "edit")))
        self.assertTrue(is_greyed(h.control(self.driver, DISTANCE_LIST, "list")))
        self.assertFalse(is_greyed(h.control(self.driver, PHASE_EDIT, "edit")))

        # What the page shows is what the state says, control by control.
        state = h.server_state(self.driver)
        for control_id, kind in ((F1_EDIT, "edit"), (PHASE_EDIT, "edit"), (DISTANCE_LIST, "list")):
            self.assertEqual(is_greyed(h.control(self.driver, control_id, kind)),
                             not h.state_control(state, control_id, kind)["enabled"])

    def test_text_that_is_no_number_is_refused_beside_its_field(self):
        field = h.control(self.driver, SIZE_EDIT, "edit")
        shown = field.get_attribute("value")
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("twelve", Keys.ENTER)
        ref = field.get_attribute("data-ref")
        note = h.wait_until(self.driver,
                            lambda d: d.find_elements(By.CSS_SELECTOR, f'.c-error[data-ref="{ref}"]'),
                            "no error beside the size field")[0]
        self.assertIn("twelve", note.text)
        # The field shows the value it kept, and the page goes on working.
        h.wait_until(self.driver, lambda d: h.control(d, SIZE_EDIT, "edit").get_attribute("value") == shown,
                     "the size field does not show its value again")
        self.assertEqual(self.driver.find_element(By.ID, "status").text, "")
        self.pick_list_entry(NOISE_TYPE_LIST, WORLEY)
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, ".c-error"), [],
                         "the error stayed after a good edit")


if __name__ == "__main__":
    h.main()
