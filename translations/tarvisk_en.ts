<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ListCheck</name>
    <message numerus="yes">
        <source>... and %n more names (Edit &gt; Check List shows every one)</source>
        <translation>
            <numerusform>... and %n more name (Edit &gt; Check List shows every one)</numerusform>
            <numerusform>... and %n more names (Edit &gt; Check List shows every one)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemoryClipboard</name>
    <message numerus="yes">
        <source>(and %n more)</source>
        <extracomment>The last line of why a text is not pasted, after the first problems of its lines: %n is how many more there are.</extracomment>
        <translation>
            <numerusform>(and %n more)</numerusform>
            <numerusform>(and %n more)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadProblem</name>
    <message numerus="yes">
        <source>the satellite names line is %n characters long, not %1</source>
        <extracomment>%n is how many characters the first line of a channel list file holds, %1 how many it must hold (100: ten names of 10).</extracomment>
        <translation>
            <numerusform>the satellite names line is %n character long, not %1</numerusform>
            <numerusform>the satellite names line is %n characters long, not %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields, not %1</source>
        <extracomment>%n is how many fields a line of a file holds, %1 how many it must hold.</extracomment>
        <translation>
            <numerusform>%n field, not %1</numerusform>
            <numerusform>%n fields, not %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields, more than the header&apos;s %1</source>
        <extracomment>%n is how many fields a line of a spreadsheet&apos;s table holds, %1 how many columns its header names.</extracomment>
        <translation>
            <numerusform>%n field, more than the header&apos;s %1</numerusform>
            <numerusform>%n fields, more than the header&apos;s %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The end of a list of problems that shows the first ones: %n how many more there are.</extracomment>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1...&apos; (%n more characters)</source>
        <extracomment>A field that a reason quotes, cut short: %1 its first characters, %n how many more it has.</extracomment>
        <translation>
            <numerusform>&apos;%1...&apos; (%n more character)</numerusform>
            <numerusform>&apos;%1...&apos; (%n more characters)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words, not at least 4</source>
        <extracomment>%n is how many words a line of a scan table holds; a transponder&apos;s line has at least 4.</extracomment>
        <translation>
            <numerusform>%n word, not at least 4</numerusform>
            <numerusform>%n words, not at least 4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::CheckListDialog</name>
    <message numerus="yes">
        <source>%n warnings; activate one to choose its memory.</source>
        <translation>
            <numerusform>%n warning; activate one to choose its memory.</numerusform>
            <numerusform>%n warnings; activate one to choose its memory.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::FillDialog</name>
    <message numerus="yes">
        <source>%n left out: outside the bands the meter tunes (%1 to %2 MHz).</source>
        <extracomment>The transponders of a position&apos;s sources that are never offered: %n of them, between %1 and %2 MHz.</extracomment>
        <translation>
            <numerusform>%n left out: outside the bands the meter tunes (%1 to %2 MHz).</numerusform>
            <numerusform>%n left out: outside the bands the meter tunes (%1 to %2 MHz).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: satellite %2 &apos;%3&apos; (named now; %n memories in use show the new name)</source>
        <translation>
            <numerusform>%1: satellite %2 &apos;%3&apos; (named now; %n memory in use shows the new name)</numerusform>
            <numerusform>%1: satellite %2 &apos;%3&apos; (named now; %n memories in use show the new name)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ImportDialog</name>
    <message numerus="yes">
        <source>%n memories show &apos;%1&apos; and will show the new name.</source>
        <translation>
            <numerusform>%n memory shows &apos;%1&apos; and will show the new name.</numerusform>
            <numerusform>%n memories show &apos;%1&apos; and will show the new name.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries.</source>
        <extracomment>What a file to import holds: %1 the file&apos;s name, %2 its format (DVBv5, ZAP, satellites.xml, VDR channels.conf, scanfile.dvb, CSV table).</extracomment>
        <translation>
            <numerusform>%1 (%2): %n satellite entry.</numerusform>
            <numerusform>%1 (%2): %n satellite entries.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries, %3 of them outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz): never placed.</source>
        <translation>
            <numerusform>%1 (%2): %n satellite entry, %3 of them outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz): never placed.</numerusform>
            <numerusform>%1 (%2): %n satellite entries, %3 of them outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz): never placed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (CSV): %n memories, each into its own memory number.</source>
        <translation>
            <numerusform>%1 (CSV): %n memory, into its own memory number.</numerusform>
            <numerusform>%1 (CSV): %n memories, each into its own memory number.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n checked entries fit.</source>
        <translation>
            <numerusform>%1 of the %n checked entry fits.</numerusform>
            <numerusform>%1 of the %n checked entries fit.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::MainWindow</name>
    <message numerus="yes">
        <source>Read %n memories.</source>
        <translation>
            <numerusform>Read %n memory.</numerusform>
            <numerusform>Read %n memories.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n memories.</source>
        <translation>
            <numerusform>Imported %n memory.</numerusform>
            <numerusform>Imported %n memories.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries.</source>
        <translation>
            <numerusform>Imported %n entry.</numerusform>
            <numerusform>Imported %n entries.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries, %1 left out.</source>
        <translation>
            <numerusform>Imported %n entry, %1 left out.</numerusform>
            <numerusform>Imported %n entries, %1 left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Up</source>
        <translation>
            <numerusform>Move %n Memory Up</numerusform>
            <numerusform>Move %n Memories Up</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Down</source>
        <translation>
            <numerusform>Move %n Memory Down</numerusform>
            <numerusform>Move %n Memories Down</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n memories.</source>
        <translation>
            <numerusform>Copied %n memory.</numerusform>
            <numerusform>Copied %n memories.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Memories</source>
        <translation>
            <numerusform>Cut %n Memory</numerusform>
            <numerusform>Cut %n Memories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Memories</source>
        <translation>
            <numerusform>Clear %n Memory</numerusform>
            <numerusform>Clear %n Memories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cut %n memories.</source>
        <translation>
            <numerusform>Cut %n memory.</numerusform>
            <numerusform>Cut %n memories.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Memories</source>
        <translation>
            <numerusform>Paste %n Memory</numerusform>
            <numerusform>Paste %n Memories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n memories at memory %1.</source>
        <translation>
            <numerusform>Pasted %n memory at memory %1.</numerusform>
            <numerusform>Pasted %n memories at memory %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n memories did not fit after memory %1 and were left out.</source>
        <translation>
            <numerusform>%n memory did not fit after memory %1 and was left out.</numerusform>
            <numerusform>%n memories did not fit after memory %1 and were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n on satellite %2</source>
        <extracomment>One position of a fill in the status line: &quot;19.2E: 50 on satellite 0&quot;.</extracomment>
        <translation>
            <numerusform>%1: %n on satellite %2</numerusform>
            <numerusform>%1: %n on satellite %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Filled %n memories: %1.</source>
        <translation>
            <numerusform>Filled %n memory: %1.</numerusform>
            <numerusform>Filled %n memories: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::WriteChangesDialog</name>
    <message numerus="yes">
        <source>%n entry in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>%n entry in the meter will change. What it holds now was kept in
%1</numerusform>
            <numerusform>%n entry in the meter will change. What it holds now was kept in
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>%n entry in the meter will change. What it holds now was kept in
%1</numerusform>
            <numerusform>%n entries in the meter will change. What it holds now was kept in
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>monitor::LineMonitor</name>
    <message numerus="yes">
        <source>%n lines</source>
        <extracomment>How many lines of the line trace the view holds.</extracomment>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines (the last %1; %2 earlier left out)</source>
        <extracomment>How many lines of the line trace the view holds, when the oldest lines were left out.</extracomment>
        <translation>
            <numerusform>%n line (the last %1; %2 earlier left out)</numerusform>
            <numerusform>%n lines (the last %1; %2 earlier left out)</numerusform>
        </translation>
    </message>
</context>
</TS>
