#!/usr/bin/env python3
"""Reads a save file (one MS-NRBF stream, as the game writes it) into plain Python values:
objects become dicts of their members (with "$class"), arrays lists, lists their items, maps
dicts and enumerations their number.
save_records.py FILE prints it."""
import struct
import sys


class Reader:
    def __init__(self, raw):
        self.raw, self.at, self.records, self.classes = raw, 0, {}, {}

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.raw, self.at)
        self.at += struct.calcsize("<" + fmt)
        return values if len(values) > 1 else values[0]

    def string(self):
        n, shift = 0, 0
        while True:
            b = self.take("B")
            n |= (b & 0x7F) << shift
            shift += 7
            if b < 0x80:
                break
        text = self.raw[self.at:self.at + n].decode("utf-8")
        self.at += n
        return text

    def primitive(self, kind):
        formats = {1: "?", 2: "B", 6: "d", 7: "h", 8: "i", 9: "q", 10: "b", 11: "f"}
        if kind not in formats:
            raise ValueError("primitive type %d" % kind)
        return self.take(formats[kind])

    def class_record(self, with_library):
        object_id = self.take("i")
        name = self.string()
        names = [self.string() for _ in range(self.take("i"))]
        kinds = [self.take("B") for _ in names]
        extra = []
        for kind in kinds:
            if kind in (0, 7):
                extra.append(self.take("B"))
            elif kind == 3:
                extra.append(self.string())
            elif kind == 4:
                extra.append((self.string(), self.take("i")))
            else:
                extra.append(None)
        if with_library:
            self.take("i")
        self.classes[object_id] = (name, names, kinds, extra)
        return self.members(object_id, self.classes[object_id])

    def members(self, object_id, info):
        name, names, kinds, extra = info
        obj = {"$class": name}
        self.records[object_id] = obj
        for member, kind, more in zip(names, kinds, extra):
            obj[member] = self.primitive(more) if kind == 0 else self.record()
        return obj

    def record(self):
        kind = self.take("B")
        if kind == 1:
            object_id, metadata = self.take("ii")
            return self.members(object_id, self.classes[metadata])
        if kind in (4, 5):
            return self.class_record(kind == 5)
        if kind == 6:
            object_id = self.take("i")
            self.records[object_id] = self.string()
            return self.records[object_id]
        if kind == 9:
            return Ref(self.take("i"))
        if kind == 10:
            return None
        if kind == 12:
            self.take("i")
            self.string()
            return self.record()
        if kind == 15:
            object_id, length, element = self.take("iiB")
            self.records[object_id] = [self.primitive(element) for _ in range(length)]
            return self.records[object_id]
        if kind in (16, 17):
            object_id, length = self.take("ii")
            self.records[object_id] = [self.record() for _ in range(length)]
            return self.records[object_id]
        if kind == 7:
            object_id = self.take("i")
            self.take("B")
            self.take("i")
            length = self.take("i")
            self.take("B")
            self.string()
            self.take("i")
            self.records[object_id] = [self.record() for _ in range(length)]
            return self.records[object_id]
        raise ValueError("record type %d at byte %d" % (kind, self.at - 1))


class Ref:
    def __init__(self, object_id):
        self.object_id = object_id


def plain(value, records):
    if isinstance(value, Ref):
        value = records[value.object_id]
    if isinstance(value, list):
        return [plain(v, records) for v in value]
    if not isinstance(value, dict):
        return value
    name = value["$class"]
    if "value__" in value:
        return value["value__"]
    if name.startswith("System.Collections.Generic.List"):
        return plain(value["_items"], records)[: value["_size"]]
    if name.startswith("SaveMap"):
        return dict(zip(plain(value["Keys"], records), plain(value["Values"], records)))
    return {k: plain(v, records) for k, v in value.items()}


def read(path):
    reader = Reader(open(path, "rb").read())
    if reader.take("B") != 0:
        raise ValueError("no stream header")
    root_id = reader.take("iiii")[0]
    while reader.at < len(reader.raw):
        if reader.raw[reader.at] == 11:
            break
        reader.record()
    return plain(reader.records[root_id], reader.records)


if __name__ == "__main__":
    print(read(sys.argv[1]))
