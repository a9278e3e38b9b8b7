<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>„%1” ei saa avada: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1” ei ole tavaline fail.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Failis „%1” on %2 baiti, rohkem kui sellise faili lubatud %3 baiti.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1” ei saa lugeda: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Failis „%1” on rohkem kui sellise faili lubatud %2 baiti.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Pilti ei saa lugeda: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Elemendi nimi on pikem kui lubatud %1 märki.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Elemendil on rohkem kui lubatud %1 atribuuti.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Sildil on rohkem kui lubatud %1 objekti.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Sildil on rohkem kui lubatud %1 muutujat ja loendurit.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Pilt mõõtmetega %1 x %2 pikslit on suurem kui ühe pildi lubatud %3 pikslit.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Selle etiketi piltides on rohkem kui ühe etiketi lubatud %1 pikslit.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>„%1” ei saa kirjutamiseks avada: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1” ei saa kirjutada: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Elemendid on liiga sügavale pesastatud.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Etiketifailil puudub dokumenditüübi deklaratsioon.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Tundmatu olemiviide.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Võti „%1” pole kehtiv XML-nimi; etiketti ei salvestatud.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Pilt mõõtmetega %1 x %2 pikslit annaks sellele etiketile rohkem kui ühe etiketi lubatud %3 pikslit.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Etiketifailis oleks %1 baiti, rohkem kui etiketifaili lubatud %2 baiti.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Võti „%1” on pikem kui lubatud %2 märki; etiketti ei salvestatud.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Muutujate ja loendurite määramine</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Muutujad</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Loendurid</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Pikkus</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Joondus</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Täitemärk</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Samm</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Viip</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Väärtus</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uus</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Printerist</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Kustuta kõik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Puudub</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasakule</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Keskele</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Paremale</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Ribakoodi muutmine</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Vasakult (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Ülevalt (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Kõrgus (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Horisontaalne joondus</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Kitsas triip</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Lai triip</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Ribakoodi tüüp</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Loetav tekst</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Nurk</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Ribakoodi andmed</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vasakule</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Keskele</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Paremale</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Puudub</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasakul</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Keskel</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Paremal</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ribakoodi andmete vorming on vigane. Väljaspool jutumärke tohib olla ainult muutujaid, muud märgid pole lubatud.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Raami muutmine</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Vasakult (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Ülevalt (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Laius (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Kõrgus (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Paksus (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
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
        <translation>Pildi muutmine</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Laius (pikslit)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Kõrgus (pikslit)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Pööramine</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binariseerimine</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Algne pilt</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Teisendatud pilt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Hajutamine</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Lävendamine</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Pildi suurus ei tohi ületada %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Joone muutmine</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Algus X (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Algus Y (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>Lõpp X (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Lõpp Y (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Paksus (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Värv</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>must</translation>
    </message>
    <message>
        <source>white</source>
        <translation>valge</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>QR-koodi muutmine</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Vasakult (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Ülevalt (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Horisontaalne joondus</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Mooduli laius</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Veaparandus</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>QR-koodi andmed</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vasakule</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Keskele</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Paremale</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>QR-koodi andmete vorming on vigane. Väljaspool jutumärke tohib olla ainult muutujaid, muud märgid pole lubatud.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Ristküliku muutmine</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Vasakult (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Ülevalt (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Laius (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Kõrgus (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Värv</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>must</translation>
    </message>
    <message>
        <source>white</source>
        <translation>valge</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Teksti muutmine</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Vasakult (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Ülevalt (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Fondi suurus</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Laiuse suurendus</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Kõrguse suurendus</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Horisontaalne joondus</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Vertikaalne joondus</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Paks</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Pöördvärvides</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Allakriipsutus</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Nurk</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Teksti andmed</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vasakule</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Keskele</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Paremale</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Üles</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Keskele</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Printeri font</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Süsteemi vaikefont</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Teksti andmete vorming on vigane. Väljaspool jutumärke tohib olla ainult muutujaid, muud märgid pole lubatud.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Värskenda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeeri</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Vormid printeris</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Etiketi seadistus</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Laius (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Kõrgus (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Printimiskiirus (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Printimistihedus</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Tagurpidi printimine</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Kuupäevavorming</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Kellaajavorming</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vaikimisi</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Uus etikett</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Ava etikett</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Salvesta etikett kui</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Too vormid printerist</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Talleta praegune etikett printerisse</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Talleta mitu etiketti failidest printerisse</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vali kõik</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tühista valik</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Too esiplaanile</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Vii tagaplaanile</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Omadused</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Pööra etiketti päripäeva</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Suurenda</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Vähenda</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Sobita laiusele</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Sobita kõrgusele</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Sobita aknasse</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Tegelik suurus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Ribakood</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-kood</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ristkülik</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Joon</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Raam</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Pilt</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Joonda vasakule</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Joonda horisontaalselt keskele</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Joonda paremale</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Joonda üles</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Joonda vertikaalselt keskele</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Joonda alla</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Tsentreeri etiketil horisontaalselt</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Tsentreeri etiketil vertikaalselt</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Jaota horisontaalselt ühtlaselt</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Jaota vertikaalselt ühtlaselt</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Proovitrükk</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Vormi printimine</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Etiketi seadistus</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Määra muutujad</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Pordi sätted</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Muud sätted</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Luba printimislogi salvestamine</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Keela printimislogi salvestamine</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Loe printeri printimislogi</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Tühjenda printeri printimislogi</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Süsteemi keel</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Näita silumisakent</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeeri</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vaade</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Joonistamine</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Paigutus</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Printimine</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tööriistad</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Silumine</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Ühildumatu vorming. Muutuja jäeti vahele.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Proovitrükk nurjus</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Vormide talletamine peatus esimese tõrke juures.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Talletatud: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Talletamata: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Logi päring nurjus</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Kirjed puuduvad</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvestamine nurjus</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Logi tühjendatud</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Logi tühjendamine nurjus</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Vormi %1 mõnda rida ei õnnestunud lugeda</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Kas salvestada etiketi muudatused?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Failist „%1” välja jäetud:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Elemente ei kopeeritud. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Vali vorm</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Sisesta muutujad</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Laadi muutujad Excelist</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Vali Exceli fail</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Komplektid</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Koopiad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Prindi</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Programm käivitub vaikesätetega ega salvesta neid.</translation>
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
        <translation>Inglise</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Hiina</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Lihtsustatud hiina</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditsiooniline hiina</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Jaapani</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Prantsuse</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hispaania</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tai</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Araabia</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Vene</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugali</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Itaalia</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Kreeka</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Hollandi</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poola</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaaria</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Eesti</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Taani</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Soome</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tšehhi</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeenia</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveeni</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Rootsi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungari</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnami</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaki</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Pilt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Ribakood</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kujund</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Joon</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Ristkülik</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Raam</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-kood</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabel</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vali</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Vali aktiivne vorm</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Pilt „%1” on %2 x %3 pikslit; pildil tohib olla kuni %4 pikslit.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Vali pilt</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Pilt „%1” on %2 x %3 pikslit; pildi külg tohib olla kuni %4 pikslit.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Pilti „%1” ei saa lugeda: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Vali port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Automaatne valik</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Sätted ja diagnostika</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Printimine ja seadistamine</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Sea kell</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Loe kell</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Lähtesta printer</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Vormide loend</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Uuenda püsivara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Uuendamine õnnestus</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Uuendamine nurjus</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Sätteid ei salvestata.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Silumisaken</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Etiketi laadimise käsk</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Etiketi printimise käsk</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Laadi etikett</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Prindi etikett</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Talleta vorm printerisse</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Talleta nimega</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Olemasolevad vormid</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Värskenda</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Talleta</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 on juba olemas.
Kas soovite selle asendada?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Faili asendamine</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Vormi nimi lükati tagasi</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>printeri vastus on pikem kui %1 baiti</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Mäluteabe päring nurjus</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Vormi talletamiseks pole piisavalt ruumi</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Saadetud printerisse</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Printerisse saatmine nurjus</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Saatmine...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Päring...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Vormi sisu päring nurjus</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Vormi sisu saadud</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 pole printer</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Pordi avamine nurjus</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Liiga vana versioon</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Andmeid ei saadud</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Port avatud</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Printer ei saada olekuteateid</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Sulgemine...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Suletud</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Printer teatab printimislogi suuruseks %n bait; lugeda saab kuni %1 baiti.</numerusform>
            <numerusform>Printer teatab printimislogi suuruseks %n baiti; lugeda saab kuni %1 baiti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Printimislogi päring nurjus</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Printimislogi saadud</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Kuupäev ja kellaaeg</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Tühjendamine...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Printimislogi tühjendatud</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Printimislogi tühjendamine nurjus</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Etiketi suurus ületab prinditava ala</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Klõpsake „Loobu” ja muutke etiketi suurust nii, et see ei ületaks prinditavat ala</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Etiketi suurus</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Prinditav ala</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Kasutaja loobus: etiketi suurus ületab prinditava ala</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Printeri ühenduse kontrollimine...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Printer on ühendatud</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Printer ei vasta</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Ühenduse kontrollimine nurjus</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Aktiivse vormi päring nurjus</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Aktiivne vorm saadud</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Muutujad saadud</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Muutujate päring nurjus</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Vormide teabe päring nurjus</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Vormide teave saadud</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Mäluteave saadud</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Kellaaja päring nurjus</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Kellaaeg saadud</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 puudub (kas printer on ühendatud?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>ühendus printeriga katkes</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>printer</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>%1 ei võtnud kirjutamist vastu: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Arvutustabel „%1” on liiga suur: printida saab kuni %2 rida ja %3 veergu.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Arvutustabel „%1” on suurem kui %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Arvutustabelis „%1” on real %2 nullbait.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>Arvutustabelis „%1” avatakse real %2 jutumärk, mida kunagi ei suleta.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Arvutustabelit „%1” ei saa avada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>„%1” ei ole .xls- ega .csv-fail.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Töövihik „%1” on parooliga kaitstud.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Töövihikus „%1” pole ühtegi töölehte.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Töövihikut „%1” ei saa lugeda: see on rikutud või pole Excel 97-2003 töövihik.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>see on rikutud</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>sellel on rohkem kui JPEG-pildi lubatud %1 skannimist</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>see ei ole pilt vormingus BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP ega WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>see on %1 x %2 pikslit; pildi külg tohib olla kuni %3 pikslit ja kogu pilt kuni %4 pikslit</translation>
    </message>
</context>
</TS>
