"""What the art and sound steps share: finding sources, skipping unchanged work, and a cache by content."""

import hashlib
import os
import runpy
import shutil
import sys
import threading
from pathlib import Path

TOOLS = Path(__file__).resolve().parent


class AssetError(Exception):
    """A fault in a source; the message names it."""


def digest(*parts):
    return hashlib.sha256("\0".join(parts).encode()).hexdigest()[:32]


def sources(folder, suffix):
    """The files below `folder` that make resources. Names that start with `_` are only used by others."""
    return sorted(path for path in folder.rglob("*" + suffix) if not path.name.startswith("_"))


def run_scripts(folder, function):
    """Yields the (name, recipe) pairs that `function` of every script below `folder` yields."""
    sys.path.insert(0, str(folder))
    for script in sources(folder, ".py"):
        yield from runpy.run_path(str(script))[function]()


def run_tool(*command, data=None):
    import subprocess  # Not at the top: a run with nothing to do should not pay for it.

    result = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise AssetError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


class Cache:
    """Finished files by the hash of their recipe, shared by every build folder of this user."""

    def __init__(self, fallback):
        self._folder = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "quill-assets"
        try:
            self._folder.mkdir(parents=True, exist_ok=True)
        except OSError:
            pass
        if not os.access(self._folder, os.W_OK):
            self._folder = fallback
            self._folder.mkdir(parents=True, exist_ok=True)

    def get(self, key, suffix, make):
        """The file for `key`; `make(path)` writes it if it is missing. Safe beside other builds."""
        path = self._folder / (key + suffix)
        if not path.exists():
            draft = path.with_name(f"{key}-{os.getpid()}-{threading.get_ident()}{suffix}")
            try:
                make(draft)
                draft.replace(path)
            finally:
                draft.unlink(missing_ok=True)
        return path


def _fingerprint(*folders):
    """Changes when a file below `folders` is added, removed or touched."""
    entries = []
    for folder in folders:
        for parent, _, names in os.walk(folder):
            for name in names:
                path = os.path.join(parent, name)
                status = os.stat(path)
                entries.append(f"{path} {status.st_mtime_ns} {status.st_size}")
    return digest(*sorted(entries))


def _build(source, output, suffix, recipes, render):
    from concurrent.futures import ThreadPoolExecutor

    wanted = {}
    for name, recipe in recipes(source):
        if name in wanted:
            raise AssetError(f"{name}: made twice")
        wanted[name] = recipe
    cache = Cache(output.with_name(f".{output.name}.cache"))

    def install(name):
        try:
            made = render(wanted[name], cache)
        except AssetError as error:
            raise AssetError(f"{name}: {error}") from None
        target = output / (name + suffix)
        if not target.exists() or target.read_bytes() != made.read_bytes():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(made, target)
        return target

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        current = set(pool.map(install, wanted))
    for stale in set(output.rglob("*" + suffix)) - current:
        stale.unlink()


def main(suffix, recipes, render):
    """Brings OUTPUT up to date with SOURCE.

    `recipes(source)` yields (name, recipe); `render(recipe, cache)` returns the finished file.
    """
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} SOURCE OUTPUT")
    source, output = (Path(argument).resolve() for argument in sys.argv[1:])
    stamp = output.with_name(f".{output.name}.stamp")
    inputs = _fingerprint(source, TOOLS)  # Taken first, so that an edit during this run is seen by the next.
    if stamp.exists() and stamp.read_text() == inputs + _fingerprint(output):
        return
    output.mkdir(parents=True, exist_ok=True)
    try:
        _build(source, output, suffix, recipes, render)
    except AssetError as error:
        sys.exit(f"{source}: error: {error}")
    stamp.write_text(inputs + _fingerprint(output))
