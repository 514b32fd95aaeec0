<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BookmarkDialog</name>
    <message>
        <source>Bookmark</source>
        <translation>책갈피</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Do you want to delete this?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>글꼴(&amp;F)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Today's Word</source>
        <translation>오늘의 말씀</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateDialog</name>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>User Guide</source>
        <translation>사용 설명서</translation>
    </message>
</context>
<context>
    <name>Velmorin</name>
    <message>
        <source>Tellavon Mobile Service</source>
        <translation>텔라본 모바일 서비스</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>환경설정(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>Quit this program</source>
        <translation>프로그램을 종료합니다</translation>
    </message>
    <message>
        <source>&amp;Daily Missa</source>
        <translation>매일미사(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Bible</source>
        <translation>성경(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>&amp;Hymn</source>
        <translation>성가(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Bible Word Search</source>
        <translation>성경 단어 검색(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Parish</source>
        <translation>본당(&amp;P)</translation>
    </message>
    <message>
        <source>Search &amp;Saints</source>
        <translation>성인 검색(&amp;S)</translation>
    </message>
    <message>
        <source>Bible &amp;Bookmark</source>
        <translation>성경 책갈피(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;DXR Website </source>
        <translation>DXR 웹사이트(&amp;D) </translation>
    </message>
    <message>
        <source>Tellavon Website</source>
        <translation>텔라본 웹사이트</translation>
    </message>
    <message>
        <source>Version changelist</source>
        <translation>버전 변경 내역</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>사용 설명서(&amp;M)</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>MVRC Website</source>
        <translation>MVRC 웹사이트</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>검색(&amp;S)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Daily Missa</source>
        <translation>매일미사</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>구약</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>신약</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>성경</translation>
    </message>
    <message>
        <source>Play the Hymn</source>
        <translation>성가 듣기</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Buffer
Statue</source>
        <translation>버퍼
상태</translation>
    </message>
    <message>
        <source>Hymn</source>
        <translation>성가</translation>
    </message>
    <message>
        <source>Parish</source>
        <translation>본당</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Velmorin</source>
        <translation>벨모린(&amp;V)</translation>
    </message>
    <message>
        <source>Velmorin</source>
        <translation>벨모린</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>시작하는 중...</translation>
    </message>
    <message>
        <source>Process UI...</source>
        <translation>화면 구성 중...</translation>
    </message>
    <message>
        <source>Process Daily Missa...</source>
        <translation>매일미사 준비 중...</translation>
    </message>
    <message>
        <source>Process Bible Data...</source>
        <translation>성경 자료 준비 중...</translation>
    </message>
    <message>
        <source>Process Hymn Data...</source>
        <translation>성가 자료 준비 중...</translation>
    </message>
    <message>
        <source>Process Parish Data...</source>
        <translation>본당 자료 준비 중...</translation>
    </message>
    <message>
        <source>Process Bookmark Data...</source>
        <translation>책갈피 자료 준비 중...</translation>
    </message>
    <message>
        <source>Load previous settings...</source>
        <translation>이전 설정을 불러오는 중...</translation>
    </message>
    <message>
        <source>Good bye</source>
        <translation>안녕히 가십시오</translation>
    </message>
    <message>
        <source>Quit this program...</source>
        <translation>프로그램을 종료합니다...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>인쇄 중...</translation>
    </message>
    <message>
        <source>open Tellavon Website</source>
        <translation>텔라본 웹사이트 열기</translation>
    </message>
    <message>
        <source>open DXR Website</source>
        <translation>DXR 웹사이트 열기</translation>
    </message>
    <message>
        <source>open MVRC Website</source>
        <translation>MVRC 웹사이트 열기</translation>
    </message>
    <message>
        <source>Bible Word Search</source>
        <translation>성경 단어 검색</translation>
    </message>
    <message>
        <source>Bible word</source>
        <translation>성경 단어</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>검색 결과가 없습니다</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>장</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>절</translation>
    </message>
    <message>
        <source>Software update check failed: %1</source>
        <translation>소프트웨어 업데이트를 확인하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>검색 중...</translation>
    </message>
    <message>
        <source>Process Bible...</source>
        <translation>성경을 불러오는 중...</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>책갈피 추가</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>책갈피</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>Testament</source>
        <translation>구분</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Saints Search</source>
        <translation>성인 검색</translation>
    </message>
    <message>
        <source>The Saint's name</source>
        <translation>성인 이름</translation>
    </message>
    <message>
        <source>Received error during HTTP fetch.</source>
        <translation>네트워크에서 자료를 받는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>네트워크 오류</translation>
    </message>
</context>
</TS>
