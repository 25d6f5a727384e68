<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>секундомер %1, прошло %2, %3 мкс</translation>
    </message>
    <message>
        <source>watch %1 microseconds %2</source>
        <translation>секундомер %1, микросекунды %2</translation>
    </message>
    <message>
        <source>watch %1</source>
        <translation>секундомер %1</translation>
    </message>
    <message>
        <source>Stop watch %1</source>
        <extracomment>Button: stops watch %1 (a verb).</extracomment>
        <translation>Остановить секундомер %1</translation>
    </message>
    <message>
        <source>Snapshot watch %1</source>
        <extracomment>Button: takes a snapshot of watch %1 (a verb).</extracomment>
        <translation>Сделать отсечку секундомера %1</translation>
    </message>
    <message>
        <source>watch %1 days</source>
        <translation>секундомер %1, дни</translation>
    </message>
    <message>
        <source>watch %1 snapshot count</source>
        <translation>секундомер %1, число отсечек</translation>
    </message>
    <message>
        <source>watch %1 last snapshot</source>
        <translation>секундомер %1, последняя отсечка</translation>
    </message>
    <message>
        <source>watch %1 difference from the first snapshot</source>
        <translation>секундомер %1, разница с первой отсечкой</translation>
    </message>
    <message>
        <source>Pause watch %1</source>
        <extracomment>Buttons: pause or start watch %1 (verbs).</extracomment>
        <translation>Приостановить секундомер %1</translation>
    </message>
    <message>
        <source>Start watch %1</source>
        <translation>Запустить секундомер %1</translation>
    </message>
    <message>
        <source>%1 Day</source>
        <extracomment>The day counter of a new panel, before any run has reached a day; %1 is &quot;0000&quot;.</extracomment>
        <translation>%1 день</translation>
    </message>
    <message>
        <source>%1 DAY</source>
        <extracomment>The day counter once a run has reached a day; %1 is four digits, &quot;0012&quot;. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>%1 ДЕНЬ</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <extracomment>%1 is the product&apos;s web address.</extracomment>
        <translation>Веб-сайт: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the support e-mail address.</extracomment>
        <translation>Эл. почта: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Stopwatch icon</source>
        <translation>Значок Stopwatch</translation>
    </message>
    <message>
        <source>About Stopwatch</source>
        <translation>О программе Stopwatch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>time of day %1, %2 µs</source>
        <extracomment>Read by screen readers: %1 the time of day, %2 the microseconds.</extracomment>
        <translation>время суток %1, %2 мкс</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>The calendar week&apos;s number.</extracomment>
        <translation>неделя %1</translation>
    </message>
    <message>
        <source>DATE %1</source>
        <extracomment>The About box&apos;s clock; %1 is the date, 2008-02-29. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>ДАТА %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Information</source>
        <extracomment>Title of the quit question.</extracomment>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure to quit this application?</source>
        <translation>Вы действительно хотите выйти из программы?</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Status bar clock; %1 is the time of day, 14:05:09.123.</extracomment>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch|Show/Hide Stopwatch</source>
        <extracomment>The toolbar&apos;s row of lights, one per watch. A hint is &quot;tooltip|status bar text&quot;.</extracomment>
        <translation>Показать/скрыть секундомеры|Показать или скрыть секундомеры</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch</source>
        <translation>Показать/скрыть секундомеры</translation>
    </message>
    <message>
        <source>Watch Group</source>
        <extracomment>Caption of the frame around the watches.</extracomment>
        <translation>Секундомеры</translation>
    </message>
    <message>
        <source>Show watch %1</source>
        <translation>Показать секундомер %1</translation>
    </message>
    <message>
        <source>HWND</source>
        <extracomment>Status bar: the label before the window handle, Windows&apos; name for it.</extracomment>
        <translation>HWND</translation>
    </message>
    <message>
        <source>hint or time of day</source>
        <translation>подсказка или время суток</translation>
    </message>
    <message>
        <source>window handle</source>
        <translation>дескриптор окна</translation>
    </message>
    <message>
        <source>No handle on %1</source>
        <translation>Нет дескр.: %1</translation>
    </message>
    <message>
        <source>The thread priority could not be changed; the ticks run at %1.</source>
        <extracomment>%1 is the priority in effect, as Option &gt; Thread Priority names it.</extracomment>
        <translation>Не удалось изменить приоритет потока; такты идут с приоритетом «%1».</translation>
    </message>
    <message>
        <source>Watch &amp;%1</source>
        <translation>Секундомер &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Start All</source>
        <translation>&amp;Запустить все</translation>
    </message>
    <message>
        <source>Start all|Start all Stopwatch</source>
        <translation>Запустить все|Запустить все секундомеры</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>&amp;Приостановить все</translation>
    </message>
    <message>
        <source>Pause all Stopwatch|Pause all Stopwatch</source>
        <translation>Приостановить все|Приостановить все секундомеры</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>Все секундомеры</translation>
    </message>
    <message>
        <source>Snapshot all|Get all time snapshot to list</source>
        <translation>Отсечка всех|Отсечки всех секундомеров</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Snapshot &amp;List</source>
        <translation>&amp;Список отсечек</translation>
    </message>
    <message>
        <source>View time Snapshot list|View time Snapshot list of all Stopwatch</source>
        <translation>Список отсечек|Показать отсечки всех секундомеров</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Остановить все</translation>
    </message>
    <message>
        <source>Stop all|Stop all Stopwatch</source>
        <translation>Остановить все|Остановить все секундомеры</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Visit Home of Stopwatch</source>
        <translation>&amp;Веб-сайт Stopwatch</translation>
    </message>
    <message>
        <source>Help &amp;Online</source>
        <translation>Справка в &amp;Интернете</translation>
    </message>
    <message>
        <source>Clear All Snapshot</source>
        <translation>Удалить все отсечки</translation>
    </message>
    <message>
        <source>Auto Show Snapshot List</source>
        <translation>Показывать список отсечек автоматически</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Непрозрачность</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Частота обновления</translation>
    </message>
    <message>
        <source>Fastest</source>
        <comment>refresh rate</comment>
        <translation>Максимальная</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>refresh rate</comment>
        <translation>&amp;Высокая</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>refresh rate</comment>
        <translation>&amp;Обычная</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>refresh rate</comment>
        <translation>&amp;Низкая</translation>
    </message>
    <message>
        <source>Slowest</source>
        <comment>refresh rate</comment>
        <translation>Минимальная</translation>
    </message>
    <message>
        <source>&amp;Thread Priority</source>
        <translation>&amp;Приоритет потока</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <comment>thread priority</comment>
        <translation>Критичный по времени</translation>
    </message>
    <message>
        <source>H&amp;ighest</source>
        <comment>thread priority</comment>
        <translation>&amp;Наивысший</translation>
    </message>
    <message>
        <source>&amp;Higher</source>
        <comment>thread priority</comment>
        <translation>&amp;Выше среднего</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>thread priority</comment>
        <translation>&amp;Обычный</translation>
    </message>
    <message>
        <source>&amp;Lower</source>
        <comment>thread priority</comment>
        <translation>Н&amp;иже среднего</translation>
    </message>
    <message>
        <source>L&amp;owest</source>
        <comment>thread priority</comment>
        <translation>&amp;Самый низкий</translation>
    </message>
    <message>
        <source>&amp;Idle</source>
        <comment>thread priority</comment>
        <translation>В &amp;простое</translation>
    </message>
    <message>
        <source>&amp;Start/Pause</source>
        <translation>С&amp;тарт/пауза</translation>
    </message>
    <message>
        <source>S&amp;napshot</source>
        <translation>&amp;Отсечки</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Глобальные сочетания клавиш</translation>
    </message>
    <message>
        <source>In use elsewhere: %1</source>
        <translation>Заняты другими: %1</translation>
    </message>
    <message>
        <source>Wayland: keys only from X11 apps</source>
        <translation>Wayland: клавиши лишь из X11</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <extracomment>%1 is the page&apos;s file or web address, which the user can open by hand.</extracomment>
        <translation>Ни одна программа не смогла открыть %1</translation>
    </message>
    <message>
        <source>This Stopwatch is not on the session bus: scripts can send it command codes only.</source>
        <translation>Этот экземпляр Stopwatch не подключён к шине сеанса: сценарии могут отправлять ему только коды команд.</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch until it quits.</source>
        <translation>Сценарии обращаются к другому экземпляру Stopwatch, пока он не завершится.</translation>
    </message>
    <message>
        <source>Desktop keys: %1 of %2</source>
        <translation>Клавиши рабочего стола: %1 из %2</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Изменены: %1</translation>
    </message>
    <message>
        <source>Not bound: %1</source>
        <translation>Не назначены: %1</translation>
    </message>
    <message>
        <source>No session bus: command codes only</source>
        <extracomment>Shorter form of &quot;This Stopwatch is not on the session bus: scripts can send it command codes only.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Без шины: только коды команд</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch</source>
        <extracomment>Shorter form of &quot;Scripts reach the other Stopwatch until it quits.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Сценарии — в другой Stopwatch</translation>
    </message>
    <message>
        <source>Priority kept: %1</source>
        <extracomment>Shorter form of &quot;The thread priority could not be changed; the ticks run at %1.&quot; for the status bar: at most about 200 pixels with %1 &quot;Time Critical&quot;.</extracomment>
        <translation>Не изменён: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <extracomment>Shorter form of &quot;No program could open %1&quot; for the status bar, where the path or address %1 takes most of the room.</extracomment>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>View &gt; Transparent &gt; 100% ... 10%: how opaque the windows are, %1 the number; 100% is fully opaque, the default, so the submenu&apos;s title says opacity. Write the number and the sign as the language does.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshot</name>
    <message>
        <source>View Snapshot</source>
        <translation>Список отсечек</translation>
    </message>
    <message>
        <source>Snapshots of watch %1</source>
        <translation>Отсечки секундомера %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button: reads the snapshot lists anew.</extracomment>
        <translation>О&amp;бновить</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the list of the watch shown.</extracomment>
        <translation>&amp;Убрать</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <extracomment>Button: empties the lists of all watches.</extracomment>
        <translation>Убрать &amp;все</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Отм&amp;ена</translation>
    </message>
</context>
</TS>
