<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ChannelColumns</name>
    <message>
        <source>%1  Empty</source>
        <extracomment>The grid&apos;s memory column for an empty memory: %1 is the memory&apos;s number.</extracomment>
        <translation>%1  Vuota</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>Column header: the memory&apos;s frequency in MHz.</extracomment>
        <translation>Freq</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nome canale</translation>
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
        <translation>ID servizio</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Column header: the name of the memory&apos;s satellite.</extracomment>
        <translation>Satellite</translation>
    </message>
</context>
<context>
    <name>FillByPosition</name>
    <message>
        <source>%1 has no transponder that a single LNB receives</source>
        <translation>%1 non ha alcun transponder ricevuto da un LNB monobanda</translation>
    </message>
    <message>
        <source>%1 has no transponder that a cband LNB receives</source>
        <translation>%1 non ha alcun transponder ricevuto da un LNB banda C</translation>
    </message>
    <message>
        <source>%1 has no transponder that a universal LNB receives</source>
        <translation>%1 non ha alcun transponder ricevuto da un LNB universale</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a single LNB receives, not %3</source>
        <translation>%1 ha %2 transponder ricevuti da un LNB monobanda, non %3</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a cband LNB receives, not %3</source>
        <translation>%1 ha %2 transponder ricevuti da un LNB banda C, non %3</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a universal LNB receives, not %3</source>
        <translation>%1 ha %2 transponder ricevuti da un LNB universale, non %3</translation>
    </message>
    <message>
        <source>no position to fill</source>
        <translation>nessuna posizione da riempire</translation>
    </message>
    <message>
        <source>memory %1 is not 0 to 99</source>
        <translation>la memoria %1 non è tra 0 e 99</translation>
    </message>
    <message>
        <source>%1 is asked for twice</source>
        <translation>%1 è richiesta due volte</translation>
    </message>
    <message>
        <source>%1 is not in the catalogue</source>
        <translation>%1 non è nel catalogo</translation>
    </message>
    <message>
        <source>%1: a count of %2 memories</source>
        <translation>%1: un numero di %2 memorie</translation>
    </message>
    <message>
        <source>satellite %1 is not 0 to 9</source>
        <translation>il satellite %1 non è tra 0 e 9</translation>
    </message>
    <message>
        <source>the fill asks for %1 memories; there are %2 memories from memory %3 up</source>
        <translation>il riempimento chiede %1 memorie; dalla memoria %3 in su ce ne sono %2</translation>
    </message>
    <message>
        <source>the fill asks for %1 memories; there are %2 empty memories from memory %3 up</source>
        <translation>il riempimento chiede %1 memorie; dalla memoria %3 in su ce ne sono %2 vuote</translation>
    </message>
    <message>
        <source>%1 gets no memory: there are %2 memories from memory %3 up, all asked for</source>
        <translation>%1 non riceve alcuna memoria: dalla memoria %3 in su ce ne sono %2, tutte già richieste</translation>
    </message>
    <message>
        <source>%1 gets no memory: there are %2 empty memories from memory %3 up, all asked for</source>
        <translation>%1 non riceve alcuna memoria: dalla memoria %3 in su ce ne sono %2 vuote, tutte già richieste</translation>
    </message>
    <message>
        <source>no satellite slot is free for %1: every one is in use and none shows the position; choose one</source>
        <translation>nessuno slot satellite è libero per %1: sono tutti in uso e nessuno mostra la posizione; sceglierne uno</translation>
    </message>
</context>
<context>
    <name>InstrumentSearch</name>
    <message>
        <source>Searching for Tarvisk on %1...</source>
        <extracomment>The status line while the search probes a port (%1, as COM1).</extracomment>
        <translation>Ricerca di Tarvisk su %1...</translation>
    </message>
    <message>
        <source>Tarvisk on %1</source>
        <extracomment>The status line&apos;s right end: the port (%1) the instrument was found on.</extracomment>
        <translation>Tarvisk su %1</translation>
    </message>
    <message>
        <source>Tarvisk found.</source>
        <translation>Tarvisk trovato.</translation>
    </message>
    <message>
        <source>Tarvisk not found...</source>
        <translation>Tarvisk non trovato...</translation>
    </message>
</context>
<context>
    <name>InstrumentTransfer</name>
    <message>
        <source>ERROR, Tarvisk not found.</source>
        <translation>ERRORE, Tarvisk non trovato.</translation>
    </message>
    <message>
        <source>These ports could not be used:</source>
        <translation>Queste porte non sono utilizzabili:</translation>
    </message>
    <message>
        <source>To use a port refused for permission, add your user to the group dialout:<byte value="xd"/>
    sudo usermod -aG dialout $USER<byte value="xd"/>
then log out and in again.</source>
        <translation>Per usare una porta rifiutata per mancanza di permessi, aggiungere il proprio utente al gruppo dialout:<byte value="xd"/>
    sudo usermod -aG dialout $USER<byte value="xd"/>
quindi uscire e rientrare nella sessione.</translation>
    </message>
    <message>
        <source>ERROR, No commport.</source>
        <translation>ERRORE, nessuna porta COM.</translation>
    </message>
    <message>
        <source>Its list as it was before the write is kept in %1.</source>
        <translation>La sua lista, com&apos;era prima della scrittura, è conservata in %1.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 0: the instrument confirmed nothing and no memory.</source>
        <translation>La scrittura si è fermata al nome satellite 0: il misuratore non ha confermato né nomi né memorie.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 1: the instrument confirmed name 0 and no memory.</source>
        <translation>La scrittura si è fermata al nome satellite 1: il misuratore ha confermato il nome 0 e nessuna memoria.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 2: the instrument confirmed names 0 and 1 and no memory.</source>
        <translation>La scrittura si è fermata al nome satellite 2: il misuratore ha confermato i nomi 0 e 1 e nessuna memoria.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name %1: the instrument confirmed names 0 to %2 and no memory.</source>
        <translation>La scrittura si è fermata al nome satellite %1: il misuratore ha confermato i nomi da 0 a %2 e nessuna memoria.</translation>
    </message>
    <message>
        <source>The write stopped at memory 0: the instrument confirmed the names and no memory.</source>
        <translation>La scrittura si è fermata alla memoria 0: il misuratore ha confermato i nomi e nessuna memoria.</translation>
    </message>
    <message>
        <source>The write stopped at memory 1: the last memory the instrument confirmed is 0 (the names and memory 0 were written).</source>
        <translation>La scrittura si è fermata alla memoria 1: l&apos;ultima memoria confermata dal misuratore è la 0 (sono stati scritti i nomi e la memoria 0).</translation>
    </message>
    <message>
        <source>The write stopped at memory 2: the last memory the instrument confirmed is 1 (the names and memories 0 and 1 were written).</source>
        <translation>La scrittura si è fermata alla memoria 2: l&apos;ultima memoria confermata dal misuratore è la 1 (sono stati scritti i nomi e le memorie 0 e 1).</translation>
    </message>
    <message>
        <source>The write stopped at memory %1: the last memory the instrument confirmed is %2 (the names and memories 0 to %2 were written).</source>
        <translation>La scrittura si è fermata alla memoria %1: l&apos;ultima memoria confermata dal misuratore è la %2 (sono stati scritti i nomi e le memorie da 0 a %2).</translation>
    </message>
    <message>
        <source>ERROR, No answer from Tarvisk.</source>
        <translation>ERRORE, nessuna risposta da Tarvisk.</translation>
    </message>
    <message>
        <source>Its list could not be read for the backup: nothing was written.</source>
        <translation>Impossibile leggere la sua lista per il backup: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The list was written, but it could not be read back to verify it.</source>
        <translation>La lista è stata scritta, ma non è stato possibile rileggerla per verificarla.</translation>
    </message>
    <message>
        <source>Writing to instrument. Memory:%1</source>
        <translation>Scrittura nel misuratore. Memoria:%1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between the last two of a list</comment>
        <translation> e </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A command (%1, as CH05) that the instrument answered for memory %2.</extracomment>
        <translation>%1 come %2</translation>
    </message>
    <message>
        <source>%1 as %2 (no memory: left out)</source>
        <translation>%1 come %2 (non è una memoria: omesso)</translation>
    </message>
    <message>
        <source>Answered with another memory number: %1.</source>
        <translation>Risposta con un altro numero di memoria: %1.</translation>
    </message>
    <message>
        <source>Reading from instrument</source>
        <translation>Lettura dal misuratore</translation>
    </message>
    <message>
        <source>Reading from instrument. Memory:%1</source>
        <translation>Lettura dal misuratore. Memoria:%1</translation>
    </message>
    <message>
        <source>Writing to instrument </source>
        <translation>Scrittura nel misuratore </translation>
    </message>
    <message>
        <source>Reading from instrument for the backup. Memory:%1</source>
        <translation>Lettura dal misuratore per il backup. Memoria:%1</translation>
    </message>
    <message>
        <source>Waiting for the answer: write the changes?</source>
        <translation>In attesa della risposta: scrivere le modifiche?</translation>
    </message>
    <message>
        <source>Verifying. Memory:%1</source>
        <translation>Verifica. Memoria:%1</translation>
    </message>
    <message>
        <source>ERROR, the instrument&apos;s list could not be backed up: %1.<byte value="xd"/>
<byte value="xd"/>
Nothing was written.</source>
        <translation>ERRORE, impossibile fare il backup della lista del misuratore: %1.<byte value="xd"/>
<byte value="xd"/>
Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>ERROR, The list was written, but it could not be read back to verify it: %1.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>ERRORE, la lista è stata scritta, ma non è stato possibile rileggerla per verificarla: %1.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <source>the name holds %1, which a .clf file saves as blanks</source>
        <translation>il nome contiene %1, che un file .clf salva come spazi</translation>
    </message>
    <message>
        <source>the name holds the control character %1, which Instrument Write refuses</source>
        <translation>il nome contiene il carattere di controllo %1, che &apos;Scrivi su misuratore&apos; rifiuta</translation>
    </message>
    <message>
        <source>the name holds the control characters %1, which Instrument Write refuses</source>
        <translation>il nome contiene i caratteri di controllo %1, che &apos;Scrivi su misuratore&apos; rifiuta</translation>
    </message>
    <message>
        <source>Memory %1: %2</source>
        <extracomment>A warning of Check List about a memory: %1 is its number, %2 what is wrong with it.</extracomment>
        <translation>Memoria %1: %2</translation>
    </message>
    <message>
        <source>the same frequency, polarisation and satellite as memory %1</source>
        <translation>stessa frequenza, polarizzazione e satellite della memoria %1</translation>
    </message>
    <message>
        <source>the tone is on at %1 MHz; a universal LNB wants it off below 11700 MHz</source>
        <extracomment>The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB, whose high band the tone chooses.</extracomment>
        <translation>il tono 22 kHz è attivo a %1 MHz; un LNB universale lo vuole spento sotto 11700 MHz</translation>
    </message>
    <message>
        <source>the tone is off at %1 MHz; a universal LNB wants it on from 11700 MHz up</source>
        <extracomment>The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB, whose high band the tone chooses.</extracomment>
        <translation>il tono 22 kHz è spento a %1 MHz; un LNB universale lo vuole attivo da 11700 MHz in su</translation>
    </message>
    <message>
        <source>service ID %1 is not 0 to 65535</source>
        <translation>l&apos;ID servizio %1 non è compreso tra 0 e 65535</translation>
    </message>
    <message>
        <source>Satellite %1: %2</source>
        <extracomment>A warning of Check List about a satellite name: %1 is the satellite&apos;s number, %2 what is wrong with its name.</extracomment>
        <translation>Satellite %1: %2</translation>
    </message>
    <message>
        <source>Memory %1: &quot;%2&quot; holds %3</source>
        <extracomment>A name that Instrument Write refuses: %1 the memory&apos;s number, %2 its channel name (each control character in it written out, as backslash x13), %3 the control characters (as 0x13).</extracomment>
        <translation>Memoria %1: &quot;%2&quot; contiene %3</translation>
    </message>
    <message>
        <source>Satellite %1: &quot;%2&quot; holds %3</source>
        <extracomment>A name that Instrument Write refuses: %1 the satellite&apos;s number, %2 its name (each control character in it written out, as backslash x13), %3 the control characters (as 0x13).</extracomment>
        <translation>Satellite %1: &quot;%2&quot; contiene %3</translation>
    </message>
    <message>
        <source>ERROR, Instrument Write refuses this list: a name holds control characters, which upset the line to the instrument (XON and XOFF hold it, CR ends a command). Nothing was sent.</source>
        <translation>ERRORE, &apos;Scrivi su misuratore&apos; rifiuta questa lista: un nome contiene caratteri di controllo, che disturbano la linea verso il misuratore (XON e XOFF la bloccano, CR termina un comando). Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>ERROR, Instrument Write refuses this list: names hold control characters, which upset the line to the instrument (XON and XOFF hold it, CR ends a command). Nothing was sent.</source>
        <translation>ERRORE, &apos;Scrivi su misuratore&apos; rifiuta questa lista: alcuni nomi contengono caratteri di controllo, che disturbano la linea verso il misuratore (XON e XOFF la bloccano, CR termina un comando). Non è stato inviato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more names (Edit &gt; Check List shows every one)</source>
        <translation>
            <numerusform>... e %n altro nome (Modifica &gt; Controlla lista li mostra tutti)</numerusform>
            <numerusform>... e altri %n nomi (Modifica &gt; Controlla lista li mostra tutti)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDifferences</name>
    <message>
        <source>Empty</source>
        <extracomment>What an empty channel memory shows in a list of changes, in place of its fields.</extracomment>
        <translation>Vuota</translation>
    </message>
</context>
<context>
    <name>ListEdits</name>
    <message>
        <source>%1 is not a frequency: type a whole number of MHz, or 0 to empty the memory.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the text typed, in quotes.</extracomment>
        <translation>%1 non è una frequenza: digitare un numero intero di MHz, oppure 0 per svuotare la memoria.</translation>
    </message>
    <message>
        <source>The frequency %1 is too large.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the number typed, in quotes.</extracomment>
        <translation>La frequenza %1 è troppo grande.</translation>
    </message>
    <message>
        <source>%1 MHz is below %2 MHz, where a memory keeps no frequency: type %2 or more, or 0 to empty the memory.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the number typed, %2 the lowest frequency a memory keeps (3000).</extracomment>
        <translation>%1 MHz è sotto %2 MHz, dove una memoria non conserva alcuna frequenza: digitare %2 o più, oppure 0 per svuotare la memoria.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Larger than %1 MiB</source>
        <translation>Più grande di %1 MiB</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>Holds a NUL byte, which no channel list file does</source>
        <translation>Contiene un byte NUL, che nessun file di lista canali contiene</translation>
    </message>
    <message>
        <source>memory %1: frequency %2 is not above 0</source>
        <translation>memoria %1: la frequenza %2 non è maggiore di 0</translation>
    </message>
    <message>
        <source>memory %1: service ID %2 is not 0 to %3</source>
        <translation>memoria %1: l&apos;ID servizio %2 non è tra 0 e %3</translation>
    </message>
    <message>
        <source>memory %1: the name %2</source>
        <translation>memoria %1: il nome %2</translation>
    </message>
    <message>
        <source>satellite %1: the name %2</source>
        <translation>satellite %1: il nome %2</translation>
    </message>
</context>
<context>
    <name>MemoryClipboard</name>
    <message>
        <source>The memories on the clipboard cannot be read.</source>
        <translation>Impossibile leggere le memorie negli appunti.</translation>
    </message>
    <message>
        <source>The text holds no memory.</source>
        <translation>Il testo non contiene memorie.</translation>
    </message>
    <message>
        <source>The memories on the clipboard are refused: the name of the memory on line %1 %2.</source>
        <extracomment>%1 is the line of the clipboard&apos;s text that holds the memory, %2 why its name is refused (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>Le memorie negli appunti sono rifiutate: il nome della memoria alla riga %1 %2.</translation>
    </message>
    <message>
        <source>The text is not memories as CSV:</source>
        <extracomment>The first line of why a text is not pasted; the problems of its lines follow.</extracomment>
        <translation>Il testo non contiene memorie in formato CSV:</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <extracomment>The last line of why a text is not pasted, after the first problems of its lines: %n is how many more there are.</extracomment>
        <translation>
            <numerusform>(e %n altro)</numerusform>
            <numerusform>(e altri %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>no memory left for it</source>
        <extracomment>Why an entry of the import finds no memory: the memories from the chosen one up are taken.</extracomment>
        <translation>nessuna memoria libera rimasta</translation>
    </message>
</context>
<context>
    <name>ReadProblem</name>
    <message>
        <source>the %1 is missing</source>
        <extracomment>%1 names a field of a channel list file&apos;s line (as &quot;frequency&quot;).</extracomment>
        <translation>manca il campo %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a number</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is what the file holds in it, quoted.</extracomment>
        <translation>%1 %2 non è un numero</translation>
    </message>
    <message>
        <source>%1 %2 is too large</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is what the file holds in it, quoted.</extracomment>
        <translation>%1 %2 è troppo grande</translation>
    </message>
    <message>
        <source>%1 %2 is not above %3</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is the number the file holds in it, %3 the number it must be above.</extracomment>
        <translation>%1 %2 non è maggiore di %3</translation>
    </message>
    <message>
        <source>%1 %2 is not %3 to %4</source>
        <extracomment>%1 names a field (as &quot;memory&quot;), %2 is the number the file holds in it, %3 to %4 the numbers it takes.</extracomment>
        <translation>%1 %2 è fuori dall&apos;intervallo da %3 a %4</translation>
    </message>
    <message>
        <source>the line ends after the %1: the %2 is missing</source>
        <extracomment>%1 and %2 name fields of a channel list file&apos;s line (as &quot;frequency&quot; and &quot;name&quot;).</extracomment>
        <translation>la riga finisce dopo il campo %1: manca il campo %2</translation>
    </message>
    <message>
        <source>the name is cut short by the end of the line: %1 of %2 characters</source>
        <extracomment>%1 is how many characters of a channel name a line holds, %2 how many a name has (10).</extracomment>
        <translation>il nome è troncato dalla fine della riga: %1 caratteri su %2</translation>
    </message>
    <message>
        <source>no comma after the %1 characters of the name</source>
        <extracomment>%1 is how many characters a channel name has in the file (10).</extracomment>
        <translation>manca la virgola dopo i %1 caratteri del nome</translation>
    </message>
    <message>
        <source>memory</source>
        <extracomment>A field of a channel list file&apos;s line: the memory&apos;s number.</extracomment>
        <translation>memoria</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of a channel list file&apos;s line: the channel&apos;s name.</extracomment>
        <translation>nome</translation>
    </message>
    <message>
        <source>13/18V flag</source>
        <extracomment>A field of a channel list file&apos;s line: the LNB supply voltage, 13 or 18 V.</extracomment>
        <translation>indicatore 13/18V</translation>
    </message>
    <message>
        <source>22KHz flag</source>
        <extracomment>A field of a channel list file&apos;s line: the 22 kHz tone, on or off.</extracomment>
        <translation>indicatore 22 kHz</translation>
    </message>
    <message>
        <source>satellite</source>
        <extracomment>A field of a channel list file&apos;s line: the satellite&apos;s number.</extracomment>
        <translation>satellite</translation>
    </message>
    <message numerus="yes">
        <source>the satellite names line is %n characters long, not %1</source>
        <extracomment>%n is how many characters the first line of a channel list file holds, %1 how many it must hold (100: ten names of 10).</extracomment>
        <translation>
            <numerusform>la riga dei nomi dei satelliti è lunga %n carattere invece di %1</numerusform>
            <numerusform>la riga dei nomi dei satelliti è lunga %n caratteri invece di %1</numerusform>
        </translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <extracomment>A fault of a CSV line&apos;s quoting.</extracomment>
        <translation>testo dopo le virgolette di chiusura</translation>
    </message>
    <message>
        <source>a quote inside a field without quotes</source>
        <extracomment>A fault of a CSV line&apos;s quoting.</extracomment>
        <translation>virgolette in un campo senza virgolette</translation>
    </message>
    <message>
        <source>a CR that ends no line, outside quotes</source>
        <extracomment>A fault of a CSV line&apos;s quoting: a CR byte that is not before an LF.</extracomment>
        <translation>un CR fuori dalle virgolette che non chiude alcuna riga</translation>
    </message>
    <message>
        <source>a quote left open at the end of the text</source>
        <extracomment>A fault of a CSV text&apos;s quoting.</extracomment>
        <translation>virgolette lasciate aperte alla fine del testo</translation>
    </message>
    <message>
        <source>%1 %2 is longer than %3 characters</source>
        <extracomment>%1 is a CSV column (as &quot;name&quot;), %2 what a line holds in it, quoted, %3 the most characters a name has (10).</extracomment>
        <translation>%1 %2 supera i %3 caratteri</translation>
    </message>
    <message>
        <source>%1 %2 is neither %3 nor %4</source>
        <extracomment>%1 is a CSV column (as &quot;lnb&quot;), %2 what a line holds in it, quoted, %3 and %4 the two words it takes (as 13V and 18V).</extracomment>
        <translation>%1 %2 non è né %3 né %4</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <extracomment>Why a field of a CSV file cannot be read: its bytes are no UTF-8 text.</extracomment>
        <translation>non è UTF-8</translation>
    </message>
    <message>
        <source>a character Latin-1 cannot hold (%1)</source>
        <extracomment>Why a field of a CSV file cannot be read: %1 is a character (as U+20AC) beyond the Latin-1 characters the list holds.</extracomment>
        <translation>un carattere che Latin-1 non contiene (%1)</translation>
    </message>
    <message>
        <source>an empty line</source>
        <extracomment>A line of a CSV file that holds nothing.</extracomment>
        <translation>una riga vuota</translation>
    </message>
    <message numerus="yes">
        <source>%n fields, not %1</source>
        <extracomment>%n is how many fields a line of a file holds, %1 how many it must hold.</extracomment>
        <translation>
            <numerusform>%n campo invece di %1</numerusform>
            <numerusform>%n campi invece di %1</numerusform>
        </translation>
    </message>
    <message>
        <source>memory %1 is on line %2 already</source>
        <extracomment>Two lines of a CSV file for one memory: %1 is the memory, %2 the earlier line.</extracomment>
        <translation>la memoria %1 è già alla riga %2</translation>
    </message>
    <message>
        <source>frequency %1 is not above 0</source>
        <extracomment>%1 is the frequency a line of a CSV file gives.</extracomment>
        <translation>la frequenza %1 non è maggiore di 0</translation>
    </message>
    <message>
        <source>frequency 0 is not above 0 (an empty memory has no row)</source>
        <translation>la frequenza 0 non è maggiore di 0 (una memoria vuota non ha riga)</translation>
    </message>
    <message>
        <source>satellite %1 is named %2 on line %3, not %4</source>
        <extracomment>Two lines of a CSV file that name one satellite differently: %1 is the satellite&apos;s number, %2 the earlier name, %3 the earlier line, %4 this line&apos;s name.</extracomment>
        <translation>il satellite %1 si chiama %2 alla riga %3, non %4</translation>
    </message>
    <message>
        <source>the first line is not the header %1</source>
        <extracomment>%1 is the header line a CSV file of the editor starts with (the names of its columns).</extracomment>
        <translation>la prima riga non è l&apos;intestazione %1</translation>
    </message>
    <message>
        <source>frequency 0</source>
        <extracomment>An entry whose frequency is 0, which tunes nothing.</extracomment>
        <translation>frequenza 0</translation>
    </message>
    <message numerus="yes">
        <source>%n fields, more than the header&apos;s %1</source>
        <extracomment>%n is how many fields a line of a spreadsheet&apos;s table holds, %1 how many columns its header names.</extracomment>
        <translation>
            <numerusform>%n campo, più dei %1 dell&apos;intestazione</numerusform>
            <numerusform>%n campi, più dei %1 dell&apos;intestazione</numerusform>
        </translation>
    </message>
    <message>
        <source>polarisation %1 is not H, V, L or R</source>
        <extracomment>%1 is what a line holds for the polarisation, quoted; H, V, L and R are what it takes.</extracomment>
        <translation>la polarizzazione %1 non è H, V, L o R</translation>
    </message>
    <message>
        <source>name %1 %2</source>
        <extracomment>%1 is a service&apos;s name, quoted, %2 why it cannot be taken (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>nome %1 %2</translation>
    </message>
    <message>
        <source>no frequency</source>
        <extracomment>An entry that gives no frequency.</extracomment>
        <translation>nessuna frequenza</translation>
    </message>
    <message>
        <source>cable (%1), not a satellite entry</source>
        <extracomment>An entry of a cable delivery system (%1, as DVB-C), which the meter does not tune.</extracomment>
        <translation>cavo (%1), non è una voce satellite</translation>
    </message>
    <message>
        <source>terrestrial (%1), not a satellite entry</source>
        <extracomment>An entry of a terrestrial delivery system (%1, as DVB-T), which the meter does not tune.</extracomment>
        <translation>terrestre (%1), non è una voce satellite</translation>
    </message>
    <message>
        <source>terrestrial radio (%1), not a satellite entry</source>
        <extracomment>An entry of a terrestrial radio system (%1, as DAB), which the meter does not tune.</extracomment>
        <translation>radio terrestre (%1), non è una voce satellite</translation>
    </message>
    <message>
        <source>satellite (%1), not DVB-S or DVB-S2</source>
        <extracomment>An entry of a satellite delivery system (%1, as ISDB-S) other than the two the meter receives.</extracomment>
        <translation>satellite (%1), né DVB-S né DVB-S2</translation>
    </message>
    <message>
        <source>delivery system %1, not a satellite entry</source>
        <extracomment>An entry of a delivery system that libdvbv5 numbers %1 and the meter does not tune.</extracomment>
        <translation>sistema di trasmissione %1, non è una voce satellite</translation>
    </message>
    <message>
        <source>no delivery system</source>
        <extracomment>An entry of a DVBv5 file that names no delivery system.</extracomment>
        <translation>nessun sistema di trasmissione</translation>
    </message>
    <message>
        <source>name %1</source>
        <extracomment>Why an entry&apos;s name cannot be taken: %1 says why (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>nome %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a problem of a file is: %1 is the line&apos;s number.</extracomment>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>line %1 %2</source>
        <extracomment>Where a problem of a file is: %1 is the line&apos;s number, %2 how the file names the entry there (as &quot;[CH25: RTL] 506000000&quot;).</extracomment>
        <translation>riga %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The end of a list of problems that shows the first ones: %n how many more there are.</extracomment>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>frequency</source>
        <extracomment>The name of a field that a reason names, as in &quot;frequency &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>frequenza</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The name of a field that a reason names, as in &quot;symbol rate &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>symbol rate</translation>
    </message>
    <message>
        <source>service ID</source>
        <extracomment>The name of a field that a reason names, as in &quot;service ID &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>ID servizio</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1...&apos; (%n more characters)</source>
        <extracomment>A field that a reason quotes, cut short: %1 its first characters, %n how many more it has.</extracomment>
        <translation>
            <numerusform>&apos;%1...&apos; (%n carattere in più)</numerusform>
            <numerusform>&apos;%1...&apos; (%n caratteri in più)</numerusform>
        </translation>
    </message>
    <message>
        <source>holds the control character %1</source>
        <extracomment>Why a name cannot be taken: %1 is the control character (as 0x13). The sentence follows what has the name (&quot;name &apos;Ab&apos; holds the control character 0x13&quot;).</extracomment>
        <translation>contiene il carattere di controllo %1</translation>
    </message>
    <message>
        <source>%1 %2 is above %3</source>
        <extracomment>%1 names a field (as &quot;service ID&quot;), %2 is what the file holds in it, quoted, %3 the largest number the field takes.</extracomment>
        <translation>%1 %2 supera %3</translation>
    </message>
    <message>
        <source>is longer than %1 bytes, which no service name is</source>
        <extracomment>Why a service&apos;s name cannot be taken: %1 is the most bytes a DVB service name has (255). The sentence follows the name (&quot;name &apos;Abc...&apos; is longer than 255 bytes, ...&quot;).</extracomment>
        <translation>supera i %1 byte, più di qualsiasi nome di servizio</translation>
    </message>
    <message>
        <source>frequency %1 is too low for kHz: MHz written where kHz belong</source>
        <extracomment>%1 is a frequency that a file gives in kHz, too low to be one: it is in MHz.</extracomment>
        <translation>la frequenza %1 è troppo bassa per essere in kHz: MHz scritti al posto dei kHz</translation>
    </message>
    <message>
        <source>frequency is too large</source>
        <extracomment>A frequency in kHz larger than any the editor keeps.</extracomment>
        <translation>la frequenza è troppo grande</translation>
    </message>
    <message>
        <source>polarization %1 is not 0, 1, 2 or 3</source>
        <extracomment>%1 is a transponder&apos;s polarization attribute in a satellites.xml, quoted; 0 to 3 are what it takes.</extracomment>
        <translation>la polarizzazione %1 non è 0, 1, 2 o 3</translation>
    </message>
    <message>
        <source>its satellite&apos;s position %1 is not tenths of a degree from -1800 to 1800</source>
        <extracomment>%1 is the position attribute of a transponder&apos;s satellite in a satellites.xml, quoted.</extracomment>
        <translation>la posizione %1 del suo satellite non è in decimi di grado da -1800 a 1800</translation>
    </message>
    <message>
        <source>&lt;%1&gt;, not a satellite entry</source>
        <extracomment>A transponder of a satellites.xml in a list (%1, as &lt;cable&gt;) of no satellite.</extracomment>
        <translation>&lt;%1&gt;, non è una voce satellite</translation>
    </message>
    <message>
        <source>the XML stops being readable here (%1), the rest is not read</source>
        <extracomment>%1 is why the XML reader stops (its own words).</extracomment>
        <translation>l&apos;XML smette di essere leggibile qui (%1), il resto non viene letto</translation>
    </message>
    <message>
        <source>section %1, not a satellite entry</source>
        <extracomment>A line of a scan table in a section (%1, quoted: the system before the &apos;/&apos;) of no satellite system.</extracomment>
        <translation>sezione %1, non è una voce satellite</translation>
    </message>
    <message>
        <source>first word %1 is neither S nor S2</source>
        <extracomment>A line of a scan table (its first word %1, quoted) that is no DVB-S or DVB-S2 transponder.</extracomment>
        <translation>la prima parola %1 non è né S né S2</translation>
    </message>
    <message numerus="yes">
        <source>%n words, not at least 4</source>
        <extracomment>%n is how many words a line of a scan table holds; a transponder&apos;s line has at least 4.</extracomment>
        <translation>
            <numerusform>%n parola invece di almeno 4</numerusform>
            <numerusform>%n parole invece di almeno 4</numerusform>
        </translation>
    </message>
    <message>
        <source>outside any section</source>
        <extracomment>A line of a scan table before its first section (&quot;[dvb-s/...]&quot;).</extracomment>
        <translation>fuori da ogni sezione</translation>
    </message>
    <message>
        <source>no source</source>
        <extracomment>A line of a VDR channels.conf without a source (the field that names the satellite).</extracomment>
        <translation>nessuna sorgente</translation>
    </message>
    <message>
        <source>cable (source C), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of a cable channel (its source is C).</extracomment>
        <translation>cavo (sorgente C), non è una voce satellite</translation>
    </message>
    <message>
        <source>terrestrial (source T), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of a terrestrial channel (its source is T).</extracomment>
        <translation>terrestre (sorgente T), non è una voce satellite</translation>
    </message>
    <message>
        <source>terrestrial (ATSC, source A), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of an ATSC channel (its source is A).</extracomment>
        <translation>terrestre (ATSC, sorgente A), non è una voce satellite</translation>
    </message>
    <message>
        <source>source %1, not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf whose source (%1, quoted) is no satellite.</extracomment>
        <translation>sorgente %1, non è una voce satellite</translation>
    </message>
    <message>
        <source>source %1 gives no orbital position</source>
        <extracomment>A satellite source of a VDR channels.conf (%1, quoted) that is no orbital position (as S19.2E).</extracomment>
        <translation>la sorgente %1 non indica alcuna posizione orbitale</translation>
    </message>
    <message>
        <source>parameters %1 do not read</source>
        <extracomment>The parameters field of a VDR channels.conf line (%1, quoted) that is no list of parameters.</extracomment>
        <translation>i parametri %1 non sono leggibili</translation>
    </message>
    <message>
        <source>parameters %1 give no polarisation (H, V, L or R)</source>
        <extracomment>The parameters field of a VDR channels.conf line (%1, quoted) without the letter of a polarisation.</extracomment>
        <translation>i parametri %1 non indicano alcuna polarizzazione (H, V, L o R)</translation>
    </message>
    <message>
        <source>terrestrial (tzap), not a satellite entry</source>
        <extracomment>A line of a ZAP channel list of a terrestrial receiver (tzap).</extracomment>
        <translation>terrestre (tzap), non è una voce satellite</translation>
    </message>
    <message>
        <source>cable (czap), not a satellite entry</source>
        <extracomment>A line of a ZAP channel list of a cable receiver (czap).</extracomment>
        <translation>cavo (czap), non è una voce satellite</translation>
    </message>
    <message>
        <source>polarisation %1 is not h, v, l or r</source>
        <extracomment>%1 is what a ZAP line holds for the polarisation, quoted; h, v, l and r are what it takes.</extracomment>
        <translation>la polarizzazione %1 non è h, v, l o r</translation>
    </message>
    <message>
        <source>an end-of-file mark (Ctrl+Z) ends the text here, and lines with data follow it</source>
        <translation>un segno di fine file (Ctrl+Z) chiude qui il testo, e dopo seguono righe con dati</translation>
    </message>
</context>
<context>
    <name>TunableBands</name>
    <message>
        <source>%1 MHz is outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz)</source>
        <translation>%1 MHz è fuori dalle bande che un misuratore sintonizza (da 950 a 2150, da 3400 a 4200 e da 10700 a 12750 MHz)</translation>
    </message>
</context>
<context>
    <name>chanedit</name>
    <message>
        <source>Channel list editor</source>
        <translation>Editor lista canali</translation>
    </message>
</context>
<context>
    <name>downloader::AboutBox</name>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title (shown by task switchers); %1 is the program: fwsend or fwbasic.</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Firmware Downloader %1</source>
        <extracomment>The About box&apos;s first line; %1 is the version.</extracomment>
        <translation>Caricatore firmware %1</translation>
    </message>
    <message>
        <source>Is used to transfer firmware to </source>
        <extracomment>The About box&apos;s second line; the meter&apos;s name follows on the line below it.</extracomment>
        <translation>Serve a trasferire il firmware a </translation>
    </message>
    <message>
        <source>With support for DVB firmware upgrade</source>
        <translation>Con aggiornamento del firmware DVB</translation>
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
        <translation>Invio delle liste.</translation>
    </message>
    <message>
        <source>Lists sent.</source>
        <translation>Liste inviate.</translation>
    </message>
    <message>
        <source>Lists cancelled: sent in part.</source>
        <translation>Liste annullate: inviate in parte.</translation>
    </message>
    <message>
        <source>Sending the lists failed.<byte value="xd"/>
Please try again.</source>
        <translation>Invio delle liste non riuscito.<byte value="xd"/>
Riprovare.</translation>
    </message>
</context>
<context>
    <name>downloader::DownloaderWindow</name>
    <message>
        <source>Send Channel lists</source>
        <translation>Invia liste canali</translation>
    </message>
    <message>
        <source>The Instrument may be left without working firmware.</source>
        <translation>Il misuratore potrebbe restare senza un firmware funzionante.</translation>
    </message>
    <message>
        <source>The Instrument&apos;s DVB module may be left without working firmware.</source>
        <translation>Il modulo DVB del misuratore potrebbe restare senza un firmware funzionante.</translation>
    </message>
    <message>
        <source>The Instrument&apos;s T/T2 module may be left without working firmware.</source>
        <translation>Il modulo T/T2 del misuratore potrebbe restare senza un firmware funzionante.</translation>
    </message>
    <message>
        <source>The Instrument may be left with part of the channel tables.</source>
        <translation>Il misuratore potrebbe restare con le tabelle canali solo in parte.</translation>
    </message>
    <message>
        <source>Firmware Downloader for Quintavel S2/T2</source>
        <translation>Caricatore firmware per Quintavel S2/T2</translation>
    </message>
    <message>
        <source>Send Tarvisk Firmware</source>
        <translation>Invia firmware Tarvisk</translation>
    </message>
    <message>
        <source>Send DVB Firmware</source>
        <translation>Invia firmware DVB</translation>
    </message>
    <message>
        <source>Send T/T2 Firmware</source>
        <translation>Invia firmware T/T2</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Porta</translation>
    </message>
    <message>
        <source>COM &amp;%1</source>
        <extracomment>An item of the Port menu: the serial port COM1..COM8; &amp; marks its digit as the mnemonic.</extracomment>
        <translation>COM &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Line Monitor...</source>
        <translation>&amp;Monitor di linea...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of the menu bar: shows the About box.</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A command of the menu bar: ends the program.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Open Firmware file</source>
        <translation>Apri file firmware</translation>
    </message>
    <message>
        <source>Firmware file (*.hex)</source>
        <translation>File firmware (*.hex)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>File firmware (*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.cod)</source>
        <translation>File firmware (*.cod)</translation>
    </message>
    <message>
        <source>Channel tables (*.txt)</source>
        <translation>Tabelle canali (*.txt)</translation>
    </message>
    <message>
        <source>Open Channel tables file</source>
        <translation>Apri file tabelle canali</translation>
    </message>
    <message>
        <source>Select Port...</source>
        <extracomment>The status line while no port is open: the person chooses one in the Port menu.</extracomment>
        <translation>Selezionare la porta...</translation>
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
        <translation>Trasferimento in corso. Interromperlo e uscire?<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The title of the question asked on Exit while a transfer runs.</extracomment>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>downloader::DvbDownload</name>
    <message>
        <source>Download failed.<byte value="xd"/>
<byte value="xd"/>
Please try again.</source>
        <translation>Download non riuscito.<byte value="xd"/>
<byte value="xd"/>
Riprovare.</translation>
    </message>
    <message>
        <source>Wait: this takes 1 minute.</source>
        <translation>Attendere: serve 1 minuto.</translation>
    </message>
    <message>
        <source>Download cancelled.<byte value="xd"/>
<byte value="xd"/>
The DVB module did not get the whole image and keeps its firmware.<byte value="xd"/>
Switch the instrument off and on again before the next try.</source>
        <translation>Download annullato.<byte value="xd"/>
<byte value="xd"/>
Il modulo DVB non ha ricevuto l&apos;immagine completa e mantiene il suo firmware.<byte value="xd"/>
Spegnere e riaccendere il misuratore prima di riprovare.</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>The title of the DVB download&apos;s closing messages.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Preparing for download.</source>
        <translation>Preparazione del download.</translation>
    </message>
    <message>
        <source>Downloading.</source>
        <translation>Download in corso.</translation>
    </message>
    <message>
        <source>FLASHING</source>
        <extracomment>The large progress text while the DVB module writes the image into its flash memory.</extracomment>
        <translation>SCRITTURA FLASH</translation>
    </message>
    <message>
        <source>Download comleted.<byte value="xd"/>
<byte value="xd"/>
Power off instrument.</source>
        <translation>Download completato.<byte value="xd"/>
<byte value="xd"/>
Spegnere il misuratore.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Download annullato.</translation>
    </message>
</context>
<context>
    <name>downloader::HexDownload</name>
    <message>
        <source>Not a valid Instrument-firmware file.</source>
        <translation>Non è un file firmware valido per il misuratore.</translation>
    </message>
    <message>
        <source>Lost contact with Instrument.<byte value="xd"/>
You have to use the external powersupply...</source>
        <translation>Contatto perso con il misuratore.<byte value="xd"/>
È necessario usare l&apos;alimentatore esterno...</translation>
    </message>
    <message>
        <source>Error while downloading.<byte value="xd"/>
Please try again...</source>
        <translation>Errore durante il download.<byte value="xd"/>
Riprovare...</translation>
    </message>
</context>
<context>
    <name>downloader::InputFile</name>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 è vuoto.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be found.</source>
        <translation>%1 non trovato.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file regolare.</translation>
    </message>
    <message>
        <source>%1 is too large: more than %2 bytes.</source>
        <extracomment>%1 is the file, %2 the largest size the transfer takes.</extracomment>
        <translation>%1 è troppo grande: più di %2 byte.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s own words about why it cannot be read.</extracomment>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
</context>
<context>
    <name>downloader::IspDownload</name>
    <message>
        <source>%1 was ended by signal %2.</source>
        <extracomment>%1 is the ISP tool&apos;s name, %2 the number of the signal that ended it.</extracomment>
        <translation>%1 è stato terminato dal segnale %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <extracomment>%1 is the ISP tool&apos;s name, %2 its exit status.</extracomment>
        <translation>%1 è terminato con stato %2.</translation>
    </message>
    <message>
        <source>The ISP tool takes no file name with a blank:<byte value="xd"/>
%1</source>
        <translation>Lo strumento ISP non accetta nomi di file con spazi:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Lost contact with Instrument.<byte value="xd"/>
%1</source>
        <extracomment>%1 is the system&apos;s own words about the failed write.</extracomment>
        <translation>Contatto perso con il misuratore.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Can&apos;t start the ISP tool.<byte value="xd"/>
%1</source>
        <translation>Impossibile avviare lo strumento ISP.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The ISP tool did not finish within %1 and was ended.<byte value="xd"/>
Remove power from Instrument and retry.</source>
        <extracomment>%1 is how long the tool may run: &quot;15 minutes&quot;, &quot;12 seconds&quot;.</extracomment>
        <translation>Lo strumento ISP non ha finito entro %1 ed è stato terminato.<byte value="xd"/>
Togliere l&apos;alimentazione al misuratore e riprovare.</translation>
    </message>
    <message>
        <source>Download failed.<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Please try again.</source>
        <extracomment>%1 says how the ISP tool ended.</extracomment>
        <translation>Download non riuscito.<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Riprovare.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvio</translation>
    </message>
    <message>
        <source>Please remove power from instrument, wait a few seconds<byte value="xd"/>
and then insert it again to restart.</source>
        <translation>Togliere l&apos;alimentazione al misuratore, attendere qualche secondo<byte value="xd"/>
e poi ricollegarla per riavviarlo.</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The button that stops the ISP tool&apos;s run.</extracomment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Download stopped.</source>
        <extracomment>The status line once the ISP tool&apos;s run was stopped with &quot;Abort&quot;.</extracomment>
        <translation>Download interrotto.</translation>
    </message>
    <message>
        <source>Download stopped.<byte value="xd"/>
<byte value="xd"/>
The instrument&apos;s T/T2 module is left without working firmware until the download is repeated.<byte value="xd"/>
Its loader lives in ROM and is not touched: a new download brings the firmware back.</source>
        <extracomment>The message once the ISP tool&apos;s run was stopped with &quot;Abort&quot;: the tool wipes the T/T2 module&apos;s flash before it writes, and the module&apos;s loader (in its ROM) takes a new download.</extracomment>
        <translation>Download interrotto.<byte value="xd"/>
<byte value="xd"/>
Il modulo T/T2 del misuratore resta senza un firmware funzionante finché il download non viene ripetuto.<byte value="xd"/>
Il suo bootloader risiede in ROM e non viene toccato: un nuovo download ripristina il firmware.</translation>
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
        <translation>Errore durante il download.<byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
Riprovare...</translation>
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
        <translation>1. Togliere l&apos;alimentazione e spegnere il misuratore.<byte value="xd"/>
2. Premere OK<byte value="xd"/>
3. Collegare il caricabatterie al misuratore...<byte value="xd"/>
<byte value="xd"/>
ATTENZIONE! Usare l&apos;alimentatore esterno (caricabatterie).<byte value="xd"/>
          E l&apos;interruttore deve essere su OFF.</translation>
    </message>
    <message>
        <source>%1% done</source>
        <extracomment>The large progress text of a transfer: how much of the file has gone out, in per cent.</extracomment>
        <translation>%1% completato</translation>
    </message>
    <message>
        <source>Select the comport that the<byte value="xd"/>
instrument is connected to...</source>
        <translation>Selezionare la porta COM a cui<byte value="xd"/>
è collegato il misuratore...</translation>
    </message>
    <message>
        <source>Select the comport that the<byte value="xd"/>
Instrument is connected to...</source>
        <translation>Selezionare la porta COM a cui<byte value="xd"/>
è collegato il misuratore...</translation>
    </message>
    <message>
        <source>1. Turn on the instrument.<byte value="xd"/>
2. Wait for instrument to startup completely.<byte value="xd"/>
3. Klick OK.<byte value="xd"/>
</source>
        <translation>1. Accendere il misuratore.<byte value="xd"/>
2. Attendere che il misuratore sia completamente avviato.<byte value="xd"/>
3. Premere OK.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No contact with Instrument...<byte value="xd"/>
Remove power from Instrument and retry.<byte value="xd"/>
Check comport!</source>
        <translation>Nessun contatto con il misuratore...<byte value="xd"/>
Togliere l&apos;alimentazione al misuratore e riprovare.<byte value="xd"/>
Controllare la porta COM!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of an error message.</extracomment>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Abort Search...</source>
        <translation>Interrompi ricerca...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops a transfer where it can stop safely.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <extracomment>The large progress text of a transfer that was stopped.</extracomment>
        <translation>ANNULLATO</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Found Instrument.</source>
        <translation>Misuratore trovato.</translation>
    </message>
</context>
<context>
    <name>downloader::TransferPort</name>
    <message>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the COM name or device chosen, %2 the reason it cannot be used.</extracomment>
        <translation>ERRORE, impossibile usare la porta COM &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t get commport state.</source>
        <translation>ERRORE, stato della porta COM non leggibile.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t set commport state.</source>
        <translation>ERRORE, stato della porta COM non impostabile.</translation>
    </message>
    <message>
        <source>The Instrument sends more than expected.<byte value="xd"/>
Is it in its normal mode? Switch it off and on again, and retry.</source>
        <translation>Il misuratore invia più dati del previsto.<byte value="xd"/>
È nel modo normale? Spegnerlo, riaccenderlo e riprovare.</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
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
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>editor::CheckListDialog</name>
    <message>
        <source>Check List</source>
        <translation>Controlla lista</translation>
    </message>
    <message>
        <source>Nothing to warn about.</source>
        <translation>Nessun avviso.</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings; activate one to choose its memory.</source>
        <translation>
            <numerusform>%n avviso; attivarlo per scegliere la sua memoria.</numerusform>
            <numerusform>%n avvisi; attivarne uno per scegliere la sua memoria.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::FillDialog</name>
    <message>
        <source>Universal (9750/10600 MHz)</source>
        <extracomment>An LNB type: a universal Ku-band LNB with its two local oscillators.</extracomment>
        <translation>Universale (9750/10600 MHz)</translation>
    </message>
    <message>
        <source>Single 10750</source>
        <extracomment>An LNB type: a single-band LNB with a 10750 MHz local oscillator.</extracomment>
        <translation>Monobanda 10750</translation>
    </message>
    <message>
        <source>C-band 5150</source>
        <extracomment>An LNB type: a C-band LNB with a 5150 MHz local oscillator.</extracomment>
        <translation>Banda C 5150</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A source file of the catalogue and its date: &quot;%1 (%2)&quot;, the name and the date.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Fill by Position</source>
        <translation>Riempi per posizione</translation>
    </message>
    <message>
        <source>Add a source</source>
        <translation>Aggiungi una fonte</translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>Column headers of the orbital positions: the position (as 19.2E), the satellites there, the transponders in the Ku band and in the C band, the source files with their dates, how many memories to fill, the LNB type, and the satellite slot the memories go to.</extracomment>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliti</translation>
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
        <translation>Fonte e data</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>0: a share of the free memories</source>
        <translation>0: una quota delle memorie libere</translation>
    </message>
    <message>
        <source>Add &amp;Source...</source>
        <translation>Aggiungi &amp;fonte...</translation>
    </message>
    <message>
        <source>&amp;Count (0: a share of the free memories):</source>
        <translation>&amp;Numero (0: una quota delle memorie libere):</translation>
    </message>
    <message>
        <source>&amp;LNB:</source>
        <translation>&amp;LNB:</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>From &amp;memory:</source>
        <translation>Dalla &amp;memoria:</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>Column headers of the preview: the memory number filled, the orbital position, the transponder (frequency and polarisation), the channel name given, and what the memory held.</extracomment>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Replaces</source>
        <translation>Sostituisce</translation>
    </message>
    <message>
        <source>Check the positions to fill.</source>
        <translation>Spuntare le posizioni da riempire.</translation>
    </message>
    <message>
        <source>%1: satellite %2 &apos;%3&apos; (named now)</source>
        <translation>%1: satellite %2 &apos;%3&apos; (nominato ora)</translation>
    </message>
    <message>
        <source>%1: satellite %2 &apos;%3&apos;</source>
        <translation>%1: satellite %2 &apos;%3&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n left out: outside the bands the meter tunes (%1 to %2 MHz).</source>
        <extracomment>The transponders of a position&apos;s sources that are never offered: %n of them, between %1 and %2 MHz.</extracomment>
        <translation>
            <numerusform>%n esclusa: fuori dalle bande che il misuratore sintonizza (da %1 a %2 MHz).</numerusform>
            <numerusform>%n escluse: fuori dalle bande che il misuratore sintonizza (da %1 a %2 MHz).</numerusform>
        </translation>
    </message>
    <message>
        <source>auto</source>
        <extracomment>The satellite slot column when the fill chooses the slot itself.</extracomment>
        <translation>auto</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A satellite slot to choose: its number and its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Automatic: the slot whose name shows the position, else a free one</source>
        <translation>Automatico: lo slot il cui nome mostra la posizione, altrimenti uno libero</translation>
    </message>
    <message>
        <source>&amp;Name it for the position</source>
        <translation>&amp;Rinomina secondo la posizione</translation>
    </message>
    <message>
        <source>Also when memories use the slot: they then show the new name</source>
        <translation>Anche se delle memorie usano lo slot: mostreranno il nuovo nome</translation>
    </message>
    <message>
        <source>Sa&amp;tellite:</source>
        <translation>Sa&amp;tellite:</translation>
    </message>
    <message numerus="yes">
        <source>%1: satellite %2 &apos;%3&apos; (named now; %n memories in use show the new name)</source>
        <translation>
            <numerusform>%1: satellite %2 &apos;%3&apos; (nominato ora; %n memoria in uso mostra il nuovo nome)</numerusform>
            <numerusform>%1: satellite %2 &apos;%3&apos; (nominato ora; %n memorie in uso mostrano il nuovo nome)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>ZAP channel list (*.conf)</source>
        <translation>Lista canali ZAP (*.conf)</translation>
    </message>
    <message>
        <source>Import from</source>
        <translation>Importa da</translation>
    </message>
    <message>
        <source>Choose a scan table or a file.</source>
        <translation>Scegliere una tabella di scansione o un file.</translation>
    </message>
    <message>
        <source>(a scan table)</source>
        <extracomment>The scan table list&apos;s first entry, while no table is chosen.</extracomment>
        <translation>(una tabella di scansione)</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;File...</translation>
    </message>
    <message>
        <source>&amp;Scan table:</source>
        <translation>Tabella di &amp;scansione:</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID servizio</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Seleziona t&amp;utti</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>&amp;Deseleziona tutti</translation>
    </message>
    <message>
        <source>Into the &amp;empty memories from</source>
        <translation>Nelle memorie &amp;vuote da</translation>
    </message>
    <message>
        <source>Into e&amp;very memory from, overwriting</source>
        <translation>In &amp;ogni memoria da, sovrascrivendo</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>&amp;Memory:</source>
        <translation>&amp;Memoria:</translation>
    </message>
    <message>
        <source>&amp;Name it</source>
        <translation>Assegna &amp;nome</translation>
    </message>
    <message>
        <source>Universal (22 kHz from 11700 MHz)</source>
        <extracomment>An LNB type: a universal LNB, the 22 kHz tone on from 11700 MHz up.</extracomment>
        <translation>Universale (22 kHz da 11700 MHz)</translation>
    </message>
    <message>
        <source>Single (no 22 kHz)</source>
        <extracomment>An LNB type: a single-band LNB, the 22 kHz tone never on.</extracomment>
        <translation>Monobanda (senza 22 kHz)</translation>
    </message>
    <message>
        <source>What they become</source>
        <translation>Cosa diventano</translation>
    </message>
    <message>
        <source>Sa&amp;tellite:</source>
        <translation>Sa&amp;tellite:</translation>
    </message>
    <message>
        <source>&amp;LNB:</source>
        <translation>&amp;LNB:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>1 memory shows &apos;%1&apos; and will show the new name.</source>
        <translation>1 memoria mostra &apos;%1&apos; e mostrerà il nuovo nome.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories show &apos;%1&apos; and will show the new name.</source>
        <translation>
            <numerusform>%n memoria mostra &apos;%1&apos; e mostrerà il nuovo nome.</numerusform>
            <numerusform>%n memorie mostrano &apos;%1&apos; e mostreranno il nuovo nome.</numerusform>
        </translation>
    </message>
    <message>
        <source>The satellite&apos;s new name %1: nothing was imported yet.</source>
        <translation>Il nuovo nome del satellite %1: non è stato ancora importato nulla.</translation>
    </message>
    <message>
        <source>ERROR, %1 is refused, nothing was imported:</source>
        <translation>ERRORE, %1 è rifiutato, non è stato importato nulla:</translation>
    </message>
    <message>
        <source>%1 has bad rows.</source>
        <translation>%1 contiene righe non valide.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries.</source>
        <extracomment>What a file to import holds: %1 the file&apos;s name, %2 its format (DVBv5, ZAP, satellites.xml, VDR channels.conf, scanfile.dvb, CSV table).</extracomment>
        <translation>
            <numerusform>%1 (%2): %n voce satellite.</numerusform>
            <numerusform>%1 (%2): %n voci satellite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries, %3 of them outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz): never placed.</source>
        <translation>
            <numerusform>%1 (%2): %n voce satellite, di cui %3 fuori dalle bande che un misuratore sintonizza (da 950 a 2150, da 3400 a 4200 e da 10700 a 12750 MHz): mai collocate.</numerusform>
            <numerusform>%1 (%2): %n voci satellite, di cui %3 fuori dalle bande che un misuratore sintonizza (da 950 a 2150, da 3400 a 4200 e da 10700 a 12750 MHz): mai collocate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped:</source>
        <extracomment>The heading of the lines a file to import holds that were not read.</extracomment>
        <translation>Saltate:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (CSV): %n memories, each into its own memory number.</source>
        <translation>
            <numerusform>%1 (CSV): %n memoria, nel proprio numero di memoria.</numerusform>
            <numerusform>%1 (CSV): %n memorie, ognuna nel proprio numero di memoria.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n checked entries fit.</source>
        <translation>
            <numerusform>Voci selezionate che trovano posto: %1 di %n.</numerusform>
            <numerusform>Voci selezionate che trovano posto: %1 di %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ListDocument</name>
    <message>
        <source>the list holds what the file could not give back</source>
        <translation>la lista contiene ciò che il file non potrebbe restituire</translation>
    </message>
</context>
<context>
    <name>editor::MainWindow</name>
    <message>
        <source>Channel list editor</source>
        <translation>Editor lista canali</translation>
    </message>
    <message>
        <source>Memory %v of %m</source>
        <extracomment>The progress of an instrument transfer: %v is the memory done, %m how many there are.</extracomment>
        <translation>Memoria %v di %m</translation>
    </message>
    <message>
        <source>Channel list file</source>
        <extracomment>A file dialog&apos;s filter: a channel list file (.clf) of the meter.</extracomment>
        <translation>File lista canali</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>A file dialog&apos;s filter: every file.</extracomment>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Channel list file (*.clf)</source>
        <translation>File lista canali (*.clf)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <extracomment>A file dialog&apos;s filter: every file.</extracomment>
        <translation>Tutti (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Open Meter Backup</source>
        <translation>Apri backup misuratore</translation>
    </message>
    <message>
        <source>Instrument &amp;Read</source>
        <translation>&amp;Leggi da misuratore</translation>
    </message>
    <message>
        <source>Instrument &amp;Write</source>
        <translation>&amp;Scrivi su misuratore</translation>
    </message>
    <message>
        <source>File &amp;Load</source>
        <translation>&amp;Carica file</translation>
    </message>
    <message>
        <source>Open Rece&amp;nt</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>File &amp;Save</source>
        <translation>Salva &amp;file</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
    <message>
        <source>Open Meter &amp;Backup...</source>
        <translation>Apri &amp;backup misuratore...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Esporta CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo, naming the step it undoes (%1, as &quot;Edit Memory 5&quot;).</extracomment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit &gt; Redo, naming the step it redoes (%1, as &quot;Edit Memory 5&quot;).</extracomment>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Sposta s&amp;u</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>&amp;Clear Memory</source>
        <translation>Svuota &amp;memoria</translation>
    </message>
    <message>
        <source>S&amp;ort...</source>
        <translation>&amp;Ordina...</translation>
    </message>
    <message>
        <source>C&amp;heck List...</source>
        <translation>Contro&amp;lla lista...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Tro&amp;va</translation>
    </message>
    <message>
        <source>&amp;Satellite Names</source>
        <translation>&amp;Nomi satelliti</translation>
    </message>
    <message>
        <source>&amp;Line Monitor...</source>
        <translation>&amp;Monitor di linea...</translation>
    </message>
    <message>
        <source>&amp;Fill by Position...</source>
        <translation>&amp;Riempi per posizione...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuale</translation>
    </message>
    <message>
        <source>&amp;About chanedit</source>
        <translation>&amp;Informazioni su chanedit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message numerus="yes">
        <source>Read %n memories.</source>
        <translation>
            <numerusform>Letta %n memoria.</numerusform>
            <numerusform>Lette %n memorie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Written and verified.</source>
        <translation>Scritta e verificata.</translation>
    </message>
    <message>
        <source>The instrument holds this list already: nothing was written.</source>
        <translation>Il misuratore contiene già questa lista: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>ERROR, %1</source>
        <extracomment>A message: %1 says what went wrong.</extracomment>
        <translation>ERRORE, %1</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>A step of the undo history (Edit &gt; Undo Import).</extracomment>
        <translation>Importa</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n memories.</source>
        <translation>
            <numerusform>Importata %n memoria.</numerusform>
            <numerusform>Importate %n memorie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries.</source>
        <translation>
            <numerusform>Importata %n voce.</numerusform>
            <numerusform>Importate %n voci.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries, %1 left out.</source>
        <translation>
            <numerusform>Importata %n voce, escluse: %1.</numerusform>
            <numerusform>Importate %n voci, escluse: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill by Position</source>
        <translation>Riempi per posizione</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
A name ending in .clf is a channel list file&apos;s: CSV goes into a name ending in .csv.</source>
        <translation>ERRORE, impossibile salvare il file &apos;%1&apos;.<byte value="xd"/>
Un nome che termina in .clf è di un file lista canali: il CSV va in un nome che termina in .csv.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <translation>ERRORE, impossibile salvare il file &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>No viewer of manual pages was found.<byte value="xd"/>
The manual is read in a terminal with: man chanedit</source>
        <translation>Nessun visualizzatore di pagine di manuale trovato.<byte value="xd"/>
Il manuale si legge in un terminale con: man chanedit</translation>
    </message>
    <message>
        <source>chanedit manual</source>
        <translation>Manuale di chanedit</translation>
    </message>
    <message>
        <source>chanedit %1<byte value="xd"/>
The channel list editor of the Tarvisk tools: the meter&apos;s 100 channel memories and 10 satellite names.<byte value="xd"/>
<byte value="xd"/>
The manual: Help &gt; Manual, or man chanedit in a terminal.</source>
        <extracomment>Help &gt; About: %1 is the program&apos;s version.</extracomment>
        <translation>chanedit %1<byte value="xd"/>
L&apos;editor della lista canali dei programmi Tarvisk: le 100 memorie canale e i 10 nomi satellite del misuratore.<byte value="xd"/>
<byte value="xd"/>
Il manuale: Aiuto &gt; Manuale, oppure man chanedit in un terminale.</translation>
    </message>
    <message>
        <source>About chanedit</source>
        <translation>Informazioni su chanedit</translation>
    </message>
    <message>
        <source>Edit Memory %1</source>
        <extracomment>A step of the undo history: the memory dialog or a cell stored memory %1.</extracomment>
        <translation>Modifica memoria %1</translation>
    </message>
    <message>
        <source>Satellite Names</source>
        <extracomment>A step of the undo history: the satellite names were stored.</extracomment>
        <translation>Nomi satelliti</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>The status line after Edit &gt; Undo: %1 names the step undone.</extracomment>
        <translation>Annullato: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>The status line after Edit &gt; Redo: %1 names the step redone.</extracomment>
        <translation>Ripetuto: %1.</translation>
    </message>
    <message>
        <source>Move Memory %1 Up</source>
        <translation>Sposta su memoria %1</translation>
    </message>
    <message>
        <source>Move Memory %1 Down</source>
        <translation>Sposta giù memoria %1</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Up</source>
        <translation>
            <numerusform>Sposta su %n memoria</numerusform>
            <numerusform>Sposta su %n memorie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Down</source>
        <translation>
            <numerusform>Sposta giù %n memoria</numerusform>
            <numerusform>Sposta giù %n memorie</numerusform>
        </translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <extracomment>Steps of the undo history: the list was sorted.</extracomment>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <source>Sort by Satellite</source>
        <translation>Ordina per satellite</translation>
    </message>
    <message>
        <source>The channel list has been changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>La lista canali è stata modificata.<byte value="xd"/>
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>The channel list &apos;%1&apos; has been changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>La lista canali &apos;%1&apos; è stata modificata.<byte value="xd"/>
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. It holds lines that were not loaded, which saving loses.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Il file &apos;%1&apos; esiste già. Contiene righe non caricate, che il salvataggio perderà.<byte value="xd"/>
Sostituirlo?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Il file &apos;%1&apos; esiste già.<byte value="xd"/>
Sostituirlo?</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
The file could not give back what the list holds, and would be refused when it is opened:</source>
        <translation>ERRORE, impossibile salvare il file &apos;%1&apos;.<byte value="xd"/>
Il file non potrebbe restituire ciò che la lista contiene e verrebbe rifiutato all&apos;apertura:</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Salvato %1.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.</source>
        <translation>ERRORE, impossibile caricare il file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <translation>ERRORE, impossibile caricare il file &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.<byte value="xd"/>
It is refused, nothing was loaded:</source>
        <translation>ERRORE, impossibile caricare il file &apos;%1&apos;.<byte value="xd"/>
File rifiutato, non è stato caricato nulla:</translation>
    </message>
    <message>
        <source>Loaded %1.</source>
        <translation>Caricato %1.</translation>
    </message>
    <message>
        <source>Loaded %1 as far as line %2, which cannot be read.</source>
        <translation>Caricato %1 fino alla riga %2, che non è leggibile.</translation>
    </message>
    <message>
        <source>Line %1 of &apos;%2&apos; cannot be read: %3.<byte value="xd"/>
The list holds what the lines before it give; line %1 and the lines after it were not loaded.</source>
        <translation>Impossibile leggere la riga %1 di &apos;%2&apos;: %3.<byte value="xd"/>
La lista contiene ciò che danno le righe precedenti; la riga %1 e le successive non sono state caricate.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The window title&apos;s name of a list that has no file yet.</extracomment>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The window title: %1 the list&apos;s file name (a star after it when changed), %2 the program&apos;s title.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Find: name, frequency or satellite</source>
        <translation>Trova: nome, frequenza o satellite</translation>
    </message>
    <message>
        <source>Memory %1 keeps its frequency. %2</source>
        <translation>La memoria %1 mantiene la sua frequenza. %2</translation>
    </message>
    <message>
        <source>Memory %1 keeps its name: the name typed %2.</source>
        <translation>La memoria %1 mantiene il suo nome: il nome digitato %2.</translation>
    </message>
    <message>
        <source>Copied 1 memory.</source>
        <translation>Copiata 1 memoria.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n memories.</source>
        <translation>
            <numerusform>Copiata %n memoria.</numerusform>
            <numerusform>Copiate %n memorie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut Memory %1</source>
        <translation>Taglia memoria %1</translation>
    </message>
    <message>
        <source>Clear Memory %1</source>
        <translation>Svuota memoria %1</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Memories</source>
        <translation>
            <numerusform>Taglia %n memoria</numerusform>
            <numerusform>Taglia %n memorie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Memories</source>
        <translation>
            <numerusform>Svuota %n memoria</numerusform>
            <numerusform>Svuota %n memorie</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut 1 memory.</source>
        <translation>Tagliata 1 memoria.</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n memories.</source>
        <translation>
            <numerusform>Tagliata %n memoria.</numerusform>
            <numerusform>Tagliate %n memorie.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no memories.</source>
        <translation>Gli appunti non contengono memorie.</translation>
    </message>
    <message>
        <source>Nothing was pasted.<byte value="xd"/>
%1</source>
        <translation>Non è stato incollato nulla.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Paste Memory %1</source>
        <translation>Incolla memoria %1</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Memories</source>
        <translation>
            <numerusform>Incolla %n memoria</numerusform>
            <numerusform>Incolla %n memorie</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted 1 memory at memory %1.</source>
        <translation>Incollata 1 memoria nella memoria %1.</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n memories at memory %1.</source>
        <translation>
            <numerusform>Incollata %n memoria dalla memoria %1.</numerusform>
            <numerusform>Incollate %n memorie dalla memoria %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 memory did not fit after memory %1 and was left out.</source>
        <translation>1 memoria non entrava dopo la memoria %1 ed è stata omessa.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories did not fit after memory %1 and were left out.</source>
        <translation>
            <numerusform>%n memoria non entrava dopo la memoria %1 ed è stata omessa.</numerusform>
            <numerusform>%n memorie non entravano dopo la memoria %1 e sono state omesse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n on satellite %2</source>
        <extracomment>One position of a fill in the status line: &quot;19.2E: 50 on satellite 0&quot;.</extracomment>
        <translation>
            <numerusform>%1: %n sul satellite %2</numerusform>
            <numerusform>%1: %n sul satellite %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Filled %n memories: %1.</source>
        <translation>
            <numerusform>Riempita %n memoria: %1.</numerusform>
            <numerusform>Riempite %n memorie: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::MemoryDialog</name>
    <message>
        <source>Memory %1</source>
        <translation>Memoria %1</translation>
    </message>
    <message>
        <source>RF Frequency</source>
        <translation>Frequenza RF</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID servizio</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The memory will be emptied.</source>
        <translation>La memoria verrà svuotata.</translation>
    </message>
    <message>
        <source>The service ID will be 0.</source>
        <translation>L&apos;ID servizio sarà 0.</translation>
    </message>
    <message>
        <source>Memory %1 was not stored: the channel name %2.</source>
        <translation>La memoria %1 non è stata salvata: il nome canale %2.</translation>
    </message>
</context>
<context>
    <name>editor::SatelliteNamesDialog</name>
    <message>
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name of satellite %1 %2: the names were not stored.</source>
        <translation>Il nome del satellite %1 %2: i nomi non sono stati salvati.</translation>
    </message>
</context>
<context>
    <name>editor::SortDialog</name>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Put the memories in use first, in this order; the empty ones follow.</source>
        <translation>Prima le memorie in uso, in quest&apos;ordine; seguono quelle vuote.</translation>
    </message>
    <message>
        <source>By &amp;satellite, then frequency</source>
        <translation>Per &amp;satellite, poi frequenza</translation>
    </message>
    <message>
        <source>By &amp;name</source>
        <translation>Per &amp;nome</translation>
    </message>
</context>
<context>
    <name>editor::WriteChangesDialog</name>
    <message>
        <source>Instrument Write</source>
        <translation>Scrivi su misuratore</translation>
    </message>
    <message numerus="yes">
        <source>%n entry in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>Nel misuratore cambierà %n voce. Il contenuto attuale è stato salvato in
%1</numerusform>
            <numerusform>Nel misuratore cambieranno %n voci. Il contenuto attuale è stato salvato in
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>Nel misuratore cambierà %n voce. Il contenuto attuale è stato salvato in
%1</numerusform>
            <numerusform>Nel misuratore cambieranno %n voci. Il contenuto attuale è stato salvato in
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>Column headers of the list of changes: what changes (a satellite name or a memory), its value in the meter now, and its value after the write.</extracomment>
        <translation>Voce</translation>
    </message>
    <message>
        <source>In the meter</source>
        <translation>Nel misuratore</translation>
    </message>
    <message>
        <source>After the write</source>
        <translation>Dopo la scrittura</translation>
    </message>
    <message>
        <source>Name %1</source>
        <extracomment>A row of the list of changes: satellite name number %1 of the meter.</extracomment>
        <translation>Nome %1</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <extracomment>A row of the list of changes: channel memory number %1 of the meter.</extracomment>
        <translation>Memoria %1</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Scrivi</translation>
    </message>
</context>
<context>
    <name>fwsend</name>
    <message>
        <source>Firmware DL</source>
        <translation>Caricatore firmware</translation>
    </message>
</context>
<context>
    <name>monitor::LineMonitor</name>
    <message>
        <source>Line Monitor</source>
        <translation>Monitor di linea</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Button: stops the view from taking new lines of the line trace.</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the view of the line trace.</extracomment>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>How the bytes of the line trace are shown: as text.</extracomment>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>How the bytes of the line trace are shown: as hexadecimal numbers.</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostra:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <extracomment>How many lines of the line trace the view holds.</extracomment>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines (the last %1; %2 earlier left out)</source>
        <extracomment>How many lines of the line trace the view holds, when the oldest lines were left out.</extracomment>
        <translation>
            <numerusform>%n riga (le ultime %1; %2 precedenti omesse)</numerusform>
            <numerusform>%n righe (le ultime %1; %2 precedenti omesse)</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Salva traccia</translation>
    </message>
    <message>
        <source>Trace file (*.trace)</source>
        <translation>File traccia (*.trace)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>The trace was not saved.<byte value="xd"/>
%1</source>
        <translation>La traccia non è stata salvata.<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>platform::ComPorts</name>
    <message>
        <source>no device</source>
        <translation>nessun dispositivo</translation>
    </message>
    <message>
        <source>COM1 to COM8 were looked at, and none of them exists: this machine has no serial port, and no TARVISK_COMn names one.<byte value="xd"/>
Connect the meter&apos;s USB serial adapter, or set TARVISK_COM1 to the device of its line; ls /dev/ttyUSB* /dev/ttyACM* shows the devices there are.</source>
        <translation>Sono state cercate le porte da COM1 a COM8 e nessuna esiste: questo computer non ha porte seriali e nessuna variabile TARVISK_COMn ne indica una.<byte value="xd"/>
Collegare l&apos;adattatore seriale USB del misuratore, oppure impostare TARVISK_COM1 sul dispositivo della sua linea; ls /dev/ttyUSB* /dev/ttyACM* mostra i dispositivi presenti.</translation>
    </message>
</context>
<context>
    <name>platform::SerialPort</name>
    <message>
        <source>%1: no such device (the machine has no serial port for it, and TARVISK_%2 is not set)</source>
        <translation>%1: dispositivo inesistente (il computer non ha una porta seriale per essa e TARVISK_%2 non è impostata)</translation>
    </message>
    <message>
        <source>%1: no such device</source>
        <translation>%1: dispositivo inesistente</translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation>%1: permesso negato</translation>
    </message>
    <message>
        <source>%1: held by another program</source>
        <translation>%1: occupata da un altro programma</translation>
    </message>
    <message>
        <source>%1: held by another program: %2</source>
        <translation>%1: occupata da un altro programma: %2</translation>
    </message>
    <message>
        <source>%1: not a terminal</source>
        <translation>%1: non è un terminale</translation>
    </message>
    <message>
        <source>%1: the line settings were refused (%2)</source>
        <translation>%1: impostazioni di linea rifiutate (%2)</translation>
    </message>
</context>
<context>
    <name>platform::Wording</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list in a sentence: its last two items, as &quot;0x0d and 0x0a&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list in a sentence: an item and the rest of the list after it, as &quot;CR, LF and Ctrl-Z&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
