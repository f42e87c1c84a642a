#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets: the shipped data files and the edge cases
of the readers. Usage: make_seeds.py DATA_FILES_FOLDER OUTPUT_FOLDER (one subfolder per
target). The fuzzer's minimized corpus grows from these seeds."""
import os
import struct
import sys

MARK = b"\n----\n"


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    data_dir, out = sys.argv[1], sys.argv[2]
    shipped = {n: open(os.path.join(data_dir, n), "rb").read() for n in os.listdir(data_dir)}

    numbers = [b"40", b"-1", b".5", b"0.5", b"1E+07", b"1e-45", b"3.402823E+38", b"3.5E+38",
               b"&HFF", b"&hffff", b"&O17", b"&B101", b"&", b"&H", b"1D300", b"1d-300",
               b" - 1 2 . 5 e 2", b"\t7\t", b"--1", b"+", b"E5", b"0000000000001",
               b"1" * 60, b"." + b"0" * 50 + b"1", b"12345678", b"9999999.5"]
    for i, text in enumerate(numbers):
        write(os.path.join(out, "NumberParse"), "text%02d" % i, text)
    for i, value in enumerate([40.0, -1.0, 0.5, 1e7, 1.2345678e-20, 3.4e38, 1e-40, 9999999.0]):
        write(os.path.join(out, "NumberParse"), "float%02d" % i, struct.pack("<f", value))

    items = [b"  AB  ,C\r\n", b"\"a,b\r\nc\"rest,next\r\n", b"\"open", b"\x1aafter",
             b"one\r\ntwo\n\rthree\rfour\n", b" , ,\t,", b"1,2,3\r\n4 5\t6", b"1e39,-1e39\r\n",
             b"&HFFFF,&B2,&O9", b"   ", b"\"\"", b"x\x1a,y"]
    for i, content in enumerate(items):
        write(os.path.join(out, "ReadItems"), "edge%02d" % i, bytes([i * 37 % 256]) + content)
    for i, name in enumerate(["MONO.TRF", "COLOR.TRF", "HUPS.VZS", "HUPSNR.TRF", "XUHOPSI.TRF"]):
        write(os.path.join(out, "ReadItems"), name, bytes([0xFF if "TRF" in name[:4] else 0])
              + shipped[name])
    write(os.path.join(out, "ReadItems"), "MONO.numbers", b"\xff" + shipped["MONO.TRF"])

    entries = [b"\x00hups,7\r", b"\x00\"a,b\"c\r", b"\x00\"a,b\r", b"\x00 7 \r", b"\x00\tab\t\r",
               b"\x00abc\x08\x08\x08\x08x\r", b"\x00\x07\x0a\x0b\x0c\x1c\x1d\x1e\x1f\r",
               b"\x00" + b"a" * 300 + b"\r", b"\x01-1.5e3\r", b"\x01&HFF\r", b"\x01007\r",
               b"\x011e39\r", b"\x01-\r", b"\x01\r", b"\x01\x00\x3b\x00\x4b12\r",
               b"\x31" + b"9" * 60 + b"\r", b"\x30" + b"x\t" * 40 + b"\r"]
    for i, keys in enumerate(entries):
        write(os.path.join(out, "PromptedInput"), "keys%02d" % i, keys)

    def game(control, keys, progress, colours, demo, directory, level=None, closing=None,
             end=None, after=None):
        parts = [control, keys, progress, colours, demo, directory, level, closing, end, after]
        while parts and parts[-1] is None:
            parts.pop()
        return MARK.join(b"" if p is None else p for p in parts)

    s = shipped
    write(os.path.join(out, "LevelLoad"), "shipped-mono",
          game(b"\x00", b"66668", s["HUPSNR.TRF"], s["MONO.TRF"], s["XUHOPSI.TRF"],
               s["HUPS.VZS"], s["hups1.lev"], s["hups201.lev"], s["HUPSENDE.LEV"], s["hups2.lev"]))
    write(os.path.join(out, "LevelLoad"), "shipped-colour-cl7",
          game(b"\x057", b"4466", s["HUPSNR.TRF"], s["COLOR.TRF"], s["XUHOPSI.TRF"],
               s["HUPS.VZS"], s["hups7.lev"], s["hups201.lev"], s["HUPSENDE.LEV"], s["hups8.lev"]))
    write(os.path.join(out, "LevelLoad"), "shipped-demo",
          game(b"\x02", b"", s["HUPSNR.TRF"], s["MONO.TRF"], s["XUHOPSI.TRF"], s["HUPS.VZS"],
               s["hups1.lev"], s["hups201.lev"], s["HUPSENDE.LEV"], s["hups2.lev"]))
    write(os.path.join(out, "LevelLoad"), "cl202", game(b"\x04202", b"", s["HUPSNR.TRF"],
                                                        s["MONO.TRF"], None, s["HUPS.VZS"]))
    write(os.path.join(out, "LevelLoad"), "cl-fraction",
          game(b"\x04-1.5e3", b"", b"", b"1,2,3", b"", b"\"" + b"\x05" * 20, b"x" * 100))
    write(os.path.join(out, "LevelLoad"), "nothing", b"\x00")
    write(os.path.join(out, "LevelLoad"), "short-directory",
          game(b"\x01", b"8", b"Qq!Qq", b"15\r\n" * 25, b"$", b"\x01\x02\x03\x04\x05\x06,\x08",
               s["hups1.lev"][:100], b"", s["HUPSENDE.LEV"][:2000], b"\x07\x09\x0a\x0c" * 30))

    def editor(control, entry, directory, level):
        return MARK.join([control + entry, directory, level])

    for i, (entry, directory, level) in enumerate([
            (b"1", s["HUPS.VZS"], s["hups1.lev"]), (b"07", s["HUPS.VZS"], s["hups7.lev"]),
            (b" 7", s["HUPS.VZS"], s["hups7.lev"]), (b"200", s["HUPS.VZS"][:401], b""),
            (b"1.5", b"\x05\x06\x07", b"\xb2"), (b"../x", b"", b""), (b"a/b", b"", b""),
            (b"0", s["HUPS.VZS"], b""), (b"3", b"", s["hups3.lev"] + b"z" * 80),
            (b"12", b"\"\x01\x02,\r\n\x03", b" " * 1000)]):
        write(os.path.join(out, "EditorLoad"), "load%02d" % i,
              editor(bytes([i % 4]), entry, directory, level))

    # Parts that make other kinds of file (see FileKind in FuzzSandbox.h).
    def kind(letter, rest=b""):
        return b"\x7f" + letter + rest

    for name, level, directory, end in [
            ("kind-endless-level", kind(b"Z"), s["HUPS.VZS"], s["HUPSENDE.LEV"]),
            ("kind-fifo-level", kind(b"F"), s["HUPS.VZS"], kind(b"F")),
            ("kind-huge-level", kind(b"H", s["hups1.lev"]), kind(b"H", s["HUPS.VZS"]),
             kind(b"H", s["HUPSENDE.LEV"])),
            ("kind-readonly-level", kind(b"R", s["hups1.lev"]), kind(b"R", s["HUPS.VZS"]),
             kind(b"R", s["HUPSENDE.LEV"])),
            ("kind-noaccess-level", kind(b"N", s["hups1.lev"]), kind(b"W", s["HUPS.VZS"]),
             kind(b"N", s["HUPSENDE.LEV"])),
            ("kind-links", kind(b"L", s["hups1.lev"]), kind(b"K", s["HUPS.VZS"]),
             kind(b"D"))]:
        write(os.path.join(out, "LevelLoad"), name,
              game(b"\x00", b"6666\x00\x3b", s["HUPSNR.TRF"], s["MONO.TRF"], s["XUHOPSI.TRF"],
                   directory, level, s["hups201.lev"], end, s["hups2.lev"]))
    write(os.path.join(out, "LevelLoad"), "kind-huge-progress",
          game(b"\x02", b"", kind(b"H", s["HUPSNR.TRF"]), kind(b"L", s["MONO.TRF"]),
               kind(b"H", s["XUHOPSI.TRF"]), s["HUPS.VZS"], s["hups1.lev"]))

    # The editor loads level 1, places a heart and saves it as level 1.
    save = b"\x00\x4d\x00\x50\x03S1\r"
    for name, directory, level in [
            ("kind-readonly", kind(b"R", s["HUPS.VZS"]), kind(b"R", s["hups1.lev"])),
            ("kind-writeonly", kind(b"W", s["HUPS.VZS"]), kind(b"W", s["hups1.lev"])),
            ("kind-huge", kind(b"H", s["HUPS.VZS"]), kind(b"H", s["hups1.lev"])),
            ("kind-links", kind(b"L", s["HUPS.VZS"]), kind(b"K", s["hups1.lev"])),
            ("kind-devices", kind(b"F"), kind(b"Z")),
            ("kind-noaccess", kind(b"N", s["HUPS.VZS"]), kind(b"D"))]:
        write(os.path.join(out, "EditorLoad"), name,
              MARK.join([b"\x00" + b"1", save, directory, level]))


if __name__ == "__main__":
    main()
