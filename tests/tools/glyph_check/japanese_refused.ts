<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Text</name>
    <message numerus="yes">
        <source>with%n units.</source>
        <translation>
            <numerusform>%n 部隊で。</numerusform>
        </translation>
    </message>
</context>
</TS>
