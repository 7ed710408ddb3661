#!/usr/bin/env python3
"""Copies the icons and emoji the program uses from the pinned npm packages
into a folder laid out like the compiled-in resources:

  data/image/<icon>.svg             icons named in the manifest (Phosphor), a line
                                    "name.svg = other.svg" giving an icon another name
  data/emoji/emoji.json             the emoji catalogue (from Emojibase)
  data/emoji/emojiSvgs/<code>.svg   one image per catalogue code (Twemoji)
  data/emoji/icons/<name>.svg       the emoji picker's bar icons (Phosphor), plain and highlighted

and <out>/assets.qrc, which lists them under those paths for rcc.
Runs again only when the manifest, the lock file or this script changed.
"""
import argparse
import hashlib
import json
import re
import shutil
import sys
from pathlib import Path

PACKAGES = ("@phosphor-icons/core", "@twemoji/svg", "emojibase-data")
ICON_NAME = re.compile(r"^[a-z0-9]+(-[a-z0-9]+)*\.svg$")
ICON_WEIGHTS = ("regular", "fill", "bold", "light", "thin", "duotone")

# Emojibase group ids, in display order, to the category names the catalogue uses.
CATEGORIES = {
    0: "Smileys & Emotion",
    1: "People & Body",
    2: "Component",
    3: "Animals & Nature",
    4: "Food & Drink",
    5: "Travel & Places",
    6: "Activities",
    7: "Objects",
    8: "Symbols",
    9: "Flags",
}
SKIN_TONED_CATEGORY = "People & Body"

# The picker's bar: its file names to the Phosphor icon drawn. Painted in a fixed grey that reads on
# both themes; each category icon also in blue, for the highlighted one ("-blue").
PICKER_ICONS = {
    "search": "magnifying-glass.svg",
    "close": "x.svg",
    "emoji-smiley": "smiley.svg",
    "emoji-people": "person.svg",
    "emoji-animal": "paw-print.svg",
    "emoji-food": "hamburger.svg",
    "emoji-activity": "soccer-ball.svg",
    "emoji-travel": "airplane-tilt.svg",
    "emoji-object": "lightbulb.svg",
    "emoji-symbol": "heart.svg",
    "emoji-flag": "flag.svg",
}
PICKER_PLAIN = "#6c7a87"
PICKER_HIGHLIGHTED = "#4aa8ff"
VS16 = "fe0f"


class AssetError(Exception):
    pass


def code_of(text):
    return "-".join(format(ord(c), "x") for c in text)


def without_vs16(code):
    return "-".join(p for p in code.split("-") if p != VS16)


def check_installed(root, lock_file):
    """The lock file and node_modules must agree, or the build would ship other assets than pinned."""
    lock = json.loads(lock_file.read_text(encoding="utf-8"))
    for name in PACKAGES:
        pinned = lock.get("packages", {}).get(f"node_modules/{name}", {}).get("version")
        manifest = root / name / "package.json"
        if not pinned:
            raise AssetError(f"{lock_file} does not pin {name}")
        if not manifest.is_file():
            raise AssetError(f"{name} is not installed in {root}: run ./scripts/install-deps")
        installed = json.loads(manifest.read_text(encoding="utf-8")).get("version")
        if installed != pinned:
            raise AssetError(f"{name} {installed} is installed but {pinned} is pinned: run ./scripts/install-deps")


def read_manifest(path):
    """The icons to copy as (file name in the program, file name in the package)."""
    names = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = line.split("#", 1)[0].strip()
        if not text:
            continue
        name, _, source = (part.strip() for part in text.partition("="))
        source = source or name
        for word in (name, source):
            if not ICON_NAME.match(word):
                raise AssetError(f"{path}:{number}: '{word}' is not an icon file name (lower-case words joined by '-', '.svg')")
        if (path.parent / name).exists():
            raise AssetError(f"{path}:{number}: '{name}' is one of our own images, not a package icon")
        if name not in (n for n, _ in names):
            names.append((name, source))
    return names


def copy_icons(names, root, out):
    assets = root / "@phosphor-icons/core/assets"
    unknown = []
    files = []
    for name, source_name in names:
        # Weights keep their own folders; a weight's files carry its suffix, so a name is found in one folder only.
        source = next((assets / w / source_name for w in ICON_WEIGHTS if (assets / w / source_name).is_file()), None)
        if source is None:
            unknown.append(source_name)
            continue
        target = out / "data/image" / name
        shutil.copyfile(source, target)
        files.append(target)
    if unknown:
        raise AssetError("no icon package provides " + ", ".join(unknown))
    return files


def copy_picker_icons(root, out):
    assets = root / "@phosphor-icons/core/assets/regular"
    folder = out / "data/emoji/icons"
    folder.mkdir(parents=True)
    files = []
    for name, source_name in PICKER_ICONS.items():
        source = assets / source_name
        if not source.is_file():
            raise AssetError(f"no icon package provides {source_name}")
        svg = source.read_text(encoding="utf-8")
        if 'fill="currentColor"' not in svg:
            raise AssetError(f"{source_name} is not drawn in currentColor")
        colours = {name: PICKER_PLAIN}
        if name.startswith("emoji-"):
            colours[name + "-blue"] = PICKER_HIGHLIGHTED
        for target_name, colour in colours.items():
            target = folder / f"{target_name}.svg"
            target.write_text(svg.replace('fill="currentColor"', f'fill="{colour}"'), encoding="utf-8")
            files.append(target)
    return files


def skin_variants(entry):
    """The five single-tone variants from light to dark (also the same-tone ones of multi-person emoji)."""
    variants = {}
    for skin in entry.get("skins", []):
        tone = skin.get("tone")
        tones = set(tone) if isinstance(tone, list) else {tone}
        if len(tones) == 1:
            variants.setdefault(tones.pop(), skin)
    if sorted(variants) != [1, 2, 3, 4, 5]:
        return []
    return [variants[t] for t in range(1, 6)]


def build_catalogue(root):
    """Returns the catalogue, the image source of each code and the codes left out for want of an image."""
    images = root / "@twemoji/svg"
    by_name = {}
    by_bare = {}
    for svg in images.glob("*.svg"):
        by_name[svg.stem] = svg
        by_bare.setdefault(without_vs16(svg.stem), svg)

    def image_for(code):
        # Twemoji drops U+FE0F from most of its file names: match on the code without it.
        return by_name.get(code) or by_bare.get(without_vs16(code))

    data = json.loads((root / "emojibase-data/en/data.json").read_text(encoding="utf-8"))
    catalogue = {name: [] for name in CATEGORIES.values()}
    sources = {}
    missing = []
    for entry in sorted((e for e in data if e.get("group") in CATEGORIES), key=lambda e: e.get("order", 0)):
        category = CATEGORIES[entry["group"]]
        code = code_of(entry["emoji"])
        source = image_for(code)
        if source is None:
            missing.append(code)
            continue
        item = {"code": code, "char": entry["emoji"], "name": entry["label"]}
        if category != "Component":
            keywords = list(entry.get("tags", []))
            # The name is a search word too (lower-cased: search is case-sensitive and people type lower case).
            name = entry["label"].lower()
            if name not in keywords:
                keywords.append(name)
            item["keywords"] = keywords
        sources[code] = source
        variants = skin_variants(entry) if category == SKIN_TONED_CATEGORY else []
        types = [code_of(v["emoji"]) for v in variants]
        type_sources = [image_for(t) for t in types]
        if types and all(type_sources):
            item["types"] = types
            sources.update(zip(types, type_sources))
        else:
            missing += [t for t, s in zip(types, type_sources) if s is None]
        catalogue[category].append(item)
    return catalogue, sources, missing


def generate(root, manifest, out):
    if out.exists():
        shutil.rmtree(out)
    (out / "data/image").mkdir(parents=True)
    (out / "data/emoji/emojiSvgs").mkdir(parents=True)

    icons = copy_icons(read_manifest(manifest), root, out) + copy_picker_icons(root, out)
    catalogue, sources, missing = build_catalogue(root)
    catalogue_file = out / "data/emoji/emoji.json"
    catalogue_file.write_text(json.dumps(catalogue, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
    files = icons + [catalogue_file]
    for code, source in sorted(sources.items()):
        target = out / "data/emoji/emojiSvgs" / f"{code}.svg"
        shutil.copyfile(source, target)
        files.append(target)

    entries = sum(len(v) for v in catalogue.values())
    print(f"assets: {len(icons)} icons, {entries} emoji, {len(sources)} emoji images")
    if missing:
        print(f"gen-assets: warning: left out for want of an image: {', '.join(missing)}", file=sys.stderr)
    listed = "".join(f"    <file>{f.relative_to(out).as_posix()}</file>\n" for f in files)
    (out / "assets.qrc").write_text(f'<RCC>\n  <qresource prefix="/">\n{listed}  </qresource>\n</RCC>\n', encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--node-modules", type=Path, required=True)
    parser.add_argument("--lock", type=Path, required=True)
    parser.add_argument("--icons", type=Path, required=True, help="icon manifest, one file name a line")
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()

    digest = hashlib.sha256()
    for f in (Path(__file__), args.icons, args.lock):
        digest.update(f.read_bytes())
    stamp = args.out / "stamp"
    if stamp.is_file() and stamp.read_text() == digest.hexdigest() and (args.out / "assets.qrc").is_file():
        return 0
    try:
        check_installed(args.node_modules, args.lock)
        generate(args.node_modules, args.icons, args.out)
    except (AssetError, OSError, ValueError, KeyError) as error:
        print(f"gen-assets: {error}", file=sys.stderr)
        return 1
    stamp.write_text(digest.hexdigest())
    return 0


if __name__ == "__main__":
    sys.exit(main())
