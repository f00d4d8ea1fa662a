"""The gradient's key control: Alt-click adds a key where no key is, its right-click menu adds
another, and the saved scene holds them."""

import json
import os

import editor_harness as h
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

GRADIENT_CONTROL_CLASS = "CustGradient"


class GradientKeysTest(h.EditorTestCase):
    SCENE = "gradient_radial.json"

    def key_count(self):
        """The number of keys in the scene as the editor saves it now."""
        name = "keys-now.json"
        before = h.page_version(self.driver)
        status, answer = self.post("/api/save", {"file": name})
        self.assertEqual(status, 200, answer)
        with open(os.path.join(self.examples, name), encoding="utf-8") as f:
            scene = json.load(f)
        h.wait_until(self.driver, lambda d: h.server_state(d)["version"] >= before, "no state after saving")
        return len(scene["map"]["blocks"]["params"]["positions"])

    def post(self, path, body):
        return tuple(self.driver.execute_async_script(
            """const done = arguments[arguments.length - 1];
            fetch(arguments[0], {method: 'POST', credentials: 'same-origin',
                                 headers: {'Content-Type': 'application/json'},
                                 body: JSON.stringify(arguments[1])})
              .then(async (r) => done([r.status, await r.json()]))
              .catch((e) => done([0, {error: String(e)}]));""", path, body))

    def gradient_control(self):
        for element in self.driver.find_elements(By.CSS_SELECTOR, '.rollout-body [data-kind="custom"]'):
            if element.get_attribute("title") == GRADIENT_CONTROL_CLASS:
                return element
        raise AssertionError("no gradient key control on the page")

    def picture_of(self, element):
        return element.find_element(By.TAG_NAME, "img").get_attribute("src")

    def test_alt_click_and_the_menu_add_keys(self):
        self.assertEqual(self.key_count(), 5)
        control = self.gradient_control()
        width = control.size["width"]
        picture = self.picture_of(control)
        # The scene's keys sit at 0, 0.3, 0.55, 0.8 and 1: 0.42 of the width is free.
        x = int(width * 0.42) - width // 2
        ActionChains(self.driver).move_to_element_with_offset(control, x, 0) \
            .key_down(Keys.ALT).click().key_up(Keys.ALT).perform()
        h.wait_until(self.driver, lambda d: self.picture_of(self.gradient_control()) != picture,
                     "the control's picture did not change after the Alt-click")
        self.assertEqual(self.key_count(), 6)

        # The right-click menu: "Add key" adds one more where the menu was opened.
        x = int(width * 0.67) - width // 2
        ActionChains(self.driver).move_to_element_with_offset(self.gradient_control(), x, 0).context_click().perform()
        menu = h.wait_until(self.driver, lambda d: d.find_elements(By.CSS_SELECTOR, ".popup-menu"),
                            "no menu after the right-click")[0]
        entries = [e.text for e in menu.find_elements(By.CSS_SELECTOR, ".menu-item")]
        self.assertIn("Add key", entries)
        menu.find_elements(By.CSS_SELECTOR, ".menu-item")[entries.index("Add key")].click()
        h.wait_until(self.driver, lambda d: not d.find_elements(By.CSS_SELECTOR, ".popup-menu"),
                     "the menu stayed after its entry was picked")
        self.assertEqual(self.key_count(), 7)

        # Escape puts a menu away and changes nothing.
        ActionChains(self.driver).move_to_element_with_offset(self.gradient_control(), x, 0).context_click().perform()
        h.wait_until(self.driver, lambda d: d.find_elements(By.CSS_SELECTOR, ".popup-menu"), "no menu")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        h.wait_until(self.driver, lambda d: not d.find_elements(By.CSS_SELECTOR, ".popup-menu"),
                     "Escape did not close the menu")
        self.assertEqual(self.key_count(), 7)


if __name__ == "__main__":
    h.main()
