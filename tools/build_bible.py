#!/usr/bin/env python3
"""Builds the Bible database from data/bible_books.tsv and data/bible_vocabulary.tsv.

    build_bible.py DATA_DIR OUTPUT.db

The verse text is stand-in text: sentences put together from the vocabulary by a seeded
generator, so the same inputs always give the same file.
"""
import random
import sys
from pathlib import Path

from catalogue import read_tsv
from dbfile import write_database

SEED = 4101
VERSES = 35569
HEADINGS = 3314
SECTION_TITLES = 38
PART_TITLES = 45
MISSPELT_TITLE = "예레미아서"
MISSPELT_CHAPTERS = 13
MISSPELT_ROWS = 56
MAX_CHAPTER_ROWS = 176
SPLIT_LABEL_CHAPTERS = 12

# Typical verses per chapter for each database group.
MEAN_VERSES = {"오경": 32, "역사서": 30, "시서와지혜": 22, "예언서": 26, "복음서": 44,
               "사도행전": 38, "서간서": 22, "묵시록": 20}

SCHEMA = [
    """CREATE TABLE bbl_index (
        code int NOT NULL,
        fname varchar(30),
        jangsu int,
        gubun1 varchar(10),
        gubun2 varchar(10))""",
    """CREATE TABLE bible (
        id int NOT NULL,
        bbl_categry varchar(10),
        bbl_chptTtl varchar(20),
        bbl_chptNum int,
        bbl_verses varchar(10),
        bbl_prgraph int,
        bbl_content varchar(1500),
        gubun int,
        bbl_code varchar(10),
        CodeNum int,
        sunseo int,
        bbl_cnt int,
        basecode varchar(10),
        groupid int)""",
]


class Vocabulary:
    def __init__(self, rows):
        self.rows = rows

    def words(self, slot, group):
        return [r["text"] for r in self.rows
                if r["slot"] == slot and (r["groups"] == "*" or group in r["groups"].split(","))]


class Writer:
    """Sentences of one database group, drawn from the vocabulary."""

    def __init__(self, rng, vocabulary, group):
        self.rng = rng
        self.group = group
        self.slots = {s: vocabulary.words(s, group) for s in
                      ["adv", "subj_h", "subj_p", "pred_h", "pred_p", "speech", "prayer",
                       "proverb", "exhort", "vision", "heading", "title1", "title2", "kind4"]}

    def pick(self, slot):
        return self.rng.choice(self.slots[slot])

    def narrative(self):
        r = self.rng.random()
        if r < 0.3:
            return "%s %s %s." % (self.pick("adv"), self.pick("subj_p"), self.pick("pred_p"))
        if r < 0.5:
            return "%s %s." % (self.pick("subj_p"), self.pick("pred_p"))
        if r < 0.7:
            return "%s %s." % (self.pick("subj_h"), self.pick("pred_h"))
        if r < 0.8:
            return "%s %s %s." % (self.pick("adv"), self.pick("subj_h"), self.pick("pred_h"))
        return '%s 이렇게 말씀하셨다. "%s."' % (self.pick("subj_h"), self.pick("speech"))

    def sentence(self, book):
        g = self.group
        if g == "시서와지혜":
            if book == "시편" or self.rng.random() < 0.3:
                return self.pick("prayer") + "."
            return self.pick("proverb") + "."
        if g == "예언서" and self.rng.random() < 0.25:
            return '주님께서 이렇게 말씀하신다. "%s."' % self.pick("speech")
        if g == "서간서" and self.rng.random() < 0.7:
            return self.pick("exhort") + "."
        if g == "묵시록" and self.rng.random() < 0.6:
            return self.pick("vision") + "."
        return self.narrative()

    def verse(self, book):
        first = self.sentence(book)
        if self.rng.random() < 0.6:
            return first
        second = self.sentence(book)
        return first if second == first else first + " " + second


def adjust(rng, values, total, low, high, fixed=()):
    """Moves values by one at a time, at seeded places, until they add up to total."""
    keys = [k for k in range(len(values)) if k not in fixed]
    while sum(values) != total:
        k = rng.choice(keys)
        step = 1 if sum(values) < total else -1
        if low[k] <= values[k] + step <= high[k]:
            values[k] += step


def verse_labels(count, split, after):
    """Labels of a chapter's verse rows; split puts one range or one sub-numbered verse after verse `after`."""
    labels = [str(n) for n in range(1, count + 1)]
    if split == "range":
        p = after + 1
        return labels[:p - 1] + ["%d-%d" % (p, p + 1)] + [str(n) for n in range(p + 2, count + 2)]
    if split == "sub":
        p = after + 1
        return labels[:p - 1] + ["%d(1)" % p, "%d(2)" % p] + [str(n) for n in range(p + 1, count)]
    return labels


def build(data):
    rng = random.Random(SEED)
    books = read_tsv(data / "bible_books.tsv")
    vocabulary = Vocabulary(read_tsv(data / "bible_vocabulary.tsv"))

    chapters = [(b, c) for b in books for c in range(1, int(b["jangsu"]) + 1)]
    psalm = lambda b, c, n: b["label"] == "시편" and c == n
    fixed_counts = {i: (176 if psalm(b, c, 119) else 2)
                    for i, (b, c) in enumerate(chapters) if psalm(b, c, 119) or psalm(b, c, 117)}
    verses = []
    for i, (b, c) in enumerate(chapters):
        mean = MEAN_VERSES[b["gubun2"]]
        verses.append(fixed_counts.get(i, max(3, min(120, int(rng.gauss(mean, mean * 0.3))))))
    adjust(rng, verses, VERSES, [3] * len(verses), [120] * len(verses), fixed_counts)

    headings = [0 if i in fixed_counts else 1 + v // 12 for i, v in enumerate(verses)]
    adjust(rng, headings, HEADINGS, [0] * len(verses), [min(v, 8) for v in verses], fixed_counts)

    open_chapters = [i for i in range(len(chapters)) if i not in fixed_counts]
    titled = rng.sample(open_chapters, SECTION_TITLES + PART_TITLES)
    section_title = set(titled[:SECTION_TITLES])
    part_title = set(titled[SECTION_TITLES:])
    split_at = {i: rng.choice(["range", "sub"]) for i in rng.sample(open_chapters, SPLIT_LABEL_CHAPTERS)}

    index_rows = [(int(b["code"]), b["label"], int(b["jangsu"]), b["gubun1"], b["gubun2"]) for b in books]
    rows = []
    writers = {}
    group_ids = {}
    for i, (b, c) in enumerate(chapters):
        group = b["gubun2"]
        writer = writers.setdefault(group, Writer(rng, vocabulary, group))
        group_id = group_ids.setdefault(group, len(group_ids) + 1)
        n = verses[i]
        marks = [1] + rng.sample(range(2, n + 1), headings[i] - 1) if headings[i] else []
        marks.sort()
        split = split_at.get(i)
        if split and (not marks or marks[-1] < n - 2):
            labels = verse_labels(n, split, max(marks[-1] if marks else 1, n - 3))
        else:
            labels = verse_labels(n, None, 0)
        chapter_rows = [(str(label), 5, writer.verse(b["label"])) for label in labels]
        heading_rows = []
        for v in marks:
            if i in section_title and v == 1:
                heading_rows.append(("1", 1, writer.pick("title1")))
            if i in part_title and v == 1:
                heading_rows.append(("1", 2, writer.pick("title2")))
            heading_rows.append((str(v), 3, writer.pick("heading")))
        if not marks:
            heading_rows += [("1", 1, writer.pick("title1"))] if i in section_title else []
            heading_rows += [("1", 2, writer.pick("title2"))] if i in part_title else []
        chapter_rows += heading_rows
        assert len(chapter_rows) <= MAX_CHAPTER_ROWS
        for k, (label, kind, text) in enumerate(chapter_rows):
            rows.append([b["gubun1"], b["title"], c, label, 1 if kind != 5 else 0, text, kind,
                         b["code"], int(b["code"]) * 1000 + c, k + 1, n, group, group_id])
        if b["title"] == "예레미야서" and c == int(b["jangsu"]):
            rows += misspelt_rows(rng, writer, b, group, group_id)
    return index_rows, [[k + 1] + r for k, r in enumerate(rows)]


def misspelt_rows(rng, writer, book, group, group_id):
    """Heading rows filed under a misspelling of the Jeremiah title."""
    counts = [MISSPELT_ROWS // MISSPELT_CHAPTERS] * MISSPELT_CHAPTERS
    for k in rng.sample(range(MISSPELT_CHAPTERS), MISSPELT_ROWS % MISSPELT_CHAPTERS):
        counts[k] += 1
    rows = []
    for c, count in enumerate(counts, start=1):
        for k, v in enumerate(sorted(rng.sample(range(1, 30), count))):
            rows.append([book["gubun1"], MISSPELT_TITLE, c, str(v), 1, writer.pick("kind4"), 4,
                         book["code"], int(book["code"]) * 1000 + c, k + 1, 0, group, group_id])
    return rows


def main(data, output):
    index_rows, bible_rows = build(Path(data))
    write_database(output, SCHEMA, [("bbl_index", index_rows), ("bible", bible_rows)])


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
