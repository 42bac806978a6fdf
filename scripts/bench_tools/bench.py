#!/usr/bin/env python3
"""scripts/bench's body: payload, packages, interleaved runs under Wine, one table of ratios.

Expects WINEPREFIX and a running wineserver and display (scripts/bench sets them up), and the
built mkpackage, launcher.exe, setuprt.exe and probe.exe named in the environment."""
import hashlib, json, os, random, re, resource, shutil, statistics, subprocess, sys, time

env = os.environ
work = env["BENCH_DIR"]
mkpackage, launcher, runtime, probe_exe = env["MKPACKAGE"], env["LAUNCHER"], env["RUNTIME"], env["PROBE"]
win_tests = env["WIN_TESTS"]
seed = int(env.get("BENCH_SEED", "1"))
target_mb = float(env.get("BENCH_MB", "100"))
target_files = int(env.get("BENCH_FILES", str(int(4500 * target_mb / 100))))
large_mb = int(env.get("BENCH_LARGE_MB", "500"))
rounds = int(env.get("BENCH_ROUNDS", "5"))
# A start takes about a second and varies by tens of milliseconds on a shared machine, so the
# first window is timed more often than an install.
window_rounds = int(env.get("BENCH_WINDOW_ROUNDS", str(3 * rounds)))
dictionary = 8 << 20


def log(text):
    print(text, file=sys.stderr, flush=True)


def dos(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def make_payload(folder):
    """Half binaries (/usr/lib, /usr/bin), half text (/usr/share), drawn with a fixed seed."""
    marker = os.path.join(folder, ".complete")
    if os.path.exists(marker):
        return
    shutil.rmtree(folder, ignore_errors=True)
    pools = {"bin": [], "text": []}
    for root, kind in (("/usr/lib", "bin"), ("/usr/bin", "bin"), ("/usr/share", "text")):
        for dirpath, dirs, files in os.walk(root):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(dirpath, name)
                try:
                    st = os.lstat(path)
                except OSError:
                    continue
                if os.path.isfile(path) and not os.path.islink(path) and 512 <= st.st_size <= 4 << 20 \
                        and os.access(path, os.R_OK) and name.isascii():
                    pools[kind].append((path, st.st_size))
    rng = random.Random(seed)
    for pool in pools.values():
        rng.shuffle(pool)
    budget = target_mb * 1e6
    total = count = 0
    picks = {"bin": iter(pools["bin"]), "text": iter(pools["text"])}
    sizes = {"bin": 0, "text": 0}
    while total < budget and count < target_files:
        kind = "bin" if sizes["bin"] <= sizes["text"] else "text"
        source, size = next(picks[kind])
        if total + size > budget * 1.02 or size > budget / 20:
            continue
        # Names that both installers keep as they are on Windows.
        name = re.sub(r"[^A-Za-z0-9_-]", "_", os.path.basename(source))[:40]
        dest = os.path.join(folder, f"d{count % 97:02d}", f"s{count % 7}", f"{count:05d}-{name}.dat")
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        shutil.copyfile(source, dest)
        os.utime(dest, (1600000000, 1600000000))
        total += size
        sizes[kind] += size
        count += 1
    open(marker, "w").close()


def make_large(folder, megabytes):
    """One file of `megabytes` MB from /usr bytes, for memory and cancel latency."""
    path = os.path.join(folder, "large.bin")
    if os.path.exists(path) and os.path.getsize(path) == megabytes << 20:
        return path
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(seed)
    sources = [os.path.join("/usr/bin", n) for n in sorted(os.listdir("/usr/bin"))]
    with open(path, "wb") as out:
        written = 0
        while written < megabytes << 20:
            source = rng.choice(sources)
            if not os.path.isfile(source):
                continue
            with open(source, "rb") as f:
                data = f.read((megabytes << 20) - written)
            out.write(data)
            written += len(data)
        out.truncate(megabytes << 20)
    return path


def build_ours(payload, layout, output, level=5):
    if os.path.exists(output):
        return output
    project = {"product": {"name": "Bench", "version": "1.0"},
               "files": [{"source": os.path.abspath(payload) + "/", "destination": "{app}", "recurse": True,
                          "exclude": [".complete"]}],
               "layout": {"kind": layout} if layout == "solid" else {"kind": "volumes", "volumeSize": 2000000000, "namePattern": "bench-disk{volume}.bin"},
               "compression": {"fileData": {"method": "lzma", "level": level, "dictionarySize": dictionary}}}
    path = output + ".json"
    with open(path, "w") as f:
        json.dump(project, f)
    log(f"building {os.path.basename(output)}")
    subprocess.run([mkpackage, path, "-o", output, "--launcher", launcher, "--runtime", runtime], check=True,
                   stdout=subprocess.DEVNULL)
    return output


def relative_files(payload):
    """The payload's files, relative, in a fixed order."""
    found = []
    for dirpath, dirs, files in os.walk(payload):
        dirs.sort()
        found += [os.path.relpath(os.path.join(dirpath, n), payload) for n in sorted(files) if n != ".complete"]
    return found


def build_nsis(payload, output):
    """LZMA solid, 8 MiB dictionary, and an uninstaller that deletes each installed file and
    then each folder, as an NSIS script written for a product lists them."""
    if os.path.exists(output):
        return output
    files = relative_files(payload)
    folders = set()
    for f in files:
        while (f := os.path.dirname(f)) != "":
            folders.add(f)
    folders = sorted(folders, key=lambda d: (-d.count("/"), d))
    deletes = "\n".join(f'  Delete "$INSTDIR\\{f.replace("/", chr(92))}"' for f in files)
    rmdirs = "\n".join(f'  RMDir "$INSTDIR\\{d.replace("/", chr(92))}"' for d in folders)
    script = output + ".nsi"
    with open(script, "w") as f:
        f.write(f'''Unicode true
SetCompressor /SOLID lzma
SetCompressorDictSize 8
Name "Bench"
OutFile "{output}"
InstallDir "C:\\bench-nsis"
RequestExecutionLevel user
Page directory
Page instfiles
Section
  SetOutPath "$INSTDIR"
  File /r /x .complete "{os.path.abspath(payload)}/*"
  WriteUninstaller "$INSTDIR\\uninst.exe"
SectionEnd
Section "Uninstall"
{deletes}
{rmdirs}
  Delete "$INSTDIR\\uninst.exe"
  RMDir "$INSTDIR"
SectionEnd
''')
    log(f"building {os.path.basename(output)}")
    subprocess.run(["makensis", "-V1", script], check=True, stdout=subprocess.DEVNULL)
    return output


def tree_digest(folder):
    h = hashlib.sha256()
    for dirpath, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name == ".complete" or name.startswith("Uninstall.") or name == "uninst.exe":
                continue
            path = os.path.join(dirpath, name)
            h.update(os.path.relpath(path, folder).lower().encode())
            with open(path, "rb") as f:
                while chunk := f.read(1 << 20):
                    h.update(chunk)
    return h.hexdigest()


def prefix_path(windows_path):
    return os.path.join(env["WINEPREFIX"], "drive_c", windows_path[3:].replace("\\", "/"))


def install(setup, kind, dest):
    """Silent install into an empty folder: wall seconds, the largest resident set seen of the
    installing process (our runtime, or NSIS's setup), that of our launcher, and the exit code."""
    shutil.rmtree(prefix_path(dest), ignore_errors=True)
    switch = [f"/P={dest}"] if kind == "ours" else [f"/D={dest}"]
    installer = b"setuprt" if kind == "ours" else os.path.basename(setup).lower().encode()
    start = time.monotonic()
    process = subprocess.Popen(["wine", setup, "/S"] + switch, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    peak = launcher_peak = 0
    while process.poll() is None:
        peak = max(peak, largest_rss(installer))
        if kind == "ours":
            launcher_peak = max(launcher_peak, largest_rss(os.path.basename(setup).lower().encode()))
        time.sleep(0.02)
    seconds = time.monotonic() - start
    return seconds, peak, launcher_peak, process.returncode


def remove(uninstaller, folder):
    """Silent removal; seconds until the installation folder is gone (an uninstaller may end,
    or hand over to a copy of itself, before the last of it is deleted)."""
    start = time.monotonic()
    process = subprocess.Popen(["wine", uninstaller, "/S"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while os.path.exists(prefix_path(folder)) and time.monotonic() - start < 300:
        time.sleep(0.02)
    seconds = time.monotonic() - start
    process.wait()
    return seconds, not os.path.exists(prefix_path(folder))


def largest_rss(name):
    """The resident high-water mark of the processes of this prefix whose program path holds `name`
    (the first word only: the runtime's command line names the setup file too)."""
    peak = 0
    ours = b"WINEPREFIX=" + env["WINEPREFIX"].encode() + b"\0"
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if name not in f.read().split(b"\0")[0].lower():
                    continue
            with open(f"/proc/{pid}/environ", "rb") as f:
                if ours not in f.read():
                    continue
            with open(f"/proc/{pid}/status") as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        peak = max(peak, int(line.split()[1]) * 1024)
        except OSError:
            pass
    return peak


def probe(*args):
    out = subprocess.run(["wine", probe_exe] + list(args), capture_output=True, text=True, timeout=300).stdout
    return dict(line.split(None, 1) for line in out.splitlines() if " " in line)


def make_tiny(folder, count):
    """`count` files of 1 to 200 bytes of text, 100 to a folder: almost nothing but per-file cost."""
    marker = os.path.join(folder, ".complete")
    if os.path.exists(marker):
        return
    shutil.rmtree(folder, ignore_errors=True)
    rng = random.Random(seed)
    words = "setup file folder value the of install program data readme version product user".split()
    for n in range(count):
        dest = os.path.join(folder, f"t{n // 100:03d}", f"f{n:05d}.txt")
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "w") as f:
            f.write(" ".join(rng.choice(words) for _ in range(40))[:rng.randint(1, 200)])
        os.utime(dest, (1600000000, 1600000000))
    open(marker, "w").close()


def make_small(folder, size):
    """One file of `size` bytes drawn from /usr/bin: a package whose install is almost all start and end."""
    path = os.path.join(folder, "small.bin")
    if os.path.exists(path) and os.path.getsize(path) == size:
        return
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    with open(make_large(os.path.join(work, "payload-small-source"), 1), "rb") as source, open(path, "wb") as out:
        out.write(source.read(size))
    os.utime(path, (1600000000, 1600000000))


def drawn(folder):
    """Files and bytes of a payload as it is on disk."""
    count = size = 0
    for dirpath, dirs, files in os.walk(folder):
        for name in files:
            if name != ".complete":
                count += 1
                size += os.path.getsize(os.path.join(dirpath, name))
    return count, size


def pure_decode(setup):
    """Seconds the in-process decode of `setup`'s file data takes, nothing written."""
    out = subprocess.run(["wine", win_tests, "--gtest_also_run_disabled_tests",
                          "--gtest_filter=BenchmarkDecodeTest.*"], env=dict(env, BENCH_PACKAGE=dos(setup)),
                         capture_output=True, text=True, timeout=600).stdout
    found = re.search(r"^pure decode: ([0-9.]+) s", out, re.M)
    if not found:
        sys.exit(f"bench: the in-process decode of {setup} printed no time:\n{out}")
    return float(found.group(1))


load_before = os.getloadavg()
payload = os.path.join(work, "payload")
make_payload(payload)
payload_files, payload_bytes = drawn(payload)
# NSIS's LZMA always runs at its best (the optimal parse, 64 fast bytes); ours does at level 9.
solid = build_ours(payload, "solid", os.path.join(work, "bench-setup-solid.exe"), level=9)
perfile = build_ours(payload, "volumes", os.path.join(work, "bench-setup-perfile.exe"))
nsis = build_nsis(payload, os.path.join(work, "nsis-setup.exe"))

# Build times, each build from scratch, ours and makensis one after another in each round. The
# CPU time (user + system) is taken too: on a busy machine the scheduler shares the cores among
# sessions, not among threads, so the wall time of a build on every core depends on the load.
build_rounds = int(env.get("BENCH_BUILD_ROUNDS", "1"))
builds = {"solid": [], "perfile": [], "nsis": []}
build_cpu = {"solid": [], "perfile": [], "nsis": []}


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


for r in range(build_rounds):
    for name in builds:
        output = os.path.join(work, f"timed-build-{name}.exe")
        for leftover in (output, output + ".json", output + ".nsi"):
            if os.path.exists(leftover):
                os.remove(leftover)
        start, start_cpu = time.monotonic(), children_cpu()
        if name == "nsis":
            build_nsis(payload, output)
        else:
            build_ours(payload, "solid" if name == "solid" else "volumes", output)
        builds[name].append(time.monotonic() - start)
        build_cpu[name].append(children_cpu() - start_cpu)
        log(f"build round {r + 1} {name}: {builds[name][-1]:.1f} s, CPU {build_cpu[name][-1]:.1f} s")
        os.remove(output)

expected = tree_digest(payload)
times = {"solid": [], "perfile": [], "nsis": [], "decode": []}
peaks = {"solid": [], "perfile": [], "nsis": [], "launcher": []}
removals = {"solid": [], "nsis": []}
uninstallers = {"solid": "Uninstall.exe", "nsis": "uninst.exe"}
def rotated(items, r):
    """Round `r`'s order: each installer takes each place in turn, so none always runs first."""
    return items[r % len(items):] + items[:r % len(items)]


for r in range(rounds):
    for name, setup, kind in rotated([("solid", solid, "ours"), ("perfile", perfile, "ours"), ("nsis", nsis, "nsis")], r):
        dest = f"C:\\bench-{name}"
        seconds, peak, launcher_peak, code = install(setup, kind, dest)
        digest = tree_digest(prefix_path(dest))
        if code != 0 or digest != expected:
            sys.exit(f"bench: {name} round {r + 1}: exit {code}, install {'identical' if digest == expected else 'DIFFERS'}")
        times[name].append(seconds)
        peaks[name].append(peak)
        if name == "solid":
            peaks["launcher"].append(launcher_peak)
        log(f"round {r + 1} {name}: {seconds:.2f} s, peak {peak / 1e6:.1f} MB")
        if name in removals:
            removed, gone = remove(f"{dest}\\{uninstallers[name]}", dest)
            if not gone:
                sys.exit(f"bench: {name} round {r + 1}: the removal left {dest} behind")
            removals[name].append(removed)
            log(f"round {r + 1} {name} removal: {removed:.2f} s")
    times["decode"].append(pure_decode(solid))
    log(f"round {r + 1} pure decode of the solid package: {times['decode'][-1]:.2f} s")

# Many tiny files: what one more file costs, against a package of one such file.
tiny_count = int(env.get("BENCH_TINY_FILES", "40000"))
tiny_rounds = int(env.get("BENCH_TINY_ROUNDS", str(min(rounds, 3))))
tiny_payload = os.path.join(work, f"payload-tiny-{tiny_count}")
make_tiny(tiny_payload, tiny_count)
one_payload = os.path.join(work, "payload-tiny-1")
make_tiny(one_payload, 1)
tiny = {"ours": build_ours(tiny_payload, "solid", os.path.join(work, f"bench-setup-tiny-{tiny_count}.exe")),
        "nsis": build_nsis(tiny_payload, os.path.join(work, f"nsis-setup-tiny-{tiny_count}.exe"))}
one = {"ours": build_ours(one_payload, "solid", os.path.join(work, "bench-setup-tiny-1.exe")),
       "nsis": build_nsis(one_payload, os.path.join(work, "nsis-setup-tiny-1.exe"))}
per_file = {"ours": [], "nsis": []}
for r in range(tiny_rounds):
    for kind in rotated(["ours", "nsis"], r):
        many_seconds, _, _, code = install(tiny[kind], kind, "C:\\bench-tiny")
        if code != 0 or drawn(prefix_path("C:\\bench-tiny"))[0] < tiny_count:
            sys.exit(f"bench: tiny files, {kind}, round {r + 1}: exit {code} or files missing")
        one_seconds, _, _, code = install(one[kind], kind, "C:\\bench-tiny")
        per_file[kind].append((many_seconds - one_seconds) / (tiny_count - 1))
        log(f"tiny round {r + 1} {kind}: {many_seconds:.2f} s for {tiny_count} files, {one_seconds:.2f} s for one")
shutil.rmtree(prefix_path("C:\\bench-tiny"), ignore_errors=True)

# A small package (one 10 KB file): what a silent run costs besides its files.
small_one_payload = os.path.join(work, "payload-one-10k")
make_small(small_one_payload, 10 * 1024)
small_one = {"ours": build_ours(small_one_payload, "solid", os.path.join(work, "bench-setup-one-10k.exe")),
             "nsis": build_nsis(small_one_payload, os.path.join(work, "nsis-setup-one-10k.exe"))}
small_one_times = {"ours": [], "nsis": []}
for r in range(window_rounds):
    for kind in ("ours", "nsis"):
        seconds, _, _, code = install(small_one[kind], kind, "C:\\bench-one-10k")
        if code != 0 or drawn(prefix_path("C:\\bench-one-10k"))[0] < 1:
            sys.exit(f"bench: small package, {kind}, round {r + 1}: exit {code} or the file missing")
        small_one_times[kind].append(seconds)
log(f"small package seconds: {small_one_times}")
# What a vendor of a small tool ships: the small package's setup.exe and the uninstaller its
# installation leaves.
sizes = {"small": os.path.getsize(small_one["ours"]), "small-nsis": os.path.getsize(small_one["nsis"]),
         "large": os.path.getsize(solid), "large-nsis": os.path.getsize(nsis)}
for kind, key, uninstaller in (("ours", "uninstaller", "Uninstall.exe"), ("nsis", "uninstaller-nsis", "uninst.exe")):
    install(small_one[kind], kind, "C:\\bench-one-10k")
    sizes[key] = os.path.getsize(prefix_path(f"C:\\bench-one-10k\\{uninstaller}"))
log(f"sizes: {sizes}")
shutil.rmtree(prefix_path("C:\\bench-one-10k"), ignore_errors=True)

# "runtime": our runtime started directly with the package, as the launcher starts it: what
# the launcher's own process adds to setup.exe's first window is the difference.
windows = {"ours": [], "runtime": [], "nsis": []}
for r in range(window_rounds):
    for name, command in (("ours", dos(solid)), ("runtime", f"{dos(runtime)} {dos(solid)}"), ("nsis", dos(nsis))):
        result = probe("window", command)
        windows[name].append(float(result.get("window", "nan")))
log(f"first window ms: {windows}")

# Memory: a small package (the first ~11 MB of the payload) against a large one.
small_payload = os.path.join(work, "payload-small")
if not os.path.exists(small_payload):
    os.makedirs(small_payload)
    total = 0
    for dirpath, dirs, files in sorted(os.walk(payload)):
        for name in sorted(files):
            if total < 11e6 and name != ".complete":
                src = os.path.join(dirpath, name)
                dst = os.path.join(small_payload, os.path.relpath(src, payload))
                os.makedirs(os.path.dirname(dst), exist_ok=True)
                shutil.copy2(src, dst)
                total += os.path.getsize(src)
large_payload = os.path.join(work, f"payload-large-{large_mb}")
large_file = make_large(large_payload, large_mb)
small = build_ours(small_payload, "solid", os.path.join(work, "bench-setup-small.exe"))
large = build_ours(large_payload, "solid", os.path.join(work, f"bench-setup-large-{large_mb}.exe"), level=1)
memory = {"small": [], "large": []}
for r in range(rounds):
    for name, setup in (("small", small), ("large", large)):
        seconds, peak, _, code = install(setup, "ours", f"C:\\bench-mem-{name}")
        memory[name].append(peak)
    shutil.rmtree(prefix_path("C:\\bench-mem-large"), ignore_errors=True)

cancel = []
for r in range(rounds):
    dest = "C:\\bench-cancel"
    shutil.rmtree(prefix_path(dest), ignore_errors=True)
    result = probe("cancel", dest, dest + "\\large.bin", dos(large), f"/P={dest}")
    cancel.append(float(result.get("cancel", "nan")))
    log(f"cancel round {r + 1}: {result}")
    if result.get("left") != "0":
        log("bench: the cancelled large file was left behind")

# Large files: the in-process extraction test, which decodes its own stream of 5 MiB files.
large_files_ratio = env.get("BENCH_LARGE_FILES_RATIO", "")

med = statistics.median
ratios = [
    ("silent install, solid: ours / NSIS", med(a / b for a, b in zip(times["solid"], times["nsis"]))),
    ("install / pure decode, same package (silent install / in-process decode of its file data)",
     med(a / b for a, b in zip(times["solid"], times["decode"]))),
    ("per-file layout / solid", med(a / b for a, b in zip(times["perfile"], times["solid"]))),
    (f"per-file cost, {tiny_count} tiny files: ours / NSIS", med(a / b for a, b in zip(per_file["ours"], per_file["nsis"]))),
    ("silent install of a small package (one 10 KB file): ours / NSIS",
     med(a / b for a, b in zip(small_one_times["ours"], small_one_times["nsis"]))),
    ("peak memory, solid install: runtime / NSIS", med(a / b for a, b in zip(peaks["solid"], peaks["nsis"]))),
    ("first window: ours / NSIS", med(a / b for a, b in zip(windows["ours"], windows["nsis"]))),
    ("first window, runtime without launcher: ours / NSIS",
     med(a / b for a, b in zip(windows["runtime"], windows["nsis"]))),
    ("peak memory: large / small package", med(a / b for a, b in zip(memory["large"], memory["small"]))),
    (f"build, per-file layout: ours / makensis ({os.cpu_count()} cores)",
     med(a / b for a, b in zip(builds["perfile"], builds["nsis"]))),
    (f"build, solid: ours / makensis ({os.cpu_count()} cores)", med(a / b for a, b in zip(builds["solid"], builds["nsis"]))),
    ("build CPU time (user + system), per-file layout: ours / makensis",
     med(a / b for a, b in zip(build_cpu["perfile"], build_cpu["nsis"]))),
    ("build CPU time (user + system), solid: ours / makensis",
     med(a / b for a, b in zip(build_cpu["solid"], build_cpu["nsis"]))),
    ("removal of the installation (Uninstall.exe /S until the folder is gone): ours / NSIS",
     med(a / b for a, b in zip(removals["solid"], removals["nsis"]))),
    (f"setup.exe for one 10 KB file: ours {sizes['small']:,} B / NSIS {sizes['small-nsis']:,} B",
     sizes["small"] / sizes["small-nsis"]),
    (f"uninstaller: ours {sizes['uninstaller']:,} B / NSIS {sizes['uninstaller-nsis']:,} B",
     sizes["uninstaller"] / sizes["uninstaller-nsis"]),
    (f"setup.exe for the payload: ours {sizes['large']:,} B / NSIS {sizes['large-nsis']:,} B",
     sizes["large"] / sizes["large-nsis"]),
]
load_after = os.getloadavg()
print(f"payload {payload_bytes / 1e6:.1f} MB in {payload_files} files (aimed at {target_mb:g} MB), {rounds} rounds; "
      f"medians of the round-by-round ratios; load average {load_before[0]:.1f} before, {load_after[0]:.1f} after "
      f"({os.cpu_count()} CPUs)")
print(f"| measure | ratio |\n|---|---|")
for name, value in ratios:
    print(f"| {name} | {value:.2f} |")
if large_files_ratio:
    print(f"| 20 files of 5 MiB, in-process: extraction / pure decode | {large_files_ratio} |")
print(f"| cancel answered after (ms, median) | {med(cancel):.0f} |")
print(f"(seconds, medians: solid {med(times['solid']):.2f}, pure decode {med(times['decode']):.2f}, "
      f"per-file {med(times['perfile']):.2f}, NSIS {med(times['nsis']):.2f}; "
      f"per tiny file ms ours {med(per_file['ours']) * 1e3:.3f}, NSIS {med(per_file['nsis']) * 1e3:.3f}; "
      f"small package ours {med(small_one_times['ours']):.2f}, NSIS {med(small_one_times['nsis']):.2f} "
      f"({window_rounds} runs each); "
      f"first window ms ours {med(windows['ours']):.0f}, "
      f"runtime without launcher {med(windows['runtime']):.0f}, NSIS {med(windows['nsis']):.0f} ({window_rounds} starts each); "
      f"peak MB runtime {med(peaks['solid']) / 1e6:.1f}, launcher {med(peaks['launcher']) / 1e6:.1f}, "
      f"NSIS {med(peaks['nsis']) / 1e6:.1f}, small {med(memory['small']) / 1e6:.1f}, large {med(memory['large']) / 1e6:.1f}; "
      f"removal s ours {med(removals['solid']):.2f}, NSIS {med(removals['nsis']):.2f}; "
      f"build s wall / CPU: per-file {med(builds['perfile']):.1f} / {med(build_cpu['perfile']):.1f}, "
      f"solid {med(builds['solid']):.1f} / {med(build_cpu['solid']):.1f}, "
      f"makensis {med(builds['nsis']):.1f} / {med(build_cpu['nsis']):.1f} ({build_rounds} rounds))")
