#!/usr/bin/env python3
"""Invents the directory data once: parishes, holy places, organisations and Mass times.

Run by hand (not by the build); its output is kept in data/ as the project's data:
    python3 tools/invent_directory.py data
Seeded, so a second run writes the same files.
"""
import random
import sys
from pathlib import Path

from catalogue import (ORG_COLUMNS, MASS_COLUMNS, PARISH_COLUMNS, read_dioceses, write_tsv)

SEED = 20261214

# Parish rows per diocese row, rows without an entry given by their cnum.
PARISH_ROWS = [218, 54, 114, 113, 191, 44, 68, 152, 110, 66, 70, 36, 118, 86, 25, 96]
NO_ENTRY_CNUMS = [[1423, 1489], [], [11], [], [137, 141, 204], [491], [], [701], [745],
                  [], [], [], [1043], [], [], [1343]]
TRAILING_BLANK_CNUM = 141
# cnum runs through the dioceses in this order of codes.
CNUM_CODE_ORDER = ["12", "13", "14", "15", "16", "17", "21", "22", "23", "24", "25",
                   "31", "32", "33", "41", "11"]
HOLY_PLACES = [10, 5, 18, 6, 18, 6, 6, 8, 10, 4, 5, 16, 4, 14, 6]

ORG_ROWS = 2319
PADDED_ROWS = 736
PADDED_WIDTH = 30
ORG_ROWS_WITHOUT_DIOCESE = 479
MASS_ROWS = 3958
MASS_MAX_PER_ORG = 37

# Places per diocese row: (province, cities, area code, latitude, longitude).
PLACES = [
    ("가온특별시", ["가온특별시"], "02", 37.55, 126.98),
    ("강원도", ["춘천시", "속초시", "홍천군", "철원군", "인제군"], "033", 37.88, 127.73),
    ("충청남도", ["대전광역시", "천안시", "공주시", "서산시", "논산시"], "042", 36.35, 127.38),
    ("인천광역시", ["인천광역시", "부천시", "김포시"], "032", 37.45, 126.70),
    ("경기도", ["수원시", "용인시", "성남시", "안양시", "평택시", "화성시"], "031", 37.26, 127.03),
    ("강원도", ["원주시", "영월군", "정선군", "평창군"], "033", 37.34, 127.92),
    ("경기도", ["의정부시", "고양시", "파주시", "남양주시"], "031", 37.74, 127.05),
    ("경상북도", ["대구광역시", "경주시", "구미시", "김천시"], "053", 35.87, 128.60),
    ("경상남도", ["부산광역시", "울산광역시", "양산시"], "051", 35.18, 129.08),
    ("충청북도", ["청주시", "충주시", "제천시", "음성군"], "043", 36.64, 127.49),
    ("경상남도", ["창원시", "진주시", "통영시", "거제시"], "055", 35.23, 128.68),
    ("경상북도", ["안동시", "영주시", "문경시", "상주시"], "054", 36.57, 128.73),
    ("전라남도", ["광주광역시", "목포시", "순천시", "여수시", "나주시"], "062", 35.16, 126.85),
    ("전라북도", ["전주시", "익산시", "군산시", "정읍시", "남원시"], "063", 35.82, 127.15),
    ("제주특별자치도", ["제주시", "서귀포시"], "064", 33.50, 126.53),
    ("경기도", ["연천군", "포천시", "화천군", "계룡시", "진해구"], "031", 37.10, 127.40),
]

FIRST = ("가 갈 감 강 개 거 고 공 관 구 군 금 기 길 나 남 내 노 능 다 단 덕 도 동 두 둔 등 만 망 매 "
         "명 모 목 무 문 미 반 방 배 백 범 법 보 복 봉 부 북 사 산 삼 상 새 서 석 선 설 성 세 소 송 수 "
         "숭 신 쌍 아 애 양 어 여 역 연 영 오 옥 온 왕 외 용 우 운 월 유 율 은 응 이 인 일 임 자 작 잠 장 "
         "재 정 조 종 죽 중 증 지 진 창 천 초 충 태 통 파 판 평 포 풍 하 학 한 합 항 해 행 향 현 호 홍 "
         "화 환 황 회 효 후 흑 흥").split()
SECOND = ("가 계 곡 내 능 담 당 덕 도 두 량 령 로 룡 리 림 막 명 문 미 방 봉 북 산 서 석 선 성 송 수 "
          "안 암 양 역 연 영 오 온 와 우 원 월 은 음 인 일 장 정 제 조 죽 지 진 천 촌 치 탄 평 포 학 "
          "현 호 화 흥").split()
NAME_ENDINGS = ["", "", "", "동", "동", "동", "리", "읍", "골"]
ORDERS = ["작은형제회", "예수회", "성 베네딕도회", "살레시오회", "도미니코회", "말씀의 선교수도회",
          "성 골롬반 외방선교회", "꼰벤뚜알 성 프란치스코회", "가르멜 수도회", "글라렛 선교수도회"]
SAINTS = ["성 요셉", "성모 마리아", "성 베드로", "성 바오로", "성 안드레아", "성 김대건 안드레아",
          "성 정하상 바오로", "성 프란치스코", "성 아우구스티노", "성녀 소화 데레사", "성 미카엘",
          "성 요한 세례자", "성 토마스", "성 야고보", "성녀 모니카", "성 라파엘", "성 가브리엘",
          "성 안토니오", "성 베네딕토", "성녀 아녜스", "성녀 루치아", "성 스테파노", "성 필립보"]
SURNAMES = "김 이 박 최 정 강 조 윤 장 임 한 오 서 신 권 황 안 송 류 홍".split()
GIVEN = "민수 영호 성민 정훈 재원 동현 상철 기석 준영 태호 현우 병철 승훈 광수 진호 용석 형준".split()
BAPTISMAL = ("요셉 베드로 바오로 안드레아 요한 야고보 토마스 필립보 마태오 시몬 스테파노 미카엘 "
             "라파엘 프란치스코 아우구스티노 베네딕토 도미니코 안토니오 루카 마르코").split()
ROADS = "로 길 대로".split()

SHRINE_KINDS_PLAIN = ["성지", "순교성지", "순교터", "공소", "성당", "묘역", "성모동산", "순례지", "교우촌"]
SHRINE_KINDS_BLANK = ["성지", "순교성지", "순교자 묘역", "성모 순례지", "옛 공소", "신앙 유적지",
                      "순교 기념관", "성당", "교우촌 터"]
SHRINE_ALT = ["옛터", "순교터", "생가터", "교우촌", "공소터", "옛 성당", "묘소"]
OTHER_KINDS = [("수녀원", "수도회"), ("수도원", "수도회"), ("피정의 집", "피정시설"),
               ("청소년 수련원", "교육기관"), ("요양원", "복지시설"), ("복지관", "복지시설"),
               ("유치원", "교육기관"), ("성서 못자리", "단체"), ("사목 연구소", "단체"),
               ("성소 센터", "단체"), ("병원 원목실", "복지시설"), ("가톨릭 회관", "단체")]
WEEKDAYS = "일 월 화 수 목 금 토".split()


def stems(rng):
    """All two-syllable stems in a seeded order."""
    pool = [a + b for a in FIRST for b in SECOND if a != b]
    rng.shuffle(pool)
    return pool


def fit(name):
    return "본당" not in name and "교구" not in name


class Names:
    def __init__(self, rng):
        self.rng = rng
        self.pool = stems(rng)
        self.used = set()

    def stem(self):
        while True:
            s = self.pool.pop()
            if s not in self.used:
                self.used.add(s)
                return s

    def parish(self, military):
        s = self.stem()
        if military:
            return self.rng.choice([s + "대", s + "대", s + "부대", "해군" + s, "공군" + s, s])
        r = self.rng.random()
        if r < 0.02:
            return s + self.rng.choice(["(준)", "(선교)"])
        return s + self.rng.choice(NAME_ENDINGS)


def parish_names(rng, names):
    """Entry names per diocese row: shared names, name families, then single names."""
    entries = [PARISH_ROWS[i] - len(NO_ENTRY_CNUMS[i]) for i in range(16)]
    lists = [[] for _ in range(16)]
    # 70 names under two dioceses, 5 under three.
    for count in [3] * 5 + [2] * 70:
        name = names.stem() + rng.choice(["", "동"])
        rows = rng.sample(range(15), count)
        for r in rows:
            lists[r].append(name)
    # Families: a name beginning another, and numbered districts before the plain one.
    for _ in range(40):
        d = rng.randrange(15)
        s = names.stem()
        if rng.random() < 0.5:
            family = [s, s + "동"]
        else:
            family = [s + "1동", s + "2동", s + "동"][: rng.choice([2, 3])]
        if len(lists[d]) + len(family) <= entries[d] - 5:
            lists[d].extend(family)
    # A few names ending in the word for church, and one holding the word for parish.
    for _ in range(4):
        lists[rng.randrange(15)].append(names.stem() + "성당")
    lists[0].append(names.stem() + "(모본당)")
    for d in range(16):
        while len(lists[d]) < entries[d]:
            name = names.parish(military=(d == 15))
            if fit(name) and name not in lists[d]:
                lists[d].append(name)
        lists[d].sort()
    return lists


def cnum_bases(dioceses):
    bases = {}
    n = 1
    for code in CNUM_CODE_ORDER:
        row = next(d for d in dioceses if d["code"] == code)
        bases[int(row["row"])] = n
        n += PARISH_ROWS[int(row["row"])]
    return bases


def insert_missing(lists, bases):
    """Adds the rows without an entry so that each lands at its cnum in name order."""
    rows = []
    for d, names in enumerate(lists):
        flagged = [(n, True) for n in names]
        for cnum in NO_ENTRY_CNUMS[d]:
            k = cnum - bases[d]
            prev = flagged[k - 1][0]
            name = prev + " " if cnum == TRAILING_BLANK_CNUM else prev.split("(")[0] + "(준)"
            flagged.insert(k, (name, False))
            assert [n for n, _ in flagged] == sorted(n for n, _ in flagged), name
        rows.append(flagged)
    return rows


def phone(rng, area):
    return "%s-%d-%04d" % (area, rng.randrange(200, 999), rng.randrange(10000))


def address(rng, names, d):
    province, cities, _, _, _ = PLACES[d]
    city = rng.choice(cities)
    district = names.stem() + rng.choice(["구", "동", "읍", "면"])
    road = names.stem() + rng.choice(ROADS)
    head = city if city.startswith(province[:2]) or "광역시" in city or "특별" in city else province + " " + city
    return "%s %s %s %d" % (head, district, road, rng.randrange(1, 400))


def zipcode(rng, d):
    return "%03d-%03d" % (100 + d * 50 + rng.randrange(50), rng.randrange(1000))


def geo(rng, d):
    _, _, _, lat, lon = PLACES[d]
    return "%.6f" % (lat + rng.uniform(-0.3, 0.3)), "%.6f" % (lon + rng.uniform(-0.3, 0.3))


def person(rng):
    return rng.choice(SURNAMES) + rng.choice(GIVEN), rng.choice(BAPTISMAL)


def directions(rng, place):
    parts = ["■ 자가용 : %s 나들목에서 나와 %d번 국도를 따라 %d분 거리" % (place, rng.randrange(1, 80), rng.randrange(5, 40)),
             "■ 대중교통 : %s 터미널에서 시내버스 %d번 승차 후 %s 정류장 하차" % (place, rng.randrange(1, 900), place)]
    if rng.random() < 0.6:
        parts.append("♣ 주차 : 성당 마당 또는 인근 공영 주차장 이용")
    if rng.random() < 0.4:
        parts.append("※ 단체 방문은 미리 사무실로 연락 바랍니다.")
    if rng.random() < 0.3:
        parts.append("[문의] 사무실 평일 오전 9시부터 오후 6시까지")
    return " ".join(parts)


def parish_purpose(rng, name, year):
    return rng.choice([
        "%d년 %s 공소에서 본당으로 승격하여 지역 신자들의 신앙 공동체로 자리 잡았다." % (year, name),
        "%d년 설립된 본당으로 교우들이 함께 기도하고 이웃을 섬기는 공동체이다." % year,
        "%d년 분가하여 설립되었으며 청소년 사목과 지역 봉사에 힘쓰고 있다." % year,
        "%d년 새 성전을 봉헌하였고 매주 성경 공부와 성가대 활동이 활발하다." % year,
    ])


def shrine_names(rng, names, regions):
    """Holy-place names per region: 79 with a blank, 19 with a parenthesised part (2 inside)."""
    fixed = {4: ["수원 성곽 순교터"], 5: ["수원리 옛 공소"], 7: ["대구 새말 순교 기념관"],
             13: ["전주 솔내 성지", "서당골", "바위 서당골 묘역"], 14: ["제주 한길 순교자 묘역"],
             9: ["달터"]}
    shapes = (["inner"] * 2 + ["end_blank"] * 8 + ["end"] * 9)
    blank_fixed = sum(1 for v in fixed.values() for n in v if " " in n)
    plain_fixed = sum(1 for v in fixed.values() for n in v if " " not in n)
    shapes += ["blank"] * (79 - 2 - 8 - blank_fixed)
    shapes += ["plain"] * (136 - len(shapes) - blank_fixed - plain_fixed)
    rng.shuffle(shapes)
    taken = [n for v in fixed.values() for n in v]
    banned = [r for r in regions if r]
    out = []
    for r, count in enumerate(HOLY_PLACES):
        names_r = list(fixed.get(r, []))
        while len(names_r) < count:
            shape = shapes[-1]
            s = names.stem() + rng.choice(["", "", "골", "실", "터", "뫼", "내", "재"])
            kind_p = rng.choice(SHRINE_KINDS_PLAIN)
            kind_b = rng.choice(SHRINE_KINDS_BLANK)
            alt = rng.choice(SHRINE_ALT)
            name = {"plain": s + kind_p, "blank": s + " " + kind_b,
                    "end": s + kind_p + "(" + alt.replace(" ", "") + ")",
                    "end_blank": s + " " + rng.choice(["성지", "순교성지", "성당", "공소"]) + "(" + alt + ")",
                    "inner": s + "(" + alt.replace(" ", "") + ") " + kind_b}[shape]
            if any(b in name for b in banned) or not 2 <= len(name) <= 24:
                continue
            if any(name in t or t in name for t in taken):
                continue
            shapes.pop()
            taken.append(name)
            names_r.append(name)
        out.append(sorted(names_r))
    flat = [n for names_r in out for n in names_r]
    assert sum(" " in n for n in flat) == 79 and sum("(" in n for n in flat) == 19
    return out


def org_row(**values):
    return [values.get(c, "") for c in ORG_COLUMNS]


def main(folder):
    folder = Path(folder)
    rng = random.Random(SEED)
    dioceses = read_dioceses(folder)
    names = Names(rng)
    names.used.update(["서당", "달터"])
    bases = cnum_bases(dioceses)
    lists = insert_missing(parish_names(rng, names), bases)

    parish_rows = []
    for d, flagged in enumerate(lists):
        dname = dioceses[d]["dname"]
        area = PLACES[d][2]
        for k, (cname, entry) in enumerate(flagged):
            lat, lon = geo(rng, d)
            pastor, bapt = person(rng)
            cnum = bases[d] + k
            web = "" if rng.random() < 0.3 else "http://www.d%s.example/parish/%04d" % (dioceses[d]["code"], cnum)
            parish_rows.append({
                "entry": "1" if entry else "0", "cnum": str(cnum), "cname": cname, "dname": dname,
                "zip": zipcode(rng, d), "addr": address(rng, names, d), "latgeo": lat, "longgeo": lon,
                "phone": phone(rng, area), "saint": rng.choice(SAINTS),
                "fax": "" if rng.random() < 0.2 else phone(rng, area),
                "email": "" if rng.random() < 0.25 else "parish%04d@d%s.example" % (cnum, dioceses[d]["code"]),
                "web": web, "ordo": rng.choice(ORDERS) if rng.random() < 0.06 else "",
                "frname": pastor, "frbaptname": bapt})
    write_tsv(folder / "parishes.tsv", ["entry"] + PARISH_COLUMNS, parish_rows)

    regions = [d["region"] for d in dioceses]
    holy = shrine_names(rng, names, regions)
    orgnums = list(range(1001, 1001 + ORG_ROWS))
    rng.shuffle(orgnums)
    shrine_rows = []
    for r, places in enumerate(holy):
        d = dioceses[r]
        for name in places:
            lat, lon = geo(rng, r)
            stem = name.split(" ")[0].split("(")[0]
            num = orgnums.pop()
            year = rng.randrange(1791, 1880)
            shrine_rows.append(org_row(
                orgnum=str(num), name1=name, name2=stem, orgtype="성지", gyocode=d["code"],
                gyoguname=d["dname"], zip=zipcode(rng, r), addr1=address(rng, names, r),
                addr2=rng.choice(["", "", "성지 사무실", "순례자 쉼터", "기념 성당 옆"]),
                addr3=rng.choice(["", stem + " 일대"]), phone=phone(rng, PLACES[r][2]),
                fax="" if rng.random() < 0.4 else phone(rng, PLACES[r][2]),
                email="" if rng.random() < 0.5 else "shrine%04d@d%s.example" % (num, d["code"]),
                homepage="" if rng.random() < 0.35 else "http://www.d%s.example/shrine/%04d" % (d["code"], num),
                org1=rng.choice(lists[r])[0] + " 본당",
                visit=directions(rng, stem),
                purpose=rng.choice([
                    "%d년 박해 때 이 고장 교우들이 붙잡혀 순교한 자리로, 순교자들의 신앙을 기리는 곳이다." % year,
                    "%d년 무렵 박해를 피해 모인 교우들이 옹기를 구우며 신앙을 지킨 교우촌이다." % year,
                    "%d년 신유박해 이후 순교자들의 유해를 모신 묘역과 기념 성당이 있다." % year,
                    "%d년에 세워진 옛 공소 건물이 남아 있어 초기 교회의 모습을 전한다." % year]),
                saint=rng.choice(SAINTS),
                firstpict="\\N" if rng.random() < 0.1 else "main%02d.jpg" % rng.randrange(1, 20),
                visitpict="" if rng.random() < 0.5 else "map.jpg", latgeo=lat, longgeo=lon,
                founded=str(year + rng.randrange(80, 180)), useyn="Y", sortno=str(len(shrine_rows) + 1)))
    write_tsv(folder / "holy_places.tsv", ORG_COLUMNS, [dict(zip(ORG_COLUMNS, r)) for r in shrine_rows])

    # Organisations: every parish row (same-named ones in parish table order), each holy
    # place, and other bodies; the holy places and most others store a padded name.
    org_rows = []
    for p in sorted(parish_rows, key=lambda p: int(p["cnum"])):
        d = next(x for x in dioceses if x["dname"] == p["dname"])
        r = int(d["row"])
        year = rng.randrange(1890, 2020)
        org_rows.append(org_row(
            orgnum=str(orgnums.pop()), name1=p["cname"], name2=p["cname"] + " 성당", orgtype="본당",
            gyocode=d["code"], gyoguname=p["dname"], zip=p["zip"], addr1=p["addr"], phone=p["phone"],
            fax=p["fax"], email=p["email"], homepage=p["web"], visit=directions(rng, p["cname"].strip()),
            purpose=parish_purpose(rng, p["cname"].strip(), year), saint=p["saint"],
            latgeo=p["latgeo"], longgeo=p["longgeo"], rep=p["frname"], repbapt=p["frbaptname"],
            founded=str(year), members=str(rng.randrange(300, 9000)), useyn="Y"))
    for s in shrine_rows:
        o = dict(zip(ORG_COLUMNS, s))
        o["name1"] = o["name1"].ljust(PADDED_WIDTH)
        org_rows.append(org_row(**o))
    others = ORG_ROWS - len(org_rows)
    shared3 = next(n for n in sorted({p["cname"] for p in parish_rows})
                   if sum(1 for p in parish_rows if p["cname"] == n) == 3)
    for i in range(others):
        kind, kind_type = rng.choice(OTHER_KINDS)
        name = shared3 if i == 0 else rng.choice(FIRST) + rng.choice(SECOND) + " " + kind
        r = rng.randrange(16)
        d = dioceses[r]
        without = i >= others - ORG_ROWS_WITHOUT_DIOCESE
        padded = i < PADDED_ROWS - len(shrine_rows)
        org_rows.append(org_row(
            orgnum=str(orgnums.pop()), name1=name.ljust(PADDED_WIDTH) if padded else name,
            orgtype=kind_type, gyocode=" " if without else d["code"], gyoguname="" if without else d["dname"],
            zip=zipcode(rng, r), addr1=address(rng, names, r), phone=phone(rng, PLACES[r][2]),
            purpose="%s에서 운영하는 %s입니다." % (d["dname"] if not without else "한국 교회", kind),
            visit=directions(rng, name.split(" ")[0]), useyn="Y"))
    write_tsv(folder / "organisations.tsv", ORG_COLUMNS,
              [dict(zip(ORG_COLUMNS, r)) for r in org_rows])

    # Mass times: a rich timetable for a few, ordinary ones for many parishes and holy places.
    targets = [o[0] for o in org_rows[:len(parish_rows)]]
    rng.shuffle(targets)
    shrine_nums = [s[0] for s in shrine_rows]
    counts = {targets[0]: MASS_MAX_PER_ORG}
    for n in shrine_nums[:100]:
        counts[n] = rng.randrange(1, 9)
    for n in targets[1:]:
        left = MASS_ROWS - sum(counts.values())
        if left <= 0:
            break
        counts[n] = min(left, rng.randrange(4, 15))
    mass_rows = []
    for num in sorted(counts, key=int):
        for _ in range(counts[num]):
            week = rng.choice([1, 1, 1, 2, 3, 4, 5, 6, 7, 7]) if rng.random() > 0.03 else 0
            hour = rng.choice([6, 7, 9, 10, 11, 12, 16, 18, 19, 20])
            time = "%02d:%02d" % (hour, rng.choice([0, 0, 0, 30]))
            kind = "기타" if week == 0 else ("특전" if week == 7 and hour >= 16 else
                                             "주일" if week == 1 else "평일")
            mass_rows.append({
                "missanum": str(len(mass_rows) + 1), "orgnum": num,
                "mtime": "\\N" if rng.random() < 0.005 else time, "weekcode": str(week),
                "mday": "" if week == 0 else WEEKDAYS[week - 1], "mgubun": kind,
                "content": "매월 첫 금요일 신심 미사" if week == 0 else rng.choice(["", "", "어린이 미사", "청년 미사", "교중 미사"]),
                "lang": "한국어", "season": rng.choice(["", "하절기", "동절기"]), "note": "",
                "regdate": "2009-%02d-%02d" % (rng.randrange(1, 13), rng.randrange(1, 29)),
                "moddate": "", "useyn": "Y"})
    write_tsv(folder / "mass_times.tsv", MASS_COLUMNS, mass_rows)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data")
