<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Uhr %1 gemessen %2, %3 µs</translation>
    </message>
    <message>
        <source>watch %1 microseconds %2</source>
        <translation>Uhr %1 Mikrosekunden %2</translation>
    </message>
    <message>
        <source>watch %1</source>
        <translation>Uhr %1</translation>
    </message>
    <message>
        <source>Stop watch %1</source>
        <extracomment>Button: stops watch %1 (a verb).</extracomment>
        <translation>Uhr %1 anhalten</translation>
    </message>
    <message>
        <source>Snapshot watch %1</source>
        <extracomment>Button: takes a snapshot of watch %1 (a verb).</extracomment>
        <translation>Zwischenzeit von Uhr %1 nehmen</translation>
    </message>
    <message>
        <source>watch %1 days</source>
        <translation>Uhr %1 Tage</translation>
    </message>
    <message>
        <source>watch %1 snapshot count</source>
        <translation>Uhr %1 Anzahl der Zwischenzeiten</translation>
    </message>
    <message>
        <source>watch %1 last snapshot</source>
        <translation>Uhr %1 letzte Zwischenzeit</translation>
    </message>
    <message>
        <source>watch %1 difference from the first snapshot</source>
        <translation>Uhr %1 Abstand zur ersten Zwischenzeit</translation>
    </message>
    <message>
        <source>Pause watch %1</source>
        <extracomment>Buttons: pause or start watch %1 (verbs).</extracomment>
        <translation>Uhr %1 pausieren</translation>
    </message>
    <message>
        <source>Start watch %1</source>
        <translation>Uhr %1 starten</translation>
    </message>
    <message>
        <source>%1 Day</source>
        <extracomment>The day counter of a new panel, before any run has reached a day; %1 is &quot;0000&quot;.</extracomment>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 DAY</source>
        <extracomment>The day counter once a run has reached a day; %1 is four digits, &quot;0012&quot;. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>%1 TAG</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <extracomment>%1 is the product&apos;s web address.</extracomment>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the support e-mail address.</extracomment>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über …</translation>
    </message>
    <message>
        <source>Stopwatch icon</source>
        <translation>Stopwatch-Symbol</translation>
    </message>
    <message>
        <source>About Stopwatch</source>
        <translation>Über Stopwatch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>time of day %1, %2 µs</source>
        <extracomment>Read by screen readers: %1 the time of day, %2 the microseconds.</extracomment>
        <translation>Uhrzeit %1, %2 µs</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>The calendar week&apos;s number.</extracomment>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>DATE %1</source>
        <extracomment>The About box&apos;s clock; %1 is the date, 2008-02-29. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>DATUM %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Information</source>
        <extracomment>Title of the quit question.</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure to quit this application?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Status bar clock; %1 is the time of day, 14:05:09.123.</extracomment>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch|Show/Hide Stopwatch</source>
        <extracomment>The toolbar&apos;s row of lights, one per watch. A hint is &quot;tooltip|status bar text&quot;.</extracomment>
        <translation>Uhren zeigen/ausblenden|Uhren zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch</source>
        <translation>Uhren zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Watch Group</source>
        <extracomment>Caption of the frame around the watches.</extracomment>
        <translation>Uhren</translation>
    </message>
    <message>
        <source>Show watch %1</source>
        <translation>Uhr %1 zeigen</translation>
    </message>
    <message>
        <source>HWND</source>
        <extracomment>Status bar: the label before the window handle, Windows&apos; name for it.</extracomment>
        <translation>HWND</translation>
    </message>
    <message>
        <source>hint or time of day</source>
        <translation>Hinweis oder Uhrzeit</translation>
    </message>
    <message>
        <source>window handle</source>
        <translation>Fenster-Handle</translation>
    </message>
    <message>
        <source>No handle on %1</source>
        <translation>Kein Handle: %1</translation>
    </message>
    <message>
        <source>The thread priority could not be changed; the ticks run at %1.</source>
        <extracomment>%1 is the priority in effect, as Option &gt; Thread Priority names it.</extracomment>
        <translation>Die Thread-Priorität ließ sich nicht ändern; die Takte laufen mit Priorität %1.</translation>
    </message>
    <message>
        <source>Watch &amp;%1</source>
        <translation>Uhr &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Start All</source>
        <translation>Alle &amp;starten</translation>
    </message>
    <message>
        <source>Start all|Start all Stopwatch</source>
        <translation>Alle starten|Alle Uhren starten</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>Alle &amp;pausieren</translation>
    </message>
    <message>
        <source>Pause all Stopwatch|Pause all Stopwatch</source>
        <translation>Alle pausieren|Alle Uhren pausieren</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>Alle Uhren</translation>
    </message>
    <message>
        <source>Snapshot all|Get all time snapshot to list</source>
        <translation>Zwischenzeit aller Uhren|Zwischenzeit aller Uhren in die Liste</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Snapshot &amp;List</source>
        <translation>Zwischenzeiten&amp;liste</translation>
    </message>
    <message>
        <source>View time Snapshot list|View time Snapshot list of all Stopwatch</source>
        <translation>Zwischenzeiten zeigen|Zwischenzeiten aller Uhren zeigen</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Alle anhalten</translation>
    </message>
    <message>
        <source>Stop all|Stop all Stopwatch</source>
        <translation>Alle anhalten|Alle Uhren anhalten</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber …</translation>
    </message>
    <message>
        <source>&amp;Visit Home of Stopwatch</source>
        <translation>&amp;Website von Stopwatch besuchen</translation>
    </message>
    <message>
        <source>Help &amp;Online</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>Clear All Snapshot</source>
        <translation>Alle Zwischenzeiten löschen</translation>
    </message>
    <message>
        <source>Auto Show Snapshot List</source>
        <translation>Zwischenzeitenliste automatisch zeigen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Deckkraft</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisierung</translation>
    </message>
    <message>
        <source>Fastest</source>
        <comment>refresh rate</comment>
        <translation>Am schnellsten</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>refresh rate</comment>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>refresh rate</comment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>refresh rate</comment>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>Slowest</source>
        <comment>refresh rate</comment>
        <translation>Am langsamsten</translation>
    </message>
    <message>
        <source>&amp;Thread Priority</source>
        <translation>&amp;Thread-Priorität</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <comment>thread priority</comment>
        <translation>Zeitkritisch</translation>
    </message>
    <message>
        <source>H&amp;ighest</source>
        <comment>thread priority</comment>
        <translation>&amp;Höchste</translation>
    </message>
    <message>
        <source>&amp;Higher</source>
        <comment>thread priority</comment>
        <translation>H&amp;öher</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>thread priority</comment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Lower</source>
        <comment>thread priority</comment>
        <translation>Nie&amp;driger</translation>
    </message>
    <message>
        <source>L&amp;owest</source>
        <comment>thread priority</comment>
        <translation>N&amp;iedrigste</translation>
    </message>
    <message>
        <source>&amp;Idle</source>
        <comment>thread priority</comment>
        <translation>&amp;Leerlauf</translation>
    </message>
    <message>
        <source>&amp;Start/Pause</source>
        <translation>&amp;Start/Pause</translation>
    </message>
    <message>
        <source>S&amp;napshot</source>
        <translation>&amp;Zwischenzeit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>In use elsewhere: %1</source>
        <translation>Anderweitig belegt: %1</translation>
    </message>
    <message>
        <source>Wayland: keys only from X11 apps</source>
        <translation>Wayland: Tasten nur aus X11-Apps</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <extracomment>%1 is the page&apos;s file or web address, which the user can open by hand.</extracomment>
        <translation>Von keinem Programm geöffnet: %1</translation>
    </message>
    <message>
        <source>This Stopwatch is not on the session bus: scripts can send it command codes only.</source>
        <translation>Diese Stopwatch-Instanz ist nicht am Sitzungsbus angemeldet: Skripte können ihr nur Befehlscodes senden.</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch until it quits.</source>
        <translation>Skripte erreichen die andere Stopwatch-Instanz, bis sie beendet wird.</translation>
    </message>
    <message>
        <source>Desktop keys: %1 of %2</source>
        <translation>Desktop-Kürzel: %1 von %2</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Geändert: %1</translation>
    </message>
    <message>
        <source>Not bound: %1</source>
        <translation>Nicht zugewiesen: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>View &gt; Transparent &gt; 100% ... 10%: how opaque the windows are, %1 the number; 100% is fully opaque, the default, so the submenu&apos;s title says opacity. Write the number and the sign as the language does.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>No session bus: command codes only</source>
        <extracomment>Shorter form of &quot;This Stopwatch is not on the session bus: scripts can send it command codes only.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Kein Sitzungsbus: nur Befehlscodes</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch</source>
        <extracomment>Shorter form of &quot;Scripts reach the other Stopwatch until it quits.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Skripte erreichen die andere Instanz</translation>
    </message>
    <message>
        <source>Priority kept: %1</source>
        <extracomment>Shorter form of &quot;The thread priority could not be changed; the ticks run at %1.&quot; for the status bar: at most about 200 pixels with %1 &quot;Time Critical&quot;.</extracomment>
        <translation>Priorität bleibt: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <extracomment>Shorter form of &quot;No program could open %1&quot; for the status bar, where the path or address %1 takes most of the room.</extracomment>
        <translation>Nicht zu öffnen: %1</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshot</name>
    <message>
        <source>View Snapshot</source>
        <translation>Zwischenzeiten</translation>
    </message>
    <message>
        <source>Snapshots of watch %1</source>
        <translation>Zwischenzeiten von Uhr %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button: reads the snapshot lists anew.</extracomment>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the list of the watch shown.</extracomment>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <extracomment>Button: empties the lists of all watches.</extracomment>
        <translation>&amp;Alle leeren</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
</TS>
