<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>秒表 %1 已计时 %2，%3 µs</translation>
    </message>
    <message>
        <source>watch %1 microseconds %2</source>
        <translation>秒表 %1 微秒 %2</translation>
    </message>
    <message>
        <source>watch %1</source>
        <translation>秒表 %1</translation>
    </message>
    <message>
        <source>Stop watch %1</source>
        <extracomment>Button: stops watch %1 (a verb).</extracomment>
        <translation>停止秒表 %1</translation>
    </message>
    <message>
        <source>Snapshot watch %1</source>
        <extracomment>Button: takes a snapshot of watch %1 (a verb).</extracomment>
        <translation>秒表 %1 计次</translation>
    </message>
    <message>
        <source>watch %1 days</source>
        <translation>秒表 %1 天数</translation>
    </message>
    <message>
        <source>watch %1 snapshot count</source>
        <translation>秒表 %1 计次数</translation>
    </message>
    <message>
        <source>watch %1 last snapshot</source>
        <translation>秒表 %1 最近一次计次</translation>
    </message>
    <message>
        <source>watch %1 difference from the first snapshot</source>
        <translation>秒表 %1 与第一次计次之差</translation>
    </message>
    <message>
        <source>Pause watch %1</source>
        <extracomment>Buttons: pause or start watch %1 (verbs).</extracomment>
        <translation>暂停秒表 %1</translation>
    </message>
    <message>
        <source>Start watch %1</source>
        <translation>启动秒表 %1</translation>
    </message>
    <message>
        <source>%1 Day</source>
        <extracomment>The day counter of a new panel, before any run has reached a day; %1 is &quot;0000&quot;.</extracomment>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 DAY</source>
        <extracomment>The day counter once a run has reached a day; %1 is four digits, &quot;0012&quot;. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>%1 天</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <extracomment>%1 is the product&apos;s web address.</extracomment>
        <translation>网站：%1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the support e-mail address.</extracomment>
        <translation>电子邮件：%1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Stopwatch icon</source>
        <translation>Stopwatch 图标</translation>
    </message>
    <message>
        <source>About Stopwatch</source>
        <translation>关于 Stopwatch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>time of day %1, %2 µs</source>
        <extracomment>Read by screen readers: %1 the time of day, %2 the microseconds.</extracomment>
        <translation>时间 %1，%2 µs</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>The calendar week&apos;s number.</extracomment>
        <translation>第 %1 周</translation>
    </message>
    <message>
        <source>DATE %1</source>
        <extracomment>The About box&apos;s clock; %1 is the date, 2008-02-29. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>日期 %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Information</source>
        <extracomment>Title of the quit question.</extracomment>
        <translation>信息</translation>
    </message>
    <message>
        <source>Are you sure to quit this application?</source>
        <translation>确定要退出此应用程序吗？</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Status bar clock; %1 is the time of day, 14:05:09.123.</extracomment>
        <translation>时间：%1</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch|Show/Hide Stopwatch</source>
        <extracomment>The toolbar&apos;s row of lights, one per watch. A hint is &quot;tooltip|status bar text&quot;.</extracomment>
        <translation>显示/隐藏秒表|显示或隐藏秒表</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch</source>
        <translation>显示/隐藏秒表</translation>
    </message>
    <message>
        <source>Watch Group</source>
        <extracomment>Caption of the frame around the watches.</extracomment>
        <translation>秒表组</translation>
    </message>
    <message>
        <source>Show watch %1</source>
        <translation>显示秒表 %1</translation>
    </message>
    <message>
        <source>HWND</source>
        <extracomment>Status bar: the label before the window handle, Windows&apos; name for it.</extracomment>
        <translation>HWND</translation>
    </message>
    <message>
        <source>hint or time of day</source>
        <translation>提示或时间</translation>
    </message>
    <message>
        <source>window handle</source>
        <translation>窗口句柄</translation>
    </message>
    <message>
        <source>No handle on %1</source>
        <translation>%1 上无句柄</translation>
    </message>
    <message>
        <source>The thread priority could not be changed; the ticks run at %1.</source>
        <extracomment>%1 is the priority in effect, as Option &gt; Thread Priority names it.</extracomment>
        <translation>无法更改线程优先级；计时仍以“%1”运行。</translation>
    </message>
    <message>
        <source>Watch &amp;%1</source>
        <translation>秒表 &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Start All</source>
        <translation>全部启动(&amp;S)</translation>
    </message>
    <message>
        <source>Start all|Start all Stopwatch</source>
        <translation>全部启动|启动全部秒表</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>全部暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Pause all Stopwatch|Pause all Stopwatch</source>
        <translation>全部暂停|暂停全部秒表</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>全部秒表</translation>
    </message>
    <message>
        <source>Snapshot all|Get all time snapshot to list</source>
        <translation>全部计次|将全部秒表的计次记入列表</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Snapshot &amp;List</source>
        <translation>计次列表(&amp;L)</translation>
    </message>
    <message>
        <source>View time Snapshot list|View time Snapshot list of all Stopwatch</source>
        <translation>查看计次|查看全部秒表的计次列表</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>全部停止</translation>
    </message>
    <message>
        <source>Stop all|Stop all Stopwatch</source>
        <translation>全部停止|停止全部秒表</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Visit Home of Stopwatch</source>
        <translation>访问 Stopwatch 主页(&amp;V)</translation>
    </message>
    <message>
        <source>Help &amp;Online</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <source>Clear All Snapshot</source>
        <translation>清除全部计次</translation>
    </message>
    <message>
        <source>Auto Show Snapshot List</source>
        <translation>自动显示计次列表</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>不透明度(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新频率(&amp;R)</translation>
    </message>
    <message>
        <source>Fastest</source>
        <comment>refresh rate</comment>
        <translation>最快</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>refresh rate</comment>
        <translation>快(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>refresh rate</comment>
        <translation>正常(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>refresh rate</comment>
        <translation>慢(&amp;S)</translation>
    </message>
    <message>
        <source>Slowest</source>
        <comment>refresh rate</comment>
        <translation>最慢</translation>
    </message>
    <message>
        <source>&amp;Thread Priority</source>
        <translation>线程优先级(&amp;T)</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <comment>thread priority</comment>
        <translation>时间关键</translation>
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
        <translation>正常(&amp;N)</translation>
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
        <translation>空闲(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Start/Pause</source>
        <translation>启动/暂停(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;napshot</source>
        <translation>计次(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>In use elsewhere: %1</source>
        <translation>已被占用：%1</translation>
    </message>
    <message>
        <source>Wayland: keys only from X11 apps</source>
        <translation>Wayland：仅限 X11 应用中的按键</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <extracomment>%1 is the page&apos;s file or web address, which the user can open by hand.</extracomment>
        <translation>没有程序能打开 %1</translation>
    </message>
    <message>
        <source>This Stopwatch is not on the session bus: scripts can send it command codes only.</source>
        <translation>此 Stopwatch 不在会话总线上：脚本只能向它发送命令代码。</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch until it quits.</source>
        <translation>在另一个 Stopwatch 退出之前，脚本会发送到它那里。</translation>
    </message>
    <message>
        <source>Desktop keys: %1 of %2</source>
        <translation>桌面快捷键：%1/%2</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>已更改：%1</translation>
    </message>
    <message>
        <source>Not bound: %1</source>
        <translation>未分配：%1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>View &gt; Transparent &gt; 100% ... 10%: how opaque the windows are, %1 the number; 100% is fully opaque, the default, so the submenu&apos;s title says opacity. Write the number and the sign as the language does.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>No session bus: command codes only</source>
        <extracomment>Shorter form of &quot;This Stopwatch is not on the session bus: scripts can send it command codes only.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>不在会话总线上：仅限命令代码</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch</source>
        <extracomment>Shorter form of &quot;Scripts reach the other Stopwatch until it quits.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>脚本会发送到另一个秒表</translation>
    </message>
    <message>
        <source>Priority kept: %1</source>
        <extracomment>Shorter form of &quot;The thread priority could not be changed; the ticks run at %1.&quot; for the status bar: at most about 200 pixels with %1 &quot;Time Critical&quot;.</extracomment>
        <translation>优先级未变：%1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <extracomment>Shorter form of &quot;No program could open %1&quot; for the status bar, where the path or address %1 takes most of the room.</extracomment>
        <translation>无法打开 %1</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshot</name>
    <message>
        <source>View Snapshot</source>
        <translation>计次记录</translation>
    </message>
    <message>
        <source>Snapshots of watch %1</source>
        <translation>秒表 %1 的计次记录</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button: reads the snapshot lists anew.</extracomment>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the list of the watch shown.</extracomment>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <extracomment>Button: empties the lists of all watches.</extracomment>
        <translation>全部清除(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
