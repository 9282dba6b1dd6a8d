#!/usr/bin/env python3
"""The benchmark corpus with three hostile PDFs among it, converted as one
batch by `nvpdf2txt -r -j 2 -o OUT DIR` with its default limits: a font that
inflates to 3 GiB, forms that draw forms 4^20 times, and a page tree whose
/Count claims a million pages. Prints the wall time, the peak memory of the
whole process tree (the converter and its children, sampled from /proc, as
a sum and for the biggest single process), what became of each file, and
checks that every good file was converted, the hostile ones were reported
or read within the limits, and nothing outside OUT changed.

Then the cost of --isolate on the corpus alone: nvpdf2txt with and without
it, side by side with pdftotext and mutool (each started per file, two at a
time), alternating, --runs times; medians of wall and CPU time and ratios.

usage: bench/hostile_batch.py [--runs N] [--bin build/bin] [--corpus DIR]
"""
import argparse
import concurrent.futures
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
JOBS = 2


# ---- hostile PDFs, written object by object -------------------------------

def raw_pdf(path, objects):
    """Object n is objects[n - 1] (bytes); object 1 is the catalog."""
    pdf = bytearray(b"%PDF-1.7\n")
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(pdf))
        pdf += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(pdf)
    pdf += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    pdf += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
    pdf += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    with open(path, "wb") as out:
        out.write(pdf)


def stream(entries, data):
    return b"<< " + entries + b" /Length %d >>\nstream\n" % len(data) + data + b"\nendstream"


def text(words):
    return b"BT /F1 12 Tf 72 700 Td (" + words + b") Tj ET"


HELVETICA = b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"


def page(contents, resources):
    return b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources %d 0 R /Contents %d 0 R >>" % (
        resources, contents)


def claimed_count(path, count=1000000):
    raw_pdf(path, [b"<< /Type /Catalog /Pages 2 0 R >>",
                   b"<< /Type /Pages /Kids [3 0 R] /Count %d >>" % count,
                   page(4, 5), stream(b"", text(b"Hello")), b"<< /Font << /F1 6 0 R >> >>", HELVETICA])


def two_pages(first_content, resources, extra):
    return [b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
            page(7, 5), page(8, 5), resources, HELVETICA, stream(b"", first_content),
            stream(b"", text(b"Page 2"))] + extra


def form_fan_out(path, depth=20, fan_out=4):
    forms = []
    for level in range(depth):
        last = level == depth - 1
        resources = b"<< /Font << /F1 6 0 R >> >>" if last else b"<< /XObject << /X %d 0 R >> >>" % (10 + level)
        forms.append(stream(b"/Type /XObject /Subtype /Form /BBox [0 0 612 792] /Resources " + resources,
                            text(b"x") if last else b"/X Do " * fan_out))
    raw_pdf(path, two_pages(b"/X Do", b"<< /Font << /F1 6 0 R >> /XObject << /X 9 0 R >> >>", forms))


def font_bomb(path, inflated=3 << 30):
    """Page 1 uses a TrueType font whose stream inflates to `inflated` zero bytes."""
    packer = zlib.compressobj(9)
    chunk = bytes(16 << 20)
    packed = b"".join(packer.compress(chunk) for _ in range(inflated // len(chunk))) + packer.flush()
    font = (b"<< /Type /Font /Subtype /TrueType /BaseFont /Bomb /FirstChar 32 /LastChar 126 /Widths [%s]"
            b" /FontDescriptor 10 0 R >>" % b" ".join([b"500"] * 95))
    descriptor = (b"<< /Type /FontDescriptor /FontName /Bomb /Flags 32 /FontBBox [0 0 1000 1000] /ItalicAngle 0"
                  b" /Ascent 800 /Descent -200 /CapHeight 700 /StemV 80 /FontFile2 11 0 R >>")
    raw_pdf(path, two_pages(b"BT /B 12 Tf 72 700 Td (Boom) Tj ET",
                            b"<< /Font << /F1 6 0 R /B 9 0 R >> >>",
                            [font, descriptor, stream(b"/Filter /FlateDecode", packed)]))


HOSTILE = {"hostile-font-bomb.pdf": font_bomb, "hostile-fan-out.pdf": form_fan_out,
           "hostile-count-1000000.pdf": claimed_count}


# ---- measuring --------------------------------------------------------------

def children_of():
    """{parent pid: [child pids]} of every process now."""
    tree = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            tree.setdefault(int(fields[1]), []).append(int(entry))
        except (OSError, IndexError):
            pass
    return tree


def rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


class TreeMemory(threading.Thread):
    """Samples the resident memory of a process and all its descendants."""

    def __init__(self, pid, interval=0.02):
        super().__init__(daemon=True)
        self.pid, self.interval = pid, interval
        self.peak_sum_kb = self.peak_single_kb = 0
        self.stopped = threading.Event()

    def run(self):
        while not self.stopped.is_set():
            tree, pids, todo = children_of(), [], [self.pid]
            while todo:
                pid = todo.pop()
                pids.append(pid)
                todo += tree.get(pid, [])
            sizes = [rss_kb(pid) for pid in pids]
            self.peak_sum_kb = max(self.peak_sum_kb, sum(sizes))
            self.peak_single_kb = max([self.peak_single_kb] + sizes)
            time.sleep(self.interval)


def snapshot(folder):
    """Every entry under folder (links followed for files) with size and change time."""
    seen = {}
    for root, dirs, names in os.walk(folder):
        for name in dirs + names:
            path = os.path.join(root, name)
            info = os.stat(path)
            seen[os.path.relpath(path, folder)] = (info.st_size, info.st_mtime_ns)
    return seen


def cpu_seconds():
    usage = os.times()
    return usage.children_user + usage.children_system


def timed(command, **kwargs):
    cpu, start = cpu_seconds(), time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **kwargs)
    return time.perf_counter() - start, cpu_seconds() - cpu, done


# ---- the hostile batch ------------------------------------------------------

def hostile_batch(converter, corpus, work):
    source = os.path.join(work, "in")
    out = os.path.join(work, "out")
    scratch = os.path.join(work, "cwd")
    os.makedirs(os.path.join(source, "hostile"))
    os.makedirs(scratch)
    good = sorted(n for n in os.listdir(corpus) if n.lower().endswith(".pdf"))
    for name in good:  # links: the corpus itself is only read
        os.symlink(os.path.realpath(os.path.join(corpus, name)), os.path.join(source, name))
    for name, write in HOSTILE.items():
        write(os.path.join(source, "hostile", name))
    before = snapshot(source)

    cpu, start = cpu_seconds(), time.perf_counter()
    process = subprocess.Popen([converter, "-r", "-j", str(JOBS), "-o", out, source], cwd=scratch,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    memory = TreeMemory(process.pid)
    memory.start()
    summary, progress = process.communicate()
    wall, cpu = time.perf_counter() - start, cpu_seconds() - cpu
    memory.stopped.set()
    memory.join()

    print("hostile batch: %d corpus PDFs + %d hostile, nvpdf2txt -r -j %d, load average %s"
          % (len(good), len(HOSTILE), JOBS, open("/proc/loadavg").read().split()[0]))
    print("  exit status %d, wall %.1f s, CPU %.1f s" % (process.returncode, wall, cpu))
    print("  peak memory of the process tree: %.0f MB (sum), %.0f MB (biggest process)"
          % (memory.peak_sum_kb / 1024, memory.peak_single_kb / 1024))
    print("  per file:")
    for line in progress.splitlines():
        print("    " + line)
    print("  summary:")
    for line in summary.splitlines():
        print("    " + line)

    problems = []
    for name in good:
        txt = os.path.join(out, name[:-4] + ".txt")
        if not os.path.isfile(txt) or os.path.getsize(txt) == 0:
            problems.append("not converted: " + name)
    # The fan-out page runs into the page time limit and must be reported.
    # The engine refuses the font's memory and reads the page with a
    # substitute font, so the bomb may come out whole: reported, or its text.
    if "hostile-fan-out.pdf: 1 page could not be read" not in summary:
        problems.append("not reported: hostile-fan-out.pdf")
    bomb_text = os.path.join(out, "hostile-font-bomb.txt")
    if "hostile-font-bomb.pdf:" not in summary and not (
            os.path.isfile(bomb_text) and b"Boom" in open(bomb_text, "rb").read()):
        problems.append("font bomb neither reported nor read")
    if snapshot(source) != before or os.listdir(scratch):
        problems.append("files outside OUT changed")
    leftovers = [n for n in os.listdir(out) if not n.endswith(".txt")]
    if leftovers:
        problems.append("left in OUT: " + ", ".join(leftovers))
    if memory.peak_sum_kb > 2.5 * 1024 * 1024:
        problems.append("peak memory over 2.5 GB")
    print("  checks: " + ("all passed" if not problems else "; ".join(problems)))
    return not problems


# ---- the cost of isolation ---------------------------------------------------

def per_file(command, pdfs, out):
    def one(pdf):
        target = os.path.join(out, os.path.basename(pdf)[:-4] + ".txt")
        subprocess.run([a.replace("{pdf}", pdf).replace("{out}", target) for a in command],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        list(pool.map(one, pdfs))


def isolation_cost(converter, corpus, work, runs):
    pdfs = sorted(os.path.realpath(os.path.join(corpus, n)) for n in os.listdir(corpus) if n.lower().endswith(".pdf"))
    contenders = {
        "nvpdf2txt --isolate": lambda out: subprocess.run(
            [converter, "-q", "-j", str(JOBS), "--isolate", "--on-collision", "overwrite", "-o", out, corpus],
            stdout=subprocess.DEVNULL),
        "nvpdf2txt --no-isolate": lambda out: subprocess.run(
            [converter, "-q", "-j", str(JOBS), "--no-isolate", "--on-collision", "overwrite", "-o", out, corpus],
            stdout=subprocess.DEVNULL),
        "pdftotext": lambda out: per_file(["pdftotext", "-enc", "UTF-8", "{pdf}", "{out}"], pdfs, out),
        "mutool": lambda out: per_file(["mutool", "draw", "-q", "-F", "txt", "-o", "{out}", "{pdf}"], pdfs, out),
    }
    times = {name: ([], []) for name in contenders}
    for _ in range(runs):
        for name, run in contenders.items():
            out = tempfile.mkdtemp(dir=work)
            cpu, start = cpu_seconds(), time.perf_counter()
            run(out)
            times[name][0].append(time.perf_counter() - start)
            times[name][1].append(cpu_seconds() - cpu)
            shutil.rmtree(out)
    median = {name: (statistics.median(w), statistics.median(c)) for name, (w, c) in times.items()}
    print("\ncost of --isolate: %d corpus PDFs, %d at a time, median of %d runs" % (len(pdfs), JOBS, runs))
    print("  %-24s %8s %8s %10s %10s %10s" % ("", "wall s", "CPU s", "x isolate", "x pdftotext", "x mutool"))
    base = median["nvpdf2txt --no-isolate"]
    for name, (wall, cpu) in median.items():
        print("  %-24s %8.2f %8.2f %10.2f %10.2f %10.2f" % (name, wall, cpu, wall / base[0],
                                                             wall / median["pdftotext"][0],
                                                             wall / median["mutool"][0]))
    print("  --isolate / --no-isolate: wall %.3f, CPU %.3f" % (median["nvpdf2txt --isolate"][0] / base[0],
                                                              median["nvpdf2txt --isolate"][1] / base[1]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--bin", default=os.path.join(HERE, "..", "build", "bin"))
    parser.add_argument("--corpus", default=os.path.join(HERE, "cache", "corpus"))
    args = parser.parse_args()
    converter = os.path.abspath(os.path.join(args.bin, "nvpdf2txt"))
    missing = [t for t in (converter, "pdftotext", "mutool") if not shutil.which(t)]
    if missing:
        sys.exit("missing: %s (run bench/corpus.sh and build nvpdf2txt)" % ", ".join(missing))
    if not os.path.isdir(args.corpus):
        sys.exit("no corpus at %s (run bench/corpus.sh)" % args.corpus)
    with tempfile.TemporaryDirectory() as work:
        passed = hostile_batch(converter, args.corpus, work)
        isolation_cost(converter, args.corpus, work, args.runs)
    sys.exit(0 if passed else 1)


if __name__ == "__main__":
    main()
