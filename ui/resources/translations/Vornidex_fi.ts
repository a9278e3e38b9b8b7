<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Kohdetta ”%1” ei voi avata: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>”%1” ei ole tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Tiedostossa ”%1” on %2 tavua, enemmän kuin tällaisen tiedoston enimmäismäärä %3 tavua.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Kohdetta ”%1” ei voi lukea: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Tiedostossa ”%1” on enemmän kuin tällaisen tiedoston enimmäismäärä %2 tavua.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Kuvaa ei voi lukea: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Elementin nimi on pidempi kuin sallitut %1 merkkiä.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Elementillä on enemmän kuin sallitut %1 määritettä.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Tarrassa on enemmän kuin sallitut %1 kohdetta.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Tarrassa on enemmän kuin sallitut %1 muuttujaa ja laskuria.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Kuva, jonka koko on %1 x %2 pikseliä, ylittää yhden kuvan enimmäiskoon %3 pikseliä.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Tämän tarran kuvissa on yhteensä yli %1 pikseliä, joka on yhden tarran enimmäismäärä.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>Kohdetta ”%1” ei voi avata kirjoittamista varten: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kohdetta ”%1” ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Elementit on sisäkkäistetty liian syvälle.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Tarratiedostossa ei ole dokumenttityypin määrittelyä.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Tuntematon entiteettiviittaus.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Avain ”%1” ei ole kelvollinen XML-nimi; tarraa ei tallennettu.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Kuva, jonka koko on %1 x %2 pikseliä, nostaisi tämän tarran pikselimäärän yli yhden tarran enimmäismäärän %3 pikseliä.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Tarratiedostossa olisi %1 tavua, enemmän kuin tarratiedoston enimmäismäärä %2 tavua.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Avain ”%1” on pidempi kuin sallitut %2 merkkiä; tarraa ei tallennettu.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Muuttujien ja laskurien määritys</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Muuttujat</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Laskurit</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Tasaus</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Täyttömerkki</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Lisäys</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Kehote</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Tulostimesta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Keskitetty</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Muokkaa viivakoodia</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Vasemmalta (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Ylhäältä (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Korkeus (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vaakatasaus</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Kapea viiva</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Leveä viiva</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Viivakoodin tyyppi</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Selväkielinen teksti</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Kulma</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Viivakoodin tiedot</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Keskitetty</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Keskellä</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Viivakoodin tietojen muoto on virheellinen. Lainausmerkkien ulkopuolella saa olla vain muuttujia, muut merkit eivät ole sallittuja.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Muokkaa kehystä</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Vasemmalta (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Ylhäältä (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Leveys (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Korkeus (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Paksuus (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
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
        <translation>Muokkaa kuvaa</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Leveys (pikseliä)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Korkeus (pikseliä)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Kierto</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarisointi</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Alkuperäinen kuva</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Muunnettu kuva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rasterointi</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Kynnystys</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Kuvan koko saa olla enintään %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Muokkaa viivaa</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Alku X (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Alku Y (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>Loppu X (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Loppu Y (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Paksuus (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>musta</translation>
    </message>
    <message>
        <source>white</source>
        <translation>valkoinen</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Muokkaa QR-koodia</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Vasemmalta (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Ylhäältä (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vaakatasaus</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Moduulin leveys</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Virheenkorjaus</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>QR-koodin tiedot</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Keskitetty</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>QR-koodin tietojen muoto on virheellinen. Lainausmerkkien ulkopuolella saa olla vain muuttujia, muut merkit eivät ole sallittuja.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Muokkaa suorakulmiota</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Vasemmalta (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Ylhäältä (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Leveys (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Korkeus (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>musta</translation>
    </message>
    <message>
        <source>white</source>
        <translation>valkoinen</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Muokkaa tekstiä</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Vasemmalta (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Ylhäältä (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Fontti</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Fonttikoko</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Leveyden suurennus</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Korkeuden suurennus</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Vaakatasaus</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Pystytasaus</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Lihavointi</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Käänteinen</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Alleviivaus</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Kulma</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Tekstin tiedot</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Keskitetty</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Ylä</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Keskitetty</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Ala</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Tulostimen fontti</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Järjestelmän oletusfontti</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Tekstin tietojen muoto on virheellinen. Lainausmerkkien ulkopuolella saa olla vain muuttujia, muut merkit eivät ole sallittuja.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Tulostimen lomakkeet</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Tarran asetukset</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Leveys (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Korkeus (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Tulostusnopeus (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Tulostustummuus</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Ylösalaisin tulostus</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Päivämäärän muoto</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Ajan muoto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Uusi tarra</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Avaa tarra</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Tallenna tarra nimellä</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Hae lomakkeet tulostimesta</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Siirrä nykyinen tarra tulostimeen</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Siirrä useita tarroja tiedostoista tulostimeen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Poista valinnat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Tuo päällimmäiseksi</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Vie alimmaiseksi</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Kierrä tarraa myötäpäivään</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Sovita leveyteen</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Sovita korkeuteen</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Sovita ikkunaan</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Todellinen koko</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Viivakoodi</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-koodi</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Suorakulmio</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Viiva</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kehys</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Tasaa vasemmalle</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Keskitä vaakasuunnassa</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Tasaa oikealle</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Tasaa ylös</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Keskitä pystysuunnassa</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Tasaa alas</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Keskitä tarraan vaakasuunnassa</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Keskitä tarraan pystysuunnassa</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Jaa tasaisesti vaakasuunnassa</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Jaa tasaisesti pystysuunnassa</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Testitulostus</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Lomakkeen tulostus</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Tarran asetukset</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Määritä muuttujat</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Portin asetukset</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Muut asetukset</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Ota tulostuslokin tallennus käyttöön</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Poista tulostuslokin tallennus käytöstä</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Lue tulostimen tulostusloki</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Tyhjennä tulostimen tulostusloki</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Järjestelmän kieli</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Näytä virheenkorjausikkuna</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Piirrä</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Asettelu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Loki</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Virheenkorjaus</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Yhteensopimaton muoto. Muuttuja ohitettiin.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Testitulostus epäonnistui</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Lomakkeiden siirto keskeytyi ensimmäiseen virheeseen.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Siirretty: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Ei siirretty: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Lokin kysely epäonnistui</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Ei merkintöjä</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Tallennus epäonnistui</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Loki tyhjennetty</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Lokin tyhjennys epäonnistui</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Joitakin lomakkeen %1 rivejä ei voitu lukea</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Tallennetaanko tarran muutokset?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Jätetty pois tiedostosta ”%1”:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Kohteita ei kopioitu. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Valitse lomake</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Syötä muuttujat</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Lataa muuttujat Excelistä</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Valitse Excel-tiedosto</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sarjat</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopiot</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Ohjelma käynnistyy oletusasetuksillaan eikä tallenna niitä.</translation>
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
        <translation>Englanti</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kiina</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Yksinkertaistettu kiina</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Perinteinen kiina</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japani</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Ranska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanja</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabia</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Venäjä</translation>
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
        <translation>Italia</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Kreikka</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Hollanti</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Puola</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Viro</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Tanska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tšekki</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveeni</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Ruotsi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Unkari</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakki</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekti</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Viivakoodi</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Muoto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Viiva</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Suorakulmio</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kehys</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR-koodi</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Taulukko</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Valitse aktiivinen lomake</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Kuva ”%1” on %2 x %3 pikseliä; kuvassa voi olla enintään %4 pikseliä.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Valitse kuva</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Kuva ”%1” on %2 x %3 pikseliä; kuvan sivu voi olla enintään %4 pikseliä.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Kuvaa ”%1” ei voi lukea: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Valitse portti</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Automaattinen valinta</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Asetukset ja diagnostiikka</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Tulostus ja asetukset</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Aseta kello</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Lue kello</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Nollaa tulostin</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostiikka</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Lomakeluettelo</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Päivitä laiteohjelmisto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Päivitys onnistui</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Päivitys epäonnistui</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Asetuksia ei tallenneta.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Virheenkorjausikkuna</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Tarran latauskomento</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Tarran tulostuskomento</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Lataa tarra</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Tulosta tarra</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Siirrä lomake tulostimeen</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Siirrä nimellä</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Olemassa olevat lomakkeet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Siirrä</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 on jo olemassa.
Haluatko korvata sen?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Korvaa tiedosto</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Lomakkeen nimi hylättiin</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>tulostimen vastaus on pidempi kuin %1 tavua</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Muistitietojen kysely epäonnistui</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Tila ei riitä lomakkeen siirtämiseen</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Lähetetty tulostimeen</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Lähetys tulostimeen epäonnistui</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Lähetetään...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Kysellään...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Lomakkeen sisällön kysely epäonnistui</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Lomakkeen sisältö haettu</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 ei ole tulostin</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Portin avaaminen epäonnistui</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Liian vanha versio</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Tietoja ei vastaanotettu</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Portti avattu</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Tulostin ei lähetä tilatietoja</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Suljetaan...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Suljettu</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Tulostin ilmoittaa tulostuslokin kooksi %n tavu; enintään %1 tavua voidaan lukea.</numerusform>
            <numerusform>Tulostin ilmoittaa tulostuslokin kooksi %n tavua; enintään %1 tavua voidaan lukea.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Tulostuslokin kysely epäonnistui</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Tulostusloki haettu</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Päivämäärä ja aika</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Tyhjennetään...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Tulostusloki tyhjennetty</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Tulostuslokin tyhjennys epäonnistui</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Tarran koko ylittää tulostusalueen</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Valitse Peruuta ja muuta tarran kokoa niin, ettei se ylitä tulostusaluetta</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Tarran koko</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Tulostusalue</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Käyttäjä peruutti: tarran koko ylittää tulostusalueen</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Tarkistetaan tulostinyhteyttä...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Tulostin yhdistetty</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Tulostin ei vastaa</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Yhteyden tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Aktiivisen lomakkeen kysely epäonnistui</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Aktiivinen lomake haettu</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Muuttujat haettu</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Muuttujien kysely epäonnistui</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Lomaketietojen kysely epäonnistui</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Lomaketiedot haettu</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Muistitiedot haettu</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Ajan kysely epäonnistui</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Aika haettu</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 ei ole olemassa (onko tulostin kytketty?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>yhteys tulostimeen katkesi</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>tulostin</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>kirjoitus kohteeseen %1 epäonnistui: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Laskentataulukko ”%1” on liian suuri: enintään %2 riviä ja %3 saraketta voidaan tulostaa.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Laskentataulukko ”%1” on suurempi kuin %2 Mt.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Laskentataulukon ”%1” rivillä %2 on nollatavu.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>Laskentataulukossa ”%1” rivillä %2 avattua lainausmerkkiä ei suljeta koskaan.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Laskentataulukkoa ”%1” ei voi avata.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>”%1” ei ole .xls- eikä .csv-tiedosto.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Työkirja ”%1” on suojattu salasanalla.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Työkirjassa ”%1” ei ole laskentataulukkoa.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Työkirjaa ”%1” ei voi lukea: se on vioittunut tai ei ole Excel 97-2003 -työkirja.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>se on vioittunut</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>siinä on yli %1 pyyhkäisyä, joka on JPEG-kuvan enimmäismäärä</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>se ei ole kuva muodossa BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP tai WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>se on %1 x %2 pikseliä; kuvan sivu voi olla enintään %3 pikseliä ja koko kuva enintään %4 pikseliä</translation>
    </message>
</context>
</TS>
