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
    <name>ListDifferences</name>
    <message>
        <source>Empty</source>
        <extracomment>What an empty channel memory shows in a list of changes, in place of its fields.</extracomment>
        <translation>Leer</translation>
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
        <extracomment>Column headers of the orbital positions: the position (as 19.2E), the satellites there, the transponders in the Ku band and in the C band, the source files with their dates, how many memories to fill, and the LNB type.</extracomment>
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
        <extracomment>What a file to import holds: %1 the file&apos;s name, %2 its format (DVBv5 or ZAP).</extracomment>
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
</TS>
