<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>frmMainIDE</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Инструменты</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Окно</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Языки</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Создать проект...</source>
        <translation>Create project...</translation>
    </message>
    <message>
        <source>&amp;Открыть проект...</source>
        <translation>&amp;Open project...</translation>
    </message>
    <message>
        <source>Недавние проекты</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>Закрыть проект</source>
        <translation>Close project</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Сохранить всё</source>
        <translation>Save all</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Тестирование модели</source>
        <translation>Test model</translation>
    </message>
    <message>
        <source>Отладка</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Отобразить граф</source>
        <translation>Show graph</translation>
    </message>
    <message>
        <source>Информация о модели</source>
        <translation>Model Information</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Окно &quot;Проект&quot;</source>
        <translation>&quot;Project&quot; window</translation>
    </message>
    <message>
        <source>Окно &quot;Отношение&quot;</source>
        <translation>&quot;Relations&quot; window</translation>
    </message>
    <message>
        <source>Отношения</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>Окно &quot;Консоль&quot;</source>
        <translation>&quot;Console&quot; window</translation>
    </message>
    <message>
        <source>Окно &quot;История&quot;</source>
        <translation>&quot;History&quot; window</translation>
    </message>
    <message>
        <source>Окно &quot;Ошибки&quot;</source>
        <translation>&quot;Errors&quot; window</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Английский</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Current Language changed to </source>
        <translation>Current language changed to </translation>
    </message>
</context>
<context>
    <name>wClassTestArea</name>
    <message>
        <source>Тестирование</source>
        <translation>Testing area</translation>
    </message>
    <message>
        <source>Только результаты</source>
        <translation>Show results</translation>
    </message>
    <message>
        <source>Тестировать</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>widgetLineEditWithUIDMember</name>
    <message>
        <source>Form</source>
        <translation>LineEditWithUIDMembers</translation>
    </message>
</context>
<context>
    <name>dialogAlgGraph</name>
    <message>
        <source>Граф решения</source>
        <translation>Algorithm graph</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print graph</translation>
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
        <translation>Class Properties</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>wGroupArea</name>
    <message>
        <source>Form</source>
        <translation>Group Area</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>wRelationshipArea</name>
    <message>
        <source>Отношение</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Тип отношения</source>
        <translation>Relation type</translation>
    </message>
    <message>
        <source>Тело отношения</source>
        <translation>Relation formula</translation>
    </message>
    <message>
        <source>Изменить тело отношения</source>
        <translation>Change relation's body</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>wRuleArea</name>
    <message>
        <source>Form</source>
        <translation>Rule Properties</translation>
    </message>
    <message>
        <source>Отношение</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Входные параметры</source>
        <translation>Input parameters</translation>
    </message>
    <message>
        <source>Выходные параметры</source>
        <translation>Output parameters</translation>
    </message>
</context>
<context>
    <name>wConsoleArea</name>
    <message>
        <source>Консоль</source>
        <translation>Console</translation>
    </message>
</context>
<context>
    <name>wErrorArea</name>
    <message>
        <source>Ошибки</source>
        <translation>Errors</translation>
    </message>
</context>
<context>
    <name>wContainerProjectArea</name>
    <message>
        <source>Проект</source>
        <translation>Project</translation>
    </message>
</context>
<context>
    <name>wContainerRelationshipArea</name>
    <message>
        <source>Отношения</source>
        <translation>Relations</translation>
    </message>
</context>
<context>
    <name>wParameterRelationGroups</name>
    <message>
        <source>Form</source>
        <translation>Parameter Relation Groups</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>wSimpleRelation</name>
    <message>
        <source>Form</source>
        <translation>Simple Relation</translation>
    </message>
</context>
<context>
    <name>wConditionalRelationship</name>
    <message>
        <source>Form</source>
        <translation>Conditional Relation</translation>
    </message>
</context>
<context>
    <name>wChangeRelation</name>
    <message>
        <source>Form</source>
        <translation>Change relation's body</translation>
    </message>
</context>
<context>
    <name>dAboutProgram</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Текущая версия:</source>
        <translation>Current version:</translation>
    </message>
    <message>
        <source>Компания:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Контакты:</source>
        <translation>Contacts:</translation>
    </message>
</context>
<context>
    <name>wParameterArea</name>
    <message>
        <source>Form</source>
        <translation>Parameter Properties</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Тип данных</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Ограничения</source>
        <translation>Constraints</translation>
    </message>
</context>
<context>
    <name>dChooseParamRule</name>
    <message>
        <source>Выбор параметра</source>
        <translation>Choose parameter</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
