#!/usr/bin/env python3
"""Invents the 528 hymns once; the output is kept as data/hymns.tsv.

    python3 tools/invent_hymns.py data
Seeded, so a second run writes the same file.
"""
import random
import sys
from pathlib import Path

from catalogue import NULL, write_tsv

SEED = 5107
HYMNS = 528
COLUMNS = ["nSerial", "vcTitle", "vcBookTitle", "vcSongIndex", "cPeriodType", "cJenreType",
           "vcMusicAuth", "vcSongAuth", "vcBeginLine", "vcFileName1998", "vcFileName2004",
           "vcContent"]
BOOK_TITLE = "가톨릭 성가"
NO_COMPOSER = 168
NO_LYRICIST = 453
FIRST_WITHOUT_RECORDING = 399

PERIODS = ["입당", "봉헌", "성체", "파견", "대림", "성탄", "사순", "부활", "성령", "성모", "성인",
           "위령", "혼인", "감사", "연중"]
FORMS = ["제창", "합창", "응답송"]
OWNERS = ["주님", "하느님", "성모", "성령", "구원", "생명", "사랑", "평화", "희망", "은총", "자비",
          "빛", "진리", "영광"]
THINGS = ["노래", "기도", "빵", "길", "잔치", "약속", "나라", "샘", "손길", "품", "말씀", "십자가",
          "어린양", "성전", "이름", "동산", "아침", "별", "등불", "강물"]
DIVINE = ["주님", "성령", "구세주", "주 예수", "사랑의 주님", "자비로운 주님", "목자이신 주님"]
PLEAS = ["오소서", "들으소서", "함께하소서", "이끄소서", "비추소서", "머무소서", "받으소서"]
ADJECTIVES = ["거룩한", "영원한", "새로운", "고요한", "기쁜", "복된", "따뜻한", "참된", "작은", "빛나는"]
PEOPLE = ["온 누리", "형제들", "믿는 이들", "우리 모두", "온 땅", "모든 민족"]
CALLS = ["찬미하여라", "노래하여라", "기뻐하여라", "일어나라", "감사하여라", "환호하여라"]
LINES = [
    "주님을 찬미하여라 온 누리여", "우리 모두 기뻐하며 노래하세", "사랑의 주님 우리를 부르시네",
    "빛이신 주님 어둠을 밝히소서", "생명의 빵을 나누어 주시니", "오소서 성령이여 우리 마음에",
    "목마른 영혼 샘물을 찾듯이", "주님의 길을 따라가리라", "거룩한 이름 높이 기리세",
    "평화를 주소서 이 세상에", "가난한 마음 주님께 바치오니", "저희 기도를 들어 주소서",
    "날마다 새롭게 사랑하리라", "은총의 강물 흘러넘치네", "십자가 위에 높이 달리신",
    "어린양 주님 자비를 베푸소서", "하늘과 땅이 주님을 노래하네", "새벽을 여는 주님의 손길",
    "지친 이들을 쉬게 하시네", "사랑으로 하나 되게 하소서", "빵과 포도주 정성껏 바치오니",
    "주님 계신 곳 그 어디든지", "우리 죄를 씻어 주소서", "희망의 빛이 비추어 오네",
    "형제들이여 손을 맞잡고", "주님께 감사 노래 드리세", "별빛 아래 고요한 밤에",
    "구유에 누우신 아기 예수", "기다리는 마음 등불 밝히고", "광야에 외치는 소리 있어",
    "무덤을 여시고 부활하신 주", "알렐루야 기뻐 노래하세", "성모 마리아 우리 어머니",
    "자애로운 어머니 저희를 보소서", "순교자들의 피로 세운 교회", "영원한 안식을 주소서",
    "두 사람이 한마음 되어", "거두어들인 곡식을 바치며", "세상 끝까지 복음을 전하리",
    "주님의 평화 가득하기를", "높은 산 깊은 골짜기에도", "흰 눈보다 더 희게 하소서",
    "우리를 보내시는 주님", "기쁨의 노래 하늘에 닿네", "언제나 함께 계시는 주님"]
SURNAMES = "김 이 박 최 정 강 조 윤 장 임 한 오 서 신 권 황 안 송 류 홍 남 백 유 노".split()
GIVEN = ("정희 영수 미경 성호 은주 상훈 경자 재석 명숙 동훈 수정 인호 혜란 기영 종민 선희 "
         "태식 보라 현숙 병우").split()
TRADITIONS = ["그레고리오 성가", "프랑스 민요", "독일 성가", "아일랜드 민요", "영국 성가", "전래 가락"]


def titles(rng):
    pool = ["%s의 %s" % (o, t) for o in OWNERS for t in THINGS]
    pool += ["%s %s" % (d, p) for d in DIVINE for p in PLEAS]
    pool += ["%s %s" % (p, c) for p in PEOPLE for c in CALLS]
    pool += ["%s %s" % (a, t) for a in ADJECTIVES for t in THINGS]
    rng.shuffle(pool)
    return pool[:HYMNS]


def person(rng):
    return rng.choice(SURNAMES) + rng.choice(GIVEN)


def main(folder):
    rng = random.Random(SEED)
    names = titles(rng)
    no_composer = set(rng.sample(range(1, HYMNS + 1), NO_COMPOSER))
    no_lyricist = set(rng.sample(range(1, HYMNS + 1), NO_LYRICIST))
    rows = []
    for n in range(1, HYMNS + 1):
        lines = rng.sample(LINES, rng.randrange(2, 7))
        rows.append({
            "nSerial": str(n), "vcTitle": names[n - 1], "vcBookTitle": BOOK_TITLE,
            "vcSongIndex": str(n), "cPeriodType": rng.choice(PERIODS), "cJenreType": rng.choice(FORMS),
            "vcMusicAuth": NULL if n in no_composer else
            (rng.choice(TRADITIONS) if rng.random() < 0.3 else person(rng)),
            "vcSongAuth": NULL if n in no_lyricist else person(rng),
            "vcBeginLine": lines[0], "vcFileName1998": "1998070%03d" % n,
            "vcFileName2004": NULL if n >= FIRST_WITHOUT_RECORDING else "2004090%03d" % n,
            "vcContent": "/".join(lines)})
    write_tsv(Path(folder) / "hymns.tsv", COLUMNS, rows)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data")
