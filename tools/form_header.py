#!/usr/bin/env python3
"""Compiles the main window form into its header.

Usage: form_header.py UIC FORM HEADER

Runs uic on FORM and writes its output to HEADER with one change: the text pass
empties the score label with QLabel::clear() instead of setText(QString()).
QLabel::setText() returns early when the text is unchanged, so a score picture
shown under an empty text would survive the pass; clear() removes both.
"""

import subprocess
import sys

EMPTIED = "        labelHymn->setText(QString());\n"
CLEARED = "        labelHymn->clear();\n"


def main(uic, form, header):
    code = subprocess.run([uic, form], check=True, capture_output=True, text=True).stdout
    if code.count(EMPTIED) != 1:
        raise SystemExit(f"{form}: expected one empty text of labelHymn in the text pass")
    with open(header, "w", encoding="utf-8") as f:
        f.write(code.replace(EMPTIED, CLEARED))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
