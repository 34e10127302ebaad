#!/usr/bin/env python3
"""Runs the commands the README shows, so that the README cannot drift from the programs.

Every command in a code block of README.md (and every inline `velion-cli ...` with arguments) is
taken as a reader would type it in the source folder:
- a concrete command (only real files and values) runs in a scratch copy of the examples and test
  data and has to end with exit code 0; the desktop program's commands run on a virtual display;
- a synopsis (placeholders such as SCENE.vel, [optional parts], a|b choices) is checked against the
  program: its subcommand has to exist and every option it names has to appear in the program's
  own usage text.
`build/release/` and `build/ci/` in the README both mean the build under test: they are links to it
in the scratch folder, and `velion-cli`/`velion` on the PATH are its programs. Commands that build
or install (scripts/run, scripts/test, cmake, cpack) are left to the CI run and the install test.

    readme_befehle.py --quelle SOURCE --build BUILD [--xvfb XVFB_RUN] [--gui-env KEY=VALUE]... [--liste]
"""
import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

PROGRAMME = ("velion-cli", "velion")
# Names of real values that look like placeholders.
KEINE_PLATZHALTER = {"DEUTSCH", "ENGLISH", "XD", "XS", "XN"}
PLATZHALTER = re.compile(r"^[A-Z][A-Z0-9_]*(\.[A-Za-z]+)?$")
NICHT_AUSGEFUEHRT = ("scripts/run", "scripts/test", "scripts/fuzz", "scripts/setup", "cmake", "cpack", "ctest", "sudo")


def bloecke(text):
    """(line number, block lines) of every fenced or indented code block."""
    zeilen = text.split("\n")
    i = 0
    vorher_leer = True
    while i < len(zeilen):
        z = zeilen[i]
        if z.startswith("```"):
            anfang = i + 1
            i += 1
            while i < len(zeilen) and not zeilen[i].startswith("```"):
                i += 1
            yield anfang + 1, zeilen[anfang:i]
            i += 1
            vorher_leer = False
            continue
        if vorher_leer and z.startswith("    ") and z.strip():
            anfang = i
            while i < len(zeilen) and (zeilen[i].startswith("    ") or not zeilen[i].strip()):
                i += 1
            yield anfang + 1, [b[4:] for b in zeilen[anfang:i]]
            vorher_leer = False
            continue
        vorher_leer = not z.strip()
        i += 1


def ohne_kommentar(zeile):
    return re.split(r"\s#\s", " " + zeile, maxsplit=1)[0][1:].rstrip()


def programm(wort):
    """The program a command word names: velion-cli, velion, another known command or None."""
    name = os.path.basename(wort)
    if name in PROGRAMME and (wort == name or re.fullmatch(r"build/[a-z]+/" + re.escape(name), wort)):
        return name
    if wort in NICHT_AUSGEFUEHRT or wort in ("xvfb-run", "scripts/dxf_bild"):
        return wort
    return None


def kern(befehl):
    """The program a command runs, looking through xvfb-run and its options."""
    woerter = befehl.split()
    i = 0
    if woerter and woerter[0] == "xvfb-run":
        i = 1
        while i < len(woerter) and woerter[i].startswith("-"):
            i += 2 if woerter[i] in ("-s", "-n", "-f", "-e", "-p", "--server-args") else 1
    return programm(woerter[i]) if i < len(woerter) else None


def ohne_wahlteile(befehl):
    """A synopsis without its optional [parts]: a command to run when no placeholder is left."""
    while True:
        kuerzer = re.sub(r"\s*\[[^\[\]]*\]", "", befehl)
        if kuerzer == befehl:
            return befehl
        befehl = kuerzer


def befehle_im_block(zeilen):
    """The commands of one block: continuation lines (a trailing backslash, or an indented line
    after a command) joined, comments dropped, lines that are no command (output, option lists)
    skipped."""
    befehle = []
    offen = False
    for roh in zeilen:
        z = ohne_kommentar(roh)
        if not z.strip():
            offen = False
            continue
        fortsetzung = offen or (befehle and roh[:1].isspace())
        if fortsetzung and befehle:
            befehle[-1] = befehle[-1].rstrip("\\ ") + " " + z.strip()
        elif programm(z.split()[0]):
            befehle.append(z.strip())
        else:
            offen = False
            continue
        offen = z.endswith("\\")
    return [b.rstrip("\\ ") for b in befehle]


def ist_synopsis(befehl):
    if any(t in befehl for t in ("[", "|", "...")):
        return True
    for wort in re.split(r"[\s=,:]+", befehl):
        if PLATZHALTER.match(wort) and wort not in KEINE_PLATZHALTER:
            return True
    return False


def alle_befehle(readme):
    text = open(readme, encoding="utf-8").read()
    gefunden = []
    for nummer, block in bloecke(text):
        for b in befehle_im_block(block):
            gefunden.append((nummer, b))
    # Inline commands with a subcommand and arguments, as in
    # "`velion-cli polaren examples/Polaren_alt.csv --out ...`", and the desktop program's.
    for m in re.finditer(r"`((?:(?:build/[a-z]+/)?velion-cli (?:[a-z]+ |--)|velion --[a-z]|xvfb-run )[^`]*)`", text):
        gefunden.append((text.count("\n", 0, m.start()) + 1, " ".join(m.group(1).split())))
    return gefunden


def art(befehl):
    """How a command is taken: "lauf" (run), "synopsis" (checked against the usage) or "nicht"."""
    k = kern(befehl)
    if k not in PROGRAMME and k != "scripts/dxf_bild":
        return "nicht"
    return "synopsis" if ist_synopsis(befehl) else "lauf"


class Lauf:
    def __init__(self, args, ordner):
        self.args = args
        self.ordner = ordner
        self.bin = os.path.join(ordner, ".bin")
        os.makedirs(self.bin)
        for p in PROGRAMME:
            if os.path.exists(os.path.join(args.build, p)):
                os.symlink(os.path.join(args.build, p), os.path.join(self.bin, p))
        os.makedirs(os.path.join(ordner, "build"))
        for preset in ("release", "ci"):
            os.symlink(args.build, os.path.join(ordner, "build", preset))
        shutil.copytree(os.path.join(args.quelle, "examples"), os.path.join(ordner, "examples"))
        shutil.copytree(os.path.join(args.quelle, "tests", "data"), os.path.join(ordner, "tests", "data"))
        os.symlink(os.path.join(args.quelle, "scripts"), os.path.join(ordner, "scripts"))
        os.makedirs(os.path.join(ordner, "docs"))
        self.umgebung = dict(os.environ, PATH=self.bin + os.pathsep + os.environ.get("PATH", ""))
        self.gui_umgebung = dict(self.umgebung)
        for paar in args.gui_env:
            k, v = paar.split("=", 1)
            self.gui_umgebung[k] = v
        self.hilfe = {}

    def gui(self, befehl):
        return kern(befehl) == "velion"

    def ausfuehren(self, befehl):
        """Runs a concrete command; returns an error text or None."""
        umgebung = self.gui_umgebung if self.gui(befehl) else self.umgebung
        fenster = self.gui(befehl) and "--bildschirmfoto" not in befehl
        if self.gui(befehl):
            if not self.args.xvfb:
                return "skipped: no xvfb-run"
            if not befehl.startswith("xvfb-run"):
                befehl = f"{shlex.quote(self.args.xvfb)} -a -s '-screen 0 1280x1024x24' {befehl}"
        if fenster:
            # A window waits for its user: it has to be still open after a while.
            befehl = f"timeout -s TERM 20 {befehl}"
        r = subprocess.run(["bash", "-c", befehl], cwd=self.ordner, env=umgebung, capture_output=True, text=True,
                           timeout=900)
        if r.returncode == 0 or (fenster and r.returncode == 124):
            return None
        return f"exit code {r.returncode}\n{r.stdout[-2000:]}\n{r.stderr[-4000:]}"

    def verwendung(self, name, unterbefehl):
        """The usage text of velion-cli [SUBCOMMAND...] or of velion (its message on a wrong argument)."""
        schluessel = (name, unterbefehl)
        if schluessel not in self.hilfe:
            pfad = os.path.join(self.bin, name)
            if name == "velion":
                aufruf = [pfad, "--kein-argument"]
                umgebung = dict(self.gui_umgebung, QT_QPA_PLATFORM="offscreen")
            else:
                aufruf = [pfad] + unterbefehl.split() + ["--help"]
                umgebung = self.umgebung
            r = subprocess.run(aufruf, cwd=self.ordner, env=umgebung, capture_output=True, text=True, timeout=120)
            self.hilfe[schluessel] = (r.returncode, r.stdout + r.stderr)
        return self.hilfe[schluessel]

    def synopsis_pruefen(self, befehl):
        """Checks the subcommand and the options of a synopsis; returns an error text or None."""
        woerter = befehl.replace("[", " ").replace("]", " ").replace("|", " ").split()
        name = kern(befehl)
        if name not in PROGRAMME:
            return None
        while programm(woerter[0]) != name:
            woerter.pop(0)
        if not os.path.exists(os.path.join(self.bin, name)):
            return "skipped: not built"
        unterbefehl = ""
        if name == "velion-cli" and len(woerter) > 1 and not woerter[1].startswith("-"):
            unterbefehl = woerter[1]
        rc, text = self.verwendung(name, unterbefehl)
        if name == "velion-cli" and rc != 0:
            return f"velion-cli {unterbefehl} --help failed ({rc}): the subcommand does not exist\n{text}"
        # A subcommand with subcommands of its own (export geometrie|werte|polaren): their options too.
        for w in woerter[2:]:
            if unterbefehl and re.fullmatch(r"[a-z]+", w) and re.search(r"\n  " + w + r" ", text):
                rc, eigener = self.verwendung(name, unterbefehl + " " + w)
                if rc != 0:
                    return f"velion-cli {unterbefehl} {w} --help failed ({rc})\n{eigener}"
                text += eigener
        fehlt = []
        for w in woerter:
            option = re.match(r"^(--[a-z][a-z0-9-]*)", w)
            if option and not re.search(re.escape(option.group(1)) + r"\b", text):
                fehlt.append(option.group(1))
        if fehlt:
            return f"options the program does not know: {', '.join(fehlt)}\n{text}"
        return None


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--quelle", required=True)
    p.add_argument("--build", required=True)
    p.add_argument("--xvfb", default="")
    p.add_argument("--gui-env", action="append", default=[])
    p.add_argument("--liste", action="store_true", help="only list the commands and how they are taken")
    args = p.parse_args()
    args.quelle = os.path.abspath(args.quelle)
    args.build = os.path.abspath(args.build)

    befehle = alle_befehle(os.path.join(args.quelle, "README.md"))
    if args.liste:
        for nummer, b in befehle:
            print(f"{nummer:4} {art(b):8} {b}")
            if art(b) == "synopsis" and art(ohne_wahlteile(b)) == "lauf":
                print(f"{nummer:4} {'lauf':8} {ohne_wahlteile(b)}")
        return 0

    fehler = 0
    gelaufen = 0
    with tempfile.TemporaryDirectory() as ordner:
        lauf = Lauf(args, ordner)
        aufgaben = []
        for nummer, b in befehle:
            if art(b) == "synopsis":
                aufgaben.append((nummer, b, lauf.synopsis_pruefen))
                if art(ohne_wahlteile(b)) == "lauf":
                    aufgaben.append((nummer, ohne_wahlteile(b), lauf.ausfuehren))
            elif art(b) == "lauf":
                aufgaben.append((nummer, b, lauf.ausfuehren))
        for nummer, b, pruefung in aufgaben:
            ergebnis = pruefung(b)
            if ergebnis and ergebnis.startswith("skipped"):
                print(f"README.md:{nummer}: {ergebnis}: {b}")
            elif ergebnis:
                fehler += 1
                print(f"README.md:{nummer}: FAILED: {b}\n{ergebnis}\n")
            else:
                gelaufen += 1
                print(f"README.md:{nummer}: ok: {b}", flush=True)
    print(f"{gelaufen} README commands passed, {fehler} failed")
    return 1 if fehler or gelaufen == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
