"""What the editor's browser tests share: the real `zelkan edit` server on a free port over a
scratch copy of the examples, headless Chromium driven by Selenium, and helpers that read the
page and the server's state.

Each test script is run as `python3 SCRIPT ZELKAN_PROGRAM SOURCE_DIR [...]`.
"""

import base64
import hashlib
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ZELKAN = None
SOURCE_DIR = None
EXTRA_ARGS = []

ADDRESS = re.compile(r"(http://(127\.0\.0\.1|localhost):\d+/\?token=[0-9A-Za-z_-]+)")
WAIT_SECONDS = 30


def parse_arguments():
    """Takes the program and source folder off sys.argv, leaving unittest's own arguments."""
    global ZELKAN, SOURCE_DIR, EXTRA_ARGS
    if len(sys.argv) < 3:
        sys.exit(f"usage: {sys.argv[0]} ZELKAN_PROGRAM SOURCE_DIR [ARGS...]")
    ZELKAN = os.path.abspath(sys.argv[1])
    SOURCE_DIR = os.path.abspath(sys.argv[2])
    EXTRA_ARGS = sys.argv[3:]
    del sys.argv[1:]


def main():
    parse_arguments()
    unittest.main(verbosity=2)


def scratch_examples():
    """A scratch folder holding a copy of examples/ (scenes and bitmaps), removed by the caller."""
    folder = tempfile.mkdtemp(prefix="zelkan-edit-browser-")
    shutil.copytree(os.path.join(SOURCE_DIR, "examples"), os.path.join(folder, "examples"))
    return os.path.join(folder, "examples")


class EditorServer:
    """`zelkan edit SCENE --port 0 --root ROOT`, stopped by stop() (also after a failure)."""

    def __init__(self, scene, root):
        self.process = subprocess.Popen(
            [ZELKAN, "edit", scene, "--port", "0", "--root", root],
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
            start_new_session=True,
        )
        self.lines = queue.Queue()
        self.errors = []
        threading.Thread(target=self._read, args=(self.process.stdout, self.lines), daemon=True).start()
        threading.Thread(target=self._collect, args=(self.process.stderr,), daemon=True).start()
        self.address = self._wait_for_address()
        self.origin = self.address.split("/?")[0]

    @staticmethod
    def _read(stream, lines):
        for line in stream:
            lines.put(line)
        lines.put(None)

    def _collect(self, stream):
        for line in stream:
            self.errors.append(line)

    def _wait_for_address(self):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=0.2)
            except queue.Empty:
                continue
            if line is None:
                break
            match = ADDRESS.search(line)
            if match:
                return match.group(1)
        self.stop()
        raise RuntimeError("zelkan edit printed no address; it wrote: " + "".join(self.errors))

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGINT)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def start_browser(width=1400, height=1000):
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     f"--window-size={width},{height}", "--hide-scrollbars=false",
                     "--force-device-scale-factor=1"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(WAIT_SECONDS)
    set_viewport(driver, width, height)
    return driver


def set_viewport(driver, width, height):
    """The page's size in CSS pixels, whatever the headless screen's size."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})


def wait_until(driver, condition, message, seconds=WAIT_SECONDS):
    return WebDriverWait(driver, seconds, poll_frequency=0.05).until(lambda d: condition(d), message)


def fetch_json(driver, path):
    """GET path from inside the page (with its cookie); answers (status, JSON). A request that
    got no answer at all (status 0) is tried again twice and said on stderr: the tests probe the
    page, not the connection."""
    for attempt in range(3):
        status, body = driver.execute_async_script(
            """const done = arguments[arguments.length - 1];
            fetch(arguments[0], {credentials: 'same-origin', cache: 'no-store'})
              .then(async (r) => done([r.status, await r.json()]))
              .catch((e) => done([0, {error: String(e)}]));""", path)
        if status != 0:
            break
        print(f"GET {path} got no answer ({body['error']}), try {attempt + 1}", file=sys.stderr)
        time.sleep(0.2)
    return status, body


def server_state(driver):
    status, state = fetch_json(driver, "/api/state")
    assert status == 200, f"/api/state answered {status}: {state}"
    return state


def page_version(driver):
    text = driver.find_element(By.TAG_NAME, "body").get_attribute("data-version")
    return int(text) if text else -1


def wait_for_page(driver, minimum_version=0):
    """Waits until the page drew a state of at least this version and shows no request running."""
    wait_until(driver, lambda d: page_version(d) >= minimum_version,
               f"the page never drew state version {minimum_version}")


def wait_for_full_preview(driver):
    """Waits until the preview shows the full picture of the state the page shows; answers it."""
    def drawn(d):
        canvas = d.find_element(By.ID, "preview-canvas")
        return (canvas.get_attribute("data-stage") == "full"
                and canvas.get_attribute("data-version") == str(page_version(d))
                and server_state(d)["version"] == page_version(d))
    wait_until(driver, drawn, "the full preview of the current state never appeared")
    return preview_pixels(driver)


def preview_pixels(driver):
    """The preview canvas's RGBA pixels as bytes."""
    data = driver.execute_script(
        """const c = document.getElementById('preview-canvas');
        const px = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let s = ''; for (let i = 0; i < px.length; i += 8192)
          s += String.fromCharCode.apply(null, px.subarray(i, i + 8192));
        return btoa(s);""")
    return base64.b64decode(data)


def digest(data):
    return hashlib.sha256(data).hexdigest()


def rollout_element(driver, title):
    for section in driver.find_elements(By.CSS_SELECTOR, ".rollout"):
        if section.find_element(By.CSS_SELECTOR, ".rollout-title").get_attribute("textContent") == title:
            return section
    raise AssertionError(f"no rollout {title!r} on the page")


# Every map's own rollout has this title; dialog ids repeat across a map's rollouts.
MAIN_ROLLOUT = "Parameters"


def control(driver, control_id, kind=None, rollout=MAIN_ROLLOUT):
    """The element of the current map's control with this dialog id (and kind) in the rollout
    with this title (None: in any rollout)."""
    selector = f'.rollout-body [data-id="{control_id}"]'
    if kind:
        selector += f'[data-kind="{kind}"]'
    scope = rollout_element(driver, rollout) if rollout else driver
    found = scope.find_elements(By.CSS_SELECTOR, selector)
    if len(found) != 1:
        raise AssertionError(f"{len(found)} controls {control_id} {kind or ''} in {rollout or 'the page'}")
    return found[0]


def state_control(state, control_id, kind=None, rollout=MAIN_ROLLOUT):
    """The state's record of the control with this dialog id (and kind), as control() finds it."""
    found = [c for r in state["rollouts"] if rollout is None or r["title"] == rollout
             for c in r["controls"] if c["id"] == control_id and (kind is None or c["kind"] == kind)]
    if len(found) != 1:
        raise AssertionError(f"{len(found)} controls {control_id} {kind or ''} in {rollout or 'the state'}")
    return found[0]


def static_texts(driver):
    return [e.text for e in driver.find_elements(By.CSS_SELECTOR, '.rollout-body [data-kind="static"]')]


def console_errors(driver):
    """Browser console errors other than failed requests (which the tests provoke on purpose)."""
    return [e for e in driver.get_log("browser")
            if e["level"] == "SEVERE" and "Failed to load resource" not in e["message"]]


def zelkan_save(scene, output):
    subprocess.run([ZELKAN, "save", scene, "-o", output], check=True, capture_output=True, text=True)


class EditorTestCase(unittest.TestCase):
    """A server for SCENE (a file of examples/) and a browser on its page, for a test class."""

    SCENE = None

    @classmethod
    def setUpClass(cls):
        cls.examples = scratch_examples()
        cls.scene = os.path.join(cls.examples, cls.SCENE)
        cls.server = None
        cls.driver = None
        try:
            cls.server = EditorServer(cls.scene, cls.examples)
            cls.driver = start_browser()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        if cls.driver is not None:
            cls.driver.quit()
        if cls.server is not None:
            cls.server.stop()
        shutil.rmtree(os.path.dirname(cls.examples), ignore_errors=True)

    def setUp(self):
        self.before = self.open_page()

    def open_page(self):
        """Loads the page and waits for its rollouts and full preview; answers the preview."""
        self.driver.get(self.server.address)
        wait_for_page(self.driver)
        wait_until(self.driver, lambda d: d.find_elements(By.CSS_SELECTOR, ".rollout"),
                   "the page drew no rollout")
        return wait_for_full_preview(self.driver)

    def changed(self, action, what):
        """Runs action (a user's step) and waits until the page drew the state it made."""
        version = page_version(self.driver)
        action()
        wait_until(self.driver, lambda d: page_version(d) > version, f"{what} drew no new state")

    def type_into(self, control_id, text):
        """Types text into a field of the map's rollout and presses Enter."""
        field = control(self.driver, control_id, "edit")
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        self.changed(lambda: field.send_keys(text, Keys.ENTER), f"typing {text}")

    def pick_list_entry(self, list_id, index):
        """Clicks entry index of a list box and waits until the page shows it picked."""
        row = control(self.driver, list_id, "list").find_elements(By.CSS_SELECTOR, ".c-list-item")[index]
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'nearest'})", row)
        self.changed(row.click, f"entry {index}")
        wait_until(self.driver, lambda d: "selected" in row.get_attribute("class").split(),
                   f"entry {index} never showed as picked")

    def undo_all(self):
        """Clicks Undo until there is nothing left to undo."""
        wait_until(self.driver, lambda d: page_version(d) == server_state(d)["version"],
                   "the page does not show the latest state")
        undo = self.driver.find_element(By.ID, "undo")
        while not undo.get_attribute("disabled"):
            version = page_version(self.driver)
            undo.click()
            wait_until(self.driver, lambda d: page_version(d) > version, "undo drew no new state")

    def tearDown(self):
        # Every test starts from the scene as loaded.
        self.undo_all()
        errors = console_errors(self.driver)
        self.assertEqual(errors, [], "the page logged errors")
