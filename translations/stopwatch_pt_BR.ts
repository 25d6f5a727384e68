<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>cronômetro %1 decorrido %2, %3 µs</translation>
    </message>
    <message>
        <source>watch %1 microseconds %2</source>
        <translation>cronômetro %1 microssegundos %2</translation>
    </message>
    <message>
        <source>watch %1</source>
        <translation>cronômetro %1</translation>
    </message>
    <message>
        <source>Stop watch %1</source>
        <extracomment>Button: stops watch %1 (a verb).</extracomment>
        <translation>Parar o cronômetro %1</translation>
    </message>
    <message>
        <source>Snapshot watch %1</source>
        <extracomment>Button: takes a snapshot of watch %1 (a verb).</extracomment>
        <translation>Marcar parcial do cronômetro %1</translation>
    </message>
    <message>
        <source>watch %1 days</source>
        <translation>cronômetro %1 dias</translation>
    </message>
    <message>
        <source>watch %1 snapshot count</source>
        <translation>cronômetro %1 número de parciais</translation>
    </message>
    <message>
        <source>watch %1 last snapshot</source>
        <translation>cronômetro %1 última parcial</translation>
    </message>
    <message>
        <source>watch %1 difference from the first snapshot</source>
        <translation>cronômetro %1 diferença da primeira parcial</translation>
    </message>
    <message>
        <source>Pause watch %1</source>
        <extracomment>Buttons: pause or start watch %1 (verbs).</extracomment>
        <translation>Pausar o cronômetro %1</translation>
    </message>
    <message>
        <source>Start watch %1</source>
        <translation>Iniciar o cronômetro %1</translation>
    </message>
    <message>
        <source>%1 Day</source>
        <extracomment>The day counter of a new panel, before any run has reached a day; %1 is &quot;0000&quot;.</extracomment>
        <translation>%1 dia</translation>
    </message>
    <message>
        <source>%1 DAY</source>
        <extracomment>The day counter once a run has reached a day; %1 is four digits, &quot;0012&quot;. Capitals, as on a watch&apos;s display.</extracomment>
        <translation>%1 DIA</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <extracomment>%1 is the product&apos;s web address.</extracomment>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the support e-mail address.</extracomment>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Stopwatch icon</source>
        <translation>Ícone do Stopwatch</translation>
    </message>
    <message>
        <source>About Stopwatch</source>
        <translation>Sobre o Stopwatch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>time of day %1, %2 µs</source>
        <extracomment>Read by screen readers: %1 the time of day, %2 the microseconds.</extracomment>
        <translation>hora %1, %2 µs</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>The calendar week&apos;s number.</extracomment>
        <translation>semana %1</translation>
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
        <translation>Informação</translation>
    </message>
    <message>
        <source>Are you sure to quit this application?</source>
        <translation>Deseja realmente sair do aplicativo?</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Status bar clock; %1 is the time of day, 14:05:09.123.</extracomment>
        <translation>Hora: %1</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch|Show/Hide Stopwatch</source>
        <extracomment>The toolbar&apos;s row of lights, one per watch. A hint is &quot;tooltip|status bar text&quot;.</extracomment>
        <translation>Mostrar/ocultar cronômetros|Mostrar ou ocultar cronômetros</translation>
    </message>
    <message>
        <source>Show/Hide Stopwatch</source>
        <translation>Mostrar/ocultar cronômetros</translation>
    </message>
    <message>
        <source>Watch Group</source>
        <extracomment>Caption of the frame around the watches.</extracomment>
        <translation>Cronômetros</translation>
    </message>
    <message>
        <source>Show watch %1</source>
        <translation>Mostrar o cronômetro %1</translation>
    </message>
    <message>
        <source>HWND</source>
        <extracomment>Status bar: the label before the window handle, Windows&apos; name for it.</extracomment>
        <translation>HWND</translation>
    </message>
    <message>
        <source>hint or time of day</source>
        <translation>dica ou hora</translation>
    </message>
    <message>
        <source>window handle</source>
        <translation>handle da janela</translation>
    </message>
    <message>
        <source>No handle on %1</source>
        <translation>Sem handle: %1</translation>
    </message>
    <message>
        <source>The thread priority could not be changed; the ticks run at %1.</source>
        <extracomment>%1 is the priority in effect, as Option &gt; Thread Priority names it.</extracomment>
        <translation>Não foi possível alterar a prioridade da thread; os pulsos seguem em %1.</translation>
    </message>
    <message>
        <source>Watch &amp;%1</source>
        <translation>Cronômetro &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Start All</source>
        <translation>&amp;Iniciar todos</translation>
    </message>
    <message>
        <source>Start all|Start all Stopwatch</source>
        <translation>Iniciar todos|Iniciar todos os cronômetros</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>&amp;Pausar todos</translation>
    </message>
    <message>
        <source>Pause all Stopwatch|Pause all Stopwatch</source>
        <translation>Pausar todos|Pausar todos os cronômetros</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>Todos os cronômetros</translation>
    </message>
    <message>
        <source>Snapshot all|Get all time snapshot to list</source>
        <translation>Parcial de todos|Marcar a parcial de todos na lista</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Snapshot &amp;List</source>
        <translation>&amp;Lista de parciais</translation>
    </message>
    <message>
        <source>View time Snapshot list|View time Snapshot list of all Stopwatch</source>
        <translation>Ver parciais|Ver as parciais de todos os cronômetros</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Parar todos</translation>
    </message>
    <message>
        <source>Stop all|Stop all Stopwatch</source>
        <translation>Parar todos|Parar todos os cronômetros</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;Visit Home of Stopwatch</source>
        <translation>&amp;Visitar o site do Stopwatch</translation>
    </message>
    <message>
        <source>Help &amp;Online</source>
        <translation>Ajuda &amp;online</translation>
    </message>
    <message>
        <source>Clear All Snapshot</source>
        <translation>Limpar todas as parciais</translation>
    </message>
    <message>
        <source>Auto Show Snapshot List</source>
        <translation>Mostrar a lista de parciais automaticamente</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;ferramentas</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>Barra de &amp;status</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Opacidade</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Atualização</translation>
    </message>
    <message>
        <source>Fastest</source>
        <comment>refresh rate</comment>
        <translation>Muito rápido</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>refresh rate</comment>
        <translation>&amp;Rápido</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>refresh rate</comment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>refresh rate</comment>
        <translation>&amp;Lento</translation>
    </message>
    <message>
        <source>Slowest</source>
        <comment>refresh rate</comment>
        <translation>Muito lento</translation>
    </message>
    <message>
        <source>&amp;Thread Priority</source>
        <translation>&amp;Prioridade da thread</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <comment>thread priority</comment>
        <translation>Tempo crítico</translation>
    </message>
    <message>
        <source>H&amp;ighest</source>
        <comment>thread priority</comment>
        <translation>Má&amp;xima</translation>
    </message>
    <message>
        <source>&amp;Higher</source>
        <comment>thread priority</comment>
        <translation>&amp;Alta</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>thread priority</comment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Lower</source>
        <comment>thread priority</comment>
        <translation>&amp;Baixa</translation>
    </message>
    <message>
        <source>L&amp;owest</source>
        <comment>thread priority</comment>
        <translation>Míni&amp;ma</translation>
    </message>
    <message>
        <source>&amp;Idle</source>
        <comment>thread priority</comment>
        <translation>&amp;Ociosa</translation>
    </message>
    <message>
        <source>&amp;Start/Pause</source>
        <translation>&amp;Iniciar/Pausar</translation>
    </message>
    <message>
        <source>S&amp;napshot</source>
        <translation>&amp;Parcial</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Atalhos globais</translation>
    </message>
    <message>
        <source>In use elsewhere: %1</source>
        <translation>Já em uso: %1</translation>
    </message>
    <message>
        <source>Wayland: keys only from X11 apps</source>
        <translation>Wayland: teclas só de apps X11</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <extracomment>%1 is the page&apos;s file or web address, which the user can open by hand.</extracomment>
        <translation>Nenhum programa pôde abrir %1</translation>
    </message>
    <message>
        <source>This Stopwatch is not on the session bus: scripts can send it command codes only.</source>
        <translation>Este Stopwatch não está no barramento de sessão: os scripts só podem enviar códigos de comando a ele.</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch until it quits.</source>
        <translation>Os scripts chegam ao outro Stopwatch até que ele seja fechado.</translation>
    </message>
    <message>
        <source>Desktop keys: %1 of %2</source>
        <translation>Atalhos da área de trabalho: %1 de %2</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Alterados: %1</translation>
    </message>
    <message>
        <source>Not bound: %1</source>
        <translation>Não atribuídos: %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>View &gt; Transparent &gt; 100% ... 10%: how opaque the windows are, %1 the number; 100% is fully opaque, the default, so the submenu&apos;s title says opacity. Write the number and the sign as the language does.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>No session bus: command codes only</source>
        <extracomment>Shorter form of &quot;This Stopwatch is not on the session bus: scripts can send it command codes only.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Sem barramento: só códigos</translation>
    </message>
    <message>
        <source>Scripts reach the other Stopwatch</source>
        <extracomment>Shorter form of &quot;Scripts reach the other Stopwatch until it quits.&quot; for the status bar: at most about 200 pixels.</extracomment>
        <translation>Scripts vão ao outro cronômetro</translation>
    </message>
    <message>
        <source>Priority kept: %1</source>
        <extracomment>Shorter form of &quot;The thread priority could not be changed; the ticks run at %1.&quot; for the status bar: at most about 200 pixels with %1 &quot;Time Critical&quot;.</extracomment>
        <translation>Prioridade mantida: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <extracomment>Shorter form of &quot;No program could open %1&quot; for the status bar, where the path or address %1 takes most of the room.</extracomment>
        <translation>Não foi possível abrir %1</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshot</name>
    <message>
        <source>View Snapshot</source>
        <translation>Parciais</translation>
    </message>
    <message>
        <source>Snapshots of watch %1</source>
        <translation>Parciais do cronômetro %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button: reads the snapshot lists anew.</extracomment>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the list of the watch shown.</extracomment>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <extracomment>Button: empties the lists of all watches.</extracomment>
        <translation>&amp;Zerar tudo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
</TS>
