"""Reading and writing the tab-separated data files of data/ (see data/README.md)."""
from pathlib import Path

NULL = "\\N"

PARISH_COLUMNS = ["cnum", "cname", "dname", "zip", "addr", "latgeo", "longgeo", "phone", "saint",
                  "fax", "email", "web", "ordo", "frname", "frbaptname"]

# Tables org and shrine share these 48 columns; org spells the first one OrgNum.
ORG_COLUMNS = ["orgnum", "name1", "name2", "orgtype", "gyocode", "gyoguname", "zip", "addr1",
               "addr2", "addr3", "phone", "fax", "email", "homepage", "org1", "visit", "purpose",
               "saint", "firstpict", "visitpict", "latgeo", "longgeo", "founded", "rep", "repbapt",
               "staff", "members", "buildyear", "feast", "bus", "subway", "parking", "car",
               "lodging", "meal", "capacity", "retreat", "guide", "reservation", "opentime",
               "closeday", "fee", "note", "tourinfo", "regdate", "moddate", "useyn", "sortno"]

MASS_COLUMNS = ["missanum", "orgnum", "mtime", "weekcode", "mday", "mgubun", "content", "lang",
                "season", "note", "regdate", "moddate", "useyn"]


def read_tsv(path):
    """Rows of a data file as dicts; the header line names the columns."""
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    header = lines[0].split("\t")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(header):
            raise ValueError("%s:%d: %d cells, expected %d" % (path, number, len(cells), len(header)))
        rows.append(dict(zip(header, cells)))
    return rows


def write_tsv(path, columns, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(columns) + "\n")
        for row in rows:
            cells = [row[c] for c in columns]
            for cell in cells:
                if "\t" in cell or "\n" in cell or "\r" in cell:
                    raise ValueError("tab or line end in %r" % cell)
            f.write("\t".join(cells) + "\n")


def value(cell):
    """A cell as stored in a database: the NULL marker becomes None."""
    return None if cell == NULL else cell


def read_dioceses(folder):
    return read_tsv(Path(folder) / "dioceses.tsv")
