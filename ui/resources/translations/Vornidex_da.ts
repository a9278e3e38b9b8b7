<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>»%1« kan ikke åbnes: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>»%1« er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Filen »%1« har %2 byte, flere end de %3 byte, sådan en fil må have.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>»%1« kan ikke læses: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Filen »%1« har flere end de %2 byte, sådan en fil må have.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Et billede kan ikke læses: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Et elementnavn er længere end de %1 tegn, et navn må have.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Et element har flere end de %1 attributter, et element må have.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Etiketten har flere end de %1 elementer, en etiket må have.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Etiketten har flere end de %1 variabler og tællere, en etiket må have.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Et billede på %1 x %2 pixel er større end de %3 pixel, et billede må have.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Billederne på denne etiket har flere end de %1 pixel, en etiket må have.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>»%1« kan ikke åbnes til skrivning: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>»%1« kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Elementerne er indlejret for dybt.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Etiketfilen har ingen dokumenttypeerklæring.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Ukendt entitetsreference.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Nøglen »%1« er ikke et gyldigt XML-navn; etiketten blev ikke gemt.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Et billede på %1 x %2 pixel ville give denne etiket flere end de %3 pixel, en etiket må have.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Etiketfilen ville have %1 byte, flere end de %2 byte, en etiketfil må have.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Nøglen »%1« er længere end de %2 tegn, en nøgle må have; etiketten blev ikke gemt.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Definer variabler og tællere</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variabler</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Tællere</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Fyldtegn</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Trin</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompttekst</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Fra printer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Slet alle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centreret</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Rediger stregkode</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Fra venstre (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Fra top (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Højde (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vandret justering</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Smal streg</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Bred streg</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Stregkodetype</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Læsbar tekst</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Stregkodedata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centreret</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centreret</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ugyldigt format for stregkodedata. Uden for anførselstegn må der kun stå variabler; andre tegn er ikke tilladt.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Rediger ramme</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Fra venstre (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Fra top (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Bredde (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Højde (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Tykkelse (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Rediger billede</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Bredde (pixel)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Højde (pixel)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drejning</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarisering</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Originalt billede</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Konverteret billede</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Tærskelværdi</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Billedstørrelsen må ikke overstige %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Rediger linje</translation>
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
        <translation>Tykkelse (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>sort</translation>
    </message>
    <message>
        <source>white</source>
        <translation>hvid</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Rediger QR-kode</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Fra venstre (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Fra top (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vandret justering</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Modulbredde</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Fejlkorrektion</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>QR-kodedata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centreret</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ugyldigt format for QR-kodedata. Uden for anførselstegn må der kun stå variabler; andre tegn er ikke tilladt.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Rediger rektangel</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Fra venstre (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Fra top (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Bredde (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Højde (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>sort</translation>
    </message>
    <message>
        <source>white</source>
        <translation>hvid</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Rediger tekst</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Fra venstre (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Fra top (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Skrifttype</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Skriftstørrelse</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Breddeforstørrelse</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Højdeforstørrelse</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vandret justering</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Lodret justering</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverteret</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreget</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Tekstdata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centreret</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Centreret</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Bund</translation>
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
        <translation>Printerskrifttype</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Systemets standardskrifttype</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ugyldigt format for tekstdata. Uden for anførselstegn må der kun stå variabler; andre tegn er ikke tilladt.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Formularer i printeren</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Etiketopsætning</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Bredde (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Højde (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Udskrivningshastighed (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Udskriftstæthed</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Udskriv på hovedet</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Datoformat</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Tidsformat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Ny etiket</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Åbn etiket</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Gem etiket som</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Hent formularer fra printeren</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Lagr aktuel etiket i printeren</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Lagr flere etiketter fra filer i printeren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Fjern markering</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Placer forrest</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Placer bagerst</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Rotér etiket med uret</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Tilpas til bredde</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Tilpas til højde</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Tilpas til vindue</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Faktisk størrelse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Stregkode</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-kode</translation>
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
        <translation>Ramme</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Venstrejuster</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Centrer vandret</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Højrejuster</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Juster til top</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Centrer lodret</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Juster til bund</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Centrer vandret på etiketten</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Centrer lodret på etiketten</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Fordel jævnt vandret</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Fordel jævnt lodret</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Testudskrift</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Udskriv formular</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Etiketopsætning</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Definer variabler</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Portindstillinger</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Andre indstillinger</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Aktivér lagring af udskriftslog</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Deaktiver lagring af udskriftslog</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Læs printerens udskriftslog</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Ryd printerens udskriftslog</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Systemsprog</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Vis fejlfindingsvindue</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Fejlfinding</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Inkompatibelt format. Variablen er ignoreret.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Testudskrift mislykkedes</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Lagringen af formularerne stoppede ved den første fejl.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Lagret: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Ikke lagret: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Forespørgsel på log mislykkedes</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Ingen poster</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Gem mislykkedes</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Loggen er ryddet</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Rydning af log mislykkedes</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Nogle linjer i formularen %1 kunne ikke læses</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Gem ændringerne i etiketten?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Udeladt fra »%1«:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Elementerne blev ikke kopieret. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Vælg formular</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Indtast variabler</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Indlæs variabler fra Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Vælg Excel-fil</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sæt</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Programmet starter med sine standardindstillinger og gemmer dem ikke.</translation>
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
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesisk</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Forenklet kinesisk</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditionelt kinesisk</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japansk</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreansk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandsk</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisk</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisisk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Græsk</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarsk</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estisk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjekkisk</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumænsk</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovensk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarsk</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisk</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakisk</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainsk</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Stregkode</translation>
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
        <translation>Ramme</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-kode</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Vælg aktiv formular</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Billedet »%1« er %2 x %3 pixel; et billede må højst have %4 pixel.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Billedet »%1« er %2 x %3 pixel; en side i et billede må højst være %4 pixel.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Billedet »%1« kan ikke læses: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Vælg port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Automatisk valg</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Indstillinger og diagnosticering</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Udskriv og indstil</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Indstil ur</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Læs ur</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Nulstil printer</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnosticering</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Formularliste</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Opdater firmware</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Opdateringen lykkedes</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Opdateringen mislykkedes</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Indstillingerne gemmes ikke.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Fejlfindingsvindue</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Kommando til overførsel af etiket</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Kommando til udskrivning af etiket</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Overfør etiket</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Udskriv etiket</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Lagr formular i printeren</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Lagr som</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Eksisterende formularer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Lagr</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 findes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Erstat fil</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Formularnavnet blev afvist</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>printerens svar er længere end %1 byte</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Forespørgsel på hukommelsesoplysninger mislykkedes</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Ikke nok plads til at lagre formularen</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Sendt til printeren</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Afsendelse til printeren mislykkedes</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sender...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Forespørger...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Forespørgsel på formularindhold mislykkedes</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Formularindhold hentet</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 er ikke en printer</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Porten kunne ikke åbnes</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>For gammel version</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Ingen data modtaget</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Porten er åbnet</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Ingen statusmeldinger fra printeren</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Lukker...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Lukket</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Printeren melder en udskriftslog på %n byte; højst %1 byte kan læses.</numerusform>
            <numerusform>Printeren melder en udskriftslog på %n byte; højst %1 byte kan læses.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Forespørgsel på udskriftslog mislykkedes</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Udskriftslog hentet</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Dato og klokkeslæt</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Rydder...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Udskriftsloggen er ryddet</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Rydning af udskriftslog mislykkedes</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Etiketstørrelsen overskrider udskriftsområdet</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Klik på Annuller, og ret etiketstørrelsen, så den ikke overskrider udskriftsområdet</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Etiketstørrelse</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Udskriftsområde</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Annulleret af brugeren: etiketstørrelsen overskrider udskriftsområdet</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Kontrollerer printerforbindelsen...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Printer tilsluttet</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Printeren svarer ikke</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Kontrol af forbindelsen mislykkedes</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Forespørgsel på aktiv formular mislykkedes</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Aktiv formular hentet</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Variabler hentet</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Forespørgsel på variabler mislykkedes</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Forespørgsel på formularoplysninger mislykkedes</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Formularoplysninger hentet</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Hukommelsesoplysninger hentet</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Forespørgsel på klokkeslæt mislykkedes</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Klokkeslæt hentet</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 findes ikke (er printeren tilsluttet?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>forbindelsen til printeren blev afbrudt</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>printeren</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>skrivning til %1 mislykkedes: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Regnearket »%1« er for stort: der kan højst udskrives %2 rækker og %3 kolonner.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Regnearket »%1« er større end %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Regnearket »%1« indeholder en nulbyte på linje %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>Regnearket »%1« har et anførselstegn, der åbnes på linje %2 og aldrig lukkes.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Regnearket »%1« kan ikke åbnes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>»%1« er hverken en .xls- eller en .csv-fil.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Projektmappen »%1« er beskyttet med adgangskode.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Projektmappen »%1« indeholder intet regneark.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Projektmappen »%1« kan ikke læses: den er beskadiget eller ikke en Excel 97-2003-projektmappe.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>det er beskadiget</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>det har flere end de %1 scanninger, et JPEG-billede må have</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>det er ikke et billede i formatet BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP eller WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>det er %1 x %2 pixel; et billede må højst have %3 pixel på en side og %4 pixel i alt</translation>
    </message>
</context>
</TS>
