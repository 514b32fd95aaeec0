#!/usr/bin/env python3
"""Builds the saints database (tables jxsaint, jxsaintsame) from data/saints*.tsv.

    build_saints.py DATA_DIR OUTPUT.db
"""
import sys
from pathlib import Path

from catalogue import read_tsv
from dbfile import create_table, typed_rows, write_database

SAINT_COLUMNS = [("saintid", "INTEGER"), ("saintname", "TEXT"), ("saintname2", "TEXT"),
                 ("galadaym", "INTEGER"), ("galadayd", "INTEGER"), ("status1", "TEXT"),
                 ("status2", "TEXT"), ("status3", "TEXT"), ("kind", "TEXT"), ("region", "TEXT"),
                 ("years", "TEXT"), ("biography", "TEXT")]
SAME_COLUMNS = [("saintid", "INTEGER"), ("samename", "TEXT")]


def table(data, file, name, columns):
    names = [c for c, _ in columns]
    types = dict(columns)
    return create_table(name, names, types), (name, typed_rows(read_tsv(data / file), names, types))


def main(data, output):
    data = Path(data)
    saints = table(data, "saints.tsv", "jxsaint", SAINT_COLUMNS)
    same = table(data, "saints_same.tsv", "jxsaintsame", SAME_COLUMNS)
    write_database(output, [saints[0], same[0]], [saints[1], same[1]])


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
