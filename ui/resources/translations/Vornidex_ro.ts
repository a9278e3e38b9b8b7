<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>„%1” nu poate fi deschis: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1” nu este un fișier obișnuit.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Fișierul „%1” are %2 de octeți, mai mult decât cei %3 de octeți permiși pentru un astfel de fișier.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1” nu poate fi citit: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Fișierul „%1” depășește cei %2 de octeți permiși pentru un astfel de fișier.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>O imagine nu poate fi citită: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Un nume de element depășește cele %1 caractere permise pentru un nume.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Un element are mai mult decât cele %1 atribute permise pentru un element.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Eticheta are mai mult decât cele %1 obiecte permise pentru o etichetă.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Eticheta are mai mult decât cele %1 variabile și contoare permise pentru o etichetă.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>O imagine de %1 x %2 pixeli depășește cei %3 pixeli permiși pentru o imagine.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Imaginile acestei etichete depășesc cei %1 pixeli permiși pentru o etichetă.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>„%1” nu poate fi deschis pentru scriere: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1” nu poate fi scris: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Elementele sunt imbricate prea adânc.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Fișierul etichetei nu are o declarație de tip de document.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Referință la entitate necunoscută.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Cheia „%1” nu este un nume XML valid; eticheta nu a fost salvată.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>O imagine de %1 x %2 pixeli ar face ca această etichetă să depășească cei %3 pixeli permiși pentru o etichetă.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Fișierul etichetei ar avea %1 de octeți, mai mult decât cei %2 de octeți permiși pentru un fișier de etichetă.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Cheia „%1” depășește cele %2 caractere permise pentru o cheie; eticheta nu a fost salvată.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Definire variabile și contoare</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contoare</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lungime</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Caracter de umplere</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Solicitare</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Din imprimantă</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ștergere totală</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Fără</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Editare cod de bare</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Stânga (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Sus (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Înălțime (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Aliniere orizontală</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Bară îngustă</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Bară lată</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Tip cod de bare</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Text lizibil</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Unghi</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Date cod de bare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Fără</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Format nevalid al datelor codului de bare. În afara ghilimelelor sunt permise doar variabile, niciun alt caracter.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Editare chenar</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Stânga (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Sus (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Lățime (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Înălțime (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Grosime (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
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
        <translation>Editare imagine</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Lățime (pixeli)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Înălțime (pixeli)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotire</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarizare</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Imagine originală</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Imagine convertită</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Semitonare</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Prag</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Dimensiunea imaginii nu poate depăși %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Editare linie</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Început X (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Început Y (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>Sfârșit X (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Sfârșit Y (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Grosime (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negru</translation>
    </message>
    <message>
        <source>white</source>
        <translation>alb</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Editare cod QR</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Stânga (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Sus (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Aliniere orizontală</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Lățime modul</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Corecție erori</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Date cod QR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Format nevalid al datelor codului QR. În afara ghilimelelor sunt permise doar variabile, niciun alt caracter.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Editare dreptunghi</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Stânga (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Sus (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Lățime (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Înălțime (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negru</translation>
    </message>
    <message>
        <source>white</source>
        <translation>alb</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Editare text</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Stânga (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Sus (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensiune font</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Mărire lățime</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Mărire înălțime</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Aliniere orizontală</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Aliniere verticală</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invers</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subliniat</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Unghi</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Date text</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Font imprimantă</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Font implicit al sistemului</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Format nevalid al datelor textului. În afara ghilimelelor sunt permise doar variabile, niciun alt caracter.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Formulare în imprimantă</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Configurare etichetă</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Lățime (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Înălțime (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Viteză de imprimare (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Densitate de imprimare</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Imprimare rotită cu 180°</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Format dată</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Format oră</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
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
        <translation>Etichetă nouă</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Deschidere etichetă</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Salvare etichetă ca</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Preluare formulare din imprimantă</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Stocare etichetă curentă în imprimantă</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Stocare mai multe etichete din fișiere în imprimantă</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare totală</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Anulare selecție</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Aducere în față</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Trimitere în spate</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietăți</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Rotire etichetă în sens orar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Mărire</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Micșorare</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Potrivire la lățime</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Potrivire la înălțime</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Potrivire la fereastră</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Dimensiune reală</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Cod de bare</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Cod QR</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dreptunghi</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Chenar</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aliniere la stânga</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Centrare orizontală</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aliniere la dreapta</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Aliniere sus</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Centrare verticală</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Aliniere jos</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Centrare orizontală pe etichetă</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Centrare verticală pe etichetă</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Distribuire uniformă pe orizontală</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Distribuire uniformă pe verticală</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Imprimare de test</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Imprimare formular</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Configurare etichetă</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Definire variabile</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Setări port</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Alte setări</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Activare salvare jurnal de imprimare</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Dezactivare salvare jurnal de imprimare</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Citire jurnal de imprimare din imprimantă</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Golire jurnal de imprimare din imprimantă</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Limba sistemului</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Afișare fereastră de depanare</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Desenare</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Aranjare</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depanare</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Format incompatibil. Variabila a fost ignorată.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Imprimarea de test a eșuat</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Stocarea formularelor s-a oprit la prima eroare.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Stocate: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Nestocate: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Interogarea jurnalului a eșuat</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Nicio înregistrare</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvarea a eșuat</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Jurnal golit</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Golirea jurnalului a eșuat</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Unele linii ale formularului %1 nu au putut fi citite</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Salvați modificările etichetei?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Omise din „%1”:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Elementele nu au fost copiate. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Selectare formular</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Introducere variabile</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Încărcare variabile din Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Selectare fișier Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Seturi</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copii</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Programul pornește cu setările implicite și nu le salvează.</translation>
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
        <translation>Engleză</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chineză</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chineză simplificată</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chineză tradițională</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoneză</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreeană</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franceză</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaniolă</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandeză</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabă</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusă</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugheză</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Germană</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiană</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greacă</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandeză</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poloneză</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgară</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonă</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Daneză</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandeză</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Cehă</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenă</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suedeză</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maghiară</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnameză</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovacă</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraineană</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiect</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Cod de bare</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formă</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Dreptunghi</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Chenar</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Cod QR</translation>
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
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selectare</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Selectare formular activ</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Imaginea „%1” are %2 x %3 pixeli; o imagine poate avea cel mult %4 pixeli.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Selectare imagine</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Imaginea „%1” are %2 x %3 pixeli; o latură a imaginii poate avea cel mult %4 pixeli.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Imaginea „%1” nu poate fi citită: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Selectare port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Selectare automată</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Setări și diagnosticare</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Imprimare și setare</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Setare ceas</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Citire ceas</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Resetare imprimantă</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnosticare</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Listă formulare</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Actualizare reușită</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Actualizarea a eșuat</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Setările nu sunt salvate.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Fereastră de depanare</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Comandă de transfer etichetă</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Comandă de imprimare etichetă</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Transfer etichetă</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimare etichetă</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Stocare formular în imprimantă</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Stocare ca</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Formulare existente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Stocare</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 există deja.
Doriți să îl înlocuiți?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Înlocuire fișier</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Numele formularului a fost refuzat</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>răspunsul imprimantei depășește %1 de octeți</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Interogarea informațiilor despre memorie a eșuat</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Spațiu insuficient pentru stocarea formularului</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Trimis la imprimantă</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Trimiterea la imprimantă a eșuat</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Se trimite...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Se interoghează...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Interogarea conținutului formularului a eșuat</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Conținutul formularului a fost preluat</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 nu este o imprimantă</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Deschiderea portului a eșuat</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Versiune prea veche</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Nu s-au primit date</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Port deschis</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Imprimanta nu raportează starea</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Se închide...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Închis</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Imprimanta raportează un jurnal de imprimare de %n octet; se pot citi cel mult %1 octeți.</numerusform>
            <numerusform>Imprimanta raportează un jurnal de imprimare de %n octeți; se pot citi cel mult %1 octeți.</numerusform>
            <numerusform>Imprimanta raportează un jurnal de imprimare de %n de octeți; se pot citi cel mult %1 octeți.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Interogarea jurnalului de imprimare a eșuat</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Jurnalul de imprimare a fost preluat</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Data și ora</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Se golește...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Jurnalul de imprimare a fost golit</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Golirea jurnalului de imprimare a eșuat</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Dimensiunea etichetei depășește zona imprimabilă</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Apăsați „Anulare” și modificați dimensiunea etichetei astfel încât să nu depășească zona imprimabilă</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Dimensiune etichetă</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Zonă imprimabilă</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuare</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Anulat de utilizator: dimensiunea etichetei depășește zona imprimabilă</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Se verifică conexiunea cu imprimanta...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Imprimantă conectată</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Imprimanta nu răspunde</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Verificarea conexiunii a eșuat</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Interogarea formularului activ a eșuat</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Formularul activ a fost preluat</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Variabilele au fost preluate</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Interogarea variabilelor a eșuat</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Interogarea informațiilor despre formulare a eșuat</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Informațiile despre formulare au fost preluate</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Informațiile despre memorie au fost preluate</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Interogarea orei a eșuat</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Ora a fost preluată</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 nu există (este imprimanta conectată?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>conexiunea cu imprimanta a fost pierdută</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>imprimantă</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>scrierea în %1 a eșuat: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Foaia de calcul „%1” este prea mare: se pot imprima cel mult %2 rânduri și %3 coloane.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Foaia de calcul „%1” depășește %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Foaia de calcul „%1” conține un octet nul pe linia %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>În foaia de calcul „%1”, ghilimelele deschise pe linia %2 nu sunt închise niciodată.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Foaia de calcul „%1” nu poate fi deschisă.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>„%1” nu este nici fișier .xls, nici fișier .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Registrul de lucru „%1” este protejat prin parolă.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Registrul de lucru „%1” nu conține nicio foaie de lucru.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Registrul de lucru „%1” nu poate fi citit: este deteriorat sau nu este un registru de lucru Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>este deteriorată</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>are mai multe decât cele %1 treceri pe care le poate avea o imagine JPEG</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>nu este o imagine în format BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP sau WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>are %1 x %2 pixeli; o imagine poate avea cel mult %3 pixeli pe latură și %4 pixeli în total</translation>
    </message>
</context>
</TS>
