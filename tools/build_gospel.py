#!/usr/bin/env python3
"""Builds the hymnal database (table gospel) from data/hymns.tsv.

    build_gospel.py DATA_DIR OUTPUT.db
"""
import sys
from pathlib import Path

from catalogue import read_tsv
from dbfile import create_table, typed_rows, write_database

COLUMNS = [("nSerial", "int"), ("vcTitle", "varchar(50)"), ("vcBookTitle", "varchar(30)"),
           ("vcSongIndex", "varchar(4)"), ("cPeriodType", "varchar(30)"),
           ("cJenreType", "varchar(30)"), ("vcMusicAuth", "varchar(40)"),
           ("vcSongAuth", "varchar(40)"), ("vcBeginLine", "varchar(100)"),
           ("vcFileName1998", "varchar(15)"), ("vcFileName2004", "varchar(15)"),
           ("vcContent", "text")]


def main(data, output):
    names = [c for c, _ in COLUMNS]
    types = dict(COLUMNS)
    hymns = sorted(read_tsv(Path(data) / "hymns.tsv"), key=lambda r: int(r["nSerial"]))
    write_database(output, [create_table("gospel", names, types)],
                   [("gospel", typed_rows(hymns, names, types))])


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
