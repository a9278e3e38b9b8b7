<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>‘%1’ kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>‘%1’ is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Het bestand ‘%1’ heeft %2 bytes, meer dan de %3 bytes die zo’n bestand mag hebben.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>‘%1’ kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Het bestand ‘%1’ heeft meer dan de %2 bytes die zo’n bestand mag hebben.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Een afbeelding kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Een elementnaam is langer dan de %1 tekens die een naam mag hebben.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Een element heeft meer dan de %1 attributen die een element mag hebben.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Het etiket heeft meer dan de %1 objecten die een etiket mag hebben.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Het etiket heeft meer dan de %1 variabelen en tellers die een etiket mag hebben.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Een afbeelding van %1 x %2 pixels is groter dan de %3 pixels die een afbeelding mag hebben.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>De afbeeldingen van dit etiket hebben meer dan de %1 pixels die een etiket mag hebben.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>‘%1’ kan niet worden geopend om te schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>‘%1’ kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>De elementen zijn te diep genest.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Het etiketbestand heeft geen documenttypedeclaratie.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Onbekende entiteitsverwijzing.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>De sleutel ‘%1’ is geen geldige XML-naam; het etiket is niet opgeslagen.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Een afbeelding van %1 x %2 pixels zou dit etiket meer geven dan de %3 pixels die een etiket mag hebben.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Het etiketbestand zou %1 bytes hebben, meer dan de %2 bytes die een etiketbestand mag hebben.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>De sleutel ‘%1’ is langer dan de %2 tekens die een sleutel mag hebben; het etiket is niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Variabelen en tellers definiëren</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variabelen</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Tellers</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Opvulteken</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Stapgrootte</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Vraagtekst</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Van printer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Streepjescode bewerken</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Boven (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Hoogte (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Horizontale uitlijning</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Smalle streep</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Brede streep</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Type streepjescode</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Leesbare tekst</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Gegevens streepjescode</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Horizontaal centreren</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ongeldige indeling van de streepjescodegegevens. Buiten aanhalingstekens zijn alleen variabelen toegestaan, geen andere tekens.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Kader bewerken</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Boven (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Breedte (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Hoogte (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Dikte (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Afbeelding bewerken</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Breedte (pixels)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Hoogte (pixels)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotatie</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarisatie</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Originele afbeelding</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Geconverteerde afbeelding</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rasteren</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Drempelwaarde</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>De afbeelding mag niet groter zijn dan %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Lijn bewerken</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Begin-X (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Begin-Y (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>Eind-X (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Eind-Y (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Dikte (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>QR-code bewerken</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Boven (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Horizontale uitlijning</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Modulebreedte</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Foutcorrectie</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>QR-codegegevens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Horizontaal centreren</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ongeldige indeling van de QR-codegegevens. Buiten aanhalingstekens zijn alleen variabelen toegestaan, geen andere tekens.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Rechthoek bewerken</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Boven (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Breedte (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Hoogte (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Boven (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Breedtevergroting</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Hoogtevergroting</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Horizontale uitlijning</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Verticale uitlijning</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Negatief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstreept</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Tekstgegevens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Horizontaal centreren</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Boven uitlijnen</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Verticaal centreren</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Onder uitlijnen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Printerlettertype</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Standaardlettertype van het systeem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ongeldige indeling van de tekstgegevens. Buiten aanhalingstekens zijn alleen variabelen toegestaan, geen andere tekens.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Formulieren in printer</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Etiketinstellingen</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Breedte (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Hoogte (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Afdruksnelheid (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Afdrukdichtheid</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Ondersteboven afdrukken</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Datumnotatie</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Tijdnotatie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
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
        <translation>Nieuw etiket</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Etiket openen</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Etiket opslaan als</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Formulieren uit printer ophalen</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Huidig etiket in printer bewaren</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Meerdere etiketten uit bestanden in printer bewaren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Etiket rechtsom draaien</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Aanpassen aan breedte</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Aanpassen aan hoogte</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Aanpassen aan venster</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Werkelijke grootte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streepjescode</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Horizontaal op midden uitlijnen</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Boven uitlijnen</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Verticaal op midden uitlijnen</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Onder uitlijnen</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Horizontaal centreren op etiket</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Verticaal centreren op etiket</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Horizontale tussenruimte verdelen</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Verticale tussenruimte verdelen</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Testafdruk</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Formulier afdrukken</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Etiketinstellingen</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Variabelen definiëren</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Poortinstellingen</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Overige instellingen</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Opslaan van afdruklogboek inschakelen</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Opslaan van afdruklogboek uitschakelen</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Afdruklogboek van printer lezen</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Afdruklogboek van printer wissen</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Systeemtaal volgen</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Foutopsporingsvenster weergeven</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Foutopsporing</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Incompatibele indeling. De variabele is genegeerd.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Testafdruk mislukt</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Het bewaren van de formulieren is bij de eerste fout gestopt.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Bewaard: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Niet bewaard: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Opvragen van logboek mislukt</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Geen items</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Logboek gewist</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Wissen van logboek mislukt</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Sommige regels van formulier %1 konden niet worden gelezen</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Wijzigingen in het etiket opslaan?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Weggelaten uit ‘%1’:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>De items zijn niet gekopieerd. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Formulier selecteren</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Variabelen invoeren</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Variabelen laden uit Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Excel-bestand selecteren</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Reeksen</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopieën</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Het programma start met de standaardinstellingen en slaat ze niet op.</translation>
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
        <translation>Engels</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Vereenvoudigd Chinees</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditioneel Chinees</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thais</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaars</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Ests</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveens</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamees</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowaaks</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streepjescode</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-code</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Actief formulier selecteren</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>De afbeelding ‘%1’ is %2 x %3 pixels; een afbeelding mag maximaal %4 pixels hebben.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Afbeelding selecteren</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>De afbeelding ‘%1’ is %2 x %3 pixels; een afbeelding mag maximaal %4 pixels per zijde hebben.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>De afbeelding ‘%1’ kan niet worden gelezen: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Poort selecteren</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Automatisch selecteren</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Instellingen en diagnose</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Afdrukken en instellen</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Klok instellen</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Klok lezen</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Printer resetten</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Formulierenlijst</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Bijwerken geslaagd</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Bijwerken mislukt</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>De instellingen worden niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Foutopsporingsvenster</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Verzendopdracht etiket</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Afdrukopdracht etiket</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Etiket verzenden</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Etiket afdrukken</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Formulier in printer bewaren</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Bewaren als</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Bestaande formulieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Bewaren</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Bestand vervangen</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Formuliernaam geweigerd</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>het antwoord van de printer is langer dan %1 bytes</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Opvragen van geheugeninformatie mislukt</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Onvoldoende ruimte om het formulier te bewaren</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Naar printer verzonden</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Verzenden naar printer mislukt</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Verzenden...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Opvragen...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Opvragen van formulierinhoud mislukt</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Formulierinhoud opgevraagd</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 is geen printer</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Openen van poort mislukt</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Versie te oud</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Geen gegevens ontvangen</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Poort geopend</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Geen statusmeldingen van printer</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Sluiten...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Gesloten</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>De printer meldt een afdruklogboek van %n byte; er kunnen ten hoogste %1 bytes worden gelezen.</numerusform>
            <numerusform>De printer meldt een afdruklogboek van %n bytes; er kunnen ten hoogste %1 bytes worden gelezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Opvragen van afdruklogboek mislukt</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Afdruklogboek opgevraagd</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Wissen...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Afdruklogboek gewist</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Wissen van afdruklogboek mislukt</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Het etiketformaat overschrijdt het afdrukbare gebied</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Klik op Annuleren en pas het etiketformaat aan zodat het binnen het afdrukbare gebied valt</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Etiketformaat</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Afdrukbaar formaat</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Geannuleerd door gebruiker: etiketformaat buiten afdrukbaar gebied</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Printerverbinding controleren...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Printer verbonden</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Printer reageert niet</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Verbindingscontrole mislukt</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Opvragen van actief formulier mislukt</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Actief formulier opgevraagd</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Variabelen opgevraagd</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Opvragen van variabelen mislukt</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Opvragen van formulierinformatie mislukt</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Formulierinformatie opgevraagd</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Geheugeninformatie opgevraagd</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Opvragen van tijd mislukt</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Tijd opgevraagd</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 bestaat niet (is de printer aangesloten?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>verbinding met de printer verbroken</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>de printer</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>schrijven naar %1 is mislukt: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Het bestand ‘%1’ is te groot: er kunnen ten hoogste %2 rijen en %3 kolommen worden afgedrukt.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Het bestand ‘%1’ is groter dan %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Het bestand ‘%1’ bevat een nulbyte op regel %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>In het bestand ‘%1’ wordt op regel %2 een aanhalingsteken geopend dat nooit wordt gesloten.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Het bestand ‘%1’ kan niet worden geopend.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>‘%1’ is geen .xls- of .csv-bestand.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>De werkmap ‘%1’ is met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>De werkmap ‘%1’ bevat geen werkblad.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>De werkmap ‘%1’ kan niet worden gelezen: deze is beschadigd of is geen Excel 97-2003-werkmap.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>ze is beschadigd</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>ze heeft meer dan de %1 scans die een JPEG-afbeelding mag hebben</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>het is geen afbeelding in de indeling BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP of WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>ze is %1 x %2 pixels; een afbeelding mag maximaal %3 pixels per zijde en %4 pixels in totaal hebben</translation>
    </message>
</context>
</TS>
