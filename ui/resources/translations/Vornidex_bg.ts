<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>„%1“ не може да бъде отворен: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1“ не е обикновен файл.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Файлът „%1“ има %2 байта, повече от допустимите за такъв файл %3 байта.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ не може да бъде прочетен: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Файлът „%1“ има повече от допустимите за такъв файл %2 байта.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Изображение не може да бъде прочетено: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Име на елемент е по-дълго от разрешените %1 знака.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Елемент има повече от разрешените %1 атрибута.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Етикетът има повече от разрешените %1 обекта.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Етикетът има повече от разрешените %1 променливи и броячи.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Изображение с размер %1 x %2 пиксела надвишава допустимите за едно изображение %3 пиксела.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Изображенията на този етикет надвишават допустимите за един етикет %1 пиксела.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>„%1“ не може да бъде отворен за запис: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ не може да бъде записан: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Елементите са вложени твърде дълбоко.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Файлът на етикета няма декларация за тип на документа.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Непозната препратка към обект.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Ключът „%1“ не е валидно XML име; етикетът не е записан.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Изображение с размер %1 x %2 пиксела би дало на този етикет повече от допустимите за един етикет %3 пиксела.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Файлът на етикета би имал %1 байта, повече от допустимите за файл на етикет %2 байта.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Ключът „%1“ е по-дълъг от разрешените %2 знака; етикетът не е записан.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Дефиниране на променливи и броячи</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Променливи</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Броячи</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Дължина</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Подравняване</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Символ за запълване</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Стъпка</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подкана</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нов</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>От принтера</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Изтриване на всички</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Вляво</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>В центъра</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вдясно</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Редактиране на баркод</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Отляво (мм)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Отгоре (мм)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Височина (мм)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Хоризонтално подравняване</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Тясна черта</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Широка черта</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Тип баркод</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Четим текст</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Ъгъл</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Данни на баркода</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Подравняване вляво</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Центриране хоризонтално</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Подравняване вдясно</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Вляво</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>В центъра</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вдясно</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Невалиден формат на данните на баркода. Извън кавичките са разрешени само променливи, други знаци не са позволени.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Редактиране на рамка</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Отляво (мм)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Отгоре (мм)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Височина (мм)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Дебелина (мм)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>Редактиране на изображение</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Ширина (пиксели)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Височина (пиксели)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Завъртане</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Бинаризация</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Оригинално изображение</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Преобразувано изображение</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Дитеринг</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Праг</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Размерът на изображението не може да надвишава %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Редактиране на линия</translation>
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
        <translation>Край X (мм)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Край Y (мм)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Дебелина (мм)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвят</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>black</source>
        <translation>черен</translation>
    </message>
    <message>
        <source>white</source>
        <translation>бял</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Редактиране на QR код</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Отляво (мм)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Отгоре (мм)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Хоризонтално подравняване</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Ширина на модула</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Корекция на грешки</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Данни на QR кода</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Подравняване вляво</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Центриране хоризонтално</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Подравняване вдясно</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Невалиден формат на данните на QR кода. Извън кавичките са разрешени само променливи, други знаци не са позволени.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Редактиране на правоъгълник</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Отляво (мм)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Отгоре (мм)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Височина (мм)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвят</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>black</source>
        <translation>черен</translation>
    </message>
    <message>
        <source>white</source>
        <translation>бял</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Редактиране на текст</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Отляво (мм)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Отгоре (мм)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер на шрифта</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Увеличение по ширина</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Увеличение по височина</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Хоризонтално подравняване</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Вертикално подравняване</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Получер</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Инвертиран</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчертан</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Ъгъл</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Данни на текста</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Подравняване вляво</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Центриране хоризонтално</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Подравняване вдясно</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Подравняване отгоре</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Центриране вертикално</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Подравняване отдолу</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Шрифт на принтера</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Системен шрифт по подразбиране</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Невалиден формат на данните на текста. Извън кавичките са разрешени само променливи, други знаци не са позволени.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновяване</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Формуляри в принтера</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Настройка на етикета</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Височина (мм)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Скорост на печат (мм/с)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Плътност на печат</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Обърнат печат</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Формат на датата</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Формат на часа</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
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
        <translation>Нов етикет</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Отваряне на етикет</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Запис на етикета като</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Извличане на формулярите от принтера</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Съхраняване на текущия етикет в принтера</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Съхраняване на няколко етикета от файлове в принтера</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избор на всички</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Отмяна на избора</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Най-отпред</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Най-отзад</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Завъртане на етикета по часовниковата стрелка</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличаване</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Намаляване</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Побиране по ширина</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Побиране по височина</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Побиране в прозореца</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Действителен размер</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Баркод</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR код</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Правоъгълник</translation>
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
        <translation>Подравняване вляво</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Хоризонтално подравняване по центъра</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Подравняване вдясно</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Подравняване отгоре</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Вертикално подравняване по центъра</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Подравняване отдолу</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Хоризонтално центриране в етикета</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Вертикално центриране в етикета</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Разпределяне хоризонтално</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Разпределяне вертикално</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Пробен печат</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Печат на формуляр</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Настройка на етикета</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Задаване на променливи</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Настройки на порта</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Други настройки</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Включване на записа в дневника на печата</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Изключване на записа в дневника на печата</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Четене на дневника на печата от принтера</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Изчистване на дневника на печата в принтера</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Системен език</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Показване на прозореца за отстраняване на грешки</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Изглед</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Рисуване</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Подреждане</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменти</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Отстраняване на грешки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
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
        <translation>Несъвместим формат. Променливата е пропусната.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Пробният печат е неуспешен</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Съхраняването на формулярите спря при първата грешка.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Съхранени: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Несъхранени: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Неуспешно запитване за дневника</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Няма записи</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Неуспешен запис</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Дневникът е изчистен</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Неуспешно изчистване на дневника</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Някои редове от формуляра %1 не могат да бъдат прочетени</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Да се запишат ли промените в етикета?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Пропуснато от „%1“:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Елементите не бяха копирани. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Избор на формуляр</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Въвеждане на променливи</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Зареждане на променливи от Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Избор на файл на Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Комплекти</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печат</translation>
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
        <translation>Програмата стартира с настройките си по подразбиране и не ги записва.</translation>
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
        <translation>Английски</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайски</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Опростен китайски</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Традиционен китайски</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японски</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейски</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Френски</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испански</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайландски</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабски</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Руски</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португалски</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немски</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Италиански</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Гръцки</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландски</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Полски</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Български</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Естонски</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датски</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Фински</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешки</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румънски</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенски</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведски</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Унгарски</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Виетнамски</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словашки</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украински</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Обект</translation>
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
        <translation>Баркод</translation>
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
        <translation>Правоъгълник</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR код</translation>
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
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Избор</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Избор на активен формуляр</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Изображението „%1“ е %2 x %3 пиксела; изображението може да има най-много %4 пиксела.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Избор на изображение</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Изображението „%1“ е %2 x %3 пиксела; страната на изображението може да е най-много %4 пиксела.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Изображението „%1“ не може да бъде прочетено: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Избор на порт</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Автоматичен избор</translation>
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
        <translation>Печат и настройка</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Настройка на часовника</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Прочитане на часовника</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Нулиране на принтера</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Списък с формуляри</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Обновяване на фърмуера</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Успешно обновяване</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Неуспешно обновяване</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Настройките не са записани.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Прозорец за отстраняване на грешки</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Команда за изпращане на етикета</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Команда за печат на етикета</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Изпращане на етикета</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Печат на етикета</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Съхраняване на формуляр в принтера</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Съхрани като</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Налични формуляри</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновяване</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Съхрани</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 вече съществува.
Искате ли да го замените?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Замяна на файла</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Отхвърлено име на формуляр</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>отговорът на принтера е по-дълъг от %1 байта</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Неуспешно запитване за паметта</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Няма достатъчно място за съхраняване на формуляра</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Изпратено към принтера</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Неуспешно изпращане към принтера</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Изпращане...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Запитване...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Неуспешно запитване за съдържанието на формуляра</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Съдържанието на формуляра е получено</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 не е принтер</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Неуспешно отваряне на порта</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Твърде стара версия</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Не са получени данни</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Портът е отворен</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Няма съобщения за състоянието от принтера</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Затваряне...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Затворено</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Принтерът съобщава за дневник на печата от %n байт; могат да се прочетат най-много %1 байта.</numerusform>
            <numerusform>Принтерът съобщава за дневник на печата от %n байта; могат да се прочетат най-много %1 байта.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Неуспешно запитване за дневника на печата</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Дневникът на печата е получен</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Дата и час</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Изчистване...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Дневникът на печата е изчистен</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Неуспешно изчистване на дневника на печата</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Размерът на етикета надвишава областта за печат</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Натиснете „Отказ“ и променете размера на етикета, така че да не надвишава областта за печат</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Размер на етикета</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Размер на областта за печат</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължаване</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Отказано от потребителя: размерът на етикета надвишава областта за печат</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Проверка на връзката с принтера...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Принтерът е свързан</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Принтерът не отговаря</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Неуспешна проверка на връзката</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Неуспешно запитване за активния формуляр</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Активният формуляр е получен</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Променливите са получени</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Неуспешно запитване за променливите</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Неуспешно запитване за информация за формулярите</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Информацията за формулярите е получена</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Информацията за паметта е получена</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Неуспешно запитване за часа</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Часът е получен</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 не съществува (свързан ли е принтерът?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>връзката с принтера е прекъсната</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>принтера</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>записът в %1 не бе успешен: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Таблицата „%1“ е твърде голяма: могат да се отпечатат най-много %2 реда и %3 колони.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Таблицата „%1“ е по-голяма от %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Таблицата „%1“ съдържа нулев байт на ред %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>В таблицата „%1“ има кавичка, отворена на ред %2, която никъде не е затворена.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Таблицата „%1“ не може да бъде отворена.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>„%1“ не е нито .xls, нито .csv файл.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Работната книга „%1“ е защитена с парола.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Работната книга „%1“ не съдържа работен лист.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Работната книга „%1“ не може да бъде прочетена: повредена е или не е работна книга на Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>то е повредено</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>има повече от %1 прохода, допустими за изображение JPEG</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>не е изображение във формат BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP или WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>то е %1 x %2 пиксела; изображението може да има най-много %3 пиксела на страна и %4 пиксела общо</translation>
    </message>
</context>
</TS>
