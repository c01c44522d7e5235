<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Text</name>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Атакувати «ґанок» — Ελλάδα</translation>
    </message>
</context>
</TS>
