#!/usr/bin/env python3
"""Whole-program cases: the real program in a window, played as a player would.
   acceptance_test.py CASE"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xuhopsi_session import (RATE, Failure, Session, colour_file, fail, frequency,  # noqa: E402
                             level_bytes, run_cases, sound_runs, wait_until)

DATA = os.environ.get("DATA_DIR", "")
PROMPT = "[M] START(Mono. Monitor)   [C] START(Color Monitor)   [ESC] ENDE"
CREDITS = "Xu-Hopsi wurde erdacht und Programmiert von Xaver Quendlin."
TICK = 1 / 18.2


def status(lives, level=None):
    text = f" Leben :  {lives} "
    return text if level is None else text + f" - Level :  {level}   "


def title_cells(session):
    """The title screen as the headless run of the same program leaves it."""
    folder = os.path.join(session.work, "headless")
    shutil.copytree(DATA, folder)
    path = os.path.join(session.work, "title.cells")
    subprocess.run([os.environ["TITLE_CELLS"], folder, path], check=True)
    return path


def title_drawn(screen):
    return screen.shows(1, 1, "┌" + "─" * 78 + "┐") and screen.shows(24, 10, CREDITS)


def wait_for_title(session, cells, seconds=30):
    """Waits until the window shows the finished title screen pixel for pixel."""
    try:
        wait_until(lambda: session.matches_cells(cells), seconds, "the finished title screen",
                   step=0.1)
    except Failure as failure:
        raise Failure(f"{failure}:\n{session.last_compare}\n{session.screen().dump()}") from None


def start_at_title(name, *arguments, data_change=None):
    """A session at its finished title screen (a key completes the ticker)."""
    session = Session(name)
    if data_change:
        data_change(session.folder)
    session.start(*arguments)
    session.wait_for_screen(title_drawn, 30, "the title screen")
    session.key("space")
    session.wait_for_screen(lambda s: s.shows(21, 7, PROMPT), 10, "the whole prompt on row 21")
    return session


def expect_level(screen, level_file, colours, player=(12, 2), what="level"):
    """Rows 1 to 24 show the level file's glyphs in the row colours, the player aside."""
    grid = level_bytes(DATA, level_file)
    for row in range(1, 25):
        for column in range(1, 81):
            if (row, column) == player:
                continue
            want = screen.font.canonical[grid[(row - 1) * 80 + column - 1]]
            code, foreground, _ = screen.cell(row, column)
            if code != want:
                fail(f"{what}: row {row}, column {column} shows {code}, want {want}\n{screen.dump()}")
            if want != screen.font.canonical[32] and foreground != colours[row - 1]:
                fail(f"{what}: row {row}, column {column} in colour {foreground}, "
                     f"want {colours[row - 1]}")


def level_shown(level_file, colours):
    def check(screen):
        try:
            expect_level(screen, level_file, colours)
            return True
        except Failure:
            return False
    return check


# --- start ---

def case_start():
    session = Session("start")
    try:
        cells = title_cells(session)
        session.start()
        session.wait_for_screen(title_drawn, 30, "the title screen")
        # The ticker ends by itself: 64 characters, each slid in from column 78.
        wait_for_title(session, cells)
        session.key("m")
        screen = session.wait_for_screen(level_shown("hups1.lev", colour_file(DATA, "MONO.TRF")), 10,
                                         "level 1 in the colours of MONO.TRF")
        expect_level(screen, "hups1.lev", colour_file(DATA, "MONO.TRF"))
        if screen.code(12, 2) != 2:
            fail("no player at row 12, column 2")
        if not screen.shows(25, 5, status(5, 1)):
            fail("status line: " + screen.text(25))

        # Esc goes back to the title; a key completes its ticker; C takes the other colours.
        session.key("Escape")
        session.wait_for_screen(title_drawn, 10, "the title screen after Esc")
        session.key("Right")
        wait_for_title(session, cells, 10)
        session.key("c")
        session.wait_for_screen(level_shown("hups1.lev", colour_file(DATA, "COLOR.TRF")), 10,
                                "level 1 in the colours of COLOR.TRF")
    finally:
        session.close()


# --- end ---

def case_end():
    session = start_at_title("end")
    try:
        session.key("Escape")
        session.wait_for_screen(lambda s: s.shows(25, 1, "Press any key to continue"), 10,
                                "the end prompt")
        if not session.running():
            fail("the program ended before a key")
        session.key("x")
        code = session.wait_exit()
        if code != 0:
            fail(f"exit code {code} after the end prompt")
    finally:
        session.close()

    session = start_at_title("close")
    try:
        session.key("m")
        session.wait_for_screen(lambda s: s.shows(25, 5, status(5, 1)), 10, "level 1")
        session.close_window()
        code = session.wait_exit(5)
        if code != 0:
            fail(f"exit code {code} after closing the window")
    finally:
        session.close()


# --- errors ---

def without_directory(folder):
    os.remove(os.path.join(folder, "HUPS.VZS"))


def error_box(session, seconds=15):
    box = session.wait_for_window("Unhandled Error #", seconds)
    time.sleep(0.3)  # the box draws itself after it is mapped
    return box, session.window_title(box)


def case_errors():
    session = start_at_title("errors-yes", data_change=without_directory)
    try:
        session.key("m")
        box, title = error_box(session)
        if title != "Unhandled Error #53 - xuhopsi":
            fail(f"first box titled '{title}'")
        numbers = []
        # Every Yes goes on, through the errors that follow from the missing file.
        while box:
            numbers.append(title)
            session.focus(box)
            session.key("Return")
            wait_until(lambda: session.window_named(title) != box, 10, "the box to close")
            time.sleep(0.5)
            box = session.window_named("Unhandled Error #")
            title = session.window_title(box) if box else None
            if len(numbers) > 10:
                fail("boxes without end: " + ", ".join(numbers))
        print("boxes answered Yes:", ", ".join(numbers))
        session.focus()
        session.wait_for_screen(lambda s: s.shows(25, 5, status(5, 1)), 10, "level 1 after Yes")
        # With both counts 0 the first heart opens the exit (the shipped counts keep it shut).
        for _ in range(6):
            session.key("6")
            time.sleep(0.2)
        session.wait_for_screen(lambda s: s.code(12, 8) == 2, 5, "the player on the heart's cell")
        screen = session.wait_for_screen(lambda s: s.code(12, 80) == s.font.canonical[32], 5,
                                         "the exit opened by the first heart")
        if screen.code(12, 14) != 4:
            fail("the diamond is gone")
    finally:
        session.close()

    session = start_at_title("errors-no", data_change=without_directory)
    try:
        session.key("m")
        box, title = error_box(session)
        if title != "Unhandled Error #53 - xuhopsi":
            fail(f"first box titled '{title}'")
        session.focus(box)
        session.key("Escape")
        code = session.wait_exit()
        if code != 0:
            fail(f"exit code {code} after No")
    finally:
        session.close()


CASES = {"start": case_start, "end": case_end, "errors": case_errors}

if __name__ == "__main__":
    sys.exit(run_cases(CASES))
