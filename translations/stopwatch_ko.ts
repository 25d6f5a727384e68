<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Qt&apos;s key for the direction of the windows: &quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; for one written from left to right.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TfraClock</name>
    <message>
        <source>watch %1 elapsed %2, %3 µs</source>
        <extracomment>Read by screen readers: %2 the time shown, %3 the microseconds.</extracomment>
        <translation>스톱워치 %1 경과 시간 %2, %3마이크로초</translation>
    </message>
    <message>
        <source>watch %1 microseconds %2</source>
        <translation>스톱워치 %1 마이크로초 %2</translation>
    </message>
    <message>
        <source>watch %1</source>
        <translation>스톱워치 %1</translation>
    </message>
    <message>
        <source>Stop watch %1</source>
        <extracomment>Button: stops watch %1 (a verb).</extracomment>
        <translation>스톱워치 %1 정지</translation>
    </message>
    <message>
        <source>Snapshot watch %1</source>
        <extracomment>Button: takes a snapshot of watch %1 (a verb).</extracomment>
        <translation>스톱워치 %1 구간 기록</translation>
    </message>
    <message>
        <source>watch %1 days</source>
        <translation>스톱워치 %1 일수</translation>
    </message>
    <message>
        <source>watch %1 snapshot count</source>
        <translation>스톱워치 %1 구간 기록 수</translation>
    </message>
    <message>
        <source>watch %1 last snapshot</source>
        <translation>스톱워치 %1 마지막 구간 기록</translation>
    </message>
    <message>
        <source>watch %1 difference from the first snapshot</source>
        <translation>스톱워치 %1 첫 구간 기록과의 차이</translation>
    </message>
    <message>
        <source>Pause watch %1</source>
        <extracomment>Buttons: pause or start watch %1 (verbs).</extracomment>
        <translation>스톱워치 %1 일시 중지</translation>
    </message>
    <message>
        <source>Start watch %1</source>
        <translation>스톱워치 %1 시작</translation>
    </message>
    <message>
        <source>%1 Day</source>
        <extracomment>The day counter of a new panel, before any run has reached a day; %1 is &quot;0000&quot;.</extracomment>
        <translation>%1일</translation>
    </message>
    <message>
        <source>%1 DAY</source>
        <extracomment>The day counter once a run has reached a day; %1 is four digits, &quot;0012&quot;. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>%1일</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <extracomment>%1 is the product&apos;s web address.</extracomment>
        <translation>웹사이트: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the support e-mail address.</extracomment>
        <translation>이메일: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>프로그램 정보...</translation>
    </message>
    <message>
        <source>Stopwatch icon</source>
        <translation>Stopwatch 아이콘</translation>
    </message>
    <message>
        <source>About Stopwatch</source>
        <translation>Stopwatch 정보</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>time of day %1, %2 µs</source>
        <extracomment>Read by screen readers: %1 the time of day, %2 the microseconds.</extracomment>
        <translation>시각 %1, %2마이크로초</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>The calendar week&apos;s number.</extracomment>
        <translation>%1주차</translation>
    </message>
    <message>
        <source>DATE %1</source>
        <extracomment>The About box&apos;s clock; %1 is the date, 2008-02-29. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>날짜 %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Information</source>
        <extracomment>Title of the quit question.</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Are you sure to quit this application?</source>
        <translation>프로그램을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Status bar clock; %1 is the time of day, 14:05:09.123.</extracomment>
        <translation>시각: %1</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch|Show/Hide Stopwatch</source>
        <extracomment>The toolbar&apos;s row of lights, one per watch. A hint is &quot;tooltip|status bar text&quot;.</extracomment>
        <translation>스톱워치 표시/숨기기|스톱워치 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch</source>
        <translation>스톱워치 표시/숨기기</translation>
    </message>
    <message>
        <source>Watch Group</source>
        <extracomment>Caption of the frame around the watches.</extracomment>
        <translation>스톱워치</translation>
    </message>
    <message>
        <source>Show watch %1</source>
        <translation>스톱워치 %1 표시</translation>
    </message>
    <message>
        <source>HWND</source>
        <extracomment>Status bar: the label before the window handle, Windows&apos; name for it.</extracomment>
        <translation>HWND</translation>
    </message>
    <message>
        <source>hint or time of day</source>
        <translation>힌트 또는 시각</translation>
    </message>
    <message>
        <source>window handle</source>
        <translation>창 핸들</translation>
    </message>
    <message>
        <source>No handle on %1</source>
        <translation>핸들 없음: %1</translation>
    </message>
    <message>
        <source>The thread priority could not be changed; the ticks run at %1.</source>
        <extracomment>%1 is the priority in effect, as Option &gt; Thread Priority names it.</extracomment>
        <translation>스레드 우선 순위를 변경할 수 없습니다. 틱은 &apos;%1&apos; 우선 순위로 실행됩니다.</translation>
    </message>
    <message>
        <source>Watch &amp;%1</source>
        <translation>스톱워치 &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Start All</source>
        <translation>모두 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Start all|Start all Stopwatch</source>
        <translation>모두 시작|모든 스톱워치 시작</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>모두 일시 중지(&amp;P)</translation>
    </message>
    <message>
        <source>Pause all Stopwatch|Pause all Stopwatch</source>
        <translation>모두 일시 중지|모든 스톱워치 일시 중지</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>모든 스톱워치</translation>
    </message>
    <message>
        <source>Snapshot all|Get all time snapshot to list</source>
        <translation>모두 구간 기록|모든 스톱워치의 구간 기록을 목록에 추가</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Snapshot &amp;List</source>
        <translation>구간 기록 목록(&amp;L)</translation>
    </message>
    <message>
        <source>View time Snapshot list|View time Snapshot list of all Stopwatch</source>
        <translation>구간 기록 목록|모든 스톱워치의 구간 기록 목록 보기</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>모두 정지</translation>
    </message>
    <message>
        <source>Stop all|Stop all Stopwatch</source>
        <translation>모두 정지|모든 스톱워치 정지</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>프로그램 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Visit Home of Stopwatch</source>
        <translation>Stopwatch 웹사이트(&amp;V)</translation>
    </message>
    <message>
        <source>Help &amp;Online</source>
        <translation>온라인 도움말(&amp;O)</translation>
    </message>
    <message>
        <source>Clear All Snapshot</source>
        <translation>모든 구간 기록 삭제</translation>
    </message>
    <message>
        <source>Auto Show Snapshot List</source>
        <translation>구간 기록 목록 자동 표시</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>도구 모음(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>상태 표시줄(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>불투명도(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>새로 고침 빈도(&amp;R)</translation>
    </message>
    <message>
        <source>Fastest</source>
        <comment>refresh rate</comment>
        <translation>가장 빠름</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>refresh rate</comment>
        <translation>빠름(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>refresh rate</comment>
        <translation>보통(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>refresh rate</comment>
        <translation>느림(&amp;S)</translation>
    </message>
    <message>
        <source>Slowest</source>
        <comment>refresh rate</comment>
        <translation>가장 느림</translation>
    </message>
    <message>
        <source>&amp;Thread Priority</source>
        <translation>스레드 우선 순위(&amp;T)</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <comment>thread priority</comment>
        <translation>시간 중요</translation>
    </message>
    <message>
        <source>H&amp;ighest</source>
        <comment>thread priority</comment>
        <translation>가장 높음(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Higher</source>
        <comment>thread priority</comment>
        <translation>높음(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>thread priority</comment>
        <translation>보통(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Lower</source>
        <comment>thread priority</comment>
        <translation>낮음(&amp;L)</translation>
    </message>
    <message>
        <source>L&amp;owest</source>
        <comment>thread priority</comment>
        <translation>가장 낮음(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Idle</source>
        <comment>thread priority</comment>
        <translation>유휴(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Start/Pause</source>
        <translation>시작/일시 중지(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;napshot</source>
        <translation>구간 기록(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>전역 단축키</translation>
    </message>
    <message>
        <source>In use elsewhere: %1</source>
        <translation>다른 곳에서 사용 중: %1</translation>
    </message>
    <message>
        <source>Wayland: keys only from X11 apps</source>
        <translation>Wayland: X11 앱의 키만</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <extracomment>%1 is the page&apos;s file or web address, which the user can open by hand.</extracomment>
        <translation>%1을(를) 열 프로그램이 없음</translation>
    </message>
    <message>
        <source>This Stopwatch is not on the session bus: scripts can send it command codes only.</source>
        <translation>이 Stopwatch는 세션 버스에 없습니다. 스크립트는 명령 코드만 보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch until it quits.</source>
        <translation>다른 Stopwatch가 종료될 때까지 스크립트는 그쪽으로 전달됩니다.</translation>
    </message>
    <message>
        <source>Desktop keys: %1 of %2</source>
        <translation>데스크톱 단축키: %1/%2</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>변경됨: %1</translation>
    </message>
    <message>
        <source>Not bound: %1</source>
        <translation>할당 안 됨: %1</translation>
    </message>
    <message>
        <source>No session bus: command codes only</source>
        <extracomment>Shorter form of &quot;This Stopwatch is not on the session bus: scripts can send it command codes only.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>세션 버스 없음: 명령 코드만</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch</source>
        <extracomment>Shorter form of &quot;Scripts reach the other Stopwatch until it quits.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>스크립트는 다른 Stopwatch로</translation>
    </message>
    <message>
        <source>Priority kept: %1</source>
        <extracomment>Shorter form of &quot;The thread priority could not be changed; the ticks run at %1.&quot; for the status bar: at most about 200 pixels with %1 &quot;Time Critical&quot;.</extracomment>
        <translation>우선 순위 유지: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <extracomment>Shorter form of &quot;No program could open %1&quot; for the status bar, where the path or address %1 takes most of the room.</extracomment>
        <translation>열 수 없음: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>View &gt; Transparent &gt; 100% ... 10%: how opaque the windows are, %1 the number; 100% is fully opaque, the default, so the submenu&apos;s title says opacity. Write the number and the sign as the language does.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshot</name>
    <message>
        <source>View Snapshot</source>
        <translation>구간 기록 목록</translation>
    </message>
    <message>
        <source>Snapshots of watch %1</source>
        <translation>스톱워치 %1의 구간 기록</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button: reads the snapshot lists anew.</extracomment>
        <translation>새로 고침(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the list of the watch shown.</extracomment>
        <translation>삭제(&amp;C)</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <extracomment>Button: empties the lists of all watches.</extracomment>
        <translation>모두 삭제(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
