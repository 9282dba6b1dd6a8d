#!/usr/bin/env python3
"""Times getText against pdftotext, mutool and a bare MuPDF structured-text
pass on the same PDFs, in one run, alternating the tools file by file, and
prints median-time ratios and peak memory (maximum resident set size).

usage: bench/compare.py [--runs N] [--busy] [--bin build/bin] PDF_OR_FOLDER...

--busy keeps one core busy with a spinning process during the runs, as a
loaded desktop or server would: a converter that counts on an idle core
shows what it costs when there is none.
"""
import argparse
import contextlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def tools(bin_dir, out):
    return {
        "getText": [os.path.join(bin_dir, "nvpdf_convert"), "{pdf}", out],
        "bare stext": [os.path.join(bin_dir, "bare_stext"), "{pdf}"],
        "pdftotext": ["pdftotext", "-enc", "UTF-8", "{pdf}", out],
        "mutool": ["mutool", "draw", "-q", "-F", "txt", "-o", out, "{pdf}"],
    }


def collect(paths):
    pdfs = []
    for path in paths:
        if os.path.isdir(path):
            for root, _, names in os.walk(path):
                pdfs += [os.path.join(root, n) for n in sorted(names) if n.lower().endswith(".pdf")]
        else:
            pdfs.append(path)
    return pdfs


def run_once(command, pdf):
    argv = [a.replace("{pdf}", pdf) for a in command]
    timed = ["/usr/bin/time", "-f", "%M %U %S"] + argv
    start = time.perf_counter()
    done = subprocess.run(timed, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    seconds = time.perf_counter() - start
    fields = (done.stderr.strip().splitlines() or [""])[-1].split()
    peak_kb = int(fields[0]) if len(fields) == 3 else 0
    cpu = float(fields[1]) + float(fields[2]) if len(fields) == 3 else seconds
    return seconds, cpu, peak_kb, done.returncode


@contextlib.contextmanager
def busy_core(wanted):
    """A process spinning on one core while the block runs, when wanted."""
    if not wanted:
        yield
        return
    spinner = subprocess.Popen([sys.executable, "-c", "while True: pass"])
    try:
        yield
    finally:
        spinner.kill()
        spinner.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--busy", action="store_true", help="keep one core busy during the runs")
    parser.add_argument("--bin", default=os.path.join(os.path.dirname(__file__), "..", "build", "bin"))
    parser.add_argument("paths", nargs="+")
    args = parser.parse_args()

    missing = [t for t in ("pdftotext", "mutool", "/usr/bin/time") if not shutil.which(t)]
    if missing:
        sys.exit("missing: %s (run bench/corpus.sh)" % ", ".join(missing))
    pdfs = collect(args.paths)
    if not pdfs:
        sys.exit("no PDFs given")

    with tempfile.TemporaryDirectory() as tmp, busy_core(args.busy):
        commands = tools(args.bin, os.path.join(tmp, "out.txt"))
        times = {name: {pdf: [] for pdf in pdfs} for name in commands}
        cpu_times = {name: {pdf: [] for pdf in pdfs} for name in commands}
        peaks = {name: {pdf: 0 for pdf in pdfs} for name in commands}
        failures = {name: 0 for name in commands}
        for _ in range(args.runs):
            for pdf in pdfs:
                for name, command in commands.items():
                    seconds, cpu, peak, code = run_once(command, pdf)
                    times[name][pdf].append(seconds)
                    cpu_times[name][pdf].append(cpu)
                    peaks[name][pdf] = max(peaks[name][pdf], peak)
                    failures[name] += code != 0

    def summed(per_tool):
        return {name: sum(statistics.median(t) for t in per.values()) for name, per in per_tool.items()}

    total, cpu_total = summed(times), summed(cpu_times)
    print("%d PDFs, %d runs each, median seconds per file summed (wall clock; CPU = user + system)%s" % (
        len(pdfs), args.runs, ", one core kept busy" if args.busy else ""))
    print("%-12s %9s %11s %9s %9s %11s %9s %14s %9s" % (
        "tool", "wall s", "x pdftotext", "x mutool", "CPU s", "x pdftotext", "x mutool", "peak RSS (MB)", "failures"))
    for name in commands:
        peak = max(peaks[name].values()) / 1024
        print("%-12s %9.3f %11.2f %9.2f %9.3f %11.2f %9.2f %14.1f %9d" % (
            name, total[name], total[name] / total["pdftotext"], total[name] / total["mutool"],
            cpu_total[name], cpu_total[name] / cpu_total["pdftotext"], cpu_total[name] / cpu_total["mutool"],
            peak, failures[name]))
    print("getText / bare stext pass: wall %.2f, CPU %.2f" % (
        total["getText"] / total["bare stext"], cpu_total["getText"] / cpu_total["bare stext"]))
    largest = max(pdfs, key=os.path.getsize)
    print("peak RSS on the largest file (%s): getText %.1f MB, mutool %.1f MB, ratio %.2f" % (
        os.path.basename(largest), peaks["getText"][largest] / 1024, peaks["mutool"][largest] / 1024,
        peaks["getText"][largest] / max(peaks["mutool"][largest], 1)))


if __name__ == "__main__":
    main()
