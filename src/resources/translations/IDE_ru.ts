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
<context>
    <name>dialogAlgGraph</name>
    <message>
        <source>Граф решения</source>
        <translation>Граф решения</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Распечатать граф</translation>
    </message>
</context>
<context>
    <name>LayeredGraphWidget</name>
    <message>
        <source>Page #</source>
        <translation>Page #</translation>
    </message>
</context>
<context>
    <name>wClassArea</name>
    <message>
        <source>Form</source>
        <translation>Свойства класса</translation>
    </message>
</context>
<context>
    <name>wRelationshipArea</name>
    <message>
        <source>Отношение</source>
        <translation>Свойства отношения</translation>
    </message>
</context>
<context>
    <name>wConditionalRelationship</name>
    <message>
        <source>Form</source>
        <translation>Условное отношение</translation>
    </message>
</context>
<context>
    <name>wChangeRelation</name>
    <message>
        <source>Form</source>
        <translation>Изменение тела отношения</translation>
    </message>
</context>
</TS>
