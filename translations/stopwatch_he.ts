<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Qt&apos;s key for the direction of the windows: &quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; for one written from left to right.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TfraClock</name>
    <message>
        <source>watch %1 elapsed %2, %3 µs</source>
        <extracomment>Read by screen readers: %2 the time shown, %3 the microseconds.</extracomment>
        <translation>סטופר %1, זמן שחלף %2, %3 מיקרו־שניות</translation>
    </message>
    <message>
        <source>watch %1 microseconds %2</source>
        <translation>סטופר %1, מיקרו־שניות %2</translation>
    </message>
    <message>
        <source>watch %1</source>
        <translation>סטופר %1</translation>
    </message>
    <message>
        <source>Stop watch %1</source>
        <extracomment>Button: stops watch %1 (a verb).</extracomment>
        <translation>עצירת סטופר %1</translation>
    </message>
    <message>
        <source>Snapshot watch %1</source>
        <extracomment>Button: takes a snapshot of watch %1 (a verb).</extracomment>
        <translation>רישום זמן ביניים בסטופר %1</translation>
    </message>
    <message>
        <source>watch %1 days</source>
        <translation>סטופר %1, ימים</translation>
    </message>
    <message>
        <source>watch %1 snapshot count</source>
        <translation>סטופר %1, מספר זמני הביניים</translation>
    </message>
    <message>
        <source>watch %1 last snapshot</source>
        <translation>סטופר %1, זמן הביניים האחרון</translation>
    </message>
    <message>
        <source>watch %1 difference from the first snapshot</source>
        <translation>סטופר %1, הפרש מזמן הביניים הראשון</translation>
    </message>
    <message>
        <source>Pause watch %1</source>
        <extracomment>Buttons: pause or start watch %1 (verbs).</extracomment>
        <translation>השהיית סטופר %1</translation>
    </message>
    <message>
        <source>Start watch %1</source>
        <translation>הפעלת סטופר %1</translation>
    </message>
    <message>
        <source>%1 Day</source>
        <extracomment>The day counter of a new panel, before any run has reached a day; %1 is &quot;0000&quot;.</extracomment>
        <translation>יום %1</translation>
    </message>
    <message>
        <source>%1 DAY</source>
        <extracomment>The day counter once a run has reached a day; %1 is four digits, &quot;0012&quot;. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>יום %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <extracomment>%1 is the product&apos;s web address.</extracomment>
        <translation>אתר: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the support e-mail address.</extracomment>
        <translation>דוא״ל: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>על אודות...</translation>
    </message>
    <message>
        <source>Stopwatch icon</source>
        <translation>סמל Stopwatch</translation>
    </message>
    <message>
        <source>About Stopwatch</source>
        <translation>על אודות Stopwatch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>time of day %1, %2 µs</source>
        <extracomment>Read by screen readers: %1 the time of day, %2 the microseconds.</extracomment>
        <translation>שעה %1, %2 מיקרו־שניות</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>The calendar week&apos;s number.</extracomment>
        <translation>שבוע %1</translation>
    </message>
    <message>
        <source>DATE %1</source>
        <extracomment>The About box&apos;s clock; %1 is the date, 2008-02-29. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>תאריך %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Information</source>
        <extracomment>Title of the quit question.</extracomment>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Are you sure to quit this application?</source>
        <translation>האם לצאת מהתוכנית?</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Status bar clock; %1 is the time of day, 14:05:09.123.</extracomment>
        <translation>שעה: %1</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch|Show/Hide Stopwatch</source>
        <extracomment>The toolbar&apos;s row of lights, one per watch. A hint is &quot;tooltip|status bar text&quot;.</extracomment>
        <translation>הצגה/הסתרה של הסטופרים|הצגה או הסתרה של הסטופרים</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch</source>
        <translation>הצגה/הסתרה של הסטופרים</translation>
    </message>
    <message>
        <source>Watch Group</source>
        <extracomment>Caption of the frame around the watches.</extracomment>
        <translation>סטופרים</translation>
    </message>
    <message>
        <source>Show watch %1</source>
        <translation>הצגת סטופר %1</translation>
    </message>
    <message>
        <source>HWND</source>
        <extracomment>Status bar: the label before the window handle, Windows&apos; name for it.</extracomment>
        <translation>HWND</translation>
    </message>
    <message>
        <source>hint or time of day</source>
        <translation>רמז או שעה</translation>
    </message>
    <message>
        <source>window handle</source>
        <translation>ידית החלון</translation>
    </message>
    <message>
        <source>No handle on %1</source>
        <translation>‫אין ידית ב־%1‬</translation>
    </message>
    <message>
        <source>The thread priority could not be changed; the ticks run at %1.</source>
        <extracomment>%1 is the priority in effect, as Option &gt; Thread Priority names it.</extracomment>
        <translation>לא ניתן לשנות את עדיפות התהליכון; הפעימות רצות בעדיפות %1.</translation>
    </message>
    <message>
        <source>Watch &amp;%1</source>
        <translation>סטופר &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Start All</source>
        <translation>&amp;הפעלת הכול</translation>
    </message>
    <message>
        <source>Start all|Start all Stopwatch</source>
        <translation>הפעלת הכול|הפעלת כל הסטופרים</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>ה&amp;שהיית הכול</translation>
    </message>
    <message>
        <source>Pause all Stopwatch|Pause all Stopwatch</source>
        <translation>השהיית הכול|השהיית כל הסטופרים</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>כל הסטופרים</translation>
    </message>
    <message>
        <source>Snapshot all|Get all time snapshot to list</source>
        <translation>זמן ביניים לכולם|רישום זמני ביניים של כל הסטופרים ברשימה</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Snapshot &amp;List</source>
        <translation>&amp;רשימת זמני ביניים</translation>
    </message>
    <message>
        <source>View time Snapshot list|View time Snapshot list of all Stopwatch</source>
        <translation>רשימת זמני ביניים|הצגת זמני הביניים של כל הסטופרים</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>עצירת הכול</translation>
    </message>
    <message>
        <source>Stop all|Stop all Stopwatch</source>
        <translation>עצירת הכול|עצירת כל הסטופרים</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;על אודות...</translation>
    </message>
    <message>
        <source>&amp;Visit Home of Stopwatch</source>
        <translation>&amp;אתר Stopwatch</translation>
    </message>
    <message>
        <source>Help &amp;Online</source>
        <translation>עזרה &amp;מקוונת</translation>
    </message>
    <message>
        <source>Clear All Snapshot</source>
        <translation>מחיקת כל זמני הביניים</translation>
    </message>
    <message>
        <source>Auto Show Snapshot List</source>
        <translation>הצגה אוטומטית של רשימת זמני הביניים</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;סרגל כלים</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>שורת &amp;מצב</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;אטימות</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>קצב &amp;רענון</translation>
    </message>
    <message>
        <source>Fastest</source>
        <comment>refresh rate</comment>
        <translation>המהיר ביותר</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>refresh rate</comment>
        <translation>מ&amp;היר</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>refresh rate</comment>
        <translation>&amp;רגיל</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>refresh rate</comment>
        <translation>&amp;איטי</translation>
    </message>
    <message>
        <source>Slowest</source>
        <comment>refresh rate</comment>
        <translation>האיטי ביותר</translation>
    </message>
    <message>
        <source>&amp;Thread Priority</source>
        <translation>&amp;עדיפות תהליכון</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <comment>thread priority</comment>
        <translation>קריטית לזמן</translation>
    </message>
    <message>
        <source>H&amp;ighest</source>
        <comment>thread priority</comment>
        <translation>&amp;מרבית</translation>
    </message>
    <message>
        <source>&amp;Higher</source>
        <comment>thread priority</comment>
        <translation>&amp;גבוהה</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>thread priority</comment>
        <translation>&amp;רגילה</translation>
    </message>
    <message>
        <source>&amp;Lower</source>
        <comment>thread priority</comment>
        <translation>&amp;נמוכה</translation>
    </message>
    <message>
        <source>L&amp;owest</source>
        <comment>thread priority</comment>
        <translation>מ&amp;זערית</translation>
    </message>
    <message>
        <source>&amp;Idle</source>
        <comment>thread priority</comment>
        <translation>&amp;סרק</translation>
    </message>
    <message>
        <source>&amp;Start/Pause</source>
        <translation>&amp;הפעלה/השהיה</translation>
    </message>
    <message>
        <source>S&amp;napshot</source>
        <translation>&amp;זמני ביניים</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;תצוגה</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;אפשרויות</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>קיצורי מקשים גלובליים</translation>
    </message>
    <message>
        <source>In use elsewhere: %1</source>
        <translation>בשימוש במקום אחר: %1</translation>
    </message>
    <message>
        <source>Wayland: keys only from X11 apps</source>
        <translation>Wayland: מקשים רק מיישומי X11</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <extracomment>%1 is the page&apos;s file or web address, which the user can open by hand.</extracomment>
        <translation>אין תוכנית שיכולה לפתוח את %1</translation>
    </message>
    <message>
        <source>This Stopwatch is not on the session bus: scripts can send it command codes only.</source>
        <translation>מופע Stopwatch זה אינו באפיק ההפעלה: סקריפטים יכולים לשלוח לו קודי פקודות בלבד.</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch until it quits.</source>
        <translation>סקריפטים מגיעים למופע Stopwatch האחר עד שייסגר.</translation>
    </message>
    <message>
        <source>Desktop keys: %1 of %2</source>
        <translation>מקשי שולחן העבודה: %1 מתוך %2</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>שונו: %1</translation>
    </message>
    <message>
        <source>Not bound: %1</source>
        <translation>לא הוקצו: %1</translation>
    </message>
    <message>
        <source>No session bus: command codes only</source>
        <extracomment>Shorter form of &quot;This Stopwatch is not on the session bus: scripts can send it command codes only.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>אין אפיק הפעלה: קודי פקודות בלבד</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch</source>
        <extracomment>Shorter form of &quot;Scripts reach the other Stopwatch until it quits.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>סקריפטים מגיעים ל־Stopwatch האחר</translation>
    </message>
    <message>
        <source>Priority kept: %1</source>
        <extracomment>Shorter form of &quot;The thread priority could not be changed; the ticks run at %1.&quot; for the status bar: at most about 200 pixels with %1 &quot;Time Critical&quot;.</extracomment>
        <translation>העדיפות נשארה: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <extracomment>Shorter form of &quot;No program could open %1&quot; for the status bar, where the path or address %1 takes most of the room.</extracomment>
        <translation>לא ניתן לפתוח את %1</translation>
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
        <translation>זמני ביניים</translation>
    </message>
    <message>
        <source>Snapshots of watch %1</source>
        <translation>זמני הביניים של סטופר %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button: reads the snapshot lists anew.</extracomment>
        <translation>&amp;רענון</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the list of the watch shown.</extracomment>
        <translation>&amp;ניקוי</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <extracomment>Button: empties the lists of all watches.</extracomment>
        <translation>ניקוי ה&amp;כול</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמירה</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
</TS>
