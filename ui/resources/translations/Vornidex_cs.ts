<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>„%1“ nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1“ není běžný soubor.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Soubor „%1“ má %2 bajtů, víc než %3 bajtů povolených pro takový soubor.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ nelze načíst: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Soubor „%1“ má víc než %2 bajtů povolených pro takový soubor.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Obrázek nelze načíst: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Název prvku je delší než povolených %1 znaků.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Prvek má více než povolených %1 atributů.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Štítek má více než povolených %1 položek.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Štítek má více než povolených %1 proměnných a čítačů.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Obrázek o rozměrech %1 x %2 pixelů je větší než %3 pixelů povolených pro jeden obrázek.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Obrázky této etikety mají víc než %1 pixelů povolených pro jednu etiketu.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>„%1“ nelze otevřít pro zápis: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ nelze zapsat: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Prvky jsou vnořeny příliš hluboko.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Soubor etikety nemá deklaraci typu dokumentu.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Neznámý odkaz na entitu.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Klíč „%1“ není platný název XML; etiketa nebyla uložena.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Obrázek o rozměrech %1 x %2 pixelů by této etiketě dal víc než %3 pixelů povolených pro jednu etiketu.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Soubor etikety by měl %1 bajtů, víc než %2 bajtů povolených pro soubor etikety.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Klíč „%1“ je delší než povolených %2 znaků; etiketa nebyla uložena.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Definice proměnných a čítačů</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Proměnné</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Čítače</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Zarovnání</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Výplňový znak</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Přírůstek</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Výzva</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Z tiskárny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstranit vše</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Upravit čárový kód</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Zleva (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Shora (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Výška (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vodorovné zarovnání</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Úzká čára</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Široká čára</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Typ čárového kódu</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Čitelný text</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Data čárového kódu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Uprostřed</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Neplatný formát dat čárového kódu. Mimo uvozovky smí být jen proměnné, jiné znaky nejsou povoleny.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Upravit rámeček</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Zleva (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Shora (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Šířka (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Výška (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Tloušťka (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>Upravit obrázek</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Šířka (pixely)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Výška (pixely)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarizace</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Původní obrázek</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Převedený obrázek</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rozptylování</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Prahování</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Velikost obrázku nesmí překročit %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Upravit čáru</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Začátek X (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Začátek Y (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>Konec X (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Konec Y (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Tloušťka (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>černá</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bílá</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Upravit QR kód</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Zleva (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Shora (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vodorovné zarovnání</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Šířka modulu</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Oprava chyb</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Data QR kódu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Neplatný formát dat QR kódu. Mimo uvozovky smí být jen proměnné, jiné znaky nejsou povoleny.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Upravit obdélník</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Zleva (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Shora (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Šířka (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Výška (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>černá</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bílá</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Upravit text</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Zleva (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Shora (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Zvětšení šířky</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Zvětšení výšky</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vodorovné zarovnání</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Svislé zarovnání</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverzní</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podtržené</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Data textu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Písmo tiskárny</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Výchozí písmo systému</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Neplatný formát dat textu. Mimo uvozovky smí být jen proměnné, jiné znaky nejsou povoleny.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Formuláře v tiskárně</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Nastavení etikety</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Šířka (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Výška (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Rychlost tisku (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Sytost tisku</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Tisk vzhůru nohama</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Formát data</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Formát času</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Nová etiketa</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Otevřít etiketu</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Uložit etiketu jako</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Načíst formuláře z tiskárny</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Nahrát aktuální etiketu do tiskárny</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Nahrát více etiket ze souborů do tiskárny</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Přenést do popředí</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Přenést do pozadí</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Otočit etiketu doprava</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Přizpůsobit šířce</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Přizpůsobit výšce</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Přizpůsobit oknu</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Skutečná velikost</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Čárový kód</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR kód</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rámeček</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Zarovnat vlevo</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Zarovnat vodorovně na střed</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Zarovnat vpravo</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Zarovnat nahoru</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Zarovnat svisle na střed</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Zarovnat dolů</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Vystředit na etiketě vodorovně</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Vystředit na etiketě svisle</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Rozmístit rovnoměrně vodorovně</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Rozmístit rovnoměrně svisle</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Zkušební tisk</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Tisk formuláře</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Nastavení etikety</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Definovat proměnné</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Nastavení portu</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Další nastavení</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Zapnout ukládání záznamu tisku</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Vypnout ukládání záznamu tisku</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Načíst záznam tisku z tiskárny</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Vymazat záznam tisku v tiskárně</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Jazyk systému</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Zobrazit ladicí okno</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kreslení</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Rozvržení</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Ladění</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Nekompatibilní formát. Proměnná byla vynechána.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Zkušební tisk se nezdařil</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Nahrávání formulářů bylo přerušeno při prvním selhání.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Nahráno: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Nenahráno: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Načtení záznamu se nezdařilo</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Žádné záznamy</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Záznam byl vymazán</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Vymazání záznamu se nezdařilo</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Některé řádky formuláře %1 nelze přečíst</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Uložit změny etikety?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Vynecháno z „%1“:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Položky nebyly zkopírovány. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Vybrat formulář</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Zadat proměnné</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Načíst proměnné z Excelu</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Vybrat soubor Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sady</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisknout</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Program se spouští s výchozím nastavením a neukládá ho.</translation>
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
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Čínština</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Zjednodušená čínština</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Tradiční čínština</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonština</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejština</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španělština</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thajština</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabština</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalština</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italština</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Řečtina</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nizozemština</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polština</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulharština</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonština</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dánština</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finština</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumunština</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovinština</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švédština</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maďarština</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamština</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovenština</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrajinština</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Čárový kód</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Tvar</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rámeček</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR kód</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabulka</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Výběr aktivního formuláře</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Obrázek „%1“ má %2 x %3 pixelů; obrázek smí mít nejvýše %4 pixelů.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Obrázek „%1“ má %2 x %3 pixelů; strana obrázku smí mít nejvýše %4 pixelů.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Obrázek „%1“ nelze načíst: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Vybrat port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Automatický výběr</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Nastavení a diagnostika</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Tisk a nastavení</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Nastavit hodiny</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Načíst hodiny</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Resetovat tiskárnu</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Seznam formulářů</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizovat firmware</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Aktualizace proběhla úspěšně</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aktualizace se nezdařila</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Nastavení se neukládá.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Ladicí okno</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Příkaz pro přenos etikety</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Příkaz pro tisk etikety</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Přenést etiketu</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Tisknout etiketu</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Nahrát formulář do tiskárny</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Nahrát jako</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Existující formuláře</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Nahrát</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 již existuje.
Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Nahradit soubor</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Název formuláře byl odmítnut</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>odpověď tiskárny je delší než %1 bajtů</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Načtení informací o paměti se nezdařilo</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Nedostatek místa pro nahrání formuláře</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Odesláno do tiskárny</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Odeslání do tiskárny se nezdařilo</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Odesílání...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Dotazování...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Načtení obsahu formuláře se nezdařilo</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Obsah formuláře načten</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 není tiskárna</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Otevření portu se nezdařilo</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Příliš stará verze</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Data nebyla přijata</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Port otevřen</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Tiskárna nehlásí stav</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Zavírání...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zavřeno</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Tiskárna hlásí záznam tisku, který má %n bajt; lze načíst nejvýše %1 bajtů.</numerusform>
            <numerusform>Tiskárna hlásí záznam tisku, který má %n bajty; lze načíst nejvýše %1 bajtů.</numerusform>
            <numerusform>Tiskárna hlásí záznam tisku, který má %n bajtů; lze načíst nejvýše %1 bajtů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Načtení záznamu tisku se nezdařilo</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Záznam tisku načten</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Mazání...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Záznam tisku byl vymazán</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Vymazání záznamu tisku se nezdařilo</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Velikost etikety přesahuje oblast tisku</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Klikněte na „Zrušit“ a upravte velikost etikety tak, aby nepřesahovala oblast tisku</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Velikost etikety</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Oblast tisku</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Zrušeno uživatelem: velikost etikety přesahuje oblast tisku</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Kontrola připojení tiskárny...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Tiskárna připojena</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Tiskárna neodpovídá</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Kontrola připojení se nezdařila</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Načtení aktivního formuláře se nezdařilo</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Aktivní formulář načten</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Proměnné načteny</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Načtení proměnných se nezdařilo</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Načtení informací o formulářích se nezdařilo</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Informace o formulářích načteny</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Informace o paměti načteny</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Načtení času se nezdařilo</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Čas načten</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 neexistuje (je tiskárna připojena?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>spojení s tiskárnou bylo ztraceno</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>tiskárny</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>zápis do %1 selhal: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Tabulka „%1“ je příliš velká: lze vytisknout nejvýše %2 řádků a %3 sloupců.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Tabulka „%1“ je větší než %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Tabulka „%1“ obsahuje nulový bajt na řádku %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>V tabulce „%1“ je na řádku %2 otevřená uvozovka, která se nikde neuzavírá.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Tabulku „%1“ nelze otevřít.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>„%1“ není soubor .xls ani .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Sešit „%1“ je chráněn heslem.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Sešit „%1“ neobsahuje žádný list.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Sešit „%1“ nelze načíst: je poškozený nebo nejde o sešit aplikace Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>je poškozený</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>má více než %1 průchodů, které smí mít obrázek JPEG</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>není to obrázek ve formátu BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP ani WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>má %1 x %2 pixelů; obrázek smí mít nejvýše %3 pixelů na stranu a %4 pixelů celkem</translation>
    </message>
</context>
</TS>
