<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>A(z) „%1” nem nyitható meg: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>A(z) „%1” nem szabályos fájl.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>A(z) „%1” fájl mérete %2 bájt, több az ilyen fájlhoz megengedett %3 bájtnál.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>A(z) „%1” nem olvasható: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>A(z) „%1” fájl nagyobb az ilyen fájlhoz megengedett %2 bájtnál.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Egy kép nem olvasható: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Egy elem neve hosszabb a névben megengedett %1 karakternél.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Egy elemnek több attribútuma van a megengedett %1-nál.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>A címkén több objektum van a megengedett %1-nál.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>A címkén több változó és számláló van a megengedett %1-nál.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Egy %1 x %2 képpontos kép nagyobb az egy képhez megengedett %3 képpontnál.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>A címke képei több képpontot tartalmaznak az egy címkéhez megengedett %1 képpontnál.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>A(z) „%1” nem nyitható meg írásra: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>A(z) „%1” nem írható: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Az elemek túl mélyen vannak egymásba ágyazva.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>A címkefájlban nincs dokumentumtípus-deklaráció.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Ismeretlen entitáshivatkozás.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>A(z) „%1” kulcs nem érvényes XML-név; a címke nem lett mentve.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Egy %1 x %2 képpontos kép miatt ez a címke több képpontot tartalmazna az egy címkéhez megengedett %3 képpontnál.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>A címkefájl mérete %1 bájt lenne, több a címkefájlhoz megengedett %2 bájtnál.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>A(z) „%1” kulcs hosszabb a kulcsban megengedett %2 karakternél; a címke nem lett mentve.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Változók és számlálók megadása</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Változók</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Számlálók</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Igazítás</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Kitöltő karakter</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Lépésköz</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Bekérő szöveg</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Nyomtatóból</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Középre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobbra</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Vonalkód szerkesztése</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Bal (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Felső (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Magasság (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vízszintes igazítás</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Keskeny vonal</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Széles vonal</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Vonalkód típusa</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Olvasható szöveg</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Szög</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Vonalkód adatai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Középre</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Középre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Érvénytelen vonalkódadat-formátum. Az idézőjeleken kívül csak változók állhatnak, más karakter nem megengedett.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Keret szerkesztése</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Bal (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Felső (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Szélesség (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Magasság (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Vastagság (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Kép szerkesztése</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Szélesség (képpont)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Magasság (képpont)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Elforgatás</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarizálás</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Eredeti kép</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Átalakított kép</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Raszterezés</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Küszöbölés</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>A kép mérete legfeljebb %1x%2 lehet</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Vonal szerkesztése</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Kezdő X (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Kezdő Y (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>Záró X (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Záró Y (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Vastagság (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>fekete</translation>
    </message>
    <message>
        <source>white</source>
        <translation>fehér</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>QR-kód szerkesztése</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Bal (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Felső (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vízszintes igazítás</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Modulszélesség</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Hibajavítás</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>QR-kód adatai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Középre</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Érvénytelen QR-kód-adatformátum. Az idézőjeleken kívül csak változók állhatnak, más karakter nem megengedett.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Téglalap szerkesztése</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Bal (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Felső (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Szélesség (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Magasság (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>fekete</translation>
    </message>
    <message>
        <source>white</source>
        <translation>fehér</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Szöveg szerkesztése</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Bal (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Felső (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Nagyítás szélességben</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Nagyítás magasságban</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vízszintes igazítás</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Függőleges igazítás</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverz</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Aláhúzott</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Szög</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Szöveg adatai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Középre</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Felülre</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Középre</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alulra</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Nyomtató betűtípusa</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Rendszer alapértelmezett betűtípusa</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Érvénytelen szövegadat-formátum. Az idézőjeleken kívül csak változók állhatnak, más karakter nem megengedett.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Űrlapok a nyomtatóban</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Címkebeállítás</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Szélesség (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Magasság (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Nyomtatási sebesség (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Nyomtatási sűrűség</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Fejjel lefelé nyomtatás</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Dátumformátum</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Időformátum</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Új címke</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Címke megnyitása</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Címke mentése másként</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Űrlapok lekérése a nyomtatóból</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Aktuális címke tárolása a nyomtatóban</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Több címke tárolása fájlokból a nyomtatóban</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Előrehozás</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Hátraküldés</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Címke forgatása az óramutató járásával megegyezően</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Szélességhez igazítás</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Magassághoz igazítás</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Ablakhoz igazítás</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Tényleges méret</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Vonalkód</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-kód</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Keret</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Igazítás balra</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Igazítás vízszintesen középre</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Igazítás jobbra</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Igazítás felülre</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Igazítás függőlegesen középre</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Igazítás alulra</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Vízszintesen a címke közepére</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Függőlegesen a címke közepére</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Egyenletes elosztás vízszintesen</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Egyenletes elosztás függőlegesen</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Próbanyomtatás</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Űrlap nyomtatása</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Címkebeállítás</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Változók megadása</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Portbeállítások</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Egyéb beállítások</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Nyomtatási napló mentésének bekapcsolása</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Nyomtatási napló mentésének kikapcsolása</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Nyomtatási napló olvasása a nyomtatóból</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Nyomtatási napló törlése a nyomtatóban</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Rendszer nyelve</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Hibakeresési ablak megjelenítése</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rajzolás</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Elrendezés</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Hibakeresés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Nem kompatibilis formátum. A változó kimaradt.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>A próbanyomtatás nem sikerült</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Az űrlapok tárolása az első hibánál leállt.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Tárolva: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Nincs tárolva: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>A napló lekérdezése nem sikerült</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Nincs bejegyzés</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>A mentés nem sikerült</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>A napló törölve</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>A napló törlése nem sikerült</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>A(z) %1 űrlap néhány sora nem olvasható</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Menti a címke módosításait?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Kimaradt a(z) „%1” fájlból:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Az elemek nem lettek másolva. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Űrlap kiválasztása</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Változók megadása</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Változók betöltése Excelből</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Excel-fájl kiválasztása</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Készletek</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Példányszám</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>A program az alapértelmezett beállításaival indul, és nem menti őket.</translation>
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
        <translation>Angol</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kínai</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Egyszerűsített kínai</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Hagyományos kínai</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreai</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugál</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Olasz</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Görög</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holland</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lengyel</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bolgár</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Észt</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finn</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Cseh</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Román</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Szlovén</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svéd</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnámi</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Szlovák</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrán</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objektum</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Vonalkód</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Alakzat</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Keret</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-kód</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Táblázat</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Aktív űrlap kiválasztása</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>A(z) „%1” kép mérete %2 x %3 képpont; egy kép legfeljebb %4 képpontos lehet.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Kép kiválasztása</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>A(z) „%1” kép mérete %2 x %3 képpont; a kép egy oldala legfeljebb %4 képpont lehet.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>A(z) „%1” kép nem olvasható: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Port kiválasztása</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Automatikus kiválasztás</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Beállítások és diagnosztika</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Nyomtatás és beállítás</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Óra beállítása</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Óra lekérdezése</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Nyomtató alaphelyzetbe állítása</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnosztika</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Űrlaplista</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware frissítése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>A frissítés sikerült</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>A frissítés nem sikerült</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>A beállítások nincsenek mentve.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Hibakeresési ablak</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Címkeletöltési parancs</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Címkenyomtatási parancs</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Címke letöltése</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Címke nyomtatása</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Űrlap tárolása a nyomtatóban</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Tárolás néven</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Meglévő űrlapok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Tárolás</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 már létezik.
Lecseréli?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Fájl cseréje</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Űrlapnév elutasítva</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>a nyomtató válasza hosszabb %1 bájtnál</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>A memóriaadatok lekérdezése nem sikerült</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Nincs elég hely az űrlap tárolásához</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Elküldve a nyomtatóra</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>A nyomtatóra küldés nem sikerült</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Küldés...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Lekérdezés...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Az űrlap tartalmának lekérdezése nem sikerült</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Az űrlap tartalma lekérdezve</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 nem nyomtatóeszköz</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>A port megnyitása nem sikerült</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Túl régi verzió</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Nem érkezett adat</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Port megnyitva</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Nem érkezik állapotjelentés a nyomtatótól</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Bezárás...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Bezárva</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>A nyomtató %n bájtos nyomtatási naplót jelez; legfeljebb %1 bájt olvasható.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>A nyomtatási napló lekérdezése nem sikerült</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Nyomtatási napló lekérdezve</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Törlés...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Nyomtatási napló törölve</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>A nyomtatási napló törlése nem sikerült</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>A címke mérete túllépi a nyomtatható területet</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Kattintson a „Mégse” gombra, és módosítsa a címke méretét úgy, hogy ne lépje túl a nyomtatható területet</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Címkeméret</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Nyomtatható terület</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>A felhasználó megszakította: a címke mérete túllépi a nyomtatható területet</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Nyomtatókapcsolat ellenőrzése...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Nyomtató csatlakoztatva</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>A nyomtató nem válaszol</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>A kapcsolat ellenőrzése nem sikerült</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Az aktív űrlap lekérdezése nem sikerült</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Aktív űrlap lekérdezve</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Változók lekérdezve</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>A változók lekérdezése nem sikerült</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Az űrlapadatok lekérdezése nem sikerült</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Űrlapadatok lekérdezve</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Memóriaadatok lekérdezve</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Az idő lekérdezése nem sikerült</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Idő lekérdezve</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 nem létezik (csatlakoztatva van a nyomtató?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>megszakadt a kapcsolat a nyomtatóval</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>a nyomtató</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>az írás sikertelen (%1): %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>A(z) „%1” táblázat túl nagy: legfeljebb %2 sor és %3 oszlop nyomtatható.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>A(z) „%1” táblázat nagyobb %2 MB-nál.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>A(z) „%1” táblázat %2. sorában nulla bájt található.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>A(z) „%1” táblázat %2. sorában megnyitott idézőjel sehol sincs lezárva.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>A(z) „%1” táblázat nem nyitható meg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>A(z) „%1” sem .xls, sem .csv fájl.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>A(z) „%1” munkafüzet jelszóval védett.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>A(z) „%1” munkafüzet nem tartalmaz munkalapot.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>A(z) „%1” munkafüzet nem olvasható: sérült, vagy nem Excel 97-2003 munkafüzet.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>sérült</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>több letapogatása van, mint az egy JPEG-képhez megengedett %1</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>nem BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP vagy WebP formátumú kép</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>mérete %1 x %2 képpont; egy kép oldala legfeljebb %3, a teljes kép legfeljebb %4 képpont lehet</translation>
    </message>
</context>
</TS>
