#!/usr/bin/env python3
"""Writes the main window form with its catalogue items.

Usage: form_catalogue.py TEMPLATE DATA_DIR OUTPUT

TEMPLATE is src/velmorin.ui, whose catalogue trees are empty. The items of the
eight Bible book trees, the parish tree and the holy-place tree are read from
the catalogue files in DATA_DIR, the same files the databases are built from,
and written into OUTPUT, which uic then compiles.
"""

import sys
import xml.etree.ElementTree as ET

from catalogue import read_tsv

PARISH_SUFFIX = " 본당"


def bible_trees(data_dir):
    """{tree name: [(book label, [chapter labels])]} in book order."""
    trees = {}
    for row in read_tsv(f"{data_dir}/bible_books.tsv"):
        chapters = [f"제 {n}장" for n in range(1, int(row["jangsu"]) + 1)]
        trees.setdefault(row["tree"], []).append((row["label"], chapters))
    return trees


def directory_trees(data_dir):
    """The parish tree and the holy-place tree: groups in diocese order, leaves in file order."""
    dioceses = sorted(read_tsv(f"{data_dir}/dioceses.tsv"), key=lambda r: int(r["row"]))
    parishes = {}
    for row in read_tsv(f"{data_dir}/parishes.tsv"):
        if row["entry"] == "1":
            parishes.setdefault(row["dname"], []).append(row["cname"] + PARISH_SUFFIX)
    places = {}
    for row in read_tsv(f"{data_dir}/holy_places.tsv"):
        places.setdefault(row["gyoguname"], []).append(row["name1"])

    parish_tree = [(d["dname"], parishes[d["dname"]]) for d in dioceses]
    place_tree = [(d["region"], places[d["dname"]]) for d in dioceses if d["region"]]
    return {"treeWidgetParishSearch": parish_tree, "treeWidgetHolyGround": place_tree}


def text_item(parent, label):
    item = ET.SubElement(parent, "item")
    prop = ET.SubElement(item, "property", name="text")
    ET.SubElement(prop, "string").text = label
    return item


def fill_tree(widget, groups):
    for label, leaves in groups:
        group = text_item(widget, label)
        for leaf in leaves:
            text_item(group, leaf)


def main(template, data_dir, output):
    form = ET.parse(template)
    widgets = {w.get("name"): w for w in form.iter("widget")}
    catalogue = bible_trees(data_dir)
    catalogue.update(directory_trees(data_dir))
    for name, groups in catalogue.items():
        tree = widgets.get(name)
        if tree is None or tree.get("class") != "QTreeWidget":
            raise SystemExit(f"{template}: no tree named {name}")
        fill_tree(tree, groups)
    form.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
