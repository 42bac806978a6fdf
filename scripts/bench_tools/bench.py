#!/usr/bin/env python3
"""scripts/bench's body: payload, packages, interleaved runs under Wine, one table of ratios.

Expects WINEPREFIX and a running wineserver and display (scripts/bench sets them up), and the
built mkpackage, launcher.exe, setuprt.exe and probe.exe named in the environment."""
import hashlib, json, os, random, re, shutil, statistics, subprocess, sys, time

env = os.environ
work = env["BENCH_DIR"]
mkpackage, launcher, runtime, probe_exe = env["MKPACKAGE"], env["LAUNCHER"], env["RUNTIME"], env["PROBE"]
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
    log(f"payload: {count} files, {total / 1e6:.1f} MB")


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


def build_nsis(payload, output):
    if os.path.exists(output):
        return output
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
            if name == ".complete" or name.startswith("Uninstall."):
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
    """Silent install into an empty folder; wall seconds and the largest resident set seen."""
    shutil.rmtree(prefix_path(dest), ignore_errors=True)
    switch = [f"/P={dest}"] if kind == "ours" else [f"/D={dest}"]
    start = time.monotonic()
    process = subprocess.Popen(["wine", setup, "/S"] + switch, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    peak = 0
    while process.poll() is None:
        peak = max(peak, largest_setup_rss())
        time.sleep(0.02)
    seconds = time.monotonic() - start
    return seconds, peak, process.returncode


def largest_setup_rss():
    """The runtime's resident high-water mark, among processes of this prefix only."""
    peak = 0
    ours = b"WINEPREFIX=" + env["WINEPREFIX"].encode() + b"\0"
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if b"setuprt" not in f.read().lower():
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


payload = os.path.join(work, "payload")
make_payload(payload)
solid = build_ours(payload, "solid", os.path.join(work, "bench-setup-solid.exe"))
perfile = build_ours(payload, "volumes", os.path.join(work, "bench-setup-perfile.exe"))
nsis = build_nsis(payload, os.path.join(work, "nsis-setup.exe"))

expected = tree_digest(payload)
times = {"solid": [], "perfile": [], "nsis": []}
peaks = {}
for r in range(rounds):
    for name, setup, kind in (("solid", solid, "ours"), ("perfile", perfile, "ours"), ("nsis", nsis, "nsis")):
        dest = f"C:\\bench-{name}"
        seconds, peak, code = install(setup, kind, dest)
        digest = tree_digest(prefix_path(dest))
        if code != 0 or digest != expected:
            sys.exit(f"bench: {name} round {r + 1}: exit {code}, install {'identical' if digest == expected else 'DIFFERS'}")
        times[name].append(seconds)
        peaks.setdefault(name, []).append(peak)
        log(f"round {r + 1} {name}: {seconds:.2f} s, peak {peak / 1e6:.1f} MB")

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
        seconds, peak, code = install(setup, "ours", f"C:\\bench-mem-{name}")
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

# Pure decode: the in-process extraction test, which decodes the same kind of stream into memory.
decode_ratio = env.get("BENCH_DECODE_RATIO", "")

med = statistics.median
ratios = [
    ("silent install, solid: ours / NSIS", med(a / b for a, b in zip(times["solid"], times["nsis"]))),
    ("per-file layout / solid", med(a / b for a, b in zip(times["perfile"], times["solid"]))),
    ("first window: ours / NSIS", med(a / b for a, b in zip(windows["ours"], windows["nsis"]))),
    ("first window, runtime without launcher: ours / NSIS",
     med(a / b for a, b in zip(windows["runtime"], windows["nsis"]))),
    ("peak memory: large / small package", med(a / b for a, b in zip(memory["large"], memory["small"]))),
]
print(f"payload {target_mb:g} MB, {rounds} rounds; medians of the round-by-round ratios")
print(f"| measure | ratio |\n|---|---|")
for name, value in ratios:
    print(f"| {name} | {value:.2f} |")
if decode_ratio:
    print(f"| install / pure decode (in-process extraction test) | {decode_ratio} |")
print(f"| cancel answered after (ms, median) | {med(cancel):.0f} |")
print(f"(seconds, medians: solid {med(times['solid']):.2f}, per-file {med(times['perfile']):.2f}, "
      f"NSIS {med(times['nsis']):.2f}; first window ms ours {med(windows['ours']):.0f}, "
      f"runtime without launcher {med(windows['runtime']):.0f}, NSIS {med(windows['nsis']):.0f} ({window_rounds} starts each); "
      f"peak MB small {med(memory['small']) / 1e6:.1f}, large {med(memory['large']) / 1e6:.1f})")
