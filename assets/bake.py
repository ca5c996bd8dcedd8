#!/usr/bin/env python3
"""Bakes the sources under assets/ into the files that the game loads."""

import argparse
import fnmatch
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import art
import levels
import sound
import texts
from baker import fonts, oven

BUILD = Path(__file__).resolve().parent.parent / "build"


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=BUILD / "release/share/quendral", help="where the files go")
    parser.add_argument("--cache", type=Path, default=os.environ.get("QUENDRAL_BAKE_CACHE", BUILD / "bake-cache"),
                        help="where results are kept between bakes")
    parser.add_argument("--jobs", type=int, default=os.environ.get("QUENDRAL_JOBS", os.cpu_count()))
    parser.add_argument("--only", metavar="PATTERN", help="bake only the jobs whose name contains this pattern")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    jobs = [job for family in (sound, art, levels, texts, fonts) for job in family.jobs()]
    if arguments.only:
        jobs = [job for job in jobs if fnmatch.fnmatch(job.name, f"*{arguments.only}*")]
    try:
        files = oven.bake(jobs, arguments.out, arguments.cache, arguments.jobs)
    except oven.BakeFailed as failure:
        sys.exit(f"bake: {failure}")
    if not arguments.only:
        oven.remove_all_but(files, arguments.out)


if __name__ == "__main__":
    main()
