<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Не удалось открыть «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«%1» не является обычным файлом.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Размер файла «%1» — %2 байт, больше допустимых для такого файла %3 байт.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Не удалось прочитать «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Размер файла «%1» больше допустимых для такого файла %2 байт.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Не удалось прочитать изображение: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Имя элемента длиннее допустимых %1 символов.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>У элемента больше допустимых %1 атрибутов.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>На этикетке больше допустимых %1 объектов.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>На этикетке больше допустимых %1 переменных и счётчиков.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Изображение размером %1 x %2 пикселей больше допустимых для одного изображения %3 пикселей.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Изображения этой этикетки содержат больше допустимых для одной этикетки %1 пикселей.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>Не удалось открыть «%1» для записи: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Слишком глубокая вложенность элементов.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>В файле этикетки нет объявления типа документа.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Неизвестная ссылка на сущность.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Ключ «%1» не является допустимым именем XML; этикетка не сохранена.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>С изображением размером %1 x %2 пикселей на этой этикетке было бы больше допустимых для одной этикетки %3 пикселей.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Размер файла этикетки составил бы %1 байт, больше допустимых для файла этикетки %2 байт.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Ключ «%1» длиннее допустимых %2 символов; этикетка не сохранена.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Определение переменных и счётчиков</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Переменные</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Символ заполнения</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Текст запроса</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>С принтера</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Изменить штрихкод</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Слева (мм)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Сверху (мм)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Высота (мм)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Выравнивание по горизонтали</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Узкий штрих</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Широкий штрих</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Тип штрихкода</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Читаемый текст</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Данные штрихкода</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Неверный формат данных штрихкода. Вне кавычек допускаются только переменные, другие символы не разрешены.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Изменить рамку</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Слева (мм)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Сверху (мм)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Высота (мм)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Толщина (мм)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>Изменить изображение</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Ширина (пикс.)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Высота (пикс.)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Бинаризация</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Исходное изображение</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Преобразованное изображение</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Дизеринг</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Пороговое преобразование</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Размер изображения не может превышать %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Изменить линию</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Начало X (мм)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Начало Y (мм)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>Конец X (мм)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Конец Y (мм)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Толщина (мм)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Изменить QR-код</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Слева (мм)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Сверху (мм)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Выравнивание по горизонтали</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Ширина модуля</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Коррекция ошибок</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Данные QR-кода</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Неверный формат данных QR-кода. Вне кавычек допускаются только переменные, другие символы не разрешены.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Изменить прямоугольник</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Слева (мм)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Сверху (мм)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Высота (мм)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Слева (мм)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Сверху (мм)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Увеличение по ширине</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Увеличение по высоте</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Выравнивание по горизонтали</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Выравнивание по вертикали</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Данные текста</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>По верхнему краю</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>По нижнему краю</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Шрифт принтера</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Системный шрифт по умолчанию</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Неверный формат данных текста. Вне кавычек допускаются только переменные, другие символы не разрешены.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Формы в принтере</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Параметры этикетки</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Высота (мм)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Скорость печати (мм/с)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Плотность печати</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Перевёрнутая печать</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Формат времени</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Новая этикетка</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Открыть этикетку</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Сохранить этикетку как</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Получить формы из принтера</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Записать текущую этикетку в принтер</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Записать несколько этикеток из файлов в принтер</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Повернуть этикетку по часовой стрелке</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>По высоте</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Выровнять по левому краю</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Выровнять по центру по горизонтали</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Выровнять по правому краю</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Выровнять по верхнему краю</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Выровнять по центру по вертикали</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Выровнять по нижнему краю</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Центрировать на этикетке по горизонтали</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Центрировать на этикетке по вертикали</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Распределить по горизонтали</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Распределить по вертикали</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Пробная печать</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Печать формы</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Параметры этикетки</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Задать переменные</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Настройки порта</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Другие настройки</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Включить запись журнала печати</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Отключить запись журнала печати</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Прочитать журнал печати принтера</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Очистить журнал печати принтера</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Показать окно отладки</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Несовместимый формат. Переменная пропущена.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Ошибка пробной печати</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Запись форм остановлена на первой ошибке.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Записаны: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Не записаны: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Не удалось запросить журнал</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Записей нет</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Журнал очищен</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Не удалось очистить журнал</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Не удалось прочитать некоторые строки формы %1</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Сохранить изменения этикетки?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Не вошло в «%1»:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Элементы не скопированы. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Выбрать форму</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Ввод переменных</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Загрузка переменных из Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Выбрать файл Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Наборы</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Программа запускается с настройками по умолчанию и не сохраняет их.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Упрощённый китайский</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Традиционный китайский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Таблица</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Выбор активной формы</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Изображение «%1» имеет размер %2 x %3 пикс.; изображение может содержать не более %4 пикс.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Выбор изображения</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Изображение «%1» имеет размер %2 x %3 пикс.; сторона изображения может быть не более %4 пикс.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Не удалось прочитать изображение «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Выбор порта</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Автовыбор</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Настройки и диагностика</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Печать и настройка</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Установить часы</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Считать часы</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Сбросить принтер</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Список форм</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Обновить прошивку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Сбой обновления</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Настройки не сохраняются.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Окно отладки</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Команда загрузки этикетки</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Команда печати этикетки</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Загрузка этикетки</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Печать этикетки</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Запись формы в принтер</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Записать как</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Имеющиеся формы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Записать</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Замена файла</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Недопустимое имя формы</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>ответ принтера длиннее %1 байт</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Не удалось запросить сведения о памяти</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Недостаточно места для записи формы</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Отправлено на принтер</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Не удалось отправить на принтер</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Запрос...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Не удалось запросить содержимое формы</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Содержимое формы получено</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 не является принтером</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Не удалось открыть порт</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Слишком старая версия</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Данные не получены</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Порт открыт</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Нет сообщений о состоянии от принтера</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Закрытие...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Закрыто</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Принтер сообщает, что журнал печати занимает %n байт; прочитать можно не более %1 байт.</numerusform>
            <numerusform>Принтер сообщает, что журнал печати занимает %n байта; прочитать можно не более %1 байт.</numerusform>
            <numerusform>Принтер сообщает, что журнал печати занимает %n байт; прочитать можно не более %1 байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Не удалось запросить журнал печати</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Журнал печати получен</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Очистка...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Журнал печати очищен</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Не удалось очистить журнал печати</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Размер этикетки превышает область печати</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Нажмите «Отмена» и измените размер этикетки, чтобы он не превышал область печати</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Размер этикетки</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Область печати</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Отменено пользователем: размер этикетки превышает область печати</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Проверка подключения принтера...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Принтер подключён</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Принтер не отвечает</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Ошибка проверки подключения</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Не удалось запросить активную форму</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Активная форма получена</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Переменные получены</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Не удалось запросить переменные</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Не удалось запросить сведения о формах</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Сведения о формах получены</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Сведения о памяти получены</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Не удалось запросить время</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Время получено</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 не существует (подключён ли принтер?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>соединение с принтером потеряно</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>принтер</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>не удалась запись в %1: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Таблица «%1» слишком велика: можно напечатать не более %2 строк и %3 столбцов.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Размер таблицы «%1» превышает %2 МБ.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Таблица «%1» содержит нулевой байт в строке %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>В таблице «%1» кавычка, открытая в строке %2, нигде не закрыта.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Не удалось открыть таблицу «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>«%1» не является файлом .xls или .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Книга «%1» защищена паролем.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>В книге «%1» нет ни одного листа.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Не удалось прочитать книгу «%1»: она повреждена или не является книгой Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>оно повреждено</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>в нём больше %1 проходов, допустимых для изображения JPEG</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>это не изображение в формате BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP или WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>его размер %1 x %2 пикс.; изображение может иметь не более %3 пикс. по стороне и %4 пикс. всего</translation>
    </message>
</context>
</TS>
