"""Takes a screenshot of the editor's page for every example scene, into a folder:

    python3 screenshots.py ZELKAN_PROGRAM SOURCE_DIR OUTPUT_FOLDER

Each page must show its rollouts and a full preview that is no flat colour, with no error in the
status line or the browser's console; a scene that fails is named at the end."""

import glob
import os
import shutil
import sys

import editor_harness as h
from selenium.webdriver.common.by import By


def fit_window(driver):
    """Makes the window tall enough for the whole rollout column."""
    height = driver.execute_script(
        "const c = document.getElementById('rollout-column');"
        "return Math.max(c.scrollHeight, document.getElementById('preview-column').scrollHeight) + 60;")
    h.set_viewport(driver, 1400, max(800, min(int(height), 4000)))


def check_page(driver):
    problems = []
    if not driver.find_elements(By.CSS_SELECTOR, ".rollout-body .control"):
        problems.append("no rollout controls")
    status = driver.find_element(By.ID, "status")
    if "error" in (status.get_attribute("class") or "") and status.text:
        problems.append(f"status line: {status.text}")
    pixels = h.wait_for_full_preview(driver)
    rgba = [pixels[i:i + 4] for i in range(0, len(pixels), 4)]
    if len(set(rgba)) < 2:
        problems.append("the preview is one flat colour")
    problems += [e["message"] for e in h.console_errors(driver)]
    return problems


def shoot(scene, examples, folder):
    server = h.EditorServer(scene, examples)
    driver = None
    try:
        driver = h.start_browser()
        driver.get(server.address)
        h.wait_for_page(driver)
        h.wait_until(driver, lambda d: d.find_elements(By.CSS_SELECTOR, ".rollout"), "no rollout")
        h.wait_for_full_preview(driver)
        fit_window(driver)
        problems = check_page(driver)
        name = os.path.splitext(os.path.basename(scene))[0]
        driver.save_screenshot(os.path.join(folder, f"{name}.png"))
        return problems
    finally:
        if driver is not None:
            driver.quit()
        server.stop()


def main():
    h.parse_arguments()
    if len(h.EXTRA_ARGS) != 1:
        sys.exit("usage: screenshots.py ZELKAN_PROGRAM SOURCE_DIR OUTPUT_FOLDER")
    folder = os.path.abspath(h.EXTRA_ARGS[0])
    os.makedirs(folder, exist_ok=True)
    examples = h.scratch_examples()
    failed = 0
    try:
        scenes = sorted(glob.glob(os.path.join(examples, "*.json")))
        for scene in scenes:
            try:
                problems = shoot(scene, examples, folder)
            except Exception as e:  # noqa: BLE001 - one scene's failure must not hide the others
                problems = [f"{type(e).__name__}: {e}"]
            name = os.path.basename(scene)
            if problems:
                failed += 1
                print(f"FAILED {name}: {'; '.join(problems)}")
            else:
                print(f"ok {name}")
        print(f"{len(scenes) - failed} passed, {failed} failed")
        print(f"screenshots in {folder}")
    finally:
        shutil.rmtree(os.path.dirname(examples), ignore_errors=True)
    return 1 if failed or not scenes else 0


if __name__ == "__main__":
    sys.exit(main())
