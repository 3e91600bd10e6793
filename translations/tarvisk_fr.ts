<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>chanedit</name>
    <message>
        <source>Channel list editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fwsend</name>
    <message>
        <source>Firmware DL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
