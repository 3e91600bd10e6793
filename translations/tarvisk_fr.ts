<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ChannelColumns</name>
    <message>
        <source>%1  Empty</source>
        <extracomment>The grid&apos;s memory column for an empty memory: %1 is the memory&apos;s number.</extracomment>
        <translation>%1  Vide</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>Column header: the memory&apos;s frequency in MHz.</extracomment>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nom de chaîne</translation>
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
        <translation>ID service</translation>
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
        <translation>Recherche du Tarvisk sur %1...</translation>
    </message>
    <message>
        <source>Tarvisk on %1</source>
        <extracomment>The status line&apos;s right end: the port (%1) the instrument was found on.</extracomment>
        <translation>Tarvisk sur %1</translation>
    </message>
    <message>
        <source>Tarvisk found.</source>
        <translation>Tarvisk trouvé.</translation>
    </message>
    <message>
        <source>Tarvisk not found...</source>
        <translation>Tarvisk introuvable...</translation>
    </message>
</context>
<context>
    <name>InstrumentTransfer</name>
    <message>
        <source>ERROR, Tarvisk not found.</source>
        <translation>ERREUR, Tarvisk introuvable.</translation>
    </message>
    <message>
        <source>These ports could not be used:</source>
        <translation>Ces ports n&apos;ont pas pu être utilisés :</translation>
    </message>
    <message>
        <source>To use a port refused for permission, add your user to the group dialout:<byte value="xd"/>
    sudo usermod -aG dialout $USER<byte value="xd"/>
then log out and in again.</source>
        <translation>Pour utiliser un port refusé faute de droits, ajoutez votre utilisateur au groupe dialout :<byte value="xd"/>
    sudo usermod -aG dialout $USER<byte value="xd"/>
puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>ERROR, No commport.</source>
        <translation>ERREUR, Aucun port COM.</translation>
    </message>
    <message>
        <source>Its list as it was before the write is kept in %1.</source>
        <translation>Sa liste, telle qu&apos;elle était avant l&apos;écriture, est conservée dans %1.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 0: the instrument confirmed nothing and no memory.</source>
        <translation>L&apos;écriture s&apos;est arrêtée au nom de satellite 0 : le mesureur n&apos;a confirmé aucun nom et aucune mémoire.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 1: the instrument confirmed name 0 and no memory.</source>
        <translation>L&apos;écriture s&apos;est arrêtée au nom de satellite 1 : le mesureur a confirmé le nom 0 et aucune mémoire.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name 2: the instrument confirmed names 0 and 1 and no memory.</source>
        <translation>L&apos;écriture s&apos;est arrêtée au nom de satellite 2 : le mesureur a confirmé les noms 0 et 1 et aucune mémoire.</translation>
    </message>
    <message>
        <source>The write stopped at satellite name %1: the instrument confirmed names 0 to %2 and no memory.</source>
        <translation>L&apos;écriture s&apos;est arrêtée au nom de satellite %1 : le mesureur a confirmé les noms 0 à %2 et aucune mémoire.</translation>
    </message>
    <message>
        <source>The write stopped at memory 0: the instrument confirmed the names and no memory.</source>
        <translation>L&apos;écriture s&apos;est arrêtée à la mémoire 0 : le mesureur a confirmé les noms et aucune mémoire.</translation>
    </message>
    <message>
        <source>The write stopped at memory 1: the last memory the instrument confirmed is 0 (the names and memory 0 were written).</source>
        <translation>L&apos;écriture s&apos;est arrêtée à la mémoire 1 : la dernière mémoire confirmée par le mesureur est la 0 (les noms et la mémoire 0 ont été écrits).</translation>
    </message>
    <message>
        <source>The write stopped at memory 2: the last memory the instrument confirmed is 1 (the names and memories 0 and 1 were written).</source>
        <translation>L&apos;écriture s&apos;est arrêtée à la mémoire 2 : la dernière mémoire confirmée par le mesureur est la 1 (les noms et les mémoires 0 et 1 ont été écrits).</translation>
    </message>
    <message>
        <source>The write stopped at memory %1: the last memory the instrument confirmed is %2 (the names and memories 0 to %2 were written).</source>
        <translation>L&apos;écriture s&apos;est arrêtée à la mémoire %1 : la dernière mémoire confirmée par le mesureur est la %2 (les noms et les mémoires 0 à %2 ont été écrits).</translation>
    </message>
    <message>
        <source>ERROR, No answer from Tarvisk.</source>
        <translation>ERREUR, Pas de réponse du Tarvisk.</translation>
    </message>
    <message>
        <source>Its list could not be read for the backup: nothing was written.</source>
        <translation>Sa liste n&apos;a pas pu être lue pour la sauvegarde : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The list was written, but it could not be read back to verify it.</source>
        <translation>La liste a été écrite, mais n&apos;a pas pu être relue pour la vérifier.</translation>
    </message>
    <message>
        <source>Writing to instrument. Memory:%1</source>
        <translation>Écriture dans le mesureur. Mémoire : %1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between the last two of a list</comment>
        <translation> et </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <extracomment>A command (%1, as CH05) that the instrument answered for memory %2.</extracomment>
        <translation>%1 comme %2</translation>
    </message>
    <message>
        <source>%1 as %2 (no memory: left out)</source>
        <translation>%1 comme %2 (pas une mémoire : ignoré)</translation>
    </message>
    <message>
        <source>Answered with another memory number: %1.</source>
        <translation>Réponse avec un autre numéro de mémoire : %1.</translation>
    </message>
    <message>
        <source>Reading from instrument</source>
        <translation>Lecture du mesureur</translation>
    </message>
    <message>
        <source>Reading from instrument. Memory:%1</source>
        <translation>Lecture du mesureur. Mémoire : %1</translation>
    </message>
    <message>
        <source>Writing to instrument </source>
        <translation>Écriture dans le mesureur </translation>
    </message>
    <message>
        <source>Reading from instrument for the backup. Memory:%1</source>
        <translation>Lecture du mesureur pour la sauvegarde. Mémoire : %1</translation>
    </message>
    <message>
        <source>Waiting for the answer: write the changes?</source>
        <translation>En attente de la réponse : écrire les modifications ?</translation>
    </message>
    <message>
        <source>Verifying. Memory:%1</source>
        <translation>Vérification. Mémoire : %1</translation>
    </message>
    <message>
        <source>ERROR, the instrument&apos;s list could not be backed up: %1.<byte value="xd"/>
<byte value="xd"/>
Nothing was written.</source>
        <translation>ERREUR, la liste du mesureur n&apos;a pas pu être sauvegardée : %1.<byte value="xd"/>
<byte value="xd"/>
Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>ERROR, The list was written, but it could not be read back to verify it: %1.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>ERREUR, La liste a été écrite, mais n&apos;a pas pu être relue pour la vérifier : %1.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>ListDifferences</name>
    <message>
        <source>Empty</source>
        <extracomment>What an empty channel memory shows in a list of changes, in place of its fields.</extracomment>
        <translation>Vide</translation>
    </message>
</context>
<context>
    <name>MemoryClipboard</name>
    <message>
        <source>The memories on the clipboard cannot be read.</source>
        <translation>Les mémoires du presse-papiers sont illisibles.</translation>
    </message>
    <message>
        <source>The text holds no memory.</source>
        <translation>Le texte ne contient aucune mémoire.</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>no memory left for it</source>
        <extracomment>Why an entry of the import finds no memory: the memories from the chosen one up are taken.</extracomment>
        <translation>plus aucune mémoire libre</translation>
    </message>
</context>
<context>
    <name>chanedit</name>
    <message>
        <source>Channel list editor</source>
        <translation>Éditeur de liste de chaînes</translation>
    </message>
</context>
<context>
    <name>downloader::AboutBox</name>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title (shown by task switchers); %1 is the program: fwsend or fwbasic.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Firmware Downloader %1</source>
        <extracomment>The About box&apos;s first line; %1 is the version.</extracomment>
        <translation>Chargeur de micrologiciel %1</translation>
    </message>
    <message>
        <source>Is used to transfer firmware to </source>
        <extracomment>The About box&apos;s second line; the meter&apos;s name follows on the line below it.</extracomment>
        <translation>Transfère le micrologiciel vers </translation>
    </message>
    <message>
        <source>With support for DVB firmware upgrade</source>
        <translation>Avec mise à jour du micrologiciel DVB</translation>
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
        <translation>Transmission des tables.</translation>
    </message>
    <message>
        <source>Lists sent.</source>
        <translation>Tables envoyées.</translation>
    </message>
    <message>
        <source>Lists cancelled: sent in part.</source>
        <translation>Tables annulées : envoi partiel.</translation>
    </message>
    <message>
        <source>Sending the lists failed.<byte value="xd"/>
Please try again.</source>
        <translation>L&apos;envoi des tables a échoué.<byte value="xd"/>
Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>downloader::DownloaderWindow</name>
    <message>
        <source>Send Channel lists</source>
        <translation>Envoi tables de chaînes</translation>
    </message>
    <message>
        <source>The Instrument may be left without working firmware.</source>
        <translation>Le mesureur risque de rester sans micrologiciel fonctionnel.</translation>
    </message>
    <message>
        <source>The Instrument&apos;s DVB module may be left without working firmware.</source>
        <translation>Le module DVB du mesureur risque de rester sans micrologiciel fonctionnel.</translation>
    </message>
    <message>
        <source>The Instrument&apos;s T/T2 module may be left without working firmware.</source>
        <translation>Le module T/T2 du mesureur risque de rester sans micrologiciel fonctionnel.</translation>
    </message>
    <message>
        <source>The Instrument may be left with part of the channel tables.</source>
        <translation>Le mesureur risque de ne garder qu&apos;une partie des tables de chaînes.</translation>
    </message>
    <message>
        <source>Firmware Downloader for Quintavel S2/T2</source>
        <translation>Chargeur de micrologiciel pour Quintavel S2/T2</translation>
    </message>
    <message>
        <source>Send Tarvisk Firmware</source>
        <translation>Envoi micrologiciel Tarvisk</translation>
    </message>
    <message>
        <source>Send DVB Firmware</source>
        <translation>Envoi micrologiciel DVB</translation>
    </message>
    <message>
        <source>Send T/T2 Firmware</source>
        <translation>Envoi micrologiciel T/T2</translation>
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
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Line Monitor...</source>
        <translation>&amp;Moniteur de ligne...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of the menu bar: shows the About box.</extracomment>
        <translation>À propo&amp;s</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A command of the menu bar: ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Open Firmware file</source>
        <translation>Ouvrir un fichier de micrologiciel</translation>
    </message>
    <message>
        <source>Firmware file (*.hex)</source>
        <translation>Fichier de micrologiciel (*.hex)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>Fichier de micrologiciel (*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.cod)</source>
        <translation>Fichier de micrologiciel (*.cod)</translation>
    </message>
    <message>
        <source>Channel tables (*.txt)</source>
        <translation>Tables de chaînes (*.txt)</translation>
    </message>
    <message>
        <source>Open Channel tables file</source>
        <translation>Ouvrir un fichier de tables de chaînes</translation>
    </message>
    <message>
        <source>Select Port...</source>
        <extracomment>The status line while no port is open: the person chooses one in the Port menu.</extracomment>
        <translation>Choisir le port...</translation>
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
        <translation>Un transfert est en cours. L&apos;arrêter et quitter ?<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The title of the question asked on Exit while a transfer runs.</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>downloader::DvbDownload</name>
    <message>
        <source>Download failed.<byte value="xd"/>
<byte value="xd"/>
Please try again.</source>
        <translation>Le chargement a échoué.<byte value="xd"/>
<byte value="xd"/>
Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Wait: this takes 1 minute.</source>
        <translation>Patientez : cela prend 1 minute.</translation>
    </message>
    <message>
        <source>Download cancelled.<byte value="xd"/>
<byte value="xd"/>
The DVB module did not get the whole image and keeps its firmware.<byte value="xd"/>
Switch the instrument off and on again before the next try.</source>
        <translation>Chargement annulé.<byte value="xd"/>
<byte value="xd"/>
Le module DVB n&apos;a pas reçu toute l&apos;image et garde son micrologiciel.<byte value="xd"/>
Éteignez puis rallumez le mesureur avant le prochain essai.</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>The title of the DVB download&apos;s closing messages.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Preparing for download.</source>
        <translation>Préparation du chargement.</translation>
    </message>
    <message>
        <source>Downloading.</source>
        <translation>Chargement.</translation>
    </message>
    <message>
        <source>FLASHING</source>
        <extracomment>The large progress text while the DVB module writes the image into its flash memory.</extracomment>
        <translation>FLASHAGE</translation>
    </message>
    <message>
        <source>Download comleted.<byte value="xd"/>
<byte value="xd"/>
Power off instrument.</source>
        <translation>Chargement terminé.<byte value="xd"/>
<byte value="xd"/>
Éteignez le mesureur.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Chargement annulé.</translation>
    </message>
</context>
<context>
    <name>downloader::HexDownload</name>
    <message>
        <source>Not a valid Instrument-firmware file.</source>
        <translation>Fichier de micrologiciel du mesureur non valide.</translation>
    </message>
    <message>
        <source>Lost contact with Instrument.<byte value="xd"/>
You have to use the external powersupply...</source>
        <translation>Contact perdu avec le mesureur.<byte value="xd"/>
Vous devez utiliser l&apos;alimentation externe...</translation>
    </message>
    <message>
        <source>Error while downloading.<byte value="xd"/>
Please try again...</source>
        <translation>Erreur pendant le chargement.<byte value="xd"/>
Veuillez réessayer...</translation>
    </message>
</context>
<context>
    <name>downloader::InputFile</name>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is too large: more than %2 bytes.</source>
        <extracomment>%1 is the file, %2 the largest size the transfer takes.</extracomment>
        <translation>%1 est trop grand : plus de %2 octets.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s own words about why it cannot be read.</extracomment>
        <translation>%1 est illisible : %2.</translation>
    </message>
</context>
<context>
    <name>downloader::IspDownload</name>
    <message>
        <source>%1 was ended by signal %2.</source>
        <extracomment>%1 is the ISP tool&apos;s name, %2 the number of the signal that ended it.</extracomment>
        <translation>%1 a été arrêté par le signal %2.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <extracomment>%1 is the ISP tool&apos;s name, %2 its exit status.</extracomment>
        <translation>%1 s&apos;est terminé avec le code %2.</translation>
    </message>
    <message>
        <source>The ISP tool takes no file name with a blank:<byte value="xd"/>
%1</source>
        <translation>L&apos;outil ISP n&apos;accepte pas de nom de fichier avec un espace :<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Lost contact with Instrument.<byte value="xd"/>
%1</source>
        <extracomment>%1 is the system&apos;s own words about the failed write.</extracomment>
        <translation>Contact perdu avec le mesureur.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Can&apos;t start the ISP tool.<byte value="xd"/>
%1</source>
        <translation>Impossible de lancer l&apos;outil ISP.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The ISP tool did not finish within %1 and was ended.<byte value="xd"/>
Remove power from Instrument and retry.</source>
        <extracomment>%1 is how long the tool may run: &quot;15 minutes&quot;, &quot;12 seconds&quot;.</extracomment>
        <translation>L&apos;outil ISP n&apos;a pas fini en %1 et a été arrêté.<byte value="xd"/>
Coupez l&apos;alimentation du mesureur et réessayez.</translation>
    </message>
    <message>
        <source>Download failed.<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Please try again.</source>
        <extracomment>%1 says how the ISP tool ended.</extracomment>
        <translation>Le chargement a échoué.<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrage</translation>
    </message>
    <message>
        <source>Please remove power from instrument, wait a few seconds<byte value="xd"/>
and then insert it again to restart.</source>
        <translation>Veuillez couper l&apos;alimentation du mesureur, attendre quelques secondes<byte value="xd"/>
puis la rebrancher pour redémarrer.</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The button that stops the ISP tool&apos;s run.</extracomment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Download stopped.</source>
        <extracomment>The status line once the ISP tool&apos;s run was stopped with &quot;Abort&quot;.</extracomment>
        <translation>Chargement interrompu.</translation>
    </message>
    <message>
        <source>Download stopped.<byte value="xd"/>
<byte value="xd"/>
The instrument&apos;s T/T2 module is left without working firmware until the download is repeated.<byte value="xd"/>
Its loader lives in ROM and is not touched: a new download brings the firmware back.</source>
        <extracomment>The message once the ISP tool&apos;s run was stopped with &quot;Abort&quot;: the tool wipes the T/T2 module&apos;s flash before it writes, and the module&apos;s loader (in its ROM) takes a new download.</extracomment>
        <translation>Chargement interrompu.<byte value="xd"/>
<byte value="xd"/>
Le module T/T2 du mesureur reste sans micrologiciel fonctionnel tant que le chargement n&apos;est pas refait.<byte value="xd"/>
Son chargeur d&apos;amorçage est en ROM et n&apos;est pas touché : un nouveau chargement rétablit le micrologiciel.</translation>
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
        <translation>Erreur pendant le chargement.<byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
Veuillez réessayer...</translation>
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
        <translation>1. Coupez l&apos;alimentation et éteignez le mesureur.<byte value="xd"/>
2. Cliquez sur OK<byte value="xd"/>
3. Branchez le chargeur au mesureur...<byte value="xd"/>
<byte value="xd"/>
ATTENTION ! Utilisez l&apos;alimentation externe (chargeur).<byte value="xd"/>
          Et l&apos;interrupteur doit être sur ARRÊT.</translation>
    </message>
    <message>
        <source>%1% done</source>
        <extracomment>The large progress text of a transfer: how much of the file has gone out, in per cent.</extracomment>
        <translation>%1 % fait</translation>
    </message>
    <message>
        <source>Select the comport that the<byte value="xd"/>
instrument is connected to...</source>
        <translation>Choisissez le port COM auquel<byte value="xd"/>
le mesureur est relié...</translation>
    </message>
    <message>
        <source>Select the comport that the<byte value="xd"/>
Instrument is connected to...</source>
        <translation>Choisissez le port COM auquel<byte value="xd"/>
le mesureur est relié...</translation>
    </message>
    <message>
        <source>1. Turn on the instrument.<byte value="xd"/>
2. Wait for instrument to startup completely.<byte value="xd"/>
3. Klick OK.<byte value="xd"/>
</source>
        <translation>1. Allumez le mesureur.<byte value="xd"/>
2. Attendez qu&apos;il ait fini de démarrer.<byte value="xd"/>
3. Cliquez sur OK.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No contact with Instrument...<byte value="xd"/>
Remove power from Instrument and retry.<byte value="xd"/>
Check comport!</source>
        <translation>Pas de contact avec le mesureur...<byte value="xd"/>
Coupez l&apos;alimentation du mesureur et réessayez.<byte value="xd"/>
Vérifiez le port COM !</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of an error message.</extracomment>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Abort Search...</source>
        <translation>Arrêter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops a transfer where it can stop safely.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <extracomment>The large progress text of a transfer that was stopped.</extracomment>
        <translation>ANNULÉ</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Found Instrument.</source>
        <translation>Mesureur trouvé.</translation>
    </message>
</context>
<context>
    <name>downloader::TransferPort</name>
    <message>
        <source>ERROR, Can&apos;t use comport &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <extracomment>%1 is the COM name or device chosen, %2 the reason it cannot be used.</extracomment>
        <translation>ERREUR, Impossible d&apos;utiliser le port COM &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t get commport state.</source>
        <translation>ERREUR, Impossible de lire l&apos;état du port COM.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t set commport state.</source>
        <translation>ERREUR, Impossible de régler l&apos;état du port COM.</translation>
    </message>
    <message>
        <source>The Instrument sends more than expected.<byte value="xd"/>
Is it in its normal mode? Switch it off and on again, and retry.</source>
        <translation>Le mesureur envoie plus que prévu.<byte value="xd"/>
Est-il en mode normal ? Éteignez-le puis rallumez-le, et réessayez.</translation>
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
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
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
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>editor::CheckListDialog</name>
    <message>
        <source>Check List</source>
        <translation>Vérifier la liste</translation>
    </message>
    <message>
        <source>Nothing to warn about.</source>
        <translation>Aucun avertissement.</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings; activate one to choose its memory.</source>
        <translation>
            <numerusform>%n avertissement ; activez-le pour choisir sa mémoire.</numerusform>
            <numerusform>%n avertissements ; activez-en un pour choisir sa mémoire.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::FillDialog</name>
    <message>
        <source>Universal (9750/10600 MHz)</source>
        <extracomment>An LNB type: a universal Ku-band LNB with its two local oscillators.</extracomment>
        <translation>Universel (9750/10600 MHz)</translation>
    </message>
    <message>
        <source>Single 10750</source>
        <extracomment>An LNB type: a single-band LNB with a 10750 MHz local oscillator.</extracomment>
        <translation>Simple 10750</translation>
    </message>
    <message>
        <source>C-band 5150</source>
        <extracomment>An LNB type: a C-band LNB with a 5150 MHz local oscillator.</extracomment>
        <translation>Bande C 5150</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A source file of the catalogue and its date: &quot;%1 (%2)&quot;, the name and the date.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Fill by Position</source>
        <translation>Remplir par position</translation>
    </message>
    <message>
        <source>Add a source</source>
        <translation>Ajouter une source</translation>
    </message>
    <message>
        <source>Position</source>
        <extracomment>Column headers of the orbital positions: the position (as 19.2E), the satellites there, the transponders in the Ku band and in the C band, the source files with their dates, how many memories to fill, and the LNB type.</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellites</translation>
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
        <translation>Source et date</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>0: a share of the free memories</source>
        <translation>0 : une part des mémoires libres</translation>
    </message>
    <message>
        <source>Add &amp;Source...</source>
        <translation>Ajouter une &amp;source...</translation>
    </message>
    <message>
        <source>&amp;Count (0: a share of the free memories):</source>
        <translation>&amp;Nombre (0 : une part des mémoires libres) :</translation>
    </message>
    <message>
        <source>&amp;LNB:</source>
        <translation>&amp;LNB :</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>From &amp;memory:</source>
        <translation>Dès la &amp;mémoire :</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>Column headers of the preview: the memory number filled, the orbital position, the transponder (frequency and polarisation), the channel name given, and what the memory held.</extracomment>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Replaces</source>
        <translation>Remplace</translation>
    </message>
    <message>
        <source>Check the positions to fill.</source>
        <translation>Cochez les positions à remplir.</translation>
    </message>
    <message>
        <source>%1: satellite %2 &apos;%3&apos; (named now)</source>
        <translation>%1 : satellite %2 &apos;%3&apos; (nommé maintenant)</translation>
    </message>
    <message>
        <source>%1: satellite %2 &apos;%3&apos;</source>
        <translation>%1 : satellite %2 &apos;%3&apos;</translation>
    </message>
</context>
<context>
    <name>editor::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>ZAP channel list (*.conf)</source>
        <translation>Liste de chaînes ZAP (*.conf)</translation>
    </message>
    <message>
        <source>Import from</source>
        <translation>Importer depuis</translation>
    </message>
    <message>
        <source>Choose a scan table or a file.</source>
        <translation>Choisissez une table de balayage ou un fichier.</translation>
    </message>
    <message>
        <source>(a scan table)</source>
        <extracomment>The scan table list&apos;s first entry, while no table is chosen.</extracomment>
        <translation>(une table de balayage)</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Fichier...</translation>
    </message>
    <message>
        <source>&amp;Scan table:</source>
        <translation>Table de &amp;balayage :</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID service</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Tout &amp;cocher</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>Tout &amp;décocher</translation>
    </message>
    <message>
        <source>Into the &amp;empty memories from</source>
        <translation>Dans les mémoires &amp;vides dès</translation>
    </message>
    <message>
        <source>Into e&amp;very memory from, overwriting</source>
        <translation>Dans &amp;toutes les mémoires dès, en écrasant</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>&amp;Memory:</source>
        <translation>&amp;Mémoire :</translation>
    </message>
    <message>
        <source>&amp;Name it</source>
        <translation>&amp;Nommer</translation>
    </message>
    <message>
        <source>Universal (22 kHz from 11700 MHz)</source>
        <extracomment>An LNB type: a universal LNB, the 22 kHz tone on from 11700 MHz up.</extracomment>
        <translation>Universel (22 kHz dès 11700 MHz)</translation>
    </message>
    <message>
        <source>Single (no 22 kHz)</source>
        <extracomment>An LNB type: a single-band LNB, the 22 kHz tone never on.</extracomment>
        <translation>Simple (sans 22 kHz)</translation>
    </message>
    <message>
        <source>What they become</source>
        <translation>Ce qu&apos;elles deviennent</translation>
    </message>
    <message>
        <source>Sa&amp;tellite:</source>
        <translation>&amp;Satellite :</translation>
    </message>
    <message>
        <source>&amp;LNB:</source>
        <translation>&amp;LNB :</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>1 memory shows &apos;%1&apos; and will show the new name.</source>
        <translation>1 mémoire affiche &apos;%1&apos; et affichera le nouveau nom.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories show &apos;%1&apos; and will show the new name.</source>
        <translation>
            <numerusform>%n mémoire affiche &apos;%1&apos; et affichera le nouveau nom.</numerusform>
            <numerusform>%n mémoires affichent &apos;%1&apos; et afficheront le nouveau nom.</numerusform>
        </translation>
    </message>
    <message>
        <source>The satellite&apos;s new name %1: nothing was imported yet.</source>
        <translation>Le nouveau nom du satellite %1 : rien n&apos;a encore été importé.</translation>
    </message>
    <message>
        <source>ERROR, %1 is refused, nothing was imported:</source>
        <translation>ERREUR, %1 est refusé, rien n&apos;a été importé :</translation>
    </message>
    <message>
        <source>%1 has bad rows.</source>
        <translation>%1 a des lignes erronées.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries.</source>
        <extracomment>What a file to import holds: %1 the file&apos;s name, %2 its format (DVBv5 or ZAP).</extracomment>
        <translation>
            <numerusform>%1 (%2) : %n entrée satellite.</numerusform>
            <numerusform>%1 (%2) : %n entrées satellite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n satellite entries, %3 of them outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz): never placed.</source>
        <translation>
            <numerusform>%1 (%2) : %n entrée satellite, dont %3 hors des bandes d&apos;un mesureur (950 à 2150, 3400 à 4200 et 10700 à 12750 MHz) : jamais placées.</numerusform>
            <numerusform>%1 (%2) : %n entrées satellite, dont %3 hors des bandes d&apos;un mesureur (950 à 2150, 3400 à 4200 et 10700 à 12750 MHz) : jamais placées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped:</source>
        <extracomment>The heading of the lines a file to import holds that were not read.</extracomment>
        <translation>Ignorées :</translation>
    </message>
    <message numerus="yes">
        <source>%1 (CSV): %n memories, each into its own memory number.</source>
        <translation>
            <numerusform>%1 (CSV) : %n mémoire, chacune dans son propre numéro de mémoire.</numerusform>
            <numerusform>%1 (CSV) : %n mémoires, chacune dans son propre numéro de mémoire.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n checked entries fit.</source>
        <translation>
            <numerusform>Place trouvée pour %1 sur %n entrée cochée.</numerusform>
            <numerusform>Place trouvée pour %1 sur %n entrées cochées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ListDocument</name>
    <message>
        <source>the list holds what the file could not give back</source>
        <translation>la liste contient ce que le fichier ne peut pas restituer</translation>
    </message>
</context>
<context>
    <name>editor::MainWindow</name>
    <message>
        <source>Channel list editor</source>
        <translation>Éditeur de liste de chaînes</translation>
    </message>
    <message>
        <source>Memory %v of %m</source>
        <extracomment>The progress of an instrument transfer: %v is the memory done, %m how many there are.</extracomment>
        <translation>Mémoire %v sur %m</translation>
    </message>
    <message>
        <source>Channel list file</source>
        <extracomment>A file dialog&apos;s filter: a channel list file (.clf) of the meter.</extracomment>
        <translation>Fichier de liste de chaînes</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Fichier CSV</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>A file dialog&apos;s filter: every file.</extracomment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Channel list file (*.clf)</source>
        <translation>Fichier de liste de chaînes (*.clf)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <extracomment>A file dialog&apos;s filter: every file.</extracomment>
        <translation>Tous (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Open Meter Backup</source>
        <translation>Ouvrir une sauvegarde du mesureur</translation>
    </message>
    <message>
        <source>Instrument &amp;Read</source>
        <translation>&amp;Lire le mesureur</translation>
    </message>
    <message>
        <source>Instrument &amp;Write</source>
        <translation>É&amp;crire dans le mesureur</translation>
    </message>
    <message>
        <source>File &amp;Load</source>
        <translation>&amp;Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open Rece&amp;nt</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>File &amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Open Meter &amp;Backup...</source>
        <translation>Ouvrir une sauve&amp;garde du mesureur...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vider le menu</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo, naming the step it undoes (%1, as &quot;Edit Memory 5&quot;).</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit &gt; Redo, naming the step it redoes (%1, as &quot;Edit Memory 5&quot;).</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Clear Memory</source>
        <translation>&amp;Effacer la mémoire</translation>
    </message>
    <message>
        <source>S&amp;ort...</source>
        <translation>Tr&amp;ier...</translation>
    </message>
    <message>
        <source>C&amp;heck List...</source>
        <translation>&amp;Vérifier la liste...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Rec&amp;hercher</translation>
    </message>
    <message>
        <source>&amp;Satellite Names</source>
        <translation>&amp;Noms des satellites</translation>
    </message>
    <message>
        <source>&amp;Line Monitor...</source>
        <translation>&amp;Moniteur de ligne...</translation>
    </message>
    <message>
        <source>&amp;Fill by Position...</source>
        <translation>&amp;Remplir par position...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>&amp;About chanedit</source>
        <translation>À &amp;propos de chanedit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message numerus="yes">
        <source>Read %n memories.</source>
        <translation>
            <numerusform>%n mémoire lue.</numerusform>
            <numerusform>%n mémoires lues.</numerusform>
        </translation>
    </message>
    <message>
        <source>Written and verified.</source>
        <translation>Écrit et vérifié.</translation>
    </message>
    <message>
        <source>The instrument holds this list already: nothing was written.</source>
        <translation>Le mesureur contient déjà cette liste : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>ERROR, %1</source>
        <extracomment>A message: %1 says what went wrong.</extracomment>
        <translation>ERREUR, %1</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>A step of the undo history (Edit &gt; Undo Import).</extracomment>
        <translation>Importer</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n memories.</source>
        <translation>
            <numerusform>%n mémoire importée.</numerusform>
            <numerusform>%n mémoires importées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries.</source>
        <translation>
            <numerusform>%n entrée importée.</numerusform>
            <numerusform>%n entrées importées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries, %1 left out.</source>
        <translation>
            <numerusform>%n entrée importée, %1 ignorée(s).</numerusform>
            <numerusform>%n entrées importées, %1 ignorée(s).</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill by Position</source>
        <translation>Remplir par position</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
A name ending in .clf is a channel list file&apos;s: CSV goes into a name ending in .csv.</source>
        <translation>ERREUR, Impossible d&apos;enregistrer le fichier &apos;%1&apos;.<byte value="xd"/>
Un nom finissant par .clf est celui d&apos;un fichier de liste de chaînes : le CSV va dans un nom finissant par .csv.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <translation>ERREUR, Impossible d&apos;enregistrer le fichier &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>No viewer of manual pages was found.<byte value="xd"/>
The manual is read in a terminal with: man chanedit</source>
        <translation>Aucun visualiseur de pages de manuel n&apos;a été trouvé.<byte value="xd"/>
Le manuel se lit dans un terminal avec : man chanedit</translation>
    </message>
    <message>
        <source>chanedit manual</source>
        <translation>Manuel de chanedit</translation>
    </message>
    <message>
        <source>chanedit %1<byte value="xd"/>
The channel list editor of the Tarvisk tools: the meter&apos;s 100 channel memories and 10 satellite names.<byte value="xd"/>
<byte value="xd"/>
The manual: Help &gt; Manual, or man chanedit in a terminal.</source>
        <extracomment>Help &gt; About: %1 is the program&apos;s version.</extracomment>
        <translation>chanedit %1<byte value="xd"/>
L&apos;éditeur de liste de chaînes des outils Tarvisk : les 100 mémoires de chaînes et les 10 noms de satellite du mesureur.<byte value="xd"/>
<byte value="xd"/>
Le manuel : Aide &gt; Manuel, ou man chanedit dans un terminal.</translation>
    </message>
    <message>
        <source>About chanedit</source>
        <translation>À propos de chanedit</translation>
    </message>
    <message>
        <source>Edit Memory %1</source>
        <extracomment>A step of the undo history: the memory dialog or a cell stored memory %1.</extracomment>
        <translation>Modifier la mémoire %1</translation>
    </message>
    <message>
        <source>Satellite Names</source>
        <extracomment>A step of the undo history: the satellite names were stored.</extracomment>
        <translation>Noms des satellites</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>The status line after Edit &gt; Undo: %1 names the step undone.</extracomment>
        <translation>Annulé : %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>The status line after Edit &gt; Redo: %1 names the step redone.</extracomment>
        <translation>Rétabli : %1.</translation>
    </message>
    <message>
        <source>Move Memory %1 Up</source>
        <translation>Monter la mémoire %1</translation>
    </message>
    <message>
        <source>Move Memory %1 Down</source>
        <translation>Descendre la mémoire %1</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Up</source>
        <translation>
            <numerusform>Monter %n mémoire</numerusform>
            <numerusform>Monter %n mémoires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Memories Down</source>
        <translation>
            <numerusform>Descendre %n mémoire</numerusform>
            <numerusform>Descendre %n mémoires</numerusform>
        </translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <extracomment>Steps of the undo history: the list was sorted.</extracomment>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by Satellite</source>
        <translation>Trier par satellite</translation>
    </message>
    <message>
        <source>The channel list has been changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>La liste de chaînes a été modifiée.<byte value="xd"/>
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The channel list &apos;%1&apos; has been changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>La liste de chaînes &apos;%1&apos; a été modifiée.<byte value="xd"/>
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists. It holds lines that were not loaded, which saving loses.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Le fichier &apos;%1&apos; existe déjà. Il contient des lignes qui n&apos;ont pas été chargées et que l&apos;enregistrement perdra.<byte value="xd"/>
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Le fichier &apos;%1&apos; existe déjà.<byte value="xd"/>
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t save file &apos;%1&apos;.<byte value="xd"/>
The file could not give back what the list holds, and would be refused when it is opened:</source>
        <translation>ERREUR, Impossible d&apos;enregistrer le fichier &apos;%1&apos;.<byte value="xd"/>
Le fichier ne pourrait pas restituer ce que contient la liste, et serait refusé à l&apos;ouverture :</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.</source>
        <translation>ERREUR, Impossible de charger le fichier &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.<byte value="xd"/>
%2</source>
        <translation>ERREUR, Impossible de charger le fichier &apos;%1&apos;.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ERROR, Can&apos;t load file &apos;%1&apos;.<byte value="xd"/>
It is refused, nothing was loaded:</source>
        <translation>ERREUR, Impossible de charger le fichier &apos;%1&apos;.<byte value="xd"/>
Il est refusé, rien n&apos;a été chargé :</translation>
    </message>
    <message>
        <source>Loaded %1.</source>
        <translation>%1 chargé.</translation>
    </message>
    <message>
        <source>Loaded %1 as far as line %2, which cannot be read.</source>
        <translation>%1 chargé jusqu&apos;à la ligne %2, qui est illisible.</translation>
    </message>
    <message>
        <source>Line %1 of &apos;%2&apos; cannot be read: %3.<byte value="xd"/>
The list holds what the lines before it give; line %1 and the lines after it were not loaded.</source>
        <translation>La ligne %1 de &apos;%2&apos; est illisible : %3.<byte value="xd"/>
La liste contient ce que donnent les lignes précédentes ; la ligne %1 et les suivantes n&apos;ont pas été chargées.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The window title&apos;s name of a list that has no file yet.</extracomment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The window title: %1 the list&apos;s file name (a star after it when changed), %2 the program&apos;s title.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Find: name, frequency or satellite</source>
        <translation>Rechercher : nom, fréquence ou satellite</translation>
    </message>
    <message>
        <source>Memory %1 keeps its frequency. %2</source>
        <translation>La mémoire %1 garde sa fréquence. %2</translation>
    </message>
    <message>
        <source>Memory %1 keeps its name: the name typed %2.</source>
        <translation>La mémoire %1 garde son nom : le nom saisi %2.</translation>
    </message>
    <message>
        <source>Copied 1 memory.</source>
        <translation>1 mémoire copiée.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n memories.</source>
        <translation>
            <numerusform>%n mémoire copiée.</numerusform>
            <numerusform>%n mémoires copiées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut Memory %1</source>
        <translation>Couper la mémoire %1</translation>
    </message>
    <message>
        <source>Clear Memory %1</source>
        <translation>Effacer la mémoire %1</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Memories</source>
        <translation>
            <numerusform>Couper %n mémoire</numerusform>
            <numerusform>Couper %n mémoires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n Memories</source>
        <translation>
            <numerusform>Effacer %n mémoire</numerusform>
            <numerusform>Effacer %n mémoires</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut 1 memory.</source>
        <translation>1 mémoire coupée.</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n memories.</source>
        <translation>
            <numerusform>%n mémoire coupée.</numerusform>
            <numerusform>%n mémoires coupées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no memories.</source>
        <translation>Le presse-papiers ne contient aucune mémoire.</translation>
    </message>
    <message>
        <source>Nothing was pasted.<byte value="xd"/>
%1</source>
        <translation>Rien n&apos;a été collé.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Paste Memory %1</source>
        <translation>Coller la mémoire %1</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Memories</source>
        <translation>
            <numerusform>Coller %n mémoire</numerusform>
            <numerusform>Coller %n mémoires</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted 1 memory at memory %1.</source>
        <translation>1 mémoire collée à la mémoire %1.</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n memories at memory %1.</source>
        <translation>
            <numerusform>%n mémoire collée à la mémoire %1.</numerusform>
            <numerusform>%n mémoires collées à la mémoire %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 memory did not fit after memory %1 and was left out.</source>
        <translation>1 mémoire ne tenait pas après la mémoire %1 et a été ignorée.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories did not fit after memory %1 and were left out.</source>
        <translation>
            <numerusform>%n mémoire ne tenait pas après la mémoire %1 et a été ignorée.</numerusform>
            <numerusform>%n mémoires ne tenaient pas après la mémoire %1 et ont été ignorées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::MemoryDialog</name>
    <message>
        <source>Memory %1</source>
        <translation>Mémoire %1</translation>
    </message>
    <message>
        <source>RF Frequency</source>
        <translation>Fréquence RF</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nom de chaîne</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID service</translation>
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
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The memory will be emptied.</source>
        <translation>La mémoire sera vidée.</translation>
    </message>
    <message>
        <source>The service ID will be 0.</source>
        <translation>L&apos;ID service sera 0.</translation>
    </message>
    <message>
        <source>Memory %1 was not stored: the channel name %2.</source>
        <translation>La mémoire %1 n&apos;a pas été enregistrée : le nom de chaîne %2.</translation>
    </message>
</context>
<context>
    <name>editor::SatelliteNamesDialog</name>
    <message>
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name of satellite %1 %2: the names were not stored.</source>
        <translation>Le nom du satellite %1 %2 : les noms n&apos;ont pas été enregistrés.</translation>
    </message>
</context>
<context>
    <name>editor::SortDialog</name>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Put the memories in use first, in this order; the empty ones follow.</source>
        <translation>Placer d&apos;abord les mémoires utilisées, dans cet ordre ; les vides suivent.</translation>
    </message>
    <message>
        <source>By &amp;satellite, then frequency</source>
        <translation>Par &amp;satellite, puis fréquence</translation>
    </message>
    <message>
        <source>By &amp;name</source>
        <translation>Par &amp;nom</translation>
    </message>
</context>
<context>
    <name>editor::WriteChangesDialog</name>
    <message>
        <source>Instrument Write</source>
        <translation>Écriture dans le mesureur</translation>
    </message>
    <message numerus="yes">
        <source>%n entry in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>%n entrée du mesureur va changer. Son contenu actuel a été conservé dans
%1</numerusform>
            <numerusform>%n entrées du mesureur vont changer. Son contenu actuel a été conservé dans
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the meter will change. What it holds now was kept in
%1</source>
        <translation>
            <numerusform>%n entrée du mesureur va changer. Son contenu actuel a été conservé dans
%1</numerusform>
            <numerusform>%n entrées du mesureur vont changer. Son contenu actuel a été conservé dans
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>Column headers of the list of changes: what changes (a satellite name or a memory), its value in the meter now, and its value after the write.</extracomment>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>In the meter</source>
        <translation>Dans le mesureur</translation>
    </message>
    <message>
        <source>After the write</source>
        <translation>Après l&apos;écriture</translation>
    </message>
    <message>
        <source>Name %1</source>
        <extracomment>A row of the list of changes: satellite name number %1 of the meter.</extracomment>
        <translation>Nom %1</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <extracomment>A row of the list of changes: channel memory number %1 of the meter.</extracomment>
        <translation>Mémoire %1</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>É&amp;crire</translation>
    </message>
</context>
<context>
    <name>fwsend</name>
    <message>
        <source>Firmware DL</source>
        <translation>Chargeur de micrologiciel</translation>
    </message>
</context>
<context>
    <name>monitor::LineMonitor</name>
    <message>
        <source>Line Monitor</source>
        <translation>Moniteur de ligne</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Button: stops the view from taking new lines of the line trace.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>Button: empties the view of the line trace.</extracomment>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>How the bytes of the line trace are shown: as text.</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>How the bytes of the line trace are shown: as hexadecimal numbers.</extracomment>
        <translation>Hexa</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Affichage :</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <extracomment>How many lines of the line trace the view holds.</extracomment>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines (the last %1; %2 earlier left out)</source>
        <extracomment>How many lines of the line trace the view holds, when the oldest lines were left out.</extracomment>
        <translation>
            <numerusform>%n ligne (les %1 dernières ; %2 plus anciennes omises)</numerusform>
            <numerusform>%n lignes (les %1 dernières ; %2 plus anciennes omises)</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Enregistrer la trace</translation>
    </message>
    <message>
        <source>Trace file (*.trace)</source>
        <translation>Fichier de trace (*.trace)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The trace was not saved.<byte value="xd"/>
%1</source>
        <translation>La trace n&apos;a pas été enregistrée.<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>platform::ComPorts</name>
    <message>
        <source>no device</source>
        <translation>aucun périphérique</translation>
    </message>
    <message>
        <source>COM1 to COM8 were looked at, and none of them exists: this machine has no serial port, and no TARVISK_COMn names one.<byte value="xd"/>
Connect the meter&apos;s USB serial adapter, or set TARVISK_COM1 to the device of its line; ls /dev/ttyUSB* /dev/ttyACM* shows the devices there are.</source>
        <translation>COM1 à COM8 ont été examinés et aucun n&apos;existe : cette machine n&apos;a pas de port série, et aucune variable TARVISK_COMn n&apos;en désigne un.<byte value="xd"/>
Branchez l&apos;adaptateur série USB du mesureur, ou réglez TARVISK_COM1 sur le périphérique de sa ligne ; ls /dev/ttyUSB* /dev/ttyACM* affiche les périphériques présents.</translation>
    </message>
</context>
<context>
    <name>platform::SerialPort</name>
    <message>
        <source>%1: no such device (the machine has no serial port for it, and TARVISK_%2 is not set)</source>
        <translation>%1 : périphérique introuvable (la machine n&apos;a pas de port série pour lui, et TARVISK_%2 n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>%1: no such device</source>
        <translation>%1 : périphérique introuvable</translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation>%1 : permission refusée</translation>
    </message>
    <message>
        <source>%1: held by another program</source>
        <translation>%1 : occupé par un autre programme</translation>
    </message>
    <message>
        <source>%1: held by another program: %2</source>
        <translation>%1 : occupé par un autre programme : %2</translation>
    </message>
    <message>
        <source>%1: not a terminal</source>
        <translation>%1 : n&apos;est pas un terminal</translation>
    </message>
    <message>
        <source>%1: the line settings were refused (%2)</source>
        <translation>%1 : les réglages de ligne ont été refusés (%2)</translation>
    </message>
</context>
</TS>
