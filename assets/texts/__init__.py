"""The text table: one JSON file a group, the four languages side by side."""

from pathlib import Path

from baker.job import text_job


def jobs():
    files = sorted(Path(__file__).parent.glob("*.json"))
    return [text_job(f"texts/{file.name}", lambda file=file: file.read_text(encoding="utf-8")) for file in files]
