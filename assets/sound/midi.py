"""Reads the length of a MIDI file."""

import io
import struct

from baker.job import Refused

META, END_OF_TRACK, TEMPO = 0xFF, 0x2F, 0x51
ONE_BYTE_COMMANDS = (0xC0, 0xD0)


def seconds(data):
    """The playing time, to a whole beat, of a file from abc2midi: one tempo, and every status byte spelt out."""
    stream = io.BytesIO(data)
    track_count, ticks_a_beat = struct.unpack(">10xHH", stream.read(14))
    tracks = [list(_meta_events(stream)) for _ in range(track_count)]
    tempo = next(body for track in tracks for _, kind, body in track if kind == TEMPO)
    lengths = {round(track[-1][0] / ticks_a_beat) for track in tracks[1:]}
    if len(lengths) != 1:
        raise Refused(f"the voices differ in length: {sorted(lengths)} beats")
    return lengths.pop() * int.from_bytes(tempo, "big") / 1e6


def _meta_events(stream):
    """The tick, kind and body of each meta event of the next track."""
    stream.read(8)
    tick, kind = 0, None
    while kind != END_OF_TRACK:
        tick += _number(stream)
        status = stream.read(1)[0]
        if status == META:
            kind = stream.read(1)[0]
            yield tick, kind, stream.read(_number(stream))
        else:
            stream.read(1 if status & 0xF0 in ONE_BYTE_COMMANDS else 2)


def _number(stream):
    """A number of seven bits a byte, with the top bit set on all bytes but the last."""
    value = 0
    while True:
        byte = stream.read(1)[0]
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value
