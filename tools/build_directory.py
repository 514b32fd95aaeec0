#!/usr/bin/env python3
"""Builds the directory database (tables parish, org, orgmissa, shrine) from data/.

    build_directory.py DATA_DIR OUTPUT.db
"""
import sys
from pathlib import Path

from catalogue import MASS_COLUMNS, ORG_COLUMNS, PARISH_COLUMNS, read_tsv
from dbfile import create_table, typed_rows, write_database

PARISH_TYPES = {"cnum": "int NOT NULL", "cname": "varchar(50)", "dname": "varchar(50)",
                "zip": "varchar(7)", "addr": "varchar(100)", "latgeo": "varchar(20)",
                "longgeo": "varchar(20)", "phone": "varchar(20)", "saint": "varchar(50)",
                "fax": "varchar(20)", "email": "varchar(100)", "web": "varchar(100)",
                "ordo": "varchar(50)", "frname": "varchar(20)", "frbaptname": "varchar(20)"}

ORG_TYPES = {"orgnum": "int NOT NULL", "name1": "varchar(50)", "name2": "varchar(50)",
             "orgtype": "varchar(20)", "gyocode": "varchar(2)", "gyoguname": "varchar(50)",
             "zip": "varchar(7)", "addr1": "varchar(100)", "addr2": "varchar(100)",
             "addr3": "varchar(100)", "phone": "varchar(20)", "fax": "varchar(20)",
             "email": "varchar(100)", "homepage": "varchar(100)", "org1": "varchar(50)",
             "visit": "text", "purpose": "text", "saint": "varchar(50)",
             "firstpict": "varchar(50)", "visitpict": "varchar(50)", "latgeo": "varchar(20)",
             "longgeo": "varchar(20)", "members": "int", "capacity": "int", "sortno": "int",
             "useyn": "char(1)", "note": "text", "tourinfo": "text"}

MASS_TYPES = {"missanum": "int NOT NULL", "orgnum": "int NOT NULL", "mtime": "varchar(5)",
              "weekcode": "tinyint", "mday": "varchar(2)", "mgubun": "varchar(8)",
              "content": "varchar(500)", "lang": "varchar(10)", "season": "varchar(10)",
              "note": "varchar(100)", "regdate": "varchar(10)", "moddate": "varchar(10)",
              "useyn": "char(1)"}


def main(data, output):
    data = Path(data)
    parishes = sorted(read_tsv(data / "parishes.tsv"), key=lambda r: int(r["cnum"]))
    orgs = read_tsv(data / "organisations.tsv")
    masses = read_tsv(data / "mass_times.tsv")
    shrines = read_tsv(data / "holy_places.tsv")
    schema = [create_table("parish", PARISH_COLUMNS, PARISH_TYPES),
              create_table("org", ORG_COLUMNS, ORG_TYPES, {"orgnum": "OrgNum"}),
              create_table("orgmissa", MASS_COLUMNS, MASS_TYPES),
              create_table("shrine", ORG_COLUMNS, ORG_TYPES)]
    write_database(output, schema, [
        ("parish", typed_rows(parishes, PARISH_COLUMNS, PARISH_TYPES)),
        ("org", typed_rows(orgs, ORG_COLUMNS, ORG_TYPES)),
        ("orgmissa", typed_rows(masses, MASS_COLUMNS, MASS_TYPES)),
        ("shrine", typed_rows(shrines, ORG_COLUMNS, ORG_TYPES))])


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
