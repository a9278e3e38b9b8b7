<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1“ ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Die Datei „%1“ hat %2 Byte, mehr als die %3 Byte, die eine solche Datei haben darf.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Die Datei „%1“ hat mehr als die %2 Byte, die eine solche Datei haben darf.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Ein Bild kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Ein Elementname ist länger als die %1 Zeichen, die ein Name haben darf.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Ein Element hat mehr als die %1 Attribute, die ein Element haben darf.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Das Etikett hat mehr als die %1 Objekte, die ein Etikett haben darf.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Das Etikett hat mehr als die %1 Variablen und Zähler, die ein Etikett haben darf.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Ein Bild mit %1 x %2 Pixeln ist größer als die %3 Pixel, die ein Bild haben darf.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Die Bilder dieses Etiketts haben mehr als die %1 Pixel, die ein Etikett haben darf.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>„%1“ kann nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Die Elemente sind zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Die Etikettendatei hat keine Dokumenttyp-Deklaration.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Unbekannter Entitätsverweis.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Der Schlüssel „%1“ ist kein gültiger XML-Name; das Etikett wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Ein Bild mit %1 x %2 Pixeln würde diesem Etikett mehr als die %3 Pixel geben, die ein Etikett haben darf.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Die Etikettendatei hätte %1 Byte, mehr als die %2 Byte, die eine Etikettendatei haben darf.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Der Schlüssel „%1“ ist länger als die %2 Zeichen, die ein Schlüssel haben darf; das Etikett wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Variablen und Zähler definieren</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Füllzeichen</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Abfragetext</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Vom Drucker</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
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
        <translation>Barcode bearbeiten</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Oben (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Horizontale Ausrichtung</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Schmaler Balken</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Breiter Balken</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Barcodetyp</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Barcodedaten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Horizontal zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ungültiges Format der Barcodedaten. Außerhalb der Anführungszeichen sind nur Variablen erlaubt, keine anderen Zeichen.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Rahmen bearbeiten</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Oben (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Stärke (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Breite (Pixel)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Höhe (Pixel)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarisierung</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Konvertiertes Bild</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rasterung</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Die Bildgröße darf %1x%2 nicht überschreiten</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Linie bearbeiten</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Start-X (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Start-Y (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>End-X (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>End-Y (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Stärke (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>QR-Code bearbeiten</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Oben (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Horizontale Ausrichtung</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Modulbreite</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Fehlerkorrektur</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>QR-Code-Daten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Horizontal zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ungültiges Format der QR-Code-Daten. Außerhalb der Anführungszeichen sind nur Variablen erlaubt, keine anderen Zeichen.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Rechteck bearbeiten</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Oben (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Oben (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Breitenvergrößerung</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Höhenvergrößerung</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Horizontale Ausrichtung</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Vertikale Ausrichtung</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Textdaten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Horizontal zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Vertikal zentriert</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Druckerschrift</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Standardschrift des Systems</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Ungültiges Format der Textdaten. Außerhalb der Anführungszeichen sind nur Variablen erlaubt, keine anderen Zeichen.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Formulare im Drucker</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Etiketteneinrichtung</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Druckgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Druckdichte</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Kopfüber drucken</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Nein</translation>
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
        <translation>Neues Etikett</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Etikett öffnen</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Etikett speichern unter</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Formulare aus dem Drucker abrufen</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Aktuelles Etikett im Drucker ablegen</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Mehrere Etiketten aus Dateien im Drucker ablegen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Etikett im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>An Höhe anpassen</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Horizontal zentriert ausrichten</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Vertikal zentriert ausrichten</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Horizontal auf dem Etikett zentrieren</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Vertikal auf dem Etikett zentrieren</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Horizontal gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Vertikal gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Testdruck</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Formulardruck</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Etiketteneinrichtung</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Variablen definieren</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Anschlusseinstellungen</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Speichern des Druckprotokolls aktivieren</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Speichern des Druckprotokolls deaktivieren</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Druckprotokoll des Druckers lesen</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Druckprotokoll des Druckers löschen</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Systemsprache verwenden</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Debug-Fenster anzeigen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debuggen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Inkompatibles Format. Die Variable wurde ignoriert.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Testdruck fehlgeschlagen</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Das Ablegen der Formulare wurde beim ersten Fehler abgebrochen.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Abgelegt: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Nicht abgelegt: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Abfrage des Protokolls fehlgeschlagen</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Protokoll gelöscht</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Löschen des Protokolls fehlgeschlagen</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Einige Zeilen des Formulars %1 konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Änderungen am Etikett speichern?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Aus „%1“ ausgelassen:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Die Elemente wurden nicht kopiert. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Formular auswählen</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Variablen eingeben</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Variablen aus Excel laden</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Excel-Datei auswählen</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Das Programm startet mit seinen Standardeinstellungen und speichert sie nicht.</translation>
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
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Vereinfachtes Chinesisch</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditionelles Chinesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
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
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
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
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabelle</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Aktives Formular auswählen</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Das Bild „%1“ ist %2 x %3 Pixel groß; ein Bild darf höchstens %4 Pixel haben.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Das Bild „%1“ ist %2 x %3 Pixel groß; ein Bild darf höchstens %4 Pixel pro Seite haben.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Anschluss auswählen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Automatisch auswählen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Einstellungen und Diagnose</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Drucken und Einstellen</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Uhr lesen</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Drucker zurücksetzen</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Formularliste</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Aktualisierung erfolgreich</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Die Einstellungen werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Debug-Fenster</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Übertragungsbefehl</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Druckbefehl</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Etikett übertragen</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Etikett drucken</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Formular im Drucker ablegen</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Ablegen als</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Vorhandene Formulare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Ablegen</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Formularname abgelehnt</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>die Antwort des Druckers ist länger als %1 Byte</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Abfrage der Speicherinformationen fehlgeschlagen</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Nicht genügend Speicher für das Formular</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>An den Drucker gesendet</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Senden an den Drucker fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Wird abgefragt...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Abfrage des Formularinhalts fehlgeschlagen</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Formularinhalt abgefragt</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 ist kein Drucker</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Öffnen des Anschlusses fehlgeschlagen</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Version zu alt</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Keine Daten empfangen</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Anschluss geöffnet</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Keine Statusmeldungen vom Drucker</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Wird geschlossen...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Der Drucker meldet ein Druckprotokoll von %n Byte; höchstens %1 Bytes können gelesen werden.</numerusform>
            <numerusform>Der Drucker meldet ein Druckprotokoll von %n Bytes; höchstens %1 Bytes können gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Abfrage des Druckprotokolls fehlgeschlagen</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Druckprotokoll abgefragt</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Wird gelöscht...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Druckprotokoll gelöscht</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Löschen des Druckprotokolls fehlgeschlagen</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Die Etikettengröße überschreitet den druckbaren Bereich</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Klicken Sie auf „Abbrechen“ und ändern Sie die Etikettengröße so, dass sie den druckbaren Bereich nicht überschreitet</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Druckbare Größe</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Vom Benutzer abgebrochen: Etikettengröße überschreitet den druckbaren Bereich</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Druckerverbindung wird geprüft...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Drucker verbunden</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Drucker antwortet nicht</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Verbindungsprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Abfrage des aktiven Formulars fehlgeschlagen</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Aktives Formular abgefragt</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Variablen abgefragt</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Abfrage der Variablen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Abfrage der Formularinformationen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Formularinformationen abgefragt</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Speicherinformationen abgefragt</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Abfrage der Uhrzeit fehlgeschlagen</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Uhrzeit abgefragt</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 existiert nicht (ist der Drucker angeschlossen?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>Verbindung zum Drucker verloren</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>den Drucker</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>das Schreiben an %1 ist fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Die Tabelle „%1“ ist zu groß: Es können höchstens %2 Zeilen und %3 Spalten gedruckt werden.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Die Tabelle „%1“ ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Die Tabelle „%1“ enthält in Zeile %2 ein Null-Byte.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>In der Tabelle „%1“ wird in Zeile %2 ein Anführungszeichen geöffnet, aber nie geschlossen.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Die Tabelle „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>„%1“ ist weder eine .xls- noch eine .csv-Datei.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Die Arbeitsmappe „%1“ ist kennwortgeschützt.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Die Arbeitsmappe „%1“ enthält kein Arbeitsblatt.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Die Arbeitsmappe „%1“ kann nicht gelesen werden: Sie ist beschädigt oder keine Excel-97-2003-Arbeitsmappe.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>es hat mehr als die %1 Scans, die ein JPEG-Bild haben darf</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>es ist kein Bild im Format BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP oder WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>es ist %1 x %2 Pixel groß; ein Bild darf höchstens %3 Pixel pro Seite und %4 Pixel insgesamt haben</translation>
    </message>
</context>
</TS>
