<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ChannelColumns</name>
    <message>
        <source>%1  Empty</source>
        <extracomment>The grid&apos;s memory column for an empty memory: %1 is the memory&apos;s number.</extracomment>
        <translation>%1  Vacía</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>Column header: the memory&apos;s frequency in MHz.</extracomment>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nombre de canal</translation>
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
        <translation>ID de servicio</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Column header: the name of the memory&apos;s satellite.</extracomment>
        <translation>Satélite</translation>
    </message>
</context>
<context>
    <name>FillByPosition</name>
    <message>
        <source>%1 has no transponder that a single LNB receives</source>
        <translation>%1 no tiene ningún transpondedor que reciba un LNB monobanda</translation>
    </message>
    <message>
        <source>%1 has no transponder that a cband LNB receives</source>
        <translation>%1 no tiene ningún transpondedor que reciba un LNB de banda C</translation>
    </message>
    <message>
        <source>%1 has no transponder that a universal LNB receives</source>
        <translation>%1 no tiene ningún transpondedor que reciba un LNB universal</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a single LNB receives, not %3</source>
        <translation>%1 tiene %2 transpondedores que recibe un LNB monobanda, no %3</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a cband LNB receives, not %3</source>
        <translation>%1 tiene %2 transpondedores que recibe un LNB de banda C, no %3</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a universal LNB receives, not %3</source>
        <translation>%1 tiene %2 transpondedores que recibe un LNB universal, no %3</translation>
    </message>
    <message>
        <source>no position to fill</source>
        <translation>ninguna posición que rellenar</translation>
    </message>
    <message>
        <source>memory %1 is not 0 to 99</source>
        <translation>la memoria %1 no está entre 0 y 99</translation>
    </message>
    <message>
        <source>%1 is asked for twice</source>
        <translation>%1 se pide dos veces</translation>
    </message>
    <message>
        <source>%1 is not in the catalogue</source>
        <translation>%1 no está en el catálogo</translation>
    </message>
    <message>
        <source>%1: a count of %2 memories</source>
        <translation>%1: una cantidad de %2 memorias</translation>
    </message>
    <message>
        <source>satellite %1 is not 0 to 9</source>
        <translation>el satélite %1 no está entre 0 y 9</translation>
    </message>
    <message>
        <source>the fill asks for %1 memories; there are %2 memories from memory %3 up</source>
        <translation>el relleno pide %1 memorias; desde la memoria %3 hay %2 memorias</translation>
    </message>
    <message>
        <source>the fill asks for %1 memories; there are %2 empty memories from memory %3 up</source>
        <translation>el relleno pide %1 memorias; desde la memoria %3 hay %2 memorias vacías</translation>
    </message>
    <message>
        <source>%1 gets no memory: there are %2 memories from memory %3 up, all asked for</source>
        <translation>%1 no recibe ninguna memoria: desde la memoria %3 hay %2 memorias, todas pedidas</translation>
    </message>
    <message>
        <source>%1 gets no memory: there are %2 empty memories from memory %3 up, all asked for</source>
        <translation>%1 no recibe ninguna memoria: desde la memoria %3 hay %2 memorias vacías, todas pedidas</translation>
    </message>
    <message>
        <source>no satellite slot is free for %1: every one is in use and none shows the position; choose one</source>
        <translation>ninguna ranura de satélite está libre para %1: todas están en uso y ninguna muestra la posición; elija una</translation>
    </message>
</context>
<context>
    <name>InstrumentSearch</name>
    <message>
        <source>Searching for Tarvisk on %1...</source>
        <extracomment>The status line while the search probes a port (%1, as COM1).</extracomment>
        <translation>Buscando Tarvisk en %1...</translation>
    </message>
    <message>
        <source>Tarvisk on %1</source>
        <extracomment>The status line&apos;s right end: the port (%1) the instrument was found on.</extracomment>
        <translation>Tarvisk en %1</translation>
    </message>
    <message>
        <source>Tarvisk found.</source>
        <translation>Tarvisk encontrado.</translation>
    </message>
    <message>
        <source>Tarvisk not found...</source>
        <translation>Tarvisk no encontrado...</translation>
    </message>
</context>
<context>
    <name>InstrumentTransfer</name>
    <message>
        <source>ERROR, Tarvisk not found.</source>
        <translation>ERROR, Tarvisk no encontrado.</translation>
    </message>
    <message>
        <source>These ports could not be used:</source>
        <translation>No se pudieron usar estos puertos:</translation>
    </message>
    <message>
        <source>To use a port refused for permission, add your user to the group dialout:<byte value="xd"/>
    sudo usermod -aG dialout $USER<byte value="xd"/>
then log out and in again.</source>
        <translation>Para usar un puerto denegado por permisos, añada su usuario al grupo dialout:<byte value="xd"/>
    sudo usermod -aG dialout $USER<byte value="xd"/>
y luego cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>ERROR, No commport.</source>
        <translation>ERROR, No hay puerto COM.</translation>
    </message>
    <message>
        <source>Its list as it was before the write is kept in %1.</source>
        <translation>La lista del medidor tal como estaba antes de escribir se guarda en %1.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 0: the instrument confirmed nothing and no memory.</source>
        <translation>La escritura se detuvo en el nombre de satélite 0: el medidor no confirmó ningún nombre ni ninguna memoria.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 1: the instrument confirmed name 0 and no memory.</source>
        <translation>La escritura se detuvo en el nombre de satélite 1: el medidor confirmó el nombre 0 y ninguna memoria.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 2: the instrument confirmed names 0 and 1 and no memory.</source>
        <translation>La escritura se detuvo en el nombre de satélite 2: el medidor confirmó los nombres 0 y 1 y ninguna memoria.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name %1: the instrument confirmed names 0 to %2 and no memory.</source>
        <translation>La escritura se detuvo en el nombre de satélite %1: el medidor confirmó los nombres del 0 al %2 y ninguna memoria.</translation>
    </message>
    <message>
        <source>The write stopped at memory 0: the instrument confirmed the names and no memory.</source>
        <translation>La escritura se detuvo en la memoria 0: el medidor confirmó los nombres y ninguna memoria.</translation>
    </message>
    <message>
        <source>The write stopped at memory 1: the last memory the instrument confirmed is 0 (the names and memory 0 were written).</source>
        <translation>La escritura se detuvo en la memoria 1: la última memoria que confirmó el medidor es la 0 (se escribieron los nombres y la memoria 0).</translation>
    </message>
    <message>
        <source>The write stopped at memory 2: the last memory the instrument confirmed is 1 (the names and memories 0 and 1 were written).</source>
        <translation>La escritura se detuvo en la memoria 2: la última memoria que confirmó el medidor es la 1 (se escribieron los nombres y las memorias 0 y 1).</translation>
    </message>
    <message>
        <source>The write stopped at memory %1: the last memory the instrument confirmed is %2 (the names and memories 0 to %2 were written).</source>
        <translation>La escritura se detuvo en la memoria %1: la última memoria que confirmó el medidor es la %2 (se escribieron los nombres y las memorias del 0 al %2).</translation>
    </message>
    <message>
        <source>ERROR, No answer from Tarvisk.</source>
        <translation>ERROR, Tarvisk no responde.</translation>
    </message>
    <message>
        <source>Its list could not be read for the backup: nothing was written.</source>
        <translation>No se pudo leer la lista del medidor para la copia de seguridad: no se escribió nada.</translation>
    </message>
    <message>
        <source>The list was written, but it could not be read back to verify it.</source>
        <translation>La lista se escribió, pero no se pudo volver a leer para verificarla.</translation>
    </message>
    <message>
        <source>Writing to instrument. Memory:%1</source>
        <translation>Escribiendo en el medidor. Memoria:%1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between the last two of a list</comment>
        <translation> y </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A command (%1, as CH05) that the instrument answered for memory %2.</extracomment>
        <translation>%1 como %2</translation>
    </message>
    <message>
        <source>%1 as %2 (no memory: left out)</source>
        <translation>%1 como %2 (sin memoria: omitido)</translation>
    </message>
    <message>
        <source>Answered with another memory number: %1.</source>
        <translation>Respondió con otro número de memoria: %1.</translation>
    </message>
    <message>
        <source>Reading from instrument</source>
        <translation>Leyendo del medidor</translation>
    </message>
    <message>
        <source>Reading from instrument. Memory:%1</source>
        <translation>Leyendo del medidor. Memoria:%1</translation>
    </message>
    <message>
        <source>Writing to instrument </source>
        <translation>Escribiendo en el medidor </translation>
    </message>
    <message>
        <source>Reading from instrument for the backup. Memory:%1</source>
        <translation>Leyendo del medidor para la copia de seguridad. Memoria:%1</translation>
    </message>
    <message>
        <source>Waiting for the answer: write the changes?</source>
        <translation>Esperando la respuesta: ¿escribir los cambios?</translation>
    </message>
    <message>
        <source>Verifying. Memory:%1</source>
        <translation>Verificando. Memoria:%1</translation>
    </message>
    <message>
        <source>ERROR, the instrument&apos;s list could not be backed up: %1.<byte value="xd"/>
<byte value="xd"/>
Nothing was written.</source>
        <translation>ERROR, no se pudo hacer la copia de seguridad de la lista del medidor: %1.<byte value="xd"/>
<byte value="xd"/>
No se escribió nada.</translation>
    </message>
    <message>
        <source>ERROR, The list was written, but it could not be read back to verify it: %1.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>ERROR, La lista se escribió, pero no se pudo volver a leer para verificarla: %1.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <source>the name holds %1, which a .clf file saves as blanks</source>
        <translation>el nombre contiene %1, que un archivo .clf guarda como espacios</translation>
    </message>
    <message>
        <source>the name holds the control character %1, which Instrument Write refuses</source>
        <translation>el nombre contiene el carácter de control %1, que «Escribir en el medidor» rechaza</translation>
    </message>
    <message>
        <source>the name holds the control characters %1, which Instrument Write refuses</source>
        <translation>el nombre contiene los caracteres de control %1, que «Escribir en el medidor» rechaza</translation>
    </message>
    <message>
        <source>Memory %1: %2</source>
        <extracomment>A warning of Check List about a memory: %1 is its number, %2 what is wrong with it.</extracomment>
        <translation>Memoria %1: %2</translation>
    </message>
    <message>
        <source>the same frequency, polarisation and satellite as memory %1</source>
        <translation>misma frecuencia, polarización y satélite que la memoria %1</translation>
    </message>
    <message>
        <source>the tone is on at %1 MHz; a universal LNB wants it off below 11700 MHz</source>
        <extracomment>The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB, whose high band the tone chooses.</extracomment>
        <translation>el tono de 22 kHz está activado a %1 MHz; un LNB universal lo necesita desactivado por debajo de 11700 MHz</translation>
    </message>
    <message>
        <source>the tone is off at %1 MHz; a universal LNB wants it on from 11700 MHz up</source>
        <extracomment>The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB, whose high band the tone chooses.</extracomment>
        <translation>el tono de 22 kHz está desactivado a %1 MHz; un LNB universal lo necesita activado desde 11700 MHz</translation>
    </message>
    <message>
        <source>service ID %1 is not 0 to 65535</source>
        <translation>el ID de servicio %1 no está entre 0 y 65535</translation>
    </message>
    <message>
        <source>Satellite %1: %2</source>
        <extracomment>A warning of Check List about a satellite name: %1 is the satellite&apos;s number, %2 what is wrong with its name.</extracomment>
        <translation>Satélite %1: %2</translation>
    </message>
    <message>
        <source>Memory %1: &quot;%2&quot; holds %3</source>
        <extracomment>A name that Instrument Write refuses: %1 the memory&apos;s number, %2 its channel name (each control character in it written out, as backslash x13), %3 the control characters (as 0x13).</extracomment>
        <translation>Memoria %1: &quot;%2&quot; contiene %3</translation>
    </message>
    <message>
        <source>Satellite %1: &quot;%2&quot; holds %3</source>
        <extracomment>A name that Instrument Write refuses: %1 the satellite&apos;s number, %2 its name (each control character in it written out, as backslash x13), %3 the control characters (as 0x13).</extracomment>
        <translation>Satélite %1: &quot;%2&quot; contiene %3</translation>
    </message>
    <message>
        <source>ERROR, Instrument Write refuses this list: a name holds control characters, which upset the line to the instrument (XON and XOFF hold it, CR ends a command). Nothing was sent.</source>
        <translation>ERROR, «Escribir en el medidor» rechaza esta lista: un nombre contiene caracteres de control, que alteran la línea hacia el medidor (XON y XOFF la detienen, CR termina un comando). No se envió nada.</translation>
    </message>
    <message>
        <source>ERROR, Instrument Write refuses this list: names hold control characters, which upset the line to the instrument (XON and XOFF hold it, CR ends a command). Nothing was sent.</source>
        <translation>ERROR, «Escribir en el medidor» rechaza esta lista: hay nombres con caracteres de control, que alteran la línea hacia el medidor (XON y XOFF la detienen, CR termina un comando). No se envió nada.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more names (Edit &gt; Check List shows every one)</source>
        <translation>
            <numerusform>... y %n nombre más (Editar &gt; Revisar lista los muestra todos)</numerusform>
            <numerusform>... y %n nombres más (Editar &gt; Revisar lista los muestra todos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListDifferences</name>
    <message>
        <source>Empty</source>
        <extracomment>What an empty channel memory shows in a list of changes, in place of its fields.</extracomment>
        <translation>Vacía</translation>
    </message>
</context>
<context>
    <name>ListEdits</name>
    <message>
        <source>%1 is not a frequency: type a whole number of MHz, or 0 to empty the memory.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the text typed, in quotes.</extracomment>
        <translation>%1 no es una frecuencia: escriba un número entero de MHz, o 0 para vaciar la memoria.</translation>
    </message>
    <message>
        <source>The frequency %1 is too large.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the number typed, in quotes.</extracomment>
        <translation>La frecuencia %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>%1 MHz is below %2 MHz, where a memory keeps no frequency: type %2 or more, or 0 to empty the memory.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the number typed, %2 the lowest frequency a memory keeps (3000).</extracomment>
        <translation>%1 MHz está por debajo de %2 MHz, donde una memoria no guarda ninguna frecuencia: escriba %2 o más, o 0 para vaciar la memoria.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Larger than %1 MiB</source>
        <translation>Mayor de %1 MiB</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Holds a NUL byte, which no channel list file does</source>
        <translation>Contiene un byte NUL, que ningún archivo de lista de canales contiene</translation>
    </message>
    <message>
        <source>memory %1: frequency %2 is not above 0</source>
        <translation>memoria %1: la frecuencia %2 no es mayor que 0</translation>
    </message>
    <message>
        <source>memory %1: service ID %2 is not 0 to %3</source>
        <translation>memoria %1: el ID de servicio %2 no está entre 0 y %3</translation>
    </message>
    <message>
        <source>memory %1: the name %2</source>
        <translation>memoria %1: el nombre %2</translation>
    </message>
    <message>
        <source>satellite %1: the name %2</source>
        <translation>satélite %1: el nombre %2</translation>
    </message>
</context>
<context>
    <name>MemoryClipboard</name>
    <message>
        <source>The memories on the clipboard cannot be read.</source>
        <translation>No se pueden leer las memorias del portapapeles.</translation>
    </message>
    <message>
        <source>The text holds no memory.</source>
        <translation>El texto no contiene ninguna memoria.</translation>
    </message>
    <message>
        <source>The memories on the clipboard are refused: the name of the memory on line %1 %2.</source>
        <extracomment>%1 is the line of the clipboard&apos;s text that holds the memory, %2 why its name is refused (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>Se rechazan las memorias del portapapeles: el nombre de la memoria de la línea %1 %2.</translation>
    </message>
    <message>
        <source>The text is not memories as CSV:</source>
        <extracomment>The first line of why a text is not pasted; the problems of its lines follow.</extracomment>
        <translation>El texto no contiene memorias en formato CSV:</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <extracomment>The last line of why a text is not pasted, after the first problems of its lines: %n is how many more there are.</extracomment>
        <translation>
            <numerusform>(y %n más)</numerusform>
            <numerusform>(y %n más)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>no memory left for it</source>
        <extracomment>Why an entry of the import finds no memory: the memories from the chosen one up are taken.</extracomment>
        <translation>no queda memoria para ella</translation>
    </message>
</context>
<context>
    <name>ReadProblem</name>
    <message>
        <source>the %1 is missing</source>
        <extracomment>%1 names a field of a channel list file&apos;s line (as &quot;frequency&quot;).</extracomment>
        <translation>falta el campo %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a number</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is what the file holds in it, quoted.</extracomment>
        <translation>%1 %2 no es un número</translation>
    </message>
    <message>
        <source>%1 %2 is too large</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is what the file holds in it, quoted.</extracomment>
        <translation>%1 %2 es demasiado grande</translation>
    </message>
    <message>
        <source>%1 %2 is not above %3</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is the number the file holds in it, %3 the number it must be above.</extracomment>
        <translation>%1 %2 no es mayor que %3</translation>
    </message>
    <message>
        <source>%1 %2 is not %3 to %4</source>
        <extracomment>%1 names a field (as &quot;memory&quot;), %2 is the number the file holds in it, %3 to %4 the numbers it takes.</extracomment>
        <translation>%1 %2 no está entre %3 y %4</translation>
    </message>
    <message>
        <source>the line ends after the %1: the %2 is missing</source>
        <extracomment>%1 and %2 name fields of a channel list file&apos;s line (as &quot;frequency&quot; and &quot;name&quot;).</extracomment>
        <translation>la línea termina tras el campo %1: falta el campo %2</translation>
    </message>
    <message>
        <source>the name is cut short by the end of the line: %1 of %2 characters</source>
        <extracomment>%1 is how many characters of a channel name a line holds, %2 how many a name has (10).</extracomment>
        <translation>el nombre queda cortado por el final de la línea: %1 de %2 caracteres</translation>
    </message>
    <message>
        <source>no comma after the %1 characters of the name</source>
        <extracomment>%1 is how many characters a channel name has in the file (10).</extracomment>
        <translation>no hay coma tras los %1 caracteres del nombre</translation>
    </message>
    <message>
        <source>memory</source>
        <extracomment>A field of a channel list file&apos;s line: the memory&apos;s number.</extracomment>
        <translation>memoria</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of a channel list file&apos;s line: the channel&apos;s name.</extracomment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>13/18V flag</source>
        <extracomment>A field of a channel list file&apos;s line: the LNB supply voltage, 13 or 18 V.</extracomment>
        <translation>indicador 13/18V</translation>
    </message>
    <message>
        <source>22KHz flag</source>
        <extracomment>A field of a channel list file&apos;s line: the 22 kHz tone, on or off.</extracomment>
        <translation>indicador 22 kHz</translation>
    </message>
    <message>
        <source>satellite</source>
        <extracomment>A field of a channel list file&apos;s line: the satellite&apos;s number.</extracomment>
        <translation>satélite</translation>
    </message>
    <message numerus="yes">
        <source>the satellite names line is %n characters long, not %1</source>
        <extracomment>%n is how many characters the first line of a channel list file holds, %1 how many it must hold (100: ten names of 10).</extracomment>
        <translation>
            <numerusform>la línea de nombres de satélite tiene %n carácter, no %1</numerusform>
            <numerusform>la línea de nombres de satélite tiene %n caracteres, no %1</numerusform>
        </translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <extracomment>A fault of a CSV line&apos;s quoting.</extracomment>
        <translation>texto tras unas comillas de cierre</translation>
    </message>
    <message>
        <source>a quote inside a field without quotes</source>
        <extracomment>A fault of a CSV line&apos;s quoting.</extracomment>
        <translation>comillas dentro de un campo sin comillas</translation>
    </message>
    <message>
        <source>a CR that ends no line, outside quotes</source>
        <extracomment>A fault of a CSV line&apos;s quoting: a CR byte that is not before an LF.</extracomment>
        <translation>un CR fuera de comillas que no termina ninguna línea</translation>
    </message>
    <message>
        <source>a quote left open at the end of the text</source>
        <extracomment>A fault of a CSV text&apos;s quoting.</extracomment>
        <translation>comillas abiertas al final del texto</translation>
    </message>
    <message>
        <source>%1 %2 is longer than %3 characters</source>
        <extracomment>%1 is a CSV column (as &quot;name&quot;), %2 what a line holds in it, quoted, %3 the most characters a name has (10).</extracomment>
        <translation>%1 %2 tiene más de %3 caracteres</translation>
    </message>
    <message>
        <source>%1 %2 is neither %3 nor %4</source>
        <extracomment>%1 is a CSV column (as &quot;lnb&quot;), %2 what a line holds in it, quoted, %3 and %4 the two words it takes (as 13V and 18V).</extracomment>
        <translation>%1 %2 no es ni %3 ni %4</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <extracomment>Why a field of a CSV file cannot be read: its bytes are no UTF-8 text.</extracomment>
        <translation>no es UTF-8</translation>
    </message>
    <message>
        <source>a character Latin-1 cannot hold (%1)</source>
        <extracomment>Why a field of a CSV file cannot be read: %1 is a character (as U+20AC) beyond the Latin-1 characters the list holds.</extracomment>
        <translation>un carácter que Latin-1 no admite (%1)</translation>
    </message>
    <message>
        <source>an empty line</source>
        <extracomment>A line of a CSV file that holds nothing.</extracomment>
        <translation>una línea vacía</translation>
    </message>
    <message numerus="yes">
        <source>%n fields, not %1</source>
        <extracomment>%n is how many fields a line of a file holds, %1 how many it must hold.</extracomment>
        <translation>
            <numerusform>%n campo, no %1</numerusform>
            <numerusform>%n campos, no %1</numerusform>
        </translation>
    </message>
    <message>
        <source>memory %1 is on line %2 already</source>
        <extracomment>Two lines of a CSV file for one memory: %1 is the memory, %2 the earlier line.</extracomment>
        <translation>la memoria %1 ya está en la línea %2</translation>
    </message>
    <message>
        <source>frequency %1 is not above 0</source>
        <extracomment>%1 is the frequency a line of a CSV file gives.</extracomment>
        <translation>la frecuencia %1 no es mayor que 0</translation>
    </message>
    <message>
        <source>frequency 0 is not above 0 (an empty memory has no row)</source>
        <translation>la frecuencia 0 no es mayor que 0 (una memoria vacía no tiene fila)</translation>
    </message>
    <message>
        <source>satellite %1 is named %2 on line %3, not %4</source>
        <extracomment>Two lines of a CSV file that name one satellite differently: %1 is the satellite&apos;s number, %2 the earlier name, %3 the earlier line, %4 this line&apos;s name.</extracomment>
        <translation>el satélite %1 se llama %2 en la línea %3, no %4</translation>
    </message>
    <message>
        <source>the first line is not the header %1</source>
        <extracomment>%1 is the header line a CSV file of the editor starts with (the names of its columns).</extracomment>
        <translation>la primera línea no es la cabecera %1</translation>
    </message>
    <message>
        <source>frequency 0</source>
        <extracomment>An entry whose frequency is 0, which tunes nothing.</extracomment>
        <translation>frecuencia 0</translation>
    </message>
    <message numerus="yes">
        <source>%n fields, more than the header&apos;s %1</source>
        <extracomment>%n is how many fields a line of a spreadsheet&apos;s table holds, %1 how many columns its header names.</extracomment>
        <translation>
            <numerusform>%n campo, más que los %1 de la cabecera</numerusform>
            <numerusform>%n campos, más que los %1 de la cabecera</numerusform>
        </translation>
    </message>
    <message>
        <source>polarisation %1 is not H, V, L or R</source>
        <extracomment>%1 is what a line holds for the polarisation, quoted; H, V, L and R are what it takes.</extracomment>
        <translation>la polarización %1 no es H, V, L ni R</translation>
    </message>
    <message>
        <source>name %1 %2</source>
        <extracomment>%1 is a service&apos;s name, quoted, %2 why it cannot be taken (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>nombre %1 %2</translation>
    </message>
    <message>
        <source>no frequency</source>
        <extracomment>An entry that gives no frequency.</extracomment>
        <translation>sin frecuencia</translation>
    </message>
    <message>
        <source>cable (%1), not a satellite entry</source>
        <extracomment>An entry of a cable delivery system (%1, as DVB-C), which the meter does not tune.</extracomment>
        <translation>cable (%1), no es una entrada de satélite</translation>
    </message>
    <message>
        <source>terrestrial (%1), not a satellite entry</source>
        <extracomment>An entry of a terrestrial delivery system (%1, as DVB-T), which the meter does not tune.</extracomment>
        <translation>terrestre (%1), no es una entrada de satélite</translation>
    </message>
    <message>
        <source>terrestrial radio (%1), not a satellite entry</source>
        <extracomment>An entry of a terrestrial radio system (%1, as DAB), which the meter does not tune.</extracomment>
        <translation>radio terrestre (%1), no es una entrada de satélite</translation>
    </message>
    <message>
        <source>satellite (%1), not DVB-S or DVB-S2</source>
        <extracomment>An entry of a satellite delivery system (%1, as ISDB-S) other than the two the meter receives.</extracomment>
        <translation>satélite (%1), no es DVB-S ni DVB-S2</translation>
    </message>
    <message>
        <source>delivery system %1, not a satellite entry</source>
        <extracomment>An entry of a delivery system that libdvbv5 numbers %1 and the meter does not tune.</extracomment>
        <translation>sistema de transmisión %1, no es una entrada de satélite</translation>
    </message>
    <message>
        <source>no delivery system</source>
        <extracomment>An entry of a DVBv5 file that names no delivery system.</extracomment>
        <translation>sin sistema de transmisión</translation>
    </message>
    <message>
        <source>name %1</source>
        <extracomment>Why an entry&apos;s name cannot be taken: %1 says why (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>nombre %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a problem of a file is: %1 is the line&apos;s number.</extracomment>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>line %1 %2</source>
        <extracomment>Where a problem of a file is: %1 is the line&apos;s number, %2 how the file names the entry there (as &quot;[CH25: RTL] 506000000&quot;).</extracomment>
        <translation>línea %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The end of a list of problems that shows the first ones: %n how many more there are.</extracomment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>frequency</source>
        <extracomment>The name of a field that a reason names, as in &quot;frequency &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>frecuencia</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The name of a field that a reason names, as in &quot;symbol rate &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>velocidad de símbolo</translation>
    </message>
    <message>
        <source>service ID</source>
        <extracomment>The name of a field that a reason names, as in &quot;service ID &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>ID de servicio</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1...&apos; (%n more characters)</source>
        <extracomment>A field that a reason quotes, cut short: %1 its first characters, %n how many more it has.</extracomment>
        <translation>
            <numerusform>&apos;%1...&apos; (%n carácter más)</numerusform>
            <numerusform>&apos;%1...&apos; (%n caracteres más)</numerusform>
        </translation>
    </message>
    <message>
        <source>holds the control character %1</source>
        <extracomment>Why a name cannot be taken: %1 is the control character (as 0x13). The sentence follows what has the name (&quot;name &apos;Ab&apos; holds the control character 0x13&quot;).</extracomment>
        <translation>contiene el carácter de control %1</translation>
    </message>
    <message>
        <source>%1 %2 is above %3</source>
        <extracomment>%1 names a field (as &quot;service ID&quot;), %2 is what the file holds in it, quoted, %3 the largest number the field takes.</extracomment>
        <translation>%1 %2 es mayor que %3</translation>
    </message>
    <message>
        <source>is longer than %1 bytes, which no service name is</source>
        <extracomment>Why a service&apos;s name cannot be taken: %1 is the most bytes a DVB service name has (255). The sentence follows the name (&quot;name &apos;Abc...&apos; is longer than 255 bytes, ...&quot;).</extracomment>
        <translation>supera los %1 bytes, más que cualquier nombre de servicio</translation>
    </message>
    <message>
        <source>frequency %1 is too low for kHz: MHz written where kHz belong</source>
        <extracomment>%1 is a frequency that a file gives in kHz, too low to be one: it is in MHz.</extracomment>
        <translation>la frecuencia %1 es demasiado baja para kHz: MHz escritos donde van kHz</translation>
    </message>
    <message>
        <source>frequency is too large</source>
        <extracomment>A frequency in kHz larger than any the editor keeps.</extracomment>
        <translation>la frecuencia es demasiado grande</translation>
    </message>
    <message>
        <source>polarization %1 is not 0, 1, 2 or 3</source>
        <extracomment>%1 is a transponder&apos;s polarization attribute in a satellites.xml, quoted; 0 to 3 are what it takes.</extracomment>
        <translation>la polarización %1 no es 0, 1, 2 ni 3</translation>
    </message>
    <message>
        <source>its satellite&apos;s position %1 is not tenths of a degree from -1800 to 1800</source>
        <extracomment>%1 is the position attribute of a transponder&apos;s satellite in a satellites.xml, quoted.</extracomment>
        <translation>la posición %1 de su satélite no está en décimas de grado de -1800 a 1800</translation>
    </message>
    <message>
        <source>&lt;%1&gt;, not a satellite entry</source>
        <extracomment>A transponder of a satellites.xml in a list (%1, as &lt;cable&gt;) of no satellite.</extracomment>
        <translation>&lt;%1&gt;, no es una entrada de satélite</translation>
    </message>
    <message>
        <source>the XML stops being readable here (%1), the rest is not read</source>
        <extracomment>%1 is why the XML reader stops (its own words).</extracomment>
        <translation>el XML deja de ser legible aquí (%1), el resto no se lee</translation>
    </message>
    <message>
        <source>section %1, not a satellite entry</source>
        <extracomment>A line of a scan table in a section (%1, quoted: the system before the &apos;/&apos;) of no satellite system.</extracomment>
        <translation>sección %1, no es una entrada de satélite</translation>
    </message>
    <message>
        <source>first word %1 is neither S nor S2</source>
        <extracomment>A line of a scan table (its first word %1, quoted) that is no DVB-S or DVB-S2 transponder.</extracomment>
        <translation>la primera palabra %1 no es ni S ni S2</translation>
    </message>
    <message numerus="yes">
        <source>%n words, not at least 4</source>
        <extracomment>%n is how many words a line of a scan table holds; a transponder&apos;s line has at least 4.</extracomment>
        <translation>
            <numerusform>%n palabra, no al menos 4</numerusform>
            <numerusform>%n palabras, no al menos 4</numerusform>
        </translation>
    </message>
    <message>
        <source>outside any section</source>
        <extracomment>A line of a scan table before its first section (&quot;[dvb-s/...]&quot;).</extracomment>
        <translation>fuera de toda sección</translation>
    </message>
    <message>
        <source>no source</source>
        <extracomment>A line of a VDR channels.conf without a source (the field that names the satellite).</extracomment>
        <translation>sin fuente</translation>
    </message>
    <message>
        <source>cable (source C), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of a cable channel (its source is C).</extracomment>
        <translation>cable (fuente C), no es una entrada de satélite</translation>
    </message>
    <message>
        <source>terrestrial (source T), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of a terrestrial channel (its source is T).</extracomment>
        <translation>terrestre (fuente T), no es una entrada de satélite</translation>
    </message>
    <message>
        <source>terrestrial (ATSC, source A), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of an ATSC channel (its source is A).</extracomment>
        <translation>terrestre (ATSC, fuente A), no es una entrada de satélite</translation>
    </message>
    <message>
        <source>source %1, not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf whose source (%1, quoted) is no satellite.</extracomment>
        <translation>fuente %1, no es una entrada de satélite</translation>
    </message>
    <message>
        <source>source %1 gives no orbital position</source>
        <extracomment>A satellite source of a VDR channels.conf (%1, quoted) that is no orbital position (as S19.2E).</extracomment>
        <translation>la fuente %1 no da ninguna posición orbital</translation>
    </message>
    <message>
        <source>parameters %1 do not read</source>
        <extracomment>The parameters field of a VDR channels.conf line (%1, quoted) that is no list of parameters.</extracomment>
        <translation>los parámetros %1 no se pueden leer</translation>
    </message>
    <message>
        <source>parameters %1 give no polarisation (H, V, L or R)</source>
        <extracomment>The parameters field of a VDR channels.conf line (%1, quoted) without the letter of a polarisation.</extracomment>
        <translation>los parámetros %1 no dan ninguna polarización (H, V, L o R)</translation>
    </message>
    <message>
        <source>terrestrial (tzap), not a satellite entry</source>
        <extracomment>A line of a ZAP channel list of a terrestrial receiver (tzap).</extracomment>
        <translation>terrestre (tzap), no es una entrada de satélite</translation>
    </message>
    <message>
        <source>cable (czap), not a satellite entry</source>
        <extracomment>A line of a ZAP channel list of a cable receiver (czap).</extracomment>
        <translation>cable (czap), no es una entrada de satélite</translation>
    </message>
    <message>
        <source>polarisation %1 is not h, v, l or r</source>
        <extracomment>%1 is what a ZAP line holds for the polarisation, quoted; h, v, l and r are what it takes.</extracomment>
        <translation>la polarización %1 no es h, v, l ni r</translation>
    </message>
    <message>
        <source>an end-of-file mark (Ctrl+Z) ends the text here, and lines with data follow it</source>
        <translation>una marca de fin de archivo (Ctrl+Z) termina aquí el texto, y la siguen líneas con datos</translation>
    </message>
</context>
<context>
    <name>TunableBands</name>
    <message>
        <source>%1 MHz is outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz)</source>
        <translation>%1 MHz está fuera de las bandas que sintoniza un medidor (950 a 2150, 3400 a 4200 y 10700 a 12750 MHz)</translation>
    </message>
</context>
<context>
    <name>chanedit</name>
    <message>
        <source>Channel list editor</source>
        <translation>Editor de listas de canales</translation>
    </message>
</context>
<context>
    <name>downloader::AboutBox</name>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title (shown by task switchers); %1 is the program: fwsend or fwbasic.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Firmware Downloader %1</source>
        <extracomment>The About box&apos;s first line; %1 is the version.</extracomment>
        <translation>Cargador de firmware %1</translation>
    </message>
    <message>
        <source>Is used to transfer firmware to </source>
        <extracomment>The About box&apos;s second line; the meter&apos;s name follows on the line below it.</extracomment>
        <translation>Se usa para transferir firmware a </translation>
    </message>
    <message>
        <source>With support for DVB firmware upgrade</source>
        <translation>Con actualización de firmware DVB</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>downloader::ChannelTablesTransfer</name>
    <message>
        <source>Transmiting lists.</source>
        <translation>Transmitiendo listas.</translation>
    </message>
    <message>
        <source>Lists sent.</source>
        <translation>Listas enviadas.</translation>
    </message>
    <message>
        <source>Lists cancelled: sent in part.</source>
        <translation>Listas canceladas: enviadas en parte.</translation>
    </message>
    <message>
        <source>Sending the lists failed.<byte value="xd"/>
Please try again.</source>
        <translation>Falló el envío de las listas.<byte value="xd"/>
Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>downloader::DownloaderWindow</name>
    <message>
        <source>Send Channel lists</source>
        <translation>Enviar listas de canales</translation>
    </message>
    <message>
        <source>The Instrument may be left without working firmware.</source>
        <translation>El medidor puede quedarse sin un firmware que funcione.</translation>
    </message>
    <message>
        <source>The Instrument&apos;s DVB module may be left without working firmware.</source>
        <translation>El módulo DVB del medidor puede quedarse sin un firmware que funcione.</translation>
    </message>
    <message>
        <source>The Instrument&apos;s T/T2 module may be left without working firmware.</source>
        <translation>El módulo T/T2 del medidor puede quedarse sin un firmware que funcione.</translation>
    </message>
    <message>
        <source>The Instrument may be left with part of the channel tables.</source>
        <translation>El medidor puede quedarse con solo una parte de las tablas de canales.</translation>
    </message>
    <message>
        <source>Firmware Downloader for Quintavel S2/T2</source>
        <translation>Cargador de firmware para Quintavel S2/T2</translation>
    </message>
    <message>
        <source>Send Tarvisk Firmware</source>
        <translation>Enviar firmware Tarvisk</translation>
    </message>
    <message>
        <source>Send DVB Firmware</source>
        <translation>Enviar firmware DVB</translation>
    </message>
    <message>
        <source>Send T/T2 Firmware</source>
        <translation>Enviar firmware T/T2</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>COM &amp;%1</source>
        <extracomment>An item of the Port menu: the serial port COM1..COM8; &amp; marks its digit as the mnemonic.</extracomment>
        <translation>COM &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Line Monitor...</source>
        <translation>&amp;Monitor de línea...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of the menu bar: shows the About box.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A command of the menu bar: ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Open Firmware file</source>
        <translation>Abrir archivo de firmware</translation>
    </message>
    <message>
        <source>Firmware file (*.hex)</source>
        <translation>Archivo de firmware (*.hex)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>Archivo de firmware (*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.cod)</source>
        <translation>Archivo de firmware (*.cod)</translation>
    </message>
    <message>
        <source>Channel tables (*.txt)</source>
        <translation>Tablas de canales (*.txt)</translation>
    </message>
    <message>
        <source>Open Channel tables file</source>
        <translation>Abrir archivo de tablas de canales</translation>
    </message>
    <message>
        <source>Select Port...</source>
        <extracomment>The status line while no port is open: the person chooses one in the Port menu.</extracomment>
        <translation>Seleccione puerto...</translation>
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
        <translation>Hay una transferencia en curso. ¿Detenerla y salir?<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The title of the question asked on Exit while a transfer runs.</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>downloader::DvbDownload</name>
    <message>
        <source>Download failed.<byte value="xd"/>
<byte value="xd"/>
Please try again.</source>
        <translation>La carga ha fallado.<byte value="xd"/>
<byte value="xd"/>
Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Wait: this takes 1 minute.</source>
        <translation>Espere: tarda 1 minuto.</translation>
    </message>
    <message>
        <source>Download cancelled.<byte value="xd"/>
<byte value="xd"/>
The DVB module did not get the whole image and keeps its firmware.<byte value="xd"/>
Switch the instrument off and on again before the next try.</source>
        <translation>Carga cancelada.<byte value="xd"/>
<byte value="xd"/>
El módulo DVB no recibió la imagen completa y conserva su firmware.<byte value="xd"/>
Apague y vuelva a encender el medidor antes del siguiente intento.</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>The title of the DVB download&apos;s closing messages.</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Preparing for download.</source>
        <translation>Preparando la carga.</translation>
    </message>
    <message>
        <source>Downloading.</source>
        <translation>Cargando.</translation>
    </message>
    <message>
        <source>FLASHING</source>
        <extracomment>The large progress text while the DVB module writes the image into its flash memory.</extracomment>
        <translation>GRABANDO</translation>
    </message>
    <message>
        <source>Download comleted.<byte value="xd"/>
<byte value="xd"/>
Power off instrument.</source>
        <translation>Carga completada.<byte value="xd"/>
<byte value="xd"/>
Apague el medidor.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Carga cancelada.</translation>
    </message>
</context>
<context>
    <name>downloader::HexDownload</name>
    <message>
        <source>Not a valid Instrument-firmware file.</source>
        <translation>No es un archivo de firmware del medidor válido.</translation>
    </message>
    <message>
        <source>Lost contact with Instrument.<byte value="xd"/>
You have to use the external powersupply...</source>
        <translation>Se perdió el contacto con el medidor.<byte value="xd"/>
Debe usar la alimentación externa...</translation>
    </message>
    <message>
        <source>Error while downloading.<byte value="xd"/>
Please try again...</source>
        <translation>Error durante la carga.<byte value="xd"/>
Inténtelo de nuevo...</translation>
    </message>
</context>
<context>
    <name>downloader::InputFile</name>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacío.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be found.</source>
        <translation>No se encuentra %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is too large: more than %2 bytes.</source>
        <extracomment>%1 is the file, %2 the largest size the transfer takes.</extracomment>
        <translation>%1 es demasiado grande: más de %2 bytes.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s own words about why it cannot be read.</extracomment>
        <translation>No se puede leer %1: %2.</translation>
    </message>
</context>
<context>
    <name>downloader::IspDownload</name>
    <message>
        <source>%1 was ended by signal %2.</source>
        <extracomment>%1 is the ISP tool&apos;s name, %2 the number of the signal that ended it.</extracomment>
        <translation>%1 terminó por la señal %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <extracomment>%1 is the ISP tool&apos;s name, %2 its exit status.</extracomment>
        <translation>%1 terminó con el estado %2.</translation>
    </message>
    <message>
        <source>The ISP tool takes no file name with a blank:<byte value="xd"/>
%1</source>
        <translation>La herramienta ISP no admite nombres de archivo con espacios:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Lost contact with Instrument.<byte value="xd"/>
%1</source>
        <extracomment>%1 is the system&apos;s own words about the failed write.</extracomment>
        <translation>Se perdió el contacto con el medidor.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Can&apos;t start the ISP tool.<byte value="xd"/>
%1</source>
        <translation>No se puede iniciar la herramienta ISP.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The ISP tool did not finish within %1 and was ended.<byte value="xd"/>
Remove power from Instrument and retry.</source>
        <extracomment>%1 is how long the tool may run: &quot;15 minutes&quot;, &quot;12 seconds&quot;.</extracomment>
        <translation>La herramienta ISP no terminó en %1 y se detuvo.<byte value="xd"/>
Desconecte la alimentación del medidor y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Download failed.<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Please try again.</source>
        <extracomment>%1 says how the ISP tool ended.</extracomment>
        <translation>La carga ha fallado.<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Please remove power from instrument, wait a few seconds<byte value="xd"/>
and then insert it again to restart.</source>
        <translation>Desconecte la alimentación del medidor, espere unos segundos<byte value="xd"/>
y vuelva a conectarla para reiniciar.</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The button that stops the ISP tool&apos;s run.</extracomment>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Download stopped.</source>
        <extracomment>The status line once the ISP tool&apos;s run was stopped with &quot;Abort&quot;.</extracomment>
        <translation>Carga interrumpida.</translation>
    </message>
    <message>
        <source>Download stopped.<byte value="xd"/>
<byte value="xd"/>
The instrument&apos;s T/T2 module is left without working firmware until the download is repeated.<byte value="xd"/>
Its loader lives in ROM and is not touched: a new download brings the firmware back.</source>
        <extracomment>The message once the ISP tool&apos;s run was stopped with &quot;Abort&quot;: the tool wipes the T/T2 module&apos;s flash before it writes, and the module&apos;s loader (in its ROM) takes a new download.</extracomment>
        <translation>Carga interrumpida.<byte value="xd"/>
<byte value="xd"/>
El módulo T/T2 del medidor queda sin un firmware que funcione hasta que se repita la carga.<byte value="xd"/>
Su cargador de arranque está en ROM y no se modifica: una nueva carga recupera el firmware.</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>The title of the message that the T/T2 download was stopped.</extracomment>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>downloader::LoaderExchange</name>
    <message>
        <source>Error while downloading.<byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
Please try again...</source>
        <extracomment>%1 is the fault as the instrument&apos;s firmware loader reports it.</extracomment>
        <translation>Error durante la carga.<byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
Inténtelo de nuevo...</translation>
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
        <translation>1. Desconecte la alimentación y apague el medidor.<byte value="xd"/>
2. Pulse Aceptar<byte value="xd"/>
3. Conecte el cargador al medidor...<byte value="xd"/>
<byte value="xd"/>
¡ATENCIÓN! Debe usar alimentación externa (cargador).<byte value="xd"/>
          Y el interruptor debe estar en OFF.</translation>
    </message>
    <message>
        <source>%1% done</source>
        <extracomment>The large progress text of a transfer: how much of the file has gone out, in per cent.</extracomment>
        <translation>%1% completado</translation>
    </message>
    <message>
        <source>Select the comport that the<byte value="xd"/>
instrument is connected to...</source>
        <translation>Seleccione el puerto COM al que<byte value="xd"/>
está conectado el medidor...</translation>
    </message>
    <message>
        <source>Select the comport that the<byte value="xd"/>
Instrument is connected to...</source>
        <translation>Seleccione el puerto COM al que<byte value="xd"/>
está conectado el medidor...</translation>
    </message>
    <message>
        <source>1. Turn on the instrument.<byte value="xd"/>
2. Wait for instrument to startup completely.<byte value="xd"/>
3. Klick OK.<byte value="xd"/>
</source>
        <translation>1. Encienda el medidor.<byte value="xd"/>
2. Espere a que arranque del todo.<byte value="xd"/>
3. Pulse Aceptar.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No contact with Instrument...<byte value="xd"/>
Remove power from Instrument and retry.<byte value="xd"/>
Check comport!</source>
        <translation>Sin contacto con el medidor...<byte value="xd"/>
Desconecte la alimentación del medidor y vuelva a intentarlo.<byte value="xd"/>
¡Compruebe el puerto COM!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of an error message.</extracomment>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Abort Search...</source>
        <translation>Parar búsqueda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops a transfer where it can stop safely.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <extracomment>The large progress text of a transfer that was stopped.</extracomment>
        <translation>CANCELADO</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Found Instrument.</source>
        <translation>Medidor encontrado.</translation>
    </message>
</context>
<context>
    <name>downloader::TransferPort</name>
    <message>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the COM name or device chosen, %2 the reason it cannot be used.</extracomment>
        <translation>ERROR, No se puede usar el puerto COM &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t get commport state.</source>
        <translation>ERROR, No se puede leer el estado del puerto COM.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t set commport state.</source>
        <translation>ERROR, No se puede ajustar el estado del puerto COM.</translation>
    </message>
    <message>
        <source>The Instrument sends more than expected.<byte value="xd"/>
Is it in its normal mode? Switch it off and on again, and retry.</source>
        <translation>El medidor envía más de lo esperado.<byte value="xd"/>
¿Está en su modo normal? Apáguelo, vuelva a encenderlo e inténtelo de nuevo.</translation>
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
        <translation>No</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>editor::CheckListDialog</name>
    <message>
        <source>Check List</source>
        <translation>Revisar lista</translation>
    </message>
    <message>
        <source>Nothing to warn about.</source>
        <translation>No hay avisos.</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings; activate one to choose its memory.</source>
        <translation>
            <numerusform>%n aviso; actívelo para ir a su memoria.</numerusform>
            <numerusform>%n avisos; active uno para ir a su memoria.</numerusform>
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
        <translation>Rellenar por posición</translation>
    </message>
    <message>
        <source>Add a source</source>
        <translation>Añadir una fuente</translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>Column headers of the orbital positions: the position (as 19.2E), the satellites there, the transponders in the Ku band and in the C band, the source files with their dates, how many memories to fill, the LNB type, and the satellite slot the memories go to.</extracomment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satélites</translation>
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
        <translation>Fuente y fecha</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>0: a share of the free memories</source>
        <translation>0: una parte de las memorias libres</translation>
    </message>
    <message>
        <source>Add &amp;Source...</source>
        <translation>Añadir &amp;fuente...</translation>
    </message>
    <message>
        <source>&amp;Count (0: a share of the free memories):</source>
        <translation>&amp;Cantidad (0: parte de las memorias libres):</translation>
    </message>
    <message>
        <source>&amp;LNB:</source>
        <translation>&amp;LNB:</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>From &amp;memory:</source>
        <translation>Desde &amp;memoria:</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>Column headers of the preview: the memory number filled, the orbital position, the transponder (frequency and polarisation), the channel name given, and what the memory held.</extracomment>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Replaces</source>
        <translation>Sustituye</translation>
    </message>
    <message>
        <source>Check the positions to fill.</source>
        <translation>Marque las posiciones a rellenar.</translation>
    </message>
    <message>
        <source>%1: satellite %2 &apos;%3&apos; (named now)</source>
        <translation>%1: satélite %2 &apos;%3&apos; (nombrado ahora)</translation>
    </message>
    <message>
        <source>%1: satellite %2 &apos;%3&apos;</source>
        <translation>%1: satélite %2 &apos;%3&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n left out: outside the bands the meter tunes (%1 to %2 MHz).</source>
        <extracomment>The transponders of a position&apos;s sources that are never offered: %n of them, between %1 and %2 MHz.</extracomment>
        <translation>
            <numerusform>%n descartado: fuera de las bandas que sintoniza el medidor (%1 a %2 MHz).</numerusform>
            <numerusform>%n descartados: fuera de las bandas que sintoniza el medidor (%1 a %2 MHz).</numerusform>
        </translation>
    </message>
    <message>
        <source>auto</source>
        <extracomment>The satellite slot column when the fill chooses the slot itself.</extracomment>
        <translation>auto</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Ranura</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A satellite slot to choose: its number and its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Automatic: the slot whose name shows the position, else a free one</source>
        <translation>Automática: la ranura cuyo nombre muestra la posición; si no, una libre</translation>
    </message>
    <message>
        <source>&amp;Name it for the position</source>
        <translation>&amp;Renombrar según la posición</translation>
    </message>
    <message>
        <source>Also when memories use the slot: they then show the new name</source>
        <translation>También si hay memorias que usan la ranura: mostrarán el nombre nuevo</translation>
    </message>
    <message>
        <source>Sa&amp;tellite:</source>
        <translation>Sa&amp;télite:</translation>
    </message>
    <message numerus="yes">
        <source>%1: satellite %2 &apos;%3&apos; (named now; %n memories in use show the new name)</source>
        <translation>
            <numerusform>%1: satélite %2 &apos;%3&apos; (nombrado ahora; %n memoria en uso muestra el nombre nuevo)</numerusform>
            <numerusform>%1: satélite %2 &apos;%3&apos; (nombrado ahora; %n memorias en uso muestran el nombre nuevo)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>ZAP channel list (*.conf)</source>
        <translation>Lista de canales ZAP (*.conf)</translation>
    </message>
    <message>
        <source>Import from</source>
        <translation>Importar desde</translation>
    </message>
    <message>
        <source>Choose a scan table or a file.</source>
        <translation>Elija una tabla de escaneo o un archivo.</translation>
    </message>
    <message>
        <source>(a scan table)</source>
        <extracomment>The scan table list&apos;s first entry, while no table is chosen.</extracomment>
        <translation>(una tabla de escaneo)</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Archivo...</translation>
    </message>
    <message>
        <source>&amp;Scan table:</source>
        <translation>&amp;Tabla de escaneo:</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de servicio</translation>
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
        <translation>Marcar to&amp;do</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>Desmarcar t&amp;odo</translation>
    </message>
    <message>
        <source>Into the &amp;empty memories from</source>
        <translation>En las memorias &amp;vacías desde</translation>
    </message>
    <message>
        <source>Into e&amp;very memory from, overwriting</source>
        <translation>&amp;En todas las memorias desde, sobrescribiendo</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Dónde van</translation>
    </message>
    <message>
        <source>&amp;Memory:</source>
        <translation>&amp;Memoria:</translation>
    </message>
    <message>
        <source>&amp;Name it</source>
        <translation>&amp;Nombrar</translation>
    </message>
    <message>
        <source>Universal (22 kHz from 11700 MHz)</source>
        <extracomment>An LNB type: a universal LNB, the 22 kHz tone on from 11700 MHz up.</extracomment>
        <translation>Universal (22 kHz desde 11700 MHz)</translation>
    </message>
    <message>
        <source>Single (no 22 kHz)</source>
        <extracomment>An LNB type: a single-band LNB, the 22 kHz tone never on.</extracomment>
        <translation>Monobanda (sin 22 kHz)</translation>
    </message>
    <message>
        <source>What they become</source>
        <translation>Cómo quedan</translation>
    </message>
    <message>
        <source>Sa&amp;tellite:</source>
        <translation>&amp;Satélite:</translation>
    </message>
    <message>
        <source>&amp;LNB:</source>
        <translation>&amp;LNB:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>1 memory shows &apos;%1&apos; and will show the new name.</source>
        <translation>1 memoria muestra &apos;%1&apos; y mostrará el nombre nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories show &apos;%1&apos; and will show the new name.</source>
        <translation>
            <numerusform>%n memoria muestra &apos;%1&apos; y mostrará el nombre nuevo.</numerusform>
            <numerusform>%n memorias muestran &apos;%1&apos; y mostrarán el nombre nuevo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The satellite&apos;s new name %1: nothing was imported yet.</source>
        <translation>El nombre nuevo del satélite %1: aún no se importó nada.</translation>
    </message>
    <message>
        <source>ERROR, %1 is refused, nothing was imported:</source>
        <translation>ERROR, %1 rechazado, no se importó nada:</translation>
    </message>
    <message>
        <source>%1 has bad rows.</source>
        <translation>%1 tiene filas erróneas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries.</source>
        <extracomment>What a file to import holds: %1 the file&apos;s name, %2 its format (DVBv5, ZAP, satellites.xml, VDR channels.conf, scanfile.dvb, CSV table).</extracomment>
        <translation>
            <numerusform>%1 (%2): %n entrada de satélite.</numerusform>
            <numerusform>%1 (%2): %n entradas de satélite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries, %3 of them outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz): never placed.</source>
        <translation>
            <numerusform>%1 (%2): %n entrada de satélite, %3 de ellas fuera de las bandas que sintoniza un medidor (950 a 2150, 3400 a 4200 y 10700 a 12750 MHz): nunca se colocan.</numerusform>
            <numerusform>%1 (%2): %n entradas de satélite, %3 de ellas fuera de las bandas que sintoniza un medidor (950 a 2150, 3400 a 4200 y 10700 a 12750 MHz): nunca se colocan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped:</source>
        <extracomment>The heading of the lines a file to import holds that were not read.</extracomment>
        <translation>Omitidas:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (CSV): %n memories, each into its own memory number.</source>
        <translation>
            <numerusform>%1 (CSV): %n memoria, cada una en su propio número de memoria.</numerusform>
            <numerusform>%1 (CSV): %n memorias, cada una en su propio número de memoria.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n checked entries fit.</source>
        <translation>
            <numerusform>Entrada marcada que cabe: %1 de %n.</numerusform>
            <numerusform>Entradas marcadas que caben: %1 de %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ListDocument</name>
    <message>
        <source>the list holds what the file could not give back</source>
        <translation>la lista contiene datos que el archivo no puede reproducir</translation>
    </message>
</context>
<context>
    <name>editor::MainWindow</name>
    <message>
        <source>Channel list editor</source>
        <translation>Editor de listas de canales</translation>
    </message>
    <message>
        <source>Memory %v of %m</source>
        <extracomment>The progress of an instrument transfer: %v is the memory done, %m how many there are.</extracomment>
        <translation>Memoria %v de %m</translation>
    </message>
    <message>
        <source>Channel list file</source>
        <extracomment>A file dialog&apos;s filter: a channel list file (.clf) of the meter.</extracomment>
        <translation>Archivo de lista de canales</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Archivo CSV</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>A file dialog&apos;s filter: every file.</extracomment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Channel list file (*.clf)</source>
        <translation>Archivo de lista de canales (*.clf)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <extracomment>A file dialog&apos;s filter: every file.</extracomment>
        <translation>Todos (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Open Meter Backup</source>
        <translation>Abrir copia de seguridad</translation>
    </message>
    <message>
        <source>Instrument &amp;Read</source>
        <translation>&amp;Leer del medidor</translation>
    </message>
    <message>
        <source>Instrument &amp;Write</source>
        <translation>&amp;Escribir en el medidor</translation>
    </message>
    <message>
        <source>File &amp;Load</source>
        <translation>&amp;Cargar archivo</translation>
    </message>
    <message>
        <source>Open Rece&amp;nt</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>File &amp;Save</source>
        <translation>&amp;Guardar archivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Open Meter &amp;Backup...</source>
        <translation>Abrir co&amp;pia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Borrar menú</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo, naming the step it undoes (%1, as &quot;Edit Memory 5&quot;).</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit &gt; Redo, naming the step it redoes (%1, as &quot;Edit Memory 5&quot;).</extracomment>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>B&amp;ajar</translation>
    </message>
    <message>
        <source>&amp;Clear Memory</source>
        <translation>Vaciar &amp;memoria</translation>
    </message>
    <message>
        <source>S&amp;ort...</source>
        <translation>&amp;Ordenar...</translation>
    </message>
    <message>
        <source>C&amp;heck List...</source>
        <translation>Re&amp;visar lista...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Satellite Names</source>
        <translation>&amp;Nombres de satélite</translation>
    </message>
    <message>
        <source>&amp;Line Monitor...</source>
        <translation>&amp;Monitor de línea...</translation>
    </message>
    <message>
        <source>&amp;Fill by Position...</source>
        <translation>&amp;Rellenar por posición...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About chanedit</source>
        <translation>&amp;Acerca de chanedit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer «%1»</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Read %n memories.</source>
        <translation>
            <numerusform>%n memoria leída.</numerusform>
            <numerusform>%n memorias leídas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Written and verified.</source>
        <translation>Lista escrita y verificada.</translation>
    </message>
    <message>
        <source>The instrument holds this list already: nothing was written.</source>
        <translation>El medidor ya tiene esta lista: no se escribió nada.</translation>
    </message>
    <message>
        <source>ERROR, %1</source>
        <extracomment>A message: %1 says what went wrong.</extracomment>
        <translation>ERROR, %1</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>A step of the undo history (Edit &gt; Undo Import).</extracomment>
        <translation>Importar</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n memories.</source>
        <translation>
            <numerusform>%n memoria importada.</numerusform>
            <numerusform>%n memorias importadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries.</source>
        <translation>
            <numerusform>%n entrada importada.</numerusform>
            <numerusform>%n entradas importadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries, %1 left out.</source>
        <translation>
            <numerusform>%n entrada importada; omitidas: %1.</numerusform>
            <numerusform>%n entradas importadas; omitidas: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill by Position</source>
        <translation>Rellenar por posición</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
A name ending in .clf is a channel list file&apos;s: CSV goes into a name ending in .csv.</source>
        <translation>ERROR, No se puede guardar el archivo &apos;%1&apos;.<byte value="xd"/>
Un nombre terminado en .clf es de un archivo de lista de canales: el CSV va en un nombre terminado en .csv.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <translation>ERROR, No se puede guardar el archivo &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>No viewer of manual pages was found.<byte value="xd"/>
The manual is read in a terminal with: man chanedit</source>
        <translation>No se encontró ningún visor de páginas de manual.<byte value="xd"/>
El manual se lee en un terminal con: man chanedit</translation>
    </message>
    <message>
        <source>chanedit manual</source>
        <translation>Manual de chanedit</translation>
    </message>
    <message>
        <source>chanedit %1<byte value="xd"/>
The channel list editor of the Tarvisk tools: the meter&apos;s 100 channel memories and 10 satellite names.<byte value="xd"/>
<byte value="xd"/>
The manual: Help &gt; Manual, or man chanedit in a terminal.</source>
        <extracomment>Help &gt; About: %1 is the program&apos;s version.</extracomment>
        <translation>chanedit %1<byte value="xd"/>
El editor de listas de canales de las herramientas Tarvisk: las 100 memorias de canal y los 10 nombres de satélite del medidor.<byte value="xd"/>
<byte value="xd"/>
El manual: Ayuda &gt; Manual, o man chanedit en un terminal.</translation>
    </message>
    <message>
        <source>About chanedit</source>
        <translation>Acerca de chanedit</translation>
    </message>
    <message>
        <source>Edit Memory %1</source>
        <extracomment>A step of the undo history: the memory dialog or a cell stored memory %1.</extracomment>
        <translation>Editar memoria %1</translation>
    </message>
    <message>
        <source>Satellite Names</source>
        <extracomment>A step of the undo history: the satellite names were stored.</extracomment>
        <translation>Nombres de satélite</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>The status line after Edit &gt; Undo: %1 names the step undone.</extracomment>
        <translation>Deshecho: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>The status line after Edit &gt; Redo: %1 names the step redone.</extracomment>
        <translation>Rehecho: %1.</translation>
    </message>
    <message>
        <source>Move Memory %1 Up</source>
        <translation>Subir memoria %1</translation>
    </message>
    <message>
        <source>Move Memory %1 Down</source>
        <translation>Bajar memoria %1</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Up</source>
        <translation>
            <numerusform>Subir %n memoria</numerusform>
            <numerusform>Subir %n memorias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Down</source>
        <translation>
            <numerusform>Bajar %n memoria</numerusform>
            <numerusform>Bajar %n memorias</numerusform>
        </translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <extracomment>Steps of the undo history: the list was sorted.</extracomment>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by Satellite</source>
        <translation>Ordenar por satélite</translation>
    </message>
    <message>
        <source>The channel list has been changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>La lista de canales ha cambiado.<byte value="xd"/>
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>The channel list &apos;%1&apos; has been changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>La lista de canales &apos;%1&apos; ha cambiado.<byte value="xd"/>
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. It holds lines that were not loaded, which saving loses.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>El archivo &apos;%1&apos; ya existe. Contiene líneas que no se cargaron y que se perderán al guardar.<byte value="xd"/>
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>El archivo &apos;%1&apos; ya existe.<byte value="xd"/>
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
The file could not give back what the list holds, and would be refused when it is opened:</source>
        <translation>ERROR, No se puede guardar el archivo &apos;%1&apos;.<byte value="xd"/>
El archivo no podría reproducir lo que contiene la lista y se rechazaría al abrirlo:</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Guardado %1.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.</source>
        <translation>ERROR, No se puede cargar el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <translation>ERROR, No se puede cargar el archivo &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.<byte value="xd"/>
It is refused, nothing was loaded:</source>
        <translation>ERROR, No se puede cargar el archivo &apos;%1&apos;.<byte value="xd"/>
Se rechaza; no se cargó nada:</translation>
    </message>
    <message>
        <source>Loaded %1.</source>
        <translation>Cargado %1.</translation>
    </message>
    <message>
        <source>Loaded %1 as far as line %2, which cannot be read.</source>
        <translation>Cargado %1 hasta la línea %2, que no se puede leer.</translation>
    </message>
    <message>
        <source>Line %1 of &apos;%2&apos; cannot be read: %3.<byte value="xd"/>
The list holds what the lines before it give; line %1 and the lines after it were not loaded.</source>
        <translation>No se puede leer la línea %1 de &apos;%2&apos;: %3.<byte value="xd"/>
La lista contiene lo que dan las líneas anteriores; la línea %1 y las siguientes no se cargaron.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The window title&apos;s name of a list that has no file yet.</extracomment>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The window title: %1 the list&apos;s file name (a star after it when changed), %2 the program&apos;s title.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Find: name, frequency or satellite</source>
        <translation>Buscar: nombre, frecuencia o satélite</translation>
    </message>
    <message>
        <source>Memory %1 keeps its frequency. %2</source>
        <translation>La memoria %1 conserva su frecuencia. %2</translation>
    </message>
    <message>
        <source>Memory %1 keeps its name: the name typed %2.</source>
        <translation>La memoria %1 conserva su nombre: el nombre escrito %2.</translation>
    </message>
    <message>
        <source>Copied 1 memory.</source>
        <translation>1 memoria copiada.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n memories.</source>
        <translation>
            <numerusform>%n memoria copiada.</numerusform>
            <numerusform>%n memorias copiadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut Memory %1</source>
        <translation>Cortar memoria %1</translation>
    </message>
    <message>
        <source>Clear Memory %1</source>
        <translation>Vaciar memoria %1</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Memories</source>
        <translation>
            <numerusform>Cortar %n memoria</numerusform>
            <numerusform>Cortar %n memorias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Memories</source>
        <translation>
            <numerusform>Vaciar %n memoria</numerusform>
            <numerusform>Vaciar %n memorias</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut 1 memory.</source>
        <translation>1 memoria cortada.</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n memories.</source>
        <translation>
            <numerusform>%n memoria cortada.</numerusform>
            <numerusform>%n memorias cortadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no memories.</source>
        <translation>El portapapeles no contiene memorias.</translation>
    </message>
    <message>
        <source>Nothing was pasted.<byte value="xd"/>
%1</source>
        <translation>No se pegó nada.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Paste Memory %1</source>
        <translation>Pegar memoria %1</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Memories</source>
        <translation>
            <numerusform>Pegar %n memoria</numerusform>
            <numerusform>Pegar %n memorias</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted 1 memory at memory %1.</source>
        <translation>1 memoria pegada en la memoria %1.</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n memories at memory %1.</source>
        <translation>
            <numerusform>%n memoria pegada en la memoria %1.</numerusform>
            <numerusform>%n memorias pegadas a partir de la memoria %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 memory did not fit after memory %1 and was left out.</source>
        <translation>1 memoria no cupo después de la memoria %1 y se omitió.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories did not fit after memory %1 and were left out.</source>
        <translation>
            <numerusform>%n memoria no cupo después de la memoria %1 y se omitió.</numerusform>
            <numerusform>%n memorias no cupieron después de la memoria %1 y se omitieron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n on satellite %2</source>
        <extracomment>One position of a fill in the status line: &quot;19.2E: 50 on satellite 0&quot;.</extracomment>
        <translation>
            <numerusform>%1: %n en el satélite %2</numerusform>
            <numerusform>%1: %n en el satélite %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Filled %n memories: %1.</source>
        <translation>
            <numerusform>%n memoria rellenada: %1.</numerusform>
            <numerusform>%n memorias rellenadas: %1.</numerusform>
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
        <translation>Frecuencia RF</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nombre de canal</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de servicio</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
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
        <translation>No</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The memory will be emptied.</source>
        <translation>La memoria se vaciará.</translation>
    </message>
    <message>
        <source>The service ID will be 0.</source>
        <translation>El ID de servicio será 0.</translation>
    </message>
    <message>
        <source>Memory %1 was not stored: the channel name %2.</source>
        <translation>La memoria %1 no se guardó: el nombre de canal %2.</translation>
    </message>
</context>
<context>
    <name>editor::SatelliteNamesDialog</name>
    <message>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The name of satellite %1 %2: the names were not stored.</source>
        <translation>El nombre del satélite %1 %2: los nombres no se guardaron.</translation>
    </message>
</context>
<context>
    <name>editor::SortDialog</name>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Put the memories in use first, in this order; the empty ones follow.</source>
        <translation>Pone primero las memorias en uso, en este orden; después, las vacías.</translation>
    </message>
    <message>
        <source>By &amp;satellite, then frequency</source>
        <translation>Por &amp;satélite y luego frecuencia</translation>
    </message>
    <message>
        <source>By &amp;name</source>
        <translation>Por &amp;nombre</translation>
    </message>
</context>
<context>
    <name>editor::WriteChangesDialog</name>
    <message>
        <source>Instrument Write</source>
        <translation>Escribir en el medidor</translation>
    </message>
    <message numerus="yes">
        <source>%n entry in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>Cambiará %n entrada del medidor. Lo que contiene ahora se ha guardado en
%1</numerusform>
            <numerusform>Cambiarán %n entradas del medidor. Lo que contiene ahora se ha guardado en
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>Cambiará %n entrada del medidor. Lo que contiene ahora se ha guardado en
%1</numerusform>
            <numerusform>Cambiarán %n entradas del medidor. Lo que contiene ahora se ha guardado en
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>Column headers of the list of changes: what changes (a satellite name or a memory), its value in the meter now, and its value after the write.</extracomment>
        <translation>Qué</translation>
    </message>
    <message>
        <source>In the meter</source>
        <translation>En el medidor</translation>
    </message>
    <message>
        <source>After the write</source>
        <translation>Tras escribir</translation>
    </message>
    <message>
        <source>Name %1</source>
        <extracomment>A row of the list of changes: satellite name number %1 of the meter.</extracomment>
        <translation>Nombre %1</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <extracomment>A row of the list of changes: channel memory number %1 of the meter.</extracomment>
        <translation>Memoria %1</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Escribir</translation>
    </message>
</context>
<context>
    <name>fwsend</name>
    <message>
        <source>Firmware DL</source>
        <translation>Cargador de firmware</translation>
    </message>
</context>
<context>
    <name>monitor::LineMonitor</name>
    <message>
        <source>Line Monitor</source>
        <translation>Monitor de línea</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Button: stops the view from taking new lines of the line trace.</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the view of the line trace.</extracomment>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>How the bytes of the line trace are shown: as text.</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>How the bytes of the line trace are shown: as hexadecimal numbers.</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Ver:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <extracomment>How many lines of the line trace the view holds.</extracomment>
        <translation>
            <numerusform>%n línea</numerusform>
            <numerusform>%n líneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines (the last %1; %2 earlier left out)</source>
        <extracomment>How many lines of the line trace the view holds, when the oldest lines were left out.</extracomment>
        <translation>
            <numerusform>%n línea (las últimas %1; %2 anteriores omitidas)</numerusform>
            <numerusform>%n líneas (las últimas %1; %2 anteriores omitidas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Guardar traza</translation>
    </message>
    <message>
        <source>Trace file (*.trace)</source>
        <translation>Archivo de traza (*.trace)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The trace was not saved.<byte value="xd"/>
%1</source>
        <translation>La traza no se guardó.<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>platform::ComPorts</name>
    <message>
        <source>no device</source>
        <translation>sin dispositivo</translation>
    </message>
    <message>
        <source>COM1 to COM8 were looked at, and none of them exists: this machine has no serial port, and no TARVISK_COMn names one.<byte value="xd"/>
Connect the meter&apos;s USB serial adapter, or set TARVISK_COM1 to the device of its line; ls /dev/ttyUSB* /dev/ttyACM* shows the devices there are.</source>
        <translation>Se han buscado COM1 a COM8 y no existe ninguno: este equipo no tiene puerto serie y ninguna TARVISK_COMn indica uno.<byte value="xd"/>
Conecte el adaptador serie USB del medidor o asigne a TARVISK_COM1 el dispositivo de su línea; ls /dev/ttyUSB* /dev/ttyACM* muestra los dispositivos que hay.</translation>
    </message>
</context>
<context>
    <name>platform::SerialPort</name>
    <message>
        <source>%1: no such device (the machine has no serial port for it, and TARVISK_%2 is not set)</source>
        <translation>%1: no existe el dispositivo (el equipo no tiene puerto serie para él y TARVISK_%2 no está definida)</translation>
    </message>
    <message>
        <source>%1: no such device</source>
        <translation>%1: no existe el dispositivo</translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation>%1: permiso denegado</translation>
    </message>
    <message>
        <source>%1: held by another program</source>
        <translation>%1: ocupado por otro programa</translation>
    </message>
    <message>
        <source>%1: held by another program: %2</source>
        <translation>%1: ocupado por otro programa: %2</translation>
    </message>
    <message>
        <source>%1: not a terminal</source>
        <translation>%1: no es un terminal</translation>
    </message>
    <message>
        <source>%1: the line settings were refused (%2)</source>
        <translation>%1: se rechazó la configuración de la línea (%2)</translation>
    </message>
</context>
<context>
    <name>platform::Wording</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list in a sentence: its last two items, as &quot;0x0d and 0x0a&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list in a sentence: an item and the rest of the list after it, as &quot;CR, LF and Ctrl-Z&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
