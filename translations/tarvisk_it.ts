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
        <translation>22kHz</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service ID</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Column header: the name of the memory&apos;s satellite.</extracomment>
        <translation>Satellite</translation>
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
    <name>ListDifferences</name>
    <message>
        <source>Empty</source>
        <extracomment>What an empty channel memory shows in a list of changes, in place of its fields.</extracomment>
        <translation>Vuota</translation>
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
        <translation>Firmware Downloader %1</translation>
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
        <translation>Firmware Downloader per Quintavel S2/T2</translation>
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
        <extracomment>Column headers of the orbital positions: the position (as 19.2E), the satellites there, the transponders in the Ku band and in the C band, the source files with their dates, how many memories to fill, and the LNB type.</extracomment>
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
        <translation>Service ID</translation>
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
        <extracomment>What a file to import holds: %1 the file&apos;s name, %2 its format (DVBv5 or ZAP).</extracomment>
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
        <translation>Service ID</translation>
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
        <translation>22kHz</translation>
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
        <translation>Il Service ID sarà 0.</translation>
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
</TS>
