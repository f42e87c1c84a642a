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
                             level_bytes, run_cases, sounds, wait_until)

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


def expect_exit(session, what, seconds=20):
    code = session.wait_exit(seconds)
    if code != 0:
        fail(f"exit code {code} {what}")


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
    # A cursor key completes the ticker too (a character still right of column 70 stays).
    session.key("Right")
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

def walk_to_first_heart(session):
    """Six steps right on level 1 take the heart in column 8."""
    for _ in range(6):
        session.key("6")
        time.sleep(0.2)
    session.wait_for_screen(lambda s: s.code(12, 8) == 2, 5, "the player on the heart's cell")
    time.sleep(0.2)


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

        # Esc goes back to the title, drawn anew; C takes the other colours.
        session.key("Escape")
        session.wait_for_screen(title_drawn, 10, "the title screen after Esc")
        wait_for_title(session, cells)
        session.key("c")
        session.wait_for_screen(level_shown("hups1.lev", colour_file(DATA, "COLOR.TRF")), 10,
                                "level 1 in the colours of COLOR.TRF")
        walk_to_first_heart(session)
        screen = session.screen()
        if screen.code(12, 80) != screen.font.canonical[179]:
            fail("the first heart opened the exit of a level with more to collect")
    finally:
        session.close()


def case_start_level():
    session = start_at_title("start-level", "cl")
    try:
        session.key("m")
        session.wait_for_screen(lambda s: s.shows(1, 1, "Welchen Level ? "), 10,
                                "the start-level prompt")
        session.type_text("3")
        session.key("Return")
        session.wait_for_screen(level_shown("hups3.lev", colour_file(DATA, "MONO.TRF")), 10,
                                "level 3")
        session.wait_for_screen(lambda s: s.shows(25, 5, status(5, 3)), 5, "level 3's status line")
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
        expect_exit(session, "after the end prompt")
    finally:
        session.close()

    session = start_at_title("close")
    try:
        session.key("m")
        session.wait_for_screen(lambda s: s.shows(25, 5, status(5, 1)), 10, "level 1")
        session.close_window()
        expect_exit(session, "after closing the window", 5)
    finally:
        session.close()


# --- errors ---

def without_directory(folder):
    os.remove(os.path.join(folder, "HUPS.VZS"))


def first_error_box(session):
    """M starts a game; the level load's first error box, once it stands."""
    session.key("m")
    box = session.wait_for_window("Unhandled Error #", 15)
    time.sleep(0.3)  # the box draws itself after it is mapped
    title = session.window_title(box)
    if title != "Unhandled Error #53 - xuhopsi":
        fail(f"first box titled '{title}'")
    return box


def case_errors():
    session = start_at_title("errors-yes", data_change=without_directory)
    try:
        box = first_error_box(session)
        titles = []
        # Every Yes goes on, through the errors that follow from the missing file, until
        # the level stands with its status line.
        deadline = time.monotonic() + 30
        while True:
            if box:
                title = session.window_title(box)
                titles.append(title)
                session.focus(box)
                session.key("Return")
                wait_until(lambda: session.window_named(title) != box, 10, "the box to close")
            elif session.screen().shows(25, 5, status(5, 1)):
                break
            if time.monotonic() > deadline or len(titles) > 10:
                fail("no level after the boxes " + ", ".join(titles))
            time.sleep(0.2)
            box = session.window_named("Unhandled Error #")
        print("boxes answered Yes:", ", ".join(titles))
        session.focus()
        # With both counts 0 the first heart opens the exit (the shipped counts keep it shut).
        walk_to_first_heart(session)
        screen = session.wait_for_screen(lambda s: s.code(12, 80) == s.font.canonical[32], 5,
                                         "the exit opened by the first heart")
        if screen.code(12, 14) != 4:
            fail("the diamond is gone")
    finally:
        session.close()

    session = start_at_title("errors-no", data_change=without_directory)
    try:
        session.focus(first_error_box(session))
        session.key("Escape")
        expect_exit(session, "after No")
    finally:
        session.close()


# --- play ---

def key_script(name):
    """(seconds from the start, key) of a solution script: slots 0.2 s apart from 0.5 s."""
    keys, at = [], 0.5
    with open(os.path.join(os.environ["SOLUTIONS"], name)) as f:
        for line in f:
            for word in line.split("#")[0].split():
                key, _, repeats = word.partition("*")
                for _ in range(int(repeats or 1)):
                    if key != ".":
                        keys.append((at, key))
                    at += 0.2
    return keys


def chirp_problem(sound):
    """Why a stretch of sound is not the collect chirp, or None when it is."""
    tone, length = RATE * TICK * 0.1, len(sound)
    if abs(length - 15 * tone) > 0.02 * 15 * tone:
        return f"{length / RATE:.4f} s long"
    for k in range(15):
        want = 100 + 200 * k
        got = frequency(sound, round(k * tone), int(tone))
        if abs(got - want) > 100 + 0.03 * want:
            return f"tone {k + 1} at {got:.0f} Hz, want {want}"
    return None


def case_play():
    session = start_at_title("play")
    try:
        session.key("m")
        session.wait_for_screen(lambda s: s.shows(25, 5, status(5, 1)), 10, "level 1")
        began = time.monotonic()
        for at, key in key_script("hups1.keys"):
            time.sleep(max(0.0, began + at - time.monotonic()))
            session.key(key)
        screen = session.wait_for_screen(lambda s: s.shows(25, 5, status(5, 2)), 15,
                                         "level 2 with five lives")
        level2 = level_bytes(DATA, "hups2.lev")
        for row in (1, 24):
            if not screen.shows(row, 1, level2[(row - 1) * 80:row * 80]):
                fail(f"row {row} is not level 2's:\n{screen.dump()}")

        runs = sounds(session.samples())
        problems = [chirp_problem(sound) for sound in runs]
        chirps = problems.count(None)
        print(f"{len(runs)} sounds, {chirps} collect chirps")
        # Level 1's hearts and diamonds are all on the way, and nothing else there sounds.
        objects = sum(level_bytes(DATA, "hups1.lev").count(code) for code in (3, 4))
        if chirps != objects:
            fail(f"{chirps} collect chirps in {len(runs)} sounds: " +
                 "; ".join(p for p in problems if p))
    finally:
        session.close()


def give_up_problem(sound):
    """Why a stretch of sound is not the give-up tune, or None when it is."""
    tone, length = RATE * TICK * 0.07, len(sound)
    if abs(length - 335 * tone) > 0.01 * 335 * tone:
        return f"{length / RATE:.3f} s long"
    for r in range(5):
        first = 5037 - 874 * r
        for k0, want in ((0, first - 22 * 9.5), (47, first - 22 * 56.5)):
            got = frequency(sound, round((67 * r + k0) * tone), int(20 * tone))
            if abs(got - want) > 0.04 * want:
                return f"round {r + 1}, tones {k0 + 1} to {k0 + 20} at {got:.0f} Hz, want {want:.0f}"
    return None


def case_lives():
    cells = None
    session = start_at_title("lives")
    try:
        cells = title_cells(session)
        session.key("m")
        session.wait_for_screen(lambda s: s.shows(25, 5, status(5, 1)), 10, "level 1")
        session.key("F1")
        session.wait_for_screen(lambda s: s.shows(25, 5, status(4, 1)), 10, "four lives after F1")
        time.sleep(0.5)  # the tune's last quarter second plays on
        problems = [give_up_problem(sound) for sound in sounds(session.samples())]
        if problems != [None]:
            fail("not one give-up tune: " + "; ".join(str(p) for p in problems))

        for lives in (3, 2, 1, 0):
            session.key("F1")
            session.wait_for_screen(lambda s: s.shows(25, 5, status(lives, 1)), 10,
                                    f"{lives} lives after F1")
        # No life left: the end screen over the level, and play goes on in it.
        session.key("F1")
        session.wait_for_screen(level_shown("HUPSENDE.LEV", [13] * 24), 10, "the end screen")
        session.key("F1")
        session.wait_for_screen(title_drawn, 10, "the title screen of the restart")
        wait_for_title(session, cells)
        session.key("m")
        session.wait_for_screen(lambda s: s.shows(25, 5, status(5, 1)), 10,
                                "a new game with five lives")
    finally:
        session.close()


# --- demo ---

def case_demo():
    session = start_at_title("demo")
    try:
        cells = title_cells(session)
        session.key("F1")
        mono = colour_file(DATA, "MONO.TRF")
        grid = level_bytes(DATA, "hups1.lev")

        def demo_level(screen):
            # The player roams rows 2 to 12; the ground below is level 1's, in mono colours.
            return screen.shows(25, 5, status(5, 1)) and all(
                screen.shows(row, 1, grid[(row - 1) * 80:row * 80]) and
                screen.foreground(row, 1) == mono[row - 1] for row in range(13, 25))
        session.wait_for_screen(demo_level, 10, "level 1 of the demo")
        # Keys do nothing in the demo: neither Esc nor a game start reaches the title.
        session.key("Escape", "m", "m")
        session.wait_for_screen(title_drawn, 60, "the title screen after the demo")
        wait_for_title(session, cells)
    finally:
        session.close()


# --- editor ---

def blank_level():
    rows = [bytes([178]) * 80] + [bytes([178]) + b" " * 78 + bytes([178])] * 22 + [bytes([178]) * 80]
    grid = bytearray(b"".join(rows))
    grid[11 * 80 + 79] = 179
    return grid


def case_editor():
    session = Session("editor")
    try:
        session.start("EDIT")
        help_shown = session.wait_for_screen(
            lambda s: s.shows(2, 30, " Editor Funktionen ") and s.shows(24, 60, "  <Taste>"), 15,
            "the help screen")
        for row, column, text, colour in ((4, 16, "Taste     Zeichen               Taste     Zeichen", 10),
                                          (19, 14, " [ENTER]      Zeichen setzen       S  Level speichern", 14),
                                          (23, 12, "--- ACHTUNG: Die max. Anzahl der Levels beträgt 200! ---", 14)):
            if not help_shown.shows(row, column, text) or help_shown.foreground(row, column + len(text) - len(text.lstrip())) != colour:
                fail(f"help screen row {row}:\n{help_shown.dump()}")
        session.key("space")
        grid = blank_level()

        def edit_view(expected_grid, markers=((1, 2), (2, 1))):
            def check(screen):
                for row in range(1, 25):
                    for column in range(1, 81):
                        code, foreground, background = screen.cell(row, column)
                        if (row, column) in markers:
                            # Background 12 shows as its low three bits: red.
                            if background != 4 or foreground != 14 or code != screen.font.canonical[ord("X" if row == 1 else "Y")]:
                                return False
                        elif code != screen.font.canonical[expected_grid[(row - 1) * 80 + column - 1]]:
                            return False
                return True
            return check
        session.wait_for_screen(edit_view(grid), 10, "the edit view of the blank level")

        # A heart, a diamond, crumbling floor and a ladder below it.
        session.key("F9", "6", "F10", "6", "q", "2", "w")
        for row, column, code in ((2, 2, 3), (2, 3, 4), (2, 4, 236), (3, 4, 8)):
            grid[(row - 1) * 80 + column - 1] = code
        session.wait_for_screen(edit_view(grid, ((1, 4), (3, 1))), 10, "the placed pieces")

        directory = os.path.join(session.folder, "HUPS.VZS")
        with open(directory, "rb") as f:
            old_line = f.read()
        session.key("s")
        session.wait_for_screen(lambda s: s.shows(1, 1, "Diesen Level speichen unter Nummer ? "), 10,
                                "the save prompt")
        session.type_text("14")
        session.key("Return")
        saved = os.path.join(session.folder, "hups14.lev")
        session.wait_for_screen(lambda s: s.shows(1, 5, bytes([178]) * 64), 10, "row 1 repaired after the save")
        with open(saved, "rb") as f:
            if f.read() != bytes(grid):
                fail("hups14.lev does not hold the drawn grid")
        want_line = bytearray(old_line)
        want_line[26:28] = bytes([1, 1])
        with open(directory, "rb") as f:
            line = f.read()
        if line != bytes(want_line):
            changed = [i + 1 for i in range(min(len(line), len(want_line))) if line[i] != want_line[i]]
            fail(f"directory line of {len(line)} bytes (want {len(want_line)}), bytes {changed[:10]} differ")

        # Clear the ladder, load level 1, then level 14 brings the drawing back.
        session.key("space")
        session.key("l")
        session.wait_for_screen(lambda s: s.shows(1, 1, "Welchen Level laden ? "), 10, "the load prompt")
        session.type_text("1")
        session.key("Return")
        session.wait_for_screen(edit_view(level_bytes(DATA, "hups1.lev")), 10, "level 1 in the editor")
        session.key("l")
        session.wait_for_screen(lambda s: s.shows(1, 1, "Welchen Level laden ? "), 10, "the load prompt")
        session.type_text("14")
        session.key("Return")
        session.wait_for_screen(edit_view(grid), 10, "level 14 loaded back")

        # Its counts came back too: saved again under 15 they land at level 15's bytes.
        session.key("s")
        session.wait_for_screen(lambda s: s.shows(1, 1, "Diesen Level speichen unter Nummer ? "), 10,
                                "the save prompt")
        session.type_text("15")
        session.key("Return")
        session.wait_for_screen(lambda s: s.shows(1, 5, bytes([178]) * 64), 10, "row 1 repaired after the save")
        want_line[28:30] = bytes([1, 1])
        with open(directory, "rb") as f:
            if f.read() != bytes(want_line):
                fail("the counts of the loaded level 14 are not those saved")
        session.key("Escape")
        session.wait_for_screen(lambda s: s.shows(25, 1, "Press any key to continue"), 10, "the end prompt")
        session.key("x")
        expect_exit(session, "after the editor's end prompt")
    finally:
        session.close()


CASES = {"start": case_start, "start-level": case_start_level, "end": case_end, "errors": case_errors, "play": case_play,
         "lives": case_lives, "demo": case_demo, "editor": case_editor}

if __name__ == "__main__":
    sys.exit(run_cases(CASES))
