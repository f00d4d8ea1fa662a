"""When the server stops, the page says so in its status line and goes on without throwing."""

import editor_harness as h
from selenium.webdriver.common.by import By

SIZE_EDIT = 1050  # the noise map's size field


class ServerGoneTest(h.EditorTestCase):
    SCENE = "noise_fbm.json"

    def tearDown(self):
        self.assertEqual(h.console_errors(self.driver), [], "the page logged errors")

    def test_edit_after_the_server_stopped_is_reported(self):
        self.server.stop()
        field = h.control(self.driver, SIZE_EDIT, "edit")
        field.click()
        field.clear()
        field.send_keys("2\n")
        status = self.driver.find_element(By.ID, "status")
        h.wait_until(self.driver, lambda d: "does not answer" in status.text,
                     "the status line does not say the server is gone")
        self.assertIn("error", status.get_attribute("class"))
        # The toolbar still works: Save is asked for and fails the same way.
        self.driver.find_element(By.ID, "save").click()
        h.wait_until(self.driver, lambda d: status.text.startswith("Save:"), "Save did not report its failure")


if __name__ == "__main__":
    h.main()
