<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>frmMainIDE</name>
    <message>
        <source>Окно &quot;Отношение&quot;</source>
        <translation>Окно &quot;Отношения&quot;</translation>
    </message>
    <message>
        <source>Current Language changed to </source>
        <translation>Язык изменен на </translation>
    </message>
</context>
<context>
    <name>wClassTestArea</name>
    <message>
        <source>Тестирование</source>
        <translation>Тестирование класса</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Show graph</source>
        <translation>Показать граф</translation>
    </message>
</context>
</TS>
