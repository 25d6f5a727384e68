<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>cronometro %1 trascorso %2, %3 µs</translation>
    </message>
    <message>
        <source>watch %1 microseconds %2</source>
        <translation>cronometro %1 microsecondi %2</translation>
    </message>
    <message>
        <source>watch %1</source>
        <translation>cronometro %1</translation>
    </message>
    <message>
        <source>Stop watch %1</source>
        <extracomment>Button: stops watch %1 (a verb).</extracomment>
        <translation>Ferma il cronometro %1</translation>
    </message>
    <message>
        <source>Snapshot watch %1</source>
        <extracomment>Button: takes a snapshot of watch %1 (a verb).</extracomment>
        <translation>Rileva l&apos;intertempo del cronometro %1</translation>
    </message>
    <message>
        <source>watch %1 days</source>
        <translation>cronometro %1 giorni</translation>
    </message>
    <message>
        <source>watch %1 snapshot count</source>
        <translation>cronometro %1 numero di intertempi</translation>
    </message>
    <message>
        <source>watch %1 last snapshot</source>
        <translation>cronometro %1 ultimo intertempo</translation>
    </message>
    <message>
        <source>watch %1 difference from the first snapshot</source>
        <translation>cronometro %1 differenza dal primo intertempo</translation>
    </message>
    <message>
        <source>Pause watch %1</source>
        <extracomment>Buttons: pause or start watch %1 (verbs).</extracomment>
        <translation>Metti in pausa il cronometro %1</translation>
    </message>
    <message>
        <source>Start watch %1</source>
        <translation>Avvia il cronometro %1</translation>
    </message>
    <message>
        <source>%1 Day</source>
        <extracomment>The day counter of a new panel, before any run has reached a day; %1 is &quot;0000&quot;.</extracomment>
        <translation>%1 giorno</translation>
    </message>
    <message>
        <source>%1 DAY</source>
        <extracomment>The day counter once a run has reached a day; %1 is four digits, &quot;0012&quot;. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>%1 GIORNO</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <extracomment>%1 is the product&apos;s web address.</extracomment>
        <translation>Sito web: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the support e-mail address.</extracomment>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni…</translation>
    </message>
    <message>
        <source>Stopwatch icon</source>
        <translation>Icona di Stopwatch</translation>
    </message>
    <message>
        <source>About Stopwatch</source>
        <translation>Informazioni su Stopwatch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>time of day %1, %2 µs</source>
        <extracomment>Read by screen readers: %1 the time of day, %2 the microseconds.</extracomment>
        <translation>ora %1, %2 µs</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>The calendar week&apos;s number.</extracomment>
        <translation>settimana %1</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure to quit this application?</source>
        <translation>Uscire davvero dall&apos;applicazione?</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Status bar clock; %1 is the time of day, 14:05:09.123.</extracomment>
        <translation>Ora: %1</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch|Show/Hide Stopwatch</source>
        <extracomment>The toolbar&apos;s row of lights, one per watch. A hint is &quot;tooltip|status bar text&quot;.</extracomment>
        <translation>Mostra/nascondi cronometri|Mostra o nascondi i cronometri</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch</source>
        <translation>Mostra/nascondi cronometri</translation>
    </message>
    <message>
        <source>Watch Group</source>
        <extracomment>Caption of the frame around the watches.</extracomment>
        <translation>Cronometri</translation>
    </message>
    <message>
        <source>Show watch %1</source>
        <translation>Mostra il cronometro %1</translation>
    </message>
    <message>
        <source>HWND</source>
        <extracomment>Status bar: the label before the window handle, Windows&apos; name for it.</extracomment>
        <translation>HWND</translation>
    </message>
    <message>
        <source>hint or time of day</source>
        <translation>suggerimento o ora</translation>
    </message>
    <message>
        <source>window handle</source>
        <translation>handle della finestra</translation>
    </message>
    <message>
        <source>No handle on %1</source>
        <translation>Handle n/d: %1</translation>
    </message>
    <message>
        <source>The thread priority could not be changed; the ticks run at %1.</source>
        <extracomment>%1 is the priority in effect, as Option &gt; Thread Priority names it.</extracomment>
        <translation>Impossibile cambiare la priorità del thread; i tick usano la priorità %1.</translation>
    </message>
    <message>
        <source>Watch &amp;%1</source>
        <translation>Cronometro &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Start All</source>
        <translation>&amp;Avvia tutti</translation>
    </message>
    <message>
        <source>Start all|Start all Stopwatch</source>
        <translation>Avvia tutti|Avvia tutti i cronometri</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>&amp;Pausa tutti</translation>
    </message>
    <message>
        <source>Pause all Stopwatch|Pause all Stopwatch</source>
        <translation>Pausa tutti|Metti in pausa tutti i cronometri</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>Tutti i cronometri</translation>
    </message>
    <message>
        <source>Snapshot all|Get all time snapshot to list</source>
        <translation>Intertempo di tutti|Intertempo di tutti i cronometri</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Snapshot &amp;List</source>
        <translation>&amp;Elenco intertempi</translation>
    </message>
    <message>
        <source>View time Snapshot list|View time Snapshot list of all Stopwatch</source>
        <translation>Mostra intertempi|Mostra gli intertempi dei cronometri</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Ferma tutti</translation>
    </message>
    <message>
        <source>Stop all|Stop all Stopwatch</source>
        <translation>Ferma tutti|Ferma tutti i cronometri</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni…</translation>
    </message>
    <message>
        <source>&amp;Visit Home of Stopwatch</source>
        <translation>&amp;Visita il sito di Stopwatch</translation>
    </message>
    <message>
        <source>Help &amp;Online</source>
        <translation>&amp;Guida in linea</translation>
    </message>
    <message>
        <source>Clear All Snapshot</source>
        <translation>Cancella tutti gli intertempi</translation>
    </message>
    <message>
        <source>Auto Show Snapshot List</source>
        <translation>Mostra automaticamente l&apos;elenco intertempi</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra degli &amp;strumenti</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>Barra di st&amp;ato</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Opacità</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ggiornamento</translation>
    </message>
    <message>
        <source>Fastest</source>
        <comment>refresh rate</comment>
        <translation>Velocissimo</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>refresh rate</comment>
        <translation>&amp;Veloce</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>refresh rate</comment>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>refresh rate</comment>
        <translation>&amp;Lento</translation>
    </message>
    <message>
        <source>Slowest</source>
        <comment>refresh rate</comment>
        <translation>Lentissimo</translation>
    </message>
    <message>
        <source>&amp;Thread Priority</source>
        <translation>&amp;Priorità del thread</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <comment>thread priority</comment>
        <translation>Tempo critico</translation>
    </message>
    <message>
        <source>H&amp;ighest</source>
        <comment>thread priority</comment>
        <translation>Ma&amp;ssima</translation>
    </message>
    <message>
        <source>&amp;Higher</source>
        <comment>thread priority</comment>
        <translation>&amp;Alta</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>thread priority</comment>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Lower</source>
        <comment>thread priority</comment>
        <translation>&amp;Bassa</translation>
    </message>
    <message>
        <source>L&amp;owest</source>
        <comment>thread priority</comment>
        <translation>&amp;Minima</translation>
    </message>
    <message>
        <source>&amp;Idle</source>
        <comment>thread priority</comment>
        <translation>&amp;Inattiva</translation>
    </message>
    <message>
        <source>&amp;Start/Pause</source>
        <translation>&amp;Avvio/Pausa</translation>
    </message>
    <message>
        <source>S&amp;napshot</source>
        <translation>&amp;Intertempo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Scorciatoie globali</translation>
    </message>
    <message>
        <source>In use elsewhere: %1</source>
        <translation>Già in uso: %1</translation>
    </message>
    <message>
        <source>Wayland: keys only from X11 apps</source>
        <translation>Wayland: tasti solo da app X11</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <extracomment>%1 is the page&apos;s file or web address, which the user can open by hand.</extracomment>
        <translation>Nessun programma ha potuto aprire %1</translation>
    </message>
    <message>
        <source>This Stopwatch is not on the session bus: scripts can send it command codes only.</source>
        <translation>Questa istanza di Stopwatch non è sul bus di sessione: gli script possono inviarle solo codici di comando.</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch until it quits.</source>
        <translation>Gli script raggiungono l&apos;altra istanza di Stopwatch finché non viene chiusa.</translation>
    </message>
    <message>
        <source>Desktop keys: %1 of %2</source>
        <translation>Scorciatoie del desktop: %1 di %2</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Modificate: %1</translation>
    </message>
    <message>
        <source>Not bound: %1</source>
        <translation>Non assegnate: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>View &gt; Transparent &gt; 100% ... 10%: how opaque the windows are, %1 the number; 100% is fully opaque, the default, so the submenu&apos;s title says opacity. Write the number and the sign as the language does.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>No session bus: command codes only</source>
        <extracomment>Shorter form of &quot;This Stopwatch is not on the session bus: scripts can send it command codes only.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Senza bus di sessione: solo codici</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch</source>
        <extracomment>Shorter form of &quot;Scripts reach the other Stopwatch until it quits.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Gli script vanno all&apos;altra istanza</translation>
    </message>
    <message>
        <source>Priority kept: %1</source>
        <extracomment>Shorter form of &quot;The thread priority could not be changed; the ticks run at %1.&quot; for the status bar: at most about 200 pixels with %1 &quot;Time Critical&quot;.</extracomment>
        <translation>Priorità mantenuta: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <extracomment>Shorter form of &quot;No program could open %1&quot; for the status bar, where the path or address %1 takes most of the room.</extracomment>
        <translation>Impossibile aprire %1</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshot</name>
    <message>
        <source>View Snapshot</source>
        <translation>Intertempi</translation>
    </message>
    <message>
        <source>Snapshots of watch %1</source>
        <translation>Intertempi del cronometro %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button: reads the snapshot lists anew.</extracomment>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the list of the watch shown.</extracomment>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <extracomment>Button: empties the lists of all watches.</extracomment>
        <translation>Svuota &amp;tutti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Sal&amp;va</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
</TS>
