"""Drives the real program in a window of its own: an Xvfb per session, a fresh folder with
the program and its data, keys through xdotool, the screen read back from screenshots and
the sound from SDL's disk audio driver.

Paths come from the environment: XUHOPSI (the program), DATA_DIR (the packed data files),
SCREEN_RENDER (the software renderer of cells), CLOSE_WINDOW (asks a window to close)."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

ROWS, COLUMNS = 25, 80
GLYPH_W, GLYPH_H = 8, 16
RATE = 44100


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def wait_until(condition, seconds, what, step=0.05):
    """Polls `condition` until it gives a true value, which it returns; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(step)


def read_ppm(data):
    """(width, height, pixel bytes) of a binary PPM with maximum 255."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        fail("not a binary PPM of maximum 255")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height * 3]


def cell_bytes(cells):
    """A cell file from a list of 2000 (code, attribute) pairs."""
    return bytes(b for cell in cells for b in cell)


def level_bytes(data_dir, name):
    with open(os.path.join(data_dir, name), "rb") as f:
        return (f.read() + bytes(1920))[:1920]


def colour_file(data_dir, name):
    with open(os.path.join(data_dir, name), "rb") as f:
        return [int(n) for n in f.read().replace(b",", b" ").split()]


class Font:
    """The glyphs and palette as the software renderer draws them, to read screenshots."""

    def __init__(self, work):
        cells = [(code, 15) for code in range(256)]
        cells += [(32, 7)] * (4 * COLUMNS - 256)
        cells += [(219, colour) for colour in range(16)]
        cells += [(32, 7)] * (ROWS * COLUMNS - len(cells))
        width, _, pixels = self._render(work, cells)
        self.masks = {}  # lit-pixel mask -> lowest code with that glyph
        self.canonical = {}
        for code in range(256):
            row, column = divmod(code, COLUMNS)
            mask = self._mask(pixels, width, row, column, (0, 0, 0))
            self.canonical[code] = self.masks.setdefault(mask, code)
        self.palette = {}
        for colour in range(16):
            at = ((4 * GLYPH_H + 8) * width + colour * GLYPH_W) * 3
            self.palette[bytes(pixels[at:at + 3])] = colour
        self.black = bytes(3)

    @staticmethod
    def _render(work, cells):
        cells_path = os.path.join(work, "font.cells")
        ppm_path = os.path.join(work, "font.ppm")
        with open(cells_path, "wb") as f:
            f.write(cell_bytes(cells))
        subprocess.run([os.environ["SCREEN_RENDER"], "render", cells_path, ppm_path], check=True)
        with open(ppm_path, "rb") as f:
            return read_ppm(f.read())

    @staticmethod
    def _mask(pixels, width, row, column, background):
        bits = []
        for y in range(GLYPH_H):
            at = ((row * GLYPH_H + y) * width + column * GLYPH_W) * 3
            line = pixels[at:at + GLYPH_W * 3]
            bits.append(bytes(int(tuple(line[i:i + 3]) != background) for i in range(0, len(line), 3)))
        return b"".join(bits)

    def read_cell(self, pixels, width, row, column):
        """(code, foreground, background) of a cell in a screenshot, code None if unknown."""
        colours = set()
        for y in range(GLYPH_H):
            at = ((row * GLYPH_H + y) * width + column * GLYPH_W) * 3
            line = pixels[at:at + GLYPH_W * 3]
            colours.update(bytes(line[i:i + 3]) for i in range(0, len(line), 3))
        if colours == {self.black}:
            return (self.canonical[32], 0, 0)
        # Black is the background unless two other colours fill the cell.
        if self.black in colours or len(colours) == 1:
            candidates = [self.black]
        else:
            candidates = sorted(colours)
        for background in candidates:
            mask = self._mask(pixels, width, row, column, tuple(background))
            code = self.masks.get(mask)
            if code is not None:
                lit = [c for c in colours if c != background]
                foreground = self.palette.get(lit[0], -1) if lit else 0
                return (code, foreground, self.palette.get(background, -1))
        return (None, -1, -1)


LOW_GLYPHS = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def glyph(code):
    """The character that shows a code page 437 code's glyph."""
    if code < 32:
        return LOW_GLYPHS[code]
    return "⌂" if code == 127 else bytes([code]).decode("cp437")


class Screen:
    """The 25 rows of 80 cells read from one screenshot."""

    def __init__(self, font, cells, shot):
        self.font = font
        self.cells = cells  # [row][column] -> (code, foreground, background), from 0
        self.shot = shot

    def cell(self, row, column):
        return self.cells[row - 1][column - 1]

    def code(self, row, column):
        return self.cell(row, column)[0]

    def foreground(self, row, column):
        return self.cell(row, column)[1]

    def text(self, row, first=1, last=COLUMNS):
        """The row's glyphs as text ("?" for a cell that shows no glyph of the font)."""
        return "".join("?" if self.code(row, c) is None else glyph(self.code(row, c))
                       for c in range(first, last + 1))

    def shows(self, row, column, expected):
        """Whether the row shows `expected` (text or bytes of codes) from `column` on."""
        codes = expected.encode("cp437") if isinstance(expected, str) else expected
        return all(self.code(row, column + i) == self.font.canonical[c] for i, c in enumerate(codes))

    def contains(self, text):
        return any(text in self.text(row) for row in range(1, ROWS + 1))

    def dump(self):
        return "\n".join(f"{row:2} {self.text(row)}" for row in range(1, ROWS + 1))


class Session:
    """One program run: its own X server, folder, window and sound file."""

    def __init__(self, name):
        self.work = tempfile.mkdtemp(prefix="xuhopsi-acceptance-" + name + "-")
        self.folder = os.path.join(self.work, "program")
        os.mkdir(self.folder)
        data_dir = os.environ["DATA_DIR"]
        for entry in os.listdir(data_dir):
            shutil.copy(os.path.join(data_dir, entry), self.folder)
        self.program = os.path.join(self.folder, "xuhopsi")
        shutil.copy(os.environ["XUHOPSI"], self.program)
        self.audio = os.path.join(self.work, "audio.raw")
        self.xvfb = None
        self.process = None
        self.window = None
        self._font = None
        self._start_xvfb()

    # --- the X server ---
    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.work, "xvfb.log"), "wb"))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            fail("Xvfb did not start")
        self.env = dict(os.environ)
        self.env.update(DISPLAY=":" + number.decode().strip(), SDL_AUDIODRIVER="disk",
                        SDL_DISKAUDIOFILE=self.audio, LIBGL_ALWAYS_SOFTWARE="1")
        # Without a session bus, SDL's sound start would have D-Bus launch one through the X
        # server, which can block the program for good on a loaded machine.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.work, "no-bus")
        # The GL driver and X libraries keep memory until exit; leak reports there are not ours.
        asan = self.env.get("ASAN_OPTIONS", "")
        self.env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"

    def x(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        if check and result.returncode != 0:
            fail(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    # --- the program ---
    def start(self, *arguments):
        self.stdout = open(os.path.join(self.work, "stdout"), "wb")
        self.stderr = open(os.path.join(self.work, "stderr"), "wb")
        self.process = subprocess.Popen([self.program, *arguments], cwd=self.work, env=self.env,
                                        stdout=self.stdout, stderr=self.stderr)
        self.window = self.wait_for_window("Untitled")
        self.x("xdotool", "windowmove", "--sync", self.window, "10", "10")
        self.focus()
        return self

    def running(self):
        return self.process is not None and self.process.poll() is None

    def window_named(self, name):
        listing = self.x("xwininfo", "-root", "-children", check=False)
        for line in listing.splitlines():
            if f'"{name}' in line:
                window = line.split()[0]
                if "IsViewable" in self.x("xwininfo", "-id", window, check=False):
                    return window
        return None

    def wait_for_window(self, name, seconds=30):
        def mapped():
            if self.process is not None and self.process.poll() is not None:
                fail(f"the program ended (exit code {self.process.returncode}) "
                     f"before a window '{name}' showed" + self.errors())
            return self.window_named(name)
        return wait_until(mapped, seconds, f"a window '{name}'")

    def window_title(self, window):
        for line in self.x("xwininfo", "-root", "-children", check=False).splitlines():
            if line.split() and line.split()[0] == window and '"' in line:
                return line[line.index('"') + 1:line.rindex('"')]
        return None

    def focus(self, window=None):
        self.x("xdotool", "windowfocus", "--sync", window or self.window)

    def key(self, *names):
        self.x("xdotool", "key", *names)

    def type_text(self, text):
        self.x("xdotool", "type", "--delay", "60", text)

    def close_window(self):
        self.x(os.environ["CLOSE_WINDOW"], self.window)

    def wait_exit(self, seconds=20):
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            fail(f"the program did not end within {seconds} s")

    def errors(self):
        try:
            with open(os.path.join(self.work, "stderr"), "rb") as f:
                text = f.read().decode(errors="replace").strip()
        except OSError:
            text = ""
        return "\n--- program errors:\n" + text if text else ""

    # --- the screen ---
    def shot(self, window=None):
        xwd = subprocess.run(["xwd", "-silent", "-id", window or self.window], env=self.env,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if xwd.returncode != 0:
            return None
        ppm = subprocess.run(["convert", "xwd:-", "ppm:-"], input=xwd.stdout,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if ppm.returncode != 0:
            return None
        return read_ppm(ppm.stdout)

    def font(self):
        if self._font is None:
            self._font = Font(self.work)
        return self._font

    def screen(self):
        shot = self.shot()
        if shot is None:
            fail("no screenshot of the program window" + self.errors())
        width, height, pixels = shot
        if width < COLUMNS * GLYPH_W or height < ROWS * GLYPH_H:
            fail(f"the window is {width}x{height}")
        font = self.font()
        cells = [[font.read_cell(pixels, width, r, c) for c in range(COLUMNS)] for r in range(ROWS)]
        return Screen(font, cells, shot)

    def wait_for_screen(self, condition, seconds, what):
        """Takes screenshots until `condition(screen)` holds; gives that screen."""
        last = []

        def check():
            if not self.running():
                fail(f"the program ended (exit code {self.process.returncode}) while waiting for "
                     f"{what}" + self.errors())
            screen = self.screen()
            last[:] = [screen]
            return screen if condition(screen) else None
        try:
            return wait_until(check, seconds, what, step=0.1)
        except Failure as failure:
            if last:
                raise Failure(f"{failure}; the screen showed:\n{last[0].dump()}" + self.errors()) from None
            raise

    def matches_cells(self, cells_path):
        """Whether the window shows, pixel for pixel, the software rendering of a cell file."""
        shot_path = os.path.join(self.work, "shot.ppm")
        shot = self.shot()
        if shot is None:
            return False
        width, height, pixels = shot
        with open(shot_path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (width, height) + pixels)
        compare = subprocess.run([os.environ["SCREEN_RENDER"], "compare", cells_path, shot_path],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.last_compare = compare.stderr
        return compare.returncode == 0

    # --- the sound ---
    def samples(self):
        with open(self.audio, "rb") as f:
            data = f.read()
        return struct.unpack(f"<{len(data) // 2}h", data[:len(data) // 2 * 2])

    # --- the end ---
    def close(self):
        if self.running():
            self.process.kill()
            self.process.wait()
        if self.xvfb is not None:
            self.xvfb.kill()
            self.xvfb.wait()
        if os.environ.get("KEEP_WORK"):
            print("work folder kept:", self.work)
        else:
            shutil.rmtree(self.work, ignore_errors=True)


def sound_runs(samples):
    """(start, length) in samples of every stretch of sound between silences."""
    runs, i, n = [], 0, len(samples)
    while i < n:
        if samples[i] == 0:
            i += 1
            continue
        start = i
        while i < n and samples[i] != 0:
            i += 1
        runs.append((start, i - start))
    return runs


def sounds(samples, gap_seconds=0.05):
    """The samples of every sound, as its tones were queued: stretches of sound closer than
    `gap_seconds` are one sound (a busy machine can let the tone queue run dry between
    two tones), the silence between them left out."""
    joined, last_end = [], None
    for start, length in sound_runs(samples):
        part = samples[start:start + length]
        if last_end is not None and start - last_end < gap_seconds * RATE:
            joined[-1] += part
        else:
            joined.append(list(part))
        last_end = start + length
    return joined


def frequency(samples, start, length):
    """Hz of a square wave over a stretch, from its sign changes."""
    changes = sum(1 for i in range(start + 1, start + length) if (samples[i - 1] < 0) != (samples[i] < 0))
    return changes / 2 * RATE / length


def run_cases(cases):
    """Runs the case named by the first argument."""
    name = sys.argv[1] if len(sys.argv) > 1 else ""
    if name not in cases:
        print("usage: " + sys.argv[0] + " " + "|".join(cases), file=sys.stderr)
        return 2
    try:
        cases[name]()
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    print("passed")
    return 0
