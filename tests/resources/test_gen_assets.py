#!/usr/bin/env python3
"""scripts/gen-assets.py on a small fixture of the three npm packages."""
import importlib.util
import json
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts/gen-assets.py"
VERSIONS = {"@phosphor-icons/core": "2.1.1", "@twemoji/svg": "15.0.0", "emojibase-data": "15.0.0"}
SVG = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36"><!--{}--></svg>'
_spec = importlib.util.spec_from_file_location("gen_assets", SCRIPT)
GEN_ASSETS = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(GEN_ASSETS)


def emoji(hexcode, label, group, tags=(), skins=()):
    text = "".join(chr(int(p, 16)) for p in hexcode.split("-"))
    entry = {"label": label, "hexcode": hexcode, "emoji": text, "group": group, "order": 0, "tags": list(tags)}
    if skins:
        entry["skins"] = list(skins)
    return entry


def skin(base, tone, hexcode=None):
    modifier = format(0x1F3FA + tone, "X")
    hexcode = hexcode or f"{base}-{modifier}"
    return {**emoji(hexcode, f"tone {tone}", 1), "tone": tone}


class GenAssetsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = Path(self.tmp.name)
        self.modules = root / "node_modules"
        self.out = root / "out"
        self.manifest = root / "icons.txt"
        self.lock = root / "package-lock.json"
        for name, version in VERSIONS.items():
            (self.modules / name).mkdir(parents=True)
            (self.modules / name / "package.json").write_text(json.dumps({"version": version}))
        self.write_lock(VERSIONS)
        self.manifest.write_text("# icons\nwarning-circle.svg\n\nphone-fill.svg  # a weight\n")
        phosphor = self.modules / "@phosphor-icons/core/assets"
        for path in ("regular/warning-circle.svg", "fill/phone-fill.svg", "regular/phone.svg"):
            (phosphor / path).parent.mkdir(parents=True, exist_ok=True)
            (phosphor / path).write_text(SVG.format(path))
        for source in GEN_ASSETS.PICKER_ICONS.values():
            (phosphor / "regular" / source).write_text(f'<svg fill="currentColor"><!--{source}--></svg>')
        # Twemoji names drop U+FE0F unless the sequence joins with U+200D; 1f91d-1f3fd and 1fae8 have no image.
        for name in ["1f44b", "1f91d", "2764", "23-20e3", "1f3f3-fe0f-200d-1f308", "1f3fb", "1f1e6"] + [
            f"{base}-{format(0x1F3FA + t, 'x')}" for base in ("1f44b", "1f91d") for t in range(1, 6) if (base, t) != ("1f91d", 3)
        ]:
            (self.modules / "@twemoji/svg" / f"{name}.svg").write_text(SVG.format(name))
        data = [
            {**emoji("1F1E6", "regional indicator A", None)},
            emoji("2764-FE0F", "red heart", 0, ["heart"]),
            emoji("1FAE8", "shaking face", 0, ["shock"]),
            emoji("1F44B", "waving hand", 1, ["wave"], [skin("1F44B", t) for t in (5, 4, 3, 2, 1)]
                  + [{**skin("1F44B", 1, "1F44B-1F3FB-200D-1F44B-1F3FC"), "tone": [1, 2]}]),
            emoji("1F91D", "handshake", 1, ["hand"], [skin("1F91D", t) for t in range(1, 6)]),
            emoji("1F3FB", "light skin tone", 2, ["skin tone"]),
            emoji("0023-FE0F-20E3", "keycap: #", 8, ["keycap"]),
            emoji("1F3F3-FE0F-200D-1F308", "rainbow flag", 9, ["rainbow"]),
        ]
        (self.modules / "emojibase-data/en").mkdir(parents=True)
        (self.modules / "emojibase-data/en/data.json").write_text(json.dumps(data))

    def tearDown(self):
        self.tmp.cleanup()

    def write_lock(self, versions):
        packages = {f"node_modules/{n}": {"version": v} for n, v in versions.items()}
        self.lock.write_text(json.dumps({"packages": packages}))

    def run_script(self):
        return subprocess.run(
            [sys.executable, str(SCRIPT), "--node-modules", str(self.modules), "--lock", str(self.lock),
             "--icons", str(self.manifest), "--out", str(self.out)], capture_output=True, text=True)

    def test_catalogue_images_and_icons(self):
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stderr)
        catalogue = json.loads((self.out / "data/emoji/emoji.json").read_text(encoding="utf-8"))
        codes = {c: [e["code"] for e in entries] for c, entries in catalogue.items() if entries}
        self.assertEqual(codes, {
            "Smileys & Emotion": ["2764-fe0f"],
            "People & Body": ["1f44b", "1f91d"],
            "Component": ["1f3fb"],
            "Symbols": ["23-fe0f-20e3"],
            "Flags": ["1f3f3-fe0f-200d-1f308"],
        })
        wave, handshake = catalogue["People & Body"]
        self.assertEqual(wave["types"], [f"1f44b-{m}" for m in ("1f3fb", "1f3fc", "1f3fd", "1f3fe", "1f3ff")])
        self.assertEqual(wave["keywords"], ["wave", "waving hand"])
        self.assertNotIn("types", handshake)
        self.assertNotIn("keywords", catalogue["Component"][0])
        self.assertIn("1fae8", result.stderr)
        self.assertIn("1f91d-1f3fd", result.stderr)

        images = self.out / "data/emoji/emojiSvgs"
        self.assertIn("<!--2764-->", (images / "2764-fe0f.svg").read_text())
        self.assertIn("<!--23-20e3-->", (images / "23-fe0f-20e3.svg").read_text())
        self.assertIn("<!--fill/phone-fill.svg-->", (self.out / "data/image/phone-fill.svg").read_text())
        listed = set(re.findall(r"<file>([^<]+)</file>", (self.out / "assets.qrc").read_text()))
        on_disk = {p.relative_to(self.out).as_posix() for p in self.out.rglob("*") if p.is_file()}
        self.assertEqual(listed, on_disk - {"assets.qrc", "stamp"})
        self.assertNotIn("data/emoji/emojiSvgs/1f44b-1f3fb-200d-1f44b-1f3fc.svg", listed)
        self.assertNotIn("data/image/phone.svg", listed)
        # The picker's bar: plain icons in grey, the category ones also in blue.
        icons = self.out / "data/emoji/icons"
        self.assertIn('fill="#6c7a87"><!--magnifying-glass.svg-->', (icons / "search.svg").read_text())
        self.assertIn('fill="#4aa8ff"><!--flag.svg-->', (icons / "emoji-flag-blue.svg").read_text())
        self.assertIn("data/emoji/icons/emoji-flag.svg", listed)
        self.assertFalse((icons / "search-blue.svg").exists())

    def test_refusals(self):
        cases = [
            ("no-such-icon.svg\n", VERSIONS, "no-such-icon.svg"),
            ("../../etc/x.svg\n", VERSIONS, "not an icon file name"),
            ("warning-circle.svg\n", {**VERSIONS, "@twemoji/svg": "15.1.0"}, "install-deps"),
        ]
        for manifest, versions, message in cases:
            with self.subTest(message):
                self.manifest.write_text(manifest)
                self.write_lock(versions)
                result = self.run_script()
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertFalse((self.out / "stamp").exists())

    def test_icon_under_another_name(self):
        self.manifest.write_text("call-answer.svg = phone-fill.svg\nwarning-circle.svg\n")
        self.assertEqual(self.run_script().returncode, 0)
        self.assertIn("<!--fill/phone-fill.svg-->", (self.out / "data/image/call-answer.svg").read_text())
        self.assertFalse((self.out / "data/image/phone-fill.svg").exists())
        self.manifest.write_text("call-answer.svg = ../phone-fill.svg\n")
        result = self.run_script()
        self.assertEqual(result.returncode, 1)
        self.assertIn("not an icon file name", result.stderr)

    def test_regenerates_only_when_an_input_changes(self):
        self.assertEqual(self.run_script().returncode, 0)
        catalogue = self.out / "data/emoji/emoji.json"
        written = catalogue.stat().st_mtime_ns
        self.assertEqual(self.run_script().returncode, 0)
        self.assertEqual(catalogue.stat().st_mtime_ns, written)

        self.manifest.write_text("phone.svg\n")
        self.assertEqual(self.run_script().returncode, 0)
        self.assertEqual(sorted(p.name for p in (self.out / "data/image").iterdir()), ["phone.svg"])


if __name__ == "__main__":
    unittest.main()
