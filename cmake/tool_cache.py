# What the build's caching wrappers (moc-cached.in, qmlcachegen-stable.in) share: where their
# entries live, how a clone's folders are taken out of what they key, and how entries are written
# and let go.
import os
import time

# Entries not used for that long are removed, now and then.
KEEP_SECONDS = 14 * 24 * 3600


class Clone:
    """The clone's source and build folders, written as placeholders in keys and entries."""

    def __init__(self, source_dir, binary_dir):
        self.source_dir = source_dir
        self.binary_dir = binary_dir

    def normalised(self, text):
        # The build folder first: it may lie inside the sources.
        return text.replace(self.binary_dir, "<build>").replace(self.source_dir, "<source>")

    def local(self, text):
        return text.replace("<build>", self.binary_dir).replace("<source>", self.source_dir)

    def ours(self, path):
        return path.startswith(self.source_dir + "/") or path.startswith(self.binary_dir + "/")


def cache_dir(name):
    """A folder of its own beside the compiler cache, so that an empty CCACHE_DIR is a cold build."""
    ccache = os.environ.get("CCACHE_DIR") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "ccache")
    return os.path.join(ccache, "orviadesk-" + name)


def write_atomically(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temporary = "%s.%d.tmp" % (path, os.getpid())
    with open(temporary, "wb") as target:
        target.write(data)
    os.replace(temporary, path)


def read(path):
    with open(path, "rb") as source:
        return source.read()


def used(path):
    os.utime(path)


def prune_now_and_then(folder, one_in):
    if os.getpid() % one_in != 0:
        return
    limit = time.time() - KEEP_SECONDS
    for root, _, files in os.walk(folder):
        for name in files:
            try:
                if os.stat(os.path.join(root, name)).st_mtime < limit:
                    os.remove(os.path.join(root, name))
            except OSError:
                pass
