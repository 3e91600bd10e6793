<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ChannelColumns</name>
    <message>
        <source>%1  Empty</source>
        <extracomment>The grid&apos;s memory column for an empty memory: %1 is the memory&apos;s number.</extracomment>
        <translation>%1  Leer</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>Column header: the memory&apos;s frequency in MHz.</extracomment>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Kanalname</translation>
    </message>
    <message>
        <source>13/18V</source>
        <extracomment>Column header: the LNB supply voltage, 13 V (vertical) or 18 V (horizontal).</extracomment>
        <translation>13/18 V</translation>
    </message>
    <message>
        <source>22KHz</source>
        <extracomment>Column header: the 22 kHz tone to the LNB, on or off.</extracomment>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Column header: the name of the memory&apos;s satellite.</extracomment>
        <translation>Satellit</translation>
    </message>
</context>
<context>
    <name>FillByPosition</name>
    <message>
        <source>%1 has no transponder that a single LNB receives</source>
        <translation>%1 hat keinen Transponder, den ein Single-LNB empfängt</translation>
    </message>
    <message>
        <source>%1 has no transponder that a cband LNB receives</source>
        <translation>%1 hat keinen Transponder, den ein C-Band-LNB empfängt</translation>
    </message>
    <message>
        <source>%1 has no transponder that a universal LNB receives</source>
        <translation>%1 hat keinen Transponder, den ein Universal-LNB empfängt</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a single LNB receives, not %3</source>
        <translation>%1 hat %2 Transponder, die ein Single-LNB empfängt, nicht %3</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a cband LNB receives, not %3</source>
        <translation>%1 hat %2 Transponder, die ein C-Band-LNB empfängt, nicht %3</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a universal LNB receives, not %3</source>
        <translation>%1 hat %2 Transponder, die ein Universal-LNB empfängt, nicht %3</translation>
    </message>
    <message>
        <source>no position to fill</source>
        <translation>keine Position zu füllen</translation>
    </message>
    <message>
        <source>memory %1 is not 0 to 99</source>
        <translation>Speicherplatz %1 liegt nicht zwischen 0 und 99</translation>
    </message>
    <message>
        <source>%1 is asked for twice</source>
        <translation>%1 ist zweimal gewählt</translation>
    </message>
    <message>
        <source>%1 is not in the catalogue</source>
        <translation>%1 steht nicht im Katalog</translation>
    </message>
    <message>
        <source>%1: a count of %2 memories</source>
        <translation>%1: eine Anzahl von %2 Speicherplätzen</translation>
    </message>
    <message>
        <source>satellite %1 is not 0 to 9</source>
        <translation>Satellit %1 liegt nicht zwischen 0 und 9</translation>
    </message>
    <message>
        <source>the fill asks for %1 memories; there are %2 memories from memory %3 up</source>
        <translation>die Füllung verlangt %1 Speicherplätze; ab Speicherplatz %3 gibt es %2</translation>
    </message>
    <message>
        <source>the fill asks for %1 memories; there are %2 empty memories from memory %3 up</source>
        <translation>die Füllung verlangt %1 Speicherplätze; ab Speicherplatz %3 gibt es %2 leere</translation>
    </message>
    <message>
        <source>%1 gets no memory: there are %2 memories from memory %3 up, all asked for</source>
        <translation>%1 bekommt keinen Speicherplatz: ab Speicherplatz %3 gibt es %2, alle schon vergeben</translation>
    </message>
    <message>
        <source>%1 gets no memory: there are %2 empty memories from memory %3 up, all asked for</source>
        <translation>%1 bekommt keinen Speicherplatz: ab Speicherplatz %3 gibt es %2 leere, alle schon vergeben</translation>
    </message>
    <message>
        <source>no satellite slot is free for %1: every one is in use and none shows the position; choose one</source>
        <translation>kein Satellitenplatz ist für %1 frei: alle sind belegt und keiner zeigt die Position; bitte einen wählen</translation>
    </message>
</context>
<context>
    <name>InstrumentSearch</name>
    <message>
        <source>Searching for Tarvisk on %1...</source>
        <extracomment>The status line while the search probes a port (%1, as COM1).</extracomment>
        <translation>Suche Tarvisk an %1...</translation>
    </message>
    <message>
        <source>Tarvisk on %1</source>
        <extracomment>The status line&apos;s right end: the port (%1) the instrument was found on.</extracomment>
        <translation>Tarvisk an %1</translation>
    </message>
    <message>
        <source>Tarvisk found.</source>
        <translation>Tarvisk gefunden.</translation>
    </message>
    <message>
        <source>Tarvisk not found...</source>
        <translation>Tarvisk nicht gefunden...</translation>
    </message>
</context>
<context>
    <name>InstrumentTransfer</name>
    <message>
        <source>ERROR, Tarvisk not found.</source>
        <translation>FEHLER, Tarvisk nicht gefunden.</translation>
    </message>
    <message>
        <source>These ports could not be used:</source>
        <translation>Diese Schnittstellen waren nicht nutzbar:</translation>
    </message>
    <message>
        <source>To use a port refused for permission, add your user to the group dialout:<byte value="xd"/>
    sudo usermod -aG dialout $USER<byte value="xd"/>
then log out and in again.</source>
        <translation>Um eine Schnittstelle ohne Zugriffsrecht zu nutzen, den Benutzer zur Gruppe dialout hinzufügen:<byte value="xd"/>
    sudo usermod -aG dialout $USER<byte value="xd"/>
dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>ERROR, No commport.</source>
        <translation>FEHLER, kein COM-Port.</translation>
    </message>
    <message>
        <source>Its list as it was before the write is kept in %1.</source>
        <translation>Die Liste des Messgeräts vor dem Schreiben ist gesichert in %1.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 0: the instrument confirmed nothing and no memory.</source>
        <translation>Schreiben bei Satellitenname 0 abgebrochen: Das Messgerät hat keinen Namen und keinen Speicherplatz bestätigt.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 1: the instrument confirmed name 0 and no memory.</source>
        <translation>Schreiben bei Satellitenname 1 abgebrochen: Das Messgerät hat Name 0 und keinen Speicherplatz bestätigt.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 2: the instrument confirmed names 0 and 1 and no memory.</source>
        <translation>Schreiben bei Satellitenname 2 abgebrochen: Das Messgerät hat die Namen 0 und 1 und keinen Speicherplatz bestätigt.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name %1: the instrument confirmed names 0 to %2 and no memory.</source>
        <translation>Schreiben bei Satellitenname %1 abgebrochen: Das Messgerät hat die Namen 0 bis %2 und keinen Speicherplatz bestätigt.</translation>
    </message>
    <message>
        <source>The write stopped at memory 0: the instrument confirmed the names and no memory.</source>
        <translation>Schreiben bei Speicherplatz 0 abgebrochen: Das Messgerät hat die Namen und keinen Speicherplatz bestätigt.</translation>
    </message>
    <message>
        <source>The write stopped at memory 1: the last memory the instrument confirmed is 0 (the names and memory 0 were written).</source>
        <translation>Schreiben bei Speicherplatz 1 abgebrochen: Der letzte vom Messgerät bestätigte Speicherplatz ist 0 (die Namen und Speicherplatz 0 wurden geschrieben).</translation>
    </message>
    <message>
        <source>The write stopped at memory 2: the last memory the instrument confirmed is 1 (the names and memories 0 and 1 were written).</source>
        <translation>Schreiben bei Speicherplatz 2 abgebrochen: Der letzte vom Messgerät bestätigte Speicherplatz ist 1 (die Namen und die Speicherplätze 0 und 1 wurden geschrieben).</translation>
    </message>
    <message>
        <source>The write stopped at memory %1: the last memory the instrument confirmed is %2 (the names and memories 0 to %2 were written).</source>
        <translation>Schreiben bei Speicherplatz %1 abgebrochen: Der letzte vom Messgerät bestätigte Speicherplatz ist %2 (die Namen und die Speicherplätze 0 bis %2 wurden geschrieben).</translation>
    </message>
    <message>
        <source>ERROR, No answer from Tarvisk.</source>
        <translation>FEHLER, keine Antwort von Tarvisk.</translation>
    </message>
    <message>
        <source>Its list could not be read for the backup: nothing was written.</source>
        <translation>Die Liste des Messgeräts war für die Sicherung nicht lesbar: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The list was written, but it could not be read back to verify it.</source>
        <translation>Die Liste wurde geschrieben, konnte aber zur Prüfung nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>Writing to instrument. Memory:%1</source>
        <translation>Schreiben ins Messgerät. Speicherplatz: %1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between the last two of a list</comment>
        <translation> und </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A command (%1, as CH05) that the instrument answered for memory %2.</extracomment>
        <translation>%1 als %2</translation>
    </message>
    <message>
        <source>%1 as %2 (no memory: left out)</source>
        <translation>%1 als %2 (kein Speicherplatz: ausgelassen)</translation>
    </message>
    <message>
        <source>Answered with another memory number: %1.</source>
        <translation>Mit anderer Speicherplatznummer beantwortet: %1.</translation>
    </message>
    <message>
        <source>Reading from instrument</source>
        <translation>Lesen aus dem Messgerät</translation>
    </message>
    <message>
        <source>Reading from instrument. Memory:%1</source>
        <translation>Lesen aus dem Messgerät. Speicherplatz: %1</translation>
    </message>
    <message>
        <source>Writing to instrument </source>
        <translation>Schreiben ins Messgerät </translation>
    </message>
    <message>
        <source>Reading from instrument for the backup. Memory:%1</source>
        <translation>Lesen für die Sicherung. Speicherplatz: %1</translation>
    </message>
    <message>
        <source>Waiting for the answer: write the changes?</source>
        <translation>Warte auf Antwort: Änderungen schreiben?</translation>
    </message>
    <message>
        <source>Verifying. Memory:%1</source>
        <translation>Prüfen. Speicherplatz: %1</translation>
    </message>
    <message>
        <source>ERROR, the instrument&apos;s list could not be backed up: %1.<byte value="xd"/>
<byte value="xd"/>
Nothing was written.</source>
        <translation>FEHLER, die Liste des Messgeräts konnte nicht gesichert werden: %1.<byte value="xd"/>
<byte value="xd"/>
Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>ERROR, The list was written, but it could not be read back to verify it: %1.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>FEHLER, die Liste wurde geschrieben, konnte aber zur Prüfung nicht zurückgelesen werden: %1.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <source>the name holds %1, which a .clf file saves as blanks</source>
        <translation>der Name enthält %1; eine .clf-Datei speichert das als Leerzeichen</translation>
    </message>
    <message>
        <source>the name holds the control character %1, which Instrument Write refuses</source>
        <translation>der Name enthält das Steuerzeichen %1, das &apos;Messgerät schreiben&apos; ablehnt</translation>
    </message>
    <message>
        <source>the name holds the control characters %1, which Instrument Write refuses</source>
        <translation>der Name enthält die Steuerzeichen %1, die &apos;Messgerät schreiben&apos; ablehnt</translation>
    </message>
    <message>
        <source>Memory %1: %2</source>
        <extracomment>A warning of Check List about a memory: %1 is its number, %2 what is wrong with it.</extracomment>
        <translation>Speicherplatz %1: %2</translation>
    </message>
    <message>
        <source>the same frequency, polarisation and satellite as memory %1</source>
        <translation>dieselbe Frequenz, Polarisation und derselbe Satellit wie Speicherplatz %1</translation>
    </message>
    <message>
        <source>the tone is on at %1 MHz; a universal LNB wants it off below 11700 MHz</source>
        <extracomment>The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB, whose high band the tone chooses.</extracomment>
        <translation>der 22-kHz-Ton ist bei %1 MHz an; ein Universal-LNB braucht ihn unter 11700 MHz aus</translation>
    </message>
    <message>
        <source>the tone is off at %1 MHz; a universal LNB wants it on from 11700 MHz up</source>
        <extracomment>The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB, whose high band the tone chooses.</extracomment>
        <translation>der 22-kHz-Ton ist bei %1 MHz aus; ein Universal-LNB braucht ihn ab 11700 MHz an</translation>
    </message>
    <message>
        <source>service ID %1 is not 0 to 65535</source>
        <translation>Service-ID %1 liegt nicht zwischen 0 und 65535</translation>
    </message>
    <message>
        <source>Satellite %1: %2</source>
        <extracomment>A warning of Check List about a satellite name: %1 is the satellite&apos;s number, %2 what is wrong with its name.</extracomment>
        <translation>Satellit %1: %2</translation>
    </message>
    <message>
        <source>Memory %1: &quot;%2&quot; holds %3</source>
        <extracomment>A name that Instrument Write refuses: %1 the memory&apos;s number, %2 its channel name (each control character in it written out, as backslash x13), %3 the control characters (as 0x13).</extracomment>
        <translation>Speicherplatz %1: &quot;%2&quot; enthält %3</translation>
    </message>
    <message>
        <source>Satellite %1: &quot;%2&quot; holds %3</source>
        <extracomment>A name that Instrument Write refuses: %1 the satellite&apos;s number, %2 its name (each control character in it written out, as backslash x13), %3 the control characters (as 0x13).</extracomment>
        <translation>Satellit %1: &quot;%2&quot; enthält %3</translation>
    </message>
    <message>
        <source>ERROR, Instrument Write refuses this list: a name holds control characters, which upset the line to the instrument (XON and XOFF hold it, CR ends a command). Nothing was sent.</source>
        <translation>FEHLER, &apos;Messgerät schreiben&apos; lehnt diese Liste ab: Ein Name enthält Steuerzeichen, die die Leitung zum Messgerät stören (XON und XOFF halten sie an, CR beendet einen Befehl). Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>ERROR, Instrument Write refuses this list: names hold control characters, which upset the line to the instrument (XON and XOFF hold it, CR ends a command). Nothing was sent.</source>
        <translation>FEHLER, &apos;Messgerät schreiben&apos; lehnt diese Liste ab: Namen enthalten Steuerzeichen, die die Leitung zum Messgerät stören (XON und XOFF halten sie an, CR beendet einen Befehl). Es wurde nichts gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more names (Edit &gt; Check List shows every one)</source>
        <translation>
            <numerusform>... und %n weiterer Name (Bearbeiten &gt; Liste prüfen zeigt alle)</numerusform>
            <numerusform>... und %n weitere Namen (Bearbeiten &gt; Liste prüfen zeigt alle)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDifferences</name>
    <message>
        <source>Empty</source>
        <extracomment>What an empty channel memory shows in a list of changes, in place of its fields.</extracomment>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>ListEdits</name>
    <message>
        <source>%1 is not a frequency: type a whole number of MHz, or 0 to empty the memory.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the text typed, in quotes.</extracomment>
        <translation>%1 ist keine Frequenz: Geben Sie eine ganze Zahl in MHz ein oder 0, um den Speicherplatz zu leeren.</translation>
    </message>
    <message>
        <source>The frequency %1 is too large.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the number typed, in quotes.</extracomment>
        <translation>Die Frequenz %1 ist zu groß.</translation>
    </message>
    <message>
        <source>%1 MHz is below %2 MHz, where a memory keeps no frequency: type %2 or more, or 0 to empty the memory.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the number typed, %2 the lowest frequency a memory keeps (3000).</extracomment>
        <translation>%1 MHz liegt unter %2 MHz, wo ein Speicherplatz keine Frequenz behält: Geben Sie %2 oder mehr ein oder 0, um den Speicherplatz zu leeren.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Larger than %1 MiB</source>
        <translation>Größer als %1 MiB</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Holds a NUL byte, which no channel list file does</source>
        <translation>Enthält ein NUL-Byte, was keine Kanallistendatei tut</translation>
    </message>
    <message>
        <source>memory %1: frequency %2 is not above 0</source>
        <translation>Speicherplatz %1: Frequenz %2 ist nicht größer als 0</translation>
    </message>
    <message>
        <source>memory %1: service ID %2 is not 0 to %3</source>
        <translation>Speicherplatz %1: Service-ID %2 liegt nicht zwischen 0 und %3</translation>
    </message>
    <message>
        <source>memory %1: the name %2</source>
        <translation>Speicherplatz %1: der Name %2</translation>
    </message>
    <message>
        <source>satellite %1: the name %2</source>
        <translation>Satellit %1: der Name %2</translation>
    </message>
</context>
<context>
    <name>MemoryClipboard</name>
    <message>
        <source>The memories on the clipboard cannot be read.</source>
        <translation>Die Speicherplätze in der Zwischenablage sind nicht lesbar.</translation>
    </message>
    <message>
        <source>The text holds no memory.</source>
        <translation>Der Text enthält keinen Speicherplatz.</translation>
    </message>
    <message>
        <source>The memories on the clipboard are refused: the name of the memory on line %1 %2.</source>
        <extracomment>%1 is the line of the clipboard&apos;s text that holds the memory, %2 why its name is refused (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>Die Speicherplätze in der Zwischenablage werden abgelehnt: Der Name des Speicherplatzes in Zeile %1 %2.</translation>
    </message>
    <message>
        <source>The text is not memories as CSV:</source>
        <extracomment>The first line of why a text is not pasted; the problems of its lines follow.</extracomment>
        <translation>Der Text enthält keine Speicherplätze als CSV:</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <extracomment>The last line of why a text is not pasted, after the first problems of its lines: %n is how many more there are.</extracomment>
        <translation>
            <numerusform>(und %n weiteres)</numerusform>
            <numerusform>(und %n weitere)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>no memory left for it</source>
        <extracomment>Why an entry of the import finds no memory: the memories from the chosen one up are taken.</extracomment>
        <translation>kein Speicherplatz mehr frei</translation>
    </message>
</context>
<context>
    <name>ReadProblem</name>
    <message>
        <source>the %1 is missing</source>
        <extracomment>%1 names a field of a channel list file&apos;s line (as &quot;frequency&quot;).</extracomment>
        <translation>Feld %1 fehlt</translation>
    </message>
    <message>
        <source>%1 %2 is not a number</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is what the file holds in it, quoted.</extracomment>
        <translation>%1 %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 %2 is too large</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is what the file holds in it, quoted.</extracomment>
        <translation>%1 %2 ist zu groß</translation>
    </message>
    <message>
        <source>%1 %2 is not above %3</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is the number the file holds in it, %3 the number it must be above.</extracomment>
        <translation>%1 %2 ist nicht größer als %3</translation>
    </message>
    <message>
        <source>%1 %2 is not %3 to %4</source>
        <extracomment>%1 names a field (as &quot;memory&quot;), %2 is the number the file holds in it, %3 to %4 the numbers it takes.</extracomment>
        <translation>%1 %2 liegt nicht zwischen %3 und %4</translation>
    </message>
    <message>
        <source>the line ends after the %1: the %2 is missing</source>
        <extracomment>%1 and %2 name fields of a channel list file&apos;s line (as &quot;frequency&quot; and &quot;name&quot;).</extracomment>
        <translation>die Zeile endet nach dem Feld %1: Feld %2 fehlt</translation>
    </message>
    <message>
        <source>the name is cut short by the end of the line: %1 of %2 characters</source>
        <extracomment>%1 is how many characters of a channel name a line holds, %2 how many a name has (10).</extracomment>
        <translation>der Name wird vom Zeilenende abgeschnitten: %1 von %2 Zeichen</translation>
    </message>
    <message>
        <source>no comma after the %1 characters of the name</source>
        <extracomment>%1 is how many characters a channel name has in the file (10).</extracomment>
        <translation>kein Komma nach den %1 Zeichen des Namens</translation>
    </message>
    <message>
        <source>memory</source>
        <extracomment>A field of a channel list file&apos;s line: the memory&apos;s number.</extracomment>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of a channel list file&apos;s line: the channel&apos;s name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>13/18V flag</source>
        <extracomment>A field of a channel list file&apos;s line: the LNB supply voltage, 13 or 18 V.</extracomment>
        <translation>13/18-V-Flag</translation>
    </message>
    <message>
        <source>22KHz flag</source>
        <extracomment>A field of a channel list file&apos;s line: the 22 kHz tone, on or off.</extracomment>
        <translation>22-kHz-Flag</translation>
    </message>
    <message>
        <source>satellite</source>
        <extracomment>A field of a channel list file&apos;s line: the satellite&apos;s number.</extracomment>
        <translation>Satellit</translation>
    </message>
    <message numerus="yes">
        <source>the satellite names line is %n characters long, not %1</source>
        <extracomment>%n is how many characters the first line of a channel list file holds, %1 how many it must hold (100: ten names of 10).</extracomment>
        <translation>
            <numerusform>die Zeile der Satellitennamen ist %n Zeichen lang statt %1</numerusform>
            <numerusform>die Zeile der Satellitennamen ist %n Zeichen lang statt %1</numerusform>
        </translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <extracomment>A fault of a CSV line&apos;s quoting.</extracomment>
        <translation>Text nach einem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>a quote inside a field without quotes</source>
        <extracomment>A fault of a CSV line&apos;s quoting.</extracomment>
        <translation>ein Anführungszeichen in einem Feld ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>a CR that ends no line, outside quotes</source>
        <extracomment>A fault of a CSV line&apos;s quoting: a CR byte that is not before an LF.</extracomment>
        <translation>ein CR außerhalb von Anführungszeichen, das keine Zeile beendet</translation>
    </message>
    <message>
        <source>a quote left open at the end of the text</source>
        <extracomment>A fault of a CSV text&apos;s quoting.</extracomment>
        <translation>ein am Textende offenes Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 %2 is longer than %3 characters</source>
        <extracomment>%1 is a CSV column (as &quot;name&quot;), %2 what a line holds in it, quoted, %3 the most characters a name has (10).</extracomment>
        <translation>%1 %2 ist länger als %3 Zeichen</translation>
    </message>
    <message>
        <source>%1 %2 is neither %3 nor %4</source>
        <extracomment>%1 is a CSV column (as &quot;lnb&quot;), %2 what a line holds in it, quoted, %3 and %4 the two words it takes (as 13V and 18V).</extracomment>
        <translation>%1 %2 ist weder %3 noch %4</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <extracomment>Why a field of a CSV file cannot be read: its bytes are no UTF-8 text.</extracomment>
        <translation>kein UTF-8</translation>
    </message>
    <message>
        <source>a character Latin-1 cannot hold (%1)</source>
        <extracomment>Why a field of a CSV file cannot be read: %1 is a character (as U+20AC) beyond the Latin-1 characters the list holds.</extracomment>
        <translation>ein Zeichen, das Latin-1 nicht kennt (%1)</translation>
    </message>
    <message>
        <source>an empty line</source>
        <extracomment>A line of a CSV file that holds nothing.</extracomment>
        <translation>eine leere Zeile</translation>
    </message>
    <message numerus="yes">
        <source>%n fields, not %1</source>
        <extracomment>%n is how many fields a line of a file holds, %1 how many it must hold.</extracomment>
        <translation>
            <numerusform>%n Feld statt %1</numerusform>
            <numerusform>%n Felder statt %1</numerusform>
        </translation>
    </message>
    <message>
        <source>memory %1 is on line %2 already</source>
        <extracomment>Two lines of a CSV file for one memory: %1 is the memory, %2 the earlier line.</extracomment>
        <translation>Speicherplatz %1 steht schon in Zeile %2</translation>
    </message>
    <message>
        <source>frequency %1 is not above 0</source>
        <extracomment>%1 is the frequency a line of a CSV file gives.</extracomment>
        <translation>Frequenz %1 ist nicht größer als 0</translation>
    </message>
    <message>
        <source>frequency 0 is not above 0 (an empty memory has no row)</source>
        <translation>Frequenz 0 ist nicht größer als 0 (ein leerer Speicherplatz hat keine Zeile)</translation>
    </message>
    <message>
        <source>satellite %1 is named %2 on line %3, not %4</source>
        <extracomment>Two lines of a CSV file that name one satellite differently: %1 is the satellite&apos;s number, %2 the earlier name, %3 the earlier line, %4 this line&apos;s name.</extracomment>
        <translation>Satellit %1 heißt in Zeile %3 %2, nicht %4</translation>
    </message>
    <message>
        <source>the first line is not the header %1</source>
        <extracomment>%1 is the header line a CSV file of the editor starts with (the names of its columns).</extracomment>
        <translation>die erste Zeile ist nicht die Kopfzeile %1</translation>
    </message>
    <message>
        <source>frequency 0</source>
        <extracomment>An entry whose frequency is 0, which tunes nothing.</extracomment>
        <translation>Frequenz 0</translation>
    </message>
    <message numerus="yes">
        <source>%n fields, more than the header&apos;s %1</source>
        <extracomment>%n is how many fields a line of a spreadsheet&apos;s table holds, %1 how many columns its header names.</extracomment>
        <translation>
            <numerusform>%n Feld, mehr als die %1 der Kopfzeile</numerusform>
            <numerusform>%n Felder, mehr als die %1 der Kopfzeile</numerusform>
        </translation>
    </message>
    <message>
        <source>polarisation %1 is not H, V, L or R</source>
        <extracomment>%1 is what a line holds for the polarisation, quoted; H, V, L and R are what it takes.</extracomment>
        <translation>Polarisation %1 ist nicht H, V, L oder R</translation>
    </message>
    <message>
        <source>name %1 %2</source>
        <extracomment>%1 is a service&apos;s name, quoted, %2 why it cannot be taken (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>Name %1 %2</translation>
    </message>
    <message>
        <source>no frequency</source>
        <extracomment>An entry that gives no frequency.</extracomment>
        <translation>keine Frequenz</translation>
    </message>
    <message>
        <source>cable (%1), not a satellite entry</source>
        <extracomment>An entry of a cable delivery system (%1, as DVB-C), which the meter does not tune.</extracomment>
        <translation>Kabel (%1), kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>terrestrial (%1), not a satellite entry</source>
        <extracomment>An entry of a terrestrial delivery system (%1, as DVB-T), which the meter does not tune.</extracomment>
        <translation>terrestrisch (%1), kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>terrestrial radio (%1), not a satellite entry</source>
        <extracomment>An entry of a terrestrial radio system (%1, as DAB), which the meter does not tune.</extracomment>
        <translation>terrestrischer Hörfunk (%1), kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>satellite (%1), not DVB-S or DVB-S2</source>
        <extracomment>An entry of a satellite delivery system (%1, as ISDB-S) other than the two the meter receives.</extracomment>
        <translation>Satellit (%1), nicht DVB-S oder DVB-S2</translation>
    </message>
    <message>
        <source>delivery system %1, not a satellite entry</source>
        <extracomment>An entry of a delivery system that libdvbv5 numbers %1 and the meter does not tune.</extracomment>
        <translation>Übertragungssystem %1, kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>no delivery system</source>
        <extracomment>An entry of a DVBv5 file that names no delivery system.</extracomment>
        <translation>kein Übertragungssystem</translation>
    </message>
    <message>
        <source>name %1</source>
        <extracomment>Why an entry&apos;s name cannot be taken: %1 says why (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>Name %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a problem of a file is: %1 is the line&apos;s number.</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>line %1 %2</source>
        <extracomment>Where a problem of a file is: %1 is the line&apos;s number, %2 how the file names the entry there (as &quot;[CH25: RTL] 506000000&quot;).</extracomment>
        <translation>Zeile %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The end of a list of problems that shows the first ones: %n how many more there are.</extracomment>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>frequency</source>
        <extracomment>The name of a field that a reason names, as in &quot;frequency &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The name of a field that a reason names, as in &quot;symbol rate &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>service ID</source>
        <extracomment>The name of a field that a reason names, as in &quot;service ID &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>Service-ID</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1...&apos; (%n more characters)</source>
        <extracomment>A field that a reason quotes, cut short: %1 its first characters, %n how many more it has.</extracomment>
        <translation>
            <numerusform>&apos;%1...&apos; (%n weiteres Zeichen)</numerusform>
            <numerusform>&apos;%1...&apos; (%n weitere Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>holds the control character %1</source>
        <extracomment>Why a name cannot be taken: %1 is the control character (as 0x13). The sentence follows what has the name (&quot;name &apos;Ab&apos; holds the control character 0x13&quot;).</extracomment>
        <translation>enthält das Steuerzeichen %1</translation>
    </message>
    <message>
        <source>%1 %2 is above %3</source>
        <extracomment>%1 names a field (as &quot;service ID&quot;), %2 is what the file holds in it, quoted, %3 the largest number the field takes.</extracomment>
        <translation>%1 %2 ist größer als %3</translation>
    </message>
    <message>
        <source>is longer than %1 bytes, which no service name is</source>
        <extracomment>Why a service&apos;s name cannot be taken: %1 is the most bytes a DVB service name has (255). The sentence follows the name (&quot;name &apos;Abc...&apos; is longer than 255 bytes, ...&quot;).</extracomment>
        <translation>ist länger als %1 Byte; so lang ist kein Dienstname</translation>
    </message>
    <message>
        <source>frequency %1 is too low for kHz: MHz written where kHz belong</source>
        <extracomment>%1 is a frequency that a file gives in kHz, too low to be one: it is in MHz.</extracomment>
        <translation>Frequenz %1 ist zu niedrig für kHz: MHz statt kHz angegeben</translation>
    </message>
    <message>
        <source>frequency is too large</source>
        <extracomment>A frequency in kHz larger than any the editor keeps.</extracomment>
        <translation>Frequenz ist zu groß</translation>
    </message>
    <message>
        <source>polarization %1 is not 0, 1, 2 or 3</source>
        <extracomment>%1 is a transponder&apos;s polarization attribute in a satellites.xml, quoted; 0 to 3 are what it takes.</extracomment>
        <translation>Polarisation %1 ist nicht 0, 1, 2 oder 3</translation>
    </message>
    <message>
        <source>its satellite&apos;s position %1 is not tenths of a degree from -1800 to 1800</source>
        <extracomment>%1 is the position attribute of a transponder&apos;s satellite in a satellites.xml, quoted.</extracomment>
        <translation>die Position %1 seines Satelliten ist nicht in Zehntelgrad von -1800 bis 1800</translation>
    </message>
    <message>
        <source>&lt;%1&gt;, not a satellite entry</source>
        <extracomment>A transponder of a satellites.xml in a list (%1, as &lt;cable&gt;) of no satellite.</extracomment>
        <translation>&lt;%1&gt;, kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>the XML stops being readable here (%1), the rest is not read</source>
        <extracomment>%1 is why the XML reader stops (its own words).</extracomment>
        <translation>das XML ist ab hier nicht mehr lesbar (%1), der Rest wird nicht gelesen</translation>
    </message>
    <message>
        <source>section %1, not a satellite entry</source>
        <extracomment>A line of a scan table in a section (%1, quoted: the system before the &apos;/&apos;) of no satellite system.</extracomment>
        <translation>Abschnitt %1, kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>first word %1 is neither S nor S2</source>
        <extracomment>A line of a scan table (its first word %1, quoted) that is no DVB-S or DVB-S2 transponder.</extracomment>
        <translation>erstes Wort %1 ist weder S noch S2</translation>
    </message>
    <message numerus="yes">
        <source>%n words, not at least 4</source>
        <extracomment>%n is how many words a line of a scan table holds; a transponder&apos;s line has at least 4.</extracomment>
        <translation>
            <numerusform>%n Wort statt mindestens 4</numerusform>
            <numerusform>%n Wörter statt mindestens 4</numerusform>
        </translation>
    </message>
    <message>
        <source>outside any section</source>
        <extracomment>A line of a scan table before its first section (&quot;[dvb-s/...]&quot;).</extracomment>
        <translation>außerhalb jedes Abschnitts</translation>
    </message>
    <message>
        <source>no source</source>
        <extracomment>A line of a VDR channels.conf without a source (the field that names the satellite).</extracomment>
        <translation>keine Quelle</translation>
    </message>
    <message>
        <source>cable (source C), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of a cable channel (its source is C).</extracomment>
        <translation>Kabel (Quelle C), kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>terrestrial (source T), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of a terrestrial channel (its source is T).</extracomment>
        <translation>terrestrisch (Quelle T), kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>terrestrial (ATSC, source A), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of an ATSC channel (its source is A).</extracomment>
        <translation>terrestrisch (ATSC, Quelle A), kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>source %1, not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf whose source (%1, quoted) is no satellite.</extracomment>
        <translation>Quelle %1, kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>source %1 gives no orbital position</source>
        <extracomment>A satellite source of a VDR channels.conf (%1, quoted) that is no orbital position (as S19.2E).</extracomment>
        <translation>Quelle %1 nennt keine Orbitposition</translation>
    </message>
    <message>
        <source>parameters %1 do not read</source>
        <extracomment>The parameters field of a VDR channels.conf line (%1, quoted) that is no list of parameters.</extracomment>
        <translation>Parameter %1 sind nicht lesbar</translation>
    </message>
    <message>
        <source>parameters %1 give no polarisation (H, V, L or R)</source>
        <extracomment>The parameters field of a VDR channels.conf line (%1, quoted) without the letter of a polarisation.</extracomment>
        <translation>Parameter %1 nennen keine Polarisation (H, V, L oder R)</translation>
    </message>
    <message>
        <source>terrestrial (tzap), not a satellite entry</source>
        <extracomment>A line of a ZAP channel list of a terrestrial receiver (tzap).</extracomment>
        <translation>terrestrisch (tzap), kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>cable (czap), not a satellite entry</source>
        <extracomment>A line of a ZAP channel list of a cable receiver (czap).</extracomment>
        <translation>Kabel (czap), kein Satelliteneintrag</translation>
    </message>
    <message>
        <source>polarisation %1 is not h, v, l or r</source>
        <extracomment>%1 is what a ZAP line holds for the polarisation, quoted; h, v, l and r are what it takes.</extracomment>
        <translation>Polarisation %1 ist nicht h, v, l oder r</translation>
    </message>
    <message>
        <source>an end-of-file mark (Ctrl+Z) ends the text here, and lines with data follow it</source>
        <translation>hier beendet ein Dateiende-Zeichen (Strg+Z) den Text, und danach folgen Zeilen mit Daten</translation>
    </message>
</context>
<context>
    <name>TunableBands</name>
    <message>
        <source>%1 MHz is outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz)</source>
        <translation>%1 MHz liegt außerhalb der Bänder des Messgeräts (950 bis 2150, 3400 bis 4200 und 10700 bis 12750 MHz)</translation>
    </message>
</context>
<context>
    <name>chanedit</name>
    <message>
        <source>Channel list editor</source>
        <translation>Kanallisten-Editor</translation>
    </message>
</context>
<context>
    <name>downloader::AboutBox</name>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title (shown by task switchers); %1 is the program: fwsend or fwbasic.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Firmware Downloader %1</source>
        <extracomment>The About box&apos;s first line; %1 is the version.</extracomment>
        <translation>Firmware-Downloader %1</translation>
    </message>
    <message>
        <source>Is used to transfer firmware to </source>
        <extracomment>The About box&apos;s second line; the meter&apos;s name follows on the line below it.</extracomment>
        <translation>Überträgt Firmware auf </translation>
    </message>
    <message>
        <source>With support for DVB firmware upgrade</source>
        <translation>Mit Unterstützung für DVB-Firmware-Update</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>downloader::ChannelTablesTransfer</name>
    <message>
        <source>Transmiting lists.</source>
        <translation>Übertrage Listen.</translation>
    </message>
    <message>
        <source>Lists sent.</source>
        <translation>Listen gesendet.</translation>
    </message>
    <message>
        <source>Lists cancelled: sent in part.</source>
        <translation>Abbruch: Listen teils gesendet.</translation>
    </message>
    <message>
        <source>Sending the lists failed.<byte value="xd"/>
Please try again.</source>
        <translation>Senden der Listen fehlgeschlagen.<byte value="xd"/>
Bitte erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>downloader::DownloaderWindow</name>
    <message>
        <source>Send Channel lists</source>
        <translation>Kanallisten senden</translation>
    </message>
    <message>
        <source>The Instrument may be left without working firmware.</source>
        <translation>Das Messgerät bleibt dann womöglich ohne lauffähige Firmware.</translation>
    </message>
    <message>
        <source>The Instrument&apos;s DVB module may be left without working firmware.</source>
        <translation>Das DVB-Modul des Messgeräts bleibt dann womöglich ohne lauffähige Firmware.</translation>
    </message>
    <message>
        <source>The Instrument&apos;s T/T2 module may be left without working firmware.</source>
        <translation>Das T/T2-Modul des Messgeräts bleibt dann womöglich ohne lauffähige Firmware.</translation>
    </message>
    <message>
        <source>The Instrument may be left with part of the channel tables.</source>
        <translation>Das Messgerät behält dann womöglich nur einen Teil der Kanaltabellen.</translation>
    </message>
    <message>
        <source>Firmware Downloader for Quintavel S2/T2</source>
        <translation>Firmware-Downloader für Quintavel S2/T2</translation>
    </message>
    <message>
        <source>Send Tarvisk Firmware</source>
        <translation>Tarvisk-Firmware senden</translation>
    </message>
    <message>
        <source>Send DVB Firmware</source>
        <translation>DVB-Firmware senden</translation>
    </message>
    <message>
        <source>Send T/T2 Firmware</source>
        <translation>T/T2-Firmware senden</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>COM &amp;%1</source>
        <extracomment>An item of the Port menu: the serial port COM1..COM8; &amp; marks its digit as the mnemonic.</extracomment>
        <translation>COM &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Line Monitor...</source>
        <translation>&amp;Leitungsmonitor...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of the menu bar: shows the About box.</extracomment>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A command of the menu bar: ends the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Open Firmware file</source>
        <translation>Firmware-Datei öffnen</translation>
    </message>
    <message>
        <source>Firmware file (*.hex)</source>
        <translation>Firmware-Datei (*.hex)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>Firmware-Datei (*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.cod)</source>
        <translation>Firmware-Datei (*.cod)</translation>
    </message>
    <message>
        <source>Channel tables (*.txt)</source>
        <translation>Kanaltabellen (*.txt)</translation>
    </message>
    <message>
        <source>Open Channel tables file</source>
        <translation>Kanaltabellen-Datei öffnen</translation>
    </message>
    <message>
        <source>Select Port...</source>
        <extracomment>The status line while no port is open: the person chooses one in the Port menu.</extracomment>
        <translation>Port wählen...</translation>
    </message>
    <message>
        <source>COM &amp;%1    %2</source>
        <extracomment>An item of the Port menu: the serial port COM1..COM8 (its digit the mnemonic), then the device it stands for now and its description, or that it has none.</extracomment>
        <translation>COM &amp;%1    %2</translation>
    </message>
    <message>
        <source>A transfer is running. Stop it and quit?<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <extracomment>The question on Exit while a transfer runs; %1 says what a stop may leave behind.</extracomment>
        <translation>Eine Übertragung läuft. Abbrechen und beenden?<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The title of the question asked on Exit while a transfer runs.</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>downloader::DvbDownload</name>
    <message>
        <source>Download failed.<byte value="xd"/>
<byte value="xd"/>
Please try again.</source>
        <translation>Download fehlgeschlagen.<byte value="xd"/>
<byte value="xd"/>
Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Wait: this takes 1 minute.</source>
        <translation>Bitte 1 Minute warten.</translation>
    </message>
    <message>
        <source>Download cancelled.<byte value="xd"/>
<byte value="xd"/>
The DVB module did not get the whole image and keeps its firmware.<byte value="xd"/>
Switch the instrument off and on again before the next try.</source>
        <translation>Download abgebrochen.<byte value="xd"/>
<byte value="xd"/>
Das DVB-Modul hat das Image nicht vollständig erhalten und behält seine Firmware.<byte value="xd"/>
Vor dem nächsten Versuch das Messgerät aus- und wieder einschalten.</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>The title of the DVB download&apos;s closing messages.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Preparing for download.</source>
        <translation>Bereite Download vor.</translation>
    </message>
    <message>
        <source>Downloading.</source>
        <translation>Download läuft.</translation>
    </message>
    <message>
        <source>FLASHING</source>
        <extracomment>The large progress text while the DVB module writes the image into its flash memory.</extracomment>
        <translation>FLASHEN</translation>
    </message>
    <message>
        <source>Download comleted.<byte value="xd"/>
<byte value="xd"/>
Power off instrument.</source>
        <translation>Download abgeschlossen.<byte value="xd"/>
<byte value="xd"/>
Messgerät ausschalten.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Download abgebrochen.</translation>
    </message>
</context>
<context>
    <name>downloader::HexDownload</name>
    <message>
        <source>Not a valid Instrument-firmware file.</source>
        <translation>Keine gültige Firmware-Datei für das Messgerät.</translation>
    </message>
    <message>
        <source>Lost contact with Instrument.<byte value="xd"/>
You have to use the external powersupply...</source>
        <translation>Verbindung zum Messgerät verloren.<byte value="xd"/>
Das externe Netzteil muss verwendet werden...</translation>
    </message>
    <message>
        <source>Error while downloading.<byte value="xd"/>
Please try again...</source>
        <translation>Fehler beim Download.<byte value="xd"/>
Bitte erneut versuchen...</translation>
    </message>
</context>
<context>
    <name>downloader::InputFile</name>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 is too large: more than %2 bytes.</source>
        <extracomment>%1 is the file, %2 the largest size the transfer takes.</extracomment>
        <translation>%1 ist zu groß: mehr als %2 Byte.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s own words about why it cannot be read.</extracomment>
        <translation>%1 ist nicht lesbar: %2.</translation>
    </message>
</context>
<context>
    <name>downloader::IspDownload</name>
    <message>
        <source>%1 was ended by signal %2.</source>
        <extracomment>%1 is the ISP tool&apos;s name, %2 the number of the signal that ended it.</extracomment>
        <translation>%1 wurde durch Signal %2 beendet.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <extracomment>%1 is the ISP tool&apos;s name, %2 its exit status.</extracomment>
        <translation>%1 endete mit Status %2.</translation>
    </message>
    <message>
        <source>The ISP tool takes no file name with a blank:<byte value="xd"/>
%1</source>
        <translation>Das ISP-Tool nimmt keinen Dateinamen mit Leerzeichen an:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Lost contact with Instrument.<byte value="xd"/>
%1</source>
        <extracomment>%1 is the system&apos;s own words about the failed write.</extracomment>
        <translation>Verbindung zum Messgerät verloren.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Can&apos;t start the ISP tool.<byte value="xd"/>
%1</source>
        <translation>Das ISP-Tool lässt sich nicht starten.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The ISP tool did not finish within %1 and was ended.<byte value="xd"/>
Remove power from Instrument and retry.</source>
        <extracomment>%1 is how long the tool may run: &quot;15 minutes&quot;, &quot;12 seconds&quot;.</extracomment>
        <translation>Das ISP-Tool war nach %1 nicht fertig und wurde beendet.<byte value="xd"/>
Messgerät von der Stromversorgung trennen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Download failed.<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Please try again.</source>
        <extracomment>%1 says how the ISP tool ended.</extracomment>
        <translation>Download fehlgeschlagen.<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Please remove power from instrument, wait a few seconds<byte value="xd"/>
and then insert it again to restart.</source>
        <translation>Bitte Messgerät von der Stromversorgung trennen, einige Sekunden warten<byte value="xd"/>
und sie zum Neustart wieder anschließen.</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The button that stops the ISP tool&apos;s run.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download stopped.</source>
        <extracomment>The status line once the ISP tool&apos;s run was stopped with &quot;Abort&quot;.</extracomment>
        <translation>Download gestoppt.</translation>
    </message>
    <message>
        <source>Download stopped.<byte value="xd"/>
<byte value="xd"/>
The instrument&apos;s T/T2 module is left without working firmware until the download is repeated.<byte value="xd"/>
Its loader lives in ROM and is not touched: a new download brings the firmware back.</source>
        <extracomment>The message once the ISP tool&apos;s run was stopped with &quot;Abort&quot;: the tool wipes the T/T2 module&apos;s flash before it writes, and the module&apos;s loader (in its ROM) takes a new download.</extracomment>
        <translation>Download gestoppt.<byte value="xd"/>
<byte value="xd"/>
Das T/T2-Modul des Messgeräts bleibt ohne lauffähige Firmware, bis der Download wiederholt wird.<byte value="xd"/>
Sein Bootloader liegt im ROM und bleibt unberührt: Ein neuer Download stellt die Firmware wieder her.</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>The title of the message that the T/T2 download was stopped.</extracomment>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>downloader::LoaderExchange</name>
    <message>
        <source>Error while downloading.<byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
Please try again...</source>
        <extracomment>%1 is the fault as the instrument&apos;s firmware loader reports it.</extracomment>
        <translation>Fehler beim Download.<byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
Bitte erneut versuchen...</translation>
    </message>
</context>
<context>
    <name>downloader::Messages</name>
    <message>
        <source>1. Remove power and switch off Instrument.<byte value="xd"/>
2. Klick OK<byte value="xd"/>
3. Connect charger to Instrument...<byte value="xd"/>
<byte value="xd"/>
OBS! You have to use external powersupply (charger).<byte value="xd"/>
          And the powerswitch has to be OFF.</source>
        <translation>1. Stromversorgung trennen und Messgerät ausschalten.<byte value="xd"/>
2. OK klicken<byte value="xd"/>
3. Ladegerät an das Messgerät anschließen...<byte value="xd"/>
<byte value="xd"/>
ACHTUNG! Das externe Netzteil (Ladegerät) ist zu verwenden.<byte value="xd"/>
          Und der Netzschalter muss auf AUS stehen.</translation>
    </message>
    <message>
        <source>%1% done</source>
        <extracomment>The large progress text of a transfer: how much of the file has gone out, in per cent.</extracomment>
        <translation>%1% fertig</translation>
    </message>
    <message>
        <source>Select the comport that the<byte value="xd"/>
instrument is connected to...</source>
        <translation>Den COM-Port wählen, an dem das<byte value="xd"/>
Messgerät angeschlossen ist...</translation>
    </message>
    <message>
        <source>Select the comport that the<byte value="xd"/>
Instrument is connected to...</source>
        <translation>Den COM-Port wählen, an dem das<byte value="xd"/>
Messgerät angeschlossen ist...</translation>
    </message>
    <message>
        <source>1. Turn on the instrument.<byte value="xd"/>
2. Wait for instrument to startup completely.<byte value="xd"/>
3. Klick OK.<byte value="xd"/>
</source>
        <translation>1. Messgerät einschalten.<byte value="xd"/>
2. Warten, bis das Messgerät ganz gestartet ist.<byte value="xd"/>
3. OK klicken.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No contact with Instrument...<byte value="xd"/>
Remove power from Instrument and retry.<byte value="xd"/>
Check comport!</source>
        <translation>Keine Verbindung zum Messgerät...<byte value="xd"/>
Messgerät von der Stromversorgung trennen und erneut versuchen.<byte value="xd"/>
COM-Port prüfen!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of an error message.</extracomment>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Abort Search...</source>
        <translation>Abbrechen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops a transfer where it can stop safely.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <extracomment>The large progress text of a transfer that was stopped.</extracomment>
        <translation>ABGEBROCHEN</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Found Instrument.</source>
        <translation>Messgerät gefunden.</translation>
    </message>
</context>
<context>
    <name>downloader::TransferPort</name>
    <message>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the COM name or device chosen, %2 the reason it cannot be used.</extracomment>
        <translation>FEHLER, COM-Port &apos;%1&apos; nicht nutzbar.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t get commport state.</source>
        <translation>FEHLER, Zustand des COM-Ports nicht lesbar.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t set commport state.</source>
        <translation>FEHLER, Zustand des COM-Ports nicht einstellbar.</translation>
    </message>
    <message>
        <source>The Instrument sends more than expected.<byte value="xd"/>
Is it in its normal mode? Switch it off and on again, and retry.</source>
        <translation>Das Messgerät sendet mehr als erwartet.<byte value="xd"/>
Ist es im Normalbetrieb? Aus- und wieder einschalten und erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>editor::ChannelDelegate</name>
    <message>
        <source>13V</source>
        <extracomment>The LNB supply voltages a memory chooses from: 13 volts (vertical polarisation) and 18 volts (horizontal).</extracomment>
        <translation>13 V</translation>
    </message>
    <message>
        <source>18V</source>
        <translation>18 V</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The 22 kHz tone to the LNB (it switches to the high band): off or on.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>editor::ChannelListModel</name>
    <message>
        <source>18V</source>
        <extracomment>The LNB supply voltage: 13 volts (vertical polarisation) or 18 volts (horizontal).</extracomment>
        <translation>18 V</translation>
    </message>
    <message>
        <source>13V</source>
        <translation>13 V</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The 22 kHz tone to the LNB (it switches to the high band): on or off.</extracomment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>editor::CheckListDialog</name>
    <message>
        <source>Check List</source>
        <translation>Liste prüfen</translation>
    </message>
    <message>
        <source>Nothing to warn about.</source>
        <translation>Keine Warnungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings; activate one to choose its memory.</source>
        <translation>
            <numerusform>%n Warnung; Doppelklick darauf wählt ihren Speicherplatz.</numerusform>
            <numerusform>%n Warnungen; Doppelklick auf eine wählt ihren Speicherplatz.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::FillDialog</name>
    <message>
        <source>Universal (9750/10600 MHz)</source>
        <extracomment>An LNB type: a universal Ku-band LNB with its two local oscillators.</extracomment>
        <translation>Universal (9750/10600 MHz)</translation>
    </message>
    <message>
        <source>Single 10750</source>
        <extracomment>An LNB type: a single-band LNB with a 10750 MHz local oscillator.</extracomment>
        <translation>Single 10750</translation>
    </message>
    <message>
        <source>C-band 5150</source>
        <extracomment>An LNB type: a C-band LNB with a 5150 MHz local oscillator.</extracomment>
        <translation>C-Band 5150</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A source file of the catalogue and its date: &quot;%1 (%2)&quot;, the name and the date.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Fill by Position</source>
        <translation>Nach Position füllen</translation>
    </message>
    <message>
        <source>Add a source</source>
        <translation>Quelle hinzufügen</translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>Column headers of the orbital positions: the position (as 19.2E), the satellites there, the transponders in the Ku band and in the C band, the source files with their dates, how many memories to fill, the LNB type, and the satellite slot the memories go to.</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Ku</source>
        <translation>Ku</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Source and date</source>
        <translation>Quelle und Datum</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>0: a share of the free memories</source>
        <translation>0: ein Anteil der freien Speicherplätze</translation>
    </message>
    <message>
        <source>Add &amp;Source...</source>
        <translation>&amp;Quelle hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Count (0: a share of the free memories):</source>
        <translation>A&amp;nzahl (0: Anteil der freien Speicherplätze):</translation>
    </message>
    <message>
        <source>&amp;LNB:</source>
        <translation>&amp;LNB:</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>From &amp;memory:</source>
        <translation>Ab &amp;Speicherplatz:</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>Column headers of the preview: the memory number filled, the orbital position, the transponder (frequency and polarisation), the channel name given, and what the memory held.</extracomment>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Replaces</source>
        <translation>Ersetzt</translation>
    </message>
    <message>
        <source>Check the positions to fill.</source>
        <translation>Zu füllende Positionen ankreuzen.</translation>
    </message>
    <message>
        <source>%1: satellite %2 &apos;%3&apos; (named now)</source>
        <translation>%1: Satellit %2 &apos;%3&apos; (neu benannt)</translation>
    </message>
    <message>
        <source>%1: satellite %2 &apos;%3&apos;</source>
        <translation>%1: Satellit %2 &apos;%3&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n left out: outside the bands the meter tunes (%1 to %2 MHz).</source>
        <extracomment>The transponders of a position&apos;s sources that are never offered: %n of them, between %1 and %2 MHz.</extracomment>
        <translation>
            <numerusform>%n ausgelassen: außerhalb der Bänder des Messgeräts (%1 bis %2 MHz).</numerusform>
            <numerusform>%n ausgelassen: außerhalb der Bänder des Messgeräts (%1 bis %2 MHz).</numerusform>
        </translation>
    </message>
    <message>
        <source>auto</source>
        <extracomment>The satellite slot column when the fill chooses the slot itself.</extracomment>
        <translation>auto</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A satellite slot to choose: its number and its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Automatic: the slot whose name shows the position, else a free one</source>
        <translation>Automatisch: der Platz, dessen Name die Position zeigt, sonst ein freier</translation>
    </message>
    <message>
        <source>&amp;Name it for the position</source>
        <translation>Nach der Position &amp;benennen</translation>
    </message>
    <message>
        <source>Also when memories use the slot: they then show the new name</source>
        <translation>Auch wenn Speicherplätze den Platz nutzen: sie zeigen dann den neuen Namen</translation>
    </message>
    <message>
        <source>Sa&amp;tellite:</source>
        <translation>Sa&amp;tellit:</translation>
    </message>
    <message numerus="yes">
        <source>%1: satellite %2 &apos;%3&apos; (named now; %n memories in use show the new name)</source>
        <translation>
            <numerusform>%1: Satellit %2 &apos;%3&apos; (neu benannt; %n belegter Speicherplatz zeigt den neuen Namen)</numerusform>
            <numerusform>%1: Satellit %2 &apos;%3&apos; (neu benannt; %n belegte Speicherplätze zeigen den neuen Namen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>ZAP channel list (*.conf)</source>
        <translation>ZAP-Kanalliste (*.conf)</translation>
    </message>
    <message>
        <source>Import from</source>
        <translation>Importieren aus</translation>
    </message>
    <message>
        <source>Choose a scan table or a file.</source>
        <translation>Suchlauftabelle oder Datei wählen.</translation>
    </message>
    <message>
        <source>(a scan table)</source>
        <extracomment>The scan table list&apos;s first entry, while no table is chosen.</extracomment>
        <translation>(eine Suchlauftabelle)</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Datei...</translation>
    </message>
    <message>
        <source>&amp;Scan table:</source>
        <translation>&amp;Suchlauftabelle:</translation>
    </message>
    <message>
        <source>MHz</source>
        <extracomment>Column headers of the entries to import: the frequency in MHz, the polarisation (H, V, L or R), the symbol rate in kilosymbols per second, the channel name, the service ID, the memory it goes to, and why it is not placed.</extracomment>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Pol.</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>kSym/s</source>
        <translation>kSym/s</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>All&amp;e ankreuzen</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>&amp;Keine ankreuzen</translation>
    </message>
    <message>
        <source>Into the &amp;empty memories from</source>
        <translation>In &amp;freie Speicherplätze ab</translation>
    </message>
    <message>
        <source>Into e&amp;very memory from, overwriting</source>
        <translation>In &amp;jeden Speicherplatz ab, überschreibend</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>&amp;Memory:</source>
        <translation>Speicher&amp;platz:</translation>
    </message>
    <message>
        <source>&amp;Name it</source>
        <translation>&amp;Benennen</translation>
    </message>
    <message>
        <source>Universal (22 kHz from 11700 MHz)</source>
        <extracomment>An LNB type: a universal LNB, the 22 kHz tone on from 11700 MHz up.</extracomment>
        <translation>Universal (22 kHz ab 11700 MHz)</translation>
    </message>
    <message>
        <source>Single (no 22 kHz)</source>
        <extracomment>An LNB type: a single-band LNB, the 22 kHz tone never on.</extracomment>
        <translation>Single (ohne 22 kHz)</translation>
    </message>
    <message>
        <source>What they become</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Sa&amp;tellite:</source>
        <translation>Sa&amp;tellit:</translation>
    </message>
    <message>
        <source>&amp;LNB:</source>
        <translation>&amp;LNB:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>1 memory shows &apos;%1&apos; and will show the new name.</source>
        <translation>1 Speicherplatz zeigt &apos;%1&apos; und wird den neuen Namen zeigen.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories show &apos;%1&apos; and will show the new name.</source>
        <translation>
            <numerusform>%n Speicherplatz zeigt &apos;%1&apos; und wird den neuen Namen zeigen.</numerusform>
            <numerusform>%n Speicherplätze zeigen &apos;%1&apos; und werden den neuen Namen zeigen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The satellite&apos;s new name %1: nothing was imported yet.</source>
        <translation>Neuer Satellitenname: %1. Noch wurde nichts importiert.</translation>
    </message>
    <message>
        <source>ERROR, %1 is refused, nothing was imported:</source>
        <translation>FEHLER, %1 wird abgelehnt, nichts wurde importiert:</translation>
    </message>
    <message>
        <source>%1 has bad rows.</source>
        <translation>%1 hat fehlerhafte Zeilen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries.</source>
        <extracomment>What a file to import holds: %1 the file&apos;s name, %2 its format (DVBv5, ZAP, satellites.xml, VDR channels.conf, scanfile.dvb, CSV table).</extracomment>
        <translation>
            <numerusform>%1 (%2): %n Satelliteneintrag.</numerusform>
            <numerusform>%1 (%2): %n Satelliteneinträge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries, %3 of them outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz): never placed.</source>
        <translation>
            <numerusform>%1 (%2): %n Satelliteneintrag, davon %3 außerhalb der Bänder des Messgeräts (950 bis 2150, 3400 bis 4200 und 10700 bis 12750 MHz): nie zugeordnet.</numerusform>
            <numerusform>%1 (%2): %n Satelliteneinträge, davon %3 außerhalb der Bänder des Messgeräts (950 bis 2150, 3400 bis 4200 und 10700 bis 12750 MHz): nie zugeordnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped:</source>
        <extracomment>The heading of the lines a file to import holds that were not read.</extracomment>
        <translation>Übersprungen:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (CSV): %n memories, each into its own memory number.</source>
        <translation>
            <numerusform>%1 (CSV): %n Speicherplatz, jeder auf seine eigene Nummer.</numerusform>
            <numerusform>%1 (CSV): %n Speicherplätze, jeder auf seine eigene Nummer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n checked entries fit.</source>
        <translation>
            <numerusform>Passend: %1 von %n angekreuztem Eintrag.</numerusform>
            <numerusform>Passend: %1 von %n angekreuzten Einträgen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ListDocument</name>
    <message>
        <source>the list holds what the file could not give back</source>
        <translation>die Liste enthält, was die Datei nicht wiedergeben kann</translation>
    </message>
</context>
<context>
    <name>editor::MainWindow</name>
    <message>
        <source>Channel list editor</source>
        <translation>Kanallisten-Editor</translation>
    </message>
    <message>
        <source>Memory %v of %m</source>
        <extracomment>The progress of an instrument transfer: %v is the memory done, %m how many there are.</extracomment>
        <translation>Speicherplatz %v von %m</translation>
    </message>
    <message>
        <source>Channel list file</source>
        <extracomment>A file dialog&apos;s filter: a channel list file (.clf) of the meter.</extracomment>
        <translation>Kanallisten-Datei</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>A file dialog&apos;s filter: every file.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Channel list file (*.clf)</source>
        <translation>Kanallisten-Datei (*.clf)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <extracomment>A file dialog&apos;s filter: every file.</extracomment>
        <translation>Alle (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Open Meter Backup</source>
        <translation>Gerätesicherung öffnen</translation>
    </message>
    <message>
        <source>Instrument &amp;Read</source>
        <translation>Messgerät &amp;lesen</translation>
    </message>
    <message>
        <source>Instrument &amp;Write</source>
        <translation>Messgerät sch&amp;reiben</translation>
    </message>
    <message>
        <source>File &amp;Load</source>
        <translation>Datei la&amp;den</translation>
    </message>
    <message>
        <source>Open Rece&amp;nt</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>File &amp;Save</source>
        <translation>Datei &amp;speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Open Meter &amp;Backup...</source>
        <translation>Gerätesicherung ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo, naming the step it undoes (%1, as &quot;Edit Memory 5&quot;).</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit &gt; Redo, naming the step it redoes (%1, as &quot;Edit Memory 5&quot;).</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>&amp;Clear Memory</source>
        <translation>Speicherplatz &amp;leeren</translation>
    </message>
    <message>
        <source>S&amp;ort...</source>
        <translation>&amp;Sortieren...</translation>
    </message>
    <message>
        <source>C&amp;heck List...</source>
        <translation>Liste &amp;prüfen...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Su&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Satellite Names</source>
        <translation>Satelliten&amp;namen</translation>
    </message>
    <message>
        <source>&amp;Line Monitor...</source>
        <translation>&amp;Leitungsmonitor...</translation>
    </message>
    <message>
        <source>&amp;Fill by Position...</source>
        <translation>Nach &amp;Position füllen...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About chanedit</source>
        <translation>&amp;Über chanedit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Read %n memories.</source>
        <translation>
            <numerusform>%n Speicherplatz gelesen.</numerusform>
            <numerusform>%n Speicherplätze gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Written and verified.</source>
        <translation>Geschrieben und geprüft.</translation>
    </message>
    <message>
        <source>The instrument holds this list already: nothing was written.</source>
        <translation>Das Messgerät enthält diese Liste bereits: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>ERROR, %1</source>
        <extracomment>A message: %1 says what went wrong.</extracomment>
        <translation>FEHLER, %1</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>A step of the undo history (Edit &gt; Undo Import).</extracomment>
        <translation>Import</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n memories.</source>
        <translation>
            <numerusform>%n Speicherplatz importiert.</numerusform>
            <numerusform>%n Speicherplätze importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries.</source>
        <translation>
            <numerusform>%n Eintrag importiert.</numerusform>
            <numerusform>%n Einträge importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries, %1 left out.</source>
        <translation>
            <numerusform>%n Eintrag importiert, %1 ausgelassen.</numerusform>
            <numerusform>%n Einträge importiert, %1 ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill by Position</source>
        <translation>Nach Position füllen</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
A name ending in .clf is a channel list file&apos;s: CSV goes into a name ending in .csv.</source>
        <translation>FEHLER, Datei &apos;%1&apos; nicht speicherbar.<byte value="xd"/>
Ein Name auf .clf gehört einer Kanallisten-Datei: CSV gehört in einen Namen auf .csv.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <translation>FEHLER, Datei &apos;%1&apos; nicht speicherbar.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>No viewer of manual pages was found.<byte value="xd"/>
The manual is read in a terminal with: man chanedit</source>
        <translation>Kein Anzeigeprogramm für Handbuchseiten gefunden.<byte value="xd"/>
Im Terminal ist das Handbuch zu lesen mit: man chanedit</translation>
    </message>
    <message>
        <source>chanedit manual</source>
        <translation>chanedit-Handbuch</translation>
    </message>
    <message>
        <source>chanedit %1<byte value="xd"/>
The channel list editor of the Tarvisk tools: the meter&apos;s 100 channel memories and 10 satellite names.<byte value="xd"/>
<byte value="xd"/>
The manual: Help &gt; Manual, or man chanedit in a terminal.</source>
        <extracomment>Help &gt; About: %1 is the program&apos;s version.</extracomment>
        <translation>chanedit %1<byte value="xd"/>
Der Kanallisten-Editor der Tarvisk-Werkzeuge: die 100 Speicherplätze und 10 Satellitennamen des Messgeräts.<byte value="xd"/>
<byte value="xd"/>
Das Handbuch: Hilfe &gt; Handbuch, oder man chanedit im Terminal.</translation>
    </message>
    <message>
        <source>About chanedit</source>
        <translation>Über chanedit</translation>
    </message>
    <message>
        <source>Edit Memory %1</source>
        <extracomment>A step of the undo history: the memory dialog or a cell stored memory %1.</extracomment>
        <translation>Speicherplatz %1 bearbeiten</translation>
    </message>
    <message>
        <source>Satellite Names</source>
        <extracomment>A step of the undo history: the satellite names were stored.</extracomment>
        <translation>Satellitennamen</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>The status line after Edit &gt; Undo: %1 names the step undone.</extracomment>
        <translation>Rückgängig: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>The status line after Edit &gt; Redo: %1 names the step redone.</extracomment>
        <translation>Wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source>Move Memory %1 Up</source>
        <translation>Speicherplatz %1 nach oben</translation>
    </message>
    <message>
        <source>Move Memory %1 Down</source>
        <translation>Speicherplatz %1 nach unten</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Up</source>
        <translation>
            <numerusform>%n Speicherplatz nach oben</numerusform>
            <numerusform>%n Speicherplätze nach oben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Down</source>
        <translation>
            <numerusform>%n Speicherplatz nach unten</numerusform>
            <numerusform>%n Speicherplätze nach unten</numerusform>
        </translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <extracomment>Steps of the undo history: the list was sorted.</extracomment>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by Satellite</source>
        <translation>Nach Satellit sortieren</translation>
    </message>
    <message>
        <source>The channel list has been changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>Die Kanalliste wurde geändert.<byte value="xd"/>
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>The channel list &apos;%1&apos; has been changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>Die Kanalliste &apos;%1&apos; wurde geändert.<byte value="xd"/>
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. It holds lines that were not loaded, which saving loses.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits. Sie enthält nicht geladene Zeilen, die beim Speichern verloren gehen.<byte value="xd"/>
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits.<byte value="xd"/>
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
The file could not give back what the list holds, and would be refused when it is opened:</source>
        <translation>FEHLER, Datei &apos;%1&apos; nicht speicherbar.<byte value="xd"/>
Die Datei könnte den Inhalt der Liste nicht wiedergeben und würde beim Öffnen abgelehnt:</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.</source>
        <translation>FEHLER, Datei &apos;%1&apos; nicht ladbar.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <translation>FEHLER, Datei &apos;%1&apos; nicht ladbar.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.<byte value="xd"/>
It is refused, nothing was loaded:</source>
        <translation>FEHLER, Datei &apos;%1&apos; nicht ladbar.<byte value="xd"/>
Sie wird abgelehnt, nichts wurde geladen:</translation>
    </message>
    <message>
        <source>Loaded %1.</source>
        <translation>%1 geladen.</translation>
    </message>
    <message>
        <source>Loaded %1 as far as line %2, which cannot be read.</source>
        <translation>%1 bis Zeile %2 geladen; diese Zeile ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Line %1 of &apos;%2&apos; cannot be read: %3.<byte value="xd"/>
The list holds what the lines before it give; line %1 and the lines after it were not loaded.</source>
        <translation>Zeile %1 von &apos;%2&apos; ist nicht lesbar: %3.<byte value="xd"/>
Die Liste enthält, was die Zeilen davor ergeben; Zeile %1 und die folgenden Zeilen wurden nicht geladen.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The window title&apos;s name of a list that has no file yet.</extracomment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The window title: %1 the list&apos;s file name (a star after it when changed), %2 the program&apos;s title.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Find: name, frequency or satellite</source>
        <translation>Suchen: Name, Frequenz oder Satellit</translation>
    </message>
    <message>
        <source>Memory %1 keeps its frequency. %2</source>
        <translation>Speicherplatz %1 behält seine Frequenz. %2</translation>
    </message>
    <message>
        <source>Memory %1 keeps its name: the name typed %2.</source>
        <translation>Speicherplatz %1 behält seinen Namen. Eingegebener Name: %2.</translation>
    </message>
    <message>
        <source>Copied 1 memory.</source>
        <translation>1 Speicherplatz kopiert.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n memories.</source>
        <translation>
            <numerusform>%n Speicherplatz kopiert.</numerusform>
            <numerusform>%n Speicherplätze kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut Memory %1</source>
        <translation>Speicherplatz %1 ausschneiden</translation>
    </message>
    <message>
        <source>Clear Memory %1</source>
        <translation>Speicherplatz %1 leeren</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Memories</source>
        <translation>
            <numerusform>%n Speicherplatz ausschneiden</numerusform>
            <numerusform>%n Speicherplätze ausschneiden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Memories</source>
        <translation>
            <numerusform>%n Speicherplatz leeren</numerusform>
            <numerusform>%n Speicherplätze leeren</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut 1 memory.</source>
        <translation>1 Speicherplatz ausgeschnitten.</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n memories.</source>
        <translation>
            <numerusform>%n Speicherplatz ausgeschnitten.</numerusform>
            <numerusform>%n Speicherplätze ausgeschnitten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no memories.</source>
        <translation>Die Zwischenablage enthält keine Speicherplätze.</translation>
    </message>
    <message>
        <source>Nothing was pasted.<byte value="xd"/>
%1</source>
        <translation>Es wurde nichts eingefügt.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Paste Memory %1</source>
        <translation>Speicherplatz %1 einfügen</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Memories</source>
        <translation>
            <numerusform>%n Speicherplatz einfügen</numerusform>
            <numerusform>%n Speicherplätze einfügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted 1 memory at memory %1.</source>
        <translation>1 Speicherplatz an Speicherplatz %1 eingefügt.</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n memories at memory %1.</source>
        <translation>
            <numerusform>%n Speicherplatz an Speicherplatz %1 eingefügt.</numerusform>
            <numerusform>%n Speicherplätze ab Speicherplatz %1 eingefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 memory did not fit after memory %1 and was left out.</source>
        <translation>1 Speicherplatz passte nicht mehr hinter Speicherplatz %1 und wurde ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories did not fit after memory %1 and were left out.</source>
        <translation>
            <numerusform>%n Speicherplatz passte nicht mehr hinter Speicherplatz %1 und wurde ausgelassen.</numerusform>
            <numerusform>%n Speicherplätze passten nicht mehr hinter Speicherplatz %1 und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n on satellite %2</source>
        <extracomment>One position of a fill in the status line: &quot;19.2E: 50 on satellite 0&quot;.</extracomment>
        <translation>
            <numerusform>%1: %n auf Satellit %2</numerusform>
            <numerusform>%1: %n auf Satellit %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Filled %n memories: %1.</source>
        <translation>
            <numerusform>%n Speicherplatz gefüllt: %1.</numerusform>
            <numerusform>%n Speicherplätze gefüllt: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::MemoryDialog</name>
    <message>
        <source>Memory %1</source>
        <translation>Speicherplatz %1</translation>
    </message>
    <message>
        <source>RF Frequency</source>
        <translation>HF-Frequenz</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Kanalname</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>13/18V</source>
        <extracomment>The LNB supply voltage: the group&apos;s title, then 13 volts (V: vertical polarisation) and 18 volts (H: horizontal polarisation).</extracomment>
        <translation>13/18 V</translation>
    </message>
    <message>
        <source>13V(V)</source>
        <translation>13 V (V)</translation>
    </message>
    <message>
        <source>18V(H)</source>
        <translation>18 V (H)</translation>
    </message>
    <message>
        <source>22KHz</source>
        <extracomment>The 22 kHz tone to the LNB (it switches to the high band): the group&apos;s title, then off and on.</extracomment>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The memory will be emptied.</source>
        <translation>Der Speicherplatz wird geleert.</translation>
    </message>
    <message>
        <source>The service ID will be 0.</source>
        <translation>Die Service-ID wird 0.</translation>
    </message>
    <message>
        <source>Memory %1 was not stored: the channel name %2.</source>
        <translation>Speicherplatz %1 nicht gespeichert. Kanalname: %2.</translation>
    </message>
</context>
<context>
    <name>editor::SatelliteNamesDialog</name>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name of satellite %1 %2: the names were not stored.</source>
        <translation>Name von Satellit %1: %2. Die Namen wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>editor::SortDialog</name>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Put the memories in use first, in this order; the empty ones follow.</source>
        <translation>Belegte Speicherplätze zuerst, in dieser Reihenfolge; die leeren folgen.</translation>
    </message>
    <message>
        <source>By &amp;satellite, then frequency</source>
        <translation>Nach &amp;Satellit, dann Frequenz</translation>
    </message>
    <message>
        <source>By &amp;name</source>
        <translation>Nach &amp;Name</translation>
    </message>
</context>
<context>
    <name>editor::WriteChangesDialog</name>
    <message>
        <source>Instrument Write</source>
        <translation>Messgerät schreiben</translation>
    </message>
    <message numerus="yes">
        <source>%n entry in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>%n Eintrag im Messgerät ändert sich. Sein jetziger Inhalt wurde gesichert in
%1</numerusform>
            <numerusform>%n Einträge im Messgerät ändern sich. Ihr jetziger Inhalt wurde gesichert in
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>%n Eintrag im Messgerät ändert sich. Sein jetziger Inhalt wurde gesichert in
%1</numerusform>
            <numerusform>%n Einträge im Messgerät ändern sich. Ihr jetziger Inhalt wurde gesichert in
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>Column headers of the list of changes: what changes (a satellite name or a memory), its value in the meter now, and its value after the write.</extracomment>
        <translation>Was</translation>
    </message>
    <message>
        <source>In the meter</source>
        <translation>Im Messgerät</translation>
    </message>
    <message>
        <source>After the write</source>
        <translation>Nach dem Schreiben</translation>
    </message>
    <message>
        <source>Name %1</source>
        <extracomment>A row of the list of changes: satellite name number %1 of the meter.</extracomment>
        <translation>Name %1</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <extracomment>A row of the list of changes: channel memory number %1 of the meter.</extracomment>
        <translation>Speicherplatz %1</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schreiben</translation>
    </message>
</context>
<context>
    <name>fwsend</name>
    <message>
        <source>Firmware DL</source>
        <translation>Firmware-Übertragung</translation>
    </message>
</context>
<context>
    <name>monitor::LineMonitor</name>
    <message>
        <source>Line Monitor</source>
        <translation>Leitungsmonitor</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Button: stops the view from taking new lines of the line trace.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the view of the line trace.</extracomment>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>How the bytes of the line trace are shown: as text.</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>How the bytes of the line trace are shown: as hexadecimal numbers.</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Anzeige:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <extracomment>How many lines of the line trace the view holds.</extracomment>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines (the last %1; %2 earlier left out)</source>
        <extracomment>How many lines of the line trace the view holds, when the oldest lines were left out.</extracomment>
        <translation>
            <numerusform>%n Zeile (die letzten %1; %2 frühere ausgelassen)</numerusform>
            <numerusform>%n Zeilen (die letzten %1; %2 frühere ausgelassen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Mitschnitt speichern</translation>
    </message>
    <message>
        <source>Trace file (*.trace)</source>
        <translation>Mitschnitt-Datei (*.trace)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The trace was not saved.<byte value="xd"/>
%1</source>
        <translation>Der Mitschnitt wurde nicht gespeichert.<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>platform::ComPorts</name>
    <message>
        <source>no device</source>
        <translation>kein Gerät</translation>
    </message>
    <message>
        <source>COM1 to COM8 were looked at, and none of them exists: this machine has no serial port, and no TARVISK_COMn names one.<byte value="xd"/>
Connect the meter&apos;s USB serial adapter, or set TARVISK_COM1 to the device of its line; ls /dev/ttyUSB* /dev/ttyACM* shows the devices there are.</source>
        <translation>COM1 bis COM8 wurden geprüft, keiner davon existiert: Dieser Rechner hat keine serielle Schnittstelle, und keine Variable TARVISK_COMn nennt eine.<byte value="xd"/>
Den USB-Seriell-Adapter des Messgeräts anschließen oder TARVISK_COM1 auf das Gerät seiner Leitung setzen; ls /dev/ttyUSB* /dev/ttyACM* zeigt die vorhandenen Geräte.</translation>
    </message>
</context>
<context>
    <name>platform::SerialPort</name>
    <message>
        <source>%1: no such device (the machine has no serial port for it, and TARVISK_%2 is not set)</source>
        <translation>%1: Gerät nicht vorhanden (der Rechner hat dafür keine serielle Schnittstelle, und TARVISK_%2 ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>%1: no such device</source>
        <translation>%1: Gerät nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation>%1: Zugriff verweigert</translation>
    </message>
    <message>
        <source>%1: held by another program</source>
        <translation>%1: von anderem Programm belegt</translation>
    </message>
    <message>
        <source>%1: held by another program: %2</source>
        <translation>%1: von anderem Programm belegt: %2</translation>
    </message>
    <message>
        <source>%1: not a terminal</source>
        <translation>%1: kein Terminal</translation>
    </message>
    <message>
        <source>%1: the line settings were refused (%2)</source>
        <translation>%1: Leitungseinstellungen abgelehnt (%2)</translation>
    </message>
</context>
<context>
    <name>platform::Wording</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list in a sentence: its last two items, as &quot;0x0d and 0x0a&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list in a sentence: an item and the rest of the list after it, as &quot;CR, LF and Ctrl-Z&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
