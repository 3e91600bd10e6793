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
    <name>FillByPosition</name>
    <message>
        <source>%1 has no transponder that a single LNB receives</source>
        <translation>%1 n&apos;a aucun transpondeur que reçoit un LNB simple</translation>
    </message>
    <message>
        <source>%1 has no transponder that a cband LNB receives</source>
        <translation>%1 n&apos;a aucun transpondeur que reçoit un LNB bande C</translation>
    </message>
    <message>
        <source>%1 has no transponder that a universal LNB receives</source>
        <translation>%1 n&apos;a aucun transpondeur que reçoit un LNB universel</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a single LNB receives, not %3</source>
        <translation>%1 a %2 transpondeurs que reçoit un LNB simple, pas %3</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a cband LNB receives, not %3</source>
        <translation>%1 a %2 transpondeurs que reçoit un LNB bande C, pas %3</translation>
    </message>
    <message>
        <source>%1 has %2 transponders that a universal LNB receives, not %3</source>
        <translation>%1 a %2 transpondeurs que reçoit un LNB universel, pas %3</translation>
    </message>
    <message>
        <source>no position to fill</source>
        <translation>aucune position à remplir</translation>
    </message>
    <message>
        <source>memory %1 is not 0 to 99</source>
        <translation>la mémoire %1 n&apos;est pas entre 0 et 99</translation>
    </message>
    <message>
        <source>%1 is asked for twice</source>
        <translation>%1 est demandée deux fois</translation>
    </message>
    <message>
        <source>%1 is not in the catalogue</source>
        <translation>%1 n&apos;est pas dans le catalogue</translation>
    </message>
    <message>
        <source>%1: a count of %2 memories</source>
        <translation>%1 : un nombre de %2 mémoires</translation>
    </message>
    <message>
        <source>satellite %1 is not 0 to 9</source>
        <translation>le satellite %1 n&apos;est pas entre 0 et 9</translation>
    </message>
    <message>
        <source>the fill asks for %1 memories; there are %2 memories from memory %3 up</source>
        <translation>le remplissage demande %1 mémoires ; il y a %2 mémoires à partir de la mémoire %3</translation>
    </message>
    <message>
        <source>the fill asks for %1 memories; there are %2 empty memories from memory %3 up</source>
        <translation>le remplissage demande %1 mémoires ; il y a %2 mémoires vides à partir de la mémoire %3</translation>
    </message>
    <message>
        <source>%1 gets no memory: there are %2 memories from memory %3 up, all asked for</source>
        <translation>%1 n&apos;obtient aucune mémoire : il y a %2 mémoires à partir de la mémoire %3, toutes demandées</translation>
    </message>
    <message>
        <source>%1 gets no memory: there are %2 empty memories from memory %3 up, all asked for</source>
        <translation>%1 n&apos;obtient aucune mémoire : il y a %2 mémoires vides à partir de la mémoire %3, toutes demandées</translation>
    </message>
    <message>
        <source>no satellite slot is free for %1: every one is in use and none shows the position; choose one</source>
        <translation>aucun emplacement de satellite n&apos;est libre pour %1 : tous sont utilisés et aucun ne montre la position ; choisissez-en un</translation>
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
    <name>ListCheck</name>
    <message>
        <source>the name holds %1, which a .clf file saves as blanks</source>
        <translation>le nom contient %1, qu&apos;un fichier .clf enregistre comme des espaces</translation>
    </message>
    <message>
        <source>the name holds the control character %1, which Instrument Write refuses</source>
        <translation>le nom contient le caractère de contrôle %1, que refuse « Écrire dans le mesureur »</translation>
    </message>
    <message>
        <source>the name holds the control characters %1, which Instrument Write refuses</source>
        <translation>le nom contient les caractères de contrôle %1, que refuse « Écrire dans le mesureur »</translation>
    </message>
    <message>
        <source>Memory %1: %2</source>
        <extracomment>A warning of Check List about a memory: %1 is its number, %2 what is wrong with it.</extracomment>
        <translation>Mémoire %1 : %2</translation>
    </message>
    <message>
        <source>the same frequency, polarisation and satellite as memory %1</source>
        <translation>même fréquence, polarisation et satellite que la mémoire %1</translation>
    </message>
    <message>
        <source>the tone is on at %1 MHz; a universal LNB wants it off below 11700 MHz</source>
        <extracomment>The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB, whose high band the tone chooses.</extracomment>
        <translation>le 22 kHz est actif à %1 MHz ; un LNB universel le veut coupé sous 11700 MHz</translation>
    </message>
    <message>
        <source>the tone is off at %1 MHz; a universal LNB wants it on from 11700 MHz up</source>
        <extracomment>The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB, whose high band the tone chooses.</extracomment>
        <translation>le 22 kHz est coupé à %1 MHz ; un LNB universel le veut actif dès 11700 MHz</translation>
    </message>
    <message>
        <source>service ID %1 is not 0 to 65535</source>
        <translation>l&apos;ID service %1 n&apos;est pas compris entre 0 et 65535</translation>
    </message>
    <message>
        <source>Satellite %1: %2</source>
        <extracomment>A warning of Check List about a satellite name: %1 is the satellite&apos;s number, %2 what is wrong with its name.</extracomment>
        <translation>Satellite %1 : %2</translation>
    </message>
    <message>
        <source>Memory %1: &quot;%2&quot; holds %3</source>
        <extracomment>A name that Instrument Write refuses: %1 the memory&apos;s number, %2 its channel name (each control character in it written out, as backslash x13), %3 the control characters (as 0x13).</extracomment>
        <translation>Mémoire %1 : &quot;%2&quot; contient %3</translation>
    </message>
    <message>
        <source>Satellite %1: &quot;%2&quot; holds %3</source>
        <extracomment>A name that Instrument Write refuses: %1 the satellite&apos;s number, %2 its name (each control character in it written out, as backslash x13), %3 the control characters (as 0x13).</extracomment>
        <translation>Satellite %1 : &quot;%2&quot; contient %3</translation>
    </message>
    <message>
        <source>ERROR, Instrument Write refuses this list: a name holds control characters, which upset the line to the instrument (XON and XOFF hold it, CR ends a command). Nothing was sent.</source>
        <translation>ERREUR, « Écrire dans le mesureur » refuse cette liste : un nom contient des caractères de contrôle, qui perturbent la ligne vers le mesureur (XON et XOFF la bloquent, CR termine une commande). Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>ERROR, Instrument Write refuses this list: names hold control characters, which upset the line to the instrument (XON and XOFF hold it, CR ends a command). Nothing was sent.</source>
        <translation>ERREUR, « Écrire dans le mesureur » refuse cette liste : des noms contiennent des caractères de contrôle, qui perturbent la ligne vers le mesureur (XON et XOFF la bloquent, CR termine une commande). Rien n&apos;a été envoyé.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more names (Edit &gt; Check List shows every one)</source>
        <translation>
            <numerusform>... et %n autre nom (Édition &gt; Vérifier la liste les montre tous)</numerusform>
            <numerusform>... et %n autres noms (Édition &gt; Vérifier la liste les montre tous)</numerusform>
        </translation>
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
    <name>ListEdits</name>
    <message>
        <source>%1 is not a frequency: type a whole number of MHz, or 0 to empty the memory.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the text typed, in quotes.</extracomment>
        <translation>%1 n&apos;est pas une fréquence : saisissez un nombre entier de MHz, ou 0 pour vider la mémoire.</translation>
    </message>
    <message>
        <source>The frequency %1 is too large.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the number typed, in quotes.</extracomment>
        <translation>La fréquence %1 est trop grande.</translation>
    </message>
    <message>
        <source>%1 MHz is below %2 MHz, where a memory keeps no frequency: type %2 or more, or 0 to empty the memory.</source>
        <extracomment>Why a frequency typed into the grid is refused: %1 is the number typed, %2 the lowest frequency a memory keeps (3000).</extracomment>
        <translation>%1 MHz est inférieur à %2 MHz, où une mémoire ne garde aucune fréquence : saisissez %2 ou plus, ou 0 pour vider la mémoire.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>Larger than %1 MiB</source>
        <translation>Plus grand que %1 Mio</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Holds a NUL byte, which no channel list file does</source>
        <translation>Contient un octet NUL, ce qu&apos;aucun fichier de liste de chaînes ne contient</translation>
    </message>
    <message>
        <source>memory %1: frequency %2 is not above 0</source>
        <translation>mémoire %1 : la fréquence %2 n&apos;est pas supérieure à 0</translation>
    </message>
    <message>
        <source>memory %1: service ID %2 is not 0 to %3</source>
        <translation>mémoire %1 : l&apos;ID service %2 n&apos;est pas entre 0 et %3</translation>
    </message>
    <message>
        <source>memory %1: the name %2</source>
        <translation>mémoire %1 : le nom %2</translation>
    </message>
    <message>
        <source>satellite %1: the name %2</source>
        <translation>satellite %1 : le nom %2</translation>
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
    <message>
        <source>The memories on the clipboard are refused: the name of the memory on line %1 %2.</source>
        <extracomment>%1 is the line of the clipboard&apos;s text that holds the memory, %2 why its name is refused (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>Les mémoires du presse-papiers sont refusées : le nom de la mémoire de la ligne %1 %2.</translation>
    </message>
    <message>
        <source>The text is not memories as CSV:</source>
        <extracomment>The first line of why a text is not pasted; the problems of its lines follow.</extracomment>
        <translation>Le texte n&apos;est pas une suite de mémoires au format CSV :</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <extracomment>The last line of why a text is not pasted, after the first problems of its lines: %n is how many more there are.</extracomment>
        <translation>
            <numerusform>(et %n autre)</numerusform>
            <numerusform>(et %n autres)</numerusform>
        </translation>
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
    <name>ReadProblem</name>
    <message>
        <source>the %1 is missing</source>
        <extracomment>%1 names a field of a channel list file&apos;s line (as &quot;frequency&quot;).</extracomment>
        <translation>champ %1 manquant</translation>
    </message>
    <message>
        <source>%1 %2 is not a number</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is what the file holds in it, quoted.</extracomment>
        <translation>%1 %2 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 %2 is too large</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is what the file holds in it, quoted.</extracomment>
        <translation>%1 %2 : valeur trop grande</translation>
    </message>
    <message>
        <source>%1 %2 is not above %3</source>
        <extracomment>%1 names a field (as &quot;frequency&quot;), %2 is the number the file holds in it, %3 the number it must be above.</extracomment>
        <translation>%1 %2 : valeur non supérieure à %3</translation>
    </message>
    <message>
        <source>%1 %2 is not %3 to %4</source>
        <extracomment>%1 names a field (as &quot;memory&quot;), %2 is the number the file holds in it, %3 to %4 the numbers it takes.</extracomment>
        <translation>%1 %2 : valeur hors de la plage %3 à %4</translation>
    </message>
    <message>
        <source>the line ends after the %1: the %2 is missing</source>
        <extracomment>%1 and %2 name fields of a channel list file&apos;s line (as &quot;frequency&quot; and &quot;name&quot;).</extracomment>
        <translation>la ligne s&apos;arrête après le champ %1 : champ %2 manquant</translation>
    </message>
    <message>
        <source>the name is cut short by the end of the line: %1 of %2 characters</source>
        <extracomment>%1 is how many characters of a channel name a line holds, %2 how many a name has (10).</extracomment>
        <translation>le nom est coupé par la fin de la ligne : %1 caractères sur %2</translation>
    </message>
    <message>
        <source>no comma after the %1 characters of the name</source>
        <extracomment>%1 is how many characters a channel name has in the file (10).</extracomment>
        <translation>pas de virgule après les %1 caractères du nom</translation>
    </message>
    <message>
        <source>memory</source>
        <extracomment>A field of a channel list file&apos;s line: the memory&apos;s number.</extracomment>
        <translation>mémoire</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>A field of a channel list file&apos;s line: the channel&apos;s name.</extracomment>
        <translation>nom</translation>
    </message>
    <message>
        <source>13/18V flag</source>
        <extracomment>A field of a channel list file&apos;s line: the LNB supply voltage, 13 or 18 V.</extracomment>
        <translation>indicateur 13/18V</translation>
    </message>
    <message>
        <source>22KHz flag</source>
        <extracomment>A field of a channel list file&apos;s line: the 22 kHz tone, on or off.</extracomment>
        <translation>indicateur 22 kHz</translation>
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
            <numerusform>la ligne des noms de satellites fait %n caractère au lieu de %1</numerusform>
            <numerusform>la ligne des noms de satellites fait %n caractères au lieu de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <extracomment>A fault of a CSV line&apos;s quoting.</extracomment>
        <translation>du texte après un guillemet fermant</translation>
    </message>
    <message>
        <source>a quote inside a field without quotes</source>
        <extracomment>A fault of a CSV line&apos;s quoting.</extracomment>
        <translation>un guillemet dans un champ sans guillemets</translation>
    </message>
    <message>
        <source>a CR that ends no line, outside quotes</source>
        <extracomment>A fault of a CSV line&apos;s quoting: a CR byte that is not before an LF.</extracomment>
        <translation>un CR hors guillemets qui ne termine aucune ligne</translation>
    </message>
    <message>
        <source>a quote left open at the end of the text</source>
        <extracomment>A fault of a CSV text&apos;s quoting.</extracomment>
        <translation>un guillemet resté ouvert à la fin du texte</translation>
    </message>
    <message>
        <source>%1 %2 is longer than %3 characters</source>
        <extracomment>%1 is a CSV column (as &quot;name&quot;), %2 what a line holds in it, quoted, %3 the most characters a name has (10).</extracomment>
        <translation>%1 %2 dépasse %3 caractères</translation>
    </message>
    <message>
        <source>%1 %2 is neither %3 nor %4</source>
        <extracomment>%1 is a CSV column (as &quot;lnb&quot;), %2 what a line holds in it, quoted, %3 and %4 the two words it takes (as 13V and 18V).</extracomment>
        <translation>%1 %2 n&apos;est ni %3 ni %4</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <extracomment>Why a field of a CSV file cannot be read: its bytes are no UTF-8 text.</extracomment>
        <translation>pas de l&apos;UTF-8</translation>
    </message>
    <message>
        <source>a character Latin-1 cannot hold (%1)</source>
        <extracomment>Why a field of a CSV file cannot be read: %1 is a character (as U+20AC) beyond the Latin-1 characters the list holds.</extracomment>
        <translation>un caractère absent du Latin-1 (%1)</translation>
    </message>
    <message>
        <source>an empty line</source>
        <extracomment>A line of a CSV file that holds nothing.</extracomment>
        <translation>une ligne vide</translation>
    </message>
    <message numerus="yes">
        <source>%n fields, not %1</source>
        <extracomment>%n is how many fields a line of a file holds, %1 how many it must hold.</extracomment>
        <translation>
            <numerusform>%n champ au lieu de %1</numerusform>
            <numerusform>%n champs au lieu de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>memory %1 is on line %2 already</source>
        <extracomment>Two lines of a CSV file for one memory: %1 is the memory, %2 the earlier line.</extracomment>
        <translation>la mémoire %1 figure déjà à la ligne %2</translation>
    </message>
    <message>
        <source>frequency %1 is not above 0</source>
        <extracomment>%1 is the frequency a line of a CSV file gives.</extracomment>
        <translation>la fréquence %1 n&apos;est pas supérieure à 0</translation>
    </message>
    <message>
        <source>frequency 0 is not above 0 (an empty memory has no row)</source>
        <translation>la fréquence 0 n&apos;est pas supérieure à 0 (une mémoire vide n&apos;a pas de ligne)</translation>
    </message>
    <message>
        <source>satellite %1 is named %2 on line %3, not %4</source>
        <extracomment>Two lines of a CSV file that name one satellite differently: %1 is the satellite&apos;s number, %2 the earlier name, %3 the earlier line, %4 this line&apos;s name.</extracomment>
        <translation>le satellite %1 s&apos;appelle %2 à la ligne %3, et non %4</translation>
    </message>
    <message>
        <source>the first line is not the header %1</source>
        <extracomment>%1 is the header line a CSV file of the editor starts with (the names of its columns).</extracomment>
        <translation>la première ligne n&apos;est pas l&apos;en-tête %1</translation>
    </message>
    <message>
        <source>frequency 0</source>
        <extracomment>An entry whose frequency is 0, which tunes nothing.</extracomment>
        <translation>fréquence 0</translation>
    </message>
    <message numerus="yes">
        <source>%n fields, more than the header&apos;s %1</source>
        <extracomment>%n is how many fields a line of a spreadsheet&apos;s table holds, %1 how many columns its header names.</extracomment>
        <translation>
            <numerusform>%n champ, plus que les %1 de l&apos;en-tête</numerusform>
            <numerusform>%n champs, plus que les %1 de l&apos;en-tête</numerusform>
        </translation>
    </message>
    <message>
        <source>polarisation %1 is not H, V, L or R</source>
        <extracomment>%1 is what a line holds for the polarisation, quoted; H, V, L and R are what it takes.</extracomment>
        <translation>la polarisation %1 n&apos;est pas H, V, L ou R</translation>
    </message>
    <message>
        <source>name %1 %2</source>
        <extracomment>%1 is a service&apos;s name, quoted, %2 why it cannot be taken (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>nom %1 %2</translation>
    </message>
    <message>
        <source>no frequency</source>
        <extracomment>An entry that gives no frequency.</extracomment>
        <translation>pas de fréquence</translation>
    </message>
    <message>
        <source>cable (%1), not a satellite entry</source>
        <extracomment>An entry of a cable delivery system (%1, as DVB-C), which the meter does not tune.</extracomment>
        <translation>câble (%1), pas une entrée satellite</translation>
    </message>
    <message>
        <source>terrestrial (%1), not a satellite entry</source>
        <extracomment>An entry of a terrestrial delivery system (%1, as DVB-T), which the meter does not tune.</extracomment>
        <translation>terrestre (%1), pas une entrée satellite</translation>
    </message>
    <message>
        <source>terrestrial radio (%1), not a satellite entry</source>
        <extracomment>An entry of a terrestrial radio system (%1, as DAB), which the meter does not tune.</extracomment>
        <translation>radio terrestre (%1), pas une entrée satellite</translation>
    </message>
    <message>
        <source>satellite (%1), not DVB-S or DVB-S2</source>
        <extracomment>An entry of a satellite delivery system (%1, as ISDB-S) other than the two the meter receives.</extracomment>
        <translation>satellite (%1), ni DVB-S ni DVB-S2</translation>
    </message>
    <message>
        <source>delivery system %1, not a satellite entry</source>
        <extracomment>An entry of a delivery system that libdvbv5 numbers %1 and the meter does not tune.</extracomment>
        <translation>système de diffusion %1, pas une entrée satellite</translation>
    </message>
    <message>
        <source>no delivery system</source>
        <extracomment>An entry of a DVBv5 file that names no delivery system.</extracomment>
        <translation>pas de système de diffusion</translation>
    </message>
    <message>
        <source>name %1</source>
        <extracomment>Why an entry&apos;s name cannot be taken: %1 says why (&quot;holds the control character 0x13&quot;).</extracomment>
        <translation>nom %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a problem of a file is: %1 is the line&apos;s number.</extracomment>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>line %1 %2</source>
        <extracomment>Where a problem of a file is: %1 is the line&apos;s number, %2 how the file names the entry there (as &quot;[CH25: RTL] 506000000&quot;).</extracomment>
        <translation>ligne %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The end of a list of problems that shows the first ones: %n how many more there are.</extracomment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>frequency</source>
        <extracomment>The name of a field that a reason names, as in &quot;frequency &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The name of a field that a reason names, as in &quot;symbol rate &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>débit symbole</translation>
    </message>
    <message>
        <source>service ID</source>
        <extracomment>The name of a field that a reason names, as in &quot;service ID &apos;abc&apos; is not a number&quot;.</extracomment>
        <translation>ID service</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1...&apos; (%n more characters)</source>
        <extracomment>A field that a reason quotes, cut short: %1 its first characters, %n how many more it has.</extracomment>
        <translation>
            <numerusform>&apos;%1...&apos; (%n caractère de plus)</numerusform>
            <numerusform>&apos;%1...&apos; (%n caractères de plus)</numerusform>
        </translation>
    </message>
    <message>
        <source>holds the control character %1</source>
        <extracomment>Why a name cannot be taken: %1 is the control character (as 0x13). The sentence follows what has the name (&quot;name &apos;Ab&apos; holds the control character 0x13&quot;).</extracomment>
        <translation>contient le caractère de contrôle %1</translation>
    </message>
    <message>
        <source>%1 %2 is above %3</source>
        <extracomment>%1 names a field (as &quot;service ID&quot;), %2 is what the file holds in it, quoted, %3 the largest number the field takes.</extracomment>
        <translation>%1 %2 dépasse %3</translation>
    </message>
    <message>
        <source>is longer than %1 bytes, which no service name is</source>
        <extracomment>Why a service&apos;s name cannot be taken: %1 is the most bytes a DVB service name has (255). The sentence follows the name (&quot;name &apos;Abc...&apos; is longer than 255 bytes, ...&quot;).</extracomment>
        <translation>dépasse %1 octets, plus que tout nom de service</translation>
    </message>
    <message>
        <source>frequency %1 is too low for kHz: MHz written where kHz belong</source>
        <extracomment>%1 is a frequency that a file gives in kHz, too low to be one: it is in MHz.</extracomment>
        <translation>la fréquence %1 est trop basse pour des kHz : des MHz écrits à la place de kHz</translation>
    </message>
    <message>
        <source>frequency is too large</source>
        <extracomment>A frequency in kHz larger than any the editor keeps.</extracomment>
        <translation>la fréquence est trop grande</translation>
    </message>
    <message>
        <source>polarization %1 is not 0, 1, 2 or 3</source>
        <extracomment>%1 is a transponder&apos;s polarization attribute in a satellites.xml, quoted; 0 to 3 are what it takes.</extracomment>
        <translation>la polarisation %1 n&apos;est pas 0, 1, 2 ou 3</translation>
    </message>
    <message>
        <source>its satellite&apos;s position %1 is not tenths of a degree from -1800 to 1800</source>
        <extracomment>%1 is the position attribute of a transponder&apos;s satellite in a satellites.xml, quoted.</extracomment>
        <translation>la position %1 de son satellite n&apos;est pas en dixièmes de degré de -1800 à 1800</translation>
    </message>
    <message>
        <source>&lt;%1&gt;, not a satellite entry</source>
        <extracomment>A transponder of a satellites.xml in a list (%1, as &lt;cable&gt;) of no satellite.</extracomment>
        <translation>&lt;%1&gt;, pas une entrée satellite</translation>
    </message>
    <message>
        <source>the XML stops being readable here (%1), the rest is not read</source>
        <extracomment>%1 is why the XML reader stops (its own words).</extracomment>
        <translation>le XML devient illisible ici (%1), la suite n&apos;est pas lue</translation>
    </message>
    <message>
        <source>section %1, not a satellite entry</source>
        <extracomment>A line of a scan table in a section (%1, quoted: the system before the &apos;/&apos;) of no satellite system.</extracomment>
        <translation>section %1, pas une entrée satellite</translation>
    </message>
    <message>
        <source>first word %1 is neither S nor S2</source>
        <extracomment>A line of a scan table (its first word %1, quoted) that is no DVB-S or DVB-S2 transponder.</extracomment>
        <translation>le premier mot %1 n&apos;est ni S ni S2</translation>
    </message>
    <message numerus="yes">
        <source>%n words, not at least 4</source>
        <extracomment>%n is how many words a line of a scan table holds; a transponder&apos;s line has at least 4.</extracomment>
        <translation>
            <numerusform>%n mot au lieu d&apos;au moins 4</numerusform>
            <numerusform>%n mots au lieu d&apos;au moins 4</numerusform>
        </translation>
    </message>
    <message>
        <source>outside any section</source>
        <extracomment>A line of a scan table before its first section (&quot;[dvb-s/...]&quot;).</extracomment>
        <translation>hors de toute section</translation>
    </message>
    <message>
        <source>no source</source>
        <extracomment>A line of a VDR channels.conf without a source (the field that names the satellite).</extracomment>
        <translation>pas de source</translation>
    </message>
    <message>
        <source>cable (source C), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of a cable channel (its source is C).</extracomment>
        <translation>câble (source C), pas une entrée satellite</translation>
    </message>
    <message>
        <source>terrestrial (source T), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of a terrestrial channel (its source is T).</extracomment>
        <translation>terrestre (source T), pas une entrée satellite</translation>
    </message>
    <message>
        <source>terrestrial (ATSC, source A), not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf of an ATSC channel (its source is A).</extracomment>
        <translation>terrestre (ATSC, source A), pas une entrée satellite</translation>
    </message>
    <message>
        <source>source %1, not a satellite entry</source>
        <extracomment>A line of a VDR channels.conf whose source (%1, quoted) is no satellite.</extracomment>
        <translation>source %1, pas une entrée satellite</translation>
    </message>
    <message>
        <source>source %1 gives no orbital position</source>
        <extracomment>A satellite source of a VDR channels.conf (%1, quoted) that is no orbital position (as S19.2E).</extracomment>
        <translation>la source %1 ne donne aucune position orbitale</translation>
    </message>
    <message>
        <source>parameters %1 do not read</source>
        <extracomment>The parameters field of a VDR channels.conf line (%1, quoted) that is no list of parameters.</extracomment>
        <translation>les paramètres %1 sont illisibles</translation>
    </message>
    <message>
        <source>parameters %1 give no polarisation (H, V, L or R)</source>
        <extracomment>The parameters field of a VDR channels.conf line (%1, quoted) without the letter of a polarisation.</extracomment>
        <translation>les paramètres %1 ne donnent aucune polarisation (H, V, L ou R)</translation>
    </message>
    <message>
        <source>terrestrial (tzap), not a satellite entry</source>
        <extracomment>A line of a ZAP channel list of a terrestrial receiver (tzap).</extracomment>
        <translation>terrestre (tzap), pas une entrée satellite</translation>
    </message>
    <message>
        <source>cable (czap), not a satellite entry</source>
        <extracomment>A line of a ZAP channel list of a cable receiver (czap).</extracomment>
        <translation>câble (czap), pas une entrée satellite</translation>
    </message>
    <message>
        <source>polarisation %1 is not h, v, l or r</source>
        <extracomment>%1 is what a ZAP line holds for the polarisation, quoted; h, v, l and r are what it takes.</extracomment>
        <translation>la polarisation %1 n&apos;est pas h, v, l ou r</translation>
    </message>
    <message>
        <source>an end-of-file mark (Ctrl+Z) ends the text here, and lines with data follow it</source>
        <translation>une marque de fin de fichier (Ctrl+Z) termine le texte ici, et des lignes de données la suivent</translation>
    </message>
</context>
<context>
    <name>TunableBands</name>
    <message>
        <source>%1 MHz is outside the bands a meter tunes (950 to 2150, 3400 to 4200 and 10700 to 12750 MHz)</source>
        <translation>%1 MHz est hors des bandes d&apos;un mesureur (950 à 2150, 3400 à 4200 et 10700 à 12750 MHz)</translation>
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
        <extracomment>Column headers of the orbital positions: the position (as 19.2E), the satellites there, the transponders in the Ku band and in the C band, the source files with their dates, how many memories to fill, the LNB type, and the satellite slot the memories go to.</extracomment>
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
    <message numerus="yes">
        <source>%n left out: outside the bands the meter tunes (%1 to %2 MHz).</source>
        <extracomment>The transponders of a position&apos;s sources that are never offered: %n of them, between %1 and %2 MHz.</extracomment>
        <translation>
            <numerusform>%n écarté : hors des bandes du mesureur (%1 à %2 MHz).</numerusform>
            <numerusform>%n écartés : hors des bandes du mesureur (%1 à %2 MHz).</numerusform>
        </translation>
    </message>
    <message>
        <source>auto</source>
        <extracomment>The satellite slot column when the fill chooses the slot itself.</extracomment>
        <translation>auto</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A satellite slot to choose: its number and its name.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Automatic: the slot whose name shows the position, else a free one</source>
        <translation>Automatique : l&apos;emplacement dont le nom montre la position, sinon un libre</translation>
    </message>
    <message>
        <source>&amp;Name it for the position</source>
        <translation>Le &amp;renommer d&apos;après la position</translation>
    </message>
    <message>
        <source>Also when memories use the slot: they then show the new name</source>
        <translation>Même si des mémoires utilisent l&apos;emplacement : elles montrent alors le nouveau nom</translation>
    </message>
    <message>
        <source>Sa&amp;tellite:</source>
        <translation>Sa&amp;tellite :</translation>
    </message>
    <message numerus="yes">
        <source>%1: satellite %2 &apos;%3&apos; (named now; %n memories in use show the new name)</source>
        <translation>
            <numerusform>%1 : satellite %2 &apos;%3&apos; (nommé maintenant ; %n mémoire utilisée montre le nouveau nom)</numerusform>
            <numerusform>%1 : satellite %2 &apos;%3&apos; (nommé maintenant ; %n mémoires utilisées montrent le nouveau nom)</numerusform>
        </translation>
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
        <extracomment>What a file to import holds: %1 the file&apos;s name, %2 its format (DVBv5, ZAP, satellites.xml, VDR channels.conf, scanfile.dvb, CSV table).</extracomment>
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
    <message numerus="yes">
        <source>%1: %n on satellite %2</source>
        <extracomment>One position of a fill in the status line: &quot;19.2E: 50 on satellite 0&quot;.</extracomment>
        <translation>
            <numerusform>%1 : %n sur le satellite %2</numerusform>
            <numerusform>%1 : %n sur le satellite %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Filled %n memories: %1.</source>
        <translation>
            <numerusform>%n mémoire remplie : %1.</numerusform>
            <numerusform>%n mémoires remplies : %1.</numerusform>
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
<context>
    <name>platform::Wording</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list in a sentence: its last two items, as &quot;0x0d and 0x0a&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list in a sentence: an item and the rest of the list after it, as &quot;CR, LF and Ctrl-Z&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
