<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>ウォッチ %1 経過 %2、%3 µs</translation>
    </message>
    <message>
        <source>watch %1 microseconds %2</source>
        <translation>ウォッチ %1 マイクロ秒 %2</translation>
    </message>
    <message>
        <source>watch %1</source>
        <translation>ウォッチ %1</translation>
    </message>
    <message>
        <source>Stop watch %1</source>
        <extracomment>Button: stops watch %1 (a verb).</extracomment>
        <translation>ウォッチ %1 を停止</translation>
    </message>
    <message>
        <source>Snapshot watch %1</source>
        <extracomment>Button: takes a snapshot of watch %1 (a verb).</extracomment>
        <translation>ウォッチ %1 のスプリットを記録</translation>
    </message>
    <message>
        <source>watch %1 days</source>
        <translation>ウォッチ %1 日数</translation>
    </message>
    <message>
        <source>watch %1 snapshot count</source>
        <translation>ウォッチ %1 スプリット数</translation>
    </message>
    <message>
        <source>watch %1 last snapshot</source>
        <translation>ウォッチ %1 最後のスプリット</translation>
    </message>
    <message>
        <source>watch %1 difference from the first snapshot</source>
        <translation>ウォッチ %1 最初のスプリットとの差</translation>
    </message>
    <message>
        <source>Pause watch %1</source>
        <extracomment>Buttons: pause or start watch %1 (verbs).</extracomment>
        <translation>ウォッチ %1 を一時停止</translation>
    </message>
    <message>
        <source>Start watch %1</source>
        <translation>ウォッチ %1 を開始</translation>
    </message>
    <message>
        <source>%1 Day</source>
        <extracomment>The day counter of a new panel, before any run has reached a day; %1 is &quot;0000&quot;.</extracomment>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>%1 DAY</source>
        <extracomment>The day counter once a run has reached a day; %1 is four digits, &quot;0012&quot;. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>%1 日</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <extracomment>%1 is the product&apos;s web address.</extracomment>
        <translation>Web サイト: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the support e-mail address.</extracomment>
        <translation>メール: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Stopwatch icon</source>
        <translation>Stopwatch のアイコン</translation>
    </message>
    <message>
        <source>About Stopwatch</source>
        <translation>Stopwatch について</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>time of day %1, %2 µs</source>
        <extracomment>Read by screen readers: %1 the time of day, %2 the microseconds.</extracomment>
        <translation>時刻 %1、%2 µs</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>The calendar week&apos;s number.</extracomment>
        <translation>第 %1 週</translation>
    </message>
    <message>
        <source>DATE %1</source>
        <extracomment>The About box&apos;s clock; %1 is the date, 2008-02-29. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>日付 %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Information</source>
        <extracomment>Title of the quit question.</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Are you sure to quit this application?</source>
        <translation>アプリケーションを終了しますか?</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Status bar clock; %1 is the time of day, 14:05:09.123.</extracomment>
        <translation>時刻: %1</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch|Show/Hide Stopwatch</source>
        <extracomment>The toolbar&apos;s row of lights, one per watch. A hint is &quot;tooltip|status bar text&quot;.</extracomment>
        <translation>ウォッチの表示/非表示|ウォッチの表示/非表示を切り替え</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch</source>
        <translation>ウォッチの表示/非表示</translation>
    </message>
    <message>
        <source>Watch Group</source>
        <extracomment>Caption of the frame around the watches.</extracomment>
        <translation>ウォッチ</translation>
    </message>
    <message>
        <source>Show watch %1</source>
        <translation>ウォッチ %1 を表示</translation>
    </message>
    <message>
        <source>HWND</source>
        <extracomment>Status bar: the label before the window handle, Windows&apos; name for it.</extracomment>
        <translation>HWND</translation>
    </message>
    <message>
        <source>hint or time of day</source>
        <translation>ヒントまたは時刻</translation>
    </message>
    <message>
        <source>window handle</source>
        <translation>ウィンドウ ハンドル</translation>
    </message>
    <message>
        <source>No handle on %1</source>
        <translation>ハンドルなし: %1</translation>
    </message>
    <message>
        <source>The thread priority could not be changed; the ticks run at %1.</source>
        <extracomment>%1 is the priority in effect, as Option &gt; Thread Priority names it.</extracomment>
        <translation>スレッドの優先度を変更できませんでした。現在は %1 で動作しています。</translation>
    </message>
    <message>
        <source>Watch &amp;%1</source>
        <translation>ウォッチ &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Start All</source>
        <translation>すべて開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start all|Start all Stopwatch</source>
        <translation>すべて開始|すべてのウォッチを開始</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>すべて一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Pause all Stopwatch|Pause all Stopwatch</source>
        <translation>すべて一時停止|すべてのウォッチを一時停止</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>すべてのウォッチ</translation>
    </message>
    <message>
        <source>Snapshot all|Get all time snapshot to list</source>
        <translation>一斉スプリット|全ウォッチのスプリットを一覧に記録</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Snapshot &amp;List</source>
        <translation>スプリット一覧(&amp;L)</translation>
    </message>
    <message>
        <source>View time Snapshot list|View time Snapshot list of all Stopwatch</source>
        <translation>スプリット一覧|すべてのウォッチのスプリット一覧を表示</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>すべて停止</translation>
    </message>
    <message>
        <source>Stop all|Stop all Stopwatch</source>
        <translation>すべて停止|すべてのウォッチを停止</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Visit Home of Stopwatch</source>
        <translation>Stopwatch の Web サイト(&amp;V)</translation>
    </message>
    <message>
        <source>Help &amp;Online</source>
        <translation>オンライン ヘルプ(&amp;O)</translation>
    </message>
    <message>
        <source>Clear All Snapshot</source>
        <translation>すべてのスプリットを消去</translation>
    </message>
    <message>
        <source>Auto Show Snapshot List</source>
        <translation>スプリット一覧を自動表示</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツール バー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>ステータス バー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>不透明度(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>更新間隔(&amp;R)</translation>
    </message>
    <message>
        <source>Fastest</source>
        <comment>refresh rate</comment>
        <translation>最も速い</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>refresh rate</comment>
        <translation>速い(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>refresh rate</comment>
        <translation>標準(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>refresh rate</comment>
        <translation>遅い(&amp;S)</translation>
    </message>
    <message>
        <source>Slowest</source>
        <comment>refresh rate</comment>
        <translation>最も遅い</translation>
    </message>
    <message>
        <source>&amp;Thread Priority</source>
        <translation>スレッドの優先度(&amp;T)</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <comment>thread priority</comment>
        <translation>タイム クリティカル</translation>
    </message>
    <message>
        <source>H&amp;ighest</source>
        <comment>thread priority</comment>
        <translation>最高(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Higher</source>
        <comment>thread priority</comment>
        <translation>高(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>thread priority</comment>
        <translation>標準(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Lower</source>
        <comment>thread priority</comment>
        <translation>低(&amp;L)</translation>
    </message>
    <message>
        <source>L&amp;owest</source>
        <comment>thread priority</comment>
        <translation>最低(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Idle</source>
        <comment>thread priority</comment>
        <translation>アイドル(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Start/Pause</source>
        <translation>開始/一時停止(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;napshot</source>
        <translation>スプリット(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>グローバル ショートカット</translation>
    </message>
    <message>
        <source>In use elsewhere: %1</source>
        <translation>他で使用中: %1</translation>
    </message>
    <message>
        <source>Wayland: keys only from X11 apps</source>
        <translation>Wayland: X11 アプリからのキーのみ</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <extracomment>%1 is the page&apos;s file or web address, which the user can open by hand.</extracomment>
        <translation>開けるプログラムがありません: %1</translation>
    </message>
    <message>
        <source>This Stopwatch is not on the session bus: scripts can send it command codes only.</source>
        <translation>この Stopwatch はセッション バスにありません。スクリプトから送れるのはコマンド コードだけです。</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch until it quits.</source>
        <translation>もう一方の Stopwatch が終了するまで、スクリプトはそちらに届きます。</translation>
    </message>
    <message>
        <source>Desktop keys: %1 of %2</source>
        <translation>デスクトップのショートカット: %1/%2</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>変更: %1</translation>
    </message>
    <message>
        <source>Not bound: %1</source>
        <translation>未割り当て: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>View &gt; Transparent &gt; 100% ... 10%: how opaque the windows are, %1 the number; 100% is fully opaque, the default, so the submenu&apos;s title says opacity. Write the number and the sign as the language does.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>No session bus: command codes only</source>
        <extracomment>Shorter form of &quot;This Stopwatch is not on the session bus: scripts can send it command codes only.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>セッションバスなし: コマンドコードのみ</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch</source>
        <extracomment>Shorter form of &quot;Scripts reach the other Stopwatch until it quits.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>スクリプトはもう一方に届きます</translation>
    </message>
    <message>
        <source>Priority kept: %1</source>
        <extracomment>Shorter form of &quot;The thread priority could not be changed; the ticks run at %1.&quot; for the status bar: at most about 200 pixels with %1 &quot;Time Critical&quot;.</extracomment>
        <translation>優先度は変更なし: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <extracomment>Shorter form of &quot;No program could open %1&quot; for the status bar, where the path or address %1 takes most of the room.</extracomment>
        <translation>開けません: %1</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshot</name>
    <message>
        <source>View Snapshot</source>
        <translation>スプリット一覧</translation>
    </message>
    <message>
        <source>Snapshots of watch %1</source>
        <translation>ウォッチ %1 のスプリット</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button: reads the snapshot lists anew.</extracomment>
        <translation>更新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the list of the watch shown.</extracomment>
        <translation>消去(&amp;C)</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <extracomment>Button: empties the lists of all watches.</extracomment>
        <translation>全消去(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
