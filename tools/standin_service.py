#!/usr/bin/env python3
"""A stand-in for the Church's web service and the update server, for trying the program by hand.

    python3 tools/standin_service.py PORT

serves on 127.0.0.1:PORT every address the program asks for: the Mass list and the day pages,
the saint picture pages and pictures, hymn scores and recording heads, holy-place pictures and
link, the service's home page and the update information file. The content is made up from
data/ and from the date; pictures are drawn here. Python 3 standard library only.
"""
import datetime
import functools
import hashlib
import html
import struct
import sys
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import parse_qs, unquote, urlsplit

sys.path.insert(0, str(Path(__file__).resolve().parent))
from catalogue import NULL, read_tsv  # noqa: E402

DATA = Path(__file__).resolve().parent.parent / "data"
LIST_DAYS = 30
VERSION = "0.9.9"
WEEKDAYS = ["월요일", "화요일", "수요일", "목요일", "금요일", "토요일", "일요일"]


def seed(*parts):
    """A number that depends only on the parts."""
    return int.from_bytes(hashlib.sha256("/".join(map(str, parts)).encode()).digest()[:4], "big")


# Catalogue

@functools.lru_cache(maxsize=None)
def hymn_names():
    rows = read_tsv(DATA / "hymns.tsv")
    scores = {row["vcFileName1998"]: row for row in rows}
    recordings = {row["vcFileName2004"] for row in rows if row["vcFileName2004"] not in ("", NULL)}
    return scores, recordings


@functools.lru_cache(maxsize=None)
def holy_places():
    """(orgnum, firstpict) -> row, for every holy place that has a first picture."""
    places = {}
    for row in read_tsv(DATA / "holy_places.tsv"):
        if row["firstpict"] not in ("", NULL):
            places[(row["orgnum"], row["firstpict"])] = row
    return places


@functools.lru_cache(maxsize=None)
def saints():
    return {row["saintid"]: row for row in read_tsv(DATA / "saints.tsv")}


# Daily Mass

def day_title(day):
    season = "대림" if day.month == 12 and day.day < 25 else "연중"
    return "%s 제%d주간 %s" % (season, day.isocalendar()[1], WEEKDAYS[day.weekday()])


def day_link(day):
    return "iPhoneMissaView.asp?goMonth=%s&gubun=1" % day.isoformat()


def mass_list(today):
    items = []
    for offset in range(-LIST_DAYS, LIST_DAYS + 1):
        day = today + datetime.timedelta(days=offset)
        link = html.escape(day_link(day))
        items.append(
            '  <item rss:about="%s">\n'
            "    <title>%s</title>\n"
            "    <link>%s</link>\n"
            "    <description>%d년%d월 %d일 %s</description>\n"
            "  </item>\n" % (link, day_title(day), link, day.year, day.month, day.day,
                              WEEKDAYS[day.weekday()]))
    return ('<?xml version="1.0" encoding="utf-8"?>\n'
            '<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"\n'
            '         xmlns:rss="http://purl.org/rss/1.0/">\n'
            "  <channel>\n    <title>매일미사</title>\n"
            "    <description>날마다 미사의 독서와 복음 (시험용)</description>\n  </channel>\n"
            + "".join(items) + "</rdf:RDF>\n").encode("utf-8")


SENTENCES = [
    "주님께서는 당신 백성을 잊지 않으시고 언제나 가까이 계신다.",
    "너희는 서로 사랑하여라. 그것이 내 계명이다.",
    "깨어 기도하며 주님의 날을 기다려라.",
    "가난한 이들에게 빵을 나누는 이는 복되다.",
    "주님의 말씀은 내 발에 등불, 내 길에 빛이다.",
    "두려워하지 마라. 내가 너와 함께 있다.",
    "작은 일에 충실한 이는 큰일에도 충실하다.",
    "평화를 이루는 사람들은 행복하다.",
]


def day_content(day):
    """The content block's lines: HTML in UTF-8 with the service's markers."""
    number = seed("day", day.isoformat())
    pick = [SENTENCES[(number >> shift) % len(SENTENCES)] for shift in range(0, 24, 3)]
    psalm = (number % 150) + 1
    lines = [
        "<content><![CDATA[$%%입당송%%$^%s^" % pick[0],
        "^$%%본기도%%$^%s %s^" % (pick[1], pick[2]),
        "^$%%제1독서%%$^{이 독서는 시험용으로 지어낸 글입니다.}^%s^%s^" % (pick[3], pick[4]),
        "^$%%화답송%%$^시편 %d^◎ 주님, 당신 얼굴을 저희에게 비추소서.^" % psalm,
        "^$%%복음%%$^%s^%s^%s^" % (pick[5], pick[6], pick[7]),
        "^$%%영성체송%%$^%s<br><br><br>]]></content>" % pick[0],
    ]
    return lines


def day_page(day):
    title = "%d월 %d일 %s" % (day.month, day.day, day_title(day))
    page = (b'<?xml version="1.0" encoding="euc-kr"?>\n<rss version="2.0">\n<channel>\n<item>\n'
            + b"<title><![CDATA[" + title.encode("euc_kr") + b"]]></title>\n"
            + b"<description><![CDATA[" + "오늘의 독서와 복음".encode("euc_kr")
            + b"]]></description>\n")
    page += "\n".join(day_content(day)).encode("utf-8") + b"\n"
    page += ("<pubDate>%s</pubDate>\n</item>\n</channel>\n</rss>\n" % day.isoformat()).encode()
    return page


# Pictures

def png(width, height, pixel):
    """A PNG of RGB pixels; pixel(x, y) gives (r, g, b)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def colour(number):
    return (80 + number % 150, 80 + (number >> 8) % 150, 80 + (number >> 16) % 150)


@functools.lru_cache(maxsize=256)
def card(key, width=320, height=240):
    """A coloured card with a frame, a disc and a bar, all decided by the key."""
    number = seed("card", key)
    back = colour(number)
    front = colour(number >> 5)
    cx, cy, r = width // 3 + number % 40, height // 2, height // 4
    bar_top = height - height // 5

    def pixel(x, y):
        if x < 6 or y < 6 or x >= width - 6 or y >= height - 6:
            return (255, 255, 255)
        if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
            return front
        if bar_top <= y < bar_top + 12 and width // 2 <= x < width - 20:
            return (40, 40, 40)
        return back

    return png(width, height, pixel)


@functools.lru_cache(maxsize=64)
def score(name, width=480, height=640):
    """A score sheet: staves of five lines with a few note heads."""
    number = seed("score", name)

    def pixel(x, y):
        if y < 40 or y > height - 30 or x < 30 or x > width - 30:
            return (255, 255, 255)
        stave, line = divmod(y - 40, 90)
        if line <= 48 and line % 12 == 0:
            return (0, 0, 0)
        note_x = 60 + ((number >> (stave % 8)) % 7) * 55
        if line < 48 and (x - note_x) % 110 < 12 and abs(line - 18 - (x // 110) % 3 * 6) < 5:
            return (0, 0, 0)
        return (255, 255, 255)

    return png(width, height, pixel)


# Saint picture pages

def saint_picture_count(saint_id):
    """0 (only "nophoto.png") to 3 pictures, decided by the id."""
    return seed("saint", saint_id) % 4


def saint_page(saint_id, origin):
    name = saints().get(saint_id, {}).get("saintname", "")
    count = saint_picture_count(saint_id)
    lines = ["<html>", "<head><title>%s</title></head>" % html.escape(name), "<body>"]
    if count == 0:
        lines.append('<IMG src="nophoto.png" border=0>')
    for k in range(1, count + 1):
        lines.append('<p><IMG src="%s/saint/photo/%s-%d.png" width=300 border=0></p>'
                     % (origin, saint_id, k))
    lines += ["</body>", "</html>", ""]
    return "\r\n".join(lines).encode("utf-8")


# Pages of the web sites

def home_page():
    return ("<html><head><meta charset='utf-8'><title>시험용 교회 서비스</title></head><body>"
            "<h1>시험용 교회 서비스</h1><p>매일미사, 성인, 성가, 성지를 흉내 내는 시험용 서버입니다.</p>"
            "<ul><li><a href='/missa/iPhoneMissaList.asp'>매일미사 목록</a></li>"
            "<li><a href='/holyplace'>성지</a></li></ul></body></html>").encode("utf-8")


def holy_place_page():
    rows = "".join("<li>%s (%s)</li>" % (html.escape(row["name1"]), html.escape(row["gyoguname"]))
                   for row in holy_places().values())
    return ("<html><head><meta charset='utf-8'><title>성지</title></head><body><h1>성지</h1>"
            "<ul>%s</ul></body></html>" % rows).encode("utf-8")


def update_info():
    lines = ["mac;%s;벨모린 %s;현재 판입니다.;http://127.0.0.1/velmorin.dmg;-" % (VERSION, VERSION),
             "info;시험용 서버;이 알림은 시험용 서버가 보냅니다.", ""]
    return "\n".join(lines).encode("euc_kr")


# Serving

class Handler(BaseHTTPRequestHandler):
    server_version = "StandIn/1.0"

    def origin(self):
        host = self.headers.get("Host") or "127.0.0.1:%d" % self.server.server_address[1]
        return "http://" + host

    def answer(self, method):
        url = urlsplit(self.path)
        path = unquote(url.path)
        query = parse_qs(url.query)
        today = datetime.date.today()
        found = self.route(path, query, today)
        if found is None:
            self.send(404, "text/plain; charset=utf-8", "찾을 수 없습니다.\n".encode(), method)
        else:
            self.send(200, found[0], found[1], method)

    def route(self, path, query, today):
        if path == "/":
            return "text/html; charset=utf-8", home_page()
        if path == "/missa/iPhoneMissaList.asp":
            return "text/xml; charset=utf-8", mass_list(today)
        if path == "/missa/iPhoneMissaView.asp":
            try:
                day = datetime.date.fromisoformat(query.get("goMonth", [""])[0])
            except ValueError:
                return None
            return "text/xml", day_page(day)
        if path == "/saint/ImgView.asp":
            saint_id = query.get("saintid", [""])[0]
            if not saint_id.isdigit():
                return None
            return "text/html; charset=utf-8", saint_page(saint_id, self.origin())
        if path.startswith("/saint/photo/") and path.endswith(".png"):
            saint_id, _, number = path[len("/saint/photo/"):-4].partition("-")
            if number.isdigit() and 1 <= int(number) <= saint_picture_count(saint_id):
                return "image/png", card("saint/%s/%s" % (saint_id, number))
            return None
        if path.startswith("/sungga/img/") and path.endswith(".jpg"):
            name = path[len("/sungga/img/"):-4]
            return ("image/png", score(name)) if name in hymn_names()[0] else None
        if path.startswith("/sungga/mp3/") and path.endswith(".mp3"):
            name = path[len("/sungga/mp3/"):-4]
            return ("audio/mpeg", b"") if name in hymn_names()[1] else None
        if path.startswith("/JXDATA/ORG/"):
            parts = path.split("/")
            if len(parts) == 6 and parts[4] == "First" and (parts[3], parts[5]) in holy_places():
                return "image/png", card("holyplace/%s" % parts[3], 400, 300)
            return None
        if path == "/holyplace":
            return "text/html; charset=utf-8", holy_place_page()
        if path == "/~korrandi/download.info":
            return "text/plain; charset=euc-kr", update_info()
        return None

    def send(self, status, content_type, body, method):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if method == "GET":
            self.wfile.write(body)

    def do_GET(self):
        self.answer("GET")

    def do_HEAD(self):
        self.answer("HEAD")


def main(argv):
    if len(argv) != 2 or not argv[1].isdigit():
        sys.stderr.write("usage: %s PORT\n" % argv[0])
        return 2
    port = int(argv[1])
    server = ThreadingHTTPServer(("127.0.0.1", port), Handler)
    print("Stand-in service on http://127.0.0.1:%d (Ctrl+C ends it)" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
