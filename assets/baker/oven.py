"""Runs jobs in parallel, keeping each result under the hash of its source."""

import filecmp
import hashlib
import inspect
import multiprocessing
import shutil
import tempfile
from functools import partial
from pathlib import Path

from .job import Refused, new_file


class BakeFailed(Exception):
    pass


_jobs = []  # Jobs hold closures, which cannot be sent to a worker; the workers inherit this list instead.


def bake(jobs, out, cache, workers):
    """Brings the files of `jobs` up to date in `out` and returns their paths."""
    _jobs[:] = jobs
    cache.mkdir(parents=True, exist_ok=True)
    files = set()
    with multiprocessing.get_context("fork").Pool(workers) as pool:
        results = pool.imap_unordered(partial(_result_of, cache), range(len(jobs)))
        for done, (name, folder, is_fresh) in enumerate(results, 1):
            if is_fresh:
                print(f"[{done}/{len(jobs)}] Baked {name}", flush=True)
            files.update(_install(folder, out))
    return files


def remove_all_but(files, out):
    for file in _files_below(out):
        if file not in files:
            file.unlink()


def _result_of(cache, index):
    job = _jobs[index]
    try:
        source = job.source()
        folder = cache / _fingerprint(job, source)
        is_fresh = not folder.exists()
        if is_fresh:
            _render(job, source, folder)
    except Refused as reason:
        raise BakeFailed(f"{job.name}: {reason}") from None
    return job.name, folder, is_fresh


def _fingerprint(job, source):
    renderer = Path(inspect.getfile(job.render)).read_text(encoding="utf-8")
    return hashlib.sha256("\0".join((job.name, source, renderer)).encode()).hexdigest()[:32]


def _render(job, source, folder):
    """Renders beside `folder` and renames, so that an interrupted bake leaves no half result."""
    with tempfile.TemporaryDirectory(dir=folder.parent) as scratch:
        result = Path(scratch) / "result"
        result.mkdir()
        job.render(source, result)
        try:
            result.rename(folder)
        except OSError:
            if not folder.exists():  # Otherwise another bake that shares the cache was quicker.
                raise


def _install(folder, out):
    for file in _files_below(folder):
        target = new_file(out, file.relative_to(folder))
        if not (target.exists() and filecmp.cmp(file, target)):
            shutil.copy2(file, target)
        yield target


def _files_below(folder):
    return [path for path in folder.rglob("*") if path.is_file()]
