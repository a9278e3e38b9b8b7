<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Nie można otworzyć „%1”: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1” nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Plik „%1” ma %2 bajtów, więcej niż %3 bajtów dozwolonych dla takiego pliku.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać „%1”: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Plik „%1” ma więcej niż %2 bajtów dozwolonych dla takiego pliku.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Nie można odczytać obrazu: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Nazwa elementu jest dłuższa niż dozwolone %1 znaków.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Element ma więcej niż dozwolone %1 atrybutów.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Etykieta ma więcej niż dozwolone %1 obiektów.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Etykieta ma więcej niż dozwolone %1 zmiennych i liczników.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Obraz o wymiarach %1 x %2 pikseli przekracza %3 pikseli dozwolonych dla jednego obrazu.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Obrazy tej etykiety przekraczają %1 pikseli dozwolonych dla jednej etykiety.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>Nie można otworzyć „%1” do zapisu: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Elementy są zagnieżdżone zbyt głęboko.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Plik etykiety nie ma deklaracji typu dokumentu.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Nieznane odwołanie do encji.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Klucz „%1” nie jest prawidłową nazwą XML; etykiety nie zapisano.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Obraz o wymiarach %1 x %2 pikseli sprawiłby, że ta etykieta przekroczyłaby %3 pikseli dozwolonych dla jednej etykiety.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Plik etykiety miałby %1 bajtów, więcej niż %2 bajtów dozwolonych dla pliku etykiety.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Klucz „%1” jest dłuższy niż dozwolone %2 znaków; etykiety nie zapisano.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Definiowanie zmiennych i liczników</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Zmienne</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Liczniki</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Wyrównanie</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Znak wypełnienia</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Przyrost</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Monit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Z drukarki</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Edycja kodu kreskowego</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Od lewej (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Od góry (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Wysokość (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Wyrównanie w poziomie</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Wąska kreska</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Szeroka kreska</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Typ kodu kreskowego</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Tekst czytelny</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Dane kodu kreskowego</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Pośrodku</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Nieprawidłowy format danych kodu kreskowego. Poza cudzysłowami dozwolone są tylko zmienne, żadne inne znaki.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Edycja ramki</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Od lewej (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Od góry (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Szerokość (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Wysokość (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Grubość (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Edycja obrazu</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Szerokość (piksele)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Wysokość (piksele)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binaryzacja</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Obraz oryginalny</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Obraz przekształcony</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rastrowanie</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Progowanie</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Rozmiar obrazu nie może przekraczać %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Edycja linii</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Początek X (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Początek Y (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>Koniec X (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Koniec Y (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Grubość (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Edycja kodu QR</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Od lewej (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Od góry (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Wyrównanie w poziomie</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Szerokość modułu</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Korekcja błędów</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Dane kodu QR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Nieprawidłowy format danych kodu QR. Poza cudzysłowami dozwolone są tylko zmienne, żadne inne znaki.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Edycja prostokąta</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Od lewej (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Od góry (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Szerokość (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Wysokość (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Edycja tekstu</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Od lewej (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Od góry (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Powiększenie szerokości</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Powiększenie wysokości</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Wyrównanie w poziomie</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Wyrównanie w pionie</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Negatyw</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Dane tekstu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Do góry</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Do dołu</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Czcionka drukarki</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Domyślna czcionka systemu</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Nieprawidłowy format danych tekstu. Poza cudzysłowami dozwolone są tylko zmienne, żadne inne znaki.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Formularze w drukarce</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Ustawienia etykiety</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Szerokość (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Wysokość (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Prędkość druku (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Gęstość druku</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Druk odwrócony</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Format daty</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Format czasu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Nowa etykieta</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Otwórz etykietę</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Zapisz etykietę jako</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Pobierz formularze z drukarki</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Wgraj bieżącą etykietę do drukarki</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Wgraj wiele etykiet z plików do drukarki</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Usuń zaznaczenie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Przesuń na wierzch</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Obróć etykietę w prawo</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Dopasuj do szerokości</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Dopasuj do wysokości</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Wyśrodkuj w poziomie</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Wyrównaj do góry</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Wyśrodkuj w pionie</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Wyrównaj do dołu</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Wyśrodkuj na etykiecie w poziomie</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Wyśrodkuj na etykiecie w pionie</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Rozłóż równomiernie w poziomie</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Rozłóż równomiernie w pionie</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Wydruk testowy</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Drukowanie formularza</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Ustawienia etykiety</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Definiuj zmienne</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Ustawienia portu</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Inne ustawienia</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Włącz zapisywanie dziennika wydruków</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Wyłącz zapisywanie dziennika wydruków</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Odczytaj dziennik wydruków drukarki</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Wyczyść dziennik wydruków drukarki</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Pokaż okno debugowania</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Niezgodny format. Zmienna została pominięta.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Wydruk testowy nie powiódł się</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Wgrywanie formularzy przerwano przy pierwszym błędzie.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Wgrano: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Nie wgrano: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Nie udało się odczytać dziennika</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Brak wpisów</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Nie udało się zapisać</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Wyczyszczono dziennik</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Nie udało się wyczyścić dziennika</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Nie można odczytać niektórych wierszy formularza %1</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Zapisać zmiany w etykiecie?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Pominięto w „%1”:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Elementy nie zostały skopiowane. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Wybierz formularz</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Wprowadź zmienne</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Wczytaj zmienne z Excela</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Wybierz plik Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Zestawy</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Program uruchamia się z ustawieniami domyślnymi i ich nie zapisuje.</translation>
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
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bułgarski</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estoński</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Słowacki</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Kod QR</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Wybór aktywnego formularza</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Obraz „%1” ma %2 x %3 pikseli; obraz może mieć najwyżej %4 pikseli.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Obraz „%1” ma %2 x %3 pikseli; bok obrazu może mieć najwyżej %4 pikseli.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Nie można odczytać obrazu „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Wybierz port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Wybór automatyczny</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Ustawienia i diagnostyka</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Drukowanie i ustawienia</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Ustaw zegar</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Odczytaj zegar</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Resetuj drukarkę</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Lista formularzy</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Zaktualizowano</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Ustawienia nie są zapisywane.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Okno debugowania</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Polecenie przesłania etykiety</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Polecenie drukowania etykiety</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Prześlij etykietę</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Drukuj etykietę</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Wgraj formularz do drukarki</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Wgraj jako</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Istniejące formularze</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Wgraj</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Zastąp plik</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Odrzucono nazwę formularza</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>odpowiedź drukarki jest dłuższa niż %1 bajtów</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Nie udało się odczytać informacji o pamięci</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Za mało miejsca na wgranie formularza</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Wysłano do drukarki</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Nie udało się wysłać do drukarki</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Odpytywanie...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Nie udało się odczytać zawartości formularza</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Odczytano zawartość formularza</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 nie jest drukarką</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Nie udało się otworzyć portu</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Zbyt stara wersja</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Nie odebrano danych</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Otwarto port</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Brak raportów stanu z drukarki</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Zamykanie...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zamknięto</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Dziennik wydruków w drukarce ma %n bajt; można odczytać najwyżej %1 bajtów.</numerusform>
            <numerusform>Dziennik wydruków w drukarce ma %n bajty; można odczytać najwyżej %1 bajtów.</numerusform>
            <numerusform>Dziennik wydruków w drukarce ma %n bajtów; można odczytać najwyżej %1 bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Nie udało się odczytać dziennika wydruków</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Odczytano dziennik wydruków</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Czyszczenie...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Wyczyszczono dziennik wydruków</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Nie udało się wyczyścić dziennika wydruków</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Rozmiar etykiety przekracza obszar wydruku</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Kliknij „Anuluj” i zmień rozmiar etykiety tak, aby nie przekraczał obszaru wydruku</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Rozmiar etykiety</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Obszar wydruku</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Anulowano przez użytkownika: rozmiar etykiety przekracza obszar wydruku</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Sprawdzanie połączenia z drukarką...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Drukarka połączona</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Drukarka nie odpowiada</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Sprawdzenie połączenia nie powiodło się</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Nie udało się odczytać aktywnego formularza</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Odczytano aktywny formularz</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Odczytano zmienne</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Nie udało się odczytać zmiennych</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Nie udało się odczytać informacji o formularzach</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Odczytano informacje o formularzach</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Odczytano informacje o pamięci</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Nie udało się odczytać czasu</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Odczytano czas</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 nie istnieje (czy drukarka jest podłączona?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>utracono połączenie z drukarką</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>drukarki</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>zapis do %1 nie powiódł się: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Arkusz kalkulacyjny „%1” jest za duży: można wydrukować najwyżej %2 wierszy i %3 kolumn.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Arkusz kalkulacyjny „%1” jest większy niż %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Arkusz kalkulacyjny „%1” zawiera bajt zerowy w wierszu %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>W arkuszu kalkulacyjnym „%1” cudzysłów otwarty w wierszu %2 nigdy nie zostaje zamknięty.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Nie można otworzyć arkusza kalkulacyjnego „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>„%1” nie jest plikiem .xls ani .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Skoroszyt „%1” jest chroniony hasłem.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Skoroszyt „%1” nie zawiera żadnego arkusza.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Nie można odczytać skoroszytu „%1”: jest uszkodzony lub nie jest skoroszytem programu Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzony</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>ma więcej niż %1 skanów, które może mieć obraz JPEG</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>nie jest obrazem w formacie BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP ani WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>ma %1 x %2 pikseli; obraz może mieć najwyżej %3 pikseli na bok i %4 pikseli łącznie</translation>
    </message>
</context>
</TS>
