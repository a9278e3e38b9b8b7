<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>»%1« ni mogoče odpreti: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>»%1« ni navadna datoteka.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Datoteka »%1« ima %2 bajtov, več kot %3 bajtov, dovoljenih za takšno datoteko.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>»%1« ni mogoče prebrati: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Datoteka »%1« ima več kot %2 bajtov, dovoljenih za takšno datoteko.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Slike ni mogoče prebrati: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Ime elementa je daljše od dovoljenih %1 znakov.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Element ima več kot dovoljenih %1 atributov.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Nalepka ima več kot dovoljenih %1 predmetov.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Nalepka ima več kot dovoljenih %1 spremenljivk in števcev.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Slika velikosti %1 x %2 slikovnih pik presega %3 slikovnih pik, dovoljenih za eno sliko.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Slike te nalepke presegajo %1 slikovnih pik, dovoljenih za eno nalepko.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>»%1« ni mogoče odpreti za pisanje: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>»%1« ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Elementi so pregloboko gnezdeni.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Datoteka nalepke nima deklaracije vrste dokumenta.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Neznan sklic na entiteto.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Ključ »%1« ni veljavno ime XML; nalepka ni bila shranjena.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Slika velikosti %1 x %2 slikovnih pik bi tej nalepki dala več kot %3 slikovnih pik, dovoljenih za eno nalepko.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Datoteka nalepke bi imela %1 bajtov, več kot %2 bajtov, dovoljenih za datoteko nalepke.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Ključ »%1« je daljši od dovoljenih %2 znakov; nalepka ni bila shranjena.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Določanje spremenljivk in števcev</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Spremenljivke</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Števci</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dolžina</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Poravnava</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Znak za zapolnitev</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Korak</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Poziv</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Iz tiskalnika</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Izbriši vse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brez</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Sredina</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Urejanje črtne kode</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Levo (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Zgoraj (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Višina (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vodoravna poravnava</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Ozka črta</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Široka črta</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Vrsta črtne kode</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Berljivo besedilo</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Podatki črtne kode</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Sredina</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brez</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Sredina</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Neveljavna oblika podatkov črtne kode. Zunaj narekovajev so dovoljene samo spremenljivke, drugi znaki niso dovoljeni.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Urejanje okvirja</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Levo (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Zgoraj (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Širina (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Višina (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Debelina (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>Urejanje slike</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Širina (slikovne pike)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Višina (slikovne pike)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Zasuk</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarizacija</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Izvirna slika</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Pretvorjena slika</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Razprševanje</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Pragovna obdelava</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Velikost slike ne sme presegati %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Urejanje črte</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Začetek X (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Začetek Y (mm)</translation>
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
        <translation>Debelina (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>black</source>
        <translation>črna</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bela</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Urejanje kode QR</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Levo (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Zgoraj (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vodoravna poravnava</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Širina modula</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Popravljanje napak</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Podatki kode QR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Sredina</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Neveljavna oblika podatkov kode QR. Zunaj narekovajev so dovoljene samo spremenljivke, drugi znaki niso dovoljeni.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Urejanje pravokotnika</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Levo (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Zgoraj (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Širina (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Višina (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>black</source>
        <translation>črna</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bela</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Urejanje besedila</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Levo (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Zgoraj (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Pisava</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Velikost pisave</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Povečava širine</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Povečava višine</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vodoravna poravnava</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Navpična poravnava</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Obrnjeno</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podčrtano</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Podatki besedila</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Sredina</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Zgoraj</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Sredina</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Spodaj</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Pisava tiskalnika</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Privzeta sistemska pisava</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Neveljavna oblika podatkov besedila. Zunaj narekovajev so dovoljene samo spremenljivke, drugi znaki niso dovoljeni.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Obrazci v tiskalniku</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Nastavitev nalepke</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Širina (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Višina (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Hitrost tiskanja (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Gostota tiskanja</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Tiskanje, zasukano za 180°</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Oblika datuma</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Oblika časa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Nova nalepka</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Odpri nalepko</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Shrani nalepko kot</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Pridobi obrazce iz tiskalnika</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Naloži trenutno nalepko v tiskalnik</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Naloži več nalepk iz datotek v tiskalnik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izberi vse</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Prekliči izbiro</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Postavi v ospredje</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Postavi v ozadje</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Lastnosti</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Zasukaj nalepko v smeri urinega kazalca</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Prilagodi širini</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Prilagodi višini</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Prilagodi oknu</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Dejanska velikost</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Črtna koda</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Koda QR</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Pravokotnik</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Črta</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Okvir</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Poravnaj levo</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Poravnaj vodoravno na sredino</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Poravnaj zgoraj</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Poravnaj navpično na sredino</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Poravnaj spodaj</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Vodoravno na sredino nalepke</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Navpično na sredino nalepke</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Enakomerno razporedi vodoravno</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Enakomerno razporedi navpično</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Poskusno tiskanje</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Tiskanje obrazca</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Nastavitev nalepke</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Določi spremenljivke</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Nastavitve vrat</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Druge nastavitve</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Omogoči shranjevanje dnevnika tiskanja</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Onemogoči shranjevanje dnevnika tiskanja</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Preberi dnevnik tiskanja iz tiskalnika</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Počisti dnevnik tiskanja v tiskalniku</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Jezik sistema</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Pokaži okno za razhroščevanje</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Risanje</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Postavitev</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tiskanje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Razhroščevanje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Nezdružljiva oblika. Spremenljivka je bila prezrta.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Poskusno tiskanje ni uspelo</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Nalaganje obrazcev se je ustavilo ob prvi napaki.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Naloženo: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Ni naloženo: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Poizvedba po dnevniku ni uspela</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Ni zapisov</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Shranjevanje ni uspelo</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Dnevnik je počiščen</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Čiščenje dnevnika ni uspelo</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Nekaterih vrstic obrazca %1 ni bilo mogoče prebrati</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Ali želite shraniti spremembe nalepke?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Izpuščeno iz »%1«:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Elementi niso bili kopirani. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Izberi obrazec</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Vnos spremenljivk</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Naloži spremenljivke iz Excela</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Izberi datoteko Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Nabori</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopije</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Program se zažene s privzetimi nastavitvami in jih ne shrani.</translation>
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
        <translation>Angleščina</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kitajščina</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Poenostavljena kitajščina</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Tradicionalna kitajščina</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonščina</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejščina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francoščina</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španščina</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajščina</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabščina</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruščina</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalščina</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Nemščina</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italijanščina</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grščina</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nizozemščina</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poljščina</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bolgarščina</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonščina</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danščina</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finščina</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Češčina</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romunščina</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenščina</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švedščina</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Madžarščina</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamščina</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaščina</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrajinščina</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Predmet</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Črtna koda</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Oblika</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Črta</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Pravokotnik</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Okvir</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Koda QR</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabela</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Izberi</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Izbira aktivnega obrazca</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Slika »%1« meri %2 x %3 slikovnih pik; slika sme imeti največ %4 slikovnih pik.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Izberi sliko</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Slika »%1« meri %2 x %3 slikovnih pik; stranica slike sme meriti največ %4 slikovnih pik.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Slike »%1« ni mogoče prebrati: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Izbira vrat</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Vrata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Samodejna izbira</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Nastavitve in diagnostika</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Tiskanje in nastavitve</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Nastavi uro</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Preberi uro</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Ponastavi tiskalnik</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Seznam obrazcev</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Posodobi vdelano programsko opremo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Posodobitev je uspela</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Posodobitev ni uspela</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Nastavitve se ne shranijo.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Okno za razhroščevanje</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Ukaz za prenos nalepke</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Ukaz za tiskanje nalepke</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Prenesi nalepko</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Natisni nalepko</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Naloži obrazec v tiskalnik</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Naloži kot</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Obstoječi obrazci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Naloži</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 že obstaja.
Ali ga želite zamenjati?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Zamenjava datoteke</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Ime obrazca je zavrnjeno</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>odgovor tiskalnika je daljši od %1 bajtov</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Poizvedba po podatkih o pomnilniku ni uspela</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Ni dovolj prostora za nalaganje obrazca</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Poslano v tiskalnik</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Pošiljanje v tiskalnik ni uspelo</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Pošiljanje ...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Poizvedovanje ...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Poizvedba po vsebini obrazca ni uspela</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Vsebina obrazca je pridobljena</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 ni tiskalnik</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Odpiranje vrat ni uspelo</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Prestara različica</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Podatki niso prejeti</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Vrata so odprta</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Tiskalnik ne poroča stanja</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Zapiranje ...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zaprto</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Tiskalnik poroča, da ima dnevnik tiskanja %n bajt; prebrati je mogoče največ %1 bajtov.</numerusform>
            <numerusform>Tiskalnik poroča, da ima dnevnik tiskanja %n bajta; prebrati je mogoče največ %1 bajtov.</numerusform>
            <numerusform>Tiskalnik poroča, da ima dnevnik tiskanja %n bajte; prebrati je mogoče največ %1 bajtov.</numerusform>
            <numerusform>Tiskalnik poroča, da ima dnevnik tiskanja %n bajtov; prebrati je mogoče največ %1 bajtov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Poizvedba po dnevniku tiskanja ni uspela</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Dnevnik tiskanja je pridobljen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Datum in čas</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Čiščenje ...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Dnevnik tiskanja je počiščen</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Čiščenje dnevnika tiskanja ni uspelo</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Velikost nalepke presega območje tiskanja</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Kliknite »Prekliči« in spremenite velikost nalepke, da ne bo presegala območja tiskanja</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Velikost nalepke</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Območje tiskanja</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Preklical uporabnik: velikost nalepke presega območje tiskanja</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Preverjanje povezave s tiskalnikom ...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Tiskalnik je povezan</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Tiskalnik se ne odziva</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Preverjanje povezave ni uspelo</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Poizvedba po aktivnem obrazcu ni uspela</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Aktivni obrazec je pridobljen</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Spremenljivke so pridobljene</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Poizvedba po spremenljivkah ni uspela</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Poizvedba po podatkih o obrazcih ni uspela</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Podatki o obrazcih so pridobljeni</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Podatki o pomnilniku so pridobljeni</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Poizvedba po času ni uspela</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Čas je pridobljen</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 ne obstaja (ali je tiskalnik priključen?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>povezava s tiskalnikom je bila prekinjena</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>tiskalnik</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>pisanje v %1 ni uspelo: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Preglednica »%1« je prevelika: natisniti je mogoče največ %2 vrstic in %3 stolpcev.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Preglednica »%1« je večja od %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Preglednica »%1« vsebuje ničelni bajt v vrstici %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>V preglednici »%1« narekovaj, odprt v vrstici %2, ni nikoli zaprt.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Preglednice »%1« ni mogoče odpreti.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>»%1« ni datoteka .xls ali .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Delovni zvezek »%1« je zaščiten z geslom.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Delovni zvezek »%1« ne vsebuje nobenega delovnega lista.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Delovnega zvezka »%1« ni mogoče prebrati: je poškodovan ali ni delovni zvezek Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>je poškodovana</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>ima več kot %1 prehodov, ki jih sme imeti slika JPEG</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>ni slika v zapisu BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP ali WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>meri %1 x %2 slikovnih pik; slika sme imeti največ %3 slikovnih pik na stranico in %4 slikovnih pik skupaj</translation>
    </message>
</context>
</TS>
