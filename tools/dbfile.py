"""Writes an SQLite database file from scratch, so that equal input gives equal bytes."""
import os
import sqlite3

from catalogue import value

DEFAULT_TYPE = "varchar(100)"


def create_table(table, columns, types, rename=None):
    """CREATE statement for columns in this order; types maps a column to its declared type."""
    rename = rename or {}
    declared = ["%s %s" % (rename.get(c, c), types.get(c, DEFAULT_TYPE)) for c in columns]
    return "CREATE TABLE %s (\n    %s)" % (table, ",\n    ".join(declared))


def typed_rows(rows, columns, types):
    """Data-file rows as database values: integer columns as integers, the NULL marker as NULL."""
    out = []
    for row in rows:
        cells = []
        for c in columns:
            v = value(row[c])
            if v is not None and types.get(c, "").upper().startswith(("INT", "TINYINT")):
                v = int(v) if v != "" else None
            cells.append(v)
        out.append(cells)
    return out


def write_database(path, schema, tables):
    """schema: CREATE statements; tables: (table name, rows) pairs, rows in storage order."""
    temporary = str(path) + ".tmp"
    if os.path.exists(temporary):
        os.remove(temporary)
    connection = sqlite3.connect(temporary)
    try:
        for statement in schema:
            connection.execute(statement)
        for name, rows in tables:
            if rows:
                marks = ",".join("?" * len(rows[0]))
                connection.executemany("INSERT INTO %s VALUES (%s)" % (name, marks), rows)
        connection.commit()
        connection.execute("VACUUM")
    finally:
        connection.close()
    os.replace(temporary, path)
