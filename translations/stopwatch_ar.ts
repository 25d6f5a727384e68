<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>ساعة الإيقاف %1، المنقضي %2، %3 ميكروثانية</translation>
    </message>
    <message>
        <source>watch %1 microseconds %2</source>
        <translation>ساعة الإيقاف %1، الميكروثواني %2</translation>
    </message>
    <message>
        <source>watch %1</source>
        <translation>ساعة الإيقاف %1</translation>
    </message>
    <message>
        <source>Stop watch %1</source>
        <extracomment>Button: stops watch %1 (a verb).</extracomment>
        <translation>إيقاف ساعة الإيقاف %1</translation>
    </message>
    <message>
        <source>Snapshot watch %1</source>
        <extracomment>Button: takes a snapshot of watch %1 (a verb).</extracomment>
        <translation>تسجيل زمن جزئي لساعة الإيقاف %1</translation>
    </message>
    <message>
        <source>watch %1 days</source>
        <translation>ساعة الإيقاف %1، الأيام</translation>
    </message>
    <message>
        <source>watch %1 snapshot count</source>
        <translation>ساعة الإيقاف %1، عدد الأزمنة الجزئية</translation>
    </message>
    <message>
        <source>watch %1 last snapshot</source>
        <translation>ساعة الإيقاف %1، آخر زمن جزئي</translation>
    </message>
    <message>
        <source>watch %1 difference from the first snapshot</source>
        <translation>ساعة الإيقاف %1، الفرق عن أول زمن جزئي</translation>
    </message>
    <message>
        <source>Pause watch %1</source>
        <extracomment>Buttons: pause or start watch %1 (verbs).</extracomment>
        <translation>إيقاف ساعة الإيقاف %1 مؤقتًا</translation>
    </message>
    <message>
        <source>Start watch %1</source>
        <translation>بدء ساعة الإيقاف %1</translation>
    </message>
    <message>
        <source>%1 Day</source>
        <extracomment>The day counter of a new panel, before any run has reached a day; %1 is &quot;0000&quot;.</extracomment>
        <translation>يوم %1</translation>
    </message>
    <message>
        <source>%1 DAY</source>
        <extracomment>The day counter once a run has reached a day; %1 is four digits, &quot;0012&quot;. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>يوم %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <extracomment>%1 is the product&apos;s web address.</extracomment>
        <translation>الموقع: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the support e-mail address.</extracomment>
        <translation>البريد الإلكتروني: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <source>Stopwatch icon</source>
        <translation>أيقونة Stopwatch</translation>
    </message>
    <message>
        <source>About Stopwatch</source>
        <translation>حول Stopwatch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>time of day %1, %2 µs</source>
        <extracomment>Read by screen readers: %1 the time of day, %2 the microseconds.</extracomment>
        <translation>الوقت %1، %2 ميكروثانية</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>The calendar week&apos;s number.</extracomment>
        <translation>الأسبوع %1</translation>
    </message>
    <message>
        <source>DATE %1</source>
        <extracomment>The About box&apos;s clock; %1 is the date, 2008-02-29. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>التاريخ %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Information</source>
        <extracomment>Title of the quit question.</extracomment>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Are you sure to quit this application?</source>
        <translation>هل تريد حقًا إنهاء البرنامج؟</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Status bar clock; %1 is the time of day, 14:05:09.123.</extracomment>
        <translation>الوقت: %1</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch|Show/Hide Stopwatch</source>
        <extracomment>The toolbar&apos;s row of lights, one per watch. A hint is &quot;tooltip|status bar text&quot;.</extracomment>
        <translation>إظهار/إخفاء ساعات الإيقاف|إظهار ساعات الإيقاف أو إخفاؤها</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch</source>
        <translation>إظهار/إخفاء ساعات الإيقاف</translation>
    </message>
    <message>
        <source>Watch Group</source>
        <extracomment>Caption of the frame around the watches.</extracomment>
        <translation>ساعات الإيقاف</translation>
    </message>
    <message>
        <source>Show watch %1</source>
        <translation>إظهار ساعة الإيقاف %1</translation>
    </message>
    <message>
        <source>HWND</source>
        <extracomment>Status bar: the label before the window handle, Windows&apos; name for it.</extracomment>
        <translation>HWND</translation>
    </message>
    <message>
        <source>hint or time of day</source>
        <translation>تلميح أو الوقت</translation>
    </message>
    <message>
        <source>window handle</source>
        <translation>مقبض النافذة</translation>
    </message>
    <message>
        <source>No handle on %1</source>
        <translation>‫لا مقبض على %1‬</translation>
    </message>
    <message>
        <source>The thread priority could not be changed; the ticks run at %1.</source>
        <extracomment>%1 is the priority in effect, as Option &gt; Thread Priority names it.</extracomment>
        <translation>تعذّر تغيير أولوية الخيط؛ تعمل النبضات بأولوية %1.</translation>
    </message>
    <message>
        <source>Watch &amp;%1</source>
        <translation>ساعة الإيقاف &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Start All</source>
        <translation>بدء الكل(&amp;S)</translation>
    </message>
    <message>
        <source>Start all|Start all Stopwatch</source>
        <translation>بدء الكل|بدء كل ساعات الإيقاف</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>إيقاف الكل مؤقتًا(&amp;P)</translation>
    </message>
    <message>
        <source>Pause all Stopwatch|Pause all Stopwatch</source>
        <translation>إيقاف الكل مؤقتًا|إيقاف كل ساعات الإيقاف مؤقتًا</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>كل ساعات الإيقاف</translation>
    </message>
    <message>
        <source>Snapshot all|Get all time snapshot to list</source>
        <translation>زمن جزئي للكل|تسجيل زمن جزئي لكل ساعات الإيقاف</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>Snapshot &amp;List</source>
        <translation>قائمة الأزمنة الجزئية(&amp;L)</translation>
    </message>
    <message>
        <source>View time Snapshot list|View time Snapshot list of all Stopwatch</source>
        <translation>قائمة الأزمنة الجزئية|عرض الأزمنة الجزئية لكل ساعات الإيقاف</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>إيقاف الكل</translation>
    </message>
    <message>
        <source>Stop all|Stop all Stopwatch</source>
        <translation>إيقاف الكل|إيقاف كل ساعات الإيقاف</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>حول(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Visit Home of Stopwatch</source>
        <translation>موقع Stopwatch(&amp;V)</translation>
    </message>
    <message>
        <source>Help &amp;Online</source>
        <translation>تعليمات عبر الإنترنت(&amp;O)</translation>
    </message>
    <message>
        <source>Clear All Snapshot</source>
        <translation>مسح كل الأزمنة الجزئية</translation>
    </message>
    <message>
        <source>Auto Show Snapshot List</source>
        <translation>إظهار قائمة الأزمنة الجزئية تلقائيًا</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>شريط الأدوات(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>شريط الحالة(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>العتامة(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>معدل التحديث(&amp;R)</translation>
    </message>
    <message>
        <source>Fastest</source>
        <comment>refresh rate</comment>
        <translation>الأسرع</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>refresh rate</comment>
        <translation>سريع(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>refresh rate</comment>
        <translation>عادي(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>refresh rate</comment>
        <translation>بطيء(&amp;S)</translation>
    </message>
    <message>
        <source>Slowest</source>
        <comment>refresh rate</comment>
        <translation>الأبطأ</translation>
    </message>
    <message>
        <source>&amp;Thread Priority</source>
        <translation>أولوية الخيط(&amp;T)</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <comment>thread priority</comment>
        <translation>حرجة زمنيًا</translation>
    </message>
    <message>
        <source>H&amp;ighest</source>
        <comment>thread priority</comment>
        <translation>قصوى(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Higher</source>
        <comment>thread priority</comment>
        <translation>مرتفعة(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>thread priority</comment>
        <translation>عادية(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Lower</source>
        <comment>thread priority</comment>
        <translation>منخفضة(&amp;L)</translation>
    </message>
    <message>
        <source>L&amp;owest</source>
        <comment>thread priority</comment>
        <translation>دنيا(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Idle</source>
        <comment>thread priority</comment>
        <translation>خمول(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Start/Pause</source>
        <translation>بدء/إيقاف مؤقت(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;napshot</source>
        <translation>أزمنة جزئية(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>عرض(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>خيارات(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>تعليمات(&amp;H)</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>اختصارات عامة</translation>
    </message>
    <message>
        <source>In use elsewhere: %1</source>
        <translation>مستخدمة في مكان آخر: %1</translation>
    </message>
    <message>
        <source>Wayland: keys only from X11 apps</source>
        <translation>Wayland: مفاتيح تطبيقات X11 فقط</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <extracomment>%1 is the page&apos;s file or web address, which the user can open by hand.</extracomment>
        <translation>لا يوجد برنامج يفتح %1</translation>
    </message>
    <message>
        <source>This Stopwatch is not on the session bus: scripts can send it command codes only.</source>
        <translation>نسخة Stopwatch هذه ليست على ناقل الجلسة: لا تستطيع السكربتات أن ترسل إليها إلا رموز الأوامر.</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch until it quits.</source>
        <translation>تصل السكربتات إلى نسخة Stopwatch الأخرى إلى أن تُغلق.</translation>
    </message>
    <message>
        <source>Desktop keys: %1 of %2</source>
        <translation>مفاتيح سطح المكتب: %1 من %2</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>تغيّرت: %1</translation>
    </message>
    <message>
        <source>Not bound: %1</source>
        <translation>غير مربوطة: %1</translation>
    </message>
    <message>
        <source>No session bus: command codes only</source>
        <extracomment>Shorter form of &quot;This Stopwatch is not on the session bus: scripts can send it command codes only.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>بلا ناقل جلسة: رموز الأوامر فقط</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch</source>
        <extracomment>Shorter form of &quot;Scripts reach the other Stopwatch until it quits.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>تصل السكربتات إلى Stopwatch الآخر</translation>
    </message>
    <message>
        <source>Priority kept: %1</source>
        <extracomment>Shorter form of &quot;The thread priority could not be changed; the ticks run at %1.&quot; for the status bar: at most about 200 pixels with %1 &quot;Time Critical&quot;.</extracomment>
        <translation>الأولوية باقية: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <extracomment>Shorter form of &quot;No program could open %1&quot; for the status bar, where the path or address %1 takes most of the room.</extracomment>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>View &gt; Transparent &gt; 100% ... 10%: how opaque the windows are, %1 the number; 100% is fully opaque, the default, so the submenu&apos;s title says opacity. Write the number and the sign as the language does.</extracomment>
        <translation>%1٪</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshot</name>
    <message>
        <source>View Snapshot</source>
        <translation>الأزمنة الجزئية</translation>
    </message>
    <message>
        <source>Snapshots of watch %1</source>
        <translation>الأزمنة الجزئية لساعة الإيقاف %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button: reads the snapshot lists anew.</extracomment>
        <translation>تحديث(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the list of the watch shown.</extracomment>
        <translation>مسح(&amp;C)</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <extracomment>Button: empties the lists of all watches.</extracomment>
        <translation>مسح الكل(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>حفظ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>
