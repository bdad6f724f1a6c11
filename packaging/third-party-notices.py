#!/usr/bin/python3
"""Finds the code of others that the build put into an artefact, and writes
the notices their licences ask for.

What is in an artefact is read from the build itself: the link map, or the
linker's list of the files it took (--trace) where link-time optimisation
leaves them out of the map, names the objects and the archive members the
linker took (a static library of the build's is its members), and the
compiler's dependency files list the headers each of the build's own
objects read. Each file of another's is traced to the Debian package that installed it, and the
package's copyright file gives its notice. Headers of the compiler's and of
the C library's own include folders are left to the libraries they belong
to; so, where the link takes shared libraries of the system, is what comes
from the same source package as one of them (the C library's start-up files
beside libc.so, libgcc beside libgcc_s), which the system's own packages
carry the notices of.

third-party-notices.py --format text|dep5 --out FILE [--head FILE] [--windows]
    [--copy COPY=ORIGIN]... [--implicit-include DIR]... [--known-licence NAME]...
    [--build-dir DIR] [--source-dir DIR]
    ARTEFACT=map:MAP_OR_LIST[@LINK_DIR] | ARTEFACT=archive:LIBRARY.a ...

A copy of another's files in the build folder (COPY) counts as the files it
was copied from (ORIGIN). "text" writes THIRD-PARTY-NOTICES.txt, each
component with its package's copyright file whole; "dep5" writes a Files
stanza per component, with the texts of the licences not known already,
for a Debian copyright file. The head, if given, comes first.
"""
import argparse
import os
import re
import subprocess
import sys

parser = argparse.ArgumentParser()
parser.add_argument("--format", choices=["text", "dep5"], required=True)
parser.add_argument("--out", required=True)
parser.add_argument("--copy", action="append", default=[])
parser.add_argument("--implicit-include", action="append", default=[])
parser.add_argument("--build-dir", default="")
parser.add_argument("--source-dir", default="")
parser.add_argument("--known-licence", action="append", default=[],
                    help="a licence whose text the file gives already")
parser.add_argument("--head", help="a file whose text comes first")
parser.add_argument("--windows", action="store_true",
                    help="Windows' line ends, and a byte order mark, by which every Notepad knows UTF-8")
parser.add_argument("artefacts", nargs="+")
options = parser.parse_args()

copies = [tuple(os.path.realpath(part) for part in copy.split("=", 1)) for copy in options.copy]
implicit = [os.path.realpath(folder) for folder in options.implicit_include]
ours = [os.path.realpath(folder) for folder in (options.build_dir, options.source_dir) if folder]


def inside(path, folder):
    return path == folder or path.startswith(folder + os.sep)


def origin(path):
    """The file a copy in the build folder was made from, or None."""
    for copy, source in copies:
        if inside(path, copy):
            return source + path[len(copy):]
    return None


def our_own(path):
    return any(inside(path, folder) for folder in ours)


# Archive members as "ARCHIVE(MEMBER)"; objects and shared libraries alone.
ARCHIVE_MEMBER = re.compile(r"([^\s()]+\.a)\(([^()\s]+)\)")
LINKED_FILE = re.compile(r"(?:^|[\s(])([^\s()]+\.(?:o|obj|so(?:\.[0-9]+)*))(?=[\s:)]|$)")


def linked_files(map_file, link_dir):
    """The archive members, objects and shared libraries a link map names."""
    members, objects, shared = set(), set(), set()
    with open(map_file, encoding="utf-8", errors="replace") as text:
        for line in text:
            for archive, member in ARCHIVE_MEMBER.findall(line):
                members.add((os.path.realpath(os.path.join(link_dir, archive)), member))
            line = ARCHIVE_MEMBER.sub(" ", line)
            for name in LINKED_FILE.findall(line):
                path = os.path.realpath(os.path.join(link_dir, name))
                if os.path.isfile(path):
                    (shared if ".so" in os.path.basename(path) else objects).add(path)
    return members, objects, shared


def headers_of(object_file):
    """The files the compiler's dependency file says an object was made from."""
    depfile = object_file + ".d"
    if not os.path.isfile(depfile):
        return []
    with open(depfile, encoding="utf-8", errors="replace") as text:
        words = text.read().replace("\\\n", " ").split()
    return [word for word in words if not word.endswith(":")]


objects_by_name = None


def build_objects_of(archive, member):
    """The build's own object that an archive member of the build was made
    from: the one of its name with the same bytes."""
    global objects_by_name
    if objects_by_name is None:
        objects_by_name = {}
        for root, _, files in os.walk(os.path.realpath(options.build_dir)):
            for name in files:
                objects_by_name.setdefault(name, []).append(os.path.join(root, name))
    content = subprocess.run(["ar", "p", archive, member], capture_output=True, check=True).stdout
    found = []
    for candidate in objects_by_name.get(member, []):
        with open(candidate, "rb") as bytes_of:
            if bytes_of.read() == content:
                found.append(candidate)
    if not found:
        sys.exit(f"no object of the build is {archive}({member})")
    return found


known_packages = {}


def find_packages(paths):
    """Which installed package each file belongs to, asked of dpkg at once;
    Debian may name a file by the folder a link leads to, or without /usr."""
    names = {}
    for path in paths:
        for candidate in (path, os.path.realpath(path), re.sub(r"^/usr", "", path)):
            names.setdefault(candidate, set()).add(path)
    result = subprocess.run(["dpkg-query", "-S", *names], capture_output=True, text=True)
    for line in result.stdout.splitlines():
        packages, _, file = line.partition(": ")
        for path in names.get(file, ()):
            known_packages.setdefault(path, packages.split(",")[0].strip().split(":")[0])


def package_of(path):
    if path not in known_packages:
        find_packages([path])
    return known_packages.get(path)


def package_field(package, field):
    return subprocess.run(["dpkg-query", "-W", "-f=${" + field + "}", package],
                          capture_output=True, text=True, check=True).stdout.strip()


def source_of(package):
    return package_field(package, "source:Package") or package


# artefact -> the packages of others' files in it.
components = {}
for argument in options.artefacts:
    artefact, _, located = argument.partition("=")
    kind, _, where = located.partition(":")
    files = set()
    own_objects = set()
    system_sources = set()
    if kind == "map":
        map_file, _, link_dir = where.partition("@")
        members, objects, shared = linked_files(map_file, link_dir or os.path.dirname(map_file))
        for archive, member in members:
            if our_own(archive):
                own_objects.update(build_objects_of(archive, member))
            else:
                files.add(archive)
        for path in objects:
            (own_objects if our_own(path) else files).add(path)
        for library in shared:
            package = package_of(library)
            if package:
                system_sources.add(source_of(package))
    elif kind == "archive":
        members = subprocess.run(["ar", "t", where], capture_output=True, text=True, check=True).stdout.split()
        for member in members:
            own_objects.update(build_objects_of(where, member))
    else:
        sys.exit(f"unknown artefact {argument}")
    for object_file in own_objects:
        for header in headers_of(object_file):
            path = os.path.realpath(os.path.join(os.path.dirname(object_file), header))
            if origin(path):
                files.add(origin(path))
            elif not our_own(path) and not any(inside(path, folder) for folder in implicit):
                files.add(path)
    find_packages(path for path in files if path not in known_packages)
    for path in files:
        package = package_of(path)
        if package is None:
            sys.exit(f"no package installed {path}, which is in {artefact}")
        if source_of(package) in system_sources:
            continue
        components.setdefault(package, {"files": set(), "artefacts": set()})
        components[package]["files"].add(path)
        components[package]["artefacts"].add(artefact)

# Packages whose copyright files say the same make one notice.
notices = {}
texts = {}
for package in sorted(components):
    copyright_file = os.path.realpath(f"/usr/share/doc/{package}/copyright")
    if not os.path.isfile(copyright_file):
        sys.exit(f"{package} has no copyright file")
    with open(copyright_file, "rb") as text:
        copyright_file = texts.setdefault(text.read(), copyright_file)
    notice = notices.setdefault(copyright_file, {"packages": [], "files": set(), "artefacts": set()})
    notice["packages"].append(package)
    notice["files"] |= components[package]["files"]
    notice["artefacts"] |= components[package]["artefacts"]


def paragraphs(text):
    """A copyright file in Debian's machine-readable form as lists of fields."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, key = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and key:
                fields[key] += "\n" + line
            elif ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        result.append(fields)
    return result


def upstream_name(copyright_file, packages):
    first = paragraphs(open(copyright_file, encoding="utf-8").read())[0]
    return first.get("Upstream-Name") or source_of(packages[0])


def text_notices():
    lines = [
        "Skaldrun carries code of the following works, compiled or linked into",
        "the files named with each. Their notices follow, as the Debian packages",
        "that the build took them from give them.",
        "",
    ]
    for copyright_file, notice in notices.items():
        name = upstream_name(copyright_file, notice["packages"])
        lines.append(f"- {name}: in {', '.join(sorted(notice['artefacts']))}")
    for copyright_file, notice in notices.items():
        name = upstream_name(copyright_file, notice["packages"])
        packages = ", ".join(f"{package} {package_field(package, 'Version')}" for package in notice["packages"])
        title = f"{name} (Debian's {packages})"
        lines += ["", "", title, "=" * len(title), ""]
        lines.append(open(copyright_file, encoding="utf-8").read().rstrip("\n"))
    # The licences a copyright file refers to on a Debian system alone come
    # whole, for the reader who has none.
    referred = sorted(set(re.findall(r"/usr/share/common-licenses/([A-Za-z0-9.+-]*[A-Za-z0-9])", "\n".join(lines))))
    given = set()
    for name in referred:
        path = f"/usr/share/common-licenses/{name}"
        if os.path.isfile(path) and os.path.realpath(path) not in given:
            given.add(os.path.realpath(path))
            title = f"{name}, as the notices above refer to it ({path})"
            lines += ["", "", title, "=" * len(title), ""]
            lines.append(open(path, encoding="utf-8").read().rstrip("\n"))
    return "\n".join(lines) + "\n"


def common_folder(files):
    folder = os.path.commonpath(sorted(files))
    if len(files) == 1 or os.path.isfile(folder):
        folder = os.path.dirname(folder)
    return folder.lstrip("/") + "/*"


def dep5_notices():
    stanzas, licences = [], {}
    for copyright_file, notice in notices.items():
        fields_list = paragraphs(open(copyright_file, encoding="utf-8").read())
        if "Format" not in fields_list[0]:
            sys.exit(f"{copyright_file} is not in Debian's machine-readable form")
        holders, names = [], []
        for fields in fields_list[1:]:
            if "Files" in fields and not fields["Files"].startswith("debian/"):
                for holder in fields.get("Copyright", "").splitlines():
                    if holder.strip() and holder.strip() not in holders:
                        holders.append(holder.strip())
                licence = (fields.get("License", "").splitlines() or [""])[0].strip()
                if licence and licence not in names:
                    names.append(licence)
            elif "License" in fields and "Files" not in fields:
                licence = fields["License"].splitlines()[0].strip()
                licences.setdefault(licence, fields["License"])
        name = upstream_name(copyright_file, notice["packages"])
        packages = ", ".join(f"{package} {package_field(package, 'Version')}" for package in notice["packages"])
        stanzas.append("\n".join([
            f"Files: {common_folder(notice['files'])}",
            "Copyright: " + "\n           ".join(holders),
            "License: " + " and ".join(names),
            f"Comment: {name}, from Debian's {packages}, compiled into "
            + ", ".join(sorted(notice["artefacts"])) + ".",
        ]))
        for licence in names:
            if licence not in licences and licence not in options.known_licence:
                sys.exit(f"{copyright_file} gives no text of the licence {licence}")
    texts = [f"License: {licences[name]}" for name in sorted(licences)
             if name not in options.known_licence and any(name in stanza for stanza in stanzas)]
    return "\n\n".join(stanzas + texts) + ("\n" if stanzas else "")


text = text_notices() if options.format == "text" else dep5_notices()
if options.head:
    head = open(options.head, encoding="utf-8").read().rstrip("\n") + "\n"
    text = head + ("\n" + text if text else "")
os.makedirs(os.path.dirname(os.path.abspath(options.out)), exist_ok=True)
with open(options.out, "w", encoding="utf-8-sig" if options.windows else "utf-8",
          newline="\r\n" if options.windows else "\n") as out:
    out.write(text)
