<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Impossibile aprire «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«%1» non è un file regolare.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Il file «%1» ha %2 byte, più dei %3 byte ammessi per un file di questo tipo.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Il file «%1» supera i %2 byte ammessi per un file di questo tipo.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Impossibile leggere un&apos;immagine: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Un nome di elemento supera i %1 caratteri consentiti per un nome.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Un elemento ha più dei %1 attributi consentiti per un elemento.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>L’etichetta ha più dei %1 oggetti consentiti per un’etichetta.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>L’etichetta ha più delle %1 variabili e contatori consentiti per un’etichetta.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Un&apos;immagine di %1 x %2 pixel supera i %3 pixel ammessi per un&apos;immagine.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Le immagini di questa etichetta superano i %1 pixel ammessi per un&apos;etichetta.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>Impossibile aprire «%1» in scrittura: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Gli elementi sono annidati troppo in profondità.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Il file dell&apos;etichetta non ha una dichiarazione del tipo di documento.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Riferimento a entità sconosciuto.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>La chiave «%1» non è un nome XML valido; l&apos;etichetta non è stata salvata.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Un&apos;immagine di %1 x %2 pixel porterebbe questa etichetta oltre i %3 pixel ammessi per un&apos;etichetta.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Il file dell&apos;etichetta avrebbe %1 byte, più dei %2 byte ammessi per un file di etichetta.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>La chiave «%1» supera i %2 caratteri consentiti per una chiave; l&apos;etichetta non è stata salvata.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Definisci variabili e contatori</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variabili</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contatori</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Carattere di riempimento</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Richiesta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Dalla stampante</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Modifica codice a barre</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Sinistra (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Altezza (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Allineamento orizzontale</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Barra stretta</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Barra larga</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Tipo di codice a barre</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Testo leggibile</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Dati codice a barre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Formato dei dati del codice a barre non valido. Fuori dalle virgolette sono ammesse solo variabili; nessun altro carattere è consentito.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Modifica riquadro</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Sinistra (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Larghezza (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Altezza (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Spessore (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Larghezza (pixel)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Altezza (pixel)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarizzazione</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Immagine originale</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Immagine convertita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Retinatura</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Le dimensioni dell&apos;immagine non possono superare %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Modifica linea</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>X iniziale (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Y iniziale (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>X finale (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Y finale (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Spessore (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Modifica codice QR</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Sinistra (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Allineamento orizzontale</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Larghezza modulo</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correzione errori</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Dati codice QR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Formato dei dati del codice QR non valido. Fuori dalle virgolette sono ammesse solo variabili; nessun altro carattere è consentito.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Modifica rettangolo</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Sinistra (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Larghezza (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Altezza (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Sinistra (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Ingrandimento larghezza</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Ingrandimento altezza</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Allineamento orizzontale</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Allineamento verticale</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertito</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Dati testo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Carattere della stampante</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Carattere predefinito di sistema</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Formato dei dati del testo non valido. Fuori dalle virgolette sono ammesse solo variabili; nessun altro carattere è consentito.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Moduli nella stampante</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Impostazioni etichetta</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Larghezza (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Altezza (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Velocità di stampa (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Densità di stampa</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Stampa capovolta</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Formato ora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Nuova etichetta</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Apri etichetta</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Salva etichetta con nome</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Recupera moduli dalla stampante</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Memorizza l&apos;etichetta corrente nella stampante</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Memorizza più etichette da file nella stampante</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Porta sullo sfondo</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Ruota l&apos;etichetta in senso orario</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Adatta alla larghezza</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Adatta all&apos;altezza</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Dimensioni effettive</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Allinea al centro orizzontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Allinea al centro verticalmente</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Centra orizzontalmente nell&apos;etichetta</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Centra verticalmente nell&apos;etichetta</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Distribuisci spaziatura orizzontale</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Distribuisci spaziatura verticale</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Stampa di prova</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Stampa modulo</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Impostazioni etichetta</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Definisci variabili</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Impostazioni porta</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Attiva salvataggio registro di stampa</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Disattiva salvataggio registro di stampa</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Leggi registro di stampa della stampante</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Cancella registro di stampa della stampante</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Mostra finestra di debug</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Formato incompatibile. La variabile è stata ignorata.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Stampa di prova non riuscita</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>La memorizzazione dei moduli si è interrotta al primo errore.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Memorizzati: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Non memorizzati: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Lettura del registro non riuscita</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Nessuna voce</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Registro cancellato</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Cancellazione del registro non riuscita</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Impossibile leggere alcune righe del modulo %1</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Salvare le modifiche all&apos;etichetta?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Omessi da «%1»:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Gli elementi non sono stati copiati. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Seleziona modulo</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Inserisci variabili</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Carica variabili da Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Seleziona file Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Il programma si avvia con le impostazioni predefinite e non le salva.</translation>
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
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaro</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estone</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabella</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Seleziona modulo attivo</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>L&apos;immagine «%1» è di %2 x %3 pixel; un&apos;immagine può avere al massimo %4 pixel.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Seleziona immagine</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>L&apos;immagine «%1» è di %2 x %3 pixel; un&apos;immagine può avere al massimo %4 pixel per lato.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossibile leggere l&apos;immagine «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Seleziona porta</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Selezione automatica</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Impostazioni e diagnostica</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Stampa e impostazioni</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Imposta orologio</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Leggi orologio</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Reimposta stampante</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Elenco moduli</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Le impostazioni non vengono salvate.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Finestra di debug</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Comando di invio etichetta</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Comando di stampa etichetta</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Invia etichetta</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Stampa etichetta</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Memorizza modulo nella stampante</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Memorizza come</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Moduli esistenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Memorizza</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Sostituisci file</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Nome modulo rifiutato</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>la risposta della stampante supera i %1 byte</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Lettura informazioni memoria non riuscita</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Spazio insufficiente per memorizzare il modulo</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Inviato alla stampante</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Invio alla stampante non riuscito</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Interrogazione in corso...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Lettura del contenuto del modulo non riuscita</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Contenuto del modulo letto</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 non è una stampante</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Apertura della porta non riuscita</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Versione troppo vecchia</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Dati non ricevuti</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Porta aperta</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Nessuno stato ricevuto dalla stampante</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Chiusura in corso...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Chiuso</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>La stampante segnala un registro di stampa di %n byte; se ne possono leggere al massimo %1 byte.</numerusform>
            <numerusform>La stampante segnala un registro di stampa di %n byte; se ne possono leggere al massimo %1 byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Lettura del registro di stampa non riuscita</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Registro di stampa letto</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Cancellazione in corso...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Registro di stampa cancellato</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Cancellazione del registro di stampa non riuscita</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Le dimensioni dell&apos;etichetta superano l&apos;area stampabile</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Premere Annulla e modificare le dimensioni dell&apos;etichetta in modo che non superino l&apos;area stampabile</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Dimensioni etichetta</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Dimensioni stampabili</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Annullato dall&apos;utente: le dimensioni dell&apos;etichetta superano l&apos;area stampabile</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Verifica della connessione alla stampante...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Stampante connessa</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>La stampante non risponde</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Verifica della connessione non riuscita</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Lettura del modulo attivo non riuscita</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Modulo attivo letto</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Variabili lette</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Lettura delle variabili non riuscita</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Lettura delle informazioni sui moduli non riuscita</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Informazioni sui moduli lette</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Informazioni memoria lette</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Lettura dell&apos;ora non riuscita</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Ora letta</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 non esiste (la stampante è collegata?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>connessione con la stampante persa</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>la stampante</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>la scrittura su %1 non è riuscita: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Il foglio di calcolo «%1» è troppo grande: si possono stampare al massimo %2 righe e %3 colonne.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Il foglio di calcolo «%1» supera i %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Il foglio di calcolo «%1» contiene un byte nullo alla riga %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>Il foglio di calcolo «%1» ha una virgoletta aperta alla riga %2 che non viene mai chiusa.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Impossibile aprire il foglio di calcolo «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>«%1» non è né un file .xls né un file .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>La cartella di lavoro «%1» è protetta da password.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>La cartella di lavoro «%1» non contiene alcun foglio di lavoro.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Impossibile leggere la cartella di lavoro «%1»: è danneggiata o non è una cartella di lavoro di Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiata</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>ha più delle %1 scansioni che un&apos;immagine JPEG può avere</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>non è un&apos;immagine in formato BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP o WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>è di %1 x %2 pixel; un&apos;immagine può avere al massimo %3 pixel per lato e %4 pixel in tutto</translation>
    </message>
</context>
</TS>
