<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ChannelColumns</name>
    <message>
        <source>%1  Empty</source>
        <extracomment>The grid&apos;s memory column for an empty memory: %1 is the memory&apos;s number.</extracomment>
        <translation>%1  Pusta</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>Column header: the memory&apos;s frequency in MHz.</extracomment>
        <translation>Częst.</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nazwa kanału</translation>
    </message>
    <message>
        <source>13/18V</source>
        <extracomment>Column header: the LNB supply voltage, 13 V (vertical) or 18 V (horizontal).</extracomment>
        <translation>13/18V</translation>
    </message>
    <message>
        <source>22KHz</source>
        <extracomment>Column header: the 22 kHz tone to the LNB, on or off.</extracomment>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID usługi</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Column header: the name of the memory&apos;s satellite.</extracomment>
        <translation>Satelita</translation>
    </message>
</context>
<context>
    <name>FillByPosition</name>
    <message>
        <source>%1 has no transponder that a single LNB receives</source>
        <translation>%1 nie ma transpondera, który odbiera jednopasmowy LNB</translation>
    </message>
    <message>
        <source>%1 has no transponder that a cband LNB receives</source>
        <translation>%1 nie ma transpondera, który odbiera LNB pasma C</translation>
    </message>
    <message>
        <source>%1 has no transponder that a universal LNB receives</source>
        <translation>%1 nie ma transpondera, który odbiera uniwersalny LNB</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a single LNB receives, not %3</source>
        <translation>%1: liczba transponderów odbieranych przez jednopasmowy LNB to %2, a nie %3</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a cband LNB receives, not %3</source>
        <translation>%1: liczba transponderów odbieranych przez LNB pasma C to %2, a nie %3</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a universal LNB receives, not %3</source>
        <translation>%1: liczba transponderów odbieranych przez uniwersalny LNB to %2, a nie %3</translation>
    </message>
    <message>
        <source>no position to fill</source>
        <translation>brak pozycji do wypełnienia</translation>
    </message>
    <message>
        <source>memory %1 is not 0 to 99</source>
        <translation>pamięć %1 nie mieści się w zakresie od 0 do 99</translation>
    </message>
    <message>
        <source>%1 is asked for twice</source>
        <translation>%1 wybrano dwukrotnie</translation>
    </message>
    <message>
        <source>%1 is not in the catalogue</source>
        <translation>%1 nie występuje w katalogu</translation>
    </message>
    <message>
        <source>%1: a count of %2 memories</source>
        <translation>%1: liczba pamięci to %2</translation>
    </message>
    <message>
        <source>satellite %1 is not 0 to 9</source>
        <translation>satelita %1 nie mieści się w zakresie od 0 do 9</translation>
    </message>
    <message>
        <source>the fill asks for %1 memories; there are %2 memories from memory %3 up</source>
        <translation>wypełnienie wymaga %1 pamięci; od pamięci %3 wzwyż jest ich %2</translation>
    </message>
    <message>
        <source>the fill asks for %1 memories; there are %2 empty memories from memory %3 up</source>
        <translation>wypełnienie wymaga %1 pamięci; od pamięci %3 wzwyż pustych jest %2</translation>
    </message>
    <message>
        <source>%1 gets no memory: there are %2 memories from memory %3 up, all asked for</source>
        <translation>%1 nie dostaje żadnej pamięci: od pamięci %3 wzwyż jest ich %2, wszystkie już przydzielone</translation>
    </message>
    <message>
        <source>%1 gets no memory: there are %2 empty memories from memory %3 up, all asked for</source>
        <translation>%1 nie dostaje żadnej pamięci: od pamięci %3 wzwyż pustych jest %2, wszystkie już przydzielone</translation>
    </message>
    <message>
        <source>no satellite slot is free for %1: every one is in use and none shows the position; choose one</source>
        <translation>żadne miejsce satelity nie jest wolne dla %1: wszystkie są zajęte i żadne nie pokazuje pozycji; wybierz jedno</translation>
    </message>
</context>
<context>
    <name>InstrumentSearch</name>
    <message>
        <source>Searching for Tarvisk on %1...</source>
        <extracomment>The status line while the search probes a port (%1, as COM1).</extracomment>
        <translation>Szukanie Tarvisk na %1...</translation>
    </message>
    <message>
        <source>Tarvisk on %1</source>
        <extracomment>The status line&apos;s right end: the port (%1) the instrument was found on.</extracomment>
        <translation>Tarvisk na %1</translation>
    </message>
    <message>
        <source>Tarvisk found.</source>
        <translation>Znaleziono Tarvisk.</translation>
    </message>
    <message>
        <source>Tarvisk not found...</source>
        <translation>Nie znaleziono Tarvisk...</translation>
    </message>
</context>
<context>
    <name>InstrumentTransfer</name>
    <message>
        <source>ERROR, Tarvisk not found.</source>
        <translation>BŁĄD, nie znaleziono Tarvisk.</translation>
    </message>
    <message>
        <source>These ports could not be used:</source>
        <translation>Tych portów nie można było użyć:</translation>
    </message>
    <message>
        <source>To use a port refused for permission, add your user to the group dialout:<byte value="xd"/>
    sudo usermod -aG dialout $USER<byte value="xd"/>
then log out and in again.</source>
        <translation>Aby użyć portu odrzuconego z braku uprawnień, dodaj swojego użytkownika do grupy dialout:<byte value="xd"/>
    sudo usermod -aG dialout $USER<byte value="xd"/>
potem wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>ERROR, No commport.</source>
        <translation>BŁĄD, brak portu COM.</translation>
    </message>
    <message>
        <source>Its list as it was before the write is kept in %1.</source>
        <translation>Lista miernika sprzed zapisu została zachowana w %1.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 0: the instrument confirmed nothing and no memory.</source>
        <translation>Zapis przerwany na nazwie satelity 0: miernik nie potwierdził żadnej nazwy ani pamięci.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 1: the instrument confirmed name 0 and no memory.</source>
        <translation>Zapis przerwany na nazwie satelity 1: miernik potwierdził nazwę 0, ale żadnej pamięci.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 2: the instrument confirmed names 0 and 1 and no memory.</source>
        <translation>Zapis przerwany na nazwie satelity 2: miernik potwierdził nazwy 0 i 1, ale żadnej pamięci.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name %1: the instrument confirmed names 0 to %2 and no memory.</source>
        <translation>Zapis przerwany na nazwie satelity %1: miernik potwierdził nazwy od 0 do %2, ale żadnej pamięci.</translation>
    </message>
    <message>
        <source>The write stopped at memory 0: the instrument confirmed the names and no memory.</source>
        <translation>Zapis przerwany na pamięci 0: miernik potwierdził nazwy, ale żadnej pamięci.</translation>
    </message>
    <message>
        <source>The write stopped at memory 1: the last memory the instrument confirmed is 0 (the names and memory 0 were written).</source>
        <translation>Zapis przerwany na pamięci 1: ostatnia pamięć potwierdzona przez miernik to 0 (zapisano nazwy i pamięć 0).</translation>
    </message>
    <message>
        <source>The write stopped at memory 2: the last memory the instrument confirmed is 1 (the names and memories 0 and 1 were written).</source>
        <translation>Zapis przerwany na pamięci 2: ostatnia pamięć potwierdzona przez miernik to 1 (zapisano nazwy oraz pamięci 0 i 1).</translation>
    </message>
    <message>
        <source>The write stopped at memory %1: the last memory the instrument confirmed is %2 (the names and memories 0 to %2 were written).</source>
        <translation>Zapis przerwany na pamięci %1: ostatnia pamięć potwierdzona przez miernik to %2 (zapisano nazwy oraz pamięci od 0 do %2).</translation>
    </message>
    <message>
        <source>ERROR, No answer from Tarvisk.</source>
        <translation>BŁĄD, Tarvisk nie odpowiada.</translation>
    </message>
    <message>
        <source>Its list could not be read for the backup: nothing was written.</source>
        <translation>Nie udało się odczytać listy miernika do kopii zapasowej: nic nie zapisano.</translation>
    </message>
    <message>
        <source>The list was written, but it could not be read back to verify it.</source>
        <translation>Lista została zapisana, ale nie udało się jej odczytać w celu weryfikacji.</translation>
    </message>
    <message>
        <source>Writing to instrument. Memory:%1</source>
        <translation>Zapis do miernika. Pamięć:%1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between the last two of a list</comment>
        <translation> i </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A command (%1, as CH05) that the instrument answered for memory %2.</extracomment>
        <translation>%1 jako %2</translation>
    </message>
    <message>
        <source>%1 as %2 (no memory: left out)</source>
        <translation>%1 jako %2 (brak takiej pamięci: pominięto)</translation>
    </message>
    <message>
        <source>Answered with another memory number: %1.</source>
        <translation>Odpowiedź z innym numerem pamięci: %1.</translation>
    </message>
    <message>
        <source>Reading from instrument</source>
        <translation>Odczyt z miernika</translation>
    </message>
    <message>
        <source>Reading from instrument. Memory:%1</source>
        <translation>Odczyt z miernika. Pamięć:%1</translation>
    </message>
    <message>
        <source>Writing to instrument </source>
        <translation>Zapis do miernika </translation>
    </message>
    <message>
        <source>Reading from instrument for the backup. Memory:%1</source>
        <translation>Odczyt z miernika do kopii zapasowej. Pamięć:%1</translation>
    </message>
    <message>
        <source>Waiting for the answer: write the changes?</source>
        <translation>Oczekiwanie na odpowiedź: zapisać zmiany?</translation>
    </message>
    <message>
        <source>Verifying. Memory:%1</source>
        <translation>Weryfikacja. Pamięć:%1</translation>
    </message>
    <message>
        <source>ERROR, the instrument&apos;s list could not be backed up: %1.<byte value="xd"/>
<byte value="xd"/>
Nothing was written.</source>
        <translation>BŁĄD, nie udało się utworzyć kopii zapasowej listy miernika: %1.<byte value="xd"/>
<byte value="xd"/>
Nic nie zapisano.</translation>
    </message>
    <message>
        <source>ERROR, The list was written, but it could not be read back to verify it: %1.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>BŁĄD, lista została zapisana, ale nie udało się jej odczytać w celu weryfikacji: %1.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <source>the name holds %1, which a .clf file saves as blanks</source>
        <translation>nazwa zawiera %1, które plik .clf zapisuje jako spacje</translation>
    </message>
    <message>
        <source>the name holds the control character %1, which Instrument Write refuses</source>
        <translation>nazwa zawiera znak sterujący %1, który odrzuca „Zapisz do miernika”</translation>
    </message>
    <message>
        <source>the name holds the control characters %1, which Instrument Write refuses</source>
        <translation>nazwa zawiera znaki sterujące %1, które odrzuca „Zapisz do miernika”</translation>
    </message>
    <message>
        <source>Memory %1: %2</source>
        <extracomment>A warning of Check List about a memory: %1 is its number, %2 what is wrong with it.</extracomment>
        <translation>Pamięć %1: %2</translation>
    </message>
    <message>
        <source>the same frequency, polarisation and satellite as memory %1</source>
        <translation>ta sama częstotliwość, polaryzacja i satelita co w pamięci %1</translation>
    </message>
    <message>
        <source>the tone is on at %1 MHz; a universal LNB wants it off below 11700 MHz</source>
        <extracomment>The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB, whose high band the tone chooses.</extracomment>
        <translation>ton 22 kHz jest włączony przy %1 MHz; uniwersalny LNB wymaga, by poniżej 11700 MHz był wyłączony</translation>
    </message>
    <message>
        <source>the tone is off at %1 MHz; a universal LNB wants it on from 11700 MHz up</source>
        <extracomment>The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB, whose high band the tone chooses.</extracomment>
        <translation>ton 22 kHz jest wyłączony przy %1 MHz; uniwersalny LNB wymaga, by od 11700 MHz był włączony</translation>
    </message>
    <message>
        <source>service ID %1 is not 0 to 65535</source>
        <translation>ID usługi %1 spoza zakresu od 0 do 65535</translation>
    </message>
    <message>
        <source>Satellite %1: %2</source>
        <extracomment>A warning of Check List about a satellite name: %1 is the satellite&apos;s number, %2 what is wrong with its name.</extracomment>
        <translation>Satelita %1: %2</translation>
    </message>
    <message>
        <source>Memory %1: &quot;%2&quot; holds %3</source>
        <extracomment>A name that Instrument Write refuses: %1 the memory&apos;s number, %2 its channel name (each control character in it written out, as backslash x13), %3 the control characters (as 0x13).</extracomment>
        <translation>Pamięć %1: &quot;%2&quot; zawiera %3</translation>
    </message>
    <message>
        <source>Satellite %1: &quot;%2&quot; holds %3</source>
        <extracomment>A name that Instrument Write refuses: %1 the satellite&apos;s number, %2 its name (each control character in it written out, as backslash x13), %3 the control characters (as 0x13).</extracomment>
        <translation>Satelita %1: &quot;%2&quot; zawiera %3</translation>
    </message>
    <message>
        <source>ERROR, Instrument Write refuses this list: a name holds control characters, which upset the line to the instrument (XON and XOFF hold it, CR ends a command). Nothing was sent.</source>
        <translation>BŁĄD, „Zapisz do miernika” odrzuca tę listę: nazwa zawiera znaki sterujące, które zakłócają łącze z miernikiem (XON i XOFF je wstrzymują, CR kończy polecenie). Nic nie wysłano.</translation>
    </message>
    <message>
        <source>ERROR, Instrument Write refuses this list: names hold control characters, which upset the line to the instrument (XON and XOFF hold it, CR ends a command). Nothing was sent.</source>
        <translation>BŁĄD, „Zapisz do miernika” odrzuca tę listę: nazwy zawierają znaki sterujące, które zakłócają łącze z miernikiem (XON i XOFF je wstrzymują, CR kończy polecenie). Nic nie wysłano.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more names (Edit &gt; Check List shows every one)</source>
        <translation>
            <numerusform>... i jeszcze %n nazwa (Edycja &gt; Sprawdź listę pokazuje wszystkie)</numerusform>
            <numerusform>... i jeszcze %n nazwy (Edycja &gt; Sprawdź listę pokazuje wszystkie)</numerusform>
            <numerusform>... i jeszcze %n nazw (Edycja &gt; Sprawdź listę pokazuje wszystkie)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDifferences</name>
    <message>
        <source>Empty</source>
        <extracomment>What an empty channel memory shows in a list of changes, in place of its fields.</extracomment>
        <translation>Pusta</translation>
    </message>
</context>
<context>
    <name>ListEdits</name>
    <message>
        <source>%1 is not a frequency: type a whole number of MHz, or 0 to empty the memory.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the text typed, in quotes.</extracomment>
        <translation>%1 to nie częstotliwość: wpisz liczbę całkowitą MHz albo 0, aby opróżnić pamięć.</translation>
    </message>
    <message>
        <source>The frequency %1 is too large.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the number typed, in quotes.</extracomment>
        <translation>Częstotliwość %1 jest za duża.</translation>
    </message>
    <message>
        <source>%1 MHz is below %2 MHz, where a memory keeps no frequency: type %2 or more, or 0 to empty the memory.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the number typed, %2 the lowest frequency a memory keeps (3000).</extracomment>
        <translation>%1 MHz to mniej niż %2 MHz, a poniżej tej wartości pamięć nie zachowuje częstotliwości: wpisz %2 lub więcej albo 0, aby opróżnić pamięć.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Larger than %1 MiB</source>
        <translation>Większy niż %1 MiB</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Holds a NUL byte, which no channel list file does</source>
        <translation>Zawiera bajt NUL, którego nie ma żaden plik listy kanałów</translation>
    </message>
    <message>
        <source>memory %1: frequency %2 is not above 0</source>
        <translation>pamięć %1: częstotliwość %2 nie jest większa od 0</translation>
    </message>
    <message>
        <source>memory %1: service ID %2 is not 0 to %3</source>
        <translation>pamięć %1: ID usługi %2 nie mieści się w zakresie od 0 do %3</translation>
    </message>
    <message>
        <source>memory %1: the name %2</source>
        <translation>pamięć %1: nazwa %2</translation>
    </message>
    <message>
        <source>satellite %1: the name %2</source>
        <translation>satelita %1: nazwa %2</translation>
    </message>
</context>
<context>
    <name>MemoryClipboard</name>
    <message>
        <source>The memories on the clipboard cannot be read.</source>
        <translation>Nie można odczytać pamięci ze schowka.</translation>
    </message>
    <message>
        <source>The text holds no memory.</source>
        <translation>Tekst nie zawiera żadnej pamięci.</translation>
    </message>
    <message>
        <source>The memories on the clipboard are refused: the name of the memory on line %1 %2.</source>
        <extracomment>%1 is the line of the clipboard&apos;s text that holds the memory, %2 why its name is refused (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>Pamięci ze schowka zostały odrzucone: nazwa pamięci w wierszu %1 %2.</translation>
    </message>
    <message>
        <source>The text is not memories as CSV:</source>
        <extracomment>The first line of why a text is not pasted; the problems of its lines follow.</extracomment>
        <translation>Tekst nie zawiera pamięci w formacie CSV:</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <extracomment>The last line of why a text is not pasted, after the first problems of its lines: %n is how many more there are.</extracomment>
        <translation>
            <numerusform>(i jeszcze %n)</numerusform>
            <numerusform>(i jeszcze %n)</numerusform>
            <numerusform>(i jeszcze %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>no memory left for it</source>
        <extracomment>Why an entry of the import finds no memory: the memories from the chosen one up are taken.</extracomment>
        <translation>zabrakło wolnej pamięci</translation>
    </message>
</context>
<context>
    <name>ReadProblem</name>
    <message>
        <source>the %1 is missing</source>
        <extracomment>%1 names a field of a channel list file&apos;s line (as &quot;frequency&quot;).</extracomment>
        <translation>brak pola %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a number</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is what the file holds in it, quoted.</extracomment>
        <translation>%1 %2 nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 %2 is too large</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is what the file holds in it, quoted.</extracomment>
        <translation>%1: wartość %2 jest za duża</translation>
    </message>
    <message>
        <source>%1 %2 is not above %3</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is the number the file holds in it, %3 the number it must be above.</extracomment>
        <translation>%1: wartość %2 nie jest większa od %3</translation>
    </message>
    <message>
        <source>%1 %2 is not %3 to %4</source>
        <extracomment>%1 names a field (as &quot;memory&quot;), %2 is the number the file holds in it, %3 to %4 the numbers it takes.</extracomment>
        <translation>%1: wartość %2 spoza zakresu od %3 do %4</translation>
    </message>
    <message>
        <source>the line ends after the %1: the %2 is missing</source>
        <extracomment>%1 and %2 name fields of a channel list file&apos;s line (as &quot;frequency&quot; and &quot;name&quot;).</extracomment>
        <translation>wiersz kończy się po polu %1: brak pola %2</translation>
    </message>
    <message>
        <source>the name is cut short by the end of the line: %1 of %2 characters</source>
        <extracomment>%1 is how many characters of a channel name a line holds, %2 how many a name has (10).</extracomment>
        <translation>nazwa urwana przez koniec wiersza: %1 z %2 znaków</translation>
    </message>
    <message>
        <source>no comma after the %1 characters of the name</source>
        <extracomment>%1 is how many characters a channel name has in the file (10).</extracomment>
        <translation>brak przecinka po %1 znakach nazwy</translation>
    </message>
    <message>
        <source>memory</source>
        <extracomment>A field of a channel list file&apos;s line: the memory&apos;s number.</extracomment>
        <translation>pamięć</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of a channel list file&apos;s line: the channel&apos;s name.</extracomment>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>13/18V flag</source>
        <extracomment>A field of a channel list file&apos;s line: the LNB supply voltage, 13 or 18 V.</extracomment>
        <translation>flaga 13/18V</translation>
    </message>
    <message>
        <source>22KHz flag</source>
        <extracomment>A field of a channel list file&apos;s line: the 22 kHz tone, on or off.</extracomment>
        <translation>flaga 22 kHz</translation>
    </message>
    <message>
        <source>satellite</source>
        <extracomment>A field of a channel list file&apos;s line: the satellite&apos;s number.</extracomment>
        <translation>satelita</translation>
    </message>
    <message numerus="yes">
        <source>the satellite names line is %n characters long, not %1</source>
        <extracomment>%n is how many characters the first line of a channel list file holds, %1 how many it must hold (100: ten names of 10).</extracomment>
        <translation>
            <numerusform>wiersz nazw satelitów ma %n znak zamiast %1</numerusform>
            <numerusform>wiersz nazw satelitów ma %n znaki zamiast %1</numerusform>
            <numerusform>wiersz nazw satelitów ma %n znaków zamiast %1</numerusform>
        </translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <extracomment>A fault of a CSV line&apos;s quoting.</extracomment>
        <translation>tekst po cudzysłowie zamykającym</translation>
    </message>
    <message>
        <source>a quote inside a field without quotes</source>
        <extracomment>A fault of a CSV line&apos;s quoting.</extracomment>
        <translation>cudzysłów w polu bez cudzysłowów</translation>
    </message>
    <message>
        <source>a CR that ends no line, outside quotes</source>
        <extracomment>A fault of a CSV line&apos;s quoting: a CR byte that is not before an LF.</extracomment>
        <translation>znak CR poza cudzysłowem, który nie kończy wiersza</translation>
    </message>
    <message>
        <source>a quote left open at the end of the text</source>
        <extracomment>A fault of a CSV text&apos;s quoting.</extracomment>
        <translation>cudzysłów niezamknięty do końca tekstu</translation>
    </message>
    <message>
        <source>%1 %2 is longer than %3 characters</source>
        <extracomment>%1 is a CSV column (as &quot;name&quot;), %2 what a line holds in it, quoted, %3 the most characters a name has (10).</extracomment>
        <translation>%1 %2 ma więcej niż %3 znaków</translation>
    </message>
    <message>
        <source>%1 %2 is neither %3 nor %4</source>
        <extracomment>%1 is a CSV column (as &quot;lnb&quot;), %2 what a line holds in it, quoted, %3 and %4 the two words it takes (as 13V and 18V).</extracomment>
        <translation>%1 %2 to ani %3, ani %4</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <extracomment>Why a field of a CSV file cannot be read: its bytes are no UTF-8 text.</extracomment>
        <translation>to nie UTF-8</translation>
    </message>
    <message>
        <source>a character Latin-1 cannot hold (%1)</source>
        <extracomment>Why a field of a CSV file cannot be read: %1 is a character (as U+20AC) beyond the Latin-1 characters the list holds.</extracomment>
        <translation>znak, którego nie ma w Latin-1 (%1)</translation>
    </message>
    <message>
        <source>an empty line</source>
        <extracomment>A line of a CSV file that holds nothing.</extracomment>
        <translation>pusty wiersz</translation>
    </message>
    <message numerus="yes">
        <source>%n fields, not %1</source>
        <extracomment>%n is how many fields a line of a file holds, %1 how many it must hold.</extracomment>
        <translation>
            <numerusform>%n pole zamiast %1</numerusform>
            <numerusform>%n pola zamiast %1</numerusform>
            <numerusform>%n pól zamiast %1</numerusform>
        </translation>
    </message>
    <message>
        <source>memory %1 is on line %2 already</source>
        <extracomment>Two lines of a CSV file for one memory: %1 is the memory, %2 the earlier line.</extracomment>
        <translation>pamięć %1 jest już w wierszu %2</translation>
    </message>
    <message>
        <source>frequency %1 is not above 0</source>
        <extracomment>%1 is the frequency a line of a CSV file gives.</extracomment>
        <translation>częstotliwość %1 nie jest większa od 0</translation>
    </message>
    <message>
        <source>frequency 0 is not above 0 (an empty memory has no row)</source>
        <translation>częstotliwość 0 nie jest większa od 0 (pusta pamięć nie ma wiersza)</translation>
    </message>
    <message>
        <source>satellite %1 is named %2 on line %3, not %4</source>
        <extracomment>Two lines of a CSV file that name one satellite differently: %1 is the satellite&apos;s number, %2 the earlier name, %3 the earlier line, %4 this line&apos;s name.</extracomment>
        <translation>satelita %1 nazywa się %2 w wierszu %3, a nie %4</translation>
    </message>
    <message>
        <source>the first line is not the header %1</source>
        <extracomment>%1 is the header line a CSV file of the editor starts with (the names of its columns).</extracomment>
        <translation>pierwszy wiersz nie jest nagłówkiem %1</translation>
    </message>
    <message>
        <source>frequency 0</source>
        <extracomment>An entry whose frequency is 0, which tunes nothing.</extracomment>
        <translation>częstotliwość 0</translation>
    </message>
    <message numerus="yes">
        <source>%n fields, more than the header&apos;s %1</source>
        <extracomment>%n is how many fields a line of a spreadsheet&apos;s table holds, %1 how many columns its header names.</extracomment>
        <translation>
            <numerusform>%n pole, więcej niż %1 w nagłówku</numerusform>
            <numerusform>%n pola, więcej niż %1 w nagłówku</numerusform>
            <numerusform>%n pól, więcej niż %1 w nagłówku</numerusform>
        </translation>
    </message>
    <message>
        <source>polarisation %1 is not H, V, L or R</source>
        <extracomment>%1 is what a line holds for the polarisation, quoted; H, V, L and R are what it takes.</extracomment>
        <translation>polaryzacja %1 to nie H, V, L ani R</translation>
    </message>
    <message>
        <source>name %1 %2</source>
        <extracomment>%1 is a service&apos;s name, quoted, %2 why it cannot be taken (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>nazwa %1 %2</translation>
    </message>
    <message>
        <source>no frequency</source>
        <extracomment>An entry that gives no frequency.</extracomment>
        <translation>brak częstotliwości</translation>
    </message>
    <message>
        <source>cable (%1), not a satellite entry</source>
        <extracomment>An entry of a cable delivery system (%1, as DVB-C), which the meter does not tune.</extracomment>
        <translation>kanał kablowy (%1), to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>terrestrial (%1), not a satellite entry</source>
        <extracomment>An entry of a terrestrial delivery system (%1, as DVB-T), which the meter does not tune.</extracomment>
        <translation>kanał naziemny (%1), to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>terrestrial radio (%1), not a satellite entry</source>
        <extracomment>An entry of a terrestrial radio system (%1, as DAB), which the meter does not tune.</extracomment>
        <translation>radio naziemne (%1), to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>satellite (%1), not DVB-S or DVB-S2</source>
        <extracomment>An entry of a satellite delivery system (%1, as ISDB-S) other than the two the meter receives.</extracomment>
        <translation>kanał satelitarny (%1), ale nie DVB-S ani DVB-S2</translation>
    </message>
    <message>
        <source>delivery system %1, not a satellite entry</source>
        <extracomment>An entry of a delivery system that libdvbv5 numbers %1 and the meter does not tune.</extracomment>
        <translation>system transmisji %1, to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>no delivery system</source>
        <extracomment>An entry of a DVBv5 file that names no delivery system.</extracomment>
        <translation>brak systemu transmisji</translation>
    </message>
    <message>
        <source>name %1</source>
        <extracomment>Why an entry&apos;s name cannot be taken: %1 says why (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>nazwa %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a problem of a file is: %1 is the line&apos;s number.</extracomment>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>line %1 %2</source>
        <extracomment>Where a problem of a file is: %1 is the line&apos;s number, %2 how the file names the entry there (as &quot;[CH25: RTL] 506000000&quot;).</extracomment>
        <translation>wiersz %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The end of a list of problems that shows the first ones: %n how many more there are.</extracomment>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>frequency</source>
        <extracomment>The name of a field that a reason names, as in &quot;frequency &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>częstotliwość</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The name of a field that a reason names, as in &quot;symbol rate &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>szybkość symbolowa</translation>
    </message>
    <message>
        <source>service ID</source>
        <extracomment>The name of a field that a reason names, as in &quot;service ID &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>ID usługi</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1...&apos; (%n more characters)</source>
        <extracomment>A field that a reason quotes, cut short: %1 its first characters, %n how many more it has.</extracomment>
        <translation>
            <numerusform>&apos;%1...&apos; (jeszcze %n znak)</numerusform>
            <numerusform>&apos;%1...&apos; (jeszcze %n znaki)</numerusform>
            <numerusform>&apos;%1...&apos; (jeszcze %n znaków)</numerusform>
        </translation>
    </message>
    <message>
        <source>holds the control character %1</source>
        <extracomment>Why a name cannot be taken: %1 is the control character (as 0x13). The sentence follows what has the name (&quot;name &apos;Ab&apos; holds the control character 0x13&quot;).</extracomment>
        <translation>zawiera znak sterujący %1</translation>
    </message>
    <message>
        <source>%1 %2 is above %3</source>
        <extracomment>%1 names a field (as &quot;service ID&quot;), %2 is what the file holds in it, quoted, %3 the largest number the field takes.</extracomment>
        <translation>%1: wartość %2 przekracza %3</translation>
    </message>
    <message>
        <source>is longer than %1 bytes, which no service name is</source>
        <extracomment>Why a service&apos;s name cannot be taken: %1 is the most bytes a DVB service name has (255). The sentence follows the name (&quot;name &apos;Abc...&apos; is longer than 255 bytes, ...&quot;).</extracomment>
        <translation>ma więcej niż %1 bajtów, a żadna nazwa usługi nie jest tak długa</translation>
    </message>
    <message>
        <source>frequency %1 is too low for kHz: MHz written where kHz belong</source>
        <extracomment>%1 is a frequency that a file gives in kHz, too low to be one: it is in MHz.</extracomment>
        <translation>częstotliwość %1 jest za niska na kHz: podano MHz zamiast kHz</translation>
    </message>
    <message>
        <source>frequency is too large</source>
        <extracomment>A frequency in kHz larger than any the editor keeps.</extracomment>
        <translation>częstotliwość jest za duża</translation>
    </message>
    <message>
        <source>polarization %1 is not 0, 1, 2 or 3</source>
        <extracomment>%1 is a transponder&apos;s polarization attribute in a satellites.xml, quoted; 0 to 3 are what it takes.</extracomment>
        <translation>polaryzacja %1 to nie 0, 1, 2 ani 3</translation>
    </message>
    <message>
        <source>its satellite&apos;s position %1 is not tenths of a degree from -1800 to 1800</source>
        <extracomment>%1 is the position attribute of a transponder&apos;s satellite in a satellites.xml, quoted.</extracomment>
        <translation>pozycja %1 jego satelity nie jest w dziesiątych częściach stopnia od -1800 do 1800</translation>
    </message>
    <message>
        <source>&lt;%1&gt;, not a satellite entry</source>
        <extracomment>A transponder of a satellites.xml in a list (%1, as &lt;cable&gt;) of no satellite.</extracomment>
        <translation>&lt;%1&gt;, to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>the XML stops being readable here (%1), the rest is not read</source>
        <extracomment>%1 is why the XML reader stops (its own words).</extracomment>
        <translation>XML przestaje być czytelny w tym miejscu (%1), reszta nie jest wczytywana</translation>
    </message>
    <message>
        <source>section %1, not a satellite entry</source>
        <extracomment>A line of a scan table in a section (%1, quoted: the system before the &apos;/&apos;) of no satellite system.</extracomment>
        <translation>sekcja %1, to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>first word %1 is neither S nor S2</source>
        <extracomment>A line of a scan table (its first word %1, quoted) that is no DVB-S or DVB-S2 transponder.</extracomment>
        <translation>pierwsze słowo %1 to ani S, ani S2</translation>
    </message>
    <message numerus="yes">
        <source>%n words, not at least 4</source>
        <extracomment>%n is how many words a line of a scan table holds; a transponder&apos;s line has at least 4.</extracomment>
        <translation>
            <numerusform>%n słowo zamiast co najmniej 4</numerusform>
            <numerusform>%n słowa zamiast co najmniej 4</numerusform>
            <numerusform>%n słów zamiast co najmniej 4</numerusform>
        </translation>
    </message>
    <message>
        <source>outside any section</source>
        <extracomment>A line of a scan table before its first section (&quot;[dvb-s/...]&quot;).</extracomment>
        <translation>poza jakąkolwiek sekcją</translation>
    </message>
    <message>
        <source>no source</source>
        <extracomment>A line of a VDR channels.conf without a source (the field that names the satellite).</extracomment>
        <translation>brak źródła</translation>
    </message>
    <message>
        <source>cable (source C), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of a cable channel (its source is C).</extracomment>
        <translation>kanał kablowy (źródło C), to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>terrestrial (source T), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of a terrestrial channel (its source is T).</extracomment>
        <translation>kanał naziemny (źródło T), to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>terrestrial (ATSC, source A), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of an ATSC channel (its source is A).</extracomment>
        <translation>kanał naziemny (ATSC, źródło A), to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>source %1, not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf whose source (%1, quoted) is no satellite.</extracomment>
        <translation>źródło %1, to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>source %1 gives no orbital position</source>
        <extracomment>A satellite source of a VDR channels.conf (%1, quoted) that is no orbital position (as S19.2E).</extracomment>
        <translation>źródło %1 nie podaje pozycji orbitalnej</translation>
    </message>
    <message>
        <source>parameters %1 do not read</source>
        <extracomment>The parameters field of a VDR channels.conf line (%1, quoted) that is no list of parameters.</extracomment>
        <translation>parametrów %1 nie da się odczytać</translation>
    </message>
    <message>
        <source>parameters %1 give no polarisation (H, V, L or R)</source>
        <extracomment>The parameters field of a VDR channels.conf line (%1, quoted) without the letter of a polarisation.</extracomment>
        <translation>parametry %1 nie podają polaryzacji (H, V, L ani R)</translation>
    </message>
    <message>
        <source>terrestrial (tzap), not a satellite entry</source>
        <extracomment>A line of a ZAP channel list of a terrestrial receiver (tzap).</extracomment>
        <translation>kanał naziemny (tzap), to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>cable (czap), not a satellite entry</source>
        <extracomment>A line of a ZAP channel list of a cable receiver (czap).</extracomment>
        <translation>kanał kablowy (czap), to nie pozycja satelitarna</translation>
    </message>
    <message>
        <source>polarisation %1 is not h, v, l or r</source>
        <extracomment>%1 is what a ZAP line holds for the polarisation, quoted; h, v, l and r are what it takes.</extracomment>
        <translation>polaryzacja %1 to nie h, v, l ani r</translation>
    </message>
    <message>
        <source>an end-of-file mark (Ctrl+Z) ends the text here, and lines with data follow it</source>
        <translation>znak końca pliku (Ctrl+Z) kończy tu tekst, a po nim są jeszcze wiersze z danymi</translation>
    </message>
</context>
<context>
    <name>TunableBands</name>
    <message>
        <source>%1 MHz is outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz)</source>
        <translation>%1 MHz leży poza pasmami odbieranymi przez miernik (od 950 do 2150, od 3400 do 4200 i od 10700 do 12750 MHz)</translation>
    </message>
</context>
<context>
    <name>chanedit</name>
    <message>
        <source>Channel list editor</source>
        <translation>Edytor listy kanałów</translation>
    </message>
</context>
<context>
    <name>downloader::AboutBox</name>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title (shown by task switchers); %1 is the program: fwsend or fwbasic.</extracomment>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Firmware Downloader %1</source>
        <extracomment>The About box&apos;s first line; %1 is the version.</extracomment>
        <translation>Wgrywanie firmware %1</translation>
    </message>
    <message>
        <source>Is used to transfer firmware to </source>
        <extracomment>The About box&apos;s second line; the meter&apos;s name follows on the line below it.</extracomment>
        <translation>Służy do wgrywania firmware do </translation>
    </message>
    <message>
        <source>With support for DVB firmware upgrade</source>
        <translation>Z obsługą aktualizacji firmware DVB</translation>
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
        <translation>Wysyłanie list.</translation>
    </message>
    <message>
        <source>Lists sent.</source>
        <translation>Listy wysłane.</translation>
    </message>
    <message>
        <source>Lists cancelled: sent in part.</source>
        <translation>Anulowano: listy wysłane częściowo.</translation>
    </message>
    <message>
        <source>Sending the lists failed.<byte value="xd"/>
Please try again.</source>
        <translation>Wysyłanie list nie powiodło się.<byte value="xd"/>
Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>downloader::DownloaderWindow</name>
    <message>
        <source>Send Channel lists</source>
        <translation>Wyślij listy kanałów</translation>
    </message>
    <message>
        <source>The Instrument may be left without working firmware.</source>
        <translation>Miernik może zostać bez działającego firmware.</translation>
    </message>
    <message>
        <source>The Instrument&apos;s DVB module may be left without working firmware.</source>
        <translation>Moduł DVB miernika może zostać bez działającego firmware.</translation>
    </message>
    <message>
        <source>The Instrument&apos;s T/T2 module may be left without working firmware.</source>
        <translation>Moduł T/T2 miernika może zostać bez działającego firmware.</translation>
    </message>
    <message>
        <source>The Instrument may be left with part of the channel tables.</source>
        <translation>W mierniku może zostać tylko część tabel kanałów.</translation>
    </message>
    <message>
        <source>Firmware Downloader for Quintavel S2/T2</source>
        <translation>Wgrywanie firmware do Quintavel S2/T2</translation>
    </message>
    <message>
        <source>Send Tarvisk Firmware</source>
        <translation>Wyślij firmware Tarvisk</translation>
    </message>
    <message>
        <source>Send DVB Firmware</source>
        <translation>Wyślij firmware DVB</translation>
    </message>
    <message>
        <source>Send T/T2 Firmware</source>
        <translation>Wyślij firmware T/T2</translation>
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
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Line Monitor...</source>
        <translation>&amp;Monitor linii...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of the menu bar: shows the About box.</extracomment>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A command of the menu bar: ends the program.</extracomment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Open Firmware file</source>
        <translation>Otwórz plik firmware</translation>
    </message>
    <message>
        <source>Firmware file (*.hex)</source>
        <translation>Plik firmware (*.hex)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>Plik firmware (*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.cod)</source>
        <translation>Plik firmware (*.cod)</translation>
    </message>
    <message>
        <source>Channel tables (*.txt)</source>
        <translation>Tabele kanałów (*.txt)</translation>
    </message>
    <message>
        <source>Open Channel tables file</source>
        <translation>Otwórz plik tabel kanałów</translation>
    </message>
    <message>
        <source>Select Port...</source>
        <extracomment>The status line while no port is open: the person chooses one in the Port menu.</extracomment>
        <translation>Wybierz port...</translation>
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
        <translation>Trwa transmisja. Przerwać ją i zakończyć?<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The title of the question asked on Exit while a transfer runs.</extracomment>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>downloader::DvbDownload</name>
    <message>
        <source>Download failed.<byte value="xd"/>
<byte value="xd"/>
Please try again.</source>
        <translation>Wgrywanie nie powiodło się.<byte value="xd"/>
<byte value="xd"/>
Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Wait: this takes 1 minute.</source>
        <translation>Czekaj: to potrwa 1 minutę.</translation>
    </message>
    <message>
        <source>Download cancelled.<byte value="xd"/>
<byte value="xd"/>
The DVB module did not get the whole image and keeps its firmware.<byte value="xd"/>
Switch the instrument off and on again before the next try.</source>
        <translation>Wgrywanie anulowane.<byte value="xd"/>
<byte value="xd"/>
Moduł DVB nie otrzymał całego obrazu i zachowuje dotychczasowy firmware.<byte value="xd"/>
Przed kolejną próbą wyłącz i ponownie włącz miernik.</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>The title of the DVB download&apos;s closing messages.</extracomment>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Preparing for download.</source>
        <translation>Przygotowanie do wgrywania.</translation>
    </message>
    <message>
        <source>Downloading.</source>
        <translation>Wgrywanie.</translation>
    </message>
    <message>
        <source>FLASHING</source>
        <extracomment>The large progress text while the DVB module writes the image into its flash memory.</extracomment>
        <translation>PROGRAMOWANIE</translation>
    </message>
    <message>
        <source>Download comleted.<byte value="xd"/>
<byte value="xd"/>
Power off instrument.</source>
        <translation>Wgrywanie zakończone.<byte value="xd"/>
<byte value="xd"/>
Wyłącz zasilanie miernika.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Wgrywanie anulowane.</translation>
    </message>
</context>
<context>
    <name>downloader::HexDownload</name>
    <message>
        <source>Not a valid Instrument-firmware file.</source>
        <translation>To nie jest prawidłowy plik firmware miernika.</translation>
    </message>
    <message>
        <source>Lost contact with Instrument.<byte value="xd"/>
You have to use the external powersupply...</source>
        <translation>Utracono połączenie z miernikiem.<byte value="xd"/>
Musisz użyć zewnętrznego zasilacza...</translation>
    </message>
    <message>
        <source>Error while downloading.<byte value="xd"/>
Please try again...</source>
        <translation>Błąd podczas wgrywania.<byte value="xd"/>
Spróbuj ponownie...</translation>
    </message>
</context>
<context>
    <name>downloader::InputFile</name>
    <message>
        <source>%1 is empty.</source>
        <translation>Plik %1 jest pusty.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be found.</source>
        <translation>Nie można znaleźć %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 to folder, a nie plik.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>%1 is too large: more than %2 bytes.</source>
        <extracomment>%1 is the file, %2 the largest size the transfer takes.</extracomment>
        <translation>Plik %1 jest za duży: ponad %2 bajtów.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s own words about why it cannot be read.</extracomment>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
</context>
<context>
    <name>downloader::IspDownload</name>
    <message>
        <source>%1 was ended by signal %2.</source>
        <extracomment>%1 is the ISP tool&apos;s name, %2 the number of the signal that ended it.</extracomment>
        <translation>Program %1 został zakończony sygnałem %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <extracomment>%1 is the ISP tool&apos;s name, %2 its exit status.</extracomment>
        <translation>Program %1 zakończył się z kodem %2.</translation>
    </message>
    <message>
        <source>The ISP tool takes no file name with a blank:<byte value="xd"/>
%1</source>
        <translation>Narzędzie ISP nie przyjmuje nazwy pliku ze spacją:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Lost contact with Instrument.<byte value="xd"/>
%1</source>
        <extracomment>%1 is the system&apos;s own words about the failed write.</extracomment>
        <translation>Utracono połączenie z miernikiem.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Can&apos;t start the ISP tool.<byte value="xd"/>
%1</source>
        <translation>Nie można uruchomić narzędzia ISP.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The ISP tool did not finish within %1 and was ended.<byte value="xd"/>
Remove power from Instrument and retry.</source>
        <extracomment>%1 is how long the tool may run: &quot;15 minutes&quot;, &quot;12 seconds&quot;.</extracomment>
        <translation>Narzędzie ISP nie skończyło pracy w ciągu %1 i zostało przerwane.<byte value="xd"/>
Odłącz zasilanie miernika i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Download failed.<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Please try again.</source>
        <extracomment>%1 says how the ISP tool ended.</extracomment>
        <translation>Wgrywanie nie powiodło się.<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Please remove power from instrument, wait a few seconds<byte value="xd"/>
and then insert it again to restart.</source>
        <translation>Odłącz zasilanie miernika, odczekaj kilka sekund<byte value="xd"/>
i podłącz je ponownie, aby go uruchomić.</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The button that stops the ISP tool&apos;s run.</extracomment>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Download stopped.</source>
        <extracomment>The status line once the ISP tool&apos;s run was stopped with &quot;Abort&quot;.</extracomment>
        <translation>Wgrywanie przerwane.</translation>
    </message>
    <message>
        <source>Download stopped.<byte value="xd"/>
<byte value="xd"/>
The instrument&apos;s T/T2 module is left without working firmware until the download is repeated.<byte value="xd"/>
Its loader lives in ROM and is not touched: a new download brings the firmware back.</source>
        <extracomment>The message once the ISP tool&apos;s run was stopped with &quot;Abort&quot;: the tool wipes the T/T2 module&apos;s flash before it writes, and the module&apos;s loader (in its ROM) takes a new download.</extracomment>
        <translation>Wgrywanie przerwane.<byte value="xd"/>
<byte value="xd"/>
Moduł T/T2 miernika pozostaje bez działającego firmware, dopóki wgrywanie nie zostanie powtórzone.<byte value="xd"/>
Jego bootloader znajduje się w pamięci ROM i pozostaje nienaruszony: ponowne wgrywanie przywraca firmware.</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>The title of the message that the T/T2 download was stopped.</extracomment>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>downloader::LoaderExchange</name>
    <message>
        <source>Error while downloading.<byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
Please try again...</source>
        <extracomment>%1 is the fault as the instrument&apos;s firmware loader reports it.</extracomment>
        <translation>Błąd podczas wgrywania.<byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
Spróbuj ponownie...</translation>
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
        <translation>1. Odłącz zasilanie i wyłącz miernik.<byte value="xd"/>
2. Kliknij OK<byte value="xd"/>
3. Podłącz ładowarkę do miernika...<byte value="xd"/>
<byte value="xd"/>
UWAGA! Musisz użyć zewnętrznego zasilacza (ładowarki).<byte value="xd"/>
          Wyłącznik zasilania musi być w pozycji OFF.</translation>
    </message>
    <message>
        <source>%1% done</source>
        <extracomment>The large progress text of a transfer: how much of the file has gone out, in per cent.</extracomment>
        <translation>%1% gotowe</translation>
    </message>
    <message>
        <source>Select the comport that the<byte value="xd"/>
instrument is connected to...</source>
        <translation>Wybierz port COM, do którego<byte value="xd"/>
podłączony jest miernik...</translation>
    </message>
    <message>
        <source>Select the comport that the<byte value="xd"/>
Instrument is connected to...</source>
        <translation>Wybierz port COM, do którego<byte value="xd"/>
podłączony jest miernik...</translation>
    </message>
    <message>
        <source>1. Turn on the instrument.<byte value="xd"/>
2. Wait for instrument to startup completely.<byte value="xd"/>
3. Klick OK.<byte value="xd"/>
</source>
        <translation>1. Włącz miernik.<byte value="xd"/>
2. Poczekaj, aż miernik całkowicie się uruchomi.<byte value="xd"/>
3. Kliknij OK.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No contact with Instrument...<byte value="xd"/>
Remove power from Instrument and retry.<byte value="xd"/>
Check comport!</source>
        <translation>Brak połączenia z miernikiem...<byte value="xd"/>
Odłącz zasilanie miernika i spróbuj ponownie.<byte value="xd"/>
Sprawdź port COM!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of an error message.</extracomment>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>Abort Search...</source>
        <translation>Przerwij...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops a transfer where it can stop safely.</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <extracomment>The large progress text of a transfer that was stopped.</extracomment>
        <translation>ANULOWANO</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Szukanie...</translation>
    </message>
    <message>
        <source>Found Instrument.</source>
        <translation>Znaleziono miernik.</translation>
    </message>
</context>
<context>
    <name>downloader::TransferPort</name>
    <message>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the COM name or device chosen, %2 the reason it cannot be used.</extracomment>
        <translation>BŁĄD, nie można użyć portu &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t get commport state.</source>
        <translation>BŁĄD, nie można odczytać stanu portu COM.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t set commport state.</source>
        <translation>BŁĄD, nie można ustawić stanu portu COM.</translation>
    </message>
    <message>
        <source>The Instrument sends more than expected.<byte value="xd"/>
Is it in its normal mode? Switch it off and on again, and retry.</source>
        <translation>Miernik wysyła więcej, niż oczekiwano.<byte value="xd"/>
Czy jest w trybie normalnym? Wyłącz go i włącz ponownie, potem spróbuj jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>editor::ChannelDelegate</name>
    <message>
        <source>13V</source>
        <extracomment>The LNB supply voltages a memory chooses from: 13 volts (vertical polarisation) and 18 volts (horizontal).</extracomment>
        <translation>13V</translation>
    </message>
    <message>
        <source>18V</source>
        <translation>18V</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The 22 kHz tone to the LNB (it switches to the high band): off or on.</extracomment>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
</context>
<context>
    <name>editor::ChannelListModel</name>
    <message>
        <source>18V</source>
        <extracomment>The LNB supply voltage: 13 volts (vertical polarisation) or 18 volts (horizontal).</extracomment>
        <translation>18V</translation>
    </message>
    <message>
        <source>13V</source>
        <translation>13V</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The 22 kHz tone to the LNB (it switches to the high band): on or off.</extracomment>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
</context>
<context>
    <name>editor::CheckListDialog</name>
    <message>
        <source>Check List</source>
        <translation>Sprawdź listę</translation>
    </message>
    <message>
        <source>Nothing to warn about.</source>
        <translation>Brak ostrzeżeń.</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings; activate one to choose its memory.</source>
        <translation>
            <numerusform>%n ostrzeżenie; uaktywnij je, aby przejść do jego pamięci.</numerusform>
            <numerusform>%n ostrzeżenia; uaktywnij jedno, aby przejść do jego pamięci.</numerusform>
            <numerusform>%n ostrzeżeń; uaktywnij jedno, aby przejść do jego pamięci.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::FillDialog</name>
    <message>
        <source>Universal (9750/10600 MHz)</source>
        <extracomment>An LNB type: a universal Ku-band LNB with its two local oscillators.</extracomment>
        <translation>Uniwersalny (9750/10600 MHz)</translation>
    </message>
    <message>
        <source>Single 10750</source>
        <extracomment>An LNB type: a single-band LNB with a 10750 MHz local oscillator.</extracomment>
        <translation>Jednopasmowy 10750</translation>
    </message>
    <message>
        <source>C-band 5150</source>
        <extracomment>An LNB type: a C-band LNB with a 5150 MHz local oscillator.</extracomment>
        <translation>Pasmo C 5150</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A source file of the catalogue and its date: &quot;%1 (%2)&quot;, the name and the date.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Fill by Position</source>
        <translation>Wypełnij według pozycji</translation>
    </message>
    <message>
        <source>Add a source</source>
        <translation>Dodaj źródło</translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>Column headers of the orbital positions: the position (as 19.2E), the satellites there, the transponders in the Ku band and in the C band, the source files with their dates, how many memories to fill, the LNB type, and the satellite slot the memories go to.</extracomment>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelity</translation>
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
        <translation>Źródło i data</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>0: a share of the free memories</source>
        <translation>0: część wolnych pamięci</translation>
    </message>
    <message>
        <source>Add &amp;Source...</source>
        <translation>&amp;Dodaj źródło...</translation>
    </message>
    <message>
        <source>&amp;Count (0: a share of the free memories):</source>
        <translation>&amp;Liczba (0: część wolnych pamięci):</translation>
    </message>
    <message>
        <source>&amp;LNB:</source>
        <translation>LN&amp;B:</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Nadpisz</translation>
    </message>
    <message>
        <source>From &amp;memory:</source>
        <translation>Od &amp;pamięci:</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>Column headers of the preview: the memory number filled, the orbital position, the transponder (frequency and polarisation), the channel name given, and what the memory held.</extracomment>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Replaces</source>
        <translation>Zastępuje</translation>
    </message>
    <message>
        <source>Check the positions to fill.</source>
        <translation>Zaznacz pozycje do wypełnienia.</translation>
    </message>
    <message>
        <source>%1: satellite %2 &apos;%3&apos; (named now)</source>
        <translation>%1: satelita %2 &apos;%3&apos; (nazwany teraz)</translation>
    </message>
    <message>
        <source>%1: satellite %2 &apos;%3&apos;</source>
        <translation>%1: satelita %2 &apos;%3&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n left out: outside the bands the meter tunes (%1 to %2 MHz).</source>
        <extracomment>The transponders of a position&apos;s sources that are never offered: %n of them, between %1 and %2 MHz.</extracomment>
        <translation>
            <numerusform>%n pominięty: poza pasmami odbieranymi przez miernik (od %1 do %2 MHz).</numerusform>
            <numerusform>%n pominięte: poza pasmami odbieranymi przez miernik (od %1 do %2 MHz).</numerusform>
            <numerusform>%n pominiętych: poza pasmami odbieranymi przez miernik (od %1 do %2 MHz).</numerusform>
        </translation>
    </message>
    <message>
        <source>auto</source>
        <extracomment>The satellite slot column when the fill chooses the slot itself.</extracomment>
        <translation>auto</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A satellite slot to choose: its number and its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Automatic: the slot whose name shows the position, else a free one</source>
        <translation>Automatycznie: miejsce, którego nazwa pokazuje pozycję, a jeśli go nie ma, wolne</translation>
    </message>
    <message>
        <source>&amp;Name it for the position</source>
        <translation>Nazwij &amp;zgodnie z pozycją</translation>
    </message>
    <message>
        <source>Also when memories use the slot: they then show the new name</source>
        <translation>Także gdy pamięci używają tego miejsca: pokażą wtedy nową nazwę</translation>
    </message>
    <message>
        <source>Sa&amp;tellite:</source>
        <translation>Sa&amp;telita:</translation>
    </message>
    <message numerus="yes">
        <source>%1: satellite %2 &apos;%3&apos; (named now; %n memories in use show the new name)</source>
        <translation>
            <numerusform>%1: satelita %2 &apos;%3&apos; (nazwany teraz; %n używana pamięć pokazuje nową nazwę)</numerusform>
            <numerusform>%1: satelita %2 &apos;%3&apos; (nazwany teraz; %n używane pamięci pokazują nową nazwę)</numerusform>
            <numerusform>%1: satelita %2 &apos;%3&apos; (nazwany teraz; %n używanych pamięci pokazuje nową nazwę)</numerusform>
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
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>ZAP channel list (*.conf)</source>
        <translation>Lista kanałów ZAP (*.conf)</translation>
    </message>
    <message>
        <source>Import from</source>
        <translation>Importuj z</translation>
    </message>
    <message>
        <source>Choose a scan table or a file.</source>
        <translation>Wybierz tabelę skanowania lub plik.</translation>
    </message>
    <message>
        <source>(a scan table)</source>
        <extracomment>The scan table list&apos;s first entry, while no table is chosen.</extracomment>
        <translation>(tabela skanowania)</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Plik...</translation>
    </message>
    <message>
        <source>&amp;Scan table:</source>
        <translation>&amp;Tabela skanowania:</translation>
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
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID usługi</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Zaznacz &amp;wszystkie</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>&amp;Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Into the &amp;empty memories from</source>
        <translation>Do p&amp;ustych pamięci od</translation>
    </message>
    <message>
        <source>Into e&amp;very memory from, overwriting</source>
        <translation>Do &amp;każdej pamięci od, nadpisując</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Gdzie trafią</translation>
    </message>
    <message>
        <source>&amp;Memory:</source>
        <translation>Pa&amp;mięć:</translation>
    </message>
    <message>
        <source>&amp;Name it</source>
        <translation>&amp;Nazwij</translation>
    </message>
    <message>
        <source>Universal (22 kHz from 11700 MHz)</source>
        <extracomment>An LNB type: a universal LNB, the 22 kHz tone on from 11700 MHz up.</extracomment>
        <translation>Uniwersalny (22 kHz od 11700 MHz)</translation>
    </message>
    <message>
        <source>Single (no 22 kHz)</source>
        <extracomment>An LNB type: a single-band LNB, the 22 kHz tone never on.</extracomment>
        <translation>Jednopasmowy (bez 22 kHz)</translation>
    </message>
    <message>
        <source>What they become</source>
        <translation>Co otrzymają</translation>
    </message>
    <message>
        <source>Sa&amp;tellite:</source>
        <translation>&amp;Satelita:</translation>
    </message>
    <message>
        <source>&amp;LNB:</source>
        <translation>LN&amp;B:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>1 memory shows &apos;%1&apos; and will show the new name.</source>
        <translation>1 pamięć pokazuje &apos;%1&apos; i pokaże nową nazwę.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories show &apos;%1&apos; and will show the new name.</source>
        <translation>
            <numerusform>%n pamięć pokazuje &apos;%1&apos; i pokaże nową nazwę.</numerusform>
            <numerusform>%n pamięci pokazują &apos;%1&apos; i pokażą nową nazwę.</numerusform>
            <numerusform>%n pamięci pokazuje &apos;%1&apos; i pokaże nową nazwę.</numerusform>
        </translation>
    </message>
    <message>
        <source>The satellite&apos;s new name %1: nothing was imported yet.</source>
        <translation>Nowa nazwa satelity %1: jeszcze nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>ERROR, %1 is refused, nothing was imported:</source>
        <translation>BŁĄD, plik %1 odrzucony, nic nie zaimportowano:</translation>
    </message>
    <message>
        <source>%1 has bad rows.</source>
        <translation>%1 zawiera błędne wiersze.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries.</source>
        <extracomment>What a file to import holds: %1 the file&apos;s name, %2 its format (DVBv5, ZAP, satellites.xml, VDR channels.conf, scanfile.dvb, CSV table).</extracomment>
        <translation>
            <numerusform>%1 (%2): %n pozycja satelitarna.</numerusform>
            <numerusform>%1 (%2): %n pozycje satelitarne.</numerusform>
            <numerusform>%1 (%2): %n pozycji satelitarnych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries, %3 of them outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz): never placed.</source>
        <translation>
            <numerusform>%1 (%2): %n pozycja satelitarna, z czego %3 poza pasmami odbieranymi przez miernik (od 950 do 2150, od 3400 do 4200 i od 10700 do 12750 MHz): nigdy nie zostaną umieszczone.</numerusform>
            <numerusform>%1 (%2): %n pozycje satelitarne, z czego %3 poza pasmami odbieranymi przez miernik (od 950 do 2150, od 3400 do 4200 i od 10700 do 12750 MHz): nigdy nie zostaną umieszczone.</numerusform>
            <numerusform>%1 (%2): %n pozycji satelitarnych, z czego %3 poza pasmami odbieranymi przez miernik (od 950 do 2150, od 3400 do 4200 i od 10700 do 12750 MHz): nigdy nie zostaną umieszczone.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped:</source>
        <extracomment>The heading of the lines a file to import holds that were not read.</extracomment>
        <translation>Pominięto:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (CSV): %n memories, each into its own memory number.</source>
        <translation>
            <numerusform>%1 (CSV): %n pamięć, każda pod własny numer pamięci.</numerusform>
            <numerusform>%1 (CSV): %n pamięci, każda pod własny numer pamięci.</numerusform>
            <numerusform>%1 (CSV): %n pamięci, każda pod własny numer pamięci.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n checked entries fit.</source>
        <translation>
            <numerusform>Mieści się %1 z %n zaznaczonej pozycji.</numerusform>
            <numerusform>Mieści się %1 z %n zaznaczonych pozycji.</numerusform>
            <numerusform>Mieści się %1 z %n zaznaczonych pozycji.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ListDocument</name>
    <message>
        <source>the list holds what the file could not give back</source>
        <translation>lista zawiera dane, których plik nie mógłby odtworzyć</translation>
    </message>
</context>
<context>
    <name>editor::MainWindow</name>
    <message>
        <source>Channel list editor</source>
        <translation>Edytor listy kanałów</translation>
    </message>
    <message>
        <source>Memory %v of %m</source>
        <extracomment>The progress of an instrument transfer: %v is the memory done, %m how many there are.</extracomment>
        <translation>Pamięć %v z %m</translation>
    </message>
    <message>
        <source>Channel list file</source>
        <extracomment>A file dialog&apos;s filter: a channel list file (.clf) of the meter.</extracomment>
        <translation>Plik listy kanałów</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Plik CSV</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>A file dialog&apos;s filter: every file.</extracomment>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Channel list file (*.clf)</source>
        <translation>Plik listy kanałów (*.clf)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <extracomment>A file dialog&apos;s filter: every file.</extracomment>
        <translation>Wszystkie (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksport CSV</translation>
    </message>
    <message>
        <source>Open Meter Backup</source>
        <translation>Otwórz kopię zapasową miernika</translation>
    </message>
    <message>
        <source>Instrument &amp;Read</source>
        <translation>&amp;Odczytaj z miernika</translation>
    </message>
    <message>
        <source>Instrument &amp;Write</source>
        <translation>&amp;Zapisz do miernika</translation>
    </message>
    <message>
        <source>File &amp;Load</source>
        <translation>&amp;Wczytaj plik</translation>
    </message>
    <message>
        <source>Open Rece&amp;nt</source>
        <translation>Ostatnio &amp;używane</translation>
    </message>
    <message>
        <source>File &amp;Save</source>
        <translation>Zapisz &amp;plik</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz j&amp;ako...</translation>
    </message>
    <message>
        <source>Open Meter &amp;Backup...</source>
        <translation>Otwórz kopię zapasową &amp;miernika...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Eksportuj &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Wyczyść menu</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo, naming the step it undoes (%1, as &quot;Edit Memory 5&quot;).</extracomment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit &gt; Redo, naming the step it redoes (%1, as &quot;Edit Memory 5&quot;).</extracomment>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Przesuń w &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Clear Memory</source>
        <translation>Wyczyść pa&amp;mięć</translation>
    </message>
    <message>
        <source>S&amp;ort...</source>
        <translation>&amp;Sortuj...</translation>
    </message>
    <message>
        <source>C&amp;heck List...</source>
        <translation>Sp&amp;rawdź listę...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Z&amp;najdź</translation>
    </message>
    <message>
        <source>&amp;Satellite Names</source>
        <translation>Nazwy s&amp;atelitów</translation>
    </message>
    <message>
        <source>&amp;Line Monitor...</source>
        <translation>&amp;Monitor linii...</translation>
    </message>
    <message>
        <source>&amp;Fill by Position...</source>
        <translation>&amp;Wypełnij według pozycji...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Podręcznik</translation>
    </message>
    <message>
        <source>&amp;About chanedit</source>
        <translation>&amp;O programie chanedit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message numerus="yes">
        <source>Read %n memories.</source>
        <translation>
            <numerusform>Odczytano %n pamięć.</numerusform>
            <numerusform>Odczytano %n pamięci.</numerusform>
            <numerusform>Odczytano %n pamięci.</numerusform>
        </translation>
    </message>
    <message>
        <source>Written and verified.</source>
        <translation>Zapisano i zweryfikowano.</translation>
    </message>
    <message>
        <source>The instrument holds this list already: nothing was written.</source>
        <translation>Miernik zawiera już tę listę: nic nie zapisano.</translation>
    </message>
    <message>
        <source>ERROR, %1</source>
        <extracomment>A message: %1 says what went wrong.</extracomment>
        <translation>BŁĄD, %1</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>A step of the undo history (Edit &gt; Undo Import).</extracomment>
        <translation>Import</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n memories.</source>
        <translation>
            <numerusform>Zaimportowano %n pamięć.</numerusform>
            <numerusform>Zaimportowano %n pamięci.</numerusform>
            <numerusform>Zaimportowano %n pamięci.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries.</source>
        <translation>
            <numerusform>Zaimportowano %n pozycję.</numerusform>
            <numerusform>Zaimportowano %n pozycje.</numerusform>
            <numerusform>Zaimportowano %n pozycji.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries, %1 left out.</source>
        <translation>
            <numerusform>Zaimportowano %n pozycję, pominięto: %1.</numerusform>
            <numerusform>Zaimportowano %n pozycje, pominięto: %1.</numerusform>
            <numerusform>Zaimportowano %n pozycji, pominięto: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill by Position</source>
        <translation>Wypełnianie według pozycji</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
A name ending in .clf is a channel list file&apos;s: CSV goes into a name ending in .csv.</source>
        <translation>BŁĄD, nie można zapisać pliku &apos;%1&apos;.<byte value="xd"/>
Nazwa z końcówką .clf oznacza plik listy kanałów: CSV zapisuje się do pliku z końcówką .csv.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <translation>BŁĄD, nie można zapisać pliku &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>No viewer of manual pages was found.<byte value="xd"/>
The manual is read in a terminal with: man chanedit</source>
        <translation>Nie znaleziono przeglądarki stron podręcznika.<byte value="xd"/>
Podręcznik można przeczytać w terminalu poleceniem: man chanedit</translation>
    </message>
    <message>
        <source>chanedit manual</source>
        <translation>Podręcznik chanedit</translation>
    </message>
    <message>
        <source>chanedit %1<byte value="xd"/>
The channel list editor of the Tarvisk tools: the meter&apos;s 100 channel memories and 10 satellite names.<byte value="xd"/>
<byte value="xd"/>
The manual: Help &gt; Manual, or man chanedit in a terminal.</source>
        <extracomment>Help &gt; About: %1 is the program&apos;s version.</extracomment>
        <translation>chanedit %1<byte value="xd"/>
Edytor listy kanałów z narzędzi Tarvisk: 100 pamięci kanałów i 10 nazw satelitów miernika.<byte value="xd"/>
<byte value="xd"/>
Podręcznik: Pomoc &gt; Podręcznik lub man chanedit w terminalu.</translation>
    </message>
    <message>
        <source>About chanedit</source>
        <translation>O programie chanedit</translation>
    </message>
    <message>
        <source>Edit Memory %1</source>
        <extracomment>A step of the undo history: the memory dialog or a cell stored memory %1.</extracomment>
        <translation>Edycja pamięci %1</translation>
    </message>
    <message>
        <source>Satellite Names</source>
        <extracomment>A step of the undo history: the satellite names were stored.</extracomment>
        <translation>Nazwy satelitów</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>The status line after Edit &gt; Undo: %1 names the step undone.</extracomment>
        <translation>Cofnięto: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>The status line after Edit &gt; Redo: %1 names the step redone.</extracomment>
        <translation>Ponowiono: %1.</translation>
    </message>
    <message>
        <source>Move Memory %1 Up</source>
        <translation>Przesunięcie pamięci %1 w górę</translation>
    </message>
    <message>
        <source>Move Memory %1 Down</source>
        <translation>Przesunięcie pamięci %1 w dół</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Up</source>
        <translation>
            <numerusform>Przesunięcie %n pamięci w górę</numerusform>
            <numerusform>Przesunięcie %n pamięci w górę</numerusform>
            <numerusform>Przesunięcie %n pamięci w górę</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Down</source>
        <translation>
            <numerusform>Przesunięcie %n pamięci w dół</numerusform>
            <numerusform>Przesunięcie %n pamięci w dół</numerusform>
            <numerusform>Przesunięcie %n pamięci w dół</numerusform>
        </translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <extracomment>Steps of the undo history: the list was sorted.</extracomment>
        <translation>Sortowanie według nazwy</translation>
    </message>
    <message>
        <source>Sort by Satellite</source>
        <translation>Sortowanie według satelity</translation>
    </message>
    <message>
        <source>The channel list has been changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>Lista kanałów została zmieniona.<byte value="xd"/>
Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>The channel list &apos;%1&apos; has been changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>Lista kanałów &apos;%1&apos; została zmieniona.<byte value="xd"/>
Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. It holds lines that were not loaded, which saving loses.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Plik &apos;%1&apos; już istnieje. Zawiera wiersze, które nie zostały wczytane i przepadną przy zapisie.<byte value="xd"/>
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Plik &apos;%1&apos; już istnieje.<byte value="xd"/>
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
The file could not give back what the list holds, and would be refused when it is opened:</source>
        <translation>BŁĄD, nie można zapisać pliku &apos;%1&apos;.<byte value="xd"/>
Plik nie oddałby tego, co zawiera lista, i zostałby odrzucony przy otwieraniu:</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Zapisano %1.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.</source>
        <translation>BŁĄD, nie można wczytać pliku &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <translation>BŁĄD, nie można wczytać pliku &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.<byte value="xd"/>
It is refused, nothing was loaded:</source>
        <translation>BŁĄD, nie można wczytać pliku &apos;%1&apos;.<byte value="xd"/>
Plik odrzucony, nic nie wczytano:</translation>
    </message>
    <message>
        <source>Loaded %1.</source>
        <translation>Wczytano %1.</translation>
    </message>
    <message>
        <source>Loaded %1 as far as line %2, which cannot be read.</source>
        <translation>Wczytano %1 do wiersza %2, którego nie można odczytać.</translation>
    </message>
    <message>
        <source>Line %1 of &apos;%2&apos; cannot be read: %3.<byte value="xd"/>
The list holds what the lines before it give; line %1 and the lines after it were not loaded.</source>
        <translation>Nie można odczytać wiersza %1 pliku &apos;%2&apos;: %3.<byte value="xd"/>
Lista zawiera dane z wcześniejszych wierszy; wiersz %1 i następne nie zostały wczytane.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The window title&apos;s name of a list that has no file yet.</extracomment>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The window title: %1 the list&apos;s file name (a star after it when changed), %2 the program&apos;s title.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Find: name, frequency or satellite</source>
        <translation>Szukaj: nazwa, częstotliwość lub satelita</translation>
    </message>
    <message>
        <source>Memory %1 keeps its frequency. %2</source>
        <translation>Pamięć %1 zachowuje częstotliwość. %2</translation>
    </message>
    <message>
        <source>Memory %1 keeps its name: the name typed %2.</source>
        <translation>Pamięć %1 zachowuje nazwę: wpisana nazwa %2.</translation>
    </message>
    <message>
        <source>Copied 1 memory.</source>
        <translation>Skopiowano 1 pamięć.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n memories.</source>
        <translation>
            <numerusform>Skopiowano %n pamięć.</numerusform>
            <numerusform>Skopiowano %n pamięci.</numerusform>
            <numerusform>Skopiowano %n pamięci.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut Memory %1</source>
        <translation>Wycięcie pamięci %1</translation>
    </message>
    <message>
        <source>Clear Memory %1</source>
        <translation>Wyczyszczenie pamięci %1</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Memories</source>
        <translation>
            <numerusform>Wycięcie %n pamięci</numerusform>
            <numerusform>Wycięcie %n pamięci</numerusform>
            <numerusform>Wycięcie %n pamięci</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Memories</source>
        <translation>
            <numerusform>Wyczyszczenie %n pamięci</numerusform>
            <numerusform>Wyczyszczenie %n pamięci</numerusform>
            <numerusform>Wyczyszczenie %n pamięci</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut 1 memory.</source>
        <translation>Wycięto 1 pamięć.</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n memories.</source>
        <translation>
            <numerusform>Wycięto %n pamięć.</numerusform>
            <numerusform>Wycięto %n pamięci.</numerusform>
            <numerusform>Wycięto %n pamięci.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no memories.</source>
        <translation>Schowek nie zawiera pamięci.</translation>
    </message>
    <message>
        <source>Nothing was pasted.<byte value="xd"/>
%1</source>
        <translation>Nic nie wklejono.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Paste Memory %1</source>
        <translation>Wklejenie pamięci %1</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Memories</source>
        <translation>
            <numerusform>Wklejenie %n pamięci</numerusform>
            <numerusform>Wklejenie %n pamięci</numerusform>
            <numerusform>Wklejenie %n pamięci</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted 1 memory at memory %1.</source>
        <translation>Wklejono 1 pamięć w pamięci %1.</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n memories at memory %1.</source>
        <translation>
            <numerusform>Wklejono %n pamięć od pamięci %1.</numerusform>
            <numerusform>Wklejono %n pamięci od pamięci %1.</numerusform>
            <numerusform>Wklejono %n pamięci od pamięci %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 memory did not fit after memory %1 and was left out.</source>
        <translation>1 pamięć nie zmieściła się za pamięcią %1 i została pominięta.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories did not fit after memory %1 and were left out.</source>
        <translation>
            <numerusform>%n pamięć nie zmieściła się za pamięcią %1 i została pominięta.</numerusform>
            <numerusform>%n pamięci nie zmieściły się za pamięcią %1 i zostały pominięte.</numerusform>
            <numerusform>%n pamięci nie zmieściło się za pamięcią %1 i zostało pominiętych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n on satellite %2</source>
        <extracomment>One position of a fill in the status line: &quot;19.2E: 50 on satellite 0&quot;.</extracomment>
        <translation>
            <numerusform>%1: %n na satelicie %2</numerusform>
            <numerusform>%1: %n na satelicie %2</numerusform>
            <numerusform>%1: %n na satelicie %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Filled %n memories: %1.</source>
        <translation>
            <numerusform>Wypełniono %n pamięć: %1.</numerusform>
            <numerusform>Wypełniono %n pamięci: %1.</numerusform>
            <numerusform>Wypełniono %n pamięci: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::MemoryDialog</name>
    <message>
        <source>Memory %1</source>
        <translation>Pamięć %1</translation>
    </message>
    <message>
        <source>RF Frequency</source>
        <translation>Częstotliwość RF</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nazwa kanału</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID usługi</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>13/18V</source>
        <extracomment>The LNB supply voltage: the group&apos;s title, then 13 volts (V: vertical polarisation) and 18 volts (H: horizontal polarisation).</extracomment>
        <translation>13/18V</translation>
    </message>
    <message>
        <source>13V(V)</source>
        <translation>13V(V)</translation>
    </message>
    <message>
        <source>18V(H)</source>
        <translation>18V(H)</translation>
    </message>
    <message>
        <source>22KHz</source>
        <extracomment>The 22 kHz tone to the LNB (it switches to the high band): the group&apos;s title, then off and on.</extracomment>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The memory will be emptied.</source>
        <translation>Pamięć zostanie wyczyszczona.</translation>
    </message>
    <message>
        <source>The service ID will be 0.</source>
        <translation>ID usługi będzie równe 0.</translation>
    </message>
    <message>
        <source>Memory %1 was not stored: the channel name %2.</source>
        <translation>Pamięć %1 nie została zapisana: nazwa kanału %2.</translation>
    </message>
</context>
<context>
    <name>editor::SatelliteNamesDialog</name>
    <message>
        <source>Satellites</source>
        <translation>Satelity</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name of satellite %1 %2: the names were not stored.</source>
        <translation>Nazwa satelity %1 %2: nazwy nie zostały zapisane.</translation>
    </message>
</context>
<context>
    <name>editor::SortDialog</name>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Put the memories in use first, in this order; the empty ones follow.</source>
        <translation>Najpierw zajęte pamięci, w tej kolejności; puste na końcu.</translation>
    </message>
    <message>
        <source>By &amp;satellite, then frequency</source>
        <translation>Według &amp;satelity, potem częstotliwości</translation>
    </message>
    <message>
        <source>By &amp;name</source>
        <translation>Według &amp;nazwy</translation>
    </message>
</context>
<context>
    <name>editor::WriteChangesDialog</name>
    <message>
        <source>Instrument Write</source>
        <translation>Zapis do miernika</translation>
    </message>
    <message numerus="yes">
        <source>%n entry in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>Zmieni się %n pozycja w mierniku. Jego obecna zawartość została zachowana w
%1</numerusform>
            <numerusform>Zmienią się %n pozycje w mierniku. Jego obecna zawartość została zachowana w
%1</numerusform>
            <numerusform>Zmieni się %n pozycji w mierniku. Jego obecna zawartość została zachowana w
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>Zmieni się %n pozycja w mierniku. Jego obecna zawartość została zachowana w
%1</numerusform>
            <numerusform>Zmienią się %n pozycje w mierniku. Jego obecna zawartość została zachowana w
%1</numerusform>
            <numerusform>Zmieni się %n pozycji w mierniku. Jego obecna zawartość została zachowana w
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>Column headers of the list of changes: what changes (a satellite name or a memory), its value in the meter now, and its value after the write.</extracomment>
        <translation>Co</translation>
    </message>
    <message>
        <source>In the meter</source>
        <translation>W mierniku</translation>
    </message>
    <message>
        <source>After the write</source>
        <translation>Po zapisie</translation>
    </message>
    <message>
        <source>Name %1</source>
        <extracomment>A row of the list of changes: satellite name number %1 of the meter.</extracomment>
        <translation>Nazwa %1</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <extracomment>A row of the list of changes: channel memory number %1 of the meter.</extracomment>
        <translation>Pamięć %1</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Zapisz</translation>
    </message>
</context>
<context>
    <name>fwsend</name>
    <message>
        <source>Firmware DL</source>
        <translation>Wgrywanie firmware</translation>
    </message>
</context>
<context>
    <name>monitor::LineMonitor</name>
    <message>
        <source>Line Monitor</source>
        <translation>Monitor linii</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Button: stops the view from taking new lines of the line trace.</extracomment>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the view of the line trace.</extracomment>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>How the bytes of the line trace are shown: as text.</extracomment>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>How the bytes of the line trace are shown: as hexadecimal numbers.</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Pokaż:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <extracomment>How many lines of the line trace the view holds.</extracomment>
        <translation>
            <numerusform>%n linia</numerusform>
            <numerusform>%n linie</numerusform>
            <numerusform>%n linii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines (the last %1; %2 earlier left out)</source>
        <extracomment>How many lines of the line trace the view holds, when the oldest lines were left out.</extracomment>
        <translation>
            <numerusform>%n linia (ostatnie %1; pominięto wcześniejsze: %2)</numerusform>
            <numerusform>%n linie (ostatnie %1; pominięto wcześniejsze: %2)</numerusform>
            <numerusform>%n linii (ostatnie %1; pominięto wcześniejsze: %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Zapisz ślad</translation>
    </message>
    <message>
        <source>Trace file (*.trace)</source>
        <translation>Plik śladu (*.trace)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The trace was not saved.<byte value="xd"/>
%1</source>
        <translation>Ślad nie został zapisany.<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>platform::ComPorts</name>
    <message>
        <source>no device</source>
        <translation>brak urządzenia</translation>
    </message>
    <message>
        <source>COM1 to COM8 were looked at, and none of them exists: this machine has no serial port, and no TARVISK_COMn names one.<byte value="xd"/>
Connect the meter&apos;s USB serial adapter, or set TARVISK_COM1 to the device of its line; ls /dev/ttyUSB* /dev/ttyACM* shows the devices there are.</source>
        <translation>Sprawdzono porty od COM1 do COM8 i żaden z nich nie istnieje: ten komputer nie ma portu szeregowego, a żadna zmienna TARVISK_COMn go nie wskazuje.<byte value="xd"/>
Podłącz adapter USB–RS232 miernika albo ustaw TARVISK_COM1 na urządzenie jego linii; ls /dev/ttyUSB* /dev/ttyACM* pokazuje dostępne urządzenia.</translation>
    </message>
</context>
<context>
    <name>platform::SerialPort</name>
    <message>
        <source>%1: no such device (the machine has no serial port for it, and TARVISK_%2 is not set)</source>
        <translation>%1: brak takiego urządzenia (komputer nie ma dla niego portu szeregowego, a zmienna TARVISK_%2 nie jest ustawiona)</translation>
    </message>
    <message>
        <source>%1: no such device</source>
        <translation>%1: brak takiego urządzenia</translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation>%1: brak uprawnień</translation>
    </message>
    <message>
        <source>%1: held by another program</source>
        <translation>%1: zajęty przez inny program</translation>
    </message>
    <message>
        <source>%1: held by another program: %2</source>
        <translation>%1: zajęty przez inny program: %2</translation>
    </message>
    <message>
        <source>%1: not a terminal</source>
        <translation>%1: to nie jest terminal</translation>
    </message>
    <message>
        <source>%1: the line settings were refused (%2)</source>
        <translation>%1: odrzucono ustawienia linii (%2)</translation>
    </message>
</context>
<context>
    <name>platform::Wording</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list in a sentence: its last two items, as &quot;0x0d and 0x0a&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list in a sentence: an item and the rest of the list after it, as &quot;CR, LF and Ctrl-Z&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
