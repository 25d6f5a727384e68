<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>stoper %1 upłynęło %2, %3 µs</translation>
    </message>
    <message>
        <source>watch %1 microseconds %2</source>
        <translation>stoper %1 mikrosekundy %2</translation>
    </message>
    <message>
        <source>watch %1</source>
        <translation>stoper %1</translation>
    </message>
    <message>
        <source>Stop watch %1</source>
        <extracomment>Button: stops watch %1 (a verb).</extracomment>
        <translation>Zatrzymaj stoper %1</translation>
    </message>
    <message>
        <source>Snapshot watch %1</source>
        <extracomment>Button: takes a snapshot of watch %1 (a verb).</extracomment>
        <translation>Zapisz międzyczas stopera %1</translation>
    </message>
    <message>
        <source>watch %1 days</source>
        <translation>stoper %1 dni</translation>
    </message>
    <message>
        <source>watch %1 snapshot count</source>
        <translation>stoper %1 liczba międzyczasów</translation>
    </message>
    <message>
        <source>watch %1 last snapshot</source>
        <translation>stoper %1 ostatni międzyczas</translation>
    </message>
    <message>
        <source>watch %1 difference from the first snapshot</source>
        <translation>stoper %1 różnica od pierwszego międzyczasu</translation>
    </message>
    <message>
        <source>Pause watch %1</source>
        <extracomment>Buttons: pause or start watch %1 (verbs).</extracomment>
        <translation>Wstrzymaj stoper %1</translation>
    </message>
    <message>
        <source>Start watch %1</source>
        <translation>Uruchom stoper %1</translation>
    </message>
    <message>
        <source>%1 Day</source>
        <extracomment>The day counter of a new panel, before any run has reached a day; %1 is &quot;0000&quot;.</extracomment>
        <translation>%1 dzień</translation>
    </message>
    <message>
        <source>%1 DAY</source>
        <extracomment>The day counter once a run has reached a day; %1 is four digits, &quot;0012&quot;. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>%1 DZIEŃ</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <extracomment>%1 is the product&apos;s web address.</extracomment>
        <translation>Strona WWW: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the support e-mail address.</extracomment>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Stopwatch icon</source>
        <translation>Ikona programu Stopwatch</translation>
    </message>
    <message>
        <source>About Stopwatch</source>
        <translation>O programie Stopwatch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>time of day %1, %2 µs</source>
        <extracomment>Read by screen readers: %1 the time of day, %2 the microseconds.</extracomment>
        <translation>godzina %1, %2 µs</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>The calendar week&apos;s number.</extracomment>
        <translation>tydzień %1</translation>
    </message>
    <message>
        <source>DATE %1</source>
        <extracomment>The About box&apos;s clock; %1 is the date, 2008-02-29. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>DATA %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Information</source>
        <extracomment>Title of the quit question.</extracomment>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Are you sure to quit this application?</source>
        <translation>Czy na pewno zakończyć program?</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Status bar clock; %1 is the time of day, 14:05:09.123.</extracomment>
        <translation>Godzina: %1</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch|Show/Hide Stopwatch</source>
        <extracomment>The toolbar&apos;s row of lights, one per watch. A hint is &quot;tooltip|status bar text&quot;.</extracomment>
        <translation>Pokaż/ukryj stopery|Pokaż lub ukryj stopery</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch</source>
        <translation>Pokaż/ukryj stopery</translation>
    </message>
    <message>
        <source>Watch Group</source>
        <extracomment>Caption of the frame around the watches.</extracomment>
        <translation>Stopery</translation>
    </message>
    <message>
        <source>Show watch %1</source>
        <translation>Pokaż stoper %1</translation>
    </message>
    <message>
        <source>HWND</source>
        <extracomment>Status bar: the label before the window handle, Windows&apos; name for it.</extracomment>
        <translation>HWND</translation>
    </message>
    <message>
        <source>hint or time of day</source>
        <translation>podpowiedź lub godzina</translation>
    </message>
    <message>
        <source>window handle</source>
        <translation>uchwyt okna</translation>
    </message>
    <message>
        <source>No handle on %1</source>
        <translation>Bez uchwytu: %1</translation>
    </message>
    <message>
        <source>The thread priority could not be changed; the ticks run at %1.</source>
        <extracomment>%1 is the priority in effect, as Option &gt; Thread Priority names it.</extracomment>
        <translation>Nie udało się zmienić priorytetu wątku; takty działają z priorytetem %1.</translation>
    </message>
    <message>
        <source>Watch &amp;%1</source>
        <translation>Stoper &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Start All</source>
        <translation>&amp;Uruchom wszystkie</translation>
    </message>
    <message>
        <source>Start all|Start all Stopwatch</source>
        <translation>Uruchom wszystkie|Uruchom wszystkie stopery</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>&amp;Wstrzymaj wszystkie</translation>
    </message>
    <message>
        <source>Pause all Stopwatch|Pause all Stopwatch</source>
        <translation>Wstrzymaj wszystkie|Wstrzymaj wszystkie stopery</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>Wszystkie stopery</translation>
    </message>
    <message>
        <source>Snapshot all|Get all time snapshot to list</source>
        <translation>Międzyczas wszystkich|Zapisz międzyczasy wszystkich</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Snapshot &amp;List</source>
        <translation>&amp;Lista międzyczasów</translation>
    </message>
    <message>
        <source>View time Snapshot list|View time Snapshot list of all Stopwatch</source>
        <translation>Pokaż międzyczasy|Pokaż międzyczasy stoperów</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Zatrzymaj wszystkie</translation>
    </message>
    <message>
        <source>Stop all|Stop all Stopwatch</source>
        <translation>Zatrzymaj wszystkie|Zatrzymaj wszystkie stopery</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>&amp;Visit Home of Stopwatch</source>
        <translation>Odwiedź &amp;stronę programu Stopwatch</translation>
    </message>
    <message>
        <source>Help &amp;Online</source>
        <translation>Pomoc o&amp;nline</translation>
    </message>
    <message>
        <source>Clear All Snapshot</source>
        <translation>Wyczyść wszystkie międzyczasy</translation>
    </message>
    <message>
        <source>Auto Show Snapshot List</source>
        <translation>Automatycznie pokazuj listę międzyczasów</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Pasek &amp;narzędzi</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>Nie&amp;przezroczystość</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Odświeżanie</translation>
    </message>
    <message>
        <source>Fastest</source>
        <comment>refresh rate</comment>
        <translation>Najszybciej</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>refresh rate</comment>
        <translation>&amp;Szybko</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>refresh rate</comment>
        <translation>&amp;Normalnie</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>refresh rate</comment>
        <translation>&amp;Wolno</translation>
    </message>
    <message>
        <source>Slowest</source>
        <comment>refresh rate</comment>
        <translation>Najwolniej</translation>
    </message>
    <message>
        <source>&amp;Thread Priority</source>
        <translation>&amp;Priorytet wątku</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <comment>thread priority</comment>
        <translation>Krytyczny czasowo</translation>
    </message>
    <message>
        <source>H&amp;ighest</source>
        <comment>thread priority</comment>
        <translation>&amp;Najwyższy</translation>
    </message>
    <message>
        <source>&amp;Higher</source>
        <comment>thread priority</comment>
        <translation>&amp;Wysoki</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>thread priority</comment>
        <translation>N&amp;ormalny</translation>
    </message>
    <message>
        <source>&amp;Lower</source>
        <comment>thread priority</comment>
        <translation>Ni&amp;ski</translation>
    </message>
    <message>
        <source>L&amp;owest</source>
        <comment>thread priority</comment>
        <translation>N&amp;ajniższy</translation>
    </message>
    <message>
        <source>&amp;Idle</source>
        <comment>thread priority</comment>
        <translation>&amp;Bezczynny</translation>
    </message>
    <message>
        <source>&amp;Start/Pause</source>
        <translation>&amp;Start/Pauza</translation>
    </message>
    <message>
        <source>S&amp;napshot</source>
        <translation>&amp;Międzyczas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Skróty globalne</translation>
    </message>
    <message>
        <source>In use elsewhere: %1</source>
        <translation>Zajęte: %1</translation>
    </message>
    <message>
        <source>Wayland: keys only from X11 apps</source>
        <translation>Wayland: klawisze tylko z X11</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <extracomment>%1 is the page&apos;s file or web address, which the user can open by hand.</extracomment>
        <translation>Żaden program nie mógł otworzyć %1</translation>
    </message>
    <message>
        <source>This Stopwatch is not on the session bus: scripts can send it command codes only.</source>
        <translation>Ten program Stopwatch nie jest na magistrali sesji: skrypty mogą wysyłać mu tylko kody poleceń.</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch until it quits.</source>
        <translation>Skrypty trafiają do drugiego programu Stopwatch, dopóki nie zostanie on zamknięty.</translation>
    </message>
    <message>
        <source>Desktop keys: %1 of %2</source>
        <translation>Skróty pulpitu: %1 z %2</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Zmienione: %1</translation>
    </message>
    <message>
        <source>Not bound: %1</source>
        <translation>Nieprzypisane: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>View &gt; Transparent &gt; 100% ... 10%: how opaque the windows are, %1 the number; 100% is fully opaque, the default, so the submenu&apos;s title says opacity. Write the number and the sign as the language does.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>No session bus: command codes only</source>
        <extracomment>Shorter form of &quot;This Stopwatch is not on the session bus: scripts can send it command codes only.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Bez magistrali sesji: tylko kody</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch</source>
        <extracomment>Shorter form of &quot;Scripts reach the other Stopwatch until it quits.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Skrypty trafiają do drugiego stopera</translation>
    </message>
    <message>
        <source>Priority kept: %1</source>
        <extracomment>Shorter form of &quot;The thread priority could not be changed; the ticks run at %1.&quot; for the status bar: at most about 200 pixels with %1 &quot;Time Critical&quot;.</extracomment>
        <translation>Priorytet: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <extracomment>Shorter form of &quot;No program could open %1&quot; for the status bar, where the path or address %1 takes most of the room.</extracomment>
        <translation>Nie można otworzyć %1</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshot</name>
    <message>
        <source>View Snapshot</source>
        <translation>Międzyczasy</translation>
    </message>
    <message>
        <source>Snapshots of watch %1</source>
        <translation>Międzyczasy stopera %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button: reads the snapshot lists anew.</extracomment>
        <translation>O&amp;dśwież</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the list of the watch shown.</extracomment>
        <translation>&amp;Czyść</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <extracomment>Button: empties the lists of all watches.</extracomment>
        <translation>Czyść &amp;listy</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
</TS>
