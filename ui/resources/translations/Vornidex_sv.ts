<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>”%1” kan inte öppnas: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>”%1” är inte en vanlig fil.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Filen ”%1” har %2 byte, fler än de %3 byte som en sådan fil får ha.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>”%1” kan inte läsas: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Filen ”%1” har fler än de %2 byte som en sådan fil får ha.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>En bild kan inte läsas: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Ett elementnamn är längre än de %1 tecken ett namn får ha.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Ett element har fler än de %1 attribut ett element får ha.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Etiketten har fler än de %1 objekt en etikett får ha.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Etiketten har fler än de %1 variabler och räknare en etikett får ha.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>En bild på %1 x %2 pixlar är större än de %3 pixlar som en bild får ha.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Bilderna på den här etiketten har fler än de %1 pixlar som en etikett får ha.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>”%1” kan inte öppnas för skrivning: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>”%1” kan inte skrivas: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Elementen är för djupt nästlade.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Etikettfilen saknar dokumenttypdeklaration.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Okänd entitetsreferens.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Nyckeln ”%1” är inte ett giltigt XML-namn; etiketten sparades inte.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>En bild på %1 x %2 pixlar skulle ge den här etiketten fler än de %3 pixlar som en etikett får ha.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Etikettfilen skulle få %1 byte, fler än de %2 byte som en etikettfil får ha.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Nyckeln ”%1” är längre än de %2 tecken en nyckel får ha; etiketten sparades inte.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Definiera variabler och räknare</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variabler</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Räknare</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Utfyllnadstecken</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Uppmaning</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Från skrivaren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrerad</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Redigera streckkod</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Från vänster (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Från överkant (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Höjd (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vågrät justering</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Smalt streck</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Brett streck</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Streckkodstyp</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Streckkodsdata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrerad</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrerad</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ogiltigt format på streckkodsdata. Utanför citattecken får endast variabler stå; andra tecken är inte tillåtna.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Redigera ram</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Från vänster (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Från överkant (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Bredd (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Höjd (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Tjocklek (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Redigera bild</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Bredd (pixlar)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Höjd (pixlar)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotering</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarisering</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Konverterad bild</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rastrering</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Tröskelvärde</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Bildstorleken får inte överstiga %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Redigera linje</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Start X (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Start Y (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>Slut X (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Slut Y (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Tjocklek (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>svart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>vit</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Redigera QR-kod</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Från vänster (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Från överkant (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vågrät justering</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Modulbredd</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Felkorrigering</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>QR-koddata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrerad</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ogiltigt format på QR-koddata. Utanför citattecken får endast variabler stå; andra tecken är inte tillåtna.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Redigera rektangel</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Från vänster (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Från överkant (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Bredd (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Höjd (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>svart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>vit</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Redigera text</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Från vänster (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Från överkant (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Breddförstoring</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Höjdförstoring</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vågrät justering</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Lodrät justering</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverterad</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understruken</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Textdata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrerad</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Centrerad</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Nederkant</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Skrivarteckensnitt</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Systemets standardteckensnitt</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ogiltigt format på textdata. Utanför citattecken får endast variabler stå; andra tecken är inte tillåtna.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Formulär i skrivaren</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Etikettinställningar</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Bredd (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Höjd (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Utskriftshastighet (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Utskriftssvärta</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Upp och ned-utskrift</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Datumformat</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Tidsformat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Ny etikett</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Öppna etikett</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Spara etikett som</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Hämta formulär från skrivaren</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Lagra aktuell etikett i skrivaren</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Lagra flera etiketter från filer i skrivaren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Avmarkera allt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Placera längst fram</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Placera längst bak</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Rotera etiketten medurs</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Anpassa till bredd</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Anpassa till höjd</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Anpassa till fönster</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Verklig storlek</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streckkod</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-kod</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Centrera vågrätt</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Justera överkant</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Centrera lodrätt</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Justera nederkant</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Centrera vågrätt på etiketten</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Centrera lodrätt på etiketten</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Fördela jämnt vågrätt</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Fördela jämnt lodrätt</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Testutskrift</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Skriv ut formulär</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Etikettinställningar</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Definiera variabler</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Portinställningar</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Övriga inställningar</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Aktivera sparande av utskriftslogg</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Inaktivera sparande av utskriftslogg</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Läs skrivarens utskriftslogg</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Rensa skrivarens utskriftslogg</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Systemets språk</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Visa felsökningsfönster</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rita</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Ordna</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Felsökning</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Inkompatibelt format. Variabeln har ignorerats.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Testutskriften misslyckades</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Lagringen av formulären avbröts vid det första felet.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Lagrade: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Ej lagrade: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Det gick inte att hämta loggen</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Inga poster</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Det gick inte att spara</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Loggen har rensats</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Det gick inte att rensa loggen</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Vissa rader i formuläret %1 kunde inte läsas</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Spara ändringarna i etiketten?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Utelämnat ur ”%1”:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Objekten kopierades inte. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Välj formulär</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Ange variabler</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Läs in variabler från Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Välj Excel-fil</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Satser</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopior</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Programmet startar med sina standardinställningar och sparar dem inte.</translation>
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
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesiska</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Förenklad kinesiska</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditionell kinesiska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändska</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabiska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grekiska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgariska</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estniska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjeckiska</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänska</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungerska</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesiska</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakiska</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainska</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streckkod</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-kod</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabell</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Välj aktivt formulär</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Bilden ”%1” är %2 x %3 pixlar; en bild får ha högst %4 pixlar.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Välj bild</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Bilden ”%1” är %2 x %3 pixlar; en bildsida får vara högst %4 pixlar.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Bilden ”%1” kan inte läsas: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Välj port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Automatiskt val</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Inställningar och diagnostik</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Skriv ut och ställ in</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Ställ klockan</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Läs klockan</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Återställ skrivaren</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Formulärlista</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Uppdatera firmware</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Uppdateringen lyckades</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Uppdateringen misslyckades</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Inställningarna sparas inte.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Felsökningsfönster</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Kommando för överföring av etikett</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Kommando för utskrift av etikett</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Överför etikett</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Skriv ut etikett</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Lagra formulär i skrivaren</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Lagra som</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Befintliga formulär</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Lagra</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finns redan.
Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Ersätt fil</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Formulärnamnet avvisades</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>skrivarens svar är längre än %1 byte</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Det gick inte att hämta minnesinformation</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Inte tillräckligt med utrymme för att lagra formuläret</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Skickat till skrivaren</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Det gick inte att skicka till skrivaren</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Skickar...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Hämtar...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Det gick inte att hämta formulärets innehåll</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Formulärets innehåll har hämtats</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 är ingen skrivare</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Det gick inte att öppna porten</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>För gammal version</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Inga data togs emot</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Porten har öppnats</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Inga statusrapporter från skrivaren</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Stänger...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Stängd</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Skrivaren rapporterar en utskriftslogg på %n byte; högst %1 byte kan läsas.</numerusform>
            <numerusform>Skrivaren rapporterar en utskriftslogg på %n byte; högst %1 byte kan läsas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Det gick inte att hämta utskriftsloggen</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Utskriftsloggen har hämtats</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Rensar...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Utskriftsloggen har rensats</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Det gick inte att rensa utskriftsloggen</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Etikettstorleken överskrider utskriftsområdet</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Klicka på Avbryt och ändra etikettstorleken så att den inte överskrider utskriftsområdet</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Etikettstorlek</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Utskriftsområde</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Avbrutet av användaren: etikettstorleken överskrider utskriftsområdet</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Kontrollerar skrivaranslutningen...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Skrivaren är ansluten</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Skrivaren svarar inte</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Anslutningskontrollen misslyckades</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Det gick inte att hämta det aktiva formuläret</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Det aktiva formuläret har hämtats</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Variablerna har hämtats</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Det gick inte att hämta variablerna</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Det gick inte att hämta formulärinformation</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Formulärinformationen har hämtats</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Minnesinformationen har hämtats</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Det gick inte att hämta tiden</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Tiden har hämtats</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 finns inte (är skrivaren ansluten?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>anslutningen till skrivaren bröts</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>skrivaren</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>skrivningen till %1 misslyckades: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Filen ”%1” är för stor: högst %2 rader och %3 kolumner kan skrivas ut.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Filen ”%1” är större än %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Filen ”%1” innehåller en nollbyte på rad %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>Filen ”%1” har ett citattecken som öppnas på rad %2 men aldrig stängs.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Filen ”%1” kan inte öppnas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>”%1” är varken en .xls- eller en .csv-fil.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Arbetsboken ”%1” är lösenordsskyddad.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Arbetsboken ”%1” innehåller inget kalkylblad.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Arbetsboken ”%1” kan inte läsas: den är skadad eller inte en Excel 97-2003-arbetsbok.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>den är skadad</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>den har fler än de %1 skanningar som en JPEG-bild får ha</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>den är ingen bild i formatet BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP eller WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>den är %1 x %2 pixlar; en bild får ha högst %3 pixlar per sida och %4 pixlar totalt</translation>
    </message>
</context>
</TS>
