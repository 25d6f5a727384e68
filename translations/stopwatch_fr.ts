<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>chrono %1 écoulé %2, %3 µs</translation>
    </message>
    <message>
        <source>watch %1 microseconds %2</source>
        <translation>chrono %1 microsecondes %2</translation>
    </message>
    <message>
        <source>watch %1</source>
        <translation>chrono %1</translation>
    </message>
    <message>
        <source>Stop watch %1</source>
        <extracomment>Button: stops watch %1 (a verb).</extracomment>
        <translation>Arrêter le chrono %1</translation>
    </message>
    <message>
        <source>Snapshot watch %1</source>
        <extracomment>Button: takes a snapshot of watch %1 (a verb).</extracomment>
        <translation>Relever le temps du chrono %1</translation>
    </message>
    <message>
        <source>watch %1 days</source>
        <translation>chrono %1 jours</translation>
    </message>
    <message>
        <source>watch %1 snapshot count</source>
        <translation>chrono %1 nombre de relevés</translation>
    </message>
    <message>
        <source>watch %1 last snapshot</source>
        <translation>chrono %1 dernier relevé</translation>
    </message>
    <message>
        <source>watch %1 difference from the first snapshot</source>
        <translation>chrono %1 écart avec le premier relevé</translation>
    </message>
    <message>
        <source>Pause watch %1</source>
        <extracomment>Buttons: pause or start watch %1 (verbs).</extracomment>
        <translation>Mettre en pause le chrono %1</translation>
    </message>
    <message>
        <source>Start watch %1</source>
        <translation>Démarrer le chrono %1</translation>
    </message>
    <message>
        <source>%1 Day</source>
        <extracomment>The day counter of a new panel, before any run has reached a day; %1 is &quot;0000&quot;.</extracomment>
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 DAY</source>
        <extracomment>The day counter once a run has reached a day; %1 is four digits, &quot;0012&quot;. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>%1 JOUR</translation>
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
        <translation>Site web&#xa0;: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the support e-mail address.</extracomment>
        <translation>Courriel&#xa0;: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Stopwatch icon</source>
        <translation>Icône de Stopwatch</translation>
    </message>
    <message>
        <source>About Stopwatch</source>
        <translation>À propos de Stopwatch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>time of day %1, %2 µs</source>
        <extracomment>Read by screen readers: %1 the time of day, %2 the microseconds.</extracomment>
        <translation>heure %1, %2 µs</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>The calendar week&apos;s number.</extracomment>
        <translation>semaine %1</translation>
    </message>
    <message>
        <source>DATE %1</source>
        <extracomment>The About box&apos;s clock; %1 is the date, 2008-02-29. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>DATE %1</translation>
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
        <translation>Voulez-vous vraiment quitter l&apos;application&#x202f;?</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Status bar clock; %1 is the time of day, 14:05:09.123.</extracomment>
        <translation>Heure&#xa0;: %1</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch|Show/Hide Stopwatch</source>
        <extracomment>The toolbar&apos;s row of lights, one per watch. A hint is &quot;tooltip|status bar text&quot;.</extracomment>
        <translation>Afficher/masquer les chronos|Afficher ou masquer les chronos</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch</source>
        <translation>Afficher/masquer les chronos</translation>
    </message>
    <message>
        <source>Watch Group</source>
        <extracomment>Caption of the frame around the watches.</extracomment>
        <translation>Chronos</translation>
    </message>
    <message>
        <source>Show watch %1</source>
        <translation>Afficher le chrono %1</translation>
    </message>
    <message>
        <source>HWND</source>
        <extracomment>Status bar: the label before the window handle, Windows&apos; name for it.</extracomment>
        <translation>HWND</translation>
    </message>
    <message>
        <source>hint or time of day</source>
        <translation>info-bulle ou heure</translation>
    </message>
    <message>
        <source>window handle</source>
        <translation>handle de la fenêtre</translation>
    </message>
    <message>
        <source>No handle on %1</source>
        <translation>Sans handle&#xa0;: %1</translation>
    </message>
    <message>
        <source>The thread priority could not be changed; the ticks run at %1.</source>
        <extracomment>%1 is the priority in effect, as Option &gt; Thread Priority names it.</extracomment>
        <translation>Impossible de changer la priorité du thread&#x202f;; les tops s&apos;exécutent en priorité %1.</translation>
    </message>
    <message>
        <source>Watch &amp;%1</source>
        <translation>Chrono &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Start All</source>
        <translation>&amp;Tout démarrer</translation>
    </message>
    <message>
        <source>Start all|Start all Stopwatch</source>
        <translation>Tout démarrer|Démarrer tous les chronos</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>Tout mettre en &amp;pause</translation>
    </message>
    <message>
        <source>Pause all Stopwatch|Pause all Stopwatch</source>
        <translation>Tout mettre en pause|Mettre en pause tous les chronos</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>Tous les chronos</translation>
    </message>
    <message>
        <source>Snapshot all|Get all time snapshot to list</source>
        <translation>Relever tout|Relevé de tous les chronos</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Snapshot &amp;List</source>
        <translation>&amp;Liste des relevés</translation>
    </message>
    <message>
        <source>View time Snapshot list|View time Snapshot list of all Stopwatch</source>
        <translation>Voir les relevés|Voir les relevés de tous les chronos</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>Stop all|Stop all Stopwatch</source>
        <translation>Tout arrêter|Arrêter tous les chronos</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>&amp;Visit Home of Stopwatch</source>
        <translation>&amp;Visiter le site de Stopwatch</translation>
    </message>
    <message>
        <source>Help &amp;Online</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>Clear All Snapshot</source>
        <translation>Effacer tous les relevés</translation>
    </message>
    <message>
        <source>Auto Show Snapshot List</source>
        <translation>Afficher la liste des relevés automatiquement</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>Barre d&apos;&amp;état</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>O&amp;pacité</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Rafraîchissement</translation>
    </message>
    <message>
        <source>Fastest</source>
        <comment>refresh rate</comment>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>refresh rate</comment>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>refresh rate</comment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>refresh rate</comment>
        <translation>&amp;Lent</translation>
    </message>
    <message>
        <source>Slowest</source>
        <comment>refresh rate</comment>
        <translation>Très lent</translation>
    </message>
    <message>
        <source>&amp;Thread Priority</source>
        <translation>&amp;Priorité du thread</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <comment>thread priority</comment>
        <translation>Temps critique</translation>
    </message>
    <message>
        <source>H&amp;ighest</source>
        <comment>thread priority</comment>
        <translation>&amp;Maximale</translation>
    </message>
    <message>
        <source>&amp;Higher</source>
        <comment>thread priority</comment>
        <translation>&amp;Haute</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>thread priority</comment>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Lower</source>
        <comment>thread priority</comment>
        <translation>&amp;Basse</translation>
    </message>
    <message>
        <source>L&amp;owest</source>
        <comment>thread priority</comment>
        <translation>Minima&amp;le</translation>
    </message>
    <message>
        <source>&amp;Idle</source>
        <comment>thread priority</comment>
        <translation>&amp;Inactive</translation>
    </message>
    <message>
        <source>&amp;Start/Pause</source>
        <translation>&amp;Marche/Pause</translation>
    </message>
    <message>
        <source>S&amp;napshot</source>
        <translation>&amp;Relevé</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>In use elsewhere: %1</source>
        <translation>Déjà pris&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wayland: keys only from X11 apps</source>
        <translation>Wayland&#xa0;: touches X11 seules</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <extracomment>%1 is the page&apos;s file or web address, which the user can open by hand.</extracomment>
        <translation>Aucun programme n&apos;a pu ouvrir %1</translation>
    </message>
    <message>
        <source>This Stopwatch is not on the session bus: scripts can send it command codes only.</source>
        <translation>Cette instance de Stopwatch n&apos;est pas sur le bus de session&#xa0;: les scripts ne peuvent lui envoyer que des codes de commande.</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch until it quits.</source>
        <translation>Les scripts atteignent l&apos;autre instance de Stopwatch jusqu&apos;à sa fermeture.</translation>
    </message>
    <message>
        <source>Desktop keys: %1 of %2</source>
        <translation>Raccourcis du bureau&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Modifiés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not bound: %1</source>
        <translation>Non attribués&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>View &gt; Transparent &gt; 100% ... 10%: how opaque the windows are, %1 the number; 100% is fully opaque, the default, so the submenu&apos;s title says opacity. Write the number and the sign as the language does.</extracomment>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>No session bus: command codes only</source>
        <extracomment>Shorter form of &quot;This Stopwatch is not on the session bus: scripts can send it command codes only.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Hors bus de session&#xa0;: codes seuls</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch</source>
        <extracomment>Shorter form of &quot;Scripts reach the other Stopwatch until it quits.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Les scripts vont à l&apos;autre instance</translation>
    </message>
    <message>
        <source>Priority kept: %1</source>
        <extracomment>Shorter form of &quot;The thread priority could not be changed; the ticks run at %1.&quot; for the status bar: at most about 200 pixels with %1 &quot;Time Critical&quot;.</extracomment>
        <translation>Priorité gardée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <extracomment>Shorter form of &quot;No program could open %1&quot; for the status bar, where the path or address %1 takes most of the room.</extracomment>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshot</name>
    <message>
        <source>View Snapshot</source>
        <translation>Relevés</translation>
    </message>
    <message>
        <source>Snapshots of watch %1</source>
        <translation>Relevés du chrono %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button: reads the snapshot lists anew.</extracomment>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the list of the watch shown.</extracomment>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <extracomment>Button: empties the lists of all watches.</extracomment>
        <translation>Tout &amp;vider</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>En&amp;registrer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
</TS>
